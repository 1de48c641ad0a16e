#pragma once
// The shell's part of the game state: settings, the player's figures, the clock and the
// main window's progress flags. Plain data; the rules live in Game.
#include "../windowid.h"

#include <QString>
#include <QStringList>
#include <array>
#include <bitset>

namespace core {

// Chosen on the start window, fixed for the rest of the game.
struct Settings {
    int difficulty = 0;     // 0 training .. 3
    int career = 0;         // 0..4
    QString playerName;
    bool playerSex = true;  // true = male
    int autosaveMode = 0;   // 0 never, else entry of the level's list
    int autosaveSlot = 0;   // 0 one slot; 1 or 2 alternate
};

// The figures of the main window's panels. Numbers are held as numbers; the texts the
// panels show are made by Game::figureText.
struct Figures {
    // "Игрок"
    qint64 money = 800;
    qint64 webMoney = 0;
    int eat = 100;
    int ok = 100;
    int sex = 100;
    qint64 intellectHalves = 0;   // authority, in halves
    int jobRung = -1;             // -1 none, 0..8 rung, 9 pirate
    QString job2 = QStringLiteral("Пока нет");
    int status = 0;               // PC knowledge
    QString teech = QStringLiteral("Пока нет");
    QString english = QStringLiteral("Не знаю");
    int eng = 0;
    QString lookLike = QStringLiteral("60-ые года");
    // "Имущество"
    QString house = QStringLiteral("Общежитие");
    QString rooms = QStringLiteral("1 ");
    QString cooking = QStringLiteral("Пока нет");
    QString wc = QStringLiteral("Пока нет");
    int metr = 30;
    int m2 = 0;
    QString car = QStringLiteral("Пока нет");
    QString wife = QStringLiteral("-");
    // "Компьютер"
    QString windows = QStringLiteral("Win 95");
    QString grafica = QStringLiteral("Пока нет");
    QString programs = QStringLiteral("Пока нет");
    QString inet = QStringLiteral("Пока нет");
    qint64 discHalves = 1;        // free disk space in GB, in halves
    qint64 other = 0;
    QString pr = QStringLiteral("Привод (нет)");
    QString mod = QStringLiteral("Модем (нет)");
    qint64 blanks = 0;
    qint64 oclock = 0;
};

struct Clock {
    int hour = 12;   // 1..24
    int minutes = 0;
    int day = 1;     // 1..30
    int month = 1;
    int year = 5;    // two digits
    int speed = 2;   // 1..5
    bool enabled = false;   // the game clock runs (not stopped by a window)
    bool paused = false;    // stopped by the pause button
    int intervalMs = 2000;
    bool pauseEnabled = true;
    bool speedDownEnabled = true;
    bool speedUpEnabled = true;
};

// The notification strip with its eight-second countdown.
struct Strip {
    bool visible = false;
    QString text;
    int height = 25;
    int countdown = 8;      // digit shown on the button
    bool counting = false;  // the countdown timer runs
    bool training = false;  // button reads "Закрыть" without a countdown
};

constexpr int MenuEntries = 11;

// What the desktop looks like: the pictures and colours the looks set (names of
// resources, files of the styles folder, colours as "#RRGGBB"). A loaded game gets
// its look again from the installed system.
struct DesktopLook {
    std::array<QString, 11> menuIcons{     // img(0..10) of the main menu
        QStringLiteral("Exit"), QStringLiteral("Waste"), QStringLiteral("Disc2"), QStringLiteral("Work"),
        QStringLiteral("Books"), QStringLiteral("Bank"), QStringLiteral("X"), QStringLiteral("House"),
        QStringLiteral("Camera"), QStringLiteral("Car"), QStringLiteral("Opera")};
    QString startButton = QStringLiteral("Puskoff");   // ptrStart
    QString titlePicture;                  // imgTitle, a file; empty when missing
    QString wallpaper;                     // ImgWallpapers, a file; empty when missing
    QString exitPicture = QStringLiteral("Exit");      // FrmExit.ImgPic
    QString stripBack = QStringLiteral("#E0E0E0");     // cmdOK and lblAdv
    QString taskbarText;                   // captions of the taskbar and tray; empty: button text
    QString lineColour = QStringLiteral("#AEAEAE");    // lne
    // The Start menu (FrmPusk); positions in twips.
    std::array<QString, 5> startMenuIcons{QStringLiteral("Spr"), QStringLiteral("About"),
                                          QStringLiteral("Save"), QStringLiteral("Open"),
                                          QStringLiteral("Exit")};
    QString startMenuBack = QStringLiteral("#D4D0C8");
    bool startMenuBanner = true;           // ImgPusk and Line1
    int startMenuBarLeft = 300;
    int startMenuBarWidth = 2800;
    int startMenuIconLeft = 480;
    int startMenuCaptionLeft = 1200;
    // The main window's colours of the installed system (#RRGGBB; empty: the button text).
    QString formBack = QStringLiteral("#D4D0C8");
    QString shapeBack = QStringLiteral("#E0E0E0");       // Shape1, ShpSpeed
    QString edgeLine = QStringLiteral("#808080");        // LneB2, LneB3
    QString topLine1 = QStringLiteral("#FFFFFF");        // LneB1
    QString topLine4 = QStringLiteral("#C5C4C0");        // LneB4
    QString bottomLine = QStringLiteral("#C0C0C0");      // lneB5
    bool topLine6 = false;                               // LneB6
    QString titleText = QStringLiteral("#404040");       // lblG
    QString titleButtons = QStringLiteral("#D7D7D7");    // cmdClose, cmdResize
    QString speedText = QStringLiteral("#C04000");       // lblSpeed
    int startTop = 520;                                  // ptrStart
    QString menuText = QStringLiteral("#0000C0");        // lbl(0..10)
    QString menuBack = QStringLiteral("#FFFFFF");        // lbl(0..10) when lit
    QString panelBack = QStringLiteral("#E0E0E0");       // fme(0..3)
    QString panelText = QStringLiteral("#C04000");
};

// The tray: time or date. Where its box and icons stand follows from that and from the
// firewall's icon (Desktop::trayLayout).
struct Tray {
    bool date = false;       // the date shows instead of the time
};

struct TrayLayout {
    int left = 584;          // ImgTrey
    int width = 80;
    int wallLeft = 568;      // ImgWall
    int soundLeft = 592;     // ImgSnd
};

// One of the two taskbar buttons of the desktop: cmdWin, PtrW and lblW.
struct TaskButton {
    bool visible = false;       // cmdWin
    bool iconVisible = false;   // PtrW
    QString title;              // lblW
    QString icon;               // icon resource of PtrW
    bool front = true;          // face of the window in front, else of one behind
};

// One of the four quick-launch icons of the taskbar, shown as programs get installed.
struct QuickIcon {
    bool visible = false;
    int left = 90;
};

struct Shell {
    Settings settings;
    Figures figures;
    Clock clock;
    Strip strip;
    std::array<bool, MenuEntries> menuEnabled{};   // icon and caption of each entry
    std::array<bool, MenuEntries> menuHighlight{}; // caption highlighted under the pointer
    std::array<TaskButton, 2> taskbar;
    std::array<QuickIcon, 4> quickIcons;   // imgCM, ImgRU, ImgVC, ImgW
    int taskLeft = 96;                     // cmdWin1: the window buttons move right per icon
    QString tutorialTag;          // ImgWin's tag: tutorial step on the training level
    int openPanel = -1;           // figure panel open, -1 none
    std::array<QString, 9> balanceRows;   // snapshot of the balance panel
    bool soundOff = false;
    bool startMenuOpen = false;
    qint64 jobSalary = 0;
    int demotionCounter = 0;
    int autosaveTicks = 0;
    bool autosaveDue = false;
    int eventCooldown = 0;
    std::array<bool, 15> eventDone{};
    int hackerHintState = 0;
    bool newMonth = false;
    int attendSchool = 0;
    int attendEnglish = 0;
    int bookKnowledgeTarget = 0;
    int shopCreditInstalment = 0;
    int shopCreditDays = 0;
    int cardOverdrawn = 0;
    QString orderItem;
    bool orderNextDay = false;
    std::array<bool, 5> sideJobFlags{};   // done: pirate discs, crack, worm, firmware, case mod
    int installJob = 0;
    int installMinutes = 0;
    Shell() { menuEnabled.fill(true); }
};

} // namespace core
