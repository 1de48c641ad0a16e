/*
 * Builds the street-racing hobby window: a garage panel with the car, cash and authority, panels
 * for engine tuning and race preparation, a description, Back and the start button. The three
 * action buttons call core::Hobby directly, and the base class's refresh wiring then redraws from
 * the game. refresh takes the cash, authority and car from the game's figureText by label name and
 * the rest from Hobby. closing() is not overridden, so Back runs the base closing work.
 */
#include "frmhobby.h"

#include "../art.h"
#include "../widgets.h"
#include "core/city/hobby.h"
#include "core/game.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

// CarSize is the picture box inside the 284-pixel garage panel, centred at x = (284 − 176) / 2 =
// 54.
constexpr int Width = 600;
constexpr int Height = 480;
constexpr int HeaderHeight = 24;
constexpr int RowHeight = 24;
const QSize CarSize(176, 88);

} // namespace

// Every panel here gets the same 24-pixel header band, named after the panel with "Caption" added.
QFrame *FrmHobby::panel(QWidget *parent, const char *name, const QString &title, QRect geometry)
{
    return makePanel(parent, QString::fromLatin1(name), geometry, title, HeaderHeight);
}

FrmHobby::FrmHobby(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::Hobby, parent)
{
    setObjectName(QStringLiteral("frmHobby"));
    setWindowTitle(QStringLiteral("Хобби: гонки"));
    setFixedSize(Width, Height);
    setWindowStyle(this, 12, frameStyle() + QStringLiteral(
        "#lblHobby { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5a0000, stop:0.5 #c01810,"
        " stop:1 #5a0000); color: #ffe070; font-size: 22px; font-weight: bold; font-style: italic; }"
        "#lblOp { color: #202040; background: white; border: 1px solid #a0aac0; padding: 6px; }"
        "#cmdStart { font-size: 14px; font-weight: bold; }"));

    lblHobby = plainLabel(this, QStringLiteral("lblHobby"), QStringLiteral("Street Racing"));
    lblHobby->setGeometry(0, 0, Width, 40);
    lblHobby->setAlignment(Qt::AlignCenter);

    // The car, the cash and the authority.
    QFrame *car = panel(this, "fmeCar", QStringLiteral("Гараж"), {8, 48, 284, 224});
    caption(car, "LblCar", QStringLiteral("Ваш автомобиль:"), {10, HeaderHeight + 6, 130, 20});
    lblCarD = readout(car, "lblCarD", {140, HeaderHeight + 6, 136, 20});
    ImgCar = make<QLabel>(car, QStringLiteral("ImgCar"));
    // Placed in the right corner of the header band; created after the header, it stacks above it.
    // The 20x20 icon is drawn at the default pixel ratio.
    ImgCar->setGeometry(car->width() - 27, 1, 24, 22);
    ImgCar->setPixmap(Art::pixmap(ArtKind::Icon, QStringLiteral("Car"), QSize(20, 20)));
    imgCarD = make<QLabel>(car, QStringLiteral("imgCarD"));
    imgCarD->setGeometry((car->width() - CarSize.width()) / 2, HeaderHeight + 30, CarSize.width(), CarSize.height());
    // Rows resume below the car picture, which ends at 142. The cash caption sits at 150 with its
    // readout on the next line, and the authority row at 194 still fits inside the 224-pixel
    // panel.
    int y = HeaderHeight + 126;
    // The cash under its caption, with room for "-9223372036854775808".
    caption(car, "LblMoney", QStringLiteral("Деньги (наличные):"), {10, y, 150, 20});
    lblMoneyD = readout(car, "lblMoneyD", {10, y + 20, 266, 20});
    y += 44;
    caption(car, "lblA", QStringLiteral("Ваш авторитет:"), {10, y, 150, 20});
    lblAD = readout(car, "lblAD", {160, y, 116, 20});

    // The engine.
    QFrame *engine = panel(this, "fmeEngine", QStringLiteral("Тюнинг двигателя"), {300, 48, 292, 108});
    caption(engine, "lblS", QStringLiteral("Двигатель:"), {10, HeaderHeight + 6, 120, 20});
    lblSD = readout(engine, "lblSD", {132, HeaderHeight + 6, 150, 20});
    caption(engine, "lblZ", QStringLiteral("Цена за новый:"), {10, HeaderHeight + 28, 120, 20});
    lblZD = readout(engine, "lblZD", {132, HeaderHeight + 28, 150, 20});
    // Bottom of the 108-pixel panel: 108 − 24 − 8 = 76, leaving 8 pixels below the button.
    cmdS = button(engine, "cmdS", QStringLiteral("Купить"), {10, 108 - RowHeight - 8, 272, RowHeight});

    // The car's preparation.
    QFrame *prep = panel(this, "fmePrep", QStringLiteral("Подготовка к гонке"), {300, 164, 292, 108});
    caption(prep, "lblSost", QStringLiteral("Подготовка машины:"), {10, HeaderHeight + 6, 150, 20});
    // Holds only the number; the percent sign is a caption of its own beside it.
    lblSostD = readout(prep, "lblSostD", {162, HeaderHeight + 6, 32, 20});
    caption(prep, "lblSostUnit", QStringLiteral("%"), {194, HeaderHeight + 6, 40, 20});
    caption(prep, "lblZ2", QStringLiteral("Цена за ремонт:"), {10, HeaderHeight + 28, 150, 20});
    lblZ2D = readout(prep, "lblZ2D", {162, HeaderHeight + 28, 120, 20});
    cmdSost = button(prep, "cmdSost", QStringLiteral("Подготовить"), {10, 108 - RowHeight - 8, 272, RowHeight});

    // What the hobby is for.
    lblOp = plainLabel(this, QStringLiteral("lblOp"),
                       QStringLiteral("Уличные гонки помогут вам поднять свой авторитет (максимум 200%), нужный для "
                                      "повышения по работе - на 108%, остальные 92% вы сможете набрать, с помощью "
                                      "навороченной хаты, покупая мебель и бытовую технику. Для начала гонки вам "
                                      "нужно иметь автомобиль не хуже Audi. За гонку вы сможете заработать от 1 до 5% "
                                      "авторитета (зависит от крутизны вашего автомобиля, но хорошая машина имеет "
                                      "большую скорость). Рекомендуется купить двигатель получше - от него зависит "
                                      "сложность управления автомобилем. Удачи!"));
    // Runs from 280 to 412, above the bottom buttons at 424.
    lblOp->setGeometry(8, 280, Width - 16, 132);
    lblOp->setWordWrap(true);
    lblOp->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdBack = button(this, "cmdBack", QString(), {8, Height - 56, 64, 48});
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow4")));
    cmdBack->setIconSize(QSize(32, 32));
    // Right-aligned: from 372 to 592, 8 pixels in from the edge.
    cmdStart = button(this, "cmdStart", QStringLiteral("Начать гонку"), {Width - 228, Height - 56, 220, 48});
    cmdStart->setIcon(Art::icon(QStringLiteral("Car")));
    cmdStart->setIconSize(QSize(28, 28));

    // Taken once here, so the lambdas keep calling this object.
    core::Hobby &hobby = m_game.hobby();
    connect(cmdS, &QPushButton::clicked, this, [&hobby] { hobby.buyEngine(); });
    connect(cmdSost, &QPushButton::clicked, this, [&hobby] { hobby.prepareCar(); });
    connect(cmdStart, &QPushButton::clicked, this, [&hobby] { hobby.startRace(); });
    connect(cmdBack, &QPushButton::clicked, this, &FrmHobby::back);
    // Only the four buttons get the hand pointer.
    setPointers({cmdBack, cmdStart, cmdS, cmdSost});
    refresh();
}

void FrmHobby::refresh()
{
    const core::Hobby &h = m_game.hobby();
    lblMoneyD->setText(m_game.figureText(QStringLiteral("lblMoneyD")));
    // The authority readout shows the figure that the game names "lblIntellectD".
    lblAD->setText(m_game.figureText(QStringLiteral("lblIntellectD")));
    lblCarD->setText(m_game.figureText(QStringLiteral("lblCarD")));
    const QString car = h.carPicture();
    // An empty car picture hides the image.
    imgCarD->setVisible(!car.isEmpty());
    // Loads only when the car changes; setPicture draws at the label's fixed CarSize.
    if (!car.isEmpty() && imgCarD->property("picture").toString() != car)
        setPicture(imgCarD, car);
    lblSD->setText(h.engineText());
    lblZD->setText(h.enginePriceText());
    lblSostD->setText(h.conditionText());
    lblZ2D->setText(h.repairPriceText());
    // Only the engine button is enabled or disabled here; preparing the car and starting a race
    // stay clickable, and Hobby decides what they do.
    cmdS->setEnabled(h.engineBuyable());
}

} // namespace ui
