/*
 * Qt Test cases that drive the game's main window through a fake platform and check what it shows.
 * Each slot gets a fresh FakePlatform and core::Game from init. startWith or startShipped then
 * builds ui::Windows and starts it, and newGame puts the main window on screen. Tests act through
 * core objects (desktop, menu, cheats, start menu) or through simulated mouse and key input. They
 * check widget pictures, visibility, text, geometry, and the boxes, sounds, quits and start
 * attempts the fake records. Dialogs that block are answered by callbacks queued with then or
 * QTimer::singleShot before the blocking call. The helpers in the anonymous namespace measure text
 * contrast against the scaled pictures, pixel by pixel.
 */
#include "core/computer/programs.h"
#include "core/shell/cheats.h"
#include "core/shell/desktop.h"
#include "core/game.h"
#include "core/shell/menu.h"
#include "core/shell/startmenu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/computer/frminstall.h"
#include "ui/savegames/frmso.h"
#include "ui/shell/frmexit.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Reads the "picture" dynamic property, which the tests compare against art names and paths; an
// unset property gives an empty string.
QString picture(QWidget *w) { return w->property("picture").toString(); }

// A label can carry a picture name and still have no image loaded; this tells the two apart by a
// non-null pixmap.
bool shows(QLabel *l) { return !l->pixmap().isNull(); }

// The contrast of two colours by their relative luminance, from 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    // sRGB relative luminance: each channel is linearised below or above the 0.04045 knee and then
    // weighted; white gives 1 and black gives 0.
    auto luminance = [](const QColor &c) {
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // The 0.05 offset keeps the denominator positive for black. White on black gives 1.05 / 0.05 =
    // 21, and equal colours give 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rectangle a label's text takes as the label draws it, every line of it, in the
// coordinates of another widget of the same window.
QRect textRect(QLabel *label, QWidget *in)
{
    // The flags carry the label's alignment and word wrap, so boundingRect breaks and places the
    // lines the way the label does; without TextWordWrap a wrapped caption would measure as one
    // long line.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // The rectangle is first laid out in the label's own coordinates, then shifted by the gap
    // between the two widgets' window positions. For example, a label at (100, 50) and `in` at
    // (20, 10) shift it by (80, 40).
    return label->fontMetrics()
        .boundingRect(label->contentsRect(), flags, label->text())
        .translated(label->mapTo(label->window(), QPoint(0, 0)) - in->mapTo(in->window(), QPoint(0, 0)));
}

// The lowest contrast of a colour with the pixels of a picture behind a rectangle given in
// the coordinates of the picture's label; the pixel where it is found.
struct Worst {
    // When false, contrast keeps its start value, so callers must check this before reading
    // contrast.
    bool inside = false;   // the rectangle lies within the picture
    // Starts above the greatest possible ratio of 21, so the first pixel sampled always replaces
    // it.
    double contrast = 100;
    // In the image's device pixels, not logical coordinates.
    QPoint at;
    QColor pixel;
};
// Scans every device pixel behind the text and keeps the first one with the lowest contrast
// against ink.
Worst worstBehind(const QImage &back, const QRect &text, const QColor &ink)
{
    // A high-density pixmap has more pixels than logical units, so the logical rectangle is scaled
    // by this ratio before sampling.
    const qreal ratio = back.devicePixelRatio();
    // The rectangle is widened outward to whole pixels so partly covered pixels are sampled too.
    // With ratio 1.5 and a text spanning x 3 to 10, left is floor(4.5) = 4 and right is ceil(11 ×
    // 1.5) − 1 = 16.
    const QRect sampled(QPoint(qFloor(text.left() * ratio), qFloor(text.top() * ratio)),
                        QPoint(qCeil((text.right() + 1) * ratio) - 1, qCeil((text.bottom() + 1) * ratio) - 1));
    Worst worst;
    // If any part of the text falls outside the picture, nothing is sampled and the result reports
    // that.
    worst.inside = back.rect().contains(sampled);
    if (!worst.inside)
        return worst;
    for (int y = sampled.top(); y <= sampled.bottom(); ++y)
        for (int x = sampled.left(); x <= sampled.right(); ++x)
            if (const double c = contrast(ink, back.pixelColor(x, y)); c < worst.contrast)
                worst = {true, c, QPoint(x, y), back.pixelColor(x, y)};
    return worst;
}

} // namespace

// WindowTest supplies fake, game, styles, windows, find, then, saveShot and tearDown. w is null
// until startWith or startShipped has run.
class TestDesktopWindow : public WindowTest {
    Q_OBJECT
    ui::FrmGame *w = nullptr;

    // The program as it starts: the start window loads the main window.
    void startWith(const QStringList &missing = {}, int boxes = 0)
    {
        // A folder of style pictures lacking the given file names; the fake's folder points at it,
        // so the windows load their art from there.
        styles = new StylesFolder(missing);
        fake->folder = styles->path();
        // The fake hands these values, in order, to the draws made while loading. The first test
        // checks that none are left and that the drawn targets match.
        fake->draws({0.35, 0.7, 0.1, 0.85, 0.62});
        // The number of message boxes the fake is told to expect during loading; one missing
        // picture calls for one.
        fake->expectBoxes(boxes);
        // Windows is built over the game and started; the main window stays hidden until a game
        // begins.
        windows = new ui::Windows(*game);
        windows->start();
        w = windows->frmGame;
    }
    // The program with the pictures it ships, a new game on the main window on screen.
    void startShipped()
    {
        // Loads art from the build directory rather than a StylesFolder, so the real pictures are
        // measured.
        fake->folder = QStringLiteral(GAME_BUILD_DIR);
        fake->draws({0.35, 0.7, 0.1, 0.85, 0.62});
        windows = new ui::Windows(*game);
        windows->start();
        w = windows->frmGame;
        // The window is shown and exposed before any test grabs it or reads pixmaps, so sizes and
        // layout match the screen.
        newGame();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Then a new game on the easy level shows the main window.
    void newGame()
    {
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = 2;
        // Starting a game brings up one box; it is expected here and then cleared, with the
        // sounds, so each test counts only its own.
        fake->expectBoxes(1);
        game->newGame(c);
        fake->boxes.clear();
        fake->sounds.clear();
    }

    // A game saved into the autosave slot, with Internet Security installed or not.
    void saveGame(bool firewall)
    {
        // A second, separate game shares the fake's saves and folder, so its autosave lands where
        // the running game will load from.
        StartedGame b;
        b.fake.saves = fake->saves;
        b.fake.folder = fake->folder;
        if (firewall) {
            // The flag on the computer and the figures' inet name are both set, so the save
            // carries the program as installed.
            b.game.state().computer.hasISecurity = true;
            b.game.figures().inet = QStringLiteral("ISecurity");
        }
        // autosave is preceded by autosaveDue; the QVERIFY requires the save to succeed.
        b.game.shell().autosaveDue = true;
        QVERIFY(b.game.autosave());
    }
    // The running game loads the autosave slot through the Start menu's dialog.
    void loadGame()
    {
        // Queued to run once the save dialog's loop is open: it picks slot 4, the autosave slot,
        // and confirms. choose(3) returns only after the dialog is done.
        then([this] {
            windows->frmSO->findChild<QAbstractButton *>(QStringLiteral("optSlot(4)"))->click();
            windows->frmSO->findChild<QAbstractButton *>(QStringLiteral("cmdSO"))->click();
        });
        game->startMenu().choose(3);
        QVERIFY(!windows->frmSO->isVisible());
    }
    // Internet Security installed from its disc: the progress window runs to its end.
    void installFirewall()
    {
        // Computer and figures are set before installSlot, so the install of the disc's program
        // reaches its progress window.
        core::Computer &pc = game->state().computer;
        pc.osCode = 5;
        pc.power = 8;
        game->figures().status = 100;
        game->figures().discHalves = 200;
        const core::ProgramRow *row = core::Programs::program(QStringLiteral("Internet Security"));
        QVERIFY(row);
        // Slots are numbered from 1 and the array from 0. This puts the program's name into the
        // slot the row gives it.
        game->session().programs.slot[size_t(row->slot - 1)].name = QStringLiteral("Internet Security");
        game->setVisible(core::WindowId::Programs, true);
        bool ran = false;
        // Runs inside the progress window's loop. The 1000-tick bound keeps the test from hanging
        // if the window never closes, and `ran` proves the loop was entered.
        then([&] {
            for (int i = 0; i < 1000 && windows->frmInstall->isVisible(); ++i)
                game->programs().installTick();
            ran = true;
        });
        game->programs().installSlot(row->slot);
        QVERIFY(ran);
        QVERIFY(!windows->frmInstall->isVisible());
        // Hides the programs window again so later checks see only the desktop.
        game->setVisible(core::WindowId::Programs, false);
    }

private slots:
    void init()
    {
        // Each test slot starts from a new fake and game; cleanup tears down whatever the slot
        // built.
        fake = new FakePlatform;
        game = new core::Game(*fake);
    }
    void cleanup() { tearDown(); }

    void loadingBuildsTheScreenAndDrawsTheTargets()
    {
        startWith();
        // Loading with every picture present must raise no box and use up every queued draw.
        VERIFY_NO_SURPRISES(*fake);
        QVERIFY(fake->boxes.isEmpty());
        QVERIFY(fake->pendingDraws.empty());
        const core::Online &o = game->state().online;
        // These targets come from the fixed draws queued in startWith, so they stay the same on
        // every run.
        QCOMPARE(o.victimLogin, QStringLiteral("MOROZ"));
        QCOMPARE(o.proxyAddress[0], QStringLiteral("234.145.33.29"));
        QCOMPARE(o.proxyAddress[1], QStringLiteral("212.206.16.67"));
        QCOMPARE(o.proxyAddress[2], QStringLiteral("145.139.15.22"));
        QCOMPARE(o.victimPassword, QStringLiteral("tulip"));
        QCOMPARE(game->shell().eventCooldown, 40);
        QCOMPARE(game->state().computer.cpuFsbEdit, 10);
        QCOMPARE(game->state().computer.cpuClock, 50);

        // Loading alone keeps the main window hidden; only a new game shows it.
        QVERIFY(!w->isVisible());
        newGame();
        QVERIFY(w->isVisible());
        QCOMPARE(picture(w->imgTitle), styles->path() + "/styles/title3.gif");
        QCOMPARE(picture(w->ImgWallpapers), styles->path() + "/styles/w95.gif");
        QVERIFY(shows(w->imgTitle) && shows(w->ImgWallpapers));
        QCOMPARE(picture(w->ptrStart), QStringLiteral("Puskoff"));
        QVERIFY(shows(w->ptrStart));
        QCOMPARE(picture(w->ImgSnd), QStringLiteral("SndOn"));
        QVERIFY(!w->windowIcon().isNull());
        // Hidden until their programs are installed.
        for (const char *n : {"imgCM", "ImgRU", "ImgVC", "ImgW", "ImgWall", "cmdWin1", "cmdWin2", "PtrW1", "PtrW2"})
            QVERIFY2(!find(w, QString::fromLatin1(n))->isVisible(), n);
        QCOMPARE(find(w, "ImgRU")->toolTip(), QStringLiteral("Documents Reader"));
        QCOMPARE(find(w, "ImgWall")->toolTip(), QStringLiteral("Internet Security"));
        // The clock and the date show the game's time.
        QCOMPARE(find(w, "lblTime1D")->text(), QStringLiteral("12"));
        QCOMPARE(find(w, "LblInt9")->text(), QStringLiteral(":"));
        QCOMPARE(find(w, "lblTime2D")->text(), QStringLiteral("00"));
        QCOMPARE(find(w, "lblYear")->text(), QStringLiteral("05"));
        QVERIFY(find(w, "lblTime1D")->isVisible() && !find(w, "lblDay")->isVisible());
        // Changing the hour takes effect only after notifyChanged; the hour is shown zero-padded
        // to two digits.
        game->shell().clock.hour = 7;
        game->notifyChanged();
        QCOMPARE(find(w, "lblTime1D")->text(), QStringLiteral("07"));
    }

    void missingPictureIsToldOnceAndTheRestIsThere()
    {
        // Only the title picture is left out, and exactly one error box is expected for it.
        startWith({"title3.gif"}, 1);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].title, QStringLiteral("ОШИБКА!"));
        // The draws and targets come out as in the full load, so a missing picture does not stop
        // the rest of loading.
        QCOMPARE(game->state().online.victimPassword, QStringLiteral("tulip"));
        QCOMPARE(game->shell().eventCooldown, 40);
        QVERIFY(!shows(w->imgTitle));
        QVERIFY(shows(w->ImgWallpapers));
        QCOMPARE(picture(w->ptrStart), QStringLiteral("Puskoff"));
    }

    void startButtonShowsHoverAndPress_data()
    {
        // osCode values for the three Start button looks, each with its own set of faces.
        QTest::addColumn<int>("os");
        QTest::addColumn<QStringList>("faces");   // normal, hover, pressed
        QTest::newRow("classic") << 0 << QStringList{"Puskoff", "Puskoff", "Puskon"};
        QTest::newRow("XP") << 3 << QStringList{"Puskoffxp", "Puskmovexp", "Puskonxp"};
        QTest::newRow("Unix") << 5 << QStringList{"Puskoffunix", "Puskmoveunix", "Puskonunix"};
    }
    void startButtonShowsHoverAndPress()
    {
        QFETCH(int, os);
        QFETCH(QStringList, faces);
        startWith();
        newGame();
        // The look is taken from osCode when the pointer moves or clicks, so setting it after the
        // new game is enough.
        game->state().computer.osCode = os;
        QList<core::WindowId> asked;
        // Records every window the game asks to open, so the click can be shown to request only
        // the Start menu.
        connect(game, &core::Game::windowRequested, this,
                [&asked](core::WindowId id, bool *) { asked << id; });
        QTest::mouseMove(w->ptrStart);
        QCOMPARE(picture(w->ptrStart), faces[1]);
        QVERIFY(shows(w->ptrStart));
        // Moving away from the button restores the normal face.
        QTest::mouseMove(w, QPoint(300, 300));
        QCOMPARE(picture(w->ptrStart), faces[0]);
        // The press changes the face, requests the Start menu and plays the command sound once.
        QTest::mouseClick(w->ptrStart, Qt::LeftButton);
        QCOMPARE(picture(w->ptrStart), faces[2]);
        QVERIFY(shows(w->ptrStart));
        QCOMPARE(asked, QList<core::WindowId>{core::WindowId::StartMenu});
        QCOMPARE(fake->sounds, QList<core::Sound>{core::Sound::Command});
        // While the menu is open the pointer over the desktop leaves the pressed face; a
        // click on the desktop closes the menu.
        QTest::mouseMove(w, QPoint(320, 320));
        QCOMPARE(picture(w->ptrStart), faces[2]);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(320, 320));
        QCOMPARE(picture(w->ptrStart), faces[0]);
    }

    // A window opened puts its title and icon on button 1, a second one on button 2 with
    // button 1 behind it; closing clears the button.
    void taskbarConvention()
    {
        startWith();
        newGame();
        core::Desktop &desk = game->desktop();
        QLabel *cmdWin1 = find(w, "cmdWin1"), *cmdWin2 = find(w, "cmdWin2");
        QLabel *PtrW1 = find(w, "PtrW1"), *PtrW2 = find(w, "PtrW2");
        QLabel *lblW1 = find(w, "lblW1"), *lblW2 = find(w, "lblW2");
        // Arguments are the taskbar index, the caption for the label, and the icon picture name.
        desk.showTaskButton(0, QStringLiteral("Потратить деньги"), QStringLiteral("Waste"));
        QVERIFY(cmdWin1->isVisible() && PtrW1->isVisible() && !cmdWin2->isVisible());
        QCOMPARE(picture(cmdWin1), QStringLiteral("ST1"));
        QCOMPARE(picture(PtrW1), QStringLiteral("Waste"));
        QCOMPARE(lblW1->text(), QStringLiteral("Потратить деньги"));
        QVERIFY(shows(cmdWin1) && shows(PtrW1));
        desk.showTaskButton(1, QStringLiteral("Вставьте диск"), QStringLiteral("Disc"));
        QVERIFY(cmdWin2->isVisible() && PtrW2->isVisible());
        QCOMPARE(picture(cmdWin2), QStringLiteral("ST1"));
        // When a second window takes button 2, button 1 falls back from the front face ST1 to the
        // behind face ST.
        QCOMPARE(picture(cmdWin1), QStringLiteral("ST"));
        QCOMPARE(lblW2->text(), QStringLiteral("Вставьте диск"));
        QVERIFY(shows(cmdWin1) && shows(cmdWin2) && shows(PtrW2));
        desk.clearTaskButton(1);
        QVERIFY(!cmdWin2->isVisible() && !PtrW2->isVisible());
        QVERIFY(lblW2->text().isEmpty());
        desk.clearTaskButton(0);
        QVERIFY(!cmdWin1->isVisible() && !PtrW1->isVisible());
        QVERIFY(lblW1->text().isEmpty());

        // The main menu's disc entry uses both buttons while its window is open; then the
        // disc dialog that the browser asks for is cancelled, which leaves both.
        QStringList during;
        // Runs inside the loop opened by menu().open(2). It records both buttons at that moment,
        // then queues the closing of the next modal widget, the disc dialog.
        QTimer::singleShot(0, this, [&] {
            during << picture(cmdWin1) << lblW1->text() << picture(PtrW1) << picture(cmdWin2) << lblW2->text()
                   << picture(PtrW2);
            QTimer::singleShot(0, this, [this] { QApplication::activeModalWidget()->close(); });
        });
        game->menu().open(2);
        QCOMPARE(during, (QStringList{"ST", "Компакт-диск D:", "Disc2", "ST1", "Вставьте диск", "Disc"}));
    }

    void trayClockAndSoundSwitch()
    {
        startWith();
        newGame();
        QLabel *tray = find(w, "ImgTrey");
        QLabel *snd = find(w, "ImgSnd");
        // The first click swaps the time for the date. The tray widens from 80 to 105 and moves 24
        // left (584 to 560), and the sound icon moves with it (592 to 568).
        QTest::mouseClick(tray, Qt::LeftButton);
        QVERIFY(find(w, "lblDay")->isVisible() && find(w, "lblYear")->isVisible());
        QVERIFY(!find(w, "lblTime1D")->isVisible() && !find(w, "LblInt9")->isVisible());
        QCOMPARE(find(w, "lblMonth")->text(), QStringLiteral("01"));
        QCOMPARE(find(w, "lblind9")->text(), QStringLiteral("/"));
        QCOMPARE(tray->geometry(), QRect(560, 521, 105, 25));
        QCOMPARE(snd->x(), 568);
        // A second click returns to the time and the narrower tray.
        QTest::mouseClick(tray, Qt::LeftButton);
        QVERIFY(find(w, "lblTime2D")->isVisible() && !find(w, "lblDay")->isVisible());
        QCOMPARE(tray->geometry(), QRect(584, 521, 80, 25));
        QCOMPARE(snd->x(), 592);

        // The sound switch flips shell().soundOff and changes both the picture and the tooltip.
        QTest::mouseClick(snd, Qt::LeftButton);
        QVERIFY(game->shell().soundOff);
        QCOMPARE(picture(snd), QStringLiteral("SndOff"));
        QVERIFY(shows(snd));
        QCOMPARE(snd->toolTip(), QStringLiteral("Звук выключен"));
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);   // silent now
        QTest::mouseClick(snd, Qt::LeftButton);
        QVERIFY(!game->shell().soundOff);
        QCOMPARE(picture(snd), QStringLiteral("SndOn"));
        QCOMPARE(snd->toolTip(), QStringLiteral("Звук включён"));
        // No sound is recorded for these clicks: not for the pause click made while sound is off,
        // nor for switching sound on or off.
        QVERIFY(fake->sounds.isEmpty());
    }

    void closeBoxOpensTheExitDialog()
    {
        startWith();
        newGame();
        QWidget *modal = nullptr;
        bool mainShown = false;
        // Runs inside the exit dialog's modal loop: it records which widget is modal and whether
        // the main window is still shown, then clicks CmdRes, the cancel button.
        QTimer::singleShot(0, this, [&] {
            modal = QApplication::activeModalWidget();
            mainShown = w->isVisible();
            QTest::mouseClick(find<QPushButton>(windows->frmExit, "CmdRes"), Qt::LeftButton);
        });
        QTest::mouseClick(w->cmdClose, Qt::LeftButton);
        QCOMPARE(modal, static_cast<QWidget *>(windows->frmExit));
        QVERIFY(mainShown && w->isVisible());
        QVERIFY(!windows->frmExit->isVisible());
        QCOMPARE(fake->quits, 0);
        // Two command sounds, one for each click: the close box and cancel.
        QCOMPARE(fake->sounds, (QList<core::Sound>{core::Sound::Command, core::Sound::Command}));
        // The system's close request does the same.
        QTimer::singleShot(0, this, [&] { windows->frmExit->close(); });
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(fake->quits, 0);
    }

    void exitDialogQuitsOrRestarts_data()
    {
        // Whether restart is chosen, whether the fake's start succeeds, and the starts, quits and
        // boxes expected.
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("quits");
        QTest::addColumn<int>("boxes");
        QTest::newRow("quit") << false << true << 0 << 1 << 0;
        QTest::newRow("restart") << true << true << 1 << 1 << 0;
        // A failed restart attempts one start, shows one box and does not quit.
        QTest::newRow("restart fails") << true << false << 1 << 0 << 1;
    }
    void exitDialogQuitsOrRestarts()
    {
        QFETCH(bool, restart);
        QFETCH(bool, startWorks);
        QFETCH(int, starts);
        QFETCH(int, quits);
        QFETCH(int, boxes);
        startWith();
        ui::FrmExit *dlg = windows->frmExit;
        // The dialog's texts and default choice are checked before it is ever shown.
        QCOMPARE(find(dlg, "lblG")->text(), QStringLiteral("::            < Завершение игры >            ::"));
        QCOMPARE(find(dlg, "LblWait")->text(), QStringLiteral("Сейчас нам следует:"));
        QCOMPARE(dlg->OptExit->text(), QStringLiteral("Вырубить игру"));
        QCOMPARE(dlg->OptRes->text(), QStringLiteral("Ребутнуть игру"));
        QCOMPARE(dlg->CmdExit->text(), QStringLiteral("ОК"));
        QCOMPARE(dlg->CmdRes->text(), QStringLiteral("Отмена"));
        QVERIFY(dlg->OptExit->isChecked());
        QCOMPARE(picture(dlg->ImgPic), QStringLiteral("Exit"));
        QVERIFY(shows(dlg->ImgPic));
        dlg->show();
        // startSucceeds sets the outcome of the restart's start attempt; the boxes a failure
        // raises are expected beforehand.
        fake->startSucceeds = startWorks;
        fake->expectBoxes(boxes);
        if (restart)
            QTest::mouseClick(dlg->OptRes, Qt::LeftButton);
        // CmdExit is the OK button; it acts on whichever option is checked.
        QTest::mouseClick(dlg->CmdExit, Qt::LeftButton);
        QCOMPARE(fake->startAttempts, starts);
        QCOMPARE(fake->quits, quits);
        QCOMPARE(fake->boxes.size(), boxes);
        VERIFY_NO_SURPRISES(*fake);
    }

    // The firewall's icon stands in the tray exactly while Internet Security is installed,
    // whatever installs or removes it, and the tray makes room for it.
    void firewallIconFollowsTheProgram_data()
    {
        // How the program arrives or leaves, and whether its icon should then be in the tray.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("firewall");
        QTest::newRow("new game") << "new game" << false;
        QTest::newRow("hardware code") << "code" << true;
        QTest::newRow("installed from its disc") << "install" << true;
        QTest::newRow("a game with it loaded") << "load with" << true;
        QTest::newRow("a game without it loaded over one with it") << "load without" << false;
    }
    void firewallIconFollowsTheProgram()
    {
        QFETCH(QString, way);
        QFETCH(bool, firewall);
        startWith();
        newGame();
        if (way == QLatin1String("code")) {
            // A cheat code handled by cheats().apply; the "hardware code" row expects it to
            // install the program.
            game->cheats().apply(QStringLiteral("plinto6brak"));
        } else if (way == QLatin1String("install")) {
            installFirewall();
        } else if (way == QLatin1String("load with")) {
            saveGame(true);
            loadGame();
        } else if (way == QLatin1String("load without")) {
            // The icon is put in place first, so the load that follows must be the thing that
            // removes it.
            game->cheats().apply(QStringLiteral("plinto6brak"));
            QVERIFY(find(w, "ImgWall")->isVisible());
            saveGame(false);
            loadGame();
        }
        QLabel *wall = find(w, "ImgWall");
        QCOMPARE(wall->isVisible(), firewall);
        // The clock's box, time shown, with the firewall's icon inside it beside the sound's.
        const QRect box = find(w, "ImgTrey")->geometry();
        // The same two tray rectangles seen when the date view toggles: the wider one holds the
        // firewall icon.
        QCOMPARE(box, firewall ? QRect(560, 521, 105, 25) : QRect(584, 521, 80, 25));
        const QRect sound = find(w, "ImgSnd")->geometry();
        QVERIFY(box.contains(sound));
        if (firewall)
            QVERIFY(box.contains(wall->geometry()) && !wall->geometry().intersects(sound));
    }

    void cancelGoesBackAndKeepsTheChoice()
    {
        startWith();
        newGame();
        ui::FrmExit *dlg = windows->frmExit;
        // A taskbar button is put up for the exit dialog, so closing the dialog can be shown to
        // clear it.
        game->desktop().showTaskButton(0, QStringLiteral("Конец игре :("), QStringLiteral("Exit"));
        dlg->show();
        QTest::mouseClick(dlg->OptRes, Qt::LeftButton);
        // Escape closes the dialog like cancel: button 1 and its caption are cleared and one
        // command sound plays.
        QTest::keyClick(dlg, Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QVERIFY(!find(w, "cmdWin1")->isVisible());
        QVERIFY(find(w, "lblW1")->text().isEmpty());
        QCOMPARE(fake->sounds, QList<core::Sound>{core::Sound::Command});
        dlg->show();
        // Reopening keeps the restart option checked; cancel then neither quits nor restarts.
        QVERIFY(dlg->OptRes->isChecked());
        QTest::mouseClick(dlg->CmdRes, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(fake->quits, 0);
        QCOMPARE(fake->startAttempts, 0);
    }

    // The exit dialog outlives a game: a game loaded through the Start menu finds the choice
    // made before it.
    void exitChoiceOutlivesALoad()
    {
        startWith();
        newGame();
        saveGame(false);
        ui::FrmExit *dlg = windows->frmExit;
        // Runs inside the exit dialog's loop once the close box has opened it: it checks restart
        // and cancels.
        then([&] {
            QTest::mouseClick(dlg->OptRes, Qt::LeftButton);
            QTest::mouseClick(dlg->CmdRes, Qt::LeftButton);
        });
        QTest::mouseClick(w->cmdClose, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        loadGame();
        bool restartChecked = false, quitChecked = true;
        // After the load, the same dialog must still have restart checked when the close box opens
        // it again.
        then([&] {
            restartChecked = dlg->OptRes->isChecked();
            quitChecked = dlg->OptExit->isChecked();
            QTest::mouseClick(dlg->CmdRes, Qt::LeftButton);
        });
        QTest::mouseClick(w->cmdClose, Qt::LeftButton);
        QVERIFY(restartChecked && !quitChecked);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(fake->quits, 0);
        QCOMPARE(fake->startAttempts, 0);
    }

    // Buttons gives every control it names the picture of the look asked for.
    void buttonsLaysOutALook_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("os");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("startMenu");
        // Expected picture names in order: the exit dialog picture, the Start button, taskbar
        // button 1, and the title file.
        QTest::addColumn<QStringList>("rest");   // exit picture, Start button, taskbar button, title
        // An empty captions colour means the taskbar labels get no style sheet.
        QTest::addColumn<QStringList>("colours");   // strip, captions, line, Start menu
        QTest::newRow("classic") << QString() << 0
            << QStringList{"Exit", "Waste", "Disc2", "Work", "Books", "Bank", "X", "House", "Camera", "Car", "Opera"}
            << QStringList{"Spr", "About", "Save", "Open", "Exit"}
            << QStringList{"Exit", "Puskoff", "ST1", "title3.gif"}
            << QStringList{"#E0E0E0", "", "#AEAEAE", "#D4D0C8"};
        QTest::newRow("XP") << "XP" << 3
            << QStringList{"ExitXP", "WasteXP", "Disc2XP", "WorkXP", "BooksXP", "BankXP", "XXP", "HouseXP",
                           "CameraXP", "CarXP", "OperaXP"}
            << QStringList{"BooksXP", "SprXP", "HouseXP", "OpenXP", "ExitXP"}
            << QStringList{"ExitXP", "Puskoffxp", "ST1XP", "title2.gif"}
            << QStringList{"#C0C0FF", "#E0E0E0", "#0000FF", "#4993E6"};
        QTest::newRow("Unix") << "Unix" << 5
            << QStringList{"A", "WasteUnix", "Disc2Unix", "WorkUnix", "BooksUnix", "BankUnix", "XUnix",
                           "HouseUnix", "CameraUnix", "CarUnix", "OperaUnix"}
            << QStringList{"A", "SprUnix", "HouseUnix", "CarUnix", "BankUnix"}
            << QStringList{"A", "Puskoffunix", "ST1Unix", "title1.gif"}
            << QStringList{"#E0E0E0", "", "#AEAEAE", "#EEEEE6"};
    }
    void buttonsLaysOutALook()
    {
        QFETCH(QString, style);
        QFETCH(int, os);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, startMenu);
        QFETCH(QStringList, rest);
        QFETCH(QStringList, colours);
        startWith();
        newGame();
        game->state().computer.browserInstalled = true;
        // Another look first, so that every control has to change.
        game->state().computer.osCode = style == QLatin1String("XP") ? 5 : 3;
        game->desktop().buttons(style == QLatin1String("XP") ? QStringLiteral("Unix") : QStringLiteral("XP"));
        game->state().computer.osCode = os;
        game->desktop().buttons(style);
        VERIFY_NO_SURPRISES(*fake);
        // The eleven main menu pictures img(0) to img(10), each named and loaded.
        for (int i = 0; i < 11; ++i) {
            QLabel *img = find(w, QStringLiteral("img(%1)").arg(i));
            QCOMPARE(picture(img), menu[i]);
            QVERIFY2(shows(img), qPrintable(menu[i]));
        }
        const core::DesktopLook &look = game->session().look;
        for (int i = 0; i < 5; ++i) {
            // The Start menu icons are stored in the session's look, not on widgets, so each must
            // be found as Icon art.
            QCOMPARE(look.startMenuIcons[size_t(i)], startMenu[i]);
            QVERIFY2(ui::Art::exists(ui::ArtKind::Icon, startMenu[i]), qPrintable(startMenu[i]));
        }
        QCOMPARE(picture(windows->frmExit->ImgPic), rest[0]);
        QVERIFY(shows(windows->frmExit->ImgPic));
        QCOMPARE(picture(w->ptrStart), rest[1]);
        QVERIFY(shows(w->ptrStart));
        // A taskbar button shown after the change takes the new look's front face.
        game->desktop().showTaskButton(0, QStringLiteral("Сбербанк РФ"), QStringLiteral("Bank"));
        QCOMPARE(picture(w->cmdWin1), rest[2]);
        QVERIFY(shows(w->cmdWin1));
        QCOMPARE(picture(w->imgTitle), styles->path() + "/styles/" + rest[3]);
        QCOMPARE(look.stripBack, colours[0]);
        QVERIFY(w->lblAdv->styleSheet().contains(colours[0]));
        QCOMPARE(look.taskbarText, colours[1]);
        // The caption style sheet is empty exactly when the look gives no caption colour.
        QCOMPARE(find(w, "lblW1")->styleSheet().isEmpty(), colours[1].isEmpty());
        QVERIFY(find<QFrame>(w, "lne")->styleSheet().contains(colours[2]));
        QCOMPARE(look.startMenuBack, colours[3]);
        // The banner is on for every look except Unix.
        QCOMPARE(look.startMenuBanner, style != QLatin1String("Unix"));
    }

    // The pictures the program ships: every system's look finds its wallpaper and title.
    void shippedLooks()
    {
        startShipped();
        // osCode values 0 to 6 are each applied in turn on the shipped pictures.
        for (int os = 0; os <= 6; ++os) {
            game->state().computer.osCode = os;
            game->desktop().osLook(os);
            VERIFY_NO_SURPRISES(*fake);
            // A width above one pixel rules out a pixmap that is set but one pixel wide.
            QVERIFY(shows(w->ImgWallpapers) && w->ImgWallpapers->pixmap().width() > 1);
            QVERIFY(shows(w->imgTitle) && w->imgTitle->pixmap().width() > 1);
            // Each look is also saved as a screenshot named by its osCode.
            saveShot(w, QStringLiteral("desktop-look-%1.png").arg(os));
        }
    }

    // The title reads on every system's look: its colour stands at 4.5:1 or more, in
    // relative luminance, from every pixel of the title picture behind its text, as the
    // window draws them (the picture scaled to the screen, the text laid out in its label).
    void titleReadsOnEveryLook()
    {
        startShipped();
        for (int os = 0; os <= 6; ++os) {
            game->state().computer.osCode = os;
            game->desktop().osLook(os);
            // The label must show exactly the look's titlePicture before its pixels are measured.
            QCOMPARE(picture(w->imgTitle), game->session().look.titlePicture);
            const QImage back = w->imgTitle->pixmap().toImage();
            QVERIFY(!back.isNull());
            QLabel *title = w->lblG;
            // Polishing first applies any style sheet, so the palette read next holds the colour
            // actually drawn.
            title->ensurePolished();
            const QColor ink = title->palette().color(title->foregroundRole());
            // The text rectangle is taken in imgTitle's coordinates; this works because both
            // labels are in the same window.
            const Worst worst = worstBehind(back, textRect(title, w->imgTitle), ink);
            // inside is checked first, because an unsampled result would carry the start value of
            // 100 and pass.
            QVERIFY2(worst.inside, qPrintable(QStringLiteral("look %1").arg(os)));
            QVERIFY2(worst.contrast >= 4.5, qPrintable(QStringLiteral("look %1: %2 on %3 at %4,%5 is %6:1")
                                                           .arg(os)
                                                           .arg(ink.name(), worst.pixel.name())
                                                           .arg(worst.at.x())
                                                           .arg(worst.at.y())
                                                           .arg(worst.contrast, 0, 'f', 2)));
        }
    }

    // The four panels' tabs wear each system's own panel colours: its background behind
    // the tab's caption and its text colour on the caption (the system's button text on
    // Red Hat).
    void panelTabsWearTheLook_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<QString>("back");
        // An empty ink means the application's ButtonText colour, looked up at run time.
        QTest::addColumn<QString>("ink");   // empty: the system's button text
        QTest::newRow("Win 95") << 0 << "#e0e0e0" << "#c04000";
        QTest::newRow("Win 98") << 1 << "#e0e0e0" << "#404040";
        QTest::newRow("Win NT") << 2 << "#e0e0e0" << "#404040";
        QTest::newRow("Win XP") << 3 << "#c0c0ff" << "#000080";
        QTest::newRow("Longhorn") << 4 << "#c0c0ff" << "#000080";
        QTest::newRow("Red Hat") << 5 << "#eeeee6" << "";
        QTest::newRow("OpenBSD") << 6 << "#eeeee6" << "#003435";
    }
    void panelTabsWearTheLook()
    {
        QFETCH(int, os);
        QFETCH(QString, back);
        QFETCH(QString, ink);
        startShipped();
        game->state().computer.osCode = os;
        game->desktop().osLook(os);
        // notifyChanged makes the panels repaint in the new look before they are grabbed.
        game->notifyChanged();
        const QColor text = ink.isEmpty() ? QApplication::palette().color(QPalette::ButtonText) : QColor(ink);
        for (ui::FigurePanel *tab : w->fme) {
            // grab renders the tab as drawn. Point (3, 3) is scaled by the ratio into device
            // pixels and must show the background.
            const QImage drawn = tab->grab().toImage();
            const qreal ratio = drawn.devicePixelRatio();
            QCOMPARE(drawn.pixelColor(QPoint(3, 3) * ratio).name(), back);
            bool inked = false;
            // The caption counts as inked if any one pixel matches the text colour exactly; the
            // loops stop at the first match.
            for (int y = 0; y < drawn.height() && !inked; ++y)
                for (int x = 0; x < drawn.width() && !inked; ++x)
                    inked = drawn.pixelColor(x, y) == text;
            QVERIFY2(inked, qPrintable(tab->objectName()));
        }
    }

    // The main menu's captions read on every system's wallpaper: the colour of each enabled
    // caption stands at 4.5:1 or more from every pixel of the wallpaper, as scaled on screen,
    // behind every line of its text. A disabled caption is drawn grey, as inactive controls are.
    void menuCaptionsReadOnEveryLook()
    {
        startShipped();
        // The browser is marked installed and every entry enabled, so every caption is visible,
        // enabled and measured.
        game->state().computer.browserInstalled = true;
        QStringList unread;
        for (int os = 0; os <= 6; ++os) {
            game->state().computer.osCode = os;
            game->desktop().osLook(os);
            game->menu().setAllEnabled(true);
            game->notifyChanged();
            QCOMPARE(picture(w->ImgWallpapers), game->session().look.wallpaper);
            const QImage back = w->ImgWallpapers->pixmap().toImage();
            QVERIFY(!back.isNull());
            // Each look's captions that do not read, told by the worst of them.
            Worst lowest;
            // Holds the caption's object name and colour for the worst pixel, to name it in the
            // failure message.
            QString lowestCaption;
            int below = 0;
            for (int i = 0; i < core::MenuEntries; ++i) {
                QLabel *caption = find(w, QStringLiteral("lbl(%1)").arg(i));
                QVERIFY2(caption->isVisible() && caption->isEnabled(), qPrintable(caption->objectName()));
                caption->ensurePolished();
                const QColor ink = caption->palette().color(caption->foregroundRole());
                // What is measured is what the window draws: pixels of that very colour, all
                // of them within the text's rectangle.
                const QImage drawn = caption->grab().toImage();
                // Measuring the caption against itself gives its text rectangle with no offset, in
                // the grab's logical coordinates.
                const QRect own = textRect(caption, caption);
                int inked = 0;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x)
                        if (drawn.pixelColor(x, y) == ink) {
                            ++inked;
                            // The grab's device pixels are converted back to logical points before
                            // being compared with the rectangle.
                            const QPoint at(qFloor(x / drawn.devicePixelRatio()), qFloor(y / drawn.devicePixelRatio()));
                            // Every pixel of the ink colour must lie inside the measured
                            // rectangle, so the contrast scan below covers all of the drawn text.
                            QVERIFY2(own.contains(at), qPrintable(caption->objectName()));
                        }
                // At least one pixel must match the palette colour exactly, so the measured colour
                // is one the caption really draws.
                QVERIFY2(inked > 0, qPrintable(caption->objectName()));
                const Worst worst = worstBehind(back, textRect(caption, w->ImgWallpapers), ink);
                QVERIFY2(worst.inside, qPrintable(QStringLiteral("look %1, %2").arg(os).arg(caption->objectName())));
                // Each caption below 4.5:1 is counted; only the worst one across all captions is
                // kept for the message.
                if (worst.contrast < 4.5)
                    ++below;
                if (worst.contrast < lowest.contrast) {
                    lowest = worst;
                    lowestCaption = caption->objectName() + QLatin1Char(' ') + ink.name();
                }
            }
            // A look adds one line to the report only if some caption fails, and the test fails at
            // the end with every look's line.
            if (below > 0)
                unread << QStringLiteral("look %1: %2 captions, the worst %3 on %4 at %5,%6 is %7:1")
                              .arg(os)
                              .arg(below)
                              .arg(lowestCaption, lowest.pixel.name())
                              .arg(lowest.at.x())
                              .arg(lowest.at.y())
                              .arg(lowest.contrast, 0, 'f', 2);
        }
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestDesktopWindow)
#include "test_ui_desktop.moc"
