#include "days.h"

#include "game.h"

namespace core {

bool Days::dayChange()
{
    // For now the day only moves the date on.
    Clock &c = m_game.shell().clock;
    c.hour = 1;
    if (++c.day > 30) {
        c.day = 1;
        if (++c.month > 12) {
            c.month = 1;
            c.year = (c.year + 1) % 100;
        }
        monthEnd();
    }
    m_game.refreshMoney();
    return true;
}

void Days::monthEnd() {}

void Days::calcDebtGrowth() {}

void Days::calcDepositGrowth() {}

} // namespace core
