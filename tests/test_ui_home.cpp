/*
 * Drives the house window (FrmHouse) and the interior shop (FrmThings) of a running level-2 game
 * through their buttons, labels and combo box. Each test checks the texts and pictures against the
 * figures the core keeps. game->menu().open does not return until the window closes. So each test
 * queues, with a zero-delay singleShot, a lambda that runs inside that call, works the window,
 * stores what it reads in captured variables and closes it with cmdBack. The checks run after open
 * returns. init and cleanup call setUp and tearDown, so each test gets a fresh game, fake and set
 * of windows.
 */
#include "core/city/house.h"
#include "core/city/interior.h"
#include "core/game.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/city/frmhouse.h"
#include "ui/city/frmthings.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using core::InteriorShop;
using core::Sound;

class TestHomeWindows : public WindowTest {
    Q_OBJECT

    QString text(QWidget *w, const char *name) { return find<QLabel>(w, QString::fromLatin1(name))->text(); }
    // Widgets are looked up by object name under the given window.
    QPushButton *button(QWidget *w, const char *name) { return find<QPushButton>(w, QString::fromLatin1(name)); }
    void click(QWidget *w, const char *name) { QTest::mouseClick(button(w, name), Qt::LeftButton); }
    QString picture(QWidget *w, const char *name)
    {
        // The name of the picture a label shows is read from its "picture" property, not from its
        // pixmap.
        return find<QLabel>(w, QString::fromLatin1(name))->property("picture").toString();
    }
    // A move with no button held, mapped to global coordinates, makes the window update whatever
    // it shows on hover.
    void hover(QWidget *c)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    void startGame()
    {
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = 2;
        // Starting the game raises one box. It is expected here, and then the boxes and sounds are
        // cleared, so later checks see only what the windows produce.
        fake->expectBoxes(1);
        QVERIFY(game->newGame(c));
        fake->sounds.clear();
        fake->boxes.clear();
        // No hour may pass while the windows are driven, however slowly the machine runs.
        game->shell().clock.paused = true;
    }

private slots:
    void init()
    {
        setUp();
    }
    void cleanup() { tearDown(); }

    // Every picture the two windows name is drawn.
    void theirPicturesAreDrawn()
    {
        // The house pictures, plus one picture per item of each interior catalogue, from 1 to its
        // count.
        QStringList names = {"H1", "H2", "H3", "H4", "H5", "Realty"};
        for (InteriorShop s : {InteriorShop::Furniture, InteriorShop::Appliances})
            for (int k = 1; k <= core::Interior::count(s); ++k)
                names << core::Interior::picture(s, k);
        for (const QString &n : names)
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Picture, n, QSize(150, 150), 2).isNull(), qPrintable(n));
        for (const char *n : {"Arrow1", "Arrow3", "Arrow4", "Arrow5", "Arrow6", "Arrow7", "House", "Off", "CAMERA"})
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Icon, QString::fromLatin1(n), QSize(32, 32), 2).isNull(), n);
    }

    // With 200 000 in cash the last house, at 150 000, can be bought.
    void theHouseWindowPagesAndBuys()
    {
        startGame();
        ui::FrmHouse *w = windows->frmHouse;
        game->figures().money = 200'000;
        game->figures().m2 = 30;
        QStringList pictures;
        bool firstDisabled = false, lastDisabled = false;
        QString title, readout, room;
        QTimer::singleShot(0, this, [&] {
            title = game->shell().taskbar[0].title;
            // On the first house the back button cmdB is disabled.
            firstDisabled = !button(w, "cmdB")->isEnabled();
            pictures << picture(w, "ImgHouse1");
            // Pages forward until cmdN turns off, recording each picture: this yields H1 to H5.
            while (button(w, "cmdN")->isEnabled()) {
                click(w, "cmdN");
                pictures << picture(w, "ImgHouse1");
            }
            lastDisabled = !button(w, "cmdN")->isEnabled() && button(w, "cmdB")->isEnabled();
            // The hover fills the description and price readouts, which are read before the
            // purchase.
            hover(button(w, "CmdBuyHouse"));
            readout = text(w, "TxtPodrobno") + QLatin1Char('|') + text(w, "txtBuy");
            click(w, "CmdBuyHouse");
            click(w, "CmdRoom");
            // After the house (200 000 − 150 000 leaves 50 000) the room brings cash to 47 000, so
            // the room costs 3 000.
            room = text(w, "TxtRooms") + QLatin1Char('|') + text(w, "txtMetr") + QLatin1Char('|') + text(w, "txtMoney");
            // Sounds are cleared just before Back, so the emptiness check below covers the closing
            // alone.
            fake->sounds.clear();
            click(w, "cmdBack");
        });
        game->menu().open(7);
        QCOMPARE(title, QStringLiteral("Недвижимость"));
        QVERIFY(firstDisabled);
        QVERIFY(lastDisabled);
        QCOMPARE(pictures, (QStringList{"H1", "H2", "H3", "H4", "H5"}));
        QCOMPARE(readout, QStringLiteral("Описание объекта:\nОгромная монолитная вилла. Пристроить можно до 10 комнат|Цена: 150000 рублей"));
        QCOMPARE(game->figures().house, QStringLiteral("Монолитный"));
        QCOMPARE(room, QStringLiteral("2|60|47000 рублей"));
        // A bought house can no longer be bought.
        QVERIFY(!button(w, "CmdBuyHouse")->isEnabled());
        QVERIFY(!w->isVisible());
        QVERIFY(fake->sounds.isEmpty());   // closing is silent
        QVERIFY(game->shell().taskbar[0].title.isEmpty());
        QCOMPARE(windows->frmGame->figure(QStringLiteral("lblHouseD"))->text(), QStringLiteral("Монолитный"));
        // The next visit starts on the first house again.
        QTimer::singleShot(0, this, [&] {
            pictures = {picture(w, "ImgHouse1")};
            w->close();
        });
        game->menu().open(7);
        QCOMPARE(pictures, QStringList{"H1"});
        VERIFY_NO_SURPRISES(*fake);
    }

    // Paging through both catalogues shows every item with its row and picture.
    void theInteriorShopPagesThroughBothCatalogues()
    {
        startGame();
        ui::FrmThings *w = windows->frmThings;
        QStringList seen;
        bool backFirst = true;
        // For each item k the five readouts must match catalogue row k, and the picture is
        // recorded. Paging stops when CmdForward turns off, so the item count comes from the
        // window. backFirst is checked on entry, on the first item of each catalogue.
        auto page = [&](InteriorShop s) {
            backFirst = backFirst && !button(w, "CmdBackD")->isEnabled();
            for (int k = 1;; ++k) {
                const core::CatalogueItem *it = core::Interior::item(s, k);
                if (text(w, "txtObject") != it->name || text(w, "txtDisagner") != it->maker
                    || text(w, "txtMetrD") != QString::number(it->area)
                    || text(w, "txtBuy") != QString::number(it->price)
                    || text(w, "txtSpecial") != it->requirementText)
                    seen << QStringLiteral("wrong row %1").arg(k);
                seen << picture(w, "ImgPicture");
                if (!button(w, "CmdForward")->isEnabled())
                    break;
                click(w, "CmdForward");
            }
        };
        QString shopNames;
        bool focusForward = false;
        QTimer::singleShot(0, this, [&] {
            // Nothing before the first item: the focus waits on the next one.
            focusForward = w->focusWidget() == button(w, "CmdForward");
            shopNames = text(w, "lblShope");
            page(InteriorShop::Furniture);
            auto *combo = find<QComboBox>(w, QStringLiteral("CmbShopes"));
            combo->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt sends only for user choices, so
            // the test emits it itself to switch the shop.
            emit combo->activated(1);
            shopNames += QLatin1Char('|') + text(w, "lblShope");
            page(InteriorShop::Appliances);
            click(w, "cmdBack");
        });
        fake->expectBoxes(1);   // the first visit's introduction
        game->menu().open(8);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes[0].title, QStringLiteral("Информация"));
        QCOMPARE(shopNames, QStringLiteral("Мебельный магазин|Бытовой магазин"));
        QVERIFY(backFirst);
        QVERIFY(focusForward);
        QStringList expected;
        // 19 furniture items and then 32 appliances, in catalogue order.
        for (int k = 1; k <= 19; ++k)
            expected << QStringLiteral("Furniture%1").arg(k);
        for (int k = 1; k <= 32; ++k)
            expected << QStringLiteral("Thing%1").arg(k);
        QCOMPARE(seen, expected);
        QCOMPARE(fake->sounds.last(), Sound::Car);
    }

    // Buying through the window, with cash the game has now, until everything is bought.
    void buyingEverythingThroughTheWindow()
    {
        // The figures are set so that every item can be placed; visitedThings skips the
        // first-visit introduction box.
        startGame();
        ui::FrmThings *w = windows->frmThings;
        core::Figures &f = game->figures();
        f.rooms = QStringLiteral("12");
        f.cooking = QStringLiteral("Пластиковая");
        f.wc = QStringLiteral("Роскошная");
        // 244 of free area; the first item takes 5 of it, leaving the 239 read afterwards.
        f.metr = 360 - 116;
        f.intellectHalves = 3;
        game->state().city.visitedThings = true;
        QString afterFirst, money, all;
        bool off = false;
        QTimer::singleShot(0, this, [&] {
            // A tick paid money the readout has not shown yet.
            f.money = 550;
            // Cash shows 0 after this purchase, so the first item cost exactly the 550 set just
            // before.
            click(w, "cmdBuy");
            afterFirst = text(w, "txtIntellect") + QLatin1Char('|') + text(w, "txtMetr") + QLatin1Char('|')
                         + text(w, "txtM2") + QLatin1Char('|') + text(w, "txtObject");
            money = text(w, "txtMoney");
            f.money = 1'000'000;
            // The loop is bounded at 60 clicks and stops as soon as cmdBuy turns off.
            for (int i = 0; i < 60 && button(w, "cmdBuy")->isEnabled(); ++i)
                click(w, "cmdBuy");
            // lblAll is read only when visible; otherwise the empty string makes the comparison
            // below fail.
            all = find<QLabel>(w, QStringLiteral("lblAll"))->isVisible() ? text(w, "lblAll") : QString();
            // With nothing left to buy, buying, paging, switching shop and the picture all turn
            // off.
            off = !button(w, "cmdBuy")->isEnabled() && !button(w, "CmdForward")->isEnabled()
                  && !button(w, "CmdBackD")->isEnabled()
                  && !find<QComboBox>(w, QStringLiteral("CmbShopes"))->isEnabled()
                  && !find<QLabel>(w, QStringLiteral("ImgPicture"))->isVisible();
            click(w, "cmdBack");
        });
        game->menu().open(8);
        QCOMPARE(afterFirst, QStringLiteral("4|239|5|Кожаный диван"));
        QCOMPARE(money, QStringLiteral("0"));
        QCOMPARE(all, QStringLiteral("Всё куплено!!!"));
        QVERIFY(off);
        QCOMPARE(f.m2, 184);
        QCOMPARE(windows->frmGame->figure(QStringLiteral("lblIntellectD"))->text(), QStringLiteral("93,5"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A millionaire's cash is read whole, not clipped by its readout.
    void aMillionInCashFitsTheReadouts()
    {
        startGame();
        game->figures().money = 1'234'567;
        game->state().city.visitedThings = true;
        QStringList clipped;
        auto check = [&](QWidget *w) {
            QLabel *l = find<QLabel>(w, QStringLiteral("txtMoney"));
            // The readout is clipped when its size hint is wider than the label.
            if (l->sizeHint().width() > l->width())
                clipped << w->objectName() + QLatin1Char(':') + l->text();
        };
        QTimer::singleShot(0, this, [&] {
            check(windows->frmThings);
            // The captions show whole and the unit keeps clear of the frame's edge.
            for (const char *name : {"lblIntellect", "lblHouse", "LblWC", "LblCooking", "LblMetr", "lblM2", "LblMoney", "lblRub"}) {
                QLabel *l = find<QLabel>(windows->frmThings, QString::fromLatin1(name));
                if (!showsWhole(l))
                    clipped << QString::fromLatin1(name);
            }
            QLabel *rub = find<QLabel>(windows->frmThings, QStringLiteral("lblRub"));
            // The unit's text must end at least 4 pixels inside its parent's right edge.
            if (rub->x() + rub->fontMetrics().horizontalAdvance(rub->text()) > rub->parentWidget()->width() - 4)
                clipped << QStringLiteral("lblRub at the edge");
            click(windows->frmThings, "cmdBack");
        });
        game->menu().open(8);
        QTimer::singleShot(0, this, [&] {
            check(windows->frmHouse);
            click(windows->frmHouse, "cmdBack");
        });
        game->menu().open(7);
        // The list is compared with an empty string, so a failure names everything clipped.
        QCOMPARE(clipped.join(QLatin1Char('|')), QString());
    }

    void aRefusalKeepsTheItem()
    {
        startGame();
        ui::FrmThings *w = windows->frmThings;
        game->state().city.visitedThings = true;
        game->figures().money = 100'000;
        QString before, after;
        QTimer::singleShot(0, this, [&] {
            click(w, "CmdForward");
            click(w, "CmdForward");
            before = text(w, "txtObject") + text(w, "txtBuy");
            // With 1 of free area left the item cannot fit, and the refusal box is expected before
            // the click.
            game->figures().metr = 1;
            fake->expectBoxes(1);
            click(w, "cmdBuy");
            after = text(w, "txtObject") + text(w, "txtBuy");
            click(w, "cmdBack");
        });
        game->menu().open(8);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Нет свободного пространства!"));
        QCOMPARE(after, before);
        // The LL suffix gives the expected value the same type as money, as QCOMPARE requires; the
        // cash is untouched.
        QCOMPARE(game->figures().money, 100'000LL);
        VERIFY_NO_SURPRISES(*fake);
    }
};

// Because the test class is declared in this .cpp file, its moc output is included below.
QTEST_MAIN(TestHomeWindows)
#include "test_ui_home.moc"
