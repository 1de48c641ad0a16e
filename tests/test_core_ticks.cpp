// Game time passes in one place at once. A tick that opens a box (the game clock's day change
// and events, the online clocks, a page or mail request, a hack stage, the hours a download or
// an install takes) runs alone: every other timer that fires while its box is open does
// nothing, and the game after it is the game where the two ran one after the other.
#include "core/city/race.h"
#include "core/online/chat.h"
#include "core/online/console.h"
#include "core/online/downloads.h"
#include "core/online/mail.h"
#include "core/online/messenger.h"
#include "core/savegames/record.h"
#include "core/shell/offers.h"
#include "core/ticks.h"
#include "onlinegame.h"

#include <QTest>

using core::Tick;
using core::WindowId;
namespace mb = core::mb;

namespace {

// A level-1 game on line in the browser with every timer of the game running at once: the
// game clock, the strip, a dial-up, a page request, a site action, a mail log-in, the bots,
// a hack stage, the three online clocks, the progress window and a race.
struct World : OnlineGame {
    World() : OnlineGame(1, 50)
    {
        // Plenty of quiet draws and answers; both games of a comparison get the same.
        fake.pendingDraws.clear();
        for (int i = 0; i < 400; ++i)
            fake.pendingDraws.push_back(0.9);
        fake.answers.clear();
        fake.expectBoxes(40);
        fake.blocked = true;   // the notices come as boxes
        core::Shell &sh = game.shell();
        sh.clock.hour = 12;
        sh.eventCooldown = 100;
        sh.figures.eat = sh.figures.ok = sh.figures.sex = 100;
        sh.figures.discHalves = 20;
        sh.clock.enabled = true;
        sh.clock.paused = false;
        sh.strip.visible = true;
        sh.strip.counting = true;
        sh.strip.countdown = 8;
        game.session().dialup.timer = true;
        game.session().dialup.status = QStringLiteral("набор номера...");
        core::BrowserView &v = view();
        v.progressTimer = true;
        v.chatTimer = true;
        v.pendingAction = QStringLiteral("Nothing");
        v.mailTimer = true;
        v.botTimer = true;
        core::ConsoleView &c = game.session().console;
        c.hackTimer = true;
        c.stage = 1;
        c.clockTimer = true;
        game.session().icq.clockTimer = true;
        game.session().install.timerEnabled = true;
        game.session().install.barWidth = 15;
        game.state().city.carLevel = 3;
        raceUnderWay(game);
        fake.boxes.clear();
    }
    // What the game is: the saved record, the boxes shown, and what each timer's tick moves.
    QStringList snapshot()
    {
        QStringList s = core::saves::recordFields(game);
        for (const ShownBox &b : fake.boxes)
            s << b.title + QLatin1Char('|') + b.text;
        const core::Shell &sh = game.shell();
        const core::BrowserView &v = view();
        const core::ConsoleView &c = game.session().console;
        const core::RaceField &r = game.race().field();
        s << QString::number(sh.strip.countdown) << QString::number(sh.strip.counting)
          << game.session().dialup.status << QString::number(game.session().dialup.timer)
          << QString::number(v.barWidth) << QString::number(v.progressTimer) << QString::number(v.chatTimer)
          << QString::number(v.mailTimer) << QString::number(v.botTimer) << QString::number(v.botTurnDue)
          << QString::number(v.clockTimer) << QString::number(int(v.page)) << QString::number(int(v.mailBox))
          << c.readout << QString::number(c.stage) << QString::number(c.hackTimer)
          << QString::number(c.clockTimer) << QString::number(game.session().icq.clockTimer)
          << QString::number(game.session().install.barWidth)
          << QString::number(game.session().install.timerEnabled) << QString::number(r.carLeft)
          << QString::number(r.carTop) << QString::number(r.roadCycles) << QString::number(r.phase)
          << QString::number(r.tmrGameOver) << QString::number(int(fake.pendingDraws.size()))
          << QString::number(int(shown.size()));
        return s;
    }
};

// The game's timers, each fired as its window's timer fires it (the race's key repeat too).
struct Timer {
    const char *name;
    Tick tick;
    std::function<void(World &)> fire;
};

QList<Timer> timers()
{
    return {
        {"game clock", Tick::Clock, [](World &w) { w.game.clock().timerFired(); }},
        {"strip", Tick::Strip, [](World &w) { w.game.stripTick(); }},
        {"dial-up", Tick::Dialup, [](World &w) { w.game.browser().dialTick(); }},
        {"page request", Tick::PageRequest, [](World &w) { w.game.browser().progressTick(); }},
        {"browser clock", Tick::BrowserClock, [](World &w) { w.game.browser().clockTimerFired(); }},
        {"site action", Tick::SiteAction, [](World &w) { w.game.browser().actionTick(); }},
        {"mail", Tick::Mail, [](World &w) { core::Mail(w.game).tick(); }},
        {"bots", Tick::Bots, [](World &w) { w.game.browser().chat().botTimerTick(); }},
        {"hack stage", Tick::Hack, [](World &w) { w.game.console().hackTimerFired(); }},
        {"console clock", Tick::ConsoleClock, [](World &w) { w.game.console().clockTimerFired(); }},
        {"messenger clock", Tick::MessengerClock, [](World &w) { w.game.messenger().clockTimerFired(); }},
        {"install", Tick::Install, [](World &w) { w.game.programs().installTick(); }},
        {"race", Tick::Race, [](World &w) { w.game.race().goTick(); }},
        {"race: a held key", Tick::Race, [](World &w) { w.game.race().keyDown(core::Race::Left); }},
    };
}

// A tick that opens a box: how to make it open one, and the tick itself.
struct BoxTick {
    const char *name;
    Tick tick;   // its own timer, not fired inside it; Count for a click
    std::function<void(World &)> reach;
    std::function<void(World &)> run;
};

// Runs a timer until its box opens, at most a request's whole delay.
void untilBox(World &w, const std::function<void()> &fire)
{
    const qsizetype before = w.fake.boxes.size();
    for (int i = 0; i < 2000 && w.fake.boxes.size() == before; ++i)
        fire();
}

QList<BoxTick> boxTicks()
{
    return {
        {"game clock: the delivery's news", Tick::Clock,
         [](World &w) {
             w.game.shell().orderItem = QStringLiteral("Носки (5 пар)");
             w.game.shell().orderNextDay = false;
             w.game.figures().ok = 40;
         },
         [](World &w) { w.game.clock().timerFired(); }},
        {"game clock: the day change's warning", Tick::Clock,
         [](World &w) {
             w.game.shell().clock.hour = 24;
             w.game.figures().eat = 8;
         },
         [](World &w) { w.game.clock().timerFired(); }},
        {"game clock: an event's news", Tick::Clock,
         [](World &w) {
             w.game.shell().eventCooldown = 1;
             w.fake.pendingDraws.insert(w.fake.pendingDraws.begin() + 5, 0.005);   // the lottery
         },
         [](World &w) { w.game.clock().timerFired(); }},
        {"browser clock: broken into", Tick::BrowserClock,
         [](World &w) {
             w.game.shell().clock.month = 6;
             w.fake.pendingDraws.push_front(0.01);
         },
         [](World &w) { w.game.browser().clockTimerFired(); }},
        {"browser clock: the last hour", Tick::BrowserClock, [](World &w) { w.game.figures().oclock = 1; },
         [](World &w) { w.game.browser().clockTimerFired(); }},
        {"messenger clock: the last hour", Tick::MessengerClock, [](World &w) { w.game.figures().oclock = 1; },
         [](World &w) { w.game.messenger().clockTimerFired(); }},
        {"console clock: the last hour", Tick::ConsoleClock, [](World &w) { w.game.figures().oclock = 1; },
         [](World &w) { w.game.console().clockTimerFired(); }},
        {"page request: the line dead", Tick::PageRequest,
         [](World &w) { w.game.state().computer.modemFirmware = 3; },
         [](World &w) { untilBox(w, [&w] { w.game.browser().progressTick(); }); }},
        {"mail: a wrong password", Tick::Mail,
         [](World &w) {
             w.view().typedLogin = QStringLiteral("nobody");
             w.view().typedPassword = QStringLiteral("x");
         },
         [](World &w) { untilBox(w, [&w] { core::Mail(w.game).tick(); }); }},
        {"site action: the site registered", Tick::SiteAction,
         [](World &w) { w.view().pendingAction = QStringLiteral("0"); },
         [](World &w) { untilBox(w, [&w] { w.game.browser().actionTick(); }); }},
        {"site action: no money for the site", Tick::SiteAction,
         [](World &w) {
             w.view().pendingAction = QStringLiteral("0");
             w.game.figures().webMoney = 0;
         },
         [](World &w) { untilBox(w, [&w] { w.game.browser().actionTick(); }); }},
        {"dial-up: no hours left", Tick::Dialup,
         [](World &w) {
             w.game.session().dialup.status = QStringLiteral("проверка имени пользователя и пароля...");
             w.game.figures().oclock = 0;
         },
         [](World &w) { w.game.browser().dialTick(); }},
        {"race: won", Tick::Race,
         [](World &w) {
             for (int i = 0; i < 300; ++i) {   // obstacles in the far left lane
                 w.fake.pendingDraws.push_front(0.1);
                 w.fake.pendingDraws.push_front(0.05);
             }
         },
         [](World &w) { untilBox(w, [&w] { w.game.race().goTick(); }); }},
        {"hack stage: caught", Tick::Hack,
         [](World &w) {
             w.game.shell().settings.difficulty = 2;
             w.game.session().console.stage = 2;
             w.game.session().console.ip = core::Console::providers()[0];   // no proxy
             w.fake.pendingDraws.push_front(0.95);
         },
         [](World &w) { w.game.console().hackTimerFired(); }},
        {"download: its hours end the day", Tick::Count,
         [](World &w) {
             w.game.shell().clock.hour = 23;
             w.game.figures().eat = 8;
             w.game.figures().webMoney = 50000;
             w.game.session().install.timerEnabled = false;
         },
         [](World &w) { core::Downloads(w.game).buyWarez(0); }},
        {"install: its hours end the day", Tick::Count,
         [](World &w) {
             w.game.shell().clock.hour = 23;
             w.game.shell().installMinutes = 120;
             w.game.figures().eat = 8;
         },
         [](World &w) { w.game.offers().advanceClock(); }},
    };
}

} // namespace

class TestTicks : public QObject {
    Q_OBJECT
private slots:
    void oneTickAtATime_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("timer");
        const QList<BoxTick> rows = boxTicks();
        const QList<Timer> all = timers();
        for (int b = 0; b < rows.size(); ++b) {
            for (int t = 0; t < all.size(); ++t) {
                if (all[t].tick != rows[b].tick)
                    QTest::addRow("%s, %s", rows[b].name, all[t].name) << b << t;
            }
        }
    }
    void oneTickAtATime()
    {
        QFETCH(int, box);
        QFETCH(int, timer);
        const BoxTick row = boxTicks()[box];
        const Timer other = timers()[timer];

        // The other timer fires while the tick's first box is open, and again after it.
        World inside;
        row.reach(inside);
        QStringList atBox, afterFiring;
        inside.fake.duringBox = [&] {
            if (!atBox.isEmpty())
                return;
            atBox = inside.snapshot();
            other.fire(inside);
            afterFiring = inside.snapshot();
        };
        row.run(inside);
        QVERIFY2(!atBox.isEmpty(), "the tick opened no box");
        QCOMPARE(afterFiring, atBox);
        QVERIFY(!inside.game.timeHeld());
        other.fire(inside);

        // The two one after the other.
        World apart;
        row.reach(apart);
        row.run(apart);
        other.fire(apart);
        QCOMPARE(inside.snapshot(), apart.snapshot());
    }

    // A window the tick opens keeps the time while it is up: the dial-up's last step opens
    // the browser, whose own clock runs, and the dial-up's timer waits meanwhile.
    void aWindowATickOpensHasTheTime()
    {
        World w;
        int browserHours = 0;
        QObject::connect(&w.game, &core::Game::windowRequested, &w.game, [&](WindowId id, bool *) {
            if (id != WindowId::Internet)
                return;
            const int hour = w.game.shell().clock.hour;
            w.game.browser().clockTimerFired();
            browserHours = w.game.shell().clock.hour - hour;
            w.game.browser().dialTick();   // would open the browser again
        });
        w.game.session().dialup.status = QStringLiteral("проверка имени пользователя и пароля...");
        w.game.browser().dialTick();
        QCOMPARE(browserHours, 1);
        QCOMPARE(w.shown.count(WindowId::Internet), 1);
        QVERIFY(!w.game.timeHeld());
    }
};

QTEST_GUILESS_MAIN(TestTicks)
#include "test_core_ticks.moc"
