#pragma once
// The online world's part of the game state, as far as the rest of the game reads it.
#include "../names.h"

#include <QString>
#include <QStringList>
#include <array>

namespace core {

struct Online {
    qint64 netJobSalary = 0;
    qint64 siteVisitors = 0;
    int siteProgress = 0;
    std::array<bool, 3> siteRegEnabled{true, true, true};  // register, upload, publish
    QString bannerTag;          // not empty while a banner contract runs
    QString bannerCaption;      // lblB(2): the day's advertiser
    bool bannerImageVisible = false;   // imgB
    QString bannerImage;        // icon shown by imgB
    std::array<bool, 3> bannerBuyEnabled{true, true, true};   // cmdBan(0..2)
    QStringList addresses{names::searchAddress()};   // the browser's address list (CmbAdress)
    std::array<bool, 6> programBought{};   // programs of the online shop; 4 audio, 5 video player
    QString icqFind;            // the messenger's number-search box
    std::array<QString, 3> siteTotals;   // lblObs: profit, visitors and risk of the site
    std::array<bool, 6> hackToolBought{};   // CmdHack tags of the hacking-tool shop
    std::array<bool, 26> consoleProgram{};  // the hacker console's cmdProga tags, by index
    QString mailLetter;
    QStringList searchCategories{QStringLiteral("Знакомства"), QStringLiteral("Работа"),
                                 QStringLiteral("Файловые архивы!")};
    QString victimLogin;
    QString victimPassword;
    std::array<QString, 3> proxyAddress;

    // The browser: its intrusions so far (0..3), the firmware files bought on the hardware
    // site (cmdModem tags) and the story marks its pages read: shpTak ("", "1" talked,
    // "2" married), ShpSuper ("1" the group asked for the number), lbl1 ("1" member of the
    // group), cmdZn1 ("1" contact found, "2" handed to the messenger).
    int intrusionCount = 0;
    std::array<bool, 3> firmwareBought{};
    QString datingTag;
    QString groupTag;
    QString memberTag;
    QString friendTag;

    // Mail and messenger identities the console, the mailbox and the messenger share: the
    // own mailbox login ("" until registered) and the messenger number stolen by the
    // console or the mailbox, with its password.
    QString mailLogin;
    QString stolenUin;
    QString stolenUinPassword;

    // The hacker console: the story flag of its Back button (cmdBack.Tag: "" none, "1" the
    // military server scanned on the top level, "0" reported, "3" exploit received) and the
    // proxy addresses typed into DudavIvudu r3.1. Programs 1, 5, 10 and 15 are owned when
    // their tool is bought (hackToolBought); 20 and 25 are consoleProgram's.
    QString consoleFlag;
    std::array<QString, 3> proxyIn;

    // Adds an address to the browser's list unless it is there already.
    void addAddress(const QString &address)
    {
        if (!addresses.contains(address))
            addresses << address;
    }

    bool siteRunning() const
    {
        return !siteRegEnabled[0] && !siteRegEnabled[1] && !siteRegEnabled[2];
    }
};

// The browser's pages, in the order an address is tested against them.
enum class Page { None, Search, Mail, Hardware, Hosting, Shop, Warez, Jobs, Gallery, HackTools,
                  Chat, Friends, Admin };
constexpr int PageCount = 13;

// The browser (frmInternet) as the rules leave it between ticks; not saved.
struct BrowserView {
    bool open = false;            // on screen (shown by the dial-up, hidden by the hang-up)
    Page page = Page::None;       // the page on screen
    QString address;              // CmbAdress's text
    bool addressEnabled = true;   // CmbAdress
    bool findEnabled = true;      // cmdFind
    int barWidth = 15;            // shp1: 15 at rest, 6855 full
    bool progressTimer = false;   // TmrProgress: a page request
    bool mailTimer = false;       // TmrMail: a mail log-in
    bool chatTimer = false;       // TmrChat: a site action
    bool botTimer = false;        // tmrBot: the chat room's bots
    bool clockTimer = false;      // TmrOclock: the online clock
    bool clockBusy = false;       // a tick of the online clock is running
    QString pendingAction;        // the site action TmrChat runs when its delay is over
    int galleryPage = 0;          // 0..4
    int findIndex = 0;            // cmbFind's entry
    int friendIndex = 0;          // cmbZn1's entry
    QString chatNick;             // TxtNick
    bool chatJustEntered = false;
    bool botTurnDue = false;
    bool bannerShown = false;     // lblB(2) on the admin page
};

// The hacker console (frmXacker) as the rules leave it; not saved.
struct ConsoleView {
    bool open = false;                 // on screen; the console's going off line hides it
    QString readout = QStringLiteral(" > Сеть недоступна");   // lblStatus
    QString command = QStringLiteral("help");                 // txtCmd
    QString ip = QStringLiteral("127.0.0.1");                 // lblIPD
    bool online = false;               // lblDialD "онлайн" and CmdDial "Отключиться"
    std::array<QString, 6> captions;   // cmdProga(1, 5, 10, 15, 20, 25)
    std::array<bool, 6> enabled{};
    int stage = 0;                     // HackStage
    QString param;                     // HackParam, in capitals
    bool proxySetup = false;           // ProxySetup
    QString myIp;                      // MyIP
    bool hackTimer = false;            // tmrHack
    bool clockTimer = false;           // TmrOclock
    bool hackBusy = false;             // a stage tick is running
    bool clockBusy = false;            // a tick of the online clock is running
    std::array<bool, 4> ordersShown{}; // cmd1(0..3)
    QString orderTag;                  // cmd1(0).Tag: the order given, "" none
};

// The messenger's log-in boxes (frmICQ's txtUin and txtPass).
struct IcqView {
    QString uin;
    QString pass;
};

// The dial-up window (frmDialup).
struct DialupView {
    bool open = false;
    bool timer = false;           // tmrDialup
    QString status = QStringLiteral("набор номера...");   // lblStatusD
};

} // namespace core
