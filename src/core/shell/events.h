#pragma once
// Random events: after each cooldown one event may strike the player.

namespace core {

class Game;

class Events {
public:
    explicit Events(Game &game) : m_game(game) {}

    // The event step that ends every tick.
    void step();

private:
    void draw();

    Game &m_game;
};

} // namespace core
