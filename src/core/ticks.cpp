/*
 * Implements TimeHold as a scope guard: the constructor claims TimeState's held flag and its
 * tick's running bit, and the destructor restores both earlier values.
 */
#include "ticks.h"

#include "game.h"

namespace core {

TimeHold::TimeHold(Game &game, Tick tick, Kind kind) : m_time(game.time()), m_tick(tick)
{
    const size_t i = size_t(tick);
    if (kind == Timer && (m_time.held || m_time.running.test(i)))
        return;
    m_held = true;
    m_heldBefore = m_time.held;
    m_runningBefore = m_time.running.test(i);
    m_time.held = true;
    m_time.running.set(i);
}

TimeHold::~TimeHold()
{
    if (!m_held)
        return;
    m_time.held = m_heldBefore;
    m_time.running.set(size_t(m_tick), m_runningBefore);
}

} // namespace core
