#pragma once
// The search site: a category is looked up after the network delay and up to two sites
// come back as links; a link opens the site its caption names.
#include "state.h"

#include <QString>

namespace core {

class Game;

class Search {
public:
    explicit Search(Game &game) : m_game(game) {}

    // A result's caption: the site's address, a line break and its description; None for
    // a page that is never a result.
    static QString resultCaption(Page page);
    // Whether a text is a category the index can list (cmbFind).
    static bool isCategory(const QString &text);

    void startFind();               // cmdFind: the "Find" request
    void find();                    // the "Find" action, after the delay
    void openResult(int link);      // lbl1 (0), lbl2 (1)

private:
    Game &m_game;
};

} // namespace core
