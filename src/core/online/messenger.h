#pragma once
// The messenger (frmICQ): the own number, logging in with it or a stolen one, the password
// reminder that mails a number's password to its primary e-mail, and its online clock.
#include "state.h"

#include <QString>

namespace core {

class Game;

class Messenger {
public:
    explicit Messenger(Game &game) : m_game(game) {}

    static constexpr int ClockInterval = 5000;

    // The primary e-mail a number was registered with; empty for an unknown number.
    QString primaryMail(const QString &uin) const;
    // The player's own mailbox address; empty without a mailbox.
    QString ownAddress() const;

    // The dial-up has connected: the messenger's clock runs in place of the game clock.
    void connect();
    void activate();            // the window comes on screen: the welcome, once a game
    void editUin(const QString &text);
    void editPass(const QString &text);
    void editFind(const QString &text);
    void registerUin();         // cmdReg
    void logIn();               // cmdEnter
    void logOut();              // cmdExit
    void remind();              // cmdForgot
    void close();               // cmdCancel, the close box and Esc

    void clockTimerFired();     // tmrCLOCK, unless its previous tick still runs
    void clockTick();

private:
    IcqView &view();
    void mailboxFull();

    Game &m_game;
};

} // namespace core
