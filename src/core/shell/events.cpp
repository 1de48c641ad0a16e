#include "events.h"

#include "game.h"

namespace core {

void Events::step()
{
    int &cooldown = m_game.shell().eventCooldown;
    if (cooldown > 0)
        --cooldown;
    if (cooldown == 0)
        draw();
}

void Events::draw() {}

} // namespace core
