/*
 * Exercises the home parts of the game: the house window (paging the five house types and buying
 * houses, rooms, kitchen grades and bathroom grades) and the interior shop (furniture and
 * appliance catalogues, paging over unbought items, and buying with cash, area and grade checks).
 * Each test builds a Home fixture, sets the figures directly and drives the controls; its
 * FakePlatform records sounds and message boxes. Two rules run through the tests: free area, used
 * area, kitchen and bathroom always add up to 30 per room, and a refused action leaves the
 * snapshot unchanged, plays no sound and shows exactly one box.
 */
#include "core/city/house.h"
#include "core/city/interior.h"
#include "core/game.h"
#include "core/shell/days.h"
#include "core/shell/menu.h"
#include "core/text.h"
#include "fakeplatform.h"

#include <QTest>
#include <functional>

using core::CatalogueItem;
using core::Game;
using core::House;
using core::HouseControl;
using core::Interior;
using core::InteriorShop;
using core::Sound;

namespace {

// Short names for the two shops and the refusal titles shared by the house window and the interior
// shop.
const InteriorShop Furn = InteriorShop::Furniture;
const InteriorShop Appl = InteriorShop::Appliances;
const QString CantBuyTitle = QStringLiteral("Недостаточно денег!");
const QString NoSpaceTitle = QStringLiteral("Нет свободного пространства!");

// Area the kitchen or the bathroom of a grade takes.
int gradeArea(int grade)
{
    int area = 0;
    for (int i = 0; i < grade; ++i)
        area += House::gradeSteps()[i].area;
    return area;
}

// The fake is declared before the game so it is constructed first and can be handed to the Game
// constructor; swapping these members would pass an unbuilt object.
struct Home {
    FakePlatform fake;
    Game game{fake};

    // Ten million roubles means cash never blocks a purchase unless a test lowers it.
    Home() { game.figures().money = 10'000'000; }
    core::Figures &f() { return game.figures(); }
    House &house() { return game.house(); }
    Interior &shop() { return game.interior(); }

    // free + used + kitchen + bathroom must always be 30 per room.
    bool areaHolds()
    {
        // The grades are derived from the kitchen and bathroom names stored in the figures. The
        // room count is stored as text and converted with val.
        const int kitchen = gradeArea(House::kitchenGrade(f().cooking));
        const int bath = gradeArea(House::bathGrade(f().wc));
        return f().metr + f().m2 + kitchen + bath == 30 * int(core::val(f().rooms));
    }
    // Everything a refusal must leave alone.
    QString snapshot()
    {
        const core::InteriorView &v = game.session().interior;
        // Packs money, free area, used area, intellect halves, house, rooms, kitchen and bathroom,
        // then the shown indices as furnitureIndex * 100 + thingIndex. The bought flags follow as
        // 0/1 characters, and the last character is A or F for the shop on show.
        QString s = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                        .arg(f().money).arg(f().metr).arg(f().m2).arg(f().intellectHalves)
                        .arg(f().house, f().rooms, f().cooking, f().wc)
                        .arg(v.furnitureIndex * 100 + v.thingIndex);
        for (bool b : game.state().city.boughtItems)
            s += b ? QLatin1Char('1') : QLatin1Char('0');
        return s + (v.appliances ? QLatin1Char('A') : QLatin1Char('F'));
    }
    // Shows the given item and buys it.
    void buyItem(InteriorShop s, int number)
    {
        // Sets the shown shop and index directly instead of paging there, so any item can be
        // bought regardless of what is owned before it.
        core::InteriorView &v = game.session().interior;
        v.appliances = s == Appl;
        (s == Furn ? v.furnitureIndex : v.thingIndex) = number;
        shop().buy();
    }
    void own(InteriorShop s, int number)
    {
        // Marks an item as bought without spending cash or area, for setting up catalogues where
        // part is already owned.
        game.state().city.boughtItems[size_t(Interior::flagIndex(s, number))] = true;
    }
};

} // namespace

using Action = std::function<void(Home &)>;
// Lets std::function actions be data columns, so each refusal row supplies its own setup and act
// lambdas.
Q_DECLARE_METATYPE(Action)

class TestHome : public QObject {
    Q_OBJECT
private slots:
    void cataloguesAndFlags()
    {
        // The two catalogues share one flag array: furniture 1..19 map to 0..18, appliances 1..32
        // to 19..50, and a number past the catalogue gives -1.
        QCOMPARE(Interior::count(Furn), 19);
        QCOMPARE(Interior::count(Appl), 32);
        int furniture = 0, appliances = 0;
        for (const CatalogueItem &it : Interior::catalogue(Furn))
            furniture += it.area;
        for (const CatalogueItem &it : Interior::catalogue(Appl))
            appliances += it.area;
        // The two totals, 67 and 117, add up to the 184 metres of used area that buyingEverything
        // reaches.
        QCOMPARE(furniture, 67);
        QCOMPARE(appliances, 117);
        QCOMPARE(Interior::flagIndex(Furn, 1), 0);
        QCOMPARE(Interior::flagIndex(Furn, 19), 18);
        QCOMPARE(Interior::flagIndex(Appl, 1), 19);
        QCOMPARE(Interior::flagIndex(Appl, 32), 50);
        QCOMPARE(Interior::flagIndex(Appl, 33), -1);
        QCOMPARE(Interior::picture(Appl, 32), QStringLiteral("Thing32"));
        QCOMPARE(Interior::picture(Furn, 7), QStringLiteral("Furniture7"));
        // Rows with no requirement say so and carry no refusal.
        for (InteriorShop s : {Furn, Appl})
            for (const CatalogueItem &it : Interior::catalogue(s))
                QCOMPARE(it.need == CatalogueItem::None, it.requirementText == QStringLiteral("Нет"));
    }

    // ---- Real estate -------------------------------------------------------------------------

    void pagingStaysWithinTheFiveHouses()
    {
        Home h;
        h.house().activate();
        QVERIFY(!h.house().previousEnabled());
        for (int p = 2; p <= 5; ++p) {
            h.house().next();
            QCOMPARE(h.house().picture(), QStringLiteral("H%1").arg(p));
        }
        QVERIFY(!h.house().nextEnabled());
        // Next on the last page stays on page 5 and plays nothing. That is why only four command
        // sounds are counted after five presses.
        h.house().next();
        QCOMPARE(h.house().page(), 5);
        QCOMPARE(h.fake.sounds.count(Sound::Command), 4);
        for (int p = 4; p >= 1; --p)
            h.house().previous();
        QVERIFY(!h.house().previousEnabled());
        QVERIFY(h.house().nextEnabled());
        h.house().next();
        h.house().back();
        QCOMPARE(h.house().page(), 1);
        // The total of nine is the four next presses that moved, four previous presses and one
        // more next; the refused next and back add no sound.
        QCOMPARE(h.fake.sounds.count(), 9);   // closing plays nothing
    }

    void buyingEveryHouseUpToTheMonolith()
    {
        Home h;
        // 300000 roubles is enough for all five types bought in page order; spent tracks each
        // type's price to check the balance after every purchase.
        h.f().money = 300'000;
        h.f().rooms = QStringLiteral("2");
        h.f().metr = 55;
        h.f().cooking = QStringLiteral("Шпоновая");
        qint64 spent = 0;
        const QStringList names = {"Деревянный", "Кирпичный", "Бетонный", "Стальной", "Монолитный"};
        for (int p = 1; p <= 5; ++p) {
            QVERIFY(h.house().houseBuyable());
            h.house().buyHouse();
            spent += House::types()[p - 1].price;
            QCOMPARE(h.f().house, names[p - 1]);
            QCOMPARE(h.f().money, 300'000 - spent);
            h.house().next();
        }
        QVERIFY(!h.house().houseBuyable());
        // Rooms, kitchen and areas are the house's, not the type's.
        QCOMPARE(h.f().rooms, QStringLiteral("2"));
        QCOMPARE(h.f().metr, 55);
        QCOMPARE(h.f().cooking, QStringLiteral("Шпоновая"));
        QVERIFY(h.areaHolds());
        QCOMPARE(h.fake.sounds.count(Sound::Cash), 5);
    }

    // The room limit of each type, from one room up.
    void roomsUpToTheTypesLimit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("limit");
        // The unknown type has limit 0, so the loop below adds nothing and the first add is
        // already refused.
        QTest::newRow("dormitory") << "Общежитие" << 2;
        QTest::newRow("wooden") << "Деревянный" << 4;
        QTest::newRow("brick") << "Кирпичный" << 6;
        QTest::newRow("concrete") << "Бетонный" << 7;
        QTest::newRow("steel") << "Стальной" << 8;
        QTest::newRow("monolith") << "Монолитный" << 10;
        QTest::newRow("unknown") << "Шалаш" << 0;
    }
    void roomsUpToTheTypesLimit()
    {
        QFETCH(QString, type);
        QFETCH(int, limit);
        Home h;
        h.f().house = type;
        h.f().money = 100'000;
        // Each added room costs 3000: for brick, five additions from one room spend 15000.
        // std::max keeps the unknown type's expected spend at 0 instead of -3000.
        for (int rooms = 1; rooms < limit; ++rooms) {
            h.house().addRoom();
            QCOMPARE(h.f().rooms, QString::number(rooms + 1));
            QVERIFY(h.areaHolds());
        }
        QVERIFY(h.fake.boxes.isEmpty());
        // Below ten rooms the button stays on at the limit and the click is refused with a box. At
        // ten rooms the button is off and the click does nothing at all.
        QCOMPARE(h.house().roomBuyable(), limit < 10);
        const QString before = h.snapshot();
        h.fake.expectBoxes(1);
        h.house().addRoom();
        if (limit == 10) {
            QVERIFY(h.fake.boxes.isEmpty());   // the button is off at ten rooms
        } else {
            QCOMPARE(h.fake.boxes.size(), 1);
            QCOMPARE(h.fake.boxes[0].text, QStringLiteral("Вам некуда пристроить ещё одну комнату\r\n\r\nКупите новый дом"));
            QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Некуда пристроить"));
            QCOMPARE(h.fake.boxes[0].style, core::mb::Exclamation);
        }
        QCOMPARE(h.snapshot(), before);
        QCOMPARE(h.f().money, 100'000 - 3000 * qint64(std::max(limit - 1, 0)));
    }

    void kitchenAndBathroomLaddersToTheTop()
    {
        Home h;
        // 66000 pays exactly both four-step ladders at 33000 each, and 120 free metres hold their
        // 58 metres each.
        h.f().money = 66'000;
        h.f().rooms = QStringLiteral("4");
        h.f().house = QStringLiteral("Деревянный");
        h.f().metr = 120;
        const QStringList kitchen = {"Шпоновая", "Оборудованная", "Ламинирован.", "Пластиковая"};
        const QStringList bath = {"Обычная", "Улучшенная", "Комфортная", "Роскошная"};
        for (int g = 0; g < 4; ++g) {
            h.house().upgradeKitchen();
            h.house().upgradeBath();
            QCOMPARE(h.f().cooking, kitchen[g]);
            QCOMPARE(h.f().wc, bath[g]);
            QVERIFY(h.areaHolds());
        }
        QVERIFY(!h.house().kitchenBuyable());
        QVERIFY(!h.house().bathBuyable());
        QCOMPARE(h.f().metr, 120 - 2 * 58);
        QCOMPARE(h.f().money, 66'000 - 2 * 33'000);
        // At the top grade the kitchen readout is empty, and a further kitchen upgrade with no
        // money left neither charges nor shows a box.
        QVERIFY(!h.house().readout(HouseControl::Cooking));
        h.house().upgradeKitchen();
        QCOMPARE(h.f().money, 0);
        QVERIFY(h.fake.boxes.isEmpty());
    }

    // Every refusal of the house window leaves everything as it was, and only the first
    // failed check speaks.
    void houseRefusals_data()
    {
        QTest::addColumn<Action>("setup");
        QTest::addColumn<Action>("act");
        QTest::addColumn<QString>("title");
        // The row name puts the first house's price at 15000 roubles.
        QTest::newRow("house a rouble short") << Action([](Home &h) { h.f().money = 14'999; })
                                              << Action([](Home &h) { h.house().buyHouse(); }) << CantBuyTitle;
        // Two rooms with 2999 roubles fail on cash as well as on room space; the cash title is
        // expected, so for rooms the cash check speaks first.
        QTest::newRow("room short and no space left") << Action([](Home &h) {
            h.f().money = 2999;
            h.f().rooms = QStringLiteral("2");
        }) << Action([](Home &h) { h.house().addRoom(); }) << CantBuyTitle;
        // For the kitchen the order is reversed: with no money and 4 metres the area refusal is
        // the one shown.
        QTest::newRow("kitchen: area before cash") << Action([](Home &h) {
            h.f().money = 0;
            h.f().metr = 4;
        }) << Action([](Home &h) { h.house().upgradeKitchen(); }) << NoSpaceTitle;
        QTest::newRow("bathroom short of cash") << Action([](Home &h) { h.f().money = 2999; })
                                                << Action([](Home &h) { h.house().upgradeBath(); }) << CantBuyTitle;
        // A bathroom already at the first grade needs more than 9 free metres for the second step.
        QTest::newRow("second bathroom step short of area") << Action([](Home &h) {
            h.f().wc = QStringLiteral("Обычная");
            h.f().metr = 9;
        }) << Action([](Home &h) { h.house().upgradeBath(); }) << NoSpaceTitle;
    }
    void houseRefusals()
    {
        QFETCH(Action, setup);
        QFETCH(Action, act);
        QFETCH(QString, title);
        Home h;
        setup(h);
        const QString before = h.snapshot();
        h.fake.expectBoxes(1);
        act(h);
        QCOMPARE(h.fake.boxes.size(), 1);
        QCOMPARE(h.fake.boxes[0].title, title);
        QCOMPARE(h.snapshot(), before);
        QVERIFY(h.fake.sounds.isEmpty());
        VERIFY_NO_SURPRISES(h.fake);
    }

    void exactCashAndAreaBuy()
    {
        Home h;
        // The first kitchen step costs exactly 3000 and takes exactly 5 metres; having exactly the
        // amount is enough, leaving both at zero.
        h.f().money = 3000;
        h.f().metr = 5;
        h.house().upgradeKitchen();
        QCOMPARE(h.f().money, 0);
        QCOMPARE(h.f().metr, 0);
        QCOMPARE(h.f().cooking, QStringLiteral("Шпоновая"));
    }

    void readoutsFollowThePageAndTheGrade()
    {
        Home h;
        h.house().activate();
        h.house().next();
        h.house().next();
        // After two next presses the BuyHouse readout shows the third page's description and its
        // 45000 price.
        auto r = h.house().readout(HouseControl::BuyHouse);
        QCOMPARE(r->description, QStringLiteral("Описание объекта:\r\nХороший коттедж из стали. Пристроить можно до 7 комнат"));
        QCOMPARE(r->price, QStringLiteral("Цена: 45000 рублей"));
        // With the bathroom at the third grade, the WC readout describes the next step: 58 metres
        // for 15000. The picture readout has an empty description and a zero price.
        h.f().wc = QStringLiteral("Комфортная");
        r = h.house().readout(HouseControl::WC);
        QCOMPARE(r->description, QStringLiteral("Описание объекта:\r\nКупить просто огроменную роскошную ванную комнату! Площадь: 58 метров"));
        QCOMPARE(r->price, QStringLiteral("Цена: 15000 рублей"));
        r = h.house().readout(HouseControl::Picture);
        QCOMPARE(r->description, QStringLiteral("Описание объекта:"));
        QCOMPARE(r->price, QStringLiteral("Цена: 0 рублей"));
    }

    // ---- Interior shop -----------------------------------------------------------------------

    void activationOpensTheFirstUnboughtFurniture()
    {
        Home h;
        // With items 1 and 2 owned, activation opens at item 3. Back is off because nothing
        // unbought lies before it.
        h.own(Furn, 1);
        h.own(Furn, 2);
        h.shop().activate();
        QCOMPARE(h.shop().shop(), Furn);
        QCOMPARE(h.shop().shownNumber(), 3);
        QCOMPARE(h.shop().shownItem().name, QStringLiteral("Кожаное кресло"));
        QCOMPARE(h.shop().shownItem().price, 600);
        QVERIFY(!h.shop().backEnabled());
        QVERIFY(h.shop().forwardEnabled());
        // All furniture bought: the appliance shop.
        for (int k = 1; k <= 19; ++k)
            h.own(Furn, k);
        h.shop().activate();
        QCOMPARE(h.shop().shop(), Appl);
        QCOMPARE(h.shop().shopLabel(), QStringLiteral("Бытовой магазин"));
        QCOMPARE(h.shop().selectorText(), QStringLiteral("Покупка бытовой техники"));
        QCOMPARE(h.shop().shownPicture(), QStringLiteral("Thing1"));
    }

    void pagingSkipsBoughtItemsBothWays()
    {
        Home h;
        // Paging forward and back skips owned items 2, 3, 5 and 18 in both directions, stopping at
        // the first and last unbought ones.
        for (int k : {2, 3, 5, 18})
            h.own(Furn, k);
        h.shop().activate();
        QList<int> seen{h.shop().shownNumber()};
        while (h.shop().forwardEnabled()) {
            h.shop().forward();
            seen << h.shop().shownNumber();
        }
        QCOMPARE(seen, (QList<int>{1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}));
        seen = {};
        while (h.shop().backEnabled()) {
            h.shop().backward();
            seen << h.shop().shownNumber();
        }
        QCOMPARE(seen, (QList<int>{17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 4, 1}));
        // Item 1 has nothing before it, the last item nothing after it.
        h.own(Furn, 1);
        h.shop().activate();
        QCOMPARE(h.shop().shownNumber(), 4);
        QVERIFY(!h.shop().backEnabled());
    }

    void switchingShops()
    {
        Home h;
        h.shop().activate();
        // Item 1 becomes owned after activation, so switching to appliances opens at 2. After a
        // forward step, switching back to furniture restarts at 1.
        h.own(Appl, 1);
        h.shop().chooseShop(Appl);
        QCOMPARE(h.shop().shop(), Appl);
        QCOMPARE(h.shop().shownNumber(), 2);
        h.shop().forward();
        h.shop().chooseShop(Furn);
        QCOMPARE(h.shop().shownNumber(), 1);   // each switch starts at the first unbought
        // Every appliance bought: the selector stays on the furniture.
        for (int k = 1; k <= 32; ++k)
            h.own(Appl, k);
        // With every appliance owned, the switch is refused and both the shop and the selector
        // stay on furniture.
        h.shop().chooseShop(Appl);
        QCOMPARE(h.shop().shop(), Furn);
        QCOMPARE(h.shop().selectorText(), QStringLiteral("Покупка мебели"));
        QCOMPARE(h.shop().shownShop(), Furn);
    }

    // A purchase: cash, free area, used area, authority by half the area, the flag, the
    // cash sound, and the next unbought item further on.
    void buyingAnItem()
    {
        Home h;
        // Item 1 costs 550 and takes 5 metres, so both run out exactly. Halves go from 20 to 25,
        // shown as "12,5" with a decimal comma.
        h.f().money = 550;
        h.f().metr = 5;
        h.f().intellectHalves = 20;
        h.shop().activate();
        h.shop().buy();
        QCOMPARE(h.f().money, 0);
        QCOMPARE(h.f().metr, 0);
        QCOMPARE(h.f().m2, 5);
        QCOMPARE(h.game.figureText(QStringLiteral("lblIntellectD")), QStringLiteral("12,5"));
        QVERIFY(h.shop().bought(Furn, 1));
        QCOMPARE(h.fake.sounds, QList<Sound>{Sound::Cash});
        QCOMPARE(h.shop().shownNumber(), 2);
    }

    // Authority is half of everything bought plus what the races gave; a half survives
    // further purchases and a day change.
    void authorityKeepsItsHalves()
    {
        Home h;
        h.f().metr = 300;
        const int raceScore = 7;
        // Halves start at twice the race score, 14, and every purchase adds its area. At "13,5"
        // the four items total 13 metres, so the later appliance 4 adds 1 to reach "14".
        h.f().intellectHalves = 2 * raceScore;
        int area = 0;
        for (auto [s, n] : {std::pair{Appl, 3}, std::pair{Appl, 17}, std::pair{Furn, 5}, std::pair{Appl, 21}}) {
            h.buyItem(s, n);
            area += Interior::item(s, n)->area;
            QCOMPARE(h.f().intellectHalves, 2 * raceScore + area);
            QCOMPARE(h.f().m2, area);
        }
        QCOMPARE(h.game.figureText(QStringLiteral("lblIntellectD")), QStringLiteral("13,5"));
        // Hour 24, a blocked fake, three draws and room for 20 boxes let the day change run to its
        // end on the fake platform, and the odd half must survive it.
        h.game.shell().clock.hour = 24;
        h.fake.blocked = true;
        h.fake.draws({0.5, 0.5, 0.5});
        h.fake.expectBoxes(20);
        h.game.days().dayChange();
        QCOMPARE(h.game.figureText(QStringLiteral("lblIntellectD")), QStringLiteral("13,5"));
        h.buyItem(Appl, 4);
        QCOMPARE(h.game.figureText(QStringLiteral("lblIntellectD")), QStringLiteral("14"));
    }

    void interiorRefusals_data()
    {
        QTest::addColumn<Action>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // Appliance 2 costs more than 1199 and 0 free metres cannot hold it. Only the cash refusal
        // is shown, so cash is checked before area.
        QTest::newRow("cash first") << Action([](Home &h) {
            h.f().money = 1199;
            h.f().metr = 0;
            h.game.session().interior.thingIndex = 2;
        }) << "Вы не можете это купить!\rУ вас не хватает денег!" << CantBuyTitle;
        QTest::newRow("then area") << Action([](Home &h) {
            h.f().metr = 2;
            h.game.session().interior.thingIndex = 2;
        }) << "Вы не можете купить кухню/ванную/мебель! В вашем доме не хватает\rсвободного места! Купите новый дом или пристройте к нему комнату!"
           << NoSpaceTitle;
        // The requirement rows each name the kitchen or bathroom grade the item needs, and the
        // refusal text tells which one to buy.
        QTest::newRow("kettle: laminated kitchen") << Action([](Home &h) {
            h.f().cooking = QStringLiteral("Оборудованная");
        }) << "Этот чайник не подходит к вашему интерьеру.\rКупите ламинированную кухню!" << "Не подходит!";
        QTest::newRow("gas stove: laminated") << Action([](Home &h) {
            h.game.session().interior.thingIndex = 12;
        }) << "Эта газовая плита не подходит к вашему интерьеру.\rКупите ламинированную кухню!" << "Не подходит!";
        QTest::newRow("gas stove: plastic") << Action([](Home &h) {
            h.f().cooking = QStringLiteral("Ламинирован.");
            h.game.session().interior.thingIndex = 13;
        }) << "Эта газовая плита не подходит к вашему интерьеру.\rКупите пластиковую кухню!" << "Не подходит!";
        QTest::newRow("pool: luxury bathroom") << Action([](Home &h) {
            h.f().wc = QStringLiteral("Комфортная");
            h.game.session().interior.thingIndex = 25;
        }) << "Этот минибассейн не подходит к вашему интерьеру.\rКупите роскошную ванную!" << "Не подходит!";
        // The shop is switched to furniture here because the base setup below shows appliances.
        QTest::newRow("kitchen cupboard: no kitchen") << Action([](Home &h) {
            h.game.session().interior.appliances = false;
            h.game.session().interior.furnitureIndex = 19;
        }) << "Этот кухонный шкаф не подходит к вашему интерьеру.\rКупите шпоновую кухню!" << "Не подходит!";
        // The washer is checked against the bathroom grade, so even the top kitchen grade does not
        // satisfy it.
        QTest::newRow("washer: bathroom grade counts, not the kitchen's") << Action([](Home &h) {
            h.f().cooking = QStringLiteral("Пластиковая");
            h.game.session().interior.thingIndex = 15;
        }) << "Эта стиральная машина не подходит к вашему интерьеру.\rКупите обычную ванную!" << "Не подходит!";
    }
    void interiorRefusals()
    {
        QFETCH(Action, setup);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Home h;
        // Enough cash and area for any single item, with appliances shown; each row's setup then
        // overrides what its refusal needs.
        h.f().money = 10'000;
        h.f().metr = 30;
        h.game.session().interior.appliances = true;
        setup(h);
        const QString before = h.snapshot();
        h.fake.expectBoxes(1);
        h.shop().buy();
        QCOMPARE(h.fake.boxes.size(), 1);
        QCOMPARE(h.fake.boxes[0].text, text);
        QCOMPARE(h.fake.boxes[0].title, title);
        QCOMPARE(h.fake.boxes[0].style, core::mb::Exclamation);
        QCOMPARE(h.snapshot(), before);
        QVERIFY(h.fake.sounds.isEmpty());
    }

    void gradesMetAreEnough()
    {
        Home h;
        // Grades at or above an item's requirement are enough, and the used area grows by each
        // item's area: 1 + 20 + 1 + 1.
        h.f().metr = 100;
        h.f().cooking = QStringLiteral("Ламинирован.");
        h.f().wc = QStringLiteral("Роскошная");
        for (auto [s, n] : {std::pair{Appl, 1}, std::pair{Appl, 25}, std::pair{Furn, 8}, std::pair{Appl, 29}})
            h.buyItem(s, n);
        QVERIFY(h.fake.boxes.isEmpty());
        QCOMPARE(h.f().m2, 1 + 20 + 1 + 1);
    }

    void lastFurnitureLeadsToTheAppliances()
    {
        Home h;
        h.f().metr = 100;
        // Only furniture 11 is left unbought. Buying it moves the shop to appliances at 2, the
        // first unbought one since 1 is owned.
        for (int k = 1; k <= 19; ++k)
            if (k != 11)
                h.own(Furn, k);
        h.own(Appl, 1);
        h.f().cooking = QStringLiteral("Оборудованная");
        h.shop().activate();
        QCOMPARE(h.shop().shownNumber(), 11);
        h.shop().buy();
        QCOMPARE(h.shop().shop(), Appl);
        QCOMPARE(h.shop().shownNumber(), 2);
        QVERIFY(!h.shop().allBought());
    }

    // Buying everything, page by page, from a big enough house: "Всё куплено!!!".
    void buyingEverything()
    {
        Home h;
        // Fourteen rooms with both top grades leave 420 - 116 = 304 free metres, enough for all 51
        // items. The cap of 60 stops the loop if a purchase fails.
        h.f().rooms = QStringLiteral("14");
        h.f().cooking = QStringLiteral("Пластиковая");
        h.f().wc = QStringLiteral("Роскошная");
        h.f().metr = 30 * 14 - 58 - 58;   // more than a byte holds
        h.shop().activate();
        int bought = 0;
        while (!h.shop().allBought() && bought < 60) {
            h.shop().buy();
            ++bought;
            QVERIFY(h.areaHolds());
        }
        // 51 purchases are all 19 + 32 items. The 184 metres used also become 184 halves, since
        // the halves started at zero.
        QCOMPARE(bought, 51);
        QVERIFY(h.fake.boxes.isEmpty());
        QCOMPARE(h.f().m2, 184);
        QCOMPARE(h.f().metr, 30 * 14 - 116 - 184);
        QCOMPARE(h.f().intellectHalves, 184);
        QVERIFY(!h.shop().forwardEnabled());
        QVERIFY(!h.shop().backEnabled());
        // Nothing more happens.
        const QString before = h.snapshot();
        h.shop().buy();
        h.shop().chooseShop(Appl);
        h.shop().activate();
        QVERIFY(h.shop().allBought());
        // After everything is bought, buy, chooseShop and activate change nothing. The last
        // character, the shown-shop letter, is left out of the comparison.
        QCOMPARE(h.snapshot().left(before.size() - 1), before.left(before.size() - 1));
    }

    // A saved game's flags put back: the all-bought state is lifted when something is left,
    // and an item named while loading is the one shown.
    void afterLoad()
    {
        Home h;
        for (int k = 1; k <= 19; ++k)
            h.own(Furn, k);
        for (int k = 1; k <= 32; ++k)
            h.own(Appl, k);
        h.shop().activate();
        QVERIFY(h.shop().allBought());
        // Clearing two appliance flags and calling afterLoad lifts the all-bought state and shows
        // the first cleared item, 7. Forward stays on because 9 is still unbought.
        h.game.state().city.boughtItems[size_t(Interior::flagIndex(Appl, 7))] = false;
        h.game.state().city.boughtItems[size_t(Interior::flagIndex(Appl, 9))] = false;
        h.shop().afterLoad();
        QVERIFY(!h.shop().allBought());
        QCOMPARE(h.shop().shop(), Appl);
        QCOMPARE(h.shop().shownNumber(), 7);
        QVERIFY(h.shop().forwardEnabled());
        // While loading, things sets the shown index; outside a load the same call leaves it as it
        // is.
        h.game.session().loading = true;
        h.shop().things(9);
        QCOMPARE(h.shop().shownNumber(), 9);
        h.game.session().loading = false;
        h.shop().things(7);
        QCOMPARE(h.shop().shownNumber(), 9);   // outside a load the index stands
    }

    // The hostel's 30 free metres filled with furniture: the house entry of the main menu
    // opens at the next hourly check.
    void fillingTheHostelUnlocksTheHouse()
    {
        Home h;
        // The clock is enabled and menu entry 7 turned off, so only updateAccess can turn it back
        // on, once the used area reaches 30.
        h.game.shell().clock.enabled = true;
        h.game.shell().menuEnabled[7] = false;
        h.shop().activate();
        // Buying continues while at least 5 metres are free and fewer than 30 are used; the first
        // item takes 5 metres, as buyingAnItem shows.
        while (h.f().metr >= 5 && h.f().m2 < 30)
            h.shop().buy();
        h.game.menu().updateAccess();
        QCOMPARE(h.f().m2, 30);   // armchair, sofa, armchair, sofa
        QCOMPARE(h.f().metr, 0);
        QVERIFY(h.game.shell().menuEnabled[7]);
        QVERIFY(h.fake.boxes.isEmpty());
    }

    void closingPlaysTheCar()
    {
        Home h;
        // Leaving the shop hides the first taskbar entry and plays the car sound.
        h.game.shell().taskbar[0].visible = true;
        h.shop().back();
        QCOMPARE(h.fake.sounds, QList<Sound>{Sound::Car});
        QVERIFY(!h.game.shell().taskbar[0].visible);
    }
};

QTEST_GUILESS_MAIN(TestHome)
#include "test_core_home.moc"
