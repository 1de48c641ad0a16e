/*
 * Declares the real-estate window. The widget pointers are public and created in the constructor.
 * The private m_watched maps each hover-watched widget to the HouseControl whose readout
 * eventFilter() shows, and watch() fills it.
 */
#pragma once
// The real-estate window: the five houses page by page, rooms, kitchen and bathroom.
#include "citywindow.h"
#include "core/city/house.h"

#include <QHash>
#include <array>

class QLabel;
class QPushButton;

namespace ui {

class FrmHouse : public CityWindow {
    Q_OBJECT
public:
    explicit FrmHouse(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    QLabel *TxtHouseW, *TxtRooms, *txtCooking, *txtWC, *txtMetr, *TxtMetrP, *txtMoney;
    QLabel *TxtPodrobno, *txtBuy;
    QLabel *ImgHouse1;
    std::array<QLabel *, 2> ImgHouse;
    QPushButton *cmdB, *cmdN, *CmdBuyHouse, *CmdRoom, *CmdCooking, *CmdWC, *cmdBack;

protected:
    void closing() override;
    void activated() override;
    void refresh() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *w, core::HouseControl control);

    QHash<QObject *, core::HouseControl> m_watched;
};

} // namespace ui
