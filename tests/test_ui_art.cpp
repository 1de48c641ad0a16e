#include "ui/art.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

class TestArt : public QObject {
    Q_OBJECT
private slots:
    void namedArtIsThereWhateverTheCase()
    {
        for (const char *n : {"Point", "Pointer", "point", "POINTER"})
            QVERIFY2(ui::Art::exists(ui::ArtKind::Cursor, QString::fromLatin1(n)), n);
        for (const char *n : {"Arrow7", "Save", "A", "Waste", "Disc2", "Disc", "Work", "Books",
                              "Bank", "X", "Off", "CAMERA", "camera", "Car", "Dial", "arrow7"}) {
            QVERIFY2(ui::Art::exists(ui::ArtKind::Icon, QString::fromLatin1(n)), n);
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Icon, QString::fromLatin1(n), QSize(32, 32), 2).isNull(), n);
        }
        QVERIFY(!ui::Art::exists(ui::ArtKind::Icon, QStringLiteral("Nothing")));
        // "Car" is a sound and an icon: the kinds keep them apart.
        QVERIFY(ui::Art::path(ui::ArtKind::Sound, "car") != ui::Art::path(ui::ArtKind::Icon, "car"));
    }

    void cursorsHaveTheirHotspots()
    {
        const QCursor point = ui::Art::cursor(QStringLiteral("Point"));
        QVERIFY(!point.pixmap().isNull());
        QVERIFY(point.hotSpot().x() > 0);
    }

    // Each sound is a PCM WAV of about the length its use calls for.
    void soundsArePcmWavesOfTheirLength_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("seconds");
        QTest::newRow("Notify") << "Notify" << 1.7;
        QTest::newRow("Cash") << "Cash" << 0.8;
        QTest::newRow("Applause") << "Applause" << 3.7;
        QTest::newRow("Bim") << "Bim" << 0.16;
        QTest::newRow("Cheats") << "Cheats" << 0.7;
        QTest::newRow("Type") << "Type" << 0.3;
        QTest::newRow("Niam") << "Niam" << 1.25;
        QTest::newRow("Command") << "Command" << 0.12;
        QTest::newRow("Car") << "Car" << 1.5;
    }
    void soundsArePcmWavesOfTheirLength()
    {
        QFETCH(QString, name);
        QFETCH(double, seconds);
        QFile f(ui::Art::path(ui::ArtKind::Sound, name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        QVERIFY(d.size() > 44);
        QCOMPARE(d.left(4), QByteArray("RIFF"));
        QCOMPARE(d.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(d.mid(12, 4), QByteArray("fmt "));
        const auto u16 = [&d](int at) { return qFromLittleEndian<quint16>(d.constData() + at); };
        const auto u32 = [&d](int at) { return qFromLittleEndian<quint32>(d.constData() + at); };
        QCOMPARE(u16(20), quint16(1));   // PCM
        const quint32 byteRate = u32(28);
        // Find the data chunk.
        int at = 12;
        quint32 dataSize = 0;
        while (at + 8 <= d.size()) {
            const quint32 size = u32(at + 4);
            if (d.mid(at, 4) == "data") {
                dataSize = size;
                break;
            }
            at += 8 + int(size);
        }
        QVERIFY(dataSize > 0);
        const double length = double(dataSize) / byteRate;
        QVERIFY2(qAbs(length - seconds) < 0.05, qPrintable(QString::number(length)));
    }
};

QTEST_MAIN(TestArt)
#include "test_ui_art.moc"
