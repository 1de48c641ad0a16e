// The game's calls into the saved games.
#include "../game.h"
#include "saves.h"

namespace core {

void Game::openSaveDialog(SaveMode mode) { m_saves->openDialog(mode); }

QStringList Game::saveSlotNames() { return m_saves->startNames(); }

QStringList Game::listedSlotNames() const { return m_saves->startList(); }

bool Game::loadSlot(int slot) { return m_saves->action(slot); }

bool Game::autosave() { return m_saves->autosave(); }

} // namespace core
