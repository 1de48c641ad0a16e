#pragma once
// The windows' timers. In the program each is a QTimer; under the test clock
// (`GameTimer::useTestClock`, before the first window) none fires on its own: time passes
// only when the test moves the clock on with `GameTimer::advance`, whatever the machine's speed.
#include <QObject>
#include <QString>

class QTimer;

namespace ui {

class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QObject *parent, const QString &name = QString(), int interval = 0);
    ~GameTimer() override;

    // As QTimer's: a running timer given a new interval starts its wait again.
    void start();
    void start(int msec);
    void stop();
    void setInterval(int msec);
    int interval() const { return m_interval; }
    bool isActive() const;
    void setSingleShot(bool single);
    bool isSingleShot() const { return m_single; }

    // Every timer made from now on waits for the test clock.
    static void useTestClock();
    static bool testClock();
    // Moves the test clock on by msec: each running timer fires whenever its interval
    // has passed since it was started, in the order they fall due. Returns the firings.
    // A handler may move the clock on itself; the outer call then ends where that left
    // the clock, if it is later than its own end.
    static int advance(int msec);
    // Moves the test clock on until this timer fires, firing whatever falls due before
    // it; false when it stops first, is not running or is in its own handler.
    bool fireNext();

signals:
    void timeout();

private:
    void fire();

    QTimer *m_real = nullptr;
    int m_interval = 0;
    bool m_single = false;
    bool m_active = false;   // test clock only
    bool m_firing = false;   // in its own handler
    qint64 m_due = 0;
    quint64 m_order = 0;
    quint64 m_fires = 0;
};

} // namespace ui
