#pragma once
// Every window of the game, made once for the whole run, and their wiring to the game.
#include "core/windowid.h"

#include <QObject>

namespace core {
class Game;
}

namespace ui {

class FrmBank;
class FrmExit;
class FrmGame;
class FrmHouse;
class FrmThings;
class FrmHobby;
class FrmJob;
class FrmSnow;
class FrmShopes;
class FrmComputers;
class FrmStart;
class FrmTeech;

class Windows : public QObject {
    Q_OBJECT
public:
    explicit Windows(core::Game &game, QObject *parent = nullptr);
    ~Windows() override;

    // Loads the start window (which loads the main window) and shows it.
    void start();

    FrmGame *frmGame;
    FrmStart *frmStart;
    FrmExit *frmExit;
    FrmShopes *frmShopes;
    FrmComputers *frmComputers;
    FrmBank *frmBank;
    FrmHouse *frmHouse;
    FrmThings *frmThings;
    FrmHobby *frmHobby;
    FrmSnow *frmSnow;
    FrmJob *frmJob;
    FrmTeech *frmTeech;

private:
    // Shows a window the game asks for; false when the program has no such window.
    bool show(core::WindowId id);

    core::Game &m_game;
};

} // namespace ui
