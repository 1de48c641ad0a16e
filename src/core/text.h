#pragma once
// Number forms of the game: whole numbers as plain decimal text, halves with a comma,
// money that saturates instead of overflowing.
#include <QString>
#include <QtGlobal>

namespace core {

// Leading number of a text, 0 when there is none ("-" gives 0). Accepts "," or "." as
// the decimal separator and ignores leading blanks.
double val(const QString &text);

// The whole part of a text's leading number (what `val` reads, cut towards zero), held at the
// 64-bit limits instead of wrapping: "99999999999999999999" gives the largest qint64.
qint64 wholeVal(const QString &text);

// A floating-point figure as a whole number, cut towards zero and held at the 64-bit
// limits (0 for a NaN); round first for another rounding.
qint64 satWhole(double v);
// The nearest whole number, a half away from zero, held at the 64-bit limits.
qint64 satRound(double v);
// A 64-bit figure held inside int's range.
int satInt(qint64 v);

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

// Whether a text may go into a saved game: no "^" (the record's separator), no control
// characters, and nothing the saved game's code page cannot hold (it would come back as "?").
bool savableText(const QString &text);

// The most characters the player types where a box has no length of its own: the answer of
// an input box; the nick and the console's command line take what their boxes show whole.
// Every box whose text reaches a saved game takes no more, and the rules cut what comes by
// another road, so a saved game with all of them full stays far below the record's limit.
constexpr int TypedLength = 64;
constexpr int NameLength = 16;
constexpr int CommandLength = 48;

} // namespace core
