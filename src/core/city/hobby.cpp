/*
 * Backs the garage panel of the racing hobby. The readouts are formatted from the garage record in
 * the city state. Each action checks a condition and pays from the player's figures, then changes
 * the garage and calls notifyChanged. startRace checks the car, may ask for confirmation, hands
 * the condition to the race, then rearranges the taskbar and opens the race window.
 */
#include "hobby.h"

#include "race.h"
#include "../game.h"
#include "../question.h"
#include "../shell/desktop.h"
#include "../text.h"

namespace core {

namespace {

const QString Roubles = QStringLiteral(" рублей");

// Only these two OS codes keep taskbar button 1 in front when a race starts.
bool unixLook(int osCode) { return osCode == 5 || osCode == 6; }

} // namespace

QString Hobby::engineName(int engine)
{
    // Levels 0 to Garage::TopEngine index this table; anything outside that, including a negative
    // level, reads "Нет".
    static const char *names[] = {"Хреновый", "Уличный", "Спортивный", "Турбо", "Проф.", "Круче нет"};
    if (engine < 0 || engine > Garage::TopEngine)
        return QStringLiteral("Нет");
    return QString::fromUtf8(names[engine]);
}

qint64 Hobby::nextEnginePrice(int engine)
{
    // The price grows by 5000 a level from 10000: after buying level 2 the next costs 10000 + 5000
    // * 2 = 20000. At or past the top it is 0.
    return engine >= Garage::TopEngine ? 0 : 10000 + 5000 * qint64(engine);
}

QString Hobby::engineText() const { return engineName(m_game.state().city.garage.engine); }
QString Hobby::enginePriceText() const { return num(m_game.state().city.garage.enginePrice) + Roubles; }
QString Hobby::conditionText() const { return num(m_game.state().city.garage.condition); }
QString Hobby::repairPriceText() const { return num(m_game.state().city.garage.repairPrice) + Roubles; }
bool Hobby::engineBuyable() const { return m_game.state().city.garage.engineBuyable(); }
// Both the early return in prepareCar and the condition it sets compare against this value.
int Hobby::fullCondition() const { return m_game.state().city.carLevel == 7 ? 200 : 100; }

QString Hobby::carPicture() const
{
    const int level = m_game.state().city.carLevel;
    // Level 0 or below means no car and an empty picture; level 4 gives "C4".
    return level > 0 ? QStringLiteral("C") + num(level) : QString();
}

void Hobby::buyEngine()
{
    Garage &g = m_game.state().city.garage;
    if (!g.engineBuyable())
        return;
    Figures &f = m_game.figures();
    if (f.money < g.enginePrice) {
        m_game.cantBuyMsg();
        return;
    }
    f.money = satSub(f.money, g.enginePrice);
    if (g.engine != Garage::NoEngine) {
        g.engine += 1;
        g.enginePrice = nextEnginePrice(g.engine);
        m_game.sound(Sound::Cash);
    }
    m_game.notifyChanged();
}

void Hobby::prepareCar()
{
    Garage &g = m_game.state().city.garage;
    // A car already at full condition costs nothing and plays no sound.
    if (g.condition == fullCondition())
        return;
    Figures &f = m_game.figures();
    if (f.money < g.repairPrice) {
        m_game.noMoneyMsg();
        return;
    }
    m_game.sound(Sound::Cash);
    f.money = satSub(f.money, g.repairPrice);
    g.condition = fullCondition();
    // The bill is cleared along with the repair.
    g.repairPrice = 0;
    m_game.notifyChanged();
}

void Hobby::startRace()
{
    Game &game = m_game;
    // Any car level below 3 can't race at all.
    if (game.state().city.carLevel < 3) {
        game.platform().messageBox(QStringLiteral("Для начала гонки вам нужен автомобиль не хуже Audi"),
                                   mb::Exclamation, QStringLiteral("Машина не годится"));
        return;
    }
    const Garage &g = game.state().city.garage;
    if (g.condition < 50) {
        // The clock runs on under the box: the race starts from the garage, with this car.
        Question q(game, [&game, &g] {
            return std::tuple(game.isVisible(WindowId::Hobby), game.state().city.carLevel, g.condition);
        });
        if (!q.agreed(QStringLiteral("Состояние вашего автомобиля менее 50%. Рекомендуется подготовить автомобиль "
                                     "к гонке (заправить бензин и починить)\r\n\r\nВсё равно начать гонку?"),
                      mb::YesNo | mb::Question | mb::DefaultNo, QStringLiteral("Машина не подготовлена")))
            return;
    }
    // g refers into the state, so the race gets the condition as it stands after the box closes.
    game.race().prepare(g.condition);

    // Taskbar button 2 is the race's; button 1 goes behind, except in the Unix look.
    auto &bar = game.shell().taskbar;
    if (!unixLook(game.state().computer.osCode))
        bar[0].front = false;
    bar[1].front = true;
    bar[1].visible = true;
    bar[1].title = QStringLiteral("Поездить надо");
    bar[1].iconVisible = true;
    bar[1].icon = QStringLiteral("About");
    game.sound(Sound::Car);
    game.notifyChanged();
    game.showWindow(WindowId::Snow);
}

} // namespace core
