/*
 * Tests the player's own web site: registering it at the hosting page, uploading it, publishing
 * three sections, buying banners, and the advertiser's mail offer with the contract that follows
 * over the days. Each test builds an OnHost game and drives the Site buttons through act. act
 * clicks, sets how many message boxes the fake platform should expect, and ticks the browser's
 * action until its chat timer stops. The stages must run in the order register, upload, publish;
 * the helpers publish and pick walk through the earlier stages for tests about later ones. Results
 * are read back from the Online state the site writes, and most tests end with VERIFY_NO_SURPRISES
 * on the fake.
 */
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/mail.h"
#include "core/online/site.h"
#include "core/shell/days.h"
#include "core/shell/offers.h"
#include "savinggame.h"
#include "testgame.h"

#include <QTest>

using core::Site;
namespace mb = core::mb;

namespace {

// The letter text used as the banner offer in acceptedOffer and offerAfterTheSiteIsGone; both the
// mail state and the shown letter are set to it.
const QString Offer = QStringLiteral("Здравствуйте! Мы предлагаем вам разместить на своём сайте наш баннер.");

// Maps a section's UTF-8 title to its index by comparing it with each Site::section(i); a title
// that is not in the list gives -1, and pickSections receives that as it is.
int indexOf(const char *section)
{
    for (int i = 0; i < Site::SectionCount; ++i)
        if (Site::section(i) == QString::fromUtf8(section))
            return i;
    return -1;
}

// A game on line at the hosting site with money on the card, which saves and loads.
struct OnHost : Saving {
    OnHost()
    {
        // A modem is set and the card gets 10000. Registration takes 1000 of it, as stagesInOrder
        // shows, and a paid banner takes 1500.
        game.figures().mod = QStringLiteral("U.S. Robotics ADSL");
        game.figures().webMoney = 10000;
        view().open = true;
    }
    core::Online &online() { return game.state().online; }
    core::BrowserView &view() { return game.session().browser; }
    Site site() { return Site(game); }

    void finishAction()
    {
        // Ticks the browser's action while its chat timer runs, capped at 40 ticks so an action
        // that never stops cannot hang the test.
        for (int n = 0; view().chatTimer && n < 40; ++n)
            game.browser().actionTick();
    }
    // Clicks a site button and waits for its action, allowing the boxes it shows.
    void act(void (Site::*click)(int), int index, int boxes = 1)
    {
        (site().*click)(index);
        // The box count is set after the click and before the ticks. Clearing the answers
        // afterwards keeps a leftover answer from reaching the next click.
        fake.expectBoxes(boxes);
        finishAction();
        fake.answers.clear();
    }
    void pick(std::initializer_list<const char *> sections)
    {
        for (const char *s : sections)
            site().pickSections(indexOf(s), true);
    }
    // Registered, uploaded and published with three sections.
    void publish(std::initializer_list<const char *> sections)
    {
        // Registration comes first. siteProgress 5 is the value at which upload succeeds with no
        // box; stagesInOrder shows that 4 gives "Нечего закачивать!". The picked sections are then
        // published.
        act(&Site::clickReg, 0);
        online().siteProgress = 5;
        act(&Site::clickReg, 1, 0);
        pick(sections);
        act(&Site::clickReg, 2);
    }
    QStringList totals() const
    {
        // The three total captions in order: profit, visitors and risk.
        const auto &t = game.state().online.siteTotals;
        return {t[0], t[1], t[2]};
    }
};

} // namespace

class TestSite : public QObject {
    Q_OBJECT
private slots:
    void stagesInOrder()
    {
        OnHost w;
        // A fresh game enables only the registration button.
        QCOMPARE(w.online().siteRegEnabled, (std::array<bool, 3>{true, false, false}));
        // Upload and publish wait for their turn.
        w.site().clickReg(1);
        w.site().clickReg(2);
        QVERIFY(!w.view().chatTimer);

        // bannersBought is preset to 3 to show that registration resets the banner count to 0.
        w.online().bannersBought = 3;
        w.act(&Site::clickReg, 0);
        QCOMPARE(w.fake.boxes.last().text, QStringLiteral("Ваш сайт успешно зарегистрирован!\r\nАдрес сайта выбран ")
                                               + core::names::ownSite());
        // 10000 - 1000 = 9000: registration charges 1000.
        QCOMPARE(w.game.figures().webMoney, qint64(9000));
        QCOMPARE(w.online().bannersBought, 0);
        QVERIFY(w.online().addresses.contains(core::names::ownSiteAdmin()));
        QCOMPARE(w.online().siteRegEnabled, (std::array<bool, 3>{false, true, false}));

        // No layout yet: nothing to upload.
        w.online().siteProgress = 4;
        w.act(&Site::clickReg, 1);
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Нечего закачивать!"));
        // The section list stays off until an upload succeeds.
        QVERIFY(!w.site().sectionsEnabled());
        w.online().siteProgress = 5;
        w.act(&Site::clickReg, 1, 0);
        QCOMPARE(w.online().siteRegEnabled, (std::array<bool, 3>{false, false, true}));
        QVERIFY(w.site().sectionsEnabled());
        // The site is uploaded but not published, so it is not running yet.
        QVERIFY(!w.online().siteRunning());
        VERIFY_NO_SURPRISES(w.fake);
    }

    // The card pays at the check, once: the online clock, turned away while the success box
    // is open, steals after it, and the registration completes.
    void registrationPaidBeforeItsBox()
    {
        OnHost w;
        w.view().clockTimer = true;
        w.game.shell().clock.month = 6;
        const int hour = w.game.shell().clock.hour;
        // The hook fires the clock timer once while the success box is up, then removes itself so
        // that later boxes show plainly.
        w.fake.duringBox = [&w] {
            w.fake.duringBox = nullptr;
            w.game.browser().clockTimerFired();
        };
        w.act(&Site::clickReg, 0);
        VERIFY_NO_SURPRISES(w.fake);
        // The hour has not moved, so the clock tick that came during the box was turned away.
        QCOMPARE(w.game.shell().clock.hour, hour);
        QCOMPARE(w.fake.boxes.size(), 1);
        QCOMPARE(w.fake.boxes.first().title, QStringLiteral("Удачно"));
        w.fake.draws({0.01});   // an intrusion: the card emptied, the line dropped
        w.fake.expectBoxes(2);
        // The clock fires again after the box and runs the steal. The card drops to 0, but the
        // registration bought before it stays, with the admin address and the upload button.
        w.game.browser().clockTimerFired();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.fake.boxes[1].title, QStringLiteral("Взлом!"));
        QCOMPARE(w.game.figures().webMoney, qint64(0));
        QVERIFY(w.online().addresses.contains(core::names::ownSiteAdmin()));
        QCOMPARE(w.online().siteRegEnabled, (std::array<bool, 3>{false, true, false}));
    }

    void registerWithoutMoney()
    {
        OnHost w;
        // 999 is one short of the 1000 fee.
        w.game.figures().webMoney = 999;
        w.online().bannersBought = 4;
        w.act(&Site::clickReg, 0);
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Не хватает денег!"));
        QCOMPARE(w.game.figures().webMoney, qint64(999));
        // The banner count is reset even when the registration is refused.
        QCOMPARE(w.online().bannersBought, 0);
        QCOMPARE(w.online().siteRegEnabled, (std::array<bool, 3>{true, false, false}));
    }

    // Published sums: each slot shows its section's figures, the totals the whole site's.
    void publishedSums_data()
    {
        // Each slot's profit is five roubles per visitor and its risk a quarter of its visitors,
        // cut to a whole number. For example, 10 visitors give 50 and 10 / 4 = 2%; the 610
        // visitors of "the big ones" give 3050 and 152% from 152.5.
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QStringList>("slot0");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("a small site, one section losing")
            << QStringList{"Новостная лента", "Чат, форум", "Электронные учебники"}
            << QStringList{"Новостная лента", "Прибыль: 50 руб/день", "Посещаемость: 10 чел./день", "Риск: 2%"}
            << QStringList{"Общая прибыль: 0 руб/день", "Общая посещаемость: 0 чел./день", "Общий риск: 0%"};
        // The losing section comes first in the list: the sum of the three counts, not a
        // total held at 0 on the way.
        QTest::newRow("losing first")
            << QStringList{"Электронные учебники", "Раздел 'Ссылки'", "Куча демок"}
            << QStringList{"Электронные учебники", "Прибыль: -100 руб/день", "Посещаемость: -20 чел./день", "Риск: -5%"}
            << QStringList{"Общая прибыль: 0 руб/день", "Общая посещаемость: 0 чел./день", "Общий риск: 0%"};
        QTest::newRow("the big ones")
            << QStringList{"Рассылка спама", "Платная порнуха", "Баннерообменка"}
            << QStringList{"Платная порнуха", "Прибыль: 1400 руб/день", "Посещаемость: 280 чел./день", "Риск: 70%"}
            << QStringList{"Общая прибыль: 3050 руб/день", "Общая посещаемость: 610 чел./день", "Общий риск: 152%"};
    }
    void publishedSums()
    {
        QFETCH(QStringList, sections);
        QFETCH(QStringList, slot0);
        QFETCH(QStringList, totals);
        OnHost w;
        // The same three stages as publish, spelled out so that the sections come from the data
        // row.
        w.act(&Site::clickReg, 0);
        w.online().siteProgress = 5;
        w.act(&Site::clickReg, 1, 0);
        for (const QString &s : sections)
            w.site().pickSections(indexOf(s.toUtf8().constData()), true);
        w.act(&Site::clickReg, 2);
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Файлы залиты"));
        // Slot 0 is compared in full, label and three figures. In the third row it is not the
        // first section listed.
        const auto &f = w.online().siteFigures[0];
        QCOMPARE((QStringList{w.online().siteSection[0], f[0], f[1], f[2]}), slot0);
        QCOMPARE(w.totals(), totals);
        QVERIFY(w.online().siteRunning());
    }

    void publishNeedsExactlyThree()
    {
        OnHost w;
        w.act(&Site::clickReg, 0);
        w.online().siteProgress = 5;
        w.act(&Site::clickReg, 1, 0);
        // With only two sections picked, publishing is refused with the exactly-three text.
        w.pick({"Коллекция вирей", "Самописные вири"});
        w.act(&Site::clickReg, 2);
        QCOMPARE(w.fake.boxes.last().text, QStringLiteral("Вы должны выбрать ровно три элемента из списка!"));
        // Two more make four: refused with "Нет", and there are still no visitors.
        w.pick({"Платный троян", "Куча демок"});
        w.act(&Site::clickReg, 2);
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Нет"));
        QCOMPARE(w.online().siteVisitors, qint64(0));
        // Unpicking one leaves three, and publishing then brings 140 visitors.
        w.site().pickSections(indexOf("Куча демок"), false);
        w.act(&Site::clickReg, 2);
        QCOMPARE(w.online().siteVisitors, qint64(140));
        QVERIFY(w.online().siteRunning());
        VERIFY_NO_SURPRISES(w.fake);
    }

    // The banner's gain by the text of the draw.
    void gainBands_data()
    {
        // Draws up to 0.2 inclusive give 10, anything above gives 15, 0.55 gives 20, 0.61 gives 25
        // and 0.99 gives 30. A draw of 0.00001, whose text is in exponent form, falls in the 35
        // band and not with 0.
        QTest::addColumn<double>("draw");
        QTest::addColumn<qint64>("gain");
        QTest::newRow("0") << 0.0 << qint64(10);
        QTest::newRow("0.2, shared bound") << 0.2 << qint64(10);
        QTest::newRow("0.2000001") << 0.2000001 << qint64(15);
        QTest::newRow("0.4") << 0.4 << qint64(15);
        QTest::newRow("0.55") << 0.55 << qint64(20);
        QTest::newRow("0.61") << 0.61 << qint64(25);
        QTest::newRow("0.99") << 0.99 << qint64(30);
        QTest::newRow("exponent form") << 0.00001 << qint64(35);
    }
    void gainBands()
    {
        QFETCH(double, draw);
        QFETCH(qint64, gain);
        QCOMPARE(Site::bannerGain(draw), gain);
    }

    void bannerRaisesItsSlot()
    {
        OnHost w;
        w.publish({"Самописные вири", "Платный троян", "Халява и спонсоры"});   // 40, 80, 40
        const qint64 card = w.game.figures().webMoney;
        w.fake.draws({0.7});   // 25
        w.act(&Site::clickBanner, 1);
        VERIFY_NO_SURPRISES(w.fake);
        // A paid banner costs 1500.
        QCOMPARE(w.game.figures().webMoney, card - 1500);
        // Slot 1 had 80 visitors. 80 + 25 = 105, so profit is 105 × 5 = 525 and risk is 105 / 4 =
        // 26.
        const auto &f = w.online().siteFigures[1];
        QCOMPARE((QStringList{f[0], f[1], f[2]}),
                 (QStringList{"Прибыль: 525 руб/день", "Посещаемость: 105 чел./день", "Риск: 26%"}));
        // The total risk adds the two quarters: 160 / 4 + 25 / 4.
        QCOMPARE(w.totals(), (QStringList{"Общая прибыль: 925 руб/день", "Общая посещаемость: 185 чел./день",
                                          "Общий риск: 46%"}));
        // The 160 published visitors plus the banner's 25 give 185.
        QCOMPARE(w.online().siteVisitors, qint64(185));
        // The box reports the 25 gained, 25 / 4 = 6% more risk and 25 × 5 = 125 more profit.
        QCOMPARE(w.fake.boxes.last().text,
                 QStringLiteral("Благодаря тому, что крупный сервер показал вашу бесячую рекламу 10000 раз:\r\n\r\n"
                                "Посещаемость повысилась на 25 человек в день\r\nСоответсвенно и риск повысился на "
                                "6%\r\nА прибыль возросла на 125 рублей в день"));
    }

    // Every click counts, paid or not: the fifth closes the sale in the click itself, and the
    // count comes back with a saved game.
    void fifthClickClosesTheSale()
    {
        OnHost w;
        w.publish({"Самописные вири", "Платный троян", "Халява и спонсоры"});
        // 1499 is one short of the 1500 price, so every click is refused and still counted.
        w.game.figures().webMoney = 1499;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w.online().bannerBuyEnabled, (std::array<bool, 3>{true, true, true}));
            w.act(&Site::clickBanner, i % 3);
            QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Не хватает денег!"));
        }
        QCOMPARE(w.online().bannersBought, 4);
        // The fifth click is checked before finishAction: the count of 5 and the closed buttons
        // come from the click itself, and the refusal box comes from the action after it.
        w.site().clickBanner(1);
        QCOMPARE(w.online().bannersBought, 5);
        QCOMPARE(w.online().bannerBuyEnabled, (std::array<bool, 3>{false, false, false}));
        w.fake.expectBoxes(1);
        w.finishAction();
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Не хватает денег!"));
        // A click on a closed button does nothing.
        w.game.figures().webMoney = 100000;
        w.site().clickBanner(0);
        QVERIFY(!w.view().chatTimer);
        QCOMPARE(w.online().bannersBought, 5);
        // Still the 160 of the published sections: the closed button added nothing.
        QCOMPARE(w.online().siteVisitors, qint64(160));
        VERIFY_NO_SURPRISES(w.fake);

        // Save, spoil both fields, then load: the count and the closed buttons both come back from
        // the saved game.
        QVERIFY(w.saveAs(0, QStringLiteral("Сайт")));
        w.online().bannersBought = 0;
        w.online().bannerBuyEnabled = {true, true, true};
        QVERIFY(w.loadFrom(0));
        QCOMPARE(w.online().bannersBought, 5);
        QCOMPARE(w.online().bannerBuyEnabled, (std::array<bool, 3>{false, false, false}));
    }

    // Paid banners count the same: the fifth paid click closes the sale before it is paid.
    void fivePaidBanners()
    {
        OnHost w;
        w.publish({"Самописные вири", "Платный троян", "Халява и спонсоры"});
        w.game.figures().webMoney = 100000;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(w.online().bannerBuyEnabled, (std::array<bool, 3>{true, true, true}));
            // A draw of 0.1 gives a gain of 10 on each of the five clicks.
            w.fake.draws({0.1});
            w.act(&Site::clickBanner, i % 3);
        }
        QCOMPARE(w.online().bannersBought, 5);
        QCOMPARE(w.online().bannerBuyEnabled, (std::array<bool, 3>{false, false, false}));
        // Five gains of 10 on top of the published 160.
        QCOMPARE(w.online().siteVisitors, qint64(160 + 50));
        VERIFY_NO_SURPRISES(w.fake);
    }

    // A banner bought before the slot has a section starts from nothing.
    void bannerOnAnEmptySlot()
    {
        OnHost w;
        // The site is only registered: nothing has been uploaded or published.
        w.act(&Site::clickReg, 0);
        // 0.3 gives 15, so profit is 15 × 5 = 75 and risk is 15 / 4 = 3 in the empty slot.
        w.fake.draws({0.3});
        w.act(&Site::clickBanner, 2);
        const auto &f = w.online().siteFigures[2];
        QCOMPARE((QStringList{f[0], f[1], f[2]}),
                 (QStringList{"Прибыль: 75 руб/день", "Посещаемость: 15 чел./день", "Риск: 3%"}));
        VERIFY_NO_SURPRISES(w.fake);
    }

    // The offer answered Yes: the advertiser by the draw, 80 visitors fewer, never below 0.
    void acceptedOffer_data()
    {
        QTest::addColumn<qint64>("visitors");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<qint64>("left");
        // Visitors left is the start minus 80, held at 0: 80 gives 0, 81 gives 1 and 200 gives
        // 120. The tag follows the draw: 0.7 still gives "1", while 0.71 and a draw of 0 both give
        // "2".
        QTest::newRow("80 visitors") << qint64(80) << 0.4 << "0" << qint64(0);
        QTest::newRow("81 visitors") << qint64(81) << 0.41 << "1" << qint64(1);
        QTest::newRow("0.7") << qint64(200) << 0.7 << "1" << qint64(120);
        QTest::newRow("above 0.7") << qint64(200) << 0.71 << "2" << qint64(120);
        QTest::newRow("a draw of 0") << qint64(200) << 0.0 << "2" << qint64(120);
    }
    void acceptedOffer()
    {
        QFETCH(qint64, visitors);
        QFETCH(double, draw);
        QFETCH(QString, tag);
        QFETCH(qint64, left);
        OnHost w;
        core::Online &o = w.online();
        // All registration buttons off stands for a site already registered;
        // offerAfterTheSiteIsGone leaves the first one on.
        o.siteRegEnabled = {false, false, false};
        o.siteVisitors = visitors;
        o.mailLogin = QStringLiteral("vasya");
        o.mailLetter = Offer;
        w.view().mailBox = core::BrowserView::Box::Own;
        w.view().mailShown = Offer;
        w.fake.answer(mb::AnswerYes);
        core::Mail(w.game).reply();
        // The draw is queued only after reply returns, for the ticks of finishAction.
        w.fake.draws({draw});
        w.finishAction();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(o.bannerTag, tag);
        QCOMPARE(o.siteVisitors, left);
        // The visitors total caption follows the drop.
        QCOMPARE(w.totals()[1], QStringLiteral("Общая посещаемость: ") + QString::number(left) + QStringLiteral(" чел./день"));
        // Once answered, the letter is cleared and the mailbox closes.
        QCOMPARE(o.mailLetter, QString());
        QCOMPARE(int(w.view().mailBox), int(core::BrowserView::Box::None));
    }

    // The contract through the days: the banner's income every day, the advertiser's end
    // giving the visitors back; a site closed or deleted ends it with no visitors.
    void contractThroughTheDays()
    {
        OnHost w;
        core::Online &o = w.online();
        o.siteRegEnabled = {false, false, false};
        o.siteVisitors = 100;
        // 100 visitors under a contract with tag "0", and an empty card.
        o.bannerTag = QStringLiteral("0");
        w.game.figures().webMoney = 0;
        // Hour 24 lets dayChange run. The blocked fake makes the news come as boxes, hence the ten
        // expected.
        w.game.shell().clock.hour = 24;
        core::Figures &f = w.game.figures();
        f.eat = f.ok = f.sex = 100;
        w.fake.blocked = true;
        // Site income 30, the advertiser of the day, no fine.
        w.fake.draws({0.1, 0.9, 0.5, 0.9});
        w.fake.expectBoxes(10);
        QVERIFY(w.game.days().dayChange());
        w.fake.answers.clear();
        // 100 × 5 + 30 + 100 × 2 - 500 = 230 on a card that started at 0.
        QCOMPARE(w.game.figures().webMoney, qint64(100 * 5 + 30 + 100 * 2 - 500));
        QCOMPARE(o.bannerCaption, QStringLiteral(" Купи дребедень"));
        // The advertiser leaves.
        w.fake.draws({0.9, 0.9, 0.0, 0.9});
        w.fake.expectBoxes(5);
        w.game.offers().hourly();
        w.fake.answers.clear();
        QCOMPARE(o.bannerTag, QString());
        // The 80 visitors taken by the contract come back: 100 + 80 = 180.
        QCOMPARE(o.siteVisitors, qint64(180));
        VERIFY_NO_SURPRISES(w.fake);
    }

    void closedSiteEndsTheContract()
    {
        OnHost w;
        core::Online &o = w.online();
        o.siteRegEnabled = {false, false, false};
        o.siteVisitors = 244;   // risk 61: the hosting closes it
        o.bannerTag = QStringLiteral("2");
        w.game.shell().clock.hour = 24;
        core::Figures &f = w.game.figures();
        f.eat = f.ok = f.sex = 100;
        w.fake.blocked = true;
        // Site income, the advertiser of the day, then the fine that closes the site.
        w.fake.draws({0.1, 0.9, 0.5, 0.1});
        w.fake.expectBoxes(10);
        // After the fine, the tag, the visitors and the running site are all gone.
        QVERIFY(w.game.days().dayChange());
        w.fake.answers.clear();
        QCOMPARE(o.bannerTag, QString());
        QCOMPARE(o.siteVisitors, qint64(0));
        QVERIFY(!o.siteRunning());
        // The advertiser cannot end a contract that is gone: the hour brings nothing.
        w.fake.draws({0.9, 0.9, 0.0, 0.9});
        w.game.offers().hourly();
        QCOMPARE(o.siteVisitors, qint64(0));
        VERIFY_NO_SURPRISES(w.fake);
    }

    void deleteAndRegisterAgain()
    {
        OnHost w;
        core::Online &o = w.online();
        w.publish({"Самописные вири", "Платный троян", "Халява и спонсоры"});
        o.bannerTag = QStringLiteral("1");
        o.bannersBought = 5;
        o.bannerBuyEnabled = {false, false, false};
        // Answering No keeps the site running.
        w.fake.answer(mb::AnswerNo);
        w.site().deleteSite();
        QVERIFY(o.siteRunning());
        w.fake.answer(mb::AnswerYes);
        w.site().deleteSite();
        QCOMPARE(w.fake.boxes.last().text, QStringLiteral("Вы всерьёз хотите забить на сайт?"));
        // Yes removes the visitors, the tag and the admin address. It also sends the browser back
        // to the hosting address, with its progress timer on and the address bar off.
        QCOMPARE(o.siteVisitors, qint64(0));
        QCOMPARE(o.bannerTag, QString());
        QVERIFY(!o.addresses.contains(core::names::ownSiteAdmin()));
        QCOMPARE(w.view().address, core::names::hostingAddress());
        QVERIFY(w.view().progressTimer && !w.view().addressEnabled);
        // The section labels keep their texts.
        QCOMPARE(o.siteSection[0], QStringLiteral("Самописные вири"));

        const qint64 card = w.game.figures().webMoney;
        // Registering again charges 1000 and reopens the banner sale: the count is 0 and all three
        // buy buttons are on.
        w.act(&Site::clickReg, 0);
        QCOMPARE(w.game.figures().webMoney, card - 1000);
        QCOMPARE(o.bannersBought, 0);
        QCOMPARE(o.bannerBuyEnabled, (std::array<bool, 3>{true, true, true}));
        VERIFY_NO_SURPRISES(w.fake);
    }

    // An offer answered after the site is gone starts no contract.
    void offerAfterTheSiteIsGone()
    {
        OnHost w;
        core::Online &o = w.online();
        // Registration is still enabled, so there is no site for the offer to advertise on.
        o.siteRegEnabled = {true, false, false};
        o.mailLogin = QStringLiteral("vasya");
        o.mailLetter = Offer;
        w.view().mailBox = core::BrowserView::Box::Own;
        w.view().mailShown = Offer;
        w.fake.answer(mb::AnswerYes);
        core::Mail(w.game).reply();
        w.finishAction();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(o.bannerTag, QString());
        QCOMPARE(o.mailLetter, QString());
    }
};

QTEST_GUILESS_MAIN(TestSite)
#include "test_core_site.moc"
