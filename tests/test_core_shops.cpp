#include "core/city/shops.h"
#include "core/game.h"
#include "fakeplatform.h"

#include <QTest>
#include <functional>

using core::Counter;
using core::Game;
using core::Shops;
using core::Sound;

namespace {

// A purchase by its counter and button index.
void buy(Shops &s, Counter c, int i)
{
    switch (c) {
    case Counter::Blanks: s.buyBlanks(); break;
    case Counter::Hours: s.buyHours(i); break;
    case Counter::Eat: s.eat(i); break;
    case Counter::Fun: s.haveFun(i); break;
    case Counter::Car: s.buyCar(); break;
    case Counter::Clothes: s.buyClothes(); break;
    case Counter::Partner: s.partnerMoney(i); break;
    case Counter::Sex: s.sexNeed(i); break;
    }
}

const QString NoMoney = QStringLiteral("Не хватает денег!");
const QString CantBuy = QStringLiteral("Недостаточно денег!");

} // namespace

using Setup = std::function<void(Game &)>;
Q_DECLARE_METATYPE(Counter)
Q_DECLARE_METATYPE(Sound)
Q_DECLARE_METATYPE(Setup)

class TestShops : public QObject {
    Q_OBJECT
private slots:
    // What each counter takes, by level, and the price readout that goes with it.
    void pricesByLevel_data()
    {
        QTest::addColumn<Counter>("counter");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("cheap");
        QTest::addColumn<qint64>("dear");
        QTest::newRow("blanks") << Counter::Blanks << 0 << 200LL << 350LL;
        QTest::newRow("5 hours") << Counter::Hours << 0 << 200LL << 300LL;
        QTest::newRow("10 hours") << Counter::Hours << 1 << 350LL << 550LL;
        QTest::newRow("20 hours") << Counter::Hours << 2 << 600LL << 950LL;
        QTest::newRow("breakfast") << Counter::Eat << 0 << 200LL << 400LL;
        QTest::newRow("lunch") << Counter::Eat << 1 << 300LL << 600LL;
        QTest::newRow("dinner") << Counter::Eat << 2 << 400LL << 800LL;
        QTest::newRow("bar") << Counter::Fun << 0 << 400LL << 600LL;
        QTest::newRow("disco") << Counter::Fun << 1 << 600LL << 900LL;
        QTest::newRow("gift") << Counter::Partner << 0 << 1000LL << 2000LL;
        QTest::newRow("paid sex") << Counter::Sex << 1 << 2000LL << 3000LL;
        QTest::newRow("porn") << Counter::Sex << 0 << 0LL << 0LL;
        QTest::newRow("partner sex") << Counter::Sex << 2 << 0LL << 0LL;
    }
    void pricesByLevel()
    {
        QFETCH(Counter, counter);
        QFETCH(int, index);
        QFETCH(qint64, cheap);
        QFETCH(qint64, dear);
        for (int level = 0; level <= 3; ++level) {
            FakePlatform fake;
            Game game(fake);
            game.shell().settings.difficulty = level;
            game.figures().money = 100000;
            game.figures().wife = QStringLiteral("50");
            game.state().computer.pornFilesLeft = 1;
            const qint64 price = level == 3 ? dear : cheap;
            const core::Readout r = game.shops().readout(counter, index);
            QCOMPARE(r.buy, QString::number(price) + QStringLiteral(" руб."));
            buy(game.shops(), counter, index);
            VERIFY_NO_SURPRISES(fake);
            QCOMPARE(game.figures().money, 100000 - price);
            QCOMPARE(game.shops().moneyText(), QString::number(100000 - price) + QStringLiteral(" руб."));
        }
    }

    void hourPackagesCarryTheirTagsByLevel()
    {
        FakePlatform fake;
        Game game(fake);
        const QStringList cheap{"05200", "10350", "20600"};
        const QStringList dear{"05300", "10550", "20950"};
        for (int level = 0; level <= 3; ++level) {
            game.shell().settings.difficulty = level;
            for (int i = 0; i < 3; ++i)
                QCOMPARE(game.shops().hoursTag(i), (level == 3 ? dear : cheap)[i]);
        }
        game.figures().money = 950;
        game.figures().oclock = 3;
        game.shops().buyHours(2);
        QCOMPARE(game.figures().oclock, 23LL);
        QCOMPARE(game.figures().money, 0LL);
        QCOMPARE(fake.sounds, QList<Sound>{Sound::Cash});
    }

    // Every refusal shows its box and changes nothing.
    void refusals_data()
    {
        QTest::addColumn<Counter>("counter");
        QTest::addColumn<int>("index");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const auto poor = [](qint64 cash) { return [cash](Game &g) { g.figures().money = cash; }; };
        QTest::newRow("blanks: no cash") << Counter::Blanks << 0 << Setup(poor(199))
                                         << CantBuy << "Вы не можете это купить!\rУ вас не хватает денег!";
        QTest::newRow("blanks: too many")
            << Counter::Blanks << 0 << Setup([](Game &g) { g.figures().blanks = 1000; })
            << "Некуда!" << "У вас и так уже куча болванок, вам просто некуда их больше девать!";
        QTest::newRow("hours: reach 100")
            << Counter::Hours << 0 << Setup([](Game &g) { g.figures().oclock = 95; })
            << "Много" << "Вы не можете купить больше 99 часов доступа в интернет!";
        QTest::newRow("hours: no cash") << Counter::Hours << 1 << Setup(poor(349))
                                        << NoMoney << "У вас нeт таких денег!";
        QTest::newRow("dinner: no cash") << Counter::Eat << 2 << Setup(poor(399))
                                         << NoMoney << "У вас нeт таких денег!";
        QTest::newRow("bar: no cash") << Counter::Fun << 0 << Setup(poor(399)) << NoMoney
                                      << "У вас нeт таких денег!";
        QTest::newRow("disco: no cash") << Counter::Fun << 1 << Setup(poor(599))
                                        << NoMoney << "У вас нeт таких денег!";
        QTest::newRow("game: none left") << Counter::Fun << 2 << Setup(poor(0))
                                         << "Надоели" << "У вас не установлены игры на компе, либо они вам уже надоели!";
        QTest::newRow("car: no cash") << Counter::Car << 0 << Setup(poor(999)) << CantBuy
                                      << "Вы не можете это купить!\rУ вас не хватает денег!";
        QTest::newRow("clothes: no cash") << Counter::Clothes << 0 << Setup(poor(499))
                                          << CantBuy << "Вы не можете это купить!\rУ вас не хватает денег!";
        QTest::newRow("gift: no partner") << Counter::Partner << 0 << Setup(poor(5000))
                                          << "Хе" << "У вас жены-то нет";
        QTest::newRow("take: no partner") << Counter::Partner << 1 << Setup(poor(5000))
                                          << "Хе" << "У вас жены-то нет";
        QTest::newRow("gift: no cash")
            << Counter::Partner << 0
            << Setup([](Game &g) { g.figures().money = 999; g.figures().wife = "40"; })
            << NoMoney << "У вас нeт таких денег!";
        QTest::newRow("take: relation 10")
            << Counter::Partner << 1 << Setup([](Game &g) { g.figures().wife = "10"; })
            << "Ну нафиг" << "У вас итак уже плохие отношения с женой!";
        QTest::newRow("porn: none left") << Counter::Sex << 0 << Setup(poor(5000))
                                         << "Никак" << "Сначала нужно слить с диска порнуху!";
        QTest::newRow("paid: no cash") << Counter::Sex << 1 << Setup(poor(1999)) << NoMoney
                                       << "У вас нeт таких денег!";
        QTest::newRow("partner: none, male") << Counter::Sex << 2 << Setup(poor(5000))
                                             << "Никак" << "У вас нет жены";
        QTest::newRow("partner: none, female")
            << Counter::Sex << 2 << Setup([](Game &g) { g.shell().settings.playerSex = false; })
            << "Никак" << "У вас нет мужа";
    }
    void refusals()
    {
        QFETCH(Counter, counter);
        QFETCH(int, index);
        QFETCH(Setup, setup);
        QFETCH(QString, title);
        QFETCH(QString, text);
        FakePlatform fake;
        Game game(fake);
        game.shell().settings.difficulty = 2;
        game.figures().sex = 40;
        setup(game);
        const core::GameState before = game.state();
        fake.expectBoxes(1);
        buy(game.shops(), counter, index);
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(fake.boxes[0].title, title);
        QCOMPARE(fake.boxes[0].text, text);
        QCOMPARE(fake.boxes[0].style, core::mb::Exclamation);
        QVERIFY(fake.sounds.isEmpty());
        const core::Figures &f = game.figures();
        const core::Figures &b = before.shell.figures;
        QCOMPARE(f.money, b.money);
        QCOMPARE(f.blanks, b.blanks);
        QCOMPARE(f.oclock, b.oclock);
        QCOMPARE(f.eat, b.eat);
        QCOMPARE(f.ok, b.ok);
        QCOMPARE(f.sex, b.sex);
        QCOMPARE(f.wife, b.wife);
        QCOMPARE(f.car, b.car);
        QCOMPARE(f.lookLike, b.lookLike);
        QCOMPARE(game.state().city.carLevel, before.city.carLevel);
        QCOMPARE(game.state().city.clothesLevel, before.city.clothesLevel);
        QCOMPARE(game.state().city.garage.engine, before.city.garage.engine);
    }

    void blanksStopAtAThousand()
    {
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 200;
        game.figures().blanks = 999;
        game.shops().buyBlanks();
        QCOMPARE(game.figures().blanks, 1009LL);
        QCOMPARE(game.figures().money, 0LL);
        QCOMPARE(fake.sounds, QList<Sound>{Sound::Cash});
    }

    void hoursStopBelowAHundred()
    {
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 1000;
        game.figures().oclock = 94;
        game.shops().buyHours(0);
        QCOMPARE(game.figures().oclock, 99LL);
        QCOMPARE(game.figures().money, 800LL);
    }

    void needsFillUpToAHundred_data()
    {
        QTest::addColumn<Counter>("counter");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<Sound>("sound");
        QTest::newRow("breakfast 50") << Counter::Eat << 0 << 50 << 70 << Sound::Niam;
        QTest::newRow("lunch 71") << Counter::Eat << 1 << 71 << 100 << Sound::Niam;
        QTest::newRow("dinner 75") << Counter::Eat << 2 << 75 << 100 << Sound::Niam;
        QTest::newRow("dinner 60") << Counter::Eat << 2 << 60 << 100 << Sound::Niam;
        QTest::newRow("dinner 59") << Counter::Eat << 2 << 59 << 99 << Sound::Niam;
        QTest::newRow("bar 80") << Counter::Fun << 0 << 80 << 100 << Sound::Cash;
        QTest::newRow("bar 79") << Counter::Fun << 0 << 79 << 99 << Sound::Cash;
        QTest::newRow("disco 70") << Counter::Fun << 1 << 70 << 100 << Sound::Cash;
        QTest::newRow("disco 69") << Counter::Fun << 1 << 69 << 99 << Sound::Cash;
        QTest::newRow("game 3") << Counter::Fun << 2 << 3 << 100 << Sound::Cash;
    }
    void needsFillUpToAHundred()
    {
        QFETCH(Counter, counter);
        QFETCH(int, index);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(Sound, sound);
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 5000;
        game.state().computer.gamesLeft = 2;
        int &need = counter == Counter::Eat ? game.figures().eat : game.figures().ok;
        need = before;
        buy(game.shops(), counter, index);
        QCOMPARE(need, after);
        QCOMPARE(fake.sounds, QList<Sound>{sound});
    }

    void computerGamesAreFreeAndCounted()
    {
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 0;
        game.figures().ok = 10;
        game.state().computer.gamesLeft = 1;
        game.shops().haveFun(2);
        QCOMPARE(game.figures().ok, 100);
        QCOMPARE(game.state().computer.gamesLeft, 0);
        game.figures().ok = 10;
        fake.expectBoxes(1);
        game.shops().haveFun(2);
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(game.figures().ok, 10);
        QCOMPARE(game.figures().money, 0LL);
    }

    void cashExactlyThePriceLeavesNothing()
    {
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 400;
        game.shops().eat(2);
        QCOMPARE(game.figures().money, 0LL);
    }

    void clothesLadderToTheTop()
    {
        FakePlatform fake;
        Game game(fake);
        Shops &s = game.shops();
        QCOMPARE(s.clothesText(), QStringLiteral("Купить одежду 70-ых годов."));
        const qint64 prices[] = {500, 1000, 3000, 5000, 8000, 15000};
        const char *styles[] = {"70-ые года", "80-ые года", "90-ые года", "Современная", "Модная", "Эксклюзивная"};
        const char *next[] = {"Купить одежду 80-ых годов", "Купить одежду 90-ых годов", "Купить современную одежду",
                              "Купить модную одежду", "Купить эксклюзивную одежду", "Вы купили все стили одежды!"};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(s.clothesBuyable());
            QCOMPARE(s.readout(Counter::Clothes, 0).buy, QString::number(prices[i]) + QStringLiteral(" руб."));
            game.figures().money = prices[i];
            s.buyClothes();
            QCOMPARE(game.figures().money, 0LL);
            QCOMPARE(game.figureText(QStringLiteral("lblLookLikeD")), QString::fromUtf8(styles[i]));
            QCOMPARE(s.clothesText(), QString::fromUtf8(next[i]));
            QCOMPARE(game.state().city.clothesLevel, i + 1);
        }
        // At the top the button is off and the pointer leaves the price readout alone.
        QVERIFY(!s.clothesBuyable());
        QVERIFY(!s.readout(Counter::Clothes, 0).buy);
        game.figures().money = 100000;
        s.buyClothes();
        QCOMPARE(game.figures().money, 100000LL);
        QCOMPARE(game.state().city.clothesLevel, 6);
        VERIFY_NO_SURPRISES(fake);
    }

    void carouselStartsAtTheCheapestCarEachTime()
    {
        FakePlatform fake;
        Game game(fake);
        Shops &s = game.shops();
        s.activate();
        QVERIFY(!s.previousCarShown());
        for (int i = 0; i < 10; ++i)
            s.nextCar();
        QCOMPARE(s.carIndex(), 6);
        QVERIFY(!s.nextCarShown());
        QCOMPARE(s.readout(Counter::Car, 0).buy, QStringLiteral("100000 руб."));
        s.previousCar();
        QCOMPARE(s.carIndex(), 5);
        s.activate();
        QCOMPARE(s.carIndex(), 0);
        QVERIFY(!s.previousCarShown() && s.nextCarShown());
        // Every move and the activation click.
        QCOMPARE(fake.sounds.count(Sound::Command), 9);
    }

    void aCarReplacesTheOldOneAndResetsTheGarage()
    {
        FakePlatform fake;
        Game game(fake);
        Shops &s = game.shops();
        core::City &city = game.state().city;
        game.figures().money = 25000;
        s.activate();
        for (int i = 0; i < 3; ++i)
            s.nextCar();
        s.buyCar();
        QCOMPARE(city.carLevel, 4);
        QCOMPARE(game.figureText(QStringLiteral("lblCarD")), QStringLiteral("Lexus"));
        city.garage.engine = core::Garage::TopEngine;
        city.garage.enginePrice = 0;
        city.garage.condition = 30;
        QVERIFY(!city.garage.engineBuyable());
        s.activate();
        s.nextCar();
        s.buyCar();
        QCOMPARE(city.carLevel, 2);
        QCOMPARE(game.figureText(QStringLiteral("lblCarD")), QStringLiteral("ВАЗ 2111"));
        QCOMPARE(game.figures().money, 0LL);
        QCOMPARE(city.garage.engine, 0);
        QCOMPARE(city.garage.enginePrice, 10000LL);
        QCOMPARE(city.garage.condition, 100);
        QVERIFY(city.garage.engineBuyable());
        QCOMPARE(fake.sounds.count(Sound::Car), 2);
        QVERIFY(s.carBuyable());
    }

    void theBestCarEndsTheDealersBusiness()
    {
        FakePlatform fake;
        Game game(fake);
        Shops &s = game.shops();
        game.figures().money = 300000;
        s.activate();
        for (int i = 0; i < 6; ++i)
            s.nextCar();
        s.buyCar();
        QCOMPARE(game.state().city.carLevel, 7);
        QCOMPARE(game.state().city.garage.condition, 200);
        QVERIFY(!s.carBuyable());
        s.activate();
        s.buyCar();
        QCOMPARE(game.state().city.carLevel, 7);
        QCOMPARE(game.figures().money, 200000LL);
    }

    void partnerRelationAtItsLimits_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qint64>("money");
        QTest::newRow("gift at 95") << 0 << "95" << "100" << 4000LL;
        QTest::newRow("gift at 90") << 0 << "90" << "100" << 4000LL;
        QTest::newRow("gift at 89") << 0 << "89" << "99" << 4000LL;
        QTest::newRow("take at 11") << 1 << "11" << "1" << 6000LL;
        QTest::newRow("take at 100") << 1 << "100" << "90" << 6000LL;
    }
    void partnerRelationAtItsLimits()
    {
        QFETCH(int, index);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(qint64, money);
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 5000;
        game.figures().wife = before;
        game.shops().partnerMoney(index);
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(game.figureText(QStringLiteral("lblWifeD")), after);
        QCOMPARE(game.figures().money, money);
        QVERIFY(fake.sounds.isEmpty());
    }

    void sexNeedThreeWays()
    {
        FakePlatform fake;
        Game game(fake);
        core::Figures &f = game.figures();
        f.money = 2000;
        f.wife = QStringLiteral("5");
        game.state().computer.pornFilesLeft = 3;
        f.sex = 10;
        game.shops().sexNeed(0);
        QCOMPARE(f.sex, 100);
        QCOMPARE(game.state().computer.pornFilesLeft, 2);
        f.sex = 10;
        game.shops().sexNeed(2);
        QCOMPARE(f.sex, 100);
        QCOMPARE(f.wife, QStringLiteral("5"));
        f.wife = QStringLiteral("10");
        game.shops().sexNeed(2);
        QCOMPARE(f.wife, QStringLiteral("0"));
        f.sex = 10;
        game.shops().sexNeed(1);
        QCOMPARE(f.sex, 100);
        QCOMPARE(f.money, 0LL);
        QCOMPARE(fake.sounds, QList<Sound>(3 + 1, Sound::Command));
        VERIFY_NO_SURPRISES(fake);
    }

    void captionsFollowThePlayersSex()
    {
        FakePlatform fake;
        Game game(fake);
        Shops &s = game.shops();
        QCOMPARE(s.partnerCaption(0), QStringLiteral("Дать денег жене"));
        QCOMPARE(s.partnerCaption(1), QStringLiteral("Отнять у неё деньги"));
        QCOMPARE(s.sexCaption(0), QStringLiteral("Порнуха"));
        QCOMPARE(s.sexCaption(1), QStringLiteral("Снять шлюху"));
        QCOMPARE(s.sexCaption(2), QStringLiteral("С женой"));
        game.shell().settings.playerSex = false;
        QCOMPARE(s.partnerCaption(0), QStringLiteral("Дать денег мужу"));
        QCOMPARE(s.partnerCaption(1), QStringLiteral("Отнять у него деньги"));
        QCOMPARE(s.sexCaption(0), QStringLiteral("Порнуха"));
        QCOMPARE(s.sexCaption(1), QStringLiteral("Найти мужика"));
        QCOMPARE(s.sexCaption(2), QStringLiteral("С мужем"));
    }

    void readoutsOfThePartnerAndSexButtons()
    {
        FakePlatform fake;
        Game game(fake);
        Shops &s = game.shops();
        QCOMPARE(s.readout(Counter::Partner, 0).buy, QStringLiteral("1000 руб."));
        QCOMPARE(s.readout(Counter::Partner, 1).buy, QStringLiteral(" +1000 руб."));
        QCOMPARE(s.readout(Counter::Sex, 2).plus, QStringLiteral("100% к сексу"));
        QCOMPARE(s.readout(Counter::Eat, 1).plus, QStringLiteral("30% к сытости"));
        QCOMPARE(s.readout(Counter::Fun, 2).plus, QStringLiteral("100% к настроению"));
        QCOMPARE(s.readout(Counter::Fun, 2).buy, QStringLiteral("0 руб."));
        QVERIFY(!s.readout(Counter::Blanks, 0).plus);
        game.shell().settings.difficulty = 3;
        QCOMPARE(s.readout(Counter::Partner, 1).buy, QStringLiteral(" +2000 руб."));
    }

    void discsMoveFromSaleToOwned()
    {
        FakePlatform fake;
        Game game(fake);
        Shops &s = game.shops();
        QStringList &onSale = game.state().city.discsOnSale;
        QStringList &owned = game.state().computer.ownedDiscs;
        QStringList catalogue;
        for (const core::DiscTitle &d : Shops::discCatalogue())
            catalogue << d.title;
        QCOMPARE(onSale, catalogue);
        QCOMPARE(onSale.first(), QStringLiteral("OC'и для домашних ПК"));
        QVERIFY(owned.isEmpty());
        // Nothing selected, or a text that is no disc on sale: nothing happens.
        game.figures().money = 100;
        for (const QString &t : {QString(), QStringLiteral("Состав CD:"), QStringLiteral("У вас нет дисков")})
            QVERIFY(!s.buyDisc(t));
        QVERIFY(fake.sounds.isEmpty());
        QCOMPARE(game.figures().money, 100LL);
        QVERIFY(s.buyDisc(QStringLiteral("Лучшие порнофильмы")));
        QCOMPARE(game.figures().money, 0LL);
        QCOMPARE(owned, QStringList{QStringLiteral("Лучшие порнофильмы")});
        QCOMPARE(onSale.size(), 8);
        QVERIFY(!onSale.contains(QStringLiteral("Лучшие порнофильмы")));
        QCOMPARE(fake.sounds, QList<Sound>{Sound::Cash});
        // An owned disc is not for sale again.
        game.figures().money = 1000;
        QVERIFY(!s.buyDisc(QStringLiteral("Лучшие порнофильмы")));
        QCOMPARE(owned.size(), 1);
        // Short of money: both lists stay.
        fake.expectBoxes(1);
        QVERIFY(!s.buyDisc(QStringLiteral("Лучшая OC для сервера")));
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(fake.boxes[0].title, CantBuy);
        QCOMPARE(onSale.size(), 8);
        QCOMPARE(owned.size(), 1);
        QVERIFY(s.buyDisc(QStringLiteral("Internet шаг за шагом")));
        QCOMPARE(owned.last(), QStringLiteral("Internet шаг за шагом"));
        QCOMPARE(game.figures().money, 800LL);
    }

    void discCatalogue()
    {
        // The Latin and Cyrillic "OC" are different titles.
        const core::DiscTitle *lan = Shops::disc(QStringLiteral("ОС'и для Lan"));
        QVERIFY(lan);
        QCOMPARE(lan->price, 5000LL);
        QVERIFY(!Shops::disc(QStringLiteral("OC'и для Lan")));
        QVERIFY(!Shops::disc(QStringLiteral("ОС'и для домашних ПК")));
        QCOMPARE(Shops::discContents(*Shops::disc(QStringLiteral("Internet шаг за шагом"))),
                 QStringLiteral("Opera\r\nInternet Security\r\nHomeSite"));
        qint64 total = 0;
        for (const core::DiscTitle &d : Shops::discCatalogue())
            total += d.price;
        QCOMPARE(total, 22100LL);
    }

    void trainingStepMovesOnWhenEveryNeedIsAboveHalf()
    {
        FakePlatform fake;
        Game game(fake);
        core::Figures &f = game.figures();
        game.shell().tutorialTag = QStringLiteral("4");
        f.eat = 40;
        f.ok = 51;
        f.sex = 51;
        f.money = 200;
        game.shops().eat(0);   // 60
        QCOMPARE(game.shell().tutorialTag, QStringLiteral("5"));
        // A refused purchase still runs the check.
        game.shell().tutorialTag = QStringLiteral("4");
        f.money = 0;
        fake.expectBoxes(1);
        game.shops().haveFun(0);
        QCOMPARE(game.shell().tutorialTag, QStringLiteral("5"));
        // 50 is not above half.
        game.shell().tutorialTag = QStringLiteral("4");
        f.sex = 50;
        f.money = 1000;
        game.shops().eat(0);
        QCOMPARE(game.shell().tutorialTag, QStringLiteral("4"));
        VERIFY_NO_SURPRISES(fake);
    }

    void backClearsTheTaskButton()
    {
        FakePlatform fake;
        Game game(fake);
        game.shell().taskbar[0] = {true, true, QStringLiteral("Потратить деньги"), QStringLiteral("Waste"), true};
        game.shops().back();
        const core::TaskButton &b = game.shell().taskbar[0];
        QVERIFY(!b.visible && !b.iconVisible);
        QVERIFY(b.title.isEmpty());
        QCOMPARE(fake.sounds, QList<Sound>{Sound::Command});
        game.setSoundOff(true);
        game.shops().back();
        QCOMPARE(fake.sounds.size(), 1);
    }

    void sectionPicturesFollowTheSystemsLook()
    {
        FakePlatform fake;
        Game game(fake);
        const struct {
            int os;
            const char *food;
            const char *car;
        } rows[] = {{0, "Camera", "Car"}, {2, "Camera", "Car"}, {3, "CameraXP", "CarXP"}, {6, "CameraXP", "CarXP"}};
        for (const auto &r : rows) {
            game.state().computer.osCode = r.os;
            QCOMPARE(game.shops().foodIcon(), QString::fromLatin1(r.food));
            QCOMPARE(game.shops().carIcon(), QString::fromLatin1(r.car));
        }
    }
};

QTEST_MAIN(TestShops)
#include "test_core_shops.moc"
