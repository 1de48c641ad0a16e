/*
 * Drives the bank window (ui::FrmBank) on a real Game, set up by WindowTest with the fake
 * platform. Most slots call startGame first, which begins a new game and clears the box and sounds
 * that start produced. They then call open, which shows the window and clears its sounds. Each
 * slot then clicks or types, and checks the window's labels and fields, the game's money figures,
 * and the sounds and boxes the fake records. Only the step under test shows in those records, so
 * the order startGame, open, act matters.
 */
#include "core/city/bank.h"
#include "core/game.h"
#include "core/shell/days.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/city/frmbank.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using core::Sound;

class TestBankWindow : public WindowTest {
    Q_OBJECT
    ui::FrmBank *w = nullptr;

    // Finds a child of the bank window by object name through the shared ::find helper; the widget
    // type defaults to a push button.
    template <class W = QPushButton>
    W *find(const QString &name)
    {
        return ::find<W>(w, name);
    }
    QString text(const QString &name) { return find<QLabel>(name)->text(); }
    // The amount fields are named "txtInt(i)" by row. enterRunsItsOwnRow shows row 0 depositing
    // and row 5 moving cash to the card.
    QLineEdit *field(int i) { return find<QLineEdit>(QStringLiteral("txtInt(%1)").arg(i)); }
    void click(const QString &name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // Reads a figure label of the main game window, to check that the bank's changes reach it.
    QString mainFigure(const char *name) { return windows->frmGame->figure(QString::fromLatin1(name))->text(); }
    void startGame(int level)
    {
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = level;
        // Announces the one box a new game shows, so the fake does not count it as a surprise.
        fake->expectBoxes(1);
        QVERIFY(game->newGame(c));
        VERIFY_NO_SURPRISES(*fake);
        fake->sounds.clear();
        fake->boxes.clear();
    }
    // Shows the bank as the menu leaves it, with a car, and focuses a field.
    void open()
    {
        // A car level of 1 means the player owns a car, so leaving plays the Car sound that
        // theCloseBoxAndEscRunBack expects.
        game->state().city.carLevel = 1;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Showing the window may play sounds; clearing them leaves only those of the step under
        // test.
        fake->sounds.clear();
    }

private slots:
    void init()
    {
        // setUp prepares the game, the fake and the windows this slot uses; cleanup undoes it
        // through tearDown.
        setUp();
        w = windows->frmBank;
    }
    void cleanup() { tearDown(); }

    void itsBackIconIsDrawn()
    {
        // The "Arrow1" icon must draw at 32x32 and ratio 2.
        QVERIFY(!ui::Art::pixmap(ui::ArtKind::Icon, QStringLiteral("Arrow1"), QSize(32, 32), 2).isNull());
    }

    // Without a car the taxi takes 800 roubles; Back drives home with the car sound.
    void theMenuOpensItByTaxiAndBackClosesIt()
    {
        startGame(2);
        // The card holds 321, so the card label can be checked to show it.
        game->figures().webMoney = 321;
        bool wasOpen = false;
        QString cash, card, title;
        // menu().open runs the bank window modally and returns only once it closes. The zero-time
        // timer therefore fires inside that modal loop, reads the open window, and ends it by
        // clicking Back.
        QTimer::singleShot(0, this, [&] {
            wasOpen = w->isVisible() && w->isModal() && game->isVisible(core::WindowId::Bank);
            cash = text(QStringLiteral("lblBankir"));
            card = text(QStringLiteral("lblU(4)"));
            title = game->shell().taskbar[0].title;
            click(QStringLiteral("cmdBack"));
        });
        // Answers Yes to the taxi question the menu asks when the player has no car.
        fake->answer(core::mb::AnswerYes);
        game->menu().open(5);
        QVERIFY(wasOpen);
        QCOMPARE(fake->boxes.first().title, QStringLiteral("Взять такси?"));
        // The new game's 1500 in cash (see refusalsShowTheirBoxes) less the 800 taxi fare leaves
        // 700.
        QCOMPARE(cash, QStringLiteral("700 рублей"));
        QCOMPARE(card, QStringLiteral("321"));
        QCOMPARE(title, QStringLiteral("Сбербанк РФ"));
        QVERIFY(!w->isVisible());
        QVERIFY(!game->isVisible(core::WindowId::Bank));
        // Closing also hides the window's taskbar entry, entry 0 while open.
        QVERIFY(!game->shell().taskbar[0].visible);
        // Exactly two sounds, in order: Command, then Car on the way back.
        QCOMPARE(fake->sounds, (QList<Sound>{Sound::Command, Sound::Car}));
        VERIFY_NO_SURPRISES(*fake);
    }

    void theCloseBoxAndEscRunBack()
    {
        startGame(2);
        // Way 0 uses the window's close box through close(), way 1 the Esc key; both must act as
        // Back.
        for (int way = 0; way < 2; ++way) {
            open();
            // Set after open, so leaving with a debt of 1000 is what must set debtGrowth to 300.
            game->state().city.bank.debt = 1000;
            if (way == 0)
                w->close();
            else
                QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            // Only Car: open cleared the sounds of the earlier round.
            QCOMPARE(fake->sounds, QList<Sound>{Sound::Car});
            QCOMPARE(game->state().city.bank.debtGrowth, 300);
        }
    }

    // Typed text is cleaned as it is typed, with the typing sound; at most six characters.
    void typingIntoAnAmount_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "1234" << "1234";
        // The seventh digit is dropped, since at most six characters are kept.
        QTest::newRow("seven digits") << "1234567" << "123456";
        // The point key is refused, so typing "12.7" key by key joins the digits into "127".
        QTest::newRow("decimal point, key by key") << "12.7" << "127";
        QTest::newRow("minus") << "-5" << "5";
        // Letters leave nothing, and an empty field reads "0".
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("exponent") << "9e9" << "9";
    }
    void typingIntoAnAmount()
    {
        QFETCH(QString, keys);
        startGame(2);
        open();
        QLineEdit *t = field(0);
        // Selecting first lets the first key replace the field's "0".
        t->selectAll();
        QTest::keyClicks(t, keys);
        QTEST(t->text(), "kept");
        // The bank model's amount for row 0 follows the field's text.
        QCOMPARE(game->bank().amount(0), t->text());
        QVERIFY(!fake->sounds.isEmpty());
        // Every sound recorded while typing is Type; nothing else plays.
        QVERIFY(fake->sounds.count(Sound::Type) == fake->sounds.size());
        // A number pasted whole keeps its whole part.
        t->selectAll();
        // insert acts as one paste: the part after the point is dropped rather than joined, unlike
        // typing.
        t->insert(QStringLiteral("12.7"));
        QCOMPARE(t->text(), QStringLiteral("12"));
        // Clearing the field leaves "0".
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Backspace);
        QCOMPARE(t->text(), QStringLiteral("0"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A paste keeps what fits of six characters, as a box of limited length does, and
    // the field then cleans it as it cleans typing.
    void pastingIntoAnAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // An empty "typed" pastes over the whole field.
        QTest::newRow("seven digits") << "" << "1234567" << "123456";
        QTest::newRow("letters inside") << "" << "12ab345" << "0";
        QTest::newRow("letters past the sixth") << "" << "123456abc" << "123456";
        QTest::newRow("a fraction") << "" << "1234.5678" << "1234";
        // "9" is typed, then "1234567" is pasted after it. Only five more characters fit, giving
        // "912345".
        QTest::newRow("after a typed digit") << "9" << "1234567" << "912345";
        // A field already holding six characters takes nothing more.
        QTest::newRow("a full field") << "123456" << "7" << "123456";
    }
    void pastingIntoAnAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        startGame(2);
        open();
        QLineEdit *t = field(1);
        t->setFocus();
        t->selectAll();
        // Backspace over the selection empties the field, so "typed" starts from an empty field.
        QTest::keyClick(t, Qt::Key_Backspace);
        QTest::keyClicks(t, typed);
        if (typed.isEmpty())
            t->selectAll();   // the paste takes the field's place
        else
            QCOMPARE(t->text(), typed);
        // Cleared so that only the paste's sound is compared.
        fake->sounds.clear();
        QApplication::clipboard()->setText(pasted);
        t->paste();
        QTEST(t->text(), "kept");
        QCOMPARE(game->bank().amount(1), t->text());
        // A paste that changes nothing is no typing.
        QCOMPARE(fake->sounds, typed.size() < core::Banking::TypedLength ? QList<Sound>{Sound::Type} : QList<Sound>{});
        VERIFY_NO_SURPRISES(*fake);
    }

    // Enter in an amount field runs its own row only.
    void enterRunsItsOwnRow()
    {
        startGame(2);
        open();
        // With 1000 in cash, moving row 5's 400 to the card leaves 600.
        game->figures().money = 1000;
        QTest::keyClicks(field(0), QStringLiteral("300"));
        QTest::keyClicks(field(5), QStringLiteral("400"));
        fake->sounds.clear();
        // Return in field 5 runs only row 5: the 300 typed in field 0 stays, and the deposit stays
        // 0.
        QTest::keyClick(field(5), Qt::Key_Return);
        QCOMPARE(game->figures().money, 600LL);
        QCOMPARE(game->figures().webMoney, 400LL);
        QCOMPARE(game->state().city.bank.deposit, 0LL);
        QCOMPARE(field(5)->text(), QStringLiteral("0"));
        QCOMPARE(field(0)->text(), QStringLiteral("300"));
        QCOMPARE(text(QStringLiteral("lblU(4)")), QStringLiteral("400"));
        QCOMPARE(mainFigure("lblWebMoneyD"), QStringLiteral("400"));
        QCOMPARE(text(QStringLiteral("lblBankir")), QStringLiteral("600 рублей"));
        // The zero written back makes no typing sound.
        QCOMPARE(fake->sounds, QList<Sound>{Sound::Cash});
        // The keypad's Enter works as Return, and runs row 0 with the 300 still in its field.
        QTest::keyClick(field(0), Qt::Key_Enter);
        QCOMPARE(game->state().city.bank.deposit, 300LL);
        QCOMPARE(text(QStringLiteral("lblU(0)")), QStringLiteral("300"));
        // With the 300 deposit, lblU(0) shows 300 and lblU(1) shows 30.
        QCOMPARE(text(QStringLiteral("lblU(1)")), QStringLiteral("30"));
        // Running a row keeps the bank open.
        QVERIFY(w->isVisible());
        VERIFY_NO_SURPRISES(*fake);
    }

    // "Max" in the repay row with a debt of 5000 and 3000 in cash repays 3000.
    void maxRepaysWhatTheCashAllows()
    {
        startGame(2);
        open();
        game->figures().money = 3000;
        game->state().city.bank.debt = 5000;
        // Max on row 3 repays what the cash allows, 3000 of the 5000 debt, leaving 2000 owed in
        // lblU(2).
        click(QStringLiteral("cmdMax(3)"));
        QCOMPARE(text(QStringLiteral("lblU(2)")), QStringLiteral("2000"));
        QCOMPARE(text(QStringLiteral("lblU(3)")), QStringLiteral("600"));
        QCOMPARE(text(QStringLiteral("lblBankir")), QStringLiteral("0 рублей"));
        QCOMPARE(mainFigure("lblMoneyD"), QStringLiteral("0"));
        // After the row runs, its field is written back to "0".
        QCOMPARE(field(3)->text(), QStringLiteral("0"));
        QCOMPARE(fake->sounds, QList<Sound>{Sound::Cash});
        VERIFY_NO_SURPRISES(*fake);
    }

    // "Max" writes a number longer than the player may type, and the row runs with it.
    void maxWritesALongAmount()
    {
        startGame(2);
        open();
        game->figures().money = 0;
        // 12345678 has eight digits, more than the six a player may type.
        game->figures().webMoney = 12345678;
        click(QStringLiteral("cmdMax(4)"));
        QCOMPARE(game->figures().money, 12345678LL);
        QCOMPARE(text(QStringLiteral("lblBankir")), QStringLiteral("12345678 рублей"));
        QCOMPARE(text(QStringLiteral("lblU(4)")), QStringLiteral("0"));
        // It stands whole in its field while the deposit's refusal is open.
        QString shown;
        // duringBox runs while the fake's box is open, so it captures field 0 as the refusal is
        // shown.
        fake->duringBox = [&] { shown = field(0)->text(); };
        fake->expectBoxes(1);
        // Max on row 0 tries to deposit all 12345678 in cash and is refused. The field returns to
        // "0" only after the box closes.
        click(QStringLiteral("cmdMax(0)"));
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Операция отменена"));
        QCOMPARE(shown, QStringLiteral("12345678"));
        QCOMPARE(field(0)->text(), QStringLiteral("0"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A fine the clock takes from the card while the bank is open stays taken.
    void aBankClickKeepsTheCardTheClockChanged()
    {
        startGame(2);
        game->figures().webMoney = 1000;
        open();
        QCOMPARE(text(QStringLiteral("lblU(4)")), QStringLiteral("1000"));
        game->figures().webMoney = 500;
        // refreshMoney shows the changed card in the open window.
        game->refreshMoney();
        QCOMPARE(text(QStringLiteral("lblU(4)")), QStringLiteral("500"));
        game->figures().webMoney = 0;   // not yet shown when the player clicks
        QTest::keyClicks(field(0), QStringLiteral("100"));
        click(QStringLiteral("cmdOK(0)"));
        // The click must not write back the 500 still shown; the card stays at 0 and both labels
        // update to it.
        QCOMPARE(game->figures().webMoney, 0LL);
        QCOMPARE(text(QStringLiteral("lblU(4)")), QStringLiteral("0"));
        QCOMPARE(mainFigure("lblWebMoneyD"), QStringLiteral("0"));
    }

    void refusalsShowTheirBoxes()
    {
        startGame(2);
        open();
        // Day 11 is past the tenth, when deposits are refused, so the cash stays 1500 and the
        // field resets.
        game->shell().clock.day = 11;
        QTest::keyClicks(field(0), QStringLiteral("100"));
        fake->expectBoxes(1);
        click(QStringLiteral("cmdOK(0)"));
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Вклад отменён"));
        QCOMPARE(game->figures().money, 1500LL);
        QCOMPARE(field(0)->text(), QStringLiteral("0"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // The life-support box follows the date's availability and the player's tick.
    void lifeSupportBox()
    {
        startGame(2);
        open();
        // The life-support box is disabled until allowLifeSupport is called.
        QVERIFY(!ChkSummaOf(w)->isEnabled());
        game->bank().allowLifeSupport();
        QVERIFY(ChkSummaOf(w)->isEnabled());
        // Clicks 8 px from the left at half height, where the check indicator is drawn.
        QTest::mouseClick(ChkSummaOf(w), Qt::LeftButton, {}, QPoint(8, ChkSummaOf(w)->height() / 2));
        QVERIFY(game->state().city.bank.lifeSupport);
        QVERIFY(ChkSummaOf(w)->isChecked());
        QTest::mouseClick(ChkSummaOf(w), Qt::LeftButton, {}, QPoint(8, ChkSummaOf(w)->height() / 2));
        QVERIFY(!game->state().city.bank.lifeSupport);
        // Ticking and unticking the box makes no sound.
        QVERIFY(fake->sounds.isEmpty());
    }

    // A day change behind the open window makes the box available from the fifth month.
    void theDayChangeMakesTheBoxAvailable()
    {
        startGame(2);
        open();
        // Month 5 and hour 24 put the clock at the end of a day in the fifth month, which
        // dayChange acts on.
        game->shell().clock.month = 5;
        game->shell().clock.hour = 24;
        // blocked sends the day's news to boxes. The random draws are fixed at 0.9, and up to
        // twenty boxes are announced so the day change does not surprise the fake.
        fake->blocked = true;
        fake->draws({0.9, 0.9, 0.9});
        fake->expectBoxes(20);
        QVERIFY(game->days().dayChange());
        QVERIFY(ChkSummaOf(w)->isEnabled());
    }

    // The hand over every button, Back's included; the window's pointer elsewhere.
    void cursors()
    {
        startGame(2);
        open();
        // The hand cursor taken from one OK button is compared with Back's and a Max button's.
        const QImage hand = find(QStringLiteral("cmdOK(0)"))->cursor().pixmap().toImage();
        QVERIFY(!hand.isNull());
        QCOMPARE(find(QStringLiteral("cmdBack"))->cursor().pixmap().toImage(), hand);
        QCOMPARE(find(QStringLiteral("cmdMax(5)"))->cursor().pixmap().toImage(), hand);
        // The check box sets no cursor of its own, so it shows the window's.
        QVERIFY(!ChkSummaOf(w)->testAttribute(Qt::WA_SetCursor));
        QVERIFY(w->cursor().pixmap().toImage() != hand);
    }

    void captionsAndNames()
    {
        QCOMPARE(text(QStringLiteral("lblInterest")), QStringLiteral("Сделать вклад"));
        QCOMPARE(text(QStringLiteral("lblMtoW")), QStringLiteral("На кредитку"));
        QCOMPARE(text(QStringLiteral("lblWebMoneyW")), QStringLiteral("На кредитке денег"));
        QCOMPARE(text(QStringLiteral("FmeMoneyCaption")), QStringLiteral("Ваш счёт"));
        // Every row has OK and Max buttons and a field reading "0". OK has autoDefault off, so
        // Enter in a field presses no button.
        for (int i = 0; i < ui::FrmBank::Rows; ++i) {
            QCOMPARE(find(QStringLiteral("cmdOK(%1)").arg(i))->text(), QStringLiteral("OK"));
            QCOMPARE(find(QStringLiteral("cmdMax(%1)").arg(i))->text(), QStringLiteral("Max"));
            QVERIFY(!find(QStringLiteral("cmdOK(%1)").arg(i))->autoDefault());
            QCOMPARE(field(i)->text(), QStringLiteral("0"));
        }
        QCOMPARE(find<QCheckBox>(QStringLiteral("ChkSumma"))->text(), QStringLiteral("Тратить вклад на жизнеобеспечение"));
    }

    // A picture of the window for looking at, when asked for.
    void picture()
    {
        // Runs only when the BANK_SHOT environment variable names an output file; otherwise the
        // slot is skipped.
        const QByteArray path = qgetenv("BANK_SHOT");
        if (path.isEmpty())
            QSKIP("BANK_SHOT names the file to write");
        startGame(2);
        game->figures().webMoney = 2500;
        game->state().city.bank.deposit = 12000;
        game->state().city.bank.debt = 3500;
        // Runs the bank's back step on the set figures, then clears its sounds, before the window
        // is shown for the picture.
        game->bank().back();
        fake->sounds.clear();
        open();
        QTest::keyClicks(field(2), QStringLiteral("1500"));
        QVERIFY(w->grab().save(QString::fromLocal8Bit(path)));
    }

private:
    // Finds the life-support check box by its object name "ChkSumma".
    static QCheckBox *ChkSummaOf(QWidget *w) { return ::find<QCheckBox>(w, QStringLiteral("ChkSumma")); }
};

QTEST_MAIN(TestBankWindow)
#include "test_ui_bank.moc"
