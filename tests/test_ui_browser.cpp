/*
 * Tests the online browser window by stepping the game core's timers by hand: dialTick,
 * progressTick, actionTick and clockTimerFired. Each state change therefore happens at a known
 * point. Each test starts a new game from choiceFor(2) and readies the modem. It then dials in
 * through the dial-up window and checks address entry, the Go button, search categories, the
 * online clock, pointer cursors, running out of hours and a dead modem. Checks that need a window
 * on screen are handed to then(...). They have run once the call that opens the window returns,
 * which a flag set inside them confirms. Most tests end by requiring the fake platform to have
 * seen nothing unexpected.
 */
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/shell/startmenu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/online/frmdialup.h"
#include "ui/computer/frminstall.h"
#include "ui/online/frminternet.h"
#include "ui/art.h"
#include "ui/savegames/frmso.h"
#include "ui/windows.h"

#include <QAbstractButton>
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
    // W defaults to QPushButton, so onPage(p, name) hands back a button and other widget kinds
    // must be named, as in onPage<QLabel>.
    template <class W = QPushButton>
    W *onPage(Page p, const QString &name)
    {
        // The :: prefix calls the global find helper on the widget of page p, so only that page's
        // children are searched.
        return ::find<W>(browser()->page(p), name);
    }
    // Ticks the page request until it stops.
    void load()
    {
        // The cap of 40 ticks keeps a request that never ends from hanging the test; the loop
        // stops as soon as TmrProgress goes inactive.
        for (int i = 0; i < 40 && browser()->TmrProgress->isActive(); ++i)
            game->browser().progressTick();
    }


private slots:
    void init()
    {
        // Hidden is passed to setUp, unlike the click tests that call it bare.
        setUp(Hidden);
        core::NewGameChoice c = choiceFor(2);
        // The one message box the new game raises is expected and then cleared, so later tests
        // count boxes from zero.
        fake->expectBoxes(1);
        game->newGame(c);
        fake->boxes.clear();
        // Every test starts from here, with the game ready to dial.
        readyToDial();
    }
    void cleanup() { tearDown(); }

    // Dial in, go by Enter, by Go and by the list, page the gallery, disconnect.
    void browse()
    {
        // Set only by the innermost step, so the check after menu().open proves both nested steps
        // ran.
        bool browsed = false;
        then([&] {
            QVERIFY(dialup()->isVisible());
            QVERIFY(dialup()->tmrDialup->isActive());
            QCOMPARE(dialup()->lblStatusD->text(), QStringLiteral("набор номера..."));
            // The first manual dial tick moves the status from dialling to checking the name and
            // password.
            game->browser().dialTick();
            QCOMPARE(dialup()->lblStatusD->text(), QStringLiteral("проверка имени пользователя и пароля..."));
            QLabel *status = dialup()->lblStatusD;
            // The longer status must fit the label: its width in the label's own font may not
            // exceed the contents rect.
            QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width());
            then([&] {
                QVERIFY(browser()->isVisible());
                QVERIFY(!dialup()->isVisible());
                // The online clock timer runs only while connected; the end of the test checks it
                // stops again.
                QVERIFY(browser()->TmrOclock->isActive());
                QCOMPARE(browser()->CmbAdress->currentText(), core::names::searchAddress());
                // Enter in the bar.
                QLineEdit *bar = browser()->CmbAdress->lineEdit();
                // The bar is cleared first because it opens on the search address.
                bar->clear();
                QTest::keyClicks(bar, core::names::galleryAddress());
                QTest::keyClick(bar, Qt::Key_Return);
                QVERIFY(browser()->TmrProgress->isActive());
                // The bar stays disabled while the page loads, so a second address cannot be
                // entered mid-request.
                QVERIFY(!browser()->CmbAdress->isEnabled());
                load();
                QCOMPARE(browser()->pages->currentIndex(), int(Page::Gallery));
                QVERIFY(onPage<QLabel>(Page::Gallery, QStringLiteral("ptrPorno(0)"))->isVisible());
                // cmdB is disabled on the first picture, ptrPorno(0).
                QVERIFY(!onPage(Page::Gallery, QStringLiteral("cmdB"))->isEnabled());
                QTest::mouseClick(onPage(Page::Gallery, QStringLiteral("cmdNext")), Qt::LeftButton);
                QVERIFY(onPage<QLabel>(Page::Gallery, QStringLiteral("ptrPorno(1)"))->isVisible());
                QVERIFY(!onPage<QLabel>(Page::Gallery, QStringLiteral("ptrPorno(0)"))->isVisible());
                // The Go button, with the search site picked from the list.
                QCOMPARE(browser()->CmbAdress->count(), 1);   // Enter adds no entry
                // setCurrentIndex alone does not emit QComboBox::activated, which only user
                // interaction raises, so the signal is emitted by hand for the window's handler to
                // see it.
                browser()->CmbAdress->setCurrentIndex(0);
                emit browser()->CmbAdress->activated(0);
                QTest::mouseClick(browser()->cmdGo, Qt::LeftButton);
                load();
                QCOMPARE(browser()->pages->currentIndex(), int(Page::Search));
                QVERIFY(onPage(Page::Search, QStringLiteral("cmdFind"))->isVisible());
                auto *categories = onPage<QComboBox>(Page::Search, QStringLiteral("cmbFind"));
                // The same hand-emitted activated signal picks category 2, whose selection must
                // survive the clock tick below.
                categories->setCurrentIndex(2);
                emit categories->activated(2);
                // An hour of the online clock; the picked category stays.
                game->browser().clockTimerFired();
                // One clock tick leaves 9 on the label, and figures().oclock agrees at 9 after the
                // session ends.
                QCOMPARE(browser()->lblOclockD->text(), QStringLiteral("9"));
                QCOMPARE(categories->currentIndex(), 2);
                browsed = true;
                // Back ends the session, which lets the menu().open(10) call below return.
                QTest::mouseClick(browser()->cmdBack, Qt::LeftButton);
            });
            // The nested step is queued before this second dial tick, and its checks expect the
            // browser up and the dial-up window gone once dialling ends.
            game->browser().dialTick();
        });
        // Both queued steps have run by the time this returns, and the checks below see the
        // desktop state after Back.
        game->menu().open(10);
        QVERIFY(browsed);
        QVERIFY(!browser()->isVisible());
        QVERIFY(!dialup()->isVisible());
        QVERIFY(!browser()->TmrOclock->isActive());
        // Hanging up turns the shell clock back on.
        QVERIFY(game->shell().clock.enabled);
        QCOMPARE(game->figures().oclock, 9);
        VERIFY_NO_SURPRISES(*fake);
    }

    // The browser activates again when a window over it (the progress window) closes: the
    // bar is back at the first address.
    void activatesAgainWhenAWindowOverItCloses()
    {
        onLine([&] {
            // Navigating by call rather than by the bar still leaves the bar on the gallery
            // address, as the queued step checks.
            game->browser().navigate(core::names::galleryAddress());
            load();
            // Setting the flag by hand shows that the browser clears it when it activates again.
            game->session().browser.chatJustEntered = true;
            then([&] {
                QVERIFY(windows->frmInstall->isVisible());
                QCOMPARE(browser()->CmbAdress->currentText(), core::names::galleryAddress());
                // Hiding the install window is what sends activation back to the browser.
                windows->frmInstall->hide();
            });
            game->showWindow(core::WindowId::Install);
            // The bar has gone back to the search address, the first one, after the install window
            // closed.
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
            // One address differs from the search address only in case, and the other is a prefix
            // typed by hand; neither may match a page.
            for (const QString &typed : {core::names::searchAddress().toUpper(), QStringLiteral("www.isk")}) {
                bar->clear();
                QTest::keyClicks(bar, typed);
                QTest::keyClick(bar, Qt::Key_Return);
                load();
                QCOMPARE(browser()->CmbAdress->currentText(), typed);
                // Page::None means the request ended with no page shown, while the bar keeps the
                // exact text.
                QCOMPARE(browser()->pages->currentIndex(), int(Page::None));
            }
        });
    }

    // A game loaded over a running one lists its own categories in its own order: each,
    // picked by its text, finds what it names. (Level 1 adds three categories at the start,
    // the story of a level-3 game adds the same three in another order.)
    void categoriesOfALoadedGame()
    {
        // A new styles folder is made because a load resets the look.
        styles = new StylesFolder;   // a load puts the system's look back
        fake->folder = styles->path();
        {
            // The block scope destroys this saved level-3 game before the running game loads it.
            StartedGame saved(3);
            saved.fake.saves = fake->saves;
            core::Online &o = saved.game.state().online;
            // Three categories are appended at the end of the saved game's list, so their order
            // differs from that of a fresh level-1 game.
            o.searchCategories << QStringLiteral("Общение в сети") << QStringLiteral("Разное")
                               << QStringLiteral("Железо");
            o.memberTag = QStringLiteral("1");
            saved.game.shell().autosaveDue = true;
            // The autosave must succeed, or there is nothing in the slot for the load to find.
            QVERIFY(saved.game.autosave());
        }
        fake->expectBoxes(1);
        game->newGame(choiceFor(1));
        fake->boxes.clear();
        readyToDial();
        // Going online once at level 1 fills the page with that level's categories before the load
        // replaces them.
        onLine([] {});   // the level-1 categories are on the page
        then([this] {
            ui::FrmSO *d = windows->frmSO;
            // Slot 4 is chosen in the save dialog, and cmdSO confirms it while
            // startMenu().choose(3) has the dialog open.
            d->findChild<QAbstractButton *>(QStringLiteral("optSlot(4)"))->click();
            d->findChild<QAbstractButton *>(QStringLiteral("cmdSO"))->click();
        });
        game->startMenu().choose(3);
        // A difficulty of 3 proves the saved game, not the level-1 one, is now running.
        QCOMPARE(game->shell().settings.difficulty, 3);
        readyToDial();

        struct Case {
            const char *category;
            const char *found;
            // Each case names up to two result pages, one per link lbl1 and lbl2, and None means
            // that link must be hidden.
            Page first, second;   // None: hidden
        };
        const Case cases[] = {
            {"Знакомства", "Найдено: 1 соответствие", Page::Friends, Page::None},
            {"Работа", "Найдено: 1 соответствие", Page::Jobs, Page::None},
            {"Файловые архивы", "Найдено: 2 соответствия", Page::HackTools, Page::Warez},
            {"Общение в сети", "Найдено: 2 соответствия", Page::Chat, Page::Mail},
            {"Разное", "Найдено: 2 соответствия", Page::Hosting, Page::Shop},
            {"Железо", "Найдено: 1 соответствие", Page::Hardware, Page::None},
        };
        onLine([&] {
            game->browser().navigate(core::names::searchAddress());
            load();
            auto *categories = onPage<QComboBox>(Page::Search, QStringLiteral("cmbFind"));
            for (const Case &c : cases) {
                const QString category = QString::fromUtf8(c.category);
                // The category is looked up by its text, not by its index, because the loaded game
                // orders the list differently.
                const int i = categories->findText(category);
                QVERIFY2(i >= 0, c.category);
                categories->setCurrentIndex(i);
                emit categories->activated(i);
                QTest::mouseClick(onPage(Page::Search, QStringLiteral("cmdFind")), Qt::LeftButton);
                // The search result comes through the TmrChat request, which is ticked up to 40
                // times until it stops.
                for (int t = 0; t < 40 && browser()->TmrChat->isActive(); ++t)
                    game->browser().actionTick();
                QCOMPARE(onPage<QLabel>(Page::Search, QStringLiteral("lblFinded"))->text(), QString::fromUtf8(c.found));
                const Page shown[] = {c.first, c.second};
                for (int k = 0; k < 2; ++k) {
                    auto *link = onPage<QLabel>(Page::Search, k == 0 ? QStringLiteral("lbl1") : QStringLiteral("lbl2"));
                    QCOMPARE(link->isVisible(), shown[k] != Page::None);
                    if (shown[k] != Page::None)
                        QVERIFY2(link->text().startsWith(core::Browser::address(shown[k]) + QLatin1Char('\n')),
                                 c.category);
                }
                // The screenshot is named by the combo index, for example search-2.png for the
                // category at index 2.
                saveShot(browser(), QStringLiteral("search-%1.png").arg(i));
            }
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // No hours: the box, then back on the desktop.
    void noHours()
    {
        // With no hours left, the second dial tick gives the box instead of the browser.
        game->figures().oclock = 0;
        then([&] {
            game->browser().dialTick();
            // The box is expected just before the tick that raises it, not before the first tick.
            fake->expectBoxes(1);
            game->browser().dialTick();
        });
        game->menu().open(10);
        QCOMPARE(fake->boxes.size(), 1);
        // The box's title, "Подключение прервано", is the one checked, and both windows are gone
        // with the desktop clock back on.
        QCOMPARE(fake->boxes[0].title, QStringLiteral("Подключение прервано"));
        QVERIFY(!dialup()->isVisible());
        QVERIFY(!browser()->isVisible());
        QVERIFY(game->shell().clock.enabled);
        VERIFY_NO_SURPRISES(*fake);
    }

    // Every button, list, combo box and link of the pages takes the "Point" pointer.
    void pagesPointAtWhatTheyOffer()
    {
        // Pointers are compared by pixmap cacheKey, so a widget passes only when its cursor
        // carries the same pixmap that Art::cursor returns for "Point".
        const qint64 point = ui::Art::cursor(QStringLiteral("Point")).pixmap().cacheKey();
        QStringList plain;
        // Every page index from 0 up to core::PageCount − 1 is walked, including pages never shown
        // in the other tests.
        for (int i = 0; i < core::PageCount; ++i)
            for (QWidget *w : browser()->page(Page(i))->findChildren<QWidget *>()) {
                const bool offers = qobject_cast<QPushButton *>(w) || qobject_cast<QListWidget *>(w)
                    || qobject_cast<QComboBox *>(w) || w->property("link").toBool();
                if (offers && w->cursor().pixmap().cacheKey() != point)
                    plain << w->objectName();
            }
        // The failure message lists the names of every offending widget at once rather than
        // stopping at the first.
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(QLatin1Char(' '))));
    }

    // A dead modem: the box and no page; the close box hangs up.
    void deadModem()
    {
        // Firmware 3 makes the modem fail, and the failure shows up only on the first progress
        // tick after Go.
        game->state().computer.modemFirmware = 3;
        onLine([&] {
            QTest::mouseClick(browser()->cmdGo, Qt::LeftButton);
            fake->expectBoxes(1);
            // One tick is enough: it raises the box, leaves no page, stops TmrProgress and
            // re-enables the bar.
            game->browser().progressTick();
            QCOMPARE(fake->boxes.size(), 1);
            QCOMPARE(fake->boxes[0].title, QStringLiteral("Сообщение Opera"));
            QCOMPARE(browser()->pages->currentIndex(), int(Page::None));
            QVERIFY(!browser()->TmrProgress->isActive());
            QVERIFY(browser()->CmbAdress->isEnabled());
            // Closing the browser with the close box hangs up, which returns from onLine with the
            // desktop clock enabled.
            browser()->close();
        });
        QVERIFY(!browser()->isVisible());
        QVERIFY(game->shell().clock.enabled);
        VERIFY_NO_SURPRISES(*fake);
    }
};

QTEST_MAIN(TestBrowserWindow)
#include "test_ui_browser.moc"
