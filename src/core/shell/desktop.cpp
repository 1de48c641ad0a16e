/*
 * Drives the main window's desktop state, which lives in the Game's session and shell. Loading
 * draws the run's victim login, password and proxy addresses from banded tables and sets the
 * classic look. osLook and applyMenuLook copy a system's colours and picture names from static
 * tables into the session look. The Start button, taskbar, quick-launch and tray handlers flip
 * flags in Shell and Session. Style pictures are checked on disk by styleFileChecked, where m_told
 * allows one missing-picture message per loading or look, m_loading picks its text and m_inOsLook
 * stops applyMenuLook from resetting the flag midway.
 */
#include "desktop.h"

#include "clock.h"
#include "../game.h"
#include "menu.h"
#include "../text.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace core {

namespace {

// One band of a draw; bands are tested in table order, so their bounds must rise for each band to
// take the slice above the previous bound.
struct Band {
    double upTo;   // a draw up to this bound, inclusive, takes the value
    const char *value;
};

// A text drawn from bands: the first band whose bound the draw does not pass, the last
// value otherwise.
struct Draw {
    // Bands in rising order of bound; pick stops at the first band whose bound is not passed.
    std::vector<Band> bands;
    // Taken when the draw passes every bound; for the proxy tables the last bound is 1, so only a
    // draw above 1 reaches it.
    const char *otherwise;

    // Linear scan: with VictimLogins, r = 0.35 fails 0.1, 0.2 and 0.3 and stops at 0.4, giving
    // MOROZ, while r = 0.95 passes all nine bounds and gives SINICHKA.
    QString pick(double r) const
    {
        for (const Band &b : bands)
            if (r <= b.upTo)
                return QString::fromLatin1(b.value);
        return QString::fromLatin1(otherwise);
    }
    // Every value the draw can yield, in band order, with the fallback appended unless a band
    // already has it; each proxy hop's fallback repeats its first address, so that list has five
    // entries, not six.
    QStringList values() const
    {
        QStringList all;
        for (const Band &b : bands)
            all << QString::fromLatin1(b.value);
        if (!all.contains(QString::fromLatin1(otherwise)))
            all << QString::fromLatin1(otherwise);
        return all;
    }
};

// What the main window's loading draws for a run: the victim's mailbox and the proxies.
const Draw VictimLogins{{{0.1, "ZEFIR"}, {0.2, "KLOP"}, {0.3, "TOPAZ"}, {0.4, "MOROZ"}, {0.5, "VIHOR"},
                         {0.6, "GROZA"}, {0.7, "KOLOKOLA"}, {0.8, "ZUB"}, {0.9, "PALTUS"}},
                        "SINICHKA"};
// One table per proxy hop, indexed 0..2 by load and by proxyAddresses.
const Draw Proxies[3] = {
    {{{0.2, "212.141.34.14"}, {0.4, "178.213.23.14"}, {0.6, "195.134.78.45"}, {0.8, "234.145.33.29"},
      {1, "162.207.66.1"}},
     "212.141.34.14"},
    {{{0.2, "212.206.16.67"}, {0.4, "178.188.19.98"}, {0.6, "195.233.199.78"}, {0.8, "234.185.16.23"},
      {1, "213.218.154.23"}},
     "212.206.16.67"},
    {{{0.2, "141.243.15.25"}, {0.4, "135.232.16.37"}, {0.6, "211.163.22.19"}, {0.8, "195.124.121.54"},
      {1, "145.139.15.22"}},
     "141.243.15.25"},
};
// Nine bands of width 0.1 plus the fallback give ten possible passwords.
const Draw VictimPasswords{{{0.1, "mango4471"}, {0.2, "lanterns7"}, {0.3, "kiwi305"}, {0.4, "plumbo"},
                            {0.5, "zig"}, {0.6, "gigantlockpinQ"}, {0.7, "tulip"}, {0.8, "fern58"},
                            {0.9, "post818"}},
                           "boxkeeper"};

// Base names of the main menu's icons, one per MenuEntries slot; buttons appends the style suffix
// to each one.
const char *const MenuIcons[MenuEntries] = {"Exit", "Waste", "Disc2", "Work", "Books", "Bank",
                                            "X", "House", "Camera", "Car", "Opera"};

// Indexed like lookOf's result; the classic look has the empty suffix, so an empty style text maps
// to index 0.
const QString Styles[3] = {QString(), QStringLiteral("XP"), QStringLiteral("Unix")};

// Index of a look's style text, -1 for an unknown one.
int styleIndex(const QString &style)
{
    // The match is exact and case-sensitive, so "xp" is unknown and yields -1.
    for (int i = 0; i < 3; ++i)
        if (style == Styles[i])
            return i;
    return -1;
}

// 0 classic, 1 XP, 2 Unix for an installed system; -1 for an unknown one.
int lookOf(int osCode)
{
    // Seven system codes fall into three looks: 0..2 classic, 3..4 XP, 5..6 Unix, in step with the
    // style texts of the OsLook table.
    if (osCode >= 0 && osCode <= 2)
        return 0;
    if (osCode == 3 || osCode == 4)
        return 1;
    if (osCode == 5 || osCode == 6)
        return 2;
    return -1;
}

// Used while loading; the text used after loading differs only in its last characters.
const QString MissingPicture = QStringLiteral("Внимание! Картинка из папки Styles переименована или удалена\n\n"
                                              "Переустановите игру, если это сделали не вы");
const QString MissingLookPicture = QStringLiteral("Внимание! Картинка из папки Styles переименована или удалена\n\n"
                                                  "Переустановите игру, если это сделали не вы :)");

// A quick-launch icon's control name and its pictures when not lit and when lit.
struct QuickEntry {
    const char *name;
    const char *off;
    const char *on;
};

// Indexed by Quick; quickName reads name, and quickPicture reads off or on depending on the
// session's quickLit flag.
const QuickEntry QuickIcons[4] = {{"imgCM", "RUoff", "RUon"},
                                  {"ImgRU", "CMoff", "CMon"},
                                  {"ImgVC", "VCoff", "VCon"},
                                  {"ImgW", "Woff", "Won"}};

} // namespace

// --- Loading ---------------------------------------------------------------------------------

void Desktop::load()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    Computer &pc = g.state().computer;
    // A new run clears every bought-item flag.
    g.state().city.boughtItems.fill(false);
    // The chained assignment gives cpuFsb, cpuFsbBase and cpuFsbEdit the same value, 10, before
    // defaultTuning runs.
    pc.cpuFsb = pc.cpuFsbBase = pc.cpuFsbEdit = 10;
    defaultTuning(pc);

    // A picture missing from the styles folder is reported once; the loading goes on.
    m_loading = true;
    // With m_loading set just above, a missing picture gets the loading text, and clearing m_told
    // allows one message for this loading.
    m_told = false;
    DesktopLook &look = g.session().look;
    // buttons below reads title3.gif again through applyMenuLook with the empty style; m_told is
    // already set by then, so a missing picture is still reported only once.
    look.titlePicture = styleFileChecked(QStringLiteral("title3.gif"));
    // The empty style is the classic look; applyMenuLook brings taskbar[0] to the front, and the
    // next two lines put both buttons behind.
    buttons(QString());
    sh.taskbar[0].front = false;
    sh.taskbar[1].front = false;
    g.session().quickLit.fill(false);
    look.startButton = QStringLiteral("Puskoff");

    // Events::step lowers this by one per call and draws the first event when it reaches 0.
    sh.eventCooldown = 40;

    Online &online = g.state().online;
    // Each draw takes its own random number, so the login, the three proxies and the password are
    // chosen independently.
    online.victimLogin = VictimLogins.pick(g.platform().random());
    for (size_t i = 0; i < 3; ++i)
        online.proxyAddress[i] = Proxies[i].pick(g.platform().random());
    online.victimPassword = VictimPasswords.pick(g.platform().random());

    // Read while m_loading is still true, so a missing wallpaper gets the loading text if no
    // message has been shown yet.
    look.wallpaper = styleFileChecked(QStringLiteral("w95.gif"));
    m_loading = false;
    g.notifyChanged();
}

QStringList Desktop::victimLogins() { return VictimLogins.values(); }
QStringList Desktop::victimPasswords() { return VictimPasswords.values(); }
// hop must be 0..2; the array holds three tables and the index is not checked.
QStringList Desktop::proxyAddresses(int hop) { return Proxies[hop].values(); }

QString Desktop::stylesFile(const QString &name) const
{
    // Joins the platform's data folder with styles/ and the name; it does not check that the file
    // exists.
    return QDir(m_game.platform().dataFolder()).filePath(QStringLiteral("styles/") + name);
}

QString Desktop::styleFileChecked(const QString &name)
{
    const QString path = stylesFile(name);
    // Only a regular file counts, so a folder with that name is treated as missing.
    if (QFileInfo(path).isFile())
        return path;
    // Once m_told is set, later misses in the same loading or look return an empty path without a
    // message.
    if (!m_told) {
        m_told = true;
        m_game.platform().messageBox(m_loading ? MissingPicture : MissingLookPicture,
                                     mb::Critical, QStringLiteral("ОШИБКА!"));
    }
    // An empty path lets callers react: osLook keeps the old wallpaper, while load and
    // applyMenuLook store the empty text.
    return QString();
}

// --- Looks -----------------------------------------------------------------------------------

void Desktop::buttons(const QString &style)
{
    DesktopLook &look = m_game.session().look;
    // Slot 0 under the Unix style takes the picture A, matching the Unix menu look; every other
    // slot appends the suffix, so Bank becomes BankXP under XP and stays Bank under the classic
    // look.
    for (int i = 0; i < MenuEntries; ++i)
        look.menuIcons[size_t(i)] = i == 0 && style == QLatin1String("Unix")
                                        ? QStringLiteral("A")
                                        : QString::fromLatin1(MenuIcons[i]) + style;
    applyMenuLook(style);
}

void Desktop::applyMenuLook(const QString &style)
{
    // Per-style values that applyMenuLook copies into the session look; the rows are indexed like
    // Styles.
    struct MenuLook {
        const char *back;
        bool banner;
        int barLeft, barWidth, iconLeft, captionLeft;
        const char *icons[5];
        const char *exitPicture;
        const char *stripBack;
        const char *title;
        const char *startButton;
        const char *taskbarText;
        const char *line;
    };
    // Rows follow Styles: classic, XP, Unix; the Unix row drops the banner and puts the bar at 0
    // with a wider width.
    static const MenuLook Looks[3] = {
        {"#D4D0C8", true, 300, 2800, 480, 1200, {"Spr", "About", "Save", "Open", "Exit"}, "Exit",
         "#E0E0E0", "title3.gif", "Puskoff", "", "#AEAEAE"},
        {"#4993E6", true, 300, 2800, 480, 1200, {"BooksXP", "SprXP", "HouseXP", "OpenXP", "ExitXP"},
         "ExitXP", "#C0C0FF", "title2.gif", "Puskoffxp", "#E0E0E0", "#0000FF"},
        {"#EEEEE6", false, 0, 3100, 120, 960, {"A", "SprUnix", "HouseUnix", "CarUnix", "BankUnix"}, "A",
         "#E0E0E0", "title1.gif", "Puskoffunix", "", "#AEAEAE"},
    };
    const int index = styleIndex(style);
    // An unknown style changes nothing and sends no redraw.
    if (index < 0)
        return;
    const MenuLook &l = Looks[index];
    DesktopLook &look = m_game.session().look;
    // Outside loading and osLook, each menu look gets its own chance to report a missing title
    // picture; inside them, the caller has already reset m_told for the whole pass.
    if (!m_loading && !m_inOsLook)
        m_told = false;
    look.startMenuBack = QString::fromLatin1(l.back);
    look.startMenuBanner = l.banner;
    look.startMenuBarLeft = l.barLeft;
    look.startMenuBarWidth = l.barWidth;
    look.startMenuIconLeft = l.iconLeft;
    look.startMenuCaptionLeft = l.captionLeft;
    for (int i = 0; i < 5; ++i)
        look.startMenuIcons[size_t(i)] = QString::fromLatin1(l.icons[i]);
    look.exitPicture = QString::fromLatin1(l.exitPicture);
    look.stripBack = QString::fromLatin1(l.stripBack);
    // Every applied look brings the first taskbar button to the front; load puts it back behind
    // afterwards.
    m_game.shell().taskbar[0].front = true;
    // A missing title picture leaves the title empty; the rest of the look still applies.
    look.titlePicture = styleFileChecked(QString::fromLatin1(l.title));
    look.startButton = QString::fromLatin1(l.startButton);
    look.taskbarText = QString::fromLatin1(l.taskbarText);
    look.lineColour = QString::fromLatin1(l.line);
    m_game.notifyChanged();
}

namespace {

// Everything osLook copies for one installed system; the rows of Looks are indexed by osCode.
struct OsLook {
    const char *name;
    const char *wallpaper;
    const char *style;
    const char *form, *shape, *edge, *line1, *line4, *line5;
    bool line6;
    const char *title, *titleButtons, *speed;
    int startTop;
    const char *menuText, *menuBack, *panelBack, *panelText;
};
// An empty colour stands for the button text.
const OsLook Looks[Desktop::SystemCount] = {
    {"Win 95", "w95.gif", "", "#D4D0C8", "#E0E0E0", "#808080", "#FFFFFF", "#C5C4C0", "#C0C0C0", false,
     "#404040", "#D7D7D7", "#C04000", 520, "#0000C0", "#FFFFFF", "#E0E0E0", "#C04000"},
    {"Win 98", "w98.jpg", "", "#D4D0C8", "#E0E0E0", "#808080", "#FFFFFF", "#C5C4C0", "#C0C0C0", false,
     "#404040", "#D7D7D7", "#404040", 520, "#404040", "#FFFFFF", "#E0E0E0", "#404040"},
    {"Win NT", "wNT.jpg", "", "#D4D0C8", "#E0E0E0", "#808080", "#FFFFFF", "#C5C4C0", "#C0C0C0", false,
     "#404040", "#D7D7D7", "#404040", 520, "#404040", "#FFFFFF", "#E0E0E0", "#404040"},
    {"Win XP", "wXP.jpg", "XP", "#4993E6", "#C0C0FF", "#000080", "#3B71BE", "#3280E7", "#286ADD", true,
     "#000080", "#C0C0FF", "#000080", 520, "#C0C0FF", "#000040", "#C0C0FF", "#000080"},
    {"Win Longhorn", "wLonghorn.jpg", "XP", "#4993E6", "#C0C0FF", "#000080", "#3B71BE", "#3280E7",
     "#286ADD", true, "#000080", "#C0C0FF", "#000080", 520, "#000040", "#4993E6", "#C0C0FF", "#000080"},
    {"Linux RedHat", "Linux.jpg", "Unix", "#EEEEE6", "#EEEEE6", "#808080", "#FFFFFF", "#C5C4C0",
     "#C0C0C0", false, "#404040", "#D7D7D7", "", 515, "", "#FFFFFF", "#EEEEE6", ""},
    {"OpenBSD", "OpenBSD.jpg", "Unix", "#EEEEE6", "#EEEEE6", "#808080", "#FFFFFF", "#C5C4C0", "#C0C0C0",
     false, "#003435", "#E0E0E0", "#003435", 515, "#003435", "#FFFFFF", "#EEEEE6", "#003435"},
};

} // namespace

QString Desktop::systemName(int osCode)
{
    // Codes out of range, negative ones included, give the empty name.
    return osCode >= 0 && osCode < SystemCount ? QString::fromUtf8(Looks[osCode].name) : QString();
}

void Desktop::osLook(int osCode)
{
    // An unknown code leaves the look and the computer panel's name untouched.
    if (osCode < 0 || osCode >= SystemCount)
        return;
    const OsLook &l = Looks[osCode];
    DesktopLook &look = m_game.session().look;
    // The computer panel reads the system's name from figures().windows.
    m_game.figures().windows = QString::fromUtf8(l.name);
    // One message at most for the whole look.
    m_told = false;
    // Keeps applyMenuLook, reached through buttons below, from clearing m_told again, so the
    // wallpaper and the title picture share one message.
    m_inOsLook = true;
    const QString wallpaper = styleFileChecked(QString::fromLatin1(l.wallpaper));
    // An empty result means the picture is missing, so the previous wallpaper stays instead of
    // going blank.
    if (!wallpaper.isEmpty())
        look.wallpaper = wallpaper;
    look.formBack = QString::fromLatin1(l.form);
    look.shapeBack = QString::fromLatin1(l.shape);
    look.edgeLine = QString::fromLatin1(l.edge);
    look.topLine1 = QString::fromLatin1(l.line1);
    look.topLine4 = QString::fromLatin1(l.line4);
    look.bottomLine = QString::fromLatin1(l.line5);
    look.topLine6 = l.line6;
    look.titleText = QString::fromLatin1(l.title);
    look.titleButtons = QString::fromLatin1(l.titleButtons);
    look.speedText = QString::fromLatin1(l.speed);
    look.startTop = l.startTop;
    look.menuText = QString::fromLatin1(l.menuText);
    look.menuBack = QString::fromLatin1(l.menuBack);
    look.panelBack = QString::fromLatin1(l.panelBack);
    look.panelText = QString::fromLatin1(l.panelText);
    // A caption's hover highlight does not outlive the look.
    m_game.menu().clearHighlight();
    // Runs after the colours are set; osLook makes no notifyChanged call itself, and the one at
    // the end of applyMenuLook covers them, since every row's style is a known one.
    buttons(QString::fromLatin1(l.style));
    m_inOsLook = false;
}

// --- Start button ----------------------------------------------------------------------------

QString Desktop::startFace(Face face) const
{
    // Rows are the looks returned by lookOf and columns are the Face values; the classic look has
    // no hover picture, so its Hover entry repeats Normal.
    static const char *const Faces[3][3] = {{"Puskoff", "Puskoff", "Puskon"},
                                            {"Puskoffxp", "Puskmovexp", "Puskonxp"},
                                            {"Puskoffunix", "Puskmoveunix", "Puskonunix"}};
    const int look = lookOf(m_game.state().computer.osCode);
    // An osCode outside 0..6 gives look -1 and an empty name.
    return look < 0 ? QString() : QString::fromLatin1(Faces[look][int(face)]);
}

void Desktop::setStartFace(Face face)
{
    const QString picture = startFace(face);
    QString &shown = m_game.session().look.startButton;
    // When the system has no picture, or that picture is already shown, no redraw is sent.
    if (picture.isEmpty() || picture == shown)
        return;
    shown = picture;
    m_game.notifyChanged();
}

void Desktop::pointerOverStart()
{
    // While the menu is open, the button keeps its pressed face.
    if (!m_game.shell().startMenuOpen)
        setStartFace(Face::Hover);
}

void Desktop::clickStart()
{
    Shell &sh = m_game.shell();
    m_game.clickSound();
    setStartFace(Face::Pressed);
    // A click on an open menu only closes it: the first click sees wasOpen false and opens the
    // menu, and the second sees true and returns with it closed.
    const bool wasOpen = sh.startMenuOpen;
    sh.startMenuOpen = false;
    m_game.notifyChanged();
    if (wasOpen)
        return;
    // The Start menu is a popup: its window shows it and returns at once.
    sh.startMenuOpen = true;
    // If showWindow fails, the open flag is cleared so the next click opens the menu instead of
    // closing it.
    if (!m_game.showWindow(WindowId::StartMenu))
        sh.startMenuOpen = false;
    m_game.notifyChanged();
}

void Desktop::releaseStart() { setStartFace(Face::Normal); }

// --- Desktop surface -------------------------------------------------------------------------

void Desktop::pointerOverDesktop()
{
    Session &s = m_game.session();
    if (!m_game.shell().startMenuOpen)
        setStartFace(Face::Normal);
    m_game.menu().clearHighlight();
    bool changed = false;
    // The Start menu's highlight goes as a whole: its bar with the white caption.
    if (s.startMenuLit >= 0 || s.startMenuBar >= 0) {
        s.startMenuLit = -1;
        s.startMenuBar = -1;
        changed = true;
    }
    // quickTag marks an icon the pointer has entered; only tagged icons are unlit, and a redraw is
    // sent only if something changed.
    for (size_t i = 0; i < s.quickTag.size(); ++i) {
        if (s.quickTag[i]) {
            s.quickTag[i] = false;
            s.quickLit[i] = false;
            changed = true;
        }
    }
    if (changed)
        m_game.notifyChanged();
}

// --- Taskbar ---------------------------------------------------------------------------------

void Desktop::showTaskButton(int button, const QString &title, const QString &icon)
{
    auto &bar = m_game.shell().taskbar;
    // Only buttons 0 and 1 exist; any other index does nothing.
    if (button < 0 || button > 1)
        return;
    TaskButton &b = bar[size_t(button)];
    b.visible = true;
    b.front = true;
    b.title = title;
    b.icon = icon;
    b.iconVisible = true;
    // Showing the second button puts the first behind it; showing the first leaves the second's
    // front flag as it was.
    if (button == 1)
        bar[0].front = false;
    m_game.notifyChanged();
}

void Desktop::clearTaskButton(int button)
{
    if (button < 0 || button > 1)
        return;
    TaskButton &b = m_game.shell().taskbar[size_t(button)];
    // The icon name and the front flag are left as they are; the next showTaskButton overwrites
    // them.
    b.title.clear();
    b.iconVisible = false;
    b.visible = false;
    m_game.notifyChanged();
}

QString Desktop::taskFace(int button) const
{
    // button & 1 folds any index onto 0 or 1: an index of 3 reads the second button and 4 reads
    // the first.
    const bool front = m_game.shell().taskbar[size_t(button & 1)].front;
    // Unknown systems fall back to the classic pictures; a Unix button that is behind uses the
    // classic ST.
    switch (lookOf(m_game.state().computer.osCode)) {
    case 1: return front ? QStringLiteral("ST1XP") : QStringLiteral("STXP");
    case 2: return front ? QStringLiteral("ST1Unix") : QStringLiteral("ST");
    default: return front ? QStringLiteral("ST1") : QStringLiteral("ST");
    }
}

// --- Quick-launch icons ----------------------------------------------------------------------

QString Desktop::quickName(Quick icon) { return QString::fromLatin1(QuickIcons[int(icon)].name); }

QString Desktop::quickPicture(Quick icon) const
{
    const QuickEntry &e = QuickIcons[int(icon)];
    // For example, after pointerOverQuick(Burner) sets quickLit[2], this returns VCon;
    // pointerOverDesktop clears the flag and VCoff comes back.
    return QString::fromLatin1(m_game.session().quickLit[size_t(icon)] ? e.on : e.off);
}

void Desktop::pointerOverQuick(Quick icon)
{
    Session &s = m_game.session();
    // A tagged icon is already counted as under the pointer, so further moves send no redraw until
    // pointerOverDesktop clears the tag.
    if (s.quickTag[size_t(icon)])
        return;
    s.quickTag[size_t(icon)] = true;
    s.quickLit[size_t(icon)] = true;
    m_game.notifyChanged();
}

void Desktop::clickQuick(Quick icon)
{
    switch (icon) {
    case Quick::Messenger: messenger(); break;
    case Quick::Documents: documents(); break;
    case Quick::Burner: burner(); break;
    case Quick::WebSite: webSite(); break;
    }
}

// Sounds of the quick-launch icons keep quiet while the strip counts down.
void Desktop::quietSound(Sound s)
{
    if (!m_game.shell().strip.counting)
        m_game.sound(s);
}

void Desktop::messenger()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    // The modem figure is matched exactly; any other text counts as a modem being present.
    if (sh.figures.mod == QStringLiteral("Модем (нет)")) {
        quietSound(Sound::Bim);
        g.writeNews(QStringLiteral("Модем в системе не обнаружен"), 25, mb::Exclamation);
        return;
    }
    g.clickSound();
    // The clock is suspended while dialling and is resumed below only if the window fails to show.
    g.clock().suspend();
    g.session().quickLit[size_t(Quick::Messenger)] = false;
    auto &bar = sh.taskbar;
    // Both taskbar buttons are claimed: 1 for the dialler in front and 0 for the messenger behind
    // it.
    for (TaskButton &b : bar) {
        b.visible = true;
        b.iconVisible = true;
    }
    bar[1].icon = QStringLiteral("Dial");
    bar[1].title = QStringLiteral("Набор номера");
    bar[0].title = QStringLiteral("ICQ 2005...");
    bar[0].icon = QStringLiteral("RUOFF");
    bar[1].front = true;
    bar[0].front = false;
    // Dialling starts before the window shows; if the show fails, both buttons are cleared and the
    // clock is resumed.
    g.startDialling();
    g.notifyChanged();
    // The dial-up window dials and goes on to the messenger.
    if (!g.showWindow(WindowId::Dialup)) {
        clearTaskButton(1);
        clearTaskButton(0);
        g.clock().resume();
    }
}

void Desktop::documents()
{
    Game &g = m_game;
    g.clickSound();
    g.session().quickLit[size_t(Quick::Documents)] = false;
    TaskButton &b = g.shell().taskbar[0];
    b.front = true;
    b.visible = true;
    b.title = QStringLiteral("Documents Reader");
    b.iconVisible = true;
    b.icon = QStringLiteral("Books");
    g.notifyChanged();
    // The reader clears its button when it closes.
    if (!g.showWindow(WindowId::Doc))
        clearTaskButton(0);
}

void Desktop::burner()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    Figures &f = sh.figures;
    // The burner plays no click sound; its only sound is the result sound from quietSound below.
    g.session().quickLit[size_t(Quick::Burner)] = false;
    TaskButton &b = sh.taskbar[0];
    b.front = true;
    b.visible = true;
    b.title = QStringLiteral("Запись болванок");
    b.iconVisible = true;
    b.icon = QStringLiteral("VCoff");
    g.notifyChanged();

    // The count is taken before the clock moves, so the hours and the discs recorded both use the
    // number of blanks at the click.
    const qint64 blanks = f.blanks;
    // Two requirements are checked in order: at least 5000 in other files, then a CD-RW or DVD-RW
    // drive; the first one not met is reported and nothing is burned.
    if (f.other < 5000) {
        quietSound(Sound::Bim);
        g.writeNews(QStringLiteral("На винте у вас должно быть как минимум 5гб разных файлов (меню 'Компьютер' -> 'Другое (в мб)'). Их можно скачать из инета, можно купить некоторые диски (например, с играми или порнухой)"),
                    85, mb::Exclamation);
    } else if (f.pr != QLatin1String("CD-RW") && f.pr != QLatin1String("DVD-RW")) {
        quietSound(Sound::Bim);
        g.writeNews(QStringLiteral("У вас должен быть CD-RW или DVD-RW привод!"), 25, mb::Exclamation);
    } else {
        quietSound(Sound::Cheats);
        // Ten blanks take an hour, rounded down: 25 blanks take 2 hours, and fewer than 10 take
        // none.
        const qint64 hours = blanks / 10;
        // The clamp keeps the hour from dropping below its current value; for example, hour 20
        // with 45 blanks becomes hour 24 and tick is called, but only once, however far past 24
        // the hour goes.
        sh.clock.hour = int(std::clamp<qint64>(sh.clock.hour + hours, sh.clock.hour, 1000000));
        if (sh.clock.hour >= 24)
            g.clock().tick();
        // The stock is read after the day change, which sells from it and may show boxes.
        qint64 &stock = m_game.state().city.job.recordedDiscs;
        // The blanks are added with saturation and the total is clamped to the Stock range, so a
        // huge count cannot overflow.
        stock = ranges::Stock.clamp(satAdd(stock, blanks));
        f.blanks = 0;
        g.notifyChanged();
        g.writeNews(QStringLiteral("Вы записали все диски за ") + QString::number(hours)
                        + QStringLiteral(" часов"),
                    25, mb::Information);
    }
    // The button is cleared on every path, because the burner opens no window.
    clearTaskButton(0);
}

void Desktop::webSite()
{
    Game &g = m_game;
    g.session().quickLit[size_t(Quick::WebSite)] = false;
    g.notifyChanged();
    Online &online = g.state().online;
    // Any nonzero progress, whether the site is started or finished, blocks a second site.
    if (online.siteProgress != 0) {
        quietSound(Sound::Bim);
        g.writeNews(QStringLiteral("Вы либо уже сделали сайт, либо ещё делаете!"), 50, mb::Exclamation);
    } else if (g.figures().ok >= 80) {
        quietSound(Sound::Cheats);
        g.writeNews(QStringLiteral("Вы начали работать над своим сайтом! Вы планируете закончить его через четыре дня!"),
                    75, mb::Information);
        // Progress 1 marks the site as started.
        online.siteProgress = 1;
    } else {
        quietSound(Sound::Bim);
        g.writeNews(QStringLiteral("Вам сейчас вломак этим заниматься, потому что нет настроения"), 50,
                    mb::Critical);
    }
    g.notifyChanged();
}

// --- Tray ------------------------------------------------------------------------------------

void Desktop::clickTray()
{
    Game &g = m_game;
    Tray &t = g.session().tray;
    // A tray click at tutorial step "2" moves the tutorial on to "3".
    if (g.shell().tutorialTag == QLatin1String("2"))
        g.shell().tutorialTag = QStringLiteral("3");
    t.date = !t.date;
    g.notifyChanged();
}

TrayLayout Desktop::trayLayout() const
{
    const bool date = m_game.session().tray.date;
    TrayLayout t;
    if (!m_game.firewallIcon()) {
        // In date mode without the firewall icon, the tray starts at 560 and is 105 wide; with the
        // icon, it starts 24 further left, is 23 wider, and the icon sits at 544. wallLeft is set
        // only in that case.
        t.left = date ? 560 : 584;
        t.width = date ? 105 : 80;
    } else {
        t.left = date ? 536 : 560;
        t.width = date ? 128 : 105;
        t.wallLeft = date ? 544 : 568;
    }
    // The sound icon's place depends only on the mode: 568 when the date is shown, 592 when the
    // time is.
    t.soundLeft = date ? 568 : 592;
    return t;
}

// Toggles the sound through setSoundOff, reading the current state from shell().soundOff.
void Desktop::clickSound() { m_game.setSoundOff(!m_game.shell().soundOff); }

// --- Leaving ---------------------------------------------------------------------------------

void Desktop::close() { m_game.showWindow(WindowId::Exit); }

void Desktop::pickExit(bool restart)
{
    // This only remembers the choice; exitChosen acts on its own argument.
    m_game.session().exitRestart = restart;
    m_game.notifyChanged();
}

void Desktop::exitChosen(bool restart)
{
    if (restart)
        restartProgram();
    else
        m_game.platform().quit();
}

void Desktop::exitCancelled()
{
    m_game.clickSound();
    clearTaskButton(0);
}

void Desktop::restartProgram()
{
    Platform &p = m_game.platform();
    // The new copy must start before this one ends; if it fails, the message is shown and the
    // current game carries on.
    if (p.startNewCopy()) {
        m_game.endProgram();
        return;
    }
    p.messageBox(QStringLiteral("Не удалось запустить игру заново. Игра продолжается."), mb::Critical,
                 QStringLiteral("ОШИБКА!"));
}

void Desktop::restartOrEnd()
{
    Platform &p = m_game.platform();
    // Unlike restartProgram, this quits whether or not the new copy started.
    if (!p.startNewCopy())
        p.messageBox(QStringLiteral("Не удалось запустить игру заново."), mb::Critical,
                     QStringLiteral("ОШИБКА!"));
    p.quit();
}

} // namespace core
