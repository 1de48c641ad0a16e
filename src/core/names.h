#pragma once
// Invented names of the game world (sites and addresses), one table for every place they
// appear. They name no real site.
#include <QString>

namespace core::names {

// The free-mail site, as its name appears in links and banners.
inline QString freeMailSite() { return QStringLiteral("Pochtyrka.ru"); }
// The administration page of the player's own web site.
inline QString ownSiteAdmin() { return QStringLiteral("www.hostinok.ru/admin"); }

} // namespace core::names
