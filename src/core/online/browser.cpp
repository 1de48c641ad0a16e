/*
 * The browser side of the online part: the dial-up steps, the page-request delay whose speed
 * depends on the modem and its firmware, page display, site actions dispatched by a word, and the
 * online clock that spends paid hours and can bring a break-in. Flags in session().browser and
 * session().dialup arm the timers, and each timer's tick first takes a TimeHold and returns when
 * it is refused. Page requests and site actions share delayTick: the bar grows each tick until
 * full, then the page is shown or the pending word's action runs. Game::dropConnection,
 * Game::startDialling and Game::rememberAddress live here too.
 */
#include "browser.h"
#include "console.h"

#include "chat.h"

#include "../game.h"
#include "../ticks.h"
#include "../names.h"
#include "../question.h"
#include "../shell/clock.h"
#include "../shell/desktop.h"
#include "../shell/offers.h"
#include "../text.h"
#include "friends.h"
#include "search.h"
#include "jobboard.h"
#include "mail.h"
#include "site.h"
#include "messenger.h"

namespace core {

namespace {

// dialTick compares d.status against these exact strings to pick its next step; setDialLook and
// dropConnection put Dialling back so the next dial starts from the first step.
const QString Dialling = QStringLiteral("набор номера...");
const QString Checking = QStringLiteral("проверка имени пользователя и пароля...");

// A modem as figures().mod names it, an optional second name also matched (the stock variant), and
// the bar's growth per delay tick for firmware 0, 1 and 2.
struct ModemRow {
    const char *name;
    const char *stock;
    int step[3];
};

const ModemRow Modems[] = {
    {"Modem 14.4 (Noname)", "Ст. модем 14.4", {685, 980, 457}},
    {"Modem 28.8 (Noname)", "Ст. модем 28.8", {1143, 1371, 980}},
    {"Lucent Win 36.6", "Ст. модем 36.6", {2285, 3420, 1714}},
    {"Zyxel Omni 56K Pro", "Ст. модем 56K", {3420, 6855, 1714}},
    {"U.S. Robotics ADSL", nullptr, {6855, 3427, 3427}},
};

} // namespace

Browser::Browser(Game &game) : m_game(game), m_chat(std::make_unique<Chat>(game)) {}
Browser::~Browser() = default;

// --- The network delay ----------------------------------------------------------------------

int Browser::delayStep(const QString &modem, int firmware)
{
    // Matches either name of a row; for example "Zyxel Omni 56K Pro" with firmware 1 grows the bar
    // by 6855 per tick. A modem in no row gets 0, which leaves the bar where it is.
    for (const ModemRow &row : Modems) {
        if (modem != QString::fromUtf8(row.name) && (!row.stock || modem != QString::fromUtf8(row.stock)))
            continue;
        if (firmware >= 0 && firmware <= 2)
            return row.step[firmware];
        // The ADSL modem steps the same in every flashed state.
        return row.stock ? 0 : (firmware != 0 ? 3427 : 0);
    }
    return 0;
}

// One delay step shared by page requests and site actions. The tick that finds the bar full resets
// it to BarRest and reports Complete without growing it further.
Browser::Step Browser::delayTick()
{
    BrowserView &v = m_game.session().browser;
    // A request waits while a saved game is put back.
    if (m_game.session().loading)
        return Step::Waiting;
    if (v.barWidth >= BarFull) {
        v.barWidth = BarRest;
        return Step::Complete;
    }
    const int firmware = m_game.state().computer.modemFirmware;
    // Firmware 3 makes every request fail before the bar grows; callers answer Dead with lineDead.
    if (firmware == 3)
        return Step::Dead;
    v.barWidth += delayStep(m_game.figures().mod, firmware);
    return Step::Waiting;
}

// Clears the page and enables the address and find controls again, so the player can retry once
// the box is closed.
void Browser::lineDead()
{
    hidePages();
    BrowserView &v = m_game.session().browser;
    v.addressEnabled = true;
    v.findEnabled = true;
    m_game.platform().messageBox(
        QStringLiteral("Связи нет нихрена\r\n\r\nПроверьте настройки вашего модема. Если ничего не "
                       "получится, значит ваш модем - говно"),
        mb::Exclamation, QStringLiteral("Сообщение Opera"));
    m_game.notifyChanged();
}

// --- Addresses ------------------------------------------------------------------------------

QString Browser::address(Page page)
{
    // Page::None, and any page without a case, give an empty address.
    switch (page) {
    case Page::Search: return names::searchAddress();
    case Page::Mail: return names::freeMailAddress();
    case Page::Hardware: return names::hardwareAddress();
    case Page::Hosting: return names::hostingAddress();
    case Page::Shop: return names::shopAddress();
    case Page::Warez: return names::warezAddress();
    case Page::Jobs: return names::jobsAddress();
    case Page::Gallery: return names::galleryAddress();
    case Page::HackTools: return names::hackToolsAddress();
    case Page::Chat: return names::chatAddress();
    case Page::Friends: return names::friendsAddress();
    case Page::Admin: return names::ownSiteAdmin();
    case Page::None: break;
    }
    return QString();
}

Page Browser::pageOf(const QString &text)
{
    // The text must equal an address exactly; a miss gives Page::None, which showPage ignores, so
    // the page stays blank.
    for (int i = 1; i < PageCount; ++i) {
        if (text == address(Page(i)))
            return Page(i);
    }
    return Page::None;
}

// --- Dial-up ----------------------------------------------------------------------------------

void Browser::startDialling()
{
    // Only arms the timer and marks the dial window open; dialTick does the steps.
    DialupView &d = m_game.session().dialup;
    d.timer = true;
    d.open = true;
}

// The look after a successful dial: the dial timer stops, its window flag clears, taskbar button 1
// is cleared, and button 0 comes to the front for OS codes 0 to 6.
void Browser::setDialLook()
{
    DialupView &d = m_game.session().dialup;
    Shell &sh = m_game.shell();
    d.timer = false;
    sh.taskbar[1].front = false;
    const int os = m_game.state().computer.osCode;
    if (os >= 0 && os <= 6)
        sh.taskbar[0].front = true;
    m_game.desktop().clearTaskButton(1);
    d.open = false;
    d.status = Dialling;
    m_game.notifyChanged();
}

// Two ticks: the first only switches the status to Checking; the second connects when paid hours
// remain (oclock above 0), or shows the failure box and hangs up.
void Browser::dialTick()
{
    DialupView &d = m_game.session().dialup;
    if (!d.timer)
        return;
    // A step that would open a window over a tick's box waits until the box is answered.
    const TimeHold hold(m_game, Tick::Dialup);
    if (!hold)
        return;
    if (d.status == Dialling) {
        d.status = Checking;
        m_game.notifyChanged();
        return;
    }
    if (d.status != Checking)
        return;
    if (m_game.figures().oclock <= 0) {
        // The timer stops before the box, so no second box follows while it is open.
        d.timer = false;
        m_game.platform().messageBox(
            QStringLiteral("Не удалось создать удалённое соединение с интернетом. \rПроверьте "
                           "правильность пароля и повторите попытку"),
            mb::Critical, QStringLiteral("Подключение прервано"));
        m_game.dropConnection();
        return;
    }
    // Three ways to go online: the messenger when taskbar button 0 carries its title, the console
    // when its window is up, otherwise the browser.
    if (m_game.shell().taskbar[0].title == QStringLiteral("ICQ 2005...")) {
        setDialLook();
        m_game.messenger().connect();
    } else if (m_game.isVisible(WindowId::Xacker)) {
        // The console keeps the game clock and goes online on its own.
        m_game.console().connected();
    } else {
        BrowserView &v = m_game.session().browser;
        v.clockTimer = true;
        // The browser's own clock counts online hours while the game clock is suspended;
        // dropConnection resumes it.
        m_game.clock().suspend();
        setDialLook();
        v.open = true;
        m_game.showWindow(WindowId::Internet);
    }
    // Every branch ends here; the browser's only after its modal window has been hidden again.
    setDialLook();
}

void Browser::cancelDial()
{
    m_game.clickSound();
    m_game.dropConnection();
}

// Hangs up: every browser timer stops, the online windows close, the game clock runs again
// unless the hacker console keeps its own time.
void Game::dropConnection()
{
    // Stops all five browser timers and returns the bar to rest, so no tick resumes a request
    // after the line drops.
    BrowserView &v = m_session.browser;
    v.clockTimer = false;
    v.botTimer = false;
    v.chatTimer = false;
    v.mailTimer = false;
    v.progressTimer = false;
    v.addressEnabled = true;
    v.barWidth = Browser::BarRest;
    v.open = false;
    // The console keeps its own time, so while it is visible its taskbar button stays and the game
    // clock stays suspended.
    if (!isVisible(WindowId::Xacker)) {
        desktop().clearTaskButton(0);
        clock().resume();
    }
    desktop().clearTaskButton(1);
    // The messenger goes off too, and the dial window is reset so the next dial begins again with
    // Dialling.
    m_session.icq.open = false;
    m_session.icq.clockTimer = false;
    hideWindow(WindowId::Icq);
    DialupView &d = m_session.dialup;
    d.open = false;
    d.status = Dialling;
    d.timer = false;
    notifyChanged();
}

void Game::startDialling() { browser().startDialling(); }

// --- Browser shell ----------------------------------------------------------------------------

void Browser::activate()
{
    // The address bar shows the first remembered address; an empty list leaves the bar as it was.
    BrowserView &v = m_game.session().browser;
    v.chatJustEntered = false;
    const QStringList &list = m_game.state().online.addresses;
    if (!list.isEmpty())
        v.address = list.first();
    m_game.notifyChanged();
}

// Typing only plays the key sound; the request starts with go.
void Browser::editAddress(const QString &text)
{
    m_game.session().browser.address = text;
    m_game.sound(Sound::Type);
}

// An index outside the list is ignored.
void Browser::pickAddress(int index)
{
    const QStringList &list = m_game.state().online.addresses;
    if (index < 0 || index >= list.size())
        return;
    m_game.session().browser.address = list[index];
    m_game.notifyChanged();
}

// Starts a request for whatever the bar holds; progressTick resolves it through pageOf when the
// bar is full.
void Browser::go()
{
    BrowserView &v = m_game.session().browser;
    m_game.clickSound();
    v.progressTimer = true;
    v.addressEnabled = false;
    v.findEnabled = false;
    m_game.notifyChanged();
}

void Browser::disconnect()
{
    m_game.clickSound();
    m_game.dropConnection();
    // Runs after dropConnection, so the page state is cleared even though the line is already
    // down.
    hidePages();
}

// An address already listed succeeds without changing the list, so duplicates never enter; a new
// one is added only while the saved lists still have room.
bool Browser::remember(const QString &address)
{
    QStringList &list = m_game.state().online.addresses;
    if (list.contains(address))
        return true;
    if (m_game.savedListsFull())
        return false;
    list << address;
    return true;
}

bool Game::rememberAddress(const QString &address) { return browser().remember(address); }

void Browser::navigate(const QString &address)
{
    BrowserView &v = m_game.session().browser;
    // The result is not checked: the page still loads when the address could not be stored.
    remember(address);
    v.address = address;
    v.progressTimer = true;
    v.addressEnabled = false;
    v.findEnabled = false;
    m_game.notifyChanged();
}

void Browser::progressTick()
{
    BrowserView &v = m_game.session().browser;
    if (!v.progressTimer)
        return;
    const TimeHold hold(m_game, Tick::PageRequest);
    if (!hold)
        return;
    switch (delayTick()) {
    case Step::Waiting:
        m_game.notifyChanged();
        return;
    case Step::Dead:
        lineDead();
        return;
    // hidePages runs before showPage, so the old page's pending state is cleared and counted in
    // pagesLeft; it also stops progressTimer.
    case Step::Complete:
        hidePages();
        v.addressEnabled = true;
        v.findEnabled = true;
        v.progressTimer = false;
        showPage(pageOf(v.address));
        m_game.notifyChanged();
        return;
    }
}

std::tuple<bool, Page, int> Browser::pageOnScreen() const
{
    const BrowserView &v = m_game.session().browser;
    return {v.open, v.page, v.pagesLeft};
}

// Besides clearing the page, the first hide after friendTag becomes "1" shows the hint box once,
// moves the tag to "2" and sets the number the messenger's search will find.
void Browser::hidePages()
{
    Online &o = m_game.state().online;
    BrowserView &v = m_game.session().browser;
    if (o.friendTag == QStringLiteral("1")) {
        o.friendTag = QStringLiteral("2");
        const bool male = m_game.shell().settings.playerSex;
        m_game.platform().messageBox(
            (male ? QStringLiteral("Кажется одна тут мне подходит...") : QStringLiteral("Кажется один тут мне подходит..."))
                + QStringLiteral("\r\n\r\nНадо бы icq скачать с ") + names::warezAddress()
                + (male ? QStringLiteral(" и пообщаться с ней") : QStringLiteral(" и пообщаться с ним")),
            mb::Information, QStringLiteral("Кажется"));
        o.icqFind = QStringLiteral("153847230");
    }
    // Leaving a page ends what it had pending: its request, the chat room and the mailbox.
    v.page = Page::None;
    // Counts every hide, including one with no page on screen.
    ++v.pagesLeft;
    v.bannerShown = false;
    v.search.foundVisible = false;
    v.search.linkVisible = {};
    v.friends.resultVisible = false;
    v.galleryPage = 0;
    v.pendingAction.clear();
    m_chat->reset();
    v.progressTimer = false;
    v.mailTimer = false;
    v.mailBox = BrowserView::Box::None;
    v.mailShown.clear();
    m_game.notifyChanged();
}

// The wife figure holds "-" while the player is unmarried.
bool Browser::married() const { return m_game.figures().wife != QStringLiteral("-"); }

// A bought item's button is disabled; indices outside 0 to 5 are never enabled.
bool Browser::warezEnabled(int i) const
{
    return i >= 0 && i < 6 && !m_game.state().online.programBought[size_t(i)];
}

// Visibility by difficulty level and story tags; at level 1, for example, items 1, 2, 4 and 5 show
// and item 0 never does.
bool Browser::warezShown(int i) const
{
    const Online &o = m_game.state().online;
    const int level = m_game.shell().settings.difficulty;
    switch (i) {
    case 0: return o.friendTag == QStringLiteral("2") && level != 1;
    case 1: return true;
    case 2: return married() || level == 1;
    case 3: return married();
    case 4: return married() || level == 1;
    case 5: return (married() && level == 2) || (!o.memberTag.isEmpty() && level == 3) || level == 1;
    }
    return false;
}

bool Browser::hackEnabled(int i) const
{
    return i >= 0 && i < 6 && !m_game.state().online.hackToolBought[size_t(i)];
}

// Tool 0 shows under the same rule as warez item 5; tools 1 to 3 need the group tag, marriage and
// level 3; tools 4 and 5 need the dating tag at any level but 1.
bool Browser::hackShown(int i) const
{
    const Online &o = m_game.state().online;
    const int level = m_game.shell().settings.difficulty;
    switch (i) {
    case 0: return (married() && level == 2) || (!o.memberTag.isEmpty() && level == 3) || level == 1;
    case 1:
    case 2:
    case 3: return !o.groupTag.isEmpty() && married() && level == 3;
    case 4:
    case 5: return !o.datingTag.isEmpty() && level != 1;
    }
    return false;
}

// Only three firmware items; a bought one is disabled.
bool Browser::firmwareEnabled(int i) const
{
    return i >= 0 && i < 3 && !m_game.state().online.firmwareBought[size_t(i)];
}

void Browser::showPage(Page page)
{
    BrowserView &v = m_game.session().browser;
    Online &o = m_game.state().online;
    // Mail and Chat set the page and return early; Search and Friends reset their pickers to the
    // first entry.
    switch (page) {
    case Page::None:
        return;
    case Page::Search:
        v.findIndex = 0;
        break;
    case Page::Mail:
        v.page = page;
        m_game.sound(Sound::Notify);
        return;
    case Page::Chat:
        v.page = page;
        m_chat->showPage();
        return;
    case Page::Friends:
        v.friendIndex = 0;
        break;
    case Page::Admin:
        // While the site is not running the admin page is refused and the page stays None.
        if (!o.siteRunning()) {
            m_game.platform().messageBox(QStringLiteral("Файл Admin.html не найден!\r\n\r\nСайт на стадии разработки!"),
                                         mb::Critical, QStringLiteral("Ошибка 404"));
            return;
        }
        // The banner caption follows bannerTag; tag "2" shows no image, and any other non-empty
        // tag shows the banner with its previous caption.
        if (!o.bannerTag.isEmpty()) {
            v.bannerShown = true;
            if (o.bannerTag == QStringLiteral("0")) {
                o.bannerCaption = QLatin1Char(' ') + names::freeMailSite();
                o.bannerImageVisible = true;
                o.bannerImage = QStringLiteral("BooksUnix");
            } else if (o.bannerTag == QStringLiteral("1")) {
                o.bannerCaption = QStringLiteral(" Купи дребедень");
                o.bannerImageVisible = true;
                o.bannerImage = QStringLiteral("WasteXP");
            } else if (o.bannerTag == QStringLiteral("2")) {
                o.bannerCaption = QLatin1Char(' ') + names::searchSite() + QStringLiteral(" - найдётся всё!");
                o.bannerImageVisible = false;
            }
        }
        break;
    default:
        break;
    }
    v.page = page;
}

void Browser::galleryNext()
{
    BrowserView &v = m_game.session().browser;
    // The gallery has five pages, 0 to 4; a step past either end does nothing and plays no sound.
    if (v.page != Page::Gallery || v.galleryPage >= 4)
        return;
    m_game.clickSound();
    ++v.galleryPage;
    m_game.notifyChanged();
}

void Browser::galleryBack()
{
    BrowserView &v = m_game.session().browser;
    if (v.page != Page::Gallery || v.galleryPage <= 0)
        return;
    m_game.clickSound();
    --v.galleryPage;
    m_game.notifyChanged();
}

void Browser::clickLinkB(int index)
{
    BrowserView &v = m_game.session().browser;
    // Links 0 and 1 and a banner tagged "0", "1" or "2" navigate; any other case leaves the bar
    // unchanged, so the lines below reload it.
    if (index == 0) {
        navigate(names::freeMailAddress());
    } else if (index == 1) {
        navigate(names::hardwareAddress());
    } else if (index == 2) {
        const QString &tag = m_game.state().online.bannerTag;
        if (tag == QStringLiteral("0"))
            navigate(names::freeMailAddress());
        else if (tag == QStringLiteral("1"))
            navigate(names::shopAddress());
        else if (tag == QStringLiteral("2"))
            navigate(names::searchAddress());
    }
    // Any other banner reloads the address in the bar.
    v.progressTimer = true;
    v.addressEnabled = false;
    v.findEnabled = false;
    m_game.notifyChanged();
}

// No range check and no redraw; the value is read when the search or friend finder runs.
void Browser::pickCategory(int index) { m_game.session().browser.findIndex = index; }

void Browser::pickAge(int index) { m_game.session().browser.friendIndex = index; }

// --- Site actions -------------------------------------------------------------------------

void Browser::startAction(const QString &word)
{
    BrowserView &v = m_game.session().browser;
    v.pendingAction = word;
    v.addressEnabled = false;
    v.findEnabled = false;
    v.chatTimer = true;
    m_game.notifyChanged();
}

void Browser::actionTick()
{
    BrowserView &v = m_game.session().browser;
    if (!v.chatTimer)
        return;
    const TimeHold hold(m_game, Tick::SiteAction);
    if (!hold)
        return;
    switch (delayTick()) {
    case Step::Waiting:
        m_game.notifyChanged();
        return;
    case Step::Dead:
        lineDead();
        return;
    case Step::Complete:
        break;
    }
    v.addressEnabled = true;
    v.findEnabled = true;
    v.chatTimer = false;
    // A copy, because hidePages clears pendingAction and the action may hide the page while the
    // word is still in use.
    const QString word = v.pendingAction;
    if (runAction(word))
        m_chat->tail();
    m_game.notifyChanged();
}

// Runs the action of a word; false when the tick ends without the chat's tail.
bool Browser::runAction(const QString &word)
{
    // Nick and Send belong to the chat; Send decides itself whether the chat's tail follows.
    if (word == QLatin1String("Nick")) {
        m_chat->leaveAction();
        return true;
    }
    if (word == QLatin1String("Send"))
        return m_chat->sendAction();
    // Each other word runs one handler; an unknown word runs nothing but still returns true.
    Site site(m_game);
    if (word == QStringLiteral("FindFriend"))
        Friends(m_game).find();
    else if (word == QStringLiteral("Find"))
        Search(m_game).find();
    else if (word == QStringLiteral("0"))
        site.registerSite();
    else if (word == QStringLiteral("1"))
        site.upload();
    else if (word == QStringLiteral("2"))
        site.publish();
    else if (word == QStringLiteral("Ban"))
        site.buyBanner();
    else if (word == QStringLiteral("Nothing"))
        Mail(m_game).sent();
    else if (word == QStringLiteral("JobNo"))
        Mail(m_game).refused();
    else if (word == QStringLiteral("JobYes"))
        JobBoard(m_game).hire();
    else if (word == QStringLiteral("Banner"))
        site.acceptBanner();
    else if (word == QStringLiteral("Job"))
        JobBoard(m_game).apply();
    // No word: the chat room's turn, while its page is on screen.
    if (word.isEmpty() && m_game.session().browser.page == Page::Chat)
        m_chat->roomTurn();
    return true;
}

// --- Online clock -----------------------------------------------------------------------------

void Browser::clockTimerFired()
{
    BrowserView &v = m_game.session().browser;
    // The online clock does not count while a saved game is being put back.
    if (!v.clockTimer || m_game.session().loading)
        return;
    const TimeHold hold(m_game, Tick::BrowserClock);
    if (hold)
        clockTick();
}

void Browser::clockTick()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    Figures &f = sh.figures;
    Online &o = g.state().online;
    BrowserView &v = g.session().browser;

    // Break-ins become possible only outside months 0 to 4 of year 5 and stop once intrusionCount
    // reaches 3; each hour has a 1.5 % chance.
    if ((sh.clock.year != 5 || sh.clock.month >= 5) && o.intrusionCount != 3) {
        const double r = g.platform().random();
        if (r <= 0.015) {
            if (g.state().computer.hasISecurity) {
                // A random value, drawn as text, picks the proxy address: below the text of 0.4
                // the first, up to that of 0.6 the second, else the third.
                const QString t = drawText(g.platform().random());
                QString from;
                if (inTextBand(t, QStringLiteral("0"), drawText(0.4)))
                    from = o.proxyAddress[0];
                else if (inTextBand(t, drawText(0.4), drawText(0.6)))
                    from = o.proxyAddress[1];
                else
                    from = o.proxyAddress[2];
                // A line dropped meanwhile leaves nothing to break into, nor an hour to count.
                Question q(g, [&v] { return std::tuple(v.open, v.clockTimer); });
                const std::optional<int> answer = q.ask(
                    QStringLiteral("Ваш файрвол засёк несанкционированное подключение к вашему компьютеру с адреса ")
                        + from + QStringLiteral("\r\n\r\nБлокировать соединение?"),
                    mb::YesNo | mb::Question, QStringLiteral("Отчёт InternetSecurity"));
                // No answer means the line dropped or the clock stopped while the box was open;
                // nothing is counted.
                if (!answer)
                    return;
                // Blocking still counts an intrusion; answering No falls through to the break-in
                // below.
                if (answer == mb::AnswerYes) {
                    ++o.intrusionCount;
                    g.notifyChanged();
                    return;
                }
            }
            ++o.intrusionCount;
            g.platform().messageBox(
                QStringLiteral("Вас похакали!\r\n\r\nУ вас стырили все деньги с кредитки и обломали на весь "
                               "честно купленный интернет. Ваше настроение упало до 20%"),
                mb::Exclamation, QStringLiteral("Взлом!"));
            // Setting oclock to 1 makes the check below hang up in this same tick.
            f.ok = 20;
            f.webMoney = 0;
            f.oclock = 1;
        }
    }
    // One hour left ends the connection, unless the install window is up, in which case the tick
    // returns without spending the hour or moving the clock.
    if (f.oclock == 1) {
        if (g.isVisible(WindowId::Install))
            return;
        g.dropConnection();
        g.connectionLostMsg();
        v.clockTimer = false;
        hidePages();
    }
    // Moves the paid hours down by one within the OnlineHours range, so the last hour reaches 0
    // after the hang-up.
    moveWithin(f.oclock, -1, ranges::OnlineHours);
    sh.clock.hour += 1;
    g.notifyChanged();
    // At 24 hours the game clock's own tick takes over the day change.
    if (sh.clock.hour >= 24)
        g.clock().tick();
    // A pending order not set for the next day gets its delivery step every online hour.
    if (!sh.orderItem.isEmpty() && !sh.orderNextDay)
        g.offers().dostavka();
    g.notifyChanged();
}

} // namespace core
