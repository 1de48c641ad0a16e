/*
 * Tests the main game window's eleven menu entries, its hour timer, and its pause and speed
 * buttons against a game made fresh for each test. Window requests from the game are caught by a
 * handler that records each id in shown and marks it handled, so tests compare that list instead
 * of real windows. Entries are opened by mouse clicks on their caption or icon labels, and random
 * events are held off with a large cooldown.
 */
#include "core/game.h"
#include "testgame.h"
#include "ui/shell/frmgame.h"
#include "core/shell/menu.h"
#include "ui/shell/mainmenu.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestMenuWindow : public QObject {
    Q_OBJECT
    FakePlatform *fake = nullptr;
    core::Game *game = nullptr;
    ui::FrmGame *w = nullptr;
    // Ids of the windows the game asked to show, in order; filled by the windowRequested handler.
    QList<core::WindowId> shown;

private slots:
    void init()
    {
        fake = new FakePlatform;
        game = new core::Game(*fake);
        w = new ui::FrmGame(*game);
        core::NewGameChoice c;
        c.name = QStringLiteral("n");
        c.level = 2;
        fake->expectBoxes(1);
        game->newGame(c);
        fake->boxes.clear();
        game->shell().eventCooldown = 1000;   // no random events here
        shown.clear();
        // Setting *handled to true claims the request, so it is counted here and opens nothing
        // else.
        connect(game, &core::Game::windowRequested, this, [this](core::WindowId id, bool *handled) {
            shown << id;
            *handled = true;
        });
        w->show();
    }
    void cleanup()
    {
        delete w;
        delete game;
        delete fake;
    }

    void entriesAreNamedCaptionedAndLockedByProgress()
    {
        const QStringList captions = {"Мой компьютер (Апгрейд)", "Потратить деньги", "Чтение компакт-диска",
                                      "Заработать  денег", "Обучение в спец. школах", "Поехать в Сбербанк",
                                      "Хаканье всех нахрен", "Ваш дом, ремонт и т.п",
                                      "Интерьер: мебель    и техника", "Ваше хобби: уличные гонки",
                                      "Opera: выход в интернет"};
        for (int i = 0; i < 11; ++i) {
            QLabel *lbl = w->findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i));
            QLabel *img = w->findChild<QLabel *>(QStringLiteral("img(%1)").arg(i));
            QVERIFY(lbl && img);
            QCOMPARE(lbl->text(), captions[i]);
            // Entries 0, 2, 7 and 9 start locked in this new game, and the caption and the icon
            // both follow the lock.
            const bool locked = i == 0 || i == 2 || i == 7 || i == 9;
            QCOMPARE(lbl->isEnabled(), !locked);
            QCOMPARE(img->isEnabled(), !locked);
        }
        // The internet entry waits for the browser to be installed.
        QVERIFY(!w->findChild<QLabel *>("lbl(10)")->isVisible());
        // The internet entry appears once browserInstalled is set and notifyChanged tells the
        // window.
        game->state().computer.browserInstalled = true;
        game->notifyChanged();
        QVERIFY(w->findChild<QLabel *>("lbl(10)")->isVisible());
    }

    void clickingACaptionOrIconOpensItsEntry()
    {
        QTest::mouseClick(w->findChild<QLabel *>("lbl(1)"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QLabel *>("img(4)"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QLabel *>("img(0)"), Qt::LeftButton);   // locked
        // Only the two open entries reach shown; the click on the locked img(0) adds nothing.
        QCOMPARE(shown, (QList<core::WindowId>{core::WindowId::Shopes, core::WindowId::Teech}));
    }

    void entryChecksRunFromTheWindow()
    {
        // Taxi declined, then taken with the fare in hand.
        fake->answer(core::mb::AnswerNo);
        // The queued No declines the taxi, so no window opens; the queued Yes then takes it, the
        // Bank opens and the money figure reads 700.
        QTest::mouseClick(w->findChild<QLabel *>("lbl(5)"), Qt::LeftButton);
        QVERIFY(shown.isEmpty());
        fake->answer(core::mb::AnswerYes);
        QTest::mouseClick(w->findChild<QLabel *>("img(5)"), Qt::LeftButton);
        QCOMPARE(shown, QList<core::WindowId>{core::WindowId::Bank});
        QCOMPARE(w->figure("lblMoneyD")->text(), QStringLiteral("700"));
        // Too little PC knowledge for the console.
        fake->expectBoxes(1);
        // The console entry raises its box and opens nothing, and the hour timer keeps running
        // after that box.
        QTest::mouseClick(w->findChild<QLabel *>("lbl(6)"), Qt::LeftButton);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Не хватает опыта!"));
        QCOMPARE(shown.size(), 1);
        QVERIFY(w->TmrTime->isActive());
        VERIFY_NO_SURPRISES(*fake);
    }

    void pauseStopsTheTimerAndLocksTheMenu()
    {
        QVERIFY(w->TmrTime->isActive());
        // Speeds as seen here: 2000 ms at the start, 1500 with label 3 after cmdSpeed[1], which
        // also ends the pause, and 2500 after two clicks on cmdSpeed[0], which then disables that
        // button.
        QCOMPARE(w->TmrTime->interval(), 2000);
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);
        QVERIFY(!w->TmrTime->isActive());
        QVERIFY(!w->findChild<QLabel *>("lbl(1)")->isEnabled());
        QTest::mouseClick(w->cmdSpeed[1], Qt::LeftButton);
        QVERIFY(w->TmrTime->isActive());
        QCOMPARE(w->TmrTime->interval(), 1500);
        QCOMPARE(w->findChild<QLabel *>("lblSpeed")->text(), QStringLiteral("3"));
        QVERIFY(w->findChild<QLabel *>("lbl(0)")->isEnabled());   // all eleven until the next hour
        QTest::mouseClick(w->cmdSpeed[0], Qt::LeftButton);
        QTest::mouseClick(w->cmdSpeed[0], Qt::LeftButton);
        QCOMPARE(w->TmrTime->interval(), 2500);
        QVERIFY(!w->cmdSpeed[0]->isEnabled());
    }

    void timerTicksTheGame()
    {
        // The fake is scripted with scriptQuietHour before the tick; invoking timeout directly
        // runs one hour, moving the clock from 12 to 13.
        scriptQuietHour(*fake);
        QMetaObject::invokeMethod(w->TmrTime, "timeout");
        QCOMPARE(w->figure("lblTime1D")->text(), QStringLiteral("13"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // The hour passes when the test clock reaches the timer's interval, not before, however
    // long the window loop runs.
    void anHourTakesTheTimersInterval()
    {
        QCOMPARE(w->TmrTime->interval(), 2000);
        // Fifty event loop turns must not move the hour, since GameTimer follows the test clock,
        // which only advance moves.
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        // 1999 ms leaves the hour at 12; one more millisecond reaches the 2000 ms interval and the
        // hour turns.
        ui::GameTimer::advance(1999);
        QCOMPARE(w->figure("lblTime1D")->text(), QStringLiteral("12"));
        scriptQuietHour(*fake);
        ui::GameTimer::advance(1);
        QCOMPARE(w->figure("lblTime1D")->text(), QStringLiteral("13"));
        VERIFY_NO_SURPRISES(*fake);
    }

    void hoverHighlightsTheCaption()
    {
        QLabel *lbl = w->findChild<QLabel *>("lbl(3)");
        // Hovering sets both the entry's highlight in shell state and the label's lit property;
        // moving to the point 300,300 clears the highlight.
        QTest::mouseMove(lbl);
        QVERIFY(game->shell().menuHighlight[3]);
        QVERIFY(lbl->property("lit").toBool());
        QTest::mouseMove(w, QPoint(300, 300));
        QVERIFY(!game->shell().menuHighlight[3]);
    }

    // The taskbar button an entry sets is on screen while its first-visit introduction is open.
    void introductionsOpenOverTheCurrentScreen_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("computer") << 0 << "Дела по компу";
        QTest::newRow("job") << 3 << "Заработать денег";
        QTest::newRow("furniture") << 8 << "Мебель и техника";
    }
    void introductionsOpenOverTheCurrentScreen()
    {
        QFETCH(int, entry);
        QFETCH(QString, title);
        QString during;
        bool buttonShown = false;
        // Runs while the introduction box is up, capturing the taskbar caption and whether cmdWin1
        // shows at that moment.
        fake->duringBox = [&] {
            during = w->lblW1->text();
            buttonShown = w->cmdWin1->isVisibleTo(w);
        };
        fake->expectBoxes(1);
        game->menu().open(entry);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(during, title);
        QVERIFY(buttonShown);
    }

    // A locked entry's caption is grey and does not light up under the pointer.
    void lockedCaptionLooksLocked()
    {
        // blueInk looks for a pixel whose blue exceeds both red and green by more than 80; a grey
        // caption has no such pixel.
        auto blueInk = [](QLabel *l) {
            const QImage im = l->grab().toImage();
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x) {
                    const QColor c = im.pixelColor(x, y);
                    if (c.blue() - std::max(c.red(), c.green()) > 80)
                        return true;
                }
            return false;
        };
        QLabel *locked = w->findChild<QLabel *>("lbl(0)");
        QLabel *open = w->findChild<QLabel *>("lbl(1)");
        QVERIFY(!locked->isEnabled());
        QVERIFY(blueInk(open));
        QVERIFY(!blueInk(locked));
        // A move event sent straight to the disabled label must set neither its highlight nor its
        // lit property.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), locked->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(locked, &move);
        QVERIFY(!game->shell().menuHighlight[0]);
        QVERIFY(!locked->property("lit").toBool());
        // A lit entry that the pause locks goes dark.
        QTest::mouseMove(open);
        QVERIFY(open->property("lit").toBool());
        // Pausing locks the lit entry, and its lit property is cleared with it.
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);
        QVERIFY(!open->property("lit").toBool());
    }
};

QTEST_MAIN(TestMenuWindow)
#include "test_ui_menu.moc"
