#pragma once
// The search site's page: the category list, the search button, the count and the two
// result links.
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class SearchPage : public QObject {
    Q_OBJECT
public:
    // Takes over the page's controls made by the browser.
    SearchPage(core::Game &game, QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    core::Game &m_game;
    QPushButton *cmdFind;
    QLabel *lblFinded, *lbl1, *lbl2;
};

} // namespace ui
