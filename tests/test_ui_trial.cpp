/*
 * Drives the trial window with the test's own clicks while the game shows it. Each test queues its
 * steps with then() and opens the window with showWindow; flags set inside those steps are checked
 * afterwards to prove the steps ran. init starts a game with choiceFor(3), expecting one box for
 * it, and drops that box, so later boxes come only from the trial. It also sets the console's
 * order tag and suspends the game clock. Before the press that gives a verdict, the fake platform
 * is given the random draw and the one box it must see, and VERIFY_NO_SURPRISES then checks that
 * no other box came.
 */
#include "core/game.h"
#include "core/online/trial.h"
#include "core/shell/clock.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/online/frmsud.h"
#include "ui/shell/frmvictory.h"
#include "ui/windows.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

class TestTrialWindow : public WindowTest {
    Q_OBJECT

    ui::FrmSud *sud() { return windows->frmSud; }
    void click(const QString &name) { QTest::mouseClick(find<QPushButton>(sud(), name), Qt::LeftButton); }
    // Clicks at a fixed point near the button's top-left, not at its centre where QTest clicks by
    // default.
    void pick(const QString &name) { QTest::mouseClick(find<QRadioButton>(sud(), name), Qt::LeftButton, {}, QPoint(6, 8)); }

private slots:
    void init()
    {
        setUp(Hidden);
        fake->expectBoxes(1);
        game->newGame(choiceFor(3));
        // Dropping the start's box leaves boxes.last() to be the trial's own box.
        fake->boxes.clear();
        game->session().console.orderTag = QStringLiteral("3");
        game->clock().suspend();
    }
    void cleanup() { tearDown(); }

    // The highest chance: the victory box, then the victory window; going on closes both.
    void certainVictory()
    {
        // Set only in the nested step, so the check after showWindow shows that the victory window
        // really appeared.
        bool victory = false;
        then([&] {
            QVERIFY(sud()->isVisible());
            QCOMPARE(sud()->lblSH->text(), QStringLiteral("Шансы: 00%"));
            QVERIFY(sud()->lblSud->text().contains(QStringLiteral("верную жену")));
            // The hand is for the two buttons; the options keep the window's pointer.
            QVERIFY(sud()->cmdOK->testAttribute(Qt::WA_SetCursor));
            QVERIFY(sud()->cmdNA->testAttribute(Qt::WA_SetCursor));
            QVERIFY(!find<QRadioButton>(sud(), QStringLiteral("Option1"))->testAttribute(Qt::WA_SetCursor));
            // The close box and Esc give no verdict.
            QTest::keyClick(sud(), Qt::Key_Escape);
            sud()->close();
            QVERIFY(sud()->isVisible());
            // Before any answer only the first frame shows; Option3 with OK raises the chance from
            // 00% to 20%, locks the first frame and opens the second.
            QVERIFY(!find<QGroupBox>(sud(), QStringLiteral("Frame2"))->isVisible());
            pick(QStringLiteral("Option3"));
            click(QStringLiteral("cmdOK"));
            QCOMPARE(sud()->lblSH->text(), QStringLiteral("Шансы: 20%"));
            QVERIFY(!find<QGroupBox>(sud(), QStringLiteral("Frame1"))->isEnabled());
            QVERIFY(find<QGroupBox>(sud(), QStringLiteral("Frame2"))->isVisible());
            QCOMPARE(find(sud(), QStringLiteral("lblVopr2"))->text(), QStringLiteral("Пытать будем, гад!"));
            pick(QStringLiteral("Option7"));
            click(QStringLiteral("cmdOK"));
            // cmdNA counts once: after its press it is disabled, and the chance reads 110%.
            click(QStringLiteral("cmdNA"));
            QVERIFY(!sud()->cmdNA->isEnabled());
            QCOMPARE(sud()->lblSH->text(), QStringLiteral("Шансы: 110%"));
            pick(QStringLiteral("Option11"));
            // Queued before the last press, this runs once the victory window shows: the trial is
            // hidden by then, and the test presses going on.
            then([&] {
                QVERIFY(windows->frmVictory->isVisible());
                QVERIFY(!sud()->isVisible());
                victory = true;
                QTest::mouseClick(windows->frmVictory->cmdCon, Qt::LeftButton);
            });
            // The draw and the one expected box are set just before the press that gives the
            // verdict.
            fake->draws({0.0});
            fake->expectBoxes(1);
            click(QStringLiteral("cmdOK"));
        });
        game->showWindow(core::WindowId::Sud);
        QVERIFY(victory);
        QVERIFY(!sud()->isVisible());
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Финал. n, вы победили!"));
        // Going on leaves the suspended clock running again and the program not quit.
        QVERIFY(game->shell().clock.enabled);
        QCOMPARE(fake->quits, 0);
        VERIFY_NO_SURPRISES(*fake);
    }

    // Four presses leave the chance at 10: the defeat box and the program's end.
    void certainDefeat()
    {
        // The saves folder is removed first, so its absence at the end shows the defeat wrote
        // nothing.
        QDir(fake->saves).removeRecursively();
        then([&] {
            for (int i = 0; i < 3; ++i)
                click(QStringLiteral("cmdOK"));
            fake->draws({0.99});
            fake->expectBoxes(1);
            click(QStringLiteral("cmdOK"));
            QCOMPARE(fake->quits, 1);
            // The program would be gone; the test closes what is left.
            sud()->hide();
        });
        game->showWindow(core::WindowId::Sud);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Финал и поражение!"));
        QVERIFY(!windows->frmVictory->isVisible());
        QVERIFY(game->session().ended);
        // Nothing is written, not even an empty saves folder.
        QVERIFY(!game->autosave());
        QVERIFY(!QDir(fake->saves).exists());
        VERIFY_NO_SURPRISES(*fake);
    }

    void screenshot()
    {
        then([&] {
            pick(QStringLiteral("Option3"));
            click(QStringLiteral("cmdOK"));
            // Taken after one answer, with the second frame open.
            saveShot(sud(), QStringLiteral("trial.png"));
            sud()->hide();
        });
        game->showWindow(core::WindowId::Sud);
    }

    // All four questions on screen, with the longest of them and the longer first-level
    // introduction: every line shows.
    void fourQuestions()
    {
        // Difficulty 1 gives the introduction that the lblSud check reads.
        game->shell().settings.difficulty = 1;
        then([&] {
            QVERIFY(sud()->lblSud->text().contains(QStringLiteral("анонимный 'друг'")));
            pick(QStringLiteral("Option1"));
            click(QStringLiteral("cmdOK"));
            pick(QStringLiteral("Option7"));
            click(QStringLiteral("cmdOK"));
            // Three answers open all four frames, so every question and option is laid out.
            pick(QStringLiteral("Option8"));
            click(QStringLiteral("cmdOK"));
            QCOMPARE(find(sud(), QStringLiteral("lblVopr2"))->text(),
                     QStringLiteral("Всё равно узнаю, гад! Хотя, за большую сумму готов забыть..."));
            QCOMPARE(find(sud(), QStringLiteral("lblVopr4"))->text(),
                     QStringLiteral("Не волнует! Говори, как тебе это удалось?"));
            // Every option slot that is filled must lie inside its frame's contents; null slots
            // are skipped.
            for (size_t f = 0; f < 4; ++f) {
                QVERIFY(sud()->frames[f]->isVisible());
                for (QRadioButton *r : sud()->options[f]) {
                    if (r)
                        QVERIFY(sud()->frames[f]->contentsRect().contains(r->geometry()));
                }
            }
            // A label at least as high as heightForWidth at its width has room for every wrapped
            // line.
            for (QLabel *q : sud()->questions)
                QVERIFY(q->height() >= q->heightForWidth(q->width()));
            QVERIFY(sud()->lblSud->height() >= sud()->lblSud->heightForWidth(sud()->lblSud->width()));
            saveShot(sud(), QStringLiteral("trial-level1.png"));
            sud()->hide();
        });
        game->showWindow(core::WindowId::Sud);
    }
};

QTEST_MAIN(TestTrialWindow)
#include "test_ui_trial.moc"
