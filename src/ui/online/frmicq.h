#pragma once
// The messenger: registration, log-in with the own or a stolen number, the password
// reminder and the contact search. Cancel, the close box and Esc close it.
#include <QDialog>
#include "../gametimer.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class FrmIcq : public QDialog {
    Q_OBJECT
public:
    explicit FrmIcq(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG, *lblUin, *lblPass, *lblfind;
    QFrame *ShpG, *Line1, *Line2, *Line3;
    QGroupBox *fmeLogin, *fmeContacts;
    QLineEdit *txtUin, *txtPass, *txtfind;
    QPushButton *cmdEnter, *cmdSoed, *cmdExit, *cmdReg, *cmdForgot, *cmdCancel;
    GameTimer *tmrCLOCK;

    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void refresh();

    core::Game &m_game;
};

} // namespace ui
