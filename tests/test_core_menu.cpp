/*
 * These tests drive the menu controller of a started game through its figures, clock and shell
 * state. They cover which entries `updateAccess` enables from intellect halves, square metres and
 * job rung, and how a paused, suspended or loading game limits that. Opening an entry can ask a
 * question, show a first-visit introduction, play a sound, stop the game clock, request a window
 * through `Game::windowRequested` and label taskbar buttons. The `Started` fixture records each
 * requested window and answers the request, so a test can check the exact sequence. The message
 * boxes, their answers and the sounds go through the fixture's fake.
 */
#include "core/shell/clock.h"
#include "core/game.h"
#include "core/shell/menu.h"
#include "testgame.h"

#include <QSignalSpy>
#include <QTest>

using core::Game;
using core::WindowId;

namespace {

// A started game whose windows answer and are noted.
struct Started : StartedGame {
    // Every window id requested through `windowRequested`, in request order, so tests compare
    // whole sequences.
    QList<WindowId> shown;
    // Written into `*handled` for each request; setting it false makes the game see a window that
    // could not be shown.
    bool windowsExist = true;
    Started()
    {
        // The game is both sender and context object, so the connection lives exactly as long as
        // the game inside this fixture.
        QObject::connect(&game, &Game::windowRequested, &game, [this](WindowId id, bool *handled) {
            shown << id;
            *handled = windowsExist;
        });
    }
};

} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void accessByFigure_data()
    {
        // The value is stored as intellect halves, so the row with 80 means an authority of 40.
        QTest::addColumn<qint64>("authorityHalves");
        QTest::addColumn<int>("occupied");
        QTest::addColumn<int>("rung");
        QTest::addColumn<QList<bool>>("entries0279");
        // Each figure sits just under its threshold here (79 halves, 29 m², rung 2), so all four
        // checked entries stay off. The other rows raise one figure each: 80 halves turns on entry
        // 9, 30 m² turns on entry 7, and rung 3 or rung 9 turns on entries 0 and 2.
        QTest::newRow("nothing yet") << qint64(79) << 29 << 2 << QList<bool>{false, false, false, false};
        QTest::newRow("authority 40") << qint64(80) << 0 << 0 << QList<bool>{false, false, false, true};
        QTest::newRow("30 square metres") << qint64(0) << 30 << 0 << QList<bool>{false, false, true, false};
        QTest::newRow("rung 3") << qint64(0) << 0 << 3 << QList<bool>{true, true, false, false};
        QTest::newRow("pirate") << qint64(0) << 0 << 9 << QList<bool>{true, true, false, false};
    }
    void accessByFigure()
    {
        QFETCH(qint64, authorityHalves);
        QFETCH(int, occupied);
        QFETCH(int, rung);
        QFETCH(QList<bool>, entries0279);
        Started s;
        s.game.figures().intellectHalves = authorityHalves;
        s.game.figures().m2 = occupied;
        s.game.figures().jobRung = rung;
        s.game.menu().updateAccess();
        const auto &on = s.game.shell().menuEnabled;
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE((QList<bool>{on[0], on[2], on[7], on[9]}), entries0279);
        // The remaining entries are on whatever the figures are.
        QVERIFY(on[1] && on[3] && on[4] && on[5] && on[6] && on[8] && on[10]);
    }

    // With 100 halves entry 9 qualifies, but a paused clock keeps it off. Resuming applies the
    // rules by itself. After `suspend`, an explicit update leaves entry 9 on even though the
    // figures no longer qualify.
    void pausedOrStoppedClockLeavesTheMenu()
    {
        Started s;
        s.game.figures().intellectHalves = 100;
        s.game.clock().clickPause();
        s.game.menu().updateAccess();
        QVERIFY(!s.game.shell().menuEnabled[9]);
        s.game.clock().clickPause();   // resuming applies the rules
        QVERIFY(s.game.shell().menuEnabled[9]);
        s.game.figures().intellectHalves = 0;
        s.game.clock().suspend();
        s.game.menu().updateAccess();
        QVERIFY(s.game.shell().menuEnabled[9]);
    }

    // While the SaveOpen window is visible, an update only removes entries. Entry 9 qualifies yet
    // stays off, and entry 0 loses access because rung 0 is below 3.
    void loadingSwitchesOffButNotOn()
    {
        Started s;
        s.game.setVisible(WindowId::SaveOpen, true);
        s.game.figures().intellectHalves = 100;
        s.game.figures().jobRung = 0;
        s.game.menu().setAllEnabled(true);
        s.game.shell().menuEnabled[9] = false;
        s.game.menu().updateAccess();
        QVERIFY(!s.game.shell().menuEnabled[9]);   // not switched on
        QVERIFY(!s.game.shell().menuEnabled[0]);   // switched off
    }

    void taxi_data()
    {
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<qint64>("cashAfter");
        // The fare is exactly 800: 800 pays and leaves 0, 799 is refused and keeps its cash, and
        // declining keeps any amount.
        QTest::newRow("exactly 800") << qint64(800) << core::mb::AnswerYes << true << qint64(0);
        QTest::newRow("short of it") << qint64(799) << core::mb::AnswerYes << false << qint64(799);
        QTest::newRow("declined") << qint64(5000) << core::mb::AnswerNo << false << qint64(5000);
    }
    void taxi()
    {
        QFETCH(qint64, cash);
        QFETCH(int, answer);
        QFETCH(bool, opens);
        QFETCH(qint64, cashAfter);
        Started s;
        s.game.figures().money = cash;
        s.fake.answer(answer);
        // An extra box is expected only when the player accepts but holds less than the fare.
        if (answer == core::mb::AnswerYes && !opens)
            s.fake.expectBoxes(1);   // no money
        s.game.menu().open(5);
        VERIFY_NO_SURPRISES(s.fake);
        // In every row the first box is the taxi question itself.
        QCOMPARE(s.fake.boxes[0].title, QStringLiteral("Взять такси?"));
        QCOMPARE(s.fake.boxes[0].style, 36);
        QCOMPARE(s.fake.boxes[0].text,
                 QStringLiteral("Чтобы доехать до банка, вам необходимо средство передвижения.\n\nСтоимость такси - 800 рублей. Вы хотите взять такси?"));
        QCOMPARE(s.game.figures().money, cashAfter);
        // The bank is requested only when the fare was paid.
        QCOMPARE(s.shown, opens ? QList<WindowId>{WindowId::Bank} : QList<WindowId>{});
        // Without a trip the first taskbar button stays hidden; with one, it carries the bank's
        // title.
        if (!opens)
            QVERIFY(!s.game.shell().taskbar[0].visible);
        else
            QCOMPARE(s.game.shell().taskbar[0].title, QStringLiteral("Сбербанк РФ"));
    }

    // A car level of 1 skips the taxi question: the bank opens with the Command sound and no box.
    void carOwnersGoStraightToTheBank()
    {
        Started s;
        s.game.state().city.carLevel = 1;
        s.game.menu().open(5);
        QCOMPARE(s.shown, QList<WindowId>{WindowId::Bank});
        QCOMPARE(s.fake.sounds, QList<core::Sound>{core::Sound::Command});
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A status of 29 is one under the required 30. The box appears, no window is requested, the
    // game clock keeps running and the taskbar is untouched. At exactly 30 the console opens and
    // stops the game clock.
    void hackerConsoleNeedsThirtyPercent()
    {
        Started s;
        s.game.figures().status = 29;
        s.fake.expectBoxes(1);
        s.game.menu().open(6);
        QCOMPARE(s.fake.boxes[0].text, QStringLiteral("У вас пока мало опыта! Вы должны иметь хотя бы 30% опыта!"));
        QCOMPARE(s.fake.boxes[0].title, QStringLiteral("Не хватает опыта!"));
        QVERIFY(s.shown.isEmpty());
        QVERIFY(s.game.clock().timerRunning());
        QVERIFY(!s.game.shell().taskbar[0].visible);
        s.game.figures().status = 30;
        s.game.menu().open(6);
        QCOMPARE(s.shown, QList<WindowId>{WindowId::Xacker});
        QVERIFY(!s.game.clock().timerRunning());   // the console keeps its own time
        QCOMPARE(s.game.shell().taskbar[0].title, QStringLiteral("Хаканье всех"));
        QCOMPARE(s.game.shell().taskbar[0].icon, QStringLiteral("X"));
    }

    // An empty modem figure blocks entry 10. Once a modem is set, the dialup window opens with two
    // taskbar buttons, and the dial button is in front.
    void noModemNoInternet()
    {
        Started s;
        s.fake.expectBoxes(1);
        s.game.menu().open(10);
        QCOMPARE(s.fake.boxes[0].text, QStringLiteral("Модем в системе не обнаружен"));
        QCOMPARE(s.fake.boxes[0].title, QStringLiteral("Нет модема"));
        QVERIFY(s.shown.isEmpty());
        QVERIFY(!s.game.shell().taskbar[0].visible);
        s.game.figures().mod = QStringLiteral("Модем  56k");
        s.game.menu().open(10);
        QCOMPARE(s.shown, QList<WindowId>{WindowId::Dialup});
        const auto &bar = s.game.shell().taskbar;
        QCOMPARE(bar[0].title, QStringLiteral("Браузер Opera"));
        QCOMPARE(bar[1].title, QStringLiteral("Набор номера"));
        QCOMPARE(bar[1].icon, QStringLiteral("Dial"));
        QVERIFY(!bar[0].front && bar[1].front && bar[1].visible);
    }

    // Rung 3 enables entry 0. Each of entries 0, 3 and 8 is opened twice, yet only three boxes
    // appear in total, so each introduction shows once.
    void introductionsAppearOnce()
    {
        Started s;
        s.game.figures().jobRung = 3;
        s.fake.expectBoxes(3);
        for (int i : {0, 3, 8}) {
            s.game.menu().open(i);
            // Opening can stop the game clock (entry 0 does), so it is resumed before the next
            // open.
            s.game.clock().resume();
            s.game.menu().open(i);
            s.game.clock().resume();
        }
        VERIFY_NO_SURPRISES(s.fake);
        QCOMPARE(s.fake.boxes.size(), 3);
        QCOMPARE(s.fake.boxes[0].title, QStringLiteral("Время не идёт"));
        QCOMPARE(s.fake.boxes[1].title, QStringLiteral("Заработать денег"));
        QCOMPARE(s.fake.boxes[2].title, QStringLiteral("Информация"));
        // The introduction text separates paragraphs with CR LF pairs.
        QVERIFY(s.fake.boxes[2].text.contains(QStringLiteral("для дома.\r\n\r\nКрутизна")));
    }

    // The first visit to the shops is silent; only later visits play the Command sound.
    void shopsClickOnlyFromTheSecondVisit()
    {
        Started s;
        s.game.menu().open(1);
        QVERIFY(s.fake.sounds.isEmpty());
        s.game.menu().open(1);
        QCOMPARE(s.fake.sounds, QList<core::Sound>{core::Sound::Command});
    }

    void entriesFillTheTaskbar_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<bool>("clockRuns");
        // Only the computer entry stops the game clock. Entries 5, 6 and 10 have their own gates
        // and are tested above.
        QTest::newRow("computer") << 0 << "Дела по компу" << "A" << WindowId::Computers << false;
        QTest::newRow("shops") << 1 << "Потратить деньги" << "Waste" << WindowId::Shopes << true;
        QTest::newRow("disc") << 2 << "Компакт-диск D:" << "Disc2" << WindowId::Programs << true;
        QTest::newRow("work") << 3 << "Заработать денег" << "Work" << WindowId::Job << true;
        QTest::newRow("school") << 4 << "Учение в школах" << "Books" << WindowId::Teech << true;
        QTest::newRow("house") << 7 << "Недвижимость" << "Off" << WindowId::House << true;
        QTest::newRow("things") << 8 << "Мебель и техника" << "CAMERA" << WindowId::Things << true;
        QTest::newRow("races") << 9 << "Хобби: гонки" << "Car" << WindowId::Hobby << true;
    }
    void entriesFillTheTaskbar()
    {
        QFETCH(int, entry);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(WindowId, window);
        QFETCH(bool, clockRuns);
        Started s;
        s.fake.expectBoxes(1);   // a first-visit introduction, where there is one
        // A panel is opened first so the test can check that opening an entry closes it
        // (`openPanel` becomes -1).
        s.game.clickPanel(1);
        s.game.menu().open(entry);
        QCOMPARE(s.shown, QList<WindowId>{window});
        const core::TaskButton &b = s.game.shell().taskbar[0];
        QVERIFY(b.visible && b.iconVisible);
        QCOMPARE(b.title, title);
        QCOMPARE(b.icon, icon);
        QCOMPARE(s.game.clock().timerRunning(), clockRuns);
        QCOMPARE(s.game.shell().openPanel, -1);
        // The disc entry adds a second button asking for the disc, and that button, not the first,
        // comes to the front.
        if (entry == 2) {
            QCOMPARE(s.game.shell().taskbar[1].title, QStringLiteral("Вставьте диск"));
            QVERIFY(!b.front);
        }
    }

    // The visited flag skips the introduction. The request is still made and recorded, but when it
    // goes unhandled the taskbar stays hidden and the clock keeps running.
    void aWindowThatIsNotThereLeavesNoTrace()
    {
        Started s;
        s.windowsExist = false;
        s.game.state().city.visitedComputers = true;
        s.game.menu().open(0);
        QCOMPARE(s.shown, QList<WindowId>{WindowId::Computers});
        QVERIFY(!s.game.shell().taskbar[0].visible);
        QVERIFY(s.game.clock().timerRunning());
    }

    // Hovering 5 after 4 clears 4, but hovering 4 again leaves 5 lit; `clearHighlight` clears
    // both.
    void hoverHighlightsAndClearsOnlyThePrevious()
    {
        Started s;
        auto &hl = s.game.shell().menuHighlight;
        s.game.menu().hover(4);
        s.game.menu().hover(5);
        QVERIFY(!hl[4] && hl[5]);
        s.game.menu().hover(4);
        QVERIFY(hl[4] && hl[5]);
        s.game.menu().clearHighlight();
        QVERIFY(!hl[4] && !hl[5]);
    }
};

// Runs the test class under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestMenu)
#include "test_core_menu.moc"
