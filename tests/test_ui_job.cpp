/*
 * Drives the job window through its own controls against a fake platform. Each test starts a new
 * game at a level and career, shows the window, and then clicks, hovers or presses keys on
 * children found by object name. It then checks labels, the taskbar slot, recorded sounds, message
 * boxes and game figures. init must run first so that w is the job form of the windows that setUp
 * prepared. Any test that expects a box declares it with expectBoxes before the action that raises
 * it.
 */
#include "core/city/work.h"
#include "core/shell/careers.h"
#include "core/game.h"
#include "core/shell/menu.h"
#include "core/shell/offers.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/city/frmjob.h"
#include "ui/shell/frmgame.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using core::Sound;

class TestJobWindow : public WindowTest {
    Q_OBJECT
    ui::FrmJob *w = nullptr;

    // The type defaults to QPushButton, so button lookups need no type argument; labels and plain
    // widgets name theirs.
    template <class W = QPushButton>
    W *find(const QString &name)
    {
        return ::find<W>(w, name);
    }
    QString text(const QString &name) { return find<QLabel>(name)->text(); }
    void click(const QString &name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    void hover(const QString &name) { ::hover(find<QWidget>(name)); }
    void startGame(int level, int career) { startNewGame(*game, *fake, choiceFor(level, career)); }

private slots:
    void init()
    {
        setUp();
        // Read after setUp, so w always follows the windows object of the current test.
        w = windows->frmJob;
    }
    void cleanup() { tearDown(); }

    void itsPictureIsDrawn()
    {
        QVERIFY(!ui::Art::pixmap(ui::ArtKind::Picture, QStringLiteral("Job"), QSize(200, 128), 2).isNull());
        // The header is one label whose two captions are held apart by a run of spaces; titlesFit
        // measures that run.
        QCOMPARE(text(QStringLiteral("lblMyJobD")), QStringLiteral("Сейчас вы             Ваша зарплата"));
    }

    // Every title of every career fits its rung and the line of the job held, and the
    // salary stands under its header.
    void titlesFit()
    {
        w->ensurePolished();
        QLabel *mine = find<QLabel>(QStringLiteral("lblMyJob"));
        QLabel *rung = find<QLabel>(QStringLiteral("lblJob(0)"));
        for (QLabel *l : {mine, rung})
            l->ensurePolished();
        const QFontMetrics fmMine(mine->font());
        const QFontMetrics fmRung(rung->font());
        for (int career = 0; career < core::CareerCount; ++career) {
            // The loop bound is inclusive, so each career yields RungCount + 1 titles to measure.
            for (int r = 0; r <= core::RungCount; ++r) {
                const QString t = core::rungTitle(career, r);
                // The held-job line shows the title in lower case, so the lowered text is
                // measured. A rung label must also leave 6 px spare.
                QVERIFY2(fmMine.horizontalAdvance(t.toLower()) <= mine->contentsRect().width(), qPrintable(t));
                QVERIFY2(fmRung.horizontalAdvance(t) <= rung->contentsRect().width() - 6, qPrintable(t));
            }
        }
        QLabel *header = find<QLabel>(QStringLiteral("lblMyJobD"));
        header->ensurePolished();
        // The header's letters are spread apart.
        const QString lead = QStringLiteral("Сейчас вы             ");
        QFont plain = header->font();
        plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        // The width is measured with the letter spacing removed, and then the spacing is added
        // once per character. For example, 20 characters at a spacing of 2 add 40 px.
        const qreal under = QFontMetricsF(plain).horizontalAdvance(lead)
            + header->font().letterSpacing() * lead.size();
        // The salary label's left edge must lie within 1.5 px of where the spaced lead ends.
        QVERIFY(qAbs(find<QLabel>(QStringLiteral("LblMoney"))->x() - (header->x() + under)) < 1.5);
    }

    // The menu opens it over the main window with the job and salary filled in; Back
    // closes it and takes its taskbar button.
    void theMenuOpensItAndBackClosesIt()
    {
        startGame(2, 3);
        bool wasOpen = false;
        QString myJob, salary, title, rung8;
        // Queued before the menu opens, so the readings are taken while the window is showing.
        // Clicking Back there lets open(3) return.
        QTimer::singleShot(0, this, [&] {
            wasOpen = w->isVisible() && w->isModal() && game->isVisible(core::WindowId::Job);
            myJob = text(QStringLiteral("lblMyJob"));
            salary = text(QStringLiteral("LblMoney"));
            rung8 = text(QStringLiteral("lblJob(8)"));
            title = game->shell().taskbar[0].title;
            click(QStringLiteral("cmdBack"));
        });
        // Declared before open because the first visit raises its note during the call.
        fake->expectBoxes(1);   // the first visit's note
        game->menu().open(3);
        QVERIFY(wasOpen);
        QCOMPARE(myJob, QStringLiteral("мл. инспектор"));
        QCOMPARE(salary, QStringLiteral("300 рублей"));
        QCOMPARE(rung8, QStringLiteral("Директор"));
        QCOMPARE(title, QStringLiteral("Заработать денег"));
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].title, QStringLiteral("Заработать денег"));
        QVERIFY(!w->isVisible());
        QVERIFY(!game->shell().taskbar[0].visible);
        // Exactly two Command sounds are recorded over the whole open and Back sequence.
        QCOMPARE(fake->sounds, QList<Sound>(2, Sound::Command));
        QCOMPARE(text(QStringLiteral("lblG")).simplified(), QStringLiteral(":: < Заработать денег > ::"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // The pointer over a rung shows its requirements and salary; over the picture it
    // clears them; the second rung moves the training on.
    void thePointerReadsTheLadder()
    {
        startGame(0, 3);
        // The tag starts at "6": hovering the top rung leaves it unchanged, and only hovering rung
        // 1 moves it to "7".
        game->shell().tutorialTag = QStringLiteral("6");
        w->show();
        // The ladder is rungs 0 to 8. Each label's Tag property holds that rung's pay as a decimal
        // string.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(text(ui::item("lblJob", i)), game->work().rungCaption(i));
            QCOMPARE(find<QLabel>(ui::item("lblJob", i))->property("Tag").toString(),
                     QString::number(game->work().rungPay(i)));
        }
        hover(QStringLiteral("lblJob(8)"));
        QCOMPARE(text(QStringLiteral("TxtRequred")),
                 QStringLiteral("Высшее образование\nЭксклюзивная одежда\n2-ая работа - Спец по роутерам\n"
                                "авторитет 200%\nСемейное положение"));
        QCOMPARE(text(QStringLiteral("txtBuy")), QStringLiteral("140000 руб."));
        QCOMPARE(game->shell().tutorialTag, QStringLiteral("6"));
        // Hovering the picture empties the requirements and sets the price to "0 руб.", not an
        // empty text.
        hover(QStringLiteral("imgJob"));
        QVERIFY(text(QStringLiteral("TxtRequred")).isEmpty());
        QCOMPARE(text(QStringLiteral("txtBuy")), QStringLiteral("0 руб."));
        hover(QStringLiteral("lblJob(1)"));
        QCOMPARE(text(QStringLiteral("TxtRequred")),
                 QStringLiteral("Начальное образование\nодежда 70-ых\nавторитет 5%"));
        QCOMPARE(text(QStringLiteral("txtBuy")), QStringLiteral("400 руб."));
        QCOMPARE(game->shell().tutorialTag, QStringLiteral("7"));
    }

    // The side-job button through its states: search, the clock's offer, carried out.
    void aSideJobByItsButton()
    {
        startGame(2, 0);
        w->show();
        QCOMPARE(find(QStringLiteral("CmdHaltura"))->text(), QStringLiteral("Начать поиск"));
        click(QStringLiteral("CmdHaltura"));
        QCOMPARE(find(QStringLiteral("CmdHaltura"))->text(), QStringLiteral("Ищите халтуру"));
        QVERIFY(!find(QStringLiteral("CmdHaltura"))->isEnabled());

        // The fake hands these values to the random draws of hourly in order. Their sequence fixes
        // which offer is found.
        fake->draws({0.001, 0.5, 0.9, 0.99, 0.99});   // found: the case mod; no banner
        game->offers().hourly();
        game->notifyChanged();   // as the clock's tick does
        // Emptied so that the failure's box is the only one that last() can read afterwards.
        fake->boxes.clear();
        QCOMPARE(find(QStringLiteral("CmdHaltura"))->text(), QStringLiteral("Выполнять"));
        QVERIFY(find(QStringLiteral("CmdHaltura"))->isEnabled());
        QCOMPARE(text(QStringLiteral("lblHal")), core::Offers::sideJobOffer(4));

        // The single draw makes the job fail. With the cash set to 6000 below, the 5000 loss
        // leaves the 1000 that is checked.
        fake->draws({0.3});   // it fails: 5000 from the cash
        fake->expectBoxes(1);
        game->figures().money = 6000;
        click(QStringLiteral("CmdHaltura"));
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Нихрена"));
        QCOMPARE(game->figures().money, qint64(1000));
        QCOMPARE(find(QStringLiteral("CmdHaltura"))->text(), QStringLiteral("Начать поиск"));
        QVERIFY(text(QStringLiteral("lblHal")).isEmpty());
        VERIFY_NO_SURPRISES(*fake);
    }

    // Piracy on and off by its button; the discs' counts follow the game.
    void piracyByItsButton()
    {
        startGame(2, 1);
        // Set before show so that the disc counters read 30 and 12 when first drawn.
        game->figures().blanks = 30;
        game->state().city.job.recordedDiscs = 12;
        w->show();
        QCOMPARE(text(QStringLiteral("lblPD")), QStringLiteral("30"));
        QCOMPARE(text(QStringLiteral("lblZD")), QStringLiteral("12"));
        QCOMPARE(find(QStringLiteral("cmdVp"))->text(), QStringLiteral("Впаривать!!!"));
        fake->expectBoxes(1);
        click(QStringLiteral("cmdVp"));
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Насчёт заработка"));
        QCOMPARE(find(QStringLiteral("cmdVp"))->text(), QStringLiteral("Закончить"));
        QCOMPARE(text(QStringLiteral("lblMyJob")), QStringLiteral("пират!!!"));
        QCOMPARE(text(QStringLiteral("LblMoney")), QStringLiteral("?"));
        QCOMPARE(windows->frmGame->figure(QStringLiteral("lblJob1D"))->text(), QStringLiteral("Пират!!!"));
        // The second click ends piracy: the title returns to the career's rung and the salary
        // reads 1000 again.
        click(QStringLiteral("cmdVp"));
        QCOMPARE(find(QStringLiteral("cmdVp"))->text(), QStringLiteral("Впаривать!!!"));
        QCOMPARE(text(QStringLiteral("lblMyJob")), QStringLiteral("служащий"));
        QCOMPARE(text(QStringLiteral("LblMoney")), QStringLiteral("1000"));
        VERIFY_NO_SURPRISES(*fake);
        // Only when SHOT_DIR is set: a side-job offer is filled in so that the saved picture shows
        // that state too.
        if (!qEnvironmentVariableIsEmpty("SHOT_DIR")) {
            hover(QStringLiteral("lblJob(6)"));
            game->state().city.job.hal = core::Offers::sideJobOffer(1);
            game->state().city.job.halturaCaption = QStringLiteral("Выполнять");
            game->notifyChanged();
            saveShot(w, QStringLiteral("frmJob.png"));
        }
    }

    void theCloseBoxAndEscRunBack()
    {
        startGame(2, 0);
        for (int way = 0; way < 2; ++way) {
            // The slot is reset on each pass so that both ways start from a visible button. Each
            // must then clear it.
            game->shell().taskbar[0] = {true, true, QStringLiteral("Заработать денег"), QStringLiteral("Work"), true};
            w->show();
            // Cleared so that each way must produce exactly one Command sound of its own.
            fake->sounds.clear();
            if (way == 0)
                w->close();
            else
                QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QVERIFY(!game->shell().taskbar[0].visible);
            QCOMPARE(fake->sounds, QList<Sound>{Sound::Command});
        }
    }
};

QTEST_MAIN(TestJobWindow)
#include "test_ui_job.moc"
