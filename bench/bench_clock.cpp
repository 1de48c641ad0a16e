// Times the game clock: hourly ticks, and a whole game year with its day changes.
#include "core/shell/clock.h"
#include "core/game.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Answers every box with OK and draws from a fixed sequence.
class QuietPlatform : public core::Platform {
public:
    int messageBox(const QString &, int, const QString &) override { return core::mb::AnswerOk; }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void playSound(core::Sound) override {}
    void openFile(const QString &) override {}
    double random() override
    {
        // One step of a 64-bit linear congruential generator; unsigned arithmetic wraps modulo
        // 2^64, so the overflow is part of the recurrence.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the top 53 bits and divides by 2^53, so the result lies in [0, 1) and never
        // reaches 1: the largest value, 2^53 − 1, gives just under 1.
        return double(m_state >> 11) / double(1ULL << 53);
    }
    QDateTime now() override { return {}; }
    bool mainWindowBlocked() override { return false; }
    QString dataFolder() override { return {}; }
    QString savesFolder() override { return {}; }
    bool startNewCopy() override { return false; }
    void quit() override {}

private:
    // A fixed seed, so every run of the benchmark draws the same sequence and times the same game.
    quint64 m_state = 12345;
};

// Both timed runs start from the same level-2 game, so their figures compare.
void newGame(core::Game &game)
{
    core::NewGameChoice c;
    c.name = QStringLiteral("bench");
    c.level = 2;
    game.newGame(c);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    {
        QuietPlatform platform;
        core::Game game(platform);
        newGame(game);
        // At 8640 ticks a year (12 × 30 × 24), 200000 ticks print as 23 years after integer
        // division.
        const int ticks = 200000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < ticks; ++i) {
            // Checked before each tick: while the shell clock's hour is 24 or more, the three
            // figures are set back to 100.
            if (game.shell().clock.hour >= 24) {
                core::Figures &f = game.figures();
                f.eat = f.ok = f.sex = 100;   // fed every morning, so the game goes on
            }
            game.clock().tick();
        }
        const double s = t.nsecsElapsed() / 1e9;
        std::printf("ticks: %d (about %d game years) in %.3f s, %.0f ticks per second\n", ticks, ticks / (12 * 30 * 24), s, ticks / s);
    }
    {
        // A game year, hour by hour, the player fed every morning so the year runs out.
        QuietPlatform platform;
        core::Game game(platform);
        newGame(game);
        // One tick is a game hour, so a month is 720 ticks and the loop runs 8640.
        const int month = 30 * 24;
        QElapsedTimer t;
        t.start();
        qint64 firstMonth = 0;
        for (int i = 0; i < 12 * month; ++i) {
            if (game.shell().clock.hour >= 24) {
                core::Figures &f = game.figures();
                f.eat = f.ok = f.sex = 100;
            }
            game.clock().tick();
            // After the 720th tick; the first month's average per tick against the whole year's
            // shows whether later months tick slower.
            if (i == month - 1)
                firstMonth = t.nsecsElapsed();
        }
        const qint64 all = t.nsecsElapsed();
        // The closing day, month and year come from the game's own labels, so the print shows
        // where the clock ended.
        std::printf("a game year: %d ticks in %.3f s; first month %.2f us per tick, whole year %.2f us per tick"
                    " (now %s.%s.%s)\n",
                    12 * month, all / 1e9, firstMonth / 1e3 / month, all / 1e3 / (12 * month),
                    qPrintable(game.figureText(QStringLiteral("lblDay"))),
                    qPrintable(game.figureText(QStringLiteral("lblMonth"))),
                    qPrintable(game.figureText(QStringLiteral("lblYear"))));
    }
    return 0;
}
