#pragma once
// Game time passes in one place at once. Every timer of the game runs its tick through a
// `TimeHold`: while one tick runs (a box open inside it, timers going on under the box),
// every other timer's tick is turned away and nothing moves the game clock. A tick that opens
// a window (the browser from the dial-up, the progress window from a download) lets go of the
// time while that window is up, so the window's timers and those under it run on as before;
// its own timer stays turned away until the tick ends.
#include <bitset>

namespace core {

class Game;

// The game's timers, one each.
enum class Tick {
    Clock,            // TmrTime: the game hour, the day change, the events, the tutorial
    Strip,            // the notification strip's countdown
    Dialup,           // the dial-up's steps
    PageRequest,      // a page's request
    BrowserClock,     // the browser's online hour
    SiteAction,       // a site's action and the chat room's turn
    Mail,             // the mailbox's log-in and log-out
    Bots,             // the chat room's bots
    Hack,             // the console's program stages
    ConsoleClock,     // the console's online hour
    MessengerClock,   // the messenger's online hour
    Install,          // the progress window
    Race,             // the street race
    Count
};

// The time's holder, kept by the game across a load.
struct TimeState {
    bool held = false;                     // a tick runs and no window of its own is up
    std::bitset<size_t(Tick::Count)> running;   // ticks running, a window of theirs up or not
};

class TimeHold {
public:
    enum Kind {
        Timer,    // a timer fired: refused while any tick holds the time or its own runs
        Nested,   // a rule moves the time on inside a tick or from a click: always held
    };
    TimeHold(Game &game, Tick tick, Kind kind = Timer);
    ~TimeHold();
    TimeHold(const TimeHold &) = delete;
    TimeHold &operator=(const TimeHold &) = delete;
    // False when the timer's tick was turned away: it does nothing.
    explicit operator bool() const { return m_held; }

private:
    TimeState &m_time;
    Tick m_tick;
    bool m_held = false;
    bool m_heldBefore = false;
    bool m_runningBefore = false;
};

} // namespace core
