#include "restore.h"

#include "../city/interior.h"
#include "../city/shops.h"
#include "../computer/computers.h"
#include "../computer/programs.h"
#include "../game.h"
#include "../names.h"
#include "../session.h"
#include "../shell/days.h"
#include "../shell/desktop.h"
#include "../shell/offers.h"

#include <algorithm>
#include <QFileInfo>

namespace core::saves {

namespace {

// The taskbar: hidden icons go back to the first place; the window buttons follow the
// last icon, by where the saved icons stood.
void taskbar(Shell &sh)
{
    auto &icons = sh.quickIcons;
    auto anyAt = [&](int left) {
        return std::any_of(icons.begin(), icons.end(), [left](const QuickIcon &q) { return q.left == left; });
    };
    const bool allFirst = std::all_of(icons.begin(), icons.end(), [](const QuickIcon &q) { return q.left == 90; });
    const bool anyShown = std::any_of(icons.begin(), icons.end(), [](const QuickIcon &q) { return q.visible; });
    int layout = -1;
    if (allFirst)
        layout = anyShown ? 1 : 0;
    else if (anyAt(150))
        layout = 4;
    else if (anyAt(130))
        layout = 3;
    else if (anyAt(110))
        layout = 2;
    if (layout >= 0)
        sh.taskLeft = 96 + 20 * layout;
    for (QuickIcon &q : icons)
        if (!q.visible)
            q.left = 90;
}

// The installed system, its look and the program codes, from the computer panel's captions.
void programs(Game &g)
{
    Computer &pc = g.state().computer;
    const Figures &f = g.figures();
    int os = -1;
    for (int code = 0; code < Desktop::SystemCount; ++code)
        if (f.windows == Desktop::systemName(code))
            os = code;
    if (os >= 0) {
        // A look missing its wallpaper keeps the one a program just started shows, not the
        // game before's.
        const QString start = g.desktop().stylesFile(QStringLiteral("w95.gif"));
        g.session().look.wallpaper = QFileInfo(start).isFile() ? start : QString();
        g.desktop().osLook(os);
        pc.osCode = os;
    }
    for (int code = 0; code < Programs::LanguageCount; ++code)
        if (f.programs == Programs::languageName(code))
            pc.languageProgram = code;
    for (int code = 0; code < Programs::GraphicsCount; ++code)
        if (f.grafica == Programs::graphicsName(code))
            pc.graphicsProgram = code;
    // "Opera, HomeSite, ISecurity" and each part of it, in this order.
    for (int mask = 1; mask < 8; ++mask) {
        if (f.inet != Programs::internetCaption(mask & 1, mask & 2, mask & 4))
            continue;
        pc.hasOpera = pc.hasOpera || (mask & 1);
        pc.hasHomeSite = pc.hasHomeSite || (mask & 2);
        pc.hasISecurity = pc.hasISecurity || (mask & 4);
    }
    pc.browserInstalled = pc.hasOpera;
    // The tray laid out again for its icons, its face as it was.
    g.desktop().clickTray();
    g.desktop().clickTray();
}

void city(Game &g)
{
    City &c = g.state().city;
    Figures &f = g.figures();
    // "Пока нет" is level 0, a car of the shop's its place in the shop's list plus one.
    const QList<CarModel> &cars = Shops::cars();
    int car = f.car == Figures().car ? 0 : -1;
    for (qsizetype i = 0; i < cars.size() && car < 0; ++i)
        if (f.car == cars[i].name)
            car = int(i) + 1;
    if (car >= 0) {
        c.carLevel = car;
        c.carBuyable = car < cars.size();
    }
    const auto &ladder = Shops::clothesLadder();
    if (c.clothesLevel == 0)
        f.lookLike = QStringLiteral("60-ые года");
    else if (c.clothesLevel <= ladder.size())
        f.lookLike = ladder[c.clothesLevel - 1].style;
    // The books still on sale: those above the knowledge the books have given.
    static const int thresholds[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const QStringList all = Studies().booksOnSale;
    Studies &st = c.studies;
    st.booksOnSale.clear();
    for (int i = 0; i < all.size(); ++i)
        if (g.shell().bookKnowledgeTarget < thresholds[i])
            st.booksOnSale << all[i];
    st.booksEnabled = false;
    const Clock &clock = g.shell().clock;
    c.bank.lifeSupportEnabled = clock.year != 5 || clock.month >= 5;
    if (!c.bank.lifeSupportEnabled)
        c.bank.lifeSupport = false;
}

void online(Game &g)
{
    Online &on = g.state().online;
    Computer &pc = g.state().computer;
    pc.documents.clear();
    if (pc.hasRetinaLog)
        pc.documents << QStringLiteral("retina_log.doc");
    if (on.hackToolBought[5])
        pc.documents << QStringLiteral("primary99.doc");
    if (on.hackToolBought[2])
        pc.documents << QStringLiteral("Proxy.doc");
    if (on.programBought[2])
        pc.documents << QStringLiteral("anekdots.doc");
    Offers::writeSiteTotals(on);
    // The console's tools are those bought in the tool shop.
    on.consoleProgram[1] = on.hackToolBought[4];
    on.consoleProgram[5] = on.hackToolBought[3];
    on.consoleProgram[15] = on.hackToolBought[1];
    on.consoleProgram[10] = on.hackToolBought[0];
    // Five banners are the most a site takes.
    on.bannerBuyEnabled.fill(on.bannersBought < 5);
    // The messenger's log-in boxes: a stolen number with its password before the own number.
    // The wedding empties the stolen number and fills the boxes with the own number and its
    // password, not the stolen one's that the game still keeps.
    IcqView &icq = g.session().icq;
    if (!on.stolenUin.isEmpty()) {
        icq.uin = on.stolenUin;
        icq.pass = on.stolenUinPassword;
    } else if (on.datingTag == QStringLiteral("2")) {
        icq.uin = names::ownUin();
        icq.pass = names::playerPassword();
    } else {
        icq.uin = on.icqUin;
        icq.pass = on.stolenUinPassword;
    }
}

} // namespace

GameState freshState(const GameState &running)
{
    GameState fresh;
    // A taskbar button stays while it is on screen; a hidden one keeps nothing of a window
    // of the game before.
    for (size_t i = 0; i < fresh.shell.taskbar.size(); ++i)
        if (running.shell.taskbar[i].visible)
            fresh.shell.taskbar[i] = running.shell.taskbar[i];
    fresh.shell.openPanel = running.shell.openPanel;
    fresh.shell.startMenuOpen = running.shell.startMenuOpen;
    fresh.shell.clock.enabled = running.shell.clock.enabled;
    return fresh;
}

Session freshSession(const Session &running)
{
    Session fresh;
    // The program's own: its windows on screen, the desktop with its look, tray and taskbar
    // highlights, the Start menu, the dialog the load came from and the exit dialog's last
    // choice.
    fresh.visible = running.visible;
    fresh.look = running.look;
    fresh.tray = running.tray;
    fresh.quickTag = running.quickTag;
    fresh.quickLit = running.quickLit;
    fresh.panelsFolded = running.panelsFolded;
    fresh.startMenuBar = running.startMenuBar;
    fresh.startMenuLit = running.startMenuLit;
    fresh.saveDialogSaves = running.saveDialogSaves;
    fresh.exitRestart = running.exitRestart;
    fresh.loading = running.loading;
    fresh.loaded = running.loaded;
    fresh.ended = running.ended;
    // The notes a run shows once.
    const ComputerView &view = running.computerView;
    fresh.computerView.creditExplained = view.creditExplained;
    fresh.computerView.notebookWarned = view.notebookWarned;
    fresh.computerView.timingsExplained = view.timingsExplained;
    fresh.icq.searchHintShown = running.icq.searchHintShown;
    return fresh;
}

void rebuild(Game &g)
{
    GameState &st = g.state();
    Computer &pc = st.computer;
    g.session() = freshSession(g.session());
    g.days().calcDepositGrowth();
    g.days().calcDebtGrowth();

    pc.cpuFsbEdit = pc.cpuFsb;
    pc.cpuClockEdit = pc.cpuClock;
    pc.cpuVoltageEdit = pc.cpuVoltage;
    pc.ramTimingEdit = pc.ramTiming;
    g.computers().rate();

    taskbar(st.shell);
    programs(g);
    city(g);
    online(g);
    // The balance panel stays open and shows the loaded game's rows.
    if (st.shell.openPanel == 3)
        g.computeBalance();

    g.session().loaded = true;
    const bool loading = g.session().loading;
    g.session().loading = true;
    g.interior().afterLoad();
    g.session().loading = loading;
}

} // namespace core::saves
