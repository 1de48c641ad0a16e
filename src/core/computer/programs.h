#pragma once
// Software on discs: the nine discs and the drive they need, the one-time damage test,
// the disc browser with its 25 programs and operating systems (requirements, hover
// texts, installs), and what every install or download job does when its bar is full.
#include <QString>
#include <QStringList>

namespace core {

class Game;

// What a program is, for its checks and for the space it gives back when replaced.
enum class ProgramKind { System, Flagged, Graphics, Language };

// One program of a disc.
struct ProgramRow {
    const char *name;
    const char *file;         // the slot's file label
    int disc;                 // 0..8
    int slot;                 // 1..4
    int job;                  // InstallJob
    int minutes;              // InstallMinutes
    const char *hoverTime;    // lblTimeD
    ProgramKind kind;
    int code;                 // new OsCode; graphics or language code; flag index otherwise
    int needOs;               // systems: the predecessor; others: lowest system allowed
    int maxOs;                // others: highest system allowed
    int gb;                   // free space the click needs
    int power;                // points the click needs, 0 for none
    int knowledge;            // systems: PC knowledge the click needs
    const char *powerLine;    // hover: "1 единицы", ""
    int hoverGb;              // hover: size of the program
    const char *systemLine;   // hover: systems the program runs on, "" for none
};

// One disc of the market and the drive it needs.
struct DiscRow {
    const char *name;
    int drive;   // 0 any drive, 20, 36 or 52 speed at least
};

class Programs {
public:
    explicit Programs(Game &game) : m_game(game) {}

    static const QList<ProgramRow> &catalogue();
    static const ProgramRow *program(const QString &name);
    static const QList<DiscRow> &discs();
    static int discIndex(const QString &name);   // -1 for none
    // Size in GB of an installed graphics program or language (code 0: nothing).
    static int graphicsSize(int code);
    static int languageSize(int code);
    // The computer panel's caption of an installed graphics program or language (code 0:
    // "Пока нет"); empty for no code.
    static constexpr int GraphicsCount = 5;
    static constexpr int LanguageCount = 7;
    static QString graphicsName(int code);
    static QString languageName(int code);
    // The internet programs' caption: the installed ones of Opera, HomeSite and ISecurity,
    // in this order.
    static QString internetCaption(bool opera, bool homeSite, bool security);
    // The refusal of a drive for a disc, empty when it reads it.
    static QString driveRefusal(int disc, const QString &drive);

    // --- Disc browser (frmPrograms) ------------------------------------------------------
    // Shown: asks for a disc unless the disc dialog was just left.
    void activated();
    // Click on slot 1..4: the checks, then the install.
    void installSlot(int slot);
    // Pointer over slot 1..4, or over the background (0).
    void describeSlot(int slot);
    // Free space for a program, with the space of the one of its kind it replaces (GB).
    double freeSpaceFor(const QString &name) const;
    // "Сменить диск".
    void changeDisc();
    // "Назад" and the close box.
    void back();

    // --- Insert-disc dialog (FrmDisc) ----------------------------------------------------
    // The list as the player sees it: the owned discs, or "У вас нет дисков".
    QStringList discList() const;
    // Shown: the first entry selected, the icons by the look.
    void discActivated();
    void selectDisc(int index);
    // "Продолжить".
    void insertDisc();
    // "Отмена" and the close box.
    void cancelDisc();

    // --- Progress window (frmInstall) ----------------------------------------------------
    // One tick of its timer: the bar grows, or the job is done and the window closes.
    void installTick();
    // What a finished job does (the completing tick runs it).
    void completeJob(int job);

private:
    void inst();
    bool checkOsOrder(int required);
    bool checkKnowledge(int required);
    void showConfigError();
    bool checkDiscDamage(int disc);
    void internetCaption(int job);
    void quickIcon(int job);
    void osLook(int osCode);

    Game &m_game;
};

} // namespace core
