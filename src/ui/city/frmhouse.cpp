/*
 * Builds the real-estate window. It has a left panel of readouts for the current home and the
 * cash, a description box filled by hovering, a house plan paged with back and next arrows, and
 * buttons that buy a house, a room, a kitchen or a bathroom. Each button only calls a method on
 * m_game.house(). refresh() rewrites every readout, the plan picture and each button's enabled
 * state from the house and figures objects. The constructor calls refresh() last so the window
 * opens filled. Hover text comes from watch(), which registers a widget in m_watched, and from
 * eventFilter(), which looks up that widget's control on each mouse move.
 */
#include "frmhouse.h"

#include "../art.h"
#include "../qtplatform.h"
#include "../widgets.h"
#include "core/game.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

// Height of each panel's header band. The figures panel is sized HeaderHeight + 7 * 22 + 10 = 186,
// which fits seven 22-pixel rows below the band.
constexpr int HeaderHeight = 22;
constexpr int RowHeight = 26;
constexpr int Width = 620;
constexpr int Height = 452;
const QSize HouseSize(240, 150);

} // namespace

FrmHouse::FrmHouse(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::House, parent)
{
    setObjectName(QStringLiteral("frmHouse"));
    setWindowTitle(QStringLiteral("Недвижимость"));
    setFixedSize(Width, Height);
    setWindowStyle(this, 12, frameStyle() + QStringLiteral(
        "#TxtPodrobno, #txtBuy { background: white; border: 1px solid #6f7f9f; padding: 3px; color: #202040; }"
        "#FmePlan { background: #ffffff; }"));

    lblG = makeTitle(QStringLiteral("< Недвижимость >"), 28);

    // The home as the main window's panels have it.
    QFrame *figures = makePanel(this, QStringLiteral("fmeHome"), {8, 36, 300, HeaderHeight + 7 * 22 + 10},
                                QStringLiteral("Ваше жильё"), HeaderHeight);
    // Rows start just under the header band. Each row() call advances y by 22, so after the last
    // call y - 22 is the top of the row just built.
    int y = HeaderHeight + 5;
    // The lambda captures y by reference, so consecutive calls stack downwards. It returns the
    // value label so each member can keep it.
    auto row = [&](const char *capName, const QString &text, const char *valueName) {
        caption(figures, QString::fromLatin1(capName), text, {8, y, 138, 22});
        QLabel *v = readout(figures, QString::fromLatin1(valueName), {148, y, 126, 22});
        y += 22;
        return v;
    };
    TxtHouseW = row("LblHouseW", QStringLiteral("Место жительства:"), "TxtHouseW");
    TxtRooms = row("LblRooms", QStringLiteral("Кол-во комнат:"), "TxtRooms");
    txtCooking = row("LblCooking", QStringLiteral("Кухня:"), "txtCooking");
    txtWC = row("LblWC", QStringLiteral("Ванная:"), "txtWC");
    txtMetr = row("LblMetr", QStringLiteral("Квадратных метров:"), "txtMetr");
    TxtMetrP = row("LblMetrP", QStringLiteral("Занятых кв. метров:"), "TxtMetrP");
    txtMoney = row("lblMoney", QStringLiteral("Деньги:"), "txtMoney");
    // The cash takes the room its short caption leaves: "-9223372036854775808 рублей".
    figures->findChild<QLabel *>(QStringLiteral("lblMoney"))->setGeometry(8, y - 22, 56, 22);
    // The cash readout starts at x = 64 and is 228 wide, ending at 292 inside the 300-wide panel.
    // It uses y - 22 because row() has already stepped past the money row.
    txtMoney->setGeometry(64, y - 22, 228, 22);

    // What the pointer rests on.
    const int descTop = figures->geometry().bottom() + 9;
    // This panel has no header. It runs from 9 px below the figures panel down to y = 390. The
    // figures panel has top 36 and height 186, so bottom() is 221, descTop is 230 and the height
    // is 160.
    QFrame *about = makePanel(this, QStringLiteral("fmeAbout"), {8, descTop, 300, 390 - descTop});
    TxtPodrobno = plainLabel(about, QStringLiteral("TxtPodrobno"), QStringLiteral("Описание объекта:"));
    // The description keeps all but the bottom 50 px, leaving room for the price box that starts
    // at height - 36.
    TxtPodrobno->setGeometry(8, 8, about->width() - 16, about->height() - 50);
    TxtPodrobno->setWordWrap(true);
    TxtPodrobno->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtBuy = plainLabel(about, QStringLiteral("txtBuy"), QStringLiteral("Цена: 0 рублей"));
    // The little house stands beside the price, clear of both boxes.
    txtBuy->setGeometry(8, about->height() - 36, about->width() - 56, 28);
    // This small house sits in the bottom-right 32x32 square with an 8 px margin. It is watched
    // below like the larger image, so hovering it also shows the Picture readout.
    ImgHouse[0] = make<QLabel>(about, item("ImgHouse", 0));
    ImgHouse[0]->setGeometry(about->width() - 40, about->height() - 38, 32, 32);
    setPicture(ImgHouse[0], QStringLiteral("House"));

    // The house shown page by page.
    QFrame *plan = makePanel(this, QStringLiteral("FmePlan"), {316, 36, 296, HeaderHeight + HouseSize.height() + 16},
                             QStringLiteral("Планировка дома: "), HeaderHeight);
    ImgHouse1 = make<QLabel>(plan, QStringLiteral("ImgHouse1"));
    // The plan picture is centred horizontally: (296 - 240) / 2 = 28 px from the panel's left
    // edge.
    ImgHouse1->setGeometry((plan->width() - HouseSize.width()) / 2, HeaderHeight + 8, HouseSize.width(),
                           HouseSize.height());
    cmdB = button(plan, QStringLiteral("cmdB"), QString(), {2, HeaderHeight + 60, 24, 48});
    // The next arrow sits at width - 26, mirroring the back arrow's 2 px inset on the other side.
    // Both are 48 tall and start 60 px below the band.
    cmdN = button(plan, QStringLiteral("cmdN"), QString(), {plan->width() - 26, HeaderHeight + 60, 24, 48});
    cmdB->setIcon(Art::icon(QStringLiteral("Arrow4")));
    cmdN->setIcon(Art::icon(QStringLiteral("Arrow7")));
    for (QPushButton *b : {cmdB, cmdN})
        b->setIconSize(QSize(20, 20));

    // The purchases.
    const int buyTop = plan->geometry().bottom() + 9;
    // Same stacking as the description panel: the plan is 22 + 150 + 16 = 188 high, so its
    // bottom() is 223, buyTop is 232 and this panel is 158 high.
    QFrame *buy = makePanel(this, QStringLiteral("fmeBuy"), {316, buyTop, 296, 390 - buyTop},
                            QStringLiteral("Что купить"), HeaderHeight);
    CmdBuyHouse = button(buy, QStringLiteral("CmdBuyHouse"), QStringLiteral("Купить новый дом"),
                         {8, HeaderHeight + 4, 280, RowHeight + 2});
    CmdRoom = button(buy, QStringLiteral("CmdRoom"), QStringLiteral("Дополнительная комната"),
                     {8, HeaderHeight + 36, 280, RowHeight + 2});
    CmdCooking = button(buy, QStringLiteral("CmdCooking"), QStringLiteral("Кухня"),
                        {8, HeaderHeight + 68, 136, RowHeight + 2});
    CmdWC = button(buy, QStringLiteral("CmdWC"), QStringLiteral("Ванная"), {152, HeaderHeight + 68, 136, RowHeight + 2});
    ImgHouse[1] = make<QLabel>(buy, item("ImgHouse", 1));
    // The picture fills the strip left under the four buttons: 158 - 22 - 104 = 32 px high.
    ImgHouse[1]->setGeometry(8, HeaderHeight + 100, 280, buy->height() - HeaderHeight - 104);
    ImgHouse[1]->setAlignment(Qt::AlignCenter);
    ImgHouse[1]->setPixmap(Art::pixmap(ArtKind::Picture, QStringLiteral("Realty"), QSize(96, 32)));
    ImgHouse[1]->setProperty("picture", QStringLiteral("Realty"));

    cmdBack = button(this, QStringLiteral("cmdBack"), QString(), {8, 398, 64, 46});
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow1")));
    cmdBack->setIconSize(QSize(32, 32));

    // Each buy button gets its own readout control. Both entries of ImgHouse share the Picture
    // control.
    watch(CmdBuyHouse, core::HouseControl::BuyHouse);
    watch(CmdRoom, core::HouseControl::Room);
    watch(CmdCooking, core::HouseControl::Cooking);
    watch(CmdWC, core::HouseControl::WC);
    for (QLabel *img : ImgHouse)
        watch(img, core::HouseControl::Picture);

    // These lambdas change only the model. The labels and enabled states change only when
    // refresh() runs.
    connect(cmdB, &QPushButton::clicked, this, [this] { m_game.house().previous(); });
    connect(cmdN, &QPushButton::clicked, this, [this] { m_game.house().next(); });
    connect(CmdBuyHouse, &QPushButton::clicked, this, [this] { m_game.house().buyHouse(); });
    connect(CmdRoom, &QPushButton::clicked, this, [this] { m_game.house().addRoom(); });
    connect(CmdCooking, &QPushButton::clicked, this, [this] { m_game.house().upgradeKitchen(); });
    connect(CmdWC, &QPushButton::clicked, this, [this] { m_game.house().upgradeBath(); });
    connect(cmdBack, &QPushButton::clicked, this, &FrmHouse::back);
    setPointers({cmdB, cmdN, cmdBack, CmdBuyHouse, CmdWC, CmdCooking, CmdRoom});

    // Fills every readout and enabled state before the window is first shown.
    refresh();
}

// Records which readout the widget shows; a second call for the same widget replaces its control.
// Mouse tracking is needed so MouseMove arrives without a pressed button. The filter is this
// window.
void FrmHouse::watch(QWidget *w, core::HouseControl control)
{
    m_watched.insert(w, control);
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

bool FrmHouse::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse moves update the readouts. Widgets that are not in m_watched, and disabled
    // widgets, leave the last description and price in place.
    if (event->type() == QEvent::MouseMove) {
        const auto it = m_watched.constFind(watched);
        auto *w = qobject_cast<QWidget *>(watched);
        if (it != m_watched.constEnd() && w && w->isEnabled()) {
            // readout() yields an optional-like value. When it is empty, the previous description
            // and price stay.
            if (const auto r = m_game.house().readout(*it)) {
                TxtPodrobno->setText(displayText(r->description));
                txtBuy->setText(r->price);
            }
        }
    }
    // The event is always passed on to CityWindow, so this filter never consumes it.
    return CityWindow::eventFilter(watched, event);
}

void FrmHouse::activated()
{
    m_game.house().activate();
}

// Leaving the window calls back() on the house model.
void FrmHouse::closing() { m_game.house().back(); }

// The two area readouts come by key from figureText. The other home readouts come straight from
// Figures, and the arrows' and buy buttons' enabled states come from House.
void FrmHouse::refresh()
{
    const core::House &h = m_game.house();
    const core::Figures &f = m_game.figures();
    TxtHouseW->setText(f.house);
    TxtRooms->setText(f.rooms);
    txtCooking->setText(f.cooking);
    txtWC->setText(f.wc);
    txtMetr->setText(m_game.figureText(QStringLiteral("LblMetrD")));
    TxtMetrP->setText(m_game.figureText(QStringLiteral("lblM2D")));
    txtMoney->setText(h.moneyText());
    setPicture(ImgHouse1, h.picture());
    cmdB->setEnabled(h.previousEnabled());
    cmdN->setEnabled(h.nextEnabled());
    CmdBuyHouse->setEnabled(h.houseBuyable());
    CmdRoom->setEnabled(h.roomBuyable());
    CmdCooking->setEnabled(h.kitchenBuyable());
    CmdWC->setEnabled(h.bathBuyable());
}

} // namespace ui
