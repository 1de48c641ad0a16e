#pragma once
// The install and download progress window: a bar that fills in about three seconds,
// then the job takes effect and the window closes by itself.
#include <QDialog>
#include "../gametimer.h"

class QFrame;
class QLabel;

namespace core {
class Game;
}

namespace ui {

class FrmInstall : public QDialog {
    Q_OBJECT
public:
    explicit FrmInstall(core::Game &game, QWidget *parent = nullptr);

    // Tests may make the bar run faster; the game keeps the designed 55 ms.
    void setTickInterval(int ms);

    QLabel *lblG, *LblH, *LblT, *LblInstall;
    QFrame *ShpG, *Shape1, *Shp1, *Shp2;
    GameTimer *tmrInstall;

    // The closing is refused: the window goes when its job is done.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void refresh();

    core::Game &m_game;
};

} // namespace ui
