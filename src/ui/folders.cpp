#include "folders.h"

#include "core/savegames/folderlock.h"
#include "core/savegames/slotfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <optional>
#include <utility>

#include <unistd.h>

namespace ui {

namespace {

const QString SavesName = QStringLiteral("saves");

QByteArray contents(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    const QByteArray bytes = *ok ? f.readAll() : QByteArray();
    *ok = *ok && f.error() == QFileDevice::NoError;
    return bytes;
}

// True when the file at `path` holds exactly `bytes`.
bool holds(const QString &path, const QByteArray &bytes)
{
    bool read = false;
    const QByteArray there = contents(path, &read);
    return read && there == bytes;
}

bool ownedByPlayer(const QString &path) { return QFileInfo(path).ownerId() == uint(::geteuid()); }

} // namespace

ProgramFolders programFolders(const QString &programDir, const QString &userData,
                              const std::function<bool(const QString &)> &writable)
{
    const auto canWrite = [&](const QString &path) {
        return writable ? writable(path) : QFileInfo(path).isWritable();
    };
    const QDir here(programDir);
    const QString beside = here.filePath(SavesName);
    const QString inUserData = userData.isEmpty() ? QString() : QDir(userData).filePath(SavesName);

    ProgramFolders f;
    const bool filesBeside = here.exists(QStringLiteral("styles"));
    const QString installed = here.absoluteFilePath(QStringLiteral("../share/shpyndrik"));
    if (filesBeside)
        f.data = programDir;
    else if (QDir(installed).exists())
        f.data = QDir(installed).canonicalPath();
    else
        f.data = programDir;

    const QFileInfo besideInfo(beside);
    const bool besideWritable = besideInfo.exists() ? besideInfo.isDir() && canWrite(beside)
                                                    : canWrite(programDir);
    if (filesBeside && besideWritable) {
        f.saves = beside;
        return f;
    }
    f.saves = inUserData;
    // An earlier copy kept its saves beside the program wherever it could write there. Saves
    // there that this player may not move stay where they are: a folder the player may not
    // write here, and one holding another user's file, which the move refuses.
    if (besideInfo.isDir() && canWrite(beside) && !f.saves.isEmpty())
        f.earlierSaves = beside;
    return f;
}

MoveOutcome moveSaves(const QString &from, const QString &to, const std::function<bool(const QString &)> &owned,
                      const std::function<void()> &onWait)
{
    const MoveOutcome Left = MoveOutcome::Left;
    const QDir source(from);
    if (from.isEmpty() || to.isEmpty() || !source.exists())
        return Left;
    if (source.entryList(QDir::Files | QDir::Hidden).isEmpty())
        return Left;
    const QDir target(to);
    if (!QDir().mkpath(to))
        return Left;
    // Under the lock the games' saves take in the player's folder: another copy started at
    // the same time waits for this move as long as it runs, then finds the games moved (or
    // the move undone).
    // Asked for inside a save or load of this copy's own, it waits for no one: the move
    // comes at a later look.
    const core::saves::FolderLock lock(to, onWait);
    if (lock.outcome() == core::saves::FolderLock::Outcome::HolderStopped
        || lock.outcome() == core::saves::FolderLock::Outcome::HeldHere)
        return MoveOutcome::HeldBack;
    if (!lock)
        return Left;
    const QString indexName = core::saves::indexFileName();
    // A lock is no game, here or in the old folder (an older copy's lock left a second file
    // beside its own as it took a lock over): it is neither moved nor copied over the lock
    // held here. Nor is what a network file system keeps of a file removed while open.
    const QString lockName = core::saves::lockFileName();
    const auto isLock = [&](const QString &name) {
        return name == lockName || name == lockName + QStringLiteral(".rmlock") || name.startsWith(QStringLiteral(".nfs"));
    };
    QStringList files = source.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeIf(isLock);
    if (files.isEmpty())
        return Left;
    // Only the player's own: a folder holding another user's file is theirs, and stays whole.
    const auto isOwned = [&](const QString &path) { return owned ? owned(path) : ownedByPlayer(path); };
    for (const QString &name : files)
        if (!isOwned(source.filePath(name)))
            return Left;
    // Every original is read before anything is copied: one that cannot be read stops the
    // move with nothing copied.
    QMap<QString, QByteArray> originals;
    for (const QString &name : files) {
        bool read = false;
        originals[name] = contents(source.filePath(name), &read);
        if (!read)
            return Left;
    }
    // Games the player's folder keeps of its own are never mixed with others. It may hold
    // what a move cut short copied (the same files), and the index the game made meanwhile,
    // which can name none but those: the move goes on, and the index is the old one's.
    for (const QString &name : target.entryList(QDir::Files | QDir::Hidden)) {
        if (name == indexName || isLock(name))
            continue;
        if (!originals.contains(name) || !holds(target.filePath(name), originals[name]))
            return Left;
    }
    // The index last: a move cut short leaves the old index behind, and the next start goes
    // on with it.
    if (files.removeAll(indexName) > 0)
        files.append(indexName);
    // What this move wrote, with what was there before (nothing, or the index made
    // meanwhile): a move that cannot finish leaves the player's folder as it found it.
    QList<std::pair<QString, std::optional<QByteArray>>> written;
    const auto undo = [&] {
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            if (!it->second) {
                QFile::remove(it->first);
                continue;
            }
            QSaveFile back(it->first);
            if (back.open(QIODevice::WriteOnly))
                back.write(*it->second);
            back.commit();
        }
        return Left;
    };
    for (const QString &name : files) {
        const QString copy = target.filePath(name);
        const QByteArray &bytes = originals[name];
        std::optional<QByteArray> before;
        if (QFileInfo::exists(copy)) {
            bool read = false;
            before = contents(copy, &read);
            if (!read)
                return undo();
            if (*before == bytes)
                continue;
        }
        QSaveFile out(copy);
        const bool saved = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
        if (saved)
            written.append({copy, before});
        if (!saved || !holds(copy, bytes))
            return undo();
    }
    // Every copy is whole: the originals go, and their folder if nothing else is left in it.
    for (const QString &name : files)
        QFile::remove(source.filePath(name));
    QDir().rmdir(from);
    return MoveOutcome::Moved;
}

} // namespace ui
