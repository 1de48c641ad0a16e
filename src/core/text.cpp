/*
 * Reads and writes the game's number texts and keeps 64-bit money arithmetic at its limits. val
 * and wholeVal read a leading number through skipToDigits. satWhole, satRound and satInt pin
 * floating and wide values to their ranges. The add, sub and mul helpers use compiler overflow
 * checks, and the halves functions work on figures stored as twice their value. drawText writes a
 * double as a comparable text, and savableText checks a text for the saved game.
 */
#include "text.h"

#include "savegames/slotfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

// Moves past leading blanks and a sign; true when the sign is a minus.
bool skipToDigits(const QString &text, int &i)
{
    const int n = int(text.size());
    // Only spaces and tabs count as blanks.
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    // At most one sign is taken: "--5" reads a minus, then stops at the second '-' with no digits,
    // so val gives 0.
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        return text[i++] == QLatin1Char('-');
    return false;
}

} // namespace

double val(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    const bool negative = skipToDigits(text, i);
    double whole = 0;
    bool any = false;
    // The unicode() < 128 test keeps only ASCII digits, because isDigit also accepts digits of
    // other scripts.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        whole = whole * 10 + (text[i].unicode() - '0');
        any = true;
        ++i;
    }
    // One separator is accepted: "3,25" gives 3 + 0,2 + 0,05. Digits after it alone are enough, so
    // ",5" gives 0,5.
    if (i < n && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.'))) {
        ++i;
        double scale = 0.1;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            whole += (text[i].unicode() - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    // With no digit at all, even a sign gives 0: "-" gives 0.
    if (!any)
        return 0;
    return negative ? -whole : whole;
}

qint64 wholeVal(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    const bool negative = skipToDigits(text, i);
    // Counted on the negative side, which reaches one further.
    qint64 whole = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        // For "12": 0*10-1 is -1, then -1*10-2 is -12. Past the limit, satMul and satSub stay at
        // the minimum, and any fraction is ignored.
        whole = satSub(satMul(whole, 10), text[i].unicode() - '0');
        ++i;
    }
    // A positive text is negated back, and the minimum becomes the maximum, so
    // "-9223372036854775808" reads exactly.
    return negative ? whole : satSub(0, whole);
}

qint64 satWhole(double v)
{
    // 2^63 is the first double above the range; -2^63 itself is inside it.
    constexpr double Limit = 9223372036854775808.0;
    if (std::isnan(v))
        return 0;
    if (v >= Limit)
        return std::numeric_limits<qint64>::max();
    if (v <= -Limit)
        return std::numeric_limits<qint64>::min();
    // Inside the range, the cast cuts towards zero: -2,7 gives -2.
    return qint64(v);
}

qint64 satRound(double v) { return satWhole(std::round(v)); }

int satInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString drawText(double r)
{
    // r == 0 also holds for -0,0, which returns "0" rather than a signed zero.
    if (r == 0)
        return QStringLiteral("0");
    QString s = QString::number(r, 'g', 7).toUpper();
    if (std::fabs(r) < 0.0001 && !s.contains(QLatin1Char('E')))
        s = QString::number(r, 'E', 6).toUpper();
    // For 1,5e-05 the text is "1.5E-05": the mantissa "1.5" keeps its digits, the exponent "-05"
    // gives sign '-' and "05", and the result is "1,5E-05". A three-digit exponent keeps all three
    // digits.
    if (s.contains(QLatin1Char('E'))) {
        // Mantissa without trailing zeros, exponent with two digits at least: "1,5E-05".
        const qsizetype e = s.indexOf(QLatin1Char('E'));
        QString mantissa = s.left(e);
        if (mantissa.contains(QLatin1Char('.'))) {
            while (mantissa.endsWith(QLatin1Char('0')))
                mantissa.chop(1);
            if (mantissa.endsWith(QLatin1Char('.')))
                mantissa.chop(1);
        }
        QString exponent = s.mid(e + 1);
        const QChar sign = exponent.startsWith(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('+');
        if (exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+')))
            exponent.remove(0, 1);
        while (exponent.size() > 2 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        s = mantissa + QLatin1Char('E') + sign + exponent.rightJustified(2, QLatin1Char('0'));
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString halvesText(qint64 halves)
{
    const bool negative = halves < 0;
    // The magnitude as unsigned: the most negative figure has no positive twin.
    const quint64 a = negative ? 0 - quint64(halves) : quint64(halves);
    QString s = QString::number(a / 2);
    if (a % 2)
        s += QStringLiteral(",5");
    return negative ? QLatin1Char('-') + s : s;
}

// Doubles the read value and rounds a half away from zero: "1,25" gives 2,5, then 3 halves.
qint64 halvesFromText(const QString &text) { return satRound(val(text) * 2); }

qint64 satAdd(qint64 a, qint64 b)
{
    qint64 r;
    // On overflow the sign of b decides the limit: a positive b can only have run past the
    // maximum.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return r;
}

qint64 satSub(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return r;
}

qint64 satMul(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) == (b < 0)) ? std::numeric_limits<qint64>::max()
                                    : std::numeric_limits<qint64>::min();
    return r;
}

qint64 wholeOfHalves(qint64 halves)
{
    // C++ division truncates, so this corrects to the floor: -3 / 2 is -1 with remainder -1, so
    // down is -2.
    const qint64 down = halves / 2 - (halves % 2 < 0 ? 1 : 0);   // floor
    if (halves % 2 == 0)
        return down;
    // For an odd count the even neighbour wins: 3 halves gives down 1, so 2; 5 gives down 2, so 2;
    // -3 gives -2.
    return down % 2 == 0 ? down : down + 1;
}

bool savableText(const QString &text)
{
    for (const QChar c : text) {
        // Rejects '^', control characters and any character for which saves::cp1251Code gives a
        // negative number; an empty text passes.
        if (c == QLatin1Char('^') || c.category() == QChar::Other_Control || saves::cp1251Code(c) < 0)
            return false;
    }
    return true;
}

} // namespace core
