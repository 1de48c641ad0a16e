/*
 * Converts between text and the Windows-1251 bytes the save files use, and reads and writes the
 * two formats built on them: a one-line index of six quoted slot names, and slot files that hold
 * each character of a record on its own line as its code exclusive-or Key. Writing goes through
 * toCp1251 or encodeRecord, and reading through fromCp1251 or decodeRecord. The readers accept
 * looser input than the writers produce, such as unquoted names. isWritableName keeps names to
 * what both formats can carry.
 */
#include "slotfile.h"

#include <QRegularExpression>

namespace core::saves {

namespace {

// Characters of the codes 0x80..0xFF; 0x98 has none and stands for itself.
constexpr char16_t High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};


} // namespace

QString emptySlotName() { return QStringLiteral("Пусто"); }

QString indexFileName() { return QStringLiteral("saves.sva"); }

QString lockFileName() { return QStringLiteral("saves.lock"); }

QString autosaveName(int slot)
{
    return slot == FirstAutosaveSlot ? QStringLiteral("Автосохр. 1") : QStringLiteral("Автосохр. 2");
}

// ASCII maps to itself, and U+0410..U+044F map by offset to 0xC0..0xFF. Any other character is
// searched for among the first 64 table entries, codes 0x80..0xBF, and has no code when it is not
// found there.
int cp1251Code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    if (u >= 0x0410 && u <= 0x044F)
        return u - 0x0410 + 0xC0;
    for (int i = 0; i < 64; ++i)
        if (High[i] == u)
            return 0x80 + i;
    return -1;
}

// Expects 0..255: fromCp1251 passes an unsigned byte, and decodeRecord checks the range before
// calling.
QChar cp1251Char(int code)
{
    if (code < 0x80)
        return QChar(char16_t(code));
    return QChar(High[code - 0x80]);
}

bool fitsCp1251(const QString &text)
{
    for (const QChar c : text)
        if (cp1251Code(c) < 0)
            return false;
    return true;
}

QByteArray toCp1251(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int code = cp1251Code(c);
        out.append(char(code < 0 ? '?' : code));
    }
    return out;
}

QString fromCp1251(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        out.append(cp1251Char(quint8(b)));
    return out;
}

QByteArray indexBytes(const SlotNames &names)
{
    QString line;
    for (int i = 0; i < SlotCount; ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += QLatin1Char('"') + names[size_t(i)] + QLatin1Char('"');
    }
    return toCp1251(line) + "\r\n";
}

std::optional<SlotNames> readIndex(const QByteArray &bytes)
{
    QString text = fromCp1251(bytes);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0)
        text.truncate(end);
    SlotNames names;
    names.fill(emptySlotName());
    qsizetype pos = 0;
    int read = 0;
    // Reads at most six fields of the first line, and unread slots keep the empty name. For
    // example, `"abc" x,def` gives "abc" and "def": text after a closing quote is skipped up to
    // the next comma, and an unquoted field is trimmed.
    while (read < SlotCount && pos < text.size()) {
        while (pos < text.size() && text[pos] == QLatin1Char(' '))
            ++pos;
        QString field;
        if (pos < text.size() && text[pos] == QLatin1Char('"')) {
            const qsizetype close = text.indexOf(QLatin1Char('"'), pos + 1);
            field = text.mid(pos + 1, close < 0 ? -1 : close - pos - 1);
            pos = close < 0 ? text.size() : close + 1;
            const qsizetype comma = text.indexOf(QLatin1Char(','), pos);
            pos = comma < 0 ? text.size() : comma + 1;
        } else {
            const qsizetype comma = text.indexOf(QLatin1Char(','), pos);
            field = text.mid(pos, comma < 0 ? -1 : comma - pos).trimmed();
            pos = comma < 0 ? text.size() : comma + 1;
        }
        // A blank name is no slot's.
        field.truncate(MaxNameLength);
        names[size_t(read++)] = field.trimmed().isEmpty() ? emptySlotName() : field;
    }
    // Only an empty first line reads no field; a line of blanks still yields one empty slot.
    if (read == 0)
        return std::nullopt;
    return names;
}

QByteArray encodeRecord(const QString &record)
{
    QByteArray out;
    // Each character becomes " number \r\n", and one outside the code page is stored as '?'.
    out.reserve(record.size() * 13);
    for (const QChar c : record) {
        const int code = cp1251Code(c);
        const qint32 value = (code < 0 ? '?' : code) ^ Key;
        out += ' ' + QByteArray::number(value) + " \r\n";
    }
    return out;
}

std::optional<QStringList> decodeRecord(const QByteArray &file)
{
    QStringList fields{QString()};
    int length = 0;
    qsizetype pos = 0;
    const qsizetype n = file.size();
    while (pos < n) {
        // One number: up to a comma or a line end, blanks around it ignored.
        qsizetype stop = pos;
        while (stop < n && file[stop] != ',' && file[stop] != '\r' && file[stop] != '\n')
            ++stop;
        const QByteArray item = file.mid(pos, stop - pos).trimmed();
        // CR LF counts as one separator. An empty item, as from two line ends in a row, fails
        // toInt and marks the file damaged.
        if (stop < n && file[stop] == '\r' && stop + 1 < n && file[stop + 1] == '\n')
            ++stop;
        pos = stop + 1;
        bool ok = false;
        const qint32 number = item.toInt(&ok);
        // toInt accepts a leading plus sign, which encodeRecord never writes.
        if (!ok || item.startsWith('+'))
            return std::nullopt;
        const qint32 code = number ^ Key;
        if (code < 0 || code > 255)
            return std::nullopt;
        // The field count is checked before a character is placed, so a final '^' may open a 502nd
        // field, but any character after it fails. Length counts separators too.
        if (fields.size() > FieldCapacity || ++length > MaxRecordLength)
            return std::nullopt;
        const QChar c = cp1251Char(code);
        if (c == QLatin1Char('^'))
            fields.append(QString());
        else
            fields.last().append(c);
    }
    // A file that ends right after its last possible separator: the empty field after it
    // has no place and is dropped.
    if (fields.size() > FieldCapacity)
        fields.removeLast();
    return fields;
}

bool isWritableName(const QString &name)
{
    // The quote and '^' are refused because the index quotes names and the record splits fields on
    // '^'; control codes are refused as well.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            return false;
        if (QStringLiteral("/\\:*?\"<>|^").contains(c))
            return false;
    }
    return fitsCp1251(name);
}

} // namespace core::saves
