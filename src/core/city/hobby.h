#pragma once
// The garage of the racing hobby: the engine ladder, preparing the car after a race and
// starting a race. It reads and writes the player's cash in the game state.
#include <QString>

namespace core {

class Game;

class Hobby {
public:
    explicit Hobby(Game &game) : m_game(game) {}

    // Name of an engine level as lblSD shows it ("Нет" before any car).
    static QString engineName(int engine);
    // Price of the next engine level after buying one, 0 at the top.
    static qint64 nextEnginePrice(int engine);
    // The captions of the garage's readouts.
    QString engineText() const;        // lblSD
    QString enginePriceText() const;   // lblZD
    QString conditionText() const;     // lblSostD
    QString repairPriceText() const;   // lblZ2D
    bool engineBuyable() const;        // cmdS
    // Condition of a car just prepared: 200 for the Lamborghini, else 100.
    int fullCondition() const;
    // Picture of the car; empty before any car.
    QString carPicture() const;

    void buyEngine();     // cmdS
    void prepareCar();    // cmdSost
    // cmdStart: the checks, the taskbar, then the race window until the race ends.
    void startRace();

private:
    Game &m_game;
};

} // namespace core
