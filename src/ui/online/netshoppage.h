#pragma once
// The online shop's page: the goods list, the price of the chosen good and the two order
// buttons.
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class PickList;

class NetShopPage : public QObject {
    Q_OBJECT
public:
    // Takes over the page's controls made by the browser.
    NetShopPage(core::Game &game, QWidget *page);

private:
    void refresh();

    core::Game &m_game;
    PickList *LstT;
    QLabel *lblZ;
    QPushButton *cmdZ[2];
};

} // namespace ui
