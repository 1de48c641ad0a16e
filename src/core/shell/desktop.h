#pragma once
// The main window's desktop: its loading, the taskbar, the tray and the exit dialog.

namespace core {

class Game;

class Desktop {
public:
    explicit Desktop(Game &game) : m_game(game) {}

    // The main window's loading: the targets drawn for this run and the starting values.
    void load();

private:
    Game &m_game;
};

} // namespace core
