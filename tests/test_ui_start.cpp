/*
 * Qt Test suite for the start window, run against a fake platform that records sounds, opened
 * files, message boxes and quits. Before each test, init builds the windows with styles, queues
 * five draws for loading, starts them and keeps the start window in start; cleanup tears all of it
 * down. Each test clicks buttons, types, sets combo indexes or picks radio buttons, then compares
 * widget state and the fake's records. A step that should show boxes announces their number with
 * expectBoxes before the click that brings them up.
 */
#include "core/game.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/shell/frmgame.h"
#include "ui/shell/frmstart.h"
#include "ui/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Fixture whose only field, start, points at the start window; it must be fetched again whenever
// the windows are rebuilt, as framesMadeOnceTheWindowIsUp does.
class TestStartWindow : public WindowTest {
    Q_OBJECT
    QWidget *start = nullptr;

private slots:
    void init()
    {
        setUp(WithStyles);
        fake->draws({0, 0, 0, 0, 0});   // the main window's loading draws its targets
        windows->start();
        start = windows->frmStart;
    }
    void cleanup() { tearDown(); }

    // Right after start the only outside effect is opening the music playlist: no sound, no box.
    // The save combo and chkFile start disabled, which matches level index 0 (see
    // levelSwitchKeepsOrClearsTwoFiles).
    void loadingIsSilentAndOpensThePlaylist()
    {
        QVERIFY(fake->sounds.isEmpty());
        QCOMPARE(fake->opened, QStringList{styles->path() + "/music/Music.m3u"});
        QVERIFY(fake->boxes.isEmpty());
        VERIFY_NO_SURPRISES(*fake);
        QVERIFY(start->isVisible());
        QVERIFY(game->isVisible(core::WindowId::Start));
        QVERIFY(!windows->frmGame->isVisible());
        auto *kar = find<QComboBox>(start, "cmbKar");
        QCOMPARE(kar->count(), 5);
        QCOMPARE(kar->itemText(4), QStringLiteral("Промышленность!"));
        QCOMPARE(find<QComboBox>(start, "cmbLevel")->itemText(3), QStringLiteral("Нормально - Black Hat!"));
        QVERIFY(!find<QComboBox>(start, "cmbSave")->isEnabled());
        QVERIFY(!find<QCheckBox>(start, "chkFile")->isEnabled());
        // The title is centred by hand: 29 spaces on each side of the caption, between "::" marks.
        QCOMPARE(find<QLabel>(start, "lblG")->text(),
                 QStringLiteral("::") + QString(29, ' ') + QStringLiteral("< Шпындрик 2005 >") + QString(29, ' ') + "::");
        QVERIFY(!find<QPushButton>(start, "cmdNew")->icon().isNull());
        QVERIFY(!find<QPushButton>(start, "cmdOpen")->icon().isNull());
    }

    // The two buttons trade captions. The one whose frame is shown reads "Начать!", the other gets
    // its own caption back, and lblOp switches between the new-game and load hints.
    void theTwoButtonsSwitchFrames()
    {
        auto *cmdNew = find<QPushButton>(start, "cmdNew");
        auto *cmdOpen = find<QPushButton>(start, "cmdOpen");
        auto *fmeStart = find<QGroupBox>(start, "fmeStart");
        auto *fmeOpen = find<QGroupBox>(start, "fmeOpen");
        QTest::mouseClick(cmdNew, Qt::LeftButton);
        QCOMPARE(cmdNew->text(), QStringLiteral("Начать!"));
        QVERIFY(fmeStart->isVisible() && !fmeOpen->isVisible());
        // The first press of cmdNew only switches frames and plays nothing.
        QVERIFY(fake->sounds.isEmpty());
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        QCOMPARE(cmdOpen->text(), QStringLiteral("Начать!"));
        QCOMPARE(cmdNew->text(), QStringLiteral("Новая игра"));
        QVERIFY(!fmeStart->isVisible() && fmeOpen->isVisible());
        // On a fresh start, slot 5 of the load frame is labelled as empty.
        QCOMPARE(find<QLabel>(start, "lblOpt(5)")->text(), QStringLiteral("Пусто"));
        QCOMPARE(find<QLabel>(start, "lblOp")->text(), core::Game::loadHint());
        QTest::mouseClick(cmdNew, Qt::LeftButton);
        QCOMPARE(cmdNew->text(), QStringLiteral("Начать!"));
        QCOMPARE(cmdOpen->text(), QStringLiteral("Загрузить"));
        QVERIFY(fmeStart->isVisible() && !fmeOpen->isVisible());
        QCOMPARE(find<QLabel>(start, "lblOp")->text(), core::Game::newGameHint());
    }

    // Save-count trace by level index: 1 gives 6, 2 gives 4, 3 gives 2. chkFile stays checked from
    // 1 to 2 but is cleared and disabled at 3. Index 0 disables the save combo, resets it to 0 and
    // shows level 0's description.
    void levelSwitchKeepsOrClearsTwoFiles()
    {
        auto *level = find<QComboBox>(start, "cmbLevel");
        auto *save = find<QComboBox>(start, "cmbSave");
        auto *two = find<QCheckBox>(start, "chkFile");
        level->setCurrentIndex(1);
        QCOMPARE(save->count(), 6);
        QVERIFY(save->isEnabled() && two->isEnabled());
        two->setChecked(true);
        level->setCurrentIndex(2);
        QCOMPARE(save->count(), 4);
        QVERIFY(two->isChecked() && two->isEnabled());
        level->setCurrentIndex(3);
        QCOMPARE(save->count(), 2);
        QVERIFY(!two->isChecked() && !two->isEnabled());
        level->setCurrentIndex(0);
        QVERIFY(!save->isEnabled());
        QCOMPARE(save->currentIndex(), 0);
        QCOMPARE(find<QLabel>(start, "lblOp")->text(), core::Game::levelDescription(0));
        QCOMPARE(fake->sounds.size(), 4);   // a click for each choice once loaded
    }

    // The nick is saved: "^" and control characters are refused as they are typed or pasted.
    void theNickRefusesWhatASaveCannotHold()
    {
        QTest::mouseClick(find<QPushButton>(start, "cmdNew"), Qt::LeftButton);
        auto *nick = find<QLineEdit>(start, "txtName");
        // A typed caret is dropped one key at a time, so "a^b" becomes "ab".
        QTest::keyClicks(nick, QStringLiteral("a^b"));
        QCOMPARE(nick->text(), QStringLiteral("ab"));
        // Each pasted string holding a caret, tab, newline, 0x01 or 0x7f is refused whole: none of
        // its other characters get in either.
        for (const QString &pasted : {QStringLiteral("x^y"), QStringLiteral("x\ty"), QStringLiteral("x\ny"),
                                      QStringLiteral("x\x01"), QStringLiteral("x\x7f")}) {
            nick->insert(pasted);
            QCOMPARE(nick->text(), QStringLiteral("ab"));
        }
        // Spaces, Cyrillic letters, underscores, digits and "!" are accepted.
        nick->insert(QStringLiteral(" Шпындрик_1!"));
        QCOMPARE(nick->text(), QStringLiteral("ab Шпындрик_1!"));
    }

    void newGameShowsTheMainWindowWithItsFigures()
    {
        QTest::mouseClick(find<QPushButton>(start, "cmdNew"), Qt::LeftButton);
        find<QComboBox>(start, "cmbLevel")->setCurrentIndex(2);
        find<QComboBox>(start, "cmbKar")->setCurrentIndex(2);
        QTest::mouseClick(find<QRadioButton>(start, "Opt2"), Qt::LeftButton);
        QTest::keyClicks(find<QLineEdit>(start, "txtName"), QStringLiteral("neo"));
        // Only Type sounds are counted, one for each of the three letters of "neo". The combo and
        // radio changes are left out of the count.
        QCOMPARE(fake->sounds.count(core::Sound::Type), 3);
        // Starting the game shows exactly one box, the introduction checked below.
        fake->expectBoxes(1);
        QTest::mouseClick(find<QPushButton>(start, "cmdNew"), Qt::LeftButton);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Начало игры"));
        QVERIFY(windows->frmGame->isVisible());
        QVERIFY(!start->isVisible());
        QVERIFY(game->isVisible(core::WindowId::Game));
        QVERIFY(!game->isVisible(core::WindowId::Start));
        QCOMPARE(windows->frmGame->figure("lblMoneyD")->text(), QStringLiteral("1500"));
        QCOMPARE(windows->frmGame->figure("lblJob1D")->text(), QStringLiteral("Младший сержант"));
        // With Opt2 chosen, the relations caption speaks of a husband and playerSex stays false.
        QCOMPARE(windows->frmGame->findChild<QLabel *>("lblWife")->text(),
                 QStringLiteral("Отношения с мужем (в %)"));
        QVERIFY(!game->shell().settings.playerSex);
    }

    // The new-game figures fail every access rule: the computer, CD, house and racing
    // entries are grey already while the introduction box is open, the others usable.
    void introductionBoxSeesTheLockedEntries_data()
    {
        // One row per non-zero level index; the lock check must hold for all three.
        QTest::addColumn<int>("level");
        QTest::newRow("very easy") << 1;
        QTest::newRow("easy") << 2;
        QTest::newRow("normal") << 3;
    }
    void introductionBoxSeesTheLockedEntries()
    {
        QFETCH(int, level);
        QTest::mouseClick(find<QPushButton>(start, "cmdNew"), Qt::LeftButton);
        find<QComboBox>(start, "cmbLevel")->setCurrentIndex(level);
        QTest::keyClicks(find<QLineEdit>(start, "txtName"), QStringLiteral("neo"));
        // Indexes of the img/lbl entries that must be disabled; every other index must be enabled.
        const QList<int> locked{0, 2, 7, 9};
        QStringList wrong;
        auto check = [&](const QString &when) {
            for (int i = 0; i < 10; ++i)
                for (const char *kind : {"img", "lbl"}) {
                    const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(i);
                    // An entry is wrong when its enabled state equals its membership in locked,
                    // that is a locked entry enabled or an open one disabled.
                    if (find<QWidget>(windows->frmGame, name)->isEnabled() == locked.contains(i))
                        wrong << when + QStringLiteral(": ") + name;
                }
        };
        // The hook runs while a box is up, so the same check runs both during the introduction box
        // and after it closes.
        fake->duringBox = [&] {
            if (fake->boxes.last().title == QStringLiteral("Начало игры"))
                check(QStringLiteral("box"));
        };
        fake->expectBoxes(1);
        QTest::mouseClick(find<QPushButton>(start, "cmdNew"), Qt::LeftButton);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.size(), 1);
        check(QStringLiteral("after"));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    // The first click only opens the new-game frame; the second, with the nick empty, is refused
    // with a single box and no switch of windows.
    void emptyNickKeepsTheStartWindow()
    {
        QTest::mouseClick(find<QPushButton>(start, "cmdNew"), Qt::LeftButton);
        fake->expectBoxes(1);
        QTest::mouseClick(find<QPushButton>(start, "cmdNew"), Qt::LeftButton);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].text, QStringLiteral("Введите свой ник!"));
        QVERIFY(start->isVisible());
        QVERIFY(!windows->frmGame->isVisible());
    }

    // Slot 1 is empty on a fresh start, so loading it gives the "Пусто" box and the start window
    // stays.
    void loadingAnEmptySlotIsRefused()
    {
        auto *cmdOpen = find<QPushButton>(start, "cmdOpen");
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        find<QRadioButton>(start, "optOpen(1)")->setChecked(true);
        fake->expectBoxes(1);
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].title, QStringLiteral("Пусто"));
        QVERIFY(start->isVisible());
    }

    // The program makes the two frames once its window is on screen; a button pressed
    // before that makes them first. Either way they come up loaded, once.
    void framesMadeOnceTheWindowIsUp_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("loopFirst");
        QTest::newRow("new game, after a loop turn") << "cmdNew" << true;
        QTest::newRow("new game, at once") << "cmdNew" << false;
        QTest::newRow("load, after a loop turn") << "cmdOpen" << true;
        QTest::newRow("load, at once") << "cmdOpen" << false;
    }
    void framesMadeOnceTheWindowIsUp()
    {
        QFETCH(QString, button);
        QFETCH(bool, loopFirst);
        // init already built the windows the default way, so they are torn down and rebuilt with
        // StartFirst.
        tearDown();
        setUp(WithStyles, ui::Windows::Making::StartFirst);
        fake->draws({0, 0, 0, 0, 0});
        windows->start();
        start = windows->frmStart;
        QVERIFY(start->isVisible());
        QVERIFY(!find<QPushButton>(start, "cmdNew")->icon().isNull());
        // With loopFirst, events are processed until fmeStart exists, so the click meets frames
        // already made. Without it, the click itself has to make them.
        if (loopFirst)
            QTRY_VERIFY(start->findChild<QGroupBox *>("fmeStart"));
        QTest::mouseClick(find<QPushButton>(start, button), Qt::LeftButton);
        const bool opening = button == "cmdOpen";
        QCOMPARE(find<QGroupBox>(start, "fmeStart")->isVisible(), !opening);
        QCOMPARE(find<QGroupBox>(start, "fmeOpen")->isVisible(), opening);
        QCOMPARE(find<QLabel>(start, "lblOp")->text(), opening ? core::Game::loadHint() : core::Game::newGameHint());
        auto *kar = find<QComboBox>(start, "cmbKar");
        QCOMPARE(kar->count(), 5);
        QCOMPARE(kar->currentIndex(), 0);
        QCOMPARE(find<QComboBox>(start, "cmbLevel")->count(), 4);
        QVERIFY(!find<QComboBox>(start, "cmbSave")->isEnabled());
        QCOMPARE(find<QLabel>(start, "lblOpt(5)")->text(), opening ? QStringLiteral("Пусто") : QString());
        // Only the cmdOpen press plays a sound here; the first cmdNew press plays none.
        QCOMPARE(fake->sounds.size(), opening ? 1 : 0);
        QVERIFY(fake->boxes.isEmpty());
        // Cursors are compared by pixmap cache key against the shared "Point" cursor art.
        for (const char *name : {"cmdNew", "cmbKar", "chkFile"})
            QCOMPARE(find<QWidget>(start, name)->cursor().pixmap().cacheKey(),
                     ui::Art::cursor(QStringLiteral("Point")).pixmap().cacheKey());
        // A later loop turn makes nothing again: the player's choice stays.
        find<QComboBox>(start, "cmbLevel")->setCurrentIndex(2);
        // Ten event-loop turns give any pending frame-making a chance to run again. Exactly two
        // group boxes and the kept level choice show it did not.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(start->findChildren<QGroupBox *>().size(), 2);
        QCOMPARE(find<QComboBox>(start, "cmbLevel")->currentIndex(), 2);
        QVERIFY(find<QComboBox>(start, "cmbSave")->isEnabled());
        QCOMPARE(find<QGroupBox>(start, "fmeOpen")->isVisible(), opening);
    }

    // Help opens Help.html under the styles path, and Exit asks the platform to quit once.
    void helpAndExit()
    {
        QTest::mouseClick(find<QPushButton>(start, "cmdHelp"), Qt::LeftButton);
        QCOMPARE(fake->opened.last(), styles->path() + "/Help.html");
        QTest::mouseClick(find<QPushButton>(start, "cmdExit"), Qt::LeftButton);
        QCOMPARE(fake->quits, 1);
    }
};

QTEST_MAIN(TestStartWindow)
#include "test_ui_start.moc"
