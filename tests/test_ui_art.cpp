/*
 * Checks the lookups in ui::Art. Named cursors, icons, pictures and sounds are found whatever the
 * letter case, and the desktop's pictures come out at the logical sizes they are shown at. The
 * game's own SVG icon drawing matches what QIcon draws from the same files, the pointer cursor has
 * a hotspot, and each WAV sound is uncompressed PCM of the expected length. The slots share no
 * state; QTEST_MAIN runs them one after another in one application.
 */
#include "ui/art.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTest>
#include <QtEndian>

class TestArt : public QObject {
    Q_OBJECT
private slots:
    void namedArtIsThereWhateverTheCase()
    {
        // "Point" and "Pointer" both name the pointer cursor, and names that differ only in letter
        // case must resolve the same way.
        for (const char *n : {"Point", "Pointer", "point", "POINTER"})
            QVERIFY2(ui::Art::exists(ui::ArtKind::Cursor, QString::fromLatin1(n)), n);
        for (const char *n : {"Arrow7", "Save", "A", "Waste", "Disc2", "Disc", "Work", "Books",
                              "Bank", "X", "Off", "CAMERA", "camera", "Car", "Dial", "arrow7"}) {
            QVERIFY2(ui::Art::exists(ui::ArtKind::Icon, QString::fromLatin1(n)), n);
            // Asking for 32x32 at pixel ratio 2 means a 64x64 image behind the pixmap; a null
            // pixmap means the named art could not be drawn.
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Icon, QString::fromLatin1(n), QSize(32, 32), 2).isNull(), n);
        }
        // An unknown name must report absence, not fall back to some other picture.
        QVERIFY(!ui::Art::exists(ui::ArtKind::Icon, QStringLiteral("Nothing")));
        // "Car" is a sound and an icon: the kinds keep them apart.
        QVERIFY(ui::Art::path(ui::ArtKind::Sound, "car") != ui::Art::path(ui::ArtKind::Icon, "car"));
    }

    // Every picture the desktop's looks name is drawn, at the size it is shown.
    void desktopArtIsThere()
    {
        // The icon names come in three looks: plain, an "XP" suffix and a "Unix" suffix. Each must
        // draw at 32 logical pixels.
        const QStringList icons = {
            "Exit", "Waste", "Disc2", "Work", "Books", "Bank", "X", "House", "Camera", "Car", "Opera",
            "ExitXP", "WasteXP", "Disc2XP", "WorkXP", "BooksXP", "BankXP", "XXP", "HouseXP", "CameraXP",
            "CarXP", "OperaXP", "A", "WasteUnix", "Disc2Unix", "WorkUnix", "BooksUnix", "BankUnix", "XUnix",
            "HouseUnix", "CameraUnix", "CarUnix", "OperaUnix", "Spr", "About", "Save", "Open", "SprXP",
            "OpenXP", "SprUnix", "SndOn", "SndOff", "xUnix"};
        for (const QString &n : icons)
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Icon, n, QSize(32, 32), 2).isNull(), qPrintable(n));
        // Each group pairs picture names with the logical size every one of them must come out at.
        const QList<QPair<QStringList, QSize>> pictures = {
            {{"Puskoff", "Puskon", "Puskoffxp", "Puskmovexp", "Puskonxp", "Puskoffunix", "Puskmoveunix",
              "Puskonunix"}, {84, 27}},
            {{"ST", "ST1", "STXP", "ST1XP", "ST1Unix"}, {164, 25}},
            {{"RUoff", "RUon", "CMoff", "CMon", "VCoff", "VCon", "Woff", "Won", "RUOFF"}, {16, 16}},
            {{"PuskSide"}, {20, 200}},
            {{"PuskBack"}, {210, 200}}};
        for (const auto &group : pictures) {
            for (const QString &n : group.first) {
                // An empty QSize asks for the picture's natural size. At ratio 2 the
                // device-independent size is half the pixel size, so a 168x54 pixmap compares
                // equal to {84, 27}.
                const QPixmap pm = ui::Art::pixmap(ui::ArtKind::Picture, n, QSize(), 2);
                QVERIFY2(!pm.isNull(), qPrintable(n));
                QCOMPARE(pm.deviceIndependentSize().toSize(), group.second);
            }
        }
    }

    // The game draws its SVG icons itself, without Qt's SVG icon plugin: every icon, at
    // small and large sizes, in every mode, comes out as the plugin draws it.
    void iconsDrawAsTheSvgPluginDoes()
    {
        // Walks every SVG file in the ":/icons" resource directory. The name given to Art::icon is
        // the file name without its extension.
        QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.svg")}, QDir::Files);
        int icons = 0;
        while (files.hasNext()) {
            const QString file = files.next();
            const QString name = QFileInfo(file).completeBaseName();
            const QIcon ours = ui::Art::icon(name);
            // A QIcon built from the file path is drawn by Qt's SVG icon engine, and serves as the
            // reference.
            const QIcon plugin(file);
            for (int size : {16, 24, 48})
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    // Both sides are converted to ARGB32 so that QImage equality compares pixels,
                    // not storage formats.
                    const QImage a = ours.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
                    const QImage b = plugin.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
                    QVERIFY2(!a.isNull() && a == b, qPrintable(QStringLiteral("%1 at %2, mode %3").arg(name).arg(size).arg(int(mode))));
                }
            ++icons;
        }
        // Ensures the loop really checked icons; an empty or misnamed resource directory would
        // otherwise pass.
        QVERIFY(icons > 50);
    }

    void cursorsHaveTheirHotspots()
    {
        const QCursor point = ui::Art::cursor(QStringLiteral("Point"));
        QVERIFY(!point.pixmap().isNull());
        // The hotspot must lie to the right of the image's left edge.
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
        // A canonical WAV header is 44 bytes, so a shorter file cannot hold any samples.
        QVERIFY(d.size() > 44);
        QCOMPARE(d.left(4), QByteArray("RIFF"));
        QCOMPARE(d.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(d.mid(12, 4), QByteArray("fmt "));
        // WAV header fields are little-endian; these read 16- and 32-bit values at a byte offset
        // in the file.
        const auto u16 = [&d](int at) { return qFromLittleEndian<quint16>(d.constData() + at); };
        const auto u32 = [&d](int at) { return qFromLittleEndian<quint32>(d.constData() + at); };
        // Offset 20 is the format tag of the "fmt " chunk, after the 12-byte RIFF header and the
        // chunk's 8-byte id and size.
        QCOMPARE(u16(20), quint16(1));   // PCM
        // Offset 28 holds the bytes per second, which turns the data size into seconds.
        const quint32 byteRate = u32(28);
        // Find the data chunk.
        int at = 12;
        quint32 dataSize = 0;
        // Each chunk is a 4-byte id, a 4-byte size and then its body. A chunk other than "data" is
        // skipped by 8 plus its size. The walk stops once fewer than 8 bytes remain.
        while (at + 8 <= d.size()) {
            const quint32 size = u32(at + 4);
            if (d.mid(at, 4) == "data") {
                dataSize = size;
                break;
            }
            at += 8 + int(size);
        }
        QVERIFY(dataSize > 0);
        // For example, 88200 data bytes at a byte rate of 44100 give 2.0 seconds.
        const double length = double(dataSize) / byteRate;
        // The measured length must be within 0.05 s of the table's value; the failure message
        // shows the measured length.
        QVERIFY2(qAbs(length - seconds) < 0.05, qPrintable(QString::number(length)));
    }
};

QTEST_MAIN(TestArt)
#include "test_ui_art.moc"
