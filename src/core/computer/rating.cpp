/*
 * Turns a computer's configuration into its power rating in twips. For a desktop, each fitted
 * part's caption is looked up by exact name in a fixed table and the values are summed. The
 * processor and memory values are also shifted by the applied bus, voltage and memory timing
 * settings. A notebook replaces all of that with its own row plus bus, voltage and timing bonuses.
 * rate picks the path by whether a notebook is fitted, then derives whole points from the total.
 */
#include "rating.h"

#include "../text.h"

#include <QHash>
#include <cmath>
#include <initializer_list>

namespace core {

namespace {

// An inclusive range from lo to hi that maps any value inside it to value.
struct Band {
    int lo, hi, value;
};

// Scans in listed order and returns the value of the first band that holds x, so where bands
// overlap the earlier one wins. When none matches, including for an empty list, otherwise is
// returned.
int firstBand(std::initializer_list<Band> bands, int x, int otherwise)
{
    for (const Band &b : bands)
        if (x >= b.lo && x <= b.hi)
            return b.value;
    return otherwise;
}

// A processor: its base value, the bus bands that replace it and the voltage bands (in
// hundredths of a volt) that add to it.
int cpuValue(const QString &name, int fsb, int cv)
{
    struct Cpu {
        const char *name;
        int base;
        std::initializer_list<Band> bus;
        std::initializer_list<Band> volts;
    };
    // A bus inside a bus band replaces base, and a bus outside every band keeps base; the voltage
    // band is added on top. Example: Pentium IV-3400 at a bus of 860 and 2.00 V (cv 200) gives
    // 3356 + 70 = 3426.
    static const Cpu table[] = {
        {"Pentium IV-3400", 3300, {{801, 850, 3330}, {851, 900, 3356}},
         {{160, 195, 50}, {196, 229, 70}, {230, 250, 100}}},
        {"Pentium IV-3000", 2800, {{801, 830, 2830}, {831, 850, 2850}},
         {{160, 180, 30}, {181, 200, 50}, {200, 210, 70}, {211, 240, 100}}},
        {"Pentium IV-2600", 2400, {{580, 630, 2430}, {631, 700, 2450}},
         {{160, 180, 30}, {181, 200, 50}, {200, 210, 70}, {211, 230, 100}}},
        {"Celeron-2800", 2000, {{570, 620, 2040}, {621, 660, 2080}, {661, 700, 2100}},
         {{150, 160, 40}, {161, 180, 70}, {181, 200, 100}}},
        {"AthlonXP 3200+", 3000, {{401, 500, 3050}, {501, 600, 3080}, {601, 700, 3110}, {701, 880, 3156}},
         {{160, 199, 100}, {200, 249, 200}, {250, 280, 300}}},
        {"AthlonXP 2600+", 2500, {{350, 430, 2550}, {431, 530, 2580}, {531, 600, 2610}, {601, 663, 2650}},
         {{160, 199, 100}, {200, 249, 180}, {250, 270, 250}}},
        {"AthlonXP 2000+", 2000, {{300, 350, 2050}, {351, 390, 2080}, {391, 448, 2100}},
         {{160, 189, 100}, {190, 229, 180}, {230, 250, 250}}},
        {"Duron-1800", 1800, {{301, 330, 1850}, {331, 360, 1870}, {361, 400, 1900}},
         {{160, 179, 50}, {180, 186, 70}, {187, 190, 100}}},
        {"Pentium IV-1700", 1700, {{401, 450, 1730}, {451, 500, 1750}}, {{140, 165, 50}, {166, 190, 100}}},
        {"Celeron-1000", 1300, {{101, 150, 1330}, {151, 200, 1350}}, {{140, 160, 50}, {161, 180, 100}}},
        {"Pentium III-500", 900, {{101, 150, 930}, {151, 200, 950}}, {{140, 145, 30}, {146, 160, 50}}},
        {"VIA C3-733", 500, {{140, 150, 520}}, {{150, 160, 30}}},
        {"AthlonXP 1900+", 1500, {{280, 300, 1530}, {330, 350, 1550}, {351, 500, 1580}},
         {{160, 199, 30}, {200, 230, 50}, {231, 260, 100}}},
        {"AthlonXP 1800+", 1200, {{280, 300, 1250}, {330, 350, 1280}, {351, 500, 1300}},
         {{160, 199, 30}, {200, 220, 50}, {221, 255, 100}}},
        {"AthlonXP 1700+", 900, {{280, 300, 950}, {330, 350, 980}, {351, 500, 1010}},
         {{160, 199, 30}, {200, 220, 50}, {221, 250, 100}}},
        {"Duron-1000", 500, {{230, 260, 530}, {261, 300, 550}}, {{140, 145, 30}, {146, 160, 50}}},
        {"486-ой", 0, {}, {{139, 145, 50}}},
    };
    // Names are compared exactly against the UTF-8 captions, so an unlisted processor or an empty
    // slot rates 0, not a base value.
    for (const Cpu &c : table)
        if (name == QString::fromUtf8(c.name))
            return firstBand(c.bus, fsb, c.base) + firstBand(c.volts, cv, 0);
    return 0;
}

// Exact-name lookup shared by the video, monitor, board and sound slots; an unknown or empty
// caption gives 0.
int valueOf(const QString &name, std::initializer_list<std::pair<const char *, int>> table)
{
    for (const auto &[n, v] : table)
        if (name == QString::fromUtf8(n))
            return v;
    return 0;
}

// Scores the applied timings by their sum: 13 gives b, 14 to 16 gives a, 18 to 20 costs 200, 21 or
// 22 costs 400, and any other sum adds nothing. The starting timings 3, 3, 8, 3 sum to 17 and
// leave a module's value as it is.
int ramTimingBonus(const Computer &c, int a, int b)
{
    const int s = c.ramTiming[0] + c.ramTiming[1] + c.ramTiming[2] + c.ramTiming[3];
    if (s == 13)
        return b;
    if (s >= 14 && s <= 16)
        return a;
    if (s >= 18 && s <= 20)
        return -200;
    if (s == 21 || s == 22)
        return -400;
    return 0;
}

int memoryValue(const Computer &c, const QString &name)
{
    struct Module {
        const char *name;
        int c, a, b;
    };
    static const Module table[] = {
        {"1гб ОЗУ", 450, 300, 414},        {"512мб ОЗУ", 400, 250, 350},
        {"256мб ОЗУ", 350, 200, 300},      {"128мб ОЗУ", 300, 180, 280},
        {"64мб (noname)", 250, 130, 230},  {"32мб (noname)", 200, 100, 200},
        {"16мб (noname)", 100, 100, 150},  {"8мб (noname)", 0, 0, 50},
    };
    // The result is floored at zero, so a penalty can take a small module down to 0 but never
    // below: 8мб with timings summing to 18 gives max(0, 0 - 200) = 0.
    for (const Module &m : table)
        if (name == QString::fromUtf8(m.name))
            return std::max(0, m.c + ramTimingBonus(c, m.a, m.b));
    return 0;
}

// Adds a fixed 15 to the processor, video, monitor, board, memory and sound values; 15 is also the
// figure an empty rating starts from.
int desktopTotal(const Computer &c)
{
    const auto &p = c.parts;
    const int fsb = c.cpuFsb;
    const int cv = centivolts(c.cpuVoltage);
    int total = cpuValue(p[slot::Cpu], fsb, cv) + 15;
    total += valueOf(p[slot::Video], {{"Radeon 9800XT", 1152}, {"GeForce 5950 Ultra", 900},
                                      {"Matrox Parhelia", 700}, {"Xabre 600", 500},
                                      {"GeForce 5200SE (noname)", 400}, {"Radeon 9200 SE (noname)", 300},
                                      {"GeForce 2MX (noname)", 200}});
    total += valueOf(p[slot::Monitor], {{"23' ЖК", 576}, {"19' ЖК", 500}, {"17' ЖК", 450}, {"15' ЖК", 400},
                                        {"23' ЭЛТ", 300}, {"19' ЭЛТ", 200}, {"17' ЭЛТ", 100},
                                        {"15' ЭЛТ", 50}});
    total += valueOf(p[slot::Board], {{"Abit IC7-G", 2304}, {"Chaintech CT-7NJS", 2304},
                                      {"Gigabyte GA-8SIMLH", 1700}, {"Epox EP-8K9A", 1700},
                                      {"Asus P4P800", 1300}, {"Iwill K7S3-N", 1300}, {"DFI NS36-TL", 800},
                                      {"Albatron LX400-8X", 700}, {"Gigabyte GA-7VAXP", 400},
                                      {"Asus i430FX", 200}});
    // Each memory slot is rated on its own, so the timing bonus or penalty counts once per fitted
    // module.
    for (int i = slot::Ram1; i <= slot::Ram4; ++i)
        total += memoryValue(c, p[size_t(i)]);
    total += valueOf(p[slot::Sound], {{"Aureon Space", 576}, {"Creative Audigy 2", 450},
                                      {"M-Audio Sonica", 375}, {"ST Audio Media", 300},
                                      {"44КГЦ (noname)", 200}, {"22КГЦ (noname)", 150},
                                      {"Mono 16КГЦ (noname)", 100}});
    return total;
}

int notebookFsbBonus(int fsb)
{
    return firstBand({{400, 430, 0}, {431, 450, 50}, {451, 480, 70}, {481, 500, 100}}, fsb, 0);
}

int notebookVoltageBonus(int cv)
{
    return firstBand({{135, 159, 0}, {160, 179, 50}, {180, 186, 70}, {187, 190, 100}}, cv, 0);
}

// The modem and drive shown for a notebook come from its row here, not from the desktop slots.
void rateNotebook(const Computer &c, PowerRating &r)
{
    struct Notebook {
        const char *name;
        int base, a, b;
        const char *modem, *drive;
    };
    static const Notebook table[] = {
        {"Toshiba Satellite 1955-S803", 10080, 200, 250, "Ст. модем 36.6", "DVD-RW"},
        {"Sony VAIO PCG-GRV550", 8640, 150, 200, "Ст. модем 28.8", "DVD-Rom 52x"},
        {"TOSHIBA Satellite 5200-801", 8640, 150, 200, "Ст. модем 56K", "DVD-RW"},
        {"ACER TM533LС", 7200, 150, 200, "Ст. модем 36.6", "DVD-Rom 52x"},
        {"SONY VAIO PCG-NV200", 7200, 100, 150, "Ст. модем 28.8", "DVD-RW"},
        {"ACER TM233LС", 5760, 100, 150, "Ст. модем 14.4", "CD-Rom 52x"},
        {"IBM ThinkPad T23", 4320, 50, 100, "Lucent Win 36.6", "CD-Rom 52x"},
        {"COMPAQ Armada 1750", 1440, 25, 50, "Modem 28.8 (Noname)", "CD-Rom 52x"},
    };
    const int fsb = c.cpuFsb;
    const int cv = centivolts(c.cpuVoltage);
    for (const Notebook &n : table) {
        if (c.notebook != QString::fromUtf8(n.name))
            continue;
        int fsbBonus, voltBonus;
        // Two rows are told apart by their base value and get their own bus and voltage bands, set
        // in lower ranges than the shared ones.
        if (n.base == 4320) {
            fsbBonus = firstBand({{50, 80, 0}, {81, 100, 25}, {101, 150, 50}, {151, 200, 100}}, fsb, 0);
            voltBonus = firstBand({{135, 146, 25}, {147, 157, 50}, {158, 159, 80}}, cv, 0);
        } else if (n.base == 1440) {
            fsbBonus = firstBand({{25, 50, 0}, {51, 70, 25}, {71, 100, 50}}, fsb, 0);
            voltBonus = firstBand({{135, 140, 0}, {144, 145, 30}}, cv, 0);
        } else {
            fsbBonus = notebookFsbBonus(fsb);
            voltBonus = notebookVoltageBonus(cv);
        }
        // Example: the first row at a bus of 460, 1.70 V and timings summing to 13 gives 10080 +
        // 15 + 70 + 50 + 250 = 10465.
        r.total = n.base + 15 + fsbBonus + voltBonus + ramTimingBonus(c, n.a, n.b);
        r.modem = QString::fromUtf8(n.modem);
        r.drive = QString::fromUtf8(n.drive);
        return;
    }
    // An unknown notebook leaves drive and modem unset and rates only the base 15.
    r.total = 15;
}

} // namespace

// Scales to hundredths and rounds rather than truncates, so a voltage built from 0.03 steps whose
// double lands a hair below a hundredth still maps to it; 1.35 gives 135.
int centivolts(double volts) { return satInt(satRound(volts * 100)); }

PowerRating rate(const Computer &c)
{
    PowerRating r;
    // An empty notebook name means the desktop is rated, and its drive and modem captions are
    // passed on as they stand in the slots.
    if (c.notebook.isEmpty()) {
        r.total = desktopTotal(c);
        r.drive = c.parts[slot::Drive];
        r.modem = c.parts[slot::Modem];
    } else {
        rateNotebook(c, r);
    }
    // Whole points are total divided by 1440, truncated and held to 0..8: 10465 gives 7, a total
    // under 1440 gives 0, and anything from 11520 up gives 8.
    r.points = std::clamp(r.total / TwipsPerPoint, 0, 8);
    return r;
}

// Picks the Russian plural form: 1 takes балл, 2 to 4 take балла, and 0 and 5 to 8, the rest of
// rate's range, take баллов.
QString pointsText(int points)
{
    if (points == 1)
        return QStringLiteral("1 балл");
    if (points >= 2 && points <= 4)
        return QString::number(points) + QStringLiteral(" балла");
    return QString::number(points) + QStringLiteral(" баллов");
}

} // namespace core
