#pragma once
// Going online: the dial-up window, the browser's shell (address bar, pages, gallery), the
// network delay every request waits through, and the online clock.
#include "state.h"

#include <QString>
#include <memory>
#include <tuple>

namespace core {

class Game;
class Chat;

class Browser {
public:
    explicit Browser(Game &game);
    ~Browser();

    // The sites' own rules.
    Chat &chat() { return *m_chat; }

    static constexpr int BarRest = 15;     // shp1 at rest
    static constexpr int BarFull = 6855;   // a request is complete at this width
    static constexpr int DialInterval = 1800;
    static constexpr int ProgressInterval = 900;
    static constexpr int MailInterval = 900;
    static constexpr int ChatInterval = 500;
    static constexpr int ClockInterval = 5000;
    static constexpr int BotInterval = 5000;

    // Twips the bar grows per tick for a modem (by its name) and firmware state 0..2;
    // 0 when the pair has no step (an unknown modem never completes).
    static int delayStep(const QString &modem, int firmware);
    // The exact address of a page, and the page of an exact address (None for no site).
    static QString address(Page page);
    static Page pageOf(const QString &address);

    // --- Dial-up -----------------------------------------------------------------------
    // The internet entry of the main menu: the dialling timer on, the window wanted.
    void startDialling();
    void dialTick();            // tmrDialup
    void cancelDial();          // cmdCancel and the close box

    // --- Browser shell -------------------------------------------------------------------
    void activate();            // the browser comes on screen
    void editAddress(const QString &text);   // typed into the bar
    void pickAddress(int index);             // picked from the bar's list
    void go();                  // cmdGo and Enter in the bar
    void disconnect();          // cmdBack and the close box
    void navigate(const QString &address);
    // The address list keeps an address once, while the saved lists have room for it;
    // false when the address is not in the list.
    bool remember(const QString &address);
    void progressTick();        // TmrProgress
    void hidePages();
    // The page a question on it asks about: on line, which page, and how often a page was
    // left, so a page left and shown again while a box was open does not count as the same.
    std::tuple<bool, Page, int> pageOnScreen() const;
    void galleryNext();         // cmdNext
    void galleryBack();         // cmdB
    void clickLinkB(int index); // lblB(0..2)
    void pickCategory(int index);   // cmbFind
    void pickAge(int index);        // cmbZn1

    // What the offer pages show: visible and enabled offers.
    bool warezShown(int i) const;
    bool warezEnabled(int i) const;
    bool hackShown(int i) const;
    bool hackEnabled(int i) const;
    bool firmwareEnabled(int i) const;

    // --- Site actions ----------------------------------------------------------------------
    // A site's button: the action word kept for TmrChat, the request under way.
    void startAction(const QString &word);
    // TmrChat: one step of the delay; once it is over, the pending action and the chat's tail.
    void actionTick();

    // --- Online clock ----------------------------------------------------------------------
    void clockTimerFired();     // TmrOclock, unless its previous tick still runs
    void clockTick();

    // One tick of the network delay on the shared bar: the request goes on, completes (the
    // bar back at rest) or ends on a dead modem.
    enum class Step { Waiting, Complete, Dead };
    Step delayTick();
    // A request ended on a dead modem: the pages hidden, the bar and the search button
    // back, the dead-modem box.
    void lineDead();

private:
    void setDialLook();
    void showPage(Page page);
    bool married() const;
    bool runAction(const QString &word);

    Game &m_game;
    std::unique_ptr<Chat> m_chat;
};

} // namespace core
