/*
 * Runs the online shop over a fixed catalogue of 22 goods, each with a price label whose leading
 * number is the price. The saved shopGoods list holds the goods currently on sale; the session's
 * shop view holds the chosen row and the order button state. select records a row and shows its
 * label. order pays from the card, removes the good and records the single pending order in the
 * shell. restock appends an extension's rows of the catalogue, each extension once per game.
 */
#include "netshop.h"

#include "../game.h"
#include "../text.h"

namespace core {

namespace {

struct Item {
    const char *name;
    const char *price;
};

// The row order matters: goodsName indexes this table and Extension names row ranges in it.
const Item Goods[NetShop::GoodsCount] = {
    {"Нижнее бельё", "2000 рублей стоит"},
    {"Носки (5 пар)", "300 рублей стоят"},
    {"Засраные штаны", "500 рублей стоят"},
    {"Косметика хорошая", "3000 рублей стоит"},
    {"Скидка на покупку шампуней", "100 рублей стоит"},
    {"Ультрамодные часы", "1000 рублей стоит"},
    {"Ну не знаю что ещё придумать", "371 рубль стоит"},
    {"Бутылка хорошего вина", "1000 рублей стоит"},
    {"Бутылка хорошей водки", "250 рублей стоит"},
    {"Дискеты для антиквариата", "500 рублей стоят"},
    {"Китайское говно", "500 рублей стоит"},
    {"Халявная реклама", "0 рублей стоит"},
    {"Отличная туалетная бумага", "50 рублей стоит"},
    {"Топор", "300 рублей стоит"},
    {"Мультимедийная клавиатура", "1500 рублей стоит"},
    {"Пачка презервативов", "50 рублей стоят"},
    {"Сковородка хорошая", "500 рублей стоит"},
    {"Солнечные очки", "500 рублей стоят"},
    {"Букет красных роз", "500 рублей стоит"},
    {"Духи французские", "2000 рублей стоят"},
    {"Охренительный набор отвёрток", "500 рублей стоит"},
    {"Вместительный сундук", "1000 рублей стоит"},
};

// The rows each extension adds, from and to (0-based, inclusive).
constexpr int Extension[2][2] = {{7, 12}, {13, 21}};

// Added only for index 0, the immediate order.
constexpr qint64 ExpressFee = 500;

} // namespace

QString NetShop::goodsName(int row)
{
    // A row outside 0..21 gives an empty name.
    return row >= 0 && row < GoodsCount ? QString::fromUtf8(Goods[row].name) : QString();
}

QString NetShop::priceText(const QString &item)
{
    // Only an exact name matches; any other text gives an empty label and so a price of 0.
    for (const Item &g : Goods)
        if (item == QString::fromUtf8(g.name))
            return QString::fromUtf8(g.price);
    return QString();
}

// For example, "371 рубль стоит" yields 371.
qint64 NetShop::price(const QString &item) { return wholeVal(priceText(item)); }

void NetShop::select(int row)
{
    ShopView &v = m_game.session().browser.shop;
    const QStringList &goods = m_game.state().online.shopGoods;
    // An invalid row clears the selection but leaves orderEnabled and the shown price as they
    // were.
    if (row < 0 || row >= goods.size()) {
        v.goodsRow = -1;
        m_game.notifyChanged();
        return;
    }
    v.goodsRow = row;
    v.orderEnabled = true;
    const QString text = priceText(goods[row]);
    // A name with no label keeps the previous price text.
    if (!text.isEmpty())
        v.goodsPrice = text;
    m_game.notifyChanged();
}

void NetShop::order(int index)
{
    ShopView &v = m_game.session().browser.shop;
    Shell &sh = m_game.shell();
    QStringList &goods = m_game.state().online.shopGoods;
    if (index < 0 || index > 1 || !v.orderEnabled || v.goodsRow < 0 || v.goodsRow >= goods.size())
        return;
    // A non-empty orderItem means an order is still pending.
    if (!sh.orderItem.isEmpty()) {
        m_game.platform().messageBox(QStringLiteral("К сожалению, в данный момент вы не можете это купить!\r\n"
                                                    "Повторите попытку, когда получите уже заказанный товар"),
                                     mb::Critical, QStringLiteral("Покупка невозможна!"));
        return;
    }
    const QString item = goods[v.goodsRow];
    const qint64 card = sh.figures.webMoney;
    // The price is the good's own, whatever the label shows.
    const qint64 cost = satAdd(price(item), index == 0 ? ExpressFee : 0);
    if (card < cost) {
        m_game.cantBuyMsg();
        return;
    }
    m_game.sound(Sound::Cash);
    // Ordinary orders (index 1) are marked for next-day delivery; immediate ones are not.
    sh.orderNextDay = index > 0;
    sh.orderItem = item;
    v.orderEnabled = false;
    m_game.payFromCard(cost);
    goods.removeAt(v.goodsRow);
    // The good is removed after payment. The selection is reset because the stored row would now
    // point at a different good.
    v.goodsRow = -1;
    m_game.notifyChanged();
}

int NetShop::restockRows(int extension)
{
    if (extension < 1 || extension > 2)
        return 0;
    // Extension 1 adds rows 7 to 12, six goods; extension 2 adds rows 13 to 21, nine goods.
    // Together with the first seven, that makes 22.
    return Extension[extension - 1][1] - Extension[extension - 1][0] + 1;
}

void NetShop::restock(int extension)
{
    if (extension < 1 || extension > 2)
        return;
    Online &o = m_game.state().online;
    // A per-extension flag in the saved state makes a repeated call do nothing.
    bool &done = o.shopRestock[size_t(extension - 1)];
    if (done)
        return;
    for (int row = Extension[extension - 1][0]; row <= Extension[extension - 1][1]; ++row)
        o.shopGoods << goodsName(row);
    done = true;
    m_game.notifyChanged();
}

} // namespace core
