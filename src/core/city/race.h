#pragma once
// The street race: the road scrolls under the player's car, one obstacle at a time comes
// down a lane, the arrow keys steer. The window ticks it with its timers and feeds it
// keys; positions are in twips, as the race window lays them out.
#include <QString>
#include <array>

namespace core {

class Game;

// Everything the race window shows and the timers it runs.
struct RaceField {
    // Window width: it grows from AtRestWidth to FullWidth about its centre.
    int width = 105;
    // Timers: TmrForm (opening), Tmr321Go (countdown, then the game tick), tmrOp (wear),
    // tmrGameOver (end, two seconds after the outcome).
    bool tmrForm = false;
    bool tmr321Go = false;
    int goInterval = 700;
    bool tmrOp = false;
    bool tmrGameOver = false;

    int phase = 0;          // RacePhase: 0..2 countdown "3", "2", "1"; 3 getting ready; 4 racing
    int hitCooldown = 0;    // contacts still ignored after a survived hit
    int roadCycles = 0;     // full cycles of the five strips; the finish comes at 32
    std::array<bool, 5> stripArmed{};   // flag 0 ptr5, 1 ptr1, 2 ptr2, 3 ptr3, 4 ptr4
    bool finishShown = false;

    std::array<int, 5> strips{2835, 1890, 945, 0, -945};   // Top of ptr1..ptr5
    int finishTop = 2640;   // ptrFinStart
    int carLeft = 2310;     // ptrPlayer
    int carTop = 3000;
    int obstacleLeft = 840; // ptrCMEPTb
    int obstacleTop = -255;
    bool obstacleVisible = false;
    QString obstaclePicture = QStringLiteral("CMEPTb1");
    QString go = QStringLiteral("На старт...");   // lblGo
    int condition = 0;      // lblTime, per cent

    bool open = false;      // the window is on screen
};

class Race {
public:
    explicit Race(Game &game) : m_game(game) {}

    // Geometry of the field, in twips.
    static constexpr int FullWidth = 4905;
    static constexpr int Height = 3780;
    static constexpr int AtRestWidth = 105;
    static constexpr int StripHeight = 945;
    static constexpr int Step = 105;          // every movement is a multiple of it
    static constexpr int RoadStep = 315;      // the road's movement per tick
    static constexpr int CarWidth = 450, CarHeight = 600;
    static constexpr int ObstacleWidth = 300, ObstacleHeight = 380;
    static constexpr int LineHeight = 301;
    static constexpr int CyclesToFinish = 32;
    static constexpr int FormInterval = 55, OpInterval = 1000, GameOverInterval = 2000;

    // Key codes the race steers by.
    enum Key { Left = 37, Up = 38, Right = 39, Down = 40 };

    const RaceField &field() const { return m_f; }

    // The garage starts a race with the car's condition; the window comes on screen.
    void prepare(int condition);

    // The timers.
    void formTick();       // TmrForm
    void goTick();         // Tmr321Go
    void opTick();         // tmrOp
    void gameOverTick();   // tmrGameOver: the race ends and the window goes

    // A key went down on the window (a fresh press or its repeat).
    void keyDown(int key);
    // The window gives held keys their own repeat: the interval by the engine bought.
    int repeatInterval() const;
    // The engine's keyboard speed, 0 (slowest) to 32 (fastest).
    static int keyboardSpeed(int engine);
    static int repeatIntervalForSpeed(int speed);

    // Damage of one hit and wear per second, by car level.
    static int damage(int carLevel);
    static int wear(int carLevel);
    // What a win pays and says, by the score after the win's bonus.
    struct Prize {
        qint64 pay;
        QString title;
        QString text;
    };
    static int bonus(int carLevel);
    static Prize prize(int newScore, int bonus);

private:
    void checkCrash();
    void placeObstacle();
    void stripJumps();
    void finish();
    void win();
    // Off the road, a fatal hit or worn out.
    void lose();
    bool running() const { return m_f.tmr321Go && !m_f.tmrGameOver; }

    Game &m_game;
    RaceField m_f;
};

} // namespace core
