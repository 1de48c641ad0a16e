#pragma once
// A game for tests, started at a level with its introduction answered.
#include "core/city/race.h"
#include "core/game.h"
#include "core/online/browser.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/shell/days.h"
#include "core/shell/desktop.h"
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

// The program's start before any game: the main window's loading, whose styles may be
// missing here, draws the victim's mailbox (ZEFIR, mango4471) and the first proxies.
inline void startProgram(core::Game &game, FakePlatform &fake)
{
    fake.draws({0.05, 0.1, 0.1, 0.1, 0.05});
    fake.expectBoxes(1);
    game.desktop().load();
    fake.answers.clear();
    fake.boxes.clear();
}

// Starts a new game at a level and career with its introduction answered, in a program
// just started; the strip of the training level closed, the boxes and sounds so far
// forgotten.
inline void startNewGame(core::Game &game, FakePlatform &fake, const core::NewGameChoice &c)
{
    startProgram(game, fake);
    if (c.level != 0)
        fake.expectBoxes(1);
    game.newGame(c);
    if (c.level == 0)
        game.closeStrip();
    fake.boxes.clear();
    fake.sounds.clear();
}

// One day change of a running game with the needs topped up first and the draws of a quiet
// day; the main window counts as blocked, so its notices come as boxes, all answered.
inline bool quietDayChange(core::Game &game, FakePlatform &fake)
{
    core::Figures &f = game.figures();
    f.eat = f.ok = f.sex = 100;
    game.shell().clock.hour = 24;
    fake.blocked = true;
    scriptQuietDay(fake);
    fake.expectBoxes(10);
    const bool on = game.days().dayChange();
    fake.answers.clear();
    return on;
}

struct StartedGame {
    FakePlatform fake;
    core::Game game{fake};

    explicit StartedGame(int level = 2, int career = 0, int autosaveMode = 0, bool twoFiles = false)
    {
        core::NewGameChoice c = choiceFor(level, career);
        c.autosaveMode = autosaveMode;
        c.twoFiles = twoFiles;
        startNewGame(game, fake, c);
    }
};

// Puts a race on the road: the race prepared with the car's condition, its window opened, the
// countdown run and the car off the start.
inline void raceUnderWay(core::Game &game, int condition = 100)
{
    core::Race &r = game.race();
    r.prepare(condition);
    while (r.field().tmrForm)
        r.formTick();
    for (int i = 0; i < 6; ++i)   // the countdown, then off the start
        r.goTick();
}

// Dials in from the main menu with the browser installed and the hours given: the browser is
// on line when it returns.
inline void dialIn(core::Game &game, qint64 hours = 10)
{
    game.figures().oclock = hours;
    game.state().computer.browserInstalled = true;
    game.clock().resume();
    game.menu().open(10);
    game.browser().dialTick();
    game.browser().dialTick();
}
