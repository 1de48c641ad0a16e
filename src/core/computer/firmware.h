#pragma once
// Flashing the fitted modem with a downloaded firmware file.
#include <QString>

namespace core {

class Game;

// What a firmware file makes of a modem (1..3), 0 for a pair outside the table.
int firmwareOutcome(const QString &file, const QString &modem);

// cmdApplyModem: flashes the modem named by the panel's caption with the selected file.
// Nothing happens without a file; the message comes whatever the outcome.
void flashModem(Game &game, const QString &file, const QString &modem);

} // namespace core
