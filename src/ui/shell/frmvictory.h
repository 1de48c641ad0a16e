#pragma once
// The victory window: congratulations, the level's cheat codes, and three ways on.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class FrmVictory : public QDialog {
    Q_OBJECT
public:
    explicit FrmVictory(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    QLabel *lblCong;
    QLabel *lblCong2;
    QLabel *lblCheats;
    QPlainTextEdit *txtCod;
    QPushButton *cmdCon;
    QPushButton *cmdRestart;
    QPushButton *cmdExit;

    // Escape and the close box go on playing.
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void goOn();

    core::Game &m_game;
};

} // namespace ui
