#pragma once
// The day change at hour 24, the month end, the bank's growth figures and the careers.

namespace core {

class Game;

class Days {
public:
    explicit Days(Game &game) : m_game(game) {}

    // The day change; false when it ended the game.
    bool dayChange();
    void monthEnd();
    void calcDebtGrowth();
    void calcDepositGrowth();

private:
    Game &m_game;
};

} // namespace core
