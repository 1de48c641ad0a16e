#pragma once
// Window tests: a fresh game with all its windows, finding a control by its name, and
// pointing at it.
#include "core/game.h"
#include "fakeplatform.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QWidget>

// The control named so under root; the test stops when there is none.
template <class W = QLabel>
W *find(QWidget *root, const QString &name)
{
    W *w = root->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// The pointer comes over a control.
inline void hover(QWidget *w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &e);
}

// The label shows all its text: on one line, or wrapped with each word on its line and
// every line inside the label.
inline bool showsWhole(const QLabel *l)
{
    const QRect room = l->contentsRect();
    const QFontMetrics &fm = l->fontMetrics();
    if (!l->wordWrap())
        return fm.horizontalAdvance(l->text()) <= room.width();
    for (const QString &word : l->text().split(QLatin1Char(' ')))
        if (fm.horizontalAdvance(word) > room.width())
            return false;
    return l->heightForWidth(room.width()) <= room.height();
}

// The base of a window test: its init() calls setUp(), its cleanup() tearDown().
class WindowTest : public QObject {
protected:
    enum SetUp {
        Hidden = 0,
        MainShown = 1,   // the main window is shown
        WithStyles = 2,  // the data folder holds the desktop styles
    };

    FakePlatform *fake = nullptr;
    StylesFolder *styles = nullptr;
    core::Game *game = nullptr;
    ui::Windows *windows = nullptr;

    void setUp(int what = MainShown)
    {
        fake = new FakePlatform;
        if (what & WithStyles) {
            styles = new StylesFolder;
            fake->folder = styles->path();
        }
        game = new core::Game(*fake);
        windows = new ui::Windows(*game);
        if (what & MainShown)
            windows->frmGame->show();
    }

    void tearDown()
    {
        delete windows;
        windows = nullptr;
        delete game;
        game = nullptr;
        delete styles;
        styles = nullptr;
        delete fake;
        fake = nullptr;
    }
};
