#pragma once
// A game for tests, started at a level with its introduction answered.
#include "core/game.h"
#include "fakeplatform.h"

inline core::NewGameChoice choiceFor(int level, int career = 0, const QString &name = QStringLiteral("n"))
{
    core::NewGameChoice c;
    c.name = name;
    c.level = level;
    c.career = career;
    return c;
}

// Scripts the draws of one quiet hourly tick: danger pay, then the side-job search and the
// banner contract, none of which strike.
inline void scriptQuietHour(FakePlatform &fake, double dangerPay = 0.9)
{
    fake.draws({dangerPay, 0.9, 0.9, 0.9, 0.9});
}

// Scripts the draws of a quiet day change: the own site's income (two) and the hosting
// fine's roll.
inline void scriptQuietDay(FakePlatform &fake)
{
    fake.draws({0.9, 0.9, 0.9});
}

struct StartedGame {
    FakePlatform fake;
    core::Game game{fake};

    explicit StartedGame(int level = 2, int career = 0, int autosaveMode = 0, bool twoFiles = false)
    {
        core::NewGameChoice c = choiceFor(level, career);
        c.autosaveMode = autosaveMode;
        c.twoFiles = twoFiles;
        if (level != 0)
            fake.expectBoxes(1);
        game.newGame(c);
        if (level == 0)
            game.closeStrip();
        fake.boxes.clear();
        fake.sounds.clear();
    }
};
