#pragma once
// Deliveries, the hourly offers (side jobs, the anonymous letter, banners, books) and
// the time that installs and downloads take.

namespace core {

class Game;

class Offers {
public:
    explicit Offers(Game &game) : m_game(game) {}

    // Delivery of the online shop's order.
    void dostavka();
    // Side-job search, the letter, the banner contract and book reading, in this order.
    void hourly();
    // Shows the progress window of the install or download in progress.
    void showInstall();
    // Moves the clock on by the install's minutes.
    void advanceClock();

private:
    Game &m_game;
};

} // namespace core
