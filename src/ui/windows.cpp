/*
 * Builds the game's windows and answers the game's requests to show or hide them. The constructor
 * makes the start window at once, and makes the others either right away (AllAtOnce) or on the
 * first request that needs them, through makeTheRest, which runs its body once. A show request
 * goes to show, which maps a window id to a modal run: place puts the dialog over a visible owner,
 * then exec runs it. window maps the few ids the game may ask to hide. The other windows are made
 * with frmGame or one of its windows as parent argument; the destructor deletes only frmStart and
 * frmGame.
 */
#include "windows.h"

#include "city/frmbank.h"
#include "city/frmhobby.h"
#include "city/frmjob.h"
#include "city/frmhouse.h"
#include "city/frmshopes.h"
#include "computer/frmcomputers.h"
#include "city/frmthings.h"
#include "city/frmhobby.h"
#include "city/frmsnow.h"
#include "computer/frmdisc.h"
#include "computer/frminstall.h"
#include "computer/frmprograms.h"
#include "city/frmteech.h"
#include "core/game.h"
#include "core/online/browser.h"
#include "shell/frmcheats.h"
#include "computer/frmdoc.h"
#include "online/frmdialup.h"
#include "online/frminternet.h"
#include "online/frmxacker.h"
#include "online/frmicq.h"
#include "online/frmsud.h"
#include "core/savegames/saves.h"
#include "savegames/frmso.h"
#include "shell/frmexit.h"
#include "shell/frmgame.h"
#include "shell/frmpusk.h"
#include "shell/frmstart.h"
#include "shell/frmvictory.h"
#include "widgets.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QListWidget>

namespace ui {

Windows::Windows(core::Game &game, Making making, QObject *parent) : QObject(parent), m_game(game)
{
    frmStart = new FrmStart(game, making == Making::StartFirst);
    reportVisibility(frmStart, game, core::WindowId::Start);
    // makeTheRest comes first, so every window read below exists even when this request is the
    // first use since a StartFirst start.
    connect(&game, &core::Game::windowRequested, this, [this](core::WindowId id, bool *handled) {
        makeTheRest();
        // A window shown over the browser gives it back its activation when it closes.
        const bool overBrowser = id != core::WindowId::Internet && id != core::WindowId::StartMenu
                                 && frmInternet->isVisible();
        *handled = show(id);
        // show blocks in the modal run, so this runs after the window closes. A Dialup request
        // while the browser is up gives overBrowser true; if the browser is still visible
        // afterwards, it is activated again. A request for Internet or StartMenu never reactivates
        // it.
        if (overBrowser && *handled && frmInternet->isVisible())
            m_game.browser().activate();
    });
    connect(&game, &core::Game::mainWindowShowRequested, this, [this] {
        // The main window may be asked for before any other window, so the rest are made here too.
        makeTheRest();
        // In the middle of the start window's screen, whatever else is up at that moment.
        if (!frmGame->isVisible())
            centreOnScreen(frmGame, frmStart->screen());
        frmGame->show();
    });
    // With frmStart as the context object, the connection ends with the start window.
    connect(&game, &core::Game::startWindowHideRequested, frmStart, [this] { frmStart->hide(); });
    if (making == Making::AllAtOnce)
        makeTheRest();
}

void Windows::makeTheRest()
{
    // frmGame doubles as the "already made" flag, since it is set before any other window of this
    // step.
    if (frmGame)
        return;
    core::Game &game = m_game;
    // The start window wears none of the compiled-in faces: they are read after it is up.
    addGameFonts();
    frmGame = new FrmGame(game);
    frmExit = new FrmExit(game, frmGame);
    reportVisibility(frmGame, game, core::WindowId::Game);
    reportVisibility(frmExit, game, core::WindowId::Exit);
    frmSO = new FrmSO(game, frmGame);
    reportVisibility(frmSO, game, core::WindowId::SaveOpen);
    frmShopes = new FrmShopes(game, frmGame);
    frmComputers = new FrmComputers(game, frmGame);
    frmBank = new FrmBank(game, frmGame);
    frmHouse = new FrmHouse(game, frmGame);
    frmThings = new FrmThings(game, frmGame);
    frmHobby = new FrmHobby(game, frmGame);
    // Made after frmHobby, which it takes as parent argument; frmDisc and frmInternet likewise
    // follow frmPrograms and frmDialup.
    frmSnow = new FrmSnow(game, frmHobby);
    frmPrograms = new FrmPrograms(game, frmGame);
    frmDisc = new FrmDisc(game, frmPrograms);
    frmInstall = new FrmInstall(game, frmGame);
    // Ids that window() does not map give nullptr, so their hide requests do nothing.
    connect(&game, &core::Game::windowHideRequested, this, [this](core::WindowId id) {
        if (QWidget *w = window(id))
            w->hide();
    });
    frmJob = new FrmJob(game, frmGame);
    frmTeech = new FrmTeech(game, frmGame);
    frmPusk = new FrmPusk(game, frmGame);
    frmCheats = new FrmCheats(game, frmGame);
    frmVictory = new FrmVictory(game, frmGame);
    reportVisibility(frmCheats, game, core::WindowId::Cheats);
    reportVisibility(frmVictory, game, core::WindowId::Victory);
    frmDoc = new FrmDoc(game, frmGame);
    frmDialup = new FrmDialup(game, frmGame);
    frmInternet = new FrmInternet(game, frmDialup);
    frmXacker = new FrmXacker(game, frmGame);
    frmICQ = new FrmIcq(game, frmGame);
    frmSud = new FrmSud(game, frmGame);
    // A loaded game: no list of any window keeps a row picked in the game before, and no
    // window the look such a pick left; the redraw that follows shows the loaded game's picks.
    connect(&game, &core::Game::gameLoaded, this, [this] {
        for (QListWidget *list : frmGame->findChildren<QListWidget *>()) {
            // The blocker keeps clearing from emitting selection or current-row signals, so no
            // window reacts as if the player had picked.
            const QSignalBlocker quiet(list);
            list->clearSelection();
            // clearSelection leaves the current row in place; setting it to -1 drops that too.
            list->setCurrentRow(-1);
        }
        for (CityWindow *w : frmGame->findChildren<CityWindow *>())
            w->forgetPicks();
    });
    // Emitted once, after every window exists.
    emit made();
}

Windows::~Windows()
{
    // Only these two are deleted here; every other window is made with one of them, or a window
    // under them, as parent argument.
    delete frmStart;
    delete frmGame;
}

// Returns whether the id was handled; ids outside the switch give false and are left to the
// caller.
bool Windows::show(core::WindowId id)
{
    switch (id) {
    case core::WindowId::StartMenu:
        // The Start menu pops up without place/exec.
        frmPusk->popup();
        return true;
    case core::WindowId::Cheats:
        exec(frmCheats);
        return true;
    case core::WindowId::Victory:
        exec(frmVictory);
        return true;
    case core::WindowId::Doc:
        exec(frmDoc);
        return true;
    case core::WindowId::SaveOpen:
        // Asked for straight by the Start menu: the rules read the slots and show it.
        if (!m_game.saves().dialog().open) {
            m_game.openSaveDialog(m_game.session().saveDialogSaves ? core::SaveMode::Save
                                                                   : core::SaveMode::Load);
            return true;
        }
        // Keeps a second request from starting a nested modal run of the same dialog.
        if (!frmSO->isVisible())
            exec(frmSO);
        return true;
    case core::WindowId::Exit:
        exec(frmExit);
        return true;
    case core::WindowId::Computers:
        exec(frmComputers);
        return true;
    case core::WindowId::Shopes:
        exec(frmShopes);
        return true;
    case core::WindowId::Bank:
        exec(frmBank);
        return true;
    case core::WindowId::House:
        exec(frmHouse);
        return true;
    case core::WindowId::Things:
        exec(frmThings);
        return true;
    case core::WindowId::Hobby:
        exec(frmHobby);
        return true;
    case core::WindowId::Snow:
        // The race places itself: centred on the screen, growing about its middle.
        frmSnow->exec();
        return true;
    case core::WindowId::Programs:
        exec(frmPrograms);
        return true;
    case core::WindowId::Disc:
        exec(frmDisc);
        return true;
    case core::WindowId::Install: {
        // Over the disc browser for an install; a download's over the console or the browser.
        const core::WindowId owner = m_game.session().install.owner;
        // Owner Programs puts it over frmPrograms, Xacker over frmXacker, and any other owner over
        // frmInternet.
        exec(frmInstall, owner == core::WindowId::Programs ? static_cast<QWidget *>(frmPrograms)
                         : owner == core::WindowId::Xacker ? static_cast<QWidget *>(frmXacker)
                                                           : frmInternet);
        return true;
    }
    case core::WindowId::Job:
        exec(frmJob);
        return true;
    case core::WindowId::Teech:
        exec(frmTeech);
        return true;
    case core::WindowId::Dialup:
        // A visible console is where the player dials from; otherwise the desktop.
        exec(frmDialup, frmXacker->isVisible() ? static_cast<QWidget *>(frmXacker) : frmGame);
        return true;
    case core::WindowId::Internet:
        exec(frmInternet);
        return true;
    case core::WindowId::Xacker:
        exec(frmXacker);
        return true;
    case core::WindowId::Icq:
        exec(frmICQ);
        return true;
    case core::WindowId::Sud:
        exec(frmSud);
        return true;
    default:
        return false;
    }
}

QWidget *Windows::window(core::WindowId id) const
{
    // Maps only the five windows the game hides by id.
    switch (id) {
    case core::WindowId::Programs:
        return frmPrograms;
    case core::WindowId::Disc:
        return frmDisc;
    case core::WindowId::Install:
        return frmInstall;
    case core::WindowId::Icq:
        return frmICQ;
    case core::WindowId::Sud:
        return frmSud;
    default:
        return nullptr;
    }
}

void Windows::place(QWidget *window, QWidget *over) const
{
    // Fallback chain: the given window if visible, else the top-level window of the dialog's
    // parent if visible, else the main window if visible, else none.
    if (!over || !over->isVisible())
        over = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!over || !over->isVisible())
        over = frmGame->isVisible() ? static_cast<QWidget *>(frmGame) : nullptr;
    // Without an owner, the dialog's own screen is used, and it is centred on that screen's
    // available area.
    const QScreen *screen = over ? over->screen() : window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The taskbar is only kept clear while the main window shows it.
    const QRect taskbar = frmGame->isVisible() ? frmGame->taskbar() : QRect();
    putAt(window, placedOver(window->size(), over ? over->geometry() : room, taskbar, room, frameGuess(window)));
}

void Windows::exec(QDialog *dialog, QWidget *caller)
{
    // Placed before it is shown, so it appears at this spot on its first showing.
    place(dialog, caller);
    // With a caller, execOver keeps the dialog above it; without one, a plain modal run.
    if (caller)
        execOver(dialog, caller);
    else
        dialog->exec();
}

void Windows::start()
{
    // Loaded before it is centred and shown.
    frmStart->load();
    centreOnScreen(frmStart, nullptr);
    frmStart->show();
}

} // namespace ui
