/*
 * Takes the offer buttons that the browser has already built on the three download pages, six
 * tools, six warez and three firmware, and links them to core::Downloads. A click buys the offer.
 * Entering an offer or focusing it shows that offer, and a plain mouse move over a page's imgInet
 * background shows none. refresh copies the prices and descriptions from session().browser.shop on
 * each Game::changed. Each action makes a temporary core::Downloads around the game.
 */
#include "downloadpages.h"

#include "../widgets.h"
#include "core/game.h"
#include "core/online/downloads.h"
#include "core/online/state.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

DownloadPages::DownloadPages(core::Game &game, QWidget *tools, QWidget *warez, QWidget *hardware)
    : QObject(tools), m_game(game)
{
    // The buttons are found by name on their pages, so the browser must have built them first.
    for (int i = 0; i < 6; ++i) {
        CmdHack[i] = tools->findChild<QPushButton *>(item("CmdHack", i));
        cmdProga[i] = warez->findChild<QPushButton *>(item("cmdProga", i));
        for (QPushButton *b : {CmdHack[i], cmdProga[i]}) {
            // With tracking on, moves without a pressed button reach the filter, which keeps them
            // off the background.
            b->setMouseTracking(true);
            b->installEventFilter(this);
        }
        // i is captured by value so each button buys its own offer.
        connect(CmdHack[i], &QPushButton::clicked, this, [this, i] { core::Downloads(m_game).buyTool(i); });
        connect(cmdProga[i], &QPushButton::clicked, this, [this, i] { core::Downloads(m_game).buyWarez(i); });
    }
    for (int i = 0; i < 3; ++i)
        connect(hardware->findChild<QPushButton *>(item("cmdModem", i)), &QPushButton::clicked, this,
                [this, i] { core::Downloads(m_game).buyFirmware(i); });
    txtBuyD = tools->findChild<QLabel *>(QStringLiteral("txtBuyD"));
    TxtPod = tools->findChild<QPlainTextEdit *>(QStringLiteral("TxtPod"));
    txtBuy = warez->findChild<QLabel *>(QStringLiteral("txtBuy"));
    txtPodPr = warez->findChild<QPlainTextEdit *>(QStringLiteral("txtPodPr"));
    // The page's background clears the labels.
    m_tools = tools->findChild<QLabel *>(QStringLiteral("imgInet"));
    m_warez = warez->findChild<QLabel *>(QStringLiteral("imgInet"));
    // The filter watches both backgrounds as well, and eventFilter tells them apart from the
    // offers by pointer.
    for (QWidget *background : {m_tools, m_warez})
        background->installEventFilter(this);
    connect(&game, &core::Game::changed, this, &DownloadPages::refresh);
    refresh();
}

bool DownloadPages::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == m_tools || watched == m_warez) {
        if (t == QEvent::MouseMove)
            core::Downloads(m_game).hoverNone();
        return QObject::eventFilter(watched, event);
    }
    // FocusIn counts like Enter, so tabbing through the offers shows each one's price and
    // description.
    if (t == QEvent::Enter || t == QEvent::FocusIn) {
        for (int i = 0; i < 6; ++i) {
            if (watched == CmdHack[i])
                core::Downloads(m_game).hoverTool(i);
            else if (watched == cmdProga[i])
                core::Downloads(m_game).hoverWarez(i);
        }
    }
    // A move over an offer does not reach the background behind it.
    if (t == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
        return true;
    return QObject::eventFilter(watched, event);
}

void DownloadPages::refresh()
{
    const core::ShopView &v = m_game.session().browser.shop;
    txtBuyD->setText(v.toolPrice);
    txtBuy->setText(v.warezPrice);
    // The descriptions are reset only when they change, so a description the player has scrolled
    // keeps its place on unrelated refreshes.
    if (TxtPod->toPlainText() != v.toolText)
        TxtPod->setPlainText(v.toolText);
    if (txtPodPr->toPlainText() != v.warezText)
        txtPodPr->setPlainText(v.warezText);
}

} // namespace ui
