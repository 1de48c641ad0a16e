#include "windows.h"

#include "city/frmshopes.h"
#include "core/shell/game.h"
#include "shell/frmgame.h"
#include "shell/frmstart.h"

namespace ui {

Windows::Windows(core::Game &game, QObject *parent) : QObject(parent), m_game(game)
{
    frmGame = new FrmGame(game);
    frmStart = new FrmStart(game);
    frmShopes = new FrmShopes(game, frmGame);
    connect(&game, &core::Game::mainWindowShowRequested, frmGame, [this] { frmGame->show(); });
    connect(&game, &core::Game::startWindowHideRequested, frmStart, [this] { frmStart->hide(); });
    connect(&game, &core::Game::windowRequested, this, &Windows::showRequested);
}

void Windows::showRequested(core::WindowId id, bool *handled)
{
    QDialog *window = nullptr;
    switch (id) {
    case core::WindowId::Shopes: window = frmShopes; break;
    default: break;
    }
    if (!window)
        return;
    *handled = true;
    window->exec();
}

Windows::~Windows()
{
    delete frmStart;
    delete frmGame;   // and the windows it owns
}

void Windows::start()
{
    frmStart->load();
    frmStart->show();
}

} // namespace ui
