/*
 * Supplies the friend finder's fixed data and runs its three steps. pickWomen stores the sex
 * sought in the friends view. startSearch sends the "FindFriend" request to the browser, and find,
 * run by that action, fills the result lines for the band chosen in the browser view. Only the
 * names depend on the sex sought; the other lines of a band are the same either way.
 */
#include "friends.h"

#include "../game.h"
#include "../names.h"
#include "browser.h"

namespace core {

QString Friends::bandName(int band)
{
    static const char *const bands[BandCount] = {"15-18 лет", "19-25 лет", "26- 35 лет", "36-45 лет",
                                                 "46 лет и старше!"};
    // Bands outside 0..4 name nothing.
    return band >= 0 && band < BandCount ? QString::fromUtf8(bands[band]) : QString();
}

std::array<QString, 8> Friends::profiles(int band, bool women)
{
    // Picks the first name when women are sought and the second otherwise.
    auto name = [women](const char *w, const char *m) { return QString::fromUtf8(women ? w : m); };
    const QString none = QStringLiteral("icq: -");
    const QString noMail = QStringLiteral("e-mail: -");
    const QString icq = QStringLiteral("icq: ");
    const QString mail = QStringLiteral("e-mail: ");
    switch (band) {
    case 0:
        return {name("Водкина Любовь Николавевна", "Иванов Дмитрий Фёдорович"), none, noMail,
                QStringLiteral("Информация: для переписки"),
                name("Света", "Боря"), none, noMail, QStringLiteral("Информация: хочу переписываться")};
    case 1:
        return {QStringLiteral("Денег хочу"), QStringLiteral("icq: денег"), QStringLiteral("e-mail: денег"),
                QStringLiteral("Информация: хочу денег нахаляву!"),
                name("Маша", "Анатолий"), none, noMail,
                QStringLiteral("Информация: у меня 17 детей (до 6 лет), не работаю, нужна материальная поддержка")};
    // Bands 2 and 4 hold one profile, so their last four lines are empty strings.
    case 2:
        return {name("Мария Николаевна", "Иван Трофимов"), QStringLiteral("icq: 153847230"),
                mail + names::contactMail(),
                QStringLiteral("Информация: ищу человека для создания семьи, с переездом."), {}, {}, {}, {}};
    case 3:
        return {name("Ulyana", "Shark"), none, mail + names::penFriendMail(),
                QStringLiteral("Информация: для переписки"),
                name("Екатерина", "Тихомиров Андрей Петрович"), icq + names::smallTownMail(),
                mail + names::smallTownMail(),
                QStringLiteral("Информация: 38 лет, работаю, город - Усть-Пердыньск")};
    case 4:
        return {name("Авдотья Фёдоровна", "Степан Хмельнов"), QStringLiteral("icq: А что это такое?"),
                mail + names::elderMail(), QStringLiteral("Информация: -"), {}, {}, {}, {}};
    }
    // Any other band gives eight empty lines.
    return {};
}

void Friends::pickWomen(bool women)
{
    m_game.session().browser.friends.women = women;
    m_game.notifyChanged();
}

void Friends::startSearch()
{
    m_game.clickSound();
    m_game.browser().startAction(QStringLiteral("FindFriend"));
}

void Friends::find()
{
    BrowserView &v = m_game.session().browser;
    FriendsView &f = v.friends;
    // The result area becomes visible even for a band out of range; in that case the earlier
    // result lines stay as they were.
    f.resultVisible = true;
    const int band = v.friendIndex;
    if (band < 0 || band >= BandCount)
        return;
    Online &o = m_game.state().online;
    const bool male = m_game.shell().settings.playerSex;
    // Only band 2 sets the tag, and only when women equals the playerSex setting. The tag is set
    // once, since an existing tag is never overwritten.
    if (band == 2 && o.friendTag.isEmpty() && f.women == male)
        o.friendTag = QStringLiteral("1");
    f.result = profiles(band, f.women);
    m_game.notifyChanged();
}

} // namespace core
