#pragma once
// A game on line in the browser, for the tests of its pages: modem fitted, hours bought,
// dialled in, the browser on screen. The progress window, when asked for, runs its job
// to the end at once.
#include "core/online/browser.h"
#include "core/computer/programs.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "testgame.h"

struct OnlineGame {
    FakePlatform fake;
    core::Game game{fake};
    QList<core::WindowId> shown;   // windows asked for

    explicit OnlineGame(int level = 2, qint64 hours = 10, const QString &modem = QStringLiteral("U.S. Robotics ADSL"))
    {
        startNewGame(game, fake, choiceFor(level));
        game.figures().mod = modem;
        dialIn(game, hours);
        game.setVisible(core::WindowId::Internet, true);
        QObject::connect(&game, &core::Game::windowRequested, &game, [this](core::WindowId id, bool *handled) {
            shown << id;
            *handled = true;
            if (id == core::WindowId::Install) {
                game.setVisible(id, true);
                for (int i = 0; i < 100 && game.session().install.timerEnabled; ++i)
                    game.programs().installTick();
                game.setVisible(id, false);
            }
        });
    }
    core::BrowserView &view() { return game.session().browser; }
    // Ticks of the site-action timer until it stops; how many it took.
    int runAction(int limit = 40)
    {
        int ticks = 0;
        while (view().chatTimer && ticks < limit) {
            game.browser().actionTick();
            ++ticks;
        }
        return ticks;
    }
    // Loads a page through the page timer.
    void load(const QString &address)
    {
        game.browser().navigate(address);
        for (int i = 0; i < 40 && view().progressTimer; ++i)
            game.browser().progressTick();
    }
};
