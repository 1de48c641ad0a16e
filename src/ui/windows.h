#pragma once
// Every window of the game, made once for the whole run, and their wiring to the game.
#include "core/windowid.h"

#include <QObject>

class QDialog;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class FrmBank;
class FrmCheats;
class FrmPusk;
class FrmVictory;
class FrmDialup;
class FrmInternet;
class FrmXacker;
class FrmIcq;
class FrmSud;
class FrmDisc;
class FrmInstall;
class FrmPrograms;
class FrmExit;
class FrmDoc;
class FrmSO;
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
    // The program makes the start window first and the others when the game first asks
    // for one of them (StartFirst), so that it starts fast and small; tests have every
    // window at once.
    enum class Making { AllAtOnce, StartFirst };
    explicit Windows(core::Game &game, Making making = Making::AllAtOnce, QObject *parent = nullptr);
    ~Windows() override;

    // Loads the start window (which loads the main window in the game) and shows it.
    void start();
    // Makes every window but the start window, once.
    void makeTheRest();

    FrmStart *frmStart = nullptr;
    FrmGame *frmGame = nullptr;
    FrmExit *frmExit = nullptr;
    FrmDoc *frmDoc = nullptr;
    FrmSO *frmSO = nullptr;
    FrmShopes *frmShopes = nullptr;
    FrmComputers *frmComputers = nullptr;
    FrmBank *frmBank = nullptr;
    FrmHouse *frmHouse = nullptr;
    FrmThings *frmThings = nullptr;
    FrmHobby *frmHobby = nullptr;
    FrmSnow *frmSnow = nullptr;
    FrmJob *frmJob = nullptr;
    FrmTeech *frmTeech = nullptr;
    FrmPusk *frmPusk = nullptr;
    FrmCheats *frmCheats = nullptr;
    FrmVictory *frmVictory = nullptr;
    FrmDialup *frmDialup = nullptr;
    FrmInternet *frmInternet = nullptr;
    FrmXacker *frmXacker = nullptr;
    FrmIcq *frmICQ = nullptr;
    FrmSud *frmSud = nullptr;
    FrmPrograms *frmPrograms = nullptr;
    FrmDisc *frmDisc = nullptr;
    FrmInstall *frmInstall = nullptr;

signals:
    // Every window is made.
    void made();

private:
    // Shows a window the game asks for; false when the program has no such window.
    bool show(core::WindowId id);
    // A window the rules close; nullptr for one the program does not have.
    QWidget *window(core::WindowId id) const;
    // Puts a window over the one it is opened from (`over`, else its owner, else the main
    // window), off the main window's taskbar, at the same place on every opening.
    void place(QWidget *window, QWidget *over = nullptr) const;
    // Places a modal window and shows it; over its caller, when given (`ui::execOver`).
    void exec(QDialog *dialog, QWidget *caller = nullptr);

    core::Game &m_game;
};

} // namespace ui
