/*
 * A Qt Test suite that drives core::Desktop through a core::Game built on a FakePlatform and a
 * temporary StylesFolder of pictures. init() gives every test function a fresh fake, folder and
 * game, and cleanup() deletes them. The game's windowRequested signal is answered by a lambda that
 * logs each window id and reports through *handled whether that window exists. Each test then sets
 * state, queues random draws in the fake, calls desktop methods, and checks the game state, shell,
 * session look and the fake's logs of boxes, sounds, quits and start attempts. Data-driven cases
 * pair a _data table with QFETCH.
 */
#include "core/shell/careers.h"
#include "core/shell/clock.h"
#include "core/shell/desktop.h"
#include "core/game.h"
#include "fakeplatform.h"
#include "savinggame.h"

#include <QTest>

using core::Quick;

// Test object whose private slots Qt Test runs in declaration order, wrapping each in init() and
// cleanup().
class TestDesktop : public QObject {
    Q_OBJECT
    FakePlatform *fake = nullptr;
    core::Game *game = nullptr;
    StylesFolder *styles = nullptr;
    // Window ids from windowRequested in the order they were asked for; init() clears it so each
    // test sees only its own requests.
    QList<core::WindowId> requested;
    // Written to *handled by the window handler. Setting it to false makes a window count as
    // absent, so the desktop has to undo what it prepared for that window.
    bool windowsThere = true;

    // These go through game on every call, so they always reach the game that the current init()
    // built.
    core::Desktop &desk() { return game->desktop(); }
    core::Shell &sh() { return game->shell(); }
    core::Session &session() { return game->session(); }

private slots:
    // The fake's folder is set to the styles folder before the game is constructed, so the folder
    // is already in place when the game first exists.
    void init()
    {
        fake = new FakePlatform;
        styles = new StylesFolder;
        fake->folder = styles->path();
        game = new core::Game(*fake);
        requested.clear();
        windowsThere = true;
        // Stands in for the window layer: it logs the id and answers through the bool pointer.
        // Tests that need more replace it after disconnecting this connection.
        connect(game, &core::Game::windowRequested, this, [this](core::WindowId id, bool *handled) {
            requested << id;
            *handled = windowsThere;
        });
    }
    // The game was built from *fake, so it is deleted before the fake and the styles folder.
    void cleanup()
    {
        delete game;
        delete styles;
        delete fake;
    }

    // Five separate draws, in the order login, three proxies, password; a draw on a
    // shared bound takes the earlier case.
    void loadingDrawsTheTargets_data()
    {
        // Each row lists five draws in this order: login, three proxies, password. A draw equal to
        // a bound picks the lower case. For example, 0.1 gives ZEFIR just as 0 does, while
        // 0.1000001 gives KLOP. Likewise, 0.9 gives post818 and 0.9000001 gives boxkeeper.
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lowest") << QList<double>{0, 0, 0, 0, 0}
                                << QStringList{"ZEFIR", "212.141.34.14", "212.206.16.67", "141.243.15.25", "mango4471"};
        QTest::newRow("on the bounds") << QList<double>{0.1, 0.2, 0.4, 0.6, 0.9}
                                       << QStringList{"ZEFIR", "212.141.34.14", "178.188.19.98", "211.163.22.19", "post818"};
        QTest::newRow("past the bounds") << QList<double>{0.1000001, 0.2000001, 0.61, 0.81, 0.9000001}
                                         << QStringList{"KLOP", "178.213.23.14", "234.185.16.23", "145.139.15.22", "boxkeeper"};
        QTest::newRow("middle") << QList<double>{0.55, 0.45, 0.5, 0.3, 0.55}
                                << QStringList{"GROZA", "195.134.78.45", "195.233.199.78", "135.232.16.37", "gigantlockpinQ"};
        // 0.999 gives the same third proxy and password as 0.81 and 0.9000001, so those ranges run
        // up to the top of the draw.
        QTest::newRow("top") << QList<double>{0.999, 0.999, 0.999, 0.999, 0.999}
                             << QStringList{"SINICHKA", "162.207.66.1", "213.218.154.23", "145.139.15.22", "boxkeeper"};
    }
    // Checks that load() takes exactly five draws, one for each target, and shows no box.
    void loadingDrawsTheTargets()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, expected);
        // Queued one at a time in pendingDraws; other tests use fake->draws() to queue a list.
        for (double d : draws)
            fake->pendingDraws.push_back(d);
        desk().load();
        const core::Online &o = game->state().online;
        QCOMPARE((QStringList{o.victimLogin, o.proxyAddress[0], o.proxyAddress[1], o.proxyAddress[2],
                              o.victimPassword}),
                 expected);
        // An empty queue shows that load() took all five draws and asked for no more.
        QVERIFY(fake->pendingDraws.empty());
        QVERIFY(fake->boxes.isEmpty());
        VERIFY_NO_SURPRISES(*fake);
    }

    // Starts from non-default values so that each value load() sets is visible as a change.
    void loadingSetsTheStartingValues()
    {
        core::Computer &pc = game->state().computer;
        // Every item is marked bought first, so the loop below proves that load() clears each
        // flag.
        game->state().city.boughtItems.fill(true);
        pc.cpuFsb = pc.cpuFsbBase = pc.cpuFsbEdit = 880;
        pc.cpuClock = pc.cpuClockEdit = 3560;
        pc.cpuVoltage = pc.cpuVoltageEdit = 2.5;
        pc.ramTiming = pc.ramTimingEdit = {2, 3, 6, 2};
        // Button 0 is made front so that the later check proves load() drops it and the face
        // returns to "ST".
        sh().taskbar[0].front = true;
        // Five zero draws, the lowest case of every target, are enough for load().
        fake->draws({0, 0, 0, 0, 0});
        desk().load();
        for (bool bought : game->state().city.boughtItems)
            QVERIFY(!bought);
        // After loading, the FSB fields read 10 and both clock fields read 50, whatever they held
        // before.
        QCOMPARE((QList<int>{pc.cpuFsb, pc.cpuFsbBase, pc.cpuFsbEdit, pc.cpuClock, pc.cpuClockEdit}),
                 (QList<int>{10, 10, 10, 50, 50}));
        QCOMPARE(pc.cpuVoltage, 1.35);
        QCOMPARE(pc.cpuVoltageEdit, 1.35);
        QCOMPARE(pc.ramTiming, (std::array<int, 4>{3, 3, 8, 3}));
        QCOMPARE(pc.ramTimingEdit, (std::array<int, 4>{3, 3, 8, 3}));
        QCOMPARE(sh().eventCooldown, 40);
        const core::DesktopLook &look = session().look;
        // Picture fields hold full paths: the fake's folder, then "/styles/", then the file name.
        QCOMPARE(look.titlePicture, styles->path() + "/styles/title3.gif");
        QCOMPARE(look.wallpaper, styles->path() + "/styles/w95.gif");
        QCOMPARE(look.menuIcons[0], QStringLiteral("Exit"));
        QCOMPARE(look.startButton, QStringLiteral("Puskoff"));
        QVERIFY(!sh().taskbar[0].front && !sh().taskbar[1].front);
        QCOMPARE(desk().taskFace(0), QStringLiteral("ST"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A missing picture is reported once and the loading goes on to its end.
    void missingPictureIsReportedOnceAndLoadingGoesOn_data()
    {
        // Each row deletes the named pictures from a fresh styles folder; "both" still expects
        // only one box.
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("title") << QStringList{"title3.gif"};
        QTest::newRow("wallpaper") << QStringList{"w95.gif"};
        QTest::newRow("both") << QStringList{"title3.gif", "w95.gif"};
    }
    void missingPictureIsReportedOnceAndLoadingGoesOn()
    {
        QFETCH(QStringList, missing);
        StylesFolder partial(missing);
        fake->folder = partial.path();
        // Draw 0.15 lies between 0.1 and 0.2, so the login is KLOP; draw 0.45 gives the password
        // "zig". Both are checked below to show that loading finished.
        fake->draws({0.15, 0, 0, 0, 0.45});
        fake->expectBoxes(1);
        desk().load();
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].text,
                 QStringLiteral("Внимание! Картинка из папки Styles переименована или удалена\n\n"
                                "Переустановите игру, если это сделали не вы"));
        QCOMPARE(fake->boxes[0].title, QStringLiteral("ОШИБКА!"));
        // Style 16 is the box style used for the error boxes in these tests.
        QCOMPARE(fake->boxes[0].style, 16);
        QCOMPARE(sh().eventCooldown, 40);
        QCOMPARE(game->state().online.victimLogin, QStringLiteral("KLOP"));
        QCOMPARE(game->state().online.victimPassword, QStringLiteral("zig"));
        QCOMPARE(game->state().computer.cpuFsb, 10);
        const core::DesktopLook &look = session().look;
        // Only a missing picture leaves its field empty; a picture that exists is still set.
        QCOMPARE(look.titlePicture.isEmpty(), missing.contains("title3.gif"));
        QCOMPARE(look.wallpaper.isEmpty(), missing.contains("w95.gif"));
        QCOMPARE(look.startButton, QStringLiteral("Puskoff"));
        QCOMPARE(look.exitPicture, QStringLiteral("Exit"));
    }

    // A look applied later (an installed system) tells of its own title picture and
    // still applies the rest.
    void lookWithoutItsTitlePictureAppliesTheRest()
    {
        // The XP look sets title2.gif while every picture exists, so no box is shown.
        desk().buttons(QStringLiteral("XP"));
        QVERIFY(fake->boxes.isEmpty());
        QCOMPARE(session().look.titlePicture, styles->path() + "/styles/title2.gif");
        // Only title1.gif is removed, so only the Unix look's title picture is missing.
        StylesFolder partial({"title1.gif"});
        fake->folder = partial.path();
        fake->expectBoxes(1);
        desk().buttons(QStringLiteral("Unix"));
        QCOMPARE(fake->boxes.size(), 1);
        // This message ends in " :)", unlike the message load() shows for a missing picture.
        QCOMPARE(fake->boxes[0].text,
                 QStringLiteral("Внимание! Картинка из папки Styles переименована или удалена\n\n"
                                "Переустановите игру, если это сделали не вы :)"));
        const core::DesktopLook &look = session().look;
        QVERIFY(look.titlePicture.isEmpty());
        QCOMPARE(look.startButton, QStringLiteral("Puskoffunix"));
        QCOMPARE(look.lineColour, QStringLiteral("#AEAEAE"));
        QCOMPARE(look.menuIcons[1], QStringLiteral("WasteUnix"));
        // An unknown style leaves the rest of the look as it was.
        desk().applyMenuLook(QStringLiteral("Mac"));
        QCOMPARE(look.startButton, QStringLiteral("Puskoffunix"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // Each system's look: name, wallpaper, style and the colours that tell them apart.
    void systemLooks_data()
    {
        // The os column is the value passed to osLook(). Each row gives the window name, wallpaper
        // file and the colours and flags that differ between systems. Only XP and Longhorn set
        // topLine6, only the two Unix rows use startTop 515 instead of 520, and RedHat leaves
        // speed and menuText empty.
        QTest::addColumn<int>("os");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wallpaper");
        QTest::addColumn<QString>("startMenuIcon");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("titleButtons");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("menuBack");
        QTest::addColumn<bool>("line6");
        QTest::addColumn<int>("startTop");
        QTest::newRow("95") << 0 << "Win 95" << "w95.gif" << "Spr" << "#D4D0C8" << "#404040" << "#D7D7D7"
                            << "#C04000" << "#0000C0" << "#FFFFFF" << false << 520;
        QTest::newRow("98") << 1 << "Win 98" << "w98.jpg" << "Spr" << "#D4D0C8" << "#404040" << "#D7D7D7"
                            << "#404040" << "#404040" << "#FFFFFF" << false << 520;
        QTest::newRow("NT") << 2 << "Win NT" << "wNT.jpg" << "Spr" << "#D4D0C8" << "#404040" << "#D7D7D7"
                            << "#404040" << "#404040" << "#FFFFFF" << false << 520;
        QTest::newRow("XP") << 3 << "Win XP" << "wXP.jpg" << "BooksXP" << "#4993E6" << "#000080" << "#C0C0FF"
                            << "#000080" << "#C0C0FF" << "#000040" << true << 520;
        QTest::newRow("Longhorn") << 4 << "Win Longhorn" << "wLonghorn.jpg" << "BooksXP" << "#4993E6"
                                  << "#000080" << "#C0C0FF" << "#000080" << "#000040" << "#4993E6" << true << 520;
        QTest::newRow("RedHat") << 5 << "Linux RedHat" << "Linux.jpg" << "A" << "#EEEEE6" << "#404040"
                                << "#D7D7D7" << "" << "" << "#FFFFFF" << false << 515;
        QTest::newRow("OpenBSD") << 6 << "OpenBSD" << "OpenBSD.jpg" << "A" << "#EEEEE6" << "#003435"
                                 << "#E0E0E0" << "#003435" << "#003435" << "#FFFFFF" << false << 515;
    }
    void systemLooks()
    {
        QFETCH(int, os);
        QFETCH(QString, name);
        QFETCH(QString, wallpaper);
        QFETCH(QString, startMenuIcon);
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, titleButtons);
        QFETCH(QString, speed);
        QFETCH(QString, menuText);
        QFETCH(QString, menuBack);
        QFETCH(bool, line6);
        QFETCH(int, startTop);
        // A single osLook() call sets both figures().windows and the session look.
        // VERIFY_NO_SURPRISES follows it directly because every picture exists.
        desk().osLook(os);
        VERIFY_NO_SURPRISES(*fake);
        const core::DesktopLook &look = session().look;
        QCOMPARE(game->figures().windows, name);
        QCOMPARE(look.wallpaper, styles->path() + "/styles/" + wallpaper);
        QCOMPARE(look.startMenuIcons[0], startMenuIcon);
        QCOMPARE(look.formBack, form);
        QCOMPARE(look.titleText, title);
        QCOMPARE(look.titleButtons, titleButtons);
        QCOMPARE(look.speedText, speed);
        QCOMPARE(look.menuText, menuText);
        QCOMPARE(look.menuBack, menuBack);
        QCOMPARE(look.topLine6, line6);
        QCOMPARE(look.startTop, startTop);
    }

    // A missing wallpaper is told once with the rest of the look, and the old one stays.
    void missingWallpaperKeepsThePreviousOne()
    {
        // The Win 95 look is applied first so that a known wallpaper is in place before the
        // failing switch.
        desk().osLook(0);
        const QString before = session().look.wallpaper;
        // Both the XP wallpaper and title2.gif are missing, yet the check below expects a single
        // box.
        StylesFolder partial({"wXP.jpg", "title2.gif"});
        fake->folder = partial.path();
        fake->expectBoxes(1);
        desk().osLook(3);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].title, QStringLiteral("ОШИБКА!"));
        const core::DesktopLook &look = session().look;
        // The wallpaper keeps its Win 95 value, while the name, form colour and start button
        // switch to XP.
        QCOMPARE(look.wallpaper, before);
        QCOMPARE(game->figures().windows, QStringLiteral("Win XP"));
        QCOMPARE(look.formBack, QStringLiteral("#4993E6"));
        QCOMPARE(look.startButton, QStringLiteral("Puskoffxp"));
    }

    // A loaded system whose wallpaper is missing shows the wallpaper a program just started
    // shows, never the one of the game before.
    void loadedSystemMissingItsWallpaper()
    {
        // Saving brings its own game and fake. The game is saved as Win 98, then moved to XP so
        // that a wrong fallback would show.
        Saving s;
        s.game.desktop().osLook(1);
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        s.game.desktop().osLook(3);
        // The styles folder now lacks w98.jpg, so the loaded Win 98 system cannot find its
        // wallpaper.
        StylesFolder partial({"w98.jpg"});
        s.fake.folder = partial.path();
        s.fake.expectBoxes(1);
        QVERIFY(s.loadFrom(0));
        VERIFY_NO_SURPRISES(s.fake);
        QCOMPARE(s.game.figures().windows, QStringLiteral("Win 98"));
        // The wallpaper falls back to w95.gif under the current folder, not to the XP wallpaper
        // the game had before loading.
        QCOMPARE(s.game.session().look.wallpaper, partial.path() + "/styles/w95.gif");
    }

    // --- Start button --------------------------------------------------------------------

    void startButtonFacesFollowTheSystem_data()
    {
        // Faces in the order normal, hover, pressed. Code 7 matches no system and keeps "Puskoff"
        // for all three.
        QTest::addColumn<int>("os");
        QTest::addColumn<QStringList>("faces");   // normal, hover, pressed
        QTest::newRow("Win 95") << 0 << QStringList{"Puskoff", "Puskoff", "Puskon"};
        QTest::newRow("Win NT") << 2 << QStringList{"Puskoff", "Puskoff", "Puskon"};
        QTest::newRow("Win XP") << 3 << QStringList{"Puskoffxp", "Puskmovexp", "Puskonxp"};
        QTest::newRow("Longhorn") << 4 << QStringList{"Puskoffxp", "Puskmovexp", "Puskonxp"};
        QTest::newRow("Red Hat") << 5 << QStringList{"Puskoffunix", "Puskmoveunix", "Puskonunix"};
        QTest::newRow("OpenBSD") << 6 << QStringList{"Puskoffunix", "Puskmoveunix", "Puskonunix"};
        QTest::newRow("unknown") << 7 << QStringList{"Puskoff", "Puskoff", "Puskoff"};
    }
    void startButtonFacesFollowTheSystem()
    {
        QFETCH(int, os);
        QFETCH(QStringList, faces);
        // Only osCode is set and osLook() is not called, so the faces follow the system code on
        // their own.
        game->state().computer.osCode = os;
        // A reference to the field, so each comparison reads the face as it is after the last
        // call.
        const QString &shown = session().look.startButton;
        desk().pointerOverDesktop();
        QCOMPARE(shown, faces[0]);
        desk().pointerOverStart();
        QCOMPARE(shown, faces[1]);
        desk().clickStart();
        QCOMPARE(shown, faces[2]);
        // While the menu is open the pointer changes nothing.
        desk().pointerOverStart();
        desk().pointerOverDesktop();
        QCOMPARE(shown, faces[2]);
        // Clicking the desktop is what closes the menu here, and it brings back the normal face.
        game->clickDesktop();
        QCOMPARE(shown, faces[0]);
    }

    // The first click asks for the StartMenu window and plays Command. The second click closes the
    // menu without a new request, and the pressed face stays until the pointer reaches the
    // desktop.
    void startButtonOpensAndClosesTheStartMenu()
    {
        desk().clickStart();
        QCOMPARE(requested, QList<core::WindowId>{core::WindowId::StartMenu});
        QVERIFY(sh().startMenuOpen);
        QCOMPARE(fake->sounds, QList<core::Sound>{core::Sound::Command});
        // Clicked again: the menu closes and the button stays pressed.
        desk().clickStart();
        QVERIFY(!sh().startMenuOpen);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(session().look.startButton, QStringLiteral("Puskon"));
        desk().pointerOverDesktop();
        QCOMPARE(session().look.startButton, QStringLiteral("Puskoff"));
        // Without a Start menu window nothing stays open.
        windowsThere = false;
        desk().clickStart();
        QVERIFY(!sh().startMenuOpen);
    }

    // --- Taskbar -------------------------------------------------------------------------

    void taskbarConvention()
    {
        // Code 3 is the XP system. The front button shows "ST1XP" and the other buttons show
        // "STXP".
        game->state().computer.osCode = 3;
        desk().showTaskButton(0, QStringLiteral("Потратить деньги"), QStringLiteral("Waste"));
        const core::TaskButton &b1 = sh().taskbar[0];
        const core::TaskButton &b2 = sh().taskbar[1];
        QVERIFY(b1.visible && b1.iconVisible);
        QCOMPARE(b1.title, QStringLiteral("Потратить деньги"));
        QCOMPARE(desk().taskFace(0), QStringLiteral("ST1XP"));
        desk().showTaskButton(1, QStringLiteral("Вставьте диск"), QStringLiteral("Disc"));
        QVERIFY(b2.visible && b2.iconVisible);
        QCOMPARE(desk().taskFace(1), QStringLiteral("ST1XP"));
        // Showing button 1 made it the front button, so button 0 drops to the inactive face.
        QCOMPARE(desk().taskFace(0), QStringLiteral("STXP"));
        desk().clearTaskButton(1);
        // Clearing a button resets its visibility, its icon and its title, and leaves the other
        // button as it was.
        QVERIFY(!b2.visible && !b2.iconVisible && b2.title.isEmpty());
        QVERIFY(b1.visible);
        desk().clearTaskButton(0);
        QVERIFY(!b1.visible && !b1.iconVisible && b1.title.isEmpty());
        // The Unix look has no inactive face of its own.
        game->state().computer.osCode = 6;
        QCOMPARE(desk().taskFace(0), QStringLiteral("ST"));
        sh().taskbar[0].front = true;
        QCOMPARE(desk().taskFace(0), QStringLiteral("ST1Unix"));
    }

    // --- Quick-launch icons ----------------------------------------------------------------

    void quickIconHighlightComesBackOnlyAfterTheDesktop()
    {
        // A refused click turns the icon off and blocks hovering until the pointer has passed over
        // the desktop.
        sh().settings.difficulty = 2;
        QCOMPARE(desk().quickPicture(Quick::Burner), QStringLiteral("VCoff"));
        desk().pointerOverQuick(Quick::Burner);
        QCOMPARE(desk().quickPicture(Quick::Burner), QStringLiteral("VCon"));
        desk().clickQuick(Quick::Burner);   // refused: too few files
        QCOMPARE(desk().quickPicture(Quick::Burner), QStringLiteral("VCoff"));
        desk().pointerOverQuick(Quick::Burner);
        QCOMPARE(desk().quickPicture(Quick::Burner), QStringLiteral("VCoff"));
        desk().pointerOverDesktop();
        desk().pointerOverQuick(Quick::Burner);
        QCOMPARE(desk().quickPicture(Quick::Burner), QStringLiteral("VCon"));
        // The pairing of icons and pictures.
        QCOMPARE(desk().quickPicture(Quick::Messenger), QStringLiteral("RUoff"));
        QCOMPARE(desk().quickPicture(Quick::Documents), QStringLiteral("CMoff"));
        QCOMPARE(desk().quickPicture(Quick::WebSite), QStringLiteral("Woff"));
        // quickName is static. Messenger maps to "imgCM" and Documents to "ImgRU", the reverse of
        // their picture prefixes above.
        QCOMPARE(core::Desktop::quickName(Quick::Messenger), QStringLiteral("imgCM"));
        QCOMPARE(core::Desktop::quickName(Quick::Documents), QStringLiteral("ImgRU"));
    }

    // figures.mod is left unset. The click only shows a 25-high strip and plays Bim: no window is
    // requested, the icon stays lit and button 0 stays hidden.
    void messengerWithoutModemOnlyTells()
    {
        sh().settings.difficulty = 2;
        desk().pointerOverQuick(Quick::Messenger);
        desk().clickQuick(Quick::Messenger);
        QCOMPARE(sh().strip.text, QStringLiteral("Модем в системе не обнаружен"));
        QCOMPARE(sh().strip.height, 25);
        QCOMPARE(fake->sounds, QList<core::Sound>{core::Sound::Bim});
        QVERIFY(requested.isEmpty());
        QCOMPARE(desk().quickPicture(Quick::Messenger), QStringLiteral("RUon"));
        QVERIFY(!sh().taskbar[0].visible);
    }

    // The handler takes a snapshot of the taskbar, the clock timer and the dial-up timer at the
    // moment the Dialup window is requested, so the checks show the state while that window opens.
    void messengerDialsWithTheClockStopped()
    {
        sh().settings.difficulty = 2;
        sh().clock.enabled = true;
        sh().figures.mod = QStringLiteral("Ст. модем 56K");
        core::TaskButton during1, during2;
        bool clockDuring = true;
        bool dialling = false;
        // Removes init()'s handler so that only the snapshot handler below answers.
        disconnect(game, &core::Game::windowRequested, this, nullptr);
        connect(game, &core::Game::windowRequested, this, [&](core::WindowId id, bool *handled) {
            requested << id;
            during1 = sh().taskbar[0];
            during2 = sh().taskbar[1];
            clockDuring = game->clock().timerRunning();
            dialling = game->session().dialup.timer;
            *handled = windowsThere;
        });
        desk().clickQuick(Quick::Messenger);
        QCOMPARE(requested, QList<core::WindowId>{core::WindowId::Dialup});
        QVERIFY(!clockDuring);
        // The dial-up window dials at once.
        QVERIFY(dialling);
        // Button 1 holds the messenger entry, not in front, and button 2 holds the dialling entry
        // in front.
        QCOMPARE(during1.title, QStringLiteral("ICQ 2005..."));
        QCOMPARE(during1.icon, QStringLiteral("RUOFF"));
        QVERIFY(during1.visible && during1.iconVisible && !during1.front);
        QCOMPARE(during2.title, QStringLiteral("Набор номера"));
        QCOMPARE(during2.icon, QStringLiteral("Dial"));
        QVERIFY(during2.visible && during2.iconVisible && during2.front);
        QCOMPARE(fake->sounds, QList<core::Sound>{core::Sound::Command});
        // Without the dial-up window the desktop is left as its closing would.
        windowsThere = false;
        desk().clickQuick(Quick::Messenger);
        QVERIFY(!sh().taskbar[0].visible && !sh().taskbar[1].visible);
        QVERIFY(game->clock().timerRunning());
    }

    // The handler reports the Doc window absent and keeps a snapshot of button 0 from the moment
    // of the request.
    void documentsReaderTakesButtonOne()
    {
        core::TaskButton during;
        disconnect(game, &core::Game::windowRequested, this, nullptr);
        connect(game, &core::Game::windowRequested, this, [&](core::WindowId id, bool *handled) {
            requested << id;
            during = sh().taskbar[0];
            *handled = false;
        });
        desk().pointerOverQuick(Quick::Documents);
        desk().clickQuick(Quick::Documents);
        QCOMPARE(requested, QList<core::WindowId>{core::WindowId::Doc});
        QCOMPARE(during.title, QStringLiteral("Documents Reader"));
        QCOMPARE(during.icon, QStringLiteral("Books"));
        // While the window opened, button 0 was visible and in front. After the refused window it
        // is hidden again and the icon is back to off.
        QVERIFY(during.visible && during.iconVisible && during.front);
        QCOMPARE(desk().quickPicture(Quick::Documents), QStringLiteral("CMoff"));
        QVERIFY(!sh().taskbar[0].visible);
    }

    void burner_data()
    {
        // In these rows, other must reach 5000 (4999 is refused) and the drive must be a writer.
        // The hours match blanks / 10 rounded down: 9 gives 0, 25 gives 2 and 40 gives 4. Stock is
        // 5 plus the blanks burnt.
        QTest::addColumn<qint64>("other");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<qint64>("blanks");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("news");
        QTest::addColumn<int>("hourAfter");
        QTest::addColumn<int>("dayAfter");
        QTest::addColumn<qint64>("stockAfter");
        QTest::addColumn<bool>("pirate");
        const QString files = QStringLiteral("На винте у вас должно быть как минимум 5гб разных файлов (меню 'Компьютер' -> 'Другое (в мб)'). Их можно скачать из инета, можно купить некоторые диски (например, с играми или порнухой)");
        const QString drive = QStringLiteral("У вас должен быть CD-RW или DVD-RW привод!");
        QTest::newRow("too few files") << 4999LL << "CD-RW" << 30LL << 12 << files << 12 << 1 << 5LL << false;
        QTest::newRow("cannot write") << 5000LL << "CD-ROM 52x" << 30LL << 12 << drive << 12 << 1 << 5LL << false;
        QTest::newRow("nine blanks, no hours") << 5000LL << "CD-RW" << 9LL << 12
                                               << "Вы записали все диски за 0 часов" << 12 << 1 << 14LL << false;
        QTest::newRow("into the next day") << 6000LL << "DVD-RW" << 25LL << 22
                                           << "Вы записали все диски за 2 часов" << 1 << 2 << 30LL << false;
        // The day change sells the 5 discs in stock; the burnt ones come after the sale.
        QTest::newRow("into the next day, selling") << 6000LL << "DVD-RW" << 25LL << 22
                                                    << "Вы записали все диски за 2 часов" << 1 << 2 << 25LL << true;
        QTest::newRow("hours added") << 6000LL << "CD-RW" << 40LL << 8
                                     << "Вы записали все диски за 4 часов" << 12 << 1 << 45LL << false;
    }
    void burner()
    {
        QFETCH(qint64, other);
        QFETCH(QString, drive);
        QFETCH(qint64, blanks);
        QFETCH(int, hour);
        QFETCH(QString, news);
        QFETCH(int, hourAfter);
        QFETCH(int, dayAfter);
        QFETCH(qint64, stockAfter);
        QFETCH(bool, pirate);
        sh().settings.difficulty = 2;
        sh().eventCooldown = 100;
        sh().figures.other = other;
        sh().figures.pr = drive;
        sh().figures.blanks = blanks;
        game->state().city.job.recordedDiscs = 5;
        sh().clock.hour = hour;
        // With the pirate rung set, the day change takes six draws, in the order given by the
        // comment beside them.
        if (pirate) {
            sh().figures.jobRung = core::PirateRung;
            fake->draws({0.9, 0.9, 0.5, 0.9, 0.9, 0.9});   // site income; 25 asked for, no fine; no hosting fine
        }
        QString titleDuring;
        // Catches the title of button 0 at the moment the news reaches the strip, because the
        // button is cleared by the end.
        connect(game, &core::Game::stripChanged, this, [&] { titleDuring = sh().taskbar[0].title; });
        desk().clickQuick(Quick::Burner);
        QCOMPARE(sh().strip.text, news);
        QCOMPARE(titleDuring, QStringLiteral("Запись болванок"));
        QCOMPARE(sh().clock.hour, hourAfter);
        QCOMPARE(sh().clock.day, dayAfter);
        QCOMPARE(game->state().city.job.recordedDiscs, stockAfter);
        // A stock of 5 marks a refused click: the blanks are kept and Bim plays. Otherwise every
        // blank is used up and Cheats plays.
        QCOMPARE(sh().figures.blanks, stockAfter == 5 ? blanks : 0);
        QCOMPARE(fake->sounds, QList<core::Sound>{stockAfter == 5 ? core::Sound::Bim : core::Sound::Cheats});
        QVERIFY(!sh().taskbar[0].visible && sh().taskbar[0].title.isEmpty());
    }

    // The burner's day change runs under the clock's guard: a timer firing while one of its
    // boxes is open does not start a second tick.
    void burnerTickIgnoresTheTimer()
    {
        sh().settings.difficulty = 2;
        sh().clock.enabled = true;
        sh().clock.hour = 23;
        sh().eventCooldown = 1;
        sh().figures.other = 6000;
        sh().figures.pr = QStringLiteral("CD-RW");
        sh().figures.blanks = 20;
        // Each box the fake shows fires the clock timer. Both boxes open during the burner's day
        // change, and none of them starts a second tick.
        fake->duringBox = [this] { game->clock().timerFired(); };
        fake->draws({0.9, 0.9, 0.9, 0.11});   // a quiet day, then free money: two boxes
        fake->expectBoxes(2);
        desk().clickQuick(Quick::Burner);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(sh().clock.day, 2);
        QCOMPARE(sh().clock.hour, 1);
        // timeHeld() is false afterwards, so the guard held during the day change has been let go.
        QVERIFY(!game->timeHeld());
    }

    void webSite_data()
    {
        // In these rows, a progress other than 0 refuses the click, and mood 80 starts the site
        // while 79 does not. A start sets progress to 1.
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("mood");
        QTest::addColumn<QString>("news");
        QTest::addColumn<int>("progressAfter");
        QTest::newRow("started already") << 3 << 100 << "Вы либо уже сделали сайт, либо ещё делаете!" << 3;
        QTest::newRow("mood 80") << 0 << 80 << "Вы начали работать над своим сайтом! Вы планируете закончить его через четыре дня!" << 1;
        QTest::newRow("mood 79") << 0 << 79 << "Вам сейчас вломак этим заниматься, потому что нет настроения" << 0;
    }
    void webSite()
    {
        QFETCH(int, progress);
        QFETCH(int, mood);
        QFETCH(QString, news);
        QFETCH(int, progressAfter);
        sh().settings.difficulty = 2;
        game->state().online.siteProgress = progress;
        sh().figures.ok = mood;
        // Hovering first proves that the click turns the icon back to "Woff".
        desk().pointerOverQuick(Quick::WebSite);
        desk().clickQuick(Quick::WebSite);
        QCOMPARE(sh().strip.text, news);
        QCOMPARE(game->state().online.siteProgress, progressAfter);
        QCOMPARE(desk().quickPicture(Quick::WebSite), QStringLiteral("Woff"));
    }

    // While the strip counts down, the icons' sounds keep quiet.
    void quickIconsKeepQuietWhileTheStripCounts()
    {
        sh().settings.difficulty = 2;
        // With the strip counting, the click plays no sound and the news goes to a single box.
        sh().strip.counting = true;
        fake->expectBoxes(1);
        desk().clickQuick(Quick::WebSite);
        QVERIFY(fake->sounds.isEmpty());
        QCOMPARE(fake->boxes.size(), 1);   // the news goes to a box meanwhile
        VERIFY_NO_SURPRISES(*fake);
    }

    // --- Tray ----------------------------------------------------------------------------

    void trayTogglesAndLaysItselfOut_data()
    {
        // Each list holds box left, width, firewall left and sound left. The firewall moves the
        // box 24 to the left in both modes and leaves soundLeft as it is: 568 for the date and 592
        // for the time.
        QTest::addColumn<bool>("firewall");
        QTest::addColumn<QList<int>>("date");   // box left, width, firewall left, sound left
        QTest::addColumn<QList<int>>("time");
        QTest::newRow("sound only") << false << QList<int>{560, 105, 568, 568} << QList<int>{584, 80, 568, 592};
        QTest::newRow("with firewall") << true << QList<int>{536, 128, 544, 568} << QList<int>{560, 105, 568, 592};
    }
    void trayTogglesAndLaysItselfOut()
    {
        QFETCH(bool, firewall);
        QFETCH(QList<int>, date);
        QFETCH(QList<int>, time);
        game->state().computer.hasISecurity = firewall;
        auto layout = [this] {
            const core::TrayLayout t = desk().trayLayout();
            return QList<int>{t.left, t.width, t.wallLeft, t.soundLeft};
        };
        // The first click turns on the date and the second turns it off, and neither plays a
        // sound.
        desk().clickTray();
        QVERIFY(session().tray.date);
        QCOMPARE(layout(), date);
        desk().clickTray();
        QVERIFY(!session().tray.date);
        QCOMPARE(layout(), time);
        QVERIFY(fake->sounds.isEmpty());
    }

    // Only tag "2" moves on to "3"; a click while the tag is "3" changes nothing.
    void trayClickMovesTheTutorialOnlyFromStepTwo()
    {
        sh().tutorialTag = QStringLiteral("2");
        desk().clickTray();
        QCOMPARE(sh().tutorialTag, QStringLiteral("3"));
        desk().clickTray();
        QCOMPARE(sh().tutorialTag, QStringLiteral("3"));
    }

    void soundSwitchIsSilent()
    {
        // The desktop switch turns soundOff on and, after game->clickSound(), off again, with no
        // sound logged.
        desk().clickSound();
        QVERIFY(sh().soundOff);
        game->clickSound();
        desk().clickSound();
        QVERIFY(!sh().soundOff);
        QVERIFY(fake->sounds.isEmpty());
    }

    // --- Leaving -------------------------------------------------------------------------

    void closingOpensTheExitDialog()
    {
        // Closing only asks for the Exit window; the fake logs no quit.
        desk().close();
        QCOMPARE(requested, QList<core::WindowId>{core::WindowId::Exit});
        QCOMPARE(fake->quits, 0);
    }

    void exitQuitsAtOnce()
    {
        // Choosing exit without restart quits once and starts no new copy.
        desk().exitChosen(false);
        QCOMPARE(fake->quits, 1);
        QCOMPARE(fake->startAttempts, 0);
        QVERIFY(fake->boxes.isEmpty());
    }

    void restartStartsANewCopyThenQuits()
    {
        // The new copy is started before the quit, and both are logged once.
        desk().exitChosen(true);
        QCOMPARE(fake->startAttempts, 1);
        QCOMPARE(fake->quits, 1);
        VERIFY_NO_SURPRISES(*fake);
    }

    void restartThatFailsKeepsTheGame()
    {
        // When the start fails, the fake logs no quit and shows one box of style 16.
        fake->startSucceeds = false;
        fake->expectBoxes(1);
        desk().exitChosen(true);
        QCOMPARE(fake->startAttempts, 1);
        QCOMPARE(fake->quits, 0);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].style, 16);
        VERIFY_NO_SURPRISES(*fake);
    }

    void cancelClicksAndClearsButtonOne()
    {
        // Cancelling plays Command and clears button 0, which here holds the exit entry.
        desk().showTaskButton(0, QStringLiteral("Конец игре :("), QStringLiteral("Exit"));
        desk().exitCancelled();
        QCOMPARE(fake->sounds, QList<core::Sound>{core::Sound::Command});
        QVERIFY(!sh().taskbar[0].visible && !sh().taskbar[0].iconVisible);
        QVERIFY(sh().taskbar[0].title.isEmpty());
        QCOMPARE(fake->quits, 0);
    }
};

// Runs the suite without a GUI application object. The .moc include is needed because TestDesktop
// declares Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(TestDesktop)
#include "test_core_desktop.moc"
