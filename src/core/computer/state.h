#pragma once
// The home computer's part of the game state, as far as the rest of the game reads it.
#include "../windowid.h"

#include <QString>
#include <QStringList>

namespace core {

struct Computer {
    int osCode = 0;            // 0..6: Win 95, 98, NT 4.0, XP, Longhorn, Red Hat 9, OpenBSD 4.4
    qint64 power = 0;
    int gamesLeft = 0;
    int pornFilesLeft = 0;
    bool hasRetinaLog = false;
    QStringList ownedDiscs;    // discs the player owns, by catalogue title
    bool browserInstalled = false;   // the internet entry of the main menu shows with it
};

// The install and download progress window (frmInstall) as the rules set it up.
struct InstallWindow {
    QString caption;
    int barWidth = 15;          // Shp2: 15 empty
    QString length = QStringLiteral("5 минут");                                   // LblT
    QString status = QStringLiteral("Идёт перекачка программы. Подождите...");    // LblInstall
    bool timerEnabled = false;  // tmrInstall: the job runs
    WindowId owner = WindowId::Internet;   // the window it is shown over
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
