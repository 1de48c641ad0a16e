#include "folderlock.h"

#include "slotfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace core::saves {

namespace {

// The folders whose locks this copy holds: a lock asked for again inside one it holds
// would wait for itself.
QMutex heldMutex;
QSet<QString> heldHere;

QString keyOf(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// The process that holds the kernel's lock on the file `file` describes, as this machine's
// lock table names it (in this copy's own view of the processes: 0 for one it cannot see);
// nothing when no copy on this machine holds it.
std::optional<qint64> lockingProcess(const struct stat &file)
{
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:56789 0 EOF"; a request still waiting has "->".
    const QByteArray id = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':'
                          + QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') + ':'
                          + QByteArray::number(quint64(file.st_ino));
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "FLOCK" || fields[5] != id)
            continue;
        bool number = false;
        const qint64 pid = fields[4].toLongLong(&number);
        return number && pid > 0 ? pid : 0;
    }
    return std::nullopt;
}

qint64 lockingProcess(int fd)
{
    struct stat file {};
    return ::fstat(fd, &file) == 0 ? lockingProcess(file).value_or(0) : 0;
}

// A process that is stopped (by a signal or the shell's job control) runs no further until
// it is continued: it moves nothing while it holds the lock.
bool isStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // "pid (program) state ...": the program's name may hold blanks and parentheses.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line[close + 2] == 'T';
}

// True while `fd` is the file at `path`: the holder removes the file as it lets the lock go,
// and a copy that waited on the removed file locks the one at the path instead.
bool isFileAt(int fd, const QByteArray &path)
{
    struct stat open {}, there {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &there) == 0 && open.st_dev == there.st_dev
           && open.st_ino == there.st_ino;
}

// The file name of a process's program; a program replaced while it runs (an update) is
// named as it was.
QString programOf(qint64 pid)
{
    QString name = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    const QString removed = QStringLiteral(" (deleted)");
    if (name.endsWith(removed))
        name.chop(removed.size());
    return name;
}

// An older copy of the game locks the same file through Qt's lock file, and lets it go by
// closing the file first and removing it after. A file that names another copy of the game
// that still runs, on this machine, is in that gap: it is that copy's still (its process).
qint64 olderCopyLettingGo(int fd)
{
    char buffer[1024];
    const ssize_t size = ::pread(fd, buffer, sizeof buffer, 0);
    if (size <= 0)
        return 0;
    const QList<QByteArray> lines = QByteArray(buffer, int(size)).split('\n');
    if (lines.size() < 4)   // process, program and machine, each line ended
        return 0;
    bool number = false;
    const qint64 pid = lines[0].toLongLong(&number);
    const bool older = number && pid > 0 && pid != QCoreApplication::applicationPid()
                       && QString::fromUtf8(lines[2]) == QSysInfo::machineHostName() && !lines[1].isEmpty()
                       && programOf(pid) == QString::fromUtf8(lines[1]);
    return older ? pid : 0;
}

// The holder's process, program and machine, a line each, as Qt's lock files write them, so
// that an older copy of the game waits for this one too.
void writeHolder(int fd)
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                            + programOf(QCoreApplication::applicationPid()).toUtf8() + '\n'
                            + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0)
        return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, self.constData(), size_t(self.size()), 0);
}

} // namespace

FolderLock::FolderLock(const QString &folder, const std::function<void()> &onWait)
    : m_path(QDir(folder).filePath(lockFileName())), m_key(keyOf(folder))
{
    {
        const QMutexLocker locked(&heldMutex);
        if (heldHere.contains(m_key)) {
            m_outcome = Outcome::HeldHere;
            return;
        }
    }
    const QByteArray path = QFile::encodeName(m_path);
    qint64 seenStopped = 0;
    int pauseMs = 1;
    const auto reopen = [this] {
        ::close(m_fd);
        m_fd = -1;
    };
    const auto wait = [&] {
        if (onWait)
            onWait();
        QThread::msleep(ulong(pauseMs));
        pauseMs = std::min(pauseMs * 2, 50);
    };
    // Another copy holds it: it is waited for while it runs, however long that takes. True
    // when the holder is stopped (seen so twice in a row), and this copy gives up.
    const auto stoppedHolder = [&](qint64 holder) {
        const bool stopped = holder != 0 && isStopped(holder);
        if (stopped && seenStopped == holder) {
            m_holder = holder;
            m_outcome = Outcome::HolderStopped;
            return true;
        }
        seenStopped = stopped ? holder : 0;
        return false;
    };
    for (;;) {
        if (m_fd < 0) {
            m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                // Every user of a shared folder may lock it, whatever the creator's mask.
                [[maybe_unused]] const int everyone = ::fchmod(m_fd, 0666);
            } else if (errno == EEXIST) {
                m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
                if (m_fd < 0)   // another user's lock file: it locks as well when only read
                    m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            }
            if (m_fd < 0) {
                const int error = errno;
                if (error == ENOENT)   // removed as it was looked for
                    continue;
                // A lock file this copy may not open: waited for while a copy holds it. One
                // that none holds is another user's leftover, which this copy cannot lock.
                struct stat there {};
                if (error != EACCES || ::stat(path.constData(), &there) != 0)
                    return;
                const std::optional<qint64> holder = lockingProcess(there);
                if (!holder || stoppedHolder(*holder))
                    return;
                wait();
                continue;
            }
        }
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            if (!isFileAt(m_fd, path)) {
                reopen();
                continue;
            }
            if (const qint64 older = olderCopyLettingGo(m_fd)) {
                ::flock(m_fd, LOCK_UN);
                if (stoppedHolder(older)) {
                    reopen();
                    return;
                }
                wait();
                continue;
            }
            writeHolder(m_fd);
            m_outcome = Outcome::Held;
            const QMutexLocker locked(&heldMutex);
            heldHere.insert(m_key);
            return;
        }
        const int error = errno;
        // The file this copy waits on is gone (its holder let go), or its file system lost
        // it: the lock is the file now at the path.
        if (!isFileAt(m_fd, path)) {
            reopen();
            continue;
        }
        if (error != EWOULDBLOCK && error != EINTR) {
            reopen();
            return;
        }
        if (stoppedHolder(lockingProcess(m_fd))) {
            reopen();
            return;
        }
        wait();
    }
}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    // The file goes while it is still locked: a copy waiting on it then finds it gone and
    // locks the next one at the path, so two copies never hold two files at once.
    if (m_outcome == Outcome::Held) {
        // A file that cannot go (a folder this copy may not write) names no holder after it.
        if (::unlink(QFile::encodeName(m_path).constData()) != 0) {
            [[maybe_unused]] const int emptied = ::ftruncate(m_fd, 0);
        }
        const QMutexLocker locked(&heldMutex);
        heldHere.remove(m_key);
    }
    ::close(m_fd);
}

} // namespace core::saves
