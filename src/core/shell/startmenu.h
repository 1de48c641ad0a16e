#pragma once
// The desktop's Start menu (FrmPusk): about the game, help, save, load and turning the
// game off, and the highlight bar that follows the pointer over its entries.
#include <QString>

namespace core {

class Game;

class StartMenu {
public:
    explicit StartMenu(Game &game) : m_game(game) {}

    static constexpr int Entries = 5;
    static QString caption(int index);
    // Text of the about box for a level; empty for a level the game does not know.
    static QString aboutText(int level);

    // An entry chosen (icon or caption clicked); the popup has hidden itself.
    void choose(int index);
    // Pointer over an entry's icon or caption.
    void hover(int index);
    // Pointer over the popup's background.
    void clearHover();

private:
    void saveOrLoad(bool save);
    void turnOff();

    Game &m_game;
};

} // namespace core
