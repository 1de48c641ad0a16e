#pragma once
// The disc browser: the programs of the disc in drive D:, their requirements under the
// pointer, and the install on a click.
#include "../city/citywindow.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class FrmPrograms : public CityWindow {
    Q_OBJECT
public:
    explicit FrmPrograms(core::Game &game, QWidget *parent = nullptr);

    std::array<QLabel *, 4> ImgPr{}, lblPr{}, lblF{};   // slots 1..4 at 0..3
    QLabel *ImgPrograms1, *lblTime, *lblTimeD, *lblSys, *lblLeft, *lblSt, *lblStD;
    QFrame *ShpVid;
    QPushButton *cmdBack, *cmdOther_disc;

protected:
    void closing() override;
    void activated() override;
    void refresh() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Slot 1..4 of a control, 0 for the background.
    int slotOf(QObject *o) const;
};

} // namespace ui
