/*
 * Checks the bank's rules through core::Banking on a game whose balances are set directly: how
 * amount fields clean typed text, what each row's OK and Max do to cash, card, deposit and debt,
 * which refusal box each limit raises, how the borrowing limit is valued, and what leaving the
 * bank writes back. Each case builds a fresh Bank fixture, drives Banking with type, ok or max,
 * then reads the figures, the state's bank record and the fake platform's recorded boxes and
 * sounds. Boxes the script did not allow end up in the fake's surprises, which most cases check
 * last.
 */
#include "core/city/bank.h"
#include "core/computer/catalogue.h"
#include "core/game.h"
#include "fakeplatform.h"

#include <QTest>

using core::Banking;
using core::Game;
using core::Sound;

namespace {

// Titles of the refusal boxes; rows that expect no box compare against an empty title instead.
const QString NoMoney = QStringLiteral("Не хватает денег!");
const QString LateDeposit = QStringLiteral("Вклад отменён");
const QString Cancelled = QStringLiteral("Операция отменена");
const QString NotOurs = QStringLiteral("Нам чужих денег не надо!");

// A game with chosen balances and the starting computer (worth 2200 to the bank).
struct Bank {
    // Declared before game, which is built from it, so it exists first and is destroyed last.
    FakePlatform fake;
    Game game{fake};

    // day defaults to 5, inside the deposit window that the late-deposit rows close on day 11.
    Bank(qint64 cash, qint64 card, qint64 deposit, qint64 debt, int day = 5)
    {
        game.figures().money = cash;
        game.figures().webMoney = card;
        balances().deposit = deposit;
        balances().debt = debt;
        game.shell().clock.day = day;
    }
    // The record Banking changes, read back here to check balances and growth figures.
    core::Bank &balances() { return game.state().city.bank; }
    Banking &bank() { return game.bank(); }
    // Types an amount into a row and presses OK; the boxes allowed are answered.
    void run(int row, const QString &amount)
    {
        bank().type(row, amount);
        // Typing plays its own sound, so the list is cleared here and the cash sound check sees
        // only what OK played.
        fake.sounds.clear();
        // Allows one box, answered OK; a second box in the same run would be noted as a surprise.
        fake.expectBoxes(1);
        bank().ok(row);
        // An unused allowance is dropped so it cannot answer a box of the next run.
        fake.answers.clear();
    }
    // An empty title when no box was shown, which is what the rows without a refusal expect.
    QString boxTitle() const { return fake.boxes.isEmpty() ? QString() : fake.boxes.last().title; }
};

} // namespace

// Each _data slot feeds rows to the test slot of the same name.
class TestBank : public QObject {
    Q_OBJECT
private slots:
    // What an amount field keeps of what is typed or written into it.
    void amountCleaning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Empty text keeps 0, never an empty field.
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("digits") << "999999" << "999999";
        QTest::newRow("leading zeros") << "007" << "7";
        // A point or comma ends the whole part and the fraction is dropped; a sign, a leading
        // blank or point, a second point or any letter turns the whole text to 0.
        QTest::newRow("point") << "12.7" << "12";
        QTest::newRow("comma") << "12,7" << "12";
        QTest::newRow("trailing point") << "12." << "12";
        QTest::newRow("minus") << "-5" << "0";
        QTest::newRow("plus") << "+5" << "0";
        QTest::newRow("blank first") << " 5" << "0";
        QTest::newRow("point first") << ".5" << "0";
        QTest::newRow("two points") << "1.2.3" << "0";
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("digit then letter") << "5a" << "0";
        QTest::newRow("exponent") << "9e9" << "0";
        QTest::newRow("hexadecimal") << "0x1F" << "0";
        QTest::newRow("long number from Max") << "123456789012" << "123456789012";
        // Too long for qint64: kept as its largest value rather than wrapping.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << "9223372036854775807";
    }
    void amountCleaning()
    {
        QFETCH(QString, typed);
        // cleanAmount is static, so no game is needed.
        QTEST(Banking::cleanAmount(typed), "kept");
    }

    // Each operation's limits and refusals: the balances after it, the box it showed, and
    // whether the cash sound played.
    void operations_data()
    {
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<qint64>("deposit");
        QTest::addColumn<qint64>("debt");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("cashAfter");
        QTest::addColumn<qint64>("cardAfter");
        QTest::addColumn<qint64>("depositAfter");
        QTest::addColumn<qint64>("debtAfter");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("cashSound");
        using B = Banking;
        //                                cash  card  dep    debt  day row           amount      cash  card  dep    debt
        QTest::newRow("deposit on day 10") << 1000LL << 0LL << 0LL << 0LL << 10 << int(B::Deposit) << "600"
                                           << 400LL << 0LL << 600LL << 0LL << "" << true;
        // Day 11 is the first refused day: nothing moves and no cash sound plays.
        QTest::newRow("deposit on day 11") << 1000LL << 0LL << 0LL << 0LL << 11 << int(B::Deposit) << "600"
                                           << 1000LL << 0LL << 0LL << 0LL << LateDeposit << false;
        // With both faults the box is NoMoney, so the cash check comes before the day check.
        QTest::newRow("deposit without the cash, day 11")
            << 500LL << 0LL << 0LL << 0LL << 11 << int(B::Deposit) << "600" << 500LL << 0LL << 0LL << 0LL
            << NoMoney << false;
        // 999000 + 999 reaches the ceiling of 999999 exactly and is allowed.
        QTest::newRow("deposit up to the ceiling") << 1000LL << 0LL << 999000LL << 0LL << 1 << int(B::Deposit)
                                                   << "999" << 1LL << 0LL << 999999LL << 0LL << "" << true;
        // One more goes past the ceiling: the balances return to where they were, but the cash
        // sound has already played, hence true.
        QTest::newRow("deposit above the ceiling, undone after the sound")
            << 1000LL << 0LL << 999000LL << 0LL << 1 << int(B::Deposit) << "1000" << 1000LL << 0LL << 999000LL
            << 0LL << Cancelled << true;
        QTest::newRow("withdraw") << 0LL << 0LL << 700LL << 0LL << 20 << int(B::Withdraw) << "700" << 700LL
                                  << 0LL << 0LL << 0LL << "" << true;
        QTest::newRow("withdraw more than the deposit") << 0LL << 0LL << 700LL << 0LL << 20 << int(B::Withdraw)
                                                        << "701" << 0LL << 0LL << 700LL << 0LL << NoMoney << false;
        // The expected debts fit a charge of three per whole ten borrowed: 9 adds 9, 10 adds 13,
        // 99 adds 99 + 9*3 = 126, and 100 on a debt of 1000 gives 1130.
        QTest::newRow("borrow 9") << 0LL << 0LL << 0LL << 0LL << 20 << int(B::Borrow) << "9" << 9LL << 0LL << 0LL
                                  << 9LL << "" << true;
        QTest::newRow("borrow 10") << 0LL << 0LL << 0LL << 0LL << 20 << int(B::Borrow) << "10" << 10LL << 0LL
                                   << 0LL << 13LL << "" << true;
        QTest::newRow("borrow 99") << 0LL << 0LL << 0LL << 0LL << 20 << int(B::Borrow) << "99" << 99LL << 0LL
                                   << 0LL << 126LL << "" << true;
        QTest::newRow("borrow 100 on a debt") << 0LL << 0LL << 0LL << 1000LL << 20 << int(B::Borrow) << "100"
                                              << 100LL << 0LL << 0LL << 1130LL << "" << true;
        // The limit is the starting 2200 less the 200 owed, so 2000 is allowed and adds 2000 + 600
        // to the debt; 2001 is cancelled.
        QTest::newRow("borrow the whole limit") << 0LL << 0LL << 0LL << 200LL << 20 << int(B::Borrow) << "2000"
                                                << 2000LL << 0LL << 0LL << 2800LL << "" << true;
        QTest::newRow("borrow above the limit") << 0LL << 0LL << 0LL << 200LL << 20 << int(B::Borrow) << "2001"
                                                << 0LL << 0LL << 0LL << 200LL << Cancelled << false;
        // A debt of 2500 leaves a limit of 2200 - 2500 = -300, so even 0 is refused.
        QTest::newRow("borrow 0 on a negative limit") << 0LL << 0LL << 0LL << 2500LL << 20 << int(B::Borrow) << "0"
                                                      << 0LL << 0LL << 0LL << 2500LL << Cancelled << false;
        QTest::newRow("repay the whole debt") << 5000LL << 0LL << 0LL << 3000LL << 20 << int(B::Repay) << "3000"
                                              << 2000LL << 0LL << 0LL << 0LL << "" << true;
        // Repaying more than is owed gets NotOurs; operations then checks that the growth figures
        // were left alone.
        QTest::newRow("repay more than owed") << 5000LL << 0LL << 0LL << 3000LL << 20 << int(B::Repay) << "3001"
                                              << 5000LL << 0LL << 0LL << 3000LL << NotOurs << false;
        QTest::newRow("repay without the cash") << 100LL << 0LL << 0LL << 3000LL << 20 << int(B::Repay) << "200"
                                                << 100LL << 0LL << 0LL << 3000LL << NoMoney << false;
        QTest::newRow("card to cash") << 0LL << 500LL << 0LL << 0LL << 20 << int(B::FromCard) << "500" << 500LL
                                      << 0LL << 0LL << 0LL << "" << true;
        QTest::newRow("card to cash, more than the card") << 0LL << 500LL << 0LL << 0LL << 20 << int(B::FromCard)
                                                          << "501" << 0LL << 500LL << 0LL << 0LL << NoMoney << false;
        // A card below zero refuses even 0.
        QTest::newRow("nothing from a card below zero") << 0LL << -100LL << 0LL << 0LL << 20 << int(B::FromCard)
                                                        << "0" << 0LL << -100LL << 0LL << 0LL << NoMoney << false;
        // Cash may go onto a negative card: -100 + 300 = 200.
        QTest::newRow("cash to card") << 300LL << -100LL << 0LL << 0LL << 20 << int(B::ToCard) << "300" << 0LL
                                      << 200LL << 0LL << 0LL << "" << true;
        QTest::newRow("cash to card, more than the cash") << 300LL << 0LL << 0LL << 0LL << 20 << int(B::ToCard)
                                                          << "301" << 300LL << 0LL << 0LL << 0LL << NoMoney << false;
        // Amount 0 with room to spare on day 1: nothing happens, with no box and no sound.
        QTest::newRow("nothing to deposit") << 300LL << 0LL << 0LL << 0LL << 1 << int(B::Deposit) << "0" << 300LL
                                            << 0LL << 0LL << 0LL << "" << false;
    }
    void operations()
    {
        QFETCH(qint64, cash);
        QFETCH(qint64, card);
        QFETCH(qint64, deposit);
        QFETCH(qint64, debt);
        QFETCH(int, day);
        QFETCH(int, row);
        QFETCH(QString, amount);
        Bank b(cash, card, deposit, debt, day);
        // Stale growth figures show whether the closing steps rewrote them.
        b.balances().depositGrowth = -1;
        b.balances().debtGrowth = -1;
        b.run(row, amount);
        QTEST(b.game.figures().money, "cashAfter");
        QTEST(b.game.figures().webMoney, "cardAfter");
        QTEST(b.balances().deposit, "depositAfter");
        QTEST(b.balances().debt, "debtAfter");
        QTEST(b.boxTitle(), "box");
        QTEST(b.fake.sounds.contains(Sound::Cash), "cashSound");
        // Whatever the outcome, the field goes back to 0 and the bank is not left busy.
        QCOMPARE(b.bank().amount(row), QStringLiteral("0"));
        QVERIFY(!b.bank().busy());
        // Every outcome but NotOurs recomputes growth from whole hundreds, e.g. a debt of 2800
        // gives 28*30 = 840 and a deposit of 600 gives 6*10 = 60.
        if (b.boxTitle() == NotOurs) {
            // Only the field is reset.
            QCOMPARE(b.balances().debtGrowth, -1);
            QCOMPARE(b.balances().depositGrowth, -1);
        } else {
            QCOMPARE(b.balances().debtGrowth, b.balances().debt / 100 * 30);
            QCOMPARE(b.balances().depositGrowth, b.balances().deposit / 100 * 10);
        }
        VERIFY_NO_SURPRISES(b.fake);
    }

    // Five refusals on one game, each run adding exactly one box: a late deposit (Critical), a
    // deposit past the ceiling, borrowing 5000 past the 2200 limit, repaying 1 with no debt, and
    // withdrawing 999999 from 999000.
    void refusalBoxes()
    {
        Bank b(1000, 0, 999000, 0, 11);
        b.run(Banking::Deposit, QStringLiteral("10"));
        QCOMPARE(b.fake.boxes.last().text, QStringLiteral("Вы можете вкладывать деньги только до 10 числа любого месяца!"));
        QCOMPARE(b.fake.boxes.last().style, core::mb::Critical);
        // Day 10 is still inside the window, and the cash of 1000 was never taken, so the next
        // refusal is the ceiling's.
        b.game.shell().clock.day = 10;
        b.run(Banking::Deposit, QStringLiteral("1000"));
        QCOMPARE(b.fake.boxes.last().text, QStringLiteral("Вклад денег отменён, потому что у вас на счету максимум денег!"));
        QCOMPARE(b.fake.boxes.last().style, core::mb::Exclamation);
        b.run(Banking::Borrow, QStringLiteral("5000"));
        QCOMPARE(b.fake.boxes.last().text, QStringLiteral("Операция отменена, потому что стоимость вашего автомобиля и компьютера меньше суммы, которую вы хотите взять!"));
        QCOMPARE(b.fake.boxes.last().style, core::mb::Exclamation);
        b.run(Banking::Repay, QStringLiteral("1"));
        QCOMPARE(b.fake.boxes.last().text, QStringLiteral("В долгу у вас меньше денег, чем вы отдаёте!"));
        QCOMPARE(b.fake.boxes.last().style, core::mb::Exclamation);
        b.run(Banking::Withdraw, QStringLiteral("999999"));
        QCOMPARE(b.fake.boxes.last().text, QStringLiteral("У вас нeт таких денег!"));
        QCOMPARE(b.fake.boxes.size(), 5);
        VERIFY_NO_SURPRISES(b.fake);
    }

    // The repay field is reset before its refusal box opens.
    void repayFieldIsResetBeforeItsBox()
    {
        // A debt of 50 with 60 repaid triggers the refusal; duringBox reads the field while that
        // box is open.
        Bank b(100, 0, 0, 50);
        QString shown;
        b.fake.duringBox = [&] { shown = b.bank().amount(Banking::Repay); };
        b.run(Banking::Repay, QStringLiteral("60"));
        QCOMPARE(shown, QStringLiteral("0"));
    }

    // "Max" fills the largest sensible amount and runs the row at once.
    void max_data()
    {
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<qint64>("deposit");
        QTest::addColumn<qint64>("debt");
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("cashAfter");
        QTest::addColumn<qint64>("cardAfter");
        QTest::addColumn<qint64>("depositAfter");
        QTest::addColumn<qint64>("debtAfter");
        QTest::addColumn<int>("boxes");
        using B = Banking;
        // Max offers all 1234567 of the cash, past the 999999 ceiling, so the deposit is refused
        // with one box and nothing moves.
        QTest::newRow("deposit all the cash") << 1234567LL << 0LL << 0LL << 0LL << int(B::Deposit) << 1234567LL
                                              << 0LL << 0LL << 0LL << 1;
        QTest::newRow("deposit what fits") << 4321LL << 0LL << 0LL << 0LL << int(B::Deposit) << 0LL << 0LL
                                           << 4321LL << 0LL << 0;
        QTest::newRow("withdraw the deposit") << 10LL << 0LL << 4000LL << 0LL << int(B::Withdraw) << 4010LL << 0LL
                                              << 0LL << 0LL << 0;
        // The limit is 2200 - 1000 = 1200; borrowing it adds 1200 + 360, for a debt of 2560.
        QTest::newRow("borrow the limit") << 0LL << 0LL << 0LL << 1000LL << int(B::Borrow) << 1200LL << 0LL
                                          << 0LL << 2560LL << 0;
        QTest::newRow("borrow on a negative limit") << 0LL << 0LL << 0LL << 2500LL << int(B::Borrow) << 0LL
                                                    << 0LL << 0LL << 2500LL << 1;
        // Max repays the smaller of cash and debt: 3000 here, the whole 5000 in the next row.
        QTest::newRow("repay what the cash allows") << 3000LL << 0LL << 0LL << 5000LL << int(B::Repay) << 0LL
                                                    << 0LL << 0LL << 2000LL << 0;
        QTest::newRow("repay the whole debt") << 9000LL << 0LL << 0LL << 5000LL << int(B::Repay) << 4000LL << 0LL
                                              << 0LL << 0LL << 0;
        QTest::newRow("empty the card") << 0LL << 777LL << 0LL << 0LL << int(B::FromCard) << 777LL << 0LL << 0LL
                                        << 0LL << 0;
        // A negative card gives one refusal box and no change.
        QTest::newRow("a card below zero") << 0LL << -50LL << 0LL << 0LL << int(B::FromCard) << 0LL << -50LL
                                           << 0LL << 0LL << 1;
        QTest::newRow("all cash to the card") << 888LL << 12LL << 0LL << 0LL << int(B::ToCard) << 0LL << 900LL
                                              << 0LL << 0LL << 0;
    }
    void max()
    {
        QFETCH(qint64, cash);
        QFETCH(qint64, card);
        QFETCH(qint64, deposit);
        QFETCH(qint64, debt);
        QFETCH(int, row);
        // Day 1 keeps the deposit window open for the deposit rows.
        Bank b(cash, card, deposit, debt, 1);
        // One box is allowed, since some rows expect a refusal.
        b.fake.expectBoxes(1);
        b.bank().max(row);
        b.fake.answers.clear();
        QTEST(b.game.figures().money, "cashAfter");
        QTEST(b.game.figures().webMoney, "cardAfter");
        QTEST(b.balances().deposit, "depositAfter");
        QTEST(b.balances().debt, "debtAfter");
        QTEST(int(b.fake.boxes.size()), "boxes");
        // The field written by "Max" makes no typing sound.
        QVERIFY(!b.fake.sounds.contains(Sound::Type));
        QCOMPARE(b.bank().amount(row), QStringLiteral("0"));
        VERIFY_NO_SURPRISES(b.fake);
    }

    void typingSoundsAndCleans()
    {
        Bank b(0, 0, 0, 0);
        b.bank().type(Banking::ToCard, QStringLiteral("12.7"));
        QCOMPARE(b.bank().amount(Banking::ToCard), QStringLiteral("12"));
        // A lone minus cleans to 0 but still counts as typing: two Type sounds in all.
        b.bank().type(Banking::ToCard, QStringLiteral("-"));
        QCOMPARE(b.bank().amount(Banking::ToCard), QStringLiteral("0"));
        QCOMPARE(b.fake.sounds, QList<Sound>(2, Sound::Type));
        // With sound off, typing plays nothing more.
        b.game.shell().soundOff = true;
        b.bank().type(Banking::ToCard, QStringLiteral("5"));
        QCOMPARE(b.fake.sounds.size(), 2);
    }

    // The borrowing limit: the car at its price, the computer by its parts, less the debt.
    void collateral_data()
    {
        QTest::addColumn<int>("carLevel");
        QTest::addColumn<QStringList>("parts");   // slot=name changes to the starting computer
        QTest::addColumn<QString>("notebook");      // fitted in place of the desktop
        QTest::addColumn<qint64>("debt");
        QTest::addColumn<qint64>("limit");
        // The starting computer is worth 2200; a debt of 2500 takes the limit down to -300.
        QTest::newRow("starting computer") << 0 << QStringList() << "" << 0LL << 2200LL;
        QTest::newRow("starting computer with a debt") << 0 << QStringList() << "" << 2500LL << -300LL;
        // Car levels add to the computer's 2200: level 1 adds 1000, level 7 adds 100000.
        QTest::newRow("Запорожец") << 1 << QStringList() << "" << 0LL << 3200LL;
        QTest::newRow("Lamborghini") << 7 << QStringList() << "" << 0LL << 102200LL;
        QTest::newRow("four memory modules, two disks")
            << 0 << QStringList{"4=Винт на 500мб", "8=8мб (noname)", "9=8мб (noname)", "10=8мб (noname)"} << ""
            << 0LL << 3000LL;
        QTest::newRow("catalogue parts at their price")
            << 0 << QStringList{"0=Pentium IV-3400", "12=U.S. Robotics ADSL", "5=Привод (нет)"} << "" << 0LL
            << 2200LL - 100 + 11000 + 16000;
        // Emptied slots lose their value: these three take 2200 down to 1100.
        QTest::newRow("empty slots are worth nothing")
            << 0 << QStringList{"0=Процессор (нет)", "1=Монитор (нет)", "13=Корпус (нет)"} << "" << 0LL << 1100LL;
        // Only the name spelled with the Cyrillic letter is known: 30000 for it and the level-2
        // car, less 100 owed; with a Latin C it counts nothing, and neither do the desktop parts.
        QTest::newRow("ACER notebook, Cyrillic С") << 2 << QStringList() << "ACER TM533LС" << 100LL << 29900LL;
        QTest::newRow("ACER notebook, Latin C") << 0 << QStringList() << "ACER TM533LC" << 0LL << 0LL;
        QTest::newRow("Toshiba notebook") << 0 << QStringList() << "Toshiba Satellite 1955-S803" << 0LL << 50000LL;
        QTest::newRow("COMPAQ notebook") << 0 << QStringList() << "COMPAQ Armada 1750" << 0LL << 5000LL;
    }
    void collateral()
    {
        QFETCH(int, carLevel);
        QFETCH(QStringList, parts);
        QFETCH(QString, notebook);
        QFETCH(qint64, debt);
        Bank b(0, 0, 0, debt);
        b.game.state().city.carLevel = carLevel;
        core::Computer &c = b.game.state().computer;
        // Each entry is split at '=' into a slot index and the part name written there.
        for (const QString &p : parts)
            c.parts[size_t(p.section(QLatin1Char('='), 0, 0).toInt())] = p.section(QLatin1Char('='), 1);
        c.notebook = notebook;
        QTEST(b.bank().collateralValue(), "limit");
    }

    void catalogueAnswersPricesByIndex()
    {
        // Prices come by catalogue index; the rows below show an index past the range or below
        // zero pricing as 0.
        QCOMPARE(core::catalogue().size(), core::CatalogueSize);
        QCOMPARE(core::zena(0), 4000);
        QCOMPARE(core::catalogue()[72].name, QStringLiteral("CD-Rom 52x"));
        QCOMPARE(core::zena(80), 6000);
        QCOMPARE(core::zena(81), 0);
        QCOMPARE(core::zena(-1), 0);
    }

    // The box can be ticked only while it is available; the cheat makes it available.
    void lifeSupportBox()
    {
        Bank b(0, 0, 0, 0);
        // Ticking before the box is allowed is ignored.
        b.bank().setLifeSupport(true);
        QVERIFY(!b.balances().lifeSupport);
        // The cheat's path to making the box available.
        b.bank().allowLifeSupport();
        QVERIFY(b.balances().lifeSupportEnabled);
        b.bank().setLifeSupport(true);
        QVERIFY(b.balances().lifeSupport);
        b.bank().setLifeSupport(false);
        QVERIFY(!b.balances().lifeSupport);
    }

    void backWritesTheGrowthFigures()
    {
        Bank b(0, 0, 1000, 1000);
        // Taskbar slot 0 holds the bank's entry, so back can be seen to clear it.
        b.game.shell().taskbar[0] = {true, true, QStringLiteral("Сбербанк РФ"), QStringLiteral("Bank"), true};
        b.bank().back();
        QCOMPARE(b.fake.sounds, QList<Sound>{Sound::Car});
        // 1000 / 100 * 10 = 100 for the deposit, 1000 / 100 * 30 = 300 for the debt.
        QCOMPARE(b.balances().depositGrowth, 100);
        QCOMPARE(b.balances().debtGrowth, 300);
        QVERIFY(!b.game.shell().taskbar[0].visible);
        QVERIFY(b.game.shell().taskbar[0].title.isEmpty());
    }
};

// No widgets are made, so a core application is enough.
QTEST_GUILESS_MAIN(TestBank)
#include "test_core_bank.moc"
