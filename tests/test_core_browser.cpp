#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/text.h"
#include "testgame.h"

#include <QTest>

using core::Browser;
using core::Page;
using core::WindowId;

namespace {

const QString Dialling = QStringLiteral("набор номера...");
const QString Checking = QStringLiteral("проверка имени пользователя и пароля...");

// A game on line in the browser: modem fitted, hours bought, dialled in.
struct Online : StartedGame {
    explicit Online(qint64 hours = 10, const QString &modem = QStringLiteral("U.S. Robotics ADSL"))
    {
        game.figures().mod = modem;
        dialIn(game, hours);
    }
    core::BrowserView &view() { return game.session().browser; }
    // Ticks of the page timer until it stops; how many it took.
    int load(const QString &address, int limit = 40)
    {
        game.browser().navigate(address);
        int ticks = 0;
        while (view().progressTimer && ticks < limit) {
            game.browser().progressTick();
            ++ticks;
        }
        return ticks;
    }
};

} // namespace

class TestBrowser : public QObject {
    Q_OBJECT
private slots:
    // The step of every modem and firmware state, and the ticks a page takes with it
    // (the completing tick included).
    void delayTable_data()
    {
        QTest::addColumn<QString>("modem");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("ticks");
        const struct {
            const char *a;
            const char *b;
            int s[3];
            int t[3];
        } rows[] = {
            {"Modem 14.4 (Noname)", "Ст. модем 14.4", {685, 980, 457}, {11, 8, 16}},
            {"Modem 28.8 (Noname)", "Ст. модем 28.8", {1143, 1371, 980}, {7, 6, 8}},
            {"Lucent Win 36.6", "Ст. модем 36.6", {2285, 3420, 1714}, {4, 3, 5}},
            {"Zyxel Omni 56K Pro", "Ст. модем 56K", {3420, 6855, 1714}, {3, 2, 5}},
            {"U.S. Robotics ADSL", nullptr, {6855, 3427, 3427}, {2, 3, 3}},
        };
        for (const auto &r : rows) {
            for (const char *name : {r.a, r.b}) {
                if (!name)
                    continue;
                for (int fw = 0; fw < 3; ++fw)
                    QTest::addRow("%s fw%d", name, fw) << QString::fromUtf8(name) << fw << r.s[fw] << r.t[fw];
            }
        }
    }
    void delayTable()
    {
        QFETCH(QString, modem);
        QFETCH(int, firmware);
        QFETCH(int, step);
        QFETCH(int, ticks);
        QCOMPARE(Browser::delayStep(modem, firmware), step);
        Online on(10, modem);
        on.game.state().computer.modemFirmware = firmware;
        QCOMPARE(on.load(core::names::searchAddress()), ticks);
        QCOMPARE(on.view().page, Page::Search);
        QCOMPARE(on.view().barWidth, Browser::BarRest);
        QVERIFY(on.view().addressEnabled);
        VERIFY_NO_SURPRISES(on.fake);
    }

    // An unknown modem never completes; a state without a column neither; the dead modem
    // ends the request at once with its box and no page.
    void noStepAndDeadModem()
    {
        QCOMPARE(Browser::delayStep(QStringLiteral("Modem 14.4 (noname)"), 0), 0);
        QCOMPARE(Browser::delayStep(QStringLiteral("Zyxel Omni 56K Pro"), 3), 0);
        QCOMPARE(Browser::delayStep(QStringLiteral("U.S. Robotics ADSL"), 5), 3427);
        {
            Online on(10, QStringLiteral("Modem 99"));
            QCOMPARE(on.load(core::names::searchAddress(), 50), 50);
            QVERIFY(on.view().progressTimer);
            QCOMPARE(on.view().barWidth, 15);
        }
        Online on;
        on.game.state().computer.modemFirmware = 3;
        on.fake.expectBoxes(1);
        QCOMPARE(on.load(core::names::searchAddress()), 1);
        QCOMPARE(on.fake.boxes.size(), 1);
        QCOMPARE(on.fake.boxes[0].title, QStringLiteral("Сообщение Opera"));
        QCOMPARE(on.fake.boxes[0].style, 48);
        QVERIFY(on.fake.boxes[0].text.startsWith(QStringLiteral("Связи нет нихрена\r\n\r\nПроверьте")));
        QCOMPARE(on.view().page, Page::None);
        QVERIFY(on.view().addressEnabled && on.view().findEnabled);
        QCOMPARE(on.view().address, core::names::searchAddress());
        VERIFY_NO_SURPRISES(on.fake);
    }

    // Dialling: the check comes on the second tick; with hours the browser opens with its
    // clock on and the game clock stopped; afterwards the dial-up is reset.
    void dialIntoTheBrowser()
    {
        StartedGame g;
        g.game.figures().mod = QStringLiteral("Lucent Win 36.6");
        g.game.figures().oclock = 5;
        g.game.clock().resume();
        g.game.menu().open(10);
        const core::DialupView &d = g.game.session().dialup;
        QVERIFY(d.timer);
        QCOMPARE(d.status, Dialling);
        g.game.browser().dialTick();
        QCOMPARE(d.status, Checking);
        g.game.browser().dialTick();
        QVERIFY(g.game.session().browser.clockTimer);
        QVERIFY(g.game.session().browser.open);
        QVERIFY(!g.game.shell().clock.enabled);
        QVERIFY(!d.timer);
        QVERIFY(!d.open);
        QCOMPARE(d.status, Dialling);
        QVERIFY(!g.game.shell().taskbar[1].visible);
        VERIFY_NO_SURPRISES(g.fake);
    }

    // No hours: the dialling stops before its box and hangs up.
    void dialWithoutHours()
    {
        StartedGame g;
        g.game.figures().mod = QStringLiteral("Lucent Win 36.6");
        g.game.clock().resume();
        g.game.menu().open(10);
        g.game.browser().dialTick();
        bool timerDuringBox = true;
        g.fake.duringBox = [&] { timerDuringBox = g.game.session().dialup.timer; };
        g.fake.expectBoxes(1);
        g.game.browser().dialTick();
        QVERIFY(!timerDuringBox);
        QCOMPARE(g.fake.boxes.size(), 1);
        QCOMPARE(g.fake.boxes[0].title, QStringLiteral("Подключение прервано"));
        QCOMPARE(g.fake.boxes[0].style, 16);
        QCOMPARE(g.fake.boxes[0].text,
                 QStringLiteral("Не удалось создать удалённое соединение с интернетом. \rПроверьте правильность пароля и повторите попытку"));
        QVERIFY(!g.game.session().browser.open);
        QVERIFY(!g.game.session().dialup.open);
        QVERIFY(g.game.shell().clock.enabled);
        QVERIFY(!g.game.shell().taskbar[0].visible);
        VERIFY_NO_SURPRISES(g.fake);
    }

    // The messenger's title wins over a visible console; a console alone keeps the clock.
    void dialTargets()
    {
        {
            StartedGame g;
            g.game.figures().oclock = 5;
            g.game.session().dialup.timer = true;
            g.game.session().dialup.status = Checking;
            g.game.shell().taskbar[0].title = QStringLiteral("ICQ 2005...");
            g.game.setVisible(WindowId::Xacker, true);
            g.game.clock().resume();
            g.game.browser().dialTick();
            QVERIFY(!g.game.session().browser.clockTimer);
            QVERIFY(!g.game.shell().clock.enabled);
        }
        StartedGame g;
        g.game.figures().oclock = 5;
        g.game.session().dialup.timer = true;
        g.game.session().dialup.status = Checking;
        g.game.setVisible(WindowId::Xacker, true);
        g.game.clock().suspend();
        g.game.shell().taskbar[1].visible = true;
        g.game.browser().dialTick();
        QVERIFY(!g.game.session().dialup.open);
        QVERIFY(!g.game.session().browser.clockTimer);
        QVERIFY(!g.game.shell().clock.enabled);
        // The dial-up is reset for the next dial: timer off, status back, its button gone.
        QVERIFY(!g.game.session().dialup.timer);
        QCOMPARE(g.game.session().dialup.status, Dialling);
        QVERIFY(!g.game.shell().taskbar[1].visible);
    }

    // Hanging up stops every browser timer and starts the game clock again; with the
    // console on screen the clock and its taskbar button stay.
    void dropConnection()
    {
        for (bool console : {false, true}) {
            Online on;
            core::BrowserView &v = on.view();
            v.progressTimer = v.mailTimer = v.chatTimer = v.botTimer = true;
            v.addressEnabled = false;
            v.barWidth = 3000;
            on.game.setVisible(WindowId::Xacker, console);
            on.game.shell().taskbar[0].visible = on.game.shell().taskbar[1].visible = true;
            on.game.browser().disconnect();
            QVERIFY(!v.clockTimer && !v.progressTimer && !v.mailTimer && !v.chatTimer && !v.botTimer);
            QVERIFY(v.addressEnabled);
            QCOMPARE(v.barWidth, 15);
            QVERIFY(!v.open);
            QCOMPARE(v.page, Page::None);
            QCOMPARE(on.game.shell().clock.enabled, !console);
            QCOMPARE(on.game.shell().taskbar[0].visible, console);
            QVERIFY(!on.game.shell().taskbar[1].visible);
        }
    }

    // The online clock: one hour per tick, the drop on the tick that begins with one hour,
    // which still charges that hour.
    void clockHours()
    {
        Online on(2);
        on.game.shell().clock.hour = 8;
        on.game.browser().clockTimerFired();
        QCOMPARE(on.game.figures().oclock, 1);
        QCOMPARE(on.game.shell().clock.hour, 9);
        QVERIFY(on.view().clockTimer);
        on.fake.expectBoxes(1);
        on.game.browser().clockTimerFired();
        QCOMPARE(on.fake.boxes.size(), 1);
        QCOMPARE(on.fake.boxes[0].title, QStringLiteral("Связь оборвалась"));
        QCOMPARE(on.game.figures().oclock, 0);
        QCOMPARE(on.game.shell().clock.hour, 10);
        QVERIFY(!on.view().clockTimer);
        QVERIFY(!on.view().open);
        QVERIFY(on.game.shell().clock.enabled);
        VERIFY_NO_SURPRISES(on.fake);
    }

    // With the progress window open at one hour left the clock stands still.
    void clockWaitsForTheDownload()
    {
        Online on(1);
        on.game.setVisible(WindowId::Install, true);
        on.game.shell().clock.hour = 8;
        on.game.browser().clockTimerFired();
        on.game.browser().clockTimerFired();
        QCOMPARE(on.game.figures().oclock, 1);
        QCOMPARE(on.game.shell().clock.hour, 8);
        QVERIFY(on.view().clockTimer);
        on.game.setVisible(WindowId::Install, false);
        on.fake.expectBoxes(1);
        on.game.browser().clockTimerFired();
        QCOMPARE(on.game.figures().oclock, 0);
        QVERIFY(!on.view().clockTimer);
        VERIFY_NO_SURPRISES(on.fake);
    }

    // Hour 23 goes to 24 and the main clock's tick changes the day.
    void clockDayChange()
    {
        Online on(10);
        on.game.shell().clock.hour = 23;
        const int day = on.game.shell().clock.day;
        scriptQuietDay(on.fake);
        on.fake.expectBoxes(5);
        on.game.browser().clockTimerFired();
        QCOMPARE(on.game.shell().clock.hour, 1);
        QCOMPARE(on.game.shell().clock.day, day + 1);
        QCOMPARE(on.game.figures().oclock, 9);
        QVERIFY(!on.game.shell().clock.enabled);
    }

    // Intrusions: none before May of the first year; a hack takes the card and the hours;
    // the firewall's Yes blocks it without charging the hour, its No lets it through.
    void intrusions_data()
    {
        QTest::addColumn<bool>("firewall");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("hacked");
        QTest::newRow("no firewall") << false << 0 << true;
        QTest::newRow("blocked") << true << int(core::mb::AnswerYes) << false;
        QTest::newRow("let through") << true << int(core::mb::AnswerNo) << true;
    }
    void intrusions()
    {
        QFETCH(bool, firewall);
        QFETCH(int, answer);
        QFETCH(bool, hacked);
        Online on(10);
        on.game.figures().webMoney = 5000;
        on.game.shell().clock.hour = 8;
        on.game.shell().clock.month = 4;
        on.game.browser().clockTimerFired();   // no draw in April of year 05
        QCOMPARE(on.game.figures().oclock, 9);
        VERIFY_NO_SURPRISES(on.fake);

        on.game.shell().clock.month = 5;
        on.game.state().computer.hasISecurity = firewall;
        on.game.state().online.proxyAddress = {QStringLiteral("1.1.1.1"), QStringLiteral("2.2.2.2"), QStringLiteral("3.3.3.3")};
        on.fake.draws({0.015});
        if (firewall) {
            on.fake.draws({0.5});
            on.fake.answer(answer);
        }
        if (hacked)
            on.fake.expectBoxes(2);   // the hack, then the lost connection
        on.game.browser().clockTimerFired();
        QCOMPARE(on.game.state().online.intrusionCount, 1);
        if (firewall) {
            QCOMPARE(on.fake.boxes[0].title, QStringLiteral("Отчёт InternetSecurity"));
            QVERIFY(on.fake.boxes[0].text.contains(QStringLiteral("с адреса 2.2.2.2\r\n\r\nБлокировать")));
        }
        if (hacked) {
            QCOMPARE(on.fake.boxes[firewall ? 1 : 0].title, QStringLiteral("Взлом!"));
            QCOMPARE(on.game.figures().webMoney, 0);
            QCOMPARE(on.game.figures().ok, 20);
            QCOMPARE(on.game.figures().oclock, 0);
            QCOMPARE(on.game.shell().clock.hour, 10);
            QVERIFY(!on.view().clockTimer);
        } else {
            QCOMPARE(on.game.figures().webMoney, 5000);
            QCOMPARE(on.game.figures().oclock, 9);
            QCOMPARE(on.game.shell().clock.hour, 9);
        }
        VERIFY_NO_SURPRISES(on.fake);
    }

    // The line dropping while the firewall's question is open leaves the intrusion undone
    // and the hour uncounted, whatever the answer.
    void intrusionQuestionAfterTheLineDropped_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(core::mb::AnswerYes);
        QTest::newRow("No") << int(core::mb::AnswerNo);
    }
    void intrusionQuestionAfterTheLineDropped()
    {
        QFETCH(int, answer);
        Online on(10);
        on.game.figures().webMoney = 5000;
        on.game.shell().clock.month = 5;
        on.game.state().computer.hasISecurity = true;
        on.fake.draws({0.015, 0.5});
        on.fake.answer(answer);
        on.fake.duringBox = [&on] {
            on.fake.duringBox = nullptr;
            on.game.dropConnection();
        };
        const int hour = on.game.shell().clock.hour;
        on.game.browser().clockTimerFired();
        VERIFY_NO_SURPRISES(on.fake);
        QCOMPARE(on.fake.boxes.size(), 1);
        QCOMPARE(on.game.state().online.intrusionCount, 0);
        QCOMPARE(on.game.figures().webMoney, 5000);
        QCOMPARE(on.game.figures().oclock, 10);
        QCOMPARE(on.game.shell().clock.hour, hour);
    }

    // After three intrusions no roll is drawn.
    void noRollAfterThree()
    {
        Online on(10);
        on.game.shell().clock.year = 6;
        on.game.state().online.intrusionCount = 3;
        on.game.browser().clockTimerFired();
        QCOMPARE(on.game.figures().oclock, 9);
        VERIFY_NO_SURPRISES(on.fake);
    }

    // An express order goes out on the next online hour.
    void expressDelivery()
    {
        Online on(10);
        on.game.shell().orderItem = QStringLiteral("Засраные штаны");
        on.game.shell().orderNextDay = false;
        on.fake.expectBoxes(3);
        on.fake.answer(core::mb::AnswerYes);
        on.game.browser().clockTimerFired();
        QVERIFY(on.game.shell().orderItem.isEmpty());
    }

    // Addresses: a new one joins the list once; an unknown one shows an empty page; the
    // gallery pages one picture at a time between its ends.
    void navigation()
    {
        Online on;
        QCOMPARE(on.game.state().online.addresses, QStringList{core::names::searchAddress()});
        on.load(core::names::galleryAddress());
        on.load(core::names::galleryAddress());
        QCOMPARE(on.game.state().online.addresses.size(), 2);
        QCOMPARE(on.view().page, Page::Gallery);
        for (int i = 0; i < 6; ++i)
            on.game.browser().galleryNext();
        QCOMPARE(on.view().galleryPage, 4);
        for (int i = 0; i < 6; ++i)
            on.game.browser().galleryBack();
        QCOMPARE(on.view().galleryPage, 0);
        on.game.browser().galleryNext();
        on.view().address = QStringLiteral("WWW.ISKALKA.RU");
        on.game.browser().go();
        while (on.view().progressTimer)
            on.game.browser().progressTick();
        QCOMPARE(on.view().page, Page::None);
        QCOMPARE(on.view().galleryPage, 0);
        QCOMPARE(on.game.state().online.addresses.size(), 2);
    }

    // Every page has its own address, each reached by it exactly.
    void twelveAddresses()
    {
        QSet<QString> seen;
        for (int i = 1; i < core::PageCount; ++i) {
            const QString a = Browser::address(Page(i));
            QVERIFY(!a.isEmpty());
            QVERIFY(!seen.contains(a));
            seen.insert(a);
            QCOMPARE(Browser::pageOf(a), Page(i));
            for (QChar c : a)
                QVERIFY(c.unicode() < 128);
        }
        QCOMPARE(Browser::pageOf(core::names::searchAddress() + QLatin1Char('/')), Page::None);
    }

    // The admin page refuses until the site is live, then shows its banner by the tag.
    void adminPage()
    {
        Online on;
        on.fake.expectBoxes(1);
        on.load(core::names::ownSiteAdmin());
        QCOMPARE(on.fake.boxes.size(), 1);
        QCOMPARE(on.fake.boxes[0].title, QStringLiteral("Ошибка 404"));
        QCOMPARE(on.view().page, Page::None);
        on.game.state().online.siteRegEnabled = {false, false, false};
        on.game.state().online.bannerTag = QStringLiteral("1");
        on.load(core::names::ownSiteAdmin());
        QCOMPARE(on.view().page, Page::Admin);
        QVERIFY(on.view().bannerShown);
        QCOMPARE(on.game.state().online.bannerCaption, QStringLiteral(" Купи дребедень"));
        QCOMPARE(on.game.state().online.bannerImage, QStringLiteral("WasteXP"));
    }

    // The friend finder's contact is handed over once, on the next page change.
    void friendHandOver()
    {
        Online on;
        on.game.state().online.friendTag = QStringLiteral("1");
        on.fake.expectBoxes(1);
        on.game.browser().hidePages();
        on.game.browser().hidePages();
        QCOMPARE(on.fake.boxes.size(), 1);
        QCOMPARE(on.fake.boxes[0].text,
                 QStringLiteral("Кажется одна тут мне подходит...\r\n\r\nНадо бы icq скачать с ")
                     + core::names::warezAddress() + QStringLiteral(" и пообщаться с ней"));
        QCOMPARE(on.game.state().online.friendTag, QStringLiteral("2"));
        QCOMPARE(on.game.state().online.icqFind, QStringLiteral("153847230"));
    }

    // The shops' offers by level and story.
    void offers()
    {
        StartedGame g(1);
        core::Browser &b = g.game.browser();
        for (int i : {1, 2, 4, 5})
            QVERIFY(b.warezShown(i));
        QVERIFY(!b.warezShown(0) && !b.warezShown(3));
        QVERIFY(b.hackShown(0));
        StartedGame h(3);
        for (int i = 0; i < 6; ++i)
            QVERIFY(!h.game.browser().hackShown(i));
        h.game.state().online.groupTag = QStringLiteral("1");
        h.game.figures().wife = QStringLiteral("50");
        QVERIFY(h.game.browser().hackShown(1) && h.game.browser().hackShown(3));
        h.game.state().online.hackToolBought[3] = true;
        QVERIFY(!h.game.browser().hackEnabled(3));
    }

    // Draws written as text for the bands.
    void drawTexts()
    {
        QCOMPARE(core::drawText(0.4), QStringLiteral("0,4"));
        QCOMPARE(core::drawText(0.123456789), QStringLiteral("0,1234568"));
        QCOMPARE(core::drawText(0.00001), QStringLiteral("1E-05"));
        QCOMPARE(core::drawText(0), QStringLiteral("0"));
        QVERIFY(core::inTextBand(core::drawText(0.41), core::drawText(0.4), core::drawText(0.6)));
        QVERIFY(!core::inTextBand(core::drawText(0.00001), QStringLiteral("0"), core::drawText(0.4)));
    }
};

QTEST_GUILESS_MAIN(TestBrowser)
#include "test_core_browser.moc"
