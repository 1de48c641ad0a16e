#pragma once
// The insert-disc dialog: which owned disc goes into drive D:.
#include "../city/citywindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {

class FrmDisc : public CityWindow {
    Q_OBJECT
public:
    explicit FrmDisc(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblDisc, *ImgIco;
    QComboBox *CmbDisc;
    QPushButton *cmdDisc, *cmdBack;

protected:
    void closing() override;
    void activated() override;
    void refresh() override;
    void paintEvent(QPaintEvent *e) override;
};

} // namespace ui
