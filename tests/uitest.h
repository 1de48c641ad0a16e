#pragma once
// Window tests: a fresh game with all its windows, finding a control by its name, and
// pointing at it.
#include "core/game.h"
#include "core/online/browser.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "ui/online/frminternet.h"
#include "ui/shell/frmgame.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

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

// Saves a picture into $SHOT_DIR, when that is set, to be looked at.
inline void saveShot(const QPixmap &picture, const QString &file)
{
    const QString dir = qEnvironmentVariable("SHOT_DIR");
    if (!dir.isEmpty())
        picture.save(dir + QLatin1Char('/') + file);
}
inline void saveShot(QWidget *w, const QString &file) { saveShot(w->grab(), file); }

// What is wrong with a window's title bar, empty when nothing: the platform window's title
// empty, for which Qt shows the application's name, or the program's file name in it.
inline QString titleBarFault(QWidget *window)
{
    window->winId();
    const QString shown = window->windowHandle()->title();
    if (shown.isEmpty())
        return window->objectName() + QStringLiteral(": no title, the bar shows the application's name");
    if (shown.contains(ui::programName(), Qt::CaseInsensitive))
        return window->objectName() + QStringLiteral(": the bar shows the program's file name");
    return QString();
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

    void setUp(int what = MainShown, ui::Windows::Making making = ui::Windows::Making::AllAtOnce)
    {
        fake = new FakePlatform;
        if (what & WithStyles) {
            styles = new StylesFolder;
            fake->folder = styles->path();
        }
        game = new core::Game(*fake);
        windows = new ui::Windows(*game, making);
        if (what & MainShown)
            windows->frmGame->show();
    }

    // Runs a step as soon as the window loop that is about to start runs.
    static void then(std::function<void()> step) { QTimer::singleShot(0, step); }

    // A modem, ten paid hours, the browser installed and the clock running: ready to dial.
    void readyToDial()
    {
        game->figures().mod = QStringLiteral("U.S. Robotics ADSL");
        game->figures().oclock = 10;
        game->state().computer.browserInstalled = true;
        game->clock().resume();
    }

    // Dials in from the main menu and runs the steps in the browser; a browser still on
    // screen then hangs up.
    void onLine(const std::function<void()> &steps)
    {
        bool ran = false;
        then([&] {
            game->browser().dialTick();
            then([&] {
                steps();
                ran = true;
                if (windows->frmInternet->isVisible())
                    QTest::mouseClick(windows->frmInternet->cmdBack, Qt::LeftButton);
            });
            game->browser().dialTick();
        });
        game->menu().open(10);
        QVERIFY(ran);
    }

    // Goes to an address in the browser and plays its page request to the end.
    void loadPage(const QString &address)
    {
        game->browser().navigate(address);
        for (int i = 0; i < 40 && windows->frmInternet->TmrProgress->isActive(); ++i)
            game->browser().progressTick();
        QCOMPARE(windows->frmInternet->pages->currentIndex(), int(core::Browser::pageOf(address)));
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
