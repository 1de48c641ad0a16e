/*
 * Tests the rules of the computer window over a new game's computer: fitting parts in assembly
 * mode, rating, selling and leaving. World owns a FakePlatform and a Game built on it. It switches
 * the window to assembly mode and clears any start sounds. Its fit() helper appends a part to the
 * unused list, selects the slot and the entry, runs Computers::fit and returns the title of any
 * refusal box. Other tests write captions straight into pc().parts by slot number, set the bus,
 * voltage and timings, and then call rate, sell or leave. They check computer fields, figure
 * texts, view flags and the sounds and boxes the fake recorded.
 */
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/computer/rating.h"
#include "core/game.h"
#include "fakeplatform.h"

#include <QTest>

using core::ComputerView;
using core::Game;
namespace slot = core::slot;

namespace {

// These are the titles of the refusal boxes that fit() returns.
const QString NotHere = QStringLiteral("Не запихать!");
const QString Incompatible = QStringLiteral("Несовместимость!");
const QString NowhereTitle = QStringLiteral("Некуда сувать!");
const QString NoCase = QStringLiteral("Нельзя!");

// The computer window in its assembly mode over a new game's computer.
struct World {
    FakePlatform fake;
    // Members are built in declaration order, so fake already exists when the game is constructed
    // with it.
    Game game{fake};

    World()
    {
        pcs().setMode(ComputerView::Assembly);
        // Clearing the sounds means each test sees only the sounds caused by its own actions.
        fake.sounds.clear();
    }
    core::Computers &pcs() { return game.computers(); }
    core::Computer &pc() { return game.state().computer; }
    const ComputerView &view() { return game.session().computerView; }
    // Writing through this reference changes a slot directly, without any fitting rule.
    QString &at(int i) { return pc().parts[size_t(i)]; }

    // Puts a name in the list, selects it and fits it into a slot; returns the title of
    // the refusal, empty when it went in.
    QString fit(const QString &name, int label)
    {
        pc().unused.append(name);
        pcs().clickSlot(label);
        // The last index is the name just appended.
        pcs().selectUnused(int(pc().unused.size() - 1));
        // The box list is cleared so that first() in the callers refers to this fit's box.
        // Leftover answers are dropped afterwards so none carries over to the next call.
        fake.boxes.clear();
        fake.expectBoxes(1);
        pcs().fit();
        fake.answers.clear();
        return fake.boxes.isEmpty() ? QString() : fake.boxes.first().title;
    }
    // A board and case of a kind, fitted the way the player would.
    void desktop(const QString &box, const QString &board)
    {
        // The case goes in first; a board fitted into it then moves the other parts into the list,
        // which is cleared so tests start from bare slots.
        QCOMPARE(fit(box, slot::Case), QString());
        QCOMPARE(fit(board, slot::Board), QString());
        pc().unused.clear();
    }
};

// Converts UTF-8 literals, many of them Cyrillic, into a QStringList explicitly.
QStringList names(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *n : l)
        out << QString::fromUtf8(n);
    return out;
}

// These are the start computer's five parts in the order they reach the unused list when the board
// comes out.
const QStringList StartParts = names({"486-ой", "13' ЭЛТ", "Неизв. видяха", "Винт на 500мб", "8мб (noname)"});

} // namespace

class TestComputerParts : public QObject {
    Q_OBJECT
private slots:
    // --- Fitting -------------------------------------------------------------------------------

    // What happens when a part goes into a slot of the start computer (a board "m111" in
    // "Корпус AT") or of a computer whose board was taken out.
    void fitting_data()
    {
        // label is the slot clicked, and an empty refusal means the part went in. Labels 14 and 15
        // are not slots, but both rows still place a board.
        QTest::addColumn<bool>("noBoard");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("refusal");
        auto row = [](const char *tag, bool noBoard, const char *part, int label, const QString &refusal) {
            QTest::newRow(tag) << noBoard << QString::fromUtf8(part) << label << refusal;
        };
        row("cpu of another class replaces", false, "Pentium IV-1700", slot::Cpu, Incompatible);
        row("cpu of the same class", false, "Celeron-1000", slot::Cpu, QString());
        row("disk into memory", false, "Винт на 5 GB", slot::Ram1 + 1, NotHere);
        row("memory of the board's class", false, "64мб (noname)", slot::Ram1 + 2, QString());
        row("memory of another class", false, "128мб ОЗУ", slot::Ram1 + 3, Incompatible);
        row("memory replaces memory", false, "16мб (noname)", slot::Ram1, QString());
        row("atx board in an AT case", false, "Abit IC7-G", slot::Board, NoCase);
        row("board by the south bridge", false, "Asus i430FX", 14, QString());
        row("board by the north bridge", false, "Gigabyte GA-7VAXP", 15, QString());
        row("drive", false, "CD-Rom 5x", slot::Drive, QString());
        row("drive without a board", true, "CD-Rom 5x", slot::Drive, NowhereTitle);
        row("modem without a board", true, "Modem 14.4 (Noname)", slot::Modem, NowhereTitle);
        row("modem", false, "Modem 14.4 (Noname)", slot::Modem, QString());
        row("sound", false, "22КГЦ (noname)", slot::Sound, QString());
        row("second disk", false, "Винт на 20 GB", slot::Disk2, QString());
        row("monitor for a monitor", false, "17' ЭЛТ", slot::Monitor, QString());
        row("monitor without a board", true, "17' ЭЛТ", slot::Monitor, NowhereTitle);
        row("no name", false, "Утюг", slot::Video, NotHere);
        row("video into the case", false, "GeForce 2MX (noname)", slot::Case, NotHere);
    }

    void fitting()
    {
        QFETCH(bool, noBoard);
        QFETCH(QString, part);
        QFETCH(int, label);
        QFETCH(QString, refusal);
        World w;
        // With the board slot emptied, the drive, modem and monitor rows are refused with
        // NowhereTitle.
        if (noBoard)
            w.at(slot::Board) = core::emptySlot(slot::Board);
        // Labels 14 and 15 are checked against the board slot.
        const int target = (label == 14 || label == 15) ? slot::Board : label;
        const QString before = w.at(target);
        QCOMPARE(w.fit(part, label), refusal);
        VERIFY_NO_SURPRISES(w.fake);
        // A refused part leaves the slot as it was, stays alone and still selected in the list,
        // and makes no sound.
        if (!refusal.isEmpty()) {
            QCOMPARE(w.at(target), before);
            QCOMPARE(w.pc().unused, QStringList{part});
            QVERIFY(w.view().fitEnabled);   // the part stays selected
            QVERIFY(w.fake.sounds.isEmpty());
            return;
        }
        // An accepted part fills the slot, plays Cheats first and disables both fit and sell.
        QCOMPARE(w.at(target), part);
        QCOMPARE(w.fake.sounds.first(), core::Sound::Cheats);
        QVERIFY(!w.view().fitEnabled && !w.view().sellEnabled);
        // A new board puts the old board into the list, followed by StartParts, and leaves the CPU
        // slot empty. When an occupied slot other than the modem is replaced, only the old part
        // returns to the list. In every other case the list ends up empty.
        if (target == slot::Board) {
            // A new board takes everything out but board and case.
            QCOMPARE(w.pc().unused, QStringList{QStringLiteral("Неизв. мать")} + StartParts);
            QCOMPARE(w.at(slot::Cpu), core::emptySlot(slot::Cpu));
        } else if (!core::isEmptyCaption(before) && target != slot::Modem) {
            QCOMPARE(w.pc().unused, QStringList{before});
        } else {
            QVERIFY(w.pc().unused.isEmpty());
        }
    }

    // This test starts from an ATX desktop with empty slots. The AthlonXP and 128мб memory are
    // refused with their own messages, while 512мб fits. The monitor is refused until the video
    // card is in. The Pentium IV-3000 then sets the bus to 800, the clock to 3000 and the base bus
    // to 800.
    void emptySlotRules()
    {
        World w;
        w.desktop(QStringLiteral("Корпус ATX"), QStringLiteral("Asus P4P800"));   // m332
        QCOMPARE(w.fit(QStringLiteral("AthlonXP 3200+"), slot::Cpu), Incompatible);
        QCOMPARE(w.fake.boxes.first().text,
                 QStringLiteral("Данный процессор несовместим с вашей материнской платой!"));
        QCOMPARE(w.fit(QStringLiteral("128мб ОЗУ"), slot::Ram1), Incompatible);
        QCOMPARE(w.fake.boxes.first().text,
                 QStringLiteral("Ваша материнская плата не поддерживает такой тип памяти!"));
        QCOMPARE(w.fit(QStringLiteral("512мб ОЗУ"), slot::Ram1), QString());
        QCOMPARE(w.fit(QStringLiteral("17' ЖК"), slot::Monitor), NowhereTitle);
        QCOMPARE(w.fake.boxes.first().text,
                 QStringLiteral("Вам некуда присоединить монитор!\n\nСначала поставьте видяху!"));
        QCOMPARE(w.fit(QStringLiteral("Xabre 600"), slot::Video), QString());
        QCOMPARE(w.fit(QStringLiteral("17' ЖК"), slot::Monitor), QString());
        QCOMPARE(w.fit(QStringLiteral("Pentium IV-3000"), slot::Cpu), QString());
        QCOMPARE(w.pc().cpuFsb, 800);
        QCOMPARE(w.pc().cpuClock, 3000);
        QCOMPARE(w.pc().cpuFsbBase, 800);
    }

    // Changing the case puts the old case and board into the list ahead of StartParts and leaves
    // the board slot captioned empty. An AT board clicked through label 6 is then refused with
    // NoCase. Fitting a modem resets modemFirmware from 2 to 0.
    void caseChangeTakesTheBoardOut()
    {
        World w;
        w.pc().modemFirmware = 2;
        QCOMPARE(w.fit(QStringLiteral("Корпус ATX"), slot::Case), QString());
        QCOMPARE(w.pc().unused, QStringList({QStringLiteral("Корпус AT"), QStringLiteral("Неизв. мать")}) + StartParts);
        QCOMPARE(w.at(slot::Board), QStringLiteral("Мать (нет)"));
        QCOMPARE(w.fit(QStringLiteral("Abit IC7-G"), slot::Board), QString());
        QCOMPARE(w.fit(QStringLiteral("Asus i430FX"), 6), NoCase);
        QCOMPARE(w.fake.boxes.first().text,
                 QStringLiteral("Данный корпус не подходит для этой материнской платы или у вас вообще нет корпуса"));
        QCOMPARE(w.fit(QStringLiteral("Zyxel Omni 56K Pro"), slot::Modem), QString());
        QCOMPARE(w.pc().modemFirmware, 0);
    }

    // A notebook is fitted through the CPU label. It empties every slot and sends StartParts to
    // the list first, followed by the case and board, the reverse of a case change. It is rated at
    // bus 25: a total of 1455 is 1455 / 1440, which rounds down to 1 point.
    void notebookReplacesTheDesktop()
    {
        World w;
        QCOMPARE(w.fit(QStringLiteral("COMPAQ Armada 1750"), slot::Cpu), QString());
        QCOMPARE(w.pc().notebook, QStringLiteral("COMPAQ Armada 1750"));
        QCOMPARE(w.pc().unused, StartParts + QStringList({QStringLiteral("Корпус AT"), QStringLiteral("Неизв. мать")}));
        for (int i = 0; i < core::SlotCount; ++i)
            QCOMPARE(w.at(i), core::emptySlot(i));
        // Rated at the notebook's own bus and voltage.
        QCOMPARE(w.pc().cpuFsb, 25);
        QCOMPARE(w.pc().powerTotal, 1455);
        QCOMPARE(w.game.figureText(QStringLiteral("lblPD")), QStringLiteral("1 балл"));
        QCOMPARE(w.game.figureText(QStringLiteral("lblModD")), QStringLiteral("Modem 28.8 (Noname)"));
        QCOMPARE(w.game.figureText(QStringLiteral("lblPrD")), QStringLiteral("CD-Rom 52x"));
        // No desktop part goes in while it is there; it comes out into the list.
        w.pcs().selectUnused(0);
        QVERIFY(!w.view().fitEnabled);
        QVERIFY(w.view().sellEnabled);
        w.pcs().removeNotebook();
        QVERIFY(w.pc().notebook.isEmpty());
        QCOMPARE(w.pc().unused.last(), QStringLiteral("COMPAQ Armada 1750"));
        QCOMPARE(w.game.figureText(QStringLiteral("lblPD")), QStringLiteral("0 баллов"));
    }

    // An overclocked processor swapped for another is rated at the new one's nominal bus.
    void swapOfAnOverclockedProcessor()
    {
        World w;
        w.desktop(QStringLiteral("Корпус ATX"), QStringLiteral("Chaintech CT-7NJS"));   // m432
        // With the Athlon at bus 760 and 2.6 V, the total has a 3156 and a 300 term. After the
        // swap to the Duron, those two terms give way to 1800, while the 15 and 2304 terms stay.
        // The bus returns to 266, and the Athlon goes to the list.
        QCOMPARE(w.fit(QStringLiteral("AthlonXP 3200+"), slot::Cpu), QString());
        w.pc().cpuFsb = 760;
        w.pc().cpuVoltage = 2.6;
        w.pcs().rate();
        QCOMPARE(w.pc().powerTotal, 15 + 3156 + 300 + 2304);
        QCOMPARE(w.fit(QStringLiteral("Duron-1800"), slot::Cpu), QString());
        QCOMPARE(w.pc().cpuFsb, 266);
        QCOMPARE(w.pc().powerTotal, 15 + 1800 + 2304);
        QCOMPARE(w.pc().unused, QStringList{QStringLiteral("AthlonXP 3200+")});
    }

    // --- Rating --------------------------------------------------------------------------------

    void rating_data()
    {
        // Each part is written as "slot=name" and is split at '=' in rating(). The timings are
        // four values written into ramTiming.
        QTest::addColumn<QStringList>("parts");   // slot=name
        QTest::addColumn<QString>("notebook");
        QTest::addColumn<int>("fsb");
        QTest::addColumn<double>("volts");
        QTest::addColumn<QList<int>>("timings");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        // Default sums to 17 and Tight to 13. Against Tight, timing sums of 12 and 17 cost 4 ×
        // 414, 15 costs 4 × 114, 19 costs 4 × 614 and 21 costs 4 × 814. For example, 11535 − 1656
        // = 9879, and 9879 / 1440 rounds down to 6 points.
        const QList<int> Default{3, 3, 8, 3}, Tight{2, 3, 6, 2};
        const QStringList Best = names({"0=AthlonXP 3200+", "1=23' ЖК", "2=Radeon 9800XT", "6=Abit IC7-G",
                                        "7=1гб ОЗУ", "8=1гб ОЗУ", "9=1гб ОЗУ", "10=1гб ОЗУ",
                                        "11=Aureon Space"});
        QStringList pentium = Best;
        pentium[0] = QStringLiteral("0=Pentium IV-3400");
        QTest::newRow("start computer") << QStringList() << "" << 10 << 1.35 << Default << 15 << "0 баллов";
        QTest::newRow("486 at 1.41 V") << QStringList() << "" << 10 << 1.41 << Default << 65 << "0 баллов";
        QTest::newRow("best athlon") << Best << "" << 760 << 2.5 << Tight << 11535 << "8 баллов";
        QTest::newRow("best pentium") << pentium << "" << 880 << 2.5 << Tight << 11535 << "8 баллов";
        QTest::newRow("best at default timings") << Best << "" << 760 << 2.5 << Default << 11535 - 4 * 414 << "6 баллов";
        QTest::newRow("timing sum 12") << Best << "" << 760 << 2.5 << QList<int>{1, 1, 9, 1} << 11535 - 4 * 414 << "6 баллов";
        QTest::newRow("timing sum 15") << Best << "" << 760 << 2.5 << QList<int>{2, 3, 8, 2} << 11535 - 4 * 114 << "7 баллов";
        QTest::newRow("timing sum 19") << Best << "" << 760 << 2.5 << QList<int>{4, 4, 8, 3} << 11535 - 4 * 614 << "6 баллов";
        QTest::newRow("timing sum 21") << Best << "" << 760 << 2.5 << QList<int>{4, 4, 9, 4} << 11535 - 4 * 814 << "5 баллов";
        QTest::newRow("8mb at sum 22 counts 0") << QStringList() << "" << 10 << 1.35 << QList<int>{4, 4, 10, 4} << 15 << "0 баллов";
        // The AthlonXP 1900+ rows give 1530 at bus 292, 1500 at 318, 1550 at 344, 1580 at 448 and
        // 1500 above 500.
        QTest::newRow("athlon 1900 at 292") << names({"0=AthlonXP 1900+"}) << "" << 292 << 1.35 << Default << 15 + 1530 << "1 балл";
        QTest::newRow("athlon 1900 at 318") << names({"0=AthlonXP 1900+"}) << "" << 318 << 1.35 << Default << 15 + 1500 << "1 балл";
        QTest::newRow("athlon 1900 at 344") << names({"0=AthlonXP 1900+"}) << "" << 344 << 1.35 << Default << 15 + 1550 << "1 балл";
        QTest::newRow("athlon 1900 at 448") << names({"0=AthlonXP 1900+"}) << "" << 448 << 1.35 << Default << 15 + 1580 << "1 балл";
        QTest::newRow("athlon 1900 above 500") << names({"0=AthlonXP 1900+"}) << "" << 501 << 1.35 << Default << 15 + 1500 << "1 балл";
        QTest::newRow("p4 3000 at exactly 2 V") << names({"0=Pentium IV-3000"}) << "" << 800 << 2.0 << Default << 15 + 2800 + 50 << "1 балл";
        QTest::newRow("two points") << names({"0=Pentium IV-3000", "6=Asus i430FX"}) << "" << 800 << 1.35 << Default << 3015 << "2 балла";
        QTest::newRow("best toshiba") << QStringList() << "Toshiba Satellite 1955-S803" << 500 << 1.9 << Tight << 10080 + 15 + 100 + 100 + 250 << "7 баллов";
        // At a timing sum of 22 the Toshiba loses 400, while the start computer's 8мб stays at 15.
        QTest::newRow("toshiba at sum 22") << QStringList() << "Toshiba Satellite 1955-S803" << 400 << 1.35 << QList<int>{4, 4, 10, 4} << 10080 + 15 - 400 << "6 баллов";
        QTest::newRow("compaq nominal") << QStringList() << "COMPAQ Armada 1750" << 25 << 1.35 << Default << 1455 << "1 балл";
        QTest::newRow("ibm tuned") << QStringList() << "IBM ThinkPad T23" << 200 << 1.59 << Tight << 4320 + 15 + 100 + 80 + 100 << "3 балла";
    }

    void rating()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, notebook);
        QFETCH(int, fsb);
        QFETCH(double, volts);
        QFETCH(QList<int>, timings);
        World w;
        for (const QString &p : parts)
            w.at(p.section(QLatin1Char('='), 0, 0).toInt()) = p.section(QLatin1Char('='), 1);
        w.pc().notebook = notebook;
        w.pc().cpuFsb = fsb;
        w.pc().cpuVoltage = volts;
        for (int i = 0; i < 4; ++i)
            w.pc().ramTiming[size_t(i)] = timings[i];
        w.pcs().rate();
        QTEST(w.pc().powerTotal, "total");
        QTEST(w.game.figureText(QStringLiteral("lblPD")), "text");
        QFETCH(int, total);
        // The bar shows the remainder past whole multiples of 1440, and one lamp lights per whole
        // 1440. For example, 11535 gives 8 lamps and a bar of 15.
        QCOMPARE(w.pcs().barWidth(), total % 1440);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(w.pcs().lampOn(i), i < total / 1440);
    }

    // Ten steps of 0.03 from 1.35 make 1.65, inside the Pentium IV-1700's first band.
    void voltageStepsAreDecimal()
    {
        World w;
        w.at(slot::Cpu) = QStringLiteral("Pentium IV-1700");
        double v = 1.35;
        for (int i = 0; i < 10; ++i)
            v += 0.03;
        // Ten binary additions of 0.03 do not land exactly on 1.65, yet the rating still adds the
        // 50 for that band.
        QVERIFY(v != 1.65);
        w.pc().cpuVoltage = v;
        w.pcs().rate();
        QCOMPARE(w.pc().powerTotal, 15 + 1700 + 50);
    }

    // --- Selling -------------------------------------------------------------------------------

    void selling_data()
    {
        // The price text is the value followed by the same words, and an unknown name sells for 0.
        QTest::addColumn<QString>("part");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("price");
        QTest::newRow("486") << "486-ой" << qint64(100) << "100 рублей сразу";
        QTest::newRow("board") << "Неизв. мать" << qint64(200) << "200 рублей сразу";
        QTest::newRow("crt") << "13' ЭЛТ" << qint64(800) << "800 рублей сразу";
        QTest::newRow("disk") << "Винт на 500мб" << qint64(500) << "500 рублей сразу";
        QTest::newRow("pentium") << "Pentium IV-3000" << qint64(4500) << "4500 рублей сразу";
        QTest::newRow("16mb") << "16мб (noname)" << qint64(375) << "375 рублей сразу";
        QTest::newRow("toshiba") << "Toshiba Satellite 1955-S803" << qint64(25500) << "25500 рублей сразу";
        QTest::newRow("unknown") << "Утюг" << qint64(0) << "0 рублей сразу";
    }

    void selling()
    {
        QFETCH(QString, part);
        QFETCH(qint64, value);
        World w;
        // The part sits between two identical entries, so the result shows that only index 1 was
        // removed.
        w.pc().unused = QStringList{QStringLiteral("CD-Rom 5x"), part, QStringLiteral("CD-Rom 5x")};
        w.pcs().selectUnused(1);
        QTEST(w.view().price, "price");
        const qint64 money = w.game.figures().money;
        w.pcs().sell();
        QCOMPARE(w.game.figures().money, money + value);
        QCOMPARE(w.pc().unused, QStringList({QStringLiteral("CD-Rom 5x"), QStringLiteral("CD-Rom 5x")}));
        // A sale plays Cash alone, then clears the price and disables sell.
        QCOMPARE(w.fake.sounds, QList<core::Sound>{core::Sound::Cash});
        QVERIFY(w.view().price.isEmpty() && !w.view().sellEnabled);
    }

    void sellingTheAtCaseAsksFirst()
    {
        // Cancel keeps the case and leaves sell enabled. OK pays 200 and empties the list. Both
        // answers get the same question box.
        for (int answer : {core::mb::AnswerCancel, core::mb::AnswerOk}) {
            World w;
            w.pc().unused = QStringList{QStringLiteral("Корпус AT")};
            w.pcs().selectUnused(0);
            const qint64 money = w.game.figures().money;
            w.fake.answer(answer);
            w.pcs().sell();
            VERIFY_NO_SURPRISES(w.fake);
            QCOMPARE(w.fake.boxes.first().title, QStringLiteral("Вы уверены?"));
            QCOMPARE(w.fake.boxes.first().style, core::mb::OkCancel | core::mb::Question);
            QCOMPARE(w.fake.boxes.first().text,
                     QStringLiteral("Вы не сможете больше купить AT'шный корпус, если продадите этот!\r\n\r\nВсё равно продать?"));
            const bool sold = answer == core::mb::AnswerOk;
            QCOMPARE(w.game.figures().money, money + (sold ? 200 : 0));
            QCOMPARE(w.pc().unused.isEmpty(), sold);
            QCOMPARE(w.view().sellEnabled, !sold);
        }
    }

    void catalogueEntryInTheBuyModeDoesNothing()
    {
        World w;
        // In Buy mode, the entry at index 0 shows no price and cannot be sold. The 486 at index 1
        // can be sold but not fitted, and shows its clock speed.
        w.pcs().setMode(ComputerView::Buy);
        w.pc().unused = QStringList{QStringLiteral("CD-Rom 5x"), QStringLiteral("486-ой")};
        w.pcs().selectUnused(0);
        QVERIFY(!w.view().sellEnabled && w.view().price.isEmpty());
        w.pcs().selectUnused(1);
        QVERIFY(w.view().sellEnabled && !w.view().fitEnabled);
        QCOMPARE(w.view().about, QStringLiteral("Тактовая частота - 50 МГц"));
    }

    // --- Leaving -------------------------------------------------------------------------------

    void leaving_data()
    {
        // os is written to osCode, refusal is the expected box title (empty means leave()
        // succeeds), and free is the lblDiscD text after leaving.
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("notebook");
        QTest::addColumn<int>("os");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("free");
        QTest::newRow("start computer") << QStringList() << "" << 0 << "" << "0,5";
        QTest::newRow("no memory") << names({"7=Память (нет)"}) << "" << 0 << "Нельзя продолжить" << "";
        QTest::newRow("memory in 10, disk in 4")
            << names({"7=Память (нет)", "10=8мб (noname)", "3=Винт (нет)", "4=Винт на 80 GB"}) << "" << 0 << "" << "80";
        QTest::newRow("no video") << names({"2=Видяха (нет)"}) << "" << 0 << "Нельзя продолжить" << "";
        QTest::newRow("small disk") << QStringList() << "" << 1 << "Все программы не помещаются!" << "";
        QTest::newRow("notebook, empty desktop")
            << names({"0=Процессор (нет)", "6=Мать (нет)", "3=Винт (нет)"}) << "COMPAQ Armada 1750" << 4 << "" << "55";
    }

    void leaving()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, notebook);
        QFETCH(int, os);
        QFETCH(QString, refusal);
        World w;
        for (const QString &p : parts)
            w.at(p.section(QLatin1Char('='), 0, 0).toInt()) = p.section(QLatin1Char('='), 1);
        w.pc().notebook = notebook;
        w.pc().osCode = os;
        w.game.figures().money = 100;
        w.game.figures().webMoney = 50;
        // Cancel first: nothing moves; then OK: the card pays.
        w.fake.answer(core::mb::AnswerCancel);
        const bool left = w.pcs().leave();
        QCOMPARE(left, refusal.isEmpty());
        if (left) {
            QTEST(w.game.figureText(QStringLiteral("lblDiscD")), "free");
            QCOMPARE(w.fake.sounds, QList<core::Sound>{core::Sound::Command});
            return;
        }
        QCOMPARE(w.fake.boxes.first().title, refusal);
        QCOMPARE(w.game.figures().money, qint64(100));
        // Answering OK still keeps leave() false. The card then moves 2000 for "Нельзя продолжить"
        // or 1000 for the disk refusal from webMoney into money, for example 50 − 2000 = −1950,
        // and sets cardOverdrawn to 1.
        w.fake.answer(core::mb::AnswerOk);
        QVERIFY(!w.pcs().leave());
        VERIFY_NO_SURPRISES(w.fake);
        const qint64 amount = refusal == QStringLiteral("Нельзя продолжить") ? 2000 : 1000;
        QCOMPARE(w.game.figures().money, 100 + amount);
        QCOMPARE(w.game.figures().webMoney, 50 - amount);
        QCOMPARE(w.game.shell().cardOverdrawn, 1);
        QCOMPARE(w.fake.boxes.first().style,
                 amount == 2000 ? core::mb::OkCancel | core::mb::Question
                                : core::mb::OkCancel | core::mb::DefaultNo | core::mb::Critical);
    }

    void diskRoomCountsTheSoftware()
    {
        World w;
        w.pc().notebook = QStringLiteral("COMPAQ Armada 1750");
        w.pc().osCode = 4;
        w.pc().graphicsProgram = 3;
        w.pc().hasOpera = true;
        // Room is counted in halves, and 80 free halves match the 40 GB in the trailing comment.
        // With console program 20 on, 40 halves are used; difficulty 3 raises that to 42.
        QCOMPARE(w.pcs().capacityHalves() - w.pcs().usedHalves(), 80);   // 40 GB
        w.game.state().online.consoleProgram[20] = true;
        QCOMPARE(w.pcs().usedHalves(), 40);
        w.game.shell().settings.difficulty = 3;
        QCOMPARE(w.pcs().usedHalves(), 42);
    }

    void theCheatFitsTheBestDesktop()
    {
        World w;
        w.pc().notebook = QStringLiteral("IBM ThinkPad T23");
        // The cheat moves the notebook to the list and fits parts rated 11535, the same total as
        // the "best athlon" row, which gives 8 points and a named modem.
        w.pcs().fitBestHardware();
        QVERIFY(w.pc().notebook.isEmpty());
        QCOMPARE(w.pc().unused, QStringList{QStringLiteral("IBM ThinkPad T23")});
        QCOMPARE(w.pc().powerTotal, 11535);
        QCOMPARE(w.game.figureText(QStringLiteral("lblPD")), QStringLiteral("8 баллов"));
        QCOMPARE(w.game.figureText(QStringLiteral("lblModD")), QStringLiteral("U.S. Robotics ADSL"));
    }
};

QTEST_GUILESS_MAIN(TestComputerParts)
#include "test_core_computerparts.moc"
