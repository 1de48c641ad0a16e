/*
 * Runs the search site. find turns the chosen category into at most two result links, each
 * captioned with a site's address and description. openResult matches a link's caption against
 * that link's candidate pages and navigates to the match. Difficulty, and the membership tag at
 * level 3, decide which sites come back. startFind only queues the "Find" browser action, which
 * later runs find.
 */
#include "search.h"

#include "../game.h"
#include "browser.h"

namespace core {

namespace {

QString description(Page page)
{
    switch (page) {
    case Page::Hardware:
        return QStringLiteral("      - Cайт, посвящённый железу. На нём есть прошивки для модемов, советы по "
                              "разгону и выбору конфигурации для вашего компа");
    case Page::Mail: return QStringLiteral("      - Цитировано: 'безопасный бесплатный почтовый сервер'");
    case Page::Chat: return QStringLiteral("      - Любителям початиться...");
    case Page::Hosting: return QStringLiteral("      - Платный хостинг и регистратор доменных имён в зоне .RU");
    case Page::Jobs: return QStringLiteral("      - Сайт для ищущих интернет-работу");
    case Page::Shop: return QStringLiteral("      - Недорогой онлайн-магазин");
    case Page::HackTools: return QStringLiteral("      - Программы для шпындрика");
    case Page::Warez: return QStringLiteral("      - Свежий варез за четверть цены");
    case Page::Friends: return QStringLiteral("      - Знаменитый сайт знакомств");
    // Pages with no description never appear as results.
    default: return QString();
    }
}

// The sites each link can name.
constexpr Page FirstLink[] = {Page::Hardware, Page::HackTools, Page::Chat, Page::Hosting, Page::Jobs,
                              Page::Friends};
// Every page that find can put in the second link must be listed here, or a click on that link
// does nothing.
constexpr Page SecondLink[] = {Page::Mail, Page::Shop, Page::Warez};

} // namespace

QString Search::resultCaption(Page page)
{
    const QString text = description(page);
    // A page with no description gets an empty caption, without an address.
    if (text.isEmpty())
        return text;
    return Browser::address(page) + QStringLiteral("\r\n") + text;
}

bool Search::isCategory(const QString &text)
{
    // The three a new game has, the three the story adds, and the old form of one.
    static const QStringList categories{
        QStringLiteral("Знакомства"),     QStringLiteral("Работа"), QStringLiteral("Файловые архивы"),
        QStringLiteral("Разное"),         QStringLiteral("Общение в сети"), QStringLiteral("Железо"),
        QStringLiteral("Файловые архивы!")};
    return categories.contains(text);
}

void Search::startFind()
{
    BrowserView &v = m_game.session().browser;
    // A disabled Find button does nothing, not even the click sound.
    if (!v.findEnabled)
        return;
    m_game.clickSound();
    m_game.browser().startAction(QStringLiteral("Find"));
}

void Search::find()
{
    BrowserView &v = m_game.session().browser;
    SearchView &s = v.search;
    const Online &o = m_game.state().online;
    const int level = m_game.shell().settings.difficulty;
    // At level 3 without membership, "Общение в сети" gives a single match: the first link is
    // hidden and only Mail shows.
    const bool opened = o.memberTag == QStringLiteral("1") || level != 3;
    const QStringList &list = o.searchCategories;
    // An index outside the list gives an empty category. No branch matches it, so the count and
    // link texts stay as they were.
    const QString category = v.findIndex >= 0 && v.findIndex < list.size() ? list[v.findIndex] : QString();

    s.linkVisible[0] = true;
    s.foundVisible = true;
    const QString one = QStringLiteral("Найдено: 1 соответствие");
    const QString two = QStringLiteral("Найдено: 2 соответствия");
    // Sets the count and the two links; None hides a link.
    auto show = [&](const QString &count, Page first, Page second) {
        s.found = count;
        s.linkVisible[0] = first != Page::None;
        if (first != Page::None)
            s.link[0] = resultCaption(first);
        s.linkVisible[1] = second != Page::None;
        if (second != Page::None)
            s.link[1] = resultCaption(second);
    };
    if (category == QStringLiteral("Железо"))
        show(one, Page::Hardware, Page::None);
    else if (category == QStringLiteral("Общение в сети"))
        show(opened ? two : one, opened ? Page::Chat : Page::None, Page::Mail);
    else if (category == QStringLiteral("Работа"))
        show(one, Page::Jobs, Page::None);
    else if (category == QStringLiteral("Разное"))
        show(opened ? two : one, opened ? Page::Hosting : Page::None, Page::Shop);
    // Games saved before the category lost its exclamation mark still hold it.
    else if (category == QStringLiteral("Файловые архивы") || category == QStringLiteral("Файловые архивы!"))
        show(two, Page::HackTools, Page::Warez);
    else if (category == QStringLiteral("Знакомства"))
        show(level == 1 ? QStringLiteral("Найдено: 0 соответствий") : one, level == 1 ? Page::None : Page::Friends,
             Page::None);
    m_game.notifyChanged();
}

void Search::openResult(int link)
{
    const SearchView &s = m_game.session().browser.search;
    // Only a visible link can be opened.
    if (link < 0 || link > 1 || !s.linkVisible[size_t(link)])
        return;
    const QString &caption = s.link[size_t(link)];
    // Compares the caption with each candidate's caption; if none matches, nothing is opened.
    auto open = [&](const auto &pages) {
        for (Page p : pages) {
            if (caption == resultCaption(p)) {
                m_game.browser().navigate(Browser::address(p));
                return;
            }
        }
    };
    if (link == 0)
        open(FirstLink);
    else
        open(SecondLink);
}

} // namespace core
