#pragma once
// The main window's desktop: its loading, the taskbar, the tray and the exit dialog.
#include "../platform.h"

#include <optional>

namespace core {

class Game;

class Desktop {
public:
    explicit Desktop(Game &game) : m_game(game) {}

    // The main window's loading: the targets drawn for this run and the starting values.
    void load();

    // Hides a taskbar button (0 or 1) and clears its title.
    void clearTaskButton(int button);
    // The Back of a city window: its sound (the click unless told otherwise), then
    // taskbar button 1 cleared.
    void closeCityWindow(std::optional<Sound> sound = Sound::Command);

private:
    Game &m_game;
};

} // namespace core
