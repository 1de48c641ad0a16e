/*
 * Tests two offers steps. showInstall fills the progress window from the shell's install job and
 * asks the game to show it. advanceClock moves the clock on by the install's minutes and, past
 * midnight, runs the day change. Each test builds a Game over a FakePlatform, sets shell and
 * session fields directly and calls one Offers method. It then checks what the windowRequested
 * handler captured at the moment of the request, or what the shell holds afterwards. The last test
 * fires the clock timer from inside the message boxes of the day change's tick.
 */
#include "core/shell/clock.h"
#include "core/game.h"
#include "core/shell/offers.h"
#include "core/text.h"
#include "fakeplatform.h"

#include <QTest>
#include <functional>

using core::Game;
using core::WindowId;

// Lets WindowId serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(core::WindowId)

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    // The progress window is set up for the job and shown over the window that started it.
    void showInstall_data()
    {
        QTest::addColumn<bool>("programs");
        QTest::addColumn<bool>("xacker");
        QTest::addColumn<WindowId>("owner");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("clockRuns");
        const QString install = QStringLiteral("Идёт инсталлирование программы. Подождите...");
        const QString download = QStringLiteral("Идёт перекачка программы. Подождите...");
        const QString downloadCaption = QStringLiteral("Перекачка файлов");
        // With the disc browser visible the job is an install and the clock stops; otherwise it is
        // a download owned by the console or the browser, and the clock keeps running.
        QTest::newRow("install from the disc browser") << true << false << WindowId::Programs
                                                       << install << QString() << false;
        // When both the disc browser and the console are visible, the disc browser wins.
        QTest::newRow("disc browser before the console") << true << true << WindowId::Programs
                                                         << install << QString() << false;
        // Only the console being visible makes it the owner; with neither window visible, the
        // browser owns the download.
        QTest::newRow("download in the console") << false << true << WindowId::Xacker << download
                                                 << downloadCaption << true;
        QTest::newRow("download in the browser") << false << false << WindowId::Internet
                                                 << download << downloadCaption << true;
    }
    void showInstall()
    {
        QFETCH(bool, programs);
        QFETCH(bool, xacker);
        QFETCH(WindowId, owner);
        QFETCH(QString, status);
        QFETCH(QString, caption);
        QFETCH(bool, clockRuns);
        FakePlatform fake;
        Game game(fake);
        game.shell().clock.enabled = true;
        game.shell().installMinutes = 240;
        game.shell().installJob = 7;
        // Starts from a wide bar so the check below shows that showInstall resets it to 15.
        game.session().install.barWidth = 5915;
        game.setVisible(WindowId::Programs, programs);
        game.setVisible(WindowId::Xacker, xacker);
        QList<WindowId> shown;
        core::InstallWindow seen;
        // Captured inside the handler, so it records the clock while the window is being shown
        // rather than after showInstall returns.
        bool clockWhileShown = true;
        // Copies the install window at request time and marks the request handled, so the checks
        // see the state the window was opened with.
        connect(&game, &Game::windowRequested, this, [&](WindowId id, bool *handled) {
            shown << id;
            seen = game.session().install;
            clockWhileShown = game.shell().clock.enabled;
            *handled = true;
        });
        game.offers().showInstall();
        QCOMPARE(shown, QList<WindowId>{WindowId::Install});
        QCOMPARE(seen.barWidth, 15);
        // The length text is built from installMinutes, here 240.
        QCOMPARE(seen.length, QStringLiteral("240 минут"));
        QVERIFY(seen.timerEnabled);
        QCOMPARE(seen.owner, owner);
        QCOMPARE(seen.status, status);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(clockWhileShown, clockRuns);
        // The job and its length are the caller's and the window's.
        QCOMPARE(game.shell().installMinutes, 240);
        QCOMPARE(game.shell().installJob, 7);
        VERIFY_NO_SURPRISES(fake);
    }

    // Hours past midnight are dropped: one day change, and the hour starts again at 1.
    void advanceClock_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("expHour");
        QTest::addColumn<int>("days");
        // The new hour is hour + minutes / 60: 5 + 60 / 60 = 6, with no day change.
        QTest::newRow("05 and 60") << 5 << 60 << 6 << 0;
        QTest::newRow("09 and 60") << 9 << 60 << 10 << 0;
        QTest::newRow("01 and 180") << 1 << 180 << 4 << 0;
        QTest::newRow("19 and 240") << 19 << 240 << 23 << 0;
        // 20 + 240 / 60 = 24 counts as midnight: one day passes and the hour restarts at 1.
        QTest::newRow("20 and 240 reaches 24") << 20 << 240 << 1 << 1;
        QTest::newRow("22 and 120") << 22 << 120 << 1 << 1;
        // 23 + 4 = 27 still gives hour 1 and one day; the extra hours are dropped.
        QTest::newRow("23 and 240") << 23 << 240 << 1 << 1;
    }
    void advanceClock()
    {
        QFETCH(int, hour);
        QFETCH(int, minutes);
        QFETCH(int, expHour);
        QFETCH(int, days);
        FakePlatform fake;
        Game game(fake);
        game.shell().settings.difficulty = 2;
        game.shell().clock.hour = hour;
        game.shell().clock.day = 10;
        game.shell().installMinutes = minutes;
        // A high cooldown makes the tick visible: it drops by exactly one when a day passes.
        game.shell().eventCooldown = 100;
        game.offers().advanceClock();
        QCOMPARE(game.shell().clock.hour, expHour);
        QCOMPARE(game.shell().clock.day, 10 + days);
        // The clock label shows the new hour in two-digit form.
        QCOMPARE(game.figureText(QStringLiteral("lblTime1D")), core::twoDigits(expHour));
        // The tick ends with the event step; without a day change no tick runs at all.
        QCOMPARE(game.shell().eventCooldown, 100 - days);
        QCOMPARE(game.shell().installMinutes, minutes);
    }

    // The clock's own timer keeps firing behind the boxes of the day change's tick.
    void theTimerDoesNotTickInsideTheAdvancedTick()
    {
        // Calls onBox before every message box, so code can run while a box would be on screen.
        struct Platform : FakePlatform {
            std::function<void()> onBox;
            int messageBox(const QString &text, int style, const QString &title) override
            {
                if (onBox)
                    onBox();
                return FakePlatform::messageBox(text, style, title);
            }
        } fake;
        Game game(fake);
        game.shell().settings.difficulty = 2;
        game.shell().clock.enabled = true;
        game.shell().clock.hour = 23;
        game.shell().installMinutes = 120;
        // Used together with the scripted draws so that the day change's tick shows exactly two
        // boxes.
        game.shell().eventCooldown = 1;
        // Each box fires the clock's timer re-entrantly, in the middle of advanceClock.
        fake.onBox = [&] { game.clock().timerFired(); };
        fake.draws({0.9, 0.9, 0.9, 0.11});   // a quiet day, then free money: two boxes
        fake.expectBoxes(2);
        game.offers().advanceClock();
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(game.shell().clock.hour, 1);
        // Once the re-entrant timer calls are over, time must not be left held.
        QVERIFY(!game.timeHeld());
    }
};

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestInstall)
#include "test_core_install.moc"
