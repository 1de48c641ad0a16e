/*
 * Checks the shell's panel tabs through a FakePlatform: clicking a tab opens it, clicking the open
 * one closes it, and opening tab 3 fills the nine balance figures lbl1d..lbl9d. Each test builds a
 * fresh Game over its own fake, sets state directly through shell(), figures() or state(), then
 * clicks and reads back openPanel, the recorded sounds or figureText. The balance is worked out
 * when the panel opens, so a test that changes state between readings clicks tab 3 twice, closing
 * and then reopening it.
 */
#include "core/game.h"
#include "core/text.h"
#include "fakeplatform.h"

#include <QTest>

using core::Game;

class TestPanels : public QObject {
    Q_OBJECT
private slots:
    // From day 2 on, opening a tab plays the cheats sound once. Clicking the tab that is already
    // open closes it (openPanel -1), also shuts the start menu, and plays nothing.
    void clickingATabOpensItAndAnOpenOneCloses()
    {
        FakePlatform fake;
        Game game(fake);
        game.shell().clock.day = 2;
        game.clickPanel(1);
        QCOMPARE(game.shell().openPanel, 1);
        QCOMPARE(fake.sounds, QList<core::Sound>{core::Sound::Cheats});
        game.clickPanel(2);
        QCOMPARE(game.shell().openPanel, 2);
        game.shell().startMenuOpen = true;
        fake.sounds.clear();
        game.clickPanel(2);
        QCOMPARE(game.shell().openPanel, -1);
        QVERIFY(!game.shell().startMenuOpen);
        QVERIFY(fake.sounds.isEmpty());
    }

    // On the fresh game's day, opening a tab makes no sound, unlike the day 2 case above.
    void firstDayOpensSilently()
    {
        FakePlatform fake;
        Game game(fake);
        game.clickPanel(0);
        QCOMPARE(game.shell().openPanel, 0);
        QVERIFY(fake.sounds.isEmpty());
    }

    // The rows are taken when the panel opens, so a salary changed while it is open does not reach
    // them when the same tab is clicked to close it.
    void closingLeavesTheBalanceSnapshot()
    {
        FakePlatform fake;
        Game game(fake);
        game.clickPanel(3);
        const auto rows = game.shell().balanceRows;
        game.shell().jobSalary = 999;
        game.clickPanel(3);
        QCOMPARE(game.shell().balanceRows, rows);
    }

    // newGame sets the tag to "0" and the first panel click moves it to "1". A tag already past
    // that, here "5", is left as it is.
    void trainingTagMovesOnceOnFirstClick()
    {
        FakePlatform fake;
        Game game(fake);
        core::NewGameChoice c;
        c.name = QStringLiteral("n");
        game.newGame(c);
        QCOMPARE(game.shell().tutorialTag, QStringLiteral("0"));
        game.clickPanel(0);
        QCOMPARE(game.shell().tutorialTag, QStringLiteral("1"));
        game.shell().tutorialTag = QStringLiteral("5");
        game.clickPanel(0);
        QCOMPARE(game.shell().tutorialTag, QStringLiteral("5"));
    }

    // Rows 1..9 of the balance for a fixture of the state.
    void balanceRows_data()
    {
        // Without a site, row 9 is the salary less row 8 divided by 30 and truncated: 450 -
        // 1500/30 = 400, and 400 - trunc(1433/30) = 400 - 47 = 353.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("career");
        QTest::addColumn<QString>("rooms");
        QTest::addColumn<qint64>("salary");
        QTest::addColumn<int>("rung");
        QTest::addColumn<qint64>("visitors");   // -1: no site
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("trade, easy") << 2 << 0 << "1 " << qint64(450) << 0 << qint64(-1) << false
            << QStringList{"450р", "0р", "0р", "0р", "0р", "0р", "0р", "1500р", "400р"};
        QTest::newRow("insurance, normal") << 3 << 1 << "3" << qint64(1000) << 0 << qint64(-1) << false
            << QStringList{"1000р", "0р", "0р", "0р", "0р", "0р", "0р", "6700р", "777р"};
        QTest::newRow("insurance, very easy") << 1 << 1 << "1" << qint64(1200) << 1 << qint64(-1) << false
            << QStringList{"1200р", "0р", "0р", "0р", "0р", "0р", "0р", "3500р", "1084р"};
        QTest::newRow("police, very easy") << 1 << 2 << "2" << qint64(500) << 1 << qint64(-1) << false
            << QStringList{"500р", "0р", "0р", "0р", "0р", "0р", "0р", "1100р", "464р"};
        QTest::newRow("police, normal, truncated") << 3 << 2 << "1" << qint64(400) << 0 << qint64(-1) << false
            << QStringList{"400р", "0р", "0р", "0р", "0р", "0р", "0р", "1433р", "353р"};
        // With row 8 at 0, as in the tax and training rows, row 9 is the bare salary.
        QTest::newRow("tax pays no bill") << 3 << 3 << "4" << qint64(300) << 0 << qint64(-1) << false
            << QStringList{"300р", "0р", "0р", "0р", "0р", "0р", "0р", "0р", "300р"};
        QTest::newRow("training pays no bill") << 0 << 0 << "1 " << qint64(450) << 0 << qint64(-1) << false
            << QStringList{"450р", "0р", "0р", "0р", "0р", "0р", "0р", "0р", "450р"};
        QTest::newRow("pirate") << 2 << 0 << "1 " << qint64(0) << 9 << qint64(-1) << false
            << QStringList{"???р", "0р", "0р", "0р", "0р", "0р", "0р", "600р", "> -20р"};
        // With a site, row 9 again holds only the bill's thirtieth behind a >: -1400/30 truncates
        // to -46. Neither the salary nor row 3 is added.
        QTest::newRow("site without banner") << 2 << 4 << "1 " << qint64(400) << 0 << qint64(200) << false
            << QStringList{"400р", "0р", "500р", "0р", "0р", "0р", "0р", "1400р", "> -46р"};
        QTest::newRow("site with banner") << 2 << 0 << "1 " << qint64(450) << 0 << qint64(100) << true
            << QStringList{"450р", "0р", "200р", "0р", "0р", "0р", "0р", "1500р", "> -50р"};
    }
    void balanceRows()
    {
        QFETCH(int, level);
        QFETCH(int, career);
        QFETCH(QString, rooms);
        QFETCH(qint64, salary);
        QFETCH(int, rung);
        QFETCH(qint64, visitors);
        QFETCH(bool, banner);
        QFETCH(QStringList, expected);
        FakePlatform fake;
        Game game(fake);
        game.shell().settings.difficulty = level;
        game.shell().settings.career = career;
        game.figures().rooms = rooms;
        game.figures().jobRung = rung;
        game.shell().jobSalary = salary;
        // A negative visitors value means no site, so the online state stays as the fresh game has
        // it.
        if (visitors >= 0) {
            game.state().online.siteRegEnabled = {false, false, false};
            game.state().online.siteVisitors = visitors;
            if (banner)
                game.state().online.bannerTag = QStringLiteral("1");
        }
        // Opening tab 3 fills lbl1d..lbl9d, and each is read back as shown text with its р suffix.
        game.clickPanel(3);
        QStringList shown;
        for (int i = 1; i <= 9; ++i)
            shown << game.figureText(QStringLiteral("lbl%1d").arg(i));
        QCOMPARE(shown, expected);
    }

    void balanceWithBankStudiesAndCredit()
    {
        FakePlatform fake;
        Game game(fake);
        core::GameState &s = game.state();
        s.shell.settings.difficulty = 2;
        s.shell.figures.jobRung = 0;
        s.shell.jobSalary = 450;
        s.online.netJobSalary = 100;
        s.city.bank.depositGrowth = 3000;
        s.city.bank.debtGrowth = 600;
        // Both courses at their last day: the fees fall due tonight.
        s.shell.attendSchool = 5;
        s.shell.attendEnglish = 8;
        s.shell.shopCreditInstalment = 200;
        s.shell.shopCreditDays = 3;
        // Debt and deposit growth and the bill count by their thirtieth, while fees and the
        // instalment count whole: 450 + 100 - 600/30 + 3000/30 - 6000 - 200 - 1500/30 = -5620.
        game.clickPanel(3);
        QStringList shown;
        for (int i = 1; i <= 9; ++i)
            shown << game.figureText(QStringLiteral("lbl%1d").arg(i));
        QCOMPARE(shown, (QStringList{"450р", "100р", "0р", "600р", "3000р", "6000р", "200р", "1500р", "-5620р"}));

        // Two days left costs nothing yet; the fifth credit day is paid.
        s.shell.attendSchool = 4;
        s.shell.attendEnglish = 0;
        s.shell.shopCreditDays = 5;
        // This click closes the panel opened above, and the next reopens it so the rows are worked
        // out from the changed state.
        game.clickPanel(3);
        game.clickPanel(3);
        QCOMPARE(game.figureText(QStringLiteral("lbl6d")), QStringLiteral("0р"));
        QCOMPARE(game.figureText(QStringLiteral("lbl7d")), QStringLiteral("0р"));
    }

    // The daily average at the saturated debt and deposit growth: the largest debt growth
    // takes its thirtieth off, the largest deposit growth adds it.
    void averageAtTheSaturatedBalances()
    {
        FakePlatform fake;
        Game game(fake);
        core::GameState &s = game.state();
        s.shell.settings.difficulty = 0;   // no monthly bill
        s.shell.figures.jobRung = 0;
        s.shell.jobSalary = 450;
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        s.city.bank.debtGrowth = most;
        game.clickPanel(3);
        // most / 30 keeps the expected value inside qint64, so the game must give exactly this sum
        // at the largest debt growth.
        QCOMPARE(game.figureText(QStringLiteral("lbl9d")), core::num(450 - most / 30) + QStringLiteral("р"));
        // Closes the panel so the click below recomputes from the swapped balances.
        game.clickPanel(3);
        s.city.bank.debtGrowth = 0;
        s.city.bank.depositGrowth = most;
        game.clickPanel(3);
        QCOMPARE(game.figureText(QStringLiteral("lbl9d")), core::num(450 + most / 30) + QStringLiteral("р"));
    }

    void hugeSiteDoesNotOverflow()
    {
        FakePlatform fake;
        Game game(fake);
        game.state().online.siteRegEnabled = {false, false, false};
        game.state().online.siteVisitors = std::numeric_limits<qint64>::max() / 3;
        game.state().online.bannerTag = QStringLiteral("1");
        game.clickPanel(3);
        // With max/3 visitors and a banner, row 3 is expected to be max - 500, a value in range
        // and not a wrapped one.
        QCOMPARE(game.figureText(QStringLiteral("lbl3d")),
                 QString::number(std::numeric_limits<qint64>::max() - 500) + QStringLiteral("р"));
    }
};

// Runs every private slot as a test under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestPanels)
#include "test_core_panels.moc"
