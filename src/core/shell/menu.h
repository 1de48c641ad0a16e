#pragma once
// The main menu's eleven entries: their checks before a window opens, the access rules
// that lock and unlock them, and the hover highlight.
#include "../windowid.h"

#include <QString>

namespace core {

class Game;

class MainMenu {
public:
    explicit MainMenu(Game &game) : m_game(game) {}

    static QString caption(int index);
    // The menu action of an entry (icon or caption clicked).
    void open(int index);
    // Pointer over an entry's icon or caption.
    void hover(int index);
    // Pointer over the desktop: every highlight off.
    void clearHighlight();
    // Switches the entries that depend on the player's progress; nothing while the clock
    // is stopped.
    void updateAccess();
    // The same rules, whether the clock runs or not.
    void applyAccess();
    void setAllEnabled(bool on);

private:
    void setTaskButton(int button, const QString &title, const QString &icon);

    Game &m_game;
};

} // namespace core
