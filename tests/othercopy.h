#pragma once
// Another copy of the game, a process of its own, holding a saves folder's lock
// (tests/lock_holder.cpp) until it is told to let it go. Its lock file is made to look an
// hour old: only the holder's life may count, never the lock's age or a clock.
#include "core/savegames/slotfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/types.h>

// Gives a file the time stamp of an hour ago, so that it looks old to any clock.
inline bool makeAnHourOld(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

class OtherCopy {
public:
    // `program`: the holder's program file, when not the one the build made.
    explicit OtherCopy(const QString &folder, const QString &program = QStringLiteral(LOCK_HOLDER))
        : m_lockFile(QDir(folder).filePath(core::saves::lockFileName()))
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {folder});
        m_held = m_process.waitForStarted(-1) && line() == "held" && makeAnHourOld(m_lockFile);
    }
    ~OtherCopy()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        resume();
        m_process.kill();
        m_process.waitForFinished(-1);
    }
    bool held() const { return m_held; }
    qint64 pid() const { return m_process.processId(); }
    // The lock file names this copy as its holder.
    bool holdsTheLock() const
    {
        QFile file(m_lockFile);
        return file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == pid();
    }
    void stop() { ::kill(pid_t(pid()), SIGSTOP); }
    void resume() { ::kill(pid_t(pid()), SIGCONT); }
    // Lets the lock go; true once it has.
    bool release()
    {
        m_process.write("\n");
        const bool released = line() == "released";
        m_process.waitForFinished(-1);
        return released;
    }

private:
    QByteArray line()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(-1))
                return {};
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
    QString m_lockFile;
    bool m_held = false;
};
