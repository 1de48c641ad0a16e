/*
 * Shows a progress dialog whose title bar has no close button and whose shown values all come from
 * session().install. While the dialog is shown, a 55 ms GameTimer drives programs().installTick().
 * Each Game::changed while visible runs refresh, which copies the caption, length, status and bar
 * width into the widgets. refresh also stops the timer once the install's timerEnabled is false.
 * Show and hide events raised by the program register the window's visibility with the game and
 * start or stop the timer. Closing through the window or Escape is refused.
 */
#include "frminstall.h"

#include "../art.h"
#include "../widgets.h"
#include "core/computer/programs.h"
#include "core/game.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>

namespace ui {

namespace {

constexpr int Width = 410;
constexpr int Height = 124;
constexpr int BarLeft = 8;     // 120 twips
constexpr int BarTop = 48;    // 720 twips
constexpr int BarHeight = 25;  // 375 twips

} // namespace

FrmInstall::FrmInstall(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmInstall"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // An install gives the window no caption until a download has given it one.
    setTitleBar(this, m_game.session().install.caption);
    setFixedSize(Width, Height);
    setWindowStyle(this, 12, QStringLiteral(
        "QDialog { background: #f4f4f4; }"
        "#frmInstall > QLabel { font-family: \"Comic Relief\"; font-size: 13px; }"
        "#lblG { font-weight: bold; color: #303030; } #frmInstall > #lblG { font-size: 12px; }"
        "#ShpG { background: #D7D7D7; }"
        "#Shape1 { border: 1px solid #808080; background: white; }"
        "#Shp1 { border: 1px solid #404040; }"
        "#Shp2 { background: #9B6AFF; border: 1px solid #404040; }"
        "#LblT { font-weight: bold; color: #5020a0; }"));
    setGameCursor(this, QStringLiteral("Pointer"));

    ShpG = make<QFrame>(this, QStringLiteral("ShpG"));
    ShpG->setGeometry(0, 0, Width, 20);
    // Twenty-six spaces on each side pad the caption between the two :: marks.
    const QString blanks(26, QLatin1Char(' '));
    lblG = plainLabel(this, QStringLiteral("lblG"),
                      QStringLiteral("::") + blanks + QStringLiteral("< Программа >") + blanks + QStringLiteral("::"));
    lblG->setGeometry(0, 0, Width, 20);
    lblG->setAlignment(Qt::AlignCenter);
    Shape1 = make<QFrame>(this, QStringLiteral("Shape1"));
    Shape1->setGeometry(4, 22, Width - 8, Height - 26);
    LblInstall = plainLabel(this, QStringLiteral("LblInstall"));
    LblInstall->setGeometry(BarLeft, 26, Width - 16, 20);
    Shp2 = make<QFrame>(this, QStringLiteral("Shp2"));
    Shp2->setGeometry(BarLeft, BarTop, 1, BarHeight);
    Shp1 = make<QFrame>(this, QStringLiteral("Shp1"));
    // The outline is 5895 twips wide, which is 393 pixels. The fill Shp2 starts at 1 pixel wide
    // from the same left and top.
    Shp1->setGeometry(BarLeft, BarTop, 5895 / 15, BarHeight);
    LblH = plainLabel(this, QStringLiteral("LblH"), QStringLiteral("Это будет длится около"));
    LblH->setGeometry(BarLeft, 84, 180, 20);
    LblT = plainLabel(this, QStringLiteral("LblT"));
    LblT->setGeometry(BarLeft + 180, 84, 120, 20);

    tmrInstall = new GameTimer(this);
    tmrInstall->setObjectName(QStringLiteral("tmrInstall"));
    tmrInstall->setInterval(55);
    connect(tmrInstall, &GameTimer::timeout, this, [this] { m_game.programs().installTick(); });
    connect(&m_game, &core::Game::changed, this, [this] {
        if (isVisible())
            refresh();
    });
}

void FrmInstall::setTickInterval(int ms) { tmrInstall->setInterval(ms); }

void FrmInstall::refresh()
{
    const core::InstallWindow &w = m_game.session().install;
    setTitleBar(this, w.caption);
    LblT->setText(w.length);
    LblInstall->setText(w.status);
    // The bar's width is held in twips, 15 to a pixel.
    Shp2->resize(std::max(1, w.barWidth / 15), BarHeight);
    // The timer is only stopped here. It starts only in showEvent, and only if the install is
    // enabled at that moment.
    if (!w.timerEnabled)
        tmrInstall->stop();
}

void FrmInstall::closeEvent(QCloseEvent *e) { e->ignore(); }

void FrmInstall::showEvent(QShowEvent *e)
{
    // Spontaneous show and hide events come from the window system, such as restoring a minimized
    // window. They neither register visibility nor start or stop the timer.
    if (!e->spontaneous()) {
        m_game.setVisible(core::WindowId::Install, true);
        refresh();
        if (m_game.session().install.timerEnabled)
            tmrInstall->start();
    }
    QDialog::showEvent(e);
}

void FrmInstall::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous()) {
        tmrInstall->stop();
        m_game.setVisible(core::WindowId::Install, false);
    }
    QDialog::hideEvent(e);
}

} // namespace ui
