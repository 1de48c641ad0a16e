#pragma once
// The cheat console: a code is typed and applied; Back hides the console.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class FrmCheats : public QDialog {
    Q_OBJECT
public:
    explicit FrmCheats(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    QLineEdit *TxtConsole;
    QPushButton *CmdOk;
    QPushButton *cmdBack;

    // Escape and the close box run Back.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void refresh();
    void apply();
    void back();

    core::Game &m_game;
};

} // namespace ui
