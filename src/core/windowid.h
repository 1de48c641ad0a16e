#pragma once
// The game's windows, as the rules name them.

namespace core {

enum class WindowId {
    Start,      // frmStart
    Game,       // frmGame
    Computers,  // frmComputers
    Shopes,     // frmShopes
    Programs,   // frmPrograms
    Disc,       // FrmDisc
    Job,        // frmJob
    Teech,      // frmTeech
    Bank,       // frmBank
    Xacker,     // frmXacker
    House,      // frmHouse
    Things,     // frmThings
    Hobby,      // frmHobby
    Snow,       // frmSnow, the race
    Dialup,     // frmDialup
    Internet,   // frmInternet
    Icq,        // frmICQ
    Install,    // frmInstall
    Doc,        // frmDoc
    SaveOpen,   // frmSO
    StartMenu,  // FrmPusk
    Exit,       // FrmExit
    Victory,    // FrmVictory
    Sud,        // frmSud
    Cheats,     // the cheat console
    Count
};

} // namespace core
