/*
 * Holds fixed tables of five careers, each a ladder of nine rungs with a title and a daily pay,
 * and answers lookups by career index and rung index. Every table lookup checks both indexes first
 * and gives an empty string or zero when either is out of range. The pirate rung is answered
 * outside the tables. rungOfTitle searches all ladders in order and returns only the rung.
 */
#include "careers.h"

namespace core {
namespace {

struct Rung {
    const char *title;
    qint64 pay;
};

// Indexed [career][rung]. Rung 8 is the top, and its pay is far above the rest of its ladder.
const Rung Ladders[CareerCount][RungCount] = {
    {{"Грузчик товаров", 450}, {"Продавец", 500}, {"Гл. Продавец", 700}, {"Кассир", 1200},
     {"Охранник", 1750}, {"Экономист", 2000}, {"Бухгалтер", 2500}, {"Зам. директора", 3000},
     {"Владелец маг.", 100000}},
    {{"Служащий", 1000}, {"Страховой агент", 1200}, {"Главный агент", 1400},
     {"Мл. экономист", 1600}, {"Экономист ", 1800}, {"Ст. экономист", 2000}, {"Банкир", 2500},
     {"Зам. директора", 3000}, {"Владелец комп.", 100000}},
    {{"Младший сержант", 400}, {"Сержант", 500}, {"Старшина", 600}, {"Прапорщик", 1100},
     {"Лейтенант", 1400}, {"Капитан", 1700}, {"Майор", 2000}, {"Полковник", 2500},
     {"Генерал", 70000}},
    {{"Мл. инспектор", 300}, {"Инспектор", 400}, {"Ст. инспектор", 500}, {"Начальник", 600},
     {"Гл. начальник", 700}, {"Зам. упр. отдела", 800}, {"Управ. отделом", 900},
     {"Зам. директора", 1000}, {"Директор", 140000}},
    {{"Батрак", 400}, {"Рабочий", 550}, {"Упаковщик", 700}, {"Мл. начальник", 1300},
     {"Начальник цеха", 1450}, {"Ст. начальник", 1800}, {"Шпион фабрики", 2200},
     {"Зам. директора", 2500}, {"Вл. предприятия", 80000}},
};

const char *const Careers[CareerCount] = {"Торговля", "Страховая компания", "Милиция",
                                          "Налоговая инспекция", "Промышленность!"};

// Shared bounds check that rungTitle and rungSalary pass before they index Ladders.
bool valid(int career, int rung)
{
    return career >= 0 && career < CareerCount && rung >= 0 && rung < RungCount;
}

} // namespace

QString careerName(int career)
{
    return career >= 0 && career < CareerCount ? QString::fromUtf8(Careers[career]) : QString();
}

QStringList careerNames()
{
    QStringList l;
    for (int i = 0; i < CareerCount; ++i)
        l << careerName(i);
    return l;
}

QString rungTitle(int career, int rung)
{
    // Tested before valid(): PirateRung equals RungCount, so the table check would reject it. Any
    // career gets the pirate title.
    if (rung == PirateRung)
        return pirateTitle();
    return valid(career, rung) ? QString::fromUtf8(Ladders[career][rung].title) : QString();
}

qint64 rungSalary(int career, int rung)
{
    // The pirate rung lies outside the table and earns 0 here; its pay comes from the disc sales
    // at the day change.
    return valid(career, rung) ? Ladders[career][rung].pay : 0;
}

int rungOfTitle(const QString &title)
{
    if (title == pirateTitle())
        return PirateRung;
    // The comparison is exact, so "Экономист" (rung 5, first ladder) and "Экономист " with a
    // trailing space (rung 4, second ladder) give different rungs.
    for (int c = 0; c < CareerCount; ++c)
        for (int r = 0; r < RungCount; ++r)
            if (title == QString::fromUtf8(Ladders[c][r].title))
                return r;
    return -1;
}

QString pirateTitle() { return QStringLiteral("Пират!!!"); }

} // namespace core
