#pragma once
// The online shop: goods ordered from the card, express (at the next online hour) or
// ordinary (at the day change); one order at a time; the range grows twice a game.
#include <QString>
#include <QStringList>

namespace core {

class Game;

class NetShop {
public:
    explicit NetShop(Game &game) : m_game(game) {}

    // The 22 goods in the order of the range: the first seven from the start, then the
    // two extensions. Their texts are the ones a delivery recognises.
    static constexpr int GoodsCount = 22;
    static QString goodsName(int row);
    // The price label of a good ("2000 рублей стоит"); empty for a text not on sale.
    static QString priceText(const QString &item);
    // The price: the number the label starts with.
    static qint64 price(const QString &item);

    void select(int row);        // LstT: a good chosen, mouse or keyboard
    void order(int index);       // cmdZ: 0 "Немедленно!", 1 "Заказать"
    // Extends the range: 1 adds the goods of the first extension, 2 those of the second;
    // each at most once a game. Already done: nothing happens.
    void restock(int extension);
    // The goods an extension adds.
    static int restockRows(int extension);

private:
    Game &m_game;
};

} // namespace core
