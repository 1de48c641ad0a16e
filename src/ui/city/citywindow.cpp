/*
 * Implements the dialog that every city window builds on and the helpers that build its controls.
 * The constructor ties the game's changed signal to refresh, so each change of the game redraws
 * the window through the subclass's override. Back, Esc and the close box all reach back(), which
 * runs closing() and then hides the window. Show and hide events report the window's id to the
 * game as visible or not. The first non-spontaneous show also stops every push button from taking
 * Enter. The builders give labels, panels and headers the properties that the frameStyle selectors
 * match.
 */
#include "citywindow.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace ui {

CityWindow::CityWindow(core::Game &game, core::WindowId id, QWidget *parent)
    : QDialog(parent), m_game(game), m_id(id)
{
    // Drops the "?" button from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The lambda runs at signal time, so a subclass's refresh override is the one called.
    connect(&m_game, &core::Game::changed, this, [this] { refresh(); });
}

void CityWindow::back()
{
    // The closing work runs before hide(), so hideEvent reports the window as gone only after that
    // work is done.
    closing();
    hide();
}

void CityWindow::reject() { back(); }

// A subclass that overrides closing() replaces this call unless it calls the base.
void CityWindow::closing() { m_game.closeCityWindow(); }

namespace {
// Used both for the title's font size in the style sheet and for the metrics that pad the title,
// so the two stay in step.
constexpr int TitlePx = 13;
}

QString CityWindow::frameStyle()
{
    return QStringLiteral(
        // The window's own class, so that message boxes over it keep their plain look.
        "ui--CityWindow { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4e8f0, stop:1 #c4cddc); }"
        "#lblG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a246a, stop:1 #3a6ea5);"
        " color: white; font-size: %1px; font-weight: bold; }"
        "QFrame[panel=\"true\"] { background: #f6f6f0; border: 1px solid #6f7f9f; }"
        "QLabel[header=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
        " stop:0 #0a246a, stop:1 #a6caf0); color: white; font-weight: bold; padding-left: 4px; }"
        "QLabel[readout=\"true\"] { color: #000080; font-weight: bold; }")
        .arg(TitlePx);
}

// Uses width(), so the window must have its final size before this is called.
QLabel *CityWindow::makeTitle(const QString &caption, int height)
{
    QLabel *title = plainLabel(this, QStringLiteral("lblG"));
    title->setGeometry(0, 0, width(), height);
    title->setAlignment(Qt::AlignCenter);
    // Blanks push the marks out to the edges of the band.
    const QFontMetrics fm(gameFont(TitlePx, true));
    // Leaves 24 pixels of margin. Example: a 440-pixel window whose "::::" plus caption measures
    // 200 pixels has 216 to spare; with 4-pixel blanks that gives 216/2/4 = 27 blanks on each
    // side, and never fewer than 1.
    const int room = width() - 24 - fm.horizontalAdvance(QStringLiteral("::::") + caption);
    const int blanks = std::max(1, room / 2 / std::max(1, fm.horizontalAdvance(QLatin1Char(' '))));
    const QString pad(blanks, QLatin1Char(' '));
    title->setText(QStringLiteral("::") + pad + caption + pad + QStringLiteral("::"));
    return title;
}

QLabel *CityWindow::caption(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    QLabel *l = plainLabel(parent, name, text);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel *CityWindow::readout(QWidget *parent, const QString &name, QRect geometry)
{
    QLabel *l = caption(parent, name, QString(), geometry);
    l->setProperty("readout", true);
    return l;
}

// Without autoDefault, Enter in a field never clicks a button it did not ask for.
QPushButton *CityWindow::button(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    QPushButton *b = make<QPushButton>(parent, name, text);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

QFrame *CityWindow::makePanel(QWidget *parent, const QString &name, QRect geometry)
{
    QFrame *f = make<QFrame>(parent, name);
    f->setProperty("panel", true);
    f->setGeometry(geometry);
    return f;
}

// Sits 1 pixel inside the panel's border on every side, so the panel's width must be set first.
QLabel *CityWindow::makeHeader(QFrame *panel, const QString &name, const QString &text, int height)
{
    QLabel *h = plainLabel(panel, name, text);
    h->setProperty("header", true);
    h->setGeometry(1, 1, panel->width() - 2, height - 2);
    h->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return h;
}

QFrame *CityWindow::makePanel(QWidget *parent, const QString &name, QRect geometry, const QString &header,
                              int headerHeight)
{
    QFrame *f = makePanel(parent, name, geometry);
    makeHeader(f, name + QStringLiteral("Caption"), header, headerHeight);
    return f;
}

void CityWindow::setPointers(const QList<QWidget *> &hand)
{
    setGameCursor(this, QStringLiteral("Pointer"));
    for (QWidget *w : hand)
        setGameCursor(w, QStringLiteral("Point"));
}

// Item views whose top window is some other window are left out.
void CityWindow::setPointersOverEveryButtonAndList()
{
    QList<QWidget *> hand;
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        hand << b;
    for (QAbstractItemView *v : findChildren<QAbstractItemView *>())
        if (v->window() == this)
            hand << v;
    setPointers(hand);
}

// Runs on the first show, so it also catches buttons that subclasses added after their
// constructor.
void CityWindow::setUpControls()
{
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    m_controlsSetUp = true;
}

void CityWindow::closeEvent(QCloseEvent *e)
{
    // Ignoring the event keeps Qt from closing the dialog; back() hides it instead.
    e->ignore();
    back();
}

void CityWindow::showEvent(QShowEvent *e)
{
    // A spontaneous show, such as the system restoring a minimized window, skips the game's
    // bookkeeping. The game is told first, then activated and refresh run before the base handler,
    // so the first paint shows current data.
    if (!e->spontaneous()) {
        if (!m_controlsSetUp)
            setUpControls();
        m_game.setVisible(m_id, true);
        activated();
        refresh();
    }
    QDialog::showEvent(e);
}

void CityWindow::hideEvent(QHideEvent *e)
{
    // A spontaneous hide, such as minimizing, keeps the window counted as visible.
    if (!e->spontaneous())
        m_game.setVisible(m_id, false);
    QDialog::hideEvent(e);
}

} // namespace ui
