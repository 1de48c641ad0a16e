/*
 * Checks what the cheat console does to a started game: each code works on its own level only,
 * codes are matched after upper-casing, and some codes refuse when the save record is full. It
 * also covers the effects of the education, hardware and bank codes, the console's taskbar button,
 * the code list shown at victory, and continuing, restarting or exiting afterwards. Each test
 * builds a fresh Cheating game and reads the fake's sounds and boxes. A snapshot string compares
 * state before and after a code, so a change to any snapshot field shows up as a mismatch.
 */
#include "core/computer/computers.h"
#include "core/game.h"
#include "core/city/study.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/savegames/record.h"
#include "core/savegames/slotfile.h"
#include "core/shell/cheats.h"
#include "core/shell/clock.h"
#include "savinggame.h"
#include "testgame.h"

#include <QTest>

using core::Sound;
using core::WindowId;

namespace {

// Rows are effects in the order of codeList without its races entry (site, money, education,
// hardware, bank box); columns are levels 1 to 3, so a code's level is its column index plus one.
const char *const Codes[5][3] = {
    {"TULK7", "7TULKA", "TULKAVE382"},
    {"GRAVE8", "8GRA", "712846SMFUH"},
    {"KOB5", "K5OB", "50KOBALTIUM5"},
    {"PLINTOBRAK6", "PLINTO6BRAK", "66BRAKPLINTO6"},
    {"VEZD2", "2VEZDUN", "V2E9Z9D"},
};

// The state a code changes, as one comparable snapshot.
QString snapshot(const core::Game &g)
{
    // The fields are joined with ';' and lists with '|', so two equal snapshots mean none of these
    // values changed, including the length of the discs on sale.
    const core::GameState &s = g.state();
    const core::Figures &f = s.shell.figures;
    return QStringList{QString::number(f.money), f.teech, f.english, QString::number(f.status),
                       s.online.addresses.join(QLatin1Char('|')), QString::number(s.city.bank.lifeSupportEnabled),
                       QString::number(s.computer.osCode), f.mod, s.computer.ownedDiscs.join(QLatin1Char('|')),
                       QString::number(s.city.discsOnSale.size())}
        .join(QLatin1Char(';'));
}

// A started game whose styles folder holds the desktop's pictures.
struct Cheating : StartedGame {
    // Owns the folder for the lifetime of the test game.
    StylesFolder styles;
    // The folder is set in the body, after StartedGame(level) has run, so only calls made after
    // construction see it.
    explicit Cheating(int level) : StartedGame(level) { fake.folder = styles.path(); }
};

} // namespace

class TestCheats : public QObject {
    Q_OBJECT
private slots:
    // Every code works on its own level only; on the others and on training it is only
    // the refusal sound.
    void eachCodeWorksOnItsOwnLevel_data()
    {
        // Row index of Codes, 0 to 4.
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("codeLevel");
        QTest::addColumn<int>("level");
        // 5 effects × 3 code levels × 4 game levels (0 being training) gives 60 rows; exactly one
        // game level in four matches each code.
        for (int e = 0; e < 5; ++e)
            for (int c = 1; c <= 3; ++c)
                for (int l = 0; l <= 3; ++l)
                    QTest::addRow("%s on %d", Codes[e][c - 1], l) << e << c << l;
    }
    void eachCodeWorksOnItsOwnLevel()
    {
        QFETCH(int, effect);
        QFETCH(int, codeLevel);
        QFETCH(int, level);
        // A new game per row, so no earlier code's effect carries over.
        Cheating g(level);
        const QString before = snapshot(g.game);
        g.game.cheats().apply(QString::fromLatin1(Codes[effect][codeLevel - 1]));
        // A matching level must change at least one snapshot field and sound Cash once; any other
        // level must leave the snapshot equal and sound Bim once.
        if (level == codeLevel) {
            QVERIFY(snapshot(g.game) != before);
            QCOMPARE(g.fake.sounds, QList<Sound>{Sound::Cash});
        } else {
            QCOMPARE(snapshot(g.game), before);
            QCOMPARE(g.fake.sounds, QList<Sound>{Sound::Bim});
        }
        VERIFY_NO_SURPRISES(g.fake);
    }

    // Typed in any case; blanks around it or the races' line match nothing.
    void codesMatchAfterUpperCasingOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("works");
        // These rows use row 1, column 1 of Codes, so they only work on level 1, which the test
        // uses.
        QTest::newRow("lower case") << "grave8" << true;
        QTest::newRow("mixed case") << "Grave8" << true;
        QTest::newRow("leading blank") << " GRAVE8" << false;
        QTest::newRow("trailing blank") << "GRAVE8 " << false;
        // Listed with the level 1 codes but not accepted by apply, so it only sounds Bim.
        QTest::newRow("races") << "Hvt6" << false;
        QTest::newRow("empty") << "" << false;
    }
    void codesMatchAfterUpperCasingOnly()
    {
        QFETCH(QString, typed);
        QFETCH(bool, works);
        Cheating g(1);
        const qint64 money = g.game.figures().money;
        g.game.cheats().apply(typed);
        // A working code adds exactly 200000 here; a refused one leaves money untouched.
        QCOMPARE(g.game.figures().money, works ? money + 200000 : money);
        QCOMPARE(g.fake.sounds, QList<Sound>{works ? Sound::Cash : Sound::Bim});
    }

    void moneyAddsEachTime()
    {
        Cheating g(2);
        g.game.cheats().apply(QStringLiteral("8gra"));
        g.game.cheats().apply(QStringLiteral("8gra"));
        // Two applications of the level 2 money code each add 200000 to the level's starting 1500,
        // so the total is 401500.
        QCOMPARE(g.game.figures().money, 1500 + 400000);
    }

    // The address added is one the browser opens: the gallery.
    void theAdultSiteIsListedOnce()
    {
        Cheating g(3);
        // One unrelated address beforehand shows the code appends instead of replacing the list.
        g.game.state().online.addresses = {QStringLiteral("www.a.ru")};
        g.game.cheats().apply(QStringLiteral("tulkave382"));
        g.game.cheats().apply(QStringLiteral("tulkave382"));
        const QStringList &addresses = g.game.state().online.addresses;
        // The second apply must not add a duplicate, so the list grows from 1 to 2 only.
        QCOMPARE(addresses.size(), 2);
        QCOMPARE(addresses.first(), QStringLiteral("www.a.ru"));
        QCOMPARE(core::Browser::pageOf(addresses.last()), core::Page::Gallery);
    }

    // A game saved before the saved lists kept their room, its parts filling the record: a
    // code whose effect finds no room there shows the purchases' box, sounds no gain and
    // changes nothing; the others work as ever.
    void codesInAGameFromBefore_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("listed");     // the adult site in the browser's addresses
        QTest::addColumn<bool>("notebook");   // a notebook fitted
        QTest::addColumn<bool>("acts");
        // The adult site must be added, which needs a free field, so the code is refused.
        QTest::newRow("adult site") << "7tulka" << false << false << false;
        // The address is already there, so nothing new is stored and the code acts.
        QTest::newRow("adult site, listed before") << "7tulka" << true << false << true;
        // The hardware code moves a fitted notebook into the unused list, which needs room that is
        // not there.
        QTest::newRow("hardware over a notebook") << "plinto6brak" << false << true << false;
        QTest::newRow("hardware") << "plinto6brak" << false << false << true;
        QTest::newRow("money") << "8gra" << false << false << true;
        QTest::newRow("education") << "k5ob" << false << false << true;
        QTest::newRow("bank box") << "2vezdun" << false << false << true;
    }
    void codesInAGameFromBefore()
    {
        QFETCH(QString, code);
        QFETCH(bool, listed);
        QFETCH(bool, notebook);
        QFETCH(bool, acts);
        Cheating g(2);
        core::GameState &st = g.game.state();
        core::Online &o = st.online;
        if (listed)
            o.addresses << core::names::galleryAddress();
        if (notebook)
            st.computer.notebook = QStringLiteral("COMPAQ Armada 1750");
        // Free fields for the variable lists, taken as the record's capacity less its fixed
        // fields.
        const qsizetype room = core::saves::FieldCapacity - core::saves::FixedFieldCount;
        // Pads the unused list with filler so that addresses, categories, goods and unused
        // together fill every free field, which savedListsFull then confirms.
        st.computer.unused = QStringList(room - o.addresses.size() - o.searchCategories.size() - o.shopGoods.size(),
                                         QStringLiteral("486-ой"));
        QVERIFY(g.game.savedListsFull());
        const QString before = snapshot(g.game);
        // Copied, because every row, acting or not, expects the address list to end up unchanged.
        const QStringList addresses = o.addresses;
        if (!acts)
            g.fake.expectBoxes(1);
        g.game.cheats().apply(code);
        VERIFY_NO_SURPRISES(g.fake);
        QCOMPARE(o.addresses, addresses);
        if (acts) {
            QCOMPARE(g.fake.sounds, QList<Sound>{Sound::Cash});
            QVERIFY(g.fake.boxes.isEmpty());
            return;
        }
        // A refused code sounds nothing, not even Bim, and shows only the Exclamation box.
        QVERIFY(g.fake.sounds.isEmpty());
        QCOMPARE(g.fake.boxes.size(), 1);
        QCOMPARE(g.fake.boxes[0].title, QStringLiteral("Некуда складывать!"));
        QCOMPARE(g.fake.boxes[0].text, QStringLiteral("Вам некуда складывать столько комплектующих!\r\n\r\n"
                                                      "Продайте часть ненужных деталек - тогда освободится место."));
        QCOMPARE(g.fake.boxes[0].style, core::mb::Exclamation);
        QCOMPARE(snapshot(g.game), before);
    }

    // Full education ends the courses and empties the book shop.
    void educationEndsEveryCourse()
    {
        Cheating g(1);
        core::Shell &sh = g.game.shell();
        // Both courses are set as attended so the test can show the code clears them to 0.
        sh.attendEnglish = 3;
        sh.attendSchool = 1;
        // The padded course name comes out trimmed, and eng 2 shows as 8 on its label.
        g.game.figures().english = QStringLiteral("   курс");
        g.game.figures().eng = 2;
        g.game.cheats().apply(QStringLiteral("kob5"));
        const core::Figures &f = g.game.figures();
        QCOMPARE(f.english, QStringLiteral("курс"));
        QCOMPARE(g.game.figureText(QStringLiteral("lblEng")), QStringLiteral("8"));
        QCOMPARE(f.teech, QStringLiteral("Высшее"));
        QCOMPARE(f.status, 100);
        QCOMPARE(sh.attendEnglish, 0);
        QCOMPARE(sh.attendSchool, 0);
        const core::Studies &st = g.game.state().city.studies;
        QCOMPARE(st.bookProgress, 100);
        QVERIFY(!st.booksEnabled);
        QVERIFY(st.booksOnSale.isEmpty());
        const core::Study &study = g.game.study();
        QVERIFY(!study.schoolEnrolEnabled() && !study.englishEnrolEnabled());
        QVERIFY(!study.schoolLeaveEnabled() && !study.englishLeaveEnabled());
        QCOMPARE(study.schoolText(), QStringLiteral("Вы всё знаете!!!"));
        QCOMPARE(study.englishText(), QStringLiteral("Вы всё знаете!!!"));
    }

    // A book half read when the education comes: saved and loaded, the shop stays empty and
    // the knowledge stays whole.
    void educationStaysAfterALoad()
    {
        Saving g(1);
        // Enough money for buyBook to succeed on the first book on sale.
        g.game.figures().money = 100000;
        QVERIFY(g.game.study().buyBook(g.game.state().city.studies.booksOnSale.first()));
        // Progress 0 proves the book was bought but not read when the code is applied.
        QCOMPARE(g.game.state().city.studies.bookProgress, 0);
        g.game.cheats().apply(QStringLiteral("kob5"));
        // Saves to slot 0 and loads it back, so the empty shop and status 100 must survive the
        // record.
        QVERIFY(g.saveAs(0, QStringLiteral("Игра")));
        QVERIFY(g.loadFrom(0));
        const core::Studies &st = g.game.state().city.studies;
        QVERIFY(st.booksOnSale.isEmpty());
        QVERIFY(!st.booksEnabled);
        QCOMPARE(g.game.figures().status, 100);
    }

    // The best computer: OpenBSD on the top parts, every program and the eight discs.
    void hardwareGivesTheBestComputer()
    {
        Cheating g(1);
        // The fitted notebook must be moved into the unused list, not lost.
        g.game.state().computer.notebook = QStringLiteral("notebook");
        g.game.cheats().apply(QStringLiteral("plintobrak6"));
        const core::Computer &pc = g.game.state().computer;
        QCOMPARE(pc.osCode, 6);
        QCOMPARE(pc.parts[0], QStringLiteral("Pentium IV-3400"));
        QCOMPARE(pc.parts[13], QStringLiteral("Корпус ATX"));
        QVERIFY(pc.notebook.isEmpty());
        QCOMPARE(pc.unused, QStringList{QStringLiteral("notebook")});
        // The power is the rating's: 11535 twips, eight lamps and a bar of 15.
        QCOMPARE(pc.powerTotal, 11535);
        QCOMPARE(g.game.computers().barWidth(), 15);
        QCOMPARE(g.game.figures().windows, QStringLiteral("OpenBSD"));
        QVERIFY(pc.hasOpera && pc.hasHomeSite && pc.hasISecurity && pc.hasTuxracer && pc.hasFreeCraft);
        QCOMPARE(pc.graphicsProgram, 4);
        QCOMPARE(pc.languageProgram, 6);
        QCOMPARE(pc.ownedDiscs.size(), 8);
        // The top parts fix the bus value, the rating label and the power total together.
        QCOMPARE(pc.cpuFsb, 880);
        QCOMPARE(g.game.figureText(QStringLiteral("lblPD")), QStringLiteral("8 баллов"));
        QCOMPARE(g.game.figures().mod, QStringLiteral("U.S. Robotics ADSL"));
        // Every disc on sale goes to the owned list, so the shop ends empty.
        QVERIFY(g.game.state().city.discsOnSale.isEmpty());
        QCOMPARE(g.game.session().look.startButton, QStringLiteral("Puskoffunix"));
    }

    void theBankBoxBecomesAvailable()
    {
        Cheating g(2);
        g.game.cheats().apply(QStringLiteral("2vezdun"));
        QVERIFY(g.game.state().city.bank.lifeSupportEnabled);
        // The box is only made available; it is not switched on.
        QVERIFY(!g.game.state().city.bank.lifeSupport);
    }

    // The console's frame: the title's double click puts it on taskbar button 1, its Back
    // takes it away.
    void theConsoleTakesTaskbarButtonOne()
    {
        Cheating g(1);
        core::TaskButton during;
        // The handler runs inside openConsole, so it captures button 1 while the console is open
        // and then closes it, which lets the test check both states without a real window.
        QObject::connect(&g.game, &core::Game::windowRequested, &g.game, [&](WindowId id, bool *handled) {
            QCOMPARE(id, WindowId::Cheats);
            during = g.game.shell().taskbar[0];
            g.game.cheats().closeConsole();
            *handled = true;
        });
        g.game.cheats().openConsole();
        QCOMPARE(during.title, QStringLiteral("Читы для игры"));
        QCOMPARE(during.icon, QStringLiteral("Pen"));
        QVERIFY(during.visible && during.iconVisible && during.front);
        QVERIFY(!g.game.shell().taskbar[0].visible);
        QVERIFY(!g.game.shell().taskbar[0].iconVisible);
        QVERIFY(g.game.shell().taskbar[0].title.isEmpty());
        // One sound for opening the console, then one for closing it, in that order.
        QCOMPARE(g.fake.sounds, (QList<Sound>{Sound::Cheats, Sound::Command}));
    }

    // --- Victory ---------------------------------------------------------------------------

    void theVictoryListsTheLevelsCodes()
    {
        QCOMPARE(core::Cheats::codeList(1),
                 QStringLiteral("Tulk7 - Порносайт\r\nGrave8 - 200000 рублей\r\nKob5 - Стать умным\r\n"
                                "PlintoBrak6 - Железо и софт\r\nHvt6 - Всё для гонок\r\nVezd2 - Галка сразу доступна"));
        // Level 2 has six entries, the same count as level 1.
        QCOMPARE(core::Cheats::codeList(2).split(QStringLiteral("\r\n")).size(), 6);
        QVERIFY(core::Cheats::codeList(3).startsWith(QStringLiteral("Tulkave382 - Порносайт\r\n712846Smfuh - ")));
        QVERIFY(core::Cheats::codeList(3).endsWith(QStringLiteral("V2e9z9d - Галка сразу доступна")));
        // Training has no codes to list.
        QVERIFY(core::Cheats::codeList(0).isEmpty());
    }

    // Every listed code but the races' one works in the console of its level.
    void theListedCodesWorkInTheConsole()
    {
        for (int level = 1; level <= 3; ++level) {
            const QStringList lines = core::Cheats::codeList(level).split(QStringLiteral("\r\n"));
            for (int i = 0; i < lines.size(); ++i) {
                Cheating g(level);
                // The code is the text before the first blank, so its listed mixed case must still
                // be accepted.
                g.game.cheats().apply(lines[i].section(QLatin1Char(' '), 0, 0));
                // The fifth line is the races code, which apply refuses with Bim.
                QCOMPARE(g.fake.sounds, QList<Sound>{i == 4 ? Sound::Bim : Sound::Cash});
            }
        }
    }

    // Going on: advice on the two easier levels, then the clock runs again.
    void continuingRestartsTheClock_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("advice");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << false;
    }
    void continuingRestartsTheClock()
    {
        QFETCH(int, level);
        QFETCH(bool, advice);
        Cheating g(level);
        // The clock is stopped first, so an enabled clock afterwards can only come from
        // continuePlaying.
        g.game.clock().suspend();
        if (advice)
            g.fake.expectBoxes(1);
        g.game.cheats().continuePlaying();
        QVERIFY(g.game.shell().clock.enabled);
        QCOMPARE(g.fake.boxes.size(), advice ? 1 : 0);
        if (advice) {
            QCOMPARE(g.fake.boxes[0].text, QStringLiteral("Настоятельно рекомендуется пройти игру на третьем уровне сложности"));
            QCOMPARE(g.fake.boxes[0].title, QStringLiteral("Игра"));
            QCOMPARE(g.fake.boxes[0].style, core::mb::Information);
        }
        VERIFY_NO_SURPRISES(g.fake);
    }

    // Restarting and leaving end this program at once: no tick, box or save follows.
    void restartAndExitLeaveTheProgram()
    {
        Cheating g(3);
        // With a failing start, restart shows one box and neither quits nor ends the session,
        // though one start was still tried.
        g.fake.startSucceeds = false;
        g.fake.expectBoxes(1);
        g.game.cheats().restart();
        QCOMPARE(g.fake.quits, 0);
        QVERIFY(!g.game.session().ended);
        for (bool restart : {true, false}) {
            Cheating e(3);
            const int hour = e.game.shell().clock.hour;
            // Restart tries one start and exit none; both quit once and end the session.
            restart ? e.game.cheats().restart() : e.game.cheats().exit();
            QCOMPARE(e.fake.startAttempts, restart ? 1 : 0);
            QCOMPARE(e.fake.quits, 1);
            QVERIFY(e.game.session().ended);
            QVERIFY(!e.game.shell().clock.enabled);
            // After the end, a clock tick must not move the hour, and autosave must report that
            // nothing was saved.
            e.game.clock().tick();
            QCOMPARE(e.game.shell().clock.hour, hour);
            QVERIFY(!e.game.autosave());
            VERIFY_NO_SURPRISES(e.fake);
        }
        QCOMPARE(g.fake.startAttempts, 1);
        VERIFY_NO_SURPRISES(g.fake);
    }
};

// Builds the test's main function, which runs every private slot of TestCheats; the moc include is
// needed because this class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestCheats)
#include "test_core_cheats.moc"
