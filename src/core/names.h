#pragma once
// Invented names and lines of the game world (sites, addresses, people), one table for
// every place they appear. They belong to no real person, party, site or company.
#include <QString>
#include <array>

namespace core::names {

// The sites of the game's internet. An address is written without a scheme, everywhere
// the same; the browser opens a page only for the exact address.
inline QString searchAddress() { return QStringLiteral("www.iskalka.ru"); }
inline QString freeMailAddress() { return QStringLiteral("www.pochtyrka.ru"); }
inline QString hardwareAddress() { return QStringLiteral("www.razgon-zheleza.ru"); }
inline QString hostingAddress() { return QStringLiteral("www.hostinok.ru"); }
inline QString shopAddress() { return QStringLiteral("www.drebeden-shop.ru"); }
inline QString warezAddress() { return QStringLiteral("www.warezyaka.ru"); }
inline QString jobsAddress() { return QStringLiteral("www.udalenka-rabota.ru"); }
// The job board's administrator, who sends its quiz letters.
inline QString jobsAdminMail() { return QStringLiteral("admin@udalenka-rabota.ru"); }
inline QString galleryAddress() { return QStringLiteral("www.klubnichka18.ru"); }
inline QString hackToolsAddress() { return QStringLiteral("www.xakerskiy-arsenal.ru"); }
inline QString chatAddress() { return QStringLiteral("www.boltalka-chat.ru"); }
inline QString friendsAddress() { return QStringLiteral("www.poznakomka.ru"); }
// The administration page of the player's own web site.
inline QString ownSiteAdmin() { return QStringLiteral("www.hostinok.ru/admin"); }
// The player's own web site, as its statistics page names it.
inline QString ownSite() { return QStringLiteral("www.hostinok.ru/moy-sait"); }

// Site names as the pages and banners write them.
inline QString searchSite() { return QStringLiteral("Iskalka"); }
// The free-mail site, as its name appears in links and banners.
inline QString freeMailSite() { return QStringLiteral("Pochtyrka.ru"); }
// The mail domain of the free-mail site, without the at sign.
inline QString mailDomain() { return QStringLiteral("pochtyrka.ru"); }
// The password the free-mail site gives the player's own box (and the messenger its
// number), the same in every game.
inline QString playerPassword() { return QStringLiteral("47015936"); }
inline QString warezSite() { return QStringLiteral("Warezyaka"); }

// Messenger numbers and their primary e-mail addresses on public mail services, in the
// order the primary e-mail base lists them (the victim's 666666 stands between the seventh
// and the eighth). The console's mailbox-password tool knows these addresses too.
struct PrimaryMail {
    const char *uin;
    const char *mail;
};
inline constexpr std::array<PrimaryMail, 8> foreignPrimaryMails{{
    {"5800458", "kotofey@pochtyrka.ru"},
    {"3145613", "pirozhok77@yamshchik.example"},
    {"1204480", "lysy_yozh@pochtyrka.ru"},
    {"3278817", "modemist@setka-net.example"},
    {"2345550", "babka_ezhka@yamshchik.example"},
    {"3004810", "zhuk-dzhuk@pochtyrka.ru"},
    {"100555", "starik-hottabych@setka-net.example"},
    {"808947", "kuzya_domovoy@yamshchik.example"},
}};
// Mail addresses of the friend finder's profiles: the story contact, the pen friend, the
// woman or man from the small town and the elderly one.
inline QString contactMail() { return QStringLiteral("semya-i-pereezd@pochtyrka.ru"); }
inline QString penFriendMail() { return QStringLiteral("dlya-perepiski@pochtyrka.ru"); }
inline QString smallTownMail() { return QStringLiteral("ust-perdynsk38@pochtyrka.ru"); }
inline QString elderMail() { return QStringLiteral("na-zavalinke@pochtyrka.ru"); }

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

// The military network's gateway, as the scan log of the mail attachment names it.
inline QString targetHost() { return QStringLiteral("gate.kazarma-net.example"); }

// The messenger numbers of the story and the stolen six-digit number's password.
inline QString ownUin() { return QStringLiteral("842673215"); }
inline QString sixDigitUin() { return QStringLiteral("666666"); }
inline QString sixDigitPassword() { return QStringLiteral("kR7%WX$3"); }
inline QString fiveDigitUin() { return QStringLiteral("10000"); }
inline QString datingUin() { return QStringLiteral("153847230"); }
inline QString groupUin() { return QStringLiteral("13040"); }

// The jokes document found on the computer.
inline QString jokesDocument()
{
    return QStringLiteral(
        "Анекдоты\r\n"
        "\r\n"
        "— Доктор, у меня компьютер тормозит.\r\n"
        "— А вы пробовали его перезагрузить?\r\n"
        "— Пробовал. Теперь он тормозит и перезагружается.\r\n"
        "\r\n"
        "Программист ставит на тумбочку два стакана: один с водой — если захочет пить, "
        "другой пустой — если не захочет.\r\n"
        "\r\n"
        "Модем всю ночь качал файл. Утром выяснилось, что это было обновление модема.\r\n"
        "\r\n"
        "— Папа, а почему солнце каждый день встаёт на востоке?\r\n"
        "— Работает? Вот и не трогай!\r\n"
        "\r\n"
        "Объявление: «Меняю клавиатуру с залипающим пробелом на клавиатуру без буквы Ё. "
        "Торгпредпочтителен».\r\n"
        "\r\n"
        "Хакер приходит в баню и долго ищет, где тут вход для администратора.\r\n");
}

} // namespace core::names
