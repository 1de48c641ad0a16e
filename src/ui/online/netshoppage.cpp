/*
 * Binds the shop page's goods list, price label and two order buttons to the game. Clicks and
 * picks go to a core::NetShop built for each call. Each Game::changed signal redraws the page from
 * the session's shop view and the online state's goods.
 */
#include "netshoppage.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/online/netshop.h"
#include "core/online/state.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

NetShopPage::NetShopPage(core::Game &game, QWidget *page) : QObject(page), m_game(game)
{
    LstT = page->findChild<PickList *>(QStringLiteral("LstT"));
    lblZ = page->findChild<QLabel *>(QStringLiteral("lblZ"));
    for (int i = 0; i < 2; ++i) {
        cmdZ[i] = page->findChild<QPushButton *>(item("cmdZ", i));
        // Each button passes its own index, 0 or 1, to order; i is captured by value, so each
        // lambda keeps its own.
        connect(cmdZ[i], &QPushButton::clicked, this, [this, i] { core::NetShop(m_game).order(i); });
    }
    setGameCursor(LstT, QStringLiteral("Point"));
    // The player's pick of a good, by mouse or keyboard, shows its price.
    connect(LstT, &PickList::picked, this, [this](int row) { core::NetShop(m_game).select(row); });
    connect(&game, &core::Game::changed, this, &NetShopPage::refresh);
    refresh();
}

void NetShopPage::refresh()
{
    const core::ShopView &v = m_game.session().browser.shop;
    {
        // Blocking the list's signals stops syncItems and setCurrentRow from emitting picked,
        // which would call select again from inside refresh.
        const QSignalBlocker block(LstT);
        syncItems(LstT, m_game.state().online.shopGoods);
        if (LstT->currentRow() != v.goodsRow) {
            LstT->setCurrentRow(v.goodsRow);
            // A row below zero means no good is chosen, so the selection is cleared as well as the
            // current row.
            if (v.goodsRow < 0)
                LstT->clearSelection();
        }
    }
    lblZ->setText(v.goodsPrice);
    for (QPushButton *b : cmdZ)
        b->setEnabled(v.orderEnabled);
}

} // namespace ui
