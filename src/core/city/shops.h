#pragma once
// The shops window's counters: food, fun, blank discs, internet hours, cars, clothes,
// the partner, the sex need and the software discs. Every purchase reads and writes the
// player's figures in the game state; the window only shows them.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

class Game;

// A car of the dealer. Every window that names or values a car uses this table.
struct CarModel {
    QString name;          // as lblCarD shows it
    qint64 price;
    QString picture;       // "C1".."C7"
    QString description;   // txtCar
};

// A rung of the clothes ladder, bought from the rung before it.
struct ClothesStyle {
    qint64 price;
    QString style;         // lblLookLikeD after the purchase
    QString next;          // TxtLooklike after the purchase
};

// A software disc of the catalogue.
struct DiscTitle {
    QString title;
    qint64 price;
    QStringList contents;  // programs on it, one per line of lblSos
};

// The counters whose buttons fill the price and effect readouts.
enum class Counter { Blanks, Hours, Eat, Fun, Car, Clothes, Partner, Sex };

// What the pointer over a button writes; an empty part leaves its readout alone.
struct Readout {
    std::optional<QString> buy;    // txtBuy
    std::optional<QString> plus;   // txtPlus
};

class Shops {
public:
    explicit Shops(Game &game) : m_game(game) {}

    static constexpr int CarCount = 7;
    static const QList<CarModel> &cars();
    static const QList<ClothesStyle> &clothesLadder();
    static const QList<DiscTitle> &discCatalogue();
    // The catalogue entry of a title; nullptr for a text that names no disc.
    static const DiscTitle *disc(const QString &title);
    // Text of a disc's contents as lblSos shows it.
    static QString discContents(const DiscTitle &d);

    // --- Prices by level ------------------------------------------------------------------
    qint64 blanksPrice() const;
    // Internet package i (0..2) as its button's tag: two digits of hours, then the price.
    QString hoursTag(int i) const;
    int packageHours(int i) const;
    qint64 packagePrice(int i) const;
    qint64 foodPrice(int i) const;
    static int foodGain(int i) { return (i + 2) * 10; }
    qint64 funPrice(int i) const;
    qint64 partnerAmount() const;
    qint64 paidSexPrice() const;
    // Price of the next clothing style; 0 once every style is bought.
    qint64 clothesPrice() const;

    // --- Captions --------------------------------------------------------------------------
    QString moneyText() const;                // txtMoney
    QString partnerCaption(int i) const;      // cmdMon(i), by the player's sex
    QString sexCaption(int i) const;          // cmdSex(i), by the player's sex
    QString clothesText() const;              // TxtLooklike
    bool clothesBuyable() const;              // CmdLookLike
    bool carBuyable() const;                  // CmdCar
    // Section pictures in the look of the installed system.
    QString foodIcon() const;                 // imgEat2
    QString carIcon() const;                  // imgCarIco
    // Readouts of the pointer over a counter's button.
    Readout readout(Counter counter, int index) const;

    // --- Car carousel ----------------------------------------------------------------------
    int carIndex() const;
    bool nextCarShown() const { return carIndex() < CarCount - 1; }   // cmdN
    bool previousCarShown() const { return carIndex() > 0; }         // cmdB
    // The window is shown: the carousel starts at the cheapest car.
    void activate();
    void nextCar();
    void previousCar();

    // --- Purchases -------------------------------------------------------------------------
    void buyBlanks();
    void buyHours(int i);
    void eat(int i);
    void haveFun(int i);
    void buyCar();
    void buyClothes();
    void partnerMoney(int i);   // 0 give, 1 take
    void sexNeed(int i);        // 0 porn, 1 paid, 2 with the partner
    // Buys a disc still on sale; false (and nothing happens) for anything else, or when
    // the money is short.
    bool buyDisc(const QString &title);

    // Back: the click and taskbar button 1 cleared.
    void back();

private:
    bool dearer() const;
    void showCar(int index);
    void trainingCheck();

    Game &m_game;
};

} // namespace core
