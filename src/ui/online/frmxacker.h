#pragma once
// The hacker console: a text terminal with its read-out, the command line, six program
// buttons, the dial button and the address, state and hours read-outs. The rules are
// core::Console; the window shows them and feeds them the player's commands.
#include <QDialog>
#include <array>
#include "../gametimer.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class FrmXacker : public QDialog {
    Q_OBJECT
public:
    explicit FrmXacker(core::Game &game, QWidget *parent = nullptr);

    QFrame *ShpG;
    QLabel *lblG, *lblDay, *lblIns, *lblIP, *lblIPD, *lblDial, *lblDialD, *lblOclock, *lblOclockD,
        *ImgSwitch;
    QPlainTextEdit *lblStatus;
    QLineEdit *txtCmd;
    QPushButton *cmd, *CmdDial, *cmdBack;
    std::array<QPushButton *, 6> cmdProga;   // indexes 1, 5, 10, 15, 20, 25
    std::array<QPushButton *, 4> cmd1;       // the end-game orders
    GameTimer *tmrHack, *TmrOclock;

    // Esc goes the way of Back.
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void refresh();

    core::Game &m_game;
};

} // namespace ui
