/*
 * Tests the computer-shop side of the game core: the fixed goods catalogue and its price lookup,
 * the hover text and picture a shop shows, which shops a car level can reach, which goods each
 * shop offers, and buying for cash or on credit. Each test builds a World, which is a Game wired
 * to a FakePlatform that records message boxes and sounds, with the computer window already opened
 * on the basement. Purchases are checked through several things: the unused list, money, the
 * shell's credit fields and the boxes the fake recorded. The credit tests then run day changes
 * through World::day so that instalments come off the card.
 */
#include "core/city/state.h"
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/game.h"
#include "core/shell/days.h"
#include "fakeplatform.h"

#include <QTest>

using core::ComputerView;
using core::Game;

namespace {

// Box titles that the tests compare with what the fake recorded. They are, in order: a purchase
// refused for lack of money, an unreachable shop, a second credit refused while one is running,
// and the explanation shown on the first credit.
const QString CantBuy = QStringLiteral("Недостаточно денег!");
const QString NoTrip = QStringLiteral("Не доехать");
const QString CreditRefused = QStringLiteral("Проблемы с оформлением кредита!");
const QString CreditExplained = QStringLiteral("Покупка в кредит");

// A running game with the computer window open on the basement.
struct World {
    // fake must be declared before game, because members are built in declaration order and game
    // is built with fake passed in. Swapping them would hand Game a platform that is not yet
    // built.
    FakePlatform fake;
    Game game{fake};

    // The defaults are money of 100000, which covers any single catalogue good since the dearest
    // is 51000, and car level 0, so only the basement is reachable. activate() runs last, so the
    // window opens with money and car already set; goodsByShop shows that it puts the view back on
    // the basement.
    explicit World(qint64 money = 100000, int car = 0)
    {
        game.figures().money = money;
        game.state().city.carLevel = car;
        pcs().activate();
    }
    // These accessors return references into the live game, so each read made after an action sees
    // the updated state.
    core::Computers &pcs() { return game.computers(); }
    const ComputerView &view() { return game.session().computerView; }
    core::Figures &f() { return game.figures(); }
    core::Shell &sh() { return game.shell(); }
    const QStringList &unused() { return game.state().computer.unused; }

    // One quiet day change, needs topped up first.
    void day()
    {
        // Tops all three needs up to 100 and sets the clock to hour 24 before dayChange runs. The
        // three 0.5 draws are queued on the fake for that change to consume.
        f().eat = f().ok = f().sex = 100;
        sh().clock.hour = 24;
        fake.draws({0.5, 0.5, 0.5});
        // Twenty boxes are declared expected so that whatever the day change shows does not trip
        // the fake's check. Answers and boxes are cleared afterwards, so later box assertions see
        // only what the test's own calls produced.
        fake.expectBoxes(20);
        game.days().dayChange();
        fake.answers.clear();
        fake.boxes.clear();
    }
    // Collects the titles of all recorded boxes in the order they were shown, so a test can
    // compare the whole sequence with one list.
    QStringList titles() const
    {
        QStringList l;
        for (const ShownBox &b : fake.boxes)
            l << b.title;
        return l;
    }
};

// Converts a UTF-8 literal to QString before the lookup, because many names are Cyrillic. A name
// that is unknown or spelled differently gives -1, as namesDifferByCaseAndAlphabet checks.
int indexOf(const char *name) { return core::catalogueIndex(QString::fromUtf8(name)); }

} // namespace

// Qt Test runs each private slot as a test. Each name_data slot fills the table that the slot of
// the same name then reads row by row with QFETCH or QTEST.
class TestComputerShops : public QObject {
    Q_OBJECT
private slots:
    // --- Catalogue ---------------------------------------------------------------------------

    void catalogue_data()
    {
        // There is one row per catalogue good, 81 in all. Indexes 0 to 29 and the notebooks 79 and
        // 80 are basement goods, while 30 to 78 are not. Every notebook row (73 to 80) has an
        // empty tag.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<bool>("basement");
        QTest::addRow("0") << 0 << QStringLiteral("Pentium IV-1700") << QStringLiteral("p3") << qint64(4000) << true;
        QTest::addRow("1") << 1 << QStringLiteral("Celeron-1000") << QStringLiteral("p1") << qint64(3000) << true;
        QTest::addRow("2") << 2 << QStringLiteral("Pentium III-500") << QStringLiteral("p1") << qint64(1400) << true;
        QTest::addRow("3") << 3 << QStringLiteral("VIA C3-733") << QStringLiteral("p1") << qint64(1000) << true;
        QTest::addRow("4") << 4 << QStringLiteral("AthlonXP 1900+") << QStringLiteral("p2") << qint64(3000) << true;
        QTest::addRow("5") << 5 << QStringLiteral("AthlonXP 1800+") << QStringLiteral("p2") << qint64(2500) << true;
        QTest::addRow("6") << 6 << QStringLiteral("AthlonXP 1700+") << QStringLiteral("p2") << qint64(2000) << true;
        QTest::addRow("7") << 7 << QStringLiteral("Duron-1000") << QStringLiteral("p2") << qint64(1200) << true;
        QTest::addRow("8") << 8 << QStringLiteral("Asus i430FX") << QStringLiteral("m111") << qint64(1100) << true;
        QTest::addRow("9") << 9 << QStringLiteral("Gigabyte GA-7VAXP") << QStringLiteral("m211") << qint64(2000) << true;
        QTest::addRow("10") << 10 << QStringLiteral("Винт на 20 GB") << QStringLiteral("k1") << qint64(2000) << true;
        QTest::addRow("11") << 11 << QStringLiteral("Винт на 5 GB") << QStringLiteral("k1") << qint64(900) << true;
        QTest::addRow("12") << 12 << QStringLiteral("Radeon 9200 SE (noname)") << QStringLiteral("v1") << qint64(2500) << true;
        QTest::addRow("13") << 13 << QStringLiteral("GeForce 5200SE (noname)") << QStringLiteral("v1") << qint64(2000) << true;
        QTest::addRow("14") << 14 << QStringLiteral("GeForce 2MX (noname)") << QStringLiteral("v1") << qint64(1000) << true;
        QTest::addRow("15") << 15 << QStringLiteral("23' ЭЛТ") << QStringLiteral("n1") << qint64(5000) << true;
        QTest::addRow("16") << 16 << QStringLiteral("19' ЭЛТ") << QStringLiteral("n1") << qint64(4000) << true;
        QTest::addRow("17") << 17 << QStringLiteral("17' ЭЛТ") << QStringLiteral("n1") << qint64(3000) << true;
        QTest::addRow("18") << 18 << QStringLiteral("15' ЭЛТ") << QStringLiteral("n1") << qint64(2000) << true;
        QTest::addRow("19") << 19 << QStringLiteral("64мб (noname)") << QStringLiteral("r1") << qint64(2000) << true;
        QTest::addRow("20") << 20 << QStringLiteral("32мб (noname)") << QStringLiteral("r1") << qint64(1000) << true;
        QTest::addRow("21") << 21 << QStringLiteral("16мб (noname)") << QStringLiteral("r1") << qint64(750) << true;
        QTest::addRow("22") << 22 << QStringLiteral("44КГЦ (noname)") << QStringLiteral("a1") << qint64(1300) << true;
        QTest::addRow("23") << 23 << QStringLiteral("22КГЦ (noname)") << QStringLiteral("a1") << qint64(1000) << true;
        QTest::addRow("24") << 24 << QStringLiteral("Mono 16КГЦ (noname)") << QStringLiteral("a1") << qint64(800) << true;
        QTest::addRow("25") << 25 << QStringLiteral("Modem 28.8 (Noname)") << QStringLiteral("d1") << qint64(2500) << true;
        QTest::addRow("26") << 26 << QStringLiteral("Modem 14.4 (Noname)") << QStringLiteral("d1") << qint64(1300) << true;
        QTest::addRow("27") << 27 << QStringLiteral("CD-Rom 36x") << QStringLiteral("i1") << qint64(2000) << true;
        QTest::addRow("28") << 28 << QStringLiteral("CD-Rom 20x") << QStringLiteral("i1") << qint64(1100) << true;
        QTest::addRow("29") << 29 << QStringLiteral("CD-Rom 5x") << QStringLiteral("i1") << qint64(700) << true;
        QTest::addRow("30") << 30 << QStringLiteral("Pentium IV-3400") << QStringLiteral("p3") << qint64(11000) << false;
        QTest::addRow("31") << 31 << QStringLiteral("Pentium IV-3000") << QStringLiteral("p3") << qint64(9000) << false;
        QTest::addRow("32") << 32 << QStringLiteral("Pentium IV-2600") << QStringLiteral("p3") << qint64(7000) << false;
        QTest::addRow("33") << 33 << QStringLiteral("Celeron-2800") << QStringLiteral("p3") << qint64(5000) << false;
        QTest::addRow("34") << 34 << QStringLiteral("AthlonXP 3200+") << QStringLiteral("p4") << qint64(8000) << false;
        QTest::addRow("35") << 35 << QStringLiteral("AthlonXP 2600+") << QStringLiteral("p4") << qint64(6500) << false;
        QTest::addRow("36") << 36 << QStringLiteral("AthlonXP 2000+") << QStringLiteral("p4") << qint64(5000) << false;
        QTest::addRow("37") << 37 << QStringLiteral("Duron-1800") << QStringLiteral("p4") << qint64(4300) << false;
        QTest::addRow("38") << 38 << QStringLiteral("Abit IC7-G") << QStringLiteral("m332") << qint64(6000) << false;
        QTest::addRow("39") << 39 << QStringLiteral("Gigabyte GA-8SIMLH") << QStringLiteral("m333") << qint64(4500) << false;
        QTest::addRow("40") << 40 << QStringLiteral("Asus P4P800") << QStringLiteral("m332") << qint64(5000) << false;
        QTest::addRow("41") << 41 << QStringLiteral("DFI NS36-TL") << QStringLiteral("m323") << qint64(4500) << false;
        QTest::addRow("42") << 42 << QStringLiteral("Chaintech CT-7NJS") << QStringLiteral("m432") << qint64(4000) << false;
        QTest::addRow("43") << 43 << QStringLiteral("Epox EP-8K9A") << QStringLiteral("m432") << qint64(3500) << false;
        QTest::addRow("44") << 44 << QStringLiteral("Iwill K7S3-N") << QStringLiteral("m422") << qint64(3000) << false;
        QTest::addRow("45") << 45 << QStringLiteral("Albatron LX400-8X") << QStringLiteral("m423") << qint64(3500) << false;
        QTest::addRow("46") << 46 << QStringLiteral("Корпус ATX") << QStringLiteral("x1") << qint64(4000) << false;
        QTest::addRow("47") << 47 << QStringLiteral("Корпус microATX") << QStringLiteral("x1") << qint64(3000) << false;
        QTest::addRow("48") << 48 << QStringLiteral("Винт на 100 GB") << QStringLiteral("k1") << qint64(4000) << false;
        QTest::addRow("49") << 49 << QStringLiteral("Винт на 80 GB") << QStringLiteral("k1") << qint64(3500) << false;
        QTest::addRow("50") << 50 << QStringLiteral("Винт на 50 GB") << QStringLiteral("k1") << qint64(3000) << false;
        QTest::addRow("51") << 51 << QStringLiteral("Radeon 9800XT") << QStringLiteral("v1") << qint64(11000) << false;
        QTest::addRow("52") << 52 << QStringLiteral("GeForce 5950 Ultra") << QStringLiteral("v1") << qint64(6000) << false;
        QTest::addRow("53") << 53 << QStringLiteral("Matrox Parhelia") << QStringLiteral("v1") << qint64(4000) << false;
        QTest::addRow("54") << 54 << QStringLiteral("Xabre 600") << QStringLiteral("v1") << qint64(3000) << false;
        QTest::addRow("55") << 55 << QStringLiteral("23' ЖК") << QStringLiteral("n1") << qint64(9000) << false;
        QTest::addRow("56") << 56 << QStringLiteral("19' ЖК") << QStringLiteral("n1") << qint64(7500) << false;
        QTest::addRow("57") << 57 << QStringLiteral("17' ЖК") << QStringLiteral("n1") << qint64(6000) << false;
        QTest::addRow("58") << 58 << QStringLiteral("15' ЖК") << QStringLiteral("n1") << qint64(4500) << false;
        QTest::addRow("59") << 59 << QStringLiteral("1гб ОЗУ") << QStringLiteral("r3") << qint64(5500) << false;
        QTest::addRow("60") << 60 << QStringLiteral("512мб ОЗУ") << QStringLiteral("r3") << qint64(4500) << false;
        QTest::addRow("61") << 61 << QStringLiteral("256мб ОЗУ") << QStringLiteral("r3") << qint64(3000) << false;
        QTest::addRow("62") << 62 << QStringLiteral("128мб ОЗУ") << QStringLiteral("r2") << qint64(2500) << false;
        QTest::addRow("63") << 63 << QStringLiteral("Aureon Space") << QStringLiteral("a1") << qint64(4000) << false;
        QTest::addRow("64") << 64 << QStringLiteral("Creative Audigy 2") << QStringLiteral("a1") << qint64(3300) << false;
        QTest::addRow("65") << 65 << QStringLiteral("M-Audio Sonica") << QStringLiteral("a1") << qint64(2500) << false;
        QTest::addRow("66") << 66 << QStringLiteral("ST Audio Media") << QStringLiteral("a1") << qint64(2000) << false;
        QTest::addRow("67") << 67 << QStringLiteral("U.S. Robotics ADSL") << QStringLiteral("d1") << qint64(16000) << false;
        QTest::addRow("68") << 68 << QStringLiteral("Zyxel Omni 56K Pro") << QStringLiteral("d1") << qint64(7000) << false;
        QTest::addRow("69") << 69 << QStringLiteral("Lucent Win 36.6") << QStringLiteral("d1") << qint64(4000) << false;
        QTest::addRow("70") << 70 << QStringLiteral("DVD-RW") << QStringLiteral("i1") << qint64(7000) << false;
        QTest::addRow("71") << 71 << QStringLiteral("DVD-Rom 52x") << QStringLiteral("i1") << qint64(3000) << false;
        QTest::addRow("72") << 72 << QStringLiteral("CD-Rom 52x") << QStringLiteral("i1") << qint64(2500) << false;
        QTest::addRow("73") << 73 << QStringLiteral("Toshiba Satellite 1955-S803") << QStringLiteral("") << qint64(51000) << false;
        QTest::addRow("74") << 74 << QStringLiteral("Sony VAIO PCG-GRV550") << QStringLiteral("") << qint64(36000) << false;
        QTest::addRow("75") << 75 << QStringLiteral("TOSHIBA Satellite 5200-801") << QStringLiteral("") << qint64(31000) << false;
        QTest::addRow("76") << 76 << QStringLiteral("ACER TM533LС") << QStringLiteral("") << qint64(26000) << false;
        QTest::addRow("77") << 77 << QStringLiteral("SONY VAIO PCG-NV200") << QStringLiteral("") << qint64(26000) << false;
        QTest::addRow("78") << 78 << QStringLiteral("ACER TM233LС") << QStringLiteral("") << qint64(21000) << false;
        QTest::addRow("79") << 79 << QStringLiteral("IBM ThinkPad T23") << QStringLiteral("") << qint64(11000) << true;
        QTest::addRow("80") << 80 << QStringLiteral("COMPAQ Armada 1750") << QStringLiteral("") << qint64(6000) << true;
    }

    void catalogue()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, tag);
        QFETCH(qint64, price);
        QFETCH(bool, basement);
        // Reads each good both by position and by name. The table therefore pins the order of the
        // catalogue as well as the name-to-index and name-to-tag lookups, and the price comes from
        // zena rather than from the Good.
        const core::Good &g = core::catalogue().at(index);
        QCOMPARE(g.name, name);
        QCOMPARE(g.tag, tag);
        QCOMPARE(core::zena(index), price);
        QCOMPARE(g.basement, basement);
        QCOMPARE(core::catalogueIndex(name), index);
        QCOMPARE(core::tagOf(name), tag);
        // about must hold at least one and at most five entries for every good.
        QVERIFY(!g.about.isEmpty() && g.about.size() <= 5);
    }

    void zenaOutsideTheCatalogueIsNothing()
    {
        // Index 80 is the last valid one. zena answers 0 for the neighbours just outside the
        // range, 81 and -1, rather than failing. The divisibility loop guarantees that index 37 at
        // 4300 gives a whole fifth of 860.
        QCOMPARE(core::catalogue().size(), 81);
        QCOMPARE(core::zena(80), qint64(6000));
        QCOMPARE(core::zena(81), qint64(0));
        QCOMPARE(core::zena(-1), qint64(0));
        // Every town price divides by five: the credit's fifth is whole.
        for (int i = 30; i <= 78; ++i)
            QCOMPARE(core::zena(i) % 5, qint64(0));
    }

    void namesDifferByCaseAndAlphabet()
    {
        // The closing letter of the two ACER names is the Cyrillic Es.
        QCOMPARE(core::catalogue()[76].name.back(), QChar(0x0421));
        QCOMPARE(core::catalogue()[78].name.back(), QChar(0x0421));
        // Lookups are exact. The two names at 76 and 78 end in Cyrillic Es, so a Latin C spelling
        // misses, and so does a lower-case first letter. notebookPicture maps the index-77 name to
        // Nb75, so a picture number is not always the catalogue index.
        QCOMPARE(core::catalogueIndex(QStringLiteral("ACER TM533LC")), -1);
        QCOMPARE(core::catalogueIndex(QStringLiteral("toshiba Satellite 1955-S803")), -1);
        QCOMPARE(core::notebookPicture(QStringLiteral("SONY VAIO PCG-NV200")), QStringLiteral("Nb75"));
        // tagOf resolves Cyrillic names as well; the first case gives x1.
        QCOMPARE(core::tagOf(QStringLiteral("Корпус microATX")), QStringLiteral("x1"));
    }

    // --- Hover texts -------------------------------------------------------------------------

    void hoverTexts_data()
    {
        // The shop column holds the enum as an int, and hoverTexts turns it back with
        // ComputerView::Shop(shop).
        QTest::addColumn<int>("shop");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("about");
        const auto Basement = int(ComputerView::Basement), World = int(ComputerView::World),
                   Centre = int(ComputerView::Centre);
        QTest::newRow("basement crt") << Basement << QStringLiteral("19' ЭЛТ") << QStringLiteral("4000 рублей сразу")
                                      << QStringLiteral("Диагональ - 19 дюймов\r\nТип - электронно-лучевая трубка");
        QTest::newRow("lcd for cash") << World << QStringLiteral("17' ЖК") << QStringLiteral("6000 рублей сразу")
                                      << QStringLiteral("Диагональ - 17 дюймов\r\nТип - Жидко-кристаллический");
        // Centre sells on credit. Its price text shows a fifth now and the same fifth each day for
        // five days: 6000 / 5 = 1200 for index 57, and 4300 / 5 = 860 for index 37. Basement and
        // World show the whole price, paid at once.
        QTest::newRow("lcd on credit") << Centre << QStringLiteral("17' ЖК")
                                       << QStringLiteral("1200 сразу + 1200/день втечение 5 дней")
                                       << QStringLiteral("Диагональ - 17 дюймов\r\nТип - Жидко-кристаллический");
        QTest::newRow("duron on credit") << Centre << QStringLiteral("Duron-1800")
                                         << QStringLiteral("860 сразу + 860/день втечение 5 дней")
                                         << QStringLiteral("Ядро - Morgan\r\nТактовая частота - 1800 МГц\r\n"
                                                           "Системная шина - 266 Мгц\r\nТип разьёма - Socket A");
        // Index 2's description starts at the clock-speed line; it lacks the line that opens the
        // index-37 text. Description lines are joined with CRLF.
        QTest::newRow("no core line") << Basement << QStringLiteral("Pentium III-500")
                                      << QStringLiteral("1400 рублей сразу")
                                      << QStringLiteral("Тактовая частота - 500 МГц\r\nСистемная шина - 100 Мгц\r\n"
                                                        "Тип разьёма - Socket 370");
        QTest::newRow("notebook") << World << QStringLiteral("ACER TM233LС") << QStringLiteral("21000 рублей сразу")
                                  << QStringLiteral("Проц - Celeron 2000 Мгц, производильность - 4 ед.\r\n"
                                                    "Память - 256мб\r\nВинчестер - 80гб, CD-Rom 52x\r\n"
                                                    "Модем - 14.4\r\nВидяха - встроенная 32мб");
    }

    void hoverTexts()
    {
        // The expected price and about strings are read straight from the current row by QTEST, so
        // only shop and name need fetching.
        QFETCH(int, shop);
        QFETCH(QString, name);
        // Car level 7 reaches every shop, so chooseShop succeeds for all rows and raises no box.
        World w(100000, 7);
        w.pcs().chooseShop(ComputerView::Shop(shop));
        // Money is copied before hovering so that the check can show hover only fills the view: it
        // takes no money and adds nothing to unused.
        const qint64 money = w.f().money;
        w.pcs().hover(core::catalogueIndex(name));
        QTEST(w.view().price, "price");
        QTEST(w.view().about, "about");
        QCOMPARE(w.f().money, money);
        QVERIFY(w.unused().isEmpty());
        // The background clears both in the buy mode.
        w.pcs().hoverBackground();
        QVERIFY(w.view().about.isEmpty() && w.view().price.isEmpty());
    }

    void notebookPictureOnlyInTheNotebookMode()
    {
        // In the World shop's buy mode, hovering notebook 78 leaves the plain Nb picture. Only
        // Notebooks mode picks each notebook's own picture (78 gives Nb76, 77 Nb75, 73 Nb73).
        // Hovering the background returns the picture to Nb and clears the text.
        World w(100000, 7);
        w.pcs().chooseShop(ComputerView::World);
        w.pcs().hover(78);
        QCOMPARE(w.view().picture, QStringLiteral("Nb"));
        w.pcs().setMode(ComputerView::Notebooks);
        w.pcs().hover(78);
        QCOMPARE(w.view().picture, QStringLiteral("Nb76"));
        w.pcs().hover(77);
        QCOMPARE(w.view().picture, QStringLiteral("Nb75"));
        w.pcs().hover(73);
        QCOMPARE(w.view().picture, QStringLiteral("Nb73"));
        w.pcs().hoverBackground();
        QCOMPARE(w.view().picture, QStringLiteral("Nb"));
        QVERIFY(w.view().about.isEmpty());
    }

    // --- Shops -------------------------------------------------------------------------------

    void townShopsNeedACar_data()
    {
        // Level 0 reaches neither town shop and level 1 reaches only Centre. Levels 2 and 7 reach
        // both.
        QTest::addColumn<int>("car");
        QTest::addColumn<bool>("world");
        QTest::addColumn<bool>("centre");
        QTest::newRow("no car") << 0 << false << false;
        QTest::newRow("zaporozhets") << 1 << false << true;
        QTest::newRow("vaz") << 2 << true << true;
        QTest::newRow("lamborghini") << 7 << true << true;
    }

    void townShopsNeedACar()
    {
        QFETCH(int, car);
        QFETCH(bool, world);
        QFETCH(bool, centre);
        // Each shop is tried in a fresh World, so a trip to one, whether it succeeds or fails,
        // leaves no shop, sound or box behind for the other.
        const std::pair<ComputerView::Shop, bool> tries[] = {{ComputerView::World, world},
                                                              {ComputerView::Centre, centre}};
        for (const auto &[shop, opens] : tries) {
            World w(100000, car);
            // A refused trip shows exactly one box, declared beforehand so that
            // VERIFY_NO_SURPRISES passes. A successful trip must show none.
            if (!opens)
                w.fake.expectBoxes(1);
            w.pcs().chooseShop(shop);
            VERIFY_NO_SURPRISES(w.fake);
            // A refused trip leaves the view on the basement and plays no sound. A successful one
            // switches the shop and plays the car sound exactly once.
            QCOMPARE(w.view().shop, opens ? shop : ComputerView::Basement);
            QCOMPARE(w.fake.sounds, opens ? QList<core::Sound>{core::Sound::Car} : QList<core::Sound>{});
            if (!opens) {
                QCOMPARE(w.fake.boxes.first().title, NoTrip);
                QCOMPARE(w.fake.boxes.first().style, core::mb::Exclamation);
                // The exclamation text differs by shop and names the lowest car that each shop
                // needs.
                QCOMPARE(w.fake.boxes.first().text,
                         shop == ComputerView::World
                             ? QStringLiteral("Чтобы доехать до магазина Кампутерный Мир, вам нужна хорошая машина (как минимум ВАЗ 2111)!")
                             : QStringLiteral("Чтобы доехать до магазина КампутерЦентрКуй, вам нужна машина (как минимум Запорожец)!"));
            }
        }
    }

    void goodsByShop()
    {
        World w(100000, 7);
        // Lists, in ascending order, the indexes 0..CatalogueSize-1 for which offered() is true in
        // the current shop.
        auto offered = [&w] {
            QList<int> l;
            for (int i = 0; i < core::CatalogueSize; ++i)
                if (w.pcs().offered(i))
                    l << i;
            return l;
        };
        // The basement offers 0..29 plus the notebooks 79 and 80, 31 goods in all.
        QList<int> basement;
        for (int i = 0; i <= 29; ++i)
            basement << i;
        basement << 79 << 80;
        QCOMPARE(offered(), basement);
        // noCasesShown is true in the basement, which offers neither case (46, 47), and false in
        // both town shops, which offer both.
        QVERIFY(w.pcs().noCasesShown());
        for (auto shop : {ComputerView::World, ComputerView::Centre}) {
            w.pcs().chooseShop(shop);
            // 49 ascending indexes running from 30 to 78 must be the whole range, so both town
            // shops offer exactly 30..78 and neither offers notebooks 79 or 80.
            const QList<int> town = offered();
            QCOMPARE(town.size(), 49);
            QCOMPARE(town.first(), 30);
            QCOMPARE(town.last(), 78);
            QVERIFY(!w.pcs().noCasesShown());
        }
        // Showing the window again is the basement again.
        w.pcs().activate();
        QCOMPARE(w.view().shop, ComputerView::Basement);
        QCOMPARE(offered(), basement);
    }

    // --- Buying --------------------------------------------------------------------------------

    void cashPurchases_data()
    {
        QTest::addColumn<int>("shop");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<bool>("bought");
        // Each pair of rows sits on a boundary: the exact price buys and one unit short refuses. A
        // credit buy in Centre needs only the fifth, so 8000 / 5 = 1600 buys and 1599 does not.
        QTest::newRow("basement, exact") << int(ComputerView::Basement) << indexOf("19' ЭЛТ") << qint64(4000) << true;
        QTest::newRow("basement, short") << int(ComputerView::Basement) << indexOf("19' ЭЛТ") << qint64(3999) << false;
        QTest::newRow("world, exact") << int(ComputerView::World) << indexOf("AthlonXP 3200+") << qint64(8000) << true;
        QTest::newRow("world, short") << int(ComputerView::World) << indexOf("AthlonXP 3200+") << qint64(7999) << false;
        QTest::newRow("credit, a fifth") << int(ComputerView::Centre) << indexOf("AthlonXP 3200+") << qint64(1600) << true;
        QTest::newRow("credit, short") << int(ComputerView::Centre) << indexOf("AthlonXP 3200+") << qint64(1599) << false;
    }

    void cashPurchases()
    {
        QFETCH(int, shop);
        QFETCH(int, index);
        QFETCH(qint64, money);
        QFETCH(bool, bought);
        World w(money, 7);
        // Car level 7 lets every row's shop open, so the test reaches buy() in the chosen shop.
        w.pcs().chooseShop(ComputerView::Shop(shop));
        // Drops the car sound from the trip, so the sound check below sees only the purchase.
        w.fake.sounds.clear();
        const bool credit = shop == int(ComputerView::Centre);
        // A refused buy shows the not-enough-money box. A credit buy shows the explanation,
        // because this is the first credit in a fresh World. A cash buy shows nothing.
        if (!bought || credit)
            w.fake.expectBoxes(1);
        w.pcs().buy(index);
        VERIFY_NO_SURPRISES(w.fake);
        if (!bought) {
            // A refusal changes nothing: money stays the same, unused stays empty and no
            // instalment is set.
            QCOMPARE(w.titles(), QStringList{CantBuy});
            QCOMPARE(w.f().money, money);
            QVERIFY(w.unused().isEmpty());
            QCOMPARE(w.sh().shopCreditInstalment, 0);
            return;
        }
        QCOMPARE(w.fake.sounds, QList<core::Sound>{core::Sound::Cash});
        QCOMPARE(w.unused(), QStringList{core::catalogue()[index].name});
        // A cash buy takes the whole price. A credit buy takes the fifth now, stores it as the
        // daily instalment and sets cardOverdrawn to 1. For example, an 8000 good leaves money -
        // 1600 with an instalment of 1600.
        QCOMPARE(w.f().money, money - (credit ? core::zena(index) / 5 : core::zena(index)));
        QCOMPARE(w.sh().shopCreditInstalment, credit ? int(core::zena(index) / 5) : 0);
        QCOMPARE(w.sh().cardOverdrawn, credit ? 1 : 0);
    }

    void buyingNeverFits()
    {
        World w;
        w.pcs().buy(indexOf("CD-Rom 5x"));
        w.pcs().buy(indexOf("Винт на 5 GB"));
        // Each buy appends the good's name to unused, duplicates included, while the installed
        // parts stay at startSlots.
        w.pcs().buy(indexOf("CD-Rom 5x"));
        QCOMPARE(w.unused(), (QStringList{QStringLiteral("CD-Rom 5x"), QStringLiteral("Винт на 5 GB"),
                                          QStringLiteral("CD-Rom 5x")}));
        QCOMPARE(w.game.state().computer.parts, core::startSlots());
        // A good the shop does not show cannot be bought.
        w.pcs().buy(indexOf("DVD-RW"));
        // Index 70 is a town-only good, so the basement does not offer it and buy adds nothing.
        QCOMPARE(w.unused().size(), 3);
    }

    void creditExplainedOnceARun()
    {
        // Car level 1 is enough to reach Centre, the credit shop.
        World w(100000, 1);
        w.pcs().chooseShop(ComputerView::Centre);
        w.fake.expectBoxes(1);
        w.pcs().buy(indexOf("Корпус ATX"));
        QCOMPARE(w.titles(), QStringList{CreditExplained});
        QCOMPARE(w.fake.boxes.first().style, core::mb::Information);
        QCOMPARE(w.fake.boxes.first().text,
                 QStringLiteral("Вы купили комплектующую (монитор/ноутбук/корпус) в кредит: теперь с вашей кредитной карты будет сниматься ежедневно определённая сумма денег в течение пяти дней.\r\n\r\nЕсли через 6 дней вы не оплатите кредит (то есть на вашей кредитной карте останется минус), то вся минусовая сумма с кредитки будет переведена на долг в банке!"));
        // Five day changes pay off the 4000 case at 800 a day. Without them the second credit
        // would be refused as a running one, as creditThroughTheDays shows.
        for (int d = 0; d < 5; ++d)
            w.day();
        w.fake.boxes.clear();
        // The second credit buy shows no box at all, because the explanation appears only for the
        // first credit in a game; the purchase still goes through.
        w.pcs().buy(indexOf("Корпус ATX"));
        VERIFY_NO_SURPRISES(w.fake);
        QVERIFY(w.fake.boxes.isEmpty());
        QCOMPARE(w.unused().size(), 2);
    }

    // The down payment, then a fifth off the card at each of the next five day changes; a
    // new credit is refused until the fifth is taken, and allowed on that day with its own
    // fifth.
    void creditThroughTheDays()
    {
        World w(100000, 1);
        // The down payment comes out of money, while each later instalment comes out of webMoney,
        // which is why it is given its own starting balance.
        w.f().webMoney = 20000;
        w.pcs().chooseShop(ComputerView::Centre);
        w.fake.expectBoxes(1);
        w.pcs().buy(indexOf("AthlonXP 3200+"));   // 8000: 1600 a day
        QCOMPARE(w.f().money, qint64(100000 - 1600));
        w.fake.boxes.clear();

        // Tracks the expected card balance: 20000, then 18400, 16800 and onward down to 12000
        // after the fifth day change.
        qint64 card = 20000;
        for (int d = 1; d <= 5; ++d) {
            // On days 1 to 4, before that day's change, a second credit is refused with one box
            // and no money is taken. After change d, shopCreditDays equals d.
            if (d < 5) {
                w.fake.expectBoxes(1);
                const qint64 money = w.f().money;
                w.pcs().buy(indexOf("Корпус ATX"));
                QCOMPARE(w.titles(), QStringList{CreditRefused});
                QCOMPARE(w.fake.boxes.first().text,
                         QStringLiteral("Вам отказали в ещё одном кредите, поскольку вы не рассчитались с первым"));
                QCOMPARE(w.f().money, money);
                w.fake.boxes.clear();
            }
            w.day();
            card -= 1600;
            QCOMPARE(w.f().webMoney, card);
            QCOMPARE(w.sh().shopCreditDays, d);
        }
        // Paid off today: a new credit runs with the new price's fifth.
        w.pcs().buy(indexOf("Корпус microATX"));   // 3000: 600 a day
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.sh().shopCreditInstalment, 600);
        QCOMPARE(w.sh().shopCreditDays, 0);
        // Five more changes leave 12000 - 5 × 600 = 9000 on the card.
        for (int d = 1; d <= 5; ++d) {
            w.day();
            card -= 600;
            QCOMPARE(w.f().webMoney, card);
        }
        // A sixth change takes nothing and clears both credit fields, so the card stays at 9000.
        w.day();
        QCOMPARE(w.f().webMoney, card);
        QCOMPARE(w.sh().shopCreditInstalment, 0);
        QCOMPARE(w.sh().shopCreditDays, 0);
    }
};

// QTEST_GUILESS_MAIN builds main with only a QCoreApplication. The moc include that follows
// supplies the Q_OBJECT code for a class declared in this cpp.
QTEST_GUILESS_MAIN(TestComputerShops)
#include "test_core_computershops.moc"
