#pragma once
// Names and lines of the game world that we made up. They belong to no real person,
// party or company; everything that shows one takes it from here.
#include <QString>

namespace core::world {

// The politician who tells the joke about his party (a random event).
inline QString politicianSurname() { return QStringLiteral("Балаболкин"); }
inline QString politicianJoke()
{
    return QStringLiteral("Наша партия «Всё будет» твёрдо обещает: всё будет! "
                          "Когда и у кого — уточним после выборов.");
}

} // namespace core::world
