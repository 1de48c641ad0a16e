#pragma once
// The lock of a saves folder, one for every copy of the game that uses the folder: a save,
// a deletion, a load and the move of earlier saves each hold it for their reads and writes.
//
// It is the kernel's lock on the file "saves.lock", held through an open file: it ends with
// the copy that holds it, however that copy ends, so the lock of a copy that has ended is
// taken over at once. A lock is never taken from a copy that still holds it: neither the
// lock's age nor any clock is looked at, and a copy that is merely slow keeps it. A waiting
// copy finds the holder in the machine's lock table, to tell one that is stopped. The
// holder's process, program and machine are written into the file as Qt's lock files
// write them, so that an older copy of the game, which locked through those, waits too.
#include <QString>

#include <functional>

namespace core::saves {

class FolderLock {
public:
    enum class Outcome {
        Held,            // this copy holds the lock
        HolderStopped,   // another copy on this machine holds it and is stopped
        HeldHere,        // this copy holds it already, further up: it is not waited for
        Refused,         // the lock file cannot be made or locked (no folder, no right)
    };

    // Takes the lock of `folder`, waiting as long as the copy that holds it lives and runs.
    // The wait gives up only when that copy is on this machine and stopped (seen so twice
    // in a row). `onWait` runs at each round of a wait. A lock this copy holds already is
    // not waited for (HeldHere).
    explicit FolderLock(const QString &folder, const std::function<void()> &onWait = {});
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Outcome outcome() const { return m_outcome; }
    explicit operator bool() const { return m_outcome == Outcome::Held; }
    // The process of the stopped holder (HolderStopped), else 0.
    qint64 holder() const { return m_holder; }

private:
    QString m_path;
    QString m_key;   // the folder, as this copy knows the locks it holds
    int m_fd = -1;
    Outcome m_outcome = Outcome::Refused;
    qint64 m_holder = 0;
};

} // namespace core::saves
