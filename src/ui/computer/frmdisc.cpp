/*
 * Shows the drive D: disc chooser as a fixed 392×176 CityWindow and passes every action to the
 * game's programs object. Picking an entry calls selectDisc with its index, Продолжить calls
 * insertDisc and Отмена goes back. Closing cancels the choice, and activation reports
 * discActivated. The window keeps no state of its own: refresh rebuilds the list, the selection
 * and the icon from programs().discList() and session().disc each time.
 */
#include "frmdisc.h"

#include "../art.h"
#include "../widgets.h"
#include "core/computer/programs.h"
#include "core/game.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

namespace ui {

namespace {

constexpr int Width = 392;
constexpr int Height = 176;
constexpr int TitleHeight = 24;

} // namespace

FrmDisc::FrmDisc(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::Disc, parent)
{
    setObjectName(QStringLiteral("FrmDisc"));
    setWindowTitle(QStringLiteral("Вставьте диск"));
    setFixedSize(Width, Height);
    // The background is the window's own gradient (paintEvent).
    setWindowStyle(this, 12, QStringLiteral(
        "#lblG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a246a, stop:1 #3a6ea5);"
        " color: white; font-size: 13px; font-weight: bold; }"
        "#lblDisc { color: white; font-weight: bold; }"));
    makeTitle(QStringLiteral("< Вставьте диск >"), TitleHeight);

    ImgIco = plainLabel(this, QStringLiteral("ImgIco"));
    ImgIco->setGeometry(16, 40, 40, 40);
    lblDisc = plainLabel(this, QStringLiteral("lblDisc"), QStringLiteral("Какой диск вы хотите вставить в дисковод D: ?"));
    lblDisc->setGeometry(68, 40, Width - 80, 40);
    lblDisc->setWordWrap(true);
    CmbDisc = make<QComboBox>(this, QStringLiteral("CmbDisc"));
    CmbDisc->setGeometry(68, 92, Width - 84, 24);
    connect(CmbDisc, &QComboBox::activated, this, [this](int index) { m_game.programs().selectDisc(index); });

    // Both buttons sit 40 px above the bottom edge. With Width 392 they start at x 148 and x 266
    // and are 110 px wide, leaving 8 px between them and 16 px to the right edge.
    cmdDisc = button(this, "cmdDisc", QStringLiteral("Продолжить"), {Width - 244, Height - 40, 110, 28});
    cmdBack = button(this, "cmdBack", QStringLiteral("Отмена"), {Width - 126, Height - 40, 110, 28});
    connect(cmdDisc, &QPushButton::clicked, this, [this] { m_game.programs().insertDisc(); });
    connect(cmdBack, &QPushButton::clicked, this, &CityWindow::back);
    setPointers({cmdBack, cmdDisc, CmbDisc});
}

void FrmDisc::closing() { m_game.programs().cancelDisc(); }

void FrmDisc::activated()
{
    m_game.programs().discActivated();
}

void FrmDisc::refresh()
{
    const QStringList list = m_game.programs().discList();
    // While the items are replaced and the index is set, the combo box emits no signals, so
    // nothing connected to it reacts to the refresh's own changes.
    const QSignalBlocker quiet(CmbDisc);
    syncItems(CmbDisc, list);
    CmbDisc->setCurrentIndex(m_game.session().disc.selected);
    setPicture(ImgIco, m_game.session().disc.icon);
}

// Black at the top, lightening downwards: one grey line per twip of height, its grey
// the twip's seventh part.
void FrmDisc::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int y = 0; y < height(); ++y) {
        const int twips = y * 15;
        // Row 10 is 150 twips, and 150/7 rounds to grey 21. From row 119 (1785 twips) the grey
        // reaches 255, so the lower part of the 176-pixel window is white.
        const int g = std::min(255, int(std::nearbyint(twips / 7.0)));
        p.setPen(QColor(g, g, g));
        p.drawLine(0, y, width(), y);
    }
}

} // namespace ui
