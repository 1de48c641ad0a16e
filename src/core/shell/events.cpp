/*
 * Runs the random events that can strike between days. step counts the shell's eventCooldown down,
 * and at zero draw takes one random number, finds its band and lets strike run the event for that
 * band's flag. Each event happens only once and is recorded in eventDone, yet a done leg or
 * inheritance still counts as struck. An event that counts, like a draw in the no-event band,
 * restarts the cooldown and has Days recompute debt and deposit growth before the money is
 * refreshed. A voided event, or a draw above 0.2, leaves the cooldown at zero so the next step
 * draws again.
 */
#include "events.h"

#include "../text.h"
#include "../names.h"
#include "days.h"
#include "../game.h"

namespace core {

namespace {

// Bands of the draw, tested in this order. Closed bands take both limits, so a value on a
// shared limit belongs to the earlier band; the empty band between 0.14 and 0.16 takes none.
struct Band {
    double low;
    double high;
    bool closed;
    int flag;   // -1: no event
};

// Flags 0..9 each take a width of 0.01 and flags 10..13 a width of 0.02, and draws above 0.2 find
// no band; 0.115 lands on flag 10, and so does 0.12, which the earlier band takes on the shared
// limit.
constexpr Band Bands[] = {
    {0.0, 0.01, true, 0},   {0.01, 0.02, true, 1},  {0.02, 0.03, true, 2},
    {0.03, 0.04, true, 3},  {0.04, 0.05, true, 4},  {0.05, 0.06, true, 5},
    {0.06, 0.07, true, 6},  {0.07, 0.08, true, 7},  {0.08, 0.09, true, 8},
    {0.09, 0.1, true, 9},   {0.1, 0.12, true, 10},  {0.12, 0.14, true, 11},
    {0.14, 0.16, false, -1}, {0.16, 0.18, true, 12}, {0.18, 0.2, true, 13},
};

const Band *bandOf(double v)
{
    // The first match wins, which is how a shared limit goes to the earlier band.
    for (const Band &b : Bands) {
        if (b.closed ? (v >= b.low && v <= b.high) : (v > b.low && v < b.high))
            return &b;
    }
    return nullptr;
}

} // namespace

void Events::step()
{
    int &cooldown = m_game.shell().eventCooldown;
    // Counts down to 0 and stays there; at 0, every step draws until an event counts.
    if (cooldown > 0)
        --cooldown;
    if (cooldown == 0)
        draw();
}

void Events::draw()
{
    const double v = m_game.platform().random();
    const Band *band = bandOf(v);
    if (!band)
        return;   // nothing this tick; the next one draws again
    // A -1 band skips strike but still goes on to restart the cooldown and update the bank
    // figures.
    if (band->flag >= 0 && !strike(band->flag))
        return;   // voided
    m_game.shell().eventCooldown = Cooldown;
    // Recalculated after every counted event, including those that added to the bank debt.
    m_game.days().calcDebtGrowth();
    m_game.days().calcDepositGrowth();
    m_game.refreshMoney();
}

bool Events::doorOpened()
{
    // Only a Yes answer opens the door; No, the default button, gives false.
    return m_game.platform().messageBox(QStringLiteral("В дверь позвонили\rОткрыть дверь?"),
                                        mb::YesNo | mb::DefaultNo | mb::Question,
                                        QStringLiteral("Нежданно"))
        == mb::AnswerYes;
}

void Events::pranksters()
{
    m_game.platform().messageBox(QStringLiteral("Это были шутники"), mb::Critical,
                                 QStringLiteral("О-о-от гхады!"));
}

void Events::politicianJoke()
{
    auto &done = m_game.shell().eventDone;
    // Events 12 and 13 share this joke, so showing it marks both as done.
    done[12] = true;
    done[13] = true;
    m_game.platform().messageBox(names::politicianJoke(), mb::Information,
                                 names::politicianSurname());
}

bool Events::strike(int flag)
{
    Shell &sh = m_game.shell();
    Figures &f = m_game.figures();
    qint64 &bankDebt = m_game.state().city.bank.debt;
    // An event already had: the leg and the inheritance still restart the cooldown.
    if (sh.eventDone[size_t(flag)])
        return flag == 1 || flag == 2;

    // Difficulty 3 only swaps events 12 and 13 for their harsh versions.
    const bool hardest = sh.settings.difficulty == 3;
    switch (flag) {
    case 0:
        m_game.writeNews(QStringLiteral("Вы выиграли в лотерее 1000 рублей!"), 25, mb::Information);
        f.money = satAdd(f.money, 1000);
        break;
    case 1:
        m_game.writeNews(QStringLiteral("Подходя к дому вы споткнулись и получили открытый перелом "
                                        "ноги (т.е кровь и мясо наружу). За лечение в клинике "
                                        "заплатите 500 рублев в банк, пока не набежали проценты"),
                         100, mb::Critical);
        bankDebt = satAdd(bankDebt, 500);
        break;
    case 2: {
        const bool opened = doorOpened();
        if (opened) {
            m_game.platform().messageBox(
                QStringLiteral("К вам пришёл знакомый, чтобы передать наследство от "
                               "пятиюродного прадеда\n\nЭто 2000 рублей!"),
                mb::Information, QStringLiteral("Наследство!"));
            f.money = satAdd(f.money, 2000);
        }
        // The inheritance is marked done whatever the answer, but a No voids the draw, so the
        // cooldown is not restarted.
        sh.eventDone[2] = true;
        return opened;
    }
    case 3:
        if (doorOpened())
            pranksters();
        break;
    case 4: {
        const bool opened = doorOpened();
        // The fine depends on the discs on sale, not on the answer: with fewer than 9 it comes
        // even if the door stays shut, and with 9 or more an opened door finds pranksters.
        if (m_game.state().city.discsOnSale.size() < 9) {
            m_game.platform().messageBox(
                QStringLiteral("Это были мужики из управления К\n\nОни нашли у вас пиратский софт и "
                               "заставили выплатить им через банк 1500 рублей!"),
                mb::Critical, QStringLiteral("Милиция"));
            bankDebt = satAdd(bankDebt, 1500);
        } else if (opened) {
            pranksters();
        }
        break;
    }
    case 5:
        m_game.writeNews(QStringLiteral("К вам пришёл старый знакомый, с которым вы душевно "
                                        "поболтали! Ваше настроение поднялось на 30%"),
                         50, mb::Information);
        // Capped at 100: 75 becomes 100, and 40 becomes 70.
        f.ok = f.ok >= 70 ? 100 : f.ok + 30;
        break;
    case 6:
        m_game.writeNews(QStringLiteral("Когда вы прогуливались по рынку, погханые хачи стырили у "
                                        "вас из кармана 300 русских рублев!"),
                         50, mb::Critical);
        // Money never goes below zero: 200 in hand becomes 0.
        f.money = f.money >= 300 ? f.money - 300 : 0;
        break;
    case 7:
        m_game.writeNews(QStringLiteral("Ваша тёща сгорела заживо в своём доме! Ваше настроение "
                                        "поднялось до 100%"),
                         50, mb::Information);
        f.ok = 100;
        break;
    case 8:
        m_game.writeNews(QStringLiteral("Ваш друг помер, подовившись свёклой!"), 50, mb::Information);
        break;
    case 9:
        m_game.writeNews(QStringLiteral("Вы нашли на улице кошелёк с 1500 рублей! Кошелёк вам "
                                        "удалось загнать ещё за 200 рублей... Так что вы "
                                        "заработали сегодня 1700 рублей!"),
                         75, mb::Information);
        f.money = satAdd(f.money, 1700);
        break;
    case 10:
        m_game.platform().messageBox(
            QStringLiteral("Вам предложили 70000 рублей нахаляву. Не будем брать, да?"),
            mb::Question, QStringLiteral("Предложение"));
        m_game.platform().messageBox(
            QStringLiteral("А вы, уважаемый игрок, однако, совсем зажрались!\r\n"
                           "70000 рублей нахаляву не берёте..."),
            mb::Exclamation, QStringLiteral("Жаль"));
        break;
    case 11:
        m_game.writeNews(QStringLiteral("Вы пропили 500 рублей, от этого ваше настроение поднялось "
                                        "до 100%"),
                         50, mb::Information);
        f.money = f.money > 500 ? f.money - 500 : 0;
        f.ok = 100;
        break;
    case 12:
        if (!hardest) {
            politicianJoke();
            // Returns before the done mark below, because politicianJoke has already marked 12 and
            // 13.
            return true;
        }
        m_game.writeNews(QStringLiteral("На вас напали гопники и украли все наличные деньги..."), 50,
                         mb::Critical);
        f.money = 0;
        break;
    case 13:
        if (!hardest) {
            politicianJoke();
            return true;
        }
        m_game.writeNews(QStringLiteral("Вам сказали, что вы дурак. Ваше настроение понизилось до "
                                        "30%"),
                         50, mb::Critical);
        f.ok = 30;
        break;
    default:
        // An unknown flag voids the draw and marks nothing.
        return false;
    }
    sh.eventDone[size_t(flag)] = true;
    return true;
}

} // namespace core
