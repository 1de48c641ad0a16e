// Where the program finds its files and keeps its saves, for each way it can lie on disk,
// and the move of saves an earlier copy kept beside it.
#include "ui/folders.h"
#include "othercopy.h"
#include "core/savegames/folderlock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using Files = QMap<QString, QByteArray>;

namespace {

void makeDirs(const QString &root, const QStringList &dirs)
{
    for (const QString &d : dirs)
        QVERIFY(QDir(root).mkpath(d));
}

void writeFiles(const QString &folder, const Files &files)
{
    QVERIFY(QDir().mkpath(folder));
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(QDir(folder).filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(it.value()), it.value().size());
    }
}

// The files of a folder with their bytes; empty when the folder is not there.
Files filesIn(const QString &folder)
{
    Files out;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out[name] = f.readAll();
    }
    return out;
}

// An earlier copy's saves: the index and two games.
const Files Earlier = {
    {QStringLiteral("saves.sva"), QByteArray("\"\xd1\xf2\xe0\xf0\xe0\xff\",\"Two\"\r\n")},
    {QStringLiteral("Старая.svh"), QByteArray(" 101 \r\n 202 \r\n")},
    {QStringLiteral("Two.svh"), QByteArray(" 303 \r\n")},
};

// An earlier copy's saves in its bin/saves, and the player's folder they move to.
struct EarlierSaves {
    QTemporaryDir tmp;
    const QString from = tmp.filePath(QStringLiteral("bin/saves"));
    const QString to = tmp.filePath(QStringLiteral("data/saves"));
    EarlierSaves() { writeFiles(from, Earlier); }
};

} // namespace

class TestFolders : public QObject {
    Q_OBJECT
private slots:
    // Paths are relative to a fixture root; "" in `earlier` means no saves to move.
    void eachLayoutHasOneDataAndOneSavesFolder_data()
    {
        QTest::addColumn<QStringList>("dirs");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<bool>("noUserData");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("saves");
        QTest::addColumn<QString>("earlier");

        const QString user = QStringLiteral("home/data/shpyndrik/saves");
        QTest::newRow("build tree")
            << QStringList{"build/styles"} << "build" << QStringList() << false
            << "build" << "build/saves" << "";
        QTest::newRow("portable copy with its saves")
            << QStringList{"game/styles", "game/saves"} << "game" << QStringList() << false
            << "game" << "game/saves" << "";
        QTest::newRow("portable copy, saves folder read-only")
            << QStringList{"game/styles", "game/saves"} << "game" << QStringList{"game/saves"} << false
            << "game" << user << "";
        QTest::newRow("portable copy, read-only")
            << QStringList{"game/styles"} << "game" << QStringList{"game"} << false
            << "game" << user << "";
        QTest::newRow("installed, bin writable")
            << QStringList{"usr/bin", "usr/share/shpyndrik/styles"} << "usr/bin" << QStringList() << false
            << "usr/share/shpyndrik" << user << "";
        QTest::newRow("installed, bin writable, earlier saves in it")
            << QStringList{"usr/bin/saves", "usr/share/shpyndrik/styles"} << "usr/bin" << QStringList() << false
            << "usr/share/shpyndrik" << user << "usr/bin/saves";
        QTest::newRow("installed, another user's saves in bin")
            << QStringList{"usr/bin/saves", "usr/share/shpyndrik/styles"} << "usr/bin"
            << QStringList{"usr/bin", "usr/bin/saves"} << false
            << "usr/share/shpyndrik" << user << "";
        QTest::newRow("installed, bin read-only")
            << QStringList{"usr/bin", "usr/share/shpyndrik/styles"} << "usr/bin" << QStringList{"usr/bin"} << false
            << "usr/share/shpyndrik" << user << "";
        QTest::newRow("installed, no data folder for the player")
            << QStringList{"usr/bin/saves", "usr/share/shpyndrik/styles"} << "usr/bin" << QStringList() << true
            << "usr/share/shpyndrik" << "" << "";
        QTest::newRow("files nowhere")
            << QStringList{"somewhere"} << "somewhere" << QStringList() << false
            << "somewhere" << user << "";
    }
    void eachLayoutHasOneDataAndOneSavesFolder()
    {
        QFETCH(QStringList, dirs);
        QFETCH(QString, program);
        QFETCH(QStringList, readOnly);
        QFETCH(bool, noUserData);
        QFETCH(QString, data);
        QFETCH(QString, saves);
        QFETCH(QString, earlier);

        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString root = QDir(tmp.path()).canonicalPath();
        makeDirs(root, dirs);
        const auto at = [&](const QString &rel) { return rel.isEmpty() ? QString() : root + '/' + rel; };
        // The fixture says what may not be written: the tests may run as root, who may write anywhere.
        const auto writable = [&](const QString &path) {
            const QString rel = QDir(root).relativeFilePath(path);
            return !readOnly.contains(rel);
        };
        const ui::ProgramFolders f = ui::programFolders(
            at(program), noUserData ? QString() : at(QStringLiteral("home/data/shpyndrik")), writable);
        QCOMPARE(f.data, at(data));
        QCOMPARE(f.saves, at(saves));
        QCOMPARE(f.earlierSaves, at(earlier));
        // Deciding makes no folder.
        QVERIFY(!QDir(root).exists(QStringLiteral("home")));
        QVERIFY(!QFileInfo::exists(at(program) + "/saves") || dirs.contains(program + "/saves"));
    }

    // The move, from an installed copy's bin/saves into the player's folder.
    void earlierSavesMoveWhole_data()
    {
        QTest::addColumn<Files>("already");   // in the player's folder before the move
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("othersFile");   // a file of another user in the old folder

        QTest::newRow("player's folder missing") << Files() << true << QString();
        // A move cut short after one game was copied goes on.
        QTest::newRow("cut short") << Files{{QStringLiteral("Two.svh"), Earlier[QStringLiteral("Two.svh")]}}
                                   << true << QString();
        // Cut short, and the game made an index of no games in the player's folder meanwhile.
        QTest::newRow("cut short, an index made since")
            << Files{{QStringLiteral("Two.svh"), Earlier[QStringLiteral("Two.svh")]},
                     {QStringLiteral("saves.sva"), QByteArray("\"empty\"\r\n")}}
            << true << QString();
        QTest::newRow("player's folder has games")
            << Files{{QStringLiteral("saves.sva"), QByteArray("\"Новая\"\r\n")},
                     {QStringLiteral("Новая.svh"), QByteArray(" 1 \r\n")}}
            << false << QString();
        QTest::newRow("another file of a game's name")
            << Files{{QStringLiteral("Two.svh"), QByteArray(" 999 \r\n")}} << false << QString();
        // Another user's file in the old folder: the folder is theirs, and stays whole.
        QTest::newRow("another user's game") << Files() << false << QStringLiteral("Two.svh");
        QTest::newRow("another user's index") << Files() << false << QStringLiteral("saves.sva");
        QTest::newRow("another user's game, a move cut short")
            << Files{{QStringLiteral("Two.svh"), Earlier[QStringLiteral("Two.svh")]}} << false
            << QStringLiteral("Старая.svh");
    }
    void earlierSavesMoveWhole()
    {
        QFETCH(Files, already);
        QFETCH(bool, moved);
        QFETCH(QString, othersFile);
        QTemporaryDir tmp;
        const QString from = tmp.filePath(QStringLiteral("usr/bin/saves"));
        const QString to = tmp.filePath(QStringLiteral("home/data/shpyndrik/saves"));
        writeFiles(from, Earlier);
        if (!already.isEmpty())
            writeFiles(to, already);
        // The fixture says whose each file is: the tests may run as one user only.
        const auto owned = [&](const QString &path) { return QFileInfo(path).fileName() != othersFile; };

        QCOMPARE(ui::moveSaves(from, to, owned) == ui::MoveOutcome::Moved, moved);
        if (moved) {
            QCOMPARE(filesIn(to), Earlier);
            QVERIFY(!QDir(from).exists());
        } else {
            // Nothing lost and nothing overwritten: both folders as they were.
            QCOMPARE(filesIn(from), Earlier);
            QCOMPARE(filesIn(to), already);
        }
    }

    // A move that cannot finish leaves the player's folder as it found it: what it copied
    // is removed, the index the game made meanwhile stays, and the old saves stay whole.
    // Here the second game cannot be written (a folder stands in its place).
    void aMoveThatCannotFinishCopiesNothing_data()
    {
        QTest::addColumn<Files>("already");
        QTest::newRow("player's folder new") << Files();
        QTest::newRow("an index made since") << Files{{QStringLiteral("saves.sva"), QByteArray("\"empty\"\r\n")}};
    }
    void aMoveThatCannotFinishCopiesNothing()
    {
        QFETCH(Files, already);
        const EarlierSaves old;
        const QString &from = old.from, &to = old.to;
        writeFiles(to, already);
        // The games go in name order, "Two.svh" before "Старая.svh".
        QVERIFY(QDir(to).mkdir(QStringLiteral("Старая.svh")));
        QCOMPARE(ui::moveSaves(from, to), ui::MoveOutcome::Left);
        QCOMPARE(filesIn(to), already);
        QCOMPARE(filesIn(from), Earlier);
    }

    // A file the player cannot read stops the move before anything is copied. Root reads
    // every file, so under root the move runs in a child process as an ordinary user.
    void anUnreadableFileCopiesNothing()
    {
        const EarlierSaves old;
        const QString &from = old.from, &to = old.to;
        const QString unreadable = QDir(from).filePath(QStringLiteral("Старая.svh"));
        const bool root = ::geteuid() == 0;
        if (root) {
            constexpr uid_t Nobody = 65534;
            QDirIterator it(old.tmp.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            QVERIFY(::chown(QFile::encodeName(old.tmp.path()).constData(), Nobody, Nobody) == 0);
            while (it.hasNext())
                QVERIFY(::chown(QFile::encodeName(it.next()).constData(), Nobody, Nobody) == 0);
        }
        QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
        bool moved = true;
        if (root) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                const bool player = ::setgid(65534) == 0 && ::setuid(65534) == 0;
                ::_exit(!player ? 2 : ui::moveSaves(from, to) == ui::MoveOutcome::Moved ? 1 : 0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QVERIFY2(WEXITSTATUS(status) != 2, "could not become an ordinary user");
            moved = WEXITSTATUS(status) == 1;
        } else {
            moved = ui::moveSaves(from, to) == ui::MoveOutcome::Moved;
        }
        QVERIFY(!moved);
        QCOMPARE(filesIn(to), Files());
        QVERIFY(QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(filesIn(from), Earlier);
    }

    // Another copy holds the player's folder's lock, its lock file an hour old. While it
    // runs, this copy waits, takes nothing from it and copies nothing. Once it stops, the
    // move is held back with nothing copied; once it goes on and lets go, the move goes on.
    void aCopyHoldingTheFolderIsWaitedFor()
    {
        const EarlierSaves old;
        const QString &from = old.from, &to = old.to;
        QVERIFY(QDir().mkpath(to));
        OtherCopy other(to);
        QVERIFY(other.held());
        const Files lockOnly = filesIn(to);
        QCOMPARE(lockOnly.keys(), QStringList{QStringLiteral("saves.lock")});
        int rounds = 0;
        bool heldMeanwhile = true;
        const auto waiting = [&] {
            // Counted and acted on first: a failed check must not leave the wait running.
            if (++rounds == 20)
                other.stop();
            heldMeanwhile = heldMeanwhile && other.holdsTheLock() && filesIn(to) == lockOnly && filesIn(from) == Earlier;
        };
        QCOMPARE(ui::moveSaves(from, to, {}, waiting), ui::MoveOutcome::HeldBack);
        QVERIFY(rounds > 20);
        QVERIFY(heldMeanwhile);
        QCOMPARE(filesIn(to), lockOnly);
        QCOMPARE(filesIn(from), Earlier);

        other.resume();
        QVERIFY(other.release());
        QCOMPARE(ui::moveSaves(from, to), ui::MoveOutcome::Moved);
        QCOMPARE(filesIn(to), Earlier);
        QCOMPARE(ui::moveSaves(from, to), ui::MoveOutcome::Left);
    }

    // Asked for inside a save or load of this copy's own, which holds the player's folder's
    // lock, the move waits for no one (it would wait for itself): it is held back, with
    // nothing copied, and goes on at a later look.
    void aMoveInsideThisCopysLockIsHeldBack()
    {
        const EarlierSaves old;
        const QString &from = old.from, &to = old.to;
        QVERIFY(QDir().mkpath(to));
        int rounds = 0;
        {
            const core::saves::FolderLock held(to);
            QVERIFY(held);
            QCOMPARE(ui::moveSaves(from, to, {}, [&] { ++rounds; }), ui::MoveOutcome::HeldBack);
            QCOMPARE(rounds, 0);
            QCOMPARE(filesIn(from), Earlier);
        }
        QCOMPARE(ui::moveSaves(from, to), ui::MoveOutcome::Moved);
        QCOMPARE(filesIn(to), Earlier);
    }

    // The real owner: a file another user owns keeps the old folder whole.
    void anotherUsersFileIsLeft()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        const EarlierSaves old;
        const QString &from = old.from, &to = old.to;
        QVERIFY(::chown(QFile::encodeName(QDir(from).filePath(QStringLiteral("Two.svh"))).constData(), 65534, 65534) == 0);
        QCOMPARE(ui::moveSaves(from, to), ui::MoveOutcome::Left);
        QCOMPARE(filesIn(from), Earlier);
        QCOMPARE(filesIn(to), Files());
    }

    // A lock is no game. One left in the old folder stays there, and the lock the move holds
    // in the player's folder is its own until the move is done. The second file an older
    // copy's lock makes beside its own as it takes a lock over is none either, in either
    // folder: it neither moves nor stops the move.
    void locksAreNotMoved_data()
    {
        QTest::addColumn<Files>("inOld");
        QTest::addColumn<Files>("inPlayers");
        QTest::addColumn<Files>("games");
        const Files takeOver = {{QStringLiteral("saves.lock.rmlock"), QByteArray("1\nshpyndrik\nhost\n")}};
        QTest::newRow("a lock in the old folder") << Files() << Files() << Files();
        QTest::newRow("a lock taken over, in the old folder") << takeOver << Files() << Files();
        QTest::newRow("a lock taken over, in the player's folder") << Files() << takeOver << Files();
        // A game may bear the lock's name: it is a game, and moves.
        QTest::newRow("a game named as the lock") << Files() << Files()
                                                  << Files{{QStringLiteral("saves.lock.svh"), QByteArray(" 404 \r\n")}};
    }
    void locksAreNotMoved()
    {
        QFETCH(Files, inOld);
        QFETCH(Files, inPlayers);
        QFETCH(Files, games);
        const EarlierSaves old;
        const QString &from = old.from, &to = old.to;
        writeFiles(from, inOld);
        writeFiles(from, games);
        writeFiles(to, inPlayers);
        {
            QLockFile old(QDir(from).filePath(QStringLiteral("saves.lock")));
            QVERIFY(old.tryLock(0));
            QCOMPARE(ui::moveSaves(from, to), ui::MoveOutcome::Moved);
        }
        Files moved = Earlier;
        moved.insert(inPlayers);
        moved.insert(games);
        QCOMPARE(filesIn(to), moved);
        QCOMPARE(filesIn(from), inOld);
    }

    // A folder inside the old saves folder is left, and so is the folder that holds it.
    void foldersInsideStay()
    {
        const EarlierSaves old;
        const QString &from = old.from, &to = old.to;
        QVERIFY(QDir(from).mkdir(QStringLiteral("kept")));
        QCOMPARE(ui::moveSaves(from, to), ui::MoveOutcome::Moved);
        QCOMPARE(filesIn(to), Earlier);
        QCOMPARE(filesIn(from), Files());
        QVERIFY(QDir(from).exists(QStringLiteral("kept")));
    }

    // Nothing to move: no folder is made.
    void nothingToMove()
    {
        QTemporaryDir tmp;
        const QString to = tmp.filePath(QStringLiteral("data/saves"));
        QCOMPARE(ui::moveSaves(tmp.filePath(QStringLiteral("bin/saves")), to), ui::MoveOutcome::Left);
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("bin/saves"))));
        QCOMPARE(ui::moveSaves(tmp.filePath(QStringLiteral("bin/saves")), to), ui::MoveOutcome::Left);
        QVERIFY(!QDir(to).exists());
        QCOMPARE(ui::moveSaves(QString(), to), ui::MoveOutcome::Left);
    }
};

QTEST_GUILESS_MAIN(TestFolders)
#include "test_ui_folders.moc"
