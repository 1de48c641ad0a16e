#include "desktop.h"

#include "game.h"

namespace core {

void Desktop::load()
{
    m_game.shell().eventCooldown = 40;
}

void Desktop::clearTaskButton(int button)
{
    if (button < 0 || button > 1)
        return;
    TaskButton &b = m_game.shell().taskbar[size_t(button)];
    b.title.clear();
    b.iconVisible = false;
    b.visible = false;
    m_game.notifyChanged();
}

void Desktop::closeCityWindow(std::optional<Sound> sound)
{
    if (sound)
        m_game.sound(*sound);
    clearTaskButton(0);
}

} // namespace core
