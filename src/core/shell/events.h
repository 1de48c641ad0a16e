#pragma once
// Random events: after each cooldown one event may strike the player, each at most once.
#include "../ranges.h"

#include <QtGlobal>

namespace core {

class Game;

class Events {
public:
    explicit Events(Game &game) : m_game(game) {}

    // The event step that ends every tick.
    void step();

    // Ticks of rest after an event.
    static constexpr int Cooldown = int(ranges::EventHours.hi);

private:
    void draw();
    // Runs the event of a flag; false when it voids the draw. Cash and debt are read when
    // they are written, after the event's box: timers (a race) may pay under it.
    bool strike(int flag);
    bool doorOpened();
    void pranksters();
    void politicianJoke();

    Game &m_game;
};

} // namespace core
