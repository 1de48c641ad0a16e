#pragma once
// The friend finder's page: the sex and age sought, the search button and two profiles.
#include <QObject>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class FriendsPage : public QObject {
    Q_OBJECT
public:
    // Takes over the page's controls made by the browser and adds the result lines.
    FriendsPage(core::Game &game, QWidget *page);

private:
    void refresh();

    core::Game &m_game;
    QComboBox *cmbZn1;
    QRadioButton *optZn1, *optZn2;
    QLabel *lblZn[8];   // lblZn5..lblZn12
};

} // namespace ui
