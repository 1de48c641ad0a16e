#include "core/city/hobby.h"
#include "core/city/race.h"
#include "core/game.h"
#include "core/shell/desktop.h"
#include "fakeplatform.h"
#include "testgame.h"

#include <QTest>

using core::Race;
using core::Sound;

namespace {

// Draws that put the next obstacle in a lane and give it a picture.
double laneDraw(int left)
{
    switch (left) {
    case 840: return 0.05;
    case 3045: return 0.15;
    case 2730: return 0.25;
    case 2415: return 0.35;
    case 2100: return 0.45;
    case 1785: return 0.55;
    case 1470: return 0.65;
    case 3360: return 0.75;
    case 3675: return 0.85;
    default: return 0.95;   // 1155
    }
}

// A started game with a car of a level, the garage's engine and a race under way.
struct RaceGame : StartedGame {
    Race &race = game.race();
    int farLane = 840;   // lane of obstacles placed by roadTick when nothing else was scripted

    explicit RaceGame(int carLevel = 3, int condition = 100)
    {
        game.state().city.carLevel = carLevel;
        game.state().city.garage.engine = 0;
        game.state().city.garage.condition = condition;
        begin(condition);
    }
    const core::RaceField &f() const { return race.field(); }

    // Opening and countdown, up to the racing phase with the car still on the start.
    void begin(int condition)
    {
        race.prepare(condition);
        while (f().tmrForm)
            race.formTick();
        for (int i = 0; i < 4; ++i)
            race.goTick();
    }
    // The two ticks that bring the car from the start onto the road.
    void leaveStart()
    {
        race.goTick();
        race.goTick();
    }
    // One tick of the road; an obstacle placed in it goes to the far lane unless scripted.
    void roadTick()
    {
        if (fake.pendingDraws.empty())
            fake.draws({laneDraw(farLane), 0.1});
        race.goTick();
    }
    void press(int key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            race.keyDown(key);
    }
    bool over() const { return f().tmrGameOver && !f().tmr321Go; }
};

} // namespace

class TestRace : public QObject {
    Q_OBJECT
private slots:
    // The window grows in sixteen steps, counts down 3, 2, 1 at 700 ms, gets ready and
    // races at the car's pace; keys are ignored until then.
    void opensAndCountsDown_data()
    {
        QTest::addColumn<int>("carLevel");
        QTest::addColumn<int>("interval");
        QTest::newRow("Audi") << 3 << 75;
        QTest::newRow("Lexus") << 4 << 75;
        QTest::newRow("Land Cruiser") << 5 << 55;
        QTest::newRow("Lamborghini") << 7 << 55;
    }
    void opensAndCountsDown()
    {
        QFETCH(int, carLevel);
        QFETCH(int, interval);
        StartedGame g;
        g.game.state().city.carLevel = carLevel;
        Race &r = g.game.race();
        r.prepare(80);
        QVERIFY(r.field().open);
        QCOMPARE(r.field().condition, 80);
        int steps = 0;
        while (r.field().tmrForm) {
            r.formTick();
            ++steps;
        }
        QCOMPARE(steps, 17);   // sixteen growths, then the countdown starts
        QCOMPARE(r.field().width, Race::FullWidth);
        QCOMPARE(r.field().go, QStringLiteral("3"));
        QVERIFY(r.field().tmr321Go);
        QCOMPARE(r.field().goInterval, 700);
        r.goTick();
        QCOMPARE(r.field().go, QStringLiteral("2"));
        r.goTick();
        QCOMPARE(r.field().go, QStringLiteral("1"));
        r.keyDown(Race::Left);
        r.goTick();
        QCOMPARE(r.field().goInterval, interval);
        QVERIFY(!r.field().tmrOp);
        r.keyDown(Race::Left);
        r.goTick();
        QCOMPARE(r.field().phase, 4);
        QCOMPARE(r.field().go, QString());
        QVERIFY(r.field().tmrOp);
        QCOMPARE(r.field().carLeft, 2310);
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // Left to 840 is safe and the next left press leaves the road; right likewise up to
    // 3675; up stops at 60, down at 2370.
    void steeringLimits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("lost");
        QTest::newRow("11 right") << int(Race::Right) << 11 << 3465 << 2370 << false;
        QTest::newRow("13 right") << int(Race::Right) << 13 << 3675 << 2370 << false;
        QTest::newRow("14 right") << int(Race::Right) << 14 << 3675 << 2370 << true;
        QTest::newRow("14 left") << int(Race::Left) << 14 << 840 << 2370 << false;
        QTest::newRow("15 left") << int(Race::Left) << 15 << 840 << 2370 << true;
        QTest::newRow("22 up") << int(Race::Up) << 22 << 2310 << 60 << false;
        QTest::newRow("30 up") << int(Race::Up) << 30 << 2310 << 60 << false;
        QTest::newRow("down") << int(Race::Down) << 3 << 2310 << 2370 << false;
    }
    void steeringLimits()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, lost);
        RaceGame g;
        g.leaveStart();
        QCOMPARE(g.f().carTop, 2370);
        g.press(key, presses);
        QCOMPARE(g.f().carLeft, left);
        QCOMPARE(g.f().carTop, top);
        QCOMPARE(g.over(), lost);
        QCOMPARE(g.fake.sounds.count(Sound::Bim), lost ? 1 : 0);
        // Once lost, keys do nothing more.
        g.press(Race::Down);
        QCOMPARE(g.f().carTop, lost ? top : std::min(top + 105, 2370));
    }

    // The car touches the obstacle when both distances are 0, 105, 210 or 315.
    void crashGeometry_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("lane");
        QTest::addColumn<bool>("touch");
        // The car goes up to Top 60 (22 presses) or 165 (21); the obstacle waits at -255.
        QTest::newRow("dx 105 dy 315") << 0 << 22 << 2415 << true;
        QTest::newRow("dx 0 dy 315") << 1 << 22 << 2415 << true;
        QTest::newRow("dx 315") << 1 << 22 << 2730 << true;
        QTest::newRow("dx -315") << 1 << 22 << 2100 << true;
        QTest::newRow("dx 210") << 0 << 22 << 2100 << true;
        QTest::newRow("dx 420") << 0 << 22 << 2730 << false;
        QTest::newRow("dy 420") << 1 << 21 << 2415 << false;
    }
    void crashGeometry()
    {
        QFETCH(int, right);
        QFETCH(int, up);
        QFETCH(int, lane);
        QFETCH(bool, touch);
        RaceGame g;
        g.leaveStart();
        g.press(Race::Right, right);
        g.press(Race::Up, up);
        g.fake.draws({laneDraw(lane), 0.5});
        g.roadTick();
        QCOMPARE(g.f().obstacleLeft, lane);
        QCOMPARE(g.f().obstacleTop, -255);
        QCOMPARE(g.f().obstaclePicture, QStringLiteral("CMEPTb2"));
        QCOMPARE(g.f().condition, 100);
        g.press(0);   // any key looks for a crash
        QCOMPARE(g.f().condition, touch ? 70 : 100);
        QCOMPARE(g.f().obstaclePicture, touch ? QStringLiteral("KPOBb") : QStringLiteral("CMEPTb2"));
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // A hit costs the car's damage; after a survived hit three touches are ignored and
    // the fourth counts. A hit the condition cannot take loses the race.
    void hitsByCar_data()
    {
        QTest::addColumn<int>("carLevel");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("afterFirst");
        QTest::newRow("Audi") << 3 << 100 << 70;
        QTest::newRow("Lexus") << 4 << 100 << 80;
        QTest::newRow("Land Cruiser") << 5 << 100 << 50;
        QTest::newRow("Supra") << 6 << 100 << 60;
        QTest::newRow("Lamborghini") << 7 << 200 << 190;
        QTest::newRow("Land Cruiser at 50") << 5 << 50 << 0;
        QTest::newRow("Audi at 31") << 3 << 31 << 1;
    }
    void hitsByCar()
    {
        QFETCH(int, carLevel);
        QFETCH(int, condition);
        QFETCH(int, afterFirst);
        RaceGame g(carLevel, condition);
        g.leaveStart();
        g.press(Race::Up, 22);
        g.fake.draws({laneDraw(2415), 0.9});
        g.roadTick();
        QCOMPARE(g.f().obstaclePicture, QStringLiteral("CMEPTb3"));
        g.press(0);
        QCOMPARE(g.f().condition, afterFirst);
        if (afterFirst == 0) {
            QVERIFY(g.over());
            QCOMPARE(g.fake.sounds.count(Sound::Bim), 2);
            return;
        }
        QVERIFY(!g.over());
        QCOMPARE(g.f().hitCooldown, 3);
        g.press(0, 3);
        QCOMPARE(g.f().condition, afterFirst);
        QCOMPARE(g.fake.sounds.count(Sound::Bim), 1);
        g.press(0);
        const int d = Race::damage(carLevel);
        QCOMPARE(g.f().condition, afterFirst > d ? afterFirst - d : 0);
    }

    // The car wears by the second: 2 for levels 3 to 5, 1 for 6 and 7.
    void wearTiming_data()
    {
        QTest::addColumn<int>("carLevel");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("seconds");
        QTest::newRow("Audi at 100") << 3 << 100 << 50;
        QTest::newRow("Land Cruiser at 51") << 5 << 51 << 26;
        QTest::newRow("Supra at 100") << 6 << 100 << 100;
        QTest::newRow("Lamborghini at 200") << 7 << 200 << 200;
    }
    void wearTiming()
    {
        QFETCH(int, carLevel);
        QFETCH(int, condition);
        QFETCH(int, seconds);
        RaceGame g(carLevel, condition);
        for (int s = 1; s < seconds; ++s)
            g.race.opTick();
        QVERIFY(!g.over());
        QVERIFY(g.f().condition > 0);
        g.race.opTick();
        QVERIFY(g.over());
        QCOMPARE(g.f().condition, 0);
        QCOMPARE(g.fake.sounds.count(Sound::Bim), 1);
        // Wear goes on until the end; the condition stays at 0.
        g.race.opTick();
        QCOMPARE(g.f().condition, 0);
        g.race.gameOverTick();
        QCOMPARE(g.game.state().city.garage.condition, 0);
        QCOMPARE(g.game.state().city.garage.repairPrice, carLevel == 7 ? 4000 : 2000);
    }

    // The first cycle of the road comes on its third tick, then one every fifteen; at 32
    // the finish line comes down from the top and the race is won on the tick it passes
    // the car's front.
    void finishOnItsTick()
    {
        RaceGame g;
        g.leaveStart();
        g.roadTick();
        g.roadTick();
        QCOMPARE(g.f().roadCycles, 0);
        g.roadTick();
        QCOMPARE(g.f().roadCycles, 1);
        int ticks = 3;
        QCOMPARE(g.f().finishTop, 3585);
        g.roadTick();
        ++ticks;
        // The start line parks below the window.
        QCOMPARE(g.f().finishTop, 3900);
        while (ticks < 467) {
            g.roadTick();
            ++ticks;
            QCOMPARE(g.f().roadCycles, 1 + (ticks - 3) / 15);
            QCOMPARE(int(std::count(g.f().stripArmed.begin(), g.f().stripArmed.end(), true)), 1);
        }
        QVERIFY(!g.f().finishShown);
        g.roadTick();
        QCOMPARE(g.f().roadCycles, 32);
        QVERIFY(g.f().finishShown);
        QCOMPARE(g.f().finishTop, 0);
        for (int t = 469; t <= 475; ++t)
            g.roadTick();
        QCOMPARE(g.f().finishTop, 2205);
        QVERIFY(!g.over());
        QVERIFY(g.fake.boxes.isEmpty());
        g.fake.expectBoxes(1);
        g.roadTick();
        QVERIFY(g.over());
        QCOMPARE(g.fake.boxes.size(), 1);
        QCOMPARE(g.fake.boxes[0].title, QStringLiteral("Примите поздравления!"));
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // What a win pays and says, by the score before it and the car.
    void winTable_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("carLevel");
        QTest::addColumn<int>("mood");
        QTest::addColumn<qint64>("pay");
        QTest::addColumn<int>("newScore");
        QTest::addColumn<int>("authority");
        QTest::addColumn<int>("newMood");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString congrats = QStringLiteral("Примите поздравления!");
        auto text = [](const char *line, int pay, int b) {
            return QString::fromUtf8(line) + QStringLiteral("\n\nВаш заработок (") + QString::number(pay)
                   + QStringLiteral(" рублей) + настроение (+30%) + авторитет (+") + QString::number(b)
                   + QStringLiteral("%)!");
        };
        QTest::newRow("first win") << 0 << 3 << 50 << 400LL << 2 << 2 << 80 << congrats
                                   << text("Как начинающий, вы прекрасно справились с гонкой!", 400, 2);
        QTest::newRow("20") << 18 << 3 << 70 << 400LL << 20 << 2 << 100 << congrats
                            << text("Как начинающий, вы прекрасно справились с гонкой!", 400, 2);
        QTest::newRow("21") << 19 << 3 << 69 << 500LL << 21 << 2 << 99 << congrats
                            << text("Вы делаете большие успехи, но не стоит расслабляться!", 500, 2);
        QTest::newRow("36") << 31 << 5 << 0 << 600LL << 36 << 5 << 30 << congrats
                            << text("Отлично! В пример начинающим!", 600, 5);
        QTest::newRow("50") << 40 << 6 << 100 << 700LL << 50 << 10 << 100 << congrats
                            << text("Вы один из лучших гонщиков в нашем городе!", 700, 10);
        QTest::newRow("79 with Audi") << 79 << 3 << 10 << 800LL << 81 << 2 << 40 << congrats
                                      << text("Вам нет равных! Вас уважают все!", 800, 2);
        QTest::newRow("100 with Lamborghini") << 100 << 7 << 10 << 2000LL << 108 << 8 << 40
                                              << QStringLiteral("Молодец!")
                                              << QStringLiteral("Ваш заработок - 2000 рублей + настроение (+30%)");
        QTest::newRow("108") << 108 << 4 << 10 << 2000LL << 108 << 0 << 40 << QStringLiteral("Молодец!")
                             << QStringLiteral("Ваш заработок - 2000 рублей + настроение (+30%)");
    }
    void winTable()
    {
        QFETCH(int, score);
        QFETCH(int, carLevel);
        QFETCH(int, mood);
        QFETCH(qint64, pay);
        QFETCH(int, newScore);
        QFETCH(int, authority);
        QFETCH(int, newMood);
        QFETCH(QString, title);
        QFETCH(QString, text);
        RaceGame g(carLevel, carLevel == 7 ? 200 : 100);
        core::Figures &f = g.game.figures();
        g.game.state().city.raceScore = score;
        f.ok = mood;
        f.intellectHalves = 2 * 50 + 1;   // 50,5
        const qint64 money = f.money;
        g.leaveStart();
        // Under the box, the figures are already paid.
        bool paidUnderBox = false;
        g.fake.duringBox = [&] {
            paidUnderBox = f.money == money + pay && g.game.state().city.raceScore == newScore;
        };
        g.fake.expectBoxes(1);
        while (!g.over())
            g.roadTick();
        QVERIFY(paidUnderBox);
        QCOMPARE(g.fake.boxes.size(), 1);
        QCOMPARE(g.fake.boxes[0].title, title);
        QCOMPARE(g.fake.boxes[0].text, text);
        QCOMPARE(g.fake.boxes[0].style, core::mb::Information);
        QCOMPARE(f.money, money + pay);
        QCOMPARE(g.game.state().city.raceScore, newScore);
        QCOMPARE(f.intellectHalves, 2 * (50 + authority) + 1);
        QCOMPARE(f.ok, newMood);
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // A whole race driven by hand: the obstacles come down the car's lane and the driver
    // steps aside each time, wear ticking by the second, to a win.
    void scriptedRunDodgesToAWin()
    {
        RaceGame g(3, 100);
        const int lanes[] = {2415, 2100, 1785, 2730, 3045, 1470, 2415};
        int placed = 0;
        g.leaveStart();
        g.fake.expectBoxes(1);
        int ticks = 0;
        while (!g.over()) {
            if (g.fake.pendingDraws.empty())
                g.fake.draws({laneDraw(lanes[placed++ % 7]), 0.5});
            // Step aside, the shorter way that stays on the road, while the obstacle is within
            // reach of the car's lane.
            const core::RaceField &f = g.f();
            if (f.obstacleVisible && std::abs(f.carLeft - f.obstacleLeft) <= 315) {
                const int toLeft = f.obstacleLeft - 420, toRight = f.obstacleLeft + 420;
                const bool left = toLeft >= 840 && (toRight > 3675 || f.carLeft - toLeft <= toRight - f.carLeft);
                g.press(left ? Race::Left : Race::Right);
            }
            g.race.goTick();
            if (++ticks % 13 == 0)
                g.race.opTick();
            QVERIFY(ticks < 1000);
        }
        QCOMPARE(g.f().condition, 100 - 2 * (ticks / 13));
        QCOMPARE(g.game.state().city.raceScore, 2);
        QCOMPARE(g.fake.boxes.size(), 1);
        QVERIFY(g.fake.sounds.count(Sound::Bim) == 0);
        QVERIFY(placed > 30);
        const int condition = g.f().condition;
        g.race.gameOverTick();
        const core::Garage &garage = g.game.state().city.garage;
        QCOMPARE(garage.condition, condition);
        QCOMPARE(garage.repairPrice, qint64(100 - condition) * 20);
        QVERIFY(!g.f().open);
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // A won race's pay stays in the cash: preparing the car afterwards takes the repair
    // price from the cash the win left.
    void preparingAfterAWinKeepsThePay()
    {
        RaceGame g(3, 100);
        core::Figures &f = g.game.figures();
        f.money = 5000;
        g.leaveStart();
        g.fake.expectBoxes(1);
        int ticks = 0;
        while (!g.over()) {
            g.roadTick();
            if (++ticks % 13 == 0)
                g.race.opTick();
        }
        g.race.gameOverTick();
        const qint64 repair = g.game.state().city.garage.repairPrice;
        QVERIFY(repair > 0);
        QCOMPARE(f.money, 5400);
        g.game.hobby().prepareCar();
        QCOMPARE(f.money, 5400 - repair);
        QCOMPARE(g.game.state().city.garage.condition, 100);
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // A fatal hit on the tick the finish passes the car loses the race; it is not paid.
    void fatalHitOnTheFinishTickIsNoWin()
    {
        RaceGame g(3, 30);
        // A first race leaves the obstacle on the road at the top.
        g.leaveStart();
        g.roadTick();
        g.press(Race::Right, 14);
        QVERIFY(g.over());
        g.race.gameOverTick();
        QVERIFY(g.f().obstacleVisible);
        g.begin(30);
        g.leaveStart();
        for (int t = 1; t <= 475; ++t)
            g.roadTick();
        QCOMPARE(g.f().finishTop, 2205);
        // The last placement went to the far lane (840); the car waits for it at the top.
        g.press(Race::Left, 11);
        g.press(Race::Up, 22);
        QCOMPARE(g.f().condition, 30);
        const qint64 money = g.game.figures().money;
        g.roadTick();
        QVERIFY(g.over());
        QCOMPARE(g.f().condition, 0);
        QVERIFY(g.fake.boxes.isEmpty());
        QCOMPARE(g.game.figures().money, money);
        QCOMPARE(g.game.state().city.raceScore, 0);
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // The end writes the condition and repair price to the garage and puts everything back,
    // except the obstacle's lane and picture; the taskbar loses the race's button.
    void endPutsEverythingBack()
    {
        RaceGame g(7, 200);
        g.game.shell().taskbar[1].visible = true;
        g.game.shell().taskbar[1].title = QStringLiteral("Поездить надо");
        g.game.shell().taskbar[0].front = false;
        g.leaveStart();
        g.press(Race::Up, 22);
        g.fake.draws({laneDraw(2415), 0.2});
        g.roadTick();
        g.press(0);
        QCOMPARE(g.f().condition, 190);
        g.press(Race::Down);
        g.press(Race::Right, 13);   // 3675, then off the road
        g.press(Race::Right);
        QVERIFY(g.over());
        g.race.gameOverTick();
        const core::RaceField &f = g.f();
        QCOMPARE(g.game.state().city.garage.condition, 190);
        QCOMPARE(g.game.state().city.garage.repairPrice, 200);
        QVERIFY(!f.open && !f.tmrForm && !f.tmr321Go && !f.tmrOp && !f.tmrGameOver);
        QCOMPARE(f.width, Race::AtRestWidth);
        QCOMPARE(f.goInterval, 700);
        QCOMPARE(f.phase, 0);
        QCOMPARE(f.roadCycles, 0);
        QCOMPARE(f.hitCooldown, 0);
        QCOMPARE(f.carLeft, 2310);
        QCOMPARE(f.carTop, 3000);
        QCOMPARE(f.finishTop, 2640);
        QCOMPARE(f.go, QStringLiteral("На старт..."));
        QCOMPARE(f.strips, (std::array<int, 5>{2835, 1890, 945, 0, -945}));
        QCOMPARE(f.obstacleLeft, 2415);
        QCOMPARE(f.obstacleTop, -255);
        QCOMPARE(f.obstaclePicture, QStringLiteral("KPOBb"));
        QVERIFY(f.obstacleVisible);
        const auto &bar = g.game.shell().taskbar;
        QVERIFY(bar[0].front);
        QVERIFY(!bar[1].visible);
        QVERIFY(!bar[1].iconVisible);
        QCOMPARE(bar[1].title, QString());
    }

    // --- The garage ----------------------------------------------------------------------

    // The engine ladder: each level costs the price shown and names the next; the top one
    // cannot be bought again. Before any car, "Купить" takes nothing and says nothing.
    void engineLadder()
    {
        StartedGame g;
        core::Hobby &h = g.game.hobby();
        core::Figures &f = g.game.figures();
        QCOMPARE(h.engineText(), QStringLiteral("Нет"));
        QCOMPARE(h.enginePriceText(), QStringLiteral("0 рублей"));
        h.buyEngine();
        QCOMPARE(h.engineText(), QStringLiteral("Нет"));
        QVERIFY(g.fake.sounds.isEmpty());

        core::Garage &garage = g.game.state().city.garage;
        garage.engine = 0;
        garage.enginePrice = 10000;
        f.money = 100000;
        const char *names[] = {"Уличный", "Спортивный", "Турбо", "Проф.", "Круче нет"};
        const char *prices[] = {"15000 рублей", "20000 рублей", "25000 рублей", "30000 рублей", "0 рублей"};
        qint64 spent = 0;
        for (int i = 0; i < 5; ++i) {
            QVERIFY(h.engineBuyable());
            spent += 10000 + 5000 * i;
            h.buyEngine();
            QCOMPARE(h.engineText(), QString::fromUtf8(names[i]));
            QCOMPARE(h.enginePriceText(), QString::fromUtf8(prices[i]));
            QCOMPARE(f.money, 100000 - spent);
        }
        QVERIFY(!h.engineBuyable());
        QCOMPARE(g.fake.sounds.count(Sound::Cash), 5);
        // Short of money: the shared refusal, nothing changes.
        garage.engine = 3;
        garage.enginePrice = 25000;
        f.money = 24999;
        g.fake.expectBoxes(1);
        h.buyEngine();
        QCOMPARE(g.fake.boxes.size(), 1);
        QCOMPARE(garage.engine, 3);
        QCOMPARE(f.money, 24999);
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // Preparing the car costs the repair price and fills it up: 200 for the Lamborghini,
    // else 100; a full car is left alone.
    void prepareCar_data()
    {
        QTest::addColumn<int>("carLevel");
        QTest::addColumn<int>("condition");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<int>("after");
        QTest::addColumn<qint64>("moneyAfter");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Audi at 40") << 3 << 40 << 1200LL << 5000LL << 100 << 3800LL << false;
        QTest::newRow("Audi full") << 3 << 100 << 0LL << 5000LL << 100 << 5000LL << false;
        QTest::newRow("Lamborghini at 100") << 7 << 100 << 2000LL << 5000LL << 200 << 3000LL << false;
        QTest::newRow("Lamborghini full") << 7 << 200 << 0LL << 5000LL << 200 << 5000LL << false;
        QTest::newRow("short") << 4 << 10 << 1800LL << 1799LL << 10 << 1799LL << true;
    }
    void prepareCar()
    {
        QFETCH(int, carLevel);
        QFETCH(int, condition);
        QFETCH(qint64, price);
        QFETCH(qint64, money);
        QFETCH(int, after);
        QFETCH(qint64, moneyAfter);
        QFETCH(bool, refused);
        StartedGame g;
        g.game.state().city.carLevel = carLevel;
        core::Garage &garage = g.game.state().city.garage;
        garage.condition = condition;
        garage.repairPrice = price;
        g.game.figures().money = money;
        if (refused)
            g.fake.expectBoxes(1);
        g.game.hobby().prepareCar();
        QCOMPARE(garage.condition, after);
        QCOMPARE(g.game.figures().money, moneyAfter);
        const bool paid = moneyAfter != money;
        QCOMPARE(g.fake.sounds.count(Sound::Cash), paid ? 1 : 0);
        if (paid)
            QCOMPARE(g.game.hobby().repairPriceText(), QStringLiteral("0 рублей"));
        QCOMPARE(g.fake.boxes.size(), refused ? 1 : 0);
        QVERIFY(g.fake.surprises.isEmpty());
    }

    // Starting a race: a car below Audi cannot; below 50 % asks, No by default; else the
    // race window comes with its taskbar button.
    void startRace_data()
    {
        QTest::addColumn<int>("carLevel");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("osCode");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("firstFront");
        QTest::newRow("VAZ") << 2 << 100 << 0 << 0 << false << true;
        QTest::newRow("Audi at 50") << 3 << 50 << 0 << 0 << true << false;
        QTest::newRow("Audi at 49, No") << 3 << 49 << int(core::mb::AnswerNo) << 0 << false << true;
        QTest::newRow("Audi at 49, Yes") << 3 << 49 << int(core::mb::AnswerYes) << 3 << true << false;
        QTest::newRow("Unix look") << 5 << 100 << 0 << 5 << true << true;
    }
    void startRace()
    {
        QFETCH(int, carLevel);
        QFETCH(int, condition);
        QFETCH(int, answer);
        QFETCH(int, osCode);
        QFETCH(bool, starts);
        QFETCH(bool, firstFront);
        StartedGame g;
        g.game.state().city.carLevel = carLevel;
        g.game.state().city.garage.condition = condition;
        g.game.state().computer.osCode = osCode;
        g.game.shell().taskbar[0] = {true, true, QStringLiteral("Хобби: гонки"), QStringLiteral("Car"), true};
        bool shown = false;
        QObject::connect(&g.game, &core::Game::windowRequested, [&](core::WindowId id, bool *handled) {
            shown = id == core::WindowId::Snow;
            *handled = true;
        });
        if (carLevel < 3 || answer != 0)
            g.fake.answer(answer ? answer : core::mb::AnswerOk);
        g.game.hobby().startRace();
        QCOMPARE(shown, starts);
        QCOMPARE(g.game.race().field().open, starts);
        if (carLevel < 3) {
            QCOMPARE(g.fake.boxes[0].text, QStringLiteral("Для начала гонки вам нужен автомобиль не хуже Audi"));
            QCOMPARE(g.fake.boxes[0].title, QStringLiteral("Машина не годится"));
            QCOMPARE(g.fake.boxes[0].style, core::mb::Exclamation);
        } else if (answer != 0) {
            QCOMPARE(g.fake.boxes[0].text,
                     QStringLiteral("Состояние вашего автомобиля менее 50%. Рекомендуется подготовить "
                                    "автомобиль к гонке (заправить бензин и починить)\r\n\r\nВсё равно начать гонку?"));
            QCOMPARE(g.fake.boxes[0].style, 292);
            QCOMPARE(g.fake.boxes[0].title, QStringLiteral("Машина не подготовлена"));
        } else {
            QVERIFY(g.fake.boxes.isEmpty());
        }
        const auto &bar = g.game.shell().taskbar;
        QCOMPARE(bar[0].front, firstFront);
        QCOMPARE(bar[1].visible, starts);
        if (starts) {
            QCOMPARE(g.game.race().field().condition, condition);
            QVERIFY(g.game.race().field().tmrForm);
            QCOMPARE(bar[1].title, QStringLiteral("Поездить надо"));
            QCOMPARE(bar[1].icon, QStringLiteral("About"));
            QVERIFY(bar[1].iconVisible);
            QCOMPARE(g.game.desktop().taskFace(1), osCode == 5 ? QStringLiteral("ST1Unix")
                                                  : osCode == 3 ? QStringLiteral("ST1XP")
                                                                : QStringLiteral("ST1"));
            QCOMPARE(g.fake.sounds.count(Sound::Car), 1);
        }
        QVERIFY(g.fake.surprises.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRace)
#include "test_core_race.moc"
