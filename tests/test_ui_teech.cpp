/*
 * Qt Test suite for the FrmTeech window, run against a fake platform. Each test starts a new game
 * at a level through startNewGame with choiceFor, sets figures or study state directly, shows the
 * window or opens it from the menu, then drives it. Small helpers scope lookups, clicks, hovering
 * and list picks to the window w, so tests use widget names only. Checks read label texts, money,
 * study fields, the recorded sounds and boxes.
 */
#include "core/city/study.h"
#include "core/game.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/city/frmteech.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using core::Sound;

class TestTeechWindow : public WindowTest {
    Q_OBJECT
    ui::FrmTeech *w = nullptr;

    // Shadows the global find by searching only inside w. It defaults to QPushButton, so enabled()
    // and click() look their name up as a button.
    template <class W = QPushButton>
    W *find(const char *name)
    {
        return ::find<W>(w, QString::fromLatin1(name));
    }
    QString text(const char *name) { return find<QLabel>(name)->text(); }
    void click(const char *name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    bool enabled(const char *name) { return find(name)->isEnabled(); }
    void hover(const char *name) { ::hover(find<QWidget>(name)); }
    QListWidget *list() { return find<QListWidget>("LstBooks"); }
    void pick(const QString &title)
    {
        const QList<QListWidgetItem *> found = list()->findItems(title, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // The click lands in the middle of the item's rectangle on the viewport, so the pick goes
        // through the same mouse path a player's would. A failed QVERIFY above returns from this
        // helper only.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(found.first()).center());
    }
    void startGame(int level) { startNewGame(*game, *fake, choiceFor(level)); }

private slots:
    void init()
    {
        setUp();
        w = windows->frmTeech;
    }
    void cleanup() { tearDown(); }

    void itsPictureIsDrawn()
    {
        QVERIFY(!ui::Art::pixmap(ui::ArtKind::Picture, QStringLiteral("Teech"), QSize(324, 150), 2).isNull());
    }

    // The window is modal, so the checks are queued with a zero timer before open(4). They run
    // inside the window's own wait, and the back click lets open return.
    void theMenuOpensItAndBackClosesIt()
    {
        startGame(2);
        game->figures().status = 25;
        bool wasOpen = false;
        QString money, knowledge, title;
        QTimer::singleShot(0, this, [&] {
            wasOpen = w->isVisible() && w->isModal() && game->isVisible(core::WindowId::Teech);
            money = text("LblMoney");
            knowledge = text("lblPK");
            title = game->shell().taskbar[0].title;
            click("cmdBack");
        });
        game->menu().open(4);
        QVERIFY(wasOpen);
        QCOMPARE(money, QStringLiteral("1500 руб."));
        QCOMPARE(knowledge, QStringLiteral("25"));
        QCOMPARE(title, QStringLiteral("Учение в школах"));
        QVERIFY(!w->isVisible());
        QVERIFY(!game->shell().taskbar[0].visible);
        QCOMPARE(fake->sounds, QList<Sound>(2, Sound::Command));
        // simplified() collapses the title's padding, so only the words and marks are compared.
        QCOMPARE(text("lblG").simplified(), QStringLiteral(":: < Обучение > ::"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A title picked in the list shows its price and brings the button on; bought, it
    // leaves the list and the reading starts from 0.
    void aBookByTheList()
    {
        startGame(2);
        w->show();
        // Level 2 starts with 11 books on sale and reading progress at 100.
        QCOMPARE(list()->count(), 11);
        QCOMPARE(text("lblBookD"), QStringLiteral("100"));
        pick(QStringLiteral("Вы купили компьютер"));
        QCOMPARE(text("txtBuy"), QStringLiteral("500"));
        QCOMPARE(text("txtBuyD"), QStringLiteral("Сразу же"));
        QVERIFY(enabled("cmdBooks"));
        // Buying the 500 book takes 1500 down to 1000, resets progress to 0, removes the title,
        // clears the selection and plays one Cash sound.
        click("cmdBooks");
        QCOMPARE(game->figures().money, qint64(1000));
        QCOMPARE(text("LblMoney"), QStringLiteral("1000 руб."));
        QCOMPARE(text("lblBookD"), QStringLiteral("0"));
        QVERIFY(!enabled("cmdBooks"));
        QCOMPARE(list()->count(), 10);
        QCOMPARE(list()->item(0)->text(), QStringLiteral("Изучение Windows 95"));
        QVERIFY(list()->selectedItems().isEmpty());
        QCOMPARE(fake->sounds, QList<Sound>{Sound::Cash});

        // The keyboard picks as well; the unread book refuses the next.
        game->figures().status = 5;
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(text("txtBuy"), QStringLiteral("750"));
        QVERIFY(enabled("cmdBooks"));
        fake->expectBoxes(1);
        click("cmdBooks");
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Да ну"));
        QCOMPARE(list()->count(), 10);
        VERIFY_NO_SURPRISES(*fake);
    }

    // The pointer over a course shows its price and turns the buy button off; the list
    // brings it back. The picture clears a course's price but never a book's, not even one
    // that costs what a course does: the readout shows what the click takes.
    void coursePricesAndThePicture()
    {
        startGame(2);
        game->figures().status = 40;
        game->figures().money = 2000;
        w->show();
        pick(QStringLiteral("Программы на QBasic"));
        // Hovering a course frame shows its price and days, disables the buy button and drops the
        // list selection: school 2000 for 5 days, English 4000 for 8 days.
        hover("Fme1");
        QCOMPARE(text("txtBuy"), QStringLiteral("2000"));
        QCOMPARE(text("txtBuyD"), QStringLiteral("За 5 дней"));
        QVERIFY(!enabled("cmdBooks"));
        QVERIFY(list()->selectedItems().isEmpty());
        hover("Fme2");
        QCOMPARE(text("txtBuy"), QStringLiteral("4000"));
        QCOMPARE(text("txtBuyD"), QStringLiteral("За 8 дней"));
        // With no book picked, hovering the picture resets the readout to 0 and dashes.
        hover("Img1");
        QCOMPARE(text("txtBuy"), QStringLiteral("0"));
        QCOMPARE(text("txtBuyD"), QStringLiteral("----------"));

        pick(QStringLiteral("Программы на QBasic"));
        // With a book picked, hovering the picture keeps showing the book's price, 1250.
        hover("Img1");
        QCOMPARE(text("txtBuy"), QStringLiteral("1250"));
        // "База данных MySQL" costs 2000, as the school does.
        pick(QStringLiteral("База данных MySQL"));
        QVERIFY(enabled("cmdBooks"));
        hover("Img1");
        QCOMPARE(text("txtBuy"), QStringLiteral("2000"));
        QCOMPARE(text("txtBuyD"), QStringLiteral("Сразу же"));
        QVERIFY(enabled("cmdBooks"));
        // The click buys the 2000 book, not the school: money goes from 2000 to 0 and the
        // knowledge target becomes 50.
        click("cmdBooks");
        QCOMPARE(game->figures().money, qint64(0));
        QCOMPARE(game->shell().bookKnowledgeTarget, 50);
        VERIFY_NO_SURPRISES(*fake);
    }

    // The finished book brings the button back with nothing picked: a click then buys
    // nothing.
    void noTitleNoPurchase()
    {
        startGame(2);
        // booksEnabled is forced on while no title is selected, so the button is live with nothing
        // to buy.
        game->state().city.studies.booksEnabled = true;
        w->show();
        QVERIFY(list()->selectedItems().isEmpty());
        click("cmdBooks");
        QCOMPARE(game->figures().money, qint64(1500));
        QCOMPARE(list()->count(), 11);
        QVERIFY(fake->sounds.isEmpty());
        VERIFY_NO_SURPRISES(*fake);
    }

    // Enrolling and leaving by the buttons; the day change's count shows in the caption.
    void coursesByTheirButtons()
    {
        startGame(2);
        w->show();
        QCOMPARE(text("lbl1"), QStringLiteral("Сейчас вы не ходите в вечернюю школу"));
        QCOMPARE(text("lbl2"), QStringLiteral("Сейчас вы не ходите на курсы английского языка"));
        QVERIFY(enabled("CmdHi1") && !enabled("Cmdby1") && enabled("CmdHi2") && !enabled("Cmdby2"));
        // Enrolling sets attendSchool or attendEnglish to 1 and swaps which of the pair of buttons
        // is enabled.
        click("CmdHi1");
        QCOMPARE(text("lbl1"), QStringLiteral("Для повышения вам осталось учиться 5 дней"));
        QVERIFY(!enabled("CmdHi1") && enabled("Cmdby1"));
        click("CmdHi2");
        QCOMPARE(text("lbl2"), QStringLiteral("Для повышения вам осталось учиться 8 дней"));
        QVERIFY(!enabled("CmdHi2") && enabled("Cmdby2"));
        QCOMPARE(game->shell().attendSchool, 1);
        QCOMPARE(game->shell().attendEnglish, 1);
        // Days-left trace: attendSchool 1 shows 5 days, and after notifyChanged, 4 shows 2 days.
        game->shell().attendSchool = 4;
        game->notifyChanged();
        QCOMPARE(text("lbl1"), QStringLiteral("Для повышения вам осталось учиться 2 дня"));
        click("Cmdby1");
        click("Cmdby2");
        QCOMPARE(game->shell().attendSchool, 0);
        QCOMPARE(game->shell().attendEnglish, 0);
        QCOMPARE(text("lbl1"), QStringLiteral("Сейчас вы не ходите в вечернюю школу"));
        // Four button clicks give four Command sounds.
        QCOMPARE(fake->sounds, QList<Sound>(4, Sound::Command));
        // Only when SHOT_DIR is set does the window get arranged with sample study state and a
        // picked book, then saved as a screenshot.
        if (!qEnvironmentVariableIsEmpty("SHOT_DIR")) {
            click("CmdHi1");
            game->shell().attendSchool = 3;
            game->state().city.studies.bookProgress = 37;
            game->figures().status = 10;
            game->state().city.studies.booksOnSale.removeFirst();
            game->state().city.studies.booksOnSale.removeFirst();
            game->notifyChanged();
            pick(QStringLiteral("Интернет для чайников"));
            saveShot(w, QStringLiteral("frmTeech.png"));
        }
    }
};

QTEST_MAIN(TestTeechWindow)
#include "test_ui_teech.moc"
