/*
 * Checks core's number helpers: reading a leading number from display text with a comma or a dot,
 * showing and reading counts of halves, cutting and rounding doubles to whole numbers, and money
 * arithmetic, all held at the 64-bit limits instead of wrapping. It also checks that titles map to
 * rungs by exact text. Each _data slot feeds its rows to the slot of the same name without the
 * suffix.
 */
#include "core/shell/careers.h"
#include "core/text.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestText : public QObject {
    Q_OBJECT
private slots:
    // val reads a number at the start of the text, past leading blanks, with a comma as the
    // decimal point (11,5 is 11.5), and drops whatever follows; a text with no number in front, a
    // lone dash included, reads as 0.
    void valReadsLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("dash") << "-" << 0.0;
        QTest::newRow("whole") << "800" << 800.0;
        QTest::newRow("trailing blank") << "1 " << 1.0;
        QTest::newRow("leading blanks") << "   12" << 12.0;
        QTest::newRow("comma") << "11,5" << 11.5;
        QTest::newRow("dot") << "0.5" << 0.5;
        QTest::newRow("negative") << "-250" << -250.0;
        QTest::newRow("number then text") << "0 баллов" << 0.0;
        QTest::newRow("text") << "Пока нет" << 0.0;
        QTest::newRow("question marks") << "???" << 0.0;
    }
    void valReadsLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(core::val(text), value);
    }

    // halvesText takes a count of halves: 23 halves are 11.5, shown with a comma; an even count
    // such as 6 shows no fraction, and -3 gives -1,5. halvesFromText reads either separator back,
    // so both texts give 23.
    void halvesKeepTheComma()
    {
        QCOMPARE(core::halvesText(23), QStringLiteral("11,5"));
        QCOMPARE(core::halvesText(1), QStringLiteral("0,5"));
        QCOMPARE(core::halvesText(6), QStringLiteral("3"));
        QCOMPARE(core::halvesText(-3), QStringLiteral("-1,5"));
        QCOMPARE(core::halvesFromText(QStringLiteral("11,5")), 23);
        QCOMPARE(core::halvesFromText(QStringLiteral("11.5")), 23);
    }

    // A text's whole number and a double's, held at the 64-bit limits instead of wrapping.
    void wholeNumbersHoldAtTheLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("whole");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("dash") << "-" << qint64(0);
        QTest::newRow("text") << "Пока нет" << qint64(0);
        // Both wholeVal and satWhole cut toward zero, so -11,9 gives -11 and not -12; the unit
        // after the number is ignored.
        QTest::newRow("fraction cut") << "-11,9 р" << qint64(-11);
        QTest::newRow("below one") << ".5" << qint64(0);
        QTest::newRow("leading blanks and plus") << " +42р" << qint64(42);
        QTest::newRow("eleven digits") << "99999999999" << qint64(99999999999);
        QTest::newRow("largest") << "9223372036854775807" << max;
        // 2^63 is one past the largest qint64 and is held at max, as are twenty nines and four
        // hundred nines.
        QTest::newRow("one past the largest") << "9223372036854775808" << max;
        QTest::newRow("twenty digits") << "99999999999999999999" << max;
        QTest::newRow("four hundred digits") << QString(400, QLatin1Char('9')) << max;
        QTest::newRow("smallest") << "-9223372036854775808" << min;
        QTest::newRow("minus twenty digits") << "-99999999999999999999" << min;
    }
    void wholeNumbersHoldAtTheLimits()
    {
        QFETCH(QString, text);
        QFETCH(qint64, whole);
        QCOMPARE(core::wholeVal(text), whole);
        // Through the double that val gives, cut the same way.
        QCOMPARE(core::satWhole(core::val(text)), whole);
    }

    void doublesHoldAtTheLimits()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(core::satWhole(9223372036854775808.0), max);   // 2^63, just out of range
        QCOMPARE(core::satWhole(-9223372036854775808.0), min);  // -2^63, just in range
        QCOMPARE(core::satWhole(1e300), max);
        QCOMPARE(core::satWhole(-inf), min);
        // A NaN has no end to saturate toward and gives 0; -2.9 is cut toward zero to -2.
        QCOMPARE(core::satWhole(std::nan("")), qint64(0));
        QCOMPARE(core::satWhole(-2.9), qint64(-2));
        // satRound rounds halves away from zero: 2.5 goes to 3 and -2.5 to -3.
        QCOMPARE(core::satRound(2.5), qint64(3));
        QCOMPARE(core::satRound(-2.5), qint64(-3));
        QCOMPARE(core::satRound(inf), max);
        QCOMPARE(core::satInt(max), std::numeric_limits<int>::max());
        QCOMPARE(core::satInt(min), std::numeric_limits<int>::min());
        QCOMPARE(core::satInt(-7), -7);
    }

    // Halves at the ends of the 64-bit range: shown, read back and rounded without wrapping.
    void halvesHoldAtTheLimits()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QCOMPARE(core::halvesText(min), QStringLiteral("-4611686018427387904"));
        QCOMPARE(core::halvesText(max), QStringLiteral("4611686018427387903,5"));
        QCOMPARE(core::halvesFromText(QStringLiteral("99999999999999999999")), max);
        QCOMPARE(core::halvesFromText(QStringLiteral("-99999999999999999999")), min);
        QCOMPARE(core::wholeOfHalves(min), min / 2);
        // wholeOfHalves rounds a half away from zero: max halves are 4611686018427387903.5 and
        // give max / 2 + 1, while min + 1 halves are -4611686018427387903.5 and give min / 2.
        QCOMPARE(core::wholeOfHalves(max), max / 2 + 1);
        QCOMPARE(core::wholeOfHalves(min + 1), min / 2);
    }

    void moneySaturatesInsteadOfWrapping()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        // Each operation clamps to the end its true result passes: (max / 2) times 3 is about 1.5
        // max and gives max, times -3 gives min, and 1000 times 7 stays exact.
        QCOMPARE(core::satAdd(max - 1, 5), max);
        QCOMPARE(core::satSub(min + 1, 5), min);
        QCOMPARE(core::satMul(max / 2, 3), max);
        QCOMPARE(core::satMul(max / 2, -3), min);
        QCOMPARE(core::satMul(1000, 7), 7000);
    }

    void rungOfTitleTellsTheTwoEconomists()
    {
        // The trailing space alone tells rung 4 from rung 5; titles match by exact text,
        // punctuation included, an unknown title gives -1, and rungTitle(1, 4) returns the spaced
        // form.
        QCOMPARE(core::rungOfTitle(QStringLiteral("Экономист ")), 4);
        QCOMPARE(core::rungOfTitle(QStringLiteral("Экономист")), 5);
        QCOMPARE(core::rungOfTitle(QStringLiteral("Пират!!!")), 9);
        QCOMPARE(core::rungOfTitle(QStringLiteral("Генерал")), 8);
        QCOMPARE(core::rungOfTitle(QStringLiteral("Грузчик товаров")), 0);
        QCOMPARE(core::rungOfTitle(QStringLiteral("Космонавт")), -1);
        QCOMPARE(core::rungTitle(1, 4), QStringLiteral("Экономист "));
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "test_core_text.moc"
