/*
 * Checks the work window: side jobs, piracy, the rung requirements and titles, and the credit
 * card's six-day overdraft that side-job losses can start. offerWaits writes an offer into the
 * city's job state, so one haltura click settles it against one scripted draw. Tests then read the
 * money, the card, the shell's side-job flags and the boxes the fake platform recorded. The piracy
 * and ladder tests call Work directly, while the piracy-sales and card tests run day changes
 * through Days. Each test builds its own Game or StartedGame on a fresh FakePlatform.
 */
#include "core/city/work.h"
#include "core/game.h"
#include "core/shell/careers.h"
#include "core/shell/days.h"
#include "core/shell/menu.h"
#include "core/shell/offers.h"
#include "fakeplatform.h"
#include "testgame.h"

#include <QTest>

using core::Game;
namespace mb = core::mb;

namespace {

// Captions of the side-job button: idle, searching with the button disabled, and an offer waiting.
const QString Idle = QStringLiteral("Начать поиск");
const QString Searching = QStringLiteral("Ищите халтуру");
const QString OfferWaits = QStringLiteral("Выполнять");
// Ends every failure text; sideJobTexts compares it word for word.
const QString CardWarning = QStringLiteral(
    "В_Н_И_М_А_Н_И_Е! Если у вас не хватит денег в наличных, деньги будут сняты с кредитки. Тогда "
    "если через 6 дней вы не отдадите кредит (т.е на карте останется минус), вся минусовая сумма "
    "будет переведена на долг в банке!");
// The note piracy shows the first time it starts in a game.
const QString PiracyNote = QStringLiteral(
    "Вы продаёте диски по 80 рублей за штуку. В день у вас покупают от 5 до 50 дисков.\r\n\r\n"
    "Не забывайте пополнять запас записанных дисков! Не забывайте, что вам, возможно, придётся "
    "платить взятки ментам (при условии, что вы сами не работаете в милиции!)");

// A game with side job i waiting to be carried out.
void offerWaits(Game &game, int job)
{
    // The offer text comes from Offers::sideJobOffer, the same text a search leaves in offer(), so
    // haltura sees a real offer.
    core::Job &j = game.state().city.job;
    j.hal = core::Offers::sideJobOffer(job);
    j.halturaCaption = OfferWaits;
    // Enabled with the waiting caption, as after a found offer; a disabled button ignores clicks.
    j.halturaEnabled = true;
}

} // namespace

class TestWork : public QObject {
    Q_OBJECT
private slots:
    // --- Side jobs ---------------------------------------------------------------------------

    // Pay and loss of each side job: success adds to the cash; a failure takes the whole
    // sum from the cash when it is there, else from the card, which starts the six days.
    void sideJobSettles_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("career");
        QTest::addColumn<double>("r");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<int>("overdrawn");
        QTest::addColumn<qint64>("cashAfter");
        QTest::addColumn<qint64>("cardAfter");
        QTest::addColumn<int>("overdrawnAfter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("style");
        // The card holds 1000 before each job.
        QTest::newRow("pirate pays") << 0 << 0 << 0.5 << 100LL << 0 << 5100LL << 1000LL << 0 << "Хорошо" << 64;
        // 0.49 fails where 0.5 pays. The 5000 cash covers the 5000 loss exactly and drops to 0,
        // leaving the card alone.
        QTest::newRow("pirate caught, cash enough") << 0 << 0 << 0.49 << 5000LL << 0 << 0LL << 1000LL << 0 << "Уроды" << 16;
        // 4000 cash cannot cover 5000, so nothing comes from the cash. The card drops from 1000 to
        // -4000 and the count starts at 1.
        QTest::newRow("pirate caught, cash short") << 0 << 0 << 0.1 << 4000LL << 0 << 4000LL << -4000LL << 1 << "Уроды" << 16;
        // Career 2 is never caught at piracy, even with a draw of 0.0.
        QTest::newRow("pirate, police never caught") << 0 << 2 << 0.0 << 0LL << 0 << 5000LL << 1000LL << 0 << "Хорошо" << 64;
        QTest::newRow("crack works") << 1 << 0 << 0.7 << 0LL << 0 << 3000LL << 1000LL << 0 << "Удачно" << 64;
        // Career 2 gives no shelter at cracking: the 0.2 draw fails and 3000 leaves the cash.
        QTest::newRow("crack fails, police too") << 1 << 2 << 0.2 << 3000LL << 0 << 0LL << 1000LL << 0 << "Нихрена" << 16;
        QTest::newRow("worm pays") << 2 << 1 << 0.99 << 10LL << 0 << 5010LL << 1000LL << 0 << "Обман удался" << 64;
        // Career 2 also escapes the worm job, here at 0.3.
        QTest::newRow("worm, police never caught") << 2 << 2 << 0.3 << 10LL << 0 << 5010LL << 1000LL << 0 << "Обман удался" << 64;
        // 4999 is one short of the loss, so the whole 5000 goes on the card.
        QTest::newRow("worm caught") << 2 << 3 << 0.3 << 4999LL << 0 << 4999LL << -4000LL << 1 << "Бля" << 16;
        QTest::newRow("firmware pays 3000") << 3 << 0 << 0.5 << 0LL << 0 << 3000LL << 1000LL << 0 << "Хорошо" << 64;
        // A count already at 3 keeps running rather than restarting at 1. The card goes from 1000
        // by 3000 down to -2000.
        QTest::newRow("firmware fails, count running") << 3 << 2 << 0.4 << 0LL << 3 << 0LL << -2000LL << 3 << "Нахрен" << 16;
        QTest::newRow("case mod pays") << 4 << 4 << 0.6 << 0LL << 0 << 5000LL << 1000LL << 0 << "Красиво" << 64;
        // Career 2 fails at case mods too; the 6000 cash pays 5000 and keeps 1000.
        QTest::newRow("case mod fails, police too") << 4 << 2 << 0.0 << 6000LL << 0 << 1000LL << 1000LL << 0 << "Нихрена" << 16;
    }
    void sideJobSettles()
    {
        QFETCH(int, job);
        QFETCH(int, career);
        QFETCH(double, r);
        QFETCH(qint64, cash);
        QFETCH(int, overdrawn);
        QFETCH(qint64, cashAfter);
        QFETCH(qint64, cardAfter);
        QFETCH(int, overdrawnAfter);
        QFETCH(QString, title);
        QFETCH(int, style);
        FakePlatform fake;
        Game game(fake);
        game.shell().settings.career = career;
        game.figures().money = cash;
        game.figures().webMoney = 1000;
        game.shell().cardOverdrawn = overdrawn;
        offerWaits(game, job);
        // One draw decides the outcome; the empty pendingDraws check below shows that no more were
        // taken.
        fake.draws({r});
        fake.expectBoxes(1);
        game.work().haltura();
        VERIFY_NO_SURPRISES(fake);
        QVERIFY(fake.pendingDraws.empty());
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(fake.boxes[0].title, title);
        QCOMPARE(fake.boxes[0].style, style);
        QCOMPARE(game.figures().money, cashAfter);
        QCOMPARE(game.figures().webMoney, cardAfter);
        QCOMPARE(game.shell().cardOverdrawn, overdrawnAfter);
        // Done whatever the outcome, and the button is ready for a new search.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(game.shell().sideJobFlags[size_t(i)], i == job);
        const core::Job &j = game.state().city.job;
        QCOMPARE(j.halturaCaption, Idle);
        QVERIFY(j.halturaEnabled);
        // The offer is cleared, so a second click finds nothing to settle.
        QVERIFY(j.hal.isEmpty());
    }

    // The boxes' texts, word for word: the warning about the card closes every failure.
    void sideJobTexts()
    {
        const QString twoBreaks = QStringLiteral("\r\n\r\n");
        const QStringList failures = {
            QStringLiteral("вас поймали, изъяли диски за 3000 рублей и потребовали штраф в 2000 рублей. ")
                + CardWarning + twoBreaks + QStringLiteral("Вам придётся заплатить 5000 рублей!"),
            QStringLiteral("у вас ничего не вышло! А на вас так надеялись пираты... придётся вам самому платить им 3000 рублей. ")
                + CardWarning,
            QStringLiteral("это оказался мент, за 5000 рублей он без проблем согласился вас отпустить. ") + CardWarning,
            QStringLiteral("испоганили вы ему телефон своей кривой прошивкой. Придётся платить 3000 рублей за новый... ")
                + CardWarning,
            QStringLiteral("у вас не получилось, вы испортили челу корпус. Придётся дать ему денег на новый да ещё и извиниться!")
                + twoBreaks + QStringLiteral("Новый корпус стоит 5000 рублей! ") + CardWarning,
        };
        const QStringList successes = {
            QStringLiteral("Вы хорошо проработали стратегию купли-продажи пиратских дисков и смогли заработать 5000 рублей."),
            QStringLiteral("Ненапрасно вы asm когда-то учили! Программа легко была взломана, и вы получили 3000 рублей."),
            QStringLiteral("Обман удался! Этот чел даже не стал проверять дискету. Он сразу заплатил 5000 рублей и ушёл!"),
            QStringLiteral("Вы написали отличную мобильную ОС и получили 3000 рублей!"),
            QStringLiteral("У вас получилось сделать красивый корпус. Получите 5000 рублей!"),
        };
        // Each job runs once at 0.1, which fails, and once at 0.9, which pays. The 100000 cash
        // covers every loss.
        for (int job = 0; job < 5; ++job) {
            for (const double r : {0.1, 0.9}) {
                FakePlatform fake;
                Game game(fake);
                game.figures().money = 100000;
                offerWaits(game, job);
                fake.draws({r});
                fake.expectBoxes(1);
                game.work().haltura();
                // value(0) gives an empty box when none was shown, so a missing box fails on the
                // text instead of reading out of range.
                QCOMPARE(fake.boxes.value(0).text, r < 0.5 ? failures[job] : successes[job]);
            }
        }
    }

    // A click with no offer behind it: one draw, no box, no money, no flag; the button
    // is ready again.
    void aClickWithoutAnOfferOnlyResetsTheButton()
    {
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 700;
        core::Job &j = game.state().city.job;
        j.halturaCaption = OfferWaits;
        // The waiting caption with no offer text behind it.
        j.hal.clear();
        // The click still takes one draw, even with nothing to settle.
        fake.draws({0.1});
        game.work().haltura();
        VERIFY_NO_SURPRISES(fake);
        QVERIFY(fake.pendingDraws.empty());
        QVERIFY(fake.boxes.isEmpty());
        QCOMPARE(game.figures().money, qint64(700));
        QCOMPARE(game.shell().sideJobFlags, (std::array<bool, 5>{}));
        QCOMPARE(j.halturaCaption, Idle);
        QVERIFY(j.halturaEnabled);
    }

    // Start a search, the clock brings the offer, the click carries it out.
    void searchOfferAndSettle()
    {
        // A started game on level 2 with career 0.
        StartedGame g(2, 0);
        Game &game = g.game;
        core::Job &j = game.state().city.job;
        // The first click from idle starts a search and disables the button.
        game.work().haltura();
        QCOMPARE(j.halturaCaption, Searching);
        QVERIFY(!j.halturaEnabled);
        // A disabled button takes no clicks.
        game.work().haltura();
        QCOMPARE(j.halturaCaption, Searching);

        g.fake.draws({0.005, 0.9, 0.7});   // found; the firmware job
        g.fake.draws({0.99, 0.99});        // no banner
        // hourly takes all five queued draws, three to find and pick the job and two for the
        // banner, then puts the offer on the button.
        game.offers().hourly();
        QCOMPARE(j.halturaCaption, OfferWaits);
        QVERIFY(j.halturaEnabled);
        QCOMPARE(game.work().offer(), core::Offers::sideJobOffer(3));

        game.figures().money = 0;
        // 0.5 succeeds, so the firmware job's 3000 lands in the empty cash.
        g.fake.draws({0.5});
        g.fake.expectBoxes(1);
        game.work().haltura();
        QCOMPARE(game.figures().money, qint64(3000));
        QVERIFY(game.shell().sideJobFlags[3]);
        VERIFY_NO_SURPRISES(g.fake);
    }

    // A failure the cash cannot pay leaves the card in the minus; six day changes later
    // the minus and 15 roubles a hundred are bank debt.
    void theCardsSixDays()
    {
        FakePlatform fake;
        Game game(fake);
        core::Shell &sh = game.shell();
        sh.settings.difficulty = 2;
        sh.figures.jobRung = 0;
        // No salary at the first rung, so the day changes have no pay to add.
        sh.jobSalary = 0;
        game.figures().money = 4000;
        offerWaits(game, 4);
        fake.draws({0.2});
        fake.expectBoxes(1);
        // The case mod fails at 0.2. The 4000 cash is short of 5000, so the card goes from 0 to
        // -5000.
        game.work().haltura();
        QCOMPARE(game.figures().webMoney, qint64(-5000));
        QCOMPARE(sh.cardOverdrawn, 1);

        // Five quiet day changes leave the card at -5000; the sixth moves the minus to the bank.
        for (int day = 1; day <= 6; ++day) {
            QVERIFY(quietDayChange(game, fake));
            if (day < 6)
                QCOMPARE(game.figures().webMoney, qint64(-5000));
        }
        QCOMPARE(game.figures().webMoney, qint64(0));
        // The extra is 15 for each 100 of the 5000: 50 × 15 = 750, so the debt is 5750.
        QCOMPARE(game.state().city.bank.debt, qint64(5000 + 50 * 15));
        // The card is back at zero and the count is cleared.
        QCOMPARE(sh.cardOverdrawn, 0);
        VERIFY_NO_SURPRISES(fake);
    }

    // --- Piracy ------------------------------------------------------------------------------

    void piracyOnAndOff()
    {
        StartedGame g(2, 0);
        Game &game = g.game;
        core::Figures &f = game.figures();
        // Rung 5 and pay 2000, so the test can see piracy drop both.
        f.jobRung = 5;
        game.shell().jobSalary = 2000;

        g.fake.expectBoxes(1);
        // The first start shows the note and switches the label, the job name and the salary to
        // piracy's.
        game.work().piracy();
        QCOMPARE(g.fake.boxes.size(), 1);
        QCOMPARE(g.fake.boxes[0].title, QStringLiteral("Насчёт заработка"));
        QCOMPARE(g.fake.boxes[0].style, mb::Information);
        QCOMPARE(g.fake.boxes[0].text, PiracyNote);
        QVERIFY(game.work().pirating());
        QCOMPARE(game.work().piracyCaption(), QStringLiteral("Закончить"));
        QCOMPARE(game.figureText(QStringLiteral("lblJob1D")), QStringLiteral("Пират!!!"));
        QCOMPARE(game.work().myJob(), QStringLiteral("пират!!!"));
        QCOMPARE(game.work().salary(), QStringLiteral("?"));
        QCOMPARE(game.shell().jobSalary, qint64(0));

        // Stopping goes back to the first rung: the fifth is lost.
        game.work().piracy();
        QVERIFY(!game.work().pirating());
        QCOMPARE(game.work().piracyCaption(), QStringLiteral("Впаривать!!!"));
        QCOMPARE(game.figureText(QStringLiteral("lblJob1D")), QStringLiteral("Грузчик товаров"));
        QCOMPARE(game.work().myJob(), QStringLiteral("грузчик товаров"));
        // The first rung's 450 comes back, not rung 5's 2000.
        QCOMPARE(game.work().salary(), QStringLiteral("450"));
        QCOMPARE(game.shell().jobSalary, qint64(450));

        // The note comes once a game.
        game.work().piracy();
        // Still one box: the restart shows no note.
        QCOMPARE(g.fake.boxes.size(), 1);
        QVERIFY(game.work().pirating());
        VERIFY_NO_SURPRISES(g.fake);
    }

    // While pirating the day change pays the day's sales, 80 roubles a disc, and the
    // salary goes back to nothing; the menu shows "???" for it.
    void piracySellsEveryDay()
    {
        StartedGame g(2, 0);
        Game &game = g.game;
        g.fake.expectBoxes(1);
        game.work().piracy();
        // 100 discs in stock and no cash, so the day's sale can be read off directly.
        game.state().city.job.recordedDiscs = 100;
        game.figures().money = 0;
        game.shell().clock.hour = 24;
        g.fake.blocked = true;
        g.fake.draws({0.5, 0.5});         // the site's income
        g.fake.draws({0.4, 0.9, 0.9});    // 20 discs sold, no police
        g.fake.draws({0.5});              // no hosting fine
        // dayChange takes all six queued draws.
        QVERIFY(game.days().dayChange());
        // 20 discs at 80 roubles gives 1600 in cash and leaves 80 discs.
        QCOMPARE(game.figures().money, qint64(20 * 80));
        QCOMPARE(game.state().city.job.recordedDiscs, qint64(80));
        // While pirating, the day change sets the salary back to 0.
        QCOMPARE(game.shell().jobSalary, qint64(0));
        QVERIFY(g.fake.pendingDraws.empty());
        g.fake.blocked = false;

        // The main menu fills the salary line as it opens the window.
        g.fake.expectBoxes(1);   // the first visit's note
        game.menu().open(3);
        QCOMPARE(game.work().salary(), QStringLiteral("??? рублей"));
        game.work().piracy();
        game.menu().open(3);
        QCOMPARE(game.work().salary(), QStringLiteral("450 рублей"));
        VERIFY_NO_SURPRISES(g.fake);
    }

    // --- The ladder --------------------------------------------------------------------------

    void requirements_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("career");
        QTest::addColumn<int>("rung");
        QTest::addColumn<QStringList>("lines");
        // Added as the last line from rung 6 on, on levels 0, 2 and 3 in these rows but never on
        // level 1.
        const QString marital = QStringLiteral("Семейное положение");
        QTest::newRow("0") << 2 << 0 << 0 << QStringList{"Нет тебований, физически вы подходите"};
        QTest::newRow("1") << 2 << 0 << 1 << QStringList{"Начальное образование", "одежда 70-ых", "авторитет 5%"};
        QTest::newRow("2") << 3 << 4 << 2 << QStringList{"Неполное среднее образование", "одежда 80-ых", "авторитет 15%"};
        QTest::newRow("3") << 3 << 4 << 3 << QStringList{"Неполное среднее образование", "одежда 80-ых", "авторитет 30%"};
        QTest::newRow("4") << 1 << 1 << 4
                           << QStringList{"Среднее образование", "одежда 90-ых", "авторитет 50%", "2-ая работа - Web-дизайнер"};
        QTest::newRow("5") << 1 << 1 << 5
                           << QStringList{"Среднее образование", "одежда 90-ых", "авторитет 65%", "2-ая работа - Программист"};
        QTest::newRow("6, level 1") << 1 << 2 << 6
                                    << QStringList{"Неполное высшее образование", "современная одежда", "авторитет 75%",
                                                   "2-ая работа - Web-мастер"};
        QTest::newRow("6, level 2") << 2 << 2 << 6
                                    << QStringList{"Неполное высшее образование", "современная одежда", "авторитет 75%",
                                                   "2-ая работа - Web-мастер", marital};
        QTest::newRow("7, training") << 0 << 0 << 7
                                     << QStringList{"Высшее образование", "Модная одежда", "авторитет 100%",
                                                    "2-ая работа - Сисадмин", marital};
        // Every rung-8 list starts with these lines. The career then adds its purchase sum, or
        // none for the police and tax-office careers.
        const QStringList top = {"Высшее образование", "Эксклюзивная одежда", "2-ая работа - Спец по роутерам",
                                 "авторитет 200%"};
        QTest::newRow("8, trade") << 2 << 0 << 8 << top + QStringList{"50 000 рублей на покупку магазина", marital};
        QTest::newRow("8, insurance, level 1") << 1 << 1 << 8 << top + QStringList{"300 000 рублей на покупку предприятия"};
        QTest::newRow("8, police") << 3 << 2 << 8 << top + QStringList{marital};
        QTest::newRow("8, tax office") << 2 << 3 << 8 << top + QStringList{marital};
        QTest::newRow("8, industry") << 3 << 4 << 8 << top + QStringList{"200 000 рублей на покупку предприятия", marital};
    }
    void requirements()
    {
        QFETCH(int, level);
        QFETCH(int, career);
        QFETCH(int, rung);
        QFETCH(QStringList, lines);
        FakePlatform fake;
        Game game(fake);
        game.shell().settings.difficulty = level;
        game.shell().settings.career = career;
        // pointRung returns the lines joined by CRLF.
        QCOMPARE(game.work().pointRung(rung), lines.join(QStringLiteral("\r\n")));
    }

    // The rungs show the career's titles and daily salaries.
    void ladderOfTheCareer()
    {
        // Every career and rung, checked against the careers table.
        for (int career = 0; career < core::CareerCount; ++career) {
            FakePlatform fake;
            Game game(fake);
            game.shell().settings.career = career;
            for (int rung = 0; rung < core::RungCount; ++rung) {
                QCOMPARE(game.work().rungCaption(rung), core::rungTitle(career, rung));
                QCOMPARE(game.work().rungPay(rung), core::rungSalary(career, rung));
            }
        }
        // salaryReadout writes the number in full, without grouping, followed by 'руб.'.
        QCOMPARE(core::Work::salaryReadout(100000), QStringLiteral("100000 руб."));
    }

    // Pointing at the second rung moves the training on from step 6 only.
    void theSecondRungMovesTheTraining()
    {
        struct Case {
            const char *step;
            int rung;
            const char *after;
        };
        // Only step 6 with rung 1 moves on; an empty tag stays empty.
        for (const Case &c : {Case{"6", 1, "7"}, Case{"6", 2, "6"}, Case{"6", 0, "6"}, Case{"5", 1, "5"},
                              Case{"7", 1, "7"}, Case{"", 1, ""}}) {
            FakePlatform fake;
            Game game(fake);
            game.shell().tutorialTag = QString::fromLatin1(c.step);
            // pointRung both returns the requirement lines and advances step 6; it is called here
            // for that second effect.
            game.work().pointRung(c.rung);
            QCOMPARE(game.shell().tutorialTag, QString::fromLatin1(c.after));
        }
    }
};

// The work tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestWork)
#include "test_core_work.moc"
