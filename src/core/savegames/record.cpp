#include "record.h"

#include "../game.h"
#include "../city/house.h"
#include "../city/interior.h"
#include "../city/shops.h"
#include "../city/work.h"
#include "../computer/catalogue.h"
#include "../computer/rating.h"
#include "../online/jobboard.h"
#include "../online/mail.h"
#include "../ranges.h"
#include "../online/browser.h"
#include "../online/console.h"
#include "../online/netshop.h"
#include "../online/search.h"
#include "../computer/programs.h"
#include "../online/site.h"
#include "../online/story.h"
#include "../shell/careers.h"
#include "../shell/days.h"
#include "../shell/desktop.h"
#include "../shell/offers.h"
#include "../names.h"
#include "../text.h"
#include "slotfile.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace core::saves {

namespace {

// One fixed field: how the running game writes it and how a state takes it back.
struct Field {
    int index;
    std::function<QString(const Game &)> write;
    std::function<bool(GameState &, const QString &)> read;
};

using namespace ranges;

// The dearest part: a credit's instalment is a fifth of it.
qint64 topPrice()
{
    qint64 top = 0;
    for (const Good &g : catalogue())
        top = std::max(top, g.price);
    return top;
}

// The highest salary of the career ladders (a pirate's day is less).
qint64 topRungSalary()
{
    qint64 top = 0;
    for (int c = 0; c < CareerCount; ++c)
        for (int r = 0; r < RungCount; ++r)
            top = std::max(top, rungSalary(c, r));
    return top;
}

QString boolWord(bool v) { return v ? QStringLiteral("Истина") : QStringLiteral("Ложь"); }

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || text.startsWith(QLatin1Char('+')) || text.trimmed() != text)
        return std::nullopt;
    return v;
}

std::optional<double> decimalNumber(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || text.trimmed() != text || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A Boolean word, Russian or English in any case, or a number (true when not zero).
std::optional<bool> boolean(const QString &text)
{
    const QString word = text.toLower();
    if (word == QLatin1String("true") || word == QStringLiteral("истина"))
        return true;
    if (word == QLatin1String("false") || word == QStringLiteral("ложь"))
        return false;
    if (const auto d = decimalNumber(text))
        return *d != 0;
    return std::nullopt;
}

QString decimalText(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Row makers. An accessor is a generic lambda giving the member of a (const) state.
template <class Acc>
Field text(int i, Acc acc)
{
    return {i, [acc](const Game &g) { return QString(acc(g.state())); },
            [acc](GameState &s, const QString &v) {
                acc(s) = v;
                return true;
            }};
}

// A text that is one the game writes there.
template <class Acc>
Field textOf(int i, Acc acc, std::function<bool(const QString &)> accepts)
{
    return {i, [acc](const Game &g) { return QString(acc(g.state())); },
            [acc, accepts](GameState &s, const QString &v) {
                acc(s) = v;
                return accepts(v);
            }};
}

template <class Acc>
Field number(int i, Acc acc, Range range)
{
    return {i, [acc](const Game &g) { return num(qint64(acc(g.state()))); },
            [acc, range](GameState &s, const QString &v) {
                const auto n = wholeNumber(v);
                if (!n || !range.holds(*n))
                    return false;
                using T = std::remove_reference_t<decltype(acc(s))>;
                if (*n < qint64(std::numeric_limits<T>::min()) || *n > qint64(std::numeric_limits<T>::max()))
                    return false;
                acc(s) = T(*n);
                return true;
            }};
}

// A decimal that is within `hundredths` to the hundredth.
template <class Acc>
Field decimal(int i, Acc acc, Range hundredths)
{
    return {i, [acc](const Game &g) { return decimalText(acc(g.state())); },
            [acc, hundredths](GameState &s, const QString &v) {
                const auto d = decimalNumber(v);
                if (!d || std::abs(*d) > 1e15 || !hundredths.holds(std::llround(*d * 100)))
                    return false;
                acc(s) = *d;
                return true;
            }};
}

// A value held in halves, shown with a decimal comma ("11,5").
template <class Acc>
Field halves(int i, Acc acc, Range halvesRange)
{
    return {i, [acc](const Game &g) { return halvesText(acc(g.state())); },
            [acc, halvesRange](GameState &s, const QString &v) {
                const auto d = decimalNumber(v);
                if (!d || std::abs(*d) > 1e15 || !halvesRange.holds(std::llround(*d * 2)))
                    return false;
                acc(s) = qint64(std::llround(*d * 2));
                return true;
            }};
}

template <class Acc>
Field flag(int i, Acc acc)
{
    return {i, [acc](const Game &g) { return boolWord(acc(g.state())); },
            [acc](GameState &s, const QString &v) {
                const auto b = boolean(v);
                if (b)
                    acc(s) = *b;
                return b.has_value();
            }};
}

// A first-visit mark of a window: its Tag, "" until the first visit and "1" after.
template <class Acc>
Field visitMark(int i, Acc acc)
{
    return {i, [acc](const Game &g) { return acc(g.state()) ? QStringLiteral("1") : QString(); },
            [acc](GameState &s, const QString &v) {
                acc(s) = !v.isEmpty();
                return true;
            }};
}

// A price caption: the whole number followed by " рублей".
template <class Acc>
Field roubles(int i, Acc acc, Range range)
{
    static const QString Unit = QStringLiteral(" рублей");
    return {i, [acc](const Game &g) { return num(acc(g.state())) + Unit; },
            [acc, range](GameState &s, const QString &v) {
                const auto n = v.endsWith(Unit) ? wholeNumber(v.chopped(Unit.size())) : std::nullopt;
                if (!n || !range.holds(*n))
                    return false;
                acc(s) = *n;
                return true;
            }};
}

// A caption kept as text whose number, read as the rules read it (the leading number of
// the text after `caption`), lies in `range`. A text without the caption holds no number.
template <class Acc>
Field figure(int i, Acc acc, Range range, const QString &caption = QString())
{
    return {i, [acc](const Game &g) { return QString(acc(g.state())); },
            [acc, range, caption](GameState &s, const QString &v) {
                if (v.startsWith(caption)) {
                    const double n = val(v.mid(caption.size()));
                    if (!(n >= double(range.lo) && n <= double(range.hi)))
                        return false;
                }
                acc(s) = v;
                return true;
            }};
}

// A caption that is one of a few texts, held as the index of that text (first = `first`).
template <class Acc>
Field oneOf(int i, Acc acc, QStringList texts, int first = 0)
{
    return {i,
            [acc, texts, first](const Game &g) {
                return texts.value(qsizetype(acc(g.state())) - first);
            },
            [acc, texts, first](GameState &s, const QString &v) {
                const qsizetype at = texts.indexOf(v);
                if (at >= 0)
                    acc(s) = int(at) + first;
                return at >= 0;
            }};
}

// Two-digit clock and date captions.
template <class Acc>
Field twoDigit(int i, Acc acc, int lo, int hi)
{
    return {i, [acc](const Game &g) { return twoDigits(acc(g.state())); },
            [acc, lo, hi](GameState &s, const QString &v) {
                const auto n = wholeNumber(v);
                if (!n || *n < lo || *n > hi)
                    return false;
                acc(s) = int(*n);
                return true;
            }};
}

// A list of at most nine entries stored from its last entry backwards; it comes back in
// its own order, empty fields skipped.
template <class Acc>
void reversedList(std::vector<Field> &rows, int first, Acc acc, bool (*accepts)(const QString &))
{
    for (int k = 0; k < 9; ++k)
        rows.push_back({first + k,
                        [acc, k](const Game &g) {
                            const QStringList &l = acc(g.state());
                            const qsizetype at = l.size() - 1 - k;
                            return at >= 0 ? l[at] : QString();
                        },
                        [acc, k, accepts](GameState &s, const QString &v) {
                            if (k == 0)
                                acc(s).clear();
                            if (v.isEmpty())
                                return true;
                            acc(s).prepend(v);
                            return accepts(v);
                        }});
}

// The lists after the fixed fields, in record order, with the field of their count and the
// entries the game can put into them. None of them ever holds an empty entry, so a file cut
// right after a separator or inside its last entry is refused.
struct ListSection {
    int countField;
    const QStringList *(*get)(const GameState &);
    QStringList *(*set)(GameState &);
    bool (*accepts)(const QString &);
};

template <class Acc>
ListSection list(int countField, Acc, bool (*accepts)(const QString &))
{
    return {countField, [](const GameState &s) { return &Acc()(s); },
            [](GameState &s) { return &Acc()(s); }, accepts};
}

const auto Addresses = [](auto &s) -> auto & { return s.online.addresses; };
const auto Categories = [](auto &s) -> auto & { return s.online.searchCategories; };
const auto Goods = [](auto &s) -> auto & { return s.online.shopGoods; };

const auto Unused = [](auto &s) -> auto & { return s.computer.unused; };

// A part taken out of the computer or bought: a catalogue good or a part of the start computer.
bool isPart(const QString &name) { return catalogueIndex(name) >= 0 || startPart(name) != nullptr; }

bool isGood(const QString &name)
{
    for (int row = 0; row < NetShop::GoodsCount; ++row)
        if (name == NetShop::goodsName(row))
            return true;
    return false;
}

// A software disc of the shops' catalogue, on sale or owned.
bool isDisc(const QString &title) { return Shops::disc(title) != nullptr; }

// The nick as the new-game box takes it: not empty, what the box shows whole, and nothing
// the record cannot hold.
bool isNick(const QString &nick) { return !nick.isEmpty() && nick.size() <= NameLength && savableText(nick); }

bool isHouse(const QString &name)
{
    if (name == Figures().house)
        return true;
    for (const HouseType &t : House::types())
        if (name == t.name)
            return true;
    return false;
}

bool isCar(const QString &name)
{
    if (name == Figures().car)
        return true;
    for (const CarModel &c : Shops::cars())
        if (name == c.name)
            return true;
    return false;
}

// A caption of a table the game writes from: `name(code)` for a code below `count`.
bool isNamed(const QString &text, QString (*name)(int), int count, int first = 0)
{
    for (int code = first; code < count; ++code)
        if (text == name(code))
            return true;
    return false;
}

bool isInternetCaption(const QString &text)
{
    if (text == Figures().inet)
        return true;
    for (int mask = 1; mask < 8; ++mask)
        if (text == Programs::internetCaption(mask & 1, mask & 2, mask & 4))
            return true;
    return false;
}

// A quiz letter's statement at its place, or none yet.
bool isStatement(const QString &text, int index)
{
    for (int job = 1; job <= JobBoard::JobCount; ++job)
        if (JobBoard::hasQuiz(job) && text == JobBoard::statement(job, index))
            return true;
    return text.isEmpty();
}

// A story mark: one of the few texts its rules write.
std::function<bool(const QString &)> markOf(QStringList marks)
{
    return [marks](const QString &v) { return marks.contains(v); };
}

// The browser lists only the addresses of its pages.
bool isAddress(const QString &text) { return Browser::pageOf(text) != Page::None; }

const ListSection Lists[] = {
    list(276, Unused, isPart),                   // frmComputers.lstUnUsed
    list(278, Goods, isGood),                    // frmInternet.LstT
    list(277, Addresses, isAddress),             // frmInternet.CmbAdress
    list(279, Categories, Search::isCategory),   // frmInternet.cmbFind
};

const std::vector<Field> &fixedFields()
{
    static const std::vector<Field> rows = [] {
        std::vector<Field> r;
        // Every row names the rule that keeps its figure in range. Money is 64-bit and
        // saturates at the ends (the debt grows 30 % a month without a ceiling), so the
        // deposit, the debt, the cash and the card take the whole range.
        r.push_back(number(0, [](auto &s) -> auto & { return s.city.bank.deposit; }, Whole));
        r.push_back(number(1, [](auto &s) -> auto & { return s.city.bank.debt; }, Whole));
        // A slot holds its empty caption or a part, which a removal puts into the unused list.
        for (int i = 0; i < 14; ++i)
            r.push_back({2 + i, [i](const Game &g) { return g.state().computer.parts[size_t(i)]; },
                         [i](GameState &s, const QString &v) {
                             s.computer.parts[size_t(i)] = v;
                             return v == emptySlot(i) || isPart(v);
                         }});
        // The processor panel and the model table (and the hardware cheat) set bus, base
        // and clock; the voltage steps by 0,03 V; the memory panel applies the timings.
        r.push_back(number(16, [](auto &s) -> auto & { return s.computer.cpuFsb; }, FrontBus));
        r.push_back(number(17, [](auto &s) -> auto & { return s.computer.cpuFsbBase; }, FrontBus));
        r.push_back(number(18, [](auto &s) -> auto & { return s.computer.cpuClock; }, CpuClock));
        r.push_back(decimal(19, [](auto &s) -> auto & { return s.computer.cpuVoltage; }, Centivolts));
        for (int i = 0; i < 4; ++i)
            r.push_back(number(20 + i, [i](auto &s) -> auto & { return s.computer.ramTiming[size_t(i)]; },
                               RamTimings[i]));
        // The notebook: its name is read before the flag that says whether it is fitted.
        r.push_back({25, [](const Game &g) { return g.state().computer.notebook; },
                     [](GameState &s, const QString &v) {
                         s.computer.notebook = v;
                         return true;
                     }});
        r.push_back({24, [](const Game &g) { return boolWord(!g.state().computer.notebook.isEmpty()); },
                     [](GameState &s, const QString &v) {
                         const auto fitted = boolean(v);
                         if (!fitted)
                             return false;
                         if (!*fitted)
                             s.computer.notebook.clear();
                         return !*fitted || !notebookPicture(s.computer.notebook).isEmpty();
                     }});
        // The credit shop: an instalment is a fifth of a part's price, paid on five days.
        r.push_back(number(26, [](auto &s) -> auto & { return s.shell.shopCreditInstalment; }, Range{0, topPrice() / CreditInstalments}));
        r.push_back(number(27, [](auto &s) -> auto & { return s.shell.shopCreditDays; }, CreditDays));
        // The discs on sale and owned: the shops' titles only.
        reversedList(r, 28, [](auto &s) -> auto & { return s.city.discsOnSale; }, isDisc);
        reversedList(r, 37, [](auto &s) -> auto & { return s.computer.ownedDiscs; }, isDisc);
        // Booleans and first-visit marks hold no number: any word the game writes reads.
        for (int i = 0; i < 9; ++i)
            r.push_back(flag(46 + i, [i](auto &s) -> auto & { return s.computer.discTested[size_t(i)]; }));
        r.push_back(flag(55, [](auto &s) -> auto & { return s.shell.soundOff; }));
        for (int i = 0; i < 15; ++i)
            r.push_back(flag(56 + i, [i](auto &s) -> auto & { return s.shell.eventDone[size_t(i)]; }));
        // The start window's choices: level, autosave entry of the level's list, slot (the
        // clock alternates 1 and 2), sex, career, nick.
        r.push_back(number(71, [](auto &s) -> auto & { return s.shell.settings.difficulty; }, Difficulties));
        r.push_back(number(72, [](auto &s) -> auto & { return s.shell.settings.autosaveMode; }, AutosaveModes));
        r.push_back(number(73, [](auto &s) -> auto & { return s.shell.settings.autosaveSlot; }, AutosaveSlots));
        r.push_back(flag(74, [](auto &s) -> auto & { return s.shell.settings.playerSex; }));
        r.push_back(number(75, [](auto &s) -> auto & { return s.shell.settings.career; }, Range{0, CareerCount - 1}));
        r.push_back(textOf(76, [](auto &s) -> auto & { return s.shell.settings.playerName; }, isNick));
        // The partner's shop and the day change move sex and the spouse's relationship
        // within 0..100; "-" is no spouse.
        r.push_back(number(77, [](auto &s) -> auto & { return s.shell.figures.sex; }, Percent));
        r.push_back(figure(78, [](auto &s) -> auto & { return s.shell.figures.wife; }, Percent));
        r.push_back(number(79, [](auto &s) -> auto & { return s.shell.clock.speed; }, Speeds));
        // An event sets the cooldown to 240 hours, the clock counts it down.
        r.push_back(number(80, [](auto &s) -> auto & { return s.shell.eventCooldown; }, EventHours));
        r.push_back(number(81, [](auto &s) -> auto & { return s.shell.demotionCounter; }, DemotionWarnings));
        r.push_back(number(82, [](auto &s) -> auto & { return s.shell.figures.blanks; }, Blanks));
        // The home: the dormitory or a house of the estate agent's, rooms up to ten, the
        // kitchen's and the bathroom's ladders, the free area the rooms add and the
        // furniture takes, the area of the furniture and appliances bought once each.
        r.push_back(textOf(83, [](auto &s) -> auto & { return s.shell.figures.house; }, isHouse));
        r.push_back(figure(84, [](auto &s) -> auto & { return s.shell.figures.rooms; }, Range{1, House::MaxRooms}));
        r.push_back(textOf(85, [](auto &s) -> auto & { return s.shell.figures.cooking; },
                           [](const QString &v) { return House::kitchenGrades().contains(v); }));
        r.push_back(textOf(86, [](auto &s) -> auto & { return s.shell.figures.wc; },
                           [](const QString &v) { return House::bathGrades().contains(v); }));
        r.push_back(number(87, [](auto &s) -> auto & { return s.shell.figures.metr; }, FreeArea));
        r.push_back(number(88, [](auto &s) -> auto & { return s.shell.figures.m2; }, Range{0, Interior::totalArea()}));
        // "Пока нет" or a car of the shop's.
        r.push_back(textOf(89, [](auto &s) -> auto & { return s.shell.figures.car; }, isCar));
        r.push_back(number(90, [](auto &s) -> auto & { return s.shell.figures.money; }, Whole));
        r.push_back(number(91, [](auto &s) -> auto & { return s.shell.figures.webMoney; }, Whole));
        // The day change takes from satiety and mood; the deposit buys them past 100.
        r.push_back(number(92, [](auto &s) -> auto & { return s.shell.figures.eat; }, Needs));
        r.push_back(number(93, [](auto &s) -> auto & { return s.shell.figures.ok; }, Needs));
        r.push_back({94, [](const Game &g) { return g.jobTitle(); },
                     [](GameState &s, const QString &v) {
                         // A rung of the loaded career (read before), the pirate's, or none.
                         int rung = v == pirateTitle() ? PirateRung : -1;
                         for (int r = 0; r < RungCount && rung < 0; ++r)
                             if (v == rungTitle(s.shell.settings.career, r))
                                 rung = r;
                         s.shell.figures.jobRung = rung;
                         return v.isEmpty() || rung >= 0;
                     }});
        // The job board's job title; the installed system and programs, as the installs and
        // the hardware cheat write them (a load reads the codes from these captions).
        r.push_back(textOf(95, [](auto &s) -> auto & { return s.shell.figures.job2; }, [](const QString &v) {
            return v == Figures().job2 || isNamed(v, JobBoard::title, JobBoard::JobCount + 1, 1);
        }));
        r.push_back(halves(96, [](auto &s) -> auto & { return s.shell.figures.discHalves; }, DiscHalves));
        r.push_back(number(97, [](auto &s) -> auto & { return s.shell.figures.other; }, Stock));
        r.push_back(textOf(98, [](auto &s) -> auto & { return s.shell.figures.windows; },
                           [](const QString &v) { return isNamed(v, Desktop::systemName, Desktop::SystemCount); }));
        r.push_back(textOf(99, [](auto &s) -> auto & { return s.shell.figures.grafica; },
                           [](const QString &v) { return isNamed(v, Programs::graphicsName, Programs::GraphicsCount); }));
        r.push_back(textOf(100, [](auto &s) -> auto & { return s.shell.figures.programs; },
                           [](const QString &v) { return isNamed(v, Programs::languageName, Programs::LanguageCount); }));
        r.push_back(textOf(101, [](auto &s) -> auto & { return s.shell.figures.inet; }, isInternetCaption));
        r.push_back(number(102, [](auto &s) -> auto & { return s.shell.figures.oclock; }, OnlineHours));
        // The clock's captions: hour 1..24, the date's 30-day months, the two-digit year
        // that the year's end steps on from 99 to 0.
        r.push_back(twoDigit(103, [](auto &s) -> auto & { return s.shell.clock.hour; }, 1, 24));
        r.push_back(twoDigit(104, [](auto &s) -> auto & { return s.shell.clock.minutes; }, 0, 59));
        r.push_back(twoDigit(105, [](auto &s) -> auto & { return s.shell.clock.year; }, int(Years.lo), int(Years.hi)));
        r.push_back(twoDigit(106, [](auto &s) -> auto & { return s.shell.clock.month; }, 1, 12));
        r.push_back(twoDigit(107, [](auto &s) -> auto & { return s.shell.clock.day; }, 1, 30));
        r.push_back(halves(108, [](auto &s) -> auto & { return s.shell.figures.intellectHalves; }, Interior::authorityHalves()));
        // The taskbar icons ImgW, ImgRU, ImgVC, imgCM: shown, then where they stand (an icon
        // not yet installed stands at 90; the installs put each on 110, 130 or 150).
        const int quick[4] = {3, 1, 2, 0};
        for (int i = 0; i < 4; ++i) {
            const size_t q = size_t(quick[i]);
            r.push_back(flag(109 + i, [q](auto &s) -> auto & { return s.shell.quickIcons[q].visible; }));
            r.push_back({113 + i, [q](const Game &g) { return num(g.shell().quickIcons[q].left); },
                         [q](GameState &s, const QString &v) {
                             const auto d = decimalNumber(v);
                             if (!d || std::abs(*d) > 1e6 || !IconLeft.holds(std::lround(*d))
                                 || (std::lround(*d) - IconLeft.lo) % 20 != 0)
                                 return false;
                             s.shell.quickIcons[q].left = int(std::lround(*d));
                             return true;
                         }});
        }
        // Films and games the installs leave, used up by the shops' fun and the partner.
        r.push_back(number(117, [](auto &s) -> auto & { return s.computer.pornFilesLeft; }, PornFiles));
        for (int i = 0; i < 4; ++i)
            r.push_back(flag(118 + i, [i](auto &s) -> auto & { return s.computer.hasPornFile[size_t(i)]; }));
        r.push_back(number(122, [](auto &s) -> auto & { return s.computer.gamesLeft; }, GamesLeft));
        r.push_back(flag(123, [](auto &s) -> auto & { return s.computer.hasTuxracer; }));
        r.push_back(flag(124, [](auto &s) -> auto & { return s.computer.hasFreeCraft; }));
        r.push_back(flag(125, [](auto &s) -> auto & { return s.computer.hasRetinaLog; }));
        // The clothes shop's six rungs; the autosave count up to the longest period; the
        // race's score that stops at 108; the garage's engine ladder and prices.
        r.push_back(number(126, [](auto &s) -> auto & { return s.city.clothesLevel; }, ClothesRungs));
        r.push_back(number(127, [](auto &s) -> auto & { return s.shell.autosaveTicks; }, AutosaveHours));
        r.push_back(number(128, [](auto &s) -> auto & { return s.city.raceScore; }, RaceScore));
        r.push_back(oneOf(129, [](auto &s) -> auto & { return s.city.garage.engine; },
                          QStringList{QStringLiteral("Нет"), QStringLiteral("Хреновый"), QStringLiteral("Уличный"),
                                      QStringLiteral("Спортивный"), QStringLiteral("Турбо"),
                                      QStringLiteral("Проф."), QStringLiteral("Круче нет")},
                          Garage::NoEngine));
        r.push_back(roubles(130, [](auto &s) -> auto & { return s.city.garage.enginePrice; }, EnginePrices));
        r.push_back(roubles(131, [](auto &s) -> auto & { return s.city.garage.repairPrice; }, RepairPrices));
        // The courses' day counts, the book's target and progress, PC knowledge (the
        // education cheat sets 100), the hacker group's hint.
        r.push_back(number(132, [](auto &s) -> auto & { return s.shell.attendEnglish; }, EnglishDays));
        r.push_back(number(133, [](auto &s) -> auto & { return s.shell.attendSchool; }, SchoolDays));
        r.push_back(number(134, [](auto &s) -> auto & { return s.shell.bookKnowledgeTarget; }, Percent));
        r.push_back(number(135, [](auto &s) -> auto & { return s.shell.figures.status; }, Percent));
        // Education and English: the school's, the course's and the cheat's captions.
        r.push_back(textOf(136, [](auto &s) -> auto & { return s.shell.figures.teech; },
                           [](const QString &v) { return Days::educationLadder().contains(v); }));
        r.push_back(textOf(137, [](auto &s) -> auto & { return s.shell.figures.english; },
                           [](const QString &v) { return Days::englishCaptions().contains(v); }));
        r.push_back(number(138, [](auto &s) -> auto & { return s.city.studies.bookProgress; }, Percent));
        r.push_back(number(139, [](auto &s) -> auto & { return s.shell.hackerHintState; }, HintStates));
        // The messenger: the own number and password its registration gives, or none; the
        // primary e-mail the player types; the number the victim's letter hands over or
        // Assault steals (the marriage empties it, not its password).
        r.push_back(textOf(140, [](auto &s) -> auto & { return s.online.icqUin; },
                           markOf({"", names::ownUin()})));
        r.push_back(text(141, [](auto &s) -> auto & { return s.online.icqEmail; }));
        r.push_back(textOf(142, [](auto &s) -> auto & { return s.online.stolenUin; },
                           markOf({"", names::sixDigitUin(), names::fiveDigitUin()})));
        r.push_back(textOf(143, [](auto &s) -> auto & { return s.online.icqPassword; },
                           markOf({"", names::playerPassword()})));
        r.push_back(textOf(144, [](auto &s) -> auto & { return s.online.stolenUinPassword; },
                           markOf(QStringList{"", names::sixDigitPassword()} + Console::assaultPasswords())));
        r.push_back(flag(145, [](auto &s) -> auto & { return s.shell.newMonth; }));
        // The story's marks: the dating site's talk and wedding, the group's request and
        // membership, the messenger's welcome.
        r.push_back(textOf(146, [](auto &s) -> auto & { return s.online.datingTag; }, markOf({"", "1", "2"})));
        r.push_back(textOf(147, [](auto &s) -> auto & { return s.online.groupTag; }, markOf({"", "1"})));
        r.push_back(textOf(148, [](auto &s) -> auto & { return s.online.memberTag; }, markOf({"", "1"})));
        r.push_back(textOf(149, [](auto &s) -> auto & { return s.online.icqTag; }, markOf({"0", "1"})));
        // The messenger's search box, typed by the player.
        r.push_back(text(150, [](auto &s) -> auto & { return s.online.icqFind; }));
        r.push_back(visitMark(151, [](auto &s) -> auto & { return s.city.visitedComputers; }));
        // The salaries: a rung of the career ladders, a job of the job board.
        r.push_back(number(152, [](auto &s) -> auto & { return s.shell.jobSalary; }, Range{0, topRungSalary()}));
        r.push_back(number(153, [](auto &s) -> auto & { return s.online.netJobSalary; }, Range{0, JobBoard::topSalary()}));
        for (int i = 0; i < 5; ++i)
            r.push_back(flag(154 + i, [i](auto &s) -> auto & { return s.shell.sideJobFlags[size_t(i)]; }));
        r.push_back(visitMark(159, [](auto &s) -> auto & { return s.city.job.piracyNoteShown; }));
        // The side job's button caption and the offer it found, or none.
        r.push_back(textOf(160, [](auto &s) -> auto & { return s.city.job.halturaCaption; },
                           markOf({Job::Idle, Job::Searching, Job::OfferWaits})));
        r.push_back(flag(161, [](auto &s) -> auto & { return s.city.job.halturaEnabled; }));
        r.push_back(textOf(162, [](auto &s) -> auto & { return s.city.job.hal; }, [](const QString &v) {
            return v.isEmpty() || isNamed(v, Offers::sideJobOffer, Work::SideJobCount);
        }));
        // The discs burnt from the blanks, any number of times.
        r.push_back(number(163, [](auto &s) -> auto & { return s.city.job.recordedDiscs; }, Stock));
        r.push_back(oneOf(164, [](auto &s) -> auto & { return s.city.job.piracy; },
                          QStringList{QStringLiteral("Впаривать!!!"), QStringLiteral("Закончить")}));
        r.push_back(visitMark(165, [](auto &s) -> auto & { return s.city.visitedJob; }));
        // The proxies and the victim's mailbox, drawn when the program starts, before any
        // game runs; the mail login and the letters, typed by the player or made by the story.
        for (int i = 0; i < 3; ++i)
            r.push_back(textOf(166 + i, [i](auto &s) -> auto & { return s.online.proxyAddress[size_t(i)]; },
                               markOf(Desktop::proxyAddresses(i))));
        r.push_back(textOf(169, [](auto &s) -> auto & { return s.online.victimLogin; }, markOf(Desktop::victimLogins())));
        r.push_back(textOf(170, [](auto &s) -> auto & { return s.online.victimPassword; },
                           markOf(Desktop::victimPasswords())));
        // The mail login: none yet, or what the new-box question takes.
        r.push_back(textOf(171, [](auto &s) -> auto & { return s.online.mailLogin; }, [](const QString &v) {
            return v.size() <= Mail::LoginLength && savableText(v);
        }));
        r.push_back(text(172, [](auto &s) -> auto & { return s.online.mailLetter; }));
        r.push_back(text(173, [](auto &s) -> auto & { return s.online.victimLetter; }));
        // The modem's three firmware files, the three intrusions that end the hacking, the
        // banner shop's five packages, the site's visitors (five times as much is its
        // Integer profit), its layouts, the card's days overdrawn before it turns to debt.
        r.push_back(number(174, [](auto &s) -> auto & { return s.computer.modemFirmware; }, FirmwareVersions));
        r.push_back(number(175, [](auto &s) -> auto & { return s.online.intrusionCount; }, Intrusions));
        r.push_back(number(176, [](auto &s) -> auto & { return s.online.bannersBought; }, BannerPackages));
        r.push_back(number(177, [](auto &s) -> auto & { return s.online.siteVisitors; }, SiteVisitors));
        // The online shop's pending order: a good of the shop, or none.
        r.push_back(textOf(178, [](auto &s) -> auto & { return s.shell.orderItem; },
                           [](const QString &v) { return v.isEmpty() || isGood(v); }));
        r.push_back(flag(179, [](auto &s) -> auto & { return s.shell.orderNextDay; }));
        r.push_back(number(180, [](auto &s) -> auto & { return s.online.siteProgress; }, SiteLayouts));
        r.push_back(number(181, [](auto &s) -> auto & { return s.shell.cardOverdrawn; }, OverdrawnCount));
        // The console's story mark (none, the server scanned, reported, the exploit) and
        // programs, the proxies the player typed into it.
        r.push_back(textOf(182, [](auto &s) -> auto & { return s.online.consoleFlag; }, markOf({"", "1", "0", "3"})));
        r.push_back(visitMark(183, [](auto &s) -> auto & { return s.online.consoleProgram[20]; }));
        r.push_back(visitMark(184, [](auto &s) -> auto & { return s.online.consoleProgram[25]; }));
        r.push_back(visitMark(185, [](auto &s) -> auto & { return s.computer.jokesRead; }));
        for (int i = 0; i < 3; ++i)
            r.push_back(text(186 + i, [i](auto &s) -> auto & { return s.online.proxyIn[size_t(i)]; }));
        // The contact found, then handed to the messenger.
        r.push_back(textOf(189, [](auto &s) -> auto & { return s.online.friendTag; }, markOf({"", "1", "2"})));
        for (int i = 0; i < 6; ++i)
            r.push_back(visitMark(190 + i, [i](auto &s) -> auto & { return s.online.hackToolBought[size_t(i)]; }));
        for (int i = 0; i < 6; ++i)
            r.push_back(visitMark(196 + i, [i](auto &s) -> auto & { return s.online.programBought[size_t(i)]; }));
        for (int i = 0; i < 3; ++i)
            r.push_back(flag(202 + i, [i](auto &s) -> auto & { return s.online.siteRegEnabled[size_t(i)]; }));
        // The banner contract's advertiser drawn, or none.
        r.push_back(textOf(205, [](auto &s) -> auto & { return s.online.bannerTag; }, markOf({"", "0", "1", "2"})));
        for (int i = 0; i < 3; ++i)
            r.push_back(visitMark(206 + i, [i](auto &s) -> auto & { return s.online.firmwareBought[size_t(i)]; }));
        // The own site's sections: the admin page's, or none uploaded.
        for (int i = 0; i < 3; ++i)
            r.push_back(textOf(209 + i, [i](auto &s) -> auto & { return s.online.siteSection[size_t(i)]; },
                               [](const QString &v) { return v.isEmpty() || isNamed(v, Site::section, Site::SectionCount); }));
        // Each section's profit, visitors and risk, made from the site's visitors.
        const std::pair<QString, Range> sectionFigures[3] = {{QStringLiteral("Прибыль: "), SectionProfit},
                                                             {QStringLiteral("Посещаемость: "), SectionVisitors},
                                                             {QStringLiteral("Риск: "), SectionRisk}};
        for (int i = 0; i < 9; ++i)
            r.push_back(figure(212 + i, [i](auto &s) -> auto & { return s.online.siteFigures[size_t(i / 3)][size_t(i % 3)]; },
                               sectionFigures[i % 3].second, sectionFigures[i % 3].first));
        // The last quiz letter's three statements, each at its place in a job's quiz.
        for (int i = 0; i < 3; ++i)
            r.push_back(textOf(221 + i, [i](auto &s) -> auto & { return s.online.jobQuiz[size_t(i)]; },
                               [i](const QString &v) { return isStatement(v, i); }));
        // The job board's job.
        r.push_back(figure(224, [](auto &s) -> auto & { return s.online.jobsTag; }, Range{0, JobBoard::JobCount}));
        for (int i = 0; i < 51; ++i)
            r.push_back({225 + i,
                         [i](const Game &g) {
                             return g.state().city.boughtItems[size_t(i)] ? QStringLiteral("True")
                                                                           : QStringLiteral("False");
                         },
                         [i](GameState &s, const QString &v) {
                             const auto b = boolean(v);
                             if (b)
                                 s.city.boughtItems[size_t(i)] = *b;
                             return b.has_value();
                         }});
        r.push_back(visitMark(280, [](auto &s) -> auto & { return s.city.visitedThings; }));
        r.push_back(visitMark(281, [](auto &s) -> auto & { return s.computer.programsTag; }));
        // The English course's eight stages; the car's condition up to the Lamborghini's 200.
        r.push_back(number(282, [](auto &s) -> auto & { return s.shell.figures.eng; }, EnglishCourse));
        for (int i = 0; i < 2; ++i)
            r.push_back(flag(283 + i, [i](auto &s) -> auto & { return s.online.shopRestock[size_t(i)]; }));
        r.push_back(number(285, [](auto &s) -> auto & { return s.city.garage.condition; }, CarCondition));
        return r;
    }();
    return rows;
}

} // namespace

QList<int> fieldNumbers()
{
    QList<int> numbers;
    for (const Field &f : fixedFields())
        numbers << f.index;
    return numbers;
}

QStringList recordFields(const Game &game)
{
    QStringList fields(FixedFieldCount);
    for (const Field &f : fixedFields())
        fields[f.index] = f.write(game);
    for (const ListSection &l : Lists) {
        const QStringList &entries = *l.get(game.state());
        fields[l.countField] = num(entries.size());
        fields += entries;
    }
    return fields;
}

QString joinRecord(const QStringList &fields) { return fields.join(QLatin1Char('^')); }

bool readRecord(const QStringList &fields, GameState &state)
{
    if (fields.size() < FixedFieldCount)
        return false;
    for (const Field &f : fixedFields())
        if (!f.read(state, fields[f.index]))
            return false;
    qsizetype at = FixedFieldCount;
    for (const ListSection &l : Lists) {
        // A whole number of the fields left, checked before it becomes an index.
        const auto count = decimalNumber(fields[l.countField]);
        if (!count || *count < 0 || *count > double(fields.size() - at) || *count != std::floor(*count))
            return false;
        const qsizetype n = qsizetype(*count);
        const QStringList entries = fields.mid(at, n);
        for (const QString &entry : entries)
            if (!l.accepts(entry))
                return false;
        *l.set(state) = entries;
        at += n;
    }
    // Nothing stands after the last list entry.
    for (; at < fields.size(); ++at)
        if (!fields[at].isEmpty())
            return false;
    return true;
}

} // namespace core::saves

namespace core {

namespace {

// Entries the four saved lists may hold together, after the fixed fields.
constexpr int ListRoom = saves::FieldCapacity - saves::FixedFieldCount;

// Entries the address list, the search categories and the online shop's goods hold, with
// those the rules can still add: a page's address once, a chat's category once, an
// extension's goods once.
int otherListsCeiling(const Online &o)
{
    int n = int(o.addresses.size() + o.searchCategories.size() + o.shopGoods.size());
    for (int i = 1; i < PageCount; ++i)
        n += o.addresses.contains(Browser::address(Page(i))) ? 0 : 1;
    for (const QString &c : Story::addedCategories())
        n += o.searchCategories.contains(c) ? 0 : 1;
    for (int e = 1; e <= 2; ++e)
        n += o.shopRestock[size_t(e - 1)] ? 0 : NetShop::restockRows(e);
    return n;
}

} // namespace

int Game::partsRoom() const { return std::max(0, ListRoom - otherListsCeiling(m_state.online)); }

bool Game::savedListsFull() const
{
    qsizetype entries = 0;
    for (const saves::ListSection &l : saves::Lists)
        entries += l.get(m_state)->size();
    return entries >= ListRoom;
}

} // namespace core
