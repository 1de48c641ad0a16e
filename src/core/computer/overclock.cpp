// The computer window's tuning mode: the processor's bus and voltage, the memory timings
// and the modem's firmware, with the boot failures and burnt processors they can bring.
#include "computers.h"

#include "../game.h"
#include "../ranges.h"
#include "../text.h"
#include "catalogue.h"
#include "firmware.h"

namespace core {

namespace {

// Converts from UTF-8 because several part names are in Cyrillic.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// A model's nominal bus and clock, and how far it goes: the highest bus that boots and
// the highest voltage (hundredths of a volt) that does not burn it.
struct Model {
    const char *name;
    int fsb, clock;
    int maxFsb, maxCv;
};

// Names must match exactly the model returned by tunedModel. For example, the AthlonXP 2000+
// starts at bus 266 and clock 1670, still boots at bus 448, and burns above 2.65 V.
const Model Models[] = {
    {"Pentium IV-3400", 800, 3400, 900, 250},
    {"Pentium IV-3000", 800, 3000, 850, 240},
    {"Pentium IV-2600", 533, 2600, 700, 230},
    {"Celeron-2800", 533, 2800, 700, 200},
    {"AthlonXP 3200+", 400, 2200, 880, 280},
    {"AthlonXP 2600+", 333, 1920, 663, 270},
    {"AthlonXP 2000+", 266, 1670, 448, 265},
    {"Duron-1800", 266, 1800, 400, 180},
    {"Pentium IV-1700", 400, 1700, 500, 190},
    {"Celeron-1000", 100, 1000, 200, 180},
    {"Pentium III-500", 100, 500, 200, 160},
    {"VIA C3-733", 133, 733, 150, 160},
    {"AthlonXP 1900+", 266, 1600, 450, 260},
    {"AthlonXP 1800+", 266, 1530, 450, 255},
    {"AthlonXP 1700+", 266, 1470, 450, 250},
    {"Duron-1000", 200, 1000, 300, 160},
    {"486-ой", 10, 50, 10, 145},
    {"Toshiba Satellite 1955-S803", 400, 2500, 500, 190},
    {"Sony VAIO PCG-GRV550", 400, 2400, 500, 190},
    {"TOSHIBA Satellite 5200-801", 400, 2000, 500, 190},
    {"ACER TM533LС", 400, 2000, 500, 190},
    {"SONY VAIO PCG-NV200", 400, 1800, 500, 190},
    {"ACER TM233LС", 400, 2000, 500, 190},
    {"IBM ThinkPad T23", 100, 1000, 200, 160},
    {"COMPAQ Armada 1750", 25, 366, 50, 145},
};

// Linear search that returns nullptr for any unlisted name; some processors that panelFor opens a
// panel for, such as the Pentium II-366, are not in this table.
const Model *modelOf(const QString &name)
{
    for (const Model &m : Models)
        if (name == s(m.name))
            return &m;
    return nullptr;
}

// What cmdInst opens for an entry of lstInst.
ComputerView::Panel panelFor(const QString &part)
{
    static const char *const cpus[] = {
        "Pentium IV-3400", "Pentium IV-3000", "Pentium IV-2600", "Celeron-2800",    "AthlonXP 3200+",
        "AthlonXP 2600+",  "AthlonXP 2000+",  "Duron-1800",      "Pentium IV-1700", "Celeron-1000",
        "Pentium III-500", "VIA C3-733",      "AthlonXP 1900+",  "AthlonXP 1800+",  "AthlonXP 1700+",
        "Duron-1000",      "486-ой",          "Pentium II-366",  "Pentium III-1000", "Celeron-2000",
        "Pentium IV-1800", "Pentium IV-2000", "Pentium IV-2400", "Pentium IV-2500"};
    static const char *const modems[] = {"Ст. модем 14.4",      "Ст. модем 28.8",      "Ст. модем 36.6",
                                         "Ст. модем 56K",       "Modem 28.8 (Noname)", "Modem 14.4 (Noname)",
                                         "Lucent Win 36.6",     "Zyxel Omni 56K Pro",  "U.S. Robotics ADSL"};
    for (const char *n : cpus)
        if (part == s(n))
            return ComputerView::ProcPanel;
    for (const char *n : modems)
        if (part == s(n))
            return ComputerView::ModemPanel;
    // Only the exact entry "Память" opens the memory panel; any other unknown entry gives NoPanel,
    // and openPanel then only resets the edit values.
    return part == s("Память") ? ComputerView::RamPanel : ComputerView::NoPanel;
}

// Index i lines up with online.firmwareBought[i] and with the rows of the table in firmware.cpp.
const char *const FirmwareFiles[3] = {"lucent_st-0.9.2.exe", "standart-2-1-2.exe", "omni56K.exe"};

// The message shared by failed processor and memory applies.
const QString NoBoot = s("Комп не грузится...\r\n\r\nПришлось вернуть всё, как было");

} // namespace

QString Computers::tunedModel() const
{
    // A fitted notebook takes priority over whatever is in the processor slot.
    return pc().notebook.isEmpty() ? pc().parts[slot::Cpu] : pc().notebook;
}

// The voltage always resets to 1.35. For an unlisted model the bus and clock keep their previous
// values, and the base and edited bus are copied from the result either way.
void Computers::setCpuNominals()
{
    Computer &c = state();
    c.cpuVoltage = 1.35;
    if (const Model *m = modelOf(tunedModel())) {
        c.cpuFsb = m->fsb;
        c.cpuClock = m->clock;
    }
    // cpuFsbBase is the unit for every bus and clock step, so it must be set before any stepping.
    c.cpuFsbBase = c.cpuFsb;
    c.cpuFsbEdit = c.cpuFsb;
}

// Throws away unapplied edits: every edited value is copied back from the applied one.
void Computers::resetTuneLabels()
{
    Computer &c = state();
    c.cpuVoltageEdit = c.cpuVoltage;
    c.cpuClockEdit = c.cpuClock;
    c.cpuFsbEdit = c.cpuFsb;
    c.ramTimingEdit = c.ramTiming;
    ComputerView &w = v();
    w.busEdited = w.voltageEdited = false;
    w.timingEdited.fill(false);
}

// Unlike resetTuneLabels, this keeps the edited values and only closes the panel and clears the
// edited marks.
void Computers::closePanel()
{
    ComputerView &w = v();
    w.panel = ComputerView::NoPanel;
    w.busEdited = w.voltageEdited = false;
    w.timingEdited.fill(false);
}

void Computers::enterOverclock()
{
    setMode(ComputerView::Overclock);
    // notebookWarned is kept in the session view, so the warning comes at most once per session
    // while a notebook is fitted.
    if (!pc().notebook.isEmpty() && !v().notebookWarned) {
        m_game.platform().messageBox(s("Крайне не рекомендуется разгонять ноутубки!"), mb::Exclamation,
                                     s("Внимание!"));
        v().notebookWarned = true;
    }
}

void Computers::selectTunable(int row)
{
    // A row outside the current tunable list is ignored, leaving the previous selection.
    if (row < 0 || row >= tunableParts().size())
        return;
    v().tunable = row;
    v().tuneEnabled = true;
    m_game.notifyChanged();
}

void Computers::openPanel()
{
    ComputerView &w = v();
    const QStringList rows = tunableParts();
    // Does nothing until selectTunable has enabled the button with a valid row.
    if (!w.tuneEnabled || w.tunable < 0 || w.tunable >= rows.size())
        return;
    const QString part = rows[w.tunable];
    // Reset first, so every panel opens showing the applied values rather than earlier unapplied
    // edits.
    resetTuneLabels();
    w.panel = ComputerView::NoPanel;
    switch (panelFor(part)) {
    case ComputerView::ProcPanel:
        w.panelCaption = part;
        w.panel = ComputerView::ProcPanel;
        m_game.sound(Sound::Cheats);
        break;
    case ComputerView::ModemPanel: {
        w.panelCaption = part;
        w.panel = ComputerView::ModemPanel;
        // The list is rebuilt from the bought firmware on each open, and the selection is cleared,
        // so a file must be picked again before flashing.
        w.firmware.clear();
        w.firmwareSelected = -1;
        m_game.sound(Sound::Cheats);
        const auto &bought = m_game.state().online.firmwareBought;
        for (int i = 0; i < 3; ++i)
            if (bought[size_t(i)])
                w.firmware << QString::fromLatin1(FirmwareFiles[i]);
        break;
    }
    case ComputerView::RamPanel:
        // The first memory panel shows the explanation instead of the sound; the window is
        // refreshed before the modal box appears.
        if (!w.timingsExplained) {
            m_game.notifyChanged();
            m_game.platform().messageBox(s("Чтобы увеличить производительность, тайминги нужно понижать"),
                                         mb::Information, s("Тайминги"));
            w.timingsExplained = true;
        } else {
            m_game.sound(Sound::Cheats);
        }
        w.panel = ComputerView::RamPanel;
        break;
    case ComputerView::NoPanel:
        break;
    }
    m_game.notifyChanged();
}

// --- The processor panel ---------------------------------------------------------------------
// One bus step is a tenth of the nominal bus, one clock step a fifth, so the two move together.

void Computers::busUp()
{
    Computer &c = state();
    // The limit is checked before stepping, so the last step can pass 1200. With the AthlonXP
    // 2000+ base of 266, steps are 26 and 53 by integer division: 266/1670 becomes 292/1723.
    if (c.cpuFsbEdit < 1200) {
        c.cpuFsbEdit += c.cpuFsbBase / 10;
        c.cpuClockEdit += c.cpuFsbBase / 5;
        m_game.sound(Sound::Command);
    }
    // Marked as edited even when the limit stopped the step.
    v().busEdited = true;
    m_game.notifyChanged();
}

void Computers::busDown()
{
    Computer &c = state();
    const Model *m = modelOf(tunedModel());
    // Never goes below the model's nominal bus, or below the base for an unlisted model.
    if (c.cpuFsbEdit > (m ? m->fsb : c.cpuFsbBase)) {
        c.cpuFsbEdit -= c.cpuFsbBase / 10;
        c.cpuClockEdit -= c.cpuFsbBase / 5;
        m_game.sound(Sound::Command);
    }
    m_game.notifyChanged();
}

// The voltage moves in steps of 0.03 V and is kept to the hundredth, so that ten steps
// from 1.35 make 1.65 exactly.
void Computers::voltageUp()
{
    Computer &c = state();
    const int cv = centivolts(c.cpuVoltageEdit);
    // Works in whole hundredths through centivolts and rises only while below 3.00 V; from 1.35 V,
    // 55 steps reach exactly 3.00 V.
    if (cv < 300) {
        c.cpuVoltageEdit = (cv + 3) / 100.0;
        m_game.sound(Sound::Command);
    }
    v().voltageEdited = true;
    m_game.notifyChanged();
}

void Computers::voltageDown()
{
    Computer &c = state();
    const int cv = centivolts(c.cpuVoltageEdit);
    // Falls only while above 1.35 V, so 1.38 V steps back to exactly 1.35 V.
    if (cv > 135) {
        c.cpuVoltageEdit = (cv - 3) / 100.0;
        m_game.sound(Sound::Command);
    }
    v().voltageEdited = true;
    m_game.notifyChanged();
}

void Computers::applyProcessor()
{
    Computer &c = state();
    Platform &p = m_game.platform();
    const Model *m = modelOf(tunedModel());
    // For an unlisted model both limits are 0, so the bus check refuses any positive bus.
    const int maxFsb = m ? m->maxFsb : 0;
    const int maxCv = m ? m->maxCv : 0;
    m_game.notifyChanged();
    // Steps from a base that does not belong to the model (a loaded game) may leave the
    // ranges of a saved game: such a setting does not boot either.
    if (c.cpuFsbEdit > maxFsb || !ranges::FrontBus.holds(c.cpuFsbEdit) || !ranges::CpuClock.holds(c.cpuClockEdit)) {
        p.messageBox(NoBoot, mb::Critical, s("Неудача"));
        c.cpuFsbEdit = c.cpuFsb;
        c.cpuClockEdit = c.cpuClock;
    } else {
        // Bus and clock are committed before the voltage test, so they stay applied even when the
        // processor burns.
        c.cpuFsb = c.cpuFsbEdit;
        c.cpuClock = c.cpuClockEdit;
        // Example: a Celeron-2800 raised 22 steps from 1.35 V reaches 2.01 V, which is above 2.00
        // V, so it burns. The burnt voltage is never stored in cpuVoltage.
        if (centivolts(c.cpuVoltageEdit) > maxCv) {
            p.messageBox(s("Ваш процессор сгорел..."), mb::Critical, s("Проц сгорел :("));
            // A desktop processor slot becomes the slot's empty entry.
            if (c.notebook.isEmpty()) {
                c.parts[slot::Cpu] = emptySlot(slot::Cpu);
            } else {
                // Out of the schema into the list, and gone from the list: that very entry, so
                // the list's room is not asked.
                takeNotebookOut();
                c.unused.removeLast();
            }
            // Re-entering the mode refreshes the tuning list after the part is gone; rate then
            // accounts for the missing processor.
            enterOverclock();
            c.cpuFsbEdit = c.cpuFsb;
            c.cpuClockEdit = c.cpuClock;
            rate();
        } else {
            // Only a boot without burning commits the voltage.
            c.cpuVoltage = c.cpuVoltageEdit;
            p.messageBox(s("Вроде пока что всё работает..."), mb::Information, s("Удачно!"));
            rate();
        }
    }
    // Every path ends with the panel closed and the edited marks cleared.
    closePanel();
    m_game.notifyChanged();
}

// --- The memory panel ------------------------------------------------------------------------

void Computers::timingUp(int i)
{
    if (i < 0 || i > 3)
        return;
    int &t = state().ramTimingEdit[size_t(i)];
    // Timing 2 goes up to 10, and the others go up to 4; none goes below 1. The mark, the sound
    // and the refresh come only when the value actually moved.
    if (t < (i == 2 ? 10 : 4)) {
        ++t;
        v().timingEdited[size_t(i)] = true;
        m_game.sound(Sound::Command);
        m_game.notifyChanged();
    }
}

void Computers::timingDown(int i)
{
    if (i < 0 || i > 3)
        return;
    int &t = state().ramTimingEdit[size_t(i)];
    if (t > 1) {
        --t;
        v().timingEdited[size_t(i)] = true;
        m_game.sound(Sound::Command);
        m_game.notifyChanged();
    }
}

void Computers::applyMemory()
{
    Computer &c = state();
    const auto &e = c.ramTimingEdit;
    // Minimums needed to boot are 2, 3, 6 and 2. For example, {2,3,5,2} fails, and all four edits
    // revert to the applied timings.
    if (e[0] < 2 || e[1] < 3 || e[2] < 6 || e[3] < 2) {
        m_game.notifyChanged();
        m_game.platform().messageBox(NoBoot, mb::Critical, s("Не пашет"));
        c.ramTimingEdit = c.ramTiming;
    } else {
        c.ramTiming = c.ramTimingEdit;
        m_game.sound(Sound::Command);
        rate();
    }
    closePanel();
    m_game.notifyChanged();
}

// --- The modem panel -------------------------------------------------------------------------

void Computers::selectFirmware(int row)
{
    if (row < 0 || row >= view().firmware.size())
        return;
    v().firmwareSelected = row;
    m_game.notifyChanged();
}

void Computers::flashFirmware()
{
    const ComputerView &w = view();
    const int i = w.firmwareSelected;
    // Without a valid selection the file is empty, and flashModem then does nothing. The panel
    // caption is the modem name set by openPanel.
    const QString file = i >= 0 && i < w.firmware.size() ? w.firmware[i] : QString();
    flashModem(m_game, file, w.panelCaption);
}

// --- Figures ---------------------------------------------------------------------------------

QString Computers::busText() const { return num(pc().cpuFsbEdit) + s(" MHz"); }

QString Computers::clockText() const { return num(pc().cpuClockEdit) + s(" MHz"); }

QString Computers::voltageText() const
{
    // Example: 135 gives "1,35 V", 150 gives "1,50" chopped to "1,5 V", and 200 has no fraction,
    // giving "2 V". A comma is the decimal separator.
    const int cv = centivolts(pc().cpuVoltageEdit);
    QString t = num(cv / 100);
    if (const int frac = cv % 100) {
        t += QLatin1Char(',') + QStringLiteral("%1").arg(frac, 2, 10, QLatin1Char('0'));
        if (t.endsWith(QLatin1Char('0')))
            t.chop(1);
    }
    return t + s(" V");
}

QString Computers::timingText(int i) const
{
    // An index outside 0..3 gives an empty string.
    return i >= 0 && i < 4 ? num(pc().ramTimingEdit[size_t(i)]) : QString();
}

} // namespace core
