#pragma once
// Number forms of the game: whole numbers as plain decimal text, halves with a comma,
// money that saturates instead of overflowing.
#include <QString>
#include <QtGlobal>

namespace core {

// Leading number of a text, 0 when there is none ("-" gives 0). Accepts "," or "." as
// the decimal separator and ignores leading blanks.
double val(const QString &text);

// The whole part of val(text), held to the 64-bit limits: the largest sum written out
// reads back as itself, not as a double past the range.
qint64 wholeVal(const QString &text);

// Whole number written without separators.
inline QString num(qint64 v) { return QString::number(v); }

// A value held in halves ("11,5", "0,5", "3").
QString halvesText(qint64 halves);
qint64 halvesFromText(const QString &text);
// A value in halves to the nearest whole number, a half going to the even one
// (1 half -> 0, 3 -> 2, 5 -> 2).
qint64 wholeOfHalves(qint64 halves);

// Money arithmetic that stops at the 64-bit limits instead of wrapping.
qint64 satAdd(qint64 a, qint64 b);
qint64 satSub(qint64 a, qint64 b);
qint64 satMul(qint64 a, qint64 b);

// Two-digit text of a clock or date field ("01".."24").
inline QString twoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

// A random draw written as the game compares it by text: at most seven significant digits,
// a decimal comma, exponent form below 0,0001 ("1E-05").
QString drawText(double r);
// Whether such a text lies between two bound texts (both included), in text order.
inline bool inTextBand(const QString &text, const QString &low, const QString &high)
{
    return QString::compare(text, low) >= 0 && QString::compare(text, high) <= 0;
}

// Whether a text may go into a saved game: no "^" (the record's separator) and no
// control characters.
bool savableText(const QString &text);

} // namespace core
