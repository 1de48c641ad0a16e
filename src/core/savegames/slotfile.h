#pragma once
// The bytes on disk: the Windows-1251 code page, the slot index "saves.sva" and the
// scrambled slot files "<name>.svh".
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace core::saves {

constexpr int SlotCount = 6;
constexpr int FirstAutosaveSlot = 4;   // slots 4 and 5 are the autosave's
constexpr qint32 Key = 517306294;
constexpr int MaxRecordLength = 32767;  // characters of a record
constexpr int FieldCapacity = 501;      // fields a slot file can hold
constexpr int MaxNameLength = 12;       // characters of a slot's name

using SlotNames = std::array<QString, SlotCount>;

// The files of a saves folder beside the games: the index, and the lock a copy of the game
// holds while it writes there (FolderLock).
QString indexFileName();                // "saves.sva"
QString lockFileName();                 // "saves.lock"

QString emptySlotName();                // "Пусто"
QString autosaveName(int slot);         // "Автосохр. 1" for slot 4, "Автосохр. 2" for 5

// Windows-1251 code of a character, -1 when the code page has none.
int cp1251Code(QChar c);
QChar cp1251Char(int code);
bool fitsCp1251(const QString &text);
// Text in Windows-1251; "?" stands for what the code page cannot hold.
QByteArray toCp1251(const QString &text);
QString fromCp1251(const QByteArray &bytes);

// The index line: six quoted names, commas between them, CR LF at the end.
QByteArray indexBytes(const SlotNames &names);
// The six names of an index, each cut to MaxNameLength characters as its box shows it;
// blank names and names missing at its end read as empty slots. Nothing when the first
// line holds no name at all.
std::optional<SlotNames> readIndex(const QByteArray &bytes);

// A slot file: one line per character of the record, its code exclusive-or the key.
QByteArray encodeRecord(const QString &record);
// The fields a slot file holds, as many as it has (an empty file holds one empty field);
// nothing when the file is damaged or holds more than FieldCapacity fields.
std::optional<QStringList> decodeRecord(const QByteArray &file);

// Whether a name can be a slot's: a file name under the saves folder on every system, not
// blank, in the code page, without the index's quote or the record's separator.
bool isWritableName(const QString &name);

} // namespace core::saves
