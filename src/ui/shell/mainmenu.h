#pragma once
// The main menu on the main window: eleven icons (img) with captions (lbl) under them.
#include <QObject>
#include <array>

class QLabel;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class MainMenuView : public QObject {
    Q_OBJECT
public:
    MainMenuView(core::Game &game, QWidget *window);

    std::array<QLabel *, 11> img;
    std::array<QLabel *, 11> lbl;

    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(QObject *o) const;

    core::Game &m_game;
};

} // namespace ui
