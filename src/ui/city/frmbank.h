#pragma once
// The bank: the player's balances, six operation rows (an amount, "OK" and "Max" each),
// the cash line and the life-support box.
#include "citywindow.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class FrmBank : public CityWindow {
    Q_OBJECT
public:
    explicit FrmBank(core::Game &game, QWidget *parent = nullptr);

    static constexpr int Rows = 6;

    QFrame *FmeMoney;
    // Deposit, its growth, debt, its growth, the card.
    std::array<QLabel *, 5> lblU;
    std::array<QLineEdit *, Rows> txtInt;
    std::array<QPushButton *, Rows> cmdOK;
    std::array<QPushButton *, Rows> cmdMax;
    QLabel *lblBankir;
    QCheckBox *ChkSumma;
    QPushButton *cmdBack;

protected:
    void closing() override;
    void refresh() override;
};

} // namespace ui
