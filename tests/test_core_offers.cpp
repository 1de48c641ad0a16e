/*
 * Checks the hourly offers of core::Game: the online-shop delivery, side jobs, an anonymous
 * letter, banner contracts and offers, book reading, and one whole clock tick. Most tests run
 * their setup inside capture, which hands the lambda a Game and a FakePlatform and returns a
 * Posted record of news, boxes and surprises. The fake's draws queue supplies random numbers in
 * the order the code takes them, so each row spells out every draw the hour uses. newsLine turns a
 * Posted item into one "height|icon|text" string, so a single comparison covers all three.
 */
#include "core/shell/clock.h"
#include "core/shell/events.h"
#include "core/game.h"
#include "core/shell/offers.h"
#include "fakeplatform.h"
#include "posted.h"

#include <QTest>

using core::Game;
namespace mb = core::mb;

namespace {

// Side-job caption while a search runs. OfferWaits is the caption while an offer waits, and Idle
// the caption when no search is on.
const QString Searching = QStringLiteral("Ищите халтуру");
const QString OfferWaits = QStringLiteral("Выполнять");
const QString Idle = QStringLiteral("Начать поиск");
// The news line, already in newsLine form, for a new letter in the mailbox. drawsOfAnHourInOrder
// cuts off its first six characters to get the bare text.
const QString CheckMail =
    QStringLiteral("50|64|Вы вдруг почему-то подумали, что неплохо бы было почту проверить!");
// The letter that the anonymous-letter event puts in the mailbox.
const QString Pentagon =
    QStringLiteral("Привет. Данные о Пентагоне в формате Doc в аттаче. Анонимный друг.");
// The letter that the banner-offer event puts in the mailbox.
const QString BannerOffer = QStringLiteral(
    "Здравствуйте! Мы предлагаем вам разместить на своём сайте наш баннер. Если вы согласитесь, "
    "мы будем переводить вам каждый день на кредитную карту определённую сумму денег (ваша "
    "посещаемость, умноженная в два раза). Надеемся на сотрудничество! Представитель "
    "баннерообменной сети 'Жирный олень' Ziririrez Ivud.");
// The five side-job texts. sideJob expects Job::hal to hold the one whose offer number, 0 to 4, it
// names.
const QStringList Offers = {
    QStringLiteral("Вам предложили партию пиратских дисков. И вы уже нашли покупателя, которому "
                   "можно их впарить. С этой сделки вы сможете получить в 5000 руб., но можете и "
                   "потерять деньги, если вас поймают, конечно, если вы сам не мент!"),
    QStringLiteral("Вам предложили сделать кряк для одной программы. Вы не уверены в своих силах, "
                   "т.к не специализируетесь на взломе ПО. Если вам это удастся, пираты вам "
                   "заплатят в 3000 руб., но в случае неудачи придётся платить вам."),
    QStringLiteral("Один человек попросил вас написать небольшого червя, заражающего компы через "
                   "известные уязвимости. В награду он обещал много денег, но, если вы сам не мент, "
                   "то будьте осторожны."),
    QStringLiteral("Один богатый чёрт попросил вас написать лично для него прошивку под его сотовый "
                   "телефон, чтобы отличаться от других. Вы можете получить за это 7000 рублей, но "
                   "если прошивка не удастся, придётся покупать ему новый телефон!"),
    QStringLiteral("Вас попросили замодить один корпус: разукрасить, вырезать окно и подсветить как "
                   "только можно. Вы когда-то делали себе на корпусе что-то подобное, но это было "
                   "давно. Если не получится, придётся покупать новый корпус."),
};

// Missing news gives an empty string, so rows expecting no news compare against QString().
QString newsLine(const Posted &p)
{
    return p.news.isEmpty() ? QString()
                            : QStringLiteral("%1|%2|%3").arg(p.height).arg(p.icon).arg(p.news);
}

// Draws of an hour in which neither the side job nor the banner comes.
void quietHour(FakePlatform &fake) { fake.draws({0.99, 0.99, 0.99, 0.99}); }

} // namespace

class TestOffers : public QObject {
    Q_OBJECT
private slots:
    // --- Delivery ----------------------------------------------------------------------------

    void deliveryOnTheEasiestLevelAsksNothing_data()
    {
        // On level 1 the item is never offered to the spouse, and one draw decides the outcome
        // from mood 60. Above 0.5 mood rises to 100; 0.5 or below drops it to 20.
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("mood");
        QTest::addColumn<QString>("news");
        QTest::newRow("good") << 0.5000001 << 100
            << "50|64|Ваше настроение повысилось до 100% от такой хорошей покупки в интернет-магазине";
        QTest::newRow("bad at 0.5") << 0.5 << 20
            << "50|64|Ваше настроение резко упало от такой некачественной покупки в интернет-магазине";
    }
    void deliveryOnTheEasiestLevelAsksNothing()
    {
        QFETCH(double, r);
        QFETCH(int, mood);
        QFETCH(QString, news);
        int gotMood = -1;
        QString left = QStringLiteral("?");
        // Results are copied into locals inside the lambda, the only place where the Game is
        // reached.
        const Posted p = capture([&](Game &game, FakePlatform &fake) {
            game.shell().settings.difficulty = 1;
            game.figures().ok = 60;
            game.figures().wife = QStringLiteral("50");
            game.shell().orderItem = QStringLiteral("Нижнее бельё");
            fake.draws({r});
            game.offers().dostavka();
            gotMood = game.figures().ok;
            left = game.shell().orderItem;
        });
        QVERIFY(p.surprises.isEmpty());
        QVERIFY(p.boxes.isEmpty());
        QCOMPARE(gotMood, mood);
        QCOMPARE(newsLine(p), news);
        // The order is expected to be cleared whatever the outcome.
        QCOMPARE(left, QString());
    }

    // Kinds of items, given to the spouse (Yes) or kept (No); no answer: nobody is asked.
    void delivery_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("wife");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("mood");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("expMood");
        QTest::addColumn<QString>("expWife");
        QTest::addColumn<QString>("news");
        // The fake's answer codes. A row with answer 0 queues no answer and expects no question
        // box, as with no spouse ("-") below.
        const int yes = mb::AnswerYes;
        const int no = mb::AnswerNo;
        auto row = [](const char *name, int level, const char *item, const char *wife, int answer,
                      int mood, double r, int expMood, const char *expWife, const QString &news) {
            QTest::newRow(name) << level << QString::fromUtf8(item) << QString::fromUtf8(wife)
                                << answer << mood << r << expMood << QString::fromUtf8(expWife)
                                << news;
        };
        // cool is completed per row with the mood gain, which equals the draw in percent. For
        // example, socks kept at 0.45 raise mood from 50 to 95, and the news ends with 45%.
        const QString cool = QStringLiteral("50|16|Да, классная вещь! Ваше настроение поднялось на ");
        const QString liked = QStringLiteral(
            "50|64|Жене очень понравился ваш подарок. Ваши отношения подняты на 30%");
        const QString useless = QStringLiteral("50|16|Нафиг мне это нужно? Нужно было жене дарить...");
        const QString disliked = QStringLiteral(
            "50|16|Жене не понравился ваш подарок. Ваши отношения упали на 40%");
        const QString junk = QStringLiteral("25|16|У вас упало настроение от такого говна на 40%");
        const QString both = QStringLiteral("50|64|Вам обоим понравилась эта вещь! Ваше настроение и "
                                            "отношение с женой повысилось на 30%");
        row("socks given", 2, "Носки (5 пар)", "50", yes, 50, 0.45, 50, "50",
            QStringLiteral("50|16|Жена не оценила ваш подарок. Она сказала, что это больше "
                           "подойдёт вам."));
        row("socks kept", 2, "Носки (5 пар)", "50", no, 50, 0.45, 95, "50", cool + "45%");
        // Mood is capped at 100: 80 + 45 gives 100, while the news still reports 45%.
        row("watch kept up to 100", 2, "Ультрамодные часы", "50", no, 80, 0.45, 100, "50",
            cool + "45%");
        // An item found in no list behaves like socks: 10 + 50 = 60.
        row("unknown item kept as kind 0", 2, "Плюшевый медведь", "50", no, 10, 0.5, 60, "50",
            cool + "50%");
        // A liked gift adds 30 to the spouse, capped at 100: 90 becomes 100.
        row("roses given at 90, hardest level", 3, "Букет красных роз", "90", yes, 50, 0.3, 50,
            "100", liked);
        // A draw of 0.29 still counts as a 30 rise, so 10 becomes 40.
        row("small draw counts 30", 2, "Косметика хорошая", "10", yes, 50, 0.29, 50, "40", liked);
        row("perfume kept", 2, "Духи французские", "50", no, 50, 0.5, 50, "50", useless);
        row("paper given", 2, "Отличная туалетная бумага", "50", yes, 50, 0.5, 50, "50",
            QStringLiteral("25|16|Жена не оценила ваш подарок"));
        row("shampoo kept", 2, "Скидка на покупку шампуней", "50", no, 50, 0.5, 50, "50",
            QStringLiteral("25|16|Вы не оценили собственный подарок =)"));
        // A disliked gift takes 40 from the spouse, not going below 0: 20 becomes 0 and 90 becomes
        // 50.
        row("junk given at 20", 2, "Китайское говно", "20", yes, 50, 0.4, 50, "0", disliked);
        row("junk given at 90", 2, "Халявная реклама", "90", yes, 50, 0.4, 50, "50", disliked);
        // Kept junk leaves mood at 10 from 35. From 80 it drops 40 to 40, on level 3 as well.
        row("junk kept at 35", 2, "Китайское говно", "50", no, 35, 0.4, 10, "50", junk);
        row("junk kept at 80, hardest level", 3, "Китайское говно", "50", no, 80, 0.4, 40, "50",
            junk);
        // Items both like add 30 to mood and to the spouse, whether given or kept: 60 to 90 and 50
        // to 80.
        row("chest given", 2, "Вместительный сундук", "50", yes, 60, 0.3, 90, "80", both);
        row("glasses kept", 2, "Солнечные очки", "50", no, 60, 0.3, 90, "80", both);
        // An axe at draw 0.99 changes nothing and posts no news.
        row("axe", 2, "Топор", "50", yes, 50, 0.99, 50, "50", QString());
        // Without a spouse nobody is asked. Roses then count as kept and are useless, the chest
        // still lifts mood 60 to 90, and the spouse stays "-".
        row("roses without a spouse", 2, "Букет красных роз", "-", 0, 50, 0.3, 50, "-", useless);
        row("chest without a spouse", 2, "Вместительный сундук", "-", 0, 60, 0.3, 90, "-", both);
        row("junk without a spouse", 2, "Китайское говно", "-", 0, 80, 0.4, 40, "-", junk);
    }
    void delivery()
    {
        QFETCH(int, level);
        QFETCH(QString, item);
        QFETCH(QString, wife);
        QFETCH(int, answer);
        QFETCH(int, mood);
        QFETCH(double, r);
        QFETCH(int, expMood);
        QFETCH(QString, expWife);
        QFETCH(QString, news);
        int gotMood = -1;
        QString gotWife;
        QString left = QStringLiteral("?");
        const Posted p = capture([&](Game &game, FakePlatform &fake) {
            game.shell().settings.difficulty = level;
            game.figures().ok = mood;
            game.figures().wife = wife;
            game.shell().orderItem = item;
            if (answer)
                fake.answer(answer);
            fake.draws({r});
            game.offers().dostavka();
            gotMood = game.figures().ok;
            gotWife = game.figures().wife;
            left = game.shell().orderItem;
        });
        // Any surprises from the fake are joined into the failure message.
        QVERIFY2(p.surprises.isEmpty(), qPrintable(p.surprises.join(QLatin1String("; "))));
        // A question box is recorded as "title|icon|text" and is expected only when an answer was
        // queued.
        const QStringList question = {
            QStringLiteral("Подарить?|36|Вам доставили ваш заказ из онлайн-магазина - ") + item
            + QStringLiteral("\r\n\r\nВы можете оставить это себе. Или всё-таки хотите подарить жене?")};
        QCOMPARE(p.boxes, answer ? question : QStringList());
        QCOMPARE(gotMood, expMood);
        QCOMPARE(gotWife, expWife);
        QCOMPARE(newsLine(p), news);
        QCOMPARE(left, QString());
    }

    // --- Side jobs ---------------------------------------------------------------------------

    void sideJob_data()
    {
        // Each row sets the caption and the draws of one hour. Levels 1 and 2 find a job when r1
        // is at most 0.01; level 3 looks only at r2, with a limit of 0.005. A found job then takes
        // a pick draw, which chooses the offer in fifths.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("pick");   // -1: no pick is drawn
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<QString>("expCaption");
        QTest::addColumn<int>("offer");     // -1: no offer
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("news");
        const QString found = QStringLiteral("25|64|Вы нашли халтуру!");
        const QString notFound = QStringLiteral("25|16|Вы не нашли халтуры, ищите лучше");
        auto row = [](const char *name, int level, const QString &caption, double r1, double r2,
                      double pick, QList<int> done, const QString &expCaption, int offer,
                      bool enabled, const QString &news) {
            QTest::newRow(name) << level << caption << r1 << r2 << pick << done << expCaption << offer
                                << enabled << news;
        };
        // r1 = 0.01 exactly still finds on level 1, and pick 0.1 lies in the first fifth, so offer
        // 0.
        row("level 1 finds at 0.01", 1, Searching, 0.01, 0.9, 0.1, {}, OfferWaits, 0, true, found);
        row("level 1 misses above 0.01", 1, Searching, 0.0100001, 0.0, -1, {}, Searching, -1, false, "");
        row("level 2 finds", 2, Searching, 0.0, 0.9, 0.2, {}, OfferWaits, 0, true, found);
        // Level 3 ignores r1 = 0.9 and finds by r2. Pick 0.2000001 lies just past the first fifth,
        // so offer 1.
        row("level 3 goes by the second draw", 3, Searching, 0.9, 0.005, 0.2000001, {}, OfferWaits, 1,
            true, found);
        row("level 3 misses above 0.005", 3, Searching, 0.0, 0.0050001, -1, {}, Searching, -1, false,
            "");
        // With no search running, or with an offer already waiting, nothing changes and the button
        // stays off.
        row("no search started", 2, Idle, 0.0, 0.0, -1, {}, Idle, -1, false, "");
        row("an offer waits", 2, OfferWaits, 0.0, 0.0, -1, {}, OfferWaits, -1, false, "");
        // Pick bands: up to 0.2 gives offer 0, up to 0.4 offer 1, up to 0.6 offer 2, up to 0.8
        // offer 3, and above that offer 4.
        row("crack up to 0.4", 2, Searching, 0.0, 0.0, 0.4, {}, OfferWaits, 1, true, found);
        row("worm above 0.4", 2, Searching, 0.0, 0.0, 0.4000001, {}, OfferWaits, 2, true, found);
        row("worm up to 0.6", 2, Searching, 0.0, 0.0, 0.6, {}, OfferWaits, 2, true, found);
        row("firmware up to 0.8", 2, Searching, 0.0, 0.0, 0.8, {}, OfferWaits, 3, true, found);
        row("case mod above 0.8", 2, Searching, 0.0, 0.0, 0.8000001, {}, OfferWaits, 4, true, found);
        row("case mod at the top", 2, Searching, 0.0, 0.0, 0.9999, {}, OfferWaits, 4, true, found);
        // Done jobs are set in sideJobFlags. A pick that lands on a done job finds nothing and
        // turns the caption to Idle with the button on, even when other jobs remain open.
        row("other jobs done", 2, Searching, 0.0, 0.0, 0.5, {0, 1, 3, 4}, OfferWaits, 2, true, found);
        row("picked job done", 2, Searching, 0.0, 0.0, 0.5, {2}, Idle, -1, true, notFound);
        row("all done", 1, Searching, 0.0, 0.0, 0.1, {0, 1, 2, 3, 4}, Idle, -1, true, notFound);
    }
    void sideJob()
    {
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(double, pick);
        QFETCH(QList<int>, done);
        QFETCH(QString, expCaption);
        QFETCH(int, offer);
        QFETCH(bool, enabled);
        QFETCH(QString, news);
        core::Job job;
        const Posted p = capture([&](Game &game, FakePlatform &fake) {
            game.shell().settings.difficulty = level;
            core::Job &j = game.state().city.job;
            j.halturaCaption = caption;
            // The flag starts off, so the expected value shows whether this hour turned it on.
            j.halturaEnabled = false;
            for (int d : done)
                game.shell().sideJobFlags[size_t(d)] = true;
            fake.draws({r1, r2});
            // A pick draw is queued only in rows that expect one to be taken.
            if (pick >= 0)
                fake.draws({pick});
            fake.draws({0.99, 0.99});   // the banner
            game.offers().hourly();
            job = j;
        });
        QVERIFY2(p.surprises.isEmpty(), qPrintable(p.surprises.join(QLatin1String("; "))));
        QCOMPARE(job.halturaCaption, expCaption);
        QCOMPARE(job.hal, offer >= 0 ? Offers[offer] : QString());
        QCOMPARE(job.halturaEnabled, enabled);
        QCOMPARE(newsLine(p), news);
    }

    // --- The anonymous letter ----------------------------------------------------------------

    void letter_data()
    {
        // The letter comes on level 1 with the first hack tool bought, or on level 2 when married.
        // It never comes on level 3, once the retina log is taken, or while the Pentagon letter or
        // another letter with an attachment sits in the mailbox. A banner offer in the mailbox
        // does not stop it.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("tool");
        QTest::addColumn<QString>("wife");
        QTest::addColumn<bool>("retina");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<bool>("comes");
        QTest::newRow("level 1 with the tool") << 1 << true << "-" << false << "" << true;
        QTest::newRow("level 1 without the tool") << 1 << false << "50" << false << "" << false;
        QTest::newRow("level 2 married, over the banner offer") << 2 << false << "50" << false
            << BannerOffer << true;
        QTest::newRow("level 2 single") << 2 << true << "-" << false << "" << false;
        QTest::newRow("level 3 never") << 3 << true << "50" << false << "" << false;
        QTest::newRow("attachment taken") << 1 << true << "50" << true << "" << false;
        QTest::newRow("letter there") << 2 << false << "50" << false << Pentagon << false;
        QTest::newRow("another letter with the attachment") << 2 << false << "50" << false
            << "Привет,Вася!\r\nЯ всё сделал, как ты просил. Результаты в аттаче." << false;
    }
    void letter()
    {
        QFETCH(int, level);
        QFETCH(bool, tool);
        QFETCH(QString, wife);
        QFETCH(bool, retina);
        QFETCH(QString, mail);
        QFETCH(bool, comes);
        QString gotMail;
        const Posted p = capture([&](Game &game, FakePlatform &fake) {
            game.shell().settings.difficulty = level;
            game.state().online.hackToolBought[0] = tool;
            game.figures().wife = wife;
            game.state().computer.hasRetinaLog = retina;
            game.state().online.mailLetter = mail;
            quietHour(fake);
            game.offers().hourly();
            gotMail = game.state().online.mailLetter;
        });
        QVERIFY(p.surprises.isEmpty());
        // When the letter comes it replaces the mailbox content and posts the mail news. Otherwise
        // the mailbox is untouched and no news appears.
        QCOMPARE(gotMail, comes ? Pentagon : mail);
        QCOMPARE(newsLine(p), comes ? CheckMail : QString());
    }

    // --- Banners -----------------------------------------------------------------------------

    void bannerContractEnds_data()
    {
        // The third and fourth draws belong to the banner. Level 1 ends a contract when r2 is
        // below 0.01; levels 2 and 3 end it when r1 is below 0.005. At the bound itself nothing
        // happens. An ending adds 80 visitors, so 100 gives 180 with profit 900 and risk 45%, and
        // 1 gives 81 with profit 405 and risk 20%.
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<qint64>("visitors");
        QTest::addColumn<QStringList>("totals");   // empty: nothing happens
        QTest::newRow("level 1 below 0.01") << 1 << 0.99 << 0.0099999 << qint64(100)
            << QStringList{"Общая прибыль: 900 руб/день", "Общая посещаемость: 180 чел./день",
                           "Общий риск: 45%"};
        QTest::newRow("level 1 at 0.01") << 1 << 0.0 << 0.01 << qint64(100) << QStringList{};
        QTest::newRow("level 2 below 0.005") << 2 << 0.0049999 << 0.99 << qint64(1)
            << QStringList{"Общая прибыль: 405 руб/день", "Общая посещаемость: 81 чел./день",
                           "Общий риск: 20%"};
        QTest::newRow("level 3 at 0.005") << 3 << 0.005 << 0.0 << qint64(100) << QStringList{};
    }
    void bannerContractEnds()
    {
        QFETCH(int, level);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(qint64, visitors);
        QFETCH(QStringList, totals);
        core::Online on;
        const Posted p = capture([&](Game &game, FakePlatform &fake) {
            game.shell().settings.difficulty = level;
            core::Online &o = game.state().online;
            // All three flags are false. bannerOffer treats a false middle flag as a running site.
            o.siteRegEnabled = {false, false, false};
            o.siteVisitors = visitors;
            // A non-empty bannerTag marks a contract in force, and ending the contract clears it.
            o.bannerTag = QStringLiteral("1");
            o.siteTotals = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
            // The two leading 0.99 draws are the side job's, and they find nothing.
            fake.draws({0.99, 0.99, r1, r2});
            game.offers().hourly();
            on = o;
        });
        QVERIFY(p.surprises.isEmpty());
        const bool ends = !totals.isEmpty();
        QCOMPARE(on.bannerTag, ends ? QString() : QStringLiteral("1"));
        QCOMPARE(on.siteVisitors, ends ? visitors + 80 : visitors);
        const QStringList shown = {on.siteTotals[0], on.siteTotals[1], on.siteTotals[2]};
        QCOMPARE(shown, ends ? totals : QStringList({"a", "b", "c"}));
        // Ending a contract puts no letter in the mailbox.
        QCOMPARE(on.mailLetter, QString());
        QCOMPARE(newsLine(p),
                 ends ? QStringLiteral("50|16|Ваш рекламодатель прервал с вами договор о баннере на "
                                       "вашем сайте")
                      : QString());
    }

    // With no contract in force, a banner offer on level 2 comes when the first banner draw is
    // 0.0. It also needs a running site (middle flag false) and an empty mailbox; any letter
    // already there blocks it.
    void bannerOffer_data()
    {
        QTest::addColumn<bool>("siteRuns");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<bool>("comes");
        QTest::newRow("site runs, mailbox empty") << true << "" << true;
        QTest::newRow("mailbox full") << true << "Новое письмо" << false;
        QTest::newRow("no site") << false << "" << false;
    }
    void bannerOffer()
    {
        QFETCH(bool, siteRuns);
        QFETCH(QString, mail);
        QFETCH(bool, comes);
        QString gotMail;
        const Posted p = capture([&](Game &game, FakePlatform &fake) {
            game.shell().settings.difficulty = 2;
            core::Online &o = game.state().online;
            o.siteRegEnabled = {false, !siteRuns, false};
            o.mailLetter = mail;
            fake.draws({0.99, 0.99, 0.0, 0.99});
            game.offers().hourly();
            gotMail = o.mailLetter;
        });
        QVERIFY(p.surprises.isEmpty());
        QCOMPARE(gotMail, comes ? BannerOffer : mail);
        QCOMPARE(newsLine(p), comes ? CheckMail : QString());
    }

    // --- Books -------------------------------------------------------------------------------

    void book_data()
    {
        // Progress below 100 means a book is being read, and each hour adds one. Reaching 100
        // finishes the book: books are enabled again, status jumps to bookKnowledgeTarget and the
        // news reports it. Progress 100 means no book and stays put.
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("expProgress");
        QTest::addColumn<bool>("finished");
        QTest::newRow("last hour") << 99 << 100 << true;
        QTest::newRow("none being read") << 100 << 100 << false;
        QTest::newRow("first hour") << 0 << 1 << false;
    }
    void book()
    {
        QFETCH(int, progress);
        QFETCH(int, expProgress);
        QFETCH(bool, finished);
        core::Studies studies;
        int status = -1;
        const Posted p = capture([&](Game &game, FakePlatform &fake) {
            game.shell().settings.difficulty = 2;
            game.state().city.studies.bookProgress = progress;
            game.state().city.studies.booksEnabled = false;
            game.shell().bookKnowledgeTarget = 30;
            // A status of 20 against a target of 30 makes the jump visible.
            game.figures().status = 20;
            quietHour(fake);
            game.offers().hourly();
            studies = game.state().city.studies;
            status = game.figures().status;
        });
        QVERIFY(p.surprises.isEmpty());
        QCOMPARE(studies.bookProgress, expProgress);
        QCOMPARE(studies.booksEnabled, finished);
        QCOMPARE(status, finished ? 30 : 20);
        QCOMPARE(newsLine(p), finished ? QStringLiteral("25|64|Вы дочитали книгу, ваш опыт теперь - 30")
                                       : QString());
    }

    // From progress 0, 99 quiet hours leave 99 with nothing on the strip. The hundredth hour
    // finishes the book, and its news appears on the strip.
    void aBookTakesAHundredHours()
    {
        FakePlatform fake;
        Game game(fake);
        game.shell().settings.difficulty = 2;
        game.state().city.studies.bookProgress = 0;
        for (int hour = 1; hour < 100; ++hour) {
            quietHour(fake);
            game.offers().hourly();
        }
        QCOMPARE(game.state().city.studies.bookProgress, 99);
        QVERIFY(!game.shell().strip.visible);
        quietHour(fake);
        game.offers().hourly();
        QCOMPARE(game.state().city.studies.bookProgress, 100);
        QVERIFY(game.shell().strip.visible);
        VERIFY_NO_SURPRISES(fake);
    }

    // --- The hour as a whole -----------------------------------------------------------------

    // Each draw of the hour lands where it belongs: delivery, danger pay, side job, banner,
    // then the event step; the news come in that order too.
    void drawsOfAnHourInOrder()
    {
        FakePlatform fake;
        Game game(fake);
        core::GameState &s = game.state();
        // Each setting below makes one step of the hour fire once, so every queued draw is used.
        s.shell.settings.difficulty = 1;
        s.shell.settings.career = 4;
        s.shell.clock.hour = 10;
        s.shell.eventCooldown = 1;
        // An axe ordered at mood 50 on level 1, where the delivery draw 0.9 is a good buy and
        // lifts mood to 100, as in deliveryOnTheEasiestLevelAsksNothing.
        s.shell.orderItem = QStringLiteral("Топор");
        s.shell.orderNextDay = false;
        s.shell.figures.ok = 50;
        s.city.job.halturaCaption = Searching;
        s.online.siteRegEnabled = {false, false, false};
        s.city.studies.bookProgress = 99;
        s.shell.bookKnowledgeTarget = 40;
        fake.draws({0.9,            // delivery: a good buy
                    0.005,          // danger pay
                    0.01, 0.9, 0.7, // side job found: firmware
                    0.9, 0.0099,    // banner offer on level 1
                    0.005});        // the lottery
        fake.expectBoxes(5);        // the strip is busy after the first news
        game.clock().tick();
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(s.shell.clock.hour, 11);
        QCOMPARE(s.shell.figures.ok, 100);
        QCOMPARE(s.shell.orderItem, QString());
        // Money is 800 to start, plus 1200 danger pay, plus 1000 from the lottery, for 3000.
        QCOMPARE(s.shell.figures.money, qint64(800 + 1200 + 1000));
        // Pick 0.7 lies in the fourth band, so offer 3.
        QCOMPARE(s.city.job.hal, Offers[3]);
        QCOMPARE(s.online.mailLetter, BannerOffer);
        // Finishing the book sets status to the target, 40.
        QCOMPARE(s.shell.figures.status, 40);
        QVERIFY(s.shell.eventDone[0]);
        QStringList news;
        for (const ShownBox &b : fake.boxes)
            news << b.text;
        // The delivery news went to the strip, so it is not among these boxes. CheckMail.mid(6)
        // drops its "50|64|" prefix.
        QCOMPARE(news, (QStringList{QStringLiteral("Вам выплатили 1200 рублей за опасную работу"),
                                    QStringLiteral("Вы нашли халтуру!"),
                                    CheckMail.mid(6),
                                    QStringLiteral("Вы дочитали книгу, ваш опыт теперь - 40"),
                                    QStringLiteral("Вы выиграли в лотерее 1000 рублей!")}));
    }

    // Three ticks on level 2 with autosave mode 0 and a long event cooldown, each given a high
    // danger-pay draw and a quiet hour. They should post nothing, leave the strip hidden and keep
    // autosaveTicks at 0.
    void anHourWithAutosaveOffSavesNothing()
    {
        FakePlatform fake;
        Game game(fake);
        game.shell().settings.difficulty = 2;
        game.shell().settings.autosaveMode = 0;
        game.shell().eventCooldown = 100;
        for (int i = 0; i < 3; ++i) {
            fake.draws({0.99});   // danger pay
            quietHour(fake);
            game.clock().tick();
        }
        VERIFY_NO_SURPRISES(fake);
        QVERIFY(fake.boxes.isEmpty());
        QVERIFY(!game.shell().strip.visible);
        QCOMPARE(game.shell().autosaveTicks, 0);
    }
};

// Runs the slots with no GUI application and pulls in the moc code for TestOffers.
QTEST_GUILESS_MAIN(TestOffers)
#include "test_core_offers.moc"
