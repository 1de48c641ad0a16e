#pragma once
// The exit dialog: quit the game, start it afresh, or go back.
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class Game;
}

namespace ui {

class FrmExit : public QDialog {
    Q_OBJECT
public:
    explicit FrmExit(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    QLabel *LblWait;
    QRadioButton *OptExit;
    QRadioButton *OptRes;
    QPushButton *CmdExit;
    QPushButton *CmdRes;
    QLabel *ImgPic;

    void refresh();
    // Escape and the close box go back to the game, as the cancel button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void cmdExitClick();
    void cmdResClick();

    core::Game &m_game;
};

} // namespace ui
