/*
 * Drives the computer screen's tuning mode through core::Game on a FakePlatform, then checks what
 * each control leaves in the game state, the view, and the fake's recorded boxes and sounds. Bench
 * builds a started game with one processor or notebook at its nominal values and that part's panel
 * open. Each test presses bus, voltage or timing buttons, applies, and compares the shown texts,
 * the applied fields and the title of the box reporting the outcome. The modem cases also flash
 * firmware and time a page load after dialling in. Every box a call shows is announced with
 * expectBoxes before that call.
 */
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/savegames/record.h"
#include "core/savegames/restore.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "testgame.h"

#include <QTest>

using core::ComputerView;
namespace slot = core::slot;

namespace {

// Box titles that Bench::apply returns for a refused setting, an accepted one and a processor
// burnt by over-voltage; the tables compare against them, so they must match the game's text
// exactly.
const QString Failed = QStringLiteral("Неудача");
const QString Works = QStringLiteral("Удачно!");
const QString Burnt = QStringLiteral("Проц сгорел :(");

// A notebook in place of the desktop, whose slots fitting it has emptied.
void fitNotebook(core::Game &game, const QString &name)
{
    // Sets the notebook name and gives every slot its empty value, so the tunable list comes from
    // the notebook alone.
    core::Computer &pc = game.state().computer;
    pc.notebook = name;
    for (int i = 0; i < core::SlotCount; ++i)
        pc.parts[size_t(i)] = core::emptySlot(i);
}

// The tuning mode over a desktop with one processor (or a notebook) at its nominal values.
struct Bench {
    FakePlatform fake;
    core::Game game{fake};

    // Nominals are set and the computer rated before the mode is entered, so the panel starts from
    // the model's nominal bus, clock and voltage. Only a notebook shows a warning box on entry.
    // Clearing answers and boxes afterwards leaves the fake empty for either kind.
    explicit Bench(const QString &model, bool notebook = false)
    {
        startProgram(game, fake);
        if (notebook)
            fitNotebook(game, model);
        else
            pc().parts[slot::Cpu] = model;
        pcs().setCpuNominals();
        pcs().rate();
        fake.expectBoxes(1);   // a notebook's warning
        pcs().enterOverclock();
        fake.answers.clear();
        fake.boxes.clear();
        // A notebook's processor is always the first tunable row; a desktop's row is looked up by
        // model name.
        open(notebook ? 0 : int(pcs().tunableParts().indexOf(model)));
    }
    core::Computers &pcs() { return game.computers(); }
    core::Computer &pc() { return game.state().computer; }
    const ComputerView &view() { return game.session().computerView; }
    // Drops the sounds that selecting and opening made, so tests count only the sounds of their
    // own button presses.
    void open(int row)
    {
        pcs().selectTunable(row);
        pcs().openPanel();
        fake.sounds.clear();
    }
    // Applies the processor panel; the title of what the player was told.
    QString apply()
    {
        // One box is announced per apply; an empty string means no box was shown.
        fake.boxes.clear();
        fake.expectBoxes(1);
        pcs().applyProcessor();
        return fake.boxes.isEmpty() ? QString() : fake.boxes.first().title;
    }
    // Calls a Computers button through a pointer to member; zero presses call nothing, which the
    // no-step rows need.
    void press(void (core::Computers::*button)(), int times)
    {
        for (int i = 0; i < times; ++i)
            (pcs().*button)();
    }
};

} // namespace

// Each private slot is a test; a slot ending in _data fills the table for the slot of the same
// name.
class TestOverclock : public QObject {
    Q_OBJECT
private slots:
    // Bus steps of a tenth of the nominal bus (the clock a fifth), up to the model's limit.
    void bus_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("notebook");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("outcome");
        // With a 266 MHz nominal bus (see busDownStopsAtTheNominal), seven 26 MHz steps reach 448
        // and the clock 2041, which is accepted; the eighth step gives 474 and 2094, which is
        // refused.
        QTest::newRow("athlon 2000 at its limit") << "AthlonXP 2000+" << false << 7 << "448 MHz" << "2041 MHz" << Works;
        QTest::newRow("athlon 2000 a step over") << "AthlonXP 2000+" << false << 8 << "474 MHz" << "2094 MHz" << Failed;
        QTest::newRow("pentium 3000 one step") << "Pentium IV-3000" << false << 1 << "880 MHz" << "3160 MHz" << Failed;
        // A 10 MHz nominal bus steps by 1, so even one step to 11 MHz fails, while no step applies
        // the nominal values unchanged.
        QTest::newRow("486 one step") << "486-ой" << false << 1 << "11 MHz" << "52 MHz" << Failed;
        QTest::newRow("486 no step") << "486-ой" << false << 0 << "10 MHz" << "50 MHz" << Works;
        // The first row holds at 1200 MHz; the second shows that the last step can land past 1200,
        // at 1224 after forty presses, with the remaining presses doing nothing.
        QTest::newRow("pentium 3400 stops at 1200") << "Pentium IV-3400" << false << 9 << "1200 MHz" << "4200 MHz" << Failed;
        QTest::newRow("athlon 2600 last step past 1200") << "AthlonXP 2600+" << false << 40 << "1224 MHz" << "3702 MHz" << Failed;
        // Notebook rows: twelve steps reach 49 MHz and apply; the thirteenth, at 51 MHz, is
        // refused.
        QTest::newRow("compaq at its limit") << "COMPAQ Armada 1750" << true << 12 << "49 MHz" << "426 MHz" << Works;
        QTest::newRow("compaq over") << "COMPAQ Armada 1750" << true << 13 << "51 MHz" << "431 MHz" << Failed;
        QTest::newRow("toshiba at 500") << "Toshiba Satellite 1955-S803" << true << 2 << "480 MHz" << "2660 MHz" << Works;
    }

    // On a refusal, bus and clock keep their earlier values and the edited bus falls back to the
    // applied one. On success, the applied fields equal the shown texts. Either way the panel
    // closes and the bus figure loses its edited mark.
    void bus()
    {
        QFETCH(QString, model);
        QFETCH(bool, notebook);
        QFETCH(int, steps);
        QFETCH(QString, outcome);
        Bench b(model, notebook);
        QCOMPARE(b.view().panel, ComputerView::ProcPanel);
        // Read before pressing, so a refusal can be checked against the values that were in force.
        const int fsb = b.pc().cpuFsb, clock = b.pc().cpuClock;
        b.press(&core::Computers::busUp, steps);
        QTEST(b.pcs().busText(), "bus");
        QTEST(b.pcs().clockText(), "clock");
        // The bus is marked edited only when a step was taken; zero presses leave it unmarked.
        QCOMPARE(b.view().busEdited, steps > 0);
        QCOMPARE(b.apply(), outcome);
        if (outcome == Failed) {
            QCOMPARE(b.pc().cpuFsb, fsb);
            QCOMPARE(b.pc().cpuClock, clock);
            QCOMPARE(b.pc().cpuFsbEdit, fsb);
        } else {
            QTEST(QString::number(b.pc().cpuFsb) + " MHz", "bus");
            QTEST(QString::number(b.pc().cpuClock) + " MHz", "clock");
        }
        QCOMPARE(b.view().panel, ComputerView::NoPanel);
        QCOMPARE(b.view().busEdited, false);
    }

    // The bus goes down to the model's nominal value, not below.
    void busDownStopsAtTheNominal()
    {
        Bench b(QStringLiteral("AthlonXP 2000+"));
        b.press(&core::Computers::busUp, 2);
        // After two ups, the last three of the five downs are ignored at 266, so only four presses
        // moved the bus and played the command sound.
        b.press(&core::Computers::busDown, 5);
        QCOMPARE(b.pcs().busText(), QStringLiteral("266 MHz"));
        QCOMPARE(b.pcs().clockText(), QStringLiteral("1670 MHz"));
        QCOMPARE(b.fake.sounds.count(core::Sound::Command), 4);
    }

    // Voltage steps of 0.03 V, kept decimal; past the model's limit the processor burns.
    void voltage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("total");   // the rating after it
        // From the 1,35 V nominal, 31 steps of 0.03 give 2,28 V, which holds; the 32nd step gives
        // 2,31 V, which burns. After every burn the rating is 15.
        QTest::newRow("pentium 2600 at 2.28") << "Pentium IV-2600" << 31 << "2,28 V" << Works << 15 + 2400 + 100;
        QTest::newRow("pentium 2600 at 2.31") << "Pentium IV-2600" << 32 << "2,31 V" << Burnt << 15;
        // This model survives at 1,44 V, three steps, and burns at the fourth; while it lives its
        // rating stays 65.
        QTest::newRow("486 at 1.41") << "486-ой" << 2 << "1,41 V" << Works << 65;
        QTest::newRow("486 at 1.44") << "486-ой" << 3 << "1,44 V" << Works << 65;
        QTest::newRow("486 at 1.47") << "486-ой" << 4 << "1,47 V" << Burnt << 15;
        QTest::newRow("pentium 1700 ten steps") << "Pentium IV-1700" << 10 << "1,65 V" << Works << 15 + 1700 + 50;
        QTest::newRow("pentium 1700 at 1.5") << "Pentium IV-1700" << 5 << "1,5 V" << Works << 15 + 1700 + 50;
        // Seventy steps would pass 3 V, but the figure stops at 3 V, which still burns.
        QTest::newRow("athlon 3200 stops at 3") << "AthlonXP 3200+" << 70 << "3 V" << Burnt << 15;
    }

    // Any voltage press marks the figure edited. A burn empties the processor slot, resets the
    // voltage to 1,35, drops the model from the tunable list and keeps the view in tuning mode. A
    // survivor keeps its model and takes the edited voltage as applied.
    void voltage()
    {
        QFETCH(QString, model);
        QFETCH(int, steps);
        QFETCH(QString, outcome);
        Bench b(model);
        b.press(&core::Computers::voltageUp, steps);
        QTEST(b.pcs().voltageText(), "volts");
        QVERIFY(b.view().voltageEdited);
        QCOMPARE(b.apply(), outcome);
        QTEST(b.pc().powerTotal, "total");
        if (outcome == Burnt) {
            QCOMPARE(b.pc().parts[slot::Cpu], QStringLiteral("Процессор (нет)"));
            // An exact double comparison, so the reset value must come out as exactly 1.35.
            QCOMPARE(b.pc().cpuVoltage, 1.35);
            QVERIFY(!b.pcs().tunableParts().contains(model));
            QCOMPARE(b.view().mode, ComputerView::Overclock);
        } else {
            QCOMPARE(b.pc().parts[slot::Cpu], model);
            QCOMPARE(b.pc().cpuVoltage, b.pc().cpuVoltageEdit);
            QTEST(b.pcs().voltageText(), "volts");
        }
    }

    // The down button does nothing at 1.35 V; each used button turns its figure red.
    void voltageDownStopsAtNominal()
    {
        Bench b(QStringLiteral("Duron-1800"));
        // At the nominal voltage the down press changes nothing and plays no sound, yet it still
        // marks the figure edited.
        b.pcs().voltageDown();
        QCOMPARE(b.pcs().voltageText(), QStringLiteral("1,35 V"));
        QVERIFY(b.fake.sounds.isEmpty());
        QVERIFY(b.view().voltageEdited);
        b.pcs().voltageUp();
        b.pcs().voltageDown();
        QCOMPARE(b.pcs().voltageText(), QStringLiteral("1,35 V"));
        // The up press and the down press each play the command sound, and the figure ends back at
        // 1,35.
        QCOMPARE(b.fake.sounds.count(core::Sound::Command), 2);
    }

    // From the hardware cheat's 2,50 the steps down end at 1,33, which applies and is saved
    // in a record that reads back.
    void cheatVoltageStepsDownIntoASavedGame()
    {
        Bench b(QStringLiteral("Pentium IV-3400"));
        // The processor's row is looked up again after the fit, and its panel is reopened before
        // stepping.
        b.pcs().fitBestHardware();
        b.open(int(b.pcs().tunableParts().indexOf(QStringLiteral("Pentium IV-3400"))));
        // Thirty-eight steps take 2,50 to 1,36; the step from there is allowed because 1,36 is
        // above 1,35, landing on 1,33, and the remaining eleven presses change nothing.
        b.press(&core::Computers::voltageDown, 50);
        QCOMPARE(b.pcs().voltageText(), QStringLiteral("1,33 V"));
        QCOMPARE(b.apply(), Works);
        b.game.shell().settings.playerName = QStringLiteral("Вася");   // as a started game's
        // A fresh state built from the current one is filled only from the record fields, so 1.33
        // must survive the save and read path exactly.
        core::GameState read = core::saves::freshState(b.game.state());
        QVERIFY(core::saves::readRecord(core::saves::recordFields(b.game), read));
        QCOMPARE(read.computer.cpuVoltage, 1.33);
    }

    // A burn with the bus raised keeps that bus and clock applied.
    void burntProcessorKeepsTheAttemptsBus()
    {
        Bench b(QStringLiteral("Pentium IV-2600"));
        // One bus step from this model's nominal gives 586 MHz and a 2706 MHz clock. Unlike a
        // refused bus, the burn still applies them and resets only the voltage.
        b.pcs().busUp();
        b.press(&core::Computers::voltageUp, 32);
        QCOMPARE(b.apply(), Burnt);
        // Besides the Burnt title, the burn box carries its own text and style.
        QCOMPARE(b.fake.boxes.first().text, QStringLiteral("Ваш процессор сгорел..."));
        QCOMPARE(b.fake.boxes.first().style, 16);
        QCOMPARE(b.pc().cpuFsb, 586);
        QCOMPARE(b.pc().cpuClock, 2706);
        QCOMPARE(b.pc().cpuFsbEdit, 586);
        QCOMPARE(b.pc().cpuVoltage, 1.35);
    }

    // A burnt notebook leaves the schema and the list: that entry, not the list's last one.
    // The burnt notebook leaves the list as it was, also a list as full as a saved game
    // holds (it adds nothing, so the list's room is not asked).
    void burntNotebookIsGone_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("room to spare") << false;
        QTest::newRow("list at its room") << true;
    }
    void burntNotebookIsGone()
    {
        QFETCH(bool, full);
        Bench b(QStringLiteral("IBM ThinkPad T23"), true);
        // The unused list holds an entry with the notebook's own name plus another part; in the
        // full case it is padded up to partsRoom.
        b.pc().unused = {QStringLiteral("IBM ThinkPad T23"), QStringLiteral("DVD-RW")};
        while (full && b.pc().unused.size() < b.game.partsRoom())
            b.pc().unused << QStringLiteral("DVD-RW");
        const QStringList before = b.pc().unused;
        // A notebook lists its processor, its modem and the memory, in that order.
        QCOMPARE(b.pcs().tunableParts(),
                 (QStringList{"Pentium III-1000", QStringLiteral("Ст. модем 36.6"), QStringLiteral("Память")}));
        b.press(&core::Computers::voltageUp, 9);   // 1,62 V
        QCOMPARE(b.apply(), Burnt);
        // Only the burn box appears, and the unused list still equals its earlier copy, including
        // the entry with the notebook's name.
        QCOMPARE(b.fake.boxes.size(), 1);
        QVERIFY(b.pc().notebook.isEmpty());
        QCOMPARE(b.pc().unused, before);
        QCOMPARE(b.pc().powerTotal, 15);
    }

    // A notebook is warned about once a run, on the first entry into the mode.
    void notebookWarnedOnce()
    {
        FakePlatform fake;
        core::Game game(fake);
        // This game skips startProgram; setting the notebook name alone is enough for the warning
        // on entry.
        game.state().computer.notebook = QStringLiteral("ACER TM233LС");
        fake.expectBoxes(1);
        game.computers().enterOverclock();
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(fake.boxes[0].text, QStringLiteral("Крайне не рекомендуется разгонять ноутубки!"));
        QCOMPARE(fake.boxes[0].title, QStringLiteral("Внимание!"));
        QCOMPARE(fake.boxes[0].style, 48);
        // Leaving for another mode and entering again shows no second box, so the warning is kept
        // for the run, not for each entry.
        game.computers().setMode(ComputerView::Buy);
        game.computers().enterOverclock();
        QCOMPARE(fake.boxes.size(), 1);
        VERIFY_NO_SURPRISES(fake);
    }

    // Timings move between 1 and their ceilings; only tight enough ones boot.
    void timings_data()
    {
        QTest::addColumn<QList<int>>("presses");   // per timing: + up, - down
        QTest::addColumn<QList<int>>("edited");
        QTest::addColumn<bool>("boots");
        // The timings start at 3, 3, 8, 3 and floor at 1, so five downs from 3 give 1, and five
        // ups stop at the ceilings 4, 4, 10, 4. With the other timings at 2, 3, 2, the third
        // timing boots at 6 but not at 5.
        QTest::newRow("all down to 1") << QList<int>{-5, -5, -9, -5} << QList<int>{1, 1, 1, 1} << false;
        QTest::newRow("tightest that boots") << QList<int>{-1, 0, -2, -1} << QList<int>{2, 3, 6, 2} << true;
        QTest::newRow("one too tight") << QList<int>{-1, 0, -3, -1} << QList<int>{2, 3, 5, 2} << false;
        QTest::newRow("loosest") << QList<int>{5, 5, 5, 5} << QList<int>{4, 4, 10, 4} << true;
    }

    void timings()
    {
        QFETCH(QList<int>, presses);
        QFETCH(QList<int>, edited);
        QFETCH(bool, boots);
        FakePlatform fake;
        core::Game game(fake);
        core::Computers &pcs = game.computers();
        core::Computer &pc = game.state().computer;
        // This game skips startProgram; the memory row is found by name, and its first opening
        // shows an explanatory box, announced beforehand.
        pcs.enterOverclock();
        pcs.selectTunable(int(pcs.tunableParts().indexOf(QStringLiteral("Память"))));
        fake.expectBoxes(1);
        pcs.openPanel();   // the first time it explains
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(fake.boxes[0].title, QStringLiteral("Тайминги"));
        QCOMPARE(game.session().computerView.panel, ComputerView::RamPanel);
        // A positive count presses up, a negative one presses down, and zero presses nothing.
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < std::abs(presses[i]); ++k)
                presses[i] > 0 ? pcs.timingUp(i) : pcs.timingDown(i);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(pcs.timingText(i), QString::number(edited[i]));
        fake.boxes.clear();
        fake.expectBoxes(1);
        // A setting that boots shows no box and stores the edited timings. One that does not boot
        // shows one box and puts 3, 3, 8, 3 back into both the applied and edited arrays. Either
        // way the panel closes and every edited mark clears.
        pcs.applyMemory();
        const std::array<int, 4> expected{edited[0], edited[1], edited[2], edited[3]};
        if (boots) {
            QVERIFY(fake.boxes.isEmpty());
            QCOMPARE(pc.ramTiming, expected);
        } else {
            QCOMPARE(fake.boxes.size(), 1);
            QCOMPARE(fake.boxes[0].title, QStringLiteral("Не пашет"));
            QCOMPARE(fake.boxes[0].text, QStringLiteral("Комп не грузится...\r\n\r\nПришлось вернуть всё, как было"));
            QCOMPARE(pc.ramTiming, (std::array<int, 4>{3, 3, 8, 3}));
            QCOMPARE(pc.ramTimingEdit, pc.ramTiming);
        }
        QCOMPARE(game.session().computerView.panel, ComputerView::NoPanel);
        QCOMPARE(game.session().computerView.timingEdited, (std::array<bool, 4>{}));
        // The second opening does not explain again.
        fake.answers.clear();
        fake.boxes.clear();
        pcs.selectTunable(int(pcs.tunableParts().indexOf(QStringLiteral("Память"))));
        pcs.openPanel();
        QVERIFY(fake.boxes.isEmpty());
        // On a later opening no box is shown, and the last sound recorded is Cheats.
        QCOMPARE(fake.sounds.last(), core::Sound::Cheats);
    }

    // The modem panel lists the downloaded files and flashes the modem its caption names; a
    // notebook's modem goes by its row in the list, whatever the main window calls it.
    void modemPanel_data()
    {
        QTest::addColumn<QString>("notebook");
        QTest::addColumn<QString>("modem");      // its row in lstInst
        QTest::addColumn<QString>("figure");     // lblModD
        QTest::addColumn<int>("firmware");       // after "standart-2-1-2.exe"
        // The same first listed file leaves firmware 1 on most modems and 3 on the second row's.
        QTest::newRow("desktop") << "" << "Ст. модем 28.8" << "Ст. модем 28.8" << 1;
        QTest::newRow("desktop lucent") << "" << "Lucent Win 36.6" << "Lucent Win 36.6" << 3;
        // For notebooks the modem row and the main window's figure can differ, and the panel
        // caption follows the row.
        QTest::newRow("ibm") << "IBM ThinkPad T23" << "Ст. модем 36.6" << "Lucent Win 36.6" << 1;
        QTest::newRow("compaq") << "COMPAQ Armada 1750" << "Ст. модем 28.8" << "Modem 28.8 (Noname)" << 1;
    }

    void modemPanel()
    {
        QFETCH(QString, notebook);
        QFETCH(QString, modem);
        QFETCH(QString, figure);
        FakePlatform fake;
        core::Game game(fake);
        core::Computers &pcs = game.computers();
        core::Computer &pc = game.state().computer;
        if (!notebook.isEmpty())
            fitNotebook(game, notebook);
        else
            pc.parts[slot::Modem] = modem;
        // Rating fills the main window's figures, which are checked before the mode is entered.
        pcs.rate();
        QCOMPARE(game.figures().mod, figure);
        // Only the second and third files are bought, so the panel lists two names and row 0 holds
        // the second file.
        game.state().online.firmwareBought = {false, true, true};
        fake.expectBoxes(1);
        pcs.enterOverclock();
        fake.answers.clear();
        fake.boxes.clear();
        pcs.selectTunable(int(pcs.tunableParts().indexOf(modem)));
        pcs.openPanel();
        const ComputerView &v = game.session().computerView;
        QCOMPARE(v.panel, ComputerView::ModemPanel);
        QCOMPARE(v.panelCaption, modem);
        QCOMPARE(v.firmware, (QStringList{"standart-2-1-2.exe", "omni56K.exe"}));
        // With no file selected, flashing shows no box and the panel stays open.
        pcs.flashFirmware();   // nothing selected
        QVERIFY(fake.boxes.isEmpty());
        fake.expectBoxes(1);
        pcs.selectFirmware(0);
        pcs.flashFirmware();
        QCOMPARE(fake.boxes.size(), 1);
        QTEST(pc.modemFirmware, "firmware");
        QCOMPARE(v.panel, ComputerView::ModemPanel);
    }

    // Each notebook lists its processor, its modem and the memory; the modem row names the
    // modem the firmware flashes, the main window's figure the one the connection reads.
    void notebookModem_data()
    {
        QTest::addColumn<QString>("notebook");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("modem");     // its row in lstInst
        QTest::addColumn<QString>("figure");    // lblModD
        QTest::addColumn<QList<int>>("outcomes");   // after each of the three files, in turn
        QTest::addColumn<int>("ticks");         // of a page after the last flash
        // Shared outcome lists for the rows whose modems give the same results.
        const QList<int> st288{1, 1, 2}, st366{2, 1, 2};
        QTest::newRow("toshiba 1955") << "Toshiba Satellite 1955-S803" << "Pentium IV-2500" << "Ст. модем 36.6"
                                      << "Ст. модем 36.6" << st366 << 5;
        QTest::newRow("sony grv550") << "Sony VAIO PCG-GRV550" << "Pentium IV-2400" << "Ст. модем 28.8"
                                     << "Ст. модем 28.8" << st288 << 8;
        QTest::newRow("toshiba 5200") << "TOSHIBA Satellite 5200-801" << "Pentium IV-2000" << "Ст. модем 56K"
                                      << "Ст. модем 56K" << QList<int>{1, 1, 2} << 5;
        QTest::newRow("acer 533") << "ACER TM533LС" << "Pentium IV-2000" << "Ст. модем 36.6" << "Ст. модем 36.6"
                                  << st366 << 5;
        QTest::newRow("sony nv200") << "SONY VAIO PCG-NV200" << "Pentium IV-1800" << "Ст. модем 28.8"
                                    << "Ст. модем 28.8" << st288 << 8;
        QTest::newRow("acer 233") << "ACER TM233LС" << "Celeron-2000" << "Ст. модем 14.4" << "Ст. модем 14.4"
                                  << QList<int>{2, 1, 2} << 16;
        QTest::newRow("ibm") << "IBM ThinkPad T23" << "Pentium III-1000" << "Ст. модем 36.6" << "Lucent Win 36.6"
                             << st366 << 5;
        QTest::newRow("compaq") << "COMPAQ Armada 1750" << "Pentium II-366" << "Ст. модем 28.8"
                                << "Modem 28.8 (Noname)" << st288 << 8;
    }

    void notebookModem()
    {
        QFETCH(QString, notebook);
        QFETCH(QString, cpu);
        QFETCH(QString, modem);
        QFETCH(QList<int>, outcomes);
        QFETCH(int, ticks);
        FakePlatform fake;
        core::Game game(fake);
        startProgram(game, fake);
        core::Computers &pcs = game.computers();
        fitNotebook(game, notebook);
        pcs.setCpuNominals();
        pcs.rate();
        QTEST(game.figures().mod, "figure");
        fake.expectBoxes(1);   // the notebook's warning
        pcs.enterOverclock();
        QCOMPARE(pcs.tunableParts(), (QStringList{cpu, modem, QStringLiteral("Память")}));
        // Row 1 is the modem on each notebook, since the list is processor, modem, memory.
        pcs.selectTunable(1);
        pcs.openPanel();
        QCOMPARE(game.session().computerView.panel, ComputerView::ModemPanel);
        QCOMPARE(game.session().computerView.panelCaption, modem);
        // Files bought after the first opening appear only once the panel is opened again.
        game.state().online.firmwareBought = {true, true, true};
        pcs.selectTunable(1);
        pcs.openPanel();   // lists the files bought
        // Each flash shows one box, and the firmware after each file is compared in turn; the last
        // file's value is the one in force for the page load.
        for (int file = 0; file < 3; ++file) {
            fake.expectBoxes(1);
            pcs.selectFirmware(file);
            pcs.flashFirmware();
            QCOMPARE(game.state().computer.modemFirmware, outcomes[file]);
        }
        VERIFY_NO_SURPRISES(fake);
        // On line, a page comes as fast as the main window's modem goes with that firmware.
        QTEST(game.figures().mod, "figure");
        dialIn(game);
        QVERIFY(game.session().browser.open);
        game.browser().navigate(core::names::searchAddress());
        int took = 0;
        // Counts ticks until the progress timer stops; the cap of 40 ends the loop if it never
        // stops, and the comparison then fails.
        while (game.session().browser.progressTimer && took < 40) {
            game.browser().progressTick();
            ++took;
        }
        QCOMPARE(took, ticks);
        QCOMPARE(game.session().browser.page, core::Page::Search);
        VERIFY_NO_SURPRISES(fake);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; the moc include supplies the
// meta-object that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestOverclock)
#include "test_core_overclock.moc"
