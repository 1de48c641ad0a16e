#pragma once
// The friend finder: the sex and age band sought, and up to two fixed profiles a band. One
// of them is the story contact; finding it marks cmdZn1 for the hand-over on leaving.
#include "state.h"

#include <QString>
#include <array>

namespace core {

class Game;

class Friends {
public:
    explicit Friends(Game &game) : m_game(game) {}

    static constexpr int BandCount = 5;
    static QString bandName(int band);   // cmbZn1's entries
    // The eight result lines of a band: name, icq, e-mail and information of two profiles;
    // the names as shown when women are sought or not.
    static std::array<QString, 8> profiles(int band, bool women);

    void pickWomen(bool women);  // optZn1 (true), optZn2 (false)
    void startSearch();          // cmdZn1: the "FindFriend" request
    void find();                 // the "FindFriend" action, after the delay

private:
    Game &m_game;
};

} // namespace core
