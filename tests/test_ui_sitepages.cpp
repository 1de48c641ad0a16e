// The search, shop and friend-finder pages in the real browser.
#include "core/game.h"
#include "core/names.h"
#include "core/computer/programs.h"
#include "core/online/browser.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/computer/frminstall.h"
#include "ui/online/frminternet.h"
#include "ui/windows.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using core::Page;

// Tests the browser's site pages. The browser starts hidden and is used only while the session is
// on line.
class TestSitePages : public WindowTest {
    Q_OBJECT

    ui::FrmInternet *browser() { return windows->frmInternet; }
    // Looks up a child by object name inside one page widget of the browser.
    template <class W = QPushButton>
    W *onPage(Page p, const QString &name)
    {
        return ::find<W>(browser()->page(p), name);
    }
    void load(const QString &address) { loadPage(address); }
    // Ticks the browser action directly, up to 40 times, until TmrChat stops, instead of waiting
    // in real time. The bound stops a timer that never ends from looping forever.
    void runAction()
    {
        QVERIFY(browser()->TmrChat->isActive());
        for (int i = 0; i < 40 && browser()->TmrChat->isActive(); ++i)
            game->browser().actionTick();
    }
    // The download window, opened by the next click, runs to its end at once.
    void finishDownload()
    {
        // Queued through then, this runs once the next click has opened the install window. It
        // ticks installTick up to 100 times until the install timer turns off.
        then([this] {
            QVERIFY(windows->frmInstall->isVisible());
            for (int i = 0; i < 100 && game->session().install.timerEnabled; ++i)
                game->programs().installTick();
        });
    }
    // Starts a game of the level, dials in and runs the steps in the browser.
    void online(int level, std::function<void()> steps)
    {
        core::NewGameChoice c = choiceFor(level);
        // Every level except 0 expects one box when the game starts. Level 0 instead needs its
        // strip closed before dialling.
        if (level != 0)
            fake->expectBoxes(1);
        game->newGame(c);
        if (level == 0)
            game->closeStrip();
        // Clears the start-up boxes and sounds so VERIFY_NO_SURPRISES covers only the steps.
        fake->boxes.clear();
        fake->sounds.clear();
        readyToDial();
        // Runs the steps while on line; afterwards the browser must be hidden again.
        onLine(steps);
        QVERIFY(!browser()->isVisible());
    }
    void shot(const QString &name) { saveShot(browser(), name + QStringLiteral(".png")); }

private slots:
    void init()
    {
        setUp(Hidden);
    }
    void cleanup() { tearDown(); }

    // A category picked, searched, a result clicked: its site opens.
    void searchAndFollow()
    {
        online(2, [&] {
            load(core::names::searchAddress());
            auto *cmb = onPage<QComboBox>(Page::Search, QStringLiteral("cmbFind"));
            QCOMPARE(cmb->itemText(2), QStringLiteral("Файловые архивы"));
            QVERIFY(!onPage<QLabel>(Page::Search, QStringLiteral("lbl1"))->isVisible());
            // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's
            // pick would send it.
            cmb->setCurrentIndex(2);
            emit cmb->activated(2);
            QPushButton *find = onPage(Page::Search, QStringLiteral("cmdFind"));
            QTest::mouseClick(find, Qt::LeftButton);
            // The search button stays disabled while the action runs; runAction then lets it
            // finish.
            QVERIFY(!find->isEnabled());
            runAction();
            QVERIFY(find->isEnabled());
            QLabel *count = onPage<QLabel>(Page::Search, QStringLiteral("lblFinded"));
            QVERIFY(count->isVisible());
            QCOMPARE(count->text(), QStringLiteral("Найдено: 2 соответствия"));
            QLabel *second = onPage<QLabel>(Page::Search, QStringLiteral("lbl2"));
            QVERIFY(second->isVisible());
            QVERIFY(second->text().startsWith(core::names::warezAddress() + QStringLiteral("\n      - Свежий")));
            shot(QStringLiteral("search"));
            // Clicking the result label puts its address in the address box; load then opens it.
            QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(10, 5));
            QCOMPARE(browser()->CmbAdress->currentText(), core::names::warezAddress());
            load(core::names::warezAddress());
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // The warez and the tools: the pointer shows the price; a download bought from the
    // keyboard after the pointer left pays the row's price; the download window runs.
    void downloads()
    {
        online(1, [&] {
            // Enough web money for every purchase below, plus 20 disc halves.
            game->figures().webMoney = 10000;
            game->figures().discHalves = 20;
            load(core::names::warezAddress());
            QPushButton *reader = onPage(Page::Warez, QStringLiteral("cmdProga(1)"));
            hover(reader);
            QCOMPARE(onPage<QLabel>(Page::Warez, QStringLiteral("txtBuy"))->text(), QStringLiteral("100 руб."));
            QVERIFY(onPage<QPlainTextEdit>(Page::Warez, QStringLiteral("txtPodPr"))
                        ->toPlainText()
                        .startsWith(QStringLiteral("Documents Reader - обычный")));
            shot(QStringLiteral("warez"));
            finishDownload();
            // Traced: 10000 - 100 = 9900. The download window has already closed, and the row's
            // button is disabled.
            QTest::mouseClick(reader, Qt::LeftButton);
            QVERIFY(!windows->frmInstall->isVisible());
            QVERIFY(!reader->isEnabled());
            QCOMPARE(browser()->LblWebD->text(), QStringLiteral("9900"));
            QVERIFY(browser()->TmrOclock->isActive());

            load(core::names::hackToolsAddress());
            QPushButton *xspider = onPage(Page::HackTools, QStringLiteral("CmdHack(0)"));
            QVERIFY(xspider->isVisible());
            hover(xspider);
            QCOMPARE(onPage<QLabel>(Page::HackTools, QStringLiteral("txtBuyD"))->text(), QStringLiteral("5000 рублей"));
            shot(QStringLiteral("tools"));
            // The pointer moves on to the page's background: the labels are cleared.
            QWidget *background = browser()->page(Page::HackTools)->childAt(600, 400);
            QVERIFY(background);
            QCOMPARE(background->objectName(), QStringLiteral("imgInet"));
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(background, &move);
            QCOMPARE(onPage<QLabel>(Page::HackTools, QStringLiteral("txtBuyD"))->text(), QStringLiteral("0 рублей"));
            // Buys with Space after the pointer has left. The row's price is still charged: 9900 -
            // 5000 = 4900.
            xspider->setFocus();
            finishDownload();
            QTest::keyClick(xspider, Qt::Key_Space);
            QCOMPARE(browser()->LblWebD->text(), QStringLiteral("4900"));
            QVERIFY(game->state().online.consoleProgram[10]);
            QVERIFY(!xspider->isEnabled());

            load(core::names::hardwareAddress());
            QPushButton *omni = onPage(Page::Hardware, QStringLiteral("cmdModem(2)"));
            finishDownload();
            // Buying cmdModem(2) lowers web money from 4900 to 1900.
            QTest::mouseClick(omni, Qt::LeftButton);
            QCOMPARE(browser()->LblWebD->text(), QStringLiteral("1900"));
            QVERIFY(!omni->isEnabled());
            shot(QStringLiteral("hardware"));
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // The online shop: the price follows the keyboard; an ordinary order.
    void netShop()
    {
        online(2, [&] {
            game->figures().webMoney = 1000;
            load(core::names::shopAddress());
            auto *goods = onPage<QListWidget>(Page::Shop, QStringLiteral("LstT"));
            QLabel *price = onPage<QLabel>(Page::Shop, QStringLiteral("lblZ"));
            QPushButton *express = onPage(Page::Shop, QStringLiteral("cmdZ(0)"));
            QPushButton *ordinary = onPage(Page::Shop, QStringLiteral("cmdZ(1)"));
            QCOMPARE(goods->count(), 7);
            QCOMPARE(price->text(), QStringLiteral("0 рублей стоит"));
            QVERIFY(!express->isEnabled() && !ordinary->isEnabled());
            // Selecting the first item shows its price of 2000 and enables both order buttons.
            QTest::mouseClick(goods->viewport(), Qt::LeftButton, {}, goods->visualItemRect(goods->item(0)).center());
            QCOMPARE(price->text(), QStringLiteral("2000 рублей стоит"));
            QVERIFY(express->isEnabled() && ordinary->isEnabled());
            goods->setFocus();
            // Six Down presses reach the seventh item, whose price of 371 follows the keyboard.
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(goods, Qt::Key_Down);
            QCOMPARE(goods->currentItem()->text(), QStringLiteral("Ну не знаю что ещё придумать"));
            QCOMPARE(price->text(), QStringLiteral("371 рубль стоит"));
            shot(QStringLiteral("shop"));
            // An ordinary order pays 1000 - 371 = 629, removes the item (7 to 6), disables both
            // buttons and stores it as orderItem.
            QTest::mouseClick(ordinary, Qt::LeftButton);
            QCOMPARE(browser()->LblWebD->text(), QStringLiteral("629"));
            QCOMPARE(goods->count(), 6);
            QVERIFY(!express->isEnabled() && !ordinary->isEnabled());
            QCOMPARE(game->shell().orderItem, QStringLiteral("Ну не знаю что ещё придумать"));
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // The friend finder: the contact found by a man seeking women, told on leaving.
    void friendFinder()
    {
        online(2, [&] {
            load(core::names::friendsAddress());
            auto *band = onPage<QComboBox>(Page::Friends, QStringLiteral("cmbZn1"));
            QCOMPARE(band->count(), 5);
            QCOMPARE(band->itemText(4), QStringLiteral("46 лет и старше!"));
            band->setCurrentIndex(2);
            // Emitted by hand for the same reason as the search page's category.
            emit band->activated(2);
            QTest::mouseClick(onPage<QRadioButton>(Page::Friends, QStringLiteral("optZn1")), Qt::LeftButton);
            QTest::mouseClick(onPage(Page::Friends, QStringLiteral("cmdZn1")), Qt::LeftButton);
            runAction();
            QLabel *name = onPage<QLabel>(Page::Friends, QStringLiteral("lblZn5"));
            QVERIFY(name->isVisible());
            QCOMPARE(name->text(), QStringLiteral("Мария Николаевна"));
            QCOMPARE(onPage<QLabel>(Page::Friends, QStringLiteral("lblZn6"))->text(), QStringLiteral("icq: 153847230"));
            QVERIFY(onPage<QLabel>(Page::Friends, QStringLiteral("lblZn9"))->text().isEmpty());
            shot(QStringLiteral("friends"));
            // Leaving the page with a contact found shows one box and stores the ICQ number in
            // icqFind.
            fake->expectBoxes(1);
            load(core::names::searchAddress());
            QCOMPARE(fake->boxes.size(), 1);
            QCOMPARE(fake->boxes[0].title, QStringLiteral("Кажется"));
            QCOMPARE(game->state().online.icqFind, QStringLiteral("153847230"));
        });
        VERIFY_NO_SURPRISES(*fake);
    }
};

QTEST_MAIN(TestSitePages)
#include "test_ui_sitepages.moc"
