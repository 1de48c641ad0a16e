#pragma once
// The garage of the racing hobby: the engine, the car's preparation and the start of a
// street race, with copies of the cash and the authority.
#include "citywindow.h"

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class FrmHobby : public CityWindow {
    Q_OBJECT
public:
    explicit FrmHobby(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblHobby, *lblOp;
    QLabel *lblSD, *lblZD, *lblSostD, *lblZ2D;
    QLabel *lblMoneyD, *lblAD, *lblCarD, *imgCarD, *ImgCar;
    QPushButton *cmdS, *cmdSost, *cmdStart, *cmdBack;

protected:
    void refresh() override;

private:
    // A panel of the common look with its header band.
    static QFrame *panel(QWidget *parent, const char *name, const QString &title, QRect geometry);
};

} // namespace ui
