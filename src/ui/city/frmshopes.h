#pragma once
// The shops window: food, fun, blank discs, internet hours, cars, clothes, the partner,
// the sex need and software discs, with the readouts of money, needs and prices.
#include "citywindow.h"
#include "core/city/shops.h"

#include <QHash>
#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {

class PickList;

class FrmShopes : public CityWindow {
    Q_OBJECT
public:
    explicit FrmShopes(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    // Readouts.
    QLabel *txtMoney, *txtEat, *txtH, *txtSex, *txtBuy, *txtPlus;
    QLabel *ImgShopes;
    // Food, fun, partner and sex.
    QLabel *imgEat2;
    std::array<QPushButton *, 3> cmdEat;
    std::array<QPushButton *, 3> cmdH;
    std::array<QPushButton *, 3> cmdSex;
    std::array<QPushButton *, 2> cmdMon;
    // Internet hours and blank discs.
    std::array<QPushButton *, 3> CmdI;
    QPushButton *cmdBol;
    // Cars.
    QLabel *imgCarIco, *ImgCar, *txtCar;
    QPushButton *cmdB, *cmdN, *CmdCar;
    // Clothes.
    QLabel *TxtLooklike;
    QPushButton *CmdLookLike;
    // Software discs.
    QLabel *imgCD, *lblSos;
    PickList *LstCd;
    QPushButton *cmdBuy;
    QPushButton *cmdBack;

    void forgetPicks() override;

protected:
    void closing() override;
    void activated() override;
    void refresh() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *panel(const char *name, QRect geometry);
    QLabel *header(QFrame *panel, const char *name, const QString &text, QLabel **icon = nullptr,
                   const char *iconName = nullptr);
    // The pointer over a button of a counter fills the price and effect readouts.
    void watch(QPushButton *b, core::Counter counter, int index);
    void showReadout(core::Counter counter, int index);
    // Clears the disc selection and its contents.
    void hideDiscList();
    void showDisc(QListWidgetItem *item);
    void buyDisc();
    void syncDiscList();

    struct Watched {
        core::Counter counter;
        int index;
    };
    QHash<QObject *, Watched> m_watched;
};

} // namespace ui
