#pragma once
// The three download shops' pages: the hacking tools, the warez portal and the hardware
// site's firmware. The price and description follow the pointer (and the keyboard focus).
#include <QObject>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class DownloadPages : public QObject {
    Q_OBJECT
public:
    // Takes over the offers of the three pages made by the browser.
    DownloadPages(core::Game &game, QWidget *tools, QWidget *warez, QWidget *hardware);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    core::Game &m_game;
    QWidget *m_tools, *m_warez;   // the backgrounds imgInet of the tool shop and the warez portal
    QPushButton *CmdHack[6], *cmdProga[6];
    QLabel *txtBuyD, *txtBuy;
    QPlainTextEdit *TxtPod, *txtPodPr;
};

} // namespace ui
