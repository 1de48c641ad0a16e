#pragma once
// The whole game state, one part per subsystem. A saved game writes and reads it whole.
#include "city/state.h"
#include "computer/state.h"
#include "online/state.h"
#include "ranges.h"
#include "shell/state.h"

namespace core {

struct GameState {
    Shell shell;
    City city;
    Computer computer;
    Online online;
};

} // namespace core
