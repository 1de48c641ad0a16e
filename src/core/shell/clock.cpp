/*
 * Drives the game's hours. The timer calls timerFired, which takes a TimeHold so that a tick still
 * running drops the new one. Windows that keep their own time call tick directly. On the tutorial
 * level a tick only steps the tutorial. On other levels it runs the day change once the hour has
 * reached 24, or else advances the hour with deliveries, danger pay, autosave and menu access. The
 * events then step, unless a lost day change returned early. The speed and pause buttons rewrite
 * the Clock state that timerRunning and timerInterval report to the timer.
 */
#include "clock.h"

#include "../text.h"
#include "days.h"
#include "events.h"
#include "../game.h"
#include "../ticks.h"
#include "menu.h"
#include "offers.h"
#include "tutorial.h"

namespace core {

void GameClock::timerFired()
{
    // The clock is held while a saved game is put back.
    if (m_game.session().loading || !timerRunning())
        return;
    // The hold tests false while another clock tick holds the time, so a timer firing during a
    // running tick is dropped.
    const TimeHold hold(m_game, Tick::Clock);
    if (hold)
        tick();
}

bool GameClock::timerRunning() const
{
    const Clock &c = m_game.shell().clock;
    return c.enabled && !c.paused && c.intervalMs > 0;
}

int GameClock::timerInterval() const { return m_game.shell().clock.intervalMs; }

void GameClock::tick()
{
    Session &s = m_game.session();
    // After a loss the game is over and ticks do nothing.
    if (s.ended)
        return;
    // Held for the tick's whole run, so the timer is ignored while boxes opened by the tick are
    // showing.
    const TimeHold hold(m_game, Tick::Clock, TimeHold::Nested);
    runTick();
}

void GameClock::runTick()
{
    Shell &sh = m_game.shell();
    if (sh.settings.difficulty == 0) {
        m_game.tutorial().step();
        m_game.refreshMoney();
    } else if (sh.clock.hour >= 24) {
        // A lost day skips the events step and the change notice.
        if (!m_game.days().dayChange())
            return;
    } else {
        hourlyWork();
    }
    m_game.events().step();
    m_game.notifyChanged();
}

void GameClock::hourlyWork()
{
    Shell &sh = m_game.shell();
    // An hour of 24 or more goes to the day change instead, which sets it back to 1.
    sh.clock.hour += 1;
    m_game.notifyChanged();
    if (!sh.orderItem.isEmpty() && !sh.orderNextDay)
        m_game.offers().dostavka();
    dangerPay();
    autosave();
    m_game.menu().updateAccess();
    m_game.offers().hourly();
}

void GameClock::dangerPay()
{
    const float r = float(m_game.platform().random());
    const Settings &st = m_game.shell().settings;
    // About a 0.5% chance each hour, and only in career 4. Difficulty 1 pays 1200; other levels
    // pay 700.
    if (r <= 0.005f && st.career == 4) {
        const qint64 pay = st.difficulty == 1 ? 1200 : 700;
        m_game.writeNews(QStringLiteral("Вам выплатили %1 рублей за опасную работу").arg(pay), 50,
                         mb::Information);
        Figures &f = m_game.figures();
        f.money = satAdd(f.money, pay);
        m_game.notifyChanged();
    }
}

int GameClock::autosaveThreshold(int mode, int level)
{
    // Rows are autosave modes 1..5 and columns levels 1..3; for example, mode 2 on level 1 saves
    // every 300 hours.
    static const int table[5][3] = {
        {120, 600, 1200}, {300, 900, 900}, {600, 1200, 1200}, {900, 900, 900}, {1200, 1200, 1200}};
    if (mode < 1 || mode > 5 || level < 1 || level > 3)
        return 0;
    return table[mode - 1][level - 1];
}

void GameClock::autosave()
{
    Shell &sh = m_game.shell();
    // Mode 0 never counts. moveWithin keeps the count inside AutosaveHours.
    if (sh.settings.autosaveMode != 0)
        moveWithin(sh.autosaveTicks, 1, ranges::AutosaveHours);
    const int threshold = autosaveThreshold(sh.settings.autosaveMode, sh.settings.difficulty);
    // A count past the period (a longer period's, from a file) saves at once.
    if (threshold > 0 && sh.autosaveTicks >= threshold)
        sh.autosaveDue = true;
    if (!sh.autosaveDue)
        return;
    // The count restarts even when the save then fails.
    sh.autosaveTicks = 0;
    const bool saved = m_game.autosave();
    sh.autosaveDue = false;
    // A failure was told by the save itself; the same slot is tried at the next threshold.
    if (!saved)
        return;
    int &slot = sh.settings.autosaveSlot;
    // Each success switches between slots 1 and 2, so the next save lands in the other slot. Any
    // other slot value is left as it is.
    if (slot == 1)
        slot = 2;
    else if (slot == 2)
        slot = 1;
    m_game.writeNews(QStringLiteral("Автосохранение прошло успешно"), 25, mb::Information);
}

void GameClock::speedEnable()
{
    Clock &c = m_game.shell().clock;
    const bool hardest = m_game.shell().settings.difficulty == 3;
    // Speed 1 is the slowest (2500 ms) and 5 the fastest (700 ms). Speed 3 leaves the up button as
    // it was. Speed 2 on difficulty 3 disables the down button.
    switch (c.speed) {
    case 1:
        c.intervalMs = 2500;
        c.speedDownEnabled = false;
        c.speedUpEnabled = true;
        break;
    case 2:
        c.intervalMs = 2000;
        c.speedDownEnabled = !hardest;
        c.speedUpEnabled = true;
        break;
    case 3:
        c.intervalMs = 1500;
        c.speedDownEnabled = true;
        break;
    case 4:
        c.intervalMs = 1000;
        c.speedDownEnabled = true;
        c.speedUpEnabled = true;
        break;
    case 5:
        c.intervalMs = 700;
        c.speedDownEnabled = true;
        c.speedUpEnabled = false;
        break;
    default:
        // An unknown speed returns here, leaving paused and the interval untouched.
        return;
    }
    c.paused = false;
    m_game.notifyChanged();
}

void GameClock::clickSpeed(int index)
{
    Clock &c = m_game.shell().clock;
    if (c.paused) {
        c.paused = false;
        m_game.menu().setAllEnabled(true);
    }
    // There is no clamp here. A speed outside 1..5 makes speedEnable return without changing the
    // interval.
    c.speed += index == 0 ? -1 : 1;
    speedEnable();
    m_game.notifyChanged();
}

void GameClock::clickPause()
{
    Clock &c = m_game.shell().clock;
    if (!c.paused) {
        c.paused = true;
        m_game.menu().setAllEnabled(false);
    } else {
        // Resuming reapplies the speed table, which also clears paused.
        speedEnable();
        c.paused = false;
        m_game.menu().setAllEnabled(true);
        m_game.menu().updateAccess();
    }
    m_game.notifyChanged();
}

void GameClock::suspend()
{
    // timerRunning then reports false; the hour, speed and pause state are kept.
    m_game.shell().clock.enabled = false;
    m_game.notifyChanged();
}

void GameClock::resume()
{
    m_game.shell().clock.enabled = true;
    m_game.notifyChanged();
}

} // namespace core
