/*
 * Drives the game's day change through a fake platform and checks what each day does to the
 * player's figures, bank, online income, studies, calendar and career. World builds a running game
 * at hour 24 with the main window blocked, so every notice becomes a recorded box. Its day()
 * queues the random draws the day will use, clears old boxes and calls dayChange, and news() and
 * otherBoxes() then split the boxes by title. Each test sets figures through World's accessors,
 * runs one or more days, then checks figures and notice texts in order. VERIFY_CLEAN requires
 * every scripted draw to be used, which pins how many draws each path of the day takes.
 */
#include "core/names.h"
#include "core/shell/careers.h"
#include "core/shell/clock.h"
#include "core/shell/days.h"
#include "core/city/study.h"
#include "core/game.h"
#include "fakeplatform.h"

#include <QTest>
#include <limits>

using core::Game;

namespace {

// The qint64 ceiling; sums that would pass it are expected to stop here, as in the bill, site and
// twenty-year debt tests.
constexpr qint64 Max = std::numeric_limits<qint64>::max();

// Expected notice texts, compared word for word with what the day change shows.
const QString HungerWarning = QStringLiteral("Вам необходимо немедленно сходить в столовую и вдоволь наесться! Если состояние сытости дойдёт до 0%, то вас ждёт лютая смерть!");
const QString MoodWarning = QStringLiteral("Вам необходимо немедленно развлечь себя каким-нибудь образом! Если индикатор настроения дойдёт до 0%, то вы повеситесь!");
const QString DemotionWarning = QStringLiteral("Ваше настроение и сытость меньше 30%! Если это продолжится до завтра, вас понизят по званию!");
const QString Demoted = QStringLiteral("Вас понизили по званию :(");
const QString Promoted = QStringLiteral("Вас подняли по званию! Поздравляем!");
// Title that marks a box as a day's news; news() keeps boxes with this title and otherBoxes()
// keeps the rest.
const QString NewsTitle = QStringLiteral("Сообщение");

// A running game at hour 24 on a chosen level and career. The main window counts as
// blocked, so every notice comes as a box and the test sees them all, in order.
struct World {
    // Declared before game because members are built in declaration order and Game takes the fake
    // in its initialiser; the reverse order would hand Game an unbuilt platform.
    FakePlatform fake;
    Game game{fake};

    // Defaults are level 2 (easy), career 0, rung 0. The salary comes from rungSalary so it
    // matches the rung, and hour 24 puts the clock where the next tick runs the day change.
    explicit World(int level = 2, int career = 0, int rung = 0)
    {
        core::Shell &sh = game.shell();
        sh.settings.difficulty = level;
        sh.settings.career = career;
        sh.figures.jobRung = rung;
        sh.jobSalary = core::rungSalary(career, rung);
        sh.clock.hour = 24;
        // Tests that need the strip instead of boxes set this back to false after construction.
        fake.blocked = true;
    }

    // Each accessor returns a reference, so writes through it change the running game's state
    // directly.
    core::Shell &sh() { return game.shell(); }
    core::Figures &f() { return game.figures(); }
    core::Bank &bank() { return game.state().city.bank; }
    core::Online &online() { return game.state().online; }

    // Needs topped up, as if the player had eaten and had fun.
    void feed()
    {
        // Needs at 100 keep the day's decay far from every warning threshold, so multi-day tests
        // see only the notices they aim at.
        f().eat = 100;
        f().ok = 100;
        f().sex = 100;
    }

    // One day change. Without a site or a banner it draws three numbers: the site income
    // twice, then the hosting fine.
    bool day(std::initializer_list<double> draws = {0.5, 0.5, 0.5})
    {
        // Draws are queued before the call because dayChange takes them in order; a site, a banner
        // or the pirate rung add draws, so those tests pass longer lists.
        fake.draws(draws);
        // Clearing here leaves only this day's notices, which multi-day tests rely on when they
        // read the last day's news.
        fake.boxes.clear();
        fake.expectBoxes(20);
        // dayChange returns false when the player died this day, as the loss tests check.
        const bool on = game.days().dayChange();
        // Unused answers are dropped so they cannot answer a box on a later day.
        fake.answers.clear();
        return on;
    }

    // Texts of this day's news boxes, in the order they were shown.
    QStringList news() const
    {
        QStringList l;
        for (const ShownBox &b : fake.boxes)
            if (b.title == NewsTitle)
                l << b.text;
        return l;
    }
    // Titles, not texts, of every box that is not news, such as the unpaid fee notice.
    QStringList otherBoxes() const
    {
        QStringList l;
        for (const ShownBox &b : fake.boxes)
            if (b.title != NewsTitle)
                l << b.title;
        return l;
    }
};

// Every scripted draw was used, and nothing unscripted happened.
#define VERIFY_CLEAN(w)                                                                            \
    do {                                                                                           \
        VERIFY_NO_SURPRISES((w).fake);                                                             \
        QCOMPARE(qsizetype((w).fake.pendingDraws.size()), qsizetype(0));                          \
    } while (false)

// Expected caption for n days left; the studies tests check its three word forms, for 4, 1 and 5
// days, against literal texts.
QString left(int n) { return core::Days::daysLeftText(n); }

} // namespace

// Each private slot is one test; a slot with a _data twin runs once per row added there, with
// QFETCH reading the row's columns and QTEST comparing against a named column.
class TestDays : public QObject {
    Q_OBJECT
private slots:
    // --- Needs -------------------------------------------------------------------------

    void needs_data()
    {
        // Inputs are the figures before the day; wife is text, where "-" stands for no spouse and
        // a number for the relation value. The After columns hold the figures after one day.
        QTest::addColumn<int>("eat");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("wife");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("eatAfter");
        QTest::addColumn<int>("okAfter");
        QTest::addColumn<int>("sexAfter");
        QTest::addColumn<QString>("wifeAfter");
        // Base decay: satiety 80 to 75, mood 80 to 70, sex 100 to 90.
        QTest::newRow("plain") << 80 << 80 << 100 << "-" << false << false << 75 << 70 << 90 << "-";
        // Sex already at 0 costs mood 10 more: 80 - 10 - 10 = 60.
        QTest::newRow("sex at 0") << 80 << 80 << 0 << "-" << false << false << 75 << 60 << 0 << "-";
        // Sex clamps at 0 rather than going to -5, and mood loses only the base 10 because sex was
        // not 0 when the day began.
        QTest::newRow("sex 5 falls to 0") << 80 << 80 << 5 << "-" << false << false << 75 << 70 << 0 << "-";
        // A spouse at "0" costs the same extra 10 of mood as sex at 0.
        QTest::newRow("spouse at 0") << 80 << 80 << 50 << "0" << false << false << 75 << 60 << 40 << "0";
        // The two penalties do not stack: mood is still 60, not 50.
        QTest::newRow("both at 0 do not add") << 80 << 80 << 0 << "0" << false << false << 75 << 60 << 0 << "0";
        // The spouse value, kept as text, drops by 5: "7" becomes "2".
        QTest::newRow("spouse decays") << 80 << 80 << 50 << "7" << false << false << 75 << 70 << 40 << "2";
        // Spouse clamps at "0" rather than "-2".
        QTest::newRow("spouse 3 to 0") << 80 << 80 << 50 << "3" << false << false << 75 << 70 << 40 << "0";
        // The audio player with sex at 0 ends at 72 where 60 would be without it.
        QTest::newRow("audio with sex 0") << 80 << 80 << 0 << "-" << true << false << 75 << 72 << 0 << "-";
        // Video alone gives 73, three above the plain 70.
        QTest::newRow("video") << 80 << 80 << 100 << "-" << false << true << 75 << 73 << 90 << "-";
        // Both players against both penalties fit the single rows added up: 80 - 10 - 10 + 12 + 3
        // = 75.
        QTest::newRow("both players") << 80 << 80 << 0 << "0" << true << true << 75 << 75 << 0 << "0";
        QTest::newRow("video with sex 0") << 80 << 80 << 0 << "-" << false << true << 75 << 63 << 0 << "-";
    }
    void needs()
    {
        QFETCH(int, eat);
        QFETCH(int, ok);
        QFETCH(int, sex);
        QFETCH(QString, wife);
        QFETCH(bool, audio);
        QFETCH(bool, video);
        World w;
        w.f().eat = eat;
        w.f().ok = ok;
        w.f().sex = sex;
        w.f().wife = wife;
        // Indexes 4 and 5 of programBought are set from the audio and video columns.
        w.online().programBought[4] = audio;
        w.online().programBought[5] = video;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        QTEST(w.f().eat, "eatAfter");
        QTEST(w.f().ok, "okAfter");
        QTEST(w.f().sex, "sexAfter");
        QTEST(w.f().wife, "wifeAfter");
    }

    // The day's notices by the figures the day starts with.
    void messagesByFigures_data()
    {
        // Columns are the rung and the figures the day starts with; expected lists the news texts
        // in the order shown.
        QTest::addColumn<int>("rung");
        QTest::addColumn<int>("eat");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("sex");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("quiet day") << 0 << 80 << 80 << 100 << false << QStringList{};
        // Satiety 10 decays to 5, which the next day's 5 would take to 0, so the warning fires; 11
        // leaves 6 and stays quiet.
        QTest::newRow("hunger a day ahead") << 0 << 10 << 80 << 100 << false << QStringList{HungerWarning};
        QTest::newRow("hunger not yet") << 0 << 11 << 80 << 100 << false << QStringList{};
        // Mood 20 decays to 10, one base drop from 0; 21 leaves 11 and stays quiet.
        QTest::newRow("mood a day ahead") << 0 << 80 << 20 << 100 << false << QStringList{MoodWarning};
        QTest::newRow("mood not yet") << 0 << 80 << 21 << 100 << false << QStringList{};
        // With sex at 0 mood falls 20 a day, so the line moves to 40: 40 becomes 20 and warns, 41
        // does not.
        QTest::newRow("mood ahead with sex at 0") << 0 << 80 << 40 << 0 << false << QStringList{MoodWarning};
        QTest::newRow("mood safe with sex at 0") << 0 << 80 << 41 << 0 << false << QStringList{};
        // With the audio player bought, 18 stays quiet and 16 warns; these two rows pin where that
        // line sits.
        QTest::newRow("audio player holds mood") << 0 << 80 << 18 << 100 << true << QStringList{};
        QTest::newRow("audio player, mood ahead") << 0 << 80 << 16 << 100 << true << QStringList{MoodWarning};
        QTest::newRow("both") << 0 << 10 << 20 << 100 << false << QStringList{HungerWarning, MoodWarning};
        // Rung 2 with satiety 30 to 25 and mood 35 to 25, both under 30 after decay, brings the
        // demotion warning.
        QTest::newRow("low needs on a rung") << 2 << 30 << 35 << 100 << false << QStringList{DemotionWarning};
        // The same figures at rung 0 bring nothing, as there is no rung below.
        QTest::newRow("low needs at rung 0") << 0 << 30 << 35 << 100 << false << QStringList{};
        // Mood 40 decays to 30, which does not count as under 30.
        QTest::newRow("mood 30 is not low") << 2 << 30 << 40 << 100 << false << QStringList{};
        // All three warnings on one day come in the order hunger, mood, demotion.
        QTest::newRow("hungry and low on a rung") << 3 << 10 << 20 << 100 << false
            << QStringList{HungerWarning, MoodWarning, DemotionWarning};
    }
    void messagesByFigures()
    {
        QFETCH(int, rung);
        QFETCH(int, eat);
        QFETCH(int, ok);
        QFETCH(int, sex);
        QFETCH(bool, audio);
        World w(2, 0, rung);
        w.f().eat = eat;
        w.f().ok = ok;
        w.f().sex = sex;
        w.online().programBought[4] = audio;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        QTEST(w.news(), "expected");
        // No box other than news may appear on these days.
        QVERIFY(w.otherBoxes().isEmpty());
    }

    void warningsGoToTheStripWithTheirHeights()
    {
        // With the window unblocked the warning goes to the shell's strip instead of a box; the
        // strip holds the text, is visible and takes a height of 75 for this notice, where a bill
        // notice gets 50.
        World w;
        w.fake.blocked = false;
        w.f().eat = 10;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        QVERIFY(w.fake.boxes.isEmpty());
        QCOMPARE(w.sh().strip.text, HungerWarning);
        QCOMPARE(w.sh().strip.height, 75);
        QVERIFY(w.sh().strip.visible);
    }

    // --- Loss ----------------------------------------------------------------------------

    void loss_data()
    {
        // Columns: figures before the day, the answer to the new-game question, whether starting a
        // new copy succeeds, the box titles in order, and the start attempts and quits the fake
        // records.
        QTest::addColumn<int>("eat");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("quits");
        const QString starved = QStringLiteral("Вы померли!");
        const QString killed = QStringLiteral("Вы убились! Хе-хе");
        const QString ask = QStringLiteral("Новая игра?");
        // Satiety 5 and mood 15 with sex 0 both reach 0 this day; the starvation title shows
        // hunger is checked first.
        QTest::newRow("hunger before mood, new game") << 5 << 15 << 0 << core::mb::AnswerYes << true
            << QStringList{starved, ask} << 1 << 1;
        // Mood 10 falls to 0 while satiety 50 is safe; answering No quits without starting a new
        // game.
        QTest::newRow("mood, end") << 50 << 10 << 100 << core::mb::AnswerNo << true
            << QStringList{killed, ask} << 0 << 1;
        // Starting fails, so an error box follows the question and needs its own OK, queued below.
        QTest::newRow("new game fails to start") << 50 << 5 << 100 << core::mb::AnswerYes << false
            << QStringList{killed, ask, QStringLiteral("ОШИБКА!")} << 1 << 1;
    }
    void loss()
    {
        QFETCH(int, eat);
        QFETCH(int, ok);
        QFETCH(int, sex);
        QFETCH(int, answer);
        QFETCH(bool, startWorks);
        QFETCH(int, starts);
        QFETCH(int, quits);
        World w;
        w.f().eat = eat;
        w.f().ok = ok;
        w.f().sex = sex;
        w.fake.startSucceeds = startWorks;
        // A tick at hour 24 otherwise lowers this cooldown by one, so it staying at 5 proves the
        // event step did not run.
        w.sh().eventCooldown = 5;
        w.fake.draws({0.5, 0.5});   // the site income only: the day stops at the loss
        // Answers are taken in box order: OK for the death notice, then the row's answer to the
        // question.
        w.fake.answer(core::mb::AnswerOk);
        w.fake.answer(answer);
        if (!startWorks)
            w.fake.answer(core::mb::AnswerOk);
        // Runs through the clock tick rather than day(), so the test can see whether the timer
        // keeps running after the loss.
        w.game.clock().tick();
        VERIFY_CLEAN(w);
        QStringList titles;
        for (const ShownBox &b : w.fake.boxes)
            titles << b.title;
        QTEST(titles, "titles");
        QCOMPARE(w.fake.boxes[0].style, 48);
        QCOMPARE(w.fake.boxes[1].text, QStringLiteral("Вы хотите сыграть заново?"));
        QCOMPARE(w.fake.boxes[1].style, 36);
        // One start attempt exactly when the answer was Yes, and one quit on every row whether or
        // not the start worked.
        QCOMPARE(w.fake.startAttempts, starts);
        QCOMPARE(w.fake.quits, quits);
        // A lost game never goes on, whether or not a new copy started.
        QVERIFY(!w.game.clock().timerRunning());
        // Nothing after the loss ran: not the date, nor the event step.
        QCOMPARE(w.sh().clock.hour, 24);
        QCOMPARE(w.sh().clock.day, 1);
        QCOMPARE(w.sh().eventCooldown, 5);
    }

    void lossTexts()
    {
        // Each world loses on its first day; only the two site-income draws are used, since the
        // day stops before the hosting fine draw, and the first box carries the cause of death.
        World w;
        w.f().eat = 5;
        QVERIFY(!w.day({0.5, 0.5}));
        QCOMPARE(w.fake.boxes[0].text, QStringLiteral("Вы умерли с голоду! Бе-бе-бе"));
        World m;
        m.f().ok = 10;
        QVERIFY(!m.day({0.5, 0.5}));
        QCOMPARE(m.fake.boxes[0].text,
                 QStringLiteral("Вы совершили самоубийсво из-за бесцветности жизни"));
    }

    // --- Life support ----------------------------------------------------------------------

    void lifeSupport_data()
    {
        // Figures, spouse and deposit before the day, and the same after one day with life support
        // ticked; the career is fixed in the test body.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("eat");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("wife");
        QTest::addColumn<qint64>("deposit");
        QTest::addColumn<int>("eatAfter");
        QTest::addColumn<int>("okAfter");
        QTest::addColumn<int>("sexAfter");
        QTest::addColumn<QString>("wifeAfter");
        QTest::addColumn<qint64>("depositAfter");
        // Figures before the day's decay (satiety -5, mood -10, sex -10, spouse -5).
        QTest::newRow("one rouble short: no cap at 100") << 1 << 5 << 110 << 100 << "-" << qint64(1999)
            << 99 << 199 << 90 << "-" << qint64(0);
        // Easy level: satiety 55 to 50 and mood 60 to 50 are brought back to 100 for 5000 - 3000 =
        // 2000; sex 90 is not 0 and is left.
        QTest::newRow("full, easy") << 2 << 55 << 60 << 100 << "-" << qint64(5000)
            << 100 << 100 << 90 << "-" << qint64(3000);
        // Normal level: the same top-up costs exactly the 3500 on deposit.
        QTest::newRow("full, normal, exact") << 3 << 55 << 60 << 100 << "-" << qint64(3500)
            << 100 << 100 << 90 << "-" << qint64(0);
        QTest::newRow("partial, normal") << 3 << 55 << 60 << 100 << "-" << qint64(1200)
            << 90 << 80 << 90 << "-" << qint64(0);
        // Satiety 145 and mood 140 are cut to 100, and the deposit is untouched.
        QTest::newRow("needs above 100 earn nothing") << 1 << 150 << 150 << 100 << "-" << qint64(1000)
            << 100 << 100 << 90 << "-" << qint64(1000);
        // Sex at 0 after decay is bought back to 100 for 2000 on easy: 2500 leaves 500.
        QTest::newRow("sex, easy") << 2 << 105 << 110 << 10 << "-" << qint64(2500)
            << 100 << 100 << 100 << "-" << qint64(500);
        // On normal that costs 5000; with 4999 nothing is bought and sex stays 0.
        QTest::newRow("sex, normal, too poor") << 3 << 105 << 110 << 10 << "-" << qint64(4999)
            << 100 << 100 << 0 << "-" << qint64(4999);
        QTest::newRow("sex, normal") << 3 << 105 << 110 << 10 << "-" << qint64(5000)
            << 100 << 100 << 100 << "-" << qint64(0);
        // Spouse "8" decays to 3 and is brought to 100 at 100 a point: 97 x 100 = 9700, leaving
        // 10300.
        QTest::newRow("spouse restored") << 2 << 105 << 110 << 100 << "8" << qint64(20000)
            << 100 << 100 << 90 << "100" << qint64(10300);
        // Spouse 0 gets 50 points for all 5000, then sex at 0 is restored by taking 10 from the
        // spouse, leaving "40" at no cost.
        QTest::newRow("spouse in part, then sex") << 2 << 105 << 110 << 10 << "5" << qint64(5000)
            << 100 << 100 << 100 << "40" << qint64(0);
        // Spouse 45 after decay gives 10 for sex, leaving "35", and the 900 deposit is untouched.
        QTest::newRow("spouse fine, sex from relations") << 2 << 105 << 110 << 10 << "50" << qint64(900)
            << 100 << 100 << 100 << "35" << qint64(900);
    }
    void lifeSupport()
    {
        QFETCH(int, level);
        QFETCH(int, eat);
        QFETCH(int, ok);
        QFETCH(int, sex);
        QFETCH(QString, wife);
        QFETCH(qint64, deposit);
        QFETCH(qint64, depositAfter);
        // Career 3 pays no monthly bill and day 1 is no month end, so only life support moves the
        // deposit.
        World w(level, 3);
        w.f().eat = eat;
        w.f().ok = ok;
        w.f().sex = sex;
        w.f().wife = wife;
        w.bank().deposit = deposit;
        w.bank().lifeSupport = true;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        QTEST(w.f().eat, "eatAfter");
        QTEST(w.f().ok, "okAfter");
        QTEST(w.f().sex, "sexAfter");
        QTEST(w.f().wife, "wifeAfter");
        QCOMPARE(w.bank().deposit, depositAfter);
        // Deposit growth is recomputed from what is left, 10 per whole hundred: 3000 gives 300,
        // 10300 gives 1030.
        QCOMPARE(w.bank().depositGrowth, depositAfter / 100 * 10);
    }

    void lifeSupportOnlyWhenTicked()
    {
        // lifeSupportEnabled alone buys nothing: satiety decays 50 to 45 and the deposit stays
        // whole; only the lifeSupport flag, as the test above sets it, spends.
        World w;
        w.f().eat = 50;
        w.bank().deposit = 100000;
        w.bank().lifeSupportEnabled = true;
        QVERIFY(w.day());
        QCOMPARE(w.f().eat, 45);
        QCOMPARE(w.bank().deposit, qint64(100000));
    }

    // --- Studies ---------------------------------------------------------------------------

    void eveningSchool()
    {
        // A school stage takes five days; the caption counts 4, 3, 2, 1, then shows 5 as the next
        // stage begins.
        World w;
        const core::Study &st = w.game.study();
        // Salary 0 means cash moves only by school fees.
        w.sh().jobSalary = 0;
        w.f().money = 5000;
        w.sh().attendSchool = 1;
        QStringList captions;
        for (int i = 0; i < 5; ++i) {
            w.feed();
            QVERIFY(w.day());
            captions << st.schoolText();
        }
        VERIFY_CLEAN(w);
        QCOMPARE(captions, (QStringList{left(4), left(3), left(2), left(1), left(5)}));
        QCOMPARE(captions.first(), QStringLiteral("Для повышения вам осталось учиться 4 дня"));
        QCOMPARE(captions[3], QStringLiteral("Для повышения вам осталось учиться 1 день"));
        QCOMPARE(captions.last(), QStringLiteral("Для повышения вам осталось учиться 5 дней"));
        // 5000 - 3000 = 2000 is one stage's fee.
        QCOMPARE(w.f().money, qint64(3000));
        QCOMPARE(w.f().teech, QStringLiteral("Начальное"));
        QCOMPARE(w.news(), QStringList{QStringLiteral("Ваше образование теперь Начальное")});
        QCOMPARE(w.sh().attendSchool, 1);

        // Short of cash: the fee becomes debt.
        w.f().money = 1999;
        // Because day() clears the boxes, the unpaid notice read below belongs to the fifth day,
        // so the fee falls due on the day the stage ends.
        for (int i = 0; i < 5; ++i) {
            w.feed();
            QVERIFY(w.day());
        }
        QCOMPARE(w.fake.boxes.first().title, QStringLiteral("Неуплата за обучение"));
        QCOMPARE(w.fake.boxes.first().text,
                 QStringLiteral("Вы не смогли оплатить обучение, \rпоэтому должны отдать эти деньги банку!"));
        QCOMPARE(w.fake.boxes.first().style, 48);
        QCOMPARE(w.news(), QStringList{QStringLiteral("Ваше образование теперь Неп. среднее")});
        // The whole 2000 fee goes to debt and the 1999 in hand is left alone; debt growth is 30
        // per whole hundred, 20 x 30 = 600.
        QCOMPARE(w.f().money, qint64(1999));
        QCOMPARE(w.bank().debt, qint64(2000));
        QCOMPARE(w.bank().debtGrowth, qint64(600));

        // The last step closes the school.
        w.f().teech = QStringLiteral("Неп. высшее");
        // Starting one step below the top, five days reach the top of the ladder, which ends
        // attendance and disables both school buttons.
        for (int i = 0; i < 5; ++i) {
            w.feed();
            QVERIFY(w.day());
        }
        QCOMPARE(w.f().teech, QStringLiteral("Высшее"));
        QCOMPARE(st.schoolText(), QStringLiteral("Вы всё знаете!!!"));
        QVERIFY(!st.schoolLeaveEnabled());
        QVERIFY(!st.schoolEnrolEnabled());
        QCOMPARE(w.sh().attendSchool, 0);
        QCOMPARE(w.news(), QStringList{QStringLiteral("Ваше образование теперь Высшее")});
        // A day after the close adds no news and keeps the caption.
        w.feed();
        QVERIFY(w.day());
        QCOMPARE(st.schoolText(), QStringLiteral("Вы всё знаете!!!"));
        QVERIFY(w.news().isEmpty());
        VERIFY_CLEAN(w);
    }

    void englishCourse()
    {
        // A course takes eight days: the caption runs 7 down to 1 and then shows 8, and the 4000
        // fee empties the 4000 in cash.
        World w;
        const core::Study &st = w.game.study();
        w.sh().jobSalary = 0;
        w.f().money = 4000;
        w.sh().attendEnglish = 1;
        QStringList captions;
        for (int i = 0; i < 8; ++i) {
            w.feed();
            QVERIFY(w.day());
            captions << st.englishText();
        }
        VERIFY_CLEAN(w);
        QCOMPARE(captions, (QStringList{left(7), left(6), left(5), left(4), left(3), left(2),
                                        left(1), left(8)}));
        QCOMPARE(w.f().money, qint64(0));
        QCOMPARE(w.f().eng, 1);
        QCOMPARE(w.f().english, QStringLiteral("   курс"));
        QCOMPARE(w.news(), QStringList{QStringLiteral("Вы перешли на 1 курс")});

        // Course 7 with no cash: the fee becomes 4000 of debt, and course 8 is the last, so
        // attendance ends.
        w.f().eng = 7;
        for (int i = 0; i < 8; ++i) {
            w.feed();
            QVERIFY(w.day());
        }
        QCOMPARE(w.otherBoxes(), QStringList{QStringLiteral("Неуплата за обучение")});
        QCOMPARE(w.bank().debt, qint64(4000));
        QCOMPARE(w.f().eng, 8);
        QCOMPARE(w.news(), QStringList{QStringLiteral("Вы перешли на 8 курс")});
        QCOMPARE(st.englishText(), QStringLiteral("Вы всё знаете!!!"));
        QVERIFY(!st.englishLeaveEnabled());
        QVERIFY(!st.englishEnrolEnabled());
        QCOMPARE(w.sh().attendEnglish, 0);
        VERIFY_CLEAN(w);
    }

    // --- Calendar ----------------------------------------------------------------------------

    void calendar_data()
    {
        // The date the day starts on, the date shown after one day as two-digit day.month.year,
        // and whether life support may be ticked then.
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("lifeSupportEnabled");
        QTest::newRow("08") << 8 << 1 << 5 << "09.01.05" << false;
        QTest::newRow("09") << 9 << 1 << 5 << "10.01.05" << false;
        QTest::newRow("29") << 29 << 1 << 5 << "30.01.05" << false;
        // Months have 30 days: day 30 rolls over to the 1st of the next month.
        QTest::newRow("month end") << 30 << 1 << 5 << "01.02.05" << false;
        // Entering month 5 from day 30 of month 4 does not yet enable life support; a day change
        // that starts in month 5 does.
        QTest::newRow("into month 5") << 30 << 4 << 5 << "01.05.05" << false;
        QTest::newRow("month 5") << 1 << 5 << 5 << "02.05.05" << true;
        // Month 12 rolls into month 1 of the next year, "05" to "06".
        QTest::newRow("new year") << 30 << 12 << 5 << "01.01.06" << true;
        QTest::newRow("year 09") << 30 << 12 << 9 << "01.01.10" << true;
        // In a later year even month 1 has life support enabled.
        QTest::newRow("year 06, month 1") << 3 << 1 << 6 << "04.01.06" << true;
    }
    void calendar()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        // Career 3 pays no month-end bill, so a roll-over needs no cash.
        World w(2, 3);
        core::Clock &c = w.sh().clock;
        c.day = day;
        c.month = month;
        c.year = year;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        const QString date = w.game.figureText(QStringLiteral("lblDay")) + QLatin1Char('.')
                             + w.game.figureText(QStringLiteral("lblMonth")) + QLatin1Char('.')
                             + w.game.figureText(QStringLiteral("lblYear"));
        QTEST(date, "date");
        // After the day change the hour shows as "01".
        QCOMPARE(w.game.figureText(QStringLiteral("lblTime1D")), QStringLiteral("01"));
        QTEST(w.bank().lifeSupportEnabled, "lifeSupportEnabled");
        // newMonth is set only when the day began on the 30th.
        QCOMPARE(w.sh().newMonth, day == 30);
    }

    void tickAtHour24RunsTheDayOnce()
    {
        // One tick at hour 24 takes the hour to 1 and the day to 2 and runs the event step once,
        // lowering the cooldown from 10 to 9.
        World w;
        w.sh().eventCooldown = 10;
        w.fake.draws({0.5, 0.5, 0.5});
        w.game.clock().tick();
        VERIFY_CLEAN(w);
        QCOMPARE(w.sh().clock.hour, 1);
        QCOMPARE(w.sh().clock.day, 2);
        // The rung-0 trade salary of 450 is added to the 800 held before the day.
        QCOMPARE(w.f().money, qint64(800 + 450));
        QCOMPARE(w.sh().eventCooldown, 9);
    }

    // --- Month end and bank -------------------------------------------------------------------

    void monthlyBill_data()
    {
        // The bill is the rooms times 300, 600 or 900 for level 1, 2 or 3, plus twice the salary
        // over a career divisor, rounded to the nearest rouble.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("career");
        QTest::addColumn<QString>("rooms");
        QTest::addColumn<qint64>("salary");
        QTest::addColumn<qint64>("bill");
        // 3 x 600 + 2 x 1200 = 4200.
        QTest::newRow("easy, trade") << 2 << 0 << "3" << qint64(1200) << qint64(4200);
        // Insurance on the top level divides by 0.5: 900 + 2000 / 0.5 = 4900.
        QTest::newRow("normal, insurance") << 3 << 1 << "1" << qint64(1000) << qint64(4900);
        QTest::newRow("very easy, police") << 1 << 2 << "2" << qint64(400) << qint64(1000);
        // 300 + 2000 / 0.75 = 300 + 2666.67, rounded up to 2967.
        QTest::newRow("very easy, insurance, rounded up") << 1 << 1 << "1" << qint64(1000) << qint64(2967);
        // Rooms text "1 " with a trailing blank counts as one room: 900 + 800 / 1.5 = 900 +
        // 533.33, rounded down to 1433.
        QTest::newRow("normal, police, rounded down") << 3 << 2 << "1 " << qint64(400) << qint64(1433);
        QTest::newRow("industry") << 3 << 4 << "2" << qint64(1300) << qint64(4400);
        // A pirate's salary is 0, so only one room at 600 is billed.
        QTest::newRow("pirate pays rooms only") << 2 << 0 << "1 " << qint64(0) << qint64(600);
        // Level 0, the training level, bills nothing.
        QTest::newRow("training") << 0 << 0 << "1 " << qint64(450) << qint64(0);
        // Twice Max overflows, so the bill stops at Max.
        QTest::newRow("huge salary saturates") << 3 << 1 << "1" << Max << Max;
    }
    void monthlyBill()
    {
        QFETCH(int, level);
        QFETCH(int, career);
        QFETCH(QString, rooms);
        QFETCH(qint64, salary);
        World w(level, career);
        w.f().rooms = rooms;
        w.sh().jobSalary = salary;
        // monthlyBill is called directly, without a day change.
        QTEST(w.game.days().monthlyBill(), "bill");
    }

    // The bill charged at a month end, two rooms and a salary of 1000, for every career
    // and level: rooms x 300/600/900 + 2000 / divisor, rounded.
    void billByCareerAndLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("career");
        QTest::addColumn<qint64>("bill");   // -1: no bill and no notice
        // Rows are careers 0 to 4 and columns levels 1 to 3; police on level 3, for example, gives
        // 2 x 900 + 2000 / 1.5 = 3133.
        const qint64 bills[5][3] = {
            {2600, 3200, 3800},   // trade: divisor 1
            {3267, 3867, 5800},   // insurance: 0.75, on the top level 0.5
            {1600, 2200, 3133},   // police: 2, on the top level 1.5
            {-1, -1, -1},         // tax inspection pays no bill
            {2600, 3200, 3800},   // industry: divisor 1
        };
        for (int career = 0; career < 5; ++career)
            for (int level = 1; level <= 3; ++level)
                QTest::addRow("career %d, level %d", career, level)
                    << level << career << bills[career][level - 1];
    }
    void billByCareerAndLevel()
    {
        QFETCH(int, level);
        QFETCH(int, career);
        QFETCH(qint64, bill);
        World w(level, career);
        w.f().rooms = QStringLiteral("2");
        w.sh().jobSalary = 1000;
        // Cash 100000 plus the day's 1000 salary is 101000 before any bill; day 30 makes this day
        // a month end.
        w.f().money = 100000;
        w.sh().clock.day = 30;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        if (bill < 0) {
            QVERIFY(w.news().isEmpty());
            QCOMPARE(w.f().money, qint64(101000));
        } else {
            QCOMPARE(w.news(), QStringList{QStringLiteral("Вы оплатили счёт за месяц в размере %1 рублей").arg(bill)});
            QCOMPARE(w.f().money, 101000 - bill);
        }
        QCOMPARE(w.sh().clock.month, 2);
    }

    void monthEnd_data()
    {
        QTest::addColumn<int>("career");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<QStringList>("news");
        QTest::addColumn<qint64>("cashAfter");
        QTest::addColumn<qint64>("debtAfter");
        // Easy level, one room: the paid row has 2000 + 450 - 1500 = 950 in cash, the debt takes
        // its 300 of growth, and growth is then recomputed as 13 x 30 = 390.
        QTest::addColumn<qint64>("debtGrowthAfter");
        // Easy level, one room, rung 0: the bill is 600 + 2 x the day's salary. A debt of
        // 1000 is running, with 300 of growth.
        QTest::newRow("paid") << 0 << qint64(2000)
            << QStringList{QStringLiteral("Вы оплатили счёт за месяц в размере 1500 рублей")}
            << qint64(950) << qint64(1300) << qint64(390);
        // Cash 0 + 450 cannot pay 1500, so the bill goes to debt with its 30% at once: 1000 + 300
        // + 1500 + 450 = 3250, and new growth 32 x 30 = 960.
        QTest::newRow("unpaid earns interest at once") << 0 << qint64(0)
            << QStringList{QStringLiteral("Вы не смогли оплатить счёт за месяц в размере 1500 рублей. Погасите задолженность в банке")}
            << qint64(450) << qint64(3250) << qint64(960);
        // Tax inspection is billed nothing: the day's 300 salary stays, and the debt still grows
        // 1000 to 1300.
        QTest::newRow("tax inspection pays nothing") << 3 << qint64(0) << QStringList{}
            << qint64(300) << qint64(1300) << qint64(390);
    }
    void monthEnd()
    {
        QFETCH(int, career);
        QFETCH(qint64, cash);
        World w(2, career);
        w.f().money = cash;
        w.bank().debt = 1000;
        w.bank().deposit = 20000;
        // Growth is stored before the day because the month end adds the stored figure: the 20000
        // deposit gets its 2000 and becomes 22000.
        w.game.days().calcDebtGrowth();
        w.game.days().calcDepositGrowth();
        w.sh().clock.day = 30;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        QTEST(w.news(), "news");
        QTEST(w.f().money, "cashAfter");
        QTEST(w.bank().debt, "debtAfter");
        QTEST(w.bank().debtGrowth, "debtGrowthAfter");
        QCOMPARE(w.bank().deposit, qint64(22000));
        QCOMPARE(w.bank().depositGrowth, qint64(2200));
        QVERIFY(w.sh().newMonth);
    }

    void billNoticesGoOnTheStrip()
    {
        // Normal level, insurance: 900 + 2000 / 0.5 = 4900 matches one room, paid from 10000; with
        // the window unblocked the notice goes on the strip at height 50.
        World w(3, 1);
        w.fake.blocked = false;
        w.f().money = 10000;
        w.sh().clock.day = 30;
        QVERIFY(w.day());
        QCOMPARE(w.sh().strip.text,
                 QStringLiteral("Вы оплатили счёт за месяц в размере 4900 рублей"));
        QCOMPARE(w.sh().strip.height, 50);
    }

    void growth_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("debtGrowth");
        QTest::addColumn<qint64>("depositGrowth");
        // 99 holds no whole hundred, so neither figure grows.
        QTest::newRow("99") << qint64(99) << qint64(0) << qint64(0);
        // 150 holds one whole hundred: debt growth 30, deposit growth 10, and the 50 is ignored.
        QTest::newRow("150") << qint64(150) << qint64(30) << qint64(10);
        QTest::newRow("1000") << qint64(1000) << qint64(300) << qint64(100);
        QTest::newRow("a million") << qint64(1000000) << qint64(300000) << qint64(100000);
        // Dividing by 100 before multiplying keeps the limit row from overflowing.
        QTest::newRow("the limit") << Max << Max / 100 * 30 << Max / 100 * 10;
    }
    void growth()
    {
        QFETCH(qint64, balance);
        World w;
        w.bank().debt = balance;
        w.bank().deposit = balance;
        w.game.days().calcDebtGrowth();
        w.game.days().calcDepositGrowth();
        QTEST(w.bank().debtGrowth, "debtGrowth");
        QTEST(w.bank().depositGrowth, "depositGrowth");
    }

    void pirateFineEarnsNoInterestTheSameDay()
    {
        // Draw 0.2 sells ten discs and 0.05 gets the sale caught on the first police draw.
        World w(2, 0, core::PirateRung);
        w.f().money = 0;
        w.game.state().city.job.recordedDiscs = 100;
        w.sh().clock.day = 30;
        // Site twice, ten discs sold, caught by the first police draw, no hosting fine.
        QVERIFY(w.day({0.5, 0.5, 0.2, 0.05, 0.9, 0.5}));
        VERIFY_CLEAN(w);
        QCOMPARE(w.news(), (QStringList{
            QStringLiteral("Менты заставили вас выплатить им 1600 рублей через банк за торговлю пиратскими дисками!"),
            QStringLiteral("Вы оплатили счёт за месяц в размере 600 рублей")}));
        // 800 from ten discs at 80, less the 600 rooms bill, since a pirate's salary is 0.
        QCOMPARE(w.f().money, qint64(800 - 600));
        // The fine is ten discs at 160, put straight into debt; though the day is a month end, it
        // is not grown the same day, and only its growth is set, 16 x 30 = 480.
        QCOMPARE(w.bank().debt, qint64(1600));
        QCOMPARE(w.bank().debtGrowth, qint64(480));
        QCOMPARE(w.sh().jobSalary, qint64(0));
        QCOMPARE(w.game.state().city.job.recordedDiscs, qint64(90));
    }

    // --- Incomes and fees ---------------------------------------------------------------------

    void pirateSales_data()
    {
        // After the two site draws come the buyers, then a and b for the police check, then the
        // hosting fine. Sales pay 80 a disc; a caught sale puts 160 a disc into debt.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("career");
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<double>("buyers");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<qint64>("sold");
        QTest::addColumn<bool>("caught");
        // The rows fit buyers = draw x 50, rounded down: 0.5 gives 25 and 0.999 gives 49, while
        // 0.05 would give 2 and is raised to 5.
        QTest::newRow("few buyers raised to 5") << 2 << 0 << qint64(100) << 0.05 << 0.5 << 0.5 << qint64(5) << false;
        QTest::newRow("most buyers") << 2 << 0 << qint64(100) << 0.999 << 0.5 << 0.5 << qint64(49) << false;
        // Only three discs are in stock, so only three are sold.
        QTest::newRow("stock caps the sales") << 2 << 0 << qint64(3) << 0.5 << 0.5 << 0.5 << qint64(3) << false;
        QTest::newRow("no stock") << 2 << 0 << qint64(0) << 0.5 << 0.5 << 0.5 << qint64(0) << false;
        QTest::newRow("caught at the limit") << 1 << 0 << qint64(100) << 0.5 << 0.1 << 0.9 << qint64(25) << true;
        QTest::newRow("normal level ignores a") << 3 << 0 << qint64(100) << 0.5 << 0.05 << 0.5 << qint64(25) << false;
        QTest::newRow("normal level caught by b") << 3 << 1 << qint64(100) << 0.5 << 0.5 << 0.15 << qint64(25) << true;
        QTest::newRow("police is never caught") << 2 << 2 << qint64(100) << 0.5 << 0.0 << 0.0 << qint64(25) << false;
    }
    void pirateSales()
    {
        QFETCH(int, level);
        QFETCH(int, career);
        QFETCH(qint64, stock);
        QFETCH(double, buyers);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(qint64, sold);
        QFETCH(bool, caught);
        World w(level, career, core::PirateRung);
        w.f().money = 0;
        w.game.state().city.job.recordedDiscs = stock;
        QVERIFY(w.day({0.5, 0.5, buyers, a, b, 0.5}));
        VERIFY_CLEAN(w);
        QCOMPARE(w.f().money, sold * 80);
        QCOMPARE(w.game.state().city.job.recordedDiscs, stock - sold);
        // A pirate earns no salary; cash comes only from discs.
        QCOMPARE(w.sh().jobSalary, qint64(0));
        QCOMPARE(w.bank().debt, caught ? sold * 160 : 0);
        QCOMPARE(w.news().size(), caught ? 1 : 0);
        QCOMPARE(w.game.jobTitle(), QStringLiteral("Пират!!!"));
    }

    void siteAndBanner_data()
    {
        // A site counts as running when all three siteRegEnabled flags are false. The card gets
        // 100 from the internet job, 5 per visitor and the site income, and loses 500 hosting
        // while the site runs.
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<qint64>("visitors");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("advertiser");   // used only with a banner
        QTest::addColumn<qint64>("card");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("image");       // "" hidden
        // Card 1000 and an internet job of 100 a day; a running site pays 500 hosting.
        QTest::newRow("no site still pays visitors") << false << false << qint64(10) << 0.9 << 0.2 << 0.0
            << qint64(1150) << "" << "";
        // The rows fit an income of r1 x 150: 0.1 gives 15, raised to 30, so 1000 + 100 + 30 - 500
        // = 630.
        QTest::newRow("low income raised to 30") << true << false << qint64(0) << 0.1 << 0.3 << 0.0
            << qint64(630) << "" << "";
        // With r2 at 0.5 the income turns negative and is replaced by 30.
        QTest::newRow("negated income becomes 30") << true << false << qint64(0) << 0.5 << 0.5 << 0.0
            << qint64(630) << "" << "";
        // 0.9 x 150 = 135, so 1000 + 100 + 135 - 500 = 735.
        QTest::newRow("income 135") << true << false << qint64(0) << 0.9 << 0.49 << 0.0
            << qint64(735) << "" << "";
        // 0.9999 x 150 = 149.98, cut to 149.
        QTest::newRow("income 149") << true << false << qint64(0) << 0.9999 << 0.2 << 0.0
            << qint64(749) << "" << "";
        // The advertiser draw picks the banner: 0.3 gives free mail, 0.6 junk, and 0.61 search,
        // whose image is hidden.
        QTest::newRow("banner: free mail at 0.3") << true << true << qint64(20) << 0.9 << 0.2 << 0.3
            << qint64(875) << QString(QLatin1Char(' ') + core::names::freeMailSite()) << "BooksUnix";
        QTest::newRow("banner: junk at 0.6") << true << true << qint64(20) << 0.9 << 0.2 << 0.6
            << qint64(875) << " Купи дребедень" << "WasteXP";
        QTest::newRow("banner: search above 0.6") << true << true << qint64(20) << 0.9 << 0.2 << 0.61
            << qint64(875) << " Index - найдётся всё!" << "";
        // No running site means no hosting fee and no site income, yet the banner still pays: 1000
        // + 100 + 20 x 5 + 40 = 1240.
        QTest::newRow("banner without a running site") << false << true << qint64(20) << 0.9 << 0.2 << 0.61
            << qint64(1240) << " Index - найдётся всё!" << "";
    }
    void siteAndBanner()
    {
        QFETCH(bool, running);
        QFETCH(bool, banner);
        QFETCH(qint64, visitors);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(double, advertiser);
        QFETCH(QString, image);
        World w;
        w.f().webMoney = 1000;
        w.online().netJobSalary = 100;
        w.online().siteVisitors = visitors;
        if (running)
            w.online().siteRegEnabled = {false, false, false};
        // A banner adds one draw, the advertiser, between the income draws and the hosting fine.
        if (banner)
            w.online().bannerTag = QStringLiteral("1");
        if (banner)
            QVERIFY(w.day({r1, r2, advertiser, 0.5}));
        else
            QVERIFY(w.day({r1, r2, 0.5}));
        VERIFY_CLEAN(w);
        QTEST(w.f().webMoney, "card");
        QTEST(w.online().bannerCaption, "caption");
        QCOMPARE(w.online().bannerImageVisible, !image.isEmpty());
        if (!image.isEmpty())
            QCOMPARE(w.online().bannerImage, image);
        // None of these rows leaves the card short, so no debt appears.
        QCOMPARE(w.bank().debt, qint64(0));
    }

    void hostingShortOfCardGoesToDebt()
    {
        // The card ends at 30, just the raised site income, so the 500 hosting fee it cannot cover
        // goes to debt with growth 5 x 30 = 150.
        World w;
        w.online().siteRegEnabled = {false, false, false};
        QVERIFY(w.day({0.1, 0.1, 0.5}));
        VERIFY_CLEAN(w);
        QCOMPARE(w.f().webMoney, qint64(30));
        QCOMPARE(w.bank().debt, qint64(500));
        QCOMPARE(w.bank().debtGrowth, qint64(150));
    }

    void hugeSiteSaturates()
    {
        World w;
        w.online().siteRegEnabled = {false, false, false};
        // Visitors x 5 overflows, so the card stops at Max before the 500 hosting fee takes it to
        // Max - 500.
        w.online().siteVisitors = Max / 3;
        w.online().bannerTag = QStringLiteral("1");
        w.online().netJobSalary = 100;
        QVERIFY(w.day({0.5, 0.5, 0.9}));   // the risk is beyond the table: no fine draw
        VERIFY_CLEAN(w);
        QCOMPARE(w.f().webMoney, Max - 500);
    }

    void hostingFine_data()
    {
        // Risk is visitors / 4, rounded down, and sets both the chance of a fine and its size; a
        // draw below the chance hits. The site is not running in these rows.
        QTest::addColumn<qint64>("visitors");
        QTest::addColumn<double>("draw");
        QTest::addColumn<qint64>("fine");
        QTest::addColumn<bool>("overdrawn");
        // The site is not running: the card gets 1000 + visitors x 5 and no hosting fee.
        QTest::newRow("risk 0, drawn, costs nothing") << qint64(0) << 0.019 << qint64(0) << true;
        QTest::newRow("risk 0, at the chance") << qint64(0) << 0.02 << qint64(0) << false;
        // 20 visitors give risk 5; 0.019 hits and costs 3000.
        QTest::newRow("risk 5") << qint64(20) << 0.019 << qint64(3000) << true;
        QTest::newRow("risk 6") << qint64(24) << 0.034 << qint64(3000) << true;
        // At risk 6 the chance lies between 0.034, which hits, and 0.035, which misses.
        QTest::newRow("risk 6, missed") << qint64(24) << 0.035 << qint64(0) << false;
        QTest::newRow("risk 30") << qint64(120) << 0.079 << qint64(3000) << true;
        // Risk 31 moves to the 6000 fine.
        QTest::newRow("risk 31") << qint64(124) << 0.089 << qint64(6000) << true;
        QTest::newRow("risk 60") << qint64(243) << 0.109 << qint64(6000) << true;
        // 4003 / 4 = 1000, the highest risk that still draws, with the 10000 fine.
        QTest::newRow("risk 1000") << qint64(4003) << 0.149 << qint64(10000) << true;
    }
    void hostingFine()
    {
        QFETCH(qint64, visitors);
        QFETCH(double, draw);
        QFETCH(qint64, fine);
        QFETCH(bool, overdrawn);
        World w;
        w.f().webMoney = 1000;
        w.online().siteVisitors = visitors;
        QVERIFY(w.day({0.5, 0.5, draw}));
        VERIFY_CLEAN(w);
        QCOMPARE(w.f().webMoney, 1000 + visitors * 5 - fine);
        // A hit starts the overdraft counter at 1, whatever the fine.
        QCOMPARE(w.sh().cardOverdrawn, overdrawn ? 1 : 0);
        QCOMPARE(w.news().size(), fine > 0 ? 1 : 0);
    }

    void riskBeyondTheTableDrawsNothing()
    {
        World w;
        // 4004 visitors give risk 1001, past the last risk that draws, so the fine draw is not
        // taken and only two draws are queued.
        w.online().siteVisitors = 4004;
        QVERIFY(w.day({0.5, 0.5}));
        VERIFY_CLEAN(w);
        QCOMPARE(w.sh().cardOverdrawn, 0);
    }

    void fineClosesTheSite()
    {
        World w;
        core::Online &o = w.online();
        w.f().webMoney = 1000;
        o.siteRegEnabled = {false, false, false};
        // Risk 61 brings the 10000 fine and closes the site.
        o.siteVisitors = 244;   // risk 61
        o.bannerBuyEnabled = {false, false, false};
        const QString admin = core::names::ownSiteAdmin();
        // Of the two admin entries only the first is removed, leaving a, b, admin.
        o.addresses = QStringList{QStringLiteral("a"), admin, QStringLiteral("b"), admin};
        QVERIFY(w.day({0.5, 0.5, 0.119}));
        VERIFY_CLEAN(w);
        QCOMPARE(w.news(), QStringList{QStringLiteral("Ха! Ваш сайт закрыли! И ещё штраф за запрещённые файлы - 10000 рублей! А ибо нефиг!")});
        // 1000 + 244 x 5 + 30 site - 500 hosting - 10000 fine.
        QCOMPARE(w.f().webMoney, qint64(-8250));
        QCOMPARE(o.siteVisitors, qint64(0));
        QCOMPARE(o.addresses, (QStringList{QStringLiteral("a"), QStringLiteral("b"), admin}));
        // Closing reopens banner buying and the first registration flag, so the site no longer
        // counts as running.
        QCOMPARE(o.bannerBuyEnabled, (std::array<bool, 3>{true, true, true}));
        QCOMPARE(o.siteRegEnabled, (std::array<bool, 3>{true, false, false}));
        QCOMPARE(w.sh().cardOverdrawn, 1);

        // The next day the risk is 0 and no site income or hosting fee is counted.
        QVERIFY(w.day());
        QCOMPARE(w.f().webMoney, qint64(-8250));
    }

    void fineTexts()
    {
        // Risks 5 and 31 give the 3000 and 6000 fine texts; a draw of 0.0 hits at both.
        World w;
        w.online().siteVisitors = 20;
        QVERIFY(w.day({0.5, 0.5, 0.0}));
        QCOMPARE(w.news(), QStringList{QStringLiteral("Ваш сайт чем-то не понравился хостингу, вас оштрафовали на 3000 рублей, погрозя пальчиком")});
        w.online().siteVisitors = 124;
        QVERIFY(w.day({0.5, 0.5, 0.0}));
        QCOMPARE(w.news(), QStringList{QStringLiteral("Ваш сайт, по мнению захостившего вас сервера, содержит запрещённую информацию. С вас взяли штраф - 6000 рублей")});
    }

    void overdraft_data()
    {
        // The card balance when the overdraft counter runs out, the debt it turns into, and the
        // card afterwards.
        QTest::addColumn<qint64>("card");
        QTest::addColumn<qint64>("debt");
        QTest::addColumn<qint64>("cardAfter");
        // Debt is the shortfall plus 15 per whole hundred: 250 + 2 x 15 = 280, and the card is
        // reset to 0.
        QTest::newRow("250 in the minus") << qint64(-250) << qint64(280) << qint64(0);
        // 99 holds no whole hundred, so the debt is exactly 99.
        QTest::newRow("less than a hundred") << qint64(-99) << qint64(99) << qint64(0);
        // 1000 + 10 x 15 = 1150.
        QTest::newRow("a thousand") << qint64(-1000) << qint64(1150) << qint64(0);
        // A positive card is not touched and no debt is made.
        QTest::newRow("paid back in time") << qint64(500) << qint64(0) << qint64(500);
    }
    void overdraft()
    {
        QFETCH(qint64, card);
        QFETCH(qint64, debt);
        World w(2, 3);
        w.f().webMoney = card;
        // The counter starts at 1; five days take it to 6 with nothing charged, and the sixth day
        // settles and resets it.
        w.sh().cardOverdrawn = 1;
        for (int i = 0; i < 5; ++i) {
            w.feed();
            QVERIFY(w.day());
        }
        QCOMPARE(w.sh().cardOverdrawn, 6);
        QCOMPARE(w.f().webMoney, card);
        QCOMPARE(w.bank().debt, qint64(0));
        w.feed();
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        QCOMPARE(w.sh().cardOverdrawn, 0);
        QTEST(w.f().webMoney, "cardAfter");
        QCOMPARE(w.bank().debt, debt);
        // Debt growth is 30 per whole hundred of the new debt.
        QCOMPARE(w.bank().debtGrowth, debt / 100 * 30);
    }

    void shopCreditTakesFiveInstalments()
    {
        // The 200 instalment comes off the card on each of five days, 1000 down to 0; the sixth
        // day takes nothing and both credit fields are back at 0.
        World w(2, 3);
        w.f().webMoney = 1000;
        w.sh().shopCreditInstalment = 200;
        QList<qint64> cards;
        for (int i = 0; i < 6; ++i) {
            w.feed();
            QVERIFY(w.day());
            cards << w.f().webMoney;
        }
        VERIFY_CLEAN(w);
        QCOMPARE(cards, (QList<qint64>{800, 600, 400, 200, 0, 0}));
        QCOMPARE(w.sh().shopCreditInstalment, 0);
        QCOMPARE(w.sh().shopCreditDays, 0);
    }

    // --- Hint, site layout, balance panel --------------------------------------------------------

    void hackerHint_data()
    {
        // State 1 moves to 2; state 2 shows the hint box, on level 3 only, and moves to 3; state 3
        // stays, so the hint is shown once.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("stateAfter");
        QTest::addColumn<bool>("hint");
        QTest::newRow("set by the messenger") << 3 << 1 << 2 << false;
        QTest::newRow("shown the day after") << 3 << 2 << 3 << true;
        QTest::newRow("only on the top level") << 2 << 2 << 2 << false;
        QTest::newRow("once") << 3 << 3 << 3 << false;
    }
    void hackerHint()
    {
        QFETCH(int, level);
        QFETCH(int, state);
        QFETCH(bool, hint);
        World w(level, 3);
        w.sh().hackerHintState = state;
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        QTEST(w.sh().hackerHintState, "stateAfter");
        if (hint) {
            QCOMPARE(w.fake.boxes.size(), 1);
            QCOMPARE(w.fake.boxes[0].title, QStringLiteral("Стучитесь к 13040"));
            QCOMPARE(w.fake.boxes[0].text, QStringLiteral("Ваш друг подсказал вам icq уин одного чела из крутой хакерской группы: 13040. Попробуйте с ним поговорить."));
            QCOMPARE(w.fake.boxes[0].style, 64);
            // The hint also fills icqFind with the number from its title.
            QCOMPARE(w.online().icqFind, QStringLiteral("13040"));
        } else {
            QVERIFY(w.fake.boxes.isEmpty());
            QVERIFY(w.online().icqFind.isEmpty());
        }
    }

    void siteLayout()
    {
        World w;
        // siteProgress rises by one a day and stops at 5; reaching 5 brings one news notice and
        // staying there brings none.
        w.online().siteProgress = 3;
        QVERIFY(w.day());
        QCOMPARE(w.online().siteProgress, 4);
        QVERIFY(w.news().isEmpty());
        w.feed();
        QVERIFY(w.day());
        QCOMPARE(w.online().siteProgress, 5);
        QCOMPARE(w.news(), QStringList{QStringLiteral("Вы закончили делать макет своего сайта!")});
        w.feed();
        QVERIFY(w.day());
        QCOMPARE(w.online().siteProgress, 5);
        QVERIFY(w.news().isEmpty());
        VERIFY_CLEAN(w);
    }

    void openBalancePanelShowsTheNewDay()
    {
        World w;
        // clickPanel(3) opens panel 3, whose lbl1d shows the daily salary; a second click closes
        // it.
        w.game.clickPanel(3);
        QCOMPARE(w.game.figureText(QStringLiteral("lbl1d")), QStringLiteral("450р"));
        w.sh().jobSalary = 999;
        QVERIFY(w.day());
        // An open panel is refreshed by the day change, so 999 shows at once.
        QCOMPARE(w.sh().openPanel, 3);
        QCOMPARE(w.game.figureText(QStringLiteral("lbl1d")), QStringLiteral("999р"));

        // A closed panel keeps its snapshot.
        w.game.clickPanel(3);
        w.sh().jobSalary = 5;
        QVERIFY(w.day());
        // -1 marks that no panel is open.
        QCOMPARE(w.sh().openPanel, -1);
        QCOMPARE(w.game.figureText(QStringLiteral("lbl1d")), QStringLiteral("999р"));
    }

    // --- Careers ---------------------------------------------------------------------------------

    void promotionBlockedByEachRequirement()
    {
        // Requirements per rung: education index on the ladder, clothes level, authority and
        // second-job salary.
        struct Req {
            int education, clothes, authority;
            qint64 netJob;
        };
        // Index t is the rung being reached, 1 to 8; entry 0 is never used, so r.education - 1
        // below never goes under 0.
        const Req reqs[9] = {{0, 0, 0, 0},     {1, 1, 5, 0},     {2, 2, 15, 0},
                             {2, 2, 30, 0},    {3, 3, 50, 500},  {3, 3, 65, 1000},
                             {4, 4, 75, 1500}, {5, 5, 100, 2000}, {5, 6, 200, 3000}};
        // Cash price of rung 8 by career; 0 means no price, so police and tax inspection skip the
        // cash check.
        const qint64 cashFor[5] = {50000, 300000, 0, 0, 200000};
        const QStringList &edu = core::Days::educationLadder();
        for (int career = 0; career < core::CareerCount; ++career) {
            for (int level = 1; level <= 3; ++level) {
                for (int t = 1; t <= 8; ++t) {
                    World w(level, career);
                    const Req &r = reqs[t];
                    // meet() sets every requirement exactly at its minimum; each check below
                    // lowers one of them by a single step and expects a block.
                    auto meet = [&] {
                        w.f().teech = edu[r.education];
                        w.game.state().city.clothesLevel = r.clothes;
                        // Authority counts in halves, so authority 5 needs intellectHalves 10 and
                        // 9 falls short.
                        w.f().intellectHalves = r.authority * 2;
                        w.online().netJobSalary = r.netJob;
                        w.f().wife = QStringLiteral("50");
                        w.f().money = t == 8 ? cashFor[career] : 0;
                    };
                    const QString where = QStringLiteral("career %1 level %2 rung %3").arg(career).arg(level).arg(t);
                    meet();
                    QVERIFY2(!w.game.days().promotionBlocked(t), qPrintable(where));
                    w.f().teech = edu[r.education - 1];
                    QVERIFY2(w.game.days().promotionBlocked(t), qPrintable(where + " education"));
                    meet();
                    w.game.state().city.clothesLevel = r.clothes - 1;
                    QVERIFY2(w.game.days().promotionBlocked(t), qPrintable(where + " clothes"));
                    meet();
                    w.f().intellectHalves = r.authority * 2 - 1;
                    QVERIFY2(w.game.days().promotionBlocked(t), qPrintable(where + " authority"));
                    meet();
                    if (r.netJob > 0) {
                        w.online().netJobSalary = r.netJob - 1;
                        QVERIFY2(w.game.days().promotionBlocked(t), qPrintable(where + " second job"));
                        meet();
                    }
                    w.f().wife = QStringLiteral("-");
                    // Having no spouse blocks only from rung 6 upward, and never on level 1.
                    QVERIFY2(w.game.days().promotionBlocked(t) == (t >= 6 && level != 1),
                             qPrintable(where + " spouse"));
                    meet();
                    if (t == 8 && cashFor[career] > 0) {
                        // Money one rouble short of the price blocks.
                        w.f().money -= 1;
                        QVERIFY2(w.game.days().promotionBlocked(t), qPrintable(where + " cash"));
                    }
                }
            }
        }
    }

    void rungsZeroAndBeyondTheTop()
    {
        // Rung 0 is never blocked, even with an education text not on the ladder; rungs 9 and 10
        // stay blocked with every figure far above the top requirements.
        World w;
        w.f().teech = QStringLiteral("Космос");
        QVERIFY(!w.game.days().promotionBlocked(0));
        w.f().teech = QStringLiteral("Высшее");
        w.game.state().city.clothesLevel = 6;
        w.f().intellectHalves = 1000;
        w.online().netJobSalary = 10000;
        w.f().wife = QStringLiteral("100");
        w.f().money = 10000000;
        QVERIFY(w.game.days().promotionBlocked(9));
        QVERIFY(w.game.days().promotionBlocked(10));
    }

    void promotion_data()
    {
        // Every requirement but mood and cash is set far above need, so those two decide;
        // cashAfter includes the day's salary.
        QTest::addColumn<int>("career");
        QTest::addColumn<int>("rung");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<int>("ok");         // before the day's decay of 10
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("salary");
        QTest::addColumn<qint64>("cashAfter");
        // The insurance title ends in a blank, which the comparison keeps.
        QTest::newRow("insurance to the economist with a blank") << 1 << 3 << qint64(0) << 70
            << "Экономист " << qint64(1800) << qint64(1600);
        QTest::newRow("trade guard to economist") << 0 << 4 << qint64(0) << 70
            << "Экономист" << qint64(2000) << qint64(1750);
        QTest::newRow("police colonel to general, free") << 2 << 7 << qint64(0) << 70
            << "Генерал" << qint64(70000) << qint64(2500);
        // 57000 plus the old salary, less the 50000 shop price, leaves 10000.
        QTest::newRow("trade deputy buys the shop") << 0 << 7 << qint64(57000) << 70
            << "Владелец маг." << qint64(100000) << qint64(10000);
        // 197500 alone is under the 200000 price; the row passes only because the day's salary,
        // 2500 here, is counted first, leaving 0.
        QTest::newRow("industry deputy buys the plant") << 4 << 7 << qint64(197500) << 70
            << "Вл. предприятия" << qint64(80000) << qint64(0);
        // 296999 + 3000 = 299999, one short of 300000, so the rung and its 3000 salary stay.
        QTest::newRow("insurance deputy a rouble short") << 1 << 7 << qint64(296999) << 70
            << "Зам. директора" << qint64(3000) << qint64(299999);
        // Mood 69 decays to 59, under the 60 that the row at 70 reaches.
        QTest::newRow("mood 59 is too low") << 0 << 2 << qint64(0) << 69
            << "Гл. Продавец" << qint64(700) << qint64(700);
        // Rung 8 is the top, and nothing follows it.
        QTest::newRow("the top is final") << 3 << 8 << qint64(0) << 70
            << "Директор" << qint64(140000) << qint64(140000);
    }
    void promotion()
    {
        QFETCH(int, career);
        QFETCH(int, rung);
        QFETCH(qint64, cash);
        QFETCH(int, ok);
        QFETCH(QString, title);
        QFETCH(qint64, salary);
        World w(2, career, rung);
        w.f().money = cash;
        w.f().eat = 65;
        w.f().ok = ok;
        w.f().sex = 40;
        w.f().teech = QStringLiteral("Высшее");
        w.game.state().city.clothesLevel = 6;
        w.f().intellectHalves = 400;
        w.online().netJobSalary = 3000;
        w.f().wife = QStringLiteral("100");
        QVERIFY(w.day());
        VERIFY_CLEAN(w);
        // Promotion is judged by a title change, so a failed row must keep its starting rung's
        // title.
        const bool promoted = w.game.jobTitle() != core::rungTitle(career, rung);
        QCOMPARE(w.news(), promoted ? QStringList{Promoted} : QStringList{});
        QCOMPARE(w.game.figureText(QStringLiteral("lblJob1D")), title);
        // The shown title maps back to the stored rung.
        QCOMPARE(core::rungOfTitle(w.game.figureText(QStringLiteral("lblJob1D"))), w.f().jobRung);
        QCOMPARE(w.sh().jobSalary, salary);
        QTEST(w.f().money, "cashAfter");
        // A promotion writes the salary caption with the unit after it.
        if (promoted)
            QCOMPARE(w.game.state().city.job.salaryCaption, QString::number(salary) + QStringLiteral(" рублей"));
    }

    void oneRungPerDay()
    {
        // Even with every requirement met, each day moves up only one rung: 3 to 4, 5 and 6.
        World w(2, 1, 3);
        w.f().teech = QStringLiteral("Высшее");
        w.game.state().city.clothesLevel = 6;
        w.f().intellectHalves = 400;
        w.online().netJobSalary = 3000;
        w.f().wife = QStringLiteral("100");
        QStringList titles;
        for (int i = 0; i < 3; ++i) {
            w.feed();
            QVERIFY(w.day());
            titles << w.game.jobTitle();
        }
        VERIFY_CLEAN(w);
        QCOMPARE(titles, (QStringList{QStringLiteral("Экономист "), QStringLiteral("Ст. экономист"),
                                      QStringLiteral("Банкир")}));
    }

    void demotionAfterTwoLowDays()
    {
        World w(2, 0, 3);
        // Satiety 25 to 20 and mood 35 to 25, both under 30 after decay.
        auto lowDay = [&w] {
            w.f().eat = 25;
            w.f().ok = 35;
            w.f().sex = 100;
            return w.day();
        };
        QStringList news;
        QList<int> rungs;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(lowDay());
            news << w.news();
            rungs << w.f().jobRung;
        }
        VERIFY_CLEAN(w);
        // The first low day warns, the second demotes and the count starts over, so rungs go 3, 2,
        // 2, 1.
        QCOMPARE(news, (QStringList{DemotionWarning, Demoted, DemotionWarning, Demoted}));
        QCOMPARE(rungs, (QList<int>{3, 2, 2, 1}));
        QCOMPARE(w.sh().jobSalary, qint64(500));
        // After a demotion the caption is the bare number, unlike the promotion caption.
        QCOMPARE(w.game.state().city.job.salaryCaption, QStringLiteral("500"));

        // A good day in between starts the count again.
        QVERIFY(lowDay());
        // demotionCounter counts low days in a row; one good day puts it back to 0.
        QCOMPARE(w.sh().demotionCounter, 1);
        w.feed();
        QVERIFY(w.day());
        QCOMPARE(w.sh().demotionCounter, 0);
        QVERIFY(lowDay());
        QCOMPARE(w.news(), QStringList{DemotionWarning});
        QCOMPARE(w.f().jobRung, 1);
    }

    void pirateIsNeitherPromotedNorDemoted()
    {
        // The pirate rung skips promotion even with top figures, and skips the low-day warning and
        // count; each day takes six draws: two site, buyers, two police, hosting.
        World w(1, 0, core::PirateRung);
        w.f().teech = QStringLiteral("Высшее");
        w.game.state().city.clothesLevel = 6;
        w.f().intellectHalves = 400;
        w.online().netJobSalary = 3000;
        QVERIFY(w.day({0.5, 0.5, 0.5, 0.5, 0.5, 0.5}));
        QCOMPARE(w.f().jobRung, core::PirateRung);
        w.f().eat = 20;
        w.f().ok = 25;
        QVERIFY(w.day({0.5, 0.5, 0.5, 0.5, 0.5, 0.5}));
        QVERIFY(w.news().isEmpty());
        QCOMPARE(w.sh().demotionCounter, 0);
        VERIFY_CLEAN(w);
    }

    // --- Long runs ----------------------------------------------------------------------------

    // A debt left alone for twenty game years outgrows 64 bits and stays at the limit.
    void debtForTwentyYears()
    {
        // Tax inspection pays 300 a day and no bills, so cash ends at 7200 days x 300 = 2160000.
        World w(2, 3);
        w.f().money = 0;
        w.bank().debt = 1000;
        w.game.days().calcDebtGrowth();
        qint64 last = 0;
        // A year is 12 months of 30 days, so 20 x 360 days move the date from year 5 to year 25.
        for (int i = 0; i < 20 * 360; ++i) {
            w.feed();
            QVERIFY(w.day());
            QVERIFY2(w.bank().debt >= last, "the debt never falls or wraps");
            last = w.bank().debt;
        }
        VERIFY_CLEAN(w);
        // Monthly 30% growth passes 64 bits well before the end; debt and growth both stop at the
        // limit instead of wrapping.
        QCOMPARE(w.bank().debt, Max);
        QCOMPARE(w.bank().debtGrowth, Max / 100 * 30);
        QCOMPARE(w.f().money, qint64(20 * 360 * 300));
        QCOMPARE(w.sh().clock.year, 25);
        QCOMPARE(w.sh().clock.month, 1);
        QCOMPARE(w.sh().clock.day, 1);
    }

    // A game year on each real level (the training level has no day change): the player is
    // kept fed, or lives from the deposit, and does nothing else.
    void yearOnEachLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("career");
        QTest::addColumn<bool>("fed");
        QTest::addColumn<qint64>("deposit");
        QTest::addColumn<qint64>("debt");
        QTest::addColumn<qint64>("cashAfter");
        QTest::addColumn<qint64>("depositAfter");
        QTest::addColumn<qint64>("debtAfter");
        QTest::addColumn<int>("bills");
        // Very easy, insurance: 3000 + 360 x 1000 - 12 x (300 + 2000 / 0.75 = 2967).
        // Deposit and debt grow by whole hundreds: 10000 -> 11000 -> 12100 -> 13310 ->
        // 14640 ... and 1000 -> 1300 -> 1690 -> 2170 -> 2800 ... after twelve months.
        QTest::newRow("very easy, insurance") << 1 << 1 << true << qint64(10000) << qint64(1000)
            << qint64(327396) << qint64(31350) << qint64(22660) << 12;
        // Easy, police: 1500 + 360 x 400 - 12 x (600 + 800 / 2).
        QTest::newRow("easy, police") << 2 << 2 << true << qint64(0) << qint64(0)
            << qint64(133500) << qint64(0) << qint64(0) << 12;
        // Normal, tax inspection, unfed, living from a million in the bank: 500 + 360 x 300
        // in cash, no bills; see the deposit test below for the first month.
        QTest::newRow("normal, tax, life support") << 3 << 3 << false << qint64(1000000) << qint64(0)
            << qint64(108500) << qint64(2421680) << qint64(0) << 0;
    }
    void yearOnEachLevel()
    {
        QFETCH(int, level);
        QFETCH(int, career);
        QFETCH(bool, fed);
        QFETCH(qint64, deposit);
        QFETCH(qint64, debt);
        QFETCH(int, bills);
        World w;
        // newGame may show one box; afterwards the boxes are cleared and the window blocked again
        // so day notices come as boxes news() can count.
        w.fake.blocked = false;
        core::NewGameChoice c;
        c.name = QStringLiteral("Шпындрик");
        c.level = level;
        c.career = career;
        w.fake.expectBoxes(1);
        QVERIFY(w.game.newGame(c));
        w.fake.boxes.clear();
        w.fake.blocked = true;
        w.bank().deposit = deposit;
        w.bank().debt = debt;
        w.game.days().calcDebtGrowth();
        w.game.days().calcDepositGrowth();
        // Life support is ticked only on the unfed row, which lives from the deposit.
        w.bank().lifeSupport = !fed;
        w.sh().clock.hour = 24;
        int billNotices = 0;
        for (int i = 0; i < 360; ++i) {
            if (fed)
                w.feed();
            QVERIFY(w.day());
            // Paid-bill notices are counted by their opening words.
            billNotices += int(w.news().filter(QStringLiteral("Вы оплатили счёт")).size());
            if (i == 29 && !fed)
                QCOMPARE(w.bank().deposit, qint64(1063150));
            // The day change leaves the hour at 1, as the calendar test's "01" shows, so it is set
            // back to 24 before the next day.
            w.sh().clock.hour = 24;
        }
        VERIFY_CLEAN(w);
        QTEST(w.f().money, "cashAfter");
        QTEST(w.bank().deposit, "depositAfter");
        QTEST(w.bank().debt, "debtAfter");
        QCOMPARE(billNotices, bills);
        // Doing nothing but eating earns no promotion, so the title stays at rung 0.
        QCOMPARE(w.game.jobTitle(), core::rungTitle(career, 0));
        QCOMPARE(w.sh().clock.day, 1);
        QCOMPARE(w.sh().clock.month, 1);
        // 360 days from 1.1.05 land on 1.1.06.
        QCOMPARE(w.sh().clock.year, 6);
        // By year 6 life support is enabled, as the calendar rows show for any year after 5.
        QVERIFY(w.bank().lifeSupportEnabled);
    }
};

// Builds a main() with a QCoreApplication, enough here since no widgets are used.
QTEST_GUILESS_MAIN(TestDays)
#include "test_core_days.moc"
