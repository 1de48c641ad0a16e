/*
 * Builds the cheat console in code: a line edit for the code, and OK and Back buttons over a
 * painted gradient. The typed text lives in the game's cheats state. The player's edits are sent
 * to it, and each Game::changed copies it back into the box. OK applies the stored text. Back,
 * Escape and the close box all tell the game the console closed, and then hide the dialog.
 */
#include "frmcheats.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/shell/cheats.h"
#include "gradient.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

FrmCheats::FrmCheats(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("FrmCheats"));
    setWindowTitle(QStringLiteral("Чит - коды"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(260, 104);
    setWindowStyle(this, 12, QStringLiteral(
        "#lblG { color: white; font-family: \"Comic Relief\"; font-size: 15px; font-weight: bold; }"
        "#TxtConsole { background: #C0E0FF; border: 1px solid #203050; padding: 2px; font-size: 14px; }"
        "#CmdOk, #cmdBack { background: #D4D0C8; border: 1px solid; border-color: #ffffff #404040 #404040 #ffffff; }"
        "#CmdOk:pressed, #cmdBack:pressed { border-color: #404040 #ffffff #ffffff #404040; }"));

    lblG = plainLabel(this, QStringLiteral("lblG"), QStringLiteral("::      < Чит - коды >      ::"));
    lblG->setGeometry(0, 6, 260, 22);
    lblG->setAlignment(Qt::AlignCenter);
    TxtConsole = make<QLineEdit>(this, QStringLiteral("TxtConsole"));
    TxtConsole->setGeometry(16, 38, 228, 24);
    CmdOk = make<QPushButton>(this, QStringLiteral("CmdOk"));
    CmdOk->setGeometry(16, 70, 108, 26);
    CmdOk->setIcon(Art::icon(QStringLiteral("Arrow2")));
    cmdBack = make<QPushButton>(this, QStringLiteral("cmdBack"));
    cmdBack->setGeometry(136, 70, 108, 26);
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow3")));
    // The buttons keep the window's pointer: the console gives them no hand of their own.
    for (QPushButton *b : {CmdOk, cmdBack}) {
        // Without auto-default, Enter in the code box presses neither button.
        b->setAutoDefault(false);
        b->setIconSize(QSize(20, 20));
    }
    setGameCursor(this, QStringLiteral("Pointer"));

    // Only the player's typing sounds: emptying the box after a code stays silent.
    connect(TxtConsole, &QLineEdit::textEdited, this, [this](const QString &text) { m_game.cheats().typed(text); });
    connect(CmdOk, &QPushButton::clicked, this, &FrmCheats::apply);
    connect(cmdBack, &QPushButton::clicked, this, &FrmCheats::back);
    connect(&m_game, &core::Game::changed, this, &FrmCheats::refresh);
    refresh();
}

// Only a changed text is written, so the caret stays where the player typed.
void FrmCheats::refresh()
{
    const QString &typed = m_game.cheats().typedText();
    if (TxtConsole->text() != typed)
        TxtConsole->setText(typed);
}

void FrmCheats::apply()
{
    // Taken as a copy, not a reference, so the argument stays whole even if apply clears the
    // stored text.
    const QString typed = m_game.cheats().typedText();
    m_game.cheats().apply(typed);
}

void FrmCheats::back()
{
    m_game.cheats().closeConsole();
    // done ends exec with Rejected and hides the dialog, which is kept for the next time.
    done(QDialog::Rejected);
}

void FrmCheats::reject() { back(); }

void FrmCheats::closeEvent(QCloseEvent *e)
{
    // The close is refused; back tells the game and hides the dialog through done.
    e->ignore();
    back();
}

// paintGradient paints the whole background on each repaint; the style sheet gives the dialog
// itself no background.
void FrmCheats::paintEvent(QPaintEvent *) { paintGradient(this, 11, 8, 5); }

} // namespace ui
