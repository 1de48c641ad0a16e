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
    QString bannerCaption;      // lblB(2): the day's advertiser
    bool bannerImageVisible = false;   // imgB
    QString bannerImage;        // icon shown by imgB
    std::array<bool, 3> bannerBuyEnabled{true, true, true};   // cmdBan(0..2)
    QStringList addresses;      // the browser's address list
    std::array<bool, 6> programBought{};   // programs of the online shop; 4 audio, 5 video player
    QString icqFind;            // the messenger's number-search box
    std::array<QString, 3> siteTotals;   // lblObs: profit, visitors and risk of the site
    std::array<bool, 6> hackToolBought{};   // CmdHack tags of the hacking-tool shop
    std::array<bool, 26> consoleProgram{};  // the hacker console's cmdProga tags, by index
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
