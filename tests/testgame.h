#pragma once
// A game for tests, started at a level with its introduction answered.
#include "core/shell/game.h"
#include "fakeplatform.h"

inline core::NewGameChoice choiceFor(int level, int career = 0, const QString &name = QStringLiteral("n"))
{
    core::NewGameChoice c;
    c.name = name;
    c.level = level;
    c.career = career;
    return c;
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
