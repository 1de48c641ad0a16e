#pragma once
// The interior shop: furniture and household appliances, one item at a time.
#include "citywindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class FrmThings : public CityWindow {
    Q_OBJECT
public:
    explicit FrmThings(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    QLabel *txtIntellect, *txtHouse, *txtWC, *txtCooking, *txtMetr, *txtM2, *txtMoney;
    QComboBox *CmbShopes;
    QLabel *lblShope, *lblAll, *ImgPicture;
    QLabel *txtObject, *txtDisagner, *txtMetrD, *txtBuy, *txtSpecial;
    QPushButton *CmdBackD, *CmdForward, *cmdBuy, *cmdBack;

protected:
    void closing() override;
    void activated() override;
    void refresh() override;

private:
    int m_shownCount = -1;
};

} // namespace ui
