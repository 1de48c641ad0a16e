/*
 * Runs the random event step against a fake platform and checks what it draws, shows and changes.
 * Each test sets a difficulty and a cooldown of 1 so the next step draws. It then queues draw
 * values and answers to any boxes, calls the step, and compares the once-only flags, the cooldown
 * and the figures. The data tables place draw values into event bands for each level and test both
 * edges of every band. They also record each event's effect and what it shows. Separate tests
 * cover flags already set, the joke that closes two bands, the countdown, and clock ticks running
 * the step after their own draws.
 */
#include "core/shell/events.h"
#include "core/shell/clock.h"
#include "core/game.h"
#include "core/names.h"
#include "fakeplatform.h"
#include "posted.h"

#include <QTest>

using core::Game;
namespace mb = core::mb;

namespace {

// Box texts are compared whole with what the capture records; when this exact text appears,
// effects gives it the row's door answer instead of Ok.
const QString Door = QStringLiteral("Нежданно|292|В дверь позвонили\rОткрыть дверь?");
const QString Pranksters = QStringLiteral("О-о-от гхады!|16|Это были шутники");
const QString Police = QStringLiteral(
    "Милиция|16|Это были мужики из управления К\n\nОни нашли у вас пиратский софт и заставили "
    "выплатить им через банк 1500 рублей!");
const QString Inheritance = QStringLiteral(
    "Наследство!|64|К вам пришёл знакомый, чтобы передать наследство от пятиюродного прадеда\n\n"
    "Это 2000 рублей!");

// Scans flags 0 to 14 and collects the set ones in ascending order, so comparisons with lists such
// as {12, 13} depend on order; an empty list means no event was marked.
QList<int> doneFlags(const Game &game)
{
    QList<int> done;
    for (int i = 0; i < 15; ++i) {
        if (game.shell().eventDone[size_t(i)])
            done << i;
    }
    return done;
}

// A game whose next event step draws.
void due(Game &game, int level)
{
    game.shell().settings.difficulty = level;
    // A cooldown of 1 makes the very next step draw, as cooldownCountsDownBeforeItDraws shows; any
    // higher value would only be counted down.
    game.shell().eventCooldown = 1;
}

} // namespace

class TestEvents : public QObject {
    Q_OBJECT
private slots:
    // Which event a draw brings: the limits of every band.
    void bands_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("v");
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<int>("cooldown");
        // The cooldown defaults to 240, the value every event and the empty gap below 0.16 set;
        // only draws above 0.2 leave it at 0.
        auto row = [](const char *name, int level, double v, QList<int> done, int cooldown = 240) {
            QTest::newRow(name) << level << v << done << cooldown;
        };
        // Upper edges are inclusive: 0.01 is still the lottery and 0.0100001 is the leg. The first
        // ten bands are each 0.01 wide in the same way.
        row("0 lottery", 2, 0.0, {0});
        row("0.01 lottery, not the leg", 2, 0.01, {0});
        row("just above 0.01 leg", 2, 0.0100001, {1});
        row("0.02 leg", 2, 0.02, {1});
        row("0.025 inheritance", 2, 0.025, {2});
        row("0.03 inheritance", 2, 0.03, {2});
        row("0.035 pranksters", 2, 0.035, {3});
        row("0.04 pranksters", 2, 0.04, {3});
        row("0.045 police", 2, 0.045, {4});
        row("0.05 police", 2, 0.05, {4});
        row("0.055 old friend", 2, 0.055, {5});
        row("0.06 old friend", 2, 0.06, {5});
        row("0.065 pickpockets", 2, 0.065, {6});
        row("0.07 pickpockets", 2, 0.07, {6});
        row("0.075 mother-in-law", 2, 0.075, {7});
        row("0.08 mother-in-law", 2, 0.08, {7});
        row("0.085 friend", 2, 0.085, {8});
        row("0.09 friend", 2, 0.09, {8});
        row("0.095 wallet", 2, 0.095, {9});
        row("0.1 wallet", 2, 0.1, {9});
        row("just above 0.1 free money", 2, 0.1000001, {10});
        row("0.12 free money", 2, 0.12, {10});
        row("0.13 drinking", 2, 0.13, {11});
        row("0.14 drinking", 2, 0.14, {11});
        // Between 0.14 and 0.16 nothing happens, yet the cooldown is still restarted at 240; 0.16
        // itself already belongs to the next band.
        row("just above 0.14 nothing", 2, 0.1400001, {});
        row("0.15 nothing", 2, 0.15, {});
        row("just below 0.16 nothing", 2, 0.1599999, {});
        // At levels 1 and 2, any draw from 0.16 to 0.2 tells the joke, and one draw sets both flag
        // 12 and flag 13.
        row("0.16 joke", 2, 0.16, {12, 13});
        row("0.2 joke", 1, 0.2, {12, 13});
        // Level 3 splits that range: robbery up to 0.18 inclusive, then insult up to 0.2.
        row("0.16 robbery", 3, 0.16, {12});
        row("0.18 robbery", 3, 0.18, {12});
        row("just above 0.18 insult", 3, 0.1800001, {13});
        row("0.2 insult", 3, 0.2, {13});
        // Past 0.2 nothing happens and the cooldown stays 0, so the following step draws again.
        row("just above 0.2 nothing", 3, 0.2000001, {}, 0);
        row("0.99 nothing", 2, 0.99, {}, 0);
    }
    void bands()
    {
        QFETCH(int, level);
        QFETCH(double, v);
        QFETCH(QList<int>, done);
        QFETCH(int, cooldown);
        FakePlatform fake;
        Game game(fake);
        due(game, level);
        fake.draws({v});
        // Up to two boxes are answered Yes, which lets the door bands run through to their second
        // box; the other bands show none.
        fake.expectBoxes(2, mb::AnswerYes);
        game.events().step();
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(doneFlags(game), done);
        QCOMPARE(game.shell().eventCooldown, cooldown);
    }

    // What each event does, with what it shows.
    void effects_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("v");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<int>("mood");
        QTest::addColumn<int>("onSale");
        // onSale is how many entries of discsOnSale are kept (mid(0, onSale)); door is the answer
        // given to the Door box.
        QTest::addColumn<int>("door");
        QTest::addColumn<qint64>("expCash");
        QTest::addColumn<int>("expMood");
        QTest::addColumn<qint64>("expDebt");
        QTest::addColumn<int>("cooldown");
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("news");   // "height|icon|text"
        const int yes = mb::AnswerYes;
        const int no = mb::AnswerNo;
        // Debt before is 100.
        QTest::newRow("lottery") << 2 << 0.005 << qint64(1000) << 50 << 9 << 0 << qint64(2000) << 50
            << qint64(100) << 240 << QList<int>{0} << QStringList{}
            << "25|64|Вы выиграли в лотерее 1000 рублей!";
        // The leg adds 500 to the debt, 100 → 600, and leaves cash alone.
        QTest::newRow("broken leg") << 2 << 0.015 << qint64(1000) << 50 << 9 << 0 << qint64(1000)
            << 50 << qint64(600) << 240 << QList<int>{1} << QStringList{}
            << "100|16|Подходя к дому вы споткнулись и получили открытый перелом ноги (т.е кровь и "
               "мясо наружу). За лечение в клинике заплатите 500 рублев в банк, пока не набежали "
               "проценты";
        // An accepted inheritance gives 1000 + 2000 = 3000 in cash.
        QTest::newRow("inheritance taken") << 2 << 0.025 << qint64(1000) << 50 << 9 << yes
            << qint64(3000) << 50 << qint64(100) << 240 << QList<int>{2}
            << QStringList{Door, Inheritance} << "";
        // Shutting the door on the inheritance is the only door row that leaves the cooldown at 0;
        // shutting it on the pranksters still restarts it at 240.
        QTest::newRow("door shut on the inheritance") << 2 << 0.025 << qint64(1000) << 50 << 9 << no
            << qint64(1000) << 50 << qint64(100) << 0 << QList<int>{2} << QStringList{Door} << "";
        QTest::newRow("pranksters opened") << 2 << 0.035 << qint64(1000) << 50 << 9 << yes
            << qint64(1000) << 50 << qint64(100) << 240 << QList<int>{3}
            << QStringList{Door, Pranksters} << "";
        QTest::newRow("pranksters not opened") << 2 << 0.035 << qint64(1000) << 50 << 9 << no
            << qint64(1000) << 50 << qint64(100) << 240 << QList<int>{3} << QStringList{Door} << "";
        // With fewer than 9 discs kept (8 here, 0 below), the police box shows whether or not the
        // door is opened, and 1500 goes onto the debt: 100 → 1600.
        QTest::newRow("police, a disc owned, not opened") << 2 << 0.045 << qint64(1000) << 50 << 8
            << no << qint64(1000) << 50 << qint64(1600) << 240 << QList<int>{4}
            << QStringList{Door, Police} << "";
        QTest::newRow("police, a disc owned, opened") << 3 << 0.045 << qint64(1000) << 50 << 0 << yes
            << qint64(1000) << 50 << qint64(1600) << 240 << QList<int>{4}
            << QStringList{Door, Police} << "";
        // With no disc owned, opening the door shows the pranksters box instead, and the debt is
        // unchanged.
        QTest::newRow("police, no disc owned, opened") << 2 << 0.045 << qint64(1000) << 50 << 9 << yes
            << qint64(1000) << 50 << qint64(100) << 240 << QList<int>{4}
            << QStringList{Door, Pranksters} << "";
        QTest::newRow("police, no disc owned, not opened") << 2 << 0.045 << qint64(1000) << 50 << 9
            << no << qint64(1000) << 50 << qint64(100) << 240 << QList<int>{4} << QStringList{Door}
            << "";
        const QString friendNews = QStringLiteral("50|64|К вам пришёл старый знакомый, с которым вы "
                                                  "душевно поболтали! Ваше настроение поднялось на 30%");
        // The old friend adds 30 to mood, capped at 100: 75 and 70 both give 100, while 40 gives
        // 70.
        QTest::newRow("old friend at 75") << 2 << 0.055 << qint64(1000) << 75 << 9 << 0 << qint64(1000)
            << 100 << qint64(100) << 240 << QList<int>{5} << QStringList{} << friendNews;
        QTest::newRow("old friend at 70") << 2 << 0.055 << qint64(1000) << 70 << 9 << 0 << qint64(1000)
            << 100 << qint64(100) << 240 << QList<int>{5} << QStringList{} << friendNews;
        QTest::newRow("old friend at 40") << 2 << 0.055 << qint64(1000) << 40 << 9 << 0 << qint64(1000)
            << 70 << qint64(100) << 240 << QList<int>{5} << QStringList{} << friendNews;
        const QString pickNews = QStringLiteral("50|16|Когда вы прогуливались по рынку, погханые хачи "
                                                "стырили у вас из кармана 300 русских рублев!");
        // Pickpockets take 300 with a floor of 0: 1000 → 700, 300 → 0, 120 → 0.
        QTest::newRow("pickpockets") << 2 << 0.065 << qint64(1000) << 50 << 9 << 0 << qint64(700) << 50
            << qint64(100) << 240 << QList<int>{6} << QStringList{} << pickNews;
        QTest::newRow("pickpockets take exactly 300") << 2 << 0.065 << qint64(300) << 50 << 9 << 0
            << qint64(0) << 50 << qint64(100) << 240 << QList<int>{6} << QStringList{} << pickNews;
        QTest::newRow("pickpockets at 120") << 2 << 0.065 << qint64(120) << 50 << 9 << 0 << qint64(0)
            << 50 << qint64(100) << 240 << QList<int>{6} << QStringList{} << pickNews;
        // The mother-in-law sets mood to 100 regardless of its value, here from 20.
        QTest::newRow("mother-in-law") << 1 << 0.075 << qint64(1000) << 20 << 9 << 0 << qint64(1000)
            << 100 << qint64(100) << 240 << QList<int>{7} << QStringList{}
            << "50|64|Ваша тёща сгорела заживо в своём доме! Ваше настроение поднялось до 100%";
        QTest::newRow("friend") << 2 << 0.085 << qint64(1000) << 50 << 9 << 0 << qint64(1000) << 50
            << qint64(100) << 240 << QList<int>{8} << QStringList{}
            << "50|64|Ваш друг помер, подовившись свёклой!";
        // The wallet adds 1500 + 200 = 1700: 1000 → 2700.
        QTest::newRow("wallet") << 2 << 0.095 << qint64(1000) << 50 << 9 << 0 << qint64(2700) << 50
            << qint64(100) << 240 << QList<int>{9} << QStringList{}
            << "75|64|Вы нашли на улице кошелёк с 1500 рублей! Кошелёк вам удалось загнать ещё за "
               "200 рублей... Так что вы заработали сегодня 1700 рублей!";
        // Free money shows two boxes, both answered Ok, and changes no figure.
        QTest::newRow("free money") << 2 << 0.11 << qint64(1000) << 50 << 9 << 0 << qint64(1000) << 50
            << qint64(100) << 240 << QList<int>{10}
            << QStringList{"Предложение|32|Вам предложили 70000 рублей нахаляву. Не будем брать, да?",
                           "Жаль|48|А вы, уважаемый игрок, однако, совсем зажрались!\r\n70000 рублей "
                           "нахаляву не берёте..."}
            << "";
        const QString drinkNews = QStringLiteral(
            "50|64|Вы пропили 500 рублей, от этого ваше настроение поднялось до 100%");
        // Drinking takes 500 with a floor of 0 and sets mood to 100: 501 → 1, 500 → 0.
        QTest::newRow("drinking") << 2 << 0.13 << qint64(1000) << 50 << 9 << 0 << qint64(500) << 100
            << qint64(100) << 240 << QList<int>{11} << QStringList{} << drinkNews;
        QTest::newRow("drinking at 501") << 2 << 0.13 << qint64(501) << 50 << 9 << 0 << qint64(1) << 100
            << qint64(100) << 240 << QList<int>{11} << QStringList{} << drinkNews;
        QTest::newRow("drinking at 500") << 2 << 0.13 << qint64(500) << 50 << 9 << 0 << qint64(0) << 100
            << qint64(100) << 240 << QList<int>{11} << QStringList{} << drinkNews;
        // At level 3, the robbery takes all the cash and the insult sets mood to 30 from 80.
        QTest::newRow("robbery") << 3 << 0.17 << qint64(1000) << 50 << 9 << 0 << qint64(0) << 50
            << qint64(100) << 240 << QList<int>{12} << QStringList{}
            << "50|16|На вас напали гопники и украли все наличные деньги...";
        QTest::newRow("insult") << 3 << 0.19 << qint64(1000) << 80 << 9 << 0 << qint64(1000) << 30
            << qint64(100) << 240 << QList<int>{13} << QStringList{}
            << "50|16|Вам сказали, что вы дурак. Ваше настроение понизилось до 30%";
        // The joke box is built from the names functions, so the row follows whatever they return.
        const QString joke = core::names::politicianSurname() + QStringLiteral("|64|")
            + core::names::politicianJoke();
        // At levels 2 and 1 the same draws tell the joke instead, and no figure changes.
        QTest::newRow("joke instead of robbery") << 2 << 0.17 << qint64(1000) << 50 << 9 << 0
            << qint64(1000) << 50 << qint64(100) << 240 << QList<int>{12, 13} << QStringList{joke}
            << "";
        QTest::newRow("joke instead of insult") << 1 << 0.19 << qint64(1000) << 80 << 9 << 0
            << qint64(1000) << 80 << qint64(100) << 240 << QList<int>{12, 13} << QStringList{joke}
            << "";
        QTest::newRow("empty band") << 2 << 0.15 << qint64(1000) << 50 << 9 << 0 << qint64(1000) << 50
            << qint64(100) << 240 << QList<int>{} << QStringList{} << "";
    }
    void effects()
    {
        QFETCH(int, level);
        QFETCH(double, v);
        QFETCH(qint64, cash);
        QFETCH(int, mood);
        QFETCH(int, onSale);
        QFETCH(int, door);
        QFETCH(qint64, expCash);
        QFETCH(int, expMood);
        QFETCH(qint64, expDebt);
        QFETCH(int, cooldown);
        QFETCH(QList<int>, done);
        QFETCH(QStringList, boxes);
        QFETCH(QString, news);
        // The -1 starting values make every compare fail if the capture lambda never ran.
        qint64 gotCash = -1;
        int gotMood = -1;
        qint64 gotDebt = -1;
        int gotCooldown = -1;
        QList<int> gotDone;
        // capture hands the lambda a game and fake and returns what was posted; the figures are
        // copied out inside it because only Posted comes back.
        const Posted shown = capture([&](Game &game, FakePlatform &fake) {
            due(game, level);
            game.figures().money = cash;
            game.figures().ok = mood;
            // A starting debt of 100 makes the leg and police additions visible as 600 and 1600.
            game.state().city.bank.debt = 100;
            game.state().city.discsOnSale = game.state().city.discsOnSale.mid(0, onSale);
            fake.draws({v});
            // Answers are queued in box order: the door row's answer for the Door box, Ok for any
            // other.
            for (const QString &b : boxes)
                fake.answer(b == Door ? door : mb::AnswerOk);
            game.events().step();
            gotCash = game.figures().money;
            gotMood = game.figures().ok;
            gotDebt = game.state().city.bank.debt;
            gotCooldown = game.shell().eventCooldown;
            gotDone = doneFlags(game);
        });
        QVERIFY2(shown.surprises.isEmpty(), qPrintable(shown.surprises.join(QLatin1String("; "))));
        QCOMPARE(gotCash, expCash);
        QCOMPARE(gotMood, expMood);
        QCOMPARE(gotDebt, expDebt);
        QCOMPARE(gotCooldown, cooldown);
        QCOMPARE(gotDone, done);
        QCOMPARE(shown.boxes, boxes);
        // Rebuilds the "height|icon|text" form only when news was posted; otherwise it yields an
        // empty string, matching the rows that give "".
        const QString gotNews = shown.news.isEmpty()
            ? QString()
            : QStringLiteral("%1|%2|%3").arg(shown.height).arg(shown.icon).arg(shown.news);
        QCOMPARE(gotNews, news);
    }

    // An event already had brings nothing; the leg and the inheritance still restart the rest.
    void onceOnly_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("v");
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<int>("cooldown");
        // A lottery already had leaves the cooldown at 0; an already-had leg or inheritance still
        // restarts it at 240.
        QTest::newRow("lottery") << 2 << 0.005 << QList<int>{0} << 0;
        QTest::newRow("broken leg") << 2 << 0.015 << QList<int>{1} << 240;
        QTest::newRow("inheritance") << 2 << 0.025 << QList<int>{2} << 240;
        // One draw inside each band for flags 3 to 11, indexed by flag - 3.
        const double middles[] = {0.035, 0.045, 0.055, 0.065, 0.075, 0.085, 0.095, 0.11, 0.13};
        for (int flag = 3; flag <= 11; ++flag) {
            QTest::addRow("flag %d", flag) << 2 << middles[flag - 3] << QList<int>{flag} << 0;
        }
        QTest::newRow("joke told, robbery band") << 2 << 0.17 << QList<int>{12, 13} << 0;
        QTest::newRow("joke told, insult band") << 1 << 0.19 << QList<int>{12, 13} << 0;
        QTest::newRow("robbed") << 3 << 0.17 << QList<int>{12} << 0;
        QTest::newRow("insulted") << 3 << 0.19 << QList<int>{13} << 0;
    }
    void onceOnly()
    {
        QFETCH(int, level);
        QFETCH(double, v);
        QFETCH(QList<int>, done);
        QFETCH(int, cooldown);
        FakePlatform fake;
        Game game(fake);
        due(game, level);
        for (int flag : done)
            game.shell().eventDone[size_t(flag)] = true;
        // With no discs kept, the police band cannot take its fine through the disc rule.
        game.state().city.discsOnSale.clear();
        fake.draws({v});
        game.events().step();
        VERIFY_NO_SURPRISES(fake);
        QVERIFY(fake.boxes.isEmpty());
        QVERIFY(!game.shell().strip.visible);
        // Money 800, mood 100 and debt 0 are the fresh game's figures; finding them unchanged
        // shows that nothing fired.
        QCOMPARE(game.figures().money, qint64(800));
        QCOMPARE(game.figures().ok, 100);
        QCOMPARE(game.state().city.bank.debt, qint64(0));
        QCOMPARE(doneFlags(game), done);
        QCOMPARE(game.shell().eventCooldown, cooldown);
    }

    void robbedOnTheHardestLevelCanStillBeInsulted()
    {
        FakePlatform fake;
        Game game(fake);
        due(game, 3);
        // At level 3 the robbery flag alone does not close the insult band: 0.19 still insults,
        // taking mood from 100 to 30 and restarting the cooldown.
        game.shell().eventDone[12] = true;
        fake.draws({0.19});
        game.events().step();
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(game.figures().ok, 30);
        QCOMPARE(game.shell().eventCooldown, 240);
    }

    void theJokeClosesBothBands()
    {
        FakePlatform fake;
        Game game(fake);
        due(game, 2);
        // 0.17 tells the joke at level 2; the cooldown is then forced back to 1 so that 0.19
        // draws. Because the joke also set flag 13, that draw brings nothing: still one box, and a
        // cooldown of 0.
        fake.draws({0.17});
        fake.expectBoxes(1);
        game.events().step();
        game.shell().eventCooldown = 1;
        fake.draws({0.19});
        game.events().step();
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(game.shell().eventCooldown, 0);
    }

    void cooldownCountsDownBeforeItDraws()
    {
        FakePlatform fake;
        Game game(fake);
        due(game, 2);
        game.shell().eventCooldown = 40;
        // 39 steps take the cooldown from 40 down to 1 without drawing.
        for (int i = 0; i < 39; ++i)
            game.events().step();
        VERIFY_NO_SURPRISES(fake);   // no draw yet
        QCOMPARE(game.shell().eventCooldown, 1);
        // Run out: empty draws leave it at 0 and every step draws again.
        fake.draws({0.5, 0.21, 0.005});
        game.events().step();
        QCOMPARE(game.shell().eventCooldown, 0);
        game.events().step();
        QCOMPARE(game.shell().eventCooldown, 0);
        game.events().step();
        QCOMPARE(game.shell().eventCooldown, 240);
        QCOMPARE(game.figures().money, qint64(1800));
        game.events().step();
        QCOMPARE(game.shell().eventCooldown, 239);
        VERIFY_NO_SURPRISES(fake);
    }

    void everyKindOfTickEndsWithTheStep_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("hourlyDraws");
        // Training (level 0) takes no hourly draws before the step.
        QTest::newRow("training") << 0 << 12 << 0;
        QTest::newRow("day change") << 2 << 24 << 3;   // site income and the hosting fine
        QTest::newRow("hourly") << 2 << 12 << 5;   // danger pay, side job, banner
    }
    void everyKindOfTickEndsWithTheStep()
    {
        QFETCH(int, level);
        QFETCH(int, hour);
        QFETCH(int, hourlyDraws);
        FakePlatform fake;
        Game game(fake);
        due(game, level);
        game.shell().clock.hour = hour;
        // Each earlier draw in the tick gets 0.99 so that none of them fires; the lottery value,
        // queued last, reaches the event step only if the step runs after them.
        for (int i = 0; i < hourlyDraws; ++i)
            fake.draws({0.99});
        fake.draws({0.005});   // the lottery
        game.clock().tick();
        // Flag 0 being set shows that the last draw was taken by the event step.
        QCOMPARE(game.shell().eventDone[0], true);
        QCOMPARE(game.shell().eventCooldown, 240);
    }
};

QTEST_GUILESS_MAIN(TestEvents)
#include "test_core_events.moc"
