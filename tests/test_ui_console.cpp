/*
 * Exercises the hacker console window together with the game's console logic, the dial-up, the
 * menu and the clock. The console and the dial-up run while open calls are in progress, so each
 * test hands its steps to then() before the call that shows the window, such as
 * game->menu().open(6), and checks after that call that a done flag was set. Random draws are
 * supplied through fake->draws before the steps that take them, and boxes are expected or answered
 * through fake. init starts a new game with fixed figures, tools, login and password, so every
 * readout in the tests is predictable.
 */
#include "core/game.h"
#include "core/online/browser.h"
#include "core/online/console.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/online/frmdialup.h"
#include "ui/online/frmsud.h"
#include "ui/online/frmxacker.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

class TestConsoleWindow : public WindowTest {
    Q_OBJECT

    ui::FrmXacker *console() { return windows->frmXacker; }
    // Programs are the "cmdProga(n)" buttons, addressed by their array index.
    QPushButton *program(int index) { return ::find<QPushButton>(console(), ui::item("cmdProga", index)); }
    // Types a command and presses Enter.
    void command(const QString &text)
    {
        // Selects the old text first so the typed command replaces it.
        console()->txtCmd->selectAll();
        QTest::keyClicks(console()->txtCmd, text);
        QTest::keyClick(console()->txtCmd, Qt::Key_Return);
    }
    // Plays the program's stages, each tick drawing r.
    void play(double r)
    {
        // Runs at most six ticks and stops as soon as the hack timer stops; each tick gets one
        // draw r before hackTimerFired uses it.
        for (int i = 0; i < 6 && console()->tmrHack->isActive(); ++i) {
            fake->draws({r});
            game->console().hackTimerFired();
        }
    }
    QString readout() { return console()->lblStatus->toPlainText(); }
    // Dials from the console; the dial-up connects at its second step.
    void dial()
    {
        // The ticks are handed to then() before dial(), because the dial-up window must be up when
        // they run.
        then([this] {
            game->browser().dialTick();
            game->browser().dialTick();
        });
        game->console().dial();
    }

private slots:
    void init()
    {
        setUp(Hidden);
        // New game raises one box; the record is cleared afterwards so tests count only their own
        // boxes.
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        fake->boxes.clear();
        core::Figures &f = game->figures();
        f.mod = QStringLiteral("U.S. Robotics ADSL");
        // Ten makes the first readout "10" and the one after a clock tick "9".
        f.oclock = 10;
        f.status = 100;
        game->state().online.hackToolBought = {true, false, false, true, true, false};
        game->state().computer.osCode = 6;
        // The victim's password is what Ririze reveals at the end of its run.
        game->state().online.victimLogin = QStringLiteral("VASYA");
        game->state().online.victimPassword = QStringLiteral("qwerty12");
        game->clock().resume();
    }
    void cleanup() { tearDown(); }

    // Open, dial, run a program to its end, hang up.
    void session()
    {
        // Set only on the callback's last step, so a callback that never ran or stopped early
        // fails QVERIFY(done).
        bool done = false;
        then([&] {
            QVERIFY(console()->isVisible());
            QCOMPARE(console()->lblIPD->text(), QStringLiteral("127.0.0.1"));
            QCOMPARE(console()->lblDialD->text(), QStringLiteral("оффлайн"));
            QCOMPARE(console()->CmdDial->text(), QStringLiteral("Подключиться"));
            // The hand is for the console's own buttons, not for its programs.
            QVERIFY(console()->CmdDial->testAttribute(Qt::WA_SetCursor));
            QVERIFY(!program(1)->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(console()->lblOclockD->text(), QStringLiteral("10"));
            QCOMPARE(console()->txtCmd->text(), QStringLiteral("help"));
            QCOMPARE(readout(), QStringLiteral(" > Сеть недоступна"));
            QCOMPARE(program(1)->text(), QStringLiteral("Ririze"));
            QVERIFY(program(1)->isEnabled() && program(5)->isEnabled() && program(10)->isEnabled());
            // Programs 15 and 25 start disabled, while 20 is enabled.
            QVERIFY(!program(15)->isEnabled() && !program(25)->isEnabled());
            QVERIFY(program(20)->isEnabled());   // the compiler, below the top level
            QVERIFY(!::find<QPushButton>(console(), QStringLiteral("cmd1(0)"))->isVisible());

            // A nested step for the dial-up window that CmdDial opens; two ticks connect it.
            then([&] {
                QVERIFY(windows->frmDialup->isVisible());
                game->browser().dialTick();
                game->browser().dialTick();
            });
            QTest::mouseClick(console()->CmdDial, Qt::LeftButton);
            QVERIFY(!windows->frmDialup->isVisible());
            QCOMPARE(console()->lblDialD->text(), QStringLiteral("онлайн"));
            QCOMPARE(console()->CmdDial->text(), QStringLiteral("Отключиться"));
            QCOMPARE(console()->lblIPD->text(), QStringLiteral("144.154.32.2"));
            QCOMPARE(readout(), QStringLiteral(" > Выберите программму"));
            QVERIFY(console()->TmrOclock->isActive());

            QTest::mouseClick(program(1), Qt::LeftButton);
            QCOMPARE(readout(), QStringLiteral("Ririze\n-------------\nВведите e-mail:"));
            command(QStringLiteral("vasya@pochtyrka.ru"));
            QVERIFY(console()->tmrHack->isActive());
            // The hack timer ticks every 5000 ms.
            QCOMPARE(console()->tmrHack->interval(), 5000);
            // The readout shows the e-mail in upper case and the password set in init.
            play(0.3);
            QCOMPARE(readout(), QStringLiteral(" > Ririze\n-------------\nВведите e-mail: VASYA@POCHTYRKA.RU\n"
                                               "Поиск POP сервера...\nПароль - qwerty12"));
            QVERIFY(!console()->tmrHack->isActive());
            // The command line keeps what was typed after the run.
            QCOMPARE(console()->txtCmd->text(), QStringLiteral("vasya@pochtyrka.ru"));

            // One clock tick lowers the figure from 10 to 9.
            game->console().clockTimerFired();
            QCOMPARE(console()->lblOclockD->text(), QStringLiteral("9"));
            done = true;
            QTest::mouseClick(console()->CmdDial, Qt::LeftButton);   // hangs up and leaves
        });
        // This draw is supplied for open(6).
        fake->draws({0.5});
        game->menu().open(6);
        QVERIFY(done);
        QVERIFY(!console()->isVisible());
        // Leaving stops the console's clock timer, re-enables the game clock, hides the first
        // taskbar entry and resets the IP and command line.
        QVERIFY(!console()->TmrOclock->isActive());
        QVERIFY(game->shell().clock.enabled);
        QVERIFY(!game->shell().taskbar[0].visible);
        QCOMPARE(console()->lblIPD->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(console()->txtCmd->text(), QStringLiteral("help"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // The dial-up window comes up in front, over the window the player dials from,
    // whichever of the browser and the console dialled before.
    void dialUpComesOverItsCaller_data()
    {
        QTest::addColumn<QStringList>("callers");
        QTest::newRow("console") << QStringList{"console"};
        // Rows differ in which caller dials first, so stale stacking from an earlier caller would
        // show up.
        QTest::newRow("browser, then console") << QStringList{"browser", "console"};
        QTest::newRow("console, then browser") << QStringList{"console", "browser"};
    }
    void dialUpComesOverItsCaller()
    {
        QFETCH(QStringList, callers);
        readyToDial();
        QWidget *dialup = windows->frmDialup;
        // Without a window manager a window shown again keeps its old place in the stack,
        // under any window shown since: it has to be raised.
        struct Raises : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                // Counts every z-order change; returning false lets the event still reach the
                // window.
                count += e->type() == QEvent::ZOrderChange;
                return false;
            }
        } raises;
        dialup->installEventFilter(&raises);
        QList<QImage> looks;   // whoever dials, the window looks the same
        auto checkOver = [&](QWidget *caller) {
            QVERIFY(dialup->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), dialup);
            QVERIFY(raises.count > 0);
            QVERIFY(dialup->windowHandle());
            // The dial-up must be transient for its caller, so it stacks over that window.
            QCOMPARE(dialup->windowHandle()->transientParent(), caller->windowHandle());
            looks << dialup->grab().toImage();
        };
        for (const QString &caller : callers) {
            bool seen = false;
            // Reset for each caller, so each dial must raise the window again.
            raises.count = 0;
            // From the browser the caller is frmGame; menu entry 10 dials, and Cancel closes the
            // dial-up.
            if (caller == QStringLiteral("browser")) {
                then([&] {
                    checkOver(windows->frmGame);
                    seen = true;
                    QTest::mouseClick(windows->frmDialup->cmdCancel, Qt::LeftButton);
                });
                game->menu().open(10);
            } else {
                // From the console, an inner step checks and connects the dial-up; the outer one
                // then hangs up, which also leaves.
                then([&] {
                    then([&] {
                        checkOver(console());
                        seen = true;
                        game->browser().dialTick();
                        game->browser().dialTick();
                    });
                    QTest::mouseClick(console()->CmdDial, Qt::LeftButton);
                    QCOMPARE(console()->lblDialD->text(), QStringLiteral("онлайн"));
                    QTest::mouseClick(console()->CmdDial, Qt::LeftButton);   // hangs up and leaves
                });
                fake->draws({0.5});
                game->menu().open(6);
                QVERIFY(!console()->isVisible());
            }
            QVERIFY2(seen, qPrintable(caller));
            QVERIFY(!dialup->isVisible());
        }
        QCOMPARE(looks.size(), callers.size());
        // The first and last grabs must match pixel for pixel.
        QVERIFY(looks.first() == looks.last());
        VERIFY_NO_SURPRISES(*fake);
    }

    // The firewall's question during a scan: the console getting the focus back after the
    // box is no new activation, so the stage goes on; "^" never enters the command line.
    void questionKeepsTheStage()
    {
        bool done = false;
        then([&] {
            dial();
            QCOMPARE(console()->lblDialD->text(), QStringLiteral("онлайн"));
            QTest::mouseClick(program(10), Qt::LeftButton);
            // Program 10 is run against the console's own IP.
            command(console()->lblIPD->text());
            fake->answer(core::mb::AnswerNo);
            // While the firewall box is up, the console gets a WindowActivate, as if focus came
            // back after the box.
            fake->duringBox = [this] {
                QEvent activate(QEvent::WindowActivate);
                QApplication::sendEvent(console(), &activate);
            };
            fake->draws({0.3});
            game->console().hackTimerFired();
            QCOMPARE(fake->boxes.size(), 1);
            // The stage stays where the question left it and the hack timer keeps running.
            QCOMPARE(game->session().console.stage, 18);
            QVERIFY(console()->tmrHack->isActive());
            // Cleared so later boxes send no activation.
            fake->duringBox = nullptr;

            console()->txtCmd->clear();
            // The "^" is dropped both in the field and in the session's command.
            QTest::keyClicks(console()->txtCmd, QStringLiteral("1.2^3"));
            QCOMPARE(console()->txtCmd->text(), QStringLiteral("1.23"));
            QCOMPARE(game->session().console.command, QStringLiteral("1.23"));
            done = true;
            // Escape asks whether to leave while online; Ok confirms, and the box is titled "Вы
            // ещё в интернете!".
            fake->answer(core::mb::AnswerOk);
            QTest::keyClick(console(), Qt::Key_Escape);   // Back, with the question
        });
        fake->draws({0.1});
        game->menu().open(6);
        QVERIFY(done);
        QVERIFY(!console()->isVisible());
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Вы ещё в интернете!"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // JD_exploit on the military server shows the orders; a click on one hands it to the
    // game, sends it over two ticks, and hanging up brings the trial with the clock stopped.
    void orderButton()
    {
        game->figures().money = 3000000;
        game->figures().wife = QStringLiteral("Маша");
        // Program 25 is made available for this test only.
        game->state().online.consoleProgram[25] = true;
        bool trial = false;
        then([&] {
            dial();
            QTest::mouseClick(program(25), Qt::LeftButton);
            command(QStringLiteral("182.178.21.3"));
            play(0.3);
            QVERIFY(readout().endsWith(QStringLiteral("Доступ получен! Что делать дальше?")));
            const QStringList captions{QStringLiteral("Вывести войска из Ирака"),
                                       QStringLiteral("Перевести деньги в Россию"),
                                       QStringLiteral("Объявить войну России"),
                                       QStringLiteral("Разгласить все тайны США!!!")};
            // Four order buttons appear, cmd1[0] to cmd1[3], with the captions in this order.
            for (int i = 0; i < 4; ++i) {
                QVERIFY(console()->cmd1[size_t(i)]->isVisible());
                QCOMPARE(console()->cmd1[size_t(i)]->text(), captions[i]);
            }
            saveShot(console(), QStringLiteral("console-orders.png"));
            QTest::mouseClick(::find<QPushButton>(console(), QStringLiteral("cmd1(1)")), Qt::LeftButton);
            // The clicked button's index becomes the order tag.
            QCOMPARE(game->session().console.orderTag, QStringLiteral("1"));
            for (QPushButton *b : console()->cmd1)
                QVERIFY(!b->isVisible());
            QVERIFY(readout().endsWith(QStringLiteral("\nОтсылка приказа...")));
            QVERIFY(console()->tmrHack->isActive());
            play(0.3);
            QVERIFY(readout().endsWith(QStringLiteral("\nПриказ отдан!")));
            QVERIFY(!console()->tmrHack->isActive());
            // Hanging up opens the trial window with the console gone and the game clock stopped;
            // hiding it lets the calls unwind.
            then([&] {
                QVERIFY(windows->frmSud->isVisible());
                QVERIFY(!console()->isVisible());
                QVERIFY(!game->shell().clock.enabled);
                trial = true;
                windows->frmSud->hide();
            });
            QTest::mouseClick(console()->CmdDial, Qt::LeftButton);
        });
        fake->draws({0.1});
        game->menu().open(6);
        QVERIFY(trial);
        QVERIFY(!console()->isVisible());
        VERIFY_NO_SURPRISES(*fake);
    }

    // The console mid-hack, for the eye.
    void screenshot()
    {
        then([&] {
            dial();
            QTest::mouseClick(program(5), Qt::LeftButton);
            // Program 5 runs with "10000"; a single tick shows the brute-force stage.
            command(QStringLiteral("10000"));
            fake->draws({0.3});
            game->console().hackTimerFired();
            QVERIFY(readout().endsWith(QStringLiteral("Перебор паролей...")));
            saveShot(console(), QStringLiteral("console.png"));
            // Ok answers the box that closing mid-hack raises.
            fake->answer(core::mb::AnswerOk);
            console()->close();
        });
        fake->draws({0.9});
        game->menu().open(6);
        QVERIFY(!console()->isVisible());
        VERIFY_NO_SURPRISES(*fake);
    }
};

// QTEST_MAIN builds the application and runs each private slot between init and cleanup.
QTEST_MAIN(TestConsoleWindow)
#include "test_ui_console.moc"
