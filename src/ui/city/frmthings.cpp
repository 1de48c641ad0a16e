/*
 * Builds the furniture and appliances window: the player's home figures on the left, a shop
 * selector, the item on show with arrows to step through the catalogue, its data, its special
 * requirement, and the buy and back buttons. Every control forwards to core::Interior, and refresh
 * then reads the whole window back from the interior and from the game's figure texts. activated
 * and closing pass the window's opening and leaving on to the interior. Once everything is bought,
 * a banner takes the picture's place, and the selector and the buy button go off.
 */
#include "frmthings.h"

#include "../art.h"
#include "../widgets.h"
#include "core/city/interior.h"
#include "core/game.h"
#include "core/text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

constexpr int HeaderHeight = 22;
constexpr int Width = 650;
constexpr int LeftWidth = 290;                  // the figures, the shop selector, the requirement
constexpr int RightLeft = LeftWidth + 16;       // the item shown and its data
// 650 - 306 - 8 = 336 px wide, leaving an 8 px margin on the right.
constexpr int RightWidth = Width - RightLeft - 8;
constexpr int Height = 452;
const QSize PictureSize(150, 150);

} // namespace

FrmThings::FrmThings(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::Things, parent)
{
    setObjectName(QStringLiteral("frmThings"));
    setWindowTitle(QStringLiteral("Мебель и техника"));
    setFixedSize(Width, Height);
    setWindowStyle(this, 12, frameStyle() + QStringLiteral(
        "#lblShope { color: #0a246a; font-size: 15px; font-weight: bold; }"
        "#lblAll { color: #c02020; font-size: 22px; font-weight: bold; }"
        "#fmePicture { background: #ffffff; }"
        "#txtSpecial { color: #902020; font-weight: bold; }"));

    lblG = makeTitle(QStringLiteral("< Мебель и техника  >"), 28);

    // The player's figures.
    QFrame *figures = makePanel(this, QStringLiteral("fmeFigures"), {8, 36, LeftWidth, HeaderHeight + 7 * 22 + 10},
                                QStringLiteral("Ваш дом"), HeaderHeight);
    // Rows start under the header; seven 22-px rows (six figures and the money) fill the panel
    // built 22 + 7 * 22 + 10 = 186 px high.
    int y = HeaderHeight + 5;
    // Captures y by reference, so each call places one caption and readout pair 22 px under the
    // last.
    auto row = [&](const char *capName, const QString &text, const char *valueName) {
        caption(figures, QString::fromLatin1(capName), text, {8, y, 142, 22});
        QLabel *v = readout(figures, QString::fromLatin1(valueName), {154, y, LeftWidth - 162, 22});
        y += 22;
        return v;
    };
    txtIntellect = row("lblIntellect", QStringLiteral("Авторитет:"), "txtIntellect");
    txtHouse = row("lblHouse", QStringLiteral("Дом:"), "txtHouse");
    txtWC = row("LblWC", QStringLiteral("Ванная:"), "txtWC");
    txtCooking = row("LblCooking", QStringLiteral("Кухня:"), "txtCooking");
    txtMetr = row("LblMetr", QStringLiteral("Свободные кв. метры:"), "txtMetr");
    txtM2 = row("lblM2", QStringLiteral("Занятые кв. метры:"), "txtM2");
    // The cash stands against its unit, with room for the longest sum the game can hold.
    caption(figures, QStringLiteral("LblMoney"), QStringLiteral("Деньги:"), {8, y, 56, 22});
    // The readout spans x 64 to 234 (width 290 - 120 = 170) and is right-aligned, so the sum ends
    // next to "рублей" at x 238.
    txtMoney = readout(figures, QStringLiteral("txtMoney"), {64, y, LeftWidth - 120, 22});
    txtMoney->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption(figures, QStringLiteral("lblRub"), QStringLiteral("рублей"), {LeftWidth - 52, y, 46, 22});

    // Which shop.
    const int swichTop = figures->geometry().bottom() + 9;
    // The figures run from y 36 to 221, because bottom() is inclusive, so the selector panel
    // starts at 230.
    QFrame *swich = makePanel(this, QStringLiteral("FmeSwich"), {8, swichTop, LeftWidth, 70});
    caption(swich, QStringLiteral("lblShopes"), QStringLiteral("В какой магазин пойти?"), {8, 6, LeftWidth - 16, 22});
    CmbShopes = make<QComboBox>(swich, QStringLiteral("CmbShopes"));
    CmbShopes->setGeometry(8, 32, LeftWidth - 16, 26);
    // Index 0 is furniture and 1 is appliances; the activated handler and refresh both rely on
    // this order.
    CmbShopes->addItems({core::Interior::selectorEntry(core::InteriorShop::Furniture),
                         core::Interior::selectorEntry(core::InteriorShop::Appliances)});

    // The item shown.
    QFrame *shop = makePanel(this, QStringLiteral("fmePicture"), {RightLeft, 36, RightWidth, 200});
    lblShope = plainLabel(shop, QStringLiteral("lblShope"), QStringLiteral("Мебельный магазин"));
    lblShope->setGeometry(8, 4, RightWidth - 16, 24);
    lblShope->setAlignment(Qt::AlignCenter);
    ImgPicture = make<QLabel>(shop, QStringLiteral("ImgPicture"));
    // Centred in the 336-px panel: (336 - 150) / 2 = 93.
    ImgPicture->setGeometry((shop->width() - PictureSize.width()) / 2, 36, PictureSize.width(),
                            PictureSize.height());
    lblAll = plainLabel(shop, QStringLiteral("lblAll"), QStringLiteral("Всё куплено!!!"));
    // Covers the picture's area; refresh shows either this banner or the picture, never both.
    lblAll->setGeometry(8, 36, RightWidth - 16, PictureSize.height());
    lblAll->setAlignment(Qt::AlignCenter);
    lblAll->hide();
    CmdBackD = button(shop, QStringLiteral("CmdBackD"), QString(), {8, 88, 40, 48});
    // Mirrors the back arrow: 48 px in from the right edge against 8 px from the left.
    CmdForward = button(shop, QStringLiteral("CmdForward"), QString(), {shop->width() - 48, 88, 40, 48});
    CmdBackD->setIcon(Art::icon(QStringLiteral("Arrow6")));
    CmdForward->setIcon(Art::icon(QStringLiteral("Arrow5")));
    for (QPushButton *b : {CmdBackD, CmdForward})
        b->setIconSize(QSize(28, 28));

    QFrame *object = makePanel(this, QStringLiteral("FmeObject"), {RightLeft, 244, RightWidth, 146},
                               QStringLiteral("Данные об объекте"), HeaderHeight);
    y = HeaderHeight + 4;
    auto field = [&](const char *capName, const QString &text, const char *valueName) {
        caption(object, QString::fromLatin1(capName), text, {8, y, 144, 22});
        QLabel *v = readout(object, QString::fromLatin1(valueName), {154, y, RightWidth - 160, 22});
        y += 22;
        return v;
    };
    txtObject = field("lblObject", QStringLiteral("Объект:"), "txtObject");
    txtDisagner = field("lblDisagner", QStringLiteral("Производитель:"), "txtDisagner");
    txtMetrD = field("lblMetrD", QStringLiteral("Занимает кв. метров:"), "txtMetrD");
    txtBuy = field("lblBuy", QStringLiteral("Цена:"), "txtBuy");
    txtBuy->setFixedWidth(70);
    // field has already moved y on, so y - 22 puts the unit on the price row; txtBuy's fixed 70 px
    // keeps the price clear of x 228.
    caption(object, QStringLiteral("lblBuyRub"), QStringLiteral("рублей"), {228, y - 22, 60, 22});
    QFrame *special = makePanel(this, QStringLiteral("FmeSpecial"), {8, 318, LeftWidth, 72},
                                QStringLiteral("Специальное требование"), HeaderHeight);
    txtSpecial = plainLabel(special, QStringLiteral("txtSpecial"), QStringLiteral("Нет"));
    txtSpecial->setGeometry(8, HeaderHeight + 6, LeftWidth - 16, 36);
    txtSpecial->setWordWrap(true);

    cmdBack = button(this, QStringLiteral("cmdBack"), QString(), {8, 398, 64, 46});
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow3")));
    cmdBack->setIconSize(QSize(32, 32));
    cmdBuy = button(this, QStringLiteral("cmdBuy"), QStringLiteral("Купить"), {Width - 168, 400, 160, 42});

    connect(CmdForward, &QPushButton::clicked, this, [this] { m_game.interior().forward(); });
    connect(CmdBackD, &QPushButton::clicked, this, [this] { m_game.interior().backward(); });
    connect(cmdBuy, &QPushButton::clicked, this, [this] { m_game.interior().buy(); });
    // QComboBox::activated comes only from the user, so the setCurrentIndex in refresh does not
    // loop back here; refresh runs right after the interior switches shops.
    connect(CmbShopes, &QComboBox::activated, this, [this](int index) {
        // Any index other than 1 falls back to furniture.
        m_game.interior().chooseShop(index == 1 ? core::InteriorShop::Appliances : core::InteriorShop::Furniture);
        refresh();
    });
    connect(cmdBack, &QPushButton::clicked, this, &FrmThings::back);
    setPointers({cmdBuy, cmdBack, CmdBackD, CmdForward});

    refresh();
}

void FrmThings::activated()
{
    // Hands the window's activation to the interior; nothing on screen changes here.
    m_game.interior().activate();
}

// Leaving the window, however it happens, goes through the interior's back.
void FrmThings::closing() { m_game.interior().back(); }

void FrmThings::refresh()
{
    const core::Interior &shop = m_game.interior();
    // Each figure comes already formatted, looked up by the name of its readout label.
    txtIntellect->setText(m_game.figureText(QStringLiteral("lblIntellectD")));
    txtHouse->setText(m_game.figureText(QStringLiteral("lblHouseD")));
    txtWC->setText(m_game.figureText(QStringLiteral("lblWCD")));
    txtCooking->setText(m_game.figureText(QStringLiteral("lblCookingD")));
    txtMetr->setText(m_game.figureText(QStringLiteral("LblMetrD")));
    txtM2->setText(m_game.figureText(QStringLiteral("lblM2D")));
    txtMoney->setText(m_game.figureText(QStringLiteral("lblMoneyD")));

    {
        // Keeps the index change silent while the selector is set to the interior's current shop.
        const QSignalBlocker quiet(CmbShopes);
        CmbShopes->setCurrentIndex(shop.shop() == core::InteriorShop::Appliances ? 1 : 0);
    }
    lblShope->setText(shop.shopLabel());
    const core::CatalogueItem &it = shop.shownItem();
    txtObject->setText(it.name);
    txtDisagner->setText(it.maker);
    txtMetrD->setText(core::num(it.area));
    txtBuy->setText(core::num(it.price));
    txtSpecial->setText(it.requirementText);
    setPicture(ImgPicture, shop.shownPicture());

    // Once all is bought, the banner replaces the picture and the selector and buy button go off;
    // the arrows still follow the interior.
    const bool all = shop.allBought();
    lblAll->setVisible(all);
    ImgPicture->setVisible(!all);
    CmbShopes->setEnabled(!all);
    cmdBuy->setEnabled(!all);
    CmdForward->setEnabled(shop.forwardEnabled());
    CmdBackD->setEnabled(shop.backEnabled());
    // A new item with nothing before it: the focus goes on to the next one.
    if (m_shownCount != shop.shownCount()) {
        // The focus moves only when the shown count changes, so a refresh that shows the same item
        // leaves the focus where the user put it.
        m_shownCount = shop.shownCount();
        // A hidden window takes no focus; with the back arrow off and the forward arrow on,
        // stepping forward is the only move left.
        if (isVisible() && !CmdBackD->isEnabled() && CmdForward->isEnabled())
            CmdForward->setFocus();
    }
}

} // namespace ui
