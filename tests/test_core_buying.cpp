// The download shops and the online shop.
#include "core/game.h"
#include "core/online/downloads.h"
#include "core/online/netshop.h"
#include "core/savegames/record.h"
#include "core/shell/offers.h"
#include "onlinegame.h"
#include "savinggame.h"

#include <QTest>

using core::Downloads;
using core::NetShop;
using core::WindowId;

namespace {

// A game on the page of a shop, at ten o'clock with the card and free space given.
struct Shop : OnlineGame {
    // The hours argument goes on to OnlineGame; with its default of 10 the warez and firmware
    // tests read figures().oclock as 10 minus the online hours used, and a value of 1 leaves only
    // one online hour.
    Shop(qint64 card, qint64 discHalves, qint64 hours = 10) : OnlineGame(2, hours)
    {
        // The card may go below zero for tools and warez; the tests read the result back from
        // webMoney.
        game.figures().webMoney = card;
        // Free space counts in halves of a gigabyte: 1 is the 0.5 GB and 2 the 1 GB named in the
        // rows.
        game.figures().discHalves = discHalves;
        // A baseline of 100 makes the growth visible: a 500 MB download must leave 600 here.
        game.figures().other = 100;
        // The game clock is set to ten whatever the hours argument, so a one-hour download must
        // end at 11 and a three-hour one at 13.
        game.shell().clock.hour = 10;
        // Setup sounds are dropped so that sounds.value(0) is the first sound the purchase makes.
        fake.sounds.clear();
    }
};

} // namespace

// Qt Test slots; each slot ending in _data fills a table whose rows run one by one through the
// slot of the same name, and every row builds a fresh game.
class TestBuying : public QObject {
    Q_OBJECT
private slots:
    // Tools: the room test, the charge (on credit too, the overdraft marked once), the
    // unlocked program or document, an hour of download.
    void tools_data()
    {
        // index is the row in the tool list; markBefore and markAfter are the shell's
        // cardOverdrawn count; console is the consoleProgram slot unlocked, or -1 when the row
        // unlocks a document instead.
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<qint64>("disc");
        QTest::addColumn<int>("markBefore");
        QTest::addColumn<bool>("bought");
        QTest::addColumn<qint64>("cardAfter");
        QTest::addColumn<int>("markAfter");
        QTest::addColumn<int>("console");
        QTest::addColumn<QString>("document");
        // 6000 - 5000 = 1000 left; one free half-gigabyte is enough for this tool.
        QTest::newRow("XSpider, 0.5 GB free") << 0 << qint64(6000) << qint64(1) << 0 << true << qint64(1000) << 0 << 10
                                              << QString();
        // The price equals the card, 3500, so the card ends at exactly 0 and no mark is set.
        QTest::newRow("DudavIvudu") << 1 << qint64(3500) << qint64(4) << 0 << true << qint64(0) << 0 << 15 << QString();
        // 100 - 2000 = -1900: the card goes into the minus, the mark goes from 0 to 1, and the row
        // opens a document rather than a console program.
        QTest::newRow("Proxy.doc on credit") << 2 << qint64(100) << qint64(4) << 0 << true << qint64(-1900) << 1 << -1
                                             << QStringLiteral("Proxy.doc");
        QTest::newRow("Assault") << 3 << qint64(1500) << qint64(4) << 0 << true << qint64(0) << 0 << 5 << QString();
        QTest::newRow("Ririze") << 4 << qint64(1000) << qint64(4) << 0 << true << qint64(0) << 0 << 1 << QString();
        // 100 - 500 = -400 with the mark already 1; it stays 1, because the overdraft is marked
        // once.
        QTest::newRow("primary99, marked before") << 5 << qint64(100) << qint64(4) << 1 << true << qint64(-400) << 1
                                                  << -1 << QStringLiteral("primary99.doc");
        // No free space: the card keeps 9000 and a box explains the refusal.
        QTest::newRow("no room") << 0 << qint64(9000) << qint64(0) << 0 << false << qint64(9000) << 0 << 10 << QString();
        // The overdraft mark comes before the room test.
        QTest::newRow("no room, short card") << 4 << qint64(0) << qint64(0) << 0 << false << qint64(0) << 1 << 1
                                             << QString();
    }
    // Runs one row: buys, then checks the card, the mark, the bought flag, the browser row, the
    // unlocked program or document, and either the download or the refusal box.
    void tools()
    {
        QFETCH(int, index);
        QFETCH(qint64, card);
        QFETCH(qint64, disc);
        QFETCH(int, markBefore);
        QFETCH(bool, bought);
        QFETCH(qint64, cardAfter);
        QFETCH(int, markAfter);
        QFETCH(int, console);
        QFETCH(QString, document);
        Shop s(card, disc);
        s.game.shell().cardOverdrawn = markBefore;
        const core::Online &o = s.game.state().online;
        // Refused rows announce their one message box before the purchase, and VERIFY_NO_SURPRISES
        // at the end checks against that.
        if (!bought)
            s.fake.expectBoxes(1);
        Downloads(s.game).buyTool(index);
        // The Command sound comes first on every row, refused ones included.
        QCOMPARE(s.fake.sounds.value(0), core::Sound::Command);
        QCOMPARE(s.game.figures().webMoney, cardAfter);
        QCOMPARE(s.game.shell().cardOverdrawn, markAfter);
        QCOMPARE(o.hackToolBought[size_t(index)], bought);
        // A bought tool's row is disabled in the browser; a refused one stays enabled.
        QCOMPARE(s.game.browser().hackEnabled(index), !bought);
        // std::max keeps the index valid for document rows (console -1 reads slot 0), and the
        // expectation is false for them because console >= 0 fails.
        QCOMPARE(o.consoleProgram[size_t(std::max(console, 0))], bought && console >= 0);
        // Rows without a document look up an empty name, which must not be found.
        QCOMPARE(s.game.state().computer.documents.contains(document), bought && !document.isEmpty());
        if (bought) {
            // Every tool takes one half-gigabyte and adds 500 to other, so 100 becomes 600.
            QCOMPARE(s.game.figures().discHalves, disc - 1);
            QCOMPARE(s.game.figures().other, qint64(600));
            QCOMPARE(s.shown, QList<WindowId>{WindowId::Install});
            // One hour of download: the progress window shows 60 minutes and the clock goes from
            // 10 to 11.
            QCOMPARE(s.game.session().install.length, QStringLiteral("60 минут"));
            QCOMPARE(s.game.shell().clock.hour, 11);
        } else {
            QCOMPARE(s.fake.boxes.value(0).text,
                     QStringLiteral("Вы не можете это скачать, т.к у вас нет места на винчестере!"));
            QCOMPARE(s.fake.boxes.value(0).title, QStringLiteral("Места нет"));
            QCOMPARE(s.fake.boxes.value(0).style, core::mb::Exclamation);
            // A refused tool takes no space and shows no window.
            QCOMPARE(s.game.figures().discHalves, disc);
            QVERIFY(s.shown.isEmpty());
        }
        VERIFY_NO_SURPRISES(s.fake);
    }

    // Warez: room by the row, the job for the progress window, an online hour first for
    // the long ones, the charge on credit, the online clock running again after.
    void warez_data()
    {
        // Unlike tools, warez rows give the game hours and the online hours spent, and they have
        // no console or document column.
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<qint64>("disc");
        QTest::addColumn<bool>("bought");
        QTest::addColumn<qint64>("cardAfter");
        QTest::addColumn<int>("markAfter");
        QTest::addColumn<int>("hours");   // game hours gone
        QTest::addColumn<int>("online");  // online hours used
        // A free program: an empty card stays at 0 and is not marked.
        QTest::newRow("ICQ free on an empty card") << 0 << qint64(0) << qint64(1) << true << qint64(0) << 0 << 1 << 0;
        // A long download: two halves needed, 0 - 100 = -100 on credit with the mark set, three
        // game hours, one of them online.
        QTest::newRow("reader, 1 GB free, on credit") << 1 << qint64(0) << qint64(2) << true << qint64(-100) << 1 << 3
                                                      << 1;
        QTest::newRow("jokes") << 2 << qint64(1000) << qint64(1) << true << qint64(0) << 0 << 1 << 0;
        // The burner needs two halves and only one is free, so nothing is charged and no time
        // passes.
        QTest::newRow("burner, no room") << 3 << qint64(1500) << qint64(1) << false << qint64(1500) << 0 << 0 << 0;
        // 3500 - 3000 = 500; a short download of one hour.
        QTest::newRow("audio") << 4 << qint64(3500) << qint64(3) << true << qint64(500) << 0 << 1 << 0;
        // Long like the reader: all 5000 is spent, two halves are taken, and three hours pass, one
        // online.
        QTest::newRow("video") << 5 << qint64(5000) << qint64(2) << true << qint64(0) << 0 << 3 << 1;
        QTest::newRow("video, no room") << 5 << qint64(5000) << qint64(1) << false << qint64(5000) << 0 << 0 << 0;
    }
    // Checks charge, mark, clocks and the progress job for a bought row, or the untouched space
    // and figures for a refused one.
    void warez()
    {
        QFETCH(int, index);
        QFETCH(qint64, card);
        QFETCH(qint64, disc);
        QFETCH(bool, bought);
        QFETCH(qint64, cardAfter);
        QFETCH(int, markAfter);
        QFETCH(int, hours);
        QFETCH(int, online);
        Shop s(card, disc);
        // Odd rows are the long downloads: two halves and 1000 MB each; even rows take one half
        // and 500 MB.
        const qint64 need[] = {1, 2, 1, 2, 1, 2};
        const qint64 mb[] = {500, 1000, 500, 1000, 500, 1000};
        if (!bought)
            s.fake.expectBoxes(1);
        Downloads(s.game).buyWarez(index);
        // Warez makes no Command sound, unlike tools.
        QVERIFY(!s.fake.sounds.contains(core::Sound::Command));
        QCOMPARE(s.game.figures().webMoney, cardAfter);
        QCOMPARE(s.game.shell().cardOverdrawn, markAfter);
        QCOMPARE(s.game.state().online.programBought[size_t(index)], bought);
        QCOMPARE(s.game.shell().clock.hour, 10 + hours);
        // Reader row traced: hour 10 + 3 = 13 and oclock 10 - 1 = 9.
        QCOMPARE(s.game.figures().oclock, qint64(10 - online));
        // The online clock runs again, whether the download ran or was refused.
        QVERIFY(s.view().clockTimer);
        if (bought) {
            QCOMPARE(s.shown, QList<WindowId>{WindowId::Install});
            QCOMPARE(s.game.session().install.caption, QStringLiteral("Перекачка файлов"));
            // Downloads that use an online hour run 120 minutes; the others run 60.
            QCOMPARE(s.game.shell().installMinutes, online ? 120 : 60);
            // The job is back at 0 once the window is done; warezJobs reads it while the window is
            // being requested.
            QCOMPARE(s.game.shell().installJob, 0);
        } else {
            QCOMPARE(s.fake.boxes.value(0).title, QStringLiteral("Места нет"));
            QCOMPARE(s.game.figures().discHalves, disc);
            QCOMPARE(s.game.figures().other, qint64(100));
            QVERIFY(s.shown.isEmpty());
        }
        if (bought) {
            // Only bought rows take space and add their megabytes to other.
            QCOMPARE(s.game.figures().discHalves, disc - need[index]);
            QCOMPARE(s.game.figures().other, 100 + mb[index]);
        }
        VERIFY_NO_SURPRISES(s.fake);
    }

    // The job each row hands to the progress window.
    void warezJobs()
    {
        // The job number per warez row, read while the Install window is being requested.
        const int job[] = {1, 3, 31, 2, 35, 4};
        for (int i = 0; i < Downloads::WarezCount; ++i) {
            // The card and space are ample, so every row is bought.
            Shop s(10000, 10);
            int seen = -1;
            // QObject::disconnect() with no arguments drops every connection from the game's
            // signals, so the lambda below is the only handler of windowRequested.
            s.game.disconnect();
            // The lambda captures installJob at the moment the Install window is asked for and
            // marks every request as handled.
            QObject::connect(&s.game, &core::Game::windowRequested, &s.game, [&](WindowId id, bool *handled) {
                if (id == WindowId::Install)
                    seen = s.game.shell().installJob;
                *handled = true;
            });
            Downloads(s.game).buyWarez(i);
            QCOMPARE(seen, job[i]);
        }
    }

    // The last online hour at the start of a long download hangs up: nothing is taken.
    void longDownloadOnTheLastHour_data()
    {
        // The same hang-up is checked for the long warez row 5 and for firmware 2.
        QTest::addColumn<bool>("firmware");
        QTest::newRow("warez") << false;
        QTest::newRow("firmware") << true;
    }
    void longDownloadOnTheLastHour()
    {
        QFETCH(bool, firmware);
        // Only one online hour is left, so a download that needs an online hour starts on the last
        // one.
        Shop s(10000, 10, 1);
        s.fake.expectBoxes(1);
        if (firmware)
            Downloads(s.game).buyFirmware(2);
        else
            Downloads(s.game).buyWarez(5);
        // The browser view is closed: the line was hung up.
        QVERIFY(!s.view().open);
        QCOMPARE(s.fake.boxes.size(), 1);
        // Nothing was charged or taken: card, space, bought flags and job are all untouched.
        QCOMPARE(s.game.figures().webMoney, qint64(10000));
        QCOMPARE(s.game.figures().discHalves, qint64(10));
        QVERIFY(s.shown.isEmpty());
        QVERIFY(!s.game.state().online.programBought[5] && !s.game.state().online.firmwareBought[2]);
        QCOMPARE(s.game.shell().installJob, 0);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // Firmware: never on credit; the price is (index + 1) thousand; two hours of download.
    void firmware_data()
    {
        // Rows check the price (index + 1) * 1000 against the card, with no credit allowed.
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<bool>("bought");
        // 1000 exactly covers firmware 0, leaving 0.
        QTest::newRow("exact money") << 0 << qint64(1000) << true;
        // 2500 - 2000 = 500 left.
        QTest::newRow("standart") << 1 << qint64(2500) << true;
        // One rouble short of 3000: refused.
        QTest::newRow("short") << 2 << qint64(2999) << false;
        // A negative card is refused even for the cheapest firmware.
        QTest::newRow("negative card") << 0 << qint64(-5) << false;
    }
    void firmware()
    {
        QFETCH(int, index);
        QFETCH(qint64, card);
        QFETCH(bool, bought);
        // No free space is given, yet the bought rows succeed, so these firmware purchases take no
        // room test.
        Shop s(card, 0);
        if (!bought)
            s.fake.expectBoxes(1);
        Downloads(s.game).buyFirmware(index);
        QCOMPARE(s.game.state().online.firmwareBought[size_t(index)], bought);
        QCOMPARE(s.game.browser().firmwareEnabled(index), !bought);
        QCOMPARE(s.game.figures().webMoney, bought ? card - (index + 1) * 1000 : card);
        // Bought firmware advances the clock from 10 to 13 and uses one online hour, oclock 10 to
        // 9.
        QCOMPARE(s.game.shell().clock.hour, bought ? 13 : 10);
        QCOMPARE(s.game.figures().oclock, qint64(bought ? 9 : 10));
        // Firmware plays no sound, bought or refused.
        QVERIFY(s.fake.sounds.isEmpty());
        if (!bought) {
            // The refusal box lists all three firmware prices.
            QCOMPARE(s.fake.boxes.value(0).text,
                     QStringLiteral("Прошивки написаны авторами сайта, они стоят денег, которых у вас не хватает на "
                                    "кредитке.\r\n\r\nlucent_st-0.9.2.exe стоит 1000 рублей\r\nstandart-2-1-2.exe "
                                    "стоит 2000 рублей\r\nomni56K.exe стоит 3000 рублей"));
            QCOMPARE(s.fake.boxes.value(0).title, QStringLiteral("Нет денег!"));
            QVERIFY(s.shown.isEmpty());
        } else {
            QCOMPARE(s.game.session().install.length, QStringLiteral("120 минут"));
        }
        VERIFY_NO_SURPRISES(s.fake);
    }

    // Firmware is paid before its first online hour: that hour's day change takes the
    // shop-credit instalment from a card already charged, and the purchase stands.
    void firmwarePaidBeforeTheHourChangesTheDay()
    {
        // The card holds exactly firmware 0's price.
        Shop s(1000, 0);
        // At hour 23 the online hour that follows changes the day.
        s.game.shell().clock.hour = 23;
        // One instalment of 500 falls due at that day change.
        s.game.shell().shopCreditInstalment = 500;
        s.game.shell().shopCreditDays = 1;
        scriptQuietDay(s.fake);
        // A loose allowance for the day change's boxes; there is no VERIFY_NO_SURPRISES in this
        // test.
        s.fake.expectBoxes(10);
        Downloads(s.game).buyFirmware(0);
        // No box may be the no-money one: the firmware was paid before the day change took its
        // instalment.
        for (const ShownBox &b : s.fake.boxes)
            QVERIFY2(b.title != QStringLiteral("Нет денег!"), qPrintable(b.text));
        QVERIFY(s.game.state().online.firmwareBought[0]);
        // 1000 - 1000 for the firmware - 500 instalment = -500.
        QCOMPARE(s.game.figures().webMoney, qint64(-500));
        QVERIFY(s.shown.contains(WindowId::Install));
        QCOMPARE(s.game.shell().installMinutes, 120);
    }

    // An intrusion in that hour empties the card and hangs up: the firmware is not
    // downloaded, and its price comes back.
    void firmwareHourHacked()
    {
        // The card covers any firmware.
        Shop s(10000, 0);
        s.game.shell().clock.month = 5;
        // The intrusion test relies on this single roll, under the month set above.
        s.fake.draws({0.015});
        // Two boxes in order: the intrusion, then the lost connection.
        s.fake.expectBoxes(2);   // the hack, then the lost connection
        Downloads(s.game).buyFirmware(2);
        QCOMPARE(s.fake.boxes.value(0).title, QStringLiteral("Взлом!"));
        QVERIFY(!s.view().open);
        QVERIFY(!s.game.state().online.firmwareBought[2]);
        // The card is emptied, then firmware 2's price of 3000 comes back.
        QCOMPARE(s.game.figures().webMoney, qint64(3000));
        QVERIFY(s.shown.isEmpty());
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A loaded game's shop has nothing picked: the pick and its price were the running
    // game's, and its goods may stand in other rows.
    void shopPickGoesWithALoad()
    {
        // The Saving fixture can save to and load from numbered slots.
        Saving s;
        // The saved goods list differs from the running one, so row 0 names different goods in
        // each.
        s.game.state().online.shopGoods.removeFirst();
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        // The running game gets the full default list back before picking.
        s.game.state().online.shopGoods = core::Online().shopGoods;
        // The pick enables ordering in the running game only.
        NetShop(s.game).select(0);
        QVERIFY(s.game.session().browser.shop.orderEnabled);
        QVERIFY(s.loadFrom(0));
        const core::ShopView &v = s.game.session().browser.shop;
        // After the load, no row is picked, ordering is off and the price label reads zero.
        QCOMPARE(v.goodsRow, -1);
        QVERIFY(!v.orderEnabled);
        QCOMPARE(v.goodsPrice, QStringLiteral("0 рублей стоит"));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // The labels follow the pointer; a purchase takes the row's price whatever they show.
    void priceFromTheRow()
    {
        // 5000 on the card, enough for every purchase below.
        Shop s(5000, 10);
        Downloads d(s.game);
        // Hovering sets the tool labels: price and a text ending in the mail domain.
        d.hoverTool(4);
        QCOMPARE(s.view().shop.toolPrice, QStringLiteral("1000 рублей"));
        QVERIFY(s.view().shop.toolText.endsWith(QStringLiteral("ящиков с доменом ") + core::names::mailDomain()));
        d.hoverWarez(5);
        QCOMPARE(s.view().shop.warezPrice, QStringLiteral("5000 руб."));
        // Tool 6 shows a price of 1000 as well.
        d.hoverTool(6);
        QCOMPARE(s.view().shop.toolPrice, QStringLiteral("1000 рублей"));
        // With nothing under the pointer, the labels read zero and the texts are empty.
        d.hoverNone();
        QCOMPARE(s.view().shop.toolPrice, QStringLiteral("0 рублей"));
        QCOMPARE(s.view().shop.warezPrice, QStringLiteral("0 руб."));
        QVERIFY(s.view().shop.toolText.isEmpty() && s.view().shop.warezText.isEmpty());
        // The labels read zero, yet the reader still costs 100: 5000 becomes 4900.
        d.buyWarez(1);
        QCOMPARE(s.game.figures().webMoney, qint64(4900));
        // 4900 - 1000 = 3900 for tool 4.
        d.buyTool(4);
        QCOMPARE(s.game.figures().webMoney, qint64(3900));
        // Bought once: a second press does nothing.
        d.buyTool(4);
        // The second buyTool(4) leaves the card at 3900.
        QCOMPARE(s.game.figures().webMoney, qint64(3900));
    }

    // The goods: each price label, and each text is the one a delivery knows.
    void goods()
    {
        // The labels carry the verb in singular or plural to match each name.
        const char *prices[] = {"2000 рублей стоит", "300 рублей стоят", "500 рублей стоят", "3000 рублей стоит",
                                "100 рублей стоит", "1000 рублей стоит", "371 рубль стоит", "1000 рублей стоит",
                                "250 рублей стоит", "500 рублей стоят", "500 рублей стоит", "0 рублей стоит",
                                "50 рублей стоит", "300 рублей стоит", "1500 рублей стоит", "50 рублей стоят",
                                "500 рублей стоит", "500 рублей стоят", "500 рублей стоит", "2000 рублей стоят",
                                "500 рублей стоит", "1000 рублей стоит"};
        // The delivery kind Offers assigns to each good, in the same order.
        const int kinds[] = {1, 0, 4, 1, 2, 0, 4, 1, 0, 0, 3, 3, 2, 5, 0, 4, 1, 4, 1, 1, 0, 4};
        for (int i = 0; i < NetShop::GoodsCount; ++i) {
            const QString name = NetShop::goodsName(i);
            QCOMPARE(NetShop::priceText(name), QString::fromUtf8(prices[i]));
            QCOMPARE(core::Offers::deliveryKind(name), kinds[i]);
        }
        // The price is found by name: 371 for this good.
        QCOMPARE(NetShop::price(QStringLiteral("Ну не знаю что ещё придумать")), qint64(371));
        // An unknown name gets an empty label.
        QVERIFY(NetShop::priceText(QStringLiteral("топор")).isEmpty());
    }

    // Orders: the card must hold the price, and 500 more for express; never on credit.
    void order_data()
    {
        // button 0 is express and 1 is ordinary, as the orderNextDay check in order() shows.
        QTest::addColumn<QString>("item");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<qint64>("cardAfter");
        const QString free = QStringLiteral("Халявная реклама");
        const QString dunno = QStringLiteral("Ну не знаю что ещё придумать");
        // A free good by ordinary delivery goes through on an empty card.
        QTest::newRow("free, ordinary, empty card") << free << qint64(0) << 1 << true << qint64(0);
        // A negative card is refused even at price 0.
        QTest::newRow("free, ordinary, negative card") << free << qint64(-1) << 1 << false << qint64(-1);
        // Express alone costs 500: 499 falls short.
        QTest::newRow("free, express, 499") << free << qint64(499) << 0 << false << qint64(499);
        QTest::newRow("free, express, 500") << free << qint64(500) << 0 << true << qint64(0);
        // 371 + 500 = 871 exactly.
        QTest::newRow("express, exact") << dunno << qint64(871) << 0 << true << qint64(0);
        // 1000 - 371 = 629.
        QTest::newRow("ordinary") << dunno << qint64(1000) << 1 << true << qint64(629);
        // 1999 falls short of this good's price.
        QTest::newRow("ordinary, short") << QStringLiteral("Нижнее бельё") << qint64(1999) << 1 << false << qint64(1999);
    }
    void order()
    {
        QFETCH(QString, item);
        QFETCH(qint64, card);
        QFETCH(int, button);
        QFETCH(bool, ordered);
        QFETCH(qint64, cardAfter);
        Shop s(card, 0);
        NetShop shop(s.game);
        // Restock 1 brings in goods not in the starting range, this row's good among them.
        shop.restock(1);
        const int row = int(s.game.state().online.shopGoods.indexOf(item));
        shop.select(row);
        QCOMPARE(s.view().shop.goodsPrice, NetShop::priceText(item));
        QVERIFY(s.view().shop.orderEnabled);
        // A label left behind does not set the price.
        s.view().shop.goodsPrice = QStringLiteral("0 рублей стоит");
        if (!ordered)
            s.fake.expectBoxes(1);
        shop.order(button);
        QCOMPARE(s.game.figures().webMoney, cardAfter);
        QCOMPARE(s.game.shell().orderItem, ordered ? item : QString());
        // An ordered good leaves the range; a refused one stays and ordering stays enabled.
        QCOMPARE(s.game.state().online.shopGoods.contains(item), !ordered);
        QCOMPARE(s.view().shop.orderEnabled, !ordered);
        if (ordered) {
            QCOMPARE(s.game.shell().orderNextDay, button == 1);
            QCOMPARE(s.fake.sounds, QList<core::Sound>{core::Sound::Cash});
        } else {
            QCOMPARE(s.fake.boxes.value(0).title, QStringLiteral("Недостаточно денег!"));
            QVERIFY(s.fake.sounds.isEmpty());
        }
        VERIFY_NO_SURPRISES(s.fake);
    }

    // One order at a time: another choice enables the buttons, but the order is refused
    // until the delivery; express goes out with the next online hour.
    void expressThenNext()
    {
        // 10000 covers the first order with express.
        Shop s(10000, 0);
        NetShop shop(s.game);
        shop.select(0);
        // Row 0 at 2000 plus 500 for express: 10000 becomes 7500.
        shop.order(0);
        QCOMPARE(s.game.figures().webMoney, qint64(7500));
        // The sold good has left, so row 0 now holds the next good, priced 300.
        shop.select(0);
        QVERIFY(s.view().shop.orderEnabled);
        QCOMPARE(s.view().shop.goodsPrice, QStringLiteral("300 рублей стоят"));
        s.fake.expectBoxes(1);
        // A second order while one is outstanding is refused and costs nothing.
        shop.order(1);
        QCOMPARE(s.fake.boxes.value(0).text, QStringLiteral("К сожалению, в данный момент вы не можете это купить!\r\n"
                                                            "Повторите попытку, когда получите уже заказанный товар"));
        QCOMPARE(s.fake.boxes.value(0).title, QStringLiteral("Покупка невозможна!"));
        QCOMPARE(s.fake.boxes.value(0).style, core::mb::Critical);
        QCOMPARE(s.game.figures().webMoney, qint64(7500));
        // The first seven goods less the one sold.
        QCOMPARE(s.game.state().online.shopGoods.size(), 6);
        // The online hour delivers it (to a player without a spouse: no question).
        s.fake.draws({0.5});
        // The online hour's timer delivers the express order and clears orderItem.
        s.game.browser().clockTimerFired();
        QVERIFY(s.game.shell().orderItem.isEmpty());
        QCOMPARE(s.game.shell().strip.text, QStringLiteral("Нафиг мне это нужно? Нужно было жене дарить..."));
        // With the first order delivered, the good still picked at row 0 can be ordered.
        shop.order(1);
        QCOMPARE(s.game.shell().orderItem, QStringLiteral("Носки (5 пар)"));
    }

    // An ordinary order waits through online hours for the day change.
    void ordinaryAtTheDayChange()
    {
        StartedGame g(1);
        g.game.figures().webMoney = 1000;
        NetShop shop(g.game);
        // Row 1, ordinary delivery, is marked for the next day.
        shop.select(1);
        shop.order(1);
        QVERIFY(g.game.shell().orderNextDay);
        g.game.shell().clock.hour = 12;
        scriptQuietHour(g.fake);
        // An online hour passes without delivering it.
        g.game.clock().tick();
        QCOMPARE(g.game.shell().orderItem, QStringLiteral("Носки (5 пар)"));
        // The day change brings it.
        quietDayChange(g.game, g.fake);
        QVERIFY(g.game.shell().orderItem.isEmpty());
    }

    // The range grows twice, each extension once, in its order; sold goods stay away.
    void restocks()
    {
        StartedGame g;
        NetShop shop(g.game);
        // A reference to the live list, so it reflects every later change.
        const QStringList &goods = g.game.state().online.shopGoods;
        QStringList first;
        for (int i = 0; i < 7; ++i)
            first << NetShop::goodsName(i);
        // A started game offers goods 0 to 6.
        QCOMPARE(goods, first);
        g.game.figures().webMoney = 5000;
        shop.select(2);
        // Sells goods 2 so that the restocks can show it does not come back.
        shop.order(1);
        shop.restock(2);
        // The repeated restock(2) adds nothing: nine goods, 13 to 21, appended once.
        shop.restock(2);
        QCOMPARE(goods.size(), 6 + 9);
        QCOMPARE(goods[6], NetShop::goodsName(13));
        QCOMPARE(goods.last(), NetShop::goodsName(21));
        shop.restock(1);
        shop.restock(1);
        // Restock 1 appends goods 7 to 12 once, and restock(3) leaves the list unchanged.
        shop.restock(3);
        QCOMPARE(goods.size(), 6 + 9 + 6);
        QCOMPARE(goods[15], NetShop::goodsName(7));
        QCOMPARE(goods.last(), NetShop::goodsName(12));
        QVERIFY(!goods.contains(NetShop::goodsName(2)));
        // Both extension flags are set.
        QCOMPARE(g.game.state().online.shopRestock, (std::array<bool, 2>{true, true}));
    }

    // What the pages keep goes into the saved record and comes back.
    void savedRecord()
    {
        StartedGame g;
        core::Online &o = g.game.state().online;
        // The list grows to thirteen and the first extension flag is set.
        NetShop(g.game).restock(1);
        o.shopGoods.removeAt(3);
        o.friendTag = QStringLiteral("2");
        o.firmwareBought = {false, true, true};
        const QStringList fields = core::saves::recordFields(g.game);
        // The friend tag is written as it stands.
        QCOMPARE(fields[189], QStringLiteral("2"));
        // Each firmware flag is written as "1" when set and as an empty string when not.
        QCOMPARE(fields.mid(206, 3), (QStringList{QString(), "1", "1"}));
        // This field agrees with the goods count: 7 + 6 - 1 = 12.
        QCOMPARE(fields[278], QStringLiteral("12"));
        core::GameState back;
        // The fields are read back into a fresh state that must match what was saved.
        QVERIFY(core::saves::readRecord(fields, back));
        QCOMPARE(back.online.shopGoods, o.shopGoods);
        // The restock flags are read back as only the first set.
        QCOMPARE(back.online.shopRestock, (std::array<bool, 2>{true, false}));
        QCOMPARE(back.online.friendTag, o.friendTag);
        QCOMPARE(back.online.firmwareBought, o.firmwareBought);
    }
};

// Supplies main, running the TestBuying slots without a GUI application.
QTEST_GUILESS_MAIN(TestBuying)
#include "test_core_buying.moc"
