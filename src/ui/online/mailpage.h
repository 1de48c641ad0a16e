#pragma once
// The free-mail site's page: making the own box, logging in and out, the letter with its
// delete and reply buttons.
#include <QObject>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class MailPage : public QObject {
    Q_OBJECT
public:
    // Takes over the page's controls made by the browser and adds the address label.
    MailPage(core::Game &game, QWidget *page);

private:
    void refresh();

    core::Game &m_game;
    QWidget *m_page;
    QLabel *txtEmail;
    QLineEdit *txtLetter, *txtPass;
    QPushButton *cmdEnter, *CmdClear, *cmdClip;
    QPlainTextEdit *txtPochta;
};

} // namespace ui
