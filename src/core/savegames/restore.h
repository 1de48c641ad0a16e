#pragma once
// Putting a loaded game back: the state it is read into, and everything that follows from
// it once it has taken the running game's place.
namespace core {
class Game;
struct GameState;
struct Session;
}

namespace core::saves {

// A state to read a saved game into: that of a program just started, so nothing of the
// running game leaks into the loaded one, with only what belongs to the running program
// kept (the taskbar buttons on screen, the open panel, the Start menu).
GameState freshState(const GameState &running);

// The running program's passing state for a loaded game: what a program just started has,
// keeping only what belongs to the program (its windows on screen, the desktop, the Start
// menu, the notes shown once a run). Nothing picked, opened or typed in the game before
// stays.
Session freshSession(const Session &running);

// What the record does not hold but follows from it, rebuilt after the loaded state is in
// place and the running program's passing state is made fresh: the bank's growth figures,
// the power rating, the taskbar, the desktop's look and the installed programs, the
// documents, the shops' and the school's offers, the site's totals, the console's tools,
// the messenger's log-in boxes and the appliance shop's page.
void rebuild(Game &game);

} // namespace core::saves
