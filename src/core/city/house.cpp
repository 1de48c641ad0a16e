/*
 * Serves the real-estate window. Static tables hold the house types, the kitchen and bathroom
 * upgrade steps and the two grade ladders, and the methods read and write the player's figures
 * directly. Only the page number lives in the session, and it is clamped to 1..Pages on every read
 * and write. Each purchase checks its button's condition, then money or space. It stops on the
 * first failure with a message; otherwise it pays, changes the figures, plays the cash sound and
 * calls notifyChanged.
 */
#include "house.h"

#include "../game.h"
#include "../text.h"

namespace core {

namespace {

// The dormitory is not in types(), so roomLimit matches it by this name first.
const QString Dormitory = QStringLiteral("Общежитие");

QString described(const QString &text) { return QStringLiteral("Описание объекта:\r\n") + text; }

} // namespace

// --- Tables ----------------------------------------------------------------------------------

const QList<HouseType> &House::types()
{
    // The descriptions of pages 3 and 4 name the other page's material: they are texts only.
    static const QList<HouseType> table = {
        {QStringLiteral("Деревянный"), 15000, 4,
         QStringLiteral("Старенький деревянный домишко. Пристроить можно до 4 комнат"),
         QStringLiteral("Цена: 15000 рублей")},
        {QStringLiteral("Кирпичный"), 30000, 6,
         QStringLiteral("Кирпичный тёплый дом. Пристроить можно до 6 комнат"),
         QStringLiteral("Цена: 30000 рублей")},
        {QStringLiteral("Бетонный"), 45000, 7,
         QStringLiteral("Хороший коттедж из стали. Пристроить можно до 7 комнат"),
         QStringLiteral("Цена: 45000 рублей")},
        {QStringLiteral("Стальной"), 60000, 8,
         QStringLiteral("Большое бетонное здание. Пристроить можно до 8 комнат"),
         QStringLiteral("Цена: 60000 рублей")},
        {QStringLiteral("Монолитный"), 150000, 10,
         QStringLiteral("Огромная монолитная вилла. Пристроить можно до 10 комнат"),
         QStringLiteral("Цена: 150000 рублей")},
    };
    // Order matters: page N shows types()[N - 1], and houseBuyable takes the last entry as the top
    // house.
    return table;
}

const QList<GradeStep> &House::gradeSteps()
{
    // The areas the descriptions name are not the areas taken: they are texts only.
    static const QList<GradeStep> table = {
        {3000, 5, QStringLiteral("Купить маленькую кухонку со шпоновой стенкой. Площадь: 20 метров"),
         QStringLiteral("Купить обычную ванную комнату с туалетом, раковиной и ванной. Площадь: 20 метров."),
         QStringLiteral("Цена: 3000 рублей")},
        {5000, 10, QStringLiteral("Купить хорошую оборудованную кухню с красивым интерьером. Площадь: 30 метров"),
         QStringLiteral("Купить комфортную ванную комнату с украшениями и улучшенным водопроводом. Площадь: 30 метров"),
         QStringLiteral("Цена: 5000 рублей")},
        {10000, 15, QStringLiteral("Купить достаточно большую ламинированую кухню. Площадь: 40 метров"),
         QStringLiteral("Купить большую красивую ванную комнату с подогревом. Площадь: 40 метров"),
         QStringLiteral("Цена: 10000 рублей")},
        {15000, 28, QStringLiteral("Купить огромную кухню с пластиковой стенкой. Площадь: 58 метров"),
         QStringLiteral("Купить просто огроменную роскошную ванную комнату! Площадь: 58 метров"),
         QStringLiteral("Цена: 15000 рублей")},
    };
    // Entry k is the step from grade k to k + 1 on either ladder; from grade 1 it costs 5000 and
    // takes 10 of free area.
    return table;
}

const QStringList &House::kitchenGrades()
{
    // A name's position is its grade number, so names must stay unique and in ladder order,
    // because readout and upgrade find grades with indexOf.
    static const QStringList names = {QStringLiteral("Пока нет"), QStringLiteral("Шпоновая"),
                                      QStringLiteral("Оборудованная"), QStringLiteral("Ламинирован."),
                                      QStringLiteral("Пластиковая")};
    return names;
}

const QStringList &House::bathGrades()
{
    static const QStringList names = {QStringLiteral("Пока нет"), QStringLiteral("Обычная"),
                                      QStringLiteral("Улучшенная"), QStringLiteral("Комфортная"),
                                      QStringLiteral("Роскошная")};
    return names;
}

// indexOf gives -1 for a name not on the ladder, and max turns that into 0, the same as "Пока
// нет".
int House::kitchenGrade(const QString &name) { return std::max(0, int(kitchenGrades().indexOf(name))); }

int House::bathGrade(const QString &name) { return std::max(0, int(bathGrades().indexOf(name))); }

int House::roomLimit(const QString &type)
{
    if (type == Dormitory)
        return 2;
    // For example "Кирпичный" gives 6.
    for (const HouseType &t : types())
        if (t.name == type)
            return t.roomLimit;
    // An unknown type holds no rooms, so addRoom refuses every room for it.
    return 0;
}

// --- Paging ------------------------------------------------------------------------------------

int House::page() const { return std::clamp(m_game.session().house.page, 1, Pages); }

QString House::picture() const { return QStringLiteral("H") + num(page()); }

void House::setPage(int page)
{
    // Clamped on write as well as on read.
    m_game.session().house.page = std::clamp(page, 1, Pages);
    m_game.notifyChanged();
}

void House::activate() { setPage(1); }

void House::next()
{
    // At the last page the press does nothing and plays no click.
    if (!nextEnabled())
        return;
    m_game.clickSound();
    setPage(page() + 1);
}

void House::previous()
{
    if (!previousEnabled())
        return;
    m_game.clickSound();
    setPage(page() - 1);
}

// --- Buttons -----------------------------------------------------------------------------------

bool House::houseBuyable() const { return m_game.figures().house != types().last().name; }

// The room count is kept as text in the figures and read back through val.
bool House::roomBuyable() const { return val(m_game.figures().rooms) < MaxRooms; }

bool House::kitchenBuyable() const { return m_game.figures().cooking != kitchenGrades().last(); }

bool House::bathBuyable() const { return m_game.figures().wc != bathGrades().last(); }

std::optional<HouseReadout> House::readout(HouseControl control) const
{
    const Figures &f = m_game.figures();
    switch (control) {
    case HouseControl::BuyHouse: {
        const HouseType &t = types()[page() - 1];
        return HouseReadout{described(t.description), t.priceText};
    }
    case HouseControl::Room:
        return HouseReadout{
            described(QStringLiteral("Пристроить допонительную комнату к вашему дому. Площадь: 30 метров.")),
            QStringLiteral("Цена: 3000 рублей")};
    case HouseControl::Cooking:
    case HouseControl::WC: {
        const bool kitchen = control == HouseControl::Cooking;
        // The current grade's index picks the next step. At grade 4 it equals gradeSteps().size(),
        // so there is no step to show, and an unknown name gives -1, which also shows nothing.
        const int from = kitchen ? int(kitchenGrades().indexOf(f.cooking)) : int(bathGrades().indexOf(f.wc));
        if (from < 0 || from >= gradeSteps().size())
            return std::nullopt;
        const GradeStep &s = gradeSteps()[from];
        return HouseReadout{described(kitchen ? s.kitchenDescription : s.bathDescription), s.priceText};
    }
    case HouseControl::Picture:
        return HouseReadout{QStringLiteral("Описание объекта:"), QStringLiteral("Цена: 0 рублей")};
    }
    // Reached only for a value outside the enum.
    return std::nullopt;
}

QString House::moneyText() const { return num(m_game.figures().money) + QStringLiteral(" рублей"); }

// --- Purchases ---------------------------------------------------------------------------------

void House::buyHouse()
{
    if (!houseBuyable())
        return;
    Figures &f = m_game.figures();
    // The type bought is the one on the shown page.
    const HouseType &t = types()[page() - 1];
    if (f.money < t.price) {
        m_game.cantBuyMsg();
        return;
    }
    // The current house is not looked at: rooms, kitchen, bathroom and areas stay.
    f.money -= t.price;
    f.house = t.name;
    m_game.sound(Sound::Cash);
    m_game.notifyChanged();
}

void House::addRoom()
{
    if (!roomBuyable())
        return;
    Figures &f = m_game.figures();
    // Money is checked before the room limit, so a player short of cash sees the money message
    // even when no room would fit.
    if (f.money < RoomPrice) {
        m_game.cantBuyMsg();
        return;
    }
    // For example, a brick house with 6 rooms gives 6 >= 6, and the box asks the player to buy a
    // new house.
    const qint64 rooms = wholeVal(f.rooms);
    if (rooms >= roomLimit(f.house)) {
        m_game.platform().messageBox(QStringLiteral("Вам некуда пристроить ещё одну комнату\r\n\r\nКупите новый дом"),
                                     mb::Exclamation, QStringLiteral("Некуда пристроить"));
        return;
    }
    // The new count is written back as text, then free area moves by RoomArea inside
    // ranges::FreeArea.
    f.rooms = num(rooms + 1);
    moveWithin(f.metr, RoomArea, ranges::FreeArea);
    m_game.sound(Sound::Cash);
    f.money -= RoomPrice;
    m_game.notifyChanged();
}

void House::upgrade(QString &grade, const QStringList &ladder)
{
    const int from = int(ladder.indexOf(grade));
    // An unknown grade gives -1, and the top grade 4 would index past the four steps; both return
    // silently.
    if (from < 0 || from >= gradeSteps().size())
        return;
    Figures &f = m_game.figures();
    const GradeStep &s = gradeSteps()[from];
    // The area is checked before the money.
    if (f.metr < s.area) {
        m_game.noSpaceMsg();
        return;
    }
    if (f.money < s.price) {
        m_game.cantBuyMsg();
        return;
    }
    f.money -= s.price;
    // For example, a kitchen at "Пока нет" is index 0: it pays 3000, becomes "Шпоновая" and uses 5
    // of free area.
    grade = ladder[from + 1];
    f.metr -= s.area;
    m_game.sound(Sound::Cash);
    m_game.notifyChanged();
}

void House::upgradeKitchen() { upgrade(m_game.figures().cooking, kitchenGrades()); }

void House::upgradeBath() { upgrade(m_game.figures().wc, bathGrades()); }

void House::back()
{
    // Written directly rather than through setPage, so only one notifyChanged follows the window
    // closing.
    m_game.session().house.page = 1;
    m_game.closeCityWindow(std::nullopt);
    m_game.notifyChanged();
}

} // namespace core
