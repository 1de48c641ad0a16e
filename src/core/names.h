#pragma once
// Invented names and lines of the game world (sites, addresses, people), one table for
// every place they appear. They belong to no real person, party, site or company.
#include <QString>

namespace core::names {

// The free-mail site, as its name appears in links and banners.
inline QString freeMailSite() { return QStringLiteral("Pochtyrka.ru"); }
// The administration page of the player's own web site.
inline QString ownSiteAdmin() { return QStringLiteral("www.hostinok.ru/admin"); }

// The politician who tells the joke about his party (a random event).
inline QString politicianSurname() { return QStringLiteral("Балаболкин"); }
inline QString politicianJoke()
{
    return QStringLiteral("Наша партия «Всё будет» твёрдо обещает: всё будет! "
                          "Когда и у кого — уточним после выборов.");
}

} // namespace core::names
