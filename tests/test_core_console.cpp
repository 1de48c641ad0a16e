#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/console.h"
#include "core/online/trial.h"
#include "core/savegames/record.h"
#include "core/shell/cheats.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/text.h"
#include "testgame.h"

#include <QDir>
#include <QTest>

using core::Console;
using core::WindowId;

namespace {

const QString Proxy1 = QStringLiteral("178.213.23.14");
const QString Proxy2 = QStringLiteral("178.188.19.98");
const QString Proxy3 = QStringLiteral("135.232.16.37");

// A game whose console is open: every tool owned, OpenBSD, the compiler, knowledge 100,
// hours bought; the windows the rules ask for are stood in for here.
struct Hacker : StartedGame {
    QList<WindowId> shown;
    bool trialWindow = true;

    explicit Hacker(int level = 2, int career = 0) : StartedGame(level, career)
    {
        core::Figures &f = game.figures();
        f.status = 100;
        f.oclock = 10;
        f.mod = QStringLiteral("U.S. Robotics ADSL");
        f.webMoney = 50000;
        f.discHalves = 10;
        game.state().online.hackToolBought.fill(true);
        game.state().computer.osCode = 6;
        game.state().computer.languageProgram = 6;
        core::Online &o = game.state().online;
        o.victimLogin = QStringLiteral("TOPAZ");
        o.victimPassword = QStringLiteral("kiwi305");
        o.proxyAddress = {Proxy1, Proxy2, Proxy3};
        game.clock().resume();
        QObject::connect(&game, &core::Game::windowRequested, &game, [this](WindowId id, bool *handled) {
            shown << id;
            *handled = true;
            if (id == WindowId::Xacker) {
                game.setVisible(WindowId::Xacker, true);
                game.console().activate();
            } else if (id == WindowId::Dialup) {
                game.browser().dialTick();
                game.browser().dialTick();
            } else if (id == WindowId::Sud) {
                *handled = trialWindow;
            }
        });
    }
    core::ConsoleView &view() { return game.session().console; }
    Console &console() { return game.console(); }

    void open(double ipDraw = 0.1)
    {
        fake.draws({ipDraw});
        game.menu().open(6);
    }
    void online(double ipDraw = 0.1)
    {
        open(ipDraw);
        console().dial();
    }
    // Behind the proxy chain: the visible address is none of the providers'.
    void hide() { view().ip = Proxy3; }

    void type(const QString &text)
    {
        QVERIFY(console().editCommand(text));
        console().submit();
    }
    // Plays the stages until the program ends or waits, each tick drawing r.
    int play(double r)
    {
        int ticks = 0;
        while (view().hackTimer && ticks < 6) {
            fake.draws({r});
            console().hackTimerFired();
            ++ticks;
        }
        return ticks;
    }
    // Starts a program, types one answer and plays it out.
    void run(int program, const QString &input, double r = 0.3)
    {
        console().startProgram(program);
        type(input);
        play(r);
    }
    QString lastLine() { return game.session().console.readout.split(QStringLiteral("\r\n")).last(); }
};

} // namespace

class TestConsole : public QObject {
    Q_OBJECT
private slots:
    // The address of a fresh connection by the draw's text; a bound belongs to the band
    // below it, and a draw in exponent form to none, which gives the sixth address.
    void providerDraw_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("provider");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("0.2 bound") << 0.2 << 0;
        QTest::newRow("just above 0.2") << 0.2000001 << 1;
        QTest::newRow("0.4 bound") << 0.4 << 1;
        QTest::newRow("0.5") << 0.5 << 2;
        QTest::newRow("0.8 bound") << 0.8 << 3;
        QTest::newRow("0.99") << 0.99 << 4;
        QTest::newRow("exponent form") << 0.00001 << 5;
    }
    void providerDraw()
    {
        QFETCH(double, r);
        QFETCH(int, provider);
        Hacker h;
        h.online(r);
        QCOMPARE(h.view().ip, Console::providers()[provider]);
        VERIFY_NO_SURPRISES(h.fake);
    }

    // Opening draws the address afresh; the one shown changes only by dialling.
    void addressShownAfterDialling()
    {
        Hacker h;
        h.open(0.1);
        QCOMPARE(h.view().ip, QStringLiteral("127.0.0.1"));
        QCOMPARE(h.view().myIp, Console::providers()[0]);
        h.fake.draws({0.5});
        h.console().activate();
        QCOMPARE(h.view().myIp, Console::providers()[2]);
        QCOMPARE(h.view().ip, QStringLiteral("127.0.0.1"));
        h.console().dial();
        QCOMPARE(h.view().ip, Console::providers()[2]);
        QVERIFY(h.view().online && h.view().clockTimer);
        QCOMPARE(h.view().readout, QStringLiteral(" > Выберите программму"));
        QCOMPARE(h.shown, (QList<WindowId>{WindowId::Xacker, WindowId::Dialup}));
        QVERIFY(!h.game.shell().taskbar[1].visible);   // the dialling button is gone
        QVERIFY(!h.game.shell().clock.enabled);
        VERIFY_NO_SURPRISES(h.fake);
    }

    // The dial-up refuses without hours: the console stays open and off line.
    void dialWithoutHours()
    {
        Hacker h;
        h.open();
        h.game.figures().oclock = 0;
        h.fake.expectBoxes(1);
        h.console().dial();
        QCOMPARE(h.fake.boxes.last().title, QStringLiteral("Подключение прервано"));
        QVERIFY(!h.view().online);
        QCOMPARE(h.view().ip, QStringLiteral("127.0.0.1"));
        QVERIFY(h.view().open);
        QVERIFY(!h.game.shell().clock.enabled);
        QCOMPARE(h.game.shell().taskbar[0].title, QStringLiteral("Хаканье всех"));
    }

    // Which buttons an activation enables: the bought tools, the compiler on the lower
    // levels (on the top one only once the group sent it), the exploit once compiled.
    void ownedPrograms()
    {
        for (int level : {1, 3}) {
            Hacker h(level);
            h.game.state().online.hackToolBought = {true, false, false, false, true, false};
            h.open();
            const auto &e = h.view().enabled;
            QCOMPARE(e[0], true);     // Ririze
            QCOMPARE(e[1], false);    // Assault
            QCOMPARE(e[2], true);     // XSpider 9.30
            QCOMPARE(e[3], false);    // DudavIvudu r3.1
            QCOMPARE(e[4], level != 3);
            QCOMPARE(e[5], false);
            QCOMPARE(h.view().captions[2], QStringLiteral("XSpider 9.30"));
            QVERIFY(h.view().captions[1].isEmpty());
            h.game.state().online.consoleProgram[20] = true;
            h.fake.draws({0.1});
            h.console().activate();
            QVERIFY(h.view().enabled[4]);
            QCOMPARE(h.view().captions[4], QStringLiteral("JD_sploit-0-4.c"));
        }
        QCOMPARE(Console::programOfTool(0), 10);
        QCOMPARE(Console::programOfTool(1), 15);
        QCOMPARE(Console::programOfTool(2), -1);
        QCOMPARE(Console::programOfTool(3), 5);
        QCOMPARE(Console::programOfTool(4), 1);
    }

    // The gates of a program's start: on line (the compiler excepted), the system, the
    // knowledge; a refused start arms nothing and leaves the read-out empty.
    void gates_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("os");
        QTest::addColumn<int>("knowledge");
        QTest::addColumn<QString>("box");
        const QString need = QStringLiteral("Для пользования этой программой вы должны иметь, как минимум %1% опыта");
        const QString offline = QStringLiteral("Вы не сможете запускать программы, пока не выйдете в интернет");
        QTest::newRow("Ririze off line") << 1 << false << 6 << 30 << offline;
        QTest::newRow("Ririze at 30") << 1 << true << 6 << 30 << QString();
        QTest::newRow("Assault at 49") << 5 << true << 6 << 49 << need.arg(50);
        QTest::newRow("Assault at 50") << 5 << true << 6 << 50 << QString();
        QTest::newRow("XSpider under XP") << 10 << true << 3 << 100
                                          << QStringLiteral("Эта программа работает только из под OpenBSD!");
        QTest::newRow("XSpider at 59") << 10 << true << 6 << 59 << need.arg(60);
        QTest::newRow("XSpider at 65") << 10 << true << 6 << 65 << QString();
        QTest::newRow("Dudav at 65") << 15 << true << 6 << 65 << need.arg(70);
        QTest::newRow("Dudav at 70") << 15 << true << 6 << 70 << QString();
        QTest::newRow("compiler off line") << 20 << false << 0 << 85 << QString();
        QTest::newRow("compiler at 84") << 20 << false << 0 << 84 << need.arg(85);
        QTest::newRow("exploit off line") << 25 << false << 6 << 100 << offline;
        QTest::newRow("exploit at 99") << 25 << true << 6 << 99 << need.arg(100);
        QTest::newRow("exploit at 100") << 25 << true << 6 << 100 << QString();
    }
    void gates()
    {
        QFETCH(int, program);
        QFETCH(bool, online);
        QFETCH(int, os);
        QFETCH(int, knowledge);
        QFETCH(QString, box);
        Hacker h;
        h.game.state().online.consoleProgram[25] = true;
        h.game.state().computer.osCode = os;
        if (online)
            h.online();
        else
            h.open();
        h.game.figures().status = knowledge;
        h.view().readout = QStringLiteral("old");
        h.fake.expectBoxes(box.isEmpty() ? 0 : 1);
        h.fake.sounds.clear();
        h.console().startProgram(program);
        if (box.isEmpty()) {
            QCOMPARE(h.view().stage, program);
            QVERIFY(h.view().readout.startsWith(Console::programCaption(program)
                                                + QStringLiteral("\r\n-------------\r\n")));
            QVERIFY(h.console().waiting());
            QCOMPARE(h.fake.sounds, QList<core::Sound>{core::Sound::Command});
        } else {
            QCOMPARE(h.fake.boxes.size(), 1);
            QCOMPARE(h.fake.boxes[0].text, box);
            QCOMPARE(h.view().stage, 0);
            QVERIFY(h.view().readout.isEmpty());
            QVERIFY(!h.console().waiting());
        }
        VERIFY_NO_SURPRISES(h.fake);
    }

    // One program run: its answer, whether the visible address is a provider's, the
    // career and level, the draw of every tick -> the read-out's last line and the fine.
    void programs_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("exposed");
        QTest::addColumn<int>("career");
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("fine");
        const QString pw = QStringLiteral("Пароль - ");
        const QString victim = QStringLiteral("topaz@") + core::names::mailDomain();
        const QString foreign = QString::fromUtf8(core::names::foreignPrimaryMails[0].mail);
        const QString noPop = QStringLiteral("Ошибка! POP сервер не найден");
        const QString blocked = QStringLiteral("Соединение заблокировано");
        QTest::newRow("Ririze victim") << 1 << victim << false << 0 << 2 << 0.3 << pw + "kiwi305" << 0;
        QTest::newRow("Ririze caught at 0.6") << 1 << victim << true << 0 << 2 << 0.6 << blocked << 3000;
        QTest::newRow("Ririze caught, level 1") << 1 << victim << true << 0 << 1 << 0.7 << blocked << 5000;
        QTest::newRow("Ririze 0.59 exposed") << 1 << foreign << true << 0 << 2 << 0.59 << pw + "qhwz6ubnt" << 0;
        QTest::newRow("Ririze police") << 1 << victim << true << 2 << 2 << 0.99 << pw + "kiwi305" << 0;
        QTest::newRow("Ririze 0.6") << 1 << foreign.toUpper() << false << 0 << 2 << 0.6 << pw + "kwrpt81zm" << 0;
        QTest::newRow("Ririze 0.65 shared bound") << 1 << foreign << false << 0 << 2 << 0.65 << pw + "kwrpt81zm" << 0;
        QTest::newRow("Ririze 0.72") << 1 << foreign << false << 0 << 2 << 0.72 << pw + "58gxmc70pt" << 0;
        QTest::newRow("Ririze 0.77 no band") << 1 << foreign << false << 0 << 2 << 0.77 << pw + "qhwz6ubnt" << 0;
        QTest::newRow("Ririze 0.82") << 1 << foreign << false << 0 << 2 << 0.82 << pw + "416j2wqz" << 0;
        QTest::newRow("Ririze 0.93") << 1 << foreign << false << 0 << 2 << 0.93 << pw + "m7804ylco" << 0;
        QTest::newRow("Ririze exponent") << 1 << foreign << false << 0 << 2 << 0.00001 << pw + "qhwz6ubnt" << 0;
        QTest::newRow("Ririze eighth address") << 1 << QString::fromUtf8(core::names::foreignPrimaryMails[7].mail)
                                               << false << 0 << 2 << 0.66 << pw + "7h315vbnq" << 0;
        QTest::newRow("Ririze own box, none") << 1 << QStringLiteral("@") + core::names::mailDomain() << false << 0
                                              << 2 << 0.3 << noPop << 0;
        QTest::newRow("Ririze unknown") << 1 << QStringLiteral("x@y.ru") << false << 0 << 2 << 0.3 << noPop << 0;
        const QString none = QStringLiteral("Совпадений не найдено");
        QTest::newRow("Assault caught at 0.5") << 5 << "10000" << true << 0 << 2 << 0.5 << blocked << 10000;
        QTest::newRow("Assault caught, level 3") << 5 << "10000" << true << 0 << 3 << 0.5 << blocked << 15000;
        QTest::newRow("Assault 0.49 exposed") << 5 << "10000" << true << 0 << 2 << 0.49 << pw + "%mqkR!&B" << 0;
        QTest::newRow("Assault police") << 5 << "10000" << true << 2 << 2 << 0.62 << pw + "w7t&k!pd" << 0;
        QTest::newRow("Assault 0.7 shared bound") << 5 << "10000" << false << 0 << 2 << 0.7 << pw + "zcv913mu" << 0;
        QTest::newRow("Assault 0.74") << 5 << "10000" << false << 0 << 2 << 0.74 << pw + "pt8!$kRv" << 0;
        QTest::newRow("Assault 0.77") << 5 << "10000" << false << 0 << 2 << 0.77 << pw + "JMRbxe6&" << 0;
        QTest::newRow("Assault 0.82 no band") << 5 << "10000" << false << 0 << 2 << 0.82 << pw + "%mqkR!&B" << 0;
        QTest::newRow("Assault 0.87") << 5 << "10000" << false << 0 << 2 << 0.87 << pw + "9zm471K#" << 0;
        QTest::newRow("Assault 0.95") << 5 << "10000" << false << 0 << 2 << 0.95 << pw + "vkq862TB" << 0;
        QTest::newRow("Assault other five") << 5 << "12345" << false << 0 << 2 << 0.3 << none << 0;
        QTest::newRow("Assault exponent five") << 5 << "1e+04" << false << 0 << 2 << 0.3 << none << 0;
        QTest::newRow("Assault six digits") << 5 << "666666" << true << 0 << 2 << 0.9
                                            << QStringLiteral("Если вы узнаете пароль от этого уина, его владелец всегда сможет вернуть себе этот уин, напомнив на E-mail. Нужно красть пятиначный уин, потому что пароли от таких уинов на e-mail не высылаются... Вам нужен уин 10000\"")
                                            << 0;
        const QString noSuch = QStringLiteral("Таких уинов не существует");
        QTest::newRow("Assault four digits") << 5 << "1234" << false << 0 << 2 << 0.3 << noSuch << 0;
        QTest::newRow("Assault ten digits") << 5 << "1234567890" << false << 0 << 2 << 0.3 << noSuch << 0;
        QTest::newRow("Assault letters") << 5 << "12a45" << false << 0 << 2 << 0.3 << noSuch << 0;
        const QString clean = QStringLiteral("Уязвимостей не обнаружено.");
        const QString hole = QStringLiteral("ВНИМАНИЕ! Обнаружена узвимость: возможно удалённое выполнение команд через Windows Help :)");
        QTest::newRow("XSpider exposed, level 3")
            << 10 << "182.178.21.3" << true << 0 << 3 << 0.3
            << QStringLiteral("Слишком опасно! Программа будет работать только через цепочку анонимных прокси серверов...")
            << 0;
        QTest::newRow("XSpider hole") << 10 << "182.178.21.3" << true << 0 << 2 << 0.3 << hole << 0;
        QTest::newRow("XSpider hole, level 3") << 10 << "182.178.21.3" << false << 0 << 3 << 0.3 << hole << 0;
        QTest::newRow("XSpider .1") << 10 << "182.178.21.1" << true << 0 << 2 << 0.3 << clean << 0;
        QTest::newRow("XSpider .5") << 10 << "182.178.21.5" << true << 0 << 2 << 0.3 << clean << 0;
        QTest::newRow("XSpider proxy") << 10 << Proxy2 << true << 0 << 2 << 0.3 << clean << 0;
        QTest::newRow("XSpider localhost") << 10 << "127.0.0.1" << true << 0 << 2 << 0.3 << clean << 0;
        QTest::newRow("XSpider unknown") << 10 << "182.178.21.6" << true << 0 << 2 << 0.3
                                         << QStringLiteral("Хост не найден") << 0;
        QTest::newRow("Dudav other") << 15 << "x" << true << 0 << 2 << 0.3
                                     << QStringLiteral("Нужно было ввести либо 'O' либо 'Y'") << 0;
        QTest::newRow("Dudav Y unset") << 15 << "y" << true << 0 << 2 << 0.3
                                       << QStringLiteral("Ошибка соединения! Прокси сервера настроены неправильно. Перезапустите программу с параметром 'O'")
                                       << 0;
        QTest::newRow("compiler other") << 20 << "yes" << true << 0 << 2 << 0.3
                                        << QStringLiteral("Нужно было ввести 'Y'") << 0;
        QTest::newRow("compiler") << 20 << "y" << true << 0 << 2 << 0.3
                                  << QStringLiteral("Компиляция прошла успешно. Выходной файл - JD_exploit") << 0;
    }
    void programs()
    {
        QFETCH(int, program);
        QFETCH(QString, input);
        QFETCH(bool, exposed);
        QFETCH(int, career);
        QFETCH(int, level);
        QFETCH(double, r);
        QFETCH(QString, tail);
        QFETCH(int, fine);
        Hacker h(level, career);
        h.game.shell().cardOverdrawn = 0;
        h.game.shell().clock.hour = 9;
        h.online();
        if (!exposed)
            h.hide();
        h.fake.expectBoxes(fine ? 1 : 0);
        h.run(program, input, r);
        QCOMPARE(h.lastLine(), tail);
        QVERIFY(h.view().readout.startsWith(QStringLiteral(" > ")));
        QCOMPARE(h.view().stage, 0);
        QVERIFY(!h.view().hackTimer);
        QVERIFY(!h.console().waiting());
        QCOMPARE(h.game.figures().webMoney, 50000 - fine);
        QCOMPARE(h.game.shell().cardOverdrawn, fine ? 1 : 0);
        if (fine) {
            QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Вас засекли!"));
            QCOMPARE(h.fake.boxes[0].text,
                     QStringLiteral("Взлом не удался, но вам повезло - вы договорились, что они не заведут "
                                    "уголовное дело, если вы выплатите им через банк %1 рублей! \rОплатите "
                                    "его банку").arg(fine));
        }
        VERIFY_NO_SURPRISES(h.fake);
    }

    // The steps a run writes, in order, each on its own line under the header.
    void readoutLines()
    {
        Hacker h;
        h.online();
        h.hide();
        h.game.shell().clock.hour = 7;
        h.game.shell().clock.minutes = 0;
        h.console().startProgram(10);
        h.type(QStringLiteral("182.178.21.1"));
        QCOMPARE(h.play(0.3), 2);
        QCOMPARE(h.view().readout,
                 QStringLiteral(" > XSpider 9.30\r\n-------------\r\nВведите IP-адрес для анализа: 182.178.21.1\r\n"
                                "Анализ и сбор информации о сервере...\r\nСканирование завершено 07:00\r\n"
                                "Уязвимостей не обнаружено."));
        h.console().startProgram(5);
        h.type(QStringLiteral("12345"));
        h.play(0.3);
        QCOMPARE(h.view().readout,
                 QStringLiteral(" > Assault\r\n-------------\r\nВведите желаемый ICQ Uin: 12345\r\n"
                                "Перебор паролей...\r\nСовпадений не найдено"));
    }

    // The stolen number goes to the messenger's boxes, once: a second run finds nothing.
    void stolenNumber()
    {
        Hacker h;
        h.online();
        h.hide();
        h.run(5, QStringLiteral("10000"), 0.87);
        const core::Online &o = h.game.state().online;
        QCOMPARE(o.stolenUin, QStringLiteral("10000"));
        QCOMPARE(o.stolenUinPassword, QStringLiteral("9zm471K#"));
        QCOMPARE(h.game.session().icq.uin, QStringLiteral("10000"));
        QCOMPARE(h.game.session().icq.pass, QStringLiteral("9zm471K#"));
        h.run(5, QStringLiteral("10000"), 0.62);
        QCOMPARE(h.lastLine(), QStringLiteral("Совпадений не найдено"));
        QCOMPARE(o.stolenUinPassword, QStringLiteral("9zm471K#"));
    }

    // The own mailbox is known once registered, in any letter case.
    void ownMailbox()
    {
        Hacker h;
        h.game.state().online.mailLogin = QStringLiteral("Petya");
        h.online();
        h.run(1, QStringLiteral("PETYA@") + core::names::mailDomain(), 0.3);
        QCOMPARE(h.lastLine(), QStringLiteral("Пароль - 47015936"));
    }

    // The scan of the top level's vulnerable server marks the story; lower levels don't.
    void scanMarksTheStory()
    {
        for (int level : {2, 3}) {
            Hacker h(level);
            h.game.state().online.consoleFlag = QStringLiteral("3");
            h.online();
            h.hide();
            h.run(10, QStringLiteral("182.178.21.3"));
            QCOMPARE(h.game.state().online.consoleFlag, level == 3 ? QStringLiteral("1") : QStringLiteral("3"));
        }
    }

    // A scan of the own machine asks the firewall's question; Yes blocks, No scans on. A
    // box answered must not reset the stage. Localhost asks only with the firewall icon.
    void ownMachineScan_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("firewall");
        QTest::addColumn<int>("answer");   // 0: no question
        QTest::addColumn<QString>("tail");
        const QString clean = QStringLiteral("Уязвимостей не обнаружено.");
        QTest::newRow("own, Yes") << "visible" << false << int(core::mb::AnswerYes)
                                  << QStringLiteral("Соединение блокировано");
        QTest::newRow("own, No") << "visible" << false << int(core::mb::AnswerNo) << clean;
        QTest::newRow("drawn, Yes") << "drawn" << false << int(core::mb::AnswerYes)
                                    << QStringLiteral("Соединение блокировано");
        QTest::newRow("localhost, no icon") << "127.0.0.1" << false << 0 << clean;
        QTest::newRow("localhost, icon") << "127.0.0.1" << true << int(core::mb::AnswerNo) << clean;
    }
    void ownMachineScan()
    {
        QFETCH(QString, target);
        QFETCH(bool, firewall);
        QFETCH(int, answer);
        QFETCH(QString, tail);
        Hacker h;
        h.game.state().computer.hasISecurity = firewall;
        h.online(0.1);
        h.hide();   // visible: the proxy address; drawn: the provider's
        const QString address = target == QStringLiteral("visible") ? Proxy3
                                : target == QStringLiteral("drawn") ? Console::providers()[0]
                                                                    : target;
        if (answer)
            h.fake.answer(answer);
        h.console().startProgram(10);
        h.type(address);
        h.fake.draws({0.3});
        h.console().hackTimerFired();
        if (answer) {
            QCOMPARE(h.fake.boxes.size(), 1);
            QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Отчёт InternetSecurity"));
            QCOMPARE(h.fake.boxes[0].text,
                     QStringLiteral("Ваш файрвол засёк подключение к вашему компьютеру с адреса ") + Proxy3
                         + QStringLiteral(".\n\nБлокировать соединение?"));
            QCOMPARE(h.fake.boxes[0].style, core::mb::YesNo | core::mb::Question);
        } else {
            QVERIFY(h.fake.boxes.isEmpty());
        }
        if (answer != core::mb::AnswerYes)
            QCOMPARE(h.view().stage, 18);
        h.play(0.3);
        QCOMPARE(h.lastLine(), tail);
        VERIFY_NO_SURPRISES(h.fake);
    }

    // The line dropping while the firewall's question (the scanner's or the exploit's) is
    // open ends the run there, whatever the answer.
    void dropDuringQuestion_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("answer");
        QTest::newRow("scanner, No") << 10 << int(core::mb::AnswerNo);
        QTest::newRow("scanner, Yes") << 10 << int(core::mb::AnswerYes);
        QTest::newRow("exploit, No") << 25 << int(core::mb::AnswerNo);
        QTest::newRow("exploit, Yes") << 25 << int(core::mb::AnswerYes);
    }
    void dropDuringQuestion()
    {
        QFETCH(int, program);
        QFETCH(int, answer);
        Hacker h(1);
        h.game.figures().money = 1000000;
        h.game.state().computer.hasISecurity = true;
        h.game.state().online.consoleProgram[25] = true;
        h.online();
        h.console().startProgram(program);
        h.type(program == 10 ? h.view().ip : QStringLiteral("127.0.0.1"));
        h.fake.answer(answer);
        h.fake.duringBox = [&h] {
            h.fake.duringBox = nullptr;
            h.game.xackerOffline();
        };
        h.play(0.3);
        QCOMPARE(h.fake.boxes.value(0).title, QStringLiteral("Отчёт InternetSecurity"));
        QCOMPARE(h.view().readout, QStringLiteral(" > Сеть недоступна"));
        QVERIFY(!h.view().hackTimer);
    }

    // Leaving while on line: when the console's clock spends the last hour while the
    // question is open, the console is off line already and OK takes it off line no second
    // time (a pending order asks for the trial once).
    void leaveWhenTheLineDropsDuringQuestion_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("trials");
        QTest::newRow("still, OK") << false << int(core::mb::AnswerOk) << 1;
        QTest::newRow("still, Cancel") << false << int(core::mb::AnswerCancel) << 0;
        QTest::newRow("dropped, OK") << true << int(core::mb::AnswerOk) << 1;
        QTest::newRow("dropped, Cancel") << true << int(core::mb::AnswerCancel) << 1;
    }
    void leaveWhenTheLineDropsDuringQuestion()
    {
        QFETCH(bool, drop);
        QFETCH(int, answer);
        QFETCH(int, trials);
        Hacker h;
        h.trialWindow = true;
        h.online();
        h.view().orderTag = QStringLiteral("0");
        h.fake.answer(answer);
        if (drop) {
            h.fake.duringBox = [&h] {
                h.fake.duringBox = nullptr;
                h.game.figures().oclock = 1;
                h.fake.answers.push_front(core::mb::AnswerOk);   // "Нет связи"
                h.console().clockTimerFired();
            };
        }
        h.console().back();
        VERIFY_NO_SURPRISES(h.fake);
        QCOMPARE(h.fake.boxes.value(0).title, QStringLiteral("Вы ещё в интернете!"));
        QCOMPARE(h.shown.count(WindowId::Sud), trials);
    }

    // The proxy chain: three addresses typed after "O", then "Y" hides the player behind
    // the third; addresses with a port fail. The addresses stay for later runs.
    void proxyChain()
    {
        Hacker h;
        h.online(0.5);
        h.console().startProgram(15);
        h.type(QStringLiteral("o"));
        h.play(0.3);
        QCOMPARE(h.lastLine(), QStringLiteral("Введите первый прокси сервер:"));
        QVERIFY(h.console().waiting());
        QCOMPARE(h.view().stage, 15);
        h.type(Proxy1 + QStringLiteral(":8080"));
        QCOMPARE(h.view().stage, 17);
        h.play(0.3);
        QCOMPARE(h.lastLine(), QStringLiteral("Введите второй прокси сервер:"));
        h.type(Proxy2);
        QCOMPARE(h.view().stage, 19);
        h.play(0.3);
        QCOMPARE(h.lastLine(), QStringLiteral("Введите третий прокси сервер:"));
        h.type(Proxy3);
        QCOMPARE(h.view().stage, 21);
        h.play(0.3);
        QCOMPARE(h.lastLine(), QStringLiteral("Прокси сервера настроены"));
        const std::array<QString, 3> typed{Proxy1 + QStringLiteral(":8080"), Proxy2, Proxy3};
        QCOMPARE(h.game.state().online.proxyIn, typed);

        h.run(15, QStringLiteral("y"));
        QVERIFY(h.lastLine().startsWith(QStringLiteral("Ошибка соединения!")));
        QCOMPARE(h.view().ip, Console::providers()[2]);

        h.game.state().online.proxyIn[0] = Proxy1;
        h.run(15, QStringLiteral("Y"));
        QCOMPARE(h.lastLine(), QStringLiteral("Соединение через цепочку анонимных прокси серверов установлено!"));
        QCOMPARE(h.view().ip, Proxy3);
        QCOMPARE(h.view().myIp, Proxy3);
        QVERIFY(!h.console().unprotected());
        // Caught no more: a draw of 0.9 finds the password.
        h.run(5, QStringLiteral("10000"), 0.92);
        QCOMPARE(h.lastLine(), QStringLiteral("Пароль - vkq862TB"));
        VERIFY_NO_SURPRISES(h.fake);
    }

    // The compiler's disk rule: the free space to the nearest whole, a half to the even.
    void compileDisk_data()
    {
        QTest::addColumn<int>("halves");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("halvesLeft");
        const QString ok = QStringLiteral("Компиляция прошла успешно. Выходной файл - JD_exploit");
        const QString full = QStringLiteral("Недостаточно места на жёстком диске. Компиляция отменена.");
        QTest::newRow("0.5 GB") << 1 << 6 << full << 1;
        QTest::newRow("1 GB") << 2 << 6 << ok << 0;
        QTest::newRow("1.5 GB") << 3 << 6 << ok << 2;
        QTest::newRow("2.5 GB") << 5 << 6 << ok << 2;
        QTest::newRow("3.5 GB") << 7 << 6 << ok << 6;
        QTest::newRow("no compiler") << 20 << 5 << QStringLiteral("Нужен компилятор C++") << 20;
    }
    void compileDisk()
    {
        QFETCH(int, halves);
        QFETCH(int, language);
        QFETCH(QString, tail);
        QFETCH(int, halvesLeft);
        Hacker h;
        h.game.state().computer.languageProgram = language;
        h.game.figures().discHalves = halves;
        h.game.figures().other = 500;
        h.open();   // the compiler runs off line
        h.run(20, QStringLiteral("y"));
        QCOMPARE(h.lastLine(), tail);
        QCOMPARE(h.game.figures().discHalves, qint64(halvesLeft));
        const bool built = tail.startsWith(QStringLiteral("Компиляция"));
        QCOMPARE(h.game.figures().other, qint64(built ? 1500 : 500));
        QCOMPARE(h.game.state().online.consoleProgram[25], built);
        QCOMPARE(h.view().enabled[5], built);
        QCOMPARE(h.view().captions[5], built ? QStringLiteral("JD_exploit") : QString());
    }

    // The command line: HELP in any case, with the off-line line first; "N" aborts a
    // waiting program and nothing else; input while a stage plays or nothing waits is
    // dropped; the text stays after a submission.
    void commandLine()
    {
        const QString help = QStringLiteral(" > Большинство программ для взлома вы можете скачать с сайта ")
                             + core::names::hackToolsAddress()
                             + QStringLiteral("\r\nВ командной строке вам придётся вводить E-mail'ы, IP-адреса, подтверждать действия программ и т.д.\r\nНе забывайте о собственной безопасности - после каждого выхода в интернет запускайте DudavIvudu r3.1");
        Hacker h;
        h.open();
        for (const QString &word : {QStringLiteral("help"), QStringLiteral("Help"), QStringLiteral("HELP")}) {
            h.type(word);
            QCOMPARE(h.view().readout, QStringLiteral(" > Сеть недоступна\r\n") + help);
            QCOMPARE(h.view().command, word);
        }
        h.console().dial();
        h.type(QStringLiteral("help"));
        QCOMPARE(h.view().readout, help);

        h.type(QStringLiteral("n"));
        QCOMPARE(h.view().readout, help);   // nothing waits
        h.console().startProgram(1);
        h.type(QStringLiteral("n"));
        QCOMPARE(h.view().readout, QStringLiteral(" > Выберите программу"));
        QCOMPARE(h.view().stage, 0);

        h.console().startProgram(1);
        h.type(QStringLiteral("a@b.ru"));
        QVERIFY(h.view().hackTimer);
        const QString playing = h.view().readout;
        QVERIFY(playing.endsWith(QStringLiteral("Введите e-mail: A@B.RU")));
        h.type(QStringLiteral("n"));
        h.type(QStringLiteral("help"));
        QCOMPARE(h.view().readout, playing);
        QCOMPARE(h.view().stage, 1);

        h.fake.sounds.clear();
        QVERIFY(!h.console().editCommand(QStringLiteral("1.2.3.4^")));
        QVERIFY(!h.console().editCommand(QStringLiteral("1.2\t3")));
        QCOMPARE(h.view().command, QStringLiteral("help"));
        QVERIFY(h.fake.sounds.isEmpty());
        QVERIFY(h.console().editCommand(QStringLiteral("1")));
        QCOMPARE(h.fake.sounds, QList<core::Sound>{core::Sound::Type});
    }

    // A fine beyond the card leaves it negative; an overdraft already counting is kept.
    void fineOverdraws()
    {
        Hacker h(1);
        h.game.figures().webMoney = 3000;
        h.game.shell().cardOverdrawn = 4;
        h.online();
        h.fake.expectBoxes(1);
        h.run(1, QStringLiteral("a@b.ru"), 0.7);
        QCOMPARE(h.game.figures().webMoney, qint64(-2000));
        QCOMPARE(h.game.shell().cardOverdrawn, 4);
    }

    // The online clock: an hour a tick; with one hour left the line drops, the hour is
    // still charged and the hour still moves on; hour 23 runs the day change.
    void onlineClock()
    {
        Hacker h;
        h.online();
        h.game.shell().clock.hour = 8;
        h.game.figures().oclock = 2;
        h.console().clockTimerFired();
        QCOMPARE(h.game.figures().oclock, qint64(1));
        QCOMPARE(h.game.shell().clock.hour, 9);
        QVERIFY(h.view().online);
        h.fake.expectBoxes(1);
        h.console().clockTimerFired();
        QCOMPARE(h.fake.boxes[0].text, QStringLiteral("Связь внезапно оборвалась"));
        QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Нет связи"));
        QCOMPARE(h.fake.boxes[0].style, core::mb::Critical);
        QCOMPARE(h.game.figures().oclock, qint64(0));
        QCOMPARE(h.game.shell().clock.hour, 10);
        QVERIFY(!h.view().online && !h.view().clockTimer);
        QVERIFY(h.game.shell().clock.enabled);
        h.console().clockTimerFired();   // stopped
        QCOMPARE(h.game.shell().clock.hour, 10);

        Hacker d;
        d.online();
        d.game.shell().clock.hour = 23;
        const int day = d.game.shell().clock.day;
        scriptQuietDay(d.fake);
        d.fake.expectBoxes(5);
        d.console().clockTimerFired();
        QCOMPARE(d.game.shell().clock.hour, 1);
        QCOMPARE(d.game.shell().clock.day, day + 1);
        QVERIFY(!d.game.shell().clock.enabled);
    }

    // A tick falling due while the same handler's box is open does not run again.
    void noReentry()
    {
        Hacker h;
        h.online();
        h.game.figures().oclock = 1;
        int inner = 0;
        h.fake.expectBoxes(1);
        h.fake.duringBox = [&] {
            ++inner;
            h.console().clockTimerFired();
        };
        h.console().clockTimerFired();
        QCOMPARE(inner, 1);
        QCOMPARE(h.game.figures().oclock, qint64(0));
    }

    // Going off line: every timer stops, the read-outs return to their rest, the console
    // closes, the clock runs again and taskbar button 1 is cleared.
    void offline()
    {
        Hacker h;
        h.online();
        h.console().startProgram(1);
        h.type(QStringLiteral("x@y.ru"));
        h.view().ordersShown.fill(true);
        h.view().command = QStringLiteral("abc");
        h.fake.answer(core::mb::AnswerCancel);
        h.console().back();
        QVERIFY(h.view().online);   // Cancel changes nothing
        QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Вы ещё в интернете!"));
        QCOMPARE(h.fake.boxes[0].text,
                 QStringLiteral("Чтобы покинуть окно хакинга, вы должны отключиться от интернета!\rПрервать соединение?"));
        QCOMPARE(h.fake.boxes[0].style, core::mb::OkCancel | core::mb::Question);
        h.fake.answer(core::mb::AnswerOk);
        h.console().back();
        const core::ConsoleView &v = h.view();
        QVERIFY(!v.clockTimer && !v.hackTimer && !v.online);
        QCOMPARE(v.readout, QStringLiteral(" > Сеть недоступна"));
        QCOMPARE(v.ip, QStringLiteral("127.0.0.1"));
        QCOMPARE(v.command, QStringLiteral("help"));
        QCOMPARE(v.ordersShown, (std::array<bool, 4>{}));
        QVERIFY(!v.open);
        QVERIFY(h.game.shell().clock.enabled);
        QVERIFY(!h.game.shell().taskbar[0].visible);
        QVERIFY(h.game.shell().taskbar[0].title.isEmpty());
        QVERIFY(!h.shown.contains(WindowId::Sud));

        // Off line the Back button just clicks and leaves.
        Hacker o;
        o.open();
        o.fake.sounds.clear();
        o.console().back();
        QCOMPARE(o.fake.sounds, QList<core::Sound>{core::Sound::Command});
        QVERIFY(!o.view().open);
        QVERIFY(o.game.shell().clock.enabled);
        VERIFY_NO_SURPRISES(o.fake);
    }

    // The vulnerability found on the top level is announced once, at the next going off line.
    void pentagonOnce()
    {
        Hacker h(3);
        h.online();
        h.game.state().online.consoleFlag = QStringLiteral("1");
        h.fake.expectBoxes(1);
        h.console().dial();   // hangs up
        QCOMPARE(h.fake.boxes.size(), 1);
        QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Поздравляем!"));
        QCOMPARE(h.fake.boxes[0].style, core::mb::Information);
        QCOMPARE(h.fake.boxes[0].text,
                 QStringLiteral("Вы нашли уязвимость на одном из хостов Пентагона! Теперь для неё нужно найти эксплоит\r\n\r\nПопробуйте поговорить с членами вашей хак-группы, может у них есть эксплоит для удалённого выполнения команд в Windows Help?! ;)"));
        QCOMPARE(h.game.state().online.consoleFlag, QStringLiteral("0"));
        h.game.xackerOffline();
        QCOMPARE(h.fake.boxes.size(), 1);
        VERIFY_NO_SURPRISES(h.fake);
    }

    // A download shown over the console keeps it on screen, off line.
    void downloadKeepsTheConsole()
    {
        Hacker h;
        h.online();
        h.game.setVisible(WindowId::Install, true);
        h.game.xackerOffline();
        QVERIFY(h.view().open);
        QVERIFY(!h.view().online && !h.view().clockTimer);
        QCOMPARE(h.view().ip, QStringLiteral("127.0.0.1"));
    }

    // The military server is broken only with the level's money in hand, no debt and, above
    // the first level, a wife.
    void ordersNeedMoneyAndWife_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<qint64>("debt");
        QTest::addColumn<bool>("married");
        QTest::addColumn<bool>("ready");
        // The Hacker's card holds 50 000.
        QTest::newRow("1: card and cash reach") << 1 << qint64(950000) << qint64(0) << false << true;
        QTest::newRow("1: a rouble short") << 1 << qint64(949999) << qint64(0) << false << false;
        QTest::newRow("2: no wife") << 2 << qint64(3000000) << qint64(0) << false << false;
        QTest::newRow("2: married") << 2 << qint64(1950000) << qint64(0) << true << true;
        QTest::newRow("3: a debt") << 3 << qint64(5000000) << qint64(1) << true << false;
        QTest::newRow("3: two millions") << 3 << qint64(2000000) << qint64(0) << true << false;
        QTest::newRow("training asks nothing") << 0 << qint64(0) << qint64(5) << false << true;
    }
    void ordersNeedMoneyAndWife()
    {
        QFETCH(int, level);
        QFETCH(qint64, cash);
        QFETCH(qint64, debt);
        QFETCH(bool, married);
        QFETCH(bool, ready);
        Hacker h(level);
        h.game.figures().money = cash;
        h.game.state().city.bank.debt = debt;
        h.game.figures().wife = married ? QStringLiteral("Маша") : QStringLiteral("-");
        QCOMPARE(h.console().ready(), ready);
    }

    // JD_exploit on the military server shows the four orders; an order is sent over two ticks
    // and stays pending for the trial. Elsewhere, or unready, nothing is given.
    void militaryServerOrders()
    {
        Hacker h(2);
        h.game.figures().money = 3000000;
        h.game.figures().wife = QStringLiteral("Маша");
        h.game.state().online.consoleProgram[25] = true;
        h.online();
        h.run(25, QStringLiteral("182.178.21.3"));
        QCOMPARE(h.lastLine(), QStringLiteral("Доступ получен! Что делать дальше?"));
        QCOMPARE(h.view().ordersShown, (std::array<bool, 4>{true, true, true, true}));
        QCOMPARE(h.fake.sounds.last(), core::Sound::Applause);
        QVERIFY(!h.view().hackTimer);
        h.console().giveOrder(4);   // no such order
        QVERIFY(h.view().orderTag.isEmpty());
        h.console().giveOrder(2);
        QCOMPARE(h.view().ordersShown, (std::array<bool, 4>{}));
        QCOMPARE(h.view().orderTag, QStringLiteral("2"));
        QCOMPARE(h.lastLine(), QStringLiteral("Отсылка приказа..."));
        h.console().giveOrder(1);   // the buttons are gone
        QCOMPARE(h.view().orderTag, QStringLiteral("2"));
        QCOMPARE(h.play(0.3), 2);
        QCOMPARE(h.lastLine(), QStringLiteral("Приказ отдан!"));
        QVERIFY(h.view().readout.startsWith(QStringLiteral(" > ")));
        h.game.xackerOffline();
        QCOMPARE(h.shown.count(WindowId::Sud), 1);

        Hacker other(2);
        other.game.figures().money = 3000000;
        other.game.figures().wife = QStringLiteral("Маша");
        other.game.state().online.consoleProgram[25] = true;
        other.online();
        other.run(25, QStringLiteral("182.178.21.1"));
        QCOMPARE(other.lastLine(), QStringLiteral("Ничего не вышло..."));
        QCOMPARE(other.view().ordersShown, (std::array<bool, 4>{}));

        Hacker poor(2);
        poor.game.figures().wife = QStringLiteral("Маша");
        poor.game.state().online.consoleProgram[25] = true;
        poor.online();
        poor.game.shell().settings.playerName = QStringLiteral("Вася");
        poor.fake.expectBoxes(1);
        poor.run(25, QStringLiteral("182.178.21.3"));
        QCOMPARE(poor.fake.boxes.last().title, QStringLiteral("Надо, Вася надо!"));
        QCOMPARE(poor.fake.boxes.last().style, core::mb::Critical);
        QVERIFY(poor.fake.boxes.last().text.contains(QStringLiteral("сумма в 2 000 000 рублей")));
        QVERIFY(!poor.view().hackTimer);
        QCOMPARE(poor.view().ordersShown, (std::array<bool, 4>{}));
    }

    // An unready player is told the level's conditions, word for word, and the program ends.
    void gateRefusal_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        const QString start = QStringLiteral("Прежде, чем ломать Пентагон, у вас не должно быть долга в банке, должна быть сумма в ");
        const QString wife = QStringLiteral(" рублей, чтобы была возможность дать взятку, а также у вас должна быть жена, которая помогла бы вас отмазать, если что. Проверьте, чтобы все эти условия выполнялись.");
        QTest::newRow("1") << 1 << start + QStringLiteral("1 000 000 рублей, чтобы была возможность дать взятку. Проверьте, чтобы эти условия выполнялись.");
        QTest::newRow("2") << 2 << start + QStringLiteral("2 000 000") + wife;
        QTest::newRow("3") << 3 << start + QStringLiteral("3 000 000") + wife;
    }
    void gateRefusal()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        Hacker h(level);
        h.game.state().online.consoleProgram[25] = true;
        h.online();
        h.game.shell().settings.playerName = QStringLiteral("Петя");
        h.fake.expectBoxes(1);
        h.run(25, QStringLiteral("182.178.21.3"));
        QCOMPARE(h.fake.boxes.size(), 1);
        QCOMPARE(h.fake.boxes[0].text, text);
        QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Надо, Петя надо!"));
        QCOMPARE(h.fake.boxes[0].style, core::mb::Critical);
        QCOMPARE(h.view().stage, 0);
        QVERIFY(!h.view().hackTimer);
        QVERIFY(!h.view().readout.contains(QStringLiteral("Попытка")));
        VERIFY_NO_SURPRISES(h.fake);
    }

    // JD_exploit on the own machine: with the firewall icon it asks about the drawn address
    // (not the one shown behind the proxies); Yes blocks, No goes on to nothing.
    void exploitOnLocalhost_data()
    {
        QTest::addColumn<bool>("firewall");
        QTest::addColumn<int>("answer");   // 0: no question
        QTest::addColumn<QString>("tail");
        QTest::newRow("icon, Yes") << true << int(core::mb::AnswerYes) << QStringLiteral("Соединение блокировано");
        QTest::newRow("icon, No") << true << int(core::mb::AnswerNo) << QStringLiteral("Ничего не вышло...");
        QTest::newRow("no icon") << false << 0 << QStringLiteral("Ничего не вышло...");
    }
    void exploitOnLocalhost()
    {
        QFETCH(bool, firewall);
        QFETCH(int, answer);
        QFETCH(QString, tail);
        Hacker h(1);
        h.game.figures().money = 1000000;
        h.game.state().computer.hasISecurity = firewall;
        h.game.state().online.consoleProgram[25] = true;
        h.online(0.1);
        h.hide();
        if (answer)
            h.fake.answer(answer);
        h.run(25, QStringLiteral("127.0.0.1"));
        QCOMPARE(h.fake.boxes.size(), answer ? 1 : 0);
        if (answer) {
            QCOMPARE(h.fake.boxes[0].title, QStringLiteral("Отчёт InternetSecurity"));
            QCOMPARE(h.fake.boxes[0].text,
                     QStringLiteral("Ваш файрвол засёк подключение к вашему компьютеру с адреса ")
                         + Console::providers()[0] + QStringLiteral(".\n\nБлокировать соединение?"));
            QCOMPARE(h.fake.boxes[0].style, core::mb::YesNo | core::mb::Question);
        }
        QCOMPARE(h.lastLine(), tail);
        QVERIFY(h.view().readout.contains(QStringLiteral("Попытка получения привелегии 'Администратор'...")));
        QVERIFY(!h.view().hackTimer);
        QCOMPARE(h.view().ordersShown, (std::array<bool, 4>{}));
        VERIFY_NO_SURPRISES(h.fake);
    }

    // The line drops with an order pending: the trial runs inside the tick. After a lost
    // trial, or leaving from the victory window, the rest of the tick never runs and no
    // saves folder appears; going on plays the tick out.
    void trialOnTheLineDrop_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<bool>("tickRest");
        QTest::newRow("lost") << 0.99 << false << false;
        QTest::newRow("won, then leave") << 0.0 << true << false;
        QTest::newRow("won, then go on") << 0.0 << false << true;
    }
    void trialOnTheLineDrop()
    {
        QFETCH(double, draw);
        QFETCH(bool, leave);
        QFETCH(bool, tickRest);
        Hacker h(3);
        h.online();
        QVERIFY(QDir(h.fake.saves).removeRecursively());
        h.game.shell().clock.hour = 8;
        h.game.figures().oclock = 1;
        h.view().orderTag = QStringLiteral("1");
        const bool win = draw == 0.0;
        QObject::connect(&h.game, &core::Game::windowRequested, &h.game, [&](WindowId id, bool *) {
            core::Trial &t = h.game.trial();
            if (id == WindowId::Sud) {
                t.activate();
                h.fake.draws({draw});
                h.fake.expectBoxes(1);
                // The highest figure, or four plain answers.
                if (win) {
                    t.select(0, 2);
                    t.answer();
                    t.select(1, 1);
                    t.answer();
                    t.bribe();
                    t.select(3, 1);
                }
                for (int q = win ? 3 : 0; q < 4; ++q)
                    t.answer();
            } else if (id == WindowId::Victory) {
                leave ? h.game.cheats().exit() : h.game.cheats().continuePlaying();
            }
        });
        h.fake.expectBoxes(1);   // the line lost
        h.console().clockTimerFired();
        QCOMPARE(h.fake.boxes.size(), 2);
        QCOMPARE(h.shown.contains(WindowId::Victory), win);
        QCOMPARE(h.fake.quits, tickRest ? 0 : 1);
        QCOMPARE(h.game.shell().clock.hour, tickRest ? 9 : 8);
        QCOMPARE(h.game.figures().oclock, qint64(tickRest ? 0 : 1));
        QCOMPARE(h.game.session().ended, !tickRest);
        if (!tickRest) {
            QVERIFY(!h.game.autosave());
            QVERIFY(!QDir(h.fake.saves).exists());
        }
        VERIFY_NO_SURPRISES(h.fake);
    }

    // An order pending when the console goes off line brings the trial, the clock stopped
    // for it; without a trial window the game goes on.
    void trialWhenAnOrderIsPending()
    {
        for (bool window : {true, false}) {
            Hacker h;
            h.trialWindow = window;
            h.online();
            h.view().orderTag = QStringLiteral("2");
            bool clockDuringTrial = true;
            QObject::connect(&h.game, &core::Game::windowRequested, &h.game,
                             [&](WindowId id, bool *) {
                                 if (id == WindowId::Sud)
                                     clockDuringTrial = h.game.shell().clock.enabled;
                             });
            h.game.xackerOffline();
            QCOMPARE(h.shown.count(WindowId::Sud), 1);
            QVERIFY(!clockDuringTrial);
            QCOMPARE(h.game.shell().clock.enabled, !window);
            QVERIFY(!h.game.shell().taskbar[0].visible);
        }
    }

    // The browser's hang-up leaves a console on screen its clock and its button.
    void hangUpInTheBrowserKeepsTheConsole()
    {
        Hacker h;
        h.open();
        h.game.dropConnection();
        QVERIFY(!h.game.shell().clock.enabled);
        QCOMPARE(h.game.shell().taskbar[0].title, QStringLiteral("Хаканье всех"));
    }

    // Ticks of programs that wait or have ended play nothing.
    void idleTicks()
    {
        Hacker h;
        h.online();
        h.console().hackTimerFired();   // timer off: no draw
        h.view().stage = 33;
        h.view().hackTimer = true;
        h.fake.draws({0.3});
        const QString before = h.view().readout;
        h.console().hackTimerFired();
        QCOMPARE(h.view().readout, before);
        VERIFY_NO_SURPRISES(h.fake);
    }

    // The console's story flag, its two compiled programs, the typed proxies and the
    // stolen number travel in the saved game.
    void savedWithTheGame()
    {
        Hacker h;
        core::Online &o = h.game.state().online;
        o.consoleFlag = QStringLiteral("3");
        o.proxyIn = {Proxy1 + QStringLiteral(":8080"), Proxy2, QString()};
        o.consoleProgram[20] = true;
        o.stolenUin = QStringLiteral("10000");
        o.stolenUinPassword = QStringLiteral("9zm471K#");
        o.mailLogin = QStringLiteral("petya");
        const QStringList f = core::saves::recordFields(h.game);
        QCOMPARE(f[142], QStringLiteral("10000"));
        QCOMPARE(f[144], QStringLiteral("9zm471K#"));
        QCOMPARE(f[171], QStringLiteral("petya"));
        QCOMPARE(f.mid(182, 3), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QString()}));
        QCOMPARE(f.mid(186, 3), (QStringList{Proxy1 + QStringLiteral(":8080"), Proxy2, QString()}));
        core::GameState back;
        QVERIFY(core::saves::readRecord(f, back));
        QCOMPARE(back.online.consoleFlag, o.consoleFlag);
        QCOMPARE(back.online.proxyIn, o.proxyIn);
        QVERIFY(back.online.consoleProgram[20] && !back.online.consoleProgram[25]);
        QCOMPARE(back.online.stolenUin, o.stolenUin);
        QCOMPARE(back.online.stolenUinPassword, o.stolenUinPassword);
        QCOMPARE(back.online.mailLogin, o.mailLogin);
    }

    void wholeOfHalves()
    {
        const int cases[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {-1, 0}, {-3, -2}};
        for (const auto &c : cases)
            QCOMPARE(core::wholeOfHalves(c[0]), qint64(c[1]));
    }
};

QTEST_GUILESS_MAIN(TestConsole)
#include "test_core_console.moc"
