#pragma once
// The player's own web site on the hosting site: registered, uploaded once its layout is
// ready, published with three sections; banners bought for its slots; a banner offer
// taken by letter; deleted to start again.
#include <QString>

namespace core {

class Game;

class Site {
public:
    explicit Site(Game &game) : m_game(game) {}

    static constexpr int SectionCount = 14;
    static QString section(int index);           // LstOpb's entries, in order
    static qint64 sectionVisitors(int index);    // visitors a day it brings
    // Visitors a banner brings for a draw, by the text bands of the draw.
    static qint64 bannerGain(double draw);

    void clickReg(int index);          // cmdReg(0..2): the action goes out after the delay
    void pickSections(int index, bool picked);   // LstOpb's selection
    bool sectionsEnabled() const;      // LstOpb
    void registerSite();               // action "0"
    void upload();                     // action "1"
    void publish();                    // action "2"
    void clickBanner(int slot);        // cmdBan(0..2)
    void buyBanner();                  // action "Ban"
    void acceptBanner();               // action "Banner": the offer answered Yes
    void deleteSite();                 // cmdBy

private:
    void writeTotals(qint64 visitors, qint64 risk);

    Game &m_game;
};

} // namespace core
