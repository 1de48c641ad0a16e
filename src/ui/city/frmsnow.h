#pragma once
// The street race: a small window without a caption in which the road scrolls under the
// player's car. The race's rules tick with the window's timers and take its keys; the
// window cannot be closed until the race is over, when it hides itself.
#include <QDialog>
#include <array>
#include "../gametimer.h"

class QFrame;
class QLabel;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class FrmSnow : public QDialog {
    Q_OBJECT
public:
    explicit FrmSnow(core::Game &game, QWidget *parent = nullptr);

    // Twips of the race's layout to the window's pixels.
    static int px(int twips) { return twips / 15; }

    std::array<QLabel *, 5> ptr;   // ptr1..ptr5, the road strips
    QLabel *ptrFinStart, *ptrPlayer, *ptrCMEPTb, *lblGo, *lblTime;
    QFrame *fmeLBL;
    GameTimer *TmrForm, *Tmr321Go, *tmrOp, *tmrGameOver;
    // Repeats a held key; the system's auto-repeat is taken only while this is not running
    // (a key still held when the window gets the focus back).
    GameTimer *tmrRepeat;
    // A release of the held key counts once this runs out with no press of the key after
    // it: the system's own repeat, when not flagged, comes as a release and a press at once.
    GameTimer *tmrLetGo;
    static constexpr int LetGoWait = 25;

    // Every close request is refused while the window is up, Esc included.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void refresh();
    void place();
    static int keyCode(int qtKey);

    core::Game &m_game;
    // The race field inside the window; it is the window's width while it grows, or,
    // where the window cannot move itself, grows inside a window of full size.
    QWidget *m_field;
    bool m_growInside = false;
    QPoint m_centre;
    bool m_placed = false;
    void letGo();

    int m_heldKey = 0;
    // The repeat fell due while a release was waiting to count.
    bool m_repeatDue = false;
};

} // namespace ui
