#include "gametimer.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace ui {

namespace {

struct TestClock {
    bool on = false;
    qint64 now = 0;
    quint64 starts = 0;
    QList<GameTimer *> timers;
};

TestClock &testClockState()
{
    static TestClock clock;
    return clock;
}

} // namespace

GameTimer::GameTimer(QObject *parent, const QString &name, int interval) : QObject(parent), m_interval(interval)
{
    setObjectName(name);
    TestClock &clock = testClockState();
    if (clock.on) {
        clock.timers.append(this);
        return;
    }
    m_real = new QTimer(this);
    m_real->setInterval(interval);
    connect(m_real, &QTimer::timeout, this, &GameTimer::timeout);
}

GameTimer::~GameTimer()
{
    if (!m_real)
        testClockState().timers.removeOne(this);
}

void GameTimer::start()
{
    if (m_real) {
        m_real->start();
        return;
    }
    TestClock &clock = testClockState();
    m_active = true;
    m_due = clock.now + std::max(1, m_interval);
    m_order = ++clock.starts;
}

void GameTimer::start(int msec)
{
    setInterval(msec);
    start();
}

void GameTimer::stop()
{
    if (m_real)
        m_real->stop();
    m_active = false;
}

void GameTimer::setInterval(int msec)
{
    m_interval = msec;
    if (m_real)
        m_real->setInterval(msec);
    else if (m_active)
        start();
}

bool GameTimer::isActive() const { return m_real ? m_real->isActive() : m_active; }

void GameTimer::setSingleShot(bool single)
{
    m_single = single;
    if (m_real)
        m_real->setSingleShot(single);
}

void GameTimer::useTestClock() { testClockState().on = true; }

bool GameTimer::testClock() { return testClockState().on; }

void GameTimer::fire()
{
    TestClock &clock = testClockState();
    clock.now = std::max(clock.now, m_due);
    ++m_fires;
    if (m_single) {
        m_active = false;
    } else {
        // As a QTimer: a firing that came late is not made up; the next waits a whole interval.
        m_due += std::max(1, m_interval);
        if (m_due < clock.now)
            m_due = clock.now + std::max(1, m_interval);
        m_order = ++clock.starts;
    }
    // Nor does a timer fire again inside its own handler (a box it opened, answered by a
    // step that moves the clock on): it falls due again once the handler has returned.
    const QPointer<GameTimer> self(this);
    m_firing = true;
    emit timeout();
    if (self)
        m_firing = false;
}

int GameTimer::advance(int msec)
{
    TestClock &clock = testClockState();
    const qint64 until = clock.now + std::max(0, msec);
    int fired = 0;
    for (;;) {
        // The running timer that falls due first; of two at once, the one started first.
        GameTimer *next = nullptr;
        for (GameTimer *t : std::as_const(clock.timers))
            if (t->m_active && !t->m_firing && t->m_due <= until
                && (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_order < next->m_order)))
                next = t;
        if (!next)
            break;
        next->fire();
        ++fired;
    }
    // A handler that moved the clock on further keeps it there: time never runs back.
    clock.now = std::max(clock.now, until);
    return fired;
}

bool GameTimer::fireNext()
{
    if (m_real || m_firing)
        return false;
    const quint64 before = m_fires;
    while (m_active && m_fires == before)
        advance(int(m_due - testClockState().now));
    return m_fires != before;
}

} // namespace ui
