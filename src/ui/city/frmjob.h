#pragma once
// The work window: the career ladder with each rung's requirements and salary under the
// pointer, the side jobs, and selling pirate discs.
#include "citywindow.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class FrmJob : public CityWindow {
    Q_OBJECT
public:
    explicit FrmJob(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    // The career ladder.
    QFrame *FmeWork;
    std::array<QLabel *, 9> lblJob;
    QLabel *imgJob, *TxtRequred, *txtBuy;
    QLabel *lblMyJobD, *lblMyJob, *LblMoney;
    // Side jobs.
    QFrame *FmeHWork;
    QLabel *lblHal;
    QPushButton *CmdHaltura;
    // Piracy.
    QFrame *fmePirat;
    QLabel *lblInfo, *lblPD, *lblZD;
    QPushButton *cmdVp;
    QPushButton *cmdBack;

protected:
    void refresh() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointRung(int rung);
};

} // namespace ui
