#pragma once
// City life's part of the game state, as far as the rest of the game reads it.
#include <QString>
#include <array>

namespace core {

struct Bank {
    qint64 deposit = 0;        // lblU(0)
    qint64 depositGrowth = 0;  // lblU(1), a month's growth
    qint64 debt = 0;           // lblU(2)
    qint64 debtGrowth = 0;     // lblU(3), a month's growth
    bool lifeSupport = false;         // ChkSumma ticked: the deposit pays for the needs
    bool lifeSupportEnabled = false;  // ChkSumma available
};

struct Studies {
    QString schoolText = QStringLiteral("Сейчас вы не ходите в вечернюю школу");               // lbl1
    QString englishText = QStringLiteral("Сейчас вы не ходите на курсы английского языка");    // lbl2
    bool schoolLeaveEnabled = false;    // Cmdby1
    bool englishLeaveEnabled = false;   // Cmdby2
};

// The work window's figures that the clock writes.
struct Job {
    QString salaryCaption;      // LblMoney
    qint64 recordedDiscs = 0;   // lblZD, the pirate discs in stock
};

struct City {
    Bank bank;
    Studies studies;
    Job job;
    // First visits through the main menu (the windows' tags).
    bool visitedComputers = false;
    bool visitedShops = false;
    bool visitedJob = false;
    bool visitedThings = false;
    int clothesLevel = 0;
    int carLevel = 0;
    int raceScore = 0;
    std::array<bool, 51> boughtItems{};
};

} // namespace core
