/*
 * Checks how core::Game starts a new game. Each test builds a Game over a FakePlatform, then
 * either calls newGame with a choice from choiceFor or a hand-built NewGameChoice, or calls a
 * start-window action. It then reads the result back through figureText, shell(), state() and the
 * boxes, opened paths and sounds that the fake records. The data-driven tests pair a _data table
 * of levels or careers with a body that runs once per row. Other cases cover the refused empty
 * nick, the order of window signals around the introduction box, the figures of a Game that never
 * started, the autosave choices per level and a load from an empty slot.
 */
#include "core/game.h"
#include "testgame.h"

#include <QSignalSpy>
#include <QFile>
#include <QTest>

using core::Game;


class TestNewGame : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a difficulty level and what it should show right after newGame: money, card
    // balance, mood and satiety as label texts, which clock buttons are on, whether the menu
    // opens, the tick interval in ms and the number of search categories. Only training (level 0)
    // has pause and menu off and a 5000 ms interval. Only very easy (level 1) starts with 500 on
    // the card and 6 categories.
    void startingFiguresByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("mood");
        QTest::addColumn<QString>("satiety");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<bool>("slower");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("categories");
        QTest::newRow("training") << 0 << "200000" << "0" << "50" << "50" << false << true << false << 5000 << 3;
        QTest::newRow("very easy") << 1 << "3000" << "500" << "100" << "100" << true << true << true << 2000 << 6;
        QTest::newRow("easy") << 2 << "1500" << "0" << "100" << "100" << true << true << true << 2000 << 3;
        QTest::newRow("normal") << 3 << "500" << "0" << "50" << "50" << true << false << true << 2000 << 3;
    }
    void startingFiguresByLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, money);
        QFETCH(QString, card);
        QFETCH(QString, mood);
        QFETCH(QString, satiety);
        QFETCH(bool, pause);
        QFETCH(bool, slower);
        QFETCH(bool, menu);
        QFETCH(int, interval);
        QFETCH(int, categories);
        FakePlatform fake;
        Game game(fake);
        // The count is 0 for training and 1 for every other level, which matches the single
        // introduction box that introductionByLevel inspects for levels 1 to 3.
        fake.expectBoxes(level == 0 ? 0 : 1);
        QVERIFY(game.newGame(choiceFor(level)));
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(game.figureText(QStringLiteral("lblMoneyD")), money);
        QCOMPARE(game.figureText(QStringLiteral("lblWebMoneyD")), card);
        QCOMPARE(game.figureText(QStringLiteral("lblOkD")), mood);
        QCOMPARE(game.figureText(QStringLiteral("lblEatD")), satiety);
        // Sex starts at 100 on every level, so it is not a column.
        QCOMPARE(game.figureText(QStringLiteral("lblSexD")), QStringLiteral("100"));
        const core::Shell &sh = game.shell();
        QCOMPARE(sh.clock.pauseEnabled, pause);
        QCOMPARE(sh.clock.speedDownEnabled, slower);
        // Computer, disc, house and races wait for the player's progress.
        for (int i = 0; i < core::MenuEntries; ++i) {
            // When menu is true, entries 0, 2, 7 and 9 are still expected off and every other
            // entry on. When menu is false, as in training, every entry is expected off.
            const bool locked = i == 0 || i == 2 || i == 7 || i == 9;
            QCOMPARE(sh.menuEnabled[size_t(i)], menu && !locked);
        }
        QCOMPARE(sh.clock.intervalMs, interval);
        QVERIFY(sh.clock.enabled);
        QCOMPARE(game.state().online.searchCategories.size(), categories);
        QCOMPARE(sh.settings.difficulty, level);
        // Only training gets a tutorial tag, the string "0". The other levels leave it empty.
        QCOMPARE(sh.tutorialTag, level == 0 ? QStringLiteral("0") : QString());
    }

    // Training puts its first hint on the strip instead of a box, at height 100 and with no
    // countdown, so the caption carries no seconds.
    void trainingHintGoesToTheStripWithoutCountdown()
    {
        FakePlatform fake;
        fake.blocked = true;   // even over another window
        Game game(fake);
        QVERIFY(game.newGame(choiceFor(0)));
        VERIFY_NO_SURPRISES(fake);
        const core::Strip &s = game.shell().strip;
        QVERIFY(s.visible);
        QCOMPARE(s.height, 100);
        QVERIFY(!s.counting);
        // The long hint text is pinned only by its opening and closing words.
        QVERIFY(s.text.startsWith(QStringLiteral("Итак, перед вами главное окно игры")));
        QVERIFY(s.text.endsWith(QStringLiteral("нажав любое из четырёх менюшек внизу спарва экрана.")));
        QCOMPARE(game.stripButtonCaption(), QStringLiteral("Закрыть"));
    }

    // For levels 1 to 3, the one box has the game-start title, the Information style and exactly
    // Game::introText(level). The checks after the loop pin pieces of each level's text.
    void introductionByLevel()
    {
        for (int level = 1; level <= 3; ++level) {
            FakePlatform fake;
            Game game(fake);
            fake.expectBoxes(1);
            game.newGame(choiceFor(level));
            QCOMPARE(fake.boxes.size(), 1);
            QCOMPARE(fake.boxes[0].title, QStringLiteral("Начало игры"));
            QCOMPARE(fake.boxes[0].style, core::mb::Information);
            QCOMPARE(fake.boxes[0].text, Game::introText(level));
        }
        const QString two = Game::introText(2);
        QVERIFY(two.contains(QStringLiteral("можно с самого начала. Удачи!И не вздумайте вырубать")));
        QVERIFY(two.endsWith(QStringLiteral("появится интернет. Хе-хе.")));
        // The level 2 introduction holds exactly one line break.
        QCOMPARE(two.count(QLatin1Char('\n')), 1);
        QVERIFY(Game::introText(1).contains(QStringLiteral("дать взятку. Удачи! И не вздумайте")));
        QVERIFY(Game::introText(1).contains(QStringLiteral("ещё меньше на кредитной карте")));
        const QString three = Game::introText(3);
        QVERIFY(three.contains(QStringLiteral("семья есть и всё такое, и вступить в знаменитую хакерскую группу")));
        QVERIFY(three.endsWith(QStringLiteral("можно с самого начала. Удачи!")));
        // Level 3 ends without the closing laugh that ends level 2.
        QVERIFY(!three.contains(QStringLiteral("Хе-хе")));
    }

    // A null nick refuses the game. newGame returns false and shows an Exclamation box asking for
    // the nick. mainWindowShowRequested is never emitted, and the fresh Game's values stay: 800
    // money, difficulty 0, the clock stopped and no job.
    void emptyNickChangesNothing()
    {
        FakePlatform fake;
        Game game(fake);
        QSignalSpy shown(&game, &Game::mainWindowShowRequested);
        fake.expectBoxes(1);
        // The third argument of choiceFor is the nick, here a null QString.
        QVERIFY(!game.newGame(choiceFor(3, 1, QString())));
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(fake.boxes[0].text, QStringLiteral("Введите свой ник!"));
        QCOMPARE(fake.boxes[0].title, QStringLiteral("Введите ник"));
        QCOMPARE(fake.boxes[0].style, core::mb::Exclamation);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(game.figureText(QStringLiteral("lblMoneyD")), QStringLiteral("800"));
        QCOMPARE(game.shell().settings.difficulty, 0);
        QVERIFY(!game.shell().clock.enabled);
        QCOMPARE(game.figureText(QStringLiteral("lblJob1D")), QString());
    }

    // Only an empty nick is refused. Two spaces are accepted and stored untrimmed.
    void blankNickIsANick()
    {
        FakePlatform fake;
        Game game(fake);
        fake.expectBoxes(1);
        QVERIFY(game.newGame(choiceFor(2, 0, QStringLiteral("  "))));
        QCOMPARE(game.shell().settings.playerName, QStringLiteral("  "));
    }

    // The lambdas log each signal as it fires, and the hide entry also logs how many boxes the
    // fake had shown by then. The expected order is the main-window request first, then the
    // start-window hide after the single introduction box.
    void mainWindowShowsBeforeTheIntroductionAndStartHidesAfter()
    {
        FakePlatform fake;
        Game game(fake);
        QStringList order;
        connect(&game, &Game::mainWindowShowRequested, this, [&] { order << "main"; });
        connect(&game, &Game::startWindowHideRequested, this, [&] {
            order << QStringLiteral("hide after %1 boxes").arg(fake.boxes.size());
        });
        fake.expectBoxes(1);
        game.newGame(choiceFor(2));
        QCOMPARE(order, (QStringList{"main", "hide after 1 boxes"}));
    }

    // Each career, indexed 0 to 4, seeds the first job title and the salary on level 2.
    void careerSeedsTheJob_data()
    {
        QTest::addColumn<int>("career");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("salary");
        QTest::newRow("trade") << 0 << "Грузчик товаров" << qint64(450);
        QTest::newRow("insurance") << 1 << "Служащий" << qint64(1000);
        QTest::newRow("police") << 2 << "Младший сержант" << qint64(400);
        QTest::newRow("tax") << 3 << "Мл. инспектор" << qint64(300);
        QTest::newRow("industry") << 4 << "Батрак" << qint64(400);
    }
    void careerSeedsTheJob()
    {
        QFETCH(int, career);
        QFETCH(QString, title);
        QFETCH(qint64, salary);
        FakePlatform fake;
        Game game(fake);
        fake.expectBoxes(1);
        game.newGame(choiceFor(2, career));
        QCOMPARE(game.figureText(QStringLiteral("lblJob1D")), title);
        QCOMPARE(game.shell().jobSalary, salary);
        QCOMPARE(game.shell().settings.career, career);
    }

    // A level 1 choice with career 4, a female player, autosave mode 3 and twoFiles on.
    void settingsAreStored()
    {
        FakePlatform fake;
        Game game(fake);
        fake.expectBoxes(1);
        core::NewGameChoice c = choiceFor(1, 4, QStringLiteral("Маша"));
        c.male = false;
        c.autosaveMode = 3;
        c.twoFiles = true;
        game.newGame(c);
        const core::Settings &s = game.shell().settings;
        QCOMPARE(s.playerName, QStringLiteral("Маша"));
        QVERIFY(!s.playerSex);
        QCOMPARE(s.autosaveMode, 3);
        // The slot is expected to be 1 here, although the choice sets only twoFiles.
        QCOMPARE(s.autosaveSlot, 1);
        // A female player gets the husband form of the spouse caption.
        QCOMPARE(game.wifeCaption(), QStringLiteral("Отношения с мужем (в %)"));
        // Level 1 holds six categories (see startingFiguresByLevel). Only the last three are
        // compared here.
        QCOMPARE(game.state().online.searchCategories.mid(3),
                 (QStringList{"Разное", "Общение в сети", "Железо"}));
    }

    // The autosave list shrinks as the level rises: training offers only Never, level 1 six
    // entries, level 2 four and level 3 two. Two save files are allowed only on levels 1 and 2.
    void autosaveListByLevel()
    {
        QCOMPARE(Game::autosaveEntries(0), QStringList{"Никогда"});
        QCOMPARE(Game::autosaveEntries(1),
                 (QStringList{"Никогда", "2 мин.", "5 мин.", "10 мин.", "15 мин.", "20 мин."}));
        QCOMPARE(Game::autosaveEntries(2), (QStringList{"Никогда", "10 мин.", "15 мин.", "20 мин."}));
        QCOMPARE(Game::autosaveEntries(3), (QStringList{"Никогда", "20 мин."}));
        QCOMPARE(QList<bool>({Game::twoFilesAllowed(0), Game::twoFilesAllowed(1),
                              Game::twoFilesAllowed(2), Game::twoFilesAllowed(3)}),
                 QList<bool>({false, true, true, false}));
    }

    // A Game that never started shows the designer's label texts. lblRoomsD keeps a trailing space
    // and lblDiscD uses a comma as its decimal mark, so every pair is compared as an exact string.
    void freshGameHasTheDesignerFigures()
    {
        FakePlatform fake;
        Game game(fake);
        const QList<QPair<QString, QString>> expected = {
            {"lblMoneyD", "800"}, {"lblWebMoneyD", "0"}, {"lblEatD", "100"}, {"lblOkD", "100"},
            {"lblSexD", "100"}, {"lblIntellectD", "0"}, {"lblJob1D", ""}, {"lblJob2D", "Пока нет"},
            {"lblStatusD", "0"}, {"lblTeechD", "Пока нет"}, {"lblEnglishD", "Не знаю"},
            {"lblEng", "0"}, {"lblLookLikeD", "60-ые года"}, {"lblHouseD", "Общежитие"},
            {"lblRoomsD", "1 "}, {"lblCookingD", "Пока нет"}, {"lblWCD", "Пока нет"},
            {"LblMetrD", "30"}, {"lblM2D", "0"}, {"lblCarD", "Пока нет"}, {"lblWifeD", "-"},
            {"lblWindowsD", "Win 95"}, {"lblGraficaD", "Пока нет"}, {"lblProgramsD", "Пока нет"},
            {"lblInetD", "Пока нет"}, {"lblPD", "0 баллов"}, {"lblDiscD", "0,5"},
            {"lblOtherD", "0"}, {"lblPrD", "Привод (нет)"}, {"lblModD", "Модем (нет)"},
            {"lblBD", "0"}, {"lblOclockD", "0"}, {"lblTime1D", "12"}, {"lblTime2D", "00"},
            {"lblDay", "01"}, {"lblMonth", "01"}, {"lblYear", "05"}, {"lblSpeed", "2"}};
        for (const auto &[label, text] : expected)
            QCOMPARE(game.figureText(label), text);
    }

    // The playlist and the help open as paths under the fake's folder, in call order. One Command
    // sound is recorded for the two calls.
    void startWindowOpensPlaylistAndHelp()
    {
        FakePlatform fake;
        fake.folder = QStringLiteral("/games/shp");
        Game game(fake);
        game.openPlaylist();
        game.openHelp();
        QCOMPARE(fake.opened, (QStringList{"/games/shp/music/Music.m3u", "/games/shp/Help.html"}));
        QCOMPARE(fake.sounds, QList<core::Sound>{core::Sound::Command});
    }

    // The help the start window opens is shipped beside the program, in Russian.
    void helpIsShipped()
    {
        FakePlatform fake;
        // GAME_BUILD_DIR comes from the build, so the help path points at the real file beside the
        // program.
        fake.folder = QStringLiteral(GAME_BUILD_DIR);
        Game game(fake);
        game.openHelp();
        // If nothing was opened, value(0) gives an empty path, and the open check then fails with
        // that name as its message.
        QFile help(fake.opened.value(0));
        QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
        const QString text = QString::fromUtf8(help.readAll());
        // The headings are UTF-8 literals, so each goes through fromUtf8 before the search.
        for (const char *part : {"Как начать", "Пункты меню", "Банк", "Как победить"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }

    // A fresh Game lists six slots, all shown as empty. Loading slot 2 returns false and shows a
    // Critical box.
    void emptySlotIsRefused()
    {
        FakePlatform fake;
        Game game(fake);
        QCOMPARE(game.saveSlotNames(), QStringList(6, QStringLiteral("Пусто")));
        fake.expectBoxes(1);
        QVERIFY(!game.loadSlot(2));
        QCOMPARE(fake.boxes[0].text, QStringLiteral("В этом слоту у вас нет сохранения!"));
        QCOMPARE(fake.boxes[0].title, QStringLiteral("Пусто"));
        QCOMPARE(fake.boxes[0].style, core::mb::Critical);
    }
};

// Runs the slots with no GUI application. The moc include provides the Q_OBJECT code for the class
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestNewGame)
#include "test_core_newgame.moc"
