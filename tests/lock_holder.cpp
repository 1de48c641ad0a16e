// Another copy of the game holding a saves folder's lock: it takes the lock of the folder it
// is given, says "held", and lets it go when a line comes on its input, saying "released".
#include "core/savegames/folderlock.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    std::optional<core::saves::FolderLock> lock;
    lock.emplace(QString::fromLocal8Bit(argv[1]));
    if (!*lock)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 0;
    lock.reset();
    std::puts("released");
    std::fflush(stdout);
    return 0;
}
