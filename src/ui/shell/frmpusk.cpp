/*
 * Builds a fixed 210×200 popup frame over the desktop from twip constants converted by px: a
 * background picture, a side banner, a highlight bar and five rows that each pair an icon with a
 * caption. A mouse move over a row goes through eventFilter to the core start menu's hover, and a
 * move over the background clears it. A left click released on a row hides the popup and passes
 * the row's index to the core's choose. refresh redraws everything from the session's look and
 * runs on every Game::changed signal; popup places the frame, refreshes it and shows it on top.
 */
#include "frmpusk.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/shell/startmenu.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace ui {

namespace {

constexpr int Width = 210;
constexpr int Height = 200;
// Rows in twips, as the menu is laid out: captions, icons and the bar's top edges.
constexpr int CaptionTop[5] = {150, 720, 1320, 1920, 2520};
constexpr int IconTop[5] = {50, 645, 1250, 1850, 2430};
constexpr int BarTop[5] = {0, 580, 1180, 1780, 2380};

// Converts twips to pixels at 15 twips a pixel, rounding from 8 up: 7 twips gives 0, 8 gives 1,
// 3500 gives 233.
int px(int twips) { return (twips + 7) / 15; }

} // namespace

FrmPusk::FrmPusk(core::Game &game, QWidget *desktop) : QFrame(desktop), m_game(game)
{
    setObjectName(QStringLiteral("FrmPusk"));
    setFixedSize(Width, Height);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel[entry=\"true\"] { font-size: 12px; }"));

    imgStart = plainLabel(this, QStringLiteral("imgStart"));
    imgStart->setGeometry(0, 0, Width, Height);
    // With mouse events passing through, moves over the background reach the frame's own
    // mouseMoveEvent, which clears the hover.
    imgStart->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImgPusk = plainLabel(this, QStringLiteral("ImgPusk"));
    ImgPusk->setGeometry(2, 0, 20, Height);
    ImgPusk->setPixmap(Art::pixmap(ArtKind::Picture, QStringLiteral("PuskSide"), QSize(20, Height)));
    ImgPusk->setAttribute(Qt::WA_TransparentForMouseEvents);
    shp = make<QFrame>(this, QStringLiteral("shp"));
    shp->setStyleSheet(QStringLiteral("background: rgb(192, 192, 255);"));
    shp->setAttribute(Qt::WA_TransparentForMouseEvents);
    shp->hide();
    // A single Clicks object serves all ten labels and calls back with the row index; the popup
    // hides before the core acts on the choice.
    auto *clicks = new Clicks(this, [this](int i) {
        hide();
        m_game.startMenu().choose(i);
    });
    for (int i = 0; i < 5; ++i) {
        img[size_t(i)] = plainLabel(this, item("img", i));
        lbl[size_t(i)] = plainLabel(this, item("lbl", i), core::StartMenu::caption(i));
        lbl[size_t(i)]->setProperty("entry", true);
        // A row's icon and caption carry the same index i, so either one hovers or picks the same
        // entry.
        for (QLabel *l : {img[size_t(i)], lbl[size_t(i)]}) {
            l->setMouseTracking(true);
            l->installEventFilter(this);
            setGameCursor(l, QStringLiteral("Point"));
            clicks->add(l, i);
        }
    }
    setGameCursor(this, QStringLiteral("Pointer"));
    hide();
    // Every game change refreshes the popup, and that refresh also hides it once the shell reports
    // the menu closed.
    connect(&m_game, &core::Game::changed, this, &FrmPusk::refresh);
    refresh();
}

void FrmPusk::popup()
{
    QWidget *desk = parentWidget();
    // The frame's top is 233 px above the desktop's bottom and its left is 3 px in, so the 200 px
    // tall popup ends 33 px above the bottom edge.
    move(3, desk->height() - px(3500));
    // Refreshing before show makes the first picture match the current look and lit row.
    refresh();
    show();
    raise();
}

void FrmPusk::refresh()
{
    const core::Session &s = m_game.session();
    const core::DesktopLook &look = s.look;
    // A visible popup hides itself as soon as the core's shell no longer has the start menu open.
    if (isVisible() && !m_game.shell().startMenuOpen)
        hide();
    imgStart->setPixmap(Art::pixmap(ArtKind::Picture, QStringLiteral("PuskBack"), size()));
    setStyleSheet(QStringLiteral("#FrmPusk { background: %1; }"
                                 "QLabel[entry=\"true\"] { font-size: 12px; color: black; }"
                                 "QLabel[lit=\"true\"] { color: white; }")
                      .arg(look.startMenuBack));
    ImgPusk->setVisible(look.startMenuBanner);
    // A negative startMenuBar means no bar. The index is clamped to 0 only to keep the array read
    // in range, and the bar is hidden just below. The bar is px(540) = 36 px tall.
    shp->setGeometry(px(look.startMenuBarLeft), px(BarTop[std::max(0, s.startMenuBar)]),
                     px(look.startMenuBarWidth), px(540));
    shp->setVisible(s.startMenuBar >= 0);
    for (int i = 0; i < 5; ++i) {
        QLabel *icon = img[size_t(i)];
        icon->setGeometry(px(look.startMenuIconLeft), px(IconTop[i]), px(465), px(465));
        setPicture(icon, look.startMenuIcons[size_t(i)]);
        QLabel *caption = lbl[size_t(i)];
        caption->setGeometry(px(look.startMenuCaptionLeft), px(CaptionTop[i]), px(1815), px(255) + 2);
        // The caption's sheet is rewritten only when its lit state flips, so an unchanged row
        // costs nothing per refresh.
        const bool lit = s.startMenuLit == i;
        if (caption->property("lit").toBool() != lit) {
            caption->setProperty("lit", lit);
            caption->setStyleSheet(lit ? QStringLiteral("color: white;") : QStringLiteral("color: black;"));
        }
        // Raising on each refresh keeps icons and captions above the highlight bar, whose geometry
        // changes here.
        icon->raise();
        caption->raise();
    }
}

bool FrmPusk::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 5; ++i) {
        if (watched != img[size_t(i)] && watched != lbl[size_t(i)])
            continue;
        if (event->type() == QEvent::MouseMove) {
            m_game.startMenu().hover(i);
            // A move over a row is consumed once hover is reported; every other event type returns
            // false and goes on.
            return true;
        }
    }
    return false;
}

// Moves that reach the frame itself come from the background or banner, since the labels take
// their own.
void FrmPusk::mouseMoveEvent(QMouseEvent *) { m_game.startMenu().clearHover(); }

// A click on the popup's background stays on the popup.
void FrmPusk::mousePressEvent(QMouseEvent *e) { e->accept(); }

} // namespace ui
