#pragma once
// The free-mail site: the player's own mailbox and the victim's, one letter each; log-in
// and log-out through the network delay, deleting a letter and replying to it.
#include "../names.h"
#include "state.h"

#include <QString>
#include <tuple>

namespace core {

class Game;

class Mail {
public:
    explicit Mail(Game &game) : m_game(game) {}

    // The longest login the free-mail site gives out.
    static constexpr int LoginLength = 9;

    // The own box's password, the same in every game.
    static QString ownPassword() { return names::playerPassword(); }
    // A mailbox address: the login, the at sign and the free-mail domain.
    static QString address(const QString &login);
    // The own box's address; empty while the player has none.
    QString ownAddress() const;
    // txtEmail: the own address or "Нет".
    QString emailCaption() const;
    // The box a login and password open; None for a wrong pair or an empty login.
    BrowserView::Box boxFor(const QString &login, const QString &password) const;

    void create();                               // cmdNew
    void typeLogin(const QString &text);         // txtLetter
    void typePassword(const QString &text);      // txtPass
    void enter();                                // cmdEnter: log in or out after the delay
    void tick();                                 // TmrMail
    void deleteLetter();                         // CmdClear
    void reply();                                // cmdClip
    // The mailbox after a reply: logged out, the answered letter used up.
    void close();
    // Actions of an answered letter.
    void sent();                                 // "Nothing"
    void refused();                              // "JobNo"

private:
    // What a question about the open box asks about: on line, the page, the box, its letter.
    std::tuple<std::tuple<bool, Page, int>, BrowserView::Box, QString, QString> letterOnScreen() const;
    void logIn();
    void logOut();

    Game &m_game;
};

} // namespace core
