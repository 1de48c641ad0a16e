#pragma once
// The browser: the address bar with Go and Disconnect, the request bar, the online clock,
// and one page of a stacked area per site of the game's internet. A control that two pages
// show is made on each, under its designed name.
#include "core/online/state.h"

#include <QDialog>
#include <array>
#include "../gametimer.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace core {
class Game;
}

namespace ui {

class ChatPage;

class FrmInternet : public QDialog {
    Q_OBJECT
public:
    explicit FrmInternet(core::Game &game, QWidget *parent = nullptr);

    QComboBox *CmbAdress;
    QPushButton *cmdGo, *cmdBack;
    QLabel *ImgGiper, *lblOclockD, *LblWebD;
    QFrame *shp1;
    QStackedWidget *pages;   // one page per core::Page; page 0 is the empty page
    GameTimer *TmrProgress, *TmrOclock, *TmrChat, *TmrMail, *tmrBot;
    ChatPage *chat;   // the chat room's page

    // The page widget of a site.
    QWidget *page(core::Page p) const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void refresh();
    void buildPages();

    core::Game &m_game;
};

} // namespace ui
