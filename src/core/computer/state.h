#pragma once
// The home computer's part of the game state, as far as the rest of the game reads it.
#include <QString>
#include <QStringList>

namespace core {

struct Computer {
    int osCode = 0;            // 0..6: Win 95, 98, NT 4.0, XP, Longhorn, Red Hat 9, OpenBSD 4.4
    qint64 power = 0;
    int gamesLeft = 0;
    int pornFilesLeft = 0;
    bool hasRetinaLog = false;
    // Discs the player owns (CmbDisc), by catalogue title, in the order bought. The list
    // shows "У вас нет дисков" while this is empty.
    QStringList ownedDiscs;
    bool browserInstalled = false;   // the internet entry of the main menu shows with it
};

// Desktop look of a system: "" classic, "XP", "Unix".
inline QString lookOfOs(int osCode)
{
    if (osCode == 3 || osCode == 4)
        return QStringLiteral("XP");
    if (osCode == 5 || osCode == 6)
        return QStringLiteral("Unix");
    return QString();
}

} // namespace core
