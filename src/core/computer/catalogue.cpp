/*
 * Holds the computer window's fixed goods table and the lookups over it. The table is built once
 * on first use, and a good is identified everywhere by its name or by its position in the table.
 * Positions from FirstNotebook up to CatalogueSize are the notebooks; the earlier positions are
 * desktop parts. The start computer's parts are not in the table: they live in a separate small
 * table with their own sale values. tagOf merges both tables with the tagged empty-slot captions.
 * The remaining helpers turn an index into a price or description text, or a slot number into its
 * empty caption.
 */
#include "catalogue.h"

#include "../game.h"
#include "../text.h"

namespace core {

namespace {

// Turns a UTF-8 literal into a QString so the Cyrillic text survives; every helper here builds its
// strings through it.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// Builds a processor's description lines: core, clock, bus and socket. A null core drops the first
// line, so the Pentium III-500 entry gets three lines instead of four.
QStringList cpu(const char *core, int clock, int bus, const char *socket)
{
    QStringList l;
    if (core)
        l << s("Ядро - ") + s(core);
    l << s("Тактовая частота - ") + num(clock) + s(" МГц");
    l << s("Системная шина - ") + num(bus) + s(" Мгц");
    l << s("Тип разьёма - ") + s(socket);
    return l;
}

// Converts a braced list of UTF-8 literals into description lines, keeping their order.
QStringList lines(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *t : l)
        out << s(t);
    return out;
}

// Description lines shared by several entries below, so the identical text is written only once.
const char *const P4Cpus = "Процессоры - Pentium IV, Celeron (с шиной 800, 533 и 400Мгц)";
const char *const AthlonCpus = "Процессоры - Athlon XP (из магазинов) и Duron (из магазинов)";
const char *const Crt = "Тип - электронно-лучевая трубка";
const char *const Lcd = "Тип - Жидко-кристаллический";
const char *const Rpm7200 = "Скорость - 7200 об./мин.";

// The row order is the index that zena, aboutText, notebookPicture, isNotebook and
// Computers::capacityHalves rely on. Notebooks must stay last, after every desktop part, because
// isNotebook only compares an index with FirstNotebook. Notebooks get an empty tag, so tagOf never
// returns a catalogue tag for them.
QList<Good> makeCatalogue()
{
    // Short aliases for the basement flag so each row stays compact: B marks a basement good, T a
    // town-shop good.
    const bool B = true, T = false;
    return {
        {s("Pentium IV-1700"), s("p3"), 4000, B, cpu("Willamette", 1700, 400, "Socket 478")},
        {s("Celeron-1000"), s("p1"), 3000, B, cpu("Tualatin", 1000, 100, "Socket 370")},
        {s("Pentium III-500"), s("p1"), 1400, B, cpu(nullptr, 500, 100, "Socket 370")},
        {s("VIA C3-733"), s("p1"), 1000, B, cpu("Samuel 2", 733, 133, "Socket 370")},
        {s("AthlonXP 1900+"), s("p2"), 3000, B, cpu("Thoroughbred-B", 1600, 266, "Socket A")},
        {s("AthlonXP 1800+"), s("p2"), 2500, B, cpu("Thoroughbred-B", 1530, 266, "Socket A")},
        {s("AthlonXP 1700+"), s("p2"), 2000, B, cpu("Thoroughbred-B", 1470, 266, "Socket A")},
        {s("Duron-1000"), s("p2"), 1200, B, cpu("Morgan", 1000, 200, "Socket A")},
        {s("Asus i430FX"), s("m111"), 1100, B,
         lines({"Чипсет - i430FX (Произв. = 20%)", "Процессоры - с Socket 370", "Память - 133Мгц (DIMM DDR)",
                "Формфактор - AT"})},
        {s("Gigabyte GA-7VAXP"), s("m211"), 2000, B,
         lines({"Чипсет - VIA Apollo KT400 (Произв. = 60%)",
                "Процессоры - Athlon XP (из подвала) и Duron (из подвала)", "Память - 133Мгц (DIMM DDR)",
                "Формфактор - AT"})},
        {s("Винт на 20 GB"), s("k1"), 2000, B, lines({"Объём - 20гб", Rpm7200})},
        {s("Винт на 5 GB"), s("k1"), 900, B, lines({"Объём - 5гб", "Скорость - 5400 об./мин."})},
        {s("Radeon 9200 SE (noname)"), s("v1"), 2500, B,
         lines({"Чипсет - Radeon 9200", "Тактовая частота - 200Мгц", "Чипы памяти - 128мб DDR"})},
        {s("GeForce 5200SE (noname)"), s("v1"), 2000, B,
         lines({"Чипсет - GeForce FX 5200 SE", "Тактовая частота - 250Мгц", "Чипы памяти - 64мб DDR"})},
        {s("GeForce 2MX (noname)"), s("v1"), 1000, B,
         lines({"Чипсет - GeForce 2MX", "Тактовая частота - 100Мгц", "Чипы памяти - 64мб DDR"})},
        {s("23' ЭЛТ"), s("n1"), 5000, B, lines({"Диагональ - 23 дюймов", Crt})},
        {s("19' ЭЛТ"), s("n1"), 4000, B, lines({"Диагональ - 19 дюймов", Crt})},
        {s("17' ЭЛТ"), s("n1"), 3000, B, lines({"Диагональ - 17 дюймов", Crt})},
        {s("15' ЭЛТ"), s("n1"), 2000, B, lines({"Диагональ - 15 дюймов", Crt})},
        {s("64мб (noname)"), s("r1"), 2000, B,
         lines({"Объём - 64мб", "Пропускная способность - 133Мгц", "Тип - DIMM DDR"})},
        {s("32мб (noname)"), s("r1"), 1000, B,
         lines({"Объём - 32мб", "Пропускная способность - 133Мгц", "Тип - DIMM DDR"})},
        {s("16мб (noname)"), s("r1"), 750, B,
         lines({"Объём - 16мб", "Пропускная способность - 133Мгц", "Тип - DIMM DDR"})},
        {s("44КГЦ (noname)"), s("a1"), 1300, B, lines({"Поддерживает акустику: 2.1"})},
        {s("22КГЦ (noname)"), s("a1"), 1000, B, lines({"Поддерживает акустику: 2.0"})},
        {s("Mono 16КГЦ (noname)"), s("a1"), 800, B, lines({"Слушать через наушники"})},
        {s("Modem 28.8 (Noname)"), s("d1"), 2500, B, lines({"Тип - внутренний (PCI)", "Скорость - 28.8"})},
        {s("Modem 14.4 (Noname)"), s("d1"), 1300, B, lines({"Тип - внутренний (PCI)", "Скорость - 14.4"})},
        {s("CD-Rom 36x"), s("i1"), 2000, B, lines({"Скорость - 36х"})},
        {s("CD-Rom 20x"), s("i1"), 1100, B, lines({"Скорость - 20х"})},
        {s("CD-Rom 5x"), s("i1"), 700, B, lines({"Скорость - 5x"})},
        // The town shops.
        {s("Pentium IV-3400"), s("p3"), 11000, T, cpu("Prescott", 3400, 800, "Socket 478")},
        {s("Pentium IV-3000"), s("p3"), 9000, T, cpu("Northwood B", 3000, 800, "Socket 478")},
        {s("Pentium IV-2600"), s("p3"), 7000, T, cpu("Northwood", 2600, 533, "Socket 478")},
        {s("Celeron-2800"), s("p3"), 5000, T, cpu("Prescott", 2800, 533, "Socket 478")},
        {s("AthlonXP 3200+"), s("p4"), 8000, T, cpu("Barton", 2200, 400, "Socket A")},
        {s("AthlonXP 2600+"), s("p4"), 6500, T, cpu("Barton", 1920, 333, "Socket A")},
        {s("AthlonXP 2000+"), s("p4"), 5000, T, cpu("Thorton", 1670, 266, "Socket A")},
        {s("Duron-1800"), s("p4"), 4300, T, cpu("Morgan", 1800, 266, "Socket A")},
        {s("Abit IC7-G"), s("m332"), 6000, T,
         lines({"Чипсет - i875P (Произв. = 100%!)", P4Cpus, "Память - 400Мгц (DDR)", "Формфактор - ATX"})},
        {s("Gigabyte GA-8SIMLH"), s("m333"), 4500, T,
         lines({"Чипсет - SiS 651 (Произв. = 80%)", P4Cpus, "Память - 400Мгц (DDR)", "Формфактор - microATX"})},
        {s("Asus P4P800"), s("m332"), 5000, T,
         lines({"Чипсет - i865PE (Произв. = 90%)", P4Cpus, "Память - 400Мгц (DDR)", "Формфактор - ATX"})},
        {s("DFI NS36-TL"), s("m323"), 4500, T,
         lines({"Чипсет - SiS 651 (Произв. = 80%)", P4Cpus, "Память - 266Мгц (DDR)", "Формфактор - microATX"})},
        {s("Chaintech CT-7NJS"), s("m432"), 4000, T,
         lines({"Чипсет - nForce 2 (Произв. = 70%)", AthlonCpus, "Память - 400Мгц (DDR)", "Формфактор - ATX"})},
        {s("Epox EP-8K9A"), s("m432"), 3500, T,
         lines({"Чипсет - VIA KT400 (Произв. = 60%)", AthlonCpus, "Память - 400Мгц (DDR)", "Формфактор - ATX"})},
        {s("Iwill K7S3-N"), s("m422"), 3000, T,
         lines({"Чипсет - SiS 748 (Произв. = 50%)", AthlonCpus, "Память - 266Мгц (DDR)", "Формфактор - ATX"})},
        {s("Albatron LX400-8X"), s("m423"), 3500, T,
         lines({"Чипсет - VIA KT400 (Произв. = 60%)", AthlonCpus, "Память - 266Мгц (DDR)",
                "Формфактор - microATX"})},
        {s("Корпус ATX"), s("x1"), 4000, T, lines({"Формфактор - ATX"})},
        {s("Корпус microATX"), s("x1"), 3000, T, lines({"Формфактор - microATX"})},
        {s("Винт на 100 GB"), s("k1"), 4000, T, lines({"Объём - 100гб", Rpm7200})},
        {s("Винт на 80 GB"), s("k1"), 3500, T, lines({"Объём - 80гб", Rpm7200})},
        {s("Винт на 50 GB"), s("k1"), 3000, T, lines({"Объём - 50гб", Rpm7200})},
        {s("Radeon 9800XT"), s("v1"), 11000, T,
         lines({"Чипсет - Radeon 9800XT (R360)", "Тактовая частота - 450Мгц", "Чипы памяти - 256мб DDR"})},
        {s("GeForce 5950 Ultra"), s("v1"), 6000, T,
         lines({"Чипсет - GeForce FX 5950 Ultra (NV38)", "Тактовая частота - 450Мгц", "Чипы памяти - 256мб DDR"})},
        {s("Matrox Parhelia"), s("v1"), 4000, T,
         lines({"Чипсет - Parhelia Retail", "Тактовая частота - 220Мгц", "Чипы памяти - 128мб DDR"})},
        {s("Xabre 600"), s("v1"), 3000, T,
         lines({"Чипсет - Xabre 600 (Xabre)", "Тактовая частота - 300Мгц", "Чипы памяти - 64мб DDR"})},
        {s("23' ЖК"), s("n1"), 9000, T, lines({"Диагональ - 23 дюймов", Lcd})},
        {s("19' ЖК"), s("n1"), 7500, T, lines({"Диагональ - 19 дюймов", Lcd})},
        {s("17' ЖК"), s("n1"), 6000, T, lines({"Диагональ - 17 дюймов", Lcd})},
        {s("15' ЖК"), s("n1"), 4500, T, lines({"Диагональ - 15 дюймов", Lcd})},
        {s("1гб ОЗУ"), s("r3"), 5500, T, lines({"Объём - 1гб", "Пропускная способность - 400Мгц", "Тип - DDR"})},
        {s("512мб ОЗУ"), s("r3"), 4500, T,
         lines({"Объём - 512мб", "Пропускная способность - 400Мгц", "Тип - DDR"})},
        {s("256мб ОЗУ"), s("r3"), 3000, T,
         lines({"Объём - 256мб", "Пропускная способность - 400Мгц", "Тип - DDR"})},
        {s("128мб ОЗУ"), s("r2"), 2500, T,
         lines({"Объём - 128мб", "Пропускная способность - 266Мгц", "Тип - DDR"})},
        {s("Aureon Space"), s("a1"), 4000, T, lines({"Поддерживает акустику - 7.1"})},
        {s("Creative Audigy 2"), s("a1"), 3300, T, lines({"Поддерживает акустику - 7.1"})},
        {s("M-Audio Sonica"), s("a1"), 2500, T, lines({"Поддерживает акустику - 7.1"})},
        {s("ST Audio Media"), s("a1"), 2000, T, lines({"Поддерживает акустику - 7.1"})},
        {s("U.S. Robotics ADSL"), s("d1"), 16000, T, lines({"Тип - внешний (ADSL модем)", "Скорость - много"})},
        {s("Zyxel Omni 56K Pro"), s("d1"), 7000, T, lines({"Тип - внешний (USB)", "Скорость - 56К"})},
        {s("Lucent Win 36.6"), s("d1"), 4000, T, lines({"Тип - внутренний (PCI)", "Скорость - 36.6"})},
        {s("DVD-RW"), s("i1"), 7000, T,
         lines({"Скорость чтения CD, CD-R, CD-RW - 52х", "Скорость записи DVD-RW, DVD+RW - 8x"})},
        {s("DVD-Rom 52x"), s("i1"), 3000, T,
         lines({"Скорость чтения CD - 52х", "Скорость чтения DVD-R, DVD+R, DVD-RW, DVD+RW - 24х"})},
        {s("CD-Rom 52x"), s("i1"), 2500, T, lines({"Скорость чтения - 52х"})},
        // Notebooks; "С" closing the two ACER names is Cyrillic.
        {s("Toshiba Satellite 1955-S803"), QString(), 51000, T,
         lines({"Проц - Pentium IV 2500 Мгц, производильность - 7 ед.", "Память - 512мб",
                "Винчестер - 120гб, DVD-RW", "Модем - 36.6", "Видяха - Geforce4 440Go 64Mb"})},
        {s("Sony VAIO PCG-GRV550"), QString(), 36000, T,
         lines({"Проц - Pentium IV 2400 Мгц, производильность - 6 ед.", "Память - 512мб",
                "Винчестер - 80гб, DVD-ROM", "Модем - 28.8", "Видяха - ATI Rage Mobility 7500 32Mb"})},
        {s("TOSHIBA Satellite 5200-801"), QString(), 31000, T,
         lines({"Проц - Pentium IV 2000 Мгц, производильность - 6 ед.", "Память - 512мб",
                "Винчестер - 120гб, DVD-RW", "Модем - 56K", "Видяха - Geforce4 440Go 64Mb"})},
        {s("ACER TM533LС"), QString(), 26000, T,
         lines({"Проц - Pentium IV 2000 Мгц, производильность - 5 ед.", "Память - 512мб",
                "Винчестер - 80гб, DVD-ROM", "Модем - 36.6", "Видяха - встроенная 64мб"})},
        {s("SONY VAIO PCG-NV200"), QString(), 26000, T,
         lines({"Проц - Pentium IV 1800 Мгц, производильность - 5 ед.", "Память - 512мб",
                "Винчестер - 80гб, DVD-RW", "Модем - 28.8", "Видяха - ATI Rage Mobility 7500 32Mb"})},
        {s("ACER TM233LС"), QString(), 21000, T,
         lines({"Проц - Celeron 2000 Мгц, производильность - 4 ед.", "Память - 256мб",
                "Винчестер - 80гб, CD-Rom 52x", "Модем - 14.4", "Видяха - встроенная 32мб"})},
        {s("IBM ThinkPad T23"), QString(), 11000, B,
         lines({"Проц - Pentium III 1000 Мгц, производильность - 3 ед.", "Память - 128мб",
                "Винчестер - 60гб, CD-Rom 52x", "Модем - 36.6", "Видяха - S3 Savage 16Mb"})},
        {s("COMPAQ Armada 1750"), QString(), 6000, B,
         lines({"Проц - Pentium II 366 Мгц, производильность - 1 ед.", "Память - 128мб",
                "Винчестер - 60гб, CD-Rom 52x", "Модем - 28.8", "Видяха - SVGA 4мб"})},
    };
}

// The start computer's parts. Each carries the value it sells for, used by Computers::saleValue in
// place of half a catalogue price. For example, the 486 sells for 100.
const QList<StartPart> &startParts()
{
    // Function-local static, built once. startPart hands out pointers into it, and those pointers
    // stay valid for the rest of the run.
    static const QList<StartPart> table = {
        {s("486-ой"), 100, lines({"Тактовая частота - 50 МГц"})},
        {s("Неизв. мать"), 200,
         lines({"Неизв. чипсет (Произв. = 10%)", "Процессоры - с Socket 370", "Память - 133Мгц (DIMM DDR)",
                "Формфактор - AT"})},
        {s("13' ЭЛТ"), 800, lines({"Диагональ - 13 дюймов", Crt})},
        {s("Неизв. видяха"), 300, lines({"Память - 512кб"})},
        {s("8мб (noname)"), 100, lines({"Объём - 8мб", "Тип - DIMM DDR"})},
        {s("Винт на 500мб"), 500, lines({"Объём - 500мб", "Скорость - 4200 об./мин."})},
        {s("Корпус AT"), 200, lines({"Формфактор - AT"})},
    };
    return table;
}

} // namespace

// Built on the first call and kept for the whole run, so the returned reference never dangles.
const QList<Good> &catalogue()
{
    static const QList<Good> table = makeCatalogue();
    return table;
}

// An out-of-range index gives 0. This makes the -1 that catalogueIndex returns for an unknown name
// count as a free good, e.g. zena(catalogueIndex("x")) is 0.
qint64 zena(int index)
{
    if (index < 0 || index >= CatalogueSize)
        return 0;
    return catalogue()[index].price;
}

// Linear scan in table order: the first equal name wins, and -1 is returned when none matches.
int catalogueIndex(const QString &name)
{
    const QList<Good> &c = catalogue();
    for (int i = 0; i < c.size(); ++i)
        if (c[i].name == name)
            return i;
    return -1;
}

// Works only because notebooks occupy the tail of the table. An unknown name gives -1 and so is
// never a notebook.
bool isNotebook(const QString &name) { return catalogueIndex(name) >= FirstNotebook; }

// Indexed by slot number. Both disk slots share one caption, and so do all four memory slots, so a
// caption alone does not tell which slot it came from. Any slot outside 0..SlotCount-1 gives an
// empty string.
QString emptySlot(int slot)
{
    static const char *const empty[SlotCount] = {
        "Процессор (нет)", "Монитор (нет)", "Видяха (нет)", "Винт (нет)",   "Винт (нет)",
        "Привод (нет)",    "Мать (нет)",    "Память (нет)", "Память (нет)", "Память (нет)",
        "Память (нет)",    "Аудио (нет)",   "Модем (нет)",  "Корпус (нет)"};
    return slot >= 0 && slot < SlotCount ? s(empty[slot]) : QString();
}

// True when the caption matches the empty text of any slot, not only of the slot it sits in. For
// example, "Винт (нет)" counts as empty wherever it appears.
bool isEmptyCaption(const QString &caption)
{
    for (int i = 0; i < SlotCount; ++i)
        if (caption == emptySlot(i))
            return true;
    return false;
}

// Adds, with saturation, the price of every desktop entry bearing this name. With unique names the
// result equals that one entry's price. Notebooks, start parts and empty captions give 0.
qint64 Game::desktopPartPrice(const QString &part) const
{
    qint64 value = 0;
    for (int j = 0; j < FirstNotebook; ++j)
        if (part == catalogue()[j].name)
            value = satAdd(value, zena(j));
    return value;
}

// Every slot starts with its empty caption, and then seven are filled with start parts. Disk2,
// Drive, Ram2..Ram4, Sound and Modem stay empty.
std::array<QString, SlotCount> startSlots()
{
    std::array<QString, SlotCount> a;
    for (int i = 0; i < SlotCount; ++i)
        a[size_t(i)] = emptySlot(i);
    a[slot::Cpu] = s("486-ой");
    a[slot::Monitor] = s("13' ЭЛТ");
    a[slot::Video] = s("Неизв. видяха");
    a[slot::Disk1] = s("Винт на 500мб");
    a[slot::Board] = s("Неизв. мать");
    a[slot::Ram1] = s("8мб (noname)");
    a[slot::Case] = s("Корпус AT");
    return a;
}

QString tagOf(const QString &name)
{
    // The last equal button wins; the names are unique, so the first is the same.
    const int i = catalogueIndex(name);
    // Only desktop parts take their tag from the table. Notebooks fall through to the fixed list,
    // do not match it, and end with an empty tag.
    if (i >= 0 && i < FirstNotebook)
        return catalogue()[i].tag;
    // Tags for the start parts and for four empty captions. Giving the empty drive, sound, disk
    // and modem slots a tag makes Computers::fitDesktopPart handle them through its replace path.
    // Every other empty caption has no tag and takes the empty-slot path.
    static const QList<std::pair<QString, QString>> fixed = {
        {s("486-ой"), s("p1")},       {s("Неизв. мать"), s("m111")},  {s("13' ЭЛТ"), s("n1")},
        {s("Неизв. видяха"), s("v1")}, {s("8мб (noname)"), s("r1")},  {s("Винт на 500мб"), s("k1")},
        {s("Корпус AT"), s("x1")},    {s("Привод (нет)"), s("i1")},  {s("Аудио (нет)"), s("a1")},
        {s("Винт (нет)"), s("k1")},   {s("Модем (нет)"), s("d1")}};
    for (const auto &f : fixed)
        if (f.first == name)
            return f.second;
    return QString();
}

const StartPart *startPart(const QString &name)
{
    for (const StartPart &p : startParts())
        if (p.name == name)
            return &p;
    return nullptr;
}

// Picture name for a notebook by table index. Indices 77 and 78 reuse the pictures of 75 and 76;
// any other index, including -1 for an unknown name, gives an empty string.
QString notebookPicture(const QString &name)
{
    switch (catalogueIndex(name)) {
    case 73: return s("Nb73");
    case 74: return s("Nb74");
    case 75: case 77: return s("Nb75");
    case 76: case 78: return s("Nb76");
    case 79: return s("Nb79");
    case 80: return s("Nb80");
    default: return QString();
    }
}

// Joins the description lines with CR LF; an index outside the table gives an empty string.
QString aboutText(int index)
{
    if (index < 0 || index >= CatalogueSize)
        return QString();
    return catalogue()[index].about.join(QStringLiteral("\r\n"));
}

// Text for a price paid in full at once.
QString cashPriceText(qint64 price) { return num(price) + s(" рублей сразу"); }

// Shows one fifth of the price for the first payment and for each of the five daily payments.
// Integer division drops the remainder: a price of 4000 shows 800, and so does 4001.
QString creditPriceText(qint64 price)
{
    const QString x = num(price / 5);
    return x + s(" сразу + ") + x + s("/день втечение 5 дней");
}

} // namespace core
