#pragma once
// Invented names and lines of the game world (sites, addresses, people), one table for
// every place they appear. They belong to no real person, party, site or company.
#include <QString>

namespace core::names {

// The free-mail site, as its name appears in links and banners.
inline QString freeMailSite() { return QStringLiteral("Pochtyrka.ru"); }
// The administration page of the player's own web site.
inline QString ownSiteAdmin() { return QStringLiteral("www.hostinok.ru/admin"); }

// The adult gallery of the browser, as its address list holds it.
inline QString adultSite() { return QStringLiteral("www.nochnaya-klubnichka.ru"); }

// The about box's lines on the game's status, its makers and where new versions appear.
inline QString aboutStatus() { return QStringLiteral("Статус: бесплатная игра, распространяется свободно"); }
inline QString aboutAuthor() { return QStringLiteral("Автор: студия «Полуночный модем»"); }
inline QString aboutContact()
{
    return QStringLiteral("Пожелания и сообщения об ошибках: modem@polunochny-modem.example");
}
inline QString aboutSite() { return QStringLiteral("Новые версии игры: www.polunochny-modem.example"); }

// The politician who tells the joke about his party (a random event).
inline QString politicianSurname() { return QStringLiteral("Балаболкин"); }
inline QString politicianJoke()
{
    return QStringLiteral("Наша партия «Всё будет» твёрдо обещает: всё будет! "
                          "Когда и у кого — уточним после выборов.");
}

} // namespace core::names
