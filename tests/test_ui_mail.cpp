/*
 * Drives the in-game browser's mail, job board, hosting and admin pages through real clicks and
 * key presses, checking both the widgets and the game state behind them. The browser's progress,
 * mail and chat timers are not left to run: finish calls the matching core tick until the timer
 * stops, so each request completes at once. init starts a new game with a victim login and
 * password set and makes the modem ready, and onLine wraps the work that needs a connection. Some
 * tests instead drive the Qt platform's input and message boxes directly, acting on the modal box
 * from a then callback.
 */
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/jobboard.h"
#include "core/online/mail.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/shell/offers.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/online/frminternet.h"
#include "ui/qtplatform.h"
#include "ui/windows.h"

#include <QComboBox>
#include "ui/gamebox.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using core::Page;
namespace mb = core::mb;

class TestMailWindow : public WindowTest {
    Q_OBJECT

    ui::FrmInternet *browser() { return windows->frmInternet; }
    // Finds a child of the given widget type on one browser page; it defaults to a push button,
    // the type most lookups here want.
    template <class W = QPushButton>
    W *onPage(Page p, const QString &name)
    {
        return ::find<W>(browser()->page(p), name);
    }
    // Runs a request timer of the browser to its end, as its ticks would.
    void finish(ui::GameTimer *timer, std::function<void()> tick)
    {
        // At most forty ticks: a request whose timer never stops ends the loop instead of hanging
        // the test, and the checks that follow then fail.
        for (int i = 0; i < 40 && timer->isActive(); ++i)
            tick();
    }
    void open(const QString &address)
    {
        // Types into the address combo's editor and presses Return as a player would, runs the
        // load timer out, then checks that the stacked widget shows the page Browser::pageOf gives
        // for that address.
        QLineEdit *bar = browser()->CmbAdress->lineEdit();
        bar->clear();
        QTest::keyClicks(bar, address);
        QTest::keyClick(bar, Qt::Key_Return);
        finish(browser()->TmrProgress, [this] { game->browser().progressTick(); });
        QCOMPARE(browser()->pages->currentIndex(), int(core::Browser::pageOf(address)));
    }
    // Each tick builds a fresh core::Mail over the game.
    void finishMail() { finish(browser()->TmrMail, [this] { core::Mail(*game).tick(); }); }
    void finishAction() { finish(browser()->TmrChat, [this] { game->browser().actionTick(); }); }
    void logIn(const QString &login, const QString &password)
    {
        QTest::keyClicks(onPage<QLineEdit>(Page::Mail, QStringLiteral("txtLetter")), login);
        QTest::keyClicks(onPage<QLineEdit>(Page::Mail, QStringLiteral("txtPass")), password);
        QTest::mouseClick(onPage(Page::Mail, QStringLiteral("cmdEnter")), Qt::LeftButton);
        // Typing the login and password and clicking Enter must start the mail timer and lock the
        // address bar while the request runs; finishMail then completes it.
        QVERIFY(browser()->TmrMail->isActive());
        QVERIFY(!browser()->CmbAdress->isEnabled());
        finishMail();
    }

private slots:
    void init()
    {
        setUp(Hidden);
        core::NewGameChoice c = choiceFor(2, 0, QStringLiteral("Vasya"));
        // newGame raises one box, allowed here; the boxes list is then cleared so each test's
        // checks on boxes see only its own.
        fake->expectBoxes(1);
        game->newGame(c);
        fake->boxes.clear();
        game->state().online.victimLogin = QStringLiteral("KLOP");
        game->state().online.victimPassword = QStringLiteral("lanterns7");
        readyToDial();
    }
    void cleanup() { tearDown(); }

    // A mailbox made and opened; the job board's quiz answered from it.
    void mailboxAndQuiz()
    {
        // Everything needing the connection runs inside onLine; the checks after it run once the
        // session is over.
        onLine([&] {
            open(core::names::freeMailAddress());
            QCOMPARE(onPage<QLabel>(Page::Mail, QStringLiteral("txtEmail"))->text(), QStringLiteral("Нет"));
            QVERIFY(!onPage(Page::Mail, QStringLiteral("cmdClip"))->isEnabled());
            // The login the registration asks for is answered in advance through inputAnswers;
            // clicking cmdNew then registers it and raises the congratulation box.
            fake->inputAnswers.push_back(QStringLiteral("vasya"));
            fake->expectBoxes(1);
            QTest::mouseClick(onPage(Page::Mail, QStringLiteral("cmdNew")), Qt::LeftButton);
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Поздравляем!"));
            QCOMPARE(onPage<QLabel>(Page::Mail, QStringLiteral("txtEmail"))->text(),
                     QStringLiteral("vasya@") + core::names::mailDomain());

            // The welcome letter, read and deleted.
            logIn(QStringLiteral("VASYA"), QStringLiteral("47015936"));
            // The log-in just above typed the login in capitals for a box registered in lower
            // case, and the letter still shows, so the box opened.
            auto *letter = onPage<QPlainTextEdit>(Page::Mail, QStringLiteral("txtPochta"));
            QVERIFY(letter->isVisible());
            QVERIFY(!onPage<QLabel>(Page::Mail, QStringLiteral("lblSuper"))->isVisible());
            QVERIFY(letter->toPlainText().startsWith(QStringLiteral("Спасибо за регистрацию")));
            // Once logged in, cmdEnter serves as the exit button and the login field is emptied.
            QCOMPARE(onPage(Page::Mail, QStringLiteral("cmdEnter"))->text(), QStringLiteral("Выход"));
            QVERIFY(onPage<QLineEdit>(Page::Mail, QStringLiteral("txtLetter"))->text().isEmpty());
            saveShot(browser(), QStringLiteral("mail-open.png"));
            fake->expectBoxes(1);
            // CmdClear raises one box and, as the check below shows, empties the stored letter.
            QTest::mouseClick(onPage(Page::Mail, QStringLiteral("CmdClear")), Qt::LeftButton);
            QVERIFY(game->state().online.mailLetter.isEmpty());
            // A second click on cmdEnter logs out through the mail timer, hiding the letter and
            // bringing lblSuper back.
            QTest::mouseClick(onPage(Page::Mail, QStringLiteral("cmdEnter")), Qt::LeftButton);
            finishMail();
            QVERIFY(!letter->isVisible());
            QVERIFY(onPage<QLabel>(Page::Mail, QStringLiteral("lblSuper"))->isVisible());

            // The job board: a click on the title, then the address asked for.
            game->figures().eng = 3;
            // These figures are put in place before the job board opens, and the hiring as
            // Web-дизайнер is later checked with them set.
            game->state().computer.graphicsProgram = 1;
            game->state().computer.languageProgram = 1;
            open(core::names::jobsAddress());
            auto *job = onPage<QLabel>(Page::Jobs, QStringLiteral("LblJ(2)"));
            // Hovering a title colours it #00ffff; a move over the page background turns it back
            // to #0000ff, and the title is hovered again before the screenshot.
            hover(job);
            QVERIFY(job->styleSheet().contains(QStringLiteral("#00ffff")));
            // The page's background puts the titles back in blue.
            QWidget *background = browser()->page(Page::Jobs)->childAt(600, 400);
            QVERIFY(background);
            QCOMPARE(background->objectName(), QStringLiteral("imgInet"));
            // A raw MouseMove is sent straight to the background widget, so the event reaches
            // imgInet itself.
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(background, &move);
            QVERIFY(job->styleSheet().contains(QStringLiteral("#0000ff")));
            hover(job);
            saveShot(browser(), QStringLiteral("jobs.png"));
            // Clicking the title starts the chat timer; while finishAction runs it out the board
            // asks for an address, answered by the queued one, which has a capital letter, and the
            // letter still arrives in the vasya box.
            QTest::mouseClick(job, Qt::LeftButton);
            QVERIFY(browser()->TmrChat->isActive());
            fake->inputAnswers.push_back(QStringLiteral("Vasya@") + core::names::mailDomain());
            fake->expectBoxes(1);
            finishAction();
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Письмо выслано!"));

            open(core::names::freeMailAddress());
            logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
            QVERIFY(letter->toPlainText().startsWith(QStringLiteral("Письмо от ")));
            saveShot(browser(), QStringLiteral("mail-quiz.png"));
            // Three answers, No then Yes then Yes, are queued for the boxes the quiz raises after
            // cmdClip, and are taken in that order.
            fake->answer(mb::AnswerNo);
            fake->answer(mb::AnswerYes);
            fake->answer(mb::AnswerYes);
            QTest::mouseClick(onPage(Page::Mail, QStringLiteral("cmdClip")), Qt::LeftButton);
            fake->expectBoxes(1);
            finishAction();
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Вас приняли!"));
            QCOMPARE(game->figures().job2, QStringLiteral("Web-дизайнер"));
            // Being hired closes the box: the letter hides and cmdEnter reads Войти again.
            QVERIFY(!letter->isVisible());
            QCOMPARE(onPage(Page::Mail, QStringLiteral("cmdEnter"))->text(), QStringLiteral("Войти"));
        });
        QCOMPARE(game->state().online.netJobSalary, qint64(500));
        VERIFY_NO_SURPRISES(*fake);
    }

    // Leaving the mail page by any road closes the box: back on the page it is shut, and
    // the next log-in reads the letter that came meanwhile.
    void boxClosesWhenItsPageIsLeft_data()
    {
        // The three roads out of the mail page: opening another address, leaving the session, and
        // the line dropping when the online clock runs out.
        QTest::addColumn<QString>("road");
        QTest::newRow("another page") << QStringLiteral("page");
        QTest::newRow("Disconnect") << QStringLiteral("disconnect");
        QTest::newRow("line drops") << QStringLiteral("drop");
    }
    void boxClosesWhenItsPageIsLeft()
    {
        QFETCH(QString, road);
        core::Online &o = game->state().online;
        // The box is set up as already registered, holding its welcome letter, so the test starts
        // from a log-in.
        o.mailLogin = QStringLiteral("vasya");
        o.mailLetter = QStringLiteral("Спасибо за регистрацию");
        const QString offer = QStringLiteral("Здравствуйте! Предлагаем разместить у вас баннер");
        auto comeBack = [&] {
            open(core::names::freeMailAddress());
            auto *letter = onPage<QPlainTextEdit>(Page::Mail, QStringLiteral("txtPochta"));
            QVERIFY(onPage<QLabel>(Page::Mail, QStringLiteral("lblSuper"))->isVisible());
            QVERIFY(!letter->isVisible());
            QVERIFY(!onPage<QLabel>(Page::Mail, QStringLiteral("lblPochta"))->isVisible());
            QCOMPARE(onPage(Page::Mail, QStringLiteral("cmdEnter"))->text(), QStringLiteral("Войти"));
            QVERIFY(!onPage(Page::Mail, QStringLiteral("CmdClear"))->isEnabled());
            saveShot(browser(), QStringLiteral("mail-closed-%1.png").arg(road));
            logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
            QCOMPARE(letter->toPlainText(), offer);
        };
        onLine([&] {
            open(core::names::freeMailAddress());
            logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
            QCOMPARE(onPage(Page::Mail, QStringLiteral("cmdEnter"))->text(), QStringLiteral("Выход"));
            // On this road the new letter is put in while the player is on the search page, and
            // comeBack runs within the same session.
            if (road == QStringLiteral("page")) {
                open(core::names::searchAddress());
                o.mailLetter = offer;
                comeBack();
            } else if (road == QStringLiteral("drop")) {
                // With the online clock at its last hour, clockTimerFired drops the line; its one
                // box is expected and the browser must be hidden after it.
                game->figures().oclock = 1;
                fake->expectBoxes(1);
                game->browser().clockTimerFired();
                QVERIFY(!browser()->isVisible());
            }
        });
        // On the other two roads the letter comes between sessions; oclock is set back to 10 so
        // the next session has hours left, and comeBack reconnects.
        if (road != QStringLiteral("page")) {
            o.mailLetter = offer;
            game->figures().oclock = 10;
            onLine(comeBack);
        }
        VERIFY_NO_SURPRISES(*fake);
    }

    // "Удалить?" over the player's open box while the online clock spends the last hour:
    // OK then deletes neither letter.
    void deleteWhileTheLineDrops()
    {
        core::Online &o = game->state().online;
        o.mailLogin = QStringLiteral("vasya");
        o.mailLetter = QStringLiteral("own");
        o.victimLetter = QStringLiteral("victim's");
        onLine([&] {
            open(core::names::freeMailAddress());
            logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
            game->figures().oclock = 1;
            // The first OK answers the delete question. duringBox fires while that box is up,
            // clears itself so it runs once, puts the OK for the line-drop box at the front of the
            // answers and fires the clock, so the line drops under the open question.
            fake->answer(mb::AnswerOk);
            fake->duringBox = [this] {
                fake->duringBox = nullptr;
                fake->answers.push_front(mb::AnswerOk);   // "Связь оборвалась"
                game->browser().clockTimerFired();
            };
            QTest::mouseClick(onPage(Page::Mail, QStringLiteral("CmdClear")), Qt::LeftButton);
            // boxes.value(0) is the first box raised, the delete question; value gives a default
            // box instead of failing when none was raised.
            QCOMPARE(fake->boxes.value(0).title, QStringLiteral("Удалить?"));
            QVERIFY(!browser()->isVisible());
        });
        // The OK that comes after the line dropped clears neither the player's letter nor the
        // victim's.
        QCOMPARE(o.mailLetter, QStringLiteral("own"));
        QCOMPARE(o.victimLetter, QStringLiteral("victim's"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // The login asked for by an input box cannot take what a saved game cannot hold.
    void loginBoxRefusesUnsavable()
    {
        // A real QtPlatform, not the fake, so the real input dialog runs; the then callback acts
        // on it once it is the active modal widget.
        ui::QtPlatform platform;
        then([] {
            auto *dlg = qobject_cast<ui::GameBox *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            auto *box = dlg->findChild<QLineEdit *>();
            box->clear();
            // A caret, a control character and an accented letter are offered, and the check
            // expects only the plain letters to remain.
            QTest::keyClicks(box, QStringLiteral("va^sya"));
            box->insert(QStringLiteral("\x01"));
            box->insert(QStringLiteral("é"));   // a saved game would keep "?"
            QCOMPARE(box->text(), QStringLiteral("vasya"));
            dlg->accept();
        });
        QCOMPARE(platform.inputBox(QStringLiteral("Какой у вас будет логин?"), QStringLiteral("Выбор логина"),
                                   QStringLiteral("n")),
                 std::optional<QString>(QStringLiteral("vasya")));
    }

    // The job board's long prompt wraps: the box keeps within the screen, its buttons
    // inside it.
    void inputBoxStaysOnScreen()
    {
        // The geometry is read inside the callback while the box is up and checked after inputBox
        // returns, so a failed check does not leave the dialog open.
        ui::QtPlatform platform;
        QRect box, avail;
        QList<QRect> buttons;
        then([&] {
            auto *dlg = qobject_cast<ui::GameBox *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            box = dlg->frameGeometry();
            avail = dlg->screen()->availableGeometry();
            for (QPushButton *b : dlg->findChildren<QPushButton *>())
                buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            saveShot(dlg, QStringLiteral("job-address-box.png"));
            dlg->close();
        });
        platform.inputBox(core::JobBoard::addressPrompt(), QStringLiteral("Почти работаете"), QString());
        // On failure the message gives the box's size and position.
        QVERIFY2(avail.contains(box), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                     .arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())));
        // Exactly two push buttons are expected, each lying wholly inside the box's frame.
        QCOMPARE(buttons.size(), 2);
        for (const QRect &b : buttons)
            QVERIFY(box.contains(b));
    }

    // A box raised just after the window the player was in went away stands over the main
    // window, not in the middle of the screen.
    void boxOverTheMainWindowWhenNoneIsActive()
    {
        ui::QtPlatform platform;
        QWidget main;
        main.setObjectName(QStringLiteral("main"));
        main.show();
        platform.setMainWindow(&main);
        QWidget gone;
        // The other window is shown, made active and hidden again, so when the box comes up the
        // window the player was in is gone; the box must then take the main window set on the
        // platform as its parent.
        gone.show();
        QApplication::setActiveWindow(&gone);
        gone.hide();
        QWidget *owner = nullptr;
        then([&owner] {
            auto *box = qobject_cast<ui::GameBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            owner = box->parentWidget();
            box->accept();
        });
        platform.messageBox(QStringLiteral("Удалённое соединение внезапно прервалось"), core::mb::Critical,
                            QStringLiteral("Ошибка"));
        QCOMPARE(owner, &main);
    }

    // A site registered, uploaded and published; its figures on the admin page.
    void siteRegisteredAndPublished()
    {
        game->figures().webMoney = 5000;
        game->state().online.siteProgress = 5;
        onLine([&] {
            open(core::names::hostingAddress());
            auto *list = onPage<QListWidget>(Page::Hosting, QStringLiteral("LstOpb"));
            // Fourteen files are listed, the list is locked, and the second registration step
            // stays off until the first is done.
            QCOMPARE(list->count(), 14);
            QVERIFY(!list->isEnabled());
            QVERIFY(!onPage(Page::Hosting, QStringLiteral("cmdReg(1)"))->isEnabled());
            fake->expectBoxes(1);
            // cmdReg(0) and cmdReg(1) go in turn: the first disables itself on success and the
            // second unlocks the file list.
            QTest::mouseClick(onPage(Page::Hosting, QStringLiteral("cmdReg(0)")), Qt::LeftButton);
            finishAction();
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Удачно"));
            QVERIFY(!onPage(Page::Hosting, QStringLiteral("cmdReg(0)"))->isEnabled());
            QTest::mouseClick(onPage(Page::Hosting, QStringLiteral("cmdReg(1)")), Qt::LeftButton);
            finishAction();
            QVERIFY(list->isEnabled());
            // Rows 1, 2 and 12 are each scrolled into view before the click, so the click lands on
            // the row's current rectangle; three selected rows show the list takes several at
            // once.
            for (int row : {1, 2, 12}) {
                list->scrollToItem(list->item(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            }
            QCOMPARE(list->selectedItems().size(), 3);
            saveShot(browser(), QStringLiteral("hosting.png"));
            fake->expectBoxes(1);
            QTest::mouseClick(onPage(Page::Hosting, QStringLiteral("cmdReg(2)")), Qt::LeftButton);
            finishAction();
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Файлы залиты"));
            QVERIFY(!list->isEnabled());

            // After the upload the admin address is in the address combo's list, and opening it
            // shows the site's sections and their visitors.
            QVERIFY(browser()->CmbAdress->findText(core::names::ownSiteAdmin()) >= 0);
            open(core::names::ownSiteAdmin());
            QCOMPARE(onPage<QLabel>(Page::Admin, QStringLiteral("lblSP(0)"))->text(), QStringLiteral("Самописные вири"));
            QCOMPARE(onPage<QLabel>(Page::Admin, QStringLiteral("lblS2(2)"))->text(), QStringLiteral("Посещаемость: 50 чел./день"));
            QCOMPARE(onPage<QLabel>(Page::Admin, QStringLiteral("lblObs(1)"))->text(),
                     QStringLiteral("Общая посещаемость: 170 чел./день"));
            // A banner for the second slot.
            fake->draws({0.5});
            // With 0.5 queued as the fake's draw, the banner for the second slot ends with 100
            // visitors for that slot.
            fake->expectBoxes(1);
            QTest::mouseClick(onPage(Page::Admin, QStringLiteral("cmdBan(1)")), Qt::LeftButton);
            finishAction();
            QCOMPARE(onPage<QLabel>(Page::Admin, QStringLiteral("lblS2(1)"))->text(), QStringLiteral("Посещаемость: 100 чел./день"));
            saveShot(browser(), QStringLiteral("admin.png"));
        });
        // What is left of the 5000 web money after the steps inside onLine.
        QCOMPARE(game->figures().webMoney, qint64(5000 - 1000 - 1500));
        // The total after the banner, up from the 170 that the admin page showed before it.
        QCOMPARE(game->state().online.siteVisitors, qint64(190));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A site grown over months: the three totals of the admin page still show whole.
    void bigSiteTotalsShowWhole()
    {
        core::Online &o = game->state().online;
        // A visitor count of 99999; writeSiteTotals fills the three total strings and
        // notifyChanged pushes them out to the labels.
        o.siteVisitors = 99999;
        core::Offers::writeSiteTotals(o);
        game->notifyChanged();
        for (int i = 0; i < 3; ++i) {
            QLabel *l = onPage<QLabel>(Page::Admin, QStringLiteral("lblObs(%1)").arg(i));
            l->ensurePolished();
            QCOMPARE(l->text(), o.siteTotals[size_t(i)]);
            // ensurePolished applies the style first, so the font metrics match what is drawn;
            // each total's pixel width must fit the label's contents rectangle.
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
        }
    }
};

QTEST_MAIN(TestMailWindow)
#include "test_ui_mail.moc"
