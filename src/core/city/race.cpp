/*
 * Runs the street race as a set of timer ticks and key presses that all work on one RaceField.
 * prepare stores the car's condition and starts the opening timer, formTick widens the window and
 * then starts the countdown, and goTick counts down and then moves the road, the start line, the
 * finish and the one obstacle on each tick. keyDown steers, opTick wears the condition down, and a
 * crash, leaving the road or reaching the finish ends the race through lose or win. Every tick and
 * key press first builds a TimeHold on Tick::Race and returns at once when it tests false.
 * gameOverTick writes the condition back to the garage and resets the field.
 */
#include "race.h"

#include "interior.h"

#include "../game.h"
#include "../ticks.h"
#include "../shell/desktop.h"
#include "../text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// HiddenTop is where an obstacle waits above the field, the top and bottom limits bound the car's
// vertical moves, and a sideways press made at an edge loses the race.
constexpr int HiddenTop = -255;
constexpr int TopLimit = 105, BottomLimit = 2370;
constexpr int LeftEdge = 840, RightEdge = 3600;

// A draw against a band limit, both as single-precision numbers.
bool upTo(double r, float limit) { return float(r) <= limit; }

} // namespace

// --- The race's tables -------------------------------------------------------------------------

int Race::damage(int carLevel)
{
    // Levels 3 to 6 each have their own damage; any other level, 7 included, takes 10 a hit.
    switch (carLevel) {
    case 3: return 30;
    case 4: return 20;
    case 5: return 50;
    case 6: return 40;
    default: return 10;
    }
}

int Race::wear(int carLevel) { return carLevel >= 6 ? 1 : 2; }

// The bonus is added to the race score when a race is won. Levels below 3 add nothing, for example
// level 2 gives 0 and level 6 gives 10.
int Race::bonus(int carLevel)
{
    switch (carLevel) {
    case 3: return 2;
    case 4: return 3;
    case 5: return 5;
    case 6: return 10;
    case 7: return 20;
    default: return 0;
    }
}

Race::Prize Race::prize(int newScore, int bonus)
{
    struct Row {
        int upTo;
        qint64 pay;
        const char *line;
    };
    static const Row rows[] = {
        {20, 400, "Как начинающий, вы прекрасно справились с гонкой!"},
        {35, 500, "Вы делаете большие успехи, но не стоит расслабляться!"},
        {49, 600, "Отлично! В пример начинающим!"},
        {79, 700, "Вы один из лучших гонщиков в нашем городе!"},
        {108, 800, "Вам нет равных! Вас уважают все!"},
    };
    // The first row whose limit is not below the new score decides the pay; for example a score of
    // 36 falls to the 49 row and pays 600.
    for (const Row &row : rows) {
        if (newScore <= row.upTo) {
            return {row.pay, QStringLiteral("Примите поздравления!"),
                    QString::fromUtf8(row.line) + QStringLiteral("\n\nВаш заработок (") + num(row.pay)
                        + QStringLiteral(" рублей) + настроение (+30%) + авторитет (+") + num(bonus)
                        + QStringLiteral("%)!")};
        }
    }
    // A score above 108 gets the flat 2000 and a text that mentions no authority.
    return {2000, QStringLiteral("Молодец!"), QStringLiteral("Ваш заработок - 2000 рублей + настроение (+30%)")};
}

int Race::keyboardSpeed(int engine)
{
    // "Круче нет" leaves the speed as the last race left it: the fastest.
    switch (engine) {
    case 1: return 8;
    case 2: return 16;
    case 3: return 24;
    // Engine grades 4 and 5 both get the top speed, and grade 0 or any unknown grade gets the
    // slowest.
    case 4:
    case 5: return 32;
    default: return 0;
    }
}

int Race::repeatIntervalForSpeed(int speed)
{
    // From about 2.5 repeats a second at 0 to about 30 at 31; 32 is taken as 31.
    const int s = std::clamp(speed, 0, 31);
    // Worked example: speed 16 gives 2.5 + 16 × 27.5 / 31 ≈ 16.69 repeats a second, so 1000 /
    // 16.69 rounds to 60 ms; speed 0 gives 400 ms, and 32 is clamped to 31, giving 30 a second or
    // 33 ms.
    return int(std::lround(1000.0 / (2.5 + s * 27.5 / 31.0)));
}

int Race::repeatInterval() const
{
    return repeatIntervalForSpeed(keyboardSpeed(m_game.state().city.garage.engine));
}

// --- Start ---------------------------------------------------------------------------------------

void Race::prepare(int condition)
{
    // The opening timer starts the growth of the window, and the condition passed in becomes the
    // race's health, shown and spent in per cent.
    m_f.tmrForm = true;
    m_f.condition = condition;
    m_f.open = true;
    m_game.notifyChanged();
}

void Race::formTick()
{
    const TimeHold hold(m_game, Tick::Race);
    if (!hold)
        return;
    // The width starts at 105 and gains 300 a tick, so 16 ticks reach exactly 4905. The 17th tick
    // stops the opening timer and shows "3".
    if (m_f.width < FullWidth) {
        m_f.width += 300;
    } else {
        m_f.tmrForm = false;
        m_f.tmr321Go = true;
        m_f.go = QStringLiteral("3");
    }
    m_game.notifyChanged();
}

void Race::goTick()
{
    const TimeHold hold(m_game, Tick::Race);
    if (!hold)
        return;
    switch (m_f.phase) {
    case 0:
        m_f.go = QStringLiteral("2");
        m_f.phase = 1;
        break;
    case 1:
        m_f.go = QStringLiteral("1");
        m_f.phase = 2;
        break;
    case 2:
        // From here on Tmr321Go is the road's tick: 75 ms for car levels up to 4 and 55 ms above.
        // Arming flag 0 lets the strips start to cycle.
        m_f.goInterval = m_game.state().city.carLevel <= 4 ? 75 : 55;
        m_f.stripArmed[0] = true;
        m_f.phase = 3;
        break;
    case 3:
        // The keyboard's repeat is the window's own, by the engine (repeatInterval).
        m_f.go.clear();
        m_f.tmrOp = true;
        m_f.phase = 4;
        break;
    default:
        // The car starts at 3000 and climbs 315 a tick to 2685 and then 2370, so the road stands
        // still for those two ticks.
        if (m_f.carTop > BottomLimit) {
            // Leaving the start: the car drives up onto the road.
            m_f.carTop -= RoadStep;
            break;
        }
        // The start line scrolls down from 2640 until it passes 3795. A finish line that finish
        // places at 0 then scrolls the same way.
        if (m_f.finishTop < 3795 && m_f.finishTop > HiddenTop)
            m_f.finishTop += RoadStep;
        // All strip tops start on multiples of 315, so moving by RoadStep lands each of them
        // exactly on 0, which stripJumps tests for.
        for (int &top : m_f.strips)
            top += RoadStep;
        if (m_f.obstacleTop >= 3735) {
            m_f.obstacleVisible = false;
            m_f.obstacleTop = HiddenTop;
        }
        // A crash is checked at the obstacle's old place before it moves or a new one is placed. A
        // freshly placed obstacle keeps HiddenTop until the next tick moves it.
        checkCrash();
        if (!m_f.obstacleVisible)
            placeObstacle();
        else
            m_f.obstacleTop += RoadStep;
        stripJumps();
        finish();
        break;
    }
    m_game.notifyChanged();
}

// --- Road ----------------------------------------------------------------------------------------

void Race::placeObstacle()
{
    static const struct {
        float upTo;
        int left;
    } lanes[] = {{0.1f, 840},  {0.2f, 3045}, {0.3f, 2730}, {0.4f, 2415}, {0.5f, 2100},
                 {0.6f, 1785}, {0.7f, 1470}, {0.8f, 3360}, {0.9f, 3675}, {1.0f, 1155}};
    // Ten bands of width 0.1 pick the lane: the first limit the draw does not exceed gives the
    // obstacle's left.
    m_f.obstacleVisible = true;
    const double r = m_game.platform().random();
    for (const auto &lane : lanes) {
        if (upTo(r, lane.upTo)) {
            m_f.obstacleLeft = lane.left;
            break;
        }
    }
    const double p = m_game.platform().random();
    // The second draw picks the picture: up to 0.35 gives the first, up to 0.68 the second, and
    // anything above the third. For example 0.5 gives CMEPTb2.
    m_f.obstaclePicture = upTo(p, 0.35f)   ? QStringLiteral("CMEPTb1")
                          : upTo(p, 0.68f) ? QStringLiteral("CMEPTb2")
                                           : QStringLiteral("CMEPTb3");
}

void Race::stripJumps()
{
    // Flag i arms the strip that jumps next; the strip before it reaching the top lets it go.
    // Flag 0 is ptr5's turn to be watched: its reaching the top sends ptr1 up, and so on round.
    auto &s = m_f.strips;
    auto &armed = m_f.stripArmed;
    // Worked example: flag 0 is armed, and ptr5 rises from -945 to 0 in three ticks. At that
    // moment ptr1 has reached 2835 + 945 = 3780, so it jumps to -945 and flag 1 is armed to watch
    // ptr1. Each strip therefore jumps from the bottom to above the top. One full cycle of all
    // five strips takes 15 ticks, counted when flag 0 fires.
    for (int i = 0; i < 5; ++i) {
        const int watched = (i + 4) % 5;   // flag 0 watches ptr5, flag 1 ptr1, ...
        if (s[size_t(watched)] == 0 && armed[size_t(i)]) {
            if (i == 0)
                m_f.roadCycles += 1;
            s[size_t(i)] = -StripHeight;
            armed[size_t(i)] = false;
            armed[size_t((i + 1) % 5)] = true;
        }
    }
}

void Race::finish()
{
    if (m_f.roadCycles < CyclesToFinish)
        return;
    if (!m_f.finishShown) {
        // The finish line is set to top 0 only once. After that goTick scrolls it down, and the
        // car wins once its top is above the line's top.
        m_f.finishTop = 0;
        m_f.finishShown = true;
    }
    // A race already lost in this tick is not won as well.
    if (m_f.carTop < m_f.finishTop && running())
        win();
}

// --- Car -----------------------------------------------------------------------------------------

void Race::keyDown(int key)
{
    // Keys count only in the racing phase and only while no outcome is pending.
    if (m_f.phase != 4 || !running())
        return;
    // The window repeats a held key with a timer of its own.
    const TimeHold hold(m_game, Tick::Race);
    if (!hold)
        return;
    // The edge is tested before the move. From the start at 2310, the 14th Left press reaches 840,
    // and the next Left press loses the race.
    if ((key == Left && m_f.carLeft <= LeftEdge) || (key == Right && m_f.carLeft >= RightEdge)) {
        lose();   // off the road
        m_game.notifyChanged();
        return;
    }
    switch (key) {
    case Left: m_f.carLeft -= Step; break;
    case Right: m_f.carLeft += Step; break;
    case Up:
        // Up and Down stop silently at their limits, while Left and Right are never clamped.
        if (m_f.carTop > TopLimit)
            m_f.carTop -= Step;
        break;
    case Down:
        if (m_f.carTop < BottomLimit)
            m_f.carTop += Step;
        break;
    default: break;
    }
    checkCrash();
    m_game.notifyChanged();
}

void Race::checkCrash()
{
    // Car and obstacle positions move in steps of 105 on matching offsets, so their differences
    // are multiples of 105. Contact means both the horizontal and the vertical gap are at most
    // three steps. For example, lefts 2310 and 2415 give 105 and tops 1845 and 1635 give 210,
    // which is a hit.
    auto near = [](int d) {
        d = std::abs(d);
        return d == 0 || d == 105 || d == 210 || d == 315;
    };
    if (!near(m_f.carLeft - m_f.obstacleLeft) || !near(m_f.carTop - m_f.obstacleTop))
        return;
    // After a survived hit the next three contacts are only counted down. checkCrash runs on every
    // road tick and every key press, so a lasting overlap uses them up quickly.
    if (m_f.hitCooldown > 0) {
        m_f.hitCooldown -= 1;
        return;
    }
    m_game.sound(Sound::Bim);
    m_f.obstaclePicture = QStringLiteral("KPOBb");
    const int d = damage(m_game.state().city.carLevel);
    // The car survives only with more condition than the damage. At 30 with damage 30 the
    // condition falls to 0 and the race is lost.
    if (m_f.condition > d) {
        m_f.condition -= d;
        m_f.hitCooldown = 3;
    } else {
        m_f.condition = 0;
        lose();
    }
}

void Race::opTick()
{
    const TimeHold hold(m_game, Tick::Race);
    if (!hold)
        return;
    // The condition drops once per OpInterval by the car level's wear, and the race is lost when
    // it reaches 0.
    m_f.condition -= wear(m_game.state().city.carLevel);
    if (m_f.condition <= 0) {
        m_f.condition = 0;
        lose();
    }
    m_game.notifyChanged();
}

void Race::lose()
{
    // Stopping Tmr321Go freezes the road and makes running false. The game-over timer then ends
    // the race two seconds later.
    m_f.tmr321Go = false;
    m_f.tmrGameOver = true;
    m_game.sound(Sound::Bim);
}

// --- Outcome -------------------------------------------------------------------------------------

void Race::win()
{
    m_f.tmr321Go = false;
    m_f.tmrGameOver = true;
    City &city = m_game.state().city;
    Figures &f = m_game.figures();
    // The prize is chosen from the score before the cap. The cap is applied only when the score is
    // 80 or more and above the RaceScore range. For example, a score of 18 with bonus 5 becomes
    // 23, which pays 500.
    const int b = bonus(city.carLevel);
    const int oldScore = city.raceScore;
    city.raceScore += b;
    const Prize p = prize(city.raceScore, b);
    if (city.raceScore >= 80 && city.raceScore > ranges::RaceScore.hi)
        city.raceScore = int(ranges::RaceScore.hi);
    // Everything is paid before the box opens, so what runs under it sees the new figures.
    f.money = satAdd(f.money, p.pay);
    // intellectHalves moves by twice the score actually gained, measured after the cap, and stays
    // within the authority range.
    moveWithin(f.intellectHalves, 2 * qint64(city.raceScore - oldScore), Interior::authorityHalves());
    // Mood gains 30 and stops at 100: 70 or more goes straight to 100.
    f.ok = f.ok >= 70 ? 100 : f.ok + 30;
    m_game.notifyChanged();
    m_game.platform().messageBox(p.text, mb::Information, p.title);
}

void Race::gameOverTick()
{
    const TimeHold hold(m_game, Tick::Race);
    if (!hold)
        return;
    City &city = m_game.state().city;
    Garage &g = city.garage;
    const int k = m_f.condition;
    g.condition = k;
    // The repair price is 20 for each point missing from a full car, which is 200 at level 7 and
    // 100 otherwise. For example, condition 40 at level 5 costs 60 × 20 = 1200.
    g.repairPrice = qint64((city.carLevel == 7 ? 200 : 100) - k) * 20;

    // A default field clears the timers, the phase, the positions and the open flag, so the window
    // goes. Only the obstacle and the condition are carried over.
    RaceField rest;
    // The obstacle keeps its lane, picture and visibility for the next race.
    rest.obstacleLeft = m_f.obstacleLeft;
    rest.obstaclePicture = m_f.obstaclePicture;
    rest.obstacleVisible = m_f.obstacleVisible;
    rest.condition = m_f.condition;
    m_f = rest;

    auto &bar = m_game.shell().taskbar;
    bar[0].front = true;
    m_game.desktop().clearTaskButton(1);
    m_game.notifyChanged();
}

} // namespace core
