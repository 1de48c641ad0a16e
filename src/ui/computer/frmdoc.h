#pragma once
// The documents reader: the list of .doc files on the computer, one shown at a time.
#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class FrmDoc : public QDialog {
    Q_OBJECT
public:
    explicit FrmDoc(core::Game &game, QWidget *parent = nullptr);

    QListWidget *LstDoc;
    QLabel *TxtCom;
    QLabel *lblUsl;
    QLabel *lblCom;
    QLabel *lblSv;
    QLabel *lblNW;
    QFrame *Lne1;
    QFrame *Lne2;
    QFrame *Lne3;
    QFrame *Shp1;
    QPlainTextEdit *txtRetina;
    QPlainTextEdit *txtproxy;
    QPlainTextEdit *TxtAn;
    QLabel *lblprimary;
    QPushButton *CmdPrint;
    QPushButton *cmdBack;

    void refresh();
    // Escape and the close box run "Закрыть".
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    core::Game &m_game;
};

} // namespace ui
