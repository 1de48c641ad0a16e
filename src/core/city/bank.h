#pragma once
// The bank: deposit, withdrawal, borrowing against the car and the computer, repaying,
// and moving money between the card and cash. The balances live in the game state (the
// card is the main window's card figure itself); the six amount fields are the window's
// rows, kept in the session's BankView so that every operation reads what the player typed.
#include <QString>
#include <QtGlobal>
#include <array>

namespace core {

class Game;

class Banking {
public:
    explicit Banking(Game &game);

    // The rows, top to bottom; each has an amount field txtInt(i), cmdOK(i) and cmdMax(i).
    enum Row { Deposit, Withdraw, Borrow, Repay, FromCard, ToCard };
    static constexpr int Rows = 6;
    static constexpr int TypedLength = 6;          // characters the player may type
    static constexpr qint64 DepositCeiling = 999999;
    static constexpr int LastDepositDay = 10;

    // A bank amount is digits with at most one decimal separator ("," or "."), nothing
    // else: no sign, blank, exponent or hexadecimal.
    static bool isAmount(const QString &text);
    // What an amount field keeps of a text: "0" for anything that is not an amount,
    // else its whole part ("12.7" gives "12").
    static QString cleanAmount(const QString &text);

    // --- The window's figures ------------------------------------------------------------
    QString amount(int row) const;   // txtInt(row)
    QString figure(int i) const;     // lblU(0..4): deposit, its growth, debt, its growth, card
    QString cashLine() const;        // lblBankir
    bool busy() const { return m_busy; }

    // --- What the player does --------------------------------------------------------------
    // The player typed into an amount field: the typing sound, then the field cleaned.
    void type(int row, const QString &text);
    // cmdOK(row): runs the row's operation with the amount in its field.
    void ok(int row);
    // cmdMax(row): fills the largest sensible amount, then runs the operation.
    void max(int row);
    // The life-support box, ticked or cleared by the player while it is available.
    void setLifeSupport(bool on);
    // Makes the life-support box available at once, whatever the date.
    void allowLifeSupport();
    // cmdBack: the car sound, taskbar button 1 cleared, the growth figures written.
    void back();

    // --- Values ------------------------------------------------------------------------------
    // What "Max" writes into a row's field, before the field's cleaning.
    qint64 maxAmount(int row) const;
    // The borrowing limit: the car and the computer less the debt; may be below zero.
    qint64 collateralValue() const;
    static qint64 carValue(int carLevel);
    qint64 computerValue() const;

private:
    void box(const QString &text, int style, const QString &title);
    void cashSound(qint64 amount);
    void deposit(qint64 a);
    void borrow(qint64 a);

    std::array<QString, Rows> &typed();

    Game &m_game;
    bool m_busy = false;   // BankBusy
};

} // namespace core
