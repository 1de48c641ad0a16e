/*
 * Checks the modem flashing rules: firmwareOutcome maps a firmware file name and a modem name to a
 * number, and flashModem stores that number in the computer state and reports through message
 * boxes on the fake platform. The first test pins the full file-by-modem table, plus zero for an
 * unknown modem or a misspelt file. The second runs flashes in order on one game to show that the
 * last known result is kept and that an empty file name does nothing.
 */
#include "core/computer/firmware.h"
#include "core/game.h"
#include "fakeplatform.h"

#include <QTest>

class TestFirmware : public QObject {
    Q_OBJECT

private slots:
    // The whole table: each file against each modem, row by row.
    void outcomes()
    {
        // The modem order matches the order of the outcome lists, so index m pairs a modem with
        // its column.
        const QStringList modems = {"Ст. модем 14.4",      "Ст. модем 28.8",      "Ст. модем 36.6",
                                    "Ст. модем 56K",       "Modem 28.8 (Noname)", "Modem 14.4 (Noname)",
                                    "Lucent Win 36.6",     "Zyxel Omni 56K Pro",  "U.S. Robotics ADSL"};
        const struct {
            const char *file;
            QList<int> outcome;
        } rows[3] = {
            {"lucent_st-0.9.2.exe", {2, 1, 2, 1, 3, 3, 1, 2, 2}},
            {"standart-2-1-2.exe", {1, 1, 1, 1, 2, 2, 3, 3, 2}},
            {"omni56K.exe", {2, 2, 2, 2, 1, 1, 3, 1, 3}},
        };
        for (const auto &row : rows)
            for (int m = 0; m < 9; ++m)
                QVERIFY2(core::firmwareOutcome(row.file, modems[m]) == row.outcome[m],
                         qPrintable(QStringLiteral("%1 on %2").arg(row.file, modems[m])));
        QCOMPARE(core::firmwareOutcome("omni56K.exe", "IBM"), 0);
        // File names are matched case-sensitively: a lower-case k gives 0 even on a known modem.
        QCOMPARE(core::firmwareOutcome("omni56k.exe", "Zyxel Omni 56K Pro"), 0);
    }

    // The last flash wins; an unknown pair keeps the firmware but still tells; no file does nothing.
    void flashing()
    {
        FakePlatform fake;
        core::Game game(fake);
        const QString modem = QStringLiteral("Ст. модем 28.8");
        // An empty file name raises no box and changes nothing. That is why the box count is set
        // up only afterwards, for the three flashes that follow.
        core::flashModem(game, QString(), modem);
        QVERIFY(fake.boxes.isEmpty());
        fake.expectBoxes(3);
        // On the 28.8 modem the standard file gives 1 and the omni file gives 2, the second
        // entries of their table rows.
        core::flashModem(game, "standart-2-1-2.exe", modem);
        QCOMPARE(game.state().computer.modemFirmware, 1);
        core::flashModem(game, "omni56K.exe", modem);
        QCOMPARE(game.state().computer.modemFirmware, 2);
        // An unnamed modem gives outcome 0, so the firmware stays at 2, yet the third box still
        // carries the success text and title.
        core::flashModem(game, "omni56K.exe", "Модем без имени");
        QCOMPARE(game.state().computer.modemFirmware, 2);
        QCOMPARE(fake.boxes.size(), 3);
        QCOMPARE(fake.boxes[2].text, QStringLiteral("Модем перепрошит, проверьте качество связи"));
        QCOMPARE(fake.boxes[2].title, QStringLiteral("Модем успешно перепрошит"));
        QCOMPARE(fake.boxes[2].style, 64);
        VERIFY_NO_SURPRISES(fake);
    }
};

QTEST_MAIN(TestFirmware)
#include "test_core_firmware.moc"
