#pragma once
// The online world's part of the game state, as far as the rest of the game reads it.
#include <QString>
#include <QStringList>
#include <array>

namespace core {

struct Online {
    qint64 netJobSalary = 0;
    qint64 siteVisitors = 0;
    int siteProgress = 0;
    std::array<bool, 3> siteRegEnabled{true, true, true};  // register, upload, publish
    QString bannerTag;          // not empty while a banner contract runs
    std::array<QString, 3> siteTotals;   // lblObs: profit, visitors and risk of the site
    std::array<bool, 6> hackToolBought{};   // CmdHack tags of the hacking-tool shop
    QString mailLetter;
    QStringList searchCategories{QStringLiteral("Знакомства"), QStringLiteral("Работа"),
                                 QStringLiteral("Файловые архивы!")};
    QString victimLogin;
    QString victimPassword;
    std::array<QString, 3> proxyAddress;

    bool siteRunning() const
    {
        return !siteRegEnabled[0] && !siteRegEnabled[1] && !siteRegEnabled[2];
    }
};

} // namespace core
