#pragma once
// The saved-game record: the game's state as fields joined by "^", 286 fixed fields
// followed by the entries of four lists. Each field is one row of a table that says how
// it is written and read back.
#include <QString>
#include <QStringList>

namespace core {
class Game;
struct GameState;
}

namespace core::saves {

constexpr int FixedFieldCount = 286;

// The fixed fields the table has a row for, in the table's order.
QList<int> fieldNumbers();
// The fields of the running game, in record order.
QStringList recordFields(const Game &game);
// The fields joined into the record text.
QString joinRecord(const QStringList &fields);
// Writes decoded fields into a state. False when a field cannot be read back, or the fields
// are fewer than the fixed ones and the list entries their counts promise; the state is then
// partly written, so callers read into a copy.
bool readRecord(const QStringList &fields, GameState &state);

} // namespace core::saves
