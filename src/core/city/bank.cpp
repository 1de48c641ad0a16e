/*
 * Turns the bank window's six amount fields into changes of the game's balances. Typing cleans the
 * text to whole roubles and stores it in the session's BankView. ok reads that field back and
 * checks the amount against cash, deposit, debt, card or collateral before moving money. It then
 * resets the field to "0", recomputes the debt and deposit growth figures and notifies the window.
 * max fills the field from maxAmount and runs ok. Sums that could overflow use saturating
 * arithmetic.
 */
#include "bank.h"

#include "../game.h"
#include "../shell/days.h"
#include "../text.h"
#include "shops.h"

#include <utility>

namespace core {

namespace {

// Only ASCII 0–9, unlike QChar::isDigit, which also accepts digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// What the bank gives for the parts of the starting computer, which the catalogue does
// not sell.
const std::pair<const char *, qint64> StartParts[] = {
    {"486-ой", 100},       {"13' ЭЛТ", 800},      {"Неизв. видяха", 300}, {"Винт на 500мб", 500},
    {"Неизв. мать", 200},  {"8мб (noname)", 100}, {"Корпус AT", 200},
};

// What the bank gives for a notebook; "ACER" names end in a Cyrillic С.
const std::pair<const char *, qint64> Notebooks[] = {
    {"Toshiba Satellite 1955-S803", 50000}, {"Sony VAIO PCG-GRV550", 35000},
    {"TOSHIBA Satellite 5200-801", 30000},  {"ACER TM533LС", 25000},
    {"SONY VAIO PCG-NV200", 25000},         {"ACER TM233LС", 20000},
    {"IBM ThinkPad T23", 10000},            {"COMPAQ Armada 1750", 5000},
};

bool validRow(int row) { return row >= 0 && row < Banking::Rows; }

} // namespace

// Keeps BankView's field array the same length as Rows, so indexing it by a row checked with
// validRow stays in bounds.
static_assert(std::tuple_size_v<decltype(BankView::amount)> == Banking::Rows);

Banking::Banking(Game &game) : m_game(game) {}

std::array<QString, Banking::Rows> &Banking::typed() { return m_game.session().bank.amount; }

// --- Amounts ---------------------------------------------------------------------------------

bool Banking::isAmount(const QString &text)
{
    // A leading separator is refused, so ".5" and "" are not amounts, while "12." is.
    if (text.isEmpty() || !isDigit(text.front()))
        return false;
    int separators = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            ++separators;
        else if (!isDigit(c))
            return false;
    }
    // "1,2.3" fails here with two separators.
    return separators <= 1;
}

QString Banking::cleanAmount(const QString &text)
{
    if (!isAmount(text))
        return QStringLiteral("0");
    // Only the digits before the first separator count: "12,7" stops at 2 and gives "12".
    qsizetype end = 0;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    qint64 whole = 0;
    for (qsizetype i = 0; i < end; ++i)
        whole = satAdd(satMul(whole, 10), text[i].digitValue());
    return num(whole);
}

QString Banking::amount(int row) const
{
    return validRow(row) ? m_game.session().bank.amount[size_t(row)] : QString();
}

QString Banking::figure(int i) const
{
    const Bank &b = m_game.state().city.bank;
    switch (i) {
    case 0: return num(b.deposit);
    case 1: return num(b.depositGrowth);
    case 2: return num(b.debt);
    case 3: return num(b.debtGrowth);
    case 4: return num(m_game.figures().webMoney);
    default: return QString();
    }
}

QString Banking::cashLine() const { return num(m_game.figures().money) + QStringLiteral(" рублей"); }

// --- Values ----------------------------------------------------------------------------------

qint64 Banking::carValue(int carLevel)
{
    const auto &cars = Shops::cars();
    // Car levels count from 1; level 0 or one past the list is worth nothing.
    return carLevel >= 1 && carLevel <= cars.size() ? cars[carLevel - 1].price : 0;
}

qint64 Banking::computerValue() const
{
    const Computer &c = m_game.state().computer;
    qint64 value = 0;
    if (!c.notebook.isEmpty()) {
        // If several names matched, the last one would win; a notebook of no listed name is worth
        // 0, and the parts are not counted.
        for (const auto &[name, price] : Notebooks)
            if (c.notebook == QString::fromUtf8(name))
                value = price;
        return value;
    }
    for (const QString &part : c.parts) {
        // Each part counts at its catalogue price, plus its start price when it is one of the
        // starting computer's parts.
        value = satAdd(value, m_game.desktopPartPrice(part));
        for (const auto &[name, price] : StartParts)
            if (part == QString::fromUtf8(name))
                value = satAdd(value, price);
    }
    return value;
}

qint64 Banking::collateralValue() const
{
    const qint64 worth = satAdd(carValue(m_game.state().city.carLevel), computerValue());
    return satSub(worth, m_game.state().city.bank.debt);
}

qint64 Banking::maxAmount(int row) const
{
    const qint64 cash = m_game.figures().money;
    const Bank &b = m_game.state().city.bank;
    switch (row) {
    case Deposit:
    case ToCard: return cash;
    case Withdraw: return b.deposit;
    case Borrow: return collateralValue();
    // At most the smaller of debt and cash.
    case Repay: return b.debt > cash ? cash : b.debt;
    case FromCard: return m_game.figures().webMoney;
    default: return 0;
    }
}

// --- What the player does --------------------------------------------------------------------

void Banking::type(int row, const QString &text)
{
    if (!validRow(row))
        return;
    if (!m_busy)
        m_game.sound(Sound::Type);
    typed()[size_t(row)] = cleanAmount(text);
    m_game.notifyChanged();
}

void Banking::box(const QString &text, int style, const QString &title)
{
    // The window shows the figures as they stand while the box is open.
    m_game.notifyChanged();
    m_game.platform().messageBox(text, style, title);
}

void Banking::cashSound(qint64 amount)
{
    if (amount != 0)
        m_game.sound(Sound::Cash);
}

void Banking::deposit(qint64 a)
{
    Figures &f = m_game.figures();
    Bank &b = m_game.state().city.bank;
    if (f.money < a) {
        m_game.noMoneyMsg();
        return;
    }
    // From day 11 of the month on, deposits are refused.
    if (m_game.shell().clock.day > LastDepositDay) {
        box(QStringLiteral("Вы можете вкладывать деньги только до 10 числа любого месяца!"), mb::Critical,
            QStringLiteral("Вклад отменён"));
        return;
    }
    const qint64 cash = f.money;
    const qint64 deposit = b.deposit;
    f.money -= a;
    b.deposit = satAdd(b.deposit, a);
    cashSound(a);
    // Applied first and then undone from the saved values: a deposit of 999000 plus 1500 gives
    // 1000500, over the ceiling, so both balances go back.
    if (b.deposit > DepositCeiling) {
        f.money = cash;
        b.deposit = deposit;
        box(QStringLiteral("Вклад денег отменён, потому что у вас на счету максимум денег!"),
            mb::Exclamation, QStringLiteral("Операция отменена"));
    }
}

void Banking::borrow(qint64 a)
{
    Figures &f = m_game.figures();
    Bank &b = m_game.state().city.bank;
    // A negative collateral refuses every amount, 0 included.
    if (!(a <= collateralValue())) {
        box(QStringLiteral("Операция отменена, потому что стоимость вашего автомобиля и компьютера меньше суммы, которую вы хотите взять!"),
            mb::Exclamation, QStringLiteral("Операция отменена"));
        return;
    }
    f.money = satAdd(f.money, a);
    // The bank keeps 3 roubles of every whole ten as its fee.
    b.debt = satAdd(b.debt, satAdd(a, satMul(a / 10, 3)));
    cashSound(a);
}

void Banking::ok(int row)
{
    if (!validRow(row))
        return;
    m_busy = true;
    // The field holds only cleaned digits, so the amount is never negative.
    const qint64 a = typed()[size_t(row)].toLongLong();
    Figures &f = m_game.figures();
    Bank &b = m_game.state().city.bank;
    switch (row) {
    case Deposit:
        deposit(a);
        break;
    case Withdraw:
        if (b.deposit < a) {
            m_game.noMoneyMsg();
        } else {
            f.money = satAdd(f.money, a);
            // Cannot go below zero, since the check above ensured deposit ≥ a.
            b.deposit -= a;
            cashSound(a);
        }
        break;
    case Borrow:
        borrow(a);
        break;
    case Repay:
        if (b.debt < a) {
            // Only the field is reset; the other closing steps do not run.
            typed()[Repay] = QStringLiteral("0");
            box(QStringLiteral("В долгу у вас меньше денег, чем вы отдаёте!"), mb::Exclamation,
                QStringLiteral("Нам чужих денег не надо!"));
            m_busy = false;
            m_game.notifyChanged();
            return;
        }
        if (f.money >= a) {
            f.money -= a;
            b.debt -= a;
            cashSound(a);
        } else {
            m_game.noMoneyMsg();
        }
        break;
    case FromCard:
        if (f.webMoney < a) {
            m_game.noMoneyMsg();
        } else {
            f.money = satAdd(f.money, a);
            m_game.payFromCard(a);
            cashSound(a);
        }
        break;
    case ToCard:
        if (f.money < a) {
            m_game.noMoneyMsg();
        } else {
            f.money -= a;
            f.webMoney = satAdd(f.webMoney, a);
            cashSound(a);
        }
        break;
    }
    // Reset after every operation, whether it went through or was refused.
    typed()[size_t(row)] = QStringLiteral("0");
    // The growth figures follow the new balances.
    m_game.days().calcDebtGrowth();
    m_game.days().calcDepositGrowth();
    m_busy = false;
    m_game.notifyChanged();
}

void Banking::max(int row)
{
    if (!validRow(row))
        return;
    m_busy = true;
    // A negative collateral prints as "-500", which is not an amount, so it becomes "0"; borrow(0)
    // then fails 0 ≤ −500 and shows the refusal box.
    typed()[size_t(row)] = cleanAmount(num(maxAmount(row)));
    ok(row);
}

void Banking::setLifeSupport(bool on)
{
    Bank &b = m_game.state().city.bank;
    // Ignored until allowLifeSupport has run; an unchanged value sends no notification.
    if (!b.lifeSupportEnabled || b.lifeSupport == on)
        return;
    b.lifeSupport = on;
    m_game.notifyChanged();
}

void Banking::allowLifeSupport()
{
    m_game.state().city.bank.lifeSupportEnabled = true;
    m_game.notifyChanged();
}

void Banking::back()
{
    m_game.closeCityWindow(Sound::Car);
    // The growth figures are written again as the window closes.
    m_game.days().calcDebtGrowth();
    m_game.days().calcDepositGrowth();
    m_game.notifyChanged();
}

} // namespace core
