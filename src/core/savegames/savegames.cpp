// Saved-game slots. Saving and loading are not there yet: every slot reads as empty.
#include "../game.h"

namespace core {

namespace {
const QString EmptySlot = QStringLiteral("Пусто");
}

QStringList Game::saveSlotNames() const
{
    return QStringList(6, EmptySlot);
}

bool Game::loadSlot(int slot)
{
    if (saveSlotNames().value(slot, EmptySlot) == EmptySlot) {
        m_platform.messageBox(QStringLiteral("В этом слоту у вас нет сохранения!"), mb::Critical,
                              EmptySlot);
        return false;
    }
    return false;
}

QString Game::autosave()
{
    const QString failure = m_autosaver ? m_autosaver()
                                        : QStringLiteral("сохранение игр пока недоступно");
    shell().autosaveDue = false;
    return failure;
}

} // namespace core
