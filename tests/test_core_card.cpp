// Payments from the card: each one that leaves the card in the minus starts the six days
// after which the minus becomes bank debt.
#include "core/city/work.h"
#include "core/computer/programs.h"
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/console.h"
#include "core/online/downloads.h"
#include "core/ranges.h"
#include "core/shell/offers.h"
#include "testgame.h"

#include <QTest>

using core::WindowId;

namespace {

enum class Payment { FailedJob, Instalment, HostingFine, Tool, Warez, Detection, Transfer };

// A started game whose windows the rules ask for are stood in for: the progress window
// runs its job to the end, the console and the dial-up window do what the player's would.
struct Player : StartedGame {
    Player()
    {
        QObject::connect(&game, &core::Game::windowRequested, &game, [this](WindowId id, bool *handled) {
            *handled = true;
            if (id == WindowId::Install) {
                game.setVisible(id, true);
                for (int i = 0; i < 100 && game.session().install.timerEnabled; ++i)
                    game.programs().installTick();
                game.setVisible(id, false);
            } else if (id == WindowId::Xacker) {
                game.setVisible(id, true);
                game.console().activate();
            } else if (id == WindowId::Dialup) {
                game.browser().dialTick();
                game.browser().dialTick();
            }
        });
    }
    core::Figures &f() { return game.figures(); }
    core::Shell &sh() { return game.shell(); }

    // A side job that fails, with no cash to pay for it.
    void failJob(int job)
    {
        f().money = 0;
        core::Job &j = game.state().city.job;
        j.hal = core::Offers::sideJobOffer(job);
        j.halturaCaption = QStringLiteral("Выполнять");
        j.halturaEnabled = true;
        fake.draws({0.1});
        fake.expectBoxes(1);
        game.work().haltura();
    }
    // A day change with the hosting fine's roll given (a quiet one by default).
    void day(double fineDraw = 0.9)
    {
        f().eat = f().ok = f().sex = 100;
        sh().clock.hour = 24;
        fake.blocked = true;
        fake.draws({0.9, 0.9, fineDraw});
        fake.expectBoxes(10);
        QVERIFY(game.days().dayChange());
        fake.answers.clear();
    }
    // A download from the hackers' site or the warez shop, on line in the browser.
    void download(bool tool, int index)
    {
        f().discHalves = 4;
        f().mod = QStringLiteral("U.S. Robotics ADSL");
        dialIn(game);
        game.setVisible(WindowId::Internet, true);
        game.shell().clock.hour = 10;
        if (tool)
            core::Downloads(game).buyTool(index);
        else
            core::Downloads(game).buyWarez(index);
    }
    // The mail cracker run on the victim's address from a provider's address, caught.
    void caughtHacking()
    {
        f().status = 100;
        f().oclock = 10;
        f().mod = QStringLiteral("U.S. Robotics ADSL");
        f().discHalves = 10;
        game.state().online.hackToolBought.fill(true);
        game.state().computer.osCode = 6;
        game.state().online.victimLogin = QStringLiteral("TOPAZ");
        game.clock().resume();
        fake.draws({0.1});
        game.menu().open(6);
        game.console().dial();
        game.console().startProgram(1);
        QVERIFY(game.console().editCommand(QStringLiteral("topaz@") + core::names::mailDomain()));
        game.console().submit();
        fake.expectBoxes(1);
        for (int i = 0; i < 6 && game.session().console.hackTimer; ++i) {
            fake.draws({0.6});
            game.console().hackTimerFired();
        }
    }
    // Leaving the computer window without memory, the offered 2000 from the card taken.
    void transferForMemory()
    {
        game.computers().setMode(core::ComputerView::Assembly);
        game.state().computer.parts[core::slot::Ram1] = QStringLiteral("Память (нет)");
        fake.answer(core::mb::AnswerOk);
        QVERIFY(!game.computers().leave());
    }
};

} // namespace

Q_DECLARE_METATYPE(Payment)

class TestCard : public QObject {
    Q_OBJECT
private slots:
    // Every payment that can take the card into the minus, each through the player's own
    // action, from a card that does not cover it -> the minus, and the count started;
    // payments the card covers leave the count idle, but for those whose rules start it
    // whatever the card holds.
    void paymentsStartTheCount_data()
    {
        QTest::addColumn<Payment>("payment");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<qint64>("cardAfter");
        QTest::addColumn<int>("count");
        QTest::newRow("failed job paid by card") << Payment::FailedJob << qint64(1000) << qint64(-4000) << 1;
        QTest::newRow("shop-credit instalment") << Payment::Instalment << qint64(100) << qint64(-200) << 1;
        QTest::newRow("instalment, card holds it") << Payment::Instalment << qint64(300) << qint64(0) << 0;
        QTest::newRow("hosting fine") << Payment::HostingFine << qint64(1000) << qint64(-1900) << 1;
        QTest::newRow("tool download") << Payment::Tool << qint64(100) << qint64(-1900) << 1;
        QTest::newRow("tool, card holds it") << Payment::Tool << qint64(2000) << qint64(0) << 0;
        QTest::newRow("warez download") << Payment::Warez << qint64(0) << qint64(-100) << 1;
        QTest::newRow("warez, card holds it") << Payment::Warez << qint64(100) << qint64(0) << 0;
        QTest::newRow("console detection fine") << Payment::Detection << qint64(1000) << qint64(-2000) << 1;
        QTest::newRow("computer window transfer") << Payment::Transfer << qint64(50) << qint64(-1950) << 1;
        // These two start the count whatever the card has left.
        QTest::newRow("failed job, card holds it") << Payment::FailedJob << qint64(10000) << qint64(5000) << 1;
        QTest::newRow("transfer, card holds it") << Payment::Transfer << qint64(5000) << qint64(3000) << 1;
    }
    void paymentsStartTheCount()
    {
        QFETCH(Payment, payment);
        QFETCH(qint64, card);
        Player p;
        p.f().webMoney = card;
        p.sh().cardOverdrawn = 0;
        switch (payment) {
        case Payment::FailedJob:
            p.failJob(0);   // pirate discs, 5000
            break;
        case Payment::Instalment:
            p.sh().shopCreditInstalment = 300;
            p.day();
            break;
        case Payment::HostingFine:
            p.game.state().online.siteVisitors = 20;   // risk 5: 3000, after 100 for the visitors
            p.day(0.019);
            break;
        case Payment::Tool:
            p.download(true, 2);   // Proxy.doc, 2000
            break;
        case Payment::Warez:
            p.download(false, 1);   // the reader, 100
            break;
        case Payment::Detection:
            p.caughtHacking();   // 3000 on this level
            break;
        case Payment::Transfer:
            p.transferForMemory();
            break;
        }
        VERIFY_NO_SURPRISES(p.fake);
        QTEST(p.f().webMoney, "cardAfter");
        QTEST(p.sh().cardOverdrawn, "count");
    }

    // The last instalment takes the card into the minus; six day changes later that minus
    // is bank debt with 15 roubles a hundred, and the card is back at 0.
    void instalmentMinusBecomesDebt()
    {
        Player p;
        core::Bank &bank = p.game.state().city.bank;
        bank.debt = 1000;
        p.f().webMoney = 100;
        p.sh().shopCreditInstalment = 300;
        p.sh().shopCreditDays = core::ranges::CreditInstalments - 1;
        p.day();
        QCOMPARE(p.f().webMoney, qint64(-200));
        QCOMPARE(p.sh().cardOverdrawn, 1);
        for (int i = 0; i < 5; ++i)
            p.day();
        QCOMPARE(p.sh().shopCreditInstalment, 0);
        QCOMPARE(p.sh().cardOverdrawn, 6);
        QCOMPARE(p.f().webMoney, qint64(-200));
        QCOMPARE(bank.debt, qint64(1000));
        p.day();
        VERIFY_NO_SURPRISES(p.fake);
        QCOMPARE(p.sh().cardOverdrawn, 0);
        QCOMPARE(p.f().webMoney, qint64(0));
        QCOMPARE(bank.debt, qint64(1000 + 200 + 2 * 15));
    }
};

QTEST_GUILESS_MAIN(TestCard)
#include "test_core_card.moc"
