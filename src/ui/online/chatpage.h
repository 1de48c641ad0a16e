#pragma once
// The chat room's page of the browser: the entry screen (who is in, the nick and its
// colour) and the room (eleven lines, who is in, the phrases and their colour).
#include <QObject>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class ChatPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls on the browser's page widget.
    ChatPage(core::Game &game, QWidget *page);

    QLabel *lblC, *lblList, *lblNAll, *cmdVxod, *ImgChat;
    std::array<QLabel *, 5> lblNick;     // lblNick1..5
    std::array<QLabel *, 6> lblN;        // lblN0..5
    std::array<QLabel *, 11> LblSkazano, lblSN;
    QLineEdit *TxtNick;
    QComboBox *CmbColor, *CmbFore, *TxtVvod;
    QPushButton *shpColor, *cmdColor, *cmdSend, *cmdVixod;
    QFrame *lblfon, *ShpNick, *Lne1, *fmeLines;

private:
    void refresh();

    core::Game &m_game;
};

} // namespace ui
