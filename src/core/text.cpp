#include "text.h"

#include <cmath>
#include <limits>

namespace core {

double val(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double whole = 0;
    bool any = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        whole = whole * 10 + (text[i].unicode() - '0');
        any = true;
        ++i;
    }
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
    if (!any)
        return 0;
    return negative ? -whole : whole;
}

QString halvesText(qint64 halves)
{
    const bool negative = halves < 0;
    const qint64 a = negative ? -halves : halves;
    QString s = QString::number(a / 2);
    if (a % 2)
        s += QStringLiteral(",5");
    return negative ? QLatin1Char('-') + s : s;
}

qint64 halvesFromText(const QString &text)
{
    return qint64(std::llround(val(text) * 2));
}

qint64 satAdd(qint64 a, qint64 b)
{
    qint64 r;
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

bool savableText(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('^') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace core
