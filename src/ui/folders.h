#pragma once
// Where the program finds the files that lie beside it (styles, help, music) and where it
// keeps the saved games.
#include <QString>

#include <functional>

namespace ui {

struct ProgramFolders {
    QString data;           // styles, help, music
    QString saves;          // the saved games; may not exist yet; empty: nowhere to keep them
    QString earlierSaves;   // saves an earlier copy kept beside the program, to be moved; or empty
};

// Decides both folders for a program lying in `programDir`. Its files are found beside it
// (the build tree, a portable copy) or, installed, in `../share/shpyndrik`. The saves lie
// beside the program only where its files do and that place is writable; otherwise they
// go into `userData` (the player's data folder of the program) + "/saves", never into a
// `bin` folder. `writable` tells whether a folder may be written (QFileInfo's, when empty).
ProgramFolders programFolders(const QString &programDir, const QString &userData,
                              const std::function<bool(const QString &)> &writable = {});

enum class MoveOutcome {
    Moved,      // `to` got them
    Left,       // they stay where they are (or there were none)
    HeldBack,   // another copy, stopped, holds the player's folder, or this copy does: nothing
                // moved, try again later
};

// Moves the saved games in `from` into `to` while `to` holds no games of its own (only what
// a move cut short copied, and an index made since): each file is read first, then copied
// and read back, and the originals are removed only once every copy is whole. Only the
// player's own files move: a folder holding any file `owned` refuses (the process's user
// owns them, when empty) is left whole. No game is overwritten; a move that cannot finish
// leaves both folders as they were. It runs under the player's folder's lock, waiting for
// another copy's move as long as that copy runs (`onWait` runs at each round of the wait).
MoveOutcome moveSaves(const QString &from, const QString &to,
                      const std::function<bool(const QString &)> &owned = {},
                      const std::function<void()> &onWait = {});

} // namespace ui
