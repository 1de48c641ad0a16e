/*
 * Places the main menu's icons and captions on the main window and connects them to the core menu.
 * An entry's icon and caption share its index. A mouse move over either one reports hover through
 * eventFilter, and a left click released on it opens that entry through Clicks. refresh takes
 * pictures, enabled state and caption colours from the shell and the session's look, and shows
 * entry 10 only when the computer's browser is installed.
 */
#include "mainmenu.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/shell/menu.h"

#include <QEvent>
#include <QLabel>

namespace ui {

namespace {

// Entries 0–5 form a left column at x 40 and 6–9 a right column at x 584, both from y 40 at an 80
// px pitch. Any later index sits at x 160 on the sixth row, y 440.
QPoint iconPosition(int i)
{
    if (i <= 5)
        return {40, 40 + 80 * i};
    if (i <= 9)
        return {584, 40 + 80 * (i - 6)};
    return {160, 40 + 80 * 5};
}

constexpr int CaptionWidth = 120;

} // namespace

MainMenuView::MainMenuView(core::Game &game, QWidget *window) : QObject(window), m_game(game)
{
    auto *clicks = new Clicks(this, [this](int i) { m_game.menu().open(i); });
    for (int i = 0; i < core::MenuEntries; ++i) {
        const QPoint at = iconPosition(i);
        QLabel *icon = plainLabel(window, item("img", i));
        icon->setGeometry(at.x(), at.y(), 32, 32);
        QLabel *caption = plainLabel(window, item("lbl", i), core::MainMenu::caption(i));
        // The caption is centred under the 32 px icon and clamped 2 px inside the window: for
        // entry 0 at x 40, 40 + 16 − 60 = −4 becomes 2.
        const int left = std::clamp(at.x() + 16 - CaptionWidth / 2, 2, window->width() - CaptionWidth - 2);
        caption->setGeometry(left, at.y() + 33, CaptionWidth, 33);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);
        caption->setProperty("menuCaption", true);
        for (QLabel *l : {icon, caption}) {
            l->setMouseTracking(true);
            l->installEventFilter(this);
            setGameCursor(l, QStringLiteral("Point"));
            clicks->add(l, i);
        }
        img[size_t(i)] = icon;
        lbl[size_t(i)] = caption;
    }
}

// Gives -1 for any object that is not one of the menu's labels, so the filter lets it pass.
int MainMenuView::indexOf(QObject *o) const
{
    for (int i = 0; i < core::MenuEntries; ++i)
        if (img[size_t(i)] == o || lbl[size_t(i)] == o)
            return i;
    return -1;
}

bool MainMenuView::eventFilter(QObject *watched, QEvent *event)
{
    const int i = indexOf(watched);
    if (i < 0)
        return false;
    if (event->type() == QEvent::MouseMove) {
        m_game.menu().hover(i);
        return true;
    }
    return false;
}

void MainMenuView::refresh()
{
    const core::Shell &sh = m_game.shell();
    const bool internet = m_game.state().computer.browserInstalled;
    for (int i = 0; i < core::MenuEntries; ++i) {
        setPicture(img[size_t(i)], m_game.session().look.menuIcons[size_t(i)]);
        const bool on = sh.menuEnabled[size_t(i)];
        img[size_t(i)]->setEnabled(on);
        lbl[size_t(i)]->setEnabled(on);
        // A highlight only counts on an enabled entry.
        const bool lit = on && sh.menuHighlight[size_t(i)];
        const core::DesktopLook &look = m_game.session().look;
        // The look's caption colour; a disabled caption stays grey.
        QString sheet = on ? QStringLiteral("color: %1;").arg(look.menuText.isEmpty()
                                                                  ? QStringLiteral("palette(button-text)")
                                                                  : look.menuText)
                           : QString();
        if (lit)
            sheet += QStringLiteral("background: %1;").arg(look.menuBack);
        lbl[size_t(i)]->setProperty("lit", lit);
        // The sheet is set only when its text changes, which spares an unchanged label a restyle
        // on each refresh.
        if (lbl[size_t(i)]->styleSheet() != sheet)
            lbl[size_t(i)]->setStyleSheet(sheet);
        // Entry 10 is shown or hidden by the browser flag regardless of its enabled state.
        if (i == 10) {
            img[10]->setVisible(internet);
            lbl[10]->setVisible(internet);
        }
    }
}

} // namespace ui
