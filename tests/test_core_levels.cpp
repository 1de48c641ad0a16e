// Each level played from a new game to the victory window through the calls the windows
// make. Only what takes days or money is set up directly (cash, the career's rung, the
// hours a book is read, the day changes); every step the player takes goes through the
// rules.
#include "core/city/bank.h"
#include "core/city/shops.h"
#include "core/city/study.h"
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/computer/documents.h"
#include "core/computer/programs.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/console.h"
#include "core/online/downloads.h"
#include "core/online/friends.h"
#include "core/online/mail.h"
#include "core/online/messenger.h"
#include "core/online/story.h"
#include "core/online/trial.h"
#include "core/savegames/saves.h"
#include "core/shell/cheats.h"
#include "core/shell/clock.h"
#include "core/shell/days.h"
#include "core/shell/desktop.h"
#include "core/shell/offers.h"
#include "core/shell/menu.h"
#include "testgame.h"

#include <QTest>

using core::WindowId;

// A step of the road; the road stops at the first that failed.
#define STEP(call)                          \
    do {                                    \
        call;                               \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (false)

namespace {

// A platform for a long road: scripted draws first, then a quiet 0.9; every box answered
// OK unless scripted. The road checks the boxes that matter itself.
class RoadPlatform : public FakePlatform {
public:
    double random() override
    {
        if (pendingDraws.empty())
            return 0.9;
        const double d = pendingDraws.front();
        pendingDraws.pop_front();
        return d;
    }
    int messageBox(const QString &text, int style, const QString &title) override
    {
        boxes.append({text, style, title});
        if (answers.empty())
            return core::mb::AnswerOk;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The best desktop: the case and the board first, the rest into their slots.
struct PartSlot {
    const char *name;
    int slot;
};
const PartSlot BestParts[] = {
    {"Корпус ATX", core::slot::Case},         {"Abit IC7-G", core::slot::Board},
    {"Pentium IV-3400", core::slot::Cpu},     {"1гб ОЗУ", core::slot::Ram1},
    {"1гб ОЗУ", core::slot::Ram1 + 1},        {"1гб ОЗУ", core::slot::Ram1 + 2},
    {"1гб ОЗУ", core::slot::Ram4},            {"Radeon 9800XT", core::slot::Video},
    {"Винт на 100 GB", core::slot::Disk1},    {"Винт на 100 GB", core::slot::Disk2},
    {"DVD-RW", core::slot::Drive},            {"Aureon Space", core::slot::Sound},
    {"U.S. Robotics ADSL", core::slot::Modem}, {"23' ЖК", core::slot::Monitor},
};

struct Road {
    StylesFolder styles;
    RoadPlatform fake;
    std::unique_ptr<core::Game> program = std::make_unique<core::Game>(fake);
    QList<WindowId> asked;       // every window the rules asked for
    QString victoryCodes;        // what the victory window lists, when it was asked for

    explicit Road(int level)
    {
        fake.folder = styles.path();
        start();
        core::NewGameChoice c = choiceFor(level);
        c.name = QStringLiteral("Вася");
        game().newGame(c);
        QVERIFY(!game().state().online.victimLogin.isEmpty());
        fake.boxes.clear();
        game().clock().resume();
    }

    core::Game &game() { return *program; }

    // The program starts: the windows wired, the main window loaded (hidden) behind the
    // start window.
    void start()
    {
        core::Game *g = program.get();
        QObject::connect(g, &core::Game::windowRequested, g,
                         [this](WindowId id, bool *handled) { answerWindow(id, handled); });
        QObject::connect(g, &core::Game::windowHideRequested, g,
                         [this](WindowId id) { game().setVisible(id, false); });
        QObject::connect(g, &core::Game::startWindowHideRequested, g,
                         [this] { game().setVisible(WindowId::Start, false); });
        // The online windows and the trial hide themselves when the rules close them.
        QObject::connect(g, &core::Game::changed, g, [this] {
            const core::Session &s = game().session();
            const std::pair<WindowId, bool> windows[] = {{WindowId::Xacker, s.console.open},
                                                         {WindowId::Internet, s.browser.open},
                                                         {WindowId::Icq, s.icq.open},
                                                         {WindowId::Sud, s.trial.open},
                                                         {WindowId::SaveOpen, game().saves().dialog().open}};
            for (const auto &[id, open] : windows)
                if (!open && game().isVisible(id))
                    game().setVisible(id, false);
        });
        game().setVisible(WindowId::Start, true);
        game().openPlaylist();
        game().desktop().load();
    }

    // The windows, as the program shows them: each one's activation, and the progress
    // window and the dial-up run to their end.
    void answerWindow(WindowId id, bool *handled)
    {
        asked << id;
        *handled = true;
        switch (id) {
        case WindowId::Computers:
            game().computers().activate();
            break;
        case WindowId::Shopes:
            game().shops().activate();
            break;
        case WindowId::Programs:
            game().setVisible(id, true);
            game().programs().activated();
            break;
        case WindowId::Disc:
            game().programs().discActivated();
            break;
        case WindowId::Install:
            game().setVisible(id, true);
            for (int i = 0; i < 100 && game().session().install.timerEnabled; ++i)
                game().programs().installTick();
            game().setVisible(id, false);
            break;
        case WindowId::Xacker:
            game().setVisible(id, true);
            game().console().activate();
            break;
        case WindowId::Dialup:
            for (int i = 0; i < 4 && game().session().dialup.timer; ++i)
                game().browser().dialTick();
            break;
        case WindowId::SaveOpen:
            game().setVisible(id, true);
            game().saves().activated();
            break;
        case WindowId::Internet:
            game().setVisible(id, true);
            game().browser().activate();
            break;
        case WindowId::Icq:
            game().setVisible(id, true);
            game().messenger().activate();
            break;
        case WindowId::Sud:
            game().setVisible(id, true);
            game().trial().activate();
            break;
        case WindowId::Victory:
            victoryCodes = core::Cheats::codeList(game().shell().settings.difficulty);
            break;
        default:
            break;
        }
    }

    // --- What takes days or money ----------------------------------------------------------
    // Cash the player earned over the months.
    void earn(qint64 roubles) { game().figures().money += roubles; }
    // Every computer book of the study window, bought in turn and read to the end: a book is
    // read one per cent an hour, with the hour's other offers.
    void readBooks()
    {
        openMenu(4);
        for (const core::Book &b : core::Study::books()) {
            game().study().selectBook();
            QVERIFY2(game().study().buyBook(b.title), qPrintable(b.title));
            for (int hour = 0; hour < 100; ++hour)
                game().offers().hourly();
            QCOMPARE(game().figures().status, b.target);
        }
        game().closeCityWindow();
    }
    // The career's rung reached after days of work; the menu follows it at the next tick.
    void promote(int rung)
    {
        game().figures().jobRung = rung;
        game().menu().updateAccess();
    }

    // The Start menu: the game saved into the first slot and loaded back from it, in this
    // program or, after a restart, from the start window: what the road has reached must
    // survive a saved game.
    enum Reload { SameProgram, NewProgram };
    void saveAndLoad(Reload how)
    {
        game().openSaveDialog(core::SaveMode::Save);
        game().saves().clickSlot(0);
        QVERIFY(game().saves().editSlot(0, QStringLiteral("Дорога")));
        QVERIFY(game().saves().action());
        QVERIFY(!game().isVisible(WindowId::SaveOpen));
        if (how == SameProgram) {
            game().openSaveDialog(core::SaveMode::Load);
            game().saves().clickSlot(0);
            QVERIFY(game().saves().action());
            QVERIFY(!game().isVisible(WindowId::SaveOpen));
            return;
        }
        program = std::make_unique<core::Game>(fake);
        start();
        QCOMPARE(game().saveSlotNames().value(0), QStringLiteral("Дорога"));
        QVERIFY(game().loadSlot(0));
        QVERIFY(!game().isVisible(WindowId::Start));
        QVERIFY(game().shell().clock.enabled);
    }

    // --- The player's steps ----------------------------------------------------------------
    void openMenu(int entry)
    {
        QVERIFY2(game().shell().menuEnabled[size_t(entry)], qPrintable(core::MainMenu::caption(entry)));
        game().menu().open(entry);
    }

    // The car dealer's car at a place of the carousel.
    void buyCar(int index)
    {
        openMenu(1);
        for (int i = 0; i < index; ++i)
            game().shops().nextCar();
        game().shops().buyCar();
        game().shops().back();
        QCOMPARE(game().state().city.carLevel, index + 1);
    }

    void buyDiscs(const QStringList &titles)
    {
        openMenu(1);
        for (const QString &t : titles)
            QVERIFY2(game().shops().buyDisc(t), qPrintable(t));
        game().shops().back();
    }

    void buyHours(int package)
    {
        openMenu(1);
        const qint64 before = game().figures().oclock;
        game().shops().buyHours(package);
        QVERIFY(game().figures().oclock > before);
        game().shops().back();
    }

    // Buys the best desktop in the expensive shop and builds it.
    void buildComputer()
    {
        openMenu(0);
        core::Computers &pc = game().computers();
        pc.chooseShop(core::ComputerView::World);
        for (const PartSlot &p : BestParts) {
            const int index = core::catalogueIndex(QString::fromUtf8(p.name));
            QVERIFY2(pc.offered(index), p.name);
            pc.buy(index);
        }
        pc.setMode(core::ComputerView::Assembly);
        for (const PartSlot &p : BestParts) {
            pc.clickSlot(p.slot);
            pc.selectUnused(int(pc.pc().unused.indexOf(QString::fromUtf8(p.name))));
            pc.fit();
            QCOMPARE(pc.pc().parts[size_t(p.slot)], QString::fromUtf8(p.name));
        }
        tune();
        QVERIFY(pc.leave());
        game().closeCityWindow();
    }

    // The processor's bus one step up and its voltage to 2.49 V; the fastest memory timings.
    void tune()
    {
        core::Computers &pc = game().computers();
        pc.enterOverclock();
        const QStringList rows = pc.tunableParts();
        pc.selectTunable(int(rows.indexOf(QStringLiteral("Pentium IV-3400"))));
        pc.openPanel();
        pc.busUp();
        for (int i = 0; i < 38; ++i)
            pc.voltageUp();
        pc.applyProcessor();
        QCOMPARE(fake.boxes.last().title, QStringLiteral("Удачно!"));
        pc.selectTunable(int(rows.indexOf(QStringLiteral("Память"))));
        pc.openPanel();
        const int fastest[4] = {2, 3, 6, 2};
        for (int i = 0; i < 4; ++i) {
            while (pc.pc().ramTimingEdit[size_t(i)] > fastest[i])
                pc.timingDown(i);
            while (pc.pc().ramTimingEdit[size_t(i)] < fastest[i])
                pc.timingUp(i);
        }
        pc.applyMemory();
        QCOMPARE(pc.pc().ramTiming, (std::array<int, 4>{2, 3, 6, 2}));
    }

    // Reads a disc in the drive and installs a program of it.
    void install(const QString &disc, const QString &program)
    {
        openMenu(2);
        const int i = int(game().programs().discList().indexOf(disc));
        QVERIFY2(i >= 0, qPrintable(disc));
        game().programs().selectDisc(i);
        game().programs().insertDisc();
        int slot = 0;
        const auto &onDisc = game().session().programs.slot;
        for (int s = 0; s < 4; ++s)
            if (onDisc[size_t(s)].name == program)
                slot = s + 1;
        QVERIFY2(slot > 0, qPrintable(program));
        const int boxes = int(fake.boxes.size());
        game().programs().installSlot(slot);
        QVERIFY2(fake.boxes.size() == boxes,
                 qPrintable(program + QStringLiteral(": ") + (fake.boxes.isEmpty() ? QString() : fake.boxes.last().text)));
        game().programs().back();
        game().setVisible(WindowId::Programs, false);
    }

    // The home computer a new game grows into: the car to the good shop, the best parts
    // tuned, the systems one over the other up to Linux (or OpenBSD), the browser, the C++
    // compiler, and online hours.
    void homeComputer(bool openBsd)
    {
        const QString homeOs = QStringLiteral("OC'и для домашних ПК");
        const QString lanOs = QStringLiteral("ОС'и для Lan");
        const QString serverOs = QStringLiteral("Лучшая OC для сервера");
        const QString internet = QStringLiteral("Internet шаг за шагом");
        const QString unixLanguages = QStringLiteral("Языки 'II часть Unix'");
        earn(3500000);
        STEP(readBooks());
        promote(3);
        STEP(buyCar(1));
        STEP(buildComputer());
        QCOMPARE(game().state().computer.power, 8);
        QStringList discs{homeOs, lanOs, internet, unixLanguages};
        if (openBsd)
            discs << serverOs;
        STEP(buyDiscs(discs));
        STEP(install(homeOs, QStringLiteral("MS Windows 98")));
        STEP(install(lanOs, QStringLiteral("MS Windows NT 4.0")));
        STEP(install(homeOs, QStringLiteral("MS Windows XP Professional Edition")));
        STEP(install(lanOs, QStringLiteral("MS Windows Longhorn")));
        STEP(install(lanOs, QStringLiteral("Linux Red Hat 9")));
        if (openBsd)
            STEP(install(serverOs, QStringLiteral("OpenBSD 4.4")));
        STEP(install(internet, QStringLiteral("Opera")));
        STEP(install(unixLanguages, QStringLiteral("Компилятор C/C++")));
        QCOMPARE(game().state().computer.languageProgram, 6);
        QVERIFY(game().state().computer.browserInstalled);
        STEP(buyHours(2));
        STEP(toCard(50000));
    }

    // The bank: cash onto the card, which pays on line.
    void toCard(qint64 roubles)
    {
        openMenu(5);
        const qint64 card = game().figures().webMoney;
        game().bank().type(core::Banking::ToCard, QString::number(roubles));
        game().bank().ok(core::Banking::ToCard);
        QCOMPARE(game().figures().webMoney, card + roubles);
        game().bank().back();
    }

    // The exploit compiled off line, then the military server broken from on line.
    void compileAndBreakIn(int order)
    {
        STEP(openConsole());
        STEP(run(20, QStringLiteral("Y")));
        QCOMPARE(lastLine(), QStringLiteral("Компиляция прошла успешно. Выходной файл - JD_exploit"));
        STEP(leaveConsole());
        STEP(saveAndLoad(NewProgram));
        STEP(openConsole());
        game().console().dial();
        QVERIFY(console().online);
        STEP(breakIn(order));
    }

    // --- On line -----------------------------------------------------------------------------------
    // The main menu's internet entry: dialled in, the browser on screen.
    void openBrowser()
    {
        openMenu(10);
        QVERIFY(game().isVisible(WindowId::Internet));
    }
    // Loads a page through the page timer.
    void load(const QString &address)
    {
        game().browser().navigate(address);
        for (int i = 0; i < 60 && game().session().browser.progressTimer; ++i)
            game().browser().progressTick();
        QVERIFY2(game().session().browser.page == core::Browser::pageOf(address), qPrintable(address));
    }
    // Ticks of the site-action timer until the action is done.
    void runAction()
    {
        for (int i = 0; i < 60 && game().session().browser.chatTimer; ++i)
            game().browser().actionTick();
    }
    void closeBrowser()
    {
        game().browser().disconnect();
        QVERIFY(!game().isVisible(WindowId::Internet));
    }
    // A mailbox opened, read (its letter deleted when asked) and closed again; the letter
    // read.
    QString readMailbox(const QString &login, const QString &password, bool deleteLetter = false)
    {
        QString letter;
        core::Mail mail(game());
        mail.typeLogin(login);
        mail.typePassword(password);
        for (int pass = 0; pass < 2; ++pass) {
            mail.enter();
            for (int i = 0; i < 60 && game().session().browser.mailTimer; ++i)
                mail.tick();
            if (pass == 0) {
                [&] { QVERIFY2(game().session().browser.mailBox != core::BrowserView::Box::None, qPrintable(login)); }();
                letter = game().session().browser.mailShown;
                if (deleteLetter)
                    mail.deleteLetter();
            }
        }
        return letter;
    }
    // The quick-launch icon of the messenger: dialled in, the messenger on screen.
    void openMessenger()
    {
        QVERIFY(game().shell().quickIcons[size_t(core::Quick::Messenger)].visible);
        game().desktop().clickQuick(core::Quick::Messenger);
        QVERIFY(game().isVisible(WindowId::Icq));
    }
    // The number and password typed into the messenger, and the log-in.
    void logIn(const QString &uin, const QString &password)
    {
        game().messenger().editUin(uin);
        game().messenger().editPass(password);
        game().messenger().logIn();
        QVERIFY(game().session().icq.loggedIn);
        QCOMPARE(game().session().icq.contactsCaption, uin);
    }
    // One search press on a number.
    void talkTo(const QString &uin)
    {
        game().messenger().editFind(uin);
        game().story().search();
    }
    // The messenger: the own number, the dating contact found on the dating site, her first
    // chat, the reminder of 666666 sent to its primary box, broken into with Ririze; then
    // the wedding from the stolen number.
    void marry()
    {
        openBrowser();
        fake.inputAnswers = {QStringLiteral("vasya")};
        core::Mail(game()).create();
        QCOMPARE(game().state().online.mailLogin, QStringLiteral("vasya"));
        // The site's welcome letter read and deleted: the box takes one letter.
        load(core::names::freeMailAddress());
        readMailbox(game().state().online.mailLogin, core::Mail::ownPassword(), true);
        QVERIFY(game().state().online.mailLetter.isEmpty());
        load(core::names::friendsAddress());
        game().browser().pickAge(2);
        core::Friends(game()).pickWomen(true);
        core::Friends(game()).startSearch();
        runAction();
        QCOMPARE(game().state().online.friendTag, QStringLiteral("1"));
        load(core::names::warezAddress());
        QCOMPARE(game().state().online.friendTag, QStringLiteral("2"));
        for (int warez : {0, 1}) {   // the messenger and the documents reader
            QVERIFY(game().browser().warezShown(warez));
            core::Downloads(game()).buyWarez(warez);
        }
        closeBrowser();

        openMessenger();
        fake.inputAnswers = {core::Mail(game()).ownAddress()};
        game().messenger().registerUin();
        QCOMPARE(fake.boxes.last().text, QStringLiteral("Ваш уин - 842673215\r\n\r\nВаш пароль - 47015936\r\nЗАПОМНИТЕ !!!"));
        STEP(logIn(QStringLiteral("842673215"), QStringLiteral("47015936")));
        talkTo(game().state().online.icqFind);
        QCOMPARE(game().state().online.datingTag, QStringLiteral("1"));
        game().messenger().close();
        STEP(saveAndLoad(SameProgram));

        STEP(buyTools({4, 5}));   // Ririze and the primary e-mails
        QString victimBox;
        for (const QString &line : readDocument(QStringLiteral("primary99.doc")).split(QStringLiteral("\r\n")))
            if (line.startsWith(core::names::sixDigitUin() + QLatin1Char(' ')))
                victimBox = line.section(QLatin1Char(' '), -1);
        QVERIFY(!victimBox.isEmpty());
        openMessenger();
        fake.inputAnswers = {core::names::sixDigitUin(), victimBox};
        game().messenger().remind();
        QVERIFY(game().state().online.victimLetter.startsWith(QStringLiteral("Ваш")));
        game().messenger().close();

        openConsole();
        game().console().dial();
        run(1, victimBox);
        const QString password = lastLine().mid(QStringLiteral("Пароль - ").size());
        QCOMPARE(lastLine(), QStringLiteral("Пароль - ") + game().state().online.victimPassword);
        leaveConsole();

        openBrowser();
        load(core::names::freeMailAddress());
        const QString reminder = readMailbox(game().state().online.victimLogin, password);
        QCOMPARE(game().state().online.stolenUin, core::names::sixDigitUin());
        // The letter's number and password are in the messenger's boxes.
        QCOMPARE(game().session().icq.uin, core::names::sixDigitUin());
        closeBrowser();
        STEP(saveAndLoad(NewProgram));

        openMessenger();
        STEP(logIn(core::names::sixDigitUin(), reminder.section(QStringLiteral("Ваш пароль - "), 1)));
        talkTo(core::names::datingUin());
        QCOMPARE(game().state().online.datingTag, QStringLiteral("2"));
        QVERIFY(game().figures().wife != QStringLiteral("-"));
        QCOMPARE(game().session().icq.uin, core::names::ownUin());   // the own number given back
        game().messenger().close();
        STEP(saveAndLoad(SameProgram));
    }

    void buyTools(std::initializer_list<int> tools)
    {
        openBrowser();
        load(core::names::hackToolsAddress());
        for (int tool : tools) {
            QVERIFY2(game().browser().hackShown(tool), qPrintable(core::Downloads::toolName(tool)));
            core::Downloads(game()).buyTool(tool);
            QVERIFY(game().state().online.hackToolBought[size_t(tool)]);
        }
        closeBrowser();
    }

    // The documents reader from its quick-launch icon: a document's text.
    QString readDocument(const QString &name)
    {
        [&] { QVERIFY(game().shell().quickIcons[size_t(core::Quick::Documents)].visible); }();
        game().desktop().clickQuick(core::Quick::Documents);
        game().documents().open(name);
        const QString open = game().documents().openDocument();
        const QString text = open == QStringLiteral("Proxy.doc") ? game().documents().proxyList()
                             : open == QStringLiteral("primary99.doc") ? game().documents().primaryList()
                                                                       : QString();
        game().documents().close();
        return text;
    }

    // A day passes: the needs topped up, the clock at midnight, the day change.
    void passDay()
    {
        core::Figures &f = game().figures();
        f.eat = f.ok = f.sex = 100;
        game().shell().clock.hour = 24;
        game().days().dayChange();
    }

    // The hack group: the hint two days after the wedding, the first contact, the number
    // 10000 stolen from behind the proxy chain, the membership, the scan of the military
    // server, the exploit's source.
    void joinHackGroup()
    {
        STEP(passDay());
        STEP(passDay());
        QCOMPARE(game().shell().hackerHintState, 3);
        const QString member = game().state().online.icqFind;
        QCOMPARE(member, QStringLiteral("13040"));
        openMessenger();
        STEP(logIn(core::names::ownUin(), QStringLiteral("47015936")));
        talkTo(member);
        QCOMPARE(game().state().online.groupTag, QStringLiteral("1"));
        game().messenger().close();
        STEP(saveAndLoad(NewProgram));

        STEP(buyTools({1, 2, 3}));   // the proxy chain, its addresses, Assault
        QStringList proxies;
        for (const QString &line : readDocument(QStringLiteral("Proxy.doc")).split(QStringLiteral("\r\n")).mid(1))
            proxies << line.section(QLatin1Char(':'), 0, 0);   // typed without the port
        QCOMPARE(proxies.size(), 3);
        STEP(openConsole());
        game().console().dial();
        STEP(hide(proxies));
        STEP(run(5, QStringLiteral("10000"), 0.62));
        QCOMPARE(game().state().online.stolenUin, QStringLiteral("10000"));
        QCOMPARE(game().session().icq.uin, QStringLiteral("10000"));   // filled in by the console
        const QString stolenPassword = lastLine().section(QStringLiteral("Пароль - "), 1);
        STEP(leaveConsole());
        STEP(saveAndLoad(SameProgram));

        openMessenger();
        STEP(logIn(QStringLiteral("10000"), stolenPassword));
        talkTo(member);
        QCOMPARE(game().state().online.memberTag, QStringLiteral("1"));
        game().messenger().close();

        // The scan results in the own mailbox, and the scanner.
        openBrowser();
        load(core::names::freeMailAddress());
        readMailbox(game().state().online.mailLogin, core::Mail::ownPassword());
        QVERIFY(game().state().computer.hasRetinaLog);
        closeBrowser();
        STEP(buyTools({0}));
        STEP(openConsole());
        game().console().dial();
        STEP(hide(proxies));
        STEP(run(10, QStringLiteral("182.178.21.3")));
        QVERIFY2(lastLine().startsWith(QStringLiteral("ВНИМАНИЕ! Обнаружена узвимость")), qPrintable(lastLine()));
        STEP(leaveConsole());
        QCOMPARE(fake.boxes.last().title, QStringLiteral("Поздравляем!"));
        QCOMPARE(game().state().online.consoleFlag, QStringLiteral("0"));
        STEP(saveAndLoad(NewProgram));

        openMessenger();
        STEP(logIn(QStringLiteral("10000"), stolenPassword));
        talkTo(member);
        QCOMPARE(game().state().online.consoleFlag, QStringLiteral("3"));
        QVERIFY(game().state().online.consoleProgram[20]);
        game().messenger().close();
        STEP(saveAndLoad(SameProgram));
    }

    // DudavIvudu: the three proxies typed in, then the chain started.
    void hide(const QStringList &proxies)
    {
        if (game().state().online.proxyIn != std::array<QString, 3>{proxies[0], proxies[1], proxies[2]}) {
            game().console().startProgram(15);
            type(QStringLiteral("O"));
            play(0.3);
            for (const QString &proxy : proxies) {
                type(proxy);
                play(0.3);
            }
            QCOMPARE(lastLine(), QStringLiteral("Прокси сервера настроены"));
        }
        run(15, QStringLiteral("Y"));
        QCOMPARE(lastLine(), QStringLiteral("Соединение через цепочку анонимных прокси серверов установлено!"));
        QVERIFY(!game().console().unprotected());
    }

    // --- The console ---------------------------------------------------------------------------
    core::ConsoleView &console() { return game().session().console; }
    void openConsole(double ipDraw = 0.1)
    {
        fake.draws({ipDraw});
        openMenu(6);
        QVERIFY(console().open || game().isVisible(WindowId::Xacker));
    }
    void type(const QString &text)
    {
        QVERIFY(game().console().editCommand(text));
        game().console().submit();
    }
    // Plays the stages until the program ends or waits, each tick drawing r.
    void play(double r)
    {
        for (int i = 0; i < 8 && console().hackTimer; ++i) {
            fake.draws({r});
            game().console().hackTimerFired();
        }
    }
    void run(int program, const QString &input, double r = 0.3)
    {
        game().console().startProgram(program);
        QVERIFY2(console().stage == program, qPrintable(console().readout));
        type(input);
        play(r);
    }
    // Back, hanging up first when on line.
    void leaveConsole()
    {
        if (console().online)
            fake.answer(core::mb::AnswerOk);
        game().console().back();
        QVERIFY(!game().isVisible(WindowId::Xacker));
    }
    QString lastLine() { return game().session().console.readout.split(QStringLiteral("\r\n")).last(); }

    // JD_exploit on the military server, an order, off line, and the trial won for sure.
    void breakIn(int order)
    {
        run(25, QStringLiteral("182.178.21.3"));
        QCOMPARE(lastLine(), QStringLiteral("Доступ получен! Что делать дальше?"));
        game().console().giveOrder(order);
        play(0.3);
        QCOMPARE(lastLine(), QStringLiteral("Приказ отдан!"));
        const qint64 savings = game().figures().money + game().figures().webMoney;
        leaveConsole();
        QVERIFY(asked.contains(WindowId::Sud));
        // The best answers with the bribe at the third question: 130, a sure victory.
        game().trial().select(0, 2);
        game().trial().answer();
        game().trial().select(1, 1);
        game().trial().answer();
        game().trial().bribe();
        game().trial().select(3, 1);
        fake.draws({0.0});
        game().trial().answer();
        // The bribe money is gone, the card emptied into the cash.
        QCOMPARE(game().figures().money, savings - game().shell().settings.difficulty * 1000000);
        QCOMPARE(game().figures().webMoney, 0);
    }

    void verifyVictory(const QString &firstCode)
    {
        // No refusal, warning or error along the road.
        for (const ShownBox &b : fake.boxes) {
            const int icon = b.style & 0x70;
            QVERIFY2(icon != core::mb::Critical && icon != core::mb::Exclamation,
                     qPrintable(b.title + QStringLiteral(": ") + b.text));
        }
        QVERIFY(asked.contains(WindowId::Victory));
        QVERIFY2(victoryCodes.startsWith(firstCode + QStringLiteral(" - Порносайт")), qPrintable(victoryCodes));
        QCOMPARE(fake.quits, 0);
        bool won = false;
        for (const ShownBox &b : fake.boxes)
            won = won || b.title == QStringLiteral("Финал. Вася, вы победили!");
        QVERIFY(won);
    }

};

} // namespace

class TestLevels : public QObject {
    Q_OBJECT
private slots:
    // The easy level: a C++ compiler under Linux, a million roubles and no debt.
    void levelOne()
    {
        Road r(1);
        STEP(r.homeComputer(false));
        STEP(r.compileAndBreakIn(0));
        STEP(r.verifyVictory(QStringLiteral("Tulk7")));
    }

    // The middle level: two millions and a wife, won through the messenger's story.
    void levelTwo()
    {
        Road r(2);
        STEP(r.homeComputer(false));
        STEP(r.marry());
        STEP(r.compileAndBreakIn(2));
        STEP(r.verifyVictory(QStringLiteral("7Tulka")));
    }

    // The hardest level: OpenBSD, the hack group's exploit, three millions and a wife.
    void levelThree()
    {
        Road r(3);
        STEP(r.homeComputer(true));
        STEP(r.marry());
        STEP(r.joinHackGroup());
        STEP(r.earn(1000000));
        STEP(r.compileAndBreakIn(3));
        STEP(r.verifyVictory(QStringLiteral("Tulkave382")));
    }
};

QTEST_GUILESS_MAIN(TestLevels)
#include "test_core_levels.moc"
