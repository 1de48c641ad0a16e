/*
 * Drives the main game window, ui::FrmGame, against a core::Game built on a FakePlatform, and
 * checks through its widgets what the core's state produces. It covers the folding panels fme and
 * their geometry, the figure labels, the news strip lblAdv with its close button cmdOK and
 * countdown timer tmrCMD, and the training level's controls. Each test builds its own fake, game
 * and window. Tests that need a running game start level 2 before the window is built, so the
 * window shows that game from its first paint. Assertions read core state such as
 * shell().openPanel next to widget geometry, so a change on either side shows here.
 */
#include "core/game.h"
#include "drawnlines.h"
#include "fakeplatform.h"
#include "ui/shell/frmgame.h"
#include "uitest.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// Each slot builds everything it uses on the stack, so no test inherits panel, strip or timer
// state from another.
class TestMainWindow : public QObject {
    Q_OBJECT
    static void startLevel2(FakePlatform &fake, core::Game &game)
    {
        // The fake is told before newGame that one message box will come, and newGame raises it on
        // this path.
        fake.expectBoxes(1);
        core::NewGameChoice c;
        c.name = QStringLiteral("n");
        c.level = 2;
        game.newGame(c);
    }

    // A level-2 game with its main window on screen.
    struct Level2Window {
        // Members are built in declaration order: fake must come before game, which keeps a
        // reference to it. Reordering them would hand the game an unconstructed platform.
        FakePlatform fake;
        core::Game game{fake};
        // Held by pointer so that the window is built only after the game has started. Being the
        // last member, it is also destroyed first, before the game it shows.
        std::unique_ptr<ui::FrmGame> window;
        Level2Window()
        {
            startLevel2(fake, game);
            window = std::make_unique<ui::FrmGame>(game);
            window->show();
        }
    };

private slots:
    // No newGame is called here, so the figures are the game's starting ones: 800 money and "1 "
    // rooms.
    void panelsOpenToTheirGeometryAndShowFigures()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::FrmGame w(game);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Шпындрик 2005"));
        QCOMPARE(w.fme[1]->geometry(), QRect(420, 481, 113, 25));
        // A click at (10, 10) lands on the folded tab and opens panel 1. The core records it in
        // shell().openPanel, and the panel grows from 113 × 25 to 257 × 313.
        QTest::mouseClick(w.fme[1], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(game.shell().openPanel, 1);
        QCOMPARE(w.fme[1]->geometry(), QRect(276, 193, 257, 313));
        QLabel *money = w.findChild<QLabel *>("lblMoneyD");
        QVERIFY(money && money->isVisible());
        QCOMPARE(money->text(), QStringLiteral("800"));
        QCOMPARE(w.findChild<QLabel *>("lblRoomsD")->text(), QStringLiteral("1 "));
        // Another tab closes the first.
        QTest::mouseClick(w.fme[3], Qt::LeftButton, {}, QPoint(10, 10));
        // Opening tab 3 puts panel 1 back at its folded place and size, so at most one panel is
        // open at a time.
        QCOMPARE(w.fme[1]->geometry(), QRect(420, 481, 113, 25));
        QCOMPARE(w.fme[3]->geometry(), QRect(408, 233, 249, 272));
        QCOMPARE(w.findChild<QLabel *>("lbl8d")->text(), QStringLiteral("0р"));
        // A click on the desktop folds it, and every tab is then 113 × 25.
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(100, 300));
        // Once folded, each tab keeps its own slot: tab 3 at y 481 and tab 2 at y 457, 24 pixels
        // apart.
        QCOMPARE(w.fme[3]->geometry(), QRect(536, 481, 113, 25));
        QCOMPARE(w.fme[2]->geometry(), QRect(536, 457, 113, 25));
        // Money changed behind the window shows at once.
        game.figures().money = 12345;
        // Setting the figure alone does not repaint; notifyChanged pushes it to the labels, which
        // are checked without any event loop turn.
        game.notifyChanged();
        QCOMPARE(money->text(), QStringLiteral("12345"));
    }

    // The window is never shown here. Before the first fold the tabs keep their designed sizes,
    // 121 wide, and tab 3 is only 24 high.
    void designedTabsUntilTheFirstFold()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::FrmGame w(game);
        QCOMPARE(w.fme[2]->geometry(), QRect(536, 457, 121, 25));
        QCOMPARE(w.fme[3]->geometry(), QRect(536, 481, 121, 24));
        QTest::mouseClick(w.fme[2], Qt::LeftButton, {}, QPoint(10, 10));
        // The second click folds the panel the first one opened, and from then on all four tabs
        // share the 113 × 25 size.
        QTest::mouseClick(w.fme[2], Qt::LeftButton, {}, QPoint(10, 10));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.fme[size_t(i)]->size(), QSize(113, 25));
    }

    // A double-click on a tab opens the panel once; clicks on the labels inside an open
    // panel or on the strip's text leave it open.
    void onlyTabsAndDesktopFold()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::FrmGame w(game);
        w.show();
        // Events are sent by hand instead of through QTest::mouseClick so that press, release and
        // double-click reach the exact widget one by one. The global position is mapped so that
        // the event is the same as a real one.
        auto send = [](QWidget *to, QEvent::Type type) {
            QMouseEvent e(type, QPointF(5, 5), to->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(to, &e);
        };
        send(w.fme[0], QEvent::MouseButtonPress);
        send(w.fme[0], QEvent::MouseButtonRelease);
        // The double-click after press and release must not toggle the panel a second time: it
        // stays open as panel 0 at its open geometry.
        send(w.fme[0], QEvent::MouseButtonDblClick);
        QCOMPARE(game.shell().openPanel, 0);
        QCOMPARE(w.fme[0]->geometry(), QRect(292, 249, 241, 233));
        for (const char *name : {"lblHouse", "lblHouseD", "lblWife"}) {
            send(w.findChild<QLabel *>(name), QEvent::MouseButtonPress);
            send(w.findChild<QLabel *>(name), QEvent::MouseButtonRelease);
            QCOMPARE(game.shell().openPanel, 0);
        }
        // writeNews shows the strip, so that its clicks can be checked too.
        game.writeNews(QStringLiteral("Новость"), 50, 64);
        send(w.lblAdv, QEvent::MouseButtonPress);
        send(w.lblAdv, QEvent::MouseButtonRelease);
        QCOMPARE(game.shell().openPanel, 0);
        // The tab's caption is the tab.
        send(w.fme[0]->header(), QEvent::MouseButtonPress);
        send(w.fme[0]->header(), QEvent::MouseButtonRelease);
        // The header click folds the panel, and openPanel becomes -1 for "none open".
        QCOMPARE(game.shell().openPanel, -1);
    }

    // A text longer than its height allows still shows whole: the strip grows and the
    // button moves down under it.
    void stripShowsAllItsText()
    {
        Level2Window up;
        core::Game &game = up.game;
        ui::FrmGame &w = *up.window;
        const QString text = QStringLiteral("Ваш сайт, по мнению захостившего вас сервера, содержит запрещённую "
                                            "информацию. С вас взяли штраф - 6000 рублей");
        game.writeNews(text, 50, 16);
        QVERIFY(w.lblAdv->isVisible());
        const QMargins m = w.lblAdv->contentsMargins();
        // The text is measured at the strip's inner width, in a box 1000 high so that the height
        // cannot cut the measurement short.
        const QRect lines = w.lblAdv->fontMetrics().boundingRect(
            QRect(0, 0, w.lblAdv->width() - m.left() - m.right(), 1000), Qt::TextWordWrap, text);
        QVERIFY2(lines.height() <= w.lblAdv->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(lines.height()).arg(w.lblAdv->contentsRect().height())));
        // QRect::bottom() is top + height − 1, so the button starts on the strip's last pixel row.
        // For a strip at y 48 and 50 high that row is 97, the button's top in
        // stripCountsDownOnItsTimer.
        QCOMPARE(w.cmdOK->y(), w.lblAdv->geometry().bottom());
    }

    // A strip keeps the height it is given while its text fits (one line in 25, the button
    // at top 72); a text that needs more lines grows it, the button under it.
    void stripKeepsItsHeightWhileTheTextFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");
        // shown is the exact height expected, or -1 when the strip only has to grow beyond the
        // height asked for.
        QTest::addColumn<int>("shown");
        QTest::newRow("one line in 25") << QStringLiteral("Вам повысили зарплату") << 25 << 25;
        QTest::newRow("one line in 50") << QStringLiteral("Вам повысили зарплату") << 50 << 50;
        QTest::newRow("two lines in 25")
            << QStringLiteral("Ваш сайт, по мнению захостившего вас сервера, содержит запрещённую информацию")
            << 25 << -1;
    }
    void stripKeepsItsHeightWhileTheTextFits()
    {
        QFETCH(QString, text);
        QFETCH(int, height);
        QFETCH(int, shown);
        Level2Window up;
        core::Game &game = up.game;
        ui::FrmGame &w = *up.window;
        game.writeNews(text, height, 64);
        QVERIFY(w.lblAdv->isVisible());
        if (shown > 0)
            QCOMPARE(w.lblAdv->geometry(), QRect(192, 48, 281, shown));
        else
            QVERIFY(w.lblAdv->height() > height);
        // The button's top is the strip's bottom row: 48 + height − 1, which is height + 47.
        QCOMPARE(w.cmdOK->geometry(), QRect(192, w.lblAdv->height() + 47, 281, 25));
        // Every line inside the strip.
        const QRect room = w.lblAdv->contentsRect();
        const QRect lines = w.lblAdv->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, text);
        QVERIFY2(lines.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(lines.height()).arg(room.height())));
        // The data tag with spaces turned into hyphens names the shot, for example
        // strip-one-line-in-25.png.
        saveShot(&w, QStringLiteral("strip-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    }

    // The strip draws all its text, every line inside its border and padding, at every
    // length of the text: it measures its text as it draws it.
    void stripHoldsEveryLineItDraws()
    {
        Level2Window up;
        core::Game &game = up.game;
        ui::FrmGame &w = *up.window;
        const QString text = QStringLiteral("Ваш сайт, по мнению захостившего вас сервера, содержит запрещённую "
                                            "информацию. С вас взяли штраф - 6 000 рублей");
        QStringList faults;
        // Every prefix of the text is tried, from one character to all of it, so each possible
        // wrap point is met once.
        for (qsizetype n = 1; n <= text.size(); ++n) {
            game.shell().strip.counting = false;   // the last one is gone
            game.writeNews(text.left(n), 25, 64);
            const QStringList lines = drawnLines(w.lblAdv);
            // Both sides are simplified, so only the words and their order count, not where lines
            // break or how spaces fall.
            if (lines.join(QLatin1Char(' ')).simplified() != text.left(n).simplified())
                faults << QStringLiteral("%1 px high, draws \"%2\" for \"%3\"")
                              .arg(w.lblAdv->height())
                              .arg(lines.join(QLatin1Char('|')), text.left(n));
            const qreal bottom = drawnBottom(w.lblAdv);
            // contentsRect().bottom() is inclusive, so adding 1 gives the first row outside the
            // content. A line may end exactly there.
            const int room = w.lblAdv->contentsRect().bottom() + 1;
            if (bottom > room)
                faults << QStringLiteral("%1 px high, lines down to %2, room to %3: %4")
                              .arg(w.lblAdv->height())
                              .arg(bottom)
                              .arg(room)
                              .arg(lines.join(QLatin1Char('|')));
            if (w.cmdOK->y() != w.lblAdv->geometry().bottom())
                faults << QStringLiteral("the button at %1 under a strip to %2")
                              .arg(w.cmdOK->y())
                              .arg(w.lblAdv->geometry().bottom());
        }
        // Faults are gathered over all lengths, so a single run reports every failing length and
        // not just the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void stripCountsDownOnItsTimer()
    {
        Level2Window up;
        core::Game &game = up.game;
        ui::FrmGame &w = *up.window;
        game.writeNews(QStringLiteral("Вам повысили зарплату"), 50, 64);
        QVERIFY(w.lblAdv->isVisible());
        QCOMPARE(w.lblAdv->text(), QStringLiteral("Вам повысили зарплату"));
        QCOMPARE(w.lblAdv->geometry(), QRect(192, 48, 281, 50));
        QCOMPARE(w.cmdOK->geometry(), QRect(192, 97, 281, 25));
        QVERIFY(w.tmrCMD->isActive());
        QCOMPARE(w.tmrCMD->interval(), 1000);
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(w.tmrCMD, "timeout");
        // After three ticks the caption reads 5 seconds. Once the strip is closed it reads 8
        // again.
        QCOMPARE(w.cmdOK->text(), QStringLiteral("Закрыть (5 секунд)"));
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.lblAdv->isVisible());
        QVERIFY(!w.cmdOK->isVisible());
        QVERIFY(!w.tmrCMD->isActive());
        QCOMPARE(w.cmdOK->text(), QStringLiteral("Закрыть (8 секунд)"));
    }

    // Without a level in the choice, newGame starts the training level checked here.
    void trainingLevelDisablesPauseAndShowsTheHint()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::FrmGame w(game);
        core::NewGameChoice c;
        c.name = QStringLiteral("n");
        game.newGame(c);
        w.show();
        // Pause is off while the first speed button stays usable.
        QVERIFY(!w.cmdPause->isEnabled());
        QVERIFY(w.cmdSpeed[0]->isEnabled());
        QVERIFY(w.cmdOK->isVisible());
        QCOMPARE(w.cmdOK->text(), QStringLiteral("Закрыть"));
        // The hint shows in a strip 100 high, with a plain "Закрыть" and no countdown, because
        // tmrCMD is not running.
        QCOMPARE(w.lblAdv->height(), 100);
        QVERIFY(!w.tmrCMD->isActive());
        QCOMPARE(w.findChild<QLabel *>("lblMoneyD")->text(), QStringLiteral("200000"));
        // The first speed button carries the object name cmdSpeed(0), so lookups by that name find
        // it.
        QVERIFY(w.findChild<QPushButton *>("cmdSpeed(0)"));
    }

    // The longest text each figure can hold shows whole in its open panel.
    void longestFiguresFitTheirPanels_data()
    {
        QTest::addColumn<int>("career");
        QTest::addColumn<int>("rung");
        QTest::newRow("trade, first rung") << 0 << 0;
        QTest::newRow("police, first rung") << 2 << 0;
        QTest::newRow("tax, rung 5") << 3 << 5;
        QTest::newRow("industry, rung 8") << 4 << 8;
    }
    void longestFiguresFitTheirPanels()
    {
        QFETCH(int, career);
        QFETCH(int, rung);
        FakePlatform fake;
        core::Game game(fake);
        ui::FrmGame w(game);
        w.show();
        // The career and rung come from the data row; the other figures below are set to long
        // values so that each readout meets a wide text.
        game.shell().settings.career = career;
        core::Figures &f = game.figures();
        f.jobRung = rung;
        f.money = 3000000;
        f.webMoney = -1000000;
        f.job2 = QStringLiteral("Спец по роутерам");
        f.teech = QStringLiteral("Неп. среднее");
        f.lookLike = QStringLiteral("Эксклюзивная");
        f.house = QStringLiteral("Монолитный");
        f.cooking = QStringLiteral("Оборудованная");
        f.car = QStringLiteral("Land Cruiser");
        f.windows = QStringLiteral("Linux RedHat");
        f.inet = QStringLiteral("Opera, HomeSite, ISecurity");
        f.pr = QStringLiteral("Привод (нет)");
        f.mod = QStringLiteral("U.S. Robotics ADSL");
        f.other = 85000;
        f.english = QStringLiteral("курс");
        f.eng = 8;
        QStringList cut;
        for (int i = 0; i < 3; ++i) {
            // Only the first three panels are opened and checked here.
            game.clickPanel(i);
            for (QLabel *l : w.fme[size_t(i)]->findChildren<QLabel *>()) {
                // Only readouts are checked: labels whose object name ends in D and that hold
                // text.
                if (!l->objectName().endsWith(QLatin1Char('D')) || l->text().isEmpty())
                    continue;
                if (!showsWhole(l))
                    cut << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
            }
        }
        // The English course number stands before "курс", not on it.
        game.clickPanel(1);
        auto *english = w.findChild<QLabel *>(QStringLiteral("lblEnglishD"));
        auto *course = w.findChild<QLabel *>(QStringLiteral("lblEng"));
        QVERIFY(course->isVisible());
        // The course label's text must end before the first pixel where the English readout draws:
        // its x plus its content offset and indent.
        QVERIFY(course->x() + course->fontMetrics().horizontalAdvance(course->text()) <
                english->x() + english->contentsRect().x() + english->indent());
        // The clipped list is reported last, so the English check runs first and every cut readout
        // is named in one failure.
        if (!cut.isEmpty())
            QFAIL(qPrintable(cut.join(QStringLiteral("; "))));
    }
};

// Because the test class is declared in this .cpp file, its moc output is included below.
QTEST_MAIN(TestMainWindow)
#include "test_ui_game.moc"
