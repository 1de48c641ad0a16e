#include "offers.h"

#include "game.h"

namespace core {

void Offers::dostavka() {}

void Offers::hourly() {}

void Offers::showInstall() {}

void Offers::advanceClock() {}

} // namespace core
