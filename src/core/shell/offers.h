#pragma once
// Deliveries, the hourly offers (side jobs, the anonymous letter, banners, books) and
// the time that installs and downloads take.
#include <QString>

namespace core {

class Game;
struct Online;

class Offers {
public:
    explicit Offers(Game &game) : m_game(game) {}

    // The own site's totals (lblObs): profit, visitors and risk from the visitors a day.
    static void writeSiteTotals(Online &on);

    // Delivery of the online shop's order; the caller makes sure there is one.
    void dostavka();
    // Side-job search, the letter, the banner contract and book reading, in this order.
    void hourly();
    // Shows the progress window of the install or download in progress; returns when the
    // window has closed.
    void showInstall();
    // Moves the clock on by the install's minutes, with the day change past midnight.
    void advanceClock();

    // Kind of a shop item: how it pleases the player and the spouse (0 for unknown items).
    static int deliveryKind(const QString &item);
    // Offer text of a side job: 0 pirate discs, 1 crack, 2 worm, 3 firmware, 4 case mod.
    static QString sideJobOffer(int job);

private:
    void deliverEasy();
    void sideJobSearch();
    void anonymousLetter();
    void bannerContract();
    void bookReading();

    Game &m_game;
};

} // namespace core
