#pragma once
// The interior shop: the furniture and appliance catalogues, the bought flags, and the
// shop that pages through what is not yet bought. A purchase takes cash and free area,
// adds to the used area and raises authority by half the item's area.
#include "../ranges.h"

#include <QList>
#include <QString>

namespace core {

class Game;

enum class InteriorShop { Furniture, Appliances };

// A catalogue row. Requirement: a minimum kitchen or bathroom grade (1..4), or none.
struct CatalogueItem {
    enum Need { None, Kitchen, Bath };
    QString name;
    QString maker;
    int area;
    qint64 price;
    QString requirementText;   // "Нет" when there is none
    Need need;
    int grade;
    QString refusal;
};

class Interior {
public:
    explicit Interior(Game &game) : m_game(game) {}

    static constexpr int FurnitureCount = 19;
    static constexpr int ApplianceCount = 32;
    static constexpr int ItemCount = FurnitureCount + ApplianceCount;

    // --- Catalogues ---------------------------------------------------------------------------
    static const QList<CatalogueItem> &catalogue(InteriorShop shop);
    static int count(InteriorShop shop);
    // The area of every item of both catalogues: the most the furniture ever takes.
    static int totalArea();
    // Authority in halves: the races add their score (up to its top), the shop half of each
    // item's area.
    static Range authorityHalves();
    // Row of an item, number 1-based; nullptr outside the catalogue.
    static const CatalogueItem *item(InteriorShop shop, int number);
    // Place of an item's flag in the bought table: furniture 1..19 at 0..18, appliances
    // 1..32 at 19..50; -1 outside the catalogue.
    static int flagIndex(InteriorShop shop, int number);
    // Picture of an item: "Furniture1".."Furniture19", "Thing1".."Thing32".
    static QString picture(InteriorShop shop, int number);
    // Second line of the refusal box for a requirement.
    static QString advice(CatalogueItem::Need need, int grade);

    bool bought(InteriorShop shop, int number) const;

    // --- What the window shows ------------------------------------------------------------------
    InteriorShop shop() const;               // the selector's entry
    QString selectorText() const;            // CmbShopes
    QString shopLabel() const;               // lblShope
    static QString selectorEntry(InteriorShop shop);
    // The item whose row the fields show.
    InteriorShop shownShop() const;
    int shownNumber() const;
    const CatalogueItem &shownItem() const;
    QString shownPicture() const;            // ImgPicture
    bool allBought() const;                  // lblAll; picture hidden; buttons and selector off
    bool forwardEnabled() const;             // CmdForward
    bool backEnabled() const;                // CmdBackD
    int shownCount() const;                  // grows with every item shown
    int kitchenLevel() const;                // KitchenLevel of the kitchen grade
    int bathLevel() const;                   // BathLevel of the bathroom grade

    // --- The player -----------------------------------------------------------------------------
    // The window is shown: the first unbought item, furniture first.
    void activate();
    void forward();
    void backward();
    // The selector: the first unbought item of the other shop, or the selector goes back.
    void chooseShop(InteriorShop shop);
    void buy();
    // Back: the car sound, taskbar button 1 cleared.
    void back();

    // --- Loading a saved game -------------------------------------------------------------------
    // Shows the current item of a shop; while a saved game is being put back the item
    // shown becomes n first.
    void things(int n);
    void furniture(int n);
    // After the flags are restored: the all-bought state is lifted and the first unbought
    // item is shown, furniture first.
    void afterLoad();

private:
    int &index(InteriorShop shop);
    int indexOf(InteriorShop shop) const;
    void show(InteriorShop shop, int n);
    // The first unbought item, `first` shop first; the all-bought state when none.
    void search(InteriorShop first);
    // First unbought item of a shop from 1; 0 when all are bought.
    int firstUnbought(InteriorShop shop) const;

    Game &m_game;
};

} // namespace core
