#pragma once
// The Start menu: a popup over the desktop's bottom left corner with five entries.
#include <QFrame>
#include <array>

class QLabel;

namespace core {
class Game;
}

namespace ui {

class FrmPusk : public QFrame {
    Q_OBJECT
public:
    explicit FrmPusk(core::Game &game, QWidget *desktop);

    QLabel *imgStart;   // the background, behind everything
    QLabel *ImgPusk;    // the side banner
    QFrame *shp;        // the highlight bar
    std::array<QLabel *, 5> img;
    std::array<QLabel *, 5> lbl;

    // Shows the popup in its place over the desktop.
    void popup();
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    core::Game &m_game;
};

} // namespace ui
