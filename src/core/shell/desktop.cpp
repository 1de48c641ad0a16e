#include "desktop.h"

#include "game.h"

namespace core {

void Desktop::load()
{
    m_game.shell().eventCooldown = 40;
}

} // namespace core
