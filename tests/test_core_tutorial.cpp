/*
 * Checks the training level's tutorial as the clock tick and the work window's rung pointer drive
 * it. Training builds a started level-0 game whose event cooldown is zero, so each tick takes
 * exactly one scripted draw and the test can account for it. Every test writes tutorialTag
 * straight into the shell, then ticks or points at a rung. It then reads back the shell's strip,
 * menu flags and clock, the player's figures, and the sounds the fake platform recorded. In the
 * cases shown, tags 1, 3, 5 and 7 give a lesson and move one on, 8 moves to 9 only once the second
 * rung is earned, and the rest wait.
 */
#include "core/game.h"
#include "core/city/shops.h"
#include "core/shell/careers.h"
#include "core/shell/clock.h"
#include "core/shell/tutorial.h"
#include "testgame.h"

#include <QTest>

using core::Sound;

namespace {

// The closing lesson of step 8. Tests compare it whole, so it must match the core's text character
// for character.
const QString Closing = QStringLiteral("Когда вам понадобится дополнительное место для мебели в доме, нужно пристроить к нему комнату, либо купить новый дом. Это были основы игры. Остальное вы усвоите в её процессе. Наиболее правильная стратегия состоит в том, чтобы всё делать для повышения по работе. Например, когда вам понадобиться для повышения в основной карьере интернет-работа, тогда и апгрейдите свой компьютер, покупайте модем. То есть не спешите опробовать сразу все функции. Это вы успеете всегда (без этого не пройти игру), а для начала накопите небольшой капитал.");

// A training game whose random events never strike.
struct Training : StartedGame {
    // The cooldown the program's start sets has run out: every tick draws for an event.
    explicit Training(int career = 0) : StartedGame(0, career) { sh().eventCooldown = 0; }
    // Shortcut to the shell, which owns the tutorial tag, the lesson strip, the menu flags and the
    // clock.
    core::Shell &sh() { return game.shell(); }
    // Queues one draw and runs one tick. Tests that then find pendingDraws empty know the tick
    // took exactly that draw.
    void tick()
    {
        fake.draws({0.9});   // the event step's draw, which finds no event
        game.clock().tick();
    }
    void earnSecondRung()
    {
        // Authority is kept in halves: 10 is the 5 that step 8 asks for, while 9 in the data rows
        // below is 4.5 and falls short.
        game.figures().intellectHalves = 10;
        game.figures().lookLike = QStringLiteral("70-ые года");
        game.figures().teech = QStringLiteral("Начальное");
    }
};

} // namespace

class TestTutorial : public QObject {
    Q_OBJECT
private slots:
    // Steps the player has to move on: the tick leaves them as they are, and still draws
    // for a random event.
    void theTickWaitsForThePlayer_data()
    {
        // Even steps, the closing step 9 and a tag that is no step at all.
        QTest::addColumn<QString>("tag");
        for (const char *t : {"0", "2", "4", "6", "9", "x"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void theTickWaitsForThePlayer()
    {
        QFETCH(QString, tag);
        Training t;
        // All promotion conditions hold, so a waiting step that promoted anyway would show up as
        // jobRung 1.
        t.earnSecondRung();
        t.sh().tutorialTag = tag;
        // Copied before the tick so the comparison below catches any flag the tick flips.
        const auto menu = t.sh().menuEnabled;
        t.tick();
        QCOMPARE(t.sh().tutorialTag, tag);
        QVERIFY(!t.sh().strip.visible);
        QCOMPARE(t.sh().menuEnabled, menu);
        QCOMPARE(t.game.figures().jobRung, 0);
        QVERIFY(t.fake.pendingDraws.empty());
        QCOMPARE(t.sh().clock.hour, 12);
        VERIFY_NO_SURPRISES(t.fake);
    }

    // The lessons the tick gives, what each unlocks and the step it leaves.
    void eachLessonUnlocksTheNextPart()
    {
        Training t;
        // Taken once: the lessons change the city in place, so later checks see what each lesson
        // unlocked.
        core::City &city = t.game.state().city;
        t.sh().tutorialTag = QStringLiteral("1");
        t.tick();
        QCOMPARE(t.sh().tutorialTag, QStringLiteral("2"));
        QCOMPARE(t.sh().strip.height, 200);
        QVERIFY(t.sh().strip.text.startsWith(QStringLiteral("В вашем виртуальном трее")));
        QVERIFY(t.sh().strip.visible);
        QVERIFY(!t.sh().strip.counting);
        // Step 1's lesson leaves every menu entry disabled.
        QVERIFY(std::none_of(t.sh().menuEnabled.begin(), t.sh().menuEnabled.end(), [](bool b) { return b; }));

        t.sh().tutorialTag = QStringLiteral("3");
        t.tick();
        QCOMPARE(t.sh().tutorialTag, QStringLiteral("4"));
        QCOMPARE(t.sh().strip.height, 250);
        QVERIFY(t.sh().strip.text.startsWith(QStringLiteral("В менюшке 'Игрок'")));
        QVERIFY(t.sh().menuEnabled[1]);
        // Step 3 opens menu entry 1 but none of the shop counters.
        QVERIFY(!city.clothesEnabled && !city.hoursEnabled && !city.blanksEnabled && !city.discBuyEnabled
                && !city.carBuyable);
        // The locked counters sell nothing.
        core::Shops &shops = t.game.shops();
        // Each locked counter turns the purchase down: the money stays at the start's 200000,
        // buyDisc reports false and no sound plays.
        shops.buyHours(0);
        shops.buyBlanks();
        shops.buyClothes();
        shops.buyCar();
        QVERIFY(!shops.buyDisc(city.discsOnSale.first()));
        QCOMPARE(t.game.figures().money, 200000);
        QVERIFY(t.fake.sounds.isEmpty());

        t.sh().tutorialTag = QStringLiteral("5");
        t.tick();
        QCOMPARE(t.sh().tutorialTag, QStringLiteral("6"));
        QCOMPARE(t.sh().strip.height, 275);
        // Step 5 opens menu entry 3.
        QVERIFY(t.sh().menuEnabled[3]);

        t.sh().tutorialTag = QStringLiteral("7");
        t.tick();
        QCOMPARE(t.sh().tutorialTag, QStringLiteral("8"));
        QCOMPARE(t.sh().strip.height, 325);
        QVERIFY(t.sh().strip.text.endsWith(QStringLiteral("купите нужную одежду в окне 'Потратить деньги'.")));
        // Step 7 opens entries 4 and 8 and, of the counters checked here, only the clothes
        // counter.
        QVERIFY(t.sh().menuEnabled[8] && t.sh().menuEnabled[4]);
        QVERIFY(!city.studies.booksEnabled);
        QVERIFY(city.clothesEnabled);
        // Still locked: what the lessons never open.
        QVERIFY(!city.hoursEnabled && !city.carBuyable);
        // With 1, 3, 4 and 8 open, these are the remaining entries from 0 to 10, all still off.
        for (int i : {0, 2, 5, 6, 7, 9, 10})
            QVERIFY2(!t.sh().menuEnabled[size_t(i)], qPrintable(QString::number(i)));
        // Nothing for promotion was set here, so step 7 gives its lesson without the rung.
        QCOMPARE(t.game.figures().jobRung, 0);
        QVERIFY(t.fake.sounds.isEmpty());
        VERIFY_NO_SURPRISES(t.fake);
    }

    // Step "8" waits for authority 5, new clothes and an education, then closes with
    // applause and the second rung.
    void theLastStepWaitsForTheSecondRung_data()
    {
        QTest::addColumn<qint64>("authorityHalves");
        QTest::addColumn<QString>("clothes");
        QTest::addColumn<QString>("education");
        QTest::addColumn<bool>("done");
        QTest::newRow("all") << qint64(10) << QStringLiteral("70-ые года") << QStringLiteral("Начальное") << true;
        QTest::newRow("authority 4,5") << qint64(9) << QStringLiteral("70-ые года") << QStringLiteral("Начальное") << false;
        QTest::newRow("old clothes") << qint64(10) << QStringLiteral("60-ые года") << QStringLiteral("Начальное") << false;
        QTest::newRow("no education") << qint64(10) << QStringLiteral("70-ые года") << QStringLiteral("Пока нет") << false;
    }
    void theLastStepWaitsForTheSecondRung()
    {
        QFETCH(qint64, authorityHalves);
        QFETCH(QString, clothes);
        QFETCH(QString, education);
        QFETCH(bool, done);
        // Career 4, so the expected title and pay come from that career's rung 1.
        Training t(4);
        t.sh().tutorialTag = QStringLiteral("8");
        t.game.figures().intellectHalves = authorityHalves;
        t.game.figures().lookLike = clothes;
        t.game.figures().teech = education;
        t.tick();
        // Each failing row misses exactly one condition, and any one of them keeps the step at 8
        // with the strip hidden.
        QCOMPARE(t.sh().tutorialTag, done ? QStringLiteral("9") : QStringLiteral("8"));
        QCOMPARE(t.sh().strip.visible, done);
        if (done) {
            QCOMPARE(t.sh().strip.text, Closing);
            QCOMPARE(t.fake.sounds, QList<Sound>{Sound::Applause});
            // lblJob1D is the figure text that shows the job title.
            QCOMPARE(t.game.figureText(QStringLiteral("lblJob1D")), core::rungTitle(4, 1));
            QCOMPARE(t.sh().jobSalary, core::rungSalary(4, 1));
            // The city's caption is the salary written as a plain number.
            QCOMPARE(t.game.state().city.job.salaryCaption, QString::number(core::rungSalary(4, 1)));
        } else {
            QVERIFY(t.fake.sounds.isEmpty());
            QCOMPARE(t.game.figures().jobRung, 0);
        }
    }

    // Conditions already met when step "7" runs: its lesson and the rung at once, the
    // closing lesson at the next tick.
    void conditionsMetEarlyPromoteWithStepSeven()
    {
        Training t;
        t.earnSecondRung();
        t.sh().tutorialTag = QStringLiteral("7");
        // This single tick gives step 7's lesson (strip height 325) and, with the conditions
        // already met, the rung as well.
        t.tick();
        QCOMPARE(t.sh().tutorialTag, QStringLiteral("8"));
        QCOMPARE(t.game.figures().jobRung, 1);
        QCOMPARE(t.sh().strip.height, 325);
        // Step 8 now closes at once with the closing text.
        t.tick();
        QCOMPARE(t.sh().tutorialTag, QStringLiteral("9"));
        QCOMPARE(t.sh().strip.text, Closing);
        // A tick on step 9 keeps the closing text and does not applaud again, so Applause is
        // counted once.
        t.tick();
        QCOMPARE(t.sh().strip.text, Closing);
        QCOMPARE(t.fake.sounds.count(Sound::Applause), 1);
    }

    void noApplauseWithTheSoundsOff()
    {
        Training t;
        t.earnSecondRung();
        // Sound off silences the applause but still promotes.
        t.sh().soundOff = true;
        t.sh().tutorialTag = QStringLiteral("8");
        t.tick();
        QCOMPARE(t.sh().tutorialTag, QStringLiteral("9"));
        QCOMPARE(t.game.figures().jobRung, 1);
        QVERIFY(t.fake.sounds.isEmpty());
    }

    void theEveningSchoolTeachesAtOnce()
    {
        Training t;
        t.sh().tutorialTag = QStringLiteral("8");
        // Without school the tick leaves the education at none.
        t.tick();
        QCOMPARE(t.game.figures().teech, QStringLiteral("Пока нет"));
        // One tick with the flag set gives the primary education step 8 asks for.
        t.sh().attendSchool = 1;
        t.tick();
        QCOMPARE(t.game.figures().teech, QStringLiteral("Начальное"));
    }

    // The work window's pointer over the second rung moves step "6" on, and nothing else.
    void pointingAtTheSecondRungMovesStepSix_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("rung");
        QTest::addColumn<QString>("after");
        QTest::newRow("second rung") << "6" << 1 << "7";
        QTest::newRow("first rung") << "6" << 0 << "6";
        QTest::newRow("third rung") << "6" << 2 << "6";
        QTest::newRow("other step") << "8" << 1 << "8";
    }
    void pointingAtTheSecondRungMovesStepSix()
    {
        QFETCH(QString, tag);
        QFETCH(int, rung);
        QFETCH(QString, after);
        Training t;
        t.sh().tutorialTag = tag;
        // rungPointed moves the tag only for step 6 with rung 1. The other rows show that neither
        // the right rung nor the right step is enough alone.
        t.game.tutorial().rungPointed(rung);
        QCOMPARE(t.sh().tutorialTag, after);
    }

    // The other levels never run the tutorial.
    void otherLevelsHaveNoLessons()
    {
        // Level 1: on the training level, tag 1 would give a lesson at this tick.
        StartedGame g(1);
        g.game.shell().tutorialTag = QStringLiteral("1");
        g.game.shell().clock.hour = 5;
        scriptQuietHour(g.fake);
        g.fake.draws({0.9});
        g.game.clock().tick();
        // The hour still runs from 5 to 6 while the tag stays put.
        QCOMPARE(g.game.shell().tutorialTag, QStringLiteral("1"));
        QCOMPARE(g.game.shell().clock.hour, 6);
    }
};

QTEST_MAIN(TestTutorial)
#include "test_core_tutorial.moc"
