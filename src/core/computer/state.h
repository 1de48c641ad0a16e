#pragma once
// The home computer's part of the game state, as far as the rest of the game reads it.
#include "../windowid.h"
#include "catalogue.h"

#include <QString>
#include <QStringList>
#include <array>

namespace core {

struct Computer {
    int osCode = 0;            // 0..6: Win 95, 98, NT 4.0, XP, Longhorn, Red Hat 9, OpenBSD 4.4
    qint64 power = 0;          // whole points of the rating (ComputerPower)
    int powerTotal = 15;       // the rating in twips, 1440 a point
    int gamesLeft = 0;
    int pornFilesLeft = 0;
    bool hasRetinaLog = false;
    // Discs the player owns (CmbDisc), by catalogue title, in the order bought. The list
    // shows "У вас нет дисков" while this is empty.
    QStringList ownedDiscs;
    bool browserInstalled = false;   // the internet entry of the main menu shows with it
    // Overclocking: the applied settings and the copy the panels edit (MHz, volts).
    int cpuFsb = 10;
    int cpuFsbBase = 10;
    int cpuFsbEdit = 10;
    int cpuClock = 50;
    int cpuClockEdit = 50;
    double cpuVoltage = 1.35;
    double cpuVoltageEdit = 1.35;
    std::array<int, 4> ramTiming{3, 3, 8, 3};
    std::array<int, 4> ramTimingEdit{3, 3, 8, 3};
    // The configuration: what each slot of the schema holds (lblP, an empty caption for
    // nothing), the bought parts not fitted in the order they came (lstUnUsed), and the
    // notebook fitted in place of the desktop ("" for none).
    std::array<QString, SlotCount> parts = startSlots();
    QStringList unused;
    QString notebook;
    int modemFirmware = 0;     // 0 stock, 1..3 flashed
    // Installed software that takes room on the disk.
    int graphicsProgram = 0;   // 0 none, 1..4
    int languageProgram = 0;   // 0 none, 1..6
    bool hasOpera = false;
    bool hasHomeSite = false;
    bool hasISecurity = false;
    std::array<bool, 4> hasPornFile{};
    bool hasTuxracer = false;
    bool hasFreeCraft = false;
    // Discs: those that passed the one-time damage test (by disc), and whether the
    // install tip was shown (frmPrograms' Tag).
    std::array<bool, 9> discTested{};
    bool programsTag = false;
    QStringList documents;     // the documents reader's list (LstDoc)
    bool jokesRead = false;    // the jokes have lifted the mood (TxtAn.Tag)
};

// The documents reader as the player leaves it; not saved.
struct DocumentsView {
    QString open;                                   // the document shown, empty in the list
    QString caption = QStringLiteral("Documents Reader");
};

// The disc browser (frmPrograms): one slot of the disc's contents.
struct ProgramSlot {
    QString name;     // lblPr
    QString file;     // lblF
    bool visible = false;
};

// The disc browser as the rules leave it; not saved.
struct ProgramsView {
    std::array<ProgramSlot, 4> slot;   // slots 1..4
    bool frameVisible = false;   // ShpVid
    int frameSlot = 1;
    QString time = QStringLiteral("0 минут");   // lblTimeD
    QString left;                               // lblLeft
    QString state = QStringLiteral("---");      // lblStD
    QString slotIcon = QStringLiteral("Exit");  // ImgPr1..4
};

// The insert-disc dialog (FrmDisc); not saved.
struct DiscDialog {
    bool tag = false;            // "1": just left, the browser does not ask again
    int selected = 0;            // CmbDisc's entry
    QString icon = QStringLiteral("Disc2");     // ImgIco
};

// The computer window as the rules leave it between clicks; not saved.
struct ComputerView {
    enum Mode { Buy, Assembly, Overclock, Notebooks };
    enum Shop { Basement, World, Centre };   // Opt3, Opt1 "Кампутерный мир", Opt2 credit
    Mode mode = Buy;
    Shop shop = Basement;
    int frameSlot = 0;          // Shp3: the selected slot (6 for the board area)
    int selected = -1;          // lstUnUsed's selected entry
    bool fitEnabled = false;    // cmd1
    bool sellEnabled = false;   // cmd2
    QString about;              // lblAboutD
    QString price;              // lblZenaD
    QString picture = QStringLiteral("Nb");   // ptrN
    bool creditExplained = false;             // cmd2's Tag: once a run
    int highlight = -1;         // mode label under the pointer, -1 none
    // The tuning mode: the panel open in fmeR, its caption, and which figures were edited
    // (shown red until applied or reset).
    enum Panel { NoPanel, ProcPanel, RamPanel, ModemPanel };
    Panel panel = NoPanel;
    QString panelCaption;
    int tunable = -1;                      // lstInst's selected entry
    bool tuneEnabled = false;              // cmdInst
    QStringList firmware;                  // lstPr: the downloaded firmware files
    int firmwareSelected = -1;
    bool busEdited = false;                // lblFSBD and lblSpeed2D
    bool voltageEdited = false;            // lblVoltD
    std::array<bool, 4> timingEdited{};    // lblCASD, lblActDelayD, lblDRAMD, lblDRAMPD
    bool notebookWarned = false;           // lbl3's Tag: once a run
    bool timingsExplained = false;         // fmeRAM's Tag: once a run
};

// The install and download progress window (frmInstall) as the rules set it up.
struct InstallWindow {
    QString caption;
    int barWidth = 15;          // Shp2: 15 empty
    QString length = QStringLiteral("5 минут");                                   // LblT
    QString status = QStringLiteral("Идёт перекачка программы. Подождите...");    // LblInstall
    bool timerEnabled = false;  // tmrInstall: the job runs
    WindowId owner = WindowId::Internet;   // the window it is shown over
};

// Puts the processor's clock and voltage and the memory timings, applied and edited, back
// to the starting processor's nominal values; the bus stays as it is.
inline void defaultTuning(Computer &c)
{
    const Computer nominal;
    c.cpuClock = c.cpuClockEdit = nominal.cpuClock;
    c.cpuVoltage = c.cpuVoltageEdit = nominal.cpuVoltage;
    c.ramTiming = c.ramTimingEdit = nominal.ramTiming;
}

// Desktop look of a system: "" classic, "XP", "Unix".
inline QString lookOfOs(int osCode)
{
    if (osCode == 3 || osCode == 4)
        return QStringLiteral("XP");
    if (osCode == 5 || osCode == 6)
        return QStringLiteral("Unix");
    return QString();
}

} // namespace core
