// The dial-up's last step opens the browser; while a tick of the game clock has a box open,
// it waits until the box is answered, so no window hides the box and no second day change or
// delivery runs inside the first.
#include "core/online/netshop.h"
#include "core/shell/careers.h"
#include "core/shell/days.h"
#include "testgame.h"
#include "ui/gametimer.h"
#include "ui/online/frmdialup.h"
#include "uitest.h"

using ui::GameTimer;

class TestTickWindows : public WindowTest {
    Q_OBJECT

    // The game after a new level-1 game in trade with the internet at hand: Opera, a modem,
    // the clock at speed 5, quiet draws, every box answered and shown as a box.
    void prepare(qint64 hours)
    {
        startNewGame(*game, *fake, choiceFor(1, 0));
        readyToDial();
        game->state().computer.hasOpera = true;
        core::Figures &f = game->figures();
        f.oclock = hours;
        f.eat = f.ok = f.sex = 100;
        game->shell().clock.speed = 5;
        game->clock().speedEnable();
        game->shell().eventCooldown = 1000;
        fake->blocked = true;
        for (int i = 0; i < 2000; ++i)
            fake->pendingDraws.push_back(0.9);
        fake->expectBoxes(200);
    }
    int boxesSaying(const QString &text) const
    {
        int n = 0;
        for (const ShownBox &b : fake->boxes)
            n += b.text.contains(text);
        return n;
    }
    // Runs the steps in the browser when it opens; notes whether a box of a tick was open.
    void inTheBrowser(bool &overABox, const bool &boxOpen, std::function<void()> steps)
    {
        then([&overABox, &boxOpen, steps, this] {
            if (!windows->frmInternet->isVisible())
                return;
            overABox = boxOpen;
            steps();
            if (windows->frmInternet->isVisible())
                QTest::mouseClick(windows->frmInternet->cmdBack, Qt::LeftButton);
        });
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Hour 23, rung 1's requirements met: the day change's promotion box opens while the
    // number is dialled. The browser opens after it; its own clock's day change pays the new
    // rung's wage.
    void aPromotionBoxHoldsTheDial()
    {
        prepare(40);
        core::Figures &f = game->figures();
        f.teech = core::Days::educationLadder()[1];
        game->state().city.clothesLevel = 1;
        f.intellectHalves = 10;
        game->shell().clock.hour = 23;
        const qint64 cash = f.money;
        const QString promoted = QStringLiteral("Вас подняли по званию! Поздравляем!");

        bool boxOpen = false;
        bool browserOverABox = false;
        fake->duringBox = [&] {
            if (!fake->boxes.last().text.contains(promoted) || boxOpen)
                return;
            boxOpen = true;
            inTheBrowser(browserOverABox, boxOpen, [] { GameTimer::advance(24 * 5000); });
            GameTimer::advance(5000);   // the dial-up's steps fall due
            boxOpen = false;
        };
        then([this, &browserOverABox, &boxOpen] {
            // The hour 24, then the day change with its box; the browser when the box is gone.
            GameTimer::advance(1400);
            inTheBrowser(browserOverABox, boxOpen, [] { GameTimer::advance(24 * 5000); });
            GameTimer::advance(5000);
        });
        game->menu().open(10);

        QCOMPARE(f.money, cash + core::rungSalary(0, 0) + core::rungSalary(0, 1));
        QCOMPARE(boxesSaying(promoted), 1);
        QCOMPARE(f.jobRung, 1);
        QCOMPARE(game->shell().clock.day, 3);
        QVERIFY(!browserOverABox);
        QVERIFY(!windows->frmInternet->isVisible());
    }

    // An express order waits; the player hangs up and dials again at once, so the game
    // clock's next hour, which delivers it, falls inside the dial. The order is delivered
    // once, and a new one can be placed in the browser.
    void anExpressDeliveryDuringTheDialComesOnce()
    {
        prepare(20);
        game->figures().webMoney = 1500;
        const QString shampoo = QStringLiteral("Скидка на покупку шампуней");
        onLine([&] {
            core::NetShop shop(*game);
            shop.select(int(game->state().online.shopGoods.indexOf(shampoo)));
            shop.order(0);
        });
        QCOMPARE(game->shell().orderItem, shampoo);
        QVERIFY(!game->shell().orderNextDay);
        game->figures().ok = 50;
        fake->boxes.clear();

        const QString raised = QStringLiteral("Ваше настроение повысилось до 100%");
        bool boxOpen = false;
        bool browserOverABox = false;
        bool ordered = false;
        auto browsing = [this, &ordered] {
            // A new order of the cheapest good is taken, then an online hour passes.
            const QStringList &goods = game->state().online.shopGoods;
            int cheapest = 0;
            for (int i = 1; i < goods.size(); ++i)
                if (core::NetShop::price(goods[i]) < core::NetShop::price(goods[cheapest]))
                    cheapest = i;
            const QString item = goods.value(cheapest);
            core::NetShop shop(*game);
            shop.select(cheapest);
            shop.order(1);
            ordered = game->shell().orderItem == item;
            GameTimer::advance(5000);
        };
        fake->duringBox = [&] {
            if (!fake->boxes.last().text.contains(raised) || boxOpen)
                return;
            boxOpen = true;
            inTheBrowser(browserOverABox, boxOpen, browsing);
            GameTimer::advance(5000);
            boxOpen = false;
        };
        then([&] {
            GameTimer::advance(700);   // the game clock's hour, and the delivery's box
            inTheBrowser(browserOverABox, boxOpen, browsing);
            GameTimer::advance(5000);
        });
        game->menu().open(10);

        QCOMPARE(boxesSaying(raised), 1);
        QCOMPARE(boxesSaying(QStringLiteral("резко упало")), 0);
        QCOMPARE(game->figures().ok, 100);
        QVERIFY(ordered);
        QVERIFY(!browserOverABox);
    }
};

QTEST_MAIN(TestTickWindows)
#include "test_ui_ticks.moc"
