#pragma once
// Putting a loaded game back: the state it is read into, and everything that follows from
// it once it has taken the running game's place.
namespace core {
class Game;
struct GameState;
}

namespace core::saves {

// A state to read a saved game into: that of a program just started, so nothing of the
// running game leaks into the loaded one, with only what belongs to the running program
// kept (the taskbar's window buttons, the open panel, the Start menu).
GameState freshState(const GameState &running);

// What the record does not hold but follows from it, rebuilt after the loaded state is in
// place: the bank's growth figures, the power rating, the taskbar, the desktop's look and
// the installed programs, the documents, the shops' and the school's offers, the site's
// totals, the console's tools and the appliance shop's page.
void rebuild(Game &game);

} // namespace core::saves
