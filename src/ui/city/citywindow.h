#pragma once
// The frame every city window shares: Back hides it (the close box and Esc do the
// same), the taskbar button goes with it, the window tells the game when it is on screen
// and redraws whenever the game changes. Each window sets its own mouse pointers.
#include "core/windowid.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class CityWindow : public QDialog {
    Q_OBJECT
public:
    CityWindow(core::Game &game, core::WindowId id, QWidget *parent = nullptr);

    core::WindowId windowId() const { return m_id; }

    // The Back button: the window's closing work, then it hides.
    void back();
    // Esc runs Back.
    void reject() override;
    // A saved game was loaded: the window drops what a pick of the player left in its look
    // beside the lists' rows (a price shown, a description).
    virtual void forgetPicks() {}

protected:
    // The closing work: by default the click and taskbar button 1 cleared.
    virtual void closing();
    // Runs each time the window comes on screen, before it is drawn.
    virtual void activated() {}
    // Redraws everything the window shows from the game.
    virtual void refresh() {}

    // The look city windows share: background, title band, panels with their header bands
    // (QFrame[panel="true"], QLabel[header="true"]) and readouts (QLabel[readout="true"]).
    static QString frameStyle();
    // The title band "::  < caption >  ::" across the top of the window.
    QLabel *makeTitle(const QString &caption, int height);
    // A caption, a readout (QLabel[readout="true"]) and a button, named and placed.
    static QLabel *caption(QWidget *parent, const QString &name, const QString &text, QRect geometry);
    static QLabel *readout(QWidget *parent, const QString &name, QRect geometry);
    static QPushButton *button(QWidget *parent, const QString &name, const QString &text, QRect geometry);
    // A panel of the common look (QFrame[panel="true"]).
    static QFrame *makePanel(QWidget *parent, const QString &name, QRect geometry);
    // Its header band across the top, "height" pixels high.
    static QLabel *makeHeader(QFrame *panel, const QString &name, const QString &text, int height);
    // A panel with its header band, named as every frame's caption is: the panel's name
    // with "Caption" added.
    static QFrame *makePanel(QWidget *parent, const QString &name, QRect geometry, const QString &header,
                             int headerHeight);
    // The window's pointer "Pointer", and the hand "Point" over these controls.
    void setPointers(const QList<QWidget *> &hand);
    // The hand over every button and list the window holds.
    void setPointersOverEveryButtonAndList();

    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

    core::Game &m_game;

private:
    void setUpControls();

    core::WindowId m_id;
    bool m_controlsSetUp = false;
};

} // namespace ui
