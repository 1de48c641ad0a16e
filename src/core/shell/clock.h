#pragma once
// The game clock: one tick is one game hour.

namespace core {

class Game;

class GameClock {
public:
    explicit GameClock(Game &game) : m_game(game) {}

    // The tick. Windows that keep their own time call it with the hour at 24 or more.
    // While it runs (its boxes open) the clock's timer is ignored.
    void tick();
    // The clock's own timer: a tick, unless the previous one is still running.
    void timerFired();
    // Whether the clock's timer should be running now, and its interval.
    bool timerRunning() const;
    int timerInterval() const;

    // Speed and pause buttons.
    void clickSpeed(int index);   // 0 slower, 1 faster
    void clickPause();
    // Applies the speed table to the interval and the speed buttons.
    void speedEnable();

    // Stops the clock for a window that keeps its own time, and starts it again.
    void suspend();
    void resume();

    // Hourly ticks between autosaves by mode (1..5) and level; 0 = never.
    static int autosaveThreshold(int mode, int level);

private:
    void runTick();
    void hourlyWork();
    void dangerPay();
    void autosave();

    Game &m_game;
};

} // namespace core
