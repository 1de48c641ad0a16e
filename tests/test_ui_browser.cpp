#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/online/frmdialup.h"
#include "ui/computer/frminstall.h"
#include "ui/online/frminternet.h"
#include "ui/art.h"
#include "ui/windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using core::Page;

class TestBrowserWindow : public WindowTest {
    Q_OBJECT

    ui::FrmInternet *browser() { return windows->frmInternet; }
    ui::FrmDialup *dialup() { return windows->frmDialup; }
    template <class W = QPushButton>
    W *onPage(Page p, const QString &name)
    {
        return ::find<W>(browser()->page(p), name);
    }
    // Ticks the page request until it stops.
    void load()
    {
        for (int i = 0; i < 40 && browser()->TmrProgress->isActive(); ++i)
            game->browser().progressTick();
    }


private slots:
    void init()
    {
        setUp(Hidden);
        core::NewGameChoice c = choiceFor(2);
        fake->expectBoxes(1);
        game->newGame(c);
        fake->boxes.clear();
        readyToDial();
    }
    void cleanup() { tearDown(); }

    // Dial in, go by Enter, by Go and by the list, page the gallery, disconnect.
    void browse()
    {
        bool browsed = false;
        then([&] {
            QVERIFY(dialup()->isVisible());
            QVERIFY(dialup()->tmrDialup->isActive());
            QCOMPARE(dialup()->lblStatusD->text(), QStringLiteral("набор номера..."));
            game->browser().dialTick();
            QCOMPARE(dialup()->lblStatusD->text(), QStringLiteral("проверка имени пользователя и пароля..."));
            QLabel *status = dialup()->lblStatusD;
            QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width());
            then([&] {
                QVERIFY(browser()->isVisible());
                QVERIFY(!dialup()->isVisible());
                QVERIFY(browser()->TmrOclock->isActive());
                QCOMPARE(browser()->CmbAdress->currentText(), core::names::searchAddress());
                // Enter in the bar.
                QLineEdit *bar = browser()->CmbAdress->lineEdit();
                bar->clear();
                QTest::keyClicks(bar, core::names::galleryAddress());
                QTest::keyClick(bar, Qt::Key_Return);
                QVERIFY(browser()->TmrProgress->isActive());
                QVERIFY(!browser()->CmbAdress->isEnabled());
                load();
                QCOMPARE(browser()->pages->currentIndex(), int(Page::Gallery));
                QVERIFY(onPage<QLabel>(Page::Gallery, QStringLiteral("ptrPorno(0)"))->isVisible());
                QVERIFY(!onPage(Page::Gallery, QStringLiteral("cmdB"))->isEnabled());
                QTest::mouseClick(onPage(Page::Gallery, QStringLiteral("cmdNext")), Qt::LeftButton);
                QVERIFY(onPage<QLabel>(Page::Gallery, QStringLiteral("ptrPorno(1)"))->isVisible());
                QVERIFY(!onPage<QLabel>(Page::Gallery, QStringLiteral("ptrPorno(0)"))->isVisible());
                // The Go button, with the search site picked from the list.
                QCOMPARE(browser()->CmbAdress->count(), 1);   // Enter adds no entry
                browser()->CmbAdress->setCurrentIndex(0);
                emit browser()->CmbAdress->activated(0);
                QTest::mouseClick(browser()->cmdGo, Qt::LeftButton);
                load();
                QCOMPARE(browser()->pages->currentIndex(), int(Page::Search));
                QVERIFY(onPage(Page::Search, QStringLiteral("cmdFind"))->isVisible());
                auto *categories = onPage<QComboBox>(Page::Search, QStringLiteral("cmbFind"));
                categories->setCurrentIndex(2);
                emit categories->activated(2);
                // An hour of the online clock; the picked category stays.
                game->browser().clockTimerFired();
                QCOMPARE(browser()->lblOclockD->text(), QStringLiteral("9"));
                QCOMPARE(categories->currentIndex(), 2);
                browsed = true;
                QTest::mouseClick(browser()->cmdBack, Qt::LeftButton);
            });
            game->browser().dialTick();
        });
        game->menu().open(10);
        QVERIFY(browsed);
        QVERIFY(!browser()->isVisible());
        QVERIFY(!dialup()->isVisible());
        QVERIFY(!browser()->TmrOclock->isActive());
        QVERIFY(game->shell().clock.enabled);
        QCOMPARE(game->figures().oclock, 9);
        VERIFY_NO_SURPRISES(*fake);
    }

    // The browser activates again when a window over it (the progress window) closes: the
    // bar is back at the first address.
    void activatesAgainWhenAWindowOverItCloses()
    {
        onLine([&] {
            game->browser().navigate(core::names::galleryAddress());
            load();
            game->session().browser.chatJustEntered = true;
            then([&] {
                QVERIFY(windows->frmInstall->isVisible());
                QCOMPARE(browser()->CmbAdress->currentText(), core::names::galleryAddress());
                windows->frmInstall->hide();
            });
            game->showWindow(core::WindowId::Install);
            QCOMPARE(browser()->CmbAdress->currentText(), core::names::searchAddress());
            QVERIFY(!game->session().browser.chatJustEntered);
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // An address is compared exactly: the bar neither completes nor corrects what is typed.
    void typedAddressesStayAsTyped()
    {
        onLine([&] {
            QLineEdit *bar = browser()->CmbAdress->lineEdit();
            for (const QString &typed : {core::names::searchAddress().toUpper(), QStringLiteral("www.isk")}) {
                bar->clear();
                QTest::keyClicks(bar, typed);
                QTest::keyClick(bar, Qt::Key_Return);
                load();
                QCOMPARE(browser()->CmbAdress->currentText(), typed);
                QCOMPARE(browser()->pages->currentIndex(), int(Page::None));
            }
        });
    }

    // No hours: the box, then back on the desktop.
    void noHours()
    {
        game->figures().oclock = 0;
        then([&] {
            game->browser().dialTick();
            fake->expectBoxes(1);
            game->browser().dialTick();
        });
        game->menu().open(10);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].title, QStringLiteral("Подключение прервано"));
        QVERIFY(!dialup()->isVisible());
        QVERIFY(!browser()->isVisible());
        QVERIFY(game->shell().clock.enabled);
        VERIFY_NO_SURPRISES(*fake);
    }

    // Every button, list, combo box and link of the pages takes the "Point" pointer.
    void pagesPointAtWhatTheyOffer()
    {
        const qint64 point = ui::Art::cursor(QStringLiteral("Point")).pixmap().cacheKey();
        QStringList plain;
        for (int i = 0; i < core::PageCount; ++i)
            for (QWidget *w : browser()->page(Page(i))->findChildren<QWidget *>()) {
                const bool offers = qobject_cast<QPushButton *>(w) || qobject_cast<QListWidget *>(w)
                    || qobject_cast<QComboBox *>(w) || w->property("link").toBool();
                if (offers && w->cursor().pixmap().cacheKey() != point)
                    plain << w->objectName();
            }
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(QLatin1Char(' '))));
    }

    // A dead modem: the box and no page; the close box hangs up.
    void deadModem()
    {
        game->state().computer.modemFirmware = 3;
        onLine([&] {
            QTest::mouseClick(browser()->cmdGo, Qt::LeftButton);
            fake->expectBoxes(1);
            game->browser().progressTick();
            QCOMPARE(fake->boxes.size(), 1);
            QCOMPARE(fake->boxes[0].title, QStringLiteral("Сообщение Opera"));
            QCOMPARE(browser()->pages->currentIndex(), int(Page::None));
            QVERIFY(!browser()->TmrProgress->isActive());
            QVERIFY(browser()->CmbAdress->isEnabled());
            browser()->close();
        });
        QVERIFY(!browser()->isVisible());
        QVERIFY(game->shell().clock.enabled);
        VERIFY_NO_SURPRISES(*fake);
    }
};

QTEST_MAIN(TestBrowserWindow)
#include "test_ui_browser.moc"
