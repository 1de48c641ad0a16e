/*
 * Builds the dial-up dialog and mirrors the session's dialup view in it: the status text, whether
 * the dial timer runs, and whether the window stays shown. Each timer tick calls
 * Browser::dialTick. Cancel, Esc (through reject) and the close box all call Browser::cancelDial
 * and do not close the dialog themselves. The window hides only when a later refresh finds the
 * view no longer open. refresh runs once in the constructor and after every Game::changed.
 */
#include "frmdialup.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/online/browser.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace ui {

FrmDialup::FrmDialup(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmDialup"));
    setWindowTitle(QStringLiteral("Набор номера"));
    setFixedSize(440, 150);
    setGameCursor(this, QStringLiteral("Pointer"));
    setWindowStyle(this, 12, QStringLiteral(
        "QDialog { background: #d4d0c8; }"
        "#lblG { background: #0a246a; color: white; font-weight: bold; }"
        "#lblStatusD { color: #000080; font-weight: bold; }"));

    lblG = make<QLabel>(this, QStringLiteral("lblG"),
                        QStringLiteral("::                   < Установка соединения >                   ::"));
    lblG->setAlignment(Qt::AlignCenter);
    lblG->setGeometry(0, 0, 440, 22);
    img = make<QLabel>(this, QStringLiteral("img"));
    img->setGeometry(16, 40, 48, 48);
    setPicture(img, QStringLiteral("Dial"));
    lblStatus = make<QLabel>(this, QStringLiteral("lblStatus"), QStringLiteral("Статус:"));
    lblStatus->setGeometry(80, 44, 60, 20);
    lblStatusD = plainLabel(this, QStringLiteral("lblStatusD"));
    lblStatusD->setGeometry(80, 66, 350, 20);
    cmdCancel = make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Отмена"));
    cmdCancel->setGeometry(330, 110, 96, 28);
    cmdCancel->setAutoDefault(false);
    setGameCursor(cmdCancel, QStringLiteral("Point"));
    // Cancel goes through the browser like the close box, so every way out takes the same path.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_game.browser().cancelDial(); });

    tmrDialup = new GameTimer(this);
    tmrDialup->setObjectName(QStringLiteral("tmrDialup"));
    tmrDialup->setInterval(core::Browser::DialInterval);
    connect(tmrDialup, &GameTimer::timeout, this, [this] { m_game.browser().dialTick(); });

    reportVisibility(this, game, core::WindowId::Dialup);
    connect(&game, &core::Game::changed, this, &FrmDialup::refresh);
    refresh();
}

void FrmDialup::refresh()
{
    const core::DialupView &d = m_game.session().dialup;
    lblStatusD->setText(d.status);
    // start is called only on a stopped timer, so a refresh while dialing leaves the running
    // countdown alone. A view without timer stops it.
    if (d.timer && !tmrDialup->isActive())
        tmrDialup->start();
    else if (!d.timer)
        tmrDialup->stop();
    // The hide is driven by state: once cancelDial or a finished dial clears d.open, the next
    // refresh takes the window down.
    if (!d.open && isVisible())
        hide();
}

// Esc lands here. The dialog stays up until the browser's state says it is closed.
void FrmDialup::reject() { m_game.browser().cancelDial(); }

// Shown again, it comes to the front: a window shown since may lie where it was.
void FrmDialup::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    raise();
    activateWindow();
}

void FrmDialup::closeEvent(QCloseEvent *e)
{
    // Ignoring the event keeps Qt from closing the window; hiding is left to refresh.
    e->ignore();
    m_game.browser().cancelDial();
}

} // namespace ui
