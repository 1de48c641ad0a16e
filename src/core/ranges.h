#pragma once
// The ranges of the figures a saved game keeps. A saved game is read only when every
// figure lies inside its range, and the rules keep every figure inside it while the game
// runs, so the game never writes a file it would refuse. Each range is the tighter of the
// record's number type and what the game itself can reach.
#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace core {

struct Range {
    qint64 lo;
    qint64 hi;
    constexpr bool holds(qint64 v) const { return v >= lo && v <= hi; }
    constexpr qint64 clamp(qint64 v) const { return std::clamp(v, lo, hi); }
};

// A figure moved by `by`, kept inside its range. For figures whose range is far inside 64
// bits (money saturates with satAdd instead).
template <class T>
void moveWithin(T &figure, qint64 by, Range r)
{
    figure = T(r.clamp(r.clamp(qint64(figure)) + std::clamp(by, r.lo - r.hi, r.hi - r.lo)));
}

namespace ranges {

// The record's number types.
inline constexpr Range Byte{0, 255};
inline constexpr Range Integer{-32768, 32767};
inline constexpr Range Long{-2147483648LL, 2147483647LL};
inline constexpr Range Whole{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};

// The study courses: a day count that runs 1..term while enrolled, 0 when not.
inline constexpr int SchoolTerm = 5;
inline constexpr int EnglishTerm = 8;
inline constexpr int EnglishCourses = 8;
// The days a parts-shop credit is paid, and a card may stay overdrawn before it is debt.
inline constexpr int CreditInstalments = 5;
inline constexpr int OverdrawnDays = 6;

inline constexpr Range SchoolDays{0, SchoolTerm};
inline constexpr Range EnglishDays{0, EnglishTerm};
inline constexpr Range EnglishCourse{0, EnglishCourses};
inline constexpr Range CreditDays{0, CreditInstalments};
inline constexpr Range OverdrawnCount{0, OverdrawnDays};
inline constexpr Range DemotionWarnings{0, 1};
inline constexpr Range EventHours{0, 240};
// The longest autosave period, in game hours.
inline constexpr Range AutosaveHours{0, 1200};
inline constexpr Range AutosaveModes{0, 5};
inline constexpr Range AutosaveSlots{0, 2};
inline constexpr Range Difficulties{0, 3};
inline constexpr Range Speeds{1, 5};
// The date's two-digit year.
inline constexpr Range Years{0, 99};
inline constexpr Range HintStates{0, 3};
inline constexpr Range ClothesRungs{0, 6};
inline constexpr Range FirmwareVersions{0, 3};
inline constexpr Range Intrusions{0, 3};
inline constexpr Range BannerPackages{0, 5};
inline constexpr Range SiteLayouts{0, 5};
// The street race's score stops at 108.
inline constexpr Range RaceScore{0, 108};

// Satiety and mood: the day change takes from them and the deposit can buy them past 100;
// a game ends when either is 0 or less at a day change.
inline constexpr Range Needs{-100, 1000};
// Percent figures: sex, the spouse's relationship, a book's progress, PC knowledge.
inline constexpr Range Percent{0, 100};
inline constexpr Range CarCondition{0, 200};
// The own site's visitors a day: five times as much is its profit, an Integer.
inline constexpr Range SiteVisitors{0, Integer.hi / 5};
// What one site section shows: visitors (a section may bring fewer), profit and risk.
inline constexpr Range SectionVisitors{-SiteVisitors.hi, SiteVisitors.hi};
inline constexpr Range SectionProfit{5 * SectionVisitors.lo, 5 * SectionVisitors.hi};
inline constexpr Range SectionRisk{SectionVisitors.lo / 4, SectionVisitors.hi / 4};
// Things counted up without a bound, held at Long's top: the discs burnt from any number
// of blanks, and the other files in MB that every install and download adds to.
inline constexpr Range Stock{0, Long.hi};
// Free disk space in halves. It is no sum of the disks' room: the hardware cheat writes
// 10 GB whatever lies on them, and installs, downloads and replaced programs move it on
// from any value; held at Long's ends.
inline constexpr Range DiscHalves{2 * Long.lo, 2 * Long.hi};
// Where a taskbar program icon stands.
inline constexpr Range IconLeft{90, 150};
// The processor's bus and clock in MHz. The bus runs from the model table's lowest nominal
// bus (the 486's 10) to the highest that boots (900); its base, the step's tenfold, is a
// model's nominal bus, or the applied bus where the table knows no model. The clock runs
// from the 486's 50 to the hardware cheat's 3560 stepped up to the 900 that boots in the
// smallest steps a base gives (25: 2 and 5 MHz), 3610. The panel applies nothing outside.
inline constexpr Range FrontBus{10, 900};
inline constexpr Range CpuClock{50, 3610};
// The memory timings the panel applies: each steps down to 1 and up to 4 (the third to 10),
// and one below 2, 3, 6, 2 does not boot (the hardware cheat's settings).
inline constexpr Range RamTimings[4] = {{2, 4}, {3, 4}, {6, 10}, {2, 4}};
// Blank discs: the shop sells ten at a time while there are fewer than 1000.
inline constexpr Range Blanks{0, 1009};
// Online hours: the shop sells none that would make 100.
inline constexpr Range OnlineHours{0, 99};
// Free square metres: the dormitory's 30 and 30 more with each room built, up to ten rooms.
inline constexpr Range FreeArea{0, 30 * 10};
// Files and games left from the disc browser's installs, each installed once: the four
// films, and Tuxracer's 5 and FreeCraft's 8 games.
inline constexpr Range PornFiles{0, 4};
inline constexpr Range GamesLeft{0, 13};
// The garage's prices: the next engine costs 10000 and 5000 more a step, the fourth step
// 30000; a repair is 20 a point below the car's full condition (100, the Lamborghini's 200),
// so a lesser car loaded at the Lamborghini's 200 points gets -2000.
inline constexpr Range EnginePrices{0, 30000};
inline constexpr Range RepairPrices{20 * (100 - 200), 20 * 200};
// The core voltage, in hundredths of a volt: the panel steps by 3 from 1,35 up to 3,00 and
// down while above 1,35; from the hardware cheat's 2,50 the steps reach 1,33 and 3,01.
inline constexpr Range Centivolts{133, 302};

} // namespace ranges
} // namespace core
