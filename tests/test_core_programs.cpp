/*
 * Tests program installs from discs: the order of the refusal checks, what a finished job does to
 * disk space, flags, captions and quick-launch icons, which drive reads which disc, and the damage
 * draw on a disc's first insertion. ProgressWindow answers the game's request for the install
 * window by calling installTick until the game asks to hide it, so an install started by a click
 * finishes inside that click. Browser is a started game with the programs window open and a
 * computer that meets every requirement, and each data row then weakens one thing. Boxes, sounds
 * and draws are checked on the FakePlatform.
 */
#include "core/computer/programs.h"
#include "core/game.h"
#include "core/city/shops.h"
#include "core/shell/desktop.h"
#include "core/shell/menu.h"
#include "testgame.h"

#include <QTest>
#include <functional>

using core::Game;
using core::Programs;
using core::WindowId;

namespace {

// Titles of the refusal boxes, compared with the title of the last box shown.
const QString ConfigTitle = QStringLiteral("Конфигурация не подходит!");
const QString OrderTitle = QStringLiteral("Ошибка");
const QString KnowledgeTitle = QStringLiteral("Не доросли ещё!");
const QString HaveTitle = QStringLiteral("Уже есть!");

// Stands in for the progress window: whenever the game shows it, its timer ticks until
// the job hides it. Counts the ticks of the last job.
struct ProgressWindow {
    Game &game;
    int ticks = 0;
    // Times the install window was requested: checks expects 1 when the install runs and 0 on a
    // refusal.
    int shown = 0;
    // Cleared if the clock is enabled before any tick of an install, so systemChain can check that
    // the clock stops while installing.
    bool clockStoodStill = true;
    explicit ProgressWindow(Game &g) : game(g)
    {
        // Only the install window is answered here. Setting handled tells the game the window was
        // taken care of, and other windows are left alone.
        QObject::connect(&game, &Game::windowRequested, &game, [this](WindowId id, bool *handled) {
            if (id != WindowId::Install)
                return;
            *handled = true;
            ++shown;
            ticks = 0;
            bool open = true;
            game.setVisible(WindowId::Install, true);
            // The hide request clears the local open flag. This connection captures open by
            // reference, so it is disconnected after the loop, before open goes out of scope.
            auto c = QObject::connect(&game, &Game::windowHideRequested, &game, [&open](WindowId w) {
                if (w == WindowId::Install)
                    open = false;
            });
            // The 1000-tick cap ends the loop if a job never asks to hide the window. systemChain
            // expects each system to take 60 ticks.
            while (open && ticks < 1000) {
                if (game.shell().clock.enabled)
                    clockStoodStill = false;
                game.programs().installTick();
                ++ticks;
            }
            QObject::disconnect(c);
            game.setVisible(WindowId::Install, false);
        });
    }
};

// A game with the disc browser open over a computer that meets every requirement.
struct Browser : StartedGame {
    ProgressWindow progress{game};
    StylesFolder styles;
    Browser()
    {
        fake.folder = styles.path();
        game.setVisible(WindowId::Programs, true);
        auto &pc = game.state().computer;
        // Power 8, status 100, 200 halves and a DVD-RW drive meet or exceed every requirement the
        // checks rows test. OpenBSD's row sets exactly 8, 100 and 10 halves.
        pc.power = 8;
        game.figures().status = 100;
        game.figures().discHalves = 200;   // 100 GB
        game.figures().pr = QStringLiteral("DVD-RW");
    }
    // Puts a program on the slot it has on its disc and clicks it.
    void click(const QString &name)
    {
        const core::ProgramRow *row = Programs::program(name);
        QVERIFY(row);
        auto &v = game.session().programs;
        // row->slot counts from 1 while the slot array counts from 0. installSlot takes the
        // 1-based number.
        v.slot[size_t(row->slot - 1)].name = name;
        game.programs().installSlot(row->slot);
    }
    // Empty when no box was shown, which checks compares with an empty refusal.
    QString lastTitle() const { return fake.boxes.isEmpty() ? QString() : fake.boxes.last().title; }
};

} // namespace

using Setup = std::function<void(Game &)>;
// Lets QTest store and fetch the std::function setups as column data.
Q_DECLARE_METATYPE(Setup)

class TestPrograms : public QObject {
    Q_OBJECT
private slots:
    // Each program's checks, in their order: system chain, then space and power, then
    // knowledge or "already there".
    void checks_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("refusal");   // empty: the install runs
        // os(n) only sets the system code. Code 0 is what 98 installs over, and in systemChain
        // each install raises it by one.
        auto os = [](int code) { return [code](Game &g) { g.state().computer.osCode = code; }; };
        QTest::newRow("98 over 95") << "MS Windows 98" << Setup(os(0)) << QString();
        // A system installs only over the code just before it, so 98 over 98 and XP over 95 get
        // the order box.
        QTest::newRow("98 over 98") << "MS Windows 98" << Setup(os(1)) << OrderTitle;
        QTest::newRow("XP over 95") << "MS Windows XP Professional Edition" << Setup(os(0)) << OrderTitle;
        // No space and no knowledge still give the order box, because the system chain is checked
        // first.
        QTest::newRow("order before space and knowledge")
            << "MS Windows NT 4.0" << Setup([](Game &g) {
                   g.figures().discHalves = 0;
                   g.figures().status = 0;
               })
            << OrderTitle;
        // One free half is too little for 98, and the space box comes before the knowledge box.
        QTest::newRow("space before knowledge") << "MS Windows 98" << Setup([](Game &g) {
            g.figures().discHalves = 1;
            g.figures().status = 0;
        }) << ConfigTitle;
        QTest::newRow("power short") << "MS Windows 98" << Setup([](Game &g) { g.state().computer.power = 0; })
                                     << ConfigTitle;
        QTest::newRow("knowledge short") << "MS Windows 98" << Setup([](Game &g) { g.figures().status = 9; })
                                         << KnowledgeTitle;
        // Meeting each limit exactly passes, so the limits are inclusive.
        QTest::newRow("all exactly met") << "OpenBSD 4.4" << Setup([](Game &g) {
            g.state().computer.osCode = 5;
            g.figures().discHalves = 10;
            g.state().computer.power = 8;
            g.figures().status = 100;
        }) << QString();
        // Tuxracer runs under code 5 but is refused at power 7 or under code 3.
        QTest::newRow("Tuxracer under Red Hat") << "Tuxracer" << Setup(os(5)) << QString();
        QTest::newRow("Tuxracer power 7") << "Tuxracer" << Setup([](Game &g) {
            g.state().computer.osCode = 6;
            g.state().computer.power = 7;
        }) << ConfigTitle;
        QTest::newRow("Tuxracer under XP") << "Tuxracer" << Setup(os(3)) << ConfigTitle;
        QTest::newRow("Tuxracer again") << "Tuxracer" << Setup([](Game &g) {
            g.state().computer.osCode = 5;
            g.state().computer.hasTuxracer = true;
        }) << HaveTitle;
        // With 39 halves the space check fails before the "already there" check, so the
        // configuration box is shown.
        QTest::newRow("again but no space: config first") << "Tuxracer" << Setup([](Game &g) {
            g.state().computer.osCode = 5;
            g.state().computer.hasTuxracer = true;
            g.figures().discHalves = 39;
        }) << ConfigTitle;
        QTest::newRow("FreeCraft power 6") << "FreeCraft" << Setup([](Game &g) {
            g.state().computer.osCode = 5;
            g.state().computer.power = 6;
        }) << QString();
        QTest::newRow("Opera under 95") << "Opera" << Setup(os(0)) << ConfigTitle;
        QTest::newRow("Opera under Longhorn") << "Opera" << Setup(os(4)) << QString();
        // Opera passes at power 0 under code 1 and under code 4, but is refused under code 0.
        QTest::newRow("Opera without power") << "Opera" << Setup([](Game &g) {
            g.state().computer.osCode = 1;
            g.state().computer.power = 0;
        }) << QString();
        QTest::newRow("HomeSite under XP") << "HomeSite" << Setup(os(3)) << ConfigTitle;
        QTest::newRow("adult file under 95") << "Orla Venduzzi.exe" << Setup(os(0)) << QString();
        QTest::newRow("adult file again") << "Orla Venduzzi.exe"
                                          << Setup([](Game &g) { g.state().computer.hasPornFile[1] = true; })
                                          << HaveTitle;
        // With one half free, Corel is refused over graphics program 1 but runs over program 3,
        // the case in which completion shows Gimp giving space back.
        QTest::newRow("Corel over Flash, 0,5 free") << "Corel Draw" << Setup([](Game &g) {
            g.state().computer.osCode = 2;
            g.state().computer.graphicsProgram = 1;
            g.figures().discHalves = 1;
        }) << ConfigTitle;
        QTest::newRow("Corel over Photoshop, 0,5 free") << "Corel Draw" << Setup([](Game &g) {
            g.state().computer.osCode = 2;
            g.state().computer.graphicsProgram = 3;
            g.figures().discHalves = 1;
        }) << QString();
        // Reinstalling the language already installed gets no "already there" box and runs.
        QTest::newRow("installed language again") << "Pascal" << Setup([](Game &g) {
            g.state().computer.osCode = 1;
            g.state().computer.languageProgram = 1;
        }) << QString();
        QTest::newRow("Builder under XP") << "Builder C++" << Setup(os(3)) << ConfigTitle;
        QTest::newRow("C/C++ power 7") << "Компилятор C/C++" << Setup([](Game &g) {
            g.state().computer.osCode = 5;
            g.state().computer.power = 7;
        }) << ConfigTitle;
        QTest::newRow("Kylix without power") << "Kylix" << Setup([](Game &g) {
            g.state().computer.osCode = 6;
            g.state().computer.power = 0;
        }) << QString();
    }
    // installJob must be 0 after every row: a refused click never starts a job, and an accepted
    // one finishes inside the click through ProgressWindow.
    void checks()
    {
        QFETCH(QString, program);
        QFETCH(Setup, setup);
        QFETCH(QString, refusal);
        Browser b;
        setup(b.game);
        if (!refusal.isEmpty())
            b.fake.expectBoxes(1);
        b.click(program);
        VERIFY_NO_SURPRISES(b.fake);
        QCOMPARE(b.lastTitle(), refusal);
        QCOMPARE(b.progress.shown, refusal.isEmpty() ? 1 : 0);
        QCOMPARE(b.game.shell().installJob, 0);
    }

    // The chain of seven systems, one after the other, each with its look and time.
    void systemChain()
    {
        Browser b;
        const char *const chain[6] = {"MS Windows 98", "MS Windows NT 4.0", "MS Windows XP Professional Edition",
                                      "MS Windows Longhorn", "Linux Red Hat 9", "OpenBSD 4.4"};
        const char *const names[6] = {"Win 98", "Win NT", "Win XP", "Win Longhorn", "Linux RedHat", "OpenBSD"};
        // discHalves falls by 2 * freed[i], so NT takes 2 halves and OpenBSD 10.
        const int freed[6] = {1, 1, 1, 2, 5, 5};
        const int hours[6] = {1, 2, 1, 2, 4, 4};
        for (int i = 0; i < 6; ++i) {
            // Reset each round so that the hour after the install is 5 plus that system's hours.
            b.game.shell().clock.hour = 5;
            const qint64 before = b.game.figures().discHalves;
            b.click(QString::fromUtf8(chain[i]));
            VERIFY_NO_SURPRISES(b.fake);
            QCOMPARE(b.game.state().computer.osCode, i + 1);
            QCOMPARE(b.game.figures().windows, QString::fromUtf8(names[i]));
            QCOMPARE(b.game.figures().discHalves, before - 2 * freed[i]);
            QCOMPARE(b.game.shell().clock.hour, 5 + hours[i]);
            // Every system takes 60 ticks of the progress window, whatever its hours.
            QCOMPARE(b.progress.ticks, 60);
        }
        QCOMPARE(b.game.session().look.menuIcons[0], QStringLiteral("A"));
        // The clock stood still during all six installs and runs again once the last one is done.
        QVERIFY(b.progress.clockStoodStill);
        QVERIFY(b.game.shell().clock.enabled);   // the install's end starts the clock again
        QCOMPARE(b.game.session().disc.tag, true);
    }

    // What a job does to the free space, the other files and the captions.
    void completion_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<qint64>("halves");   // free space after, from 100 GB
        QTest::addColumn<qint64>("other");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        auto none = [](Game &) {};
        // Delphi over Pascal ends at 192 of 200 halves, and the caption names only Delphi.
        QTest::newRow("Delphi over Pascal") << 26 << Setup([](Game &g) { g.state().computer.languageProgram = 1; })
                                            << qint64(192) << qint64(0) << "lblProgramsD" << "Delphi";
        QTest::newRow("C/C++ caption") << 8 << Setup(none) << qint64(140) << qint64(0) << "lblProgramsD"
                                       << "Комп. C/C++";
        QTest::newRow("Gimp alone") << 28 << Setup(none) << qint64(180) << qint64(0) << "lblGraficaD" << "Gimp";
        // Gimp alone takes 20 halves but only 10 over program 3, so replacing that graphics
        // program gives space back.
        QTest::newRow("Gimp over Photoshop") << 28 << Setup([](Game &g) { g.state().computer.graphicsProgram = 3; })
                                             << qint64(190) << qint64(0) << "lblGraficaD" << "Gimp";
        // The internet caption lists Opera, HomeSite and ISecurity in that order, whichever was
        // installed last.
        QTest::newRow("Opera with ISecurity") << 11 << Setup([](Game &g) { g.state().computer.hasISecurity = true; })
                                              << qint64(180) << qint64(0) << "lblInetD" << "Opera, ISecurity";
        QTest::newRow("HomeSite with Opera") << 17 << Setup([](Game &g) { g.state().computer.hasOpera = true; })
                                             << qint64(160) << qint64(0) << "lblInetD" << "Opera, HomeSite";
        QTest::newRow("ISecurity with both") << 22 << Setup([](Game &g) {
            g.state().computer.hasOpera = true;
            g.state().computer.hasHomeSite = true;
        }) << qint64(140) << qint64(0) << "lblInetD" << "Opera, HomeSite, ISecurity";
        QTest::newRow("ISecurity alone") << 22 << Setup(none) << qint64(140) << qint64(0) << "lblInetD"
                                         << "ISecurity";
        // The adult file, Tuxracer and the exploit add to the other figure, which lblOtherD shows
        // as its number.
        QTest::newRow("adult file 1") << 7 << Setup(none) << qint64(186) << qint64(7000) << "lblOtherD" << "7000";
        QTest::newRow("Tuxracer") << 12 << Setup(none) << qint64(160) << qint64(20000) << "lblOtherD" << "20000";
        QTest::newRow("exploit") << 32 << Setup(none) << qint64(198) << qint64(1000) << "lblOtherD" << "1000";
        // With one half free the retina log empties the disk, and lblDiscD reads 0.
        QTest::newRow("retina log at 0,5") << 30 << Setup([](Game &g) { g.figures().discHalves = 1; }) << qint64(0)
                                           << qint64(500) << "lblDiscD" << "0";
        // These jobs change neither space nor other, and the disk caption stays 100 for 200
        // halves.
        for (int job : {4, 31, 33, 35})
            QTest::newRow(qPrintable(QStringLiteral("no space for %1").arg(job)))
                << job << Setup(none) << qint64(200) << qint64(0) << "lblDiscD" << "100";
    }
    void completion()
    {
        QFETCH(int, job);
        QFETCH(Setup, setup);
        QFETCH(qint64, halves);
        QFETCH(qint64, other);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        StartedGame g;
        g.game.figures().discHalves = 200;
        setup(g.game);
        // completeJob applies a job's result directly, without the click checks or the progress
        // window.
        g.game.programs().completeJob(job);
        VERIFY_NO_SURPRISES(g.fake);
        QCOMPARE(g.game.figures().discHalves, halves);
        QCOMPARE(g.game.figures().other, other);
        QCOMPARE(g.game.figureText(label), caption);
    }

    void completionFlags()
    {
        StartedGame g;
        core::Computer &pc = g.game.state().computer;
        g.game.programs().completeJob(15);
        QVERIFY(pc.hasFreeCraft);
        QCOMPARE(pc.gamesLeft, 8);
        g.game.programs().completeJob(20);
        QCOMPARE(pc.pornFilesLeft, 1);
        // Jobs 30 and 31 append their documents in that order, and 30 also sets hasRetinaLog.
        g.game.programs().completeJob(30);
        g.game.programs().completeJob(31);
        QCOMPARE(pc.documents, (QStringList{"retina_log.doc", "anekdots.doc"}));
        QVERIFY(pc.hasRetinaLog);
        // Job 32 turns on console program 20 but installs no browser, while job 11 does install
        // one.
        g.game.programs().completeJob(32);
        QVERIFY(g.game.state().online.consoleProgram[20]);
        QVERIFY(!pc.browserInstalled);
        g.game.programs().completeJob(11);
        QVERIFY(pc.browserInstalled);
        g.game.programs().completeJob(22);
        QVERIFY(g.game.firewallIcon());
        // Two clicks on the tray: the same layout, now with room for the firewall icon.
        QCOMPARE(g.game.desktop().trayLayout().left, 560);
        QCOMPARE(g.game.session().tray.date, false);
        VERIFY_NO_SURPRISES(g.fake);
    }

    // Each quick-launch icon pushes the window buttons 20 pixels to the right.
    void quickLaunch()
    {
        StartedGame g;
        core::Shell &sh = g.game.shell();
        g.game.programs().completeJob(2);   // Super CD Writer
        QVERIFY(sh.quickIcons[size_t(core::Quick::Burner)].visible);
        QCOMPARE(sh.quickIcons[size_t(core::Quick::Burner)].left, 90);
        // taskLeft sits 26 pixels right of the last icon's left: 90 + 26 = 116 and 150 + 26 = 176.
        QCOMPARE(sh.taskLeft, 116);
        g.game.programs().completeJob(1);   // ICQ 2005
        QCOMPARE(sh.quickIcons[size_t(core::Quick::Messenger)].left, 110);
        QCOMPARE(sh.taskLeft, 136);
        g.game.programs().completeJob(17);
        QCOMPARE(sh.quickIcons[size_t(core::Quick::WebSite)].left, 130);
        g.game.programs().completeJob(3);
        QCOMPARE(sh.quickIcons[size_t(core::Quick::Documents)].left, 150);
        QCOMPARE(sh.taskLeft, 176);
        // No fifth place: nothing moves.
        sh.quickIcons[size_t(core::Quick::Messenger)].visible = false;
        // With all four places taken, completing job 1 again neither shows the hidden messenger
        // icon nor moves the buttons.
        g.game.programs().completeJob(1);
        QVERIFY(!sh.quickIcons[size_t(core::Quick::Messenger)].visible);
        QCOMPARE(sh.taskLeft, 176);
    }

    // Past midnight the install's time runs the day change once.
    void clockAfterInstall()
    {
        Browser b;
        b.game.shell().clock.hour = 22;
        b.game.state().computer.osCode = 1;
        // The day change runs inside the click, so the fake's day and its eight draws are set
        // before it.
        scriptQuietDay(b.fake);
        b.fake.draws({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
        b.click(QStringLiteral("MS Windows NT 4.0"));
        // Starting at 22, the install's hours carry the clock past midnight to 1 on day 2, and the
        // system still moves to code 2.
        QCOMPARE(b.game.shell().clock.hour, 1);
        QCOMPARE(b.game.shell().clock.day, 2);
        QCOMPARE(b.game.state().computer.osCode, 2);
    }

    void hover()
    {
        Browser b;
        auto &v = b.game.session().programs;
        v.slot[1].name = QStringLiteral("MS Windows XP Professional Edition");
        // describeSlot takes the 1-based number, so 2 describes slot[1]. It fills the time, the
        // requirements text and the state, and shows the frame on that slot.
        b.game.programs().describeSlot(2);
        QCOMPARE(v.time, QStringLiteral("2 часа"));
        QCOMPARE(v.left, QStringLiteral("\r\n\r\n\r\nОбщая производительность компьютера не менее 4 единиц\r\n\r\n"
                                        "Свободное место на жёстком диске - 3гб\r\n\r\nЗнание ПК - 35%"));
        QCOMPARE(v.state, QStringLiteral("Не установлена"));
        QVERIFY(v.frameVisible);
        QCOMPARE(v.frameSlot, 2);
        v.slot[0].name = QStringLiteral("Superporno2005-5GB.exe");
        // hasPornFile[3] marks this file installed, and its text lists only the space it needs.
        b.game.state().computer.hasPornFile[3] = true;
        b.game.programs().describeSlot(1);
        QCOMPARE(v.left, QStringLiteral("\r\n\r\n\r\nСвободное место на жёстком диске - 5гб"));
        QCOMPARE(v.state, QStringLiteral("Инсталлирована"));
        v.slot[0].name = QStringLiteral("FreeCraft");
        b.game.programs().describeSlot(1);
        QCOMPARE(v.left, QStringLiteral("\r\n\r\n\r\nОбщая производительность компьютера не менее 6 единицы\r\n\r\n"
                                        "Свободное место на жёстком диске - 35гб\r\n\r\nЛюбой Unix"));
        // Slot 0 hides the frame, sets the time to 0 minutes and the state to ---, and empties the
        // text.
        b.game.programs().describeSlot(0);
        QVERIFY(!v.frameVisible);
        QCOMPARE(v.time, QStringLiteral("0 минут"));
        QCOMPARE(v.state, QStringLiteral("---"));
        QVERIFY(v.left.isEmpty());
    }

    // Which drive reads which disc.
    void drives_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("readable");   // one digit per disc 0..8
        QTest::newRow("none") << "Привод (нет)" << "000000000";
        QTest::newRow("5x") << "CD-Rom 5x" << "100000111";
        QTest::newRow("20x") << "CD-Rom 20x" << "111000111";
        QTest::newRow("CD-RW") << "CD-RW" << "111001111";
        QTest::newRow("52x") << "CD-Rom 52x" << "111111111";
        QTest::newRow("DVD-Rom 52x") << "DVD-Rom 52x" << "111111111";
        QTest::newRow("DVD-RW") << "DVD-RW" << "111111111";
    }
    void drives()
    {
        QFETCH(QString, drive);
        QFETCH(QString, readable);
        // driveRefusal returns empty text for a readable disc, so isEmpty must match that disc's
        // digit.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(Programs::driveRefusal(i, drive).isEmpty(), readable[i] == QLatin1Char('1'));
        // Without a drive, the discs with a speed ask for a better one.
        if (drive == QStringLiteral("Привод (нет)")) {
            QCOMPARE(Programs::driveRefusal(1, drive),
                     QStringLiteral("Вам нужен CD-Rom получше, как минимум 20-скоростной"));
            QCOMPARE(Programs::driveRefusal(0, drive),
                     QStringLiteral("Вам некуда засунуть этот диск!\r\n\r\nСначала купите себе CD-ROM!"));
        }
    }

    // The first insertion draws once; a damaged disc goes back to the market.
    void damage()
    {
        Browser b;
        core::Computer &pc = b.game.state().computer;
        auto &market = b.game.state().city.discsOnSale;
        market.removeOne(QStringLiteral("Игры для Unix"));
        pc.ownedDiscs = {QStringLiteral("Игры для Unix")};
        // After discActivated, the first insertion takes one draw. Here 0.1 damages the disc.
        b.game.programs().discActivated();
        b.fake.draws({0.1});
        b.fake.expectBoxes(1);
        b.game.programs().insertDisc();
        VERIFY_NO_SURPRISES(b.fake);
        QCOMPARE(b.lastTitle(), QStringLiteral("Диск повреждён"));
        // The damaged disc leaves the owned list, goes back on the market, stays untested and
        // shows no tip, and every slot stays hidden.
        QVERIFY(pc.ownedDiscs.isEmpty());
        QCOMPARE(b.game.programs().discList(), QStringList{QStringLiteral("У вас нет дисков")});
        QVERIFY(market.contains(QStringLiteral("Игры для Unix")));
        QVERIFY(!pc.discTested[1]);
        QVERIFY(!pc.programsTag);   // no tip after a damaged disc
        for (const auto &s : b.game.session().programs.slot)
            QVERIFY(!s.visible);

        // With no disc owned, a second insert shows the no-discs box.
        b.fake.expectBoxes(1);
        b.game.programs().insertDisc();
        QCOMPARE(b.lastTitle(), QStringLiteral("Нет дисков!"));

        // Bought again: a fresh first use that passes, shows the tip once, and is never
        // tested again.
        b.game.figures().money = 100000;
        QVERIFY(b.game.shops().buyDisc(QStringLiteral("Игры для Unix")));
        // The rebought disc is a fresh first use: draw 0.11 passes, marks discTested[1] and shows
        // the install tip box once.
        b.fake.draws({0.11});
        b.fake.expectBoxes(1);
        b.game.programs().insertDisc();
        VERIFY_NO_SURPRISES(b.fake);
        QCOMPARE(b.lastTitle(), QStringLiteral("Установка программ"));
        QVERIFY(pc.discTested[1]);
        const auto &v = b.game.session().programs;
        QCOMPARE(v.slot[0].name, QStringLiteral("Tuxracer"));
        QCOMPARE(v.slot[1].file, QStringLiteral("Установочный файл. Размер 35 гигабайтов"));
        QVERIFY(v.slot[1].visible);
        QVERIFY(!v.slot[2].visible);
        // Once tested, inserting the disc draws nothing and shows no box.
        b.game.programs().insertDisc();   // no draw, no tip
        VERIFY_NO_SURPRISES(b.fake);
    }

    // The drive is tested before the damage test: a refused disc is never drawn for.
    void driveBeforeDamage()
    {
        Browser b;
        b.game.figures().pr = QStringLiteral("CD-Rom 20x");
        b.game.state().computer.ownedDiscs = {QStringLiteral("ОС'и для Lan")};
        b.fake.expectBoxes(1);
        // No draw is scripted. The 20x drive refuses disc 3 with a Critical box, and discTested[3]
        // stays false.
        b.game.programs().insertDisc();
        VERIFY_NO_SURPRISES(b.fake);
        QCOMPARE(b.lastTitle(), QStringLiteral("Не куда пихать!"));
        QCOMPARE(b.fake.boxes.last().style, core::mb::Critical);
        QVERIFY(!b.game.state().computer.discTested[3]);
    }

    // The main menu's disc entry asks for a disc; leaving the dialog leaves the browser.
    void menuAndCancel()
    {
        StartedGame g;
        QList<WindowId> shown;
        // Showing Programs calls activated, which asks for the Disc dialog, and that dialog is
        // cancelled at once.
        QObject::connect(&g.game, &Game::windowRequested, &g.game, [&](WindowId id, bool *handled) {
            shown << id;
            *handled = true;
            if (id == WindowId::Programs)
                g.game.programs().activated();
            else if (id == WindowId::Disc)
                g.game.programs().cancelDisc();
        });
        // Menu entry 2 opens the programs window and, through activated, the disc dialog.
        g.game.menu().open(2);
        QCOMPARE(shown, (QList<WindowId>{WindowId::Programs, WindowId::Disc}));
        QVERIFY(g.game.session().disc.tag);
        QVERIFY(!g.game.shell().taskbar[0].visible);
        QVERIFY(!g.game.shell().taskbar[1].visible);
        // Shown again after a box or an install: the dialog does not come back.
        g.game.programs().activated();
        QCOMPARE(shown.size(), 2);
        QVERIFY(!g.game.session().disc.tag);
    }
};

// Runs every private slot as a test under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestPrograms)
#include "test_core_programs.moc"
