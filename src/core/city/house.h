#pragma once
// The real-estate window: five house types page by page, rooms, and the kitchen and
// bathroom ladders. Every housing figure lives in the player's figures and is written
// there at once; the window keeps only the page it shows.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

class Game;

struct HouseType {
    QString name;          // lblHouseD after the purchase
    qint64 price;
    int roomLimit;
    QString description;   // shown under the pointer over the buy button
    QString priceText;     // and its price
};

// One step up the kitchen and the bathroom ladders, bought from grade `from` (0..3).
struct GradeStep {
    qint64 price;
    int area;              // free area needed and taken
    QString kitchenDescription;
    QString bathDescription;
    QString priceText;
};

// What the pointer over a control writes into TxtPodrobno and txtBuy.
struct HouseReadout {
    QString description;
    QString price;
};

enum class HouseControl { BuyHouse, Room, Cooking, WC, Picture };

class House {
public:
    explicit House(Game &game) : m_game(game) {}

    static constexpr int Pages = 5;
    static constexpr qint64 RoomPrice = 3000;
    static constexpr int RoomArea = 30;
    static constexpr int MaxRooms = 10;
    static const QList<HouseType> &types();
    static const QList<GradeStep> &gradeSteps();
    // The ladders' names, grade 0 ("Пока нет") to 4.
    static const QStringList &kitchenGrades();
    static const QStringList &bathGrades();
    // Grade number of a name; 0 for anything not on the ladder.
    static int kitchenGrade(const QString &name);
    static int bathGrade(const QString &name);
    // Rooms a house type can hold: 2 in the dormitory, 0 for an unknown type.
    static int roomLimit(const QString &type);

    // --- Paging -------------------------------------------------------------------------------
    int page() const;
    QString picture() const;                   // ImgHouse1: "H1".."H5"
    bool previousEnabled() const { return page() > 1; }      // cmdB
    bool nextEnabled() const { return page() < Pages; }      // cmdN
    // The window is shown: it starts on the first house.
    void activate();
    void next();
    void previous();

    // --- Buttons --------------------------------------------------------------------------------
    bool houseBuyable() const;      // CmdBuyHouse: off once the monolith is bought
    bool roomBuyable() const;       // CmdRoom: off at ten rooms
    bool kitchenBuyable() const;    // CmdCooking: off at the top grade
    bool bathBuyable() const;       // CmdWC: off at the top grade
    // What the pointer over a control writes; nothing over a ladder at its top.
    std::optional<HouseReadout> readout(HouseControl control) const;
    QString moneyText() const;      // txtMoney

    // --- Purchases ------------------------------------------------------------------------------
    void buyHouse();
    void addRoom();
    void upgradeKitchen();
    void upgradeBath();
    // Back: no sound, taskbar button 1 cleared, the first page again.
    void back();

private:
    void upgrade(QString &grade, const QStringList &ladder);
    void setPage(int page);

    Game &m_game;
};

} // namespace core
