#pragma once
// The parts catalogue of the computer window: 81 goods (73 desktop parts, 8 notebooks)
// by their fixed index, and the slots of the schema. A part is its name once bought.
#include <QList>
#include <QString>
#include <array>

namespace core {

constexpr int CatalogueSize = 81;
constexpr int FirstNotebook = 73;
constexpr int SlotCount = 14;

struct Good {
    QString name;   // cmdP(i)'s caption
    qint64 price;   // Zena
};

const QList<Good> &catalogue();
// Zena: the catalogue price of an index, 0 outside 0..80.
qint64 zena(int index);

// The parts in the desktop's slots (lblP(0..13)) as a new game has them: 0 processor,
// 1 monitor, 2 video card, 3 and 4 hard disks, 5 drive, 6 motherboard, 7 to 10 memory,
// 11 sound card, 12 modem, 13 case. An empty slot holds its "(нет)" caption.
std::array<QString, SlotCount> startSlots();

} // namespace core
