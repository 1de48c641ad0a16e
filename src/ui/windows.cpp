#include "windows.h"

#include "core/shell/game.h"
#include "shell/frmgame.h"
#include "shell/frmstart.h"

namespace ui {

Windows::Windows(core::Game &game, QObject *parent) : QObject(parent), m_game(game)
{
    frmGame = new FrmGame(game);
    frmStart = new FrmStart(game);
    connect(&game, &core::Game::mainWindowShowRequested, frmGame, [this] { frmGame->show(); });
    connect(&game, &core::Game::startWindowHideRequested, frmStart, [this] { frmStart->hide(); });
}

Windows::~Windows()
{
    delete frmStart;
    delete frmGame;
}

void Windows::start()
{
    frmStart->load();
    frmStart->show();
}

} // namespace ui
