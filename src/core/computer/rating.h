#pragma once
// The power rating (Moch): one figure for the computer, from the fitted parts' names and
// the applied overclock settings. A pure function of the configuration.
#include "state.h"

#include <QString>
#include <optional>

namespace core {

constexpr int TwipsPerPoint = 1440;

struct PowerRating {
    int total = 15;            // twips
    int points = 0;            // total \ 1440
    // What the main window shows as the fitted drive and modem; none for a notebook the
    // rating does not know, which leaves the captions as they were.
    std::optional<QString> drive;
    std::optional<QString> modem;
};

PowerRating rate(const Computer &c);

// The main window's power text: "1 балл", "3 балла", "0 баллов".
QString pointsText(int points);

// The voltage in hundredths of a volt: steps of 0.03 add up to a decimal value, not to
// the binary sum of the steps.
int centivolts(double volts);

} // namespace core
