#include "folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ui {

namespace {

const QString SavesName = QStringLiteral("saves");
const QString IndexName = QStringLiteral("saves.sva");   // the slot index of a saves folder
const QString LockName = QStringLiteral("saves.lock");  // held by a copy while it saves

QByteArray contents(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    const QByteArray bytes = *ok ? f.readAll() : QByteArray();
    *ok = *ok && f.error() == QFileDevice::NoError;
    return bytes;
}

// True when `copy` holds exactly what `original` holds.
bool sameFile(const QString &original, const QString &copy)
{
    bool read = false, readCopy = false;
    const QByteArray a = contents(original, &read);
    const QByteArray b = contents(copy, &readCopy);
    return read && readCopy && a == b;
}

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
    // there that this player may not move (another user's, a read-only copy) stay theirs.
    if (besideInfo.isDir() && canWrite(beside) && !f.saves.isEmpty())
        f.earlierSaves = beside;
    return f;
}

bool moveSaves(const QString &from, const QString &to)
{
    const QDir source(from);
    if (from.isEmpty() || to.isEmpty() || !source.exists())
        return false;
    QStringList files = source.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (files.isEmpty())
        return false;
    const QDir target(to);
    if (!QDir().mkpath(to))
        return false;
    // Games the player's folder keeps of its own are never mixed with others. It may hold
    // what a move cut short copied (the same files), and the index the game made meanwhile,
    // which can name none but those: the move goes on, and the index is the old one's.
    for (const QString &name : target.entryList(QDir::Files | QDir::Hidden)) {
        if (name == IndexName || name == LockName)
            continue;
        if (!files.contains(name) || !sameFile(source.filePath(name), target.filePath(name)))
            return false;
    }
    // The index last: a move cut short leaves the old index behind, and the next start goes
    // on with it.
    if (files.removeAll(IndexName) > 0)
        files.append(IndexName);
    for (const QString &name : files) {
        const QString original = source.filePath(name);
        const QString copy = target.filePath(name);
        if (QFileInfo::exists(copy) && sameFile(original, copy))
            continue;
        if (QFileInfo::exists(copy) && !QFile::remove(copy))   // the index made meanwhile
            return false;
        if (!QFile::copy(original, copy))
            return false;
        if (!sameFile(original, copy)) {
            QFile::remove(copy);
            return false;
        }
    }
    // Every copy is whole: the originals go, and their folder if nothing else is left in it.
    for (const QString &name : files)
        QFile::remove(source.filePath(name));
    QDir().rmdir(from);
    return true;
}

} // namespace ui
