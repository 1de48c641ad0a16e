/*
 * Builds the exit dialog in code: a picture, two options (quit or restart) and OK and Cancel
 * buttons. The chosen option lives in the session's exitRestart flag. Clicking an option reports
 * it through desktop().pickExit, and each Game::changed resets the picture and checks the matching
 * option. OK hands the flag to exitChosen. Cancel, Escape and the close box call exitCancelled and
 * hide the dialog.
 */
#include "frmexit.h"

#include "../art.h"
#include "../widgets.h"
#include "core/shell/desktop.h"
#include "core/game.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

FrmExit::FrmExit(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("FrmExit"));
    setWindowTitle(QStringLiteral("Шпындрик 2005"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(300, 142);
    setWindowStyle(this, 12, QStringLiteral(
        "#FrmExit { background: #D4D0C8; border: 1px solid; border-color: #ffffff #404040 #404040 #ffffff; }"
        "#lblG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a246a, stop:1 #3a6ea5);"
        " color: white; font-weight: bold; }"
        "#OptExit, #OptRes, #CmdExit, #CmdRes { font-family: \"Comic Relief\"; font-size: 14px; font-weight: bold; }"));

    // The title is padded with twelve spaces on each side, between the "::" marks.
    lblG = plainLabel(this, QStringLiteral("lblG"),
                      QStringLiteral("::") + QString(12, QLatin1Char(' ')) + QStringLiteral("< Завершение игры >")
                          + QString(12, QLatin1Char(' ')) + QStringLiteral("::"));
    lblG->setGeometry(2, 2, 296, 22);
    lblG->setAlignment(Qt::AlignCenter);

    ImgPic = plainLabel(this, QStringLiteral("ImgPic"));
    ImgPic->setGeometry(18, 40, 32, 32);
    LblWait = plainLabel(this, QStringLiteral("LblWait"), QStringLiteral("Сейчас нам следует:"));
    LblWait->setGeometry(66, 32, 220, 20);
    OptExit = make<QRadioButton>(this, QStringLiteral("OptExit"), QStringLiteral("Вырубить игру"));
    OptExit->setGeometry(76, 54, 210, 22);
    OptRes = make<QRadioButton>(this, QStringLiteral("OptRes"), QStringLiteral("Ребутнуть игру"));
    OptRes->setGeometry(76, 76, 210, 22);

    CmdExit = make<QPushButton>(this, QStringLiteral("CmdExit"), QStringLiteral("ОК"));
    CmdExit->setGeometry(108, 106, 86, 26);
    CmdRes = make<QPushButton>(this, QStringLiteral("CmdRes"), QStringLiteral("Отмена"));
    CmdRes->setGeometry(202, 106, 86, 26);
    // Without auto-default, Enter presses neither button.
    for (QPushButton *b : {CmdExit, CmdRes})
        b->setAutoDefault(false);

    setGameCursor(this, QStringLiteral("Pointer"));
    for (QWidget *w : std::initializer_list<QWidget *>{OptExit, OptRes, CmdExit, CmdRes})
        setGameCursor(w, QStringLiteral("Point"));

    // pickExit(false) picks quitting and pickExit(true) picks restarting, matching the exitRestart
    // flag that refresh reads back.
    connect(OptExit, &QRadioButton::clicked, this, [this] { m_game.desktop().pickExit(false); });
    connect(OptRes, &QRadioButton::clicked, this, [this] { m_game.desktop().pickExit(true); });
    connect(CmdExit, &QPushButton::clicked, this, &FrmExit::cmdExitClick);
    connect(CmdRes, &QPushButton::clicked, this, &FrmExit::cmdResClick);
    connect(&m_game, &core::Game::changed, this, &FrmExit::refresh);
    refresh();
}

void FrmExit::refresh()
{
    // The picture comes from the session's look. The option named by exitRestart is checked, and
    // since sibling radio buttons are exclusive, the other one is unchecked.
    setPicture(ImgPic, m_game.session().look.exitPicture);
    (m_game.session().exitRestart ? OptRes : OptExit)->setChecked(true);
}

// OK does not hide the dialog here; it only passes the current choice to exitChosen.
void FrmExit::cmdExitClick() { m_game.desktop().exitChosen(m_game.session().exitRestart); }

void FrmExit::cmdResClick()
{
    m_game.desktop().exitCancelled();
    // Hidden, not closed: the choice stays for the next time, a load included.
    done(QDialog::Rejected);
}

void FrmExit::reject() { cmdResClick(); }

void FrmExit::closeEvent(QCloseEvent *e)
{
    // The close is refused; cmdResClick cancels and hides the dialog through done.
    e->ignore();
    cmdResClick();
}

} // namespace ui
