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
    std::array<bool, 3> siteRegEnabled{true, false, false};  // register, upload, publish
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
                                 QStringLiteral("Файловые архивы")};
    QString victimLogin;
    QString victimPassword;
    std::array<QString, 3> proxyAddress;

    // The messenger: the own number with its password and primary e-mail, the window's
    // welcome mark (frmICQ's Tag, "0" then "1"), and the victim box's one letter.
    QString icqUin;
    QString icqPassword;
    QString icqEmail;
    QString icqTag = QStringLiteral("0");
    QString victimLetter;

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
    // The online shop: its goods on sale (LstT) and its two range extensions done.
    QStringList shopGoods{QStringLiteral("Нижнее бельё"), QStringLiteral("Носки (5 пар)"),
                          QStringLiteral("Засраные штаны"), QStringLiteral("Косметика хорошая"),
                          QStringLiteral("Скидка на покупку шампуней"), QStringLiteral("Ультрамодные часы"),
                          QStringLiteral("Ну не знаю что ещё придумать")};
    std::array<bool, 2> shopRestock{};

    // The own site: banners paid for (0..5), each slot's section (lblSP) and figures
    // (lblS1..lblS3: profit, visitors, risk).
    int bannersBought = 0;
    std::array<QString, 3> siteSection;
    std::array<std::array<QString, 3>, 3> siteFigures{{
        {QStringLiteral("Прибыль: 0 руб./день"), QStringLiteral("Посещаемость: 0%"), QStringLiteral("Риск: 0%")},
        {QStringLiteral("Прибыль: 0 руб./день"), QStringLiteral("Посещаемость: 0%"), QStringLiteral("Риск: 0%")},
        {QStringLiteral("Прибыль: 0 руб./день"), QStringLiteral("Посещаемость: 0%"), QStringLiteral("Риск: 0%")},
    }};

    // The job board: the statements of the last quiz letter and its job (LblJobs tag).
    std::array<QString, 3> jobQuiz;
    QString jobsTag;

    bool siteRunning() const
    {
        return !siteRegEnabled[0] && !siteRegEnabled[1] && !siteRegEnabled[2];
    }
};

// The browser's pages, in the order an address is tested against them.
enum class Page { None, Search, Mail, Hardware, Hosting, Shop, Warez, Jobs, Gallery, HackTools,
                  Chat, Friends, Admin };
constexpr int PageCount = 13;

// What the search, shop and friend-finder pages show between requests; not saved.
struct SearchView {
    QString found;                     // lblFinded
    bool foundVisible = false;
    std::array<QString, 2> link;       // lbl1, lbl2: the results
    std::array<bool, 2> linkVisible{};
};

struct ShopView {
    QString toolPrice = QStringLiteral("0 рублей");   // txtBuyD
    QString toolText;                                 // TxtPod
    QString warezPrice = QStringLiteral("0 руб.");    // txtBuy
    QString warezText;                                // txtPodPr
    int goodsRow = -1;                                // LstT's selected entry
    QString goodsPrice = QStringLiteral("0 рублей стоит");   // lblZ
    bool orderEnabled = false;                        // cmdZ(0), cmdZ(1)
};

struct FriendsView {
    bool women = true;                 // optZn1 ("Женский") picked, else optZn2
    std::array<QString, 8> result;     // lblZn5..lblZn12: two profiles of four lines
    bool resultVisible = false;
};

// The chat room's page; colours are 0xRRGGBB.
constexpr quint32 ChatDefaultColour = 0x1000000;   // the list box's own text colour
struct ChatSeat {
    QString nick;               // empty: a free seat
    quint32 colour = 0x00C000;
};
struct ChatLine {
    QString prefix;             // lblSN: "nick->" or the time
    quint32 prefixColour = 0xFF0000;
    QString text;               // LblSkazano: the prefix and the message; empty = a free line
    quint32 textColour = 0xFF0000;
};
struct ChatRoom {
    QString nickBox;            // TxtNick
    // The browser comes up with the first colour, red, picked in both lists.
    quint32 nickColour = 0xFF0000;              // TxtNick's text colour
    quint32 textColour = 0xFF0000;              // TxtVvod's text colour
    int nickColourEntry = 0;    // CmbColor's entry, -1 for none
    int textColourEntry = 0;    // CmbFore's entry
    QString chatNick;           // ChatNick: the nick the player entered under
    std::array<ChatSeat, 5> entry;   // lblNick1..5: who is in, as the entry screen shows it
    std::array<ChatSeat, 6> room = [] {   // lblN0..5: the player, the host and four seats
        std::array<ChatSeat, 6> seats;
        for (ChatSeat &s : seats)
            s.colour = 0xFFC0C0;
        return seats;
    }();
    std::array<ChatLine, 11> lines;
    int silenceTicks = 0;
    bool inRoom = false;        // the room on screen rather than the entry screen
    QStringList phrases{QStringLiteral("Привет!")};   // TxtVvod's entries
    int phrase = 0;             // the selected one, -1 for none
    bool phrasesEnabled = true; // false while the partner's answer is awaited
};

// The browser (frmInternet) as the rules leave it between ticks; not saved.
struct BrowserView {
    bool open = false;            // on screen (shown by the dial-up, hidden by the hang-up)
    Page page = Page::None;       // the page on screen
    int pagesLeft = 0;            // how many times a page was left (hidePages)
    QString address;              // CmbAdress's text
    bool addressEnabled = true;   // CmbAdress
    bool findEnabled = true;      // cmdFind
    int barWidth = 15;            // shp1: 15 at rest, 6855 full
    bool progressTimer = false;   // TmrProgress: a page request
    bool mailTimer = false;       // TmrMail: a mail log-in
    bool chatTimer = false;       // TmrChat: a site action
    bool botTimer = false;        // tmrBot: the chat room's bots
    bool clockTimer = false;      // TmrOclock: the online clock
    QString pendingAction;        // the site action TmrChat runs when its delay is over
    int galleryPage = 0;          // 0..4
    int findIndex = 0;            // cmbFind's entry
    int friendIndex = 0;          // cmbZn1's entry
    ChatRoom chat;
    bool chatJustEntered = false;
    bool botTurnDue = false;
    bool bannerShown = false;     // lblB(2) on the admin page
    SearchView search;
    ShopView shop;
    FriendsView friends;
    // The mail page: the box open (none, the own or the victim's), the letter on screen
    // (txtPochta) and what is typed into the log-in boxes.
    enum class Box { None, Own, Victim };
    Box mailBox = Box::None;
    QString mailShown;
    QString typedLogin;           // txtLetter
    QString typedPassword;        // txtPass
    std::array<bool, 14> sectionPicked{};   // LstOpb's selection
    int bannerIndex = 0;          // the slot a banner is bought for
    int jobIndex = 0;             // the job clicked, 1..6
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
    std::array<bool, 4> ordersShown{}; // cmd1(0..3)
    QString orderTag;                  // cmd1(0).Tag: the order given, "" none
};

// The messenger (frmICQ): its log-in boxes txtUin and txtPass, and the window as the
// rules leave it; not saved.
struct IcqView {
    QString uin;
    QString pass;
    bool open = false;
    bool loggedIn = false;        // fmeContacts shown in place of fmeLogin
    QString contactsCaption = QStringLiteral("Поиск");   // fmeContacts: the number logged in
    bool searchHintShown = false; // fmeContacts' Tag
    bool clockTimer = false;      // tmrCLOCK
};

// The trial (frmSud) as the rules leave it; not saved. The options of each frame are
// listed top to bottom.
struct TrialView {
    bool open = false;
    QString intro;                                            // lblSud
    std::array<bool, 4> frameShown{true, false, false, false};
    std::array<bool, 4> frameEnabled{true, true, true, true};
    std::array<QString, 4> question{QStringLiteral("Говори, сцука, где винчестер?")};
    std::array<QStringList, 4> options{
        QStringList{QStringLiteral("Э-э-э, не знаю"), QStringLiteral("Жена (муж) спрятала (спрятал)"),
                    QStringLiteral("Я не понимаю, о чём речь-то?"), QStringLiteral("Не скажу")},
        QStringList{QString(), QString()}, QStringList{QString(), QString()},
        QStringList{QString(), QString(), QString()}};
    std::array<int, 4> selected{};   // the option picked in each frame
    int chance = 0;                  // lblSH
    int bribe = 0;                   // what the bribe adds at the current question
    bool bribeEnabled = true;        // cmdNA
};

// The dial-up window (frmDialup).
struct DialupView {
    bool open = false;
    bool timer = false;           // tmrDialup
    QString status = QStringLiteral("набор номера...");   // lblStatusD
};

} // namespace core
