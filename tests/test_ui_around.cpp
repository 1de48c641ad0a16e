// The windows around the game: the training level played through, the Start menu, the
// cheat console and the victory window.
#include "core/game.h"
#include "core/shell/cheats.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/shell/startmenu.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/shell/frmcheats.h"
#include "ui/shell/frmgame.h"
#include "ui/shell/frmpusk.h"
#include "ui/shell/frmvictory.h"
#include "ui/shell/gradient.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using core::Sound;

// Qt Test fixture for the windows around the game; each slot runs between init and cleanup, drives
// widgets through clicks and synthetic events, and checks what the fake platform recorded (sounds,
// message boxes, opened files, quits, start attempts) together with the game state.
class TestAroundTheGame : public WindowTest {
    Q_OBJECT
    ui::FrmGame *main = nullptr;

    // Starts a game for player "neo" at the given level: training (level 0) is expected to show no
    // message box and any other level one. The recorded sounds and boxes are then cleared so later
    // counts only see what the test itself caused.
    void startGame(int level)
    {
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = level;
        fake->expectBoxes(level == 0 ? 0 : 1);
        QVERIFY(game->newGame(c));
        fake->sounds.clear();
        fake->boxes.clear();
    }
    // Runs a step once the modal window the next call opens is on screen.
    static void whenShown(std::function<void()> step) { QTimer::singleShot(0, step); }
    // Clicks at (4, 4), a point inside even the small labels and pictures this test presses.
    static void press(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); }
    // Sends an enter event before the move, so widgets that react to the pointer entering and
    // those that react to movement both respond.
    static void hover(QWidget *w)
    {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w, &e);
        QTest::mouseMove(w, QPoint(3, 3));
    }
    // Hands the fake the list {0.9} through draws before each clock tick, so every tick in these
    // tests starts from the same value; the tutorial steps below advance on these ticks.
    void tick()
    {
        fake->draws({0.9});
        game->clock().tick();
    }
    void openStartMenu() { press(main->ptrStart); }
    // Sends a plain button-less MouseMove at a local point, with its global point mapped from it;
    // unlike hover it sends no enter event.
    static void pointerMove(QWidget *w, QPointF at)
    {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

private slots:
    // Runs before every test slot: setUp builds the game and windows, and main caches the game
    // window the helpers press on.
    void init()
    {
        setUp();
        main = windows->frmGame;
    }
    // Runs after every test slot, so each slot starts from a fresh setUp.
    void cleanup() { tearDown(); }

    // --- Training --------------------------------------------------------------------------

    // The training level from the first panel click to the second rung, through the windows
    // the lessons send the player to.
    void theTrainingLevelPlaysThrough()
    {
        // Training begins with no message box, so the clears inside startGame leave nothing to
        // account for.
        startGame(0);
        const core::Shell &sh = game->shell();
        // Reads the tag on every call through the reference, so each comparison sees the current
        // lesson.
        auto step = [&] { return sh.tutorialTag; };
        // lbl(1) stays disabled until the lesson that reaches tag "4" below.
        QVERIFY(!main->findChild<QWidget *>(QStringLiteral("lbl(1)"))->isEnabled());

        // Pressing panel fme[1] sets the tag to "1"; the tick after it moves it on to "2".
        press(main->fme[1]);
        QCOMPARE(step(), QStringLiteral("1"));
        tick();
        QCOMPARE(step(), QStringLiteral("2"));
        QVERIFY(main->lblAdv->isVisible());
        QVERIFY(main->lblAdv->text().startsWith(QStringLiteral("В вашем виртуальном трее")));
        // Two presses on the tray picture are made before the tag is checked for "3".
        press(main->ImgTrey);
        press(main->ImgTrey);
        QCOMPARE(step(), QStringLiteral("3"));
        tick();
        QCOMPARE(step(), QStringLiteral("4"));
        QVERIFY(main->findChild<QWidget *>(QStringLiteral("lbl(1)"))->isEnabled());

        // The shop: eat, have fun and satisfy; the locked counters stay locked.
        whenShown([this] {
            // The lambda runs from a zero-delay timer inside the modal loop that menu().open(1)
            // starts, so the active modal widget is the shop.
            QWidget *shop = QApplication::activeModalWidget();
            QVERIFY(shop);
            QCOMPARE(shop->objectName(), QStringLiteral("frmShopes"));
            // Each locked button is looked up by object name; the QVERIFY2 message names the one
            // that fails.
            for (const char *locked : {"CmdLookLike", "CmdI(0)", "CmdI(2)", "cmdBol", "cmdBuy", "CmdCar"})
                QVERIFY2(!find<QPushButton>(shop, QString::fromLatin1(locked))->isEnabled(), locked);
            QTest::mouseClick(find<QPushButton>(shop, QStringLiteral("cmdEat(2)")), Qt::LeftButton);
            QTest::mouseClick(find<QPushButton>(shop, QStringLiteral("cmdH(1)")), Qt::LeftButton);
            // cmdBack closes the shop, which ends the modal loop so open(1) can return.
            QTest::mouseClick(find<QPushButton>(shop, QStringLiteral("cmdBack")), Qt::LeftButton);
        });
        // Blocks until the queued lambda clicks cmdBack; once it returns the tag must be "5".
        game->menu().open(1);
        QCOMPARE(step(), QStringLiteral("5"));
        tick();
        QCOMPARE(step(), QStringLiteral("6"));

        // The work window: the second rung's requirements.
        fake->expectBoxes(1);   // the work window's first-visit note
        whenShown([this] {
            QWidget *job = QApplication::activeModalWidget();
            QVERIFY(job);
            // Hovering lblJob(1) covers the second rung's requirements before the window is
            // closed.
            hover(find<QLabel>(job, QStringLiteral("lblJob(1)")));
            QTest::mouseClick(find<QPushButton>(job, QStringLiteral("cmdBack")), Qt::LeftButton);
        });
        // Opens the work window; the note expected just above is counted when it appears.
        game->menu().open(3);
        QCOMPARE(step(), QStringLiteral("7"));
        tick();
        QCOMPARE(step(), QStringLiteral("8"));

        // Evening school, new clothes and some authority.
        whenShown([this] {
            QWidget *teech = QApplication::activeModalWidget();
            QVERIFY(teech);
            // cmdBooks is still disabled at this point of the training.
            QVERIFY(!find<QPushButton>(teech, QStringLiteral("cmdBooks"))->isEnabled());
            QTest::mouseClick(find<QPushButton>(teech, QStringLiteral("CmdHi1")), Qt::LeftButton);
            QTest::mouseClick(find<QPushButton>(teech, QStringLiteral("cmdBack")), Qt::LeftButton);
        });
        // Each whenShown is queued just before the open call whose modal window it handles: the
        // evening school here, the shop by the open(1) below.
        game->menu().open(4);
        whenShown([this] {
            QWidget *shop = QApplication::activeModalWidget();
            QVERIFY(shop);
            QTest::mouseClick(find<QPushButton>(shop, QStringLiteral("CmdLookLike")), Qt::LeftButton);
            QTest::mouseClick(find<QPushButton>(shop, QStringLiteral("cmdBack")), Qt::LeftButton);
        });
        game->menu().open(1);
        // Set directly instead of buying furniture, so the next tick can raise the education.
        game->figures().intellectHalves = 10;   // as furniture from the interior shop gives
        tick();
        // One tick gives the first education level but leaves the tag at "8"; the promotion to tag
        // "9" takes one more tick.
        QCOMPARE(game->figures().teech, QStringLiteral("Начальное"));
        QCOMPARE(step(), QStringLiteral("8"));
        tick();
        QCOMPARE(step(), QStringLiteral("9"));
        // Rung 1 must be shown on the panel as the game's own job title, with an applause sound.
        QCOMPARE(game->figures().jobRung, 1);
        QCOMPARE(main->figure(QStringLiteral("lblJob1D"))->text(), game->jobTitle());
        QVERIFY(fake->sounds.contains(Sound::Applause));
        QVERIFY(main->lblAdv->text().startsWith(QStringLiteral("Когда вам понадобится")));
        VERIFY_NO_SURPRISES(*fake);
    }

    // --- Start menu --------------------------------------------------------------------------

    void theStartButtonOpensAndClosesTheMenu()
    {
        // Level 2 is used so that opening the menu raises no training refusal.
        startGame(2);
        ui::FrmPusk *menu = windows->frmPusk;
        openStartMenu();
        QVERIFY(menu->isVisible());
        // All five captions come from StartMenu::caption; entry 4 is the turn-off entry.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(menu->lbl[size_t(i)]->text(), core::StartMenu::caption(i));
        QCOMPARE(menu->lbl[4]->text(), QStringLiteral("Выключить игру..."));
        // Hovering row 1 shows the bar at y 39; hovering row 3's picture puts it 80 pixels lower
        // at 119 and lights row 3's caption, not row 1's.
        hover(menu->lbl[1]);
        QVERIFY(menu->shp->isVisible());
        QCOMPARE(menu->shp->y(), 39);
        hover(menu->img[3]);
        QCOMPARE(menu->shp->y(), 119);
        QVERIFY(menu->lbl[3]->property("lit").toBool());
        QVERIFY(!menu->lbl[1]->property("lit").toBool());
        // The Start button toggles: one press closes the open menu and the next reopens it.
        openStartMenu();
        QVERIFY(!menu->isVisible());
        openStartMenu();
        QVERIFY(menu->isVisible());
        // A click on the desktop closes it too.
        QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(100, 200));
        // Closing by a desktop click must also clear the shell's startMenuOpen flag.
        QVERIFY(!menu->isVisible());
        QVERIFY(!game->shell().startMenuOpen);
    }

    // Wherever the pointer went, the bar stands only under a white caption: the entry it
    // lights up, or nothing at all.
    void theBarAndItsCaptionAgree_data()
    {
        // choose presses entry 0 (the about box, which closes the menu); overDesktop moves the
        // pointer over the desktop; barRow is the only row expected lit after reopening, with -1
        // meaning no bar and no lit caption.
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("overDesktop");
        QTest::addColumn<int>("barRow");
        QTest::newRow("menu left for the desktop") << false << true << -1;
        QTest::newRow("entry chosen, desktop crossed, menu reopened") << true << true << -1;
        // Trace of this row: the pointer lights row 0, the press closes the menu, no desktop move
        // follows, and the reopened menu still shows the bar under row 0.
        QTest::newRow("entry chosen, menu reopened at once") << true << false << 0;
    }
    void theBarAndItsCaptionAgree()
    {
        QFETCH(bool, choose);
        QFETCH(bool, overDesktop);
        QFETCH(int, barRow);
        startGame(2);
        ui::FrmPusk *menu = windows->frmPusk;
        openStartMenu();
        // Lights row 0 first, so every row starts from a lit caption under the bar.
        pointerMove(menu->lbl[0], QPointF(4, 4));
        if (choose) {
            fake->expectBoxes(1);   // about the game
            press(menu->lbl[0]);
            QVERIFY(!menu->isVisible());
        }
        if (overDesktop)
            pointerMove(main, QPointF(100, 200));
        // Reopens only when closed; in the first row the menu never closed and just saw the
        // pointer leave.
        if (!menu->isVisible())
            openStartMenu();
        QVERIFY(menu->isVisible());
        // The bar shows exactly when a row is expected, and the lit property is true on that row
        // alone.
        QCOMPARE(menu->shp->isVisible(), barRow >= 0);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(menu->lbl[size_t(i)]->property("lit").toBool(), i == barRow);
        VERIFY_NO_SURPRISES(*fake);
    }

    // Save and load are refused on training; elsewhere, until saved games exist, the
    // player is told they are not available.
    void saveAndLoadEntries_data()
    {
        // Each row gives the level, the Start menu entry pressed and the exact text of the one
        // expected box.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("save on training") << 0 << 2 << "В тренировочном уровне эта опция не доступна!";
        QTest::newRow("load on training") << 0 << 3 << "В тренировочном уровне эта опция не доступна!";
    }
    void saveAndLoadEntries()
    {
        QFETCH(int, level);
        QFETCH(int, entry);
        QFETCH(QString, text);
        startGame(level);
        openStartMenu();
        fake->expectBoxes(1);
        press(windows->frmPusk->lbl[size_t(entry)]);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].text, text);
        // After the refusal the menu closes, the shell flag clears and the start button's look is
        // back to "Puskoff".
        QVERIFY(!windows->frmPusk->isVisible());
        QVERIFY(!game->shell().startMenuOpen);
        QCOMPARE(game->session().look.startButton, QStringLiteral("Puskoff"));
        VERIFY_NO_SURPRISES(*fake);
    }

    void aboutHelpAndTurningOff()
    {
        startGame(3);
        openStartMenu();
        fake->expectBoxes(1);
        // img[0] is row 0's picture; it opens the about box, checked by its title.
        press(windows->frmPusk->img[0]);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].title, QStringLiteral("Шпындрик 2005"));
        openStartMenu();
        // lbl[1] opens the help file through the fake, which records the path, ending in
        // Help.html, and shows no box.
        press(windows->frmPusk->lbl[1]);
        QCOMPARE(fake->opened.size(), 1);
        QVERIFY(fake->opened[0].endsWith(QStringLiteral("Help.html")));
        // Turning off: the exit dialog, with "Конец игре :(" on the taskbar; cancel goes back.
        openStartMenu();
        // Captured inside the modal loop because the taskbar caption is empty again once the exit
        // dialog closes.
        QString during;
        whenShown([&] {
            QWidget *exit = QApplication::activeModalWidget();
            QVERIFY(exit);
            QCOMPARE(exit->objectName(), QStringLiteral("FrmExit"));
            during = main->lblW1->text();
            // CmdRes is the button that cancels turning off, returning to the game.
            QTest::mouseClick(find<QPushButton>(exit, QStringLiteral("CmdRes")), Qt::LeftButton);
        });
        // Opens FrmExit modally; it returns only after the lambda clicks CmdRes.
        press(windows->frmPusk->lbl[4]);
        QCOMPARE(during, QStringLiteral("Конец игре :("));
        QVERIFY(main->lblW1->text().isEmpty());
        QVERIFY(!main->cmdWin1->isVisible());
        QVERIFY(!windows->frmPusk->isVisible());
        // Cancelling leaves no quit recorded.
        QCOMPARE(fake->quits, 0);
        VERIFY_NO_SURPRISES(*fake);
    }

    // --- Cheat console -----------------------------------------------------------------------

    // The console's two buttons are pictures alone: no caption, no tool tip, and the
    // window's own pointer over them.
    void theConsolesButtonsArePicturesAlone()
    {
        // Needs no game: the console is inspected as built.
        ui::FrmCheats *c = windows->frmCheats;
        // The cursor is set on the window and not on the buttons, so the buttons show the window's
        // pointer.
        QVERIFY(c->testAttribute(Qt::WA_SetCursor));
        for (QPushButton *b : {c->CmdOk, c->cmdBack}) {
            QVERIFY(!b->icon().isNull());
            QVERIFY(b->text().isEmpty());
            // The failure message names the button and shows the unwanted tool tip.
            QVERIFY2(b->toolTip().isEmpty(), qPrintable(b->objectName() + QStringLiteral(": ") + b->toolTip()));
            QVERIFY2(!b->testAttribute(Qt::WA_SetCursor), qPrintable(b->objectName()));
        }
    }

    void theTitlesDoubleClickOpensTheConsole()
    {
        // Level 1 is the one whose starting money makes the 3000 compared below.
        startGame(1);
        QString title;
        whenShown([&] {
            ui::FrmCheats *c = windows->frmCheats;
            QVERIFY(c->isVisible());
            title = main->lblW1->text();
            // Six typed characters play six Type sounds, one each.
            QTest::keyClicks(c->TxtConsole, QStringLiteral("grave8"));
            QCOMPARE(fake->sounds.count(Sound::Type), 6);
            // CmdOk submits the code and empties the box without another Type sound.
            QTest::mouseClick(c->CmdOk, Qt::LeftButton);
            QVERIFY(c->TxtConsole->text().isEmpty());
            QCOMPARE(fake->sounds.count(Sound::Type), 6);   // emptying the box is silent
            QTest::keyClicks(c->TxtConsole, QStringLiteral("7tulka"));
            QTest::mouseClick(c->CmdOk, Qt::LeftButton);
            // Escape closes the console and ends its modal loop.
            QTest::keyClick(c, Qt::Key_Escape);
        });
        // The double click on the title label opens the console modally; the queued lambda runs
        // inside that loop.
        QTest::mouseDClick(main->lblG, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Читы для игры"));
        QVERIFY(!windows->frmCheats->isVisible());
        // After both codes the money is 200000 above the starting 3000, shown as 203000, with one
        // Cash and one Bim sound.
        QCOMPARE(game->figures().money, 3000 + 200000);
        QCOMPARE(main->figure(QStringLiteral("lblMoneyD"))->text(), QStringLiteral("203000"));
        QCOMPARE(fake->sounds.count(Sound::Cash), 1);
        QCOMPARE(fake->sounds.count(Sound::Bim), 1);
        // Once the console is closed its taskbar caption and pointer are gone.
        QVERIFY(main->lblW1->text().isEmpty());
        QVERIFY(!main->PtrW1->isVisible());
    }

    // Row 0 of the console's gradient is black; row 20 is RGB(2, 2, 4).
    void theGradientRounds()
    {
        // Row 0 gives black and row 20 gives RGB(2, 2, 4) for the same three arguments; a far row
        // with 9, 9, 9 comes out white.
        QCOMPARE(ui::gradientRow(0, 11, 8, 5), QColor(0, 0, 0));
        QCOMPARE(ui::gradientRow(20, 11, 8, 5), QColor(2, 2, 4));
        QCOMPARE(ui::gradientRow(5000, 9, 9, 9), QColor(255, 255, 255));
    }

    // --- Victory -----------------------------------------------------------------------------

    // lblCong2 carries lblCong's sentence on, in one paragraph: its first line stands as far
    // under lblCong's last line as the lines inside a label stand apart.
    void theVictoryTextIsOneParagraph()
    {
        // Checked on the window as built; it is only shown later for the screenshot.
        ui::FrmVictory *v = windows->frmVictory;
        const QFontMetrics fm = v->lblCong->fontMetrics();
        QCOMPARE(v->lblCong2->font(), v->lblCong->font());
        auto textHeight = [&fm](const QString &text, int width) {
            return fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
        };
        // The pitch of the lines inside a label: two lines less one.
        const int pitch = textHeight(QStringLiteral("Х\nХ"), 100) - textHeight(QStringLiteral("Х"), 100);
        // The pitch can exceed the font height by the leading but never be less.
        QVERIFY(pitch >= fm.height());
        // The top of each label's first line on the window: under its contents' top, its
        // margin and its indent (a label with a frame and no indent set takes half an "x").
        auto indent = [](QLabel *l) {
            // An indent set on the label is used as it stands.
            if (l->indent() >= 0)
                return l->indent();
            return l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin() : 0;
        };
        // Window y of a label's first text line: its position plus its contents' top, margin and
        // indent.
        auto textTop = [&](QLabel *l) { return l->y() + l->contentsRect().top() + l->margin() + indent(l); };
        // Both labels are measured at lblCong's wrap width, the contents width less the indent.
        const int width = v->lblCong->contentsRect().width() - indent(v->lblCong);
        const int height = textHeight(v->lblCong->text(), width);
        const int lines = 1 + (height - textHeight(QStringLiteral("Х"), width)) / pitch;
        QVERIFY(lines >= 2);
        // lblCong2's first line must stand exactly lines × pitch below lblCong's, as if it were
        // the next line of the same label.
        QCOMPARE(textTop(v->lblCong2) - textTop(v->lblCong), lines * pitch);
        // Each label is as tall as its lines: nothing cut.
        for (QLabel *l : {v->lblCong, v->lblCong2})
            QVERIFY(textTop(l) + textHeight(l->text(), width) <= l->y() + l->contentsRect().bottom() + 1);
        // Shown only for the screenshot, named by the device pixel ratio, then hidden again.
        v->show();
        saveShot(v, QStringLiteral("victory-paragraph-%1.png").arg(v->devicePixelRatio()));
        v->hide();
    }

    // boxes, quits and starts are the counts the fake must record after the victory window closes.
    void theVictoryWindowsButtons_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("quits");
        QTest::addColumn<int>("starts");
        QTest::newRow("continue on 2") << 2 << "cmdCon" << 1 << 0 << 0;
        QTest::newRow("continue on 3") << 3 << "cmdCon" << 0 << 0 << 0;
        // An empty button name means the window is left with Escape.
        QTest::newRow("escape on 1") << 1 << "" << 1 << 0 << 0;
        QTest::newRow("restart") << 3 << "cmdRestart" << 0 << 1 << 1;
        QTest::newRow("exit") << 3 << "cmdExit" << 0 << 1 << 0;
    }
    void theVictoryWindowsButtons()
    {
        QFETCH(int, level);
        QFETCH(QString, button);
        QFETCH(int, boxes);
        QFETCH(int, quits);
        QFETCH(int, starts);
        startGame(level);
        // The clock is suspended first; afterwards it must be enabled again only when the game did
        // not quit.
        game->clock().suspend();
        fake->expectBoxes(boxes);
        // Filled inside the modal loop, while the window is still up.
        QString codes;
        whenShown([&] {
            ui::FrmVictory *v = windows->frmVictory;
            QVERIFY(v->isVisible());
            codes = v->txtCod->toPlainText();
            // Every line of the two texts shows, and nothing overlaps down to the buttons.
            for (QLabel *l : {v->lblCong, v->lblCong2})
                QVERIFY(l->height() >= l->heightForWidth(l->width()));
            // The labels, cheat caption, code box and buttons must stand top to bottom in that
            // order, all inside the window.
            QVERIFY(v->lblCong2->y() >= v->lblCong->geometry().bottom());
            QVERIFY(v->lblCheats->y() > v->lblCong2->geometry().bottom());
            QVERIFY(v->txtCod->y() > v->lblCheats->geometry().bottom());
            QVERIFY(v->cmdCon->y() > v->txtCod->geometry().bottom());
            QVERIFY(v->cmdCon->geometry().bottom() < v->height());
            saveShot(v, QStringLiteral("victory-%1.png").arg(QTest::currentDataTag()));
            if (button.isEmpty())
                QTest::keyClick(v, Qt::Key_Escape);
            else
                QTest::mouseClick(find<QPushButton>(v, button), Qt::LeftButton);
            // Leaving the program ends the modal loop as the real quit would.
            if (v->isVisible())
                v->hide();
        });
        // Shows the victory window modally; it returns after the lambda's click or Escape.
        game->cheats().victory();
        // The box shows the codes with \n while codeList joins them with \r\n, so both are
        // compared line by line.
        QCOMPARE(codes.split(QLatin1Char('\n')), core::Cheats::codeList(level).split(QStringLiteral("\r\n")));
        QCOMPARE(fake->boxes.size(), boxes);
        QCOMPARE(fake->quits, quits);
        QCOMPARE(fake->startAttempts, starts);
        // The clock runs again exactly when no quit was recorded.
        QCOMPARE(game->shell().clock.enabled, quits == 0);
        VERIFY_NO_SURPRISES(*fake);
    }
};

// Generates main, creating the application and running every private slot of the fixture.
QTEST_MAIN(TestAroundTheGame)
#include "test_ui_around.moc"
