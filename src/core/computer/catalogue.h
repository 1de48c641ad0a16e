#pragma once
// The parts catalogue of the computer window: 81 goods (73 desktop parts, 8 notebooks),
// the start computer's parts, the slots of the schema and the tags that tell what a part
// is and what it fits. A part is its name: the lists, slots and saved games hold names.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace core {

constexpr int CatalogueSize = 81;
constexpr int FirstNotebook = 73;
constexpr int SlotCount = 14;

// Slots of the schema (lblP).
namespace slot {
constexpr int Cpu = 0, Monitor = 1, Video = 2, Disk1 = 3, Disk2 = 4, Drive = 5, Board = 6,
              Ram1 = 7, Ram4 = 10, Sound = 11, Modem = 12, Case = 13;
}

struct Good {
    QString name;          // cmdP(i)'s caption
    QString tag;           // kind letter and class digits; empty for notebooks
    qint64 price;          // Zena
    bool basement;         // sold in the neighbour's basement, else in the two town shops
    QStringList about;     // the description's lines
};

const QList<Good> &catalogue();
// Zena: the catalogue price of an index, 0 outside 0..80.
qint64 zena(int index);
// First catalogue index with this name, -1 for none.
int catalogueIndex(const QString &name);
bool isNotebook(const QString &name);

// Empty caption of a slot ("Процессор (нет)").
QString emptySlot(int slot);
bool isEmptyCaption(const QString &caption);
// The slots a new game starts with.
std::array<QString, SlotCount> startSlots();

// Tag of a name: the catalogue's, else the start parts' and the four tagged empty captions';
// empty for anything else.
QString tagOf(const QString &name);

// A start part: its sale value, description lines and price text; nullptr for any other name.
struct StartPart {
    QString name;
    qint64 value;
    QStringList about;
};
const StartPart *startPart(const QString &name);

// The notebook's picture (ptrNb, ptrN): "Nb73".."Nb80"; empty for other names.
QString notebookPicture(const QString &name);

// Description of a catalogue item as lblAboutD shows it (lines joined by CR LF).
QString aboutText(int index);
// "4000 рублей сразу"; "1600 сразу + 1600/день втечение 5 дней".
QString cashPriceText(qint64 price);
QString creditPriceText(qint64 price);

} // namespace core
