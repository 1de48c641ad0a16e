/*
 * Exercises the game clock through a started test game: hour rollover and its two-digit display,
 * the day change, frozen time in training, the event cooldown, speed buttons and timer intervals,
 * pausing and its effect on the menu, suspension, the guard against re-entry while a box is open,
 * danger pay and autosaving. Every test builds a fresh Started game over the fake platform, drives
 * time either with tick() directly or through timerFired(), and then checks shell state, displayed
 * figures or the fake's record.
 */
#include "core/shell/clock.h"
#include "core/game.h"
#include "core/shell/events.h"
#include "core/shell/menu.h"
#include "testgame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using core::Game;

namespace {

// A started game with no event draws, ticking hours with a quiet danger-pay draw.
struct Started : StartedGame {
    using StartedGame::StartedGame;
    // Arguments go straight to StartedGame; only the event cooldown is changed afterwards, so
    // hours ticked in a test show just the clock, the danger-pay draw and autosaving.
    Started(int level, int career = 0, int autosaveMode = 0, bool twoFiles = false)
        : StartedGame(level, career, autosaveMode, twoFiles)
    {
        game.shell().eventCooldown = core::Events::Cooldown;   // no event for ten days
    }
    // The default draw of 0.9 lies far above the 0.005 limit the dangerPay rows show, so an
    // ordinary hour pays nothing. The draw is scripted before the tick because the tick consumes
    // it.
    void hour(double draw = 0.9)
    {
        scriptQuietHour(fake, draw);
        game.clock().tick();
    }
};

} // namespace

class TestClock : public QObject {
    Q_OBJECT
private slots:
    // The rows cover the step from one digit to two (09 to 10) and 23 to 24, which shows that 24
    // is displayed before the day change rather than wrapping.
    void hourKeepsTwoDigits_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("next");
        QTest::newRow("08") << 8 << "09";
        QTest::newRow("09") << 9 << "10";
        QTest::newRow("12") << 12 << "13";
        QTest::newRow("23") << 23 << "24";
    }
    void hourKeepsTwoDigits()
    {
        QFETCH(int, hour);
        QFETCH(QString, next);
        Started s(2);
        // The hour is set directly, so each row starts from its own hour without ticking up to it.
        s.game.shell().clock.hour = hour;
        s.hour();
        QCOMPARE(s.game.figureText(QStringLiteral("lblTime1D")), next);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // From hour 24 one tick gives hour 01 on day 02. The day change is scripted with
    // scriptQuietDay rather than the hourly script.
    void hour24HandsOverToTheDayChange()
    {
        Started s(1);
        s.game.shell().clock.hour = 24;
        scriptQuietDay(s.fake);
        s.game.clock().tick();
        QCOMPARE(s.game.figureText(QStringLiteral("lblTime1D")), QStringLiteral("01"));
        QCOMPARE(s.game.figureText(QStringLiteral("lblDay")), QStringLiteral("02"));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // In level 0, thirty ticks leave the start values, hour 12 and day 01. No draws are scripted
    // here, yet the fake reports no surprises.
    void trainingTimeStandsStill()
    {
        Started s(0);
        for (int i = 0; i < 30; ++i)
            s.game.clock().tick();
        QCOMPARE(s.game.figureText(QStringLiteral("lblTime1D")), QStringLiteral("12"));
        QCOMPARE(s.game.figureText(QStringLiteral("lblDay")), QStringLiteral("01"));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // Even in level 0, where the hour stands still, the cooldown drops once per tick: 3, then 2,
    // then 1.
    void eventCooldownCountsEveryTick()
    {
        Started s(0);
        s.game.shell().eventCooldown = 3;
        s.game.clock().tick();
        s.game.clock().tick();
        QCOMPARE(s.game.shell().eventCooldown, 1);
    }

    // Button 0 slows and button 1 speeds up. Speeds 1 to 5 give intervals 2500, 2000, 1500, 1000
    // and 700. The lowest speed is 1 at level 2 but 2 at level 3, where "slower" is already off at
    // speed 2. At level 1, speed 5 turns "faster" off.
    void speedTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("newSpeed");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("slower");
        QTest::addColumn<bool>("faster");
        QTest::newRow("2 down to 1") << 2 << 2 << 0 << 1 << 2500 << false << true;
        QTest::newRow("1 up to 2") << 2 << 1 << 1 << 2 << 2000 << true << true;
        QTest::newRow("2 up to 3") << 1 << 2 << 1 << 3 << 1500 << true << true;
        QTest::newRow("3 up to 4") << 1 << 3 << 1 << 4 << 1000 << true << true;
        QTest::newRow("4 up to 5") << 1 << 4 << 1 << 5 << 700 << true << false;
        QTest::newRow("5 down to 4") << 1 << 5 << 0 << 4 << 1000 << true << true;
        QTest::newRow("level 3 down to 2") << 3 << 3 << 0 << 2 << 2000 << false << true;
    }
    void speedTable()
    {
        QFETCH(int, level);
        QFETCH(int, speed);
        QFETCH(int, button);
        QFETCH(int, newSpeed);
        QFETCH(int, interval);
        QFETCH(bool, slower);
        QFETCH(bool, faster);
        Started s(level);
        s.game.shell().clock.speed = speed;
        s.game.clock().clickSpeed(button);
        const core::Clock &c = s.game.shell().clock;
        QCOMPARE(c.speed, newSpeed);
        QCOMPARE(s.game.clock().timerInterval(), interval);
        QCOMPARE(c.speedDownEnabled, slower);
        QCOMPARE(c.speedUpEnabled, faster);
        // Whichever button is clicked, the timer is left running.
        QVERIFY(s.game.clock().timerRunning());
    }

    // Pausing stops the timer and switches off every menu entry. Resuming with the faster button
    // moves the speed from 2 to 3.
    void pauseAndResumeBySpeed()
    {
        Started s(2);
        s.game.clock().clickPause();
        QVERIFY(!s.game.clock().timerRunning());
        for (bool on : s.game.shell().menuEnabled)
            QVERIFY(!on);
        // Resuming with a speed button opens all eleven, the locked ones too.
        s.game.clock().clickSpeed(1);
        QVERIFY(s.game.clock().timerRunning());
        QCOMPARE(s.game.shell().clock.speed, 3);
        for (bool on : s.game.shell().menuEnabled)
            QVERIFY(on);
        // The next hour applies the access rules again.
        s.hour();
        // After one hour, entry 0 is off and entry 1 is on again.
        QVERIFY(!s.game.shell().menuEnabled[0]);
        QVERIFY(s.game.shell().menuEnabled[1]);
    }

    // A second pause resumes at the unchanged speed 2 and applies the access rules at once: entry
    // 9 is off and entry 3 is on. By contrast, a speed button leaves every entry on until the next
    // hour.
    void pauseAndResumeByPauseAppliesTheRules()
    {
        Started s(2);
        s.game.clock().clickPause();
        s.game.clock().clickPause();
        QVERIFY(s.game.clock().timerRunning());
        QCOMPARE(s.game.shell().clock.speed, 2);
        QVERIFY(!s.game.shell().menuEnabled[9]);
        QVERIFY(s.game.shell().menuEnabled[3]);
    }

    void suspendedClockDoesNotTick()
    {
        Started s(2);
        // While suspended, a timer firing leaves the hour at 12 and needs no script. After resume,
        // one firing advances it to 13.
        s.game.clock().suspend();
        QVERIFY(!s.game.clock().timerRunning());
        s.game.clock().timerFired();
        QCOMPARE(s.game.shell().clock.hour, 12);
        s.game.clock().resume();
        scriptQuietHour(s.fake);
        s.game.clock().timerFired();
        QCOMPARE(s.game.shell().clock.hour, 13);
    }

    // In career 4 a draw of 0.001 brings danger pay. With the fake blocked, its news opens a box,
    // and duringBox fires the timer twice while that box is open.
    void aTickIsNotReenteredWhileItsBoxIsOpen()
    {
        Started s(2, 4);
        s.fake.blocked = true;   // the danger-pay news goes to a box
        int nested = 0;
        s.fake.duringBox = [&] {
            ++nested;
            s.game.clock().timerFired();
            s.game.clock().timerFired();
        };
        scriptQuietHour(s.fake, 0.001);
        s.fake.expectBoxes(1);
        s.game.clock().timerFired();
        // The box appears once, and the hour has moved only to 13, so neither nested firing
        // ticked.
        QCOMPARE(nested, 1);
        QCOMPARE(s.game.shell().clock.hour, 13);
        VERIFY_NO_SURPRISES(s.fake);
        // Once it is over, the timer ticks again.
        s.fake.duringBox = nullptr;
        scriptQuietHour(s.fake);
        s.game.clock().timerFired();
        QCOMPARE(s.game.shell().clock.hour, 14);
    }

    // Career 4 pays while the draw is at most 0.005; 0.005 pays and 0.0051 does not. The payment
    // is 700 at levels 2 and 3 and 1200 at level 1. Career 2 gets nothing even at a draw of 0.
    void dangerPay_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("career");
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("pay");
        QTest::newRow("industry at the limit") << 2 << 4 << 0.005 << 700;
        QTest::newRow("industry just above") << 2 << 4 << 0.0051 << 0;
        QTest::newRow("industry, level 1") << 1 << 4 << 0.0 << 1200;
        QTest::newRow("industry, level 3") << 3 << 4 << 0.003 << 700;
        QTest::newRow("police never") << 2 << 2 << 0.0 << 0;
    }
    void dangerPay()
    {
        QFETCH(int, level);
        QFETCH(int, career);
        QFETCH(double, draw);
        QFETCH(int, pay);
        Started s(level, career);
        const qint64 before = s.game.figures().money;
        s.hour(draw);
        QCOMPARE(s.game.figures().money, before + pay);
        // A payment also puts its amount into the strip and sets the strip's height to 50.
        if (pay) {
            QCOMPARE(s.game.shell().strip.text,
                     QStringLiteral("Вам выплатили %1 рублей за опасную работу").arg(pay));
            QCOMPARE(s.game.shell().strip.height, 50);
        }
        VERIFY_NO_SURPRISES(s.fake);
    }

    // Each row lists the threshold for levels 1 to 3; for example, mode 2 gives 300, 900 and 900.
    // Level 0 or mode 0 gives 0 in every case.
    void autosaveThresholds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("byLevel");
        QTest::newRow("1") << 1 << QList<int>{120, 600, 1200};
        QTest::newRow("2") << 2 << QList<int>{300, 900, 900};
        QTest::newRow("3") << 3 << QList<int>{600, 1200, 1200};
        QTest::newRow("4") << 4 << QList<int>{900, 900, 900};
        QTest::newRow("5") << 5 << QList<int>{1200, 1200, 1200};
    }
    void autosaveThresholds()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, byLevel);
        for (int level = 1; level <= 3; ++level)
            QCOMPARE(core::GameClock::autosaveThreshold(mode, level), byLevel[level - 1]);
        QCOMPARE(core::GameClock::autosaveThreshold(mode, 0), 0);
        QCOMPARE(core::GameClock::autosaveThreshold(0, 2), 0);
    }

    void autosaveAlternatesSlotsAndTellsOfSuccess()
    {
        // Mode 1 at level 1 gives a threshold of 120, as the mode 1 row shows.
        Started s(1, 0, 1, true);   // every 120 hours, into two slots
        const QDir saves(s.fake.saves);
        // Hourly ticks only: the hour is held below midnight.
        auto hours = [&](int n) {
            for (int i = 0; i < n; ++i) {
                // The hour is reset to 1 before each tick, so the tick never reaches 24, and the
                // cooldown is reset so that no event can start.
                s.game.shell().clock.hour = 1;
                s.game.shell().eventCooldown = core::Events::Cooldown;   // and no event
                s.hour();
            }
        };
        // After 119 hours there is no save folder yet. The 120th hour writes slot 1, reports
        // success in the strip, moves the slot to 2 and clears autosaveDue.
        hours(119);
        QVERIFY(!saves.exists());
        hours(1);
        QVERIFY(saves.exists(QStringLiteral("Автосохр. 1.svh")));
        QVERIFY(!saves.exists(QStringLiteral("Автосохр. 2.svh")));
        QCOMPARE(s.game.shell().strip.text, QStringLiteral("Автосохранение прошло успешно"));
        QCOMPARE(s.game.shell().settings.autosaveSlot, 2);
        QVERIFY(!s.game.shell().autosaveDue);
        // After the strip is closed, another 120 hours write file 2 and move the slot back to 1.
        s.game.closeStrip();
        hours(120);
        QVERIFY(saves.exists(QStringLiteral("Автосохр. 2.svh")));
        QCOMPARE(s.game.shell().settings.autosaveSlot, 1);
        VERIFY_NO_SURPRISES(s.fake);
    }

    void autosaveNeverMovesWithModeZero()
    {
        // With autosave mode 0 the threshold is 0, and eleven hours leave the counter untouched at
        // 0.
        Started s(1);
        for (int i = 0; i < 11; ++i)
            s.hour();
        QCOMPARE(s.game.shell().autosaveTicks, 0);
    }

    void failedAutosaveIsReportedOnceAndTriedAgain()
    {
        // Level 2 in mode 1 gives 600.
        Started s(2, 0, 1);   // 600 hours
        // The saves folder cannot be made: a file stands where its parent should be.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        s.fake.saves = blocker.fileName() + QStringLiteral("/saves");
        // At 599 the next hour reaches the threshold. Hour 5 keeps that tick well away from the
        // day change.
        s.game.shell().autosaveTicks = 599;
        s.game.shell().clock.hour = 5;
        s.fake.expectBoxes(1);
        s.hour();
        // A failed save shows a single error box, clears autosaveDue, resets the counter to 0,
        // leaves the strip hidden and keeps the slot at 0.
        QCOMPARE(s.fake.boxes.size(), 1);
        QCOMPARE(s.fake.boxes[0].text, QStringLiteral("Возникла ошибка! Обратитесь к автору игры"));
        QCOMPARE(s.fake.boxes[0].title, QStringLiteral("Ошибка"));
        QVERIFY(!s.game.shell().autosaveDue);
        QCOMPARE(s.game.shell().autosaveTicks, 0);
        QVERIFY(!s.game.shell().strip.visible);
        QCOMPARE(s.game.shell().settings.autosaveSlot, 0);
        // A second hour adds no box, because the counter restarted from 0.
        s.hour();
        QCOMPARE(s.fake.boxes.size(), 1);
        // Once the folder can be made, the next threshold saves.
        s.fake.saves = dir.filePath(QStringLiteral("saves"));
        s.game.shell().autosaveTicks = 599;
        s.hour();
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("saves/Автосохр. 1.svh"))));
        QCOMPARE(s.game.shell().strip.text, QStringLiteral("Автосохранение прошло успешно"));
        VERIFY_NO_SURPRISES(s.fake);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "test_core_clock.moc"
