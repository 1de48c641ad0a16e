/*
 * Checks that a game written by a separate run's autosave comes back on the main window with its
 * figures, system picture, taskbar, menu entry, clock interval and sound icon. It is reached once
 * through the start window's open option and once through the Start menu's load dialog. Each test
 * builds a fresh fake platform, styles folder, game and window set in init and deletes them in
 * cleanup. earlierSave points a second game at the fake's saves and folder, so the game under test
 * reads what that other run wrote.
 */
#include "core/game.h"
#include "core/savegames/saves.h"
#include "core/shell/startmenu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/savegames/frmso.h"
#include "ui/shell/frmgame.h"
#include "ui/shell/frmstart.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// A loaded game on screen: the main window shows its figures, its system's look, its
// taskbar and its menu, whether it came from the start window or from the Start menu.
class TestLoadWindows : public QObject {
    Q_OBJECT
    FakePlatform *fake = nullptr;
    StylesFolder *styles = nullptr;
    core::Game *game = nullptr;
    ui::Windows *windows = nullptr;

    // A game saved by an earlier run: XP with the browser and one taskbar icon.
    void earlierSave()
    {
        // A second, separate game; given this fixture's saves and folder, its autosave lands where
        // the game under test will look for it.
        StartedGame other;
        other.fake.saves = fake->saves;
        other.fake.folder = fake->folder;
        auto &st = other.game.state();
        st.shell.figures.money = 4444;
        st.shell.figures.windows = QStringLiteral("Win XP");
        st.shell.figures.inet = QStringLiteral("Opera");
        st.shell.quickIcons[0] = {true, 90};
        st.shell.clock.speed = 5;
        st.shell.soundOff = true;
        // The autosave is marked due before it is called, and its result is checked, so the load
        // tests start only once a save was really written.
        other.game.shell().autosaveDue = true;
        QVERIFY(other.game.autosave());
    }

    // Shared by both routes: every check reads a value that earlierSave put in the save, so a
    // route that loaded nothing, or another slot, fails here.
    void verifyLoadedOnScreen()
    {
        ui::FrmGame *main = windows->frmGame;
        QVERIFY(main->isVisible());
        QCOMPARE(find<QLabel>(main, "lblMoneyD")->text(), QStringLiteral("4444"));
        QCOMPARE(find<QLabel>(main, "lblWindowsD")->text(), QStringLiteral("Win XP"));
        QCOMPARE(find<QLabel>(main, "ptrStart")->property("picture").toString(), QStringLiteral("Puskoffxp"));
        QVERIFY(find<QLabel>(main, "lbl(10)")->isVisible());
        QVERIFY(find<QLabel>(main, "imgCM")->isVisible());
        QCOMPARE(find<QLabel>(main, "cmdWin1")->x(), 116);
        QCOMPARE(game->shell().clock.intervalMs, 700);
        // The sound icon, its tool tip included, shows the loaded game's switch.
        QCOMPARE(find<QLabel>(main, "ImgSnd")->property("picture").toString(), QStringLiteral("SndOff"));
        QCOMPARE(find<QLabel>(main, "ImgSnd")->toolTip(), QStringLiteral("Звук выключен"));
    }

private slots:
    void init()
    {
        fake = new FakePlatform;
        styles = new StylesFolder;
        fake->folder = styles->path();
        fake->draws({0, 0, 0, 0, 0});
        game = new core::Game(*fake);
        windows = new ui::Windows(*game);
        windows->start();
    }
    void cleanup()
    {
        // Deleted in the reverse of the order init built them, since the windows were made over
        // the game and the game over the fake platform.
        delete windows;
        delete game;
        delete styles;
        delete fake;
    }

    void fromTheStartWindow()
    {
        earlierSave();
        QWidget *start = windows->frmStart;
        auto *cmdOpen = find<QPushButton>(start, "cmdOpen");
        // The first click leads to the slot choice; option 4, the same slot fromTheStartMenu
        // picks, is then checked and the second click loads it.
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        find<QRadioButton>(start, "optOpen(4)")->setChecked(true);
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        QVERIFY(!start->isVisible());
        verifyLoadedOnScreen();
        saveShot(windows->frmGame, QStringLiteral("loaded.png"));
        VERIFY_NO_SURPRISES(*fake);
    }

    void fromTheStartMenu()
    {
        earlierSave();
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        // Before loading, the start button shows the new game's picture, so the later check for
        // the loaded picture proves the load replaced it.
        QCOMPARE(find<QLabel>(windows->frmGame, "ptrStart")->property("picture").toString(), QStringLiteral("Puskoff"));
        // The clicks on slot 4 and the confirm button are queued on a zero-delay timer, so they
        // run from the event loop once choose(3) has put the load dialog up.
        QTimer::singleShot(0, this, [this] {
            ui::FrmSO *d = windows->frmSO;
            d->findChild<QAbstractButton *>(QStringLiteral("optSlot(4)"))->click();
            d->findChild<QAbstractButton *>(QStringLiteral("cmdSO"))->click();
        });
        game->startMenu().choose(3);
        QVERIFY(!windows->frmSO->isVisible());
        verifyLoadedOnScreen();
        VERIFY_NO_SURPRISES(*fake);
    }
};

QTEST_MAIN(TestLoadWindows)
#include "test_ui_load.moc"
