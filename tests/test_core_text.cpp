#include "core/shell/careers.h"
#include "core/text.h"

#include <QTest>
#include <limits>

class TestText : public QObject {
    Q_OBJECT
private slots:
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

    void halvesKeepTheComma()
    {
        QCOMPARE(core::halvesText(23), QStringLiteral("11,5"));
        QCOMPARE(core::halvesText(1), QStringLiteral("0,5"));
        QCOMPARE(core::halvesText(6), QStringLiteral("3"));
        QCOMPARE(core::halvesText(-3), QStringLiteral("-1,5"));
        QCOMPARE(core::halvesFromText(QStringLiteral("11,5")), 23);
        QCOMPARE(core::halvesFromText(QStringLiteral("11.5")), 23);
    }

    void moneySaturatesInsteadOfWrapping()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QCOMPARE(core::satAdd(max - 1, 5), max);
        QCOMPARE(core::satSub(min + 1, 5), min);
        QCOMPARE(core::satMul(max / 2, 3), max);
        QCOMPARE(core::satMul(max / 2, -3), min);
        QCOMPARE(core::satMul(1000, 7), 7000);
    }

    void rungOfTitleTellsTheTwoEconomists()
    {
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
