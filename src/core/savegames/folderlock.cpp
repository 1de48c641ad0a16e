#include "folderlock.h"

#include "slotfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core::saves {

namespace {

struct Holder {
    qint64 pid = 0;
    QString host;
};

// The holder written in the lock file: its process, program and machine, a line each.
// Nothing while the holder has not written them yet.
std::optional<Holder> holderOf(int fd)
{
    char buffer[1024];
    const ssize_t size = ::pread(fd, buffer, sizeof buffer, 0);
    if (size <= 0)
        return std::nullopt;
    const QList<QByteArray> lines = QByteArray(buffer, int(size)).split('\n');
    if (lines.size() < 4)   // the three lines, each ended
        return std::nullopt;
    bool number = false;
    const qint64 pid = lines[0].toLongLong(&number);
    if (!number || pid <= 0)
        return std::nullopt;
    return Holder{pid, QString::fromUtf8(lines[2])};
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

void writeHolder(int fd)
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                            + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                            + QSysInfo::machineHostName().toUtf8() + '\n';
    // Only for a waiting copy to read: a lock whose holder could not be written holds as well.
    if (::ftruncate(fd, 0) != 0)
        return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, self.constData(), size_t(self.size()), 0);
}

} // namespace

FolderLock::FolderLock(const QString &folder, const std::function<void()> &onWait)
    : m_path(QDir(folder).filePath(lockFileName()))
{
    const QByteArray path = QFile::encodeName(m_path);
    const QString host = QSysInfo::machineHostName();
    qint64 seenStopped = 0;
    int pauseMs = 1;
    for (;;) {
        if (m_fd < 0) {
            m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (m_fd < 0)   // a lock file of another user's: it locks as well when only read
                m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (m_fd < 0)
                return;
        }
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            if (isFileAt(m_fd, path)) {
                writeHolder(m_fd);
                m_outcome = Outcome::Held;
                return;
            }
            ::close(m_fd);
            m_fd = -1;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        // Another copy holds it: it is waited for while it runs, however long that takes.
        const auto holder = holderOf(m_fd);
        const bool stopped = holder && holder->host == host && isStopped(holder->pid);
        if (stopped && seenStopped == holder->pid) {
            ::close(m_fd);
            m_fd = -1;
            m_holder = holder->pid;
            m_outcome = Outcome::HolderStopped;
            return;
        }
        seenStopped = stopped ? holder->pid : 0;
        if (onWait)
            onWait();
        QThread::msleep(ulong(pauseMs));
        pauseMs = std::min(pauseMs * 2, 50);
    }
}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    // The file goes while it is still locked: a copy waiting on it then finds it gone and
    // locks the next one at the path, so two copies never hold two files at once.
    if (m_outcome == Outcome::Held)
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

} // namespace core::saves
