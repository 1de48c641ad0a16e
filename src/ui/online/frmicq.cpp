/*
 * Builds the messenger dialog and keeps it in step with the session's icq view and the online
 * state. The dialog holds a log-in group and a search group in the same place, and refresh shows
 * exactly one of them according to loggedIn. Typed text goes to the Messenger at once through
 * textEdited, and refresh writes the stored values back. Every button, the clock timer, Esc and
 * the close box call Messenger or Story methods. The window hides only when a refresh sees the
 * view closed. The first show sends Messenger::activate one event-loop turn later.
 */
#include "frmicq.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/online/messenger.h"
#include "core/online/story.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace ui {

namespace {

// Sets a box's text without moving the cursor when it holds it already.
void keepText(QLineEdit *box, const QString &text)
{
    // setText always moves the cursor to the end, so it is skipped when the text already matches.
    // Otherwise the echo of the player's own typing through refresh would jump the cursor away
    // mid-word.
    if (box->text() != text)
        box->setText(text);
}

// Draws a 2 px high sunken horizontal rule as a divider.
QFrame *line(QWidget *parent, const QString &name, int x, int y, int w)
{
    QFrame *l = make<QFrame>(parent, name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(x, y, w, 2);
    return l;
}

} // namespace

FrmIcq::FrmIcq(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmICQ"));
    setWindowTitle(QStringLiteral("ICQ 2005"));
    setFixedSize(300, 300);
    setGameCursor(this, QStringLiteral("Pointer"));
    setWindowStyle(this, 12, QStringLiteral(
        "QDialog { background: #e8f0e0; }"
        "#ShpG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f6b1f, stop:1 #7cc043); border: none; }"
        "#lblG { color: white; font-family: \"Comic Relief\"; font-weight: bold; font-size: 15px; background: transparent; }"
        "QGroupBox { border: 1px solid #6a9a50; border-radius: 3px; margin-top: 8px; font-weight: bold; color: #2d5a1b; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
        "QLineEdit { background: white; border: 1px solid #7f9db9; padding: 1px 3px; }"));

    ShpG = make<QFrame>(this, QStringLiteral("ShpG"));
    ShpG->setGeometry(0, 0, 300, 28);
    // The caption label lies on the same 300x28 rectangle as the gradient frame ShpG, and its
    // transparent background lets the gradient show through.
    lblG = make<QLabel>(this, QStringLiteral("lblG"), QStringLiteral("::       < ICQ >        ::"));
    lblG->setGeometry(0, 0, 300, 28);
    lblG->setAlignment(Qt::AlignCenter);

    fmeLogin = make<QGroupBox>(this, QStringLiteral("fmeLogin"), QStringLiteral("Вход"));
    fmeLogin->setGeometry(16, 40, 268, 136);
    lblUin = make<QLabel>(fmeLogin, QStringLiteral("lblUin"), QStringLiteral("Уин:"));
    lblUin->setGeometry(14, 28, 60, 22);
    txtUin = make<QLineEdit>(fmeLogin, QStringLiteral("txtUin"));
    txtUin->setGeometry(80, 28, 172, 24);
    // A UIN box takes at most 9 characters; the password box below takes at most 8.
    txtUin->setMaxLength(9);
    lblPass = make<QLabel>(fmeLogin, QStringLiteral("lblPass"), QStringLiteral("Пароль:"));
    lblPass->setGeometry(14, 62, 60, 22);
    txtPass = make<QLineEdit>(fmeLogin, QStringLiteral("txtPass"));
    txtPass->setGeometry(80, 62, 172, 24);
    txtPass->setMaxLength(8);
    txtPass->setEchoMode(QLineEdit::Password);
    cmdEnter = make<QPushButton>(fmeLogin, QStringLiteral("cmdEnter"), QStringLiteral("Войти"));
    cmdEnter->setGeometry(152, 98, 100, 26);

    // The search group shares fmeLogin's geometry exactly; refresh shows one or the other.
    fmeContacts = make<QGroupBox>(this, QStringLiteral("fmeContacts"), QStringLiteral("Поиск"));
    fmeContacts->setGeometry(16, 40, 268, 136);
    lblfind = make<QLabel>(fmeContacts, QStringLiteral("lblfind"), QStringLiteral("Уин:"));
    lblfind->setGeometry(14, 28, 60, 22);
    txtfind = make<QLineEdit>(fmeContacts, QStringLiteral("txtfind"));
    txtfind->setGeometry(80, 28, 172, 24);
    txtfind->setMaxLength(9);
    cmdSoed = make<QPushButton>(fmeContacts, QStringLiteral("cmdSoed"), QStringLiteral("Поиск по уину"));
    cmdSoed->setGeometry(80, 62, 172, 26);
    cmdExit = make<QPushButton>(fmeContacts, QStringLiteral("cmdExit"), QStringLiteral("Выйти"));
    cmdExit->setGeometry(152, 98, 100, 26);

    Line1 = line(this, QStringLiteral("Line1"), 16, 188, 268);
    cmdReg = make<QPushButton>(this, QStringLiteral("cmdReg"), QStringLiteral("Зарегистрировать"));
    cmdReg->setGeometry(16, 198, 268, 26);
    cmdForgot = make<QPushButton>(this, QStringLiteral("cmdForgot"), QStringLiteral("Напомнить пароль"));
    cmdForgot->setGeometry(16, 230, 268, 26);
    Line2 = line(this, QStringLiteral("Line2"), 16, 264, 130);
    Line3 = line(this, QStringLiteral("Line3"), 154, 264, 130);
    cmdCancel = make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Выйти"));
    cmdCancel->setGeometry(184, 270, 100, 24);

    // No button becomes the default, so Enter in a line edit presses none of them.
    for (QPushButton *b : {cmdEnter, cmdSoed, cmdExit, cmdReg, cmdForgot, cmdCancel}) {
        b->setAutoDefault(false);
        setGameCursor(b, QStringLiteral("Point"));
    }
    for (QLineEdit *box : {txtUin, txtPass, txtfind})
        refuseUnsavable(box);

    // The lambdas keep this reference, so they rely on the Messenger returned here staying the
    // same object for the dialog's life.
    core::Messenger &icq = game.messenger();
    // textEdited fires only on user edits, not on setText from refresh. Without that, refresh
    // would feed its own writes back to the Messenger.
    connect(txtUin, &QLineEdit::textEdited, this, [&icq](const QString &t) { icq.editUin(t); });
    connect(txtPass, &QLineEdit::textEdited, this, [&icq](const QString &t) { icq.editPass(t); });
    connect(txtfind, &QLineEdit::textEdited, this, [&icq](const QString &t) { icq.editFind(t); });
    connect(cmdEnter, &QPushButton::clicked, this, [&icq] { icq.logIn(); });
    connect(cmdExit, &QPushButton::clicked, this, [&icq] { icq.logOut(); });
    connect(cmdReg, &QPushButton::clicked, this, [&icq] { icq.registerUin(); });
    connect(cmdForgot, &QPushButton::clicked, this, [&icq] { icq.remind(); });
    connect(cmdCancel, &QPushButton::clicked, this, [&icq] { icq.close(); });
    // The UIN search goes through the story, not the messenger.
    connect(cmdSoed, &QPushButton::clicked, this, [this] { m_game.story().search(); });

    tmrCLOCK = new GameTimer(this);
    tmrCLOCK->setObjectName(QStringLiteral("tmrCLOCK"));
    tmrCLOCK->setInterval(core::Messenger::ClockInterval);
    connect(tmrCLOCK, &GameTimer::timeout, this, [&icq] { icq.clockTimerFired(); });

    reportVisibility(this, game, core::WindowId::Icq);
    connect(&game, &core::Game::changed, this, &FrmIcq::refresh);
    refresh();
}

void FrmIcq::refresh()
{
    const core::IcqView &v = m_game.session().icq;
    keepText(txtUin, v.uin);
    keepText(txtPass, v.pass);
    // The search text comes from the saved online state, not from the session view like the log-in
    // fields.
    keepText(txtfind, m_game.state().online.icqFind);
    fmeLogin->setVisible(!v.loggedIn);
    fmeContacts->setVisible(v.loggedIn);
    // The search group's caption changes with the session, so it is set on every refresh.
    fmeContacts->setTitle(v.contactsCaption);
    // The timer is touched only when the wanted state differs from the actual one, so a running
    // clock is not restarted by each refresh.
    if (v.clockTimer != tmrCLOCK->isActive())
        v.clockTimer ? tmrCLOCK->start() : tmrCLOCK->stop();
    // This is the only place the dialog hides. Close buttons only change the messenger state, and
    // the hide follows on the next Game::changed.
    if (!v.open && isVisible())
        hide();
}

void FrmIcq::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The welcome comes once the window stands on the screen, not before it is drawn.
    if (!e->spontaneous()) {
        // A zero-delay single shot runs after the event loop has processed the show and the first
        // paint. The isVisible check drops the call if the window was hidden again in between.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                m_game.messenger().activate();
        });
    }
}

// Esc calls Messenger::close instead of QDialog::reject, so the hide still comes from refresh.
void FrmIcq::reject() { m_game.messenger().close(); }

void FrmIcq::closeEvent(QCloseEvent *e)
{
    // Ignoring keeps the window open until refresh sees the messenger closed.
    e->ignore();
    m_game.messenger().close();
}

} // namespace ui
