/*
 * Runs the furniture and appliance shops: two fixed catalogues numbered from 1, with one bought
 * flag per item in the city state. The session's InteriorView holds the shop the selector names, a
 * current index per shop, the item on show and the forward, back and all-bought flags. show
 * recomputes these from the bought flags, and search, forward, backward and chooseShop each set an
 * index before calling it. buy checks money, free area and the kitchen or bathroom grade, then
 * marks the item, moves the figures and steps on.
 */
#include "interior.h"

#include "../game.h"
#include "../text.h"
#include "house.h"

namespace core {

// The rows are long; a short name keeps each on a line or two.
#define S QStringLiteral

// --- Catalogues --------------------------------------------------------------------------------

const QList<CatalogueItem> &Interior::catalogue(InteriorShop shop)
{
    // Row n is item number n, and its position fixes its picture name and its bought-flag index,
    // so rows can't be reordered without shifting those.
    static const QList<CatalogueItem> furniture = {
        {S("Кожаное кресло"), S("FormItalia"), 5, 550, S("Нет"), CatalogueItem::None, 0, {}},  // 1
        {S("Кожаный диван"), S("FormItalia"), 10, 1100, S("Нет"), CatalogueItem::None, 0, {}},  // 2
        {S("Кожаное кресло"), S("FormItalia"), 5, 600, S("Нет"), CatalogueItem::None, 0, {}},  // 3
        {S("Кожаный диван"), S("FormItalia"), 10, 1300, S("Нет"), CatalogueItem::None, 0, {}},  // 4
        {S("Кресло"), S("Cerda"), 3, 500, S("Нет"), CatalogueItem::None, 0, {}},  // 5
        {S("Диван"), S("Cerda"), 5, 700, S("Нет"), CatalogueItem::None, 0, {}},  // 6
        {S("Кожаное кресло"), S("FormItalia"), 5, 550, S("Нет"), CatalogueItem::None, 0, {}},  // 7
        {S("Стул"), S("Effezeta"), 1, 350, S("Ламинированная кухня"), CatalogueItem::Kitchen, 3,
         S("Этот стул не подходит к вашему интерьеру.")},  // 8
        {S("Кухонный стол"), S("Florida"), 2, 600, S("Ламинированная кухня"), CatalogueItem::Kitchen, 3,
         S("Этот кухонный стол не подходит к вашему интерьеру.")},  // 9
        {S("Тумба под TV"), S("Danona"), 2, 750, S("Нет"), CatalogueItem::None, 0, {}},  // 10
        {S("Столик"), S("FormIdea"), 2, 600, S("Оборудованная кухня"), CatalogueItem::Kitchen, 2,
         S("Этот столик не подходит к вашему интерьеру.")},  // 11
        {S("Комод"), S("Perfecta"), 1, 500, S("Нет"), CatalogueItem::None, 0, {}},  // 12
        {S("Компьютерный стол"), S("Valentini"), 2, 1400, S("Нет"), CatalogueItem::None, 0, {}},  // 13
        {S("Тумба для аудио"), S("MozzoGlorgio"), 3, 900, S("Нет"), CatalogueItem::None, 0, {}},  // 14
        {S("Кровать"), S("Florida"), 2, 1800, S("Нет"), CatalogueItem::None, 0, {}},  // 15
        {S("Кроватка"), S("Perfecta"), 3, 800, S("Нет"), CatalogueItem::None, 0, {}},  // 16
        {S("Книжный шкаф"), S("Valentini"), 2, 400, S("Нет"), CatalogueItem::None, 0, {}},  // 17
        {S("Кухонная вытяжка"), S("Florida"), 2, 950, S("Пластиковая кухня"), CatalogueItem::Kitchen, 4,
         S("Эта кухонная вытяжка не подходит к вашему интерьеру.")},  // 18
        {S("Кухонный шкаф"), S("Perfecta"), 2, 450, S("Шпоновая кухня"), CatalogueItem::Kitchen, 1,
         S("Этот кухонный шкаф не подходит к вашему интерьеру.")},  // 19
    };
    // Items here may need a kitchen or a bathroom grade from 1 to 4, compared in buy with the
    // player's grade number from House.
    static const QList<CatalogueItem> appliances = {
        {S("Чайник"), S("Bosch"), 1, 350, S("Ламинированная кухня"), CatalogueItem::Kitchen, 3,
         S("Этот чайник не подходит к вашему интерьеру.")},  // 1
        {S("Холодильник"), S("Ariston"), 3, 1200, S("Оборудованная кухня"), CatalogueItem::Kitchen, 2,
         S("Этот холодильник не подходит к вашему интерьеру.")},  // 2
        {S("Телевизор"), S("Samsung"), 2, 900, S("Нет"), CatalogueItem::None, 0, {}},  // 3
        {S("Настольная лампа"), S("Albani"), 1, 350, S("Нет"), CatalogueItem::None, 0, {}},  // 4
        {S("Светильник"), S("F.Fabbian"), 1, 400, S("Нет"), CatalogueItem::None, 0, {}},  // 5
        {S("Душевая кабинка"), S("Jacuzzi"), 10, 2500, S("Роскошная ванная"), CatalogueItem::Bath, 4,
         S("Эта душевая кабинка не подходит к вашему интерьеру.")},  // 6
        {S("Стиральная машина"), S("Ariston"), 3, 950, S("Комфортная ванная"), CatalogueItem::Bath, 3,
         S("Эта стиральная машина не подходит к вашему интерьеру.")},  // 7
        {S("Тостер"), S("Siemens"), 1, 350, S("Шпоновая кухня"), CatalogueItem::Kitchen, 1,
         S("Этот тостер не подходит к вашему интерьеру.")},  // 8
        {S("Блендер"), S("Siemens"), 1, 300, S("Оборудованная кухня"), CatalogueItem::Kitchen, 2,
         S("Этот блендер не подходит к вашему интерьеру.")},  // 9
        {S("Утюг"), S("Bosch"), 1, 400, S("Нет"), CatalogueItem::None, 0, {}},  // 10
        {S("Магнитола"), S("Sony"), 1, 700, S("Нет"), CatalogueItem::None, 0, {}},  // 11
        {S("Газовая плита"), S("Siemens"), 3, 1000, S("Ламинированная кухня"), CatalogueItem::Kitchen, 3,
         S("Эта газовая плита не подходит к вашему интерьеру.")},  // 12
        {S("Газовая плита"), S("Ariston"), 3, 1200, S("Пластиковая кухня"), CatalogueItem::Kitchen, 4,
         S("Эта газовая плита не подходит к вашему интерьеру.")},  // 13
        {S("Люстра"), S("Eglo"), 2, 400, S("Нет"), CatalogueItem::None, 0, {}},  // 14
        {S("Стиральная машина"), S("Indesit"), 2, 900, S("Обычная ванная"), CatalogueItem::Bath, 1,
         S("Эта стиральная машина не подходит к вашему интерьеру.")},  // 15
        {S("Душевая система"), S("Jacuzzi"), 10, 3500, S("Роскошная ванная"), CatalogueItem::Bath, 4,
         S("Эта душевая система не подходит к вашему интерьеру.")},  // 16
        {S("Музыкальный центр"), S("Sony"), 3, 1400, S("Нет"), CatalogueItem::None, 0, {}},  // 17
        {S("Видеомагнитофон"), S("Sony"), 3, 1100, S("Нет"), CatalogueItem::None, 0, {}},  // 18
        {S("Микроволновая печь"), S("Samsung"), 2, 700, S("Оборудованная кухня"), CatalogueItem::Kitchen, 2,
         S("Эта микроволновая печь не подходит к вашему интерьеру.")},  // 19
        {S("Хрустальная люстра"), S("Beby export"), 10, 4000, S("Нет"), CatalogueItem::None, 0, {}},  // 20
        {S("Видеокамера"), S("Sony"), 5, 2000, S("Нет"), CatalogueItem::None, 0, {}},  // 21
        {S("Телевизор"), S("Sony"), 10, 3300, S("Нет"), CatalogueItem::None, 0, {}},  // 22
        {S("Холодильник"), S("Siemens"), 3, 950, S("Ламинированная кухня"), CatalogueItem::Kitchen, 3,
         S("Этот холодильник не подходит к вашему интерьеру.")},  // 23
        {S("Ванна"), S("Jacuzzi"), 5, 2200, S("Комфортная ванная"), CatalogueItem::Bath, 3,
         S("Эта ванна не подходит к вашему интерьеру.")},  // 24
        {S("Минибассейн"), S("Jacuzzi"), 20, 6500, S("Роскошная ванная"), CatalogueItem::Bath, 4,
         S("Этот минибассейн не подходит к вашему интерьеру.")},  // 25
        {S("Пылесос"), S("Bosch"), 3, 650, S("Нет"), CatalogueItem::None, 0, {}},  // 26
        {S("Чайник"), S("Siemens"), 1, 400, S("Пластиковая кухня"), CatalogueItem::Kitchen, 4,
         S("Этот чайник не подходит к вашему интерьеру.")},  // 27
        {S("Кофеварка"), S("Siemens"), 1, 700, S("Пластиковая кухня"), CatalogueItem::Kitchen, 4,
         S("Эта кофеварка не подходит к вашему интерьеру.")},  // 28
        {S("Фен"), S("Siemens"), 1, 350, S("Улучшенная ванная"), CatalogueItem::Bath, 2,
         S("Этот фен не подходит к вашему интерьеру.")},  // 29
        {S("Сотовый телефон"), S("Sony"), 1, 800, S("Нет"), CatalogueItem::None, 0, {}},  // 30
        {S("Посудомоечная машина"), S("Siemens"), 3, 1400, S("Пластиковая кухня"), CatalogueItem::Kitchen, 4,
         S("Эта посудомоечная машина не подходит к вашему интерьеру.")},  // 31
        {S("Плейер"), S("Sony"), 1, 450, S("Нет"), CatalogueItem::None, 0, {}},  // 32
    };
    // Any value other than Furniture gets the appliances.
    return shop == InteriorShop::Furniture ? furniture : appliances;
}

#undef S

int Interior::count(InteriorShop shop) { return int(catalogue(shop).size()); }

int Interior::totalArea()
{
    // The sum of every catalogue item's area, used as the top of f.m2's range in buy.
    int area = 0;
    for (const InteriorShop shop : {InteriorShop::Furniture, InteriorShop::Appliances})
        for (const CatalogueItem &it : catalogue(shop))
            area += it.area;
    return area;
}

// The range intellectHalves is kept in when buy moves it: 0 up to 2 * RaceScore.hi + totalArea().
Range Interior::authorityHalves() { return {0, 2 * ranges::RaceScore.hi + totalArea()}; }

const CatalogueItem *Interior::item(InteriorShop shop, int number)
{
    const QList<CatalogueItem> &c = catalogue(shop);
    // A number outside 1..size gives nullptr, so callers that dereference must pass a clamped
    // number.
    return number >= 1 && number <= c.size() ? &c[number - 1] : nullptr;
}

int Interior::flagIndex(InteriorShop shop, int number)
{
    if (number < 1 || number > count(shop))
        return -1;
    // For example, furniture 5 maps to flag 4, appliance 1 to FurnitureCount and appliance 3 to
    // FurnitureCount + 2.
    return shop == InteriorShop::Furniture ? number - 1 : number + FurnitureCount - 1;
}

QString Interior::picture(InteriorShop shop, int number)
{
    // For example, appliance 7 shows "Thing7" and furniture 7 shows "Furniture7".
    return (shop == InteriorShop::Furniture ? QStringLiteral("Furniture") : QStringLiteral("Thing")) + num(number);
}

QString Interior::advice(CatalogueItem::Need need, int grade)
{
    static const char *const kitchen[4] = {"Купите шпоновую кухню!", "Купите оборудованную кухню!",
                                           "Купите ламинированную кухню!", "Купите пластиковую кухню!"};
    static const char *const bath[4] = {"Купите обычную ванную!", "Купите улучшенную ванную!",
                                        "Купите комфортную ванную!", "Купите роскошную ванную!"};
    // An item with no need, or a grade outside 1..4, gets no advice line.
    if (need == CatalogueItem::None || grade < 1 || grade > 4)
        return QString();
    // Grade g picks entry g - 1 of the chosen ladder's messages.
    return QString::fromUtf8((need == CatalogueItem::Kitchen ? kitchen : bath)[grade - 1]);
}

bool Interior::bought(InteriorShop shop, int number) const
{
    const int i = flagIndex(shop, number);
    // An out-of-range number has index -1 and counts as not bought.
    return i >= 0 && m_game.state().city.boughtItems[size_t(i)];
}

// --- What the window shows -----------------------------------------------------------------------

InteriorShop Interior::shop() const
{
    // This is the shop the selector names; shownShop reads a separate flag set by show, so the two
    // can differ.
    return m_game.session().interior.appliances ? InteriorShop::Appliances : InteriorShop::Furniture;
}

QString Interior::selectorEntry(InteriorShop shop)
{
    return shop == InteriorShop::Appliances ? QStringLiteral("Покупка бытовой техники")
                                            : QStringLiteral("Покупка мебели");
}

QString Interior::selectorText() const { return selectorEntry(shop()); }

QString Interior::shopLabel() const
{
    return shop() == InteriorShop::Appliances ? QStringLiteral("Бытовой магазин")
                                              : QStringLiteral("Мебельный магазин");
}

InteriorShop Interior::shownShop() const
{
    return m_game.session().interior.shownAppliance ? InteriorShop::Appliances : InteriorShop::Furniture;
}

int Interior::shownNumber() const
{
    // Clamped, so shownItem's call to item() always gets a valid number.
    return std::clamp(m_game.session().interior.shownNumber, 1, count(shownShop()));
}

const CatalogueItem &Interior::shownItem() const { return *item(shownShop(), shownNumber()); }

QString Interior::shownPicture() const { return picture(shownShop(), shownNumber()); }

bool Interior::allBought() const { return m_game.session().interior.allBought; }

bool Interior::forwardEnabled() const { return m_game.session().interior.forwardEnabled; }

bool Interior::backEnabled() const { return m_game.session().interior.backEnabled; }

int Interior::shownCount() const { return m_game.session().interior.shownCount; }

int Interior::kitchenLevel() const { return House::kitchenGrade(m_game.figures().cooking); }

int Interior::bathLevel() const { return House::bathGrade(m_game.figures().wc); }

// --- Showing and searching -----------------------------------------------------------------------

int &Interior::index(InteriorShop shop)
{
    InteriorView &v = m_game.session().interior;
    // Returns a reference so callers can move the stored index in place.
    return shop == InteriorShop::Furniture ? v.furnitureIndex : v.thingIndex;
}

int Interior::indexOf(InteriorShop shop) const
{
    const InteriorView &v = m_game.session().interior;
    // The stored value may be out of range, so reads clamp it to 1..count.
    return std::clamp(shop == InteriorShop::Furniture ? v.furnitureIndex : v.thingIndex, 1, count(shop));
}

void Interior::show(InteriorShop shop, int n)
{
    // Only while a save loads does n set the index. At other times n is ignored and the index the
    // caller stored decides what is shown.
    if (m_game.session().loading)
        index(shop) = std::clamp(n, 1, count(shop));
    const int at = indexOf(shop);
    index(shop) = at;
    InteriorView &v = m_game.session().interior;
    v.forwardEnabled = false;
    // Forward is on if any later item is unbought, and back if any earlier one is. For example, at
    // item 5 with 6 onward bought and 2 unbought, only back is on.
    for (int k = at + 1; k <= count(shop); ++k)
        v.forwardEnabled = v.forwardEnabled || !bought(shop, k);
    v.backEnabled = false;
    for (int k = 1; k < at; ++k)
        v.backEnabled = v.backEnabled || !bought(shop, k);
    v.shownAppliance = shop == InteriorShop::Appliances;
    v.shownNumber = at;
    // Rises on every call, even when the same item is shown again.
    ++v.shownCount;
    m_game.notifyChanged();
}

void Interior::things(int n) { show(InteriorShop::Appliances, n); }

void Interior::furniture(int n) { show(InteriorShop::Furniture, n); }

int Interior::firstUnbought(InteriorShop shop) const
{
    for (int k = 1; k <= count(shop); ++k)
        if (!bought(shop, k))
            return k;
    // 0 means every item in the shop is bought, and callers test it as false.
    return 0;
}

void Interior::search(InteriorShop first)
{
    const InteriorShop other = first == InteriorShop::Furniture ? InteriorShop::Appliances : InteriorShop::Furniture;
    InteriorView &v = m_game.session().interior;
    if (const int k = firstUnbought(first)) {
        index(first) = k;
        v.appliances = first == InteriorShop::Appliances;
        show(first, 0);
        return;
    }
    // The first shop has nothing left, so its index returns to 1 before the other shop is tried.
    index(first) = 1;
    if (const int k = firstUnbought(other)) {
        index(other) = k;
        v.appliances = other == InteriorShop::Appliances;
        show(other, 0);
        return;
    }
    index(other) = 1;
    // Nothing is left in either shop. Navigation is turned off, and allBought now blocks forward,
    // backward, chooseShop and buy.
    v.allBought = true;
    v.forwardEnabled = false;
    v.backEnabled = false;
    v.appliances = other == InteriorShop::Appliances;
    m_game.notifyChanged();
}

// --- The player ------------------------------------------------------------------------------------

void Interior::activate() { search(InteriorShop::Furniture); }

void Interior::forward()
{
    if (allBought() || !forwardEnabled())
        return;
    const InteriorShop s = shop();
    int &i = index(s);
    // This skips bought items. From 3, with 4 and 5 bought and 6 not, i goes 3 to 4 to 5 and
    // stops, and the ++ below lands on 6. The bound keeps i at most count - 1 before the
    // increment, so the index never passes count.
    while (i < count(s) - 1 && bought(s, i + 1))
        ++i;
    ++i;
    show(s, 0);
}

void Interior::backward()
{
    if (allBought() || !backEnabled())
        return;
    const InteriorShop s = shop();
    int &i = index(s);
    // This mirrors forward. From 6, with 5 and 4 bought, i goes 6 to 5 to 4 and the -- below lands
    // on 3. Stopping at 2 keeps the result at least 1.
    while (i > 2 && bought(s, i - 1))
        --i;
    --i;
    show(s, 0);
}

void Interior::chooseShop(InteriorShop target)
{
    if (allBought() || target == shop())
        return;
    // Switching shops opens the target at its first unbought item, not where it was left.
    if (const int k = firstUnbought(target)) {
        index(target) = k;
        m_game.session().interior.appliances = target == InteriorShop::Appliances;
        show(target, 0);
        return;
    }
    // Every item of that shop is bought: the selector goes back.
    m_game.notifyChanged();
}

void Interior::buy()
{
    if (allBought())
        return;
    const InteriorShop s = shop();
    const int number = indexOf(s);
    const CatalogueItem &it = *item(s, number);
    // The stored index can rest on a bought item; buying it again does nothing.
    if (bought(s, number))
        return;
    Figures &f = m_game.figures();
    // Cash is the game's own, never a readout that a tick may have left behind.
    if (f.money < it.price) {
        m_game.cantBuyMsg();
        return;
    }
    // Checks run money, then free area, then grade. The first failure shows its message and
    // changes nothing.
    if (f.metr < it.area) {
        m_game.noSpaceMsg();
        return;
    }
    // For an item with no need this level goes unused, because the next test checks the need
    // first.
    const int level = it.need == CatalogueItem::Kitchen ? kitchenLevel() : bathLevel();
    if (it.need != CatalogueItem::None && level < it.grade) {
        // The refusal and the advice are joined by a carriage return into one message.
        m_game.platform().messageBox(it.refusal + QLatin1Char('\r') + advice(it.need, it.grade),
                                     mb::Exclamation, QStringLiteral("Не подходит!"));
        return;
    }
    // The flag is set before forward or search runs, so both of them skip this item.
    m_game.state().city.boughtItems[size_t(flagIndex(s, number))] = true;
    // m2 grows by the item's area within 0..totalArea while free area metr shrinks by the same
    // amount.
    moveWithin(f.m2, it.area, Range{0, totalArea()});
    f.money -= it.price;
    f.metr -= it.area;
    moveWithin(f.intellectHalves, it.area, authorityHalves());   // half the area
    m_game.sound(Sound::Cash);
    // If anything unbought lies ahead in this shop, the view moves to it. Otherwise search starts
    // again from item 1 of this shop, then tries the other shop, and may end in the all-bought
    // state.
    if (forwardEnabled())
        forward();
    else
        search(s);
    m_game.notifyChanged();
}

// Leaving plays the car sound, while House::back passes no sound.
void Interior::back() { m_game.closeCityWindow(Sound::Car); }

void Interior::afterLoad()
{
    InteriorView &v = m_game.session().interior;
    // All three flags are reset first so that stale values don't block anything, then search
    // recomputes them from the loaded bought flags.
    v.allBought = false;
    v.forwardEnabled = true;
    v.backEnabled = true;
    search(InteriorShop::Furniture);
}

} // namespace core
