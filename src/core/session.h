#pragma once
// What the running program knows beside the saved game: windows on screen, the progress
// window, the desktop's look. Rebuilt after a load, never saved.
#include "city/state.h"
#include "computer/state.h"
#include "online/state.h"
#include "shell/state.h"
#include "windowid.h"

#include <bitset>

namespace core {

// Flags of the running program that a saved game does not hold.
struct Session {
    std::bitset<size_t(WindowId::Count)> visible;   // windows on screen
    InstallWindow install;                           // the progress window
    ProgramsView programs;                           // the disc browser
    DiscDialog disc;                                 // the insert-disc dialog
    DocumentsView documents;                         // the documents reader
    DesktopLook look;
    Tray tray;
    std::array<bool, 4> quickTag{};       // quick-launch icons passed over since the desktop
    std::array<bool, 4> quickLit{};       // quick-launch icons showing their highlighted picture
    bool isVisible(WindowId w) const { return visible.test(size_t(w)); }
    void setVisible(WindowId w, bool on) { visible.set(size_t(w), on); }
    bool panelsFolded = false;                       // the desktop has folded the panels once
    int carIndex = 0;                                // car shown by the car shop, 0..6
    ComputerView computerView;                       // the computer window
    // The Start menu: row of its highlight bar and its white caption, -1 for none.
    int startMenuBar = -1;
    int startMenuLit = -1;
    bool saveDialogSaves = false;   // the saved-games dialog saves (true) or loads
    QString cheatTyped;             // the cheat console's box, as typed
    bool exitRestart = false;       // the exit window's choice: start afresh (else quit); a load keeps it
    bool loading = false;                            // a saved game is being put back: no timer runs
    bool loaded = false;                             // a saved game was put back in this run
    bool ended = false;                              // the program is ending: nothing more runs
    BankView bank;
    HouseView house;
    InteriorView interior;
    BrowserView browser;
    DialupView dialup;
    ConsoleView console;
    IcqView icq;
    TrialView trial;
};

} // namespace core
