/*
 * Drives the messenger window through the fake platform. Each test sets game state, dials in with
 * the taskbar's messenger icon, runs its checks inside the open messenger, then checks what is
 * left once the click returns. The click does not come back until the messenger is closed, which
 * is why each step ends by closing it (Escape, the close box, a hang-up or reject). The fake
 * platform counts the message boxes each step expects, and VERIFY_NO_SURPRISES ends each test by
 * checking those expectations.
 */
#include "core/game.h"
#include "core/online/browser.h"
#include "core/online/messenger.h"
#include "core/shell/clock.h"
#include "core/shell/desktop.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/computer/frminstall.h"
#include "ui/online/frmicq.h"
#include "ui/windows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

// Each test starts from a fresh game made in init and torn down in cleanup; icq() is the messenger
// dialog that the windows object keeps.
class TestMessengerWindow : public WindowTest {
    Q_OBJECT

    ui::FrmIcq *icq() { return windows->frmICQ; }
    // Dials from the taskbar's messenger icon; the step runs in the messenger, after its
    // activation.
    void dialIn(std::function<void()> step)
    {
        // The work is queued before the click because the click only returns once the messenger is
        // closed. The first dial tick runs, and the step is queued two turns deep, so it runs only
        // after the second tick.
        then([this, step] {
            game->browser().dialTick();
            then([step] { then(step); });
            game->browser().dialTick();
        });
        game->desktop().clickQuick(core::Quick::Messenger);
    }

private slots:
    void init()
    {
        setUp(Hidden);
        // Making the new game shows one box, expected here and then cleared, so each test counts
        // its own boxes from none.
        fake->expectBoxes(1);
        game->newGame(choiceFor(3));
        fake->boxes.clear();
        // Modem, hour and mail login are set before the clock resumes. The registration below
        // answers its prompt with an address on this login.
        game->figures().mod = QStringLiteral("U.S. Robotics ADSL");
        game->figures().oclock = 10;
        game->state().online.mailLogin = QStringLiteral("vasya");
        game->clock().resume();
    }
    void cleanup() { tearDown(); }

    // Register, log in, search a number, log out; Esc closes and the game clock runs.
    void registerLogInAndSearch()
    {
        bool inside = false;
        bool welcomeOverTheWindow = false;
        fake->expectBoxes(1);   // the welcome
        // Runs during the first box only and records whether the messenger was already visible
        // under it. It then unhooks itself, so later boxes leave the result alone.
        fake->duringBox = [&] {
            welcomeOverTheWindow = icq()->windowHandle() && icq()->windowHandle()->isVisible();
            fake->duringBox = nullptr;
        };
        dialIn([&] {
            QVERIFY(welcomeOverTheWindow);
            QVERIFY(icq()->isVisible());
            // While the messenger is open its clock timer runs and the shell clock is off; both
            // flip back once it closes, as checked after dialIn.
            QVERIFY(icq()->tmrCLOCK->isActive());
            QVERIFY(!game->shell().clock.enabled);
            // With no icqTag set, the first box is the welcome.
            QCOMPARE(fake->boxes.last().title, QStringLiteral("ICQ 2005"));
            QVERIFY(icq()->fmeLogin->isVisible());
            QVERIFY(!icq()->fmeContacts->isVisible());
            // Registration asks one question, answered here with an address, and shows one box;
            // the number it hands out is checked next.
            fake->inputAnswers = {QStringLiteral("vasya@pochtyrka.ru")};
            fake->expectBoxes(1);
            QTest::mouseClick(icq()->cmdReg, Qt::LeftButton);
            QCOMPARE(icq()->txtUin->text(), QStringLiteral("842673215"));
            QTest::keyClicks(icq()->txtPass, QStringLiteral("47015936"));
            // Enter in a box presses no button: the log-in is the button's alone.
            QTest::keyClick(icq()->txtPass, Qt::Key_Return);
            QVERIFY(icq()->fmeLogin->isVisible());
            fake->expectBoxes(1);
            QTest::mouseClick(icq()->cmdEnter, Qt::LeftButton);
            QVERIFY(icq()->fmeContacts->isVisible());
            QVERIFY(!icq()->fmeLogin->isVisible());
            QCOMPARE(icq()->fmeContacts->title(), QStringLiteral("842673215"));
            // The search field keeps digits only: typing 1^2 leaves 12.
            QTest::keyClicks(icq()->txtfind, QStringLiteral("1^2"));
            QCOMPARE(icq()->txtfind->text(), QStringLiteral("12"));
            // One random draw of 0.1 is queued for the connection attempt, which with it ends in
            // the box titled Недоступен.
            fake->draws({0.1});
            fake->expectBoxes(1);
            QTest::mouseClick(icq()->cmdSoed, Qt::LeftButton);
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Недоступен"));
            // Logging out returns to the login frame without closing the window.
            QTest::mouseClick(icq()->cmdExit, Qt::LeftButton);
            QVERIFY(icq()->fmeLogin->isVisible());
            // Set before Escape, since Escape closes the messenger and the click under dialIn then
            // returns.
            inside = true;
            QTest::keyClick(icq(), Qt::Key_Escape);
        });
        QVERIFY(inside);
        QVERIFY(!icq()->isVisible());
        QVERIFY(!icq()->tmrCLOCK->isActive());
        QVERIFY(game->shell().clock.enabled);
        // The closed messenger leaves no title in the first taskbar slot.
        QVERIFY(game->shell().taskbar[0].title.isEmpty());
        // Checks that the fake platform's expectations, the box counts among them, were all met.
        VERIFY_NO_SURPRISES(*fake);
    }

    // The close box closes it the same way; the hang-up hides it too.
    void closeBoxAndHangUp()
    {
        // With icqTag set the welcome box does not come, so no box is expected on opening.
        game->state().online.icqTag = QStringLiteral("1");
        dialIn([&] { icq()->close(); });
        QVERIFY(!icq()->isVisible());
        QVERIFY(game->shell().clock.enabled);
        // Dropping the connection from inside the messenger hides it and stops its clock timer as
        // well.
        dialIn([&] { game->dropConnection(); });
        QVERIFY(!icq()->isVisible());
        QVERIFY(!icq()->tmrCLOCK->isActive());
        VERIFY_NO_SURPRISES(*fake);
    }

    // The group's exploit downloads through the progress window over the messenger, which
    // stays on screen, logged in, and goes on with the hour the download took.
    void exploitDownloadsOverTheMessenger()
    {
        // The stolen number and password, group and member tags, console flag, search number, wife
        // figure, disc halves and hour set up the exploit's run; the checks at the end trace how
        // each of them changes.
        core::Online &o = game->state().online;
        o.icqTag = QStringLiteral("1");
        o.stolenUin = QStringLiteral("10000");
        o.stolenUinPassword = QStringLiteral("qwerty");
        o.groupTag = QStringLiteral("1");
        o.memberTag = QStringLiteral("1");
        o.consoleFlag = QStringLiteral("0");
        o.icqFind = QStringLiteral("13040");
        game->figures().wife = QStringLiteral("80");
        game->figures().discHalves = 4;
        game->shell().clock.hour = 10;
        // A one-millisecond tick lets each advance of the game timer below move the download on.
        windows->frmInstall->setTickInterval(1);
        bool downloading = false;
        bool messengerUnder = false;
        dialIn([&] {
            QTest::keyClicks(icq()->txtUin, QStringLiteral("10000"));
            QTest::keyClicks(icq()->txtPass, QStringLiteral("qwerty"));
            fake->expectBoxes(1);
            QTest::mouseClick(icq()->cmdEnter, Qt::LeftButton);
            // The connect click blocks while the progress window runs, so a timer polling every
            // millisecond is the only way to watch and drive it. Each poll that finds it visible
            // notes whether the messenger is still up with its contacts, then advances the game
            // timer one tick.
            QTimer watch;
            connect(&watch, &QTimer::timeout, this, [&] {
                if (windows->frmInstall->isVisible()) {
                    downloading = true;
                    messengerUnder = icq()->isVisible() && icq()->fmeContacts->isVisible();
                    ui::GameTimer::advance(1);   // the download's next tick
                }
            });
            watch.start(1);
            fake->expectBoxes(1);   // the chat
            QTest::mouseClick(icq()->cmdSoed, Qt::LeftButton);
            // Stopped before the checks, so no later poll advances the timer.
            watch.stop();
            QVERIFY(!windows->frmInstall->isVisible());
            QVERIFY(icq()->isVisible());
            QVERIFY(icq()->fmeContacts->isVisible());
            icq()->reject();
        });
        QVERIFY(downloading);
        QVERIFY(messengerUnder);
        QCOMPARE(o.consoleFlag, QStringLiteral("3"));
        QVERIFY(o.consoleProgram[20]);
        QCOMPARE(game->figures().discHalves, 2);
        QCOMPARE(game->shell().clock.hour, 11);
        VERIFY_NO_SURPRISES(*fake);
    }

    // The window before registration, with a number typed in, and logged in.
    void screenshot()
    {
        game->state().online.icqTag = QStringLiteral("1");
        dialIn([&] {
            auto shot = [&](const char *name) { saveShot(icq(), QLatin1String(name)); };
            shot("messenger-new.png");
            // The stored number and password match what is typed, so logIn below takes the player
            // to the contacts.
            game->state().online.icqUin = QStringLiteral("842673215");
            game->state().online.icqPassword = QStringLiteral("47015936");
            QTest::keyClicks(icq()->txtUin, QStringLiteral("842673215"));
            QTest::keyClicks(icq()->txtPass, QStringLiteral("47015936"));
            shot("messenger-login.png");
            fake->expectBoxes(1);
            // logIn is called on the messenger core directly instead of through the button; it
            // still shows one box.
            game->messenger().logIn();
            QTest::keyClicks(icq()->txtfind, QStringLiteral("153847230"));
            QVERIFY(icq()->fmeContacts->isVisible());
            shot("messenger-contacts.png");
            icq()->reject();
        });
        VERIFY_NO_SURPRISES(*fake);
    }
};

QTEST_MAIN(TestMessengerWindow)
#include "test_ui_messenger.moc"
