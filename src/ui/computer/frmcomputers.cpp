/*
 * The computer window builds every widget once in its constructor and redraws all of them from the
 * core computers object in refresh, holding no game state of its own beyond widget pointers, the
 * connector frames and a map from good buttons to catalogue indices. Buttons, radio buttons, list
 * picks and clickable labels each forward to a core::Computers call. Four modes (buy, assembly,
 * overclock, notebooks) share the same main and side areas, and refresh shows only the frames of
 * the current mode. An event filter reports what the pointer is over, so the core can change the
 * description and price readouts.
 */
#include "frmcomputers.h"

#include "../art.h"
#include "../widgets.h"
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/game.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace ui {

namespace {

constexpr int Width = 780;
constexpr int Height = 560;
constexpr int HeaderHeight = 22;
// Several frames are placed on these same two rectangles and overlap; refresh keeps only those of
// the current mode visible, so the areas never show two panels at once.
const QRect MainArea(8, 64, 540, 290);
const QRect SideArea(556, 64, 216, 290);
// The schema's labels (twips / 15) inside fmeSborka, below its header.
const QRect SlotRects[16] = {{152, 32, 100, 40}, {8, 32, 103, 40},   {8, 80, 103, 40},   {8, 128, 119, 23},
                             {8, 151, 119, 23},  {8, 176, 119, 24},  {152, 120, 100, 33}, {264, 32, 135, 23},
                             {264, 55, 135, 23}, {264, 78, 135, 23}, {264, 101, 135, 23}, {264, 144, 143, 24},
                             {264, 176, 143, 24}, {408, 24, 117, 24}, {152, 152, 100, 48}, {152, 80, 100, 40}};
// The outline drawn around the board slot: from y 80 to 200 it encloses the north bridge label
// (80..120), slot 6 (120..153) and the south bridge label (152..200).
const QRect BoardArea(152, 80, 100, 120);
// Moves schema coordinates below fmeSborka's header band: 26 is the 22-pixel header plus 4.
const QPoint SchemaOffset(8, 26);
// The connectors: which of them, and where (x, y, length, vertical).
struct Line {
    const char *name;
    QRect rect;
};
// Thin rectangles: a height of 2 draws a horizontal connector, a width of 2 a vertical one; each
// is shifted by SchemaOffset when built.
const Line Lines[10] = {
    {"Lne4", {111, 100, 41, 2}},  {"Lne8", {127, 139, 25, 2}},  {"Lne9", {127, 162, 25, 2}},
    {"Lne10", {127, 187, 25, 2}}, {"Lne11", {58, 72, 2, 8}},    {"Lne12", {201, 72, 2, 8}},
    {"Lne13", {252, 99, 12, 2}},  {"Lne14", {252, 155, 12, 2}}, {"Lne15", {252, 187, 12, 2}},
    {"Lne16", {399, 35, 9, 2}},
};
// Each kind of part: its tab caption and its icon name. The row order is the tab order and matches
// the letters of Kinds.
const char *const Tabs[10][2] = {{"Процессоры", "PartCpu"}, {"Матери", "PartBoard"},  {"Корпуса", "PartCase"},
                                 {"Винчестеры", "PartDisk"}, {"Видяхи", "PartVideo"}, {"Мониторы", "PartMonitor"},
                                 {"Память", "PartRam"},      {"Звуковухи", "PartSound"}, {"Модемы", "PartModem"},
                                 {"Приводы", "PartDrive"}};
// The position of a tag's first letter in this string is its tab index: a tag starting with 'm'
// goes to index 1, the second tab.
const char Kinds[] = "pmxkvnradi";

// Maps a catalogue tag to its tab. An empty tag or a first letter not in Kinds falls back to 0,
// the first tab.
int tabOf(const QString &tag)
{
    const char *k = tag.isEmpty() ? nullptr : strchr(Kinds, tag.front().toLatin1());
    return k ? int(k - Kinds) : 0;
}

QString shown(QString text)
{
    // CR LF pairs are replaced before lone CRs, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

FrmComputers::FrmComputers(core::Game &game, QWidget *parent)
    : CityWindow(game, core::WindowId::Computers, parent)
{
    setObjectName(QStringLiteral("frmComputers"));
    setWindowTitle(QStringLiteral("Компьютерные дела"));
    setFixedSize(Width, Height);
    // The style rules select on dynamic properties (slot, bridge, mode, lit, section, danger,
    // good) that are set on the widgets further down.
    setWindowStyle(this, 11, frameStyle() + QStringLiteral(
        "QLabel[slot=\"true\"] { background: white; border: 1px solid #6f7f9f; color: #202040; }"
        "QLabel[bridge=\"true\"] { background: #dfe6f2; border: 1px dashed #6f7f9f; color: #405070; }"
        "QLabel[mode=\"true\"] { color: #0a246a; font-weight: bold; padding: 2px 6px; border: 1px solid transparent; }"
        "QLabel[mode=\"true\"][lit=\"true\"] { background: white; border: 1px solid #6f7f9f; }"
        "#Shp3 { border: 2px solid #d02020; background: transparent; }"
        "QFrame[line=\"true\"] { background: #405070; }"
        "#shp2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7fe07f, stop:1 #208020);"
        " border: 1px solid #105010; }"
        "#lblAboutD, #lblZenaD { background: white; border: 1px solid #a0aac0; padding: 3px; color: #202040; }"
        "#lblShope, #lblNoyt, #lblN, #lblRazgon { color: #202040; }"
        "#lblNone { color: #a02020; font-weight: bold; }"
        "#lblNb { font-weight: bold; color: #0a246a; }"
        "QLabel[section=\"true\"] { color: #0a246a; font-weight: bold; }"
        "QLabel[danger=\"true\"] { color: #b01010; font-weight: bold; }"
        "QListWidget { background: white; border: 1px solid #6f7f9f; }"
        "QPushButton[good=\"true\"] { text-align: left; padding-left: 4px; }"));

    // Created first, so every later sibling is stacked above it and it only receives the pointer
    // where nothing else covers it. Mouse tracking delivers MouseMove without a pressed button,
    // which the event filter needs.
    imgPrint = make<QLabel>(this, QStringLiteral("imgPrint"));
    imgPrint->setGeometry(0, 28, Width, Height - 28);
    imgPrint->setMouseTracking(true);
    imgPrint->installEventFilter(this);

    lblG = makeTitle(QStringLiteral("< Компьютерные дела >"), 28);
    const QString blanks(33, QLatin1Char(' '));
    // Pads the title with 33 spaces on each side, between the "::" marks.
    lblG->setText(QStringLiteral("::") + blanks + QStringLiteral("< Компьютерные дела >") + blanks + QStringLiteral("::"));

    const char *modes[4] = {"Режим покупки", "Режим сборки", "Разгон компа", "Ноутбуки"};
    auto *modeClicks = new Clicks(this, [this](int i) {
        // This order must match the captions in modes, because a clicked label's index picks the
        // mode. Overclock goes through enterOverclock rather than setMode.
        static const core::ComputerView::Mode mode[4] = {core::ComputerView::Buy, core::ComputerView::Assembly,
                                                         core::ComputerView::Overclock,
                                                         core::ComputerView::Notebooks};
        m_game.clickSound();
        if (mode[i] == core::ComputerView::Overclock)
            m_game.computers().enterOverclock();
        else
            m_game.computers().setMode(mode[i]);
    });
    for (int i = 0; i < 4; ++i) {
        QLabel *l = plainLabel(this, QStringLiteral("lbl%1").arg(i + 1), QString::fromUtf8(modes[i]));
        l->setProperty("mode", true);
        // Four labels 136 pixels apart; the last one starts at 416 and ends at 546, which is about
        // the right edge of MainArea at 548.
        l->setGeometry(8 + i * 136, 35, 130, 24);
        l->setAlignment(Qt::AlignCenter);
        l->setMouseTracking(true);
        // Hovering a mode label makes the event filter ask the core to highlight it.
        l->installEventFilter(this);
        modeClicks->add(l, i);
        lblMode[size_t(i)] = l;
    }

    // Where to buy.
    FmeWhere = frame(this, "FmeWhere", QStringLiteral("Где покупать"), SideArea);
    // Top to bottom the radios run Opt3, Opt1, Opt2, which is not their numbering; each one is
    // tied to its shop by its clicked handler below.
    Opt3 = make<QRadioButton>(FmeWhere, QStringLiteral("Opt3"), QStringLiteral("Соседний подвал"));
    Opt1 = make<QRadioButton>(FmeWhere, QStringLiteral("Opt1"), QStringLiteral("Кампутерный мир"));
    Opt2 = make<QRadioButton>(FmeWhere, QStringLiteral("Opt2"), QStringLiteral("КампутерЦентрКуй"));
    // Rows start at 30 and step by 24 (30, 54, 78), leaving y at 102. The shop description then
    // starts at 108 and is 290 - 102 - 12 = 176 pixels tall.
    int y = HeaderHeight + 8;
    for (QRadioButton *o : {Opt3, Opt1, Opt2}) {
        o->setGeometry(10, y, 196, 22);
        y += 24;
    }
    lblShope = caption(FmeWhere, "lblShope", QString(), {10, y + 6, 196, SideArea.height() - y - 12});
    lblShope->setWordWrap(true);
    lblShope->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks only tell the core. refresh sets the checked states again from v.shop, so the core
    // decides which radio ends up checked.
    connect(Opt3, &QRadioButton::clicked, this, [this] { m_game.computers().chooseShop(core::ComputerView::Basement); });
    connect(Opt1, &QRadioButton::clicked, this, [this] { m_game.computers().chooseShop(core::ComputerView::World); });
    connect(Opt2, &QRadioButton::clicked, this, [this] { m_game.computers().chooseShop(core::ComputerView::Centre); });

    // The catalogue: one tab a kind, in two rows, the notebooks in their own frame.
    SSTab = make<RowTabWidget>(this, QStringLiteral("SSTab"), 5);
    SSTab->setGeometry(MainArea);
    SSTab->setIconSize(QSize(18, 18));
    QList<QWidget *> pages;
    // The pages are stored in Tabs order, so pages[tabOf(tag)] finds the page for a good's kind.
    for (const auto &t : Tabs) {
        QWidget *page = new QWidget;
        SSTab->addTab(page, Art::icon(QString::fromLatin1(t[1])), QString::fromUtf8(t[0]));
        pages << page;
    }
    // Sits on the third tab, the cases; refresh shows it only when pcs.noCasesShown() says so.
    lblNone = caption(pages[2], "lblNone",
                      QStringLiteral("В нашем подвале корпусы для компьютеров не делаются!"), {16, 16, 500, 40});
    lblNone->setWordWrap(true);

    // Occupies the same MainArea as the tab widget; only one of them is visible at a time.
    fmeN = frame(this, "fmeN", QStringLiteral("Покупка ноутбуков"), MainArea);
    ptrN = make<QLabel>(fmeN, QStringLiteral("ptrN"));
    ptrN->setGeometry(366, HeaderHeight + 8, 164, 123);
    lblN = caption(fmeN, "lblN", QStringLiteral("Вот так будет выглядеть ваш ноутбук, если вы его купите"),
                   {366, HeaderHeight + 136, 164, 60});
    lblN->setWordWrap(true);
    lblN->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNoyt = caption(fmeN, "lblNoyt", QStringLiteral("Ноутбуки не нужно собирать, но они дороже и не такие мощные"),
                      {10, MainArea.height() - 52, 300, 40});
    lblNoyt->setWordWrap(true);

    const QList<core::Good> &goods = core::catalogue();
    // Goods before FirstNotebook go onto the page of their kind, with that kind's icon. The rest
    // go into the notebook frame, without an icon. cmdP holds 81 buttons, so CatalogueSize must
    // not exceed that.
    for (int i = 0; i < core::CatalogueSize; ++i) {
        const bool notebook = i >= core::FirstNotebook;
        QWidget *parent = notebook ? static_cast<QWidget *>(fmeN) : pages[tabOf(goods[i].tag)];
        // Created with an empty geometry; layOutCatalogue places the visible buttons later.
        QPushButton *b = button(parent, item("cmdP", i), goods[i].name, {});
        b->setProperty("good", true);
        if (!notebook) {
            b->setIcon(Art::icon(QString::fromLatin1(Tabs[tabOf(goods[i].tag)][1])));
            b->setIconSize(QSize(24, 24));
        }
        b->installEventFilter(this);
        // Lets the event filter turn an entered button back into its catalogue index.
        m_goods.insert(b, i);
        connect(b, &QPushButton::clicked, this, [this, i] { m_game.computers().buy(i); });
        cmdP[size_t(i)] = b;
    }

    // The schema of the computer.
    fmeSborka = frame(this, "fmeSborka", QStringLiteral("Схема вашего компьютера"), MainArea);
    // The connectors are kept in m_lines so refresh can hide them together when a notebook
    // replaces the computer.
    for (const Line &l : Lines) {
        QFrame *f = make<QFrame>(fmeSborka, QString::fromLatin1(l.name));
        f->setProperty("line", true);
        f->setGeometry(l.rect.translated(SchemaOffset));
        m_lines << f;
    }
    auto *slotClicks = new Clicks(this, [this](int i) { m_game.computers().clickSlot(i); });
    for (int i = 0; i < 16; ++i) {
        QLabel *l = plainLabel(fmeSborka, item("lblP", i));
        // Labels 14 and 15 are the two bridges and get their fixed texts below. The first
        // core::SlotCount labels get part names in refresh.
        l->setProperty(i >= 14 ? "bridge" : "slot", true);
        l->setGeometry(SlotRects[i].translated(SchemaOffset));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        slotClicks->add(l, i);
        lblP[size_t(i)] = l;
    }
    lblP[14]->setText(QStringLiteral("Южный мост"));
    lblP[15]->setText(QStringLiteral("Северный мост"));
    Shp3 = make<QFrame>(fmeSborka, QStringLiteral("Shp3"));
    // The red outline lies over the slot labels, so it lets the mouse through and clicks still
    // reach the slot under it.
    Shp3->setAttribute(Qt::WA_TransparentForMouseEvents);
    ptrNb = make<QLabel>(fmeSborka, QStringLiteral("ptrNb"));
    ptrNb->setGeometry(150, HeaderHeight + 16, 240, 180);
    lblNb = plainLabel(fmeSborka, QStringLiteral("lblNb"));
    lblNb->setGeometry(110, HeaderHeight + 200, 320, 20);
    lblNb->setAlignment(Qt::AlignCenter);
    cmdComp = button(fmeSborka, QStringLiteral("cmdComp"), QStringLiteral("Убрать ноутбук"),
                     {MainArea.width() - 150, MainArea.height() - 36, 140, 28});
    connect(cmdComp, &QPushButton::clicked, this, [this] { m_game.computers().removeNotebook(); });

    FmeUnUsed = frame(this, "FmeUnUsed", QStringLiteral("Неиспользованные"), SideArea);
    lstUnUsed = make<ListBox>(FmeUnUsed, QStringLiteral("lstUnUsed"));
    lstUnUsed->setGeometry(8, HeaderHeight + 6, 200, 186);
    cmd1 = button(FmeUnUsed, QStringLiteral("cmd1"), QStringLiteral("Поставить/Заменить"), {8, 220, 200, 28});
    cmd2 = button(FmeUnUsed, QStringLiteral("cmd2"), QStringLiteral("Продать за 1/2 цены"), {8, 252, 200, 28});
    // Only the core's selection changes here; refresh sets the list row back from v.selected.
    connect(lstUnUsed, &PickList::picked, this, [this](int row) { m_game.computers().selectUnused(row); });
    connect(cmd1, &QPushButton::clicked, this, [this] { m_game.computers().fit(); });
    connect(cmd2, &QPushButton::clicked, this, [this] { m_game.computers().sell(); });

    // Tuning.
    fmeR = frame(this, "fmeR", QStringLiteral("Разгон вашего компьютера"), MainArea);
    lblRazgon = caption(fmeR, "lblRazgon",
                        QStringLiteral("Процессор и память можно разогнать, а модем перепрошить прошивкой, "
                                       "скачанной в интернете. Выберите справа, что будете мучить, и нажмите "
                                       "«Мучить». Не перестарайтесь: перегнанные детали горят!"),
                        {10, HeaderHeight + 6, 520, 52});
    lblRazgon->setWordWrap(true);
    lblRazgon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fmeInst = frame(this, "fmeInst", QStringLiteral("Установленные"), SideArea);
    lstInst = make<ListBox>(fmeInst, QStringLiteral("lstInst"));
    lstInst->setGeometry(8, HeaderHeight + 6, 200, 218);
    cmdInst = button(fmeInst, QStringLiteral("cmdInst"), QStringLiteral("Мучить"), {8, 252, 200, 28});
    connect(lstInst, &PickList::picked, this, [this](int row) { m_game.computers().selectTunable(row); });
    connect(cmdInst, &QPushButton::clicked, this, [this] { m_game.computers().openPanel(); });
    // Must run before the pointer list is built, because that list holds the tuning buttons
    // created here.
    buildTuning();

    // Power, money, description and price.
    fmeP = frame(this, "fmeP", QStringLiteral("Мощность:"), {8, 362, 260, 70});
    shp2 = make<QFrame>(fmeP, QStringLiteral("shp2"));
    for (int i = 0; i < 8; ++i) {
        QLabel *l = make<QLabel>(fmeP, i == 0 ? QStringLiteral("Img1") : QStringLiteral("img%1").arg(i + 1));
        // Eight lamps 30 pixels apart: the last one starts at 220 and ends at 240, the same span
        // as the power bar.
        l->setGeometry(10 + i * 30, 44, 20, 20);
        lamps[size_t(i)] = l;
    }
    // The cash under its caption, with room for "-9223372036854775808 рублей".
    caption(this, "lblMoney", QStringLiteral("Всего денег:"), {8, 438, 260, 20});
    lblMoneyD = caption(this, "lblMoneyD", QString(), {8, 458, 260, 20});
    lblMoneyD->setProperty("readout", true);
    caption(this, "lblAbout", QStringLiteral("Описание и технические характеристики:"), {276, 362, 496, 18});
    lblAboutD = caption(this, "lblAboutD", QString(), {276, 380, 496, 98});
    lblAboutD->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAboutD->setWordWrap(true);
    caption(this, "lblZena", QStringLiteral("Цена и вид оплаты:"), {276, 486, 496, 18});
    lblZenaD = caption(this, "lblZenaD", QString(), {276, 504, 496, 24});
    lblZenaD->setProperty("readout", true);

    cmdBack = button(this, QStringLiteral("cmdBack"), QString(), {8, 500, 64, 48});
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow1")));
    cmdBack->setIconSize(QSize(32, 32));
    // The back arrow goes through leave, so the core can refuse to let the window close.
    connect(cmdBack, &QPushButton::clicked, this, &FrmComputers::leave);

    // The hand over the goods, the slots, the mode labels and the buttons and lists of the
    // modes; the firmware list keeps the window's pointer.
    QList<QWidget *> hand{cmdBack, Opt1, Opt2, Opt3, cmd1, cmd2, cmdComp, cmdInst, lstInst, lstUnUsed,
                          cmdUPproc1, cmdUPproc2, cmdDOWNproc1, cmdDOWNproc2, cmdApplyProc, cmdApplyRAM,
                          cmdApplyModem};
    for (QPushButton *b : cmdP)
        hand << b;
    for (QLabel *l : lblP)
        hand << l;
    for (QLabel *l : lblMode)
        hand << l;
    for (int i = 0; i < 4; ++i)
        hand << cmdUPRAM[size_t(i)] << cmdDOWNRAM[size_t(i)];
    // Runs after every widget exists, so none of the pointers passed here is still unset.
    setPointers(hand);

    // Draws the initial state so the window is complete before it is first shown.
    refresh();
}

// Unlike home::panel, this always adds a header, even with an empty title, and names it with the
// suffix "Caption". refresh looks the headers up by these names ("fmeProcCaption",
// "fmeModemCaption").
QFrame *FrmComputers::frame(QWidget *parent, const char *name, const QString &title, QRect geometry)
{
    QFrame *f = make<QFrame>(parent, QString::fromLatin1(name));
    f->setProperty("panel", true);
    f->setGeometry(geometry);
    QLabel *h = plainLabel(f, QString::fromLatin1(name) + QStringLiteral("Caption"), title);
    h->setProperty("header", true);
    h->setGeometry(1, 1, geometry.width() - 2, HeaderHeight - 2);
    return f;
}

// The three panels of the tuning mode, one shown at a time below the hint.
void FrmComputers::buildTuning()
{
    // The handlers capture this core object by reference rather than capturing the window.
    core::Computers &pcs = m_game.computers();
    // Starts below the hint (6 + 52 = 58, plus a gap) and ends at 84 + 198 = 282, inside fmeR's
    // height of 290.
    const QRect area(10, HeaderHeight + 62, 520, 198);
    auto section = [](QWidget *parent, const char *name, const char *text, int y) {
        QLabel *l = caption(parent, QString::fromLatin1(name), QString::fromUtf8(text), {12, y, 300, 18});
        l->setProperty("section", true);
        return l;
    };
    auto figure = [](QWidget *parent, const char *name, QRect r) {
        QLabel *l = readout(parent, QString::fromLatin1(name), r);
        l->setAlignment(Qt::AlignCenter);
        // The property does not exist yet, so this first call always sets the plain colour.
        markEdited(l, false);
        return l;
    };
    auto arrow = [](QWidget *parent, const char *name, const char *icon, QRect r) {
        QPushButton *b = button(parent, QString::fromLatin1(name), QString(), r);
        b->setIcon(Art::icon(QString::fromLatin1(icon)));
        b->setIconSize(QSize(18, 18));
        return b;
    };

    // Built with an empty title; refresh writes the name of the part being tuned into its header.
    fmeProc = frame(fmeR, "fmeProc", QString(), area);
    section(fmeProc, "lblSpeedH", "CPU Operating Speed", HeaderHeight + 4);
    caption(fmeProc, "lblFSB", QStringLiteral("CPU FSB"), {24, HeaderHeight + 26, 160, 22});
    lblFSBD = figure(fmeProc, "lblFSBD", {190, HeaderHeight + 26, 100, 22});
    cmdUPproc1 = arrow(fmeProc, "cmdUPproc1", "Arrow5", {298, HeaderHeight + 25, 30, 24});
    cmdDOWNproc1 = arrow(fmeProc, "cmdDOWNproc1", "Arrow6", {332, HeaderHeight + 25, 30, 24});
    caption(fmeProc, "lblSpeed2", QStringLiteral("Speed"), {24, HeaderHeight + 52, 160, 22});
    lblSpeed2D = figure(fmeProc, "lblSpeed2D", {190, HeaderHeight + 52, 100, 22});
    section(fmeProc, "lblVoltH", "CPU Power Supply", HeaderHeight + 82);
    caption(fmeProc, "lblVolt", QStringLiteral("CPU Core Voltage"), {24, HeaderHeight + 104, 160, 22});
    lblVoltD = figure(fmeProc, "lblVoltD", {190, HeaderHeight + 104, 100, 22});
    cmdUPproc2 = arrow(fmeProc, "cmdUPproc2", "Arrow5", {298, HeaderHeight + 103, 30, 24});
    cmdDOWNproc2 = arrow(fmeProc, "cmdDOWNproc2", "Arrow6", {332, HeaderHeight + 103, 30, 24});
    lblDangerProc = caption(fmeProc, "lblDangerProc",
                            QStringLiteral("Внимание! При большом напряжении процессор может сгореть!"),
                            {12, HeaderHeight + 136, 370, 36});
    lblDangerProc->setWordWrap(true);
    lblDangerProc->setProperty("danger", true);
    cmdApplyProc = button(fmeProc, QStringLiteral("cmdApplyProc"), QStringLiteral("Применить"),
                          {398, HeaderHeight + 140, 110, 30});
    connect(cmdUPproc1, &QPushButton::clicked, this, [&pcs] { pcs.busUp(); });
    connect(cmdDOWNproc1, &QPushButton::clicked, this, [&pcs] { pcs.busDown(); });
    connect(cmdUPproc2, &QPushButton::clicked, this, [&pcs] { pcs.voltageUp(); });
    connect(cmdDOWNproc2, &QPushButton::clicked, this, [&pcs] { pcs.voltageDown(); });
    connect(cmdApplyProc, &QPushButton::clicked, this, [&pcs] { pcs.applyProcessor(); });

    fmeRAM = frame(fmeR, "fmeRAM", QStringLiteral("Память"), area);
    section(fmeRAM, "lblDramH", "DRAM Timing Selectable", HeaderHeight + 4);
    const char *const timings[4][2] = {{"lblCASD", "CAS Latency Time"},
                                       {"lblActDelayD", "Act to Precharge Delay"},
                                       {"lblDRAMD", "DRAM RAS# to CAS# Delay"},
                                       {"lblDRAMPD", "DRAM RAS# Precharge"}};
    for (int i = 0; i < 4; ++i) {
        const int y = HeaderHeight + 26 + i * 30;
        QString name = QString::fromLatin1(timings[i][0]);
        // Drops the trailing "D" to name the caption, e.g. "lblCASD" becomes "lblCAS"; the figure
        // keeps the full name.
        name.chop(1);
        caption(fmeRAM, name, QString::fromLatin1(timings[i][1]), {24, y, 200, 24});
        lblTiming[size_t(i)] = figure(fmeRAM, timings[i][0], {230, y, 40, 24});
        cmdDOWNRAM[size_t(i)] = button(fmeRAM, QStringLiteral("cmdDOWNRAM%1").arg(i + 1), QStringLiteral("Снизить"),
                                       {280, y, 100, 24});
        cmdUPRAM[size_t(i)] = button(fmeRAM, QStringLiteral("cmdUPRAM%1").arg(i + 1), QStringLiteral("Увеличить"),
                                     {386, y, 100, 24});
        // i is captured by value, so each button changes its own timing row.
        connect(cmdDOWNRAM[size_t(i)], &QPushButton::clicked, this, [&pcs, i] { pcs.timingDown(i); });
        connect(cmdUPRAM[size_t(i)], &QPushButton::clicked, this, [&pcs, i] { pcs.timingUp(i); });
    }
    cmdApplyRAM = button(fmeRAM, QStringLiteral("cmdApplyRAM"), QStringLiteral("Применить"),
                         {398, HeaderHeight + 146, 110, 28});
    connect(cmdApplyRAM, &QPushButton::clicked, this, [&pcs] { pcs.applyMemory(); });

    fmeModem = frame(fmeR, "fmeModem", QString(), area);
    caption(fmeModem, "lblPr", QStringLiteral("Скачанные прошивки:"), {12, HeaderHeight + 4, 240, 18});
    lstPr = make<ListBox>(fmeModem, QStringLiteral("lstPr"));
    lstPr->setGeometry(12, HeaderHeight + 24, 240, 144);
    lblDanger2 = caption(fmeModem, "lblDanger2",
                         QStringLiteral("Внимание! В некоторых случаях прошивка может даже ухудшить связь или "
                                        "вообще испортить модем! Так что вот подумайте сначала!"),
                         {266, HeaderHeight + 24, 242, 100});
    lblDanger2->setWordWrap(true);
    lblDanger2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDanger2->setProperty("danger", true);
    cmdApplyModem = button(fmeModem, QStringLiteral("cmdApplyModem"), QStringLiteral("Запустить"),
                           {398, HeaderHeight + 140, 110, 28});
    connect(lstPr, &PickList::picked, this, [&pcs](int row) { pcs.selectFirmware(row); });
    connect(cmdApplyModem, &QPushButton::clicked, this, [&pcs] { pcs.flashFirmware(); });
}

// An edited figure is red until applied or reset, near black otherwise.
void FrmComputers::markEdited(QLabel *figure, bool edited)
{
    // Leaves the style sheet alone when the mark is unchanged, so repeated refreshes do not
    // restyle every figure. A property that was never set always passes through.
    if (figure->property("edited").isValid() && figure->property("edited").toBool() == edited)
        return;
    figure->setProperty("edited", edited);
    figure->setStyleSheet(edited ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000008;"));
}

// --- Leaving -----------------------------------------------------------------------------------

void FrmComputers::leave()
{
    // The core decides whether leaving is allowed; the window hides only when leave() returns
    // true.
    if (m_game.computers().leave())
        hide();
}

// Escape and similar rejects take the same checked path as the back arrow.
void FrmComputers::reject() { leave(); }

// The catalogue opens on its first kind of parts.
void FrmComputers::forgetPicks() { SSTab->setCurrentIndex(0); }

void FrmComputers::closeEvent(QCloseEvent *e)
{
    // The close box never closes the window directly; leave() hides it only if the core agrees.
    e->ignore();
    leave();
}

void FrmComputers::activated() { m_game.computers().activate(); }

// --- The pointer -------------------------------------------------------------------------------

bool FrmComputers::eventFilter(QObject *watched, QEvent *event)
{
    core::Computers &pcs = m_game.computers();
    const QEvent::Type t = event->type();
    // Only Enter is used for goods and mode labels, so moving inside a button does not repeat the
    // hover.
    if (t == QEvent::Enter) {
        if (const auto it = m_goods.constFind(watched); it != m_goods.constEnd())
            pcs.hover(*it);
        for (int i = 0; i < 4; ++i)
            if (watched == lblMode[size_t(i)])
                pcs.highlight(i);
    }
    // Only the background clears the readouts: the gaps between the goods keep them.
    if ((t == QEvent::Enter || t == QEvent::MouseMove) && watched == imgPrint)
        pcs.hoverBackground();
    // Every event still goes to CityWindow's filter and its result is returned, so nothing is
    // consumed here.
    return CityWindow::eventFilter(watched, event);
}

// --- Drawing -----------------------------------------------------------------------------------

void FrmComputers::layOutCatalogue()
{
    // The shop's goods from the top, without gaps for what it does not sell.
    std::array<int, 10> count{};
    // Hidden buttons are skipped, so the visible ones pack from the top. This must run after
    // refresh has set their visibility.
    int notebooks = 0;
    for (int i = 0; i < core::CatalogueSize; ++i) {
        QPushButton *b = cmdP[size_t(i)];
        if (b->isHidden())
            continue;
        if (i >= core::FirstNotebook) {
            const int k = notebooks++;
            // Notebooks use two columns 176 apart and rows 36 apart: the fourth (k = 3) lands at x
            // 186, y 66.
            b->setGeometry(10 + (k % 2) * 176, HeaderHeight + 8 + (k / 2) * 36, 172, 32);
            continue;
        }
        int &n = count[size_t(tabOf(core::catalogue()[i].tag))];
        // Each tab keeps its own counter. The third good of a kind (n = 2) starts the second row,
        // at x 12, y 58.
        b->setGeometry(12 + (n % 2) * 260, 12 + (n / 2) * 46, 252, 40);
        ++n;
    }
}

void FrmComputers::syncList(QListWidget *list, const QStringList &rows, int selected)
{
    // While blocked, the list emits no signals, so changing rows here sends no pick back to the
    // core.
    const QSignalBlocker quiet(list);
    syncItems(list, rows);
    // A selection of -1, or one past the end, leaves no row current.
    if (selected >= 0 && selected < list->count()) {
        list->setCurrentRow(selected);
    } else {
        list->clearSelection();
        list->setCurrentRow(-1);
    }
}

// Redraws everything from the core's view each time, so every widget always reflects the current
// state of the core.
void FrmComputers::refresh()
{
    const core::Computers &pcs = m_game.computers();
    const core::ComputerView &v = pcs.view();
    const core::Computer &pc = pcs.pc();
    using M = core::ComputerView;

    lblMoneyD->setText(pcs.moneyText());
    lblAboutD->setText(shown(v.about));
    lblZenaD->setText(shown(v.price));
    for (int i = 0; i < 4; ++i) {
        QLabel *l = lblMode[size_t(i)];
        if (l->property("lit").toBool() != (v.highlight == i)) {
            l->setProperty("lit", v.highlight == i);
            // Style rules on the lit property are not applied again on their own; unpolish and
            // polish make the new highlight show. Both are done only when the value actually
            // changes.
            l->style()->unpolish(l);
            l->style()->polish(l);
        }
    }

    // The shop choice is shown in both buying modes; the catalogue tabs and the notebook frame
    // then share MainArea.
    FmeWhere->setVisible(v.mode == M::Buy || v.mode == M::Notebooks);
    SSTab->setVisible(v.mode == M::Buy);
    fmeN->setVisible(v.mode == M::Notebooks);
    fmeSborka->setVisible(v.mode == M::Assembly);
    FmeUnUsed->setVisible(v.mode == M::Assembly);
    fmeInst->setVisible(v.mode == M::Overclock);
    fmeR->setVisible(v.mode == M::Overclock);

    Opt3->setChecked(v.shop == M::Basement);
    Opt1->setChecked(v.shop == M::World);
    Opt2->setChecked(v.shop == M::Centre);
    lblShope->setText(core::Computers::shopDescription(v.shop));
    for (int i = 0; i < core::CatalogueSize; ++i)
        cmdP[size_t(i)]->setVisible(pcs.offered(i));
    lblNone->setVisible(pcs.noCasesShown());
    // Runs after the offered goods have been shown or hidden, so the layout packs only those.
    layOutCatalogue();
    setPicture(ptrN, v.picture);

    const bool notebook = !pc.notebook.isEmpty();
    for (int i = 0; i < 16; ++i) {
        // Only the first core::SlotCount labels take part names; labels beyond that keep their
        // fixed bridge texts.
        if (i < core::SlotCount)
            lblP[size_t(i)]->setText(pc.parts[size_t(i)]);
        lblP[size_t(i)]->setVisible(!notebook);
    }
    for (QFrame *l : m_lines)
        l->setVisible(!notebook);
    // v.frameSlot must be 0..15. For the board the outline covers BoardArea. Otherwise it takes
    // that slot's rect, grown by 3 pixels on each side: slot 0 (152,32,100,40) becomes
    // (157,55,106,46) after the offset.
    Shp3->setGeometry((v.frameSlot == core::slot::Board ? BoardArea : SlotRects[v.frameSlot])
                          .translated(SchemaOffset)
                          .adjusted(-3, -3, 3, 3));
    Shp3->setVisible(!notebook);
    // Raised so the outline stays above the slot labels that were created after it.
    Shp3->raise();
    ptrNb->setVisible(notebook);
    lblNb->setVisible(notebook);
    cmdComp->setVisible(notebook);
    if (notebook) {
        lblNb->setText(pc.notebook);
        setPicture(ptrNb, core::notebookPicture(pc.notebook));
    }
    syncList(lstUnUsed, pc.unused, v.selected);
    cmd1->setEnabled(v.fitEnabled);
    cmd2->setEnabled(v.sellEnabled);
    const bool tuning = v.mode == M::Overclock;
    // Outside tuning the installed list is emptied and nothing is selected.
    syncList(lstInst, tuning ? pcs.tunableParts() : QStringList(), tuning ? v.tunable : -1);
    cmdInst->setEnabled(tuning && v.tuneEnabled);
    fmeProc->setVisible(tuning && v.panel == M::ProcPanel);
    fmeRAM->setVisible(tuning && v.panel == M::RamPanel);
    fmeModem->setVisible(tuning && v.panel == M::ModemPanel);
    // A panel not open names no part.
    fmeProc->findChild<QLabel *>(QStringLiteral("fmeProcCaption"))
        ->setText(v.panel == M::ProcPanel ? v.panelCaption : QString());
    fmeModem->findChild<QLabel *>(QStringLiteral("fmeModemCaption"))
        ->setText(v.panel == M::ModemPanel ? v.panelCaption : QString());
    lblFSBD->setText(pcs.busText());
    lblSpeed2D->setText(pcs.clockText());
    lblVoltD->setText(pcs.voltageText());
    markEdited(lblFSBD, v.busEdited);
    // Speed follows the bus, so it is marked with the same flag.
    markEdited(lblSpeed2D, v.busEdited);
    markEdited(lblVoltD, v.voltageEdited);
    for (int i = 0; i < 4; ++i) {
        lblTiming[size_t(i)]->setText(pcs.timingText(i));
        markEdited(lblTiming[size_t(i)], v.timingEdited[size_t(i)]);
    }
    syncList(lstPr, v.firmware, v.firmwareSelected);

    // The bar shows what is above the whole points, which the lamps show.
    shp2->setGeometry(10, HeaderHeight + 6, std::max(1, pcs.barWidth() * 240 / core::TwipsPerPoint), 14);
    for (int i = 0; i < 8; ++i)
        setPicture(lamps[size_t(i)], pcs.lampOn(i) ? QStringLiteral("LampOn") : QStringLiteral("LampOff"));
}

} // namespace ui
