/*
 * Implements the messenger window: registering the player's own number, logging in with it or with
 * a stolen one, the password reminder that can put a credentials letter into the player's or the
 * victim's mailbox, and the online clock that runs while the window is open. The saved Online
 * record holds numbers, passwords and the mailbox letters, while the session's IcqView holds the
 * typed fields, the logged-in flag and the clock flag. connect raises the clock flag and suspends
 * the game clock; close lowers it and resumes the game clock. clockTimerFired only passes ticks to
 * clockTick while that flag is up. The file also defines Game's lazily created messenger() and
 * story().
 */
#include "messenger.h"

#include "../game.h"
#include "../ticks.h"
#include "../names.h"
#include "../question.h"
#include "../shell/clock.h"
#include "../shell/desktop.h"
#include "../text.h"
#include "story.h"

namespace core {

namespace {

// Shared by the registration prompt and both reminder prompts.
const QString ReminderTitle = QStringLiteral("Система напоминания пароля");

// The one letter format used for both mailboxes, whichever number it names.
QString credentials(const QString &uin, const QString &password)
{
    return QStringLiteral("Ваш уин - ") + uin + QStringLiteral("\r\nВаш пароль - ") + password;
}

// What a box keeps of a typed text: "^" and control characters never enter a saved game,
// nor more than a box takes.
QString savable(QString text)
{
    text.removeIf([](QChar c) { return c == QLatin1Char('^') || c.category() == QChar::Other_Control; });
    // Filtering comes first, so removed characters do not count against the length limit.
    return text.left(TypedLength);
}

} // namespace

// The window's fields belong to the session, not to the Online record that registerUin and remind
// change.
IcqView &Messenger::view() { return m_game.session().icq; }

QString Messenger::ownAddress() const
{
    const QString &login = m_game.state().online.mailLogin;
    // Empty without a mailbox, which is why callers also check mailLogin before comparing a typed
    // e-mail with this address.
    return login.isEmpty() ? QString() : login + QLatin1Char('@') + names::mailDomain();
}

QString Messenger::primaryMail(const QString &uin) const
{
    // The own number is checked first, then the six-digit number, whose mail is built from the
    // victim's login, then the fixed foreign table. The own number yields whatever was typed at
    // registration, which may be empty.
    const Online &o = m_game.state().online;
    if (uin == o.icqUin)
        return o.icqEmail;
    if (uin == names::sixDigitUin())
        return o.victimLogin + QLatin1Char('@') + names::mailDomain();
    for (const names::PrimaryMail &m : names::foreignPrimaryMails) {
        if (uin == QLatin1String(m.uin))
            return QString::fromLatin1(m.mail);
    }
    return QString();
}

void Messenger::connect()
{
    IcqView &v = view();
    // Raising clockTimer is what lets clockTimerFired pass ticks on; the game clock stays
    // suspended until close.
    v.clockTimer = true;
    v.open = true;
    m_game.clock().suspend();
    m_game.notifyChanged();
    m_game.showWindow(WindowId::Icq);
}

void Messenger::activate()
{
    Online &o = m_game.state().online;
    // icqTag lives in the saved state, so the welcome shows once per game, not once per opening.
    if (val(o.icqTag) != 0)
        return;
    o.icqTag = QStringLiteral("1");
    m_game.platform().messageBox(
        QStringLiteral("Добро пожаловать в программу ICQ. Нажмите кнопку ''Зарегистрировать'', чтобы получить "
                       "новый номер. Если у вас уже есть свой номер (уин), введите данные к нему и нажмите кнопку "
                       "''Войти''\r\nЕсли вы забыли пароль, нажмите кнопку ''Напомнить пароль'', введите уин и "
                       "e-mail, заданный вами при регистрировании этого уина. На него будет выслан пароль."),
        mb::Information, QStringLiteral("ICQ 2005"));
}

// The box limits of 9 and 8 characters apply on top of savable's own limit.
void Messenger::editUin(const QString &text) { view().uin = savable(text).left(9); }
void Messenger::editPass(const QString &text) { view().pass = savable(text).left(8); }
void Messenger::editFind(const QString &text) { m_game.state().online.icqFind = savable(text).left(9); }

void Messenger::mailboxFull()
{
    m_game.platform().messageBox(
        QStringLiteral("Ваш e-mail переполнен, письмо с регистрационными данными не выслано!"), mb::Critical,
        QStringLiteral("Ошибка"));
}

void Messenger::registerUin()
{
    Game &g = m_game;
    Online &o = g.state().online;
    Platform &p = g.platform();
    // A second registration only shows a message and changes nothing.
    if (!o.icqUin.isEmpty()) {
        p.messageBox(QStringLiteral("У вас уже есть зарегистрированный уин"), mb::Information,
                     QStringLiteral("Жирно"));
        return;
    }
    o.icqUin = names::ownUin();
    o.icqPassword = names::playerPassword();
    view().uin = o.icqUin;
    g.notifyChanged();
    // The number is issued: the answer completes the registration, with the line or without.
    Question q(g);
    // The number and password are already stored at this point. Cancelling leaves a registered
    // number whose icqEmail is unchanged.
    const std::optional<QString> typed = q.typed(
        QStringLiteral("Введите primary e-mail, на который будет высылаться пароль, если вы его забудете:"),
        ReminderTitle, QString());
    if (!typed)
        return;
    const QString e = savable(*typed);
    // The letter goes out only when the player has a mailbox and the typed e-mail matches its
    // address, ignoring case. The mailbox holds one letter, so an occupied box gets the
    // mailboxFull box instead. Registration still completes either way.
    if (!e.isEmpty() && !o.mailLogin.isEmpty() && e.compare(ownAddress(), Qt::CaseInsensitive) == 0) {
        if (!o.mailLetter.isEmpty())
            mailboxFull();
        else
            o.mailLetter = credentials(names::ownUin(), names::playerPassword());
    }
    // Stored even when it is empty or matches no mailbox.
    o.icqEmail = e;
    p.messageBox(QStringLiteral("Ваш уин - ") + names::ownUin() + QStringLiteral("\r\n\r\nВаш пароль - ")
                     + names::playerPassword() + QStringLiteral("\r\nЗАПОМНИТЕ !!!"),
                 mb::Information, QStringLiteral("Удачно!"));
    g.notifyChanged();
}

void Messenger::logIn()
{
    Game &g = m_game;
    const Online &o = g.state().online;
    IcqView &v = view();
    const QString &u = v.uin;
    std::optional<QString> expected;
    if (u == o.icqUin)
        expected = o.icqPassword;
    else if (u == o.stolenUin)
        expected = o.stolenUinPassword;
    // The u.isEmpty() test matters before a number is registered. An empty typed uin equals the
    // empty icqUin, so expected becomes the stored password. An empty password would then match
    // without this test.
    if (!expected || v.pass != *expected || u.isEmpty()) {
        g.platform().messageBox(QStringLiteral("Пароль неверен!"), mb::Critical, QStringLiteral("Ошибка"));
        return;
    }
    v.loggedIn = true;
    v.contactsCaption = u;
    g.notifyChanged();
    // searchHintShown is session state, so the hint comes once per session.
    if (!v.searchHintShown) {
        v.searchHintShown = true;
        g.platform().messageBox(QStringLiteral("Теперь введите уин пользователя, с которым вы собираетесь общаться"),
                                mb::Information, QStringLiteral("Итак"));
    }
}

void Messenger::logOut()
{
    view().loggedIn = false;
    m_game.notifyChanged();
}

void Messenger::remind()
{
    Game &g = m_game;
    Online &o = g.state().online;
    Platform &p = g.platform();
    // The reminder needs no line: a drop under its boxes changes nothing it acts on.
    Question q(g);
    const std::optional<QString> uin = q.typed(QStringLiteral("Введите уин, пароль на который вы хотите получить:"),
                                               ReminderTitle, names::sixDigitUin());
    // Cancelling either prompt, or typing an empty number, leaves without any message.
    if (!uin)
        return;
    const QString u = savable(*uin);
    if (u.isEmpty())
        return;
    const std::optional<QString> mail = q.typed(QStringLiteral("Введите primary e-mail, на который будет выслан пароль:"),
                                                ReminderTitle, QString());
    if (!mail)
        return;
    const QString e = savable(*mail);
    const QString a = primaryMail(u);
    // A letter is sent only when the typed e-mail matches the number's primary mail. For example,
    // the six-digit number with the victim's address fills victimLetter. Matching the own address
    // while the own box already holds a letter stops with mailboxFull. A matching foreign number
    // writes no letter.
    if (!o.mailLogin.isEmpty() && !e.isEmpty() && e.compare(a, Qt::CaseInsensitive) == 0) {
        if (a.compare(ownAddress(), Qt::CaseInsensitive) == 0 && !o.mailLetter.isEmpty()) {
            mailboxFull();
            return;
        }
        if (u == o.icqUin)
            o.mailLetter = credentials(u, names::playerPassword());
        else if (u == names::sixDigitUin())
            o.victimLetter = credentials(u, names::sixDigitPassword());
    }
    // The success box appears whenever this point is reached, including when no letter was
    // written.
    g.notifyChanged();
    p.messageBox(QStringLiteral("Регистрационные данные высланы!"), mb::Information, QStringLiteral("Удачно!"));
}

void Messenger::close()
{
    Game &g = m_game;
    IcqView &v = view();
    v.loggedIn = false;
    g.desktop().clearTaskButton(0);
    // Resuming the game clock and lowering clockTimer undo connect. Timer events that arrive later
    // return early in clockTimerFired.
    g.clock().resume();
    v.clockTimer = false;
    v.open = false;
    g.notifyChanged();
    g.hideWindow(WindowId::Icq);
}

void Messenger::clockTimerFired()
{
    IcqView &v = view();
    // Nothing happens while the window's clock is off, after the game has ended, or during
    // loading. The tick runs only if the TimeHold is granted.
    if (!v.clockTimer || m_game.session().ended || m_game.session().loading)
        return;
    const TimeHold hold(m_game, Tick::MessengerClock);
    if (hold)
        clockTick();
}

void Messenger::clockTick()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    // The connection drops only when at most one online hour remains and the Install window is not
    // showing.
    if (!g.isVisible(WindowId::Install) && sh.figures.oclock <= 1) {
        // Every tick while the hours are spent, until the window is closed. The box comes
        // over the frame the player was in; the log-out follows it.
        g.platform().messageBox(QStringLiteral("Связь внезапно оборвалась"), mb::Critical,
                                QStringLiteral("Нет связи"));
        view().loggedIn = false;
    }
    // The hours as they are after the box.
    moveWithin(sh.figures.oclock, -1, ranges::OnlineHours);
    sh.clock.hour += 1;
    g.notifyChanged();
    // For example, hour 23 becomes 24 and hands the day change to the game clock's tick.
    if (sh.clock.hour >= 24)
        g.clock().tick();
}

} // namespace core

namespace core {

Messenger &Game::messenger()
{
    // Created on first use and owned by Game, so the reference lasts as long as the Game.
    if (!m_messenger)
        m_messenger = std::make_unique<Messenger>(*this);
    return *m_messenger;
}

Story &Game::story()
{
    if (!m_story)
        m_story = std::make_unique<Story>(*this);
    return *m_story;
}

} // namespace core
