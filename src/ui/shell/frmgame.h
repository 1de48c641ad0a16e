#pragma once
// The main window: the imitation desktop with the player's figure panels, the
// notification strip and the clock.
#include <QFrame>
#include <QHash>
#include <QWidget>
#include <array>
#include "../gametimer.h"

class QLabel;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class MainMenuView;

// One of the four figure panels: a small tab that opens upward into a panel.
class FigurePanel : public QFrame {
    Q_OBJECT
public:
    FigurePanel(int index, const QString &caption, QRect tab, QWidget *parent);
    // Puts the panel where the game says, open or as a tab.
    void place(QRect geometry, bool open);
    bool isOpen() const { return m_open; }
    QLabel *header() const { return m_header; }

signals:
    void clicked(int index);

private:
    int m_index;
    bool m_open = false;
    QLabel *m_header;
};

class FrmGame : public QWidget {
    Q_OBJECT
public:
    explicit FrmGame(core::Game &game, QWidget *parent = nullptr);

    // The taskbar along the bottom, in screen coordinates.
    QRect taskbar() const;

    std::array<FigurePanel *, 4> fme;
    QLabel *imgTitle;
    QLabel *ImgWallpapers;
    QLabel *lblG;
    QLabel *lblWife;
    QLabel *lblEng;
    QLabel *lblAdv;
    QPushButton *cmdOK;
    GameTimer *tmrCMD;
    QPushButton *cmdClose;
    QPushButton *cmdResize;
    std::array<QPushButton *, 2> cmdSpeed;
    QLabel *lblSpeed;
    QPushButton *cmdPause;
    GameTimer *TmrTime;
    MainMenuView *menu;
    // Taskbar and tray.
    QLabel *ptrStart;
    std::array<QLabel *, 4> quick;   // imgCM, ImgRU, ImgVC, ImgW
    QLabel *cmdWin1;
    QLabel *cmdWin2;
    QLabel *PtrW1;
    QLabel *PtrW2;
    QLabel *lblW1;
    QLabel *lblW2;
    QFrame *lne;
    QLabel *ImgTrey;
    QLabel *ImgWall;
    QLabel *ImgSnd;
    std::array<QLabel *, 3> timeLabels;   // lblTime1D, LblInt9, lblTime2D
    std::array<QLabel *, 5> dateLabels;   // lblDay, lblind9, lblMonth, lblind10, lblYear

    // The value label of a figure by its name ("lblMoneyD").
    QLabel *figure(const QString &name) const { return m_values.value(name); }

    // Redraws everything from the game.
    void refresh();

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // The second press of a double click is no click.
    void mouseDoubleClickEvent(QMouseEvent *) override {}

private:
    void buildPanels();
    void buildStrip();
    void buildTaskbar();
    void refreshStrip();
    void refreshDesktop();
    void refreshClockTimer();
    // The installed system's colours of the frame, title, speed box and panels.
    void refreshLookColours();

    core::Game &m_game;
    QHash<QString, QLabel *> m_values;
    QString m_lookKey;   // colours last applied
    QPoint m_dragFrom;
    bool m_dragging = false;
    bool m_desktopPressed = false;
    // Whether a point of the window is the desktop surface, not the title or a control.
    bool onDesktop(QPoint p) const;
};

} // namespace ui
