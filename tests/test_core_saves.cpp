#include "core/computer/computers.h"
#include "core/game.h"
#include "core/online/console.h"
#include "core/online/mail.h"
#include "core/online/messenger.h"
#include "core/text.h"
#include "core/names.h"
#include "core/shell/clock.h"
#include "core/savegames/folderlock.h"
#include "core/savegames/record.h"
#include "core/savegames/saves.h"
#include "core/savegames/slotfile.h"
#include "fakeplatform.h"
#include "othercopy.h"
#include "savinggame.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using core::SaveMode;
namespace saves = core::saves;

namespace {

QByteArray line(qint32 value) { return ' ' + QByteArray::number(value) + " \r\n"; }

const QString Taken = QStringLiteral("Такое название уже существует, либо оно - 'Пусто', 'Автосохр. 1' или 'Автосохр. 2'");
const QString Changed = QStringLiteral("Пока это окно было открыто, другая копия игры изменила этот слот. Теперь в окне "
                                       "названия, которые записаны на диске.");

// The names of the index that name no file in the folder.
QStringList namesWithoutFile(const Saving &s)
{
    QStringList missing;
    const auto names = saves::readIndex(s.index());
    if (!names)
        return {QStringLiteral("(no index)")};
    for (const QString &name : *names)
        if (name != saves::emptySlotName() && !QFile::exists(s.file(name + QStringLiteral(".svh"))))
            missing << name;
    return missing;
}

saves::SlotNames slotNames(const QStringList &first)
{
    saves::SlotNames names;
    names.fill(saves::emptySlotName());
    int i = 0;
    for (const QString &name : first)
        names[size_t(i++)] = name;
    return names;
}

// Two copies of the game on one saves folder, each with its save dialog open.
void openOnOneFolder(Saving &a, Saving &b)
{
    b.fake.saves = a.fake.saves;
    a.game.openSaveDialog(SaveMode::Save);
    b.game.openSaveDialog(SaveMode::Save);
}

} // namespace

class TestSaves : public QObject {
    Q_OBJECT
private slots:
    // --- Bytes on disk ---------------------------------------------------------------------

    void freshIndexIsFortyNineBytes()
    {
        Saving s;
        QVERIFY(!QDir(s.fake.saves).exists());
        s.game.openSaveDialog(SaveMode::Save);
        const QByteArray quoted = "\"\xcf\xf3\xf1\xf2\xee\"";   // "Пусто" in Windows-1251
        QByteArray expected;
        for (int i = 0; i < 6; ++i)
            expected += (i ? "," : "") + quoted;
        expected += "\r\n";
        QCOMPARE(expected.size(), 49);
        QCOMPARE(s.index(), expected);
        QCOMPARE(s.sv().dialog().names[5], QStringLiteral("Пусто"));
        QVERIFY(s.game.isVisible(core::WindowId::SaveOpen));
        // An existing index is never rewritten by opening the dialog.
        writeFile(s.file(QStringLiteral("saves.sva")), "\"a\",\"b\"\r\n");
        s.sv().cancel();
        s.game.openSaveDialog(SaveMode::Load);
        QCOMPARE(s.index(), QByteArray("\"a\",\"b\"\r\n"));
        QCOMPARE(s.sv().dialog().names[1], QStringLiteral("b"));
        QCOMPARE(s.sv().dialog().names[2], QStringLiteral("Пусто"));
    }

    void recordEncodesByCodePageAndKey()
    {
        // A, Ё, the separator, я, and a character the code page lacks.
        const QByteArray file = saves::encodeRecord(QStringLiteral("AЁ^я") + QChar(0x263A));
        QCOMPARE(file, QByteArray(" 517306359 \r\n 517306142 \r\n 517306344 \r\n 517306185 \r\n 517306249 \r\n"));
        QCOMPARE(saves::encodeRecord(QStringLiteral("А")), QByteArray(" 517306230 \r\n"));   // Cyrillic A, 192
        const auto fields = saves::decodeRecord(file);
        QVERIFY(fields);
        QCOMPARE(*fields, (QStringList{QStringLiteral("AЁ"), QStringLiteral("я?")}));
    }

    void decodingTable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("head");   // the first fields read
        QTest::addColumn<int>("count");          // how many fields were read
        const qint32 K = saves::Key;
        auto rec = [](const QString &r) { return saves::encodeRecord(r); };
        QTest::newRow("empty file") << QByteArray() << true << QStringList{QString()} << 1;
        QTest::newRow("two letters") << rec(QStringLiteral("a^b")) << true << QStringList{"a", "b"} << 2;
        // Words stay as written; the field's own row reads a Boolean.
        QTest::newRow("words") << rec(QStringLiteral("Ложь^Истина^Ложь")) << true
                               << QStringList{QStringLiteral("Ложь"), QStringLiteral("Истина"), QStringLiteral("Ложь")} << 3;
        QTest::newRow("blanks and commas") << QByteArray("   " + QByteArray::number('a' ^ K) + "   ," + QByteArray::number('b' ^ K) + "\n")
                                           << true << QStringList{"ab"} << 1;
        QTest::newRow("empty line") << line('a' ^ K) + "\r\n" + line('b' ^ K) << false << QStringList() << 0;
        QTest::newRow("not a number") << QByteArray(" 51730x359 \r\n") << false << QStringList() << 0;
        QTest::newRow("other key") << line('a' ^ 12345) << false << QStringList() << 0;
        QTest::newRow("negative") << QByteArray(" -517306359 \r\n") << false << QStringList() << 0;
        QTest::newRow("too large") << QByteArray(" 99999999999 \r\n") << false << QStringList() << 0;
        QTest::newRow("501 fields") << rec(QString(500, QLatin1Char('^'))) << true << QStringList{QString()} << 501;
        QTest::newRow("501 separators") << rec(QString(501, QLatin1Char('^'))) << true << QStringList{QString()} << 501;
        QTest::newRow("502 fields") << rec(QString(501, QLatin1Char('^')) + QLatin1Char('x')) << false << QStringList() << 0;
        QTest::newRow("502 separators") << rec(QString(502, QLatin1Char('^'))) << false << QStringList() << 0;
    }

    void decodingTable()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, ok);
        QFETCH(QStringList, head);
        QFETCH(int, count);
        const auto fields = saves::decodeRecord(file);
        QCOMPARE(fields.has_value(), ok);
        if (!ok)
            return;
        QCOMPARE(fields->size(), count);
        QCOMPARE(fields->mid(0, head.size()), head);
    }

    void namesRefusedTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::newRow("russian") << QStringLiteral("Моя игра №1") << true;
        QTest::newRow("dot and blank") << QStringLiteral("Автосохр. 1") << true;
        QTest::newRow("euro") << QStringLiteral("€") << true;
        for (const char *bad : {"a/b", "a\\b", "c:", "x*", "why?", "\"q\"", "<", ">", "a|b", "a^b", ".", ".."})
            QTest::newRow(bad) << QString::fromUtf8(bad) << false;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb") << false;
        QTest::newRow("C1 control") << QString(QChar(0x98)) << false;
        QTest::newRow("not in the code page") << QStringLiteral("日本") << false;
        QTest::newRow("dots before") << QStringLiteral("..a") << true;
        QTest::newRow("no name") << QString() << false;
        QTest::newRow("blanks") << QStringLiteral("   ") << false;
        QTest::newRow("blank around") << QStringLiteral(" a ") << true;
    }

    void namesRefusedTable()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QCOMPARE(saves::isWritableName(name), ok);
    }

    // --- Saving and loading ------------------------------------------------------------------

    void saveAndLoadRoundTrip()
    {
        Saving s;
        auto &st = s.game.state();
        st.shell.figures.money = 123456;
        st.shell.figures.intellectHalves = 23;
        st.shell.figures.discHalves = 5;
        st.shell.settings.playerName = QStringLiteral("Вася");
        st.shell.clock.day = 17;
        st.shell.clock.speed = 4;
        st.shell.eventDone[3] = true;
        st.city.bank.debt = 5000;
        st.city.boughtItems[50] = true;
        const QString a = QStringLiteral("Игры для Unix"), b = QStringLiteral("ОС'и для Lan"),
                      c = QStringLiteral("Лучшие порнофильмы");
        st.city.discsOnSale = QStringList{a, b, c};
        st.computer.cpuVoltage = 1.5;
        const QStringList addresses{core::names::hostingAddress(), core::names::warezAddress()};
        st.online.addresses = addresses;
        st.online.shopGoods = QStringList{QStringLiteral("Топор")};
        st.shell.figures.jobRung = 3;
        QVERIFY(s.saveAs(1, QStringLiteral("Моя игра")));
        QVERIFY(!s.game.isVisible(core::WindowId::SaveOpen));
        QVERIFY(QFile::exists(s.file(QStringLiteral("Моя игра.svh"))));
        QCOMPARE(s.index().left(13), QByteArray("\"\xcf\xf3\xf1\xf2\xee\",\"\xcc\xee\xff "));

        // The file holds the record of the game, 13 bytes a character.
        const QStringList fields = saves::recordFields(s.game);
        QCOMPARE(fields.size(), 286 + 1 + 2 + 3);
        QCOMPARE(fields[90], QStringLiteral("123456"));
        QCOMPARE(fields[108], QStringLiteral("11,5"));
        QCOMPARE(fields[19], QStringLiteral("1,5"));
        QCOMPARE(fields[59], QStringLiteral("Истина"));
        QCOMPARE(fields[275], QStringLiteral("True"));
        QCOMPARE(fields.mid(28, 4), (QStringList{c, b, a, QString()}));
        QCOMPARE(fields.mid(276, 4), (QStringList{"0", "2", "1", "3"}));
        const QStringList entries = QStringList{QStringLiteral("Топор")} + addresses
                                    + QStringList{QStringLiteral("Знакомства"), QStringLiteral("Работа"),
                                                  QStringLiteral("Файловые архивы")};
        QCOMPARE(fields.mid(286), entries);
        const QString record = saves::joinRecord(fields);
        QCOMPARE(readFile(s.file(QStringLiteral("Моя игра.svh"))), saves::encodeRecord(record));

        st.shell.figures.money = 1;
        st.shell.settings.playerName = QStringLiteral("x");
        st.shell.clock.enabled = false;
        st.online.addresses.clear();
        st.shell.autosaveDue = false;
        QVERIFY(s.loadFrom(1));
        QCOMPARE(st.shell.figures.money, 123456);
        QCOMPARE(st.shell.figures.intellectHalves, 23);
        QCOMPARE(st.shell.settings.playerName, QStringLiteral("Вася"));
        QCOMPARE(st.shell.clock.day, 17);
        QCOMPARE(st.shell.clock.intervalMs, 1000);
        QVERIFY(st.shell.clock.enabled);
        QVERIFY(st.shell.eventDone[3]);
        QCOMPARE(st.city.bank.debt, 5000);
        QVERIFY(st.city.boughtItems[50]);
        QCOMPARE(st.computer.cpuVoltage, 1.5);
        QCOMPARE(st.shell.figures.jobRung, 3);
        QCOMPARE(st.online.addresses, addresses);
        // The discs come back in their own order.
        QCOMPARE(st.city.discsOnSale, (QStringList{a, b, c}));
        QVERIFY(!s.game.isVisible(core::WindowId::SaveOpen));
        QCOMPARE(saves::recordFields(s.game), fields);
        VERIFY_NO_SURPRISES(s.fake);
    }

    void loadFromStartWindowUsesItsList()
    {
        Saving s;
        s.game.shell().figures.money = 777;
        QVERIFY(s.saveAs(0, QStringLiteral("Старт")));
        s.game.shell().figures.money = 1;
        s.game.setVisible(core::WindowId::Start, true);
        int shown = 0, hidden = 0;
        QObject::connect(&s.game, &core::Game::mainWindowShowRequested, [&] { ++shown; });
        QObject::connect(&s.game, &core::Game::startWindowHideRequested, [&] { ++hidden; });
        QCOMPARE(s.game.saveSlotNames(), (QStringList{QStringLiteral("Старт"), "Пусто", "Пусто", "Пусто", "Пусто", "Пусто"}));
        s.fake.expectBoxes(1);
        QVERIFY(!s.game.loadSlot(1));
        QCOMPARE(s.fake.boxes.last().text, QStringLiteral("В этом слоту у вас нет сохранения!"));
        QVERIFY(s.game.loadSlot(0));
        QCOMPARE(s.game.shell().figures.money, 777);
        QCOMPARE(shown, 1);
        QCOMPARE(hidden, 1);
        VERIFY_NO_SURPRISES(s.fake);
    }

    void renameWritesNewFileThenIndexThenDeletesOld()
    {
        Saving s;
        QVERIFY(s.saveAs(1, QStringLiteral("Старое")));
        QStringList order;
        s.sv().setWriter([&](const QString &path, const QByteArray &bytes) {
            order << QFileInfo(path).fileName() + (QFile::exists(s.file(QStringLiteral("Старое.svh"))) ? "+old" : "");
            return core::SaveGames::writeAtomically(path, bytes);
        });
        QVERIFY(s.saveAs(1, QStringLiteral("Новое")));
        QCOMPARE(order, (QStringList{QStringLiteral("Новое.svh+old"), QStringLiteral("saves.sva+old")}));
        QVERIFY(!QFile::exists(s.file(QStringLiteral("Старое.svh"))));
        QVERIFY(QFile::exists(s.file(QStringLiteral("Новое.svh"))));
        QCOMPARE(saves::readIndex(s.index())->at(1), QStringLiteral("Новое"));
        // Saving again under the same name replaces the file and deletes nothing.
        QVERIFY(s.saveAs(1, QStringLiteral("Новое")));
        QCOMPARE(QDir(s.fake.saves).entryList(QDir::Files).size(), 2);
        VERIFY_NO_SURPRISES(s.fake);
    }

    void refusedSaves_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("no name") << 2 << QString() << QStringLiteral("Переназовите");
        QTest::newRow("blank name") << 2 << QStringLiteral("  ") << QStringLiteral("Переназовите");
        QTest::newRow("fifth slot") << 4 << QStringLiteral("Моё") << QStringLiteral("Извините");
        QTest::newRow("sixth slot") << 5 << QStringLiteral("Моё") << QStringLiteral("Извините");
        QTest::newRow("empty name") << 2 << QStringLiteral("Пусто") << QStringLiteral("Переназовите");
        QTest::newRow("autosave name") << 2 << QStringLiteral("Автосохр. 2") << QStringLiteral("Переназовите");
        QTest::newRow("other slot's name") << 2 << QStringLiteral("Первая") << QStringLiteral("Переназовите");
        QTest::newRow("path") << 2 << QStringLiteral("../Первая") << QStringLiteral("Переназовите");
        QTest::newRow("dot dot") << 2 << QStringLiteral("..") << QStringLiteral("Переназовите");
        QTest::newRow("outside the code page") << 2 << QStringLiteral("Ωmega") << QStringLiteral("Переназовите");
    }

    void refusedSaves()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, title);
        Saving s;
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        const QByteArray index = s.index();
        const QStringList files = QDir(s.fake.saves).entryList(QDir::Files);
        s.fake.expectBoxes(1);
        QVERIFY(!s.saveAs(slot, name));
        QCOMPARE(s.fake.boxes.size(), 1);
        QCOMPARE(s.fake.boxes[0].title, title);
        QCOMPARE(s.fake.boxes[0].style, core::mb::Critical);
        // A name no file can have gets the box of the other unusable names.
        if (name.trimmed().isEmpty() || name.contains(QLatin1Char('/')))
            QVERIFY(s.fake.boxes[0].text.startsWith(QStringLiteral("Такое название не подходит для файла сохранения.")));
        QCOMPARE(s.index(), index);
        QCOMPARE(QDir(s.fake.saves).entryList(QDir::Files), files);
        QVERIFY(s.game.isVisible(core::WindowId::SaveOpen));   // the dialog stays
        QCOMPARE(s.sv().dialog().names[size_t(slot)], name);   // with the name to change
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A record a load would refuse is never written: too long, a separator inside a field,
    // or a figure past the range its row reads back.
    void unreadableRecordIsNotWritten()
    {
        Saving s;
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        const QByteArray before = readFile(s.file(QStringLiteral("Первая.svh")));
        const QString nick = s.game.shell().settings.playerName;
        const std::function<void()> spoil[] = {
            [&] { s.game.shell().settings.playerName = QString(40000, QLatin1Char('x')); },
            [&] { s.game.shell().settings.playerName = QStringLiteral("a^b"); },
            [&] {
                s.game.shell().settings.playerName = nick;
                s.game.figures().oclock = 100;   // the shop stops at 99 hours
            },
        };
        for (const auto &spoilIt : spoil) {
            spoilIt();
            s.fake.expectBoxes(1);
            s.game.openSaveDialog(SaveMode::Save);
            s.sv().clickSlot(0);
            QVERIFY(!s.sv().action());
            QCOMPARE(s.fake.boxes.last().text, QStringLiteral("Возникла ошибка! Обратитесь к автору игры"));
            QCOMPARE(readFile(s.file(QStringLiteral("Первая.svh"))), before);
            s.sv().cancel();
        }
        VERIFY_NO_SURPRISES(s.fake);
    }

    void interruptedSaveLeavesEarlierSave()
    {
        Saving s;
        s.game.shell().figures.money = 4242;
        QVERIFY(s.saveAs(1, QStringLiteral("Первая")));
        const QByteArray index = s.index();
        const QByteArray slot = readFile(s.file(QStringLiteral("Первая.svh")));
        s.game.shell().figures.money = 9;
        // Each write in turn (slot file, index) is cut at a byte: the writer stops there
        // as a full disk or a killed program would.
        const int fileSize = int(slot.size());
        for (int write = 0; write < 2; ++write) {
            const QList<int> cuts = write == 0 ? QList<int>{0, 1, 12, 13, 14, fileSize / 2, fileSize - 1}
                                               : QList<int>{0, 1, 7, 24, 47, 48};
            for (const int cut : cuts) {
                // The index is written only when a name changes.
                const QStringList names = write == 0 ? QStringList{QStringLiteral("Первая"), QStringLiteral("Вторая")}
                                                     : QStringList{QStringLiteral("Вторая")};
                for (const QString &name : names) {
                    int calls = 0;
                    s.sv().setWriter([&](const QString &path, const QByteArray &bytes) {
                        if (calls++ != write)
                            return core::SaveGames::writeAtomically(path, bytes);
                        QSaveFile f(path);
                        if (!f.open(QIODevice::WriteOnly))
                            return false;
                        f.write(bytes.left(cut));
                        return false;   // never committed
                    });
                    s.fake.expectBoxes(1);
                    QVERIFY(!s.saveAs(1, name));
                    s.sv().cancel();
                    QCOMPARE(s.index(), index);
                    QCOMPARE(readFile(s.file(QStringLiteral("Первая.svh"))), slot);
                    QVERIFY(!QFile::exists(s.file(QStringLiteral("Вторая.svh"))));
                }
            }
        }
        s.sv().setWriter({});
        QVERIFY(s.loadFrom(1));
        QCOMPARE(s.game.shell().figures.money, 4242);
        VERIFY_NO_SURPRISES(s.fake);
    }

    void damagedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QString fields = QString(285, QLatin1Char('^'));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("letters") << QByteArray(" hello \r\n");
        QTest::newRow("too many fields") << saves::encodeRecord(QString(600, QLatin1Char('^')));
        QTest::newRow("empty fields") << saves::encodeRecord(fields);
        QTest::newRow("cut record") << QByteArray();   // filled in the test
    }

    void damagedFilesChangeNothing()
    {
        QFETCH(QByteArray, file);
        Saving s;
        s.game.shell().figures.money = 55;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        if (QByteArray(QTest::currentDataTag()) == "cut record")
            file = readFile(s.file(QStringLiteral("Игра.svh"))).left(13 * 500);
        writeFile(s.file(QStringLiteral("Игра.svh")), file);
        s.game.shell().figures.money = 66;
        s.game.shell().clock.enabled = false;
        s.fake.expectBoxes(1);
        QVERIFY(!s.loadFrom(0));
        QCOMPARE(s.fake.boxes.last().text, QStringLiteral("Возникла ошибка! Обратитесь к автору игры"));
        QCOMPARE(s.game.shell().figures.money, 66);
        QVERIFY(!s.game.shell().clock.enabled);
        QVERIFY(s.game.isVisible(core::WindowId::SaveOpen));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A box shown while the loaded game is rebuilt (a style picture missing) lets no timer
    // run: the clock is held until the load hands back.
    void noTimerRunsInsideALoad()
    {
        Saving s;
        auto &sh = s.game.shell();
        s.game.figures().windows = QStringLiteral("Win XP");
        sh.clock.hour = 10;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        sh.clock.hour = 3;
        sh.clock.enabled = true;
        StylesFolder noXp({QStringLiteral("wXP.jpg")});
        s.fake.folder = noXp.path();
        int boxes = 0;
        s.fake.duringBox = [&] {
            ++boxes;
            for (int i = 0; i < 3; ++i)
                s.game.clock().timerFired();
            QVERIFY(!s.game.clock().timerRunning());
            QCOMPARE(sh.clock.hour, 10);
        };
        s.fake.expectBoxes(1);
        QVERIFY(s.loadFrom(0));
        QCOMPARE(boxes, 1);
        QVERIFY(s.fake.boxes.last().text.contains(QStringLiteral("Картинка")));
        QCOMPARE(sh.clock.hour, 10);
        QVERIFY(s.game.clock().timerRunning());
        QVERIFY(!s.game.session().loading);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // An index that names no slot is made again as a missing one is, whichever way the
    // names are asked for; no slot file is touched.
    void indexNamingNoSlotIsMadeAgain_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("way");
        for (const char *way : {"load", "start", "autosave"}) {
            QTest::addRow("no bytes, %s", way) << QByteArray() << QString::fromLatin1(way);
            QTest::addRow("first line empty, %s", way) << QByteArray("\r\n\"Old\"\r\n") << QString::fromLatin1(way);
        }
    }

    void indexNamingNoSlotIsMadeAgain()
    {
        QFETCH(QByteArray, index);
        QFETCH(QString, way);
        Saving s;
        QVERIFY(s.saveAs(0, QStringLiteral("Old")));
        s.sv().cancel();
        const QByteArray slot = readFile(s.file(QStringLiteral("Old.svh")));
        writeFile(s.file(QStringLiteral("saves.sva")), index);
        saves::SlotNames expected;
        expected.fill(saves::emptySlotName());
        if (way == QLatin1String("load")) {
            s.game.openSaveDialog(SaveMode::Load);
            QCOMPARE(s.sv().dialog().names, expected);
        } else if (way == QLatin1String("start")) {
            s.game.setVisible(core::WindowId::Start, true);
            QCOMPARE(s.game.saveSlotNames(), QStringList(6, saves::emptySlotName()));
        } else {
            s.game.shell().autosaveDue = true;
            QVERIFY(s.game.autosave());
            expected[4] = saves::autosaveName(4);
        }
        const auto names = saves::readIndex(s.index());
        QVERIFY(names);
        QCOMPARE(*names, expected);
        QCOMPARE(readFile(s.file(QStringLiteral("Old.svh"))), slot);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A hand-edited index: a name longer than a box shows as its first characters and a
    // blank one as an empty slot; the next save writes the index as the boxes show it.
    void indexHoldsWhatTheBoxesShow_data()
    {
        QTest::addColumn<int>("slot");   // saved into, under the name its box shows
        QTest::newRow("into the long-named slot") << 1;
        QTest::newRow("into another slot") << 0;
    }

    void indexHoldsWhatTheBoxesShow()
    {
        QFETCH(int, slot);
        Saving s;
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        const QString longName = QStringLiteral("Очень длинное название сохранённой игры на 45");
        QCOMPARE(longName.size(), 45);
        saves::SlotNames edited;
        edited.fill(saves::emptySlotName());
        edited[0] = QStringLiteral("Первая");
        edited[1] = longName;
        edited[2] = QString();
        edited[3] = QStringLiteral("  ");
        writeFile(s.file(QStringLiteral("saves.sva")), saves::indexBytes(edited));

        saves::SlotNames shown = edited;
        shown[1] = longName.left(saves::MaxNameLength);
        shown[2] = shown[3] = saves::emptySlotName();
        s.game.openSaveDialog(SaveMode::Load);
        QCOMPARE(s.sv().dialog().names, shown);
        // A blank slot is an empty one.
        for (const int blank : {2, 3}) {
            s.fake.expectBoxes(1);
            s.sv().clickSlot(blank);
            QVERIFY(!s.sv().action());
            QCOMPARE(s.fake.boxes.last().text, QStringLiteral("В этом слоту у вас нет сохранения!"));
        }
        s.sv().cancel();

        s.game.openSaveDialog(SaveMode::Save);
        s.sv().clickSlot(slot);
        QVERIFY(s.sv().action());
        QCOMPARE(s.index(), saves::indexBytes(shown));
        QVERIFY(QFile::exists(s.file(shown[size_t(slot)] + QStringLiteral(".svh"))));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // --- Two copies of the game on one folder --------------------------------------------------

    // Copy B's dialog was filled before copy A saved slot 1 as "Общая". B's save into a slot
    // A did not touch keeps both games, the index naming both. B is refused, nothing written
    // and its boxes showing the index as it is now, only where its own slot changed on disk
    // or its name is now taken there, and each box says which. A save of A's very name into
    // A's slot replaces A's file, as any save under the same name does.
    void secondCopyLosesNoGame_data()
    {
        QTest::addColumn<bool>("kill");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("after");   // the index's first slots afterwards
        const QString common = QStringLiteral("Общая");
        const QString second = QStringLiteral("Вторая");
        QTest::newRow("other name, other slot") << false << 1 << second << QString() << QStringList{common, second};
        QTest::newRow("same name, other slot") << false << 1 << common << Taken << QStringList{common};
        QTest::newRow("other name, same slot") << false << 0 << second << Changed << QStringList{common};
        QTest::newRow("same name, same slot") << false << 0 << common << QString() << QStringList{common};
        QTest::newRow("deleting that slot") << true << 0 << QString() << Changed << QStringList{common};
        QTest::newRow("deleting an empty slot") << true << 2 << QString() << QStringLiteral("Файл не найден!")
                                                << QStringList{common};
    }

    void secondCopyLosesNoGame()
    {
        QFETCH(bool, kill);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QStringList, after);
        Saving a, b;
        a.game.figures().money = 1111;
        b.game.figures().money = 2222;
        openOnOneFolder(a, b);
        QCOMPARE(b.sv().dialog().names, slotNames({}));
        a.sv().clickSlot(0);
        QVERIFY(a.sv().editSlot(0, QStringLiteral("Общая")));
        QVERIFY(a.sv().action());
        const QByteArray aFile = readFile(a.file(QStringLiteral("Общая.svh")));

        b.sv().clickSlot(slot);
        b.fake.expectBoxes(box.isEmpty() ? 0 : 1);
        if (kill) {
            b.sv().kill();
        } else {
            QVERIFY(b.sv().editSlot(slot, name));
            QCOMPARE(b.sv().action(), box.isEmpty());
        }
        QCOMPARE(saves::readIndex(a.index()).value_or(saves::SlotNames{}), slotNames(after));
        QCOMPARE(namesWithoutFile(a), QStringList());
        if (!box.isEmpty()) {
            // Refused: nothing written, and B's boxes show what is on disk.
            QCOMPARE(b.fake.boxes.size(), 1);
            QCOMPARE(b.fake.boxes[0].text, box);
            QVERIFY(b.game.isVisible(core::WindowId::SaveOpen));
            // A taken name stays in its box, to be changed.
            saves::SlotNames shown = slotNames(after);
            if (box == Taken)
                shown[size_t(slot)] = name;
            if (box != QStringLiteral("Файл не найден!"))
                QCOMPARE(b.sv().dialog().names, shown);
            QCOMPARE(readFile(a.file(QStringLiteral("Общая.svh"))), aFile);
            QCOMPARE(QDir(a.fake.saves).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{QStringLiteral("saves.sva"), QStringLiteral("Общая.svh")}));
            // B saves where its boxes now show room.
            b.sv().clickSlot(1);
            QVERIFY(b.sv().editSlot(1, QStringLiteral("Вторая")));
            QVERIFY(b.sv().action());
            QCOMPARE(saves::readIndex(a.index()).value_or(saves::SlotNames{}),
                     slotNames({QStringLiteral("Общая"), QStringLiteral("Вторая")}));
            slot = 1;
        }
        QVERIFY(!b.game.isVisible(core::WindowId::SaveOpen));
        QCOMPARE(namesWithoutFile(a), QStringList());
        QVERIFY(b.loadFrom(slot));
        QCOMPARE(b.game.figures().money, 2222);
        if (slot != 0) {
            QVERIFY(a.loadFrom(0));
            QCOMPARE(a.game.figures().money, 1111);
        }
        VERIFY_NO_SURPRISES(a.fake);
        VERIFY_NO_SURPRISES(b.fake);
    }

    // A name the boxes show in another slot, which the other copy has deleted since, is
    // free: the save goes ahead. A name the other copy gave another slot since is taken:
    // the box says so, the boxes show that slot, and the typed name stays to be changed.
    void nameIsTakenOnlyOnDisk()
    {
        Saving a, b;
        QVERIFY(a.saveAs(1, QStringLiteral("Бета")));
        openOnOneFolder(a, b);
        b.sv().clickSlot(1);
        b.sv().kill();
        a.sv().clickSlot(0);
        QVERIFY(a.sv().editSlot(0, QStringLiteral("Бета")));
        QVERIFY(a.sv().action());
        QCOMPARE(saves::readIndex(a.index()).value_or(saves::SlotNames{}), slotNames({QStringLiteral("Бета")}));

        a.game.openSaveDialog(SaveMode::Save);
        b.sv().clickSlot(2);
        QVERIFY(b.sv().editSlot(2, QStringLiteral("Гамма")));
        QVERIFY(b.sv().action());
        a.sv().clickSlot(3);
        QVERIFY(a.sv().editSlot(3, QStringLiteral("Гамма")));
        a.fake.expectBoxes(1);
        QVERIFY(!a.sv().action());
        QCOMPARE(a.fake.boxes.last().text, Taken);
        QCOMPARE(a.sv().dialog().names,
                 slotNames({QStringLiteral("Бета"), saves::emptySlotName(), QStringLiteral("Гамма"), QStringLiteral("Гамма")}));
        QCOMPARE(saves::readIndex(a.index()).value_or(saves::SlotNames{}),
                 slotNames({QStringLiteral("Бета"), saves::emptySlotName(), QStringLiteral("Гамма")}));
        QCOMPARE(namesWithoutFile(a), QStringList());
        VERIFY_NO_SURPRISES(a.fake);
        VERIFY_NO_SURPRISES(b.fake);
    }

    // What one copy deleted stays deleted when the other, its boxes filled before, saves
    // into another slot; a game saved meanwhile into a third slot stays too.
    void secondCopysDeletionIsKept()
    {
        Saving a, b;
        QVERIFY(a.saveAs(0, QStringLiteral("Старая")));
        openOnOneFolder(a, b);
        QCOMPARE(b.sv().dialog().names, slotNames({QStringLiteral("Старая")}));
        a.sv().clickSlot(0);
        a.sv().kill();
        a.sv().clickSlot(2);
        QVERIFY(a.sv().editSlot(2, QStringLiteral("Третья")));
        QVERIFY(a.sv().action());
        b.sv().clickSlot(1);
        QVERIFY(b.sv().editSlot(1, QStringLiteral("Вторая")));
        QVERIFY(b.sv().action());
        const saves::SlotNames expected = slotNames({saves::emptySlotName(), QStringLiteral("Вторая"), QStringLiteral("Третья")});
        QCOMPARE(saves::readIndex(a.index()).value_or(saves::SlotNames{}), expected);
        QCOMPARE(namesWithoutFile(a), QStringList());
        QVERIFY(!QFile::exists(a.file(QStringLiteral("Старая.svh"))));
        VERIFY_NO_SURPRISES(a.fake);
        VERIFY_NO_SURPRISES(b.fake);
    }

    // Copy A saves while another copy holds the folder's lock, its lock file an hour old: A
    // waits as long as that copy runs and takes nothing from it. Meanwhile that copy lets go
    // and B saves into the slot A's boxes show empty: A's save then comes after B's, is
    // told so and overwrites nothing; nothing of either is lost.
    void aSaveWaitsForARunningCopy()
    {
        Saving a, b;
        a.game.figures().money = 1111;
        b.game.figures().money = 2222;
        openOnOneFolder(a, b);
        a.sv().clickSlot(0);
        QVERIFY(a.sv().editSlot(0, QStringLiteral("Первая")));
        OtherCopy other(a.fake.saves);
        QVERIFY(other.held());
        int rounds = 0;
        bool heldMeanwhile = true;
        a.sv().setLockWaitHook([&] {
            // Counted and acted on first: a failed check must not leave the wait running.
            heldMeanwhile = heldMeanwhile && other.holdsTheLock() && !QFile::exists(a.file(QStringLiteral("Первая.svh")));
            if (++rounds < 20)
                return;
            QVERIFY(other.release());
            QVERIFY(b.saveAs(0, QStringLiteral("Вторая")));
        });
        a.fake.expectBoxes(1);
        QVERIFY(!a.sv().action());
        QCOMPARE(rounds, 20);
        QVERIFY(heldMeanwhile);
        QCOMPARE(a.fake.boxes.last().text, Changed);
        QCOMPARE(saves::readIndex(a.index()).value_or(saves::SlotNames{}), slotNames({QStringLiteral("Вторая")}));
        QVERIFY(!QFile::exists(a.file(QStringLiteral("Первая.svh"))));

        QCOMPARE(a.sv().dialog().names, slotNames({QStringLiteral("Вторая")}));
        a.sv().clickSlot(1);
        QVERIFY(a.sv().editSlot(1, QStringLiteral("Первая")));
        QVERIFY(a.sv().action());
        QCOMPARE(rounds, 20);
        QCOMPARE(saves::readIndex(a.index()).value_or(saves::SlotNames{}), slotNames({QStringLiteral("Вторая"), QStringLiteral("Первая")}));
        QCOMPARE(namesWithoutFile(a), QStringList());
        QVERIFY(!QFile::exists(a.file(QStringLiteral("saves.lock"))));
        QVERIFY(b.loadFrom(0));
        QCOMPARE(b.game.figures().money, 2222);
        QVERIFY(b.loadFrom(1));
        QCOMPARE(b.game.figures().money, 1111);
        VERIFY_NO_SURPRISES(a.fake);
        VERIFY_NO_SURPRISES(b.fake);
    }

    // A lock file no running copy holds is taken over at once, whatever it names: a copy
    // that ended, or one whose process number a running program has since (this one).
    void leftoverLockBlocksNoSave_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::newRow("its program ended") << true;
        QTest::newRow("naming a running program") << false;
    }

    void leftoverLockBlocksNoSave()
    {
        QFETCH(bool, ended);
        Saving s;
        s.game.openSaveDialog(SaveMode::Save);
        const QString path = s.file(QStringLiteral("saves.lock"));
        // A lock as this program writes it, then left on disk.
        QByteArray lock;
        {
            const saves::FolderLock held(s.fake.saves);
            QVERIFY(held);
            lock = readFile(path);
        }
        if (ended) {
            QProcess child;
            qint64 pid = 0;
            QObject::connect(&child, &QProcess::started, [&] { pid = child.processId(); });
            child.start(QStringLiteral("true"), {});
            QVERIFY(child.waitForFinished());
            QVERIFY(pid > 0);
            lock = QByteArray::number(pid) + lock.mid(lock.indexOf('\n'));
        }
        writeFile(path, lock);
        int rounds = 0;
        s.sv().setLockWaitHook([&] { ++rounds; });
        s.sv().clickSlot(0);
        QVERIFY(s.sv().editSlot(0, QStringLiteral("Игра")));
        QVERIFY(s.sv().action());
        QCOMPARE(rounds, 0);
        QVERIFY(QFile::exists(s.file(QStringLiteral("Игра.svh"))));
        QVERIFY(!QFile::exists(path));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // An older copy of the game locks the folder through Qt's lock file, an hour old: it is
    // waited for as well, and its lock is taken only once it lets go.
    void anOlderCopysLockIsWaitedFor()
    {
        Saving s;
        QVERIFY(QDir().mkpath(s.fake.saves));
        auto older = std::make_unique<QLockFile>(s.file(QStringLiteral("saves.lock")));
        QVERIFY(older->tryLock(0));
        QVERIFY(makeAnHourOld(s.file(QStringLiteral("saves.lock"))));
        int rounds = 0;
        s.sv().setLockWaitHook([&] {
            if (++rounds == 20)
                older.reset();
        });
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        QCOMPARE(rounds, 20);
        QVERIFY(!QFile::exists(s.file(QStringLiteral("saves.lock"))));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // An older copy lets its Qt lock file go by closing it first and removing it after: a
    // file no one locks that names another running copy of the game is that copy's still,
    // and is waited for until it goes, also when the copy's program was replaced meanwhile
    // (an update).
    void anOlderCopyLettingGoIsWaitedFor_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("its program there") << false;
        QTest::newRow("its program replaced") << true;
    }
    void anOlderCopyLettingGoIsWaitedFor()
    {
        QFETCH(bool, replaced);
        Saving s;
        QVERIFY(QDir().mkpath(s.fake.saves));
        QTemporaryDir elsewhere;
        const QString program = elsewhere.filePath(QStringLiteral("shpyndrik"));
        QVERIFY(QFile::copy(QStringLiteral(LOCK_HOLDER), program));
        auto older = std::make_unique<OtherCopy>(elsewhere.path(), program);
        QVERIFY(older->held());
        if (replaced)
            QVERIFY(QFile::remove(program));
        writeFile(s.file(QStringLiteral("saves.lock")),
                  QByteArray::number(older->pid()) + "\nshpyndrik\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        int rounds = 0;
        s.sv().setLockWaitHook([&] {
            if (++rounds == 20)
                older.reset();
        });
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        QVERIFY(rounds >= 20);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A copy that holds the lock and is stopped moves nothing while it holds it: a save, a
    // deletion or a load gives up, says why, and writes, deletes or loads nothing. Once that
    // copy goes on and lets go, each goes through.
    void aStoppedCopysLockIsNotTaken()
    {
        Saving s;
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        s.game.openSaveDialog(SaveMode::Save);
        const QByteArray index = s.index();
        OtherCopy other(s.fake.saves);
        QVERIFY(other.held());
        other.stop();
        const QString busy = QStringLiteral("Папку с сохранениями сейчас занимает другая копия игры, но она "
                                            "остановлена (процесс %1). Продолжите её или закройте, затем "
                                            "попробуйте снова.").arg(other.pid());
        s.sv().clickSlot(1);
        QVERIFY(s.sv().editSlot(1, QStringLiteral("Вторая")));
        s.fake.expectBoxes(1);
        QVERIFY(!s.sv().action());
        QCOMPARE(s.fake.boxes.last().text, busy);
        QCOMPARE(s.fake.boxes.last().title, QStringLiteral("Сохранения заняты"));
        QCOMPARE(s.fake.boxes.last().style, core::mb::Exclamation);
        QVERIFY(!QFile::exists(s.file(QStringLiteral("Вторая.svh"))));
        s.sv().clickSlot(0);
        s.fake.expectBoxes(1);
        s.sv().kill();
        QCOMPARE(s.fake.boxes.last().text, busy);
        QVERIFY(QFile::exists(s.file(QStringLiteral("Первая.svh"))));
        QCOMPARE(s.index(), index);
        const int money = s.game.figures().money;
        s.game.figures().money = money + 1;
        s.fake.expectBoxes(1);
        QVERIFY(!s.loadFrom(0));
        QCOMPARE(s.fake.boxes.last().text, busy);
        QCOMPARE(s.game.figures().money, money + 1);
        QVERIFY(other.holdsTheLock());

        other.resume();
        QVERIFY(other.release());
        QVERIFY(s.loadFrom(0));
        QCOMPARE(s.game.figures().money, money);
        s.game.openSaveDialog(SaveMode::Save);
        s.sv().clickSlot(0);
        s.sv().kill();
        QVERIFY(!QFile::exists(s.file(QStringLiteral("Первая.svh"))));
        s.sv().clickSlot(1);
        QVERIFY(s.sv().editSlot(1, QStringLiteral("Вторая")));
        QVERIFY(s.sv().action());
        QCOMPARE(saves::readIndex(s.index()).value_or(saves::SlotNames{}),
                 slotNames({saves::emptySlotName(), QStringLiteral("Вторая")}));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // The start window's list could not be read while a stopped copy held the folder: once
    // that copy lets go, the player's choice from the empty list reads the list, loads
    // nothing and blames no other copy; the next choice loads.
    void anUnreadStartListIsReadAtTheChoice()
    {
        Saving s;
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        QVERIFY(QFile::remove(s.file(QStringLiteral("saves.sva"))));
        const int money = s.game.figures().money;
        s.game.figures().money = money + 1;
        s.game.setVisible(core::WindowId::Start, true);
        {
            OtherCopy other(s.fake.saves);
            QVERIFY(other.held());
            other.stop();
            s.fake.expectBoxes(1);
            QCOMPARE(s.game.saveSlotNames(), QStringList());
            QCOMPARE(s.fake.boxes.last().title, QStringLiteral("Сохранения заняты"));
            other.resume();
            QVERIFY(other.release());
        }
        QVERIFY(!s.game.loadSlot(0));
        QCOMPARE(s.game.listedSlotNames(), QStringList(6, saves::emptySlotName()));
        QCOMPARE(s.game.figures().money, money + 1);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // --- Deleting ------------------------------------------------------------------------------

    void killDeletesTheStoredNamesFile()
    {
        Saving s;
        QVERIFY(s.saveAs(0, QStringLiteral("Первая")));
        QVERIFY(s.saveAs(2, QStringLiteral("Третья")));
        const QString tag = QStringLiteral("\"Первая\"");
        std::vector<QString> order;
        s.sv().setWriter([&](const QString &path, const QByteArray &bytes) {
            order.push_back(QFileInfo(path).fileName()
                            + (QFile::exists(s.file(QStringLiteral("Третья.svh"))) ? "+file" : ""));
            return core::SaveGames::writeAtomically(path, bytes);
        });
        s.game.openSaveDialog(SaveMode::Save);
        s.sv().clickSlot(2);
        QVERIFY(s.sv().editSlot(2, QStringLiteral("Первая")));   // typed, not saved
        s.sv().kill();
        QCOMPARE(order, std::vector<QString>{QStringLiteral("saves.sva+file")});
        QVERIFY(!QFile::exists(s.file(QStringLiteral("Третья.svh"))));
        QVERIFY(QFile::exists(s.file(QStringLiteral("Первая.svh"))));
        QCOMPARE(s.sv().dialog().names[2], QStringLiteral("Пусто"));
        const auto names = saves::readIndex(s.index());
        QCOMPARE(names->at(0), QStringLiteral("Первая"));
        QCOMPARE(names->at(2), QStringLiteral("Пусто"));
        QCOMPARE(s.sv().dialog().oldSlotName, QStringLiteral("Пусто"));

        // An empty slot: "Файл не найден!", nothing changes.
        const QByteArray index = s.index();
        s.fake.expectBoxes(1);
        s.sv().clickSlot(3);
        s.sv().kill();
        QCOMPARE(s.fake.boxes.last().text, QStringLiteral("Файл не найден!"));
        QCOMPARE(s.fake.boxes.last().title, QStringLiteral("Ошибка"));
        QCOMPARE(s.index(), index);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // --- The dialog's boxes --------------------------------------------------------------------

    void boxesUnlockOnlyForSaving()
    {
        Saving s;
        s.game.openSaveDialog(SaveMode::Load);
        QCOMPARE(s.sv().dialog().title, QStringLiteral("::               < Загрузка игры >               ::"));
        s.sv().clickSlot(1);
        QVERIFY(s.sv().dialog().locked[1]);
        QVERIFY(!s.sv().editSlot(1, QStringLiteral("x")));
        QCOMPARE(s.sv().dialog().selected, 1);
        s.sv().cancel();

        s.game.openSaveDialog(SaveMode::Save);
        QCOMPARE(s.sv().dialog().title, QStringLiteral("::             < Сохранение игры >             ::"));
        s.sv().clickSlot(1);
        QVERIFY(!s.sv().dialog().locked[1]);
        QVERIFY(s.sv().editSlot(1, QStringLiteral("Черновик")));
        QVERIFY(!s.sv().editSlot(1, QStringLiteral("a^b")));
        QCOMPARE(s.sv().dialog().names[1], QStringLiteral("Черновик"));
        // Leaving the slot puts its name back and locks it.
        s.sv().clickSlot(2);
        QCOMPARE(s.sv().dialog().names[1], QStringLiteral("Пусто"));
        QVERIFY(s.sv().dialog().locked[1]);
        QVERIFY(!s.sv().dialog().locked[2]);
        QCOMPARE(s.sv().dialog().highlighted, 2);
        // A save hides the dialog with a box open; the next showing locks them all.
        QVERIFY(s.sv().editSlot(2, QStringLiteral("Игра")));
        QVERIFY(s.sv().action());
        s.game.openSaveDialog(SaveMode::Load);
        for (bool l : s.sv().dialog().locked)
            QVERIFY(l);
        VERIFY_NO_SURPRISES(s.fake);
    }

    void cancelStartsTheClock()
    {
        Saving s;
        s.game.shell().clock.enabled = false;
        s.game.openSaveDialog(SaveMode::Save);
        s.sv().clickSlot(3);
        s.sv().cancel();
        QVERIFY(s.game.shell().clock.enabled);
        QVERIFY(!s.game.isVisible(core::WindowId::SaveOpen));
        QCOMPARE(s.sv().dialog().selected, 0);
        QCOMPARE(s.fake.sounds.last(), core::Sound::Command);
    }

    // The autosave's slot: the fifth for the first autosave (and a setting out of range),
    // the sixth for the second.
    // A part picked in the computer window before a load is no pick in the loaded game, even
    // where its list has the same rows: selling or fitting then does nothing.
    void noPickToSellOrFitAfterALoad()
    {
        Saving s;
        auto &st = s.game.state();
        st.shell.figures.money = 500000;
        st.computer.unused = QStringList{QStringLiteral("DVD-RW"), QStringLiteral("17' ЖК")};
        QVERIFY(s.saveAs(1, QStringLiteral("Б")));
        core::Computers &pcs = s.game.computers();
        pcs.setMode(core::ComputerView::Assembly);
        pcs.selectUnused(1);
        QVERIFY(pcs.view().sellEnabled && pcs.view().fitEnabled);
        QVERIFY(s.loadFrom(1));
        const auto parts = st.computer.parts;
        pcs.sell();
        pcs.fit();
        QCOMPARE(st.shell.figures.money, qint64(500000));
        QCOMPARE(st.computer.unused, (QStringList{QStringLiteral("DVD-RW"), QStringLiteral("17' ЖК")}));
        QCOMPARE(st.computer.parts, parts);
        QCOMPARE(pcs.view().selected, -1);
        QVERIFY(!pcs.view().sellEnabled && !pcs.view().fitEnabled);
        VERIFY_NO_SURPRISES(s.fake);
    }

    void autosaveTargets_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("slot");
        QTest::newRow("never alternated") << 0 << 4;
        QTest::newRow("first") << 1 << 4;
        QTest::newRow("second") << 2 << 5;
        // A setting no rule writes would not load again: nothing is written, the error box.
        QTest::newRow("out of range") << 7 << -1;
    }
    void autosaveTargets()
    {
        QFETCH(int, setting);
        QFETCH(int, slot);
        Saving s;
        s.game.shell().settings.autosaveSlot = setting;
        s.game.shell().autosaveDue = true;
        if (slot < 0) {
            s.fake.expectBoxes(1);
            QVERIFY(!s.game.autosave());
            QCOMPARE(s.fake.boxes.last().title, QStringLiteral("Ошибка"));
            QCOMPARE(QDir(s.fake.saves).entryList({QStringLiteral("*.svh")}, QDir::Files), QStringList());
            VERIFY_NO_SURPRISES(s.fake);
            return;
        }
        QVERIFY(s.game.autosave());
        const auto names = saves::readIndex(s.index());
        QVERIFY(names);
        for (int i = 0; i < saves::SlotCount; ++i)
            QCOMPARE(names->at(size_t(i)), i == slot ? saves::autosaveName(slot) : saves::emptySlotName());
        QVERIFY(QFile::exists(s.file(saves::autosaveName(slot) + QStringLiteral(".svh"))));
        VERIFY_NO_SURPRISES(s.fake);
    }

    void autosaveWhileDialogIsOpen()
    {
        Saving s;
        s.game.shell().settings.autosaveSlot = 2;
        s.game.openSaveDialog(SaveMode::Save);
        s.sv().clickSlot(1);
        QVERIFY(s.sv().editSlot(1, QStringLiteral("Правка")));
        s.game.shell().autosaveDue = true;
        QVERIFY(s.game.autosave());
        QVERIFY(!s.game.shell().autosaveDue);
        QVERIFY(!s.game.isVisible(core::WindowId::SaveOpen));
        QCOMPARE(s.sv().dialog().names[1], QStringLiteral("Пусто"));   // the edit is dropped
        QCOMPARE(saves::readIndex(s.index())->at(5), QStringLiteral("Автосохр. 2"));
        QVERIFY(QFile::exists(s.file(QStringLiteral("Автосохр. 2.svh"))));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // --- Typed texts ---------------------------------------------------------------------------
    // Every text the player types that reaches a saved game, each far longer than a record
    // holds (a paste), all at once: each is cut to what its box takes, and the game saves and
    // loads. (Before, the messenger's e-mail or a proxy typed on the console broke every
    // later save.)
    void typedTextsAtTheirLongestStillSaveAndLoad()
    {
        Saving s;
        core::Game &g = s.game;
        const QString paste(saves::MaxRecordLength + 100, QChar(0x0416));   // "ЖЖЖ..."
        core::NewGameChoice c = choiceFor(2);
        c.name = paste;
        startNewGame(g, s.fake, c);
        core::Online &o = g.state().online;

        s.fake.inputAnswers.push_back(paste);   // the messenger's primary e-mail
        s.fake.expectBoxes(1);
        g.messenger().registerUin();
        g.messenger().editFind(paste);
        s.fake.inputAnswers.push_back(paste);   // too long a mail login is refused
        s.fake.inputAnswers.push_back(paste.left(9));
        s.fake.expectBoxes(2);
        core::Mail(g).create();
        core::Mail(g).create();
        // The three proxies, typed on the console's command line.
        core::ConsoleView &v = g.session().console;
        v.stage = 15;
        v.proxySetup = true;
        v.hackTimer = false;
        v.readout = QStringLiteral("Введите первый прокси сервер:");
        for (int i = 0; i < 3; ++i) {
            QVERIFY(g.console().editCommand(paste));
            QCOMPARE(v.command.size(), core::CommandLength);
            g.console().submit();
            s.fake.draws({0.3});
            g.console().hackTimerFired();
        }

        const struct {
            const char *what;
            QString typed;
            int length;
        } typed[] = {
            {"nick", g.shell().settings.playerName, core::NameLength},
            {"primary e-mail", o.icqEmail, core::TypedLength},
            {"number sought", o.icqFind, 9},
            {"mail login", o.mailLogin, 9},
            {"first proxy", o.proxyIn[0], core::CommandLength},
            {"second proxy", o.proxyIn[1], core::CommandLength},
            {"third proxy", o.proxyIn[2], core::CommandLength},
        };
        for (const auto &t : typed)
            QVERIFY2(t.typed == paste.left(t.length), t.what);

        QVERIFY(s.saveAs(0, paste));
        QCOMPARE(s.sv().dialog().names[0], paste.left(saves::MaxNameLength));
        startNewGame(g, s.fake, choiceFor(2));
        QVERIFY(s.loadFrom(0));
        const core::Online &back = g.state().online;
        const std::array<QString, 3> proxies{typed[4].typed, typed[5].typed, typed[6].typed};
        QCOMPARE(g.shell().settings.playerName, typed[0].typed);
        QCOMPARE(back.icqEmail, typed[1].typed);
        QCOMPARE(back.icqFind, typed[2].typed);
        QCOMPARE(back.mailLogin, typed[3].typed);
        QCOMPARE(back.proxyIn, proxies);
        QVERIFY(s.saveAs(1, QStringLiteral("b")));   // and every later save
        VERIFY_NO_SURPRISES(s.fake);
    }
};

QTEST_GUILESS_MAIN(TestSaves)
#include "test_core_saves.moc"
