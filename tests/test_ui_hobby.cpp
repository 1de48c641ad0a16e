#include "core/city/hobby.h"
#include "core/city/race.h"
#include "core/game.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/city/frmhobby.h"
#include "ui/city/frmsnow.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using core::Race;

class TestHobbyWindow : public WindowTest {
    Q_OBJECT
    ui::FrmHobby *w = nullptr;
    ui::FrmSnow *snow = nullptr;

    QString text(QWidget *root, const char *name) { return find<QLabel>(root, QString::fromLatin1(name))->text(); }
    void startGame(int carLevel, int engine = 0)
    {
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = 2;
        fake->expectBoxes(1);
        QVERIFY(game->newGame(c));
        fake->boxes.clear();
        fake->sounds.clear();
        game->state().city.carLevel = carLevel;
        game->figures().car = QStringLiteral("Audi");
        core::Garage &g = game->state().city.garage;
        g.engine = engine;
        g.enginePrice = core::Hobby::nextEnginePrice(engine);
        g.condition = carLevel == 7 ? 200 : 100;
        game->notifyChanged();
    }
    // The race window shown as the garage would, up to the racing phase.
    void openRace()
    {
        // Obstacles keep to the leftmost lane.
        for (int i = 0; i < 200; ++i)
            fake->draws({0.05});
        game->race().prepare(game->state().city.garage.condition);
        snow->show();
        ui::GameTimer::advance(17 * 55 + 3 * 700 + 75);
        QCOMPARE(game->race().field().phase, 4);
        ui::GameTimer::advance(150);
        QCOMPARE(game->race().field().carTop, 2370);
    }
    QPoint car() const { return snow->ptrPlayer->pos(); }
    void press(int key, bool autoRepeat = false)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(snow, &e);
    }
    void release(int key)
    {
        QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(snow, &e);
    }

private slots:
    void init()
    {
        setUp();
        w = windows->frmHobby;
        snow = windows->frmSnow;
    }
    void cleanup() { tearDown(); }

    // The race's pictures are drawn.
    void itsPicturesAreDrawn()
    {
        for (const char *name : {"Area", "FinStart", "Player", "CMEPTb1", "CMEPTb2", "CMEPTb3", "KPOBb"})
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Picture, QString::fromLatin1(name), QSize(20, 25), 2).isNull(), name);
    }

    // The garage shows the core's figures and its buttons follow the engine ladder.
    void garageShowsTheCore()
    {
        startGame(3, 4);
        game->figures().money = 40000;
        w->show();
        QCOMPARE(text(w, "lblHobby"), QStringLiteral("Street Racing"));
        QCOMPARE(text(w, "lblCarD"), QStringLiteral("Audi"));
        QCOMPARE(w->imgCarD->property("picture").toString(), QStringLiteral("C3"));
        QVERIFY(w->imgCarD->isVisible());
        QCOMPARE(text(w, "lblSD"), QStringLiteral("Проф."));
        QCOMPARE(text(w, "lblZD"), QStringLiteral("30000 рублей"));
        QCOMPARE(text(w, "lblSostD"), QStringLiteral("100"));
        QCOMPARE(text(w, "lblZ2D"), QStringLiteral("0 рублей"));
        QCOMPARE(text(w, "lblMoneyD"), QStringLiteral("40000"));
        QTest::mouseClick(w->cmdS, Qt::LeftButton);
        QCOMPARE(text(w, "lblSD"), QStringLiteral("Круче нет"));
        QCOMPARE(text(w, "lblZD"), QStringLiteral("0 рублей"));
        QCOMPARE(text(w, "lblMoneyD"), QStringLiteral("10000"));
        QCOMPARE(windows->frmGame->figure(QStringLiteral("lblMoneyD"))->text(), QStringLiteral("10000"));
        QVERIFY(!w->cmdS->isEnabled());
        // Esc is Back.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        VERIFY_NO_SURPRISES(*fake);
    }

    // The garage's Start shows the race modally; the race ends, the window hides itself
    // and the garage shows the condition the race left and its repair price.
    void raceFromTheGarageWritesBack()
    {
        startGame(3);
        w->show();
        bool shown = false;
        QString button2;
        QTimer::singleShot(0, this, [&] {
            shown = snow->isVisible();
            button2 = game->shell().taskbar[1].title;
            for (int i = 0; i < 200; ++i)
                fake->draws({0.05});
            ui::GameTimer::advance(17 * 55 + 3 * 700 + 100);
            // Two seconds of wear, then off the road.
            ui::GameTimer::advance(2000);
            for (int i = 0; i < 14; ++i) {
                QTest::keyClick(snow, Qt::Key_Right);
                ui::GameTimer::advance(ui::FrmSnow::LetGoWait);
            }
            QVERIFY(snow->isVisible());
            ui::GameTimer::advance(2000);
        });
        QTest::mouseClick(w->cmdStart, Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(button2, QStringLiteral("Поездить надо"));
        QVERIFY(!snow->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(!game->shell().taskbar[1].visible);
        const int k = game->state().city.garage.condition;
        QVERIFY(k >= 92 && k <= 96);
        QCOMPARE(text(w, "lblSostD"), QString::number(k));
        QCOMPARE(text(w, "lblZ2D"), QString::number((100 - k) * 20) + QStringLiteral(" рублей"));
    }

    // The window grows about its centre to the full field.
    void opensByGrowing()
    {
        startGame(3);
        game->race().prepare(100);
        snow->show();
        QCOMPARE(snow->width(), 7);
        const int centre = snow->geometry().center().x();
        ui::GameTimer::advance(8 * 55);
        QCOMPARE(snow->width(), 7 + 8 * 20);
        ui::GameTimer::advance(8 * 55);
        QCOMPARE(snow->width(), 327);
        QVERIFY(std::abs(snow->geometry().center().x() - centre) <= 1);
        ui::GameTimer::advance(55);
        QCOMPARE(snow->lblGo->text(), QStringLiteral("3"));
    }

    // An arrow key moves the car by one step; the system's auto-repeat is ignored while
    // the race repeats the key itself.
    void arrowKeyMovesTheCar()
    {
        startGame(3);
        openRace();
        const QPoint start = car();
        press(Qt::Key_Left);
        press(Qt::Key_Left, true);
        release(Qt::Key_Left);
        QCOMPARE(car(), start - QPoint(7, 0));
        QTest::keyClick(snow, Qt::Key_Right);
        ui::GameTimer::advance(100);
        QTest::keyClick(snow, Qt::Key_Right);
        QCOMPARE(car(), start + QPoint(7, 0));
    }

    // A key held while the window loses the focus and gets it back drives on: the first
    // press the system repeats is taken, and the race's own repeat runs again.
    void aHeldKeyDrivesOnAfterTheFocusComesBack()
    {
        startGame(3, 4);
        const int interval = 33;
        openRace();
        QApplication::setActiveWindow(snow);
        const int top = car().y();
        press(Qt::Key_Up);
        QCOMPARE(car().y(), top - 7);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(!snow->isActiveWindow());
        ui::GameTimer::advance(3 * interval);
        QCOMPARE(car().y(), top - 7);
        QApplication::setActiveWindow(snow);
        QVERIFY(snow->isActiveWindow());
        press(Qt::Key_Up, true);
        QCOMPARE(car().y(), top - 14);
        ui::GameTimer::advance(interval);
        QCOMPARE(car().y(), top - 21);
        press(Qt::Key_Up, true);
        QCOMPARE(car().y(), top - 21);
        release(Qt::Key_Up);
        ui::GameTimer::advance(3 * interval);
        QCOMPARE(car().y(), top - 21);
    }

    // The system repeats a held key after 640 ms every 40 ms, as presses not always flagged
    // as repeats, each after a release at once (or as presses alone): the car keeps the
    // engine's pace all the same, and stops when the key is really let go.
    void systemRepeatKeepsTheEnginesPace_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("withRelease");
        QTest::newRow("Хреновый, release and press") << 0 << 400 << true;
        QTest::newRow("Хреновый, press alone") << 0 << 400 << false;
        QTest::newRow("Уличный, release and press") << 1 << 104 << true;
        QTest::newRow("Уличный, press alone") << 1 << 104 << false;
    }
    void systemRepeatKeepsTheEnginesPace()
    {
        QFETCH(int, engine);
        QFETCH(int, interval);
        QFETCH(bool, withRelease);
        startGame(3, engine);
        openRace();
        const int top = car().y();
        press(Qt::Key_Up);
        ui::GameTimer::advance(640);
        for (int t = 640; t < 2000; t += 40) {
            if (withRelease)
                release(Qt::Key_Up);
            press(Qt::Key_Up);
            ui::GameTimer::advance(40);
        }
        QCOMPARE((top - car().y()) / 7, 1 + 2000 / interval);
        // Let go: no move more.
        const int held = car().y();
        release(Qt::Key_Up);
        ui::GameTimer::advance(3 * interval);
        QCOMPARE(car().y(), held);
        // A new press moves at once.
        press(Qt::Key_Up);
        QCOMPARE(car().y(), held - 7);
    }

    // Esc and a close request leave the race open.
    void cannotBeClosed()
    {
        startGame(3);
        openRace();
        QTest::keyClick(snow, Qt::Key_Escape);
        QVERIFY(snow->isVisible());
        QVERIFY(!snow->close());
        QVERIFY(snow->isVisible());
        QVERIFY(game->isVisible(core::WindowId::Snow));
        QVERIFY(!game->race().field().tmrGameOver);
    }

    // A held key repeats at the engine's pace; only the last pressed one, until let go.
    void heldKeyRepeatsByEngine_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("interval");
        QTest::newRow("Хреновый") << 0 << 400;
        QTest::newRow("Уличный") << 1 << 104;
        QTest::newRow("Спортивный") << 2 << 60;
        QTest::newRow("Турбо") << 3 << 42;
        QTest::newRow("Проф.") << 4 << 33;
        QTest::newRow("Круче нет") << 5 << 33;
    }
    void heldKeyRepeatsByEngine()
    {
        QFETCH(int, engine);
        QFETCH(int, interval);
        startGame(3, engine);
        openRace();
        const QPoint start = car();
        press(Qt::Key_Up);
        QCOMPARE(car().y(), start.y() - 7);
        ui::GameTimer::advance(interval - 1);
        QCOMPARE(car().y(), start.y() - 7);
        ui::GameTimer::advance(1);
        QCOMPARE(car().y(), start.y() - 14);
        ui::GameTimer::advance(2 * interval);
        QCOMPARE(car().y(), start.y() - 28);
        // A second key takes over the repeat; letting go of the first changes nothing.
        press(Qt::Key_Left);
        release(Qt::Key_Up);
        const QPoint held = car();
        ui::GameTimer::advance(interval);
        QCOMPARE(car(), held - QPoint(7, 0));
        QCOMPARE(car().y(), held.y());
        release(Qt::Key_Left);
        ui::GameTimer::advance(3 * interval);
        QCOMPARE(car(), held - QPoint(7, 0));
    }
};

QTEST_MAIN(TestHobbyWindow)
#include "test_ui_hobby.moc"
