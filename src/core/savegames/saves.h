#pragma once
// The six save slots, the slot index and the save and load dialog (frmSO) as the rules
// see it: which slot is chosen, the names in its boxes, saving, loading and deleting.
#include "folderlock.h"
#include "slotfile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace core {

class Game;

enum class SaveMode { Save, Load };   // cmdSO reads "Сохранить" or "Открыть"

// The dialog's controls and members.
struct SaveDialog {
    bool open = false;                    // on screen, or asked to be
    SaveMode mode = SaveMode::Save;
    QString title;                        // lblG
    saves::SlotNames names;               // txtSlot(0..5)
    std::array<bool, saves::SlotCount> locked;
    int selected = 0;                     // optSlot, -1 none
    int highlighted = 0;                  // the name box in red
    int slotIndex = 0;                    // SlotIndex: the slot last opened for renaming
    QString oldSlotName;                  // OldSlotName: its name before the edit
    // The names the index held when the boxes were last filled from it or written to it: a
    // save or deletion goes ahead only while the index on disk still holds them.
    saves::SlotNames stored;
    SaveDialog()
    {
        names.fill(saves::emptySlotName());
        stored.fill(saves::emptySlotName());
        locked.fill(true);
    }
};

class SaveGames {
public:
    explicit SaveGames(Game &game);

    static QString actionCaption(SaveMode mode);   // "Сохранить" / "Открыть"
    static QString title(SaveMode mode);           // lblG in that mode

    // The Start menu's Save and Load entries: the mode and title, then the dialog with
    // the six names.
    void openDialog(SaveMode mode);
    // The folder and the index made when missing (an index that names no slot is made
    // again, the slot files untouched), the six names read (into the start
    // window's list while it is on screen, else into the dialog) and the dialog shown
    // when a player is to choose. False, after telling the player, when the folder or
    // the index cannot be used.
    bool prepare();
    // The start window's list: the six names. Empty when they could not be read.
    QStringList startNames();
    // The names the start window's list shows: those last read, or the index's as it lay
    // on disk when a load found its slot changed.
    const QStringList &startList() const { return m_startNames; }
    // The dialog's action button; also the clock's autosave (a save, no dialog) and the
    // start window's load of its chosen slot (the start window passes it). True when a game was saved or loaded.
    bool action(std::optional<int> startChoice = std::nullopt);
    // The clock's autosave: names read, then saved into the autosave slot.
    bool autosave();

    // The dialog's other controls.
    void activated();                 // each time it is shown
    void clickSlot(int index);        // optSlot
    void focusSlot(int index);        // the player enters a name box
    // The player types in a name box; false (nothing changes) when the box is locked or
    // the text holds a character a name may not have.
    bool editSlot(int index, const QString &text);
    void kill();                      // "Удалить"
    void cancel();                    // "Отмена", the close box and Esc

    const SaveDialog &dialog() const { return m_dialog; }
    QString folder() const;
    QString slotPath(const QString &name) const;

    // How a file is written whole or not at all; tests cut writes with it.
    using Writer = std::function<bool(const QString &path, const QByteArray &bytes)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    static bool writeAtomically(const QString &path, const QByteArray &bytes);
    // Runs at each round of a wait for the folder's lock, which another copy of the game
    // holds (tests).
    void setLockWaitHook(std::function<void()> hook) { m_lockWaitHook = std::move(hook); }

private:
    bool prepare(bool start);
    bool save();
    // Loads the slot the start window's list (start) or the dialog chose.
    bool load(int slot, bool start);
    void handBack();
    // The six names as the boxes show them; `bytes` gets the index as it lies on disk.
    std::optional<saves::SlotNames> readNames(QByteArray *bytes = nullptr);
    bool write(const QString &path, const QByteArray &bytes);
    // The folder's lock, held while the index is read, checked and written; nothing when
    // it cannot be taken. Another copy of the game that holds it is waited for while it
    // runs; one that is stopped is not, and failed() then says so.
    std::unique_ptr<saves::FolderLock> lock();
    // The boxes show the index as it lies on disk.
    void reload(const saves::SlotNames &onDisk);
    bool failed();   // the error box, or the box of a stopped copy holding the lock; always false
    bool refuseTaken();   // the box of a name that is taken; always false
    bool slotChanged();   // the box of a slot another copy changed meanwhile; always false
    void highlight(int index);
    void hide();

    Game &m_game;
    SaveDialog m_dialog;
    QStringList m_startNames;   // frmStart.lblOpt(0..5)
    Writer m_writer;
    std::function<void()> m_lockWaitHook;
    // Why the last lock() was not taken; kept until its box is shown.
    saves::FolderLock::Outcome m_lockOutcome = saves::FolderLock::Outcome::Held;
    qint64 m_lockHolder = 0;
};

} // namespace core
