// The windows' timers on the test clock: nothing fires until the test moves the clock on,
// and then every timer fires when its interval has passed, in the order they fall due.
#include "ui/gametimer.h"

#include <QCoreApplication>
#include <QTest>

#include <utility>

using ui::GameTimer;

class TestTimers : public QObject {
    Q_OBJECT

    QStringList fired;
    GameTimer *timer(const char *name, int interval, bool single = false)
    {
        auto *t = new GameTimer(this, QString::fromLatin1(name), interval);
        t->setSingleShot(single);
        connect(t, &GameTimer::timeout, this, [this, t] { fired << t->objectName(); });
        return t;
    }

private slots:
    void init() { fired.clear(); }
    void cleanup() { qDeleteAll(findChildren<GameTimer *>()); }

    void firesInTheOrderTheyFallDue()
    {
        GameTimer *a = timer("a", 300), *b = timer("b", 200), *c = timer("c", 250, true);
        a->start();
        b->start();
        c->start();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(fired.isEmpty());
        QCOMPARE(GameTimer::advance(600), 6);
        // At 600 both fall due; a was last started (at 300) before b (at 400).
        QCOMPARE(fired, (QStringList{"b", "c", "a", "b", "a", "b"}));
        QVERIFY(!c->isActive());
        QVERIFY(a->isActive() && b->isActive());
    }

    void aNewIntervalStartsTheWaitAgain()
    {
        GameTimer *a = timer("a", 100);
        a->start();
        GameTimer::advance(90);
        a->setInterval(50);
        GameTimer::advance(40);
        QVERIFY(fired.isEmpty());
        GameTimer::advance(10);
        QCOMPARE(fired, QStringList{"a"});
    }

    void aTimerStoppedBeforeItsTurnStaysQuiet()
    {
        GameTimer *a = timer("a", 100), *b = timer("b", 50, true);
        connect(b, &GameTimer::timeout, a, &GameTimer::stop);
        a->start();
        b->start();
        QVERIFY(!a->fireNext());
        QCOMPARE(fired, QStringList{"b"});
        a->start();
        QVERIFY(a->fireNext());
        QCOMPARE(fired, (QStringList{"b", "a"}));
    }

    // A box opened by a tick, answered by a test step that moves the clock on.
    void aHandlerThatMovesTheClockOnKeepsItThere()
    {
        GameTimer *once = timer("once", 100, true), *rep = timer("rep", 300);
        connect(once, &GameTimer::timeout, this, [] { GameTimer::advance(1000); });
        once->start();
        rep->start();
        GameTimer::advance(200);
        QCOMPARE(fired, (QStringList{"once", "rep", "rep", "rep"}));   // rep at 300, 600, 900
        GameTimer::advance(300);   // 1100 to 1400: rep at 1200
        QCOMPARE(fired, (QStringList{"once", "rep", "rep", "rep", "rep"}));
        GameTimer::advance(99);   // 1499
        QCOMPARE(fired.size(), 5);
        GameTimer::advance(1);   // rep at 1500
        QCOMPARE(fired.size(), 6);
    }

    // As a QTimer, a repeating timer never fires inside its own handler, and a late
    // firing is not made up.
    void aTimerDoesNotFireInsideItsOwnHandler()
    {
        GameTimer *rep = timer("rep", 100);
        int depth = 0, deepest = 0;
        bool once = true;
        connect(rep, &GameTimer::timeout, this, [&] {
            ++depth;
            deepest = qMax(deepest, depth);
            if (std::exchange(once, false))
                GameTimer::advance(250);   // to 350, past its turns at 200 and 300
            --depth;
        });
        rep->start();
        GameTimer::advance(100);
        QCOMPARE(deepest, 1);
        QCOMPARE(fired.size(), 1);
        GameTimer::advance(1);   // 351: once, late, for 200 and 300
        QCOMPARE(fired.size(), 2);
        GameTimer::advance(98);   // 449
        QCOMPARE(fired.size(), 2);
        GameTimer::advance(1);   // 450: a whole interval after the late firing
        QCOMPARE(fired.size(), 3);
        QCOMPARE(deepest, 1);
    }
};

QTEST_MAIN(TestTimers)
#include "test_ui_timers.moc"
