/*
 * Builds the shopping window in three columns. The left column holds money and need readouts, a
 * picture and clothes. The middle holds food, fun, sex and partner buttons and a car carousel. The
 * right holds internet hours, blank discs and a software-disc list. Purchase buttons call
 * m_game.shops(). watch() stores each hover-watched button with a counter and index in m_watched,
 * and eventFilter() then shows that button's price and gain through showReadout(). refresh()
 * rereads cash, needs, captions, enabled flags, the current car and the disc list. Hovering a
 * button clears any disc pick, and picking a list row shows that disc's price and contents.
 */
#include "frmshopes.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

namespace {

constexpr int Width = 768;
// The left column: the readouts, the picture, the clothes.
constexpr int LeftWidth = 248;
// The columns start at x = 8, Middle = 264 and Right = 520. The right panels are 240 wide, ending
// at 760, which leaves 8 px inside the 768-wide window.
constexpr int Middle = LeftWidth + 16;
constexpr int Right = Middle + 256;
constexpr int Height = 536;
constexpr int HeaderHeight = 26;
constexpr int RowHeight = 26;
const QSize CarSize(176, 88);

// The text is taken by value and returned changed. Each CR-LF pair becomes a single LF, and a lone
// CR is left as it is.
QString shown(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace

FrmShopes::FrmShopes(core::Game &game, QWidget *parent)
    : CityWindow(game, core::WindowId::Shopes, parent)
{
    setObjectName(QStringLiteral("frmShopes"));
    setWindowTitle(QStringLiteral("Потратить деньги"));
    setFixedSize(Width, Height);
    setWindowStyle(this, 11, frameStyle() + QStringLiteral(
        "#txtCar, #TxtLooklike, #lblSos { color: #202040; }"
        "#txtCar { background: white; border: 1px solid #a0aac0; padding: 4px; }"
        "#lblCdD { font-size: 10px; }"
        "QListWidget { background: white; border: 1px solid #6f7f9f; }"));

    lblG = makeTitle(QStringLiteral("< Потратить деньги >"), 28);

    // Money, needs and the readouts of the button under the pointer.
    QFrame *money = panel("fmeMoney", {8, 36, LeftWidth, 160});
    // The first row sits 7 px below the panel's top.
    int y = 7;
    // Each call lays out a caption and a readout on one 20-px row and steps y by 22. The readout
    // spans from x = 90 to LeftWidth - 6 = 242.
    auto row = [&](const char *capName, const QString &text, const char *valueName) {
        // Room for the widest readout, "100% к настроению".
        caption(money, capName, text, {6, y, 84, 20});
        QLabel *v = readout(money, valueName, {90, y, LeftWidth - 96, 20});
        y += 22;
        return v;
    };
    txtMoney = row("lblMoney", QStringLiteral("Деньги:"), "txtMoney");
    // The cash takes the room of its caption's blank: "-9223372036854775808 руб.".
    money->findChild<QLabel *>(QStringLiteral("lblMoney"))->setGeometry(6, 7, 52, 20);
    // After narrowing the caption to 52 px, the cash readout starts at x = 58 and is 184 wide,
    // still ending at 242. The fixed y = 7 is the money row, because row() has already moved on.
    txtMoney->setGeometry(58, 7, LeftWidth - 64, 20);
    txtEat = row("LblEat", QStringLiteral("Сытость"), "txtEat");
    txtH = row("lblH", QStringLiteral("Настроение"), "txtH");
    txtSex = row("lblSex", QStringLiteral("Секс"), "txtSex");
    // After four rows y is 7 + 4 * 22 = 95, so the rule is drawn at 97. The y += 10 below moves
    // the price row to 105 and the gain row to 127, ending at 147 inside the 160-high panel.
    QFrame *rule = make<QFrame>(money, QStringLiteral("lineReadouts"));
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(6, y + 2, LeftWidth - 12, 2);
    y += 10;
    txtBuy = row("lbCzena", QStringLiteral("Цена:"), "txtBuy");
    txtBuy->setText(QStringLiteral("0 руб."));
    txtPlus = row("LblPlus", QStringLiteral("Прибавление:"), "txtPlus");

    // Hovering the picture resets only the gain readout, to "0" (see eventFilter).
    ImgShopes = make<QLabel>(this, QStringLiteral("ImgShopes"));
    ImgShopes->setGeometry(8, 204, LeftWidth, 140);
    ImgShopes->setPixmap(Art::pixmap(ArtKind::Picture, QStringLiteral("Shopes"), ImgShopes->size()));
    ImgShopes->setMouseTracking(true);
    ImgShopes->installEventFilter(this);

    // Clothes.
    QFrame *style = panel("fmeStyle", {8, 352, LeftWidth, 112});
    header(style, "LblStyle", QStringLiteral("Стиль и имидж"));
    TxtLooklike = plainLabel(style, QStringLiteral("TxtLooklike"));
    TxtLooklike->setGeometry(8, HeaderHeight + 6, LeftWidth - 16, 40);
    TxtLooklike->setWordWrap(true);
    TxtLooklike->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The button sits 8 px above the panel's bottom: 112 - 26 - 8 = 78.
    CmdLookLike = button(style, QStringLiteral("CmdLookLike"), QStringLiteral("Сменить имидж"),
                         {8, 112 - RowHeight - 8, LeftWidth - 16, RowHeight});
    watch(CmdLookLike, core::Counter::Clothes, 0);

    cmdBack = button(this, QStringLiteral("cmdBack"), QString(), {8, 484, 64, 44});
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow4")));
    cmdBack->setIconSize(QSize(32, 32));

    // Food, fun, the partner and the sex need.
    QFrame *needs = panel("fmeNeeds", {Middle, 36, 248, 222});
    // The header's icon slot is filled in refresh() with the model's food icon.
    header(needs, "LblCookinng", QStringLiteral("Ваши потребности"), &imgEat2, "imgEat2");
    const char *eat[3] = {"Позавтракать", "Пообедать", "Поужинать"};
    const char *fun[3] = {"Пойти в бар", "На дискотеку", "Играть в комп"};
    y = HeaderHeight + 6;
    // Entry i of cmdEat and entry i of cmdH share a row at y = 32, 60 and 88. y ends at 116, and
    // +4 puts the sex row at 120.
    for (int i = 0; i < 3; ++i) {
        cmdEat[size_t(i)] = button(needs, item("cmdEat", i), QString::fromUtf8(eat[i]), {8, y, 114, RowHeight});
        cmdH[size_t(i)] = button(needs, item("cmdH", i), QString::fromUtf8(fun[i]), {126, y, 114, RowHeight});
        watch(cmdEat[size_t(i)], core::Counter::Eat, i);
        watch(cmdH[size_t(i)], core::Counter::Fun, i);
        y += RowHeight + 2;
    }
    y += 4;
    // The three sex buttons have different widths and together span x = 8 to 240 with 2 px gaps.
    // Their captions come from the model in refresh().
    const QRect sexRects[3] = {{8, y, 64, RowHeight}, {74, y, 92, RowHeight}, {168, y, 72, RowHeight}};
    for (int i = 0; i < 3; ++i) {
        cmdSex[size_t(i)] = button(needs, item("cmdSex", i), QString(), sexRects[i]);
        watch(cmdSex[size_t(i)], core::Counter::Sex, i);
    }
    y += RowHeight + 6;
    // The two partner rows sit at 152 and 180, ending at 206 inside the 222-high panel.
    for (int i = 0; i < 2; ++i) {
        cmdMon[size_t(i)] = button(needs, item("cmdMon", i), QString(), {8, y, 232, RowHeight});
        watch(cmdMon[size_t(i)], core::Counter::Partner, i);
        y += RowHeight + 2;
    }

    // Cars.
    QFrame *cars = panel("fmeCar", {Middle, 266, 248, 262});
    header(cars, "LblCar", QStringLiteral("Автомобили"), &imgCarIco, "imgCarIco");
    cmdB = button(cars, QStringLiteral("cmdB"), QString(), {6, HeaderHeight + 28, 28, 40});
    cmdN = button(cars, QStringLiteral("cmdN"), QString(), {214, HeaderHeight + 28, 28, 40});
    cmdB->setIcon(Art::icon(QStringLiteral("Arrow3")));
    cmdN->setIcon(Art::icon(QStringLiteral("Arrow2")));
    for (QPushButton *b : {cmdB, cmdN}) {
        b->setIconSize(QSize(24, 24));
        b->setProperty("arrow", true);
    }
    ImgCar = make<QLabel>(cars, QStringLiteral("ImgCar"));
    ImgCar->setGeometry(36, HeaderHeight + 4, CarSize.width(), CarSize.height());
    txtCar = plainLabel(cars, QStringLiteral("txtCar"));
    txtCar->setGeometry(8, HeaderHeight + 98, 232, 88);
    txtCar->setWordWrap(true);
    txtCar->setAlignment(Qt::AlignCenter);
    // The buy button sits 8 px above the panel's bottom: 262 - 26 - 8 = 228.
    CmdCar = button(cars, QStringLiteral("CmdCar"), QStringLiteral("Купить автомобиль"),
                    {8, 262 - RowHeight - 8, 232, RowHeight});
    watch(CmdCar, core::Counter::Car, 0);
    connect(cmdN, &QPushButton::clicked, this, [this] { m_game.shops().nextCar(); });
    connect(cmdB, &QPushButton::clicked, this, [this] { m_game.shops().previousCar(); });
    connect(CmdCar, &QPushButton::clicked, this, [this] { m_game.shops().buyCar(); });

    // Internet hours and blank discs.
    QFrame *net = panel("fmeInet", {Right, 36, 240, 150});
    header(net, "LblInet", QStringLiteral("Интернет"));
    const char *hours[3] = {"Купить 5 часов", "Купить 10 часов", "Купить 20 часов"};
    y = HeaderHeight + 6;
    for (int i = 0; i < 3; ++i) {
        CmdI[size_t(i)] = button(net, item("CmdI", i), QString::fromUtf8(hours[i]), {8, y, 224, RowHeight});
        watch(CmdI[size_t(i)], core::Counter::Hours, i);
        // i is captured by value, so each button buys its own package index.
        connect(CmdI[size_t(i)], &QPushButton::clicked, this, [this, i] { m_game.shops().buyHours(i); });
        y += RowHeight + 2;
    }
    cmdBol = button(net, QStringLiteral("cmdBol"), QStringLiteral("Купить10 болванок"),
                    {8, y + 2, 224, RowHeight});
    watch(cmdBol, core::Counter::Blanks, 0);
    connect(cmdBol, &QPushButton::clicked, this, [this] { m_game.shops().buyBlanks(); });

    // Software discs.
    QFrame *discs = panel("fmeCd", {Right, 194, 240, 334});
    header(discs, "lblCdD", QStringLiteral("Пиратские и лицензионные"), &imgCD, "imgCD");
    // The disc icon is fixed, so it is set here. The food and car icons change and are set in
    // refresh().
    imgCD->setPixmap(Art::pixmap(ArtKind::Icon, QStringLiteral("Disc"), QSize(22, 22)));
    caption(discs, "lblPr", QStringLiteral("В продаже:"), {8, HeaderHeight + 4, 224, 18});
    LstCd = make<ListBox>(discs, QStringLiteral("LstCd"));
    LstCd->setGeometry(8, HeaderHeight + 24, 224, 160);
    // Single selection makes buyDisc()'s first selected item the only one.
    LstCd->setSelectionMode(QAbstractItemView::SingleSelection);
    caption(discs, "lblSOSTAV", QStringLiteral("Состав CD:"), {8, HeaderHeight + 188, 224, 18});
    lblSos = plainLabel(discs, QStringLiteral("lblSos"));
    lblSos->setGeometry(8, HeaderHeight + 206, 224, 64);
    lblSos->setWordWrap(true);
    lblSos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdBuy = button(discs, QStringLiteral("cmdBuy"), QStringLiteral("Купить"),
                    {8, 334 - RowHeight - 8, 224, RowHeight});
    // QListWidget::item returns nullptr for a row out of range, and showDisc() ignores a null
    // item.
    connect(LstCd, &PickList::picked, this, [this](int row) { showDisc(LstCd->item(row)); });
    connect(cmdBuy, &QPushButton::clicked, this, &FrmShopes::buyDisc);

    // Buttons at the same index in the three need rows call eat, haveFun and sexNeed with that
    // index.
    for (int i = 0; i < 3; ++i) {
        connect(cmdEat[size_t(i)], &QPushButton::clicked, this, [this, i] { m_game.shops().eat(i); });
        connect(cmdH[size_t(i)], &QPushButton::clicked, this, [this, i] { m_game.shops().haveFun(i); });
        connect(cmdSex[size_t(i)], &QPushButton::clicked, this, [this, i] { m_game.shops().sexNeed(i); });
    }
    for (int i = 0; i < 2; ++i)
        connect(cmdMon[size_t(i)], &QPushButton::clicked, this, [this, i] { m_game.shops().partnerMoney(i); });
    connect(CmdLookLike, &QPushButton::clicked, this, [this] { m_game.shops().buyClothes(); });
    connect(cmdBack, &QPushButton::clicked, this, &FrmShopes::back);

    // The hand over every button and list; Back and the carousel arrows point with their arrows.
    setPointersOverEveryButtonAndList();
    // The three cursors are set after the general pointer call so that these are the last ones
    // applied.
    cmdBack->setCursor(Art::iconCursor(QStringLiteral("Arrow4")));
    cmdN->setCursor(Art::iconCursor(QStringLiteral("Arrow2")));
    cmdB->setCursor(Art::iconCursor(QStringLiteral("Arrow3")));
    // Fills the readouts, captions, car and disc list before the window is first shown.
    refresh();
}

// --- Building ----------------------------------------------------------------------------------

QFrame *FrmShopes::panel(const char *name, QRect geometry)
{
    // Every section panel is a direct child of the window.
    return makePanel(this, QString::fromLatin1(name), geometry);
}

// Builds a header band inset 1 px inside the panel and HeaderHeight - 2 tall. When icon is
// non-null it also creates a 24x24 picture slot and stores it through icon; iconName is used only
// then.
QLabel *FrmShopes::header(QFrame *panel, const char *name, const QString &text, QLabel **icon,
                          const char *iconName)
{
    QLabel *h = plainLabel(panel, QString::fromLatin1(name), text);
    h->setProperty("header", true);
    h->setGeometry(1, 1, panel->width() - 2, HeaderHeight - 2);
    h->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (icon) {
        // The section picture sits at the right end of the band.
        *icon = make<QLabel>(panel, QString::fromLatin1(iconName));
        (*icon)->setGeometry(panel->width() - 27, 1, 24, 24);
        (*icon)->setAlignment(Qt::AlignCenter);
    }
    return h;
}

// Records the counter and index whose readout the button shows; a second call for the same button
// replaces them. Mouse tracking lets MouseMove arrive without a pressed button.
void FrmShopes::watch(QPushButton *b, core::Counter counter, int index)
{
    m_watched.insert(b, {counter, index});
    b->setMouseTracking(true);
    b->installEventFilter(this);
}

// --- Readouts ----------------------------------------------------------------------------------

bool FrmShopes::eventFilter(QObject *watched, QEvent *event)
{
    // On a mouse move over the shop picture only the gain readout resets. A watched button shows
    // its readout only while enabled; otherwise the last price and gain stay. The event is always
    // passed on to CityWindow.
    if (event->type() == QEvent::MouseMove) {
        if (watched == ImgShopes) {
            txtPlus->setText(QStringLiteral("0"));
        } else if (const auto it = m_watched.constFind(watched); it != m_watched.constEnd()) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->isEnabled())
                showReadout(it->counter, it->index);
        }
    }
    return CityWindow::eventFilter(watched, event);
}

// The disc pick and its contents are cleared first, so the price shown belongs to the hovered
// button, not to a disc picked earlier. Then only the fields present in the Readout are written,
// and a missing field keeps its previous text.
void FrmShopes::showReadout(core::Counter counter, int index)
{
    hideDiscList();
    const core::Readout r = m_game.shops().readout(counter, index);
    if (r.buy)
        txtBuy->setText(*r.buy);
    if (r.plus)
        txtPlus->setText(*r.plus);
}

void FrmShopes::refresh()
{
    const core::Shops &s = m_game.shops();
    txtMoney->setText(s.moneyText());
    txtEat->setText(m_game.figureText(QStringLiteral("lblEatD")));
    txtH->setText(m_game.figureText(QStringLiteral("lblOkD")));
    txtSex->setText(m_game.figureText(QStringLiteral("lblSexD")));

    for (int i = 0; i < 3; ++i) {
        cmdSex[size_t(i)]->setText(s.sexCaption(i));
        CmdI[size_t(i)]->setProperty("Tag", s.hoursTag(i));
        // All three hour packages share one enabled flag from the city state.
        CmdI[size_t(i)]->setEnabled(m_game.state().city.hoursEnabled);
    }
    cmdBol->setEnabled(m_game.state().city.blanksEnabled);
    cmdBuy->setEnabled(m_game.state().city.discBuyEnabled);
    for (int i = 0; i < 2; ++i)
        cmdMon[size_t(i)]->setText(s.partnerCaption(i));

    // 22 px fits the 24x24 slot that header() makes.
    const int iconPx = 22;
    imgEat2->setPixmap(Art::pixmap(ArtKind::Icon, s.foodIcon(), QSize(iconPx, iconPx)));
    imgCarIco->setPixmap(Art::pixmap(ArtKind::Icon, s.carIcon(), QSize(iconPx, iconPx)));

    // The shown car is the model's carIndex() into the static catalogue. The arrows use
    // setVisible, so at an end they vanish rather than grey out.
    const core::CarModel &car = core::Shops::cars()[s.carIndex()];
    cmdN->setVisible(s.nextCarShown());
    cmdB->setVisible(s.previousCarShown());
    txtCar->setText(car.description);
    ImgCar->setPixmap(Art::pixmap(ArtKind::Picture, car.picture, CarSize));
    ImgCar->setProperty("picture", car.picture);
    CmdCar->setEnabled(s.carBuyable());

    TxtLooklike->setText(s.clothesText());
    CmdLookLike->setEnabled(s.clothesBuyable());

    // The disc list is synced last, from the city state's discs on sale.
    syncDiscList();
}

// --- The car shop ------------------------------------------------------------------------------

void FrmShopes::activated() { m_game.shops().activate(); }

void FrmShopes::closing()
{
    // Clears the disc pick before the base class handles closing.
    hideDiscList();
    CityWindow::closing();
}

// --- Software discs ----------------------------------------------------------------------------

void FrmShopes::syncDiscList()
{
    syncItems(LstCd, m_game.state().city.discsOnSale);
}

void FrmShopes::hideDiscList()
{
    {
        // The blocker silences the list's signals while the selection and current row are cleared,
        // and it is released at the closing brace.
        const QSignalBlocker quiet(LstCd);
        LstCd->clearSelection();
        LstCd->setCurrentRow(-1);
    }
    lblSos->clear();
}

void FrmShopes::forgetPicks()
{
    // Clears the disc pick and also resets the price readout to zero.
    hideDiscList();
    txtBuy->setText(QStringLiteral("0 руб."));
}

void FrmShopes::showDisc(QListWidgetItem *item)
{
    // A null item, or a title that Shops::disc does not find, returns early and leaves the
    // readouts as they are. For example, a price of 300 shows "300 руб.".
    const core::DiscTitle *d = item ? core::Shops::disc(item->text()) : nullptr;
    if (!d)
        return;
    txtBuy->setText(QString::number(d->price) + QStringLiteral(" руб."));
    lblSos->setText(shown(core::Shops::discContents(*d)));
}

void FrmShopes::buyDisc()
{
    // With nothing selected, an empty title goes to the model. The readouts reset only when
    // buyDisc() reports success; otherwise they stay.
    const QList<QListWidgetItem *> selected = LstCd->selectedItems();
    const QString title = selected.isEmpty() ? QString() : selected.first()->text();
    if (m_game.shops().buyDisc(title)) {
        txtBuy->setText(QStringLiteral("0 руб."));
        lblSos->clear();
    }
}

} // namespace ui
