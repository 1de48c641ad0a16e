/*
 * Tests the chat page of the online browser, with the core's timers stepped by hand. inChat dials
 * in, queues the nick draws for the room, opens the chat address and runs a test's step before
 * leaving by Back. Its own menu().open(10) returns only after all the nested steps have run. The
 * steps check the first colours, nick entry and filtering, entering once on a double click,
 * sending a phrase, and the bot's answer. They also check leaving, re-entering with the room kept
 * and the talk reset, and the layout of a room full of lines. Chat requests run through TmrChat
 * and are ticked by run(), while answers come from botTimerTick.
 */
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/chat.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/text.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/online/chatpage.h"
#include "ui/online/frminternet.h"
#include "ui/windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QLayout>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

using core::Page;

class TestChatWindow : public WindowTest {
    Q_OBJECT

    ui::FrmInternet *browser() { return windows->frmInternet; }
    ui::ChatPage *chat() { return browser()->chat; }
    // Runs the site request under way to its end.
    void run()
    {
        // The request is ticked up to 40 times, stopping as soon as TmrChat goes inactive, so a
        // stuck request cannot hang the test.
        for (int i = 0; i < 40 && browser()->TmrChat->isActive(); ++i)
            game->browser().actionTick();
    }
    // Dials in and opens the chat page with a drawn room, then runs a step in the browser.
    void inChat(std::function<void()> step)
    {
        // step is captured by value so it outlives this call frame's lambdas; the locals it refers
        // to by reference live until inChat returns.
        then([this, step] {
            game->browser().dialTick();
            then([this, step] {
                // These draws are queued before the page opens and, per the existing note, pick
                // the room's four nicks.
                fake->draws({0.9, 0.55, 0.95, 0.75, 0.1});   // ~t0ss~, Alice, Друг кряка, Старичок
                game->browser().navigate(core::names::chatAddress());
                for (int i = 0; i < 40 && browser()->TmrProgress->isActive(); ++i)
                    game->browser().progressTick();
                step();
                // Back closes the browser, which lets menu().open(10) return.
                QTest::mouseClick(browser()->cmdBack, Qt::LeftButton);
            });
            // The inner step is queued before this second dial tick, which ends the dial-up.
            game->browser().dialTick();
        });
        game->menu().open(10);
    }
    QStringList texts(const char *first, int from, int count)
    {
        QStringList s;
        // Reads widgets named prefix plus number; texts("lblNick", 1, 5) returns the text of
        // lblNick1 through lblNick5.
        for (int i = from; i < from + count; ++i)
            s << ::find(browser(), QString::fromLatin1(first) + QString::number(i))->text();
        return s;
    }

private slots:
    void init()
    {
        setUp(Hidden);
        // The name "Иннокентий" has ten letters and is cut to the eight-letter "Иннокент" in the
        // nick box.
        core::NewGameChoice c = choiceFor(2, 0, QStringLiteral("Иннокентий"));
        fake->expectBoxes(1);
        game->newGame(c);
        fake->boxes.clear();
        readyToDial();
    }
    void cleanup() { tearDown(); }

    // The first visit: both colour lists stand on their first colour, which the nick box,
    // the phrase list and both swatches wear.
    void firstVisitShowsTheFirstColour()
    {
        bool done = false;
        inChat([&] {
            for (QComboBox *list : {chat()->CmbColor, chat()->CmbFore}) {
                QCOMPARE(list->currentIndex(), 0);
                // The expected text includes the leading spaces exactly as the list holds them.
                QCOMPARE(list->currentText(), QStringLiteral("      Красный"));
            }
            // The explicit element type is needed because the list mixes different widget pointer
            // types that a braced list cannot deduce on its own.
            for (QWidget *w : std::initializer_list<QWidget *>{chat()->TxtNick, chat()->TxtVvod, chat()->CmbColor,
                                                               chat()->CmbFore})
                QVERIFY2(w->styleSheet().contains(QStringLiteral("color: #ff0000")), qPrintable(w->objectName()));
            for (QWidget *swatch : {chat()->shpColor, chat()->cmdColor})
                QVERIFY2(swatch->styleSheet().contains(QStringLiteral("background: #ff0000")),
                         qPrintable(swatch->objectName()));
            done = true;
        });
        QVERIFY(done);
    }

    // Enter under a typed nick and colours, say hello, get the answer, leave, enter again.
    void enterSendLeave()
    {
        bool done = false;
        inChat([&] {
            QCOMPARE(browser()->pages->currentIndex(), int(Page::Chat));
            QVERIFY(chat()->cmdVxod->isVisible());
            QVERIFY(!chat()->cmdSend->isVisible());
            QCOMPARE(chat()->TxtNick->text(), QStringLiteral("Иннокент"));
            QCOMPARE(texts("lblNick", 1, 5), (QStringList{"~t0ss~", "Alice", "Друг кряка", "Старичок", ""}));
            // A nick of our own: "^" is refused, the ninth character too.
            chat()->TxtNick->clear();
            QTest::keyClicks(chat()->TxtNick, QStringLiteral("Bear^cub-2005"));
            // "^" is dropped and the ninth character refused, so "Bear^cub-2005" becomes the eight
            // characters "Bearcub-".
            QCOMPARE(chat()->TxtNick->text(), QStringLiteral("Bearcub-"));
            // The typed nick is stored in the session as it is typed, not only on entry.
            QCOMPARE(game->session().browser.chat.nickBox, QStringLiteral("Bearcub-"));
            chat()->CmbColor->setCurrentIndex(2);
            emit chat()->CmbColor->activated(2);
            QCOMPARE(chat()->shpColor->styleSheet().contains(QStringLiteral("#ffff00")), true);
            saveShot(browser(), QStringLiteral("chat-entry.png"));

            // A double click on the label enters once.
            fake->sounds.clear();
            // A click, then a double-click event and a release on the same label, must together
            // enter only once: one Command sound.
            QTest::mouseClick(chat()->cmdVxod, Qt::LeftButton);
            QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(4, 4), chat()->cmdVxod->mapToGlobal(QPointF(4, 4)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(chat()->cmdVxod, &twice);
            QTest::mouseRelease(chat()->cmdVxod, Qt::LeftButton);
            QCOMPARE(fake->sounds, QList<core::Sound>{core::Sound::Command});
            QVERIFY(browser()->TmrChat->isActive());
            QVERIFY(!browser()->CmbAdress->isEnabled());
            // One draw is queued for the entry request before run() ticks it.
            fake->draws({0.1});
            run();
            QVERIFY(!chat()->cmdVxod->isVisible());
            QVERIFY(chat()->cmdSend->isVisible() && chat()->TxtVvod->isVisible());
            QVERIFY(browser()->tmrBot->isActive());
            // Once inside, our nick leads the list in lblN0, followed by the four room nicks and
            // an empty sixth slot.
            QCOMPARE(texts("lblN", 0, 6), (QStringList{"Bearcub-", "~t0ss~", "Alice", "Друг кряка", "Старичок", ""}));
            QVERIFY(::find(browser(), QStringLiteral("LblSkazano(0)"))->text().endsWith(QStringLiteral(" К нам пришёл Bearcub-")));

            chat()->CmbFore->setCurrentIndex(1);
            emit chat()->CmbFore->activated(1);
            QCOMPARE(chat()->TxtVvod->currentText(), QStringLiteral("Привет!"));
            QTest::mouseClick(chat()->cmdSend, Qt::LeftButton);
            run();
            QCOMPARE(::find(browser(), QStringLiteral("LblSkazano(1)"))->text(), QStringLiteral("Bearcub-->Привет!"));
            QCOMPARE(::find(browser(), QStringLiteral("lblSN(1)"))->text(), QStringLiteral("Bearcub-->"));
            // Foreground index 1 shows on the posted line as #00ff00.
            QVERIFY(::find(browser(), QStringLiteral("LblSkazano(1)"))->styleSheet().contains(QStringLiteral("#00ff00")));
            // The phrase box stays disabled until the answer arrives.
            QVERIFY(!chat()->TxtVvod->isEnabled());
            // While the answer is awaited the leave button does nothing.
            QTest::mouseClick(chat()->cmdVixod, Qt::LeftButton);
            // The leave button started no request while the answer was awaited.
            QVERIFY(!browser()->TmrChat->isActive());
            fake->draws({0.5});
            game->browser().chat().botTimerTick();
            run();
            QCOMPARE(::find(browser(), QStringLiteral("LblSkazano(2)"))->text(), QStringLiteral("~t0ss~->День добрый!"));
            QVERIFY(chat()->TxtVvod->isEnabled());
            // After the answer, the phrase box moves on to the next phrase.
            QCOMPARE(chat()->TxtVvod->currentText(), QStringLiteral("Давай знакомиться!"));

            QTest::mouseClick(chat()->cmdVixod, Qt::LeftButton);
            run();
            QVERIFY(chat()->cmdVxod->isVisible());
            QVERIFY(!chat()->TxtVvod->isVisible());
            QVERIFY(!browser()->tmrBot->isActive());
            // Leaving drops our nick from the room list and keeps the typed nick in the box.
            QCOMPARE(texts("lblNick", 1, 5), (QStringList{"~t0ss~", "Alice", "Друг кряка", "Старичок", ""}));
            QCOMPARE(chat()->TxtNick->text(), QStringLiteral("Bearcub-"));

            // Again: the same room, the talk from the start, the colours kept.
            QTest::mouseClick(chat()->cmdVxod, Qt::LeftButton);
            fake->draws({0.1});
            run();
            QCOMPARE(texts("lblN", 0, 6), (QStringList{"Bearcub-", "~t0ss~", "Alice", "Друг кряка", "Старичок", ""}));
            QCOMPARE(chat()->TxtVvod->currentText(), QStringLiteral("Привет!"));
            QCOMPARE(chat()->CmbFore->currentIndex(), 1);
            QVERIFY(::find(browser(), QStringLiteral("LblSkazano(1)"))->text().isEmpty());
            done = true;
        });
        QVERIFY(done);
        // Both chat timers have stopped once the session is over.
        QVERIFY(!browser()->TmrChat->isActive() && !browser()->tmrBot->isActive());
        VERIFY_NO_SURPRISES(*fake);
    }

    // A busy room: eleven lines, a long one among them; each line keeps clear of the next
    // and its nick lies over its start.
    void busyRoom()
    {
        bool done = false;
        inChat([&] {
            QTest::mouseClick(chat()->cmdVxod, Qt::LeftButton);
            fake->draws({0.1});
            run();
            core::Chat &c = game->browser().chat();
            const QString longLine = QStringLiteral("Кто знает, где скачать свежий сплойт? ").repeated(5);
            const char *nicks[] = {"Alice", "Друг кряка", "Старичок", "Наташа"};
            const quint32 colours[] = {0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFF0000};
            for (int i = 1; i < core::Chat::LineCount; ++i) {
                const QString nick = QString::fromUtf8(nicks[i % 4]);
                c.post(nick + QStringLiteral("->"), colours[i % 4], colours[(i + 1) % 4],
                       i == 5 ? longLine : core::Chat::botPhraseFor(nick, core::drawText(i / 11.0), QStringLiteral("Медведь")));
            }
            // notifyChanged pushes the posted lines to the widgets; the layout is then activated
            // and events processed so the geometries checked below are final.
            game->notifyChanged();
            chat()->fmeLines->layout()->activate();
            QApplication::processEvents();
            QWidget *page = browser()->page(Page::Chat);
            page->grab();   // the first grab polishes what was just shown
            // Only the second grab is saved, because the first one polishes the newly shown lines.
            const QPixmap shot = page->grab();
            saveShot(shot, QStringLiteral("chat-room.png"));
            for (int i = 0; i < core::Chat::LineCount; ++i) {
                QLabel *text = ::find(browser(), QStringLiteral("LblSkazano(%1)").arg(i));
                QLabel *prefix = ::find(browser(), QStringLiteral("lblSN(%1)").arg(i));
                QVERIFY(!text->text().isEmpty());
                QVERIFY(text->text().startsWith(prefix->text()));
                // Each nick prefix sits at its own origin, lying over the start of its line.
                QCOMPARE(prefix->pos(), QPoint(0, 0));
                // A line is never shorter than its wrapped text needs at its width.
                QVERIFY(text->height() >= text->heightForWidth(text->width()));
                if (i + 1 < core::Chat::LineCount) {
                    QLabel *next = ::find(browser(), QStringLiteral("LblSkazano(%1)").arg(i + 1));
                    // Each line must end above the next one's top; the failure message names the
                    // line.
                    QVERIFY2(text->geometry().bottom() < next->geometry().top(), qPrintable(QString::number(i)));
                }
                // Every line must also end inside the lines frame.
                QVERIFY(text->geometry().bottom() < chat()->fmeLines->height());
            }
            QVERIFY(::find(browser(), QStringLiteral("LblSkazano(5)"))->height()
                    > 2 * ::find(browser(), QStringLiteral("LblSkazano(4)"))->height());
            done = true;
        });
        QVERIFY(done);
    }
};

QTEST_MAIN(TestChatWindow)
#include "test_ui_chat.moc"
