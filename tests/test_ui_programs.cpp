/*
 * Qt tests that drive the disc dialog, the programs browser and the install progress window
 * through their modal loops, and check the layout of the progress bar, the browser's labels and
 * the taskbar. Before each test, init starts a new game on the fake platform. The install test
 * opens the menu and chains steps with whenShown, each step running once its window is the active
 * modal one. Steps record values into locals, and the assertions run after the outermost modal
 * call returns. The other tests check geometry, clipped text, the progress window's transient
 * parent and taskbar positions.
 */
#include "core/game.h"
#include "core/computer/programs.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/computer/frmdisc.h"
#include "ui/computer/frminstall.h"
#include "ui/computer/frmprograms.h"
#include "ui/shell/frmgame.h"
#include "ui/online/frmxacker.h"
#include "ui/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

class TestProgramsWindow : public WindowTest {
    Q_OBJECT

    // Runs a step once the window is on screen (polled, as the modal loops run).
    void whenShown(QWidget *w, std::function<void()> step)
    {
        // The timer is polled every 5 ms because the modal loop blocks the caller. The step waits
        // until the widget is both visible and the active modal widget, so a step can be queued
        // before its window exists. Stopping the timer before the step runs keeps the step from
        // running twice.
        auto *t = new QTimer(this);
        t->setInterval(5);
        connect(t, &QTimer::timeout, this, [t, w, step] {
            if (!w->isVisible() || QApplication::activeModalWidget() != w)
                return;
            t->stop();
            t->deleteLater();
            step();
        });
        t->start();
    }
    void hover(QWidget *c)
    {
        // A button-less move at local point (2, 2), sent synchronously so hover handlers have
        // updated the labels before the next line reads them.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }

private slots:
    void init()
    {
        setUp(WithStyles);
        // Shortens the install window's tick so an install finishes in few timer steps.
        windows->frmInstall->setTickInterval(1);
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = 2;
        // newGame shows one box. That box, and any sounds it played, are then cleared so each test
        // starts with empty records.
        fake->expectBoxes(1);
        QVERIFY(game->newGame(c));
        fake->boxes.clear();
        fake->sounds.clear();
        core::Computer &pc = game->state().computer;
        pc.power = 8;
        game->figures().pr = QStringLiteral("CD-Rom 52x");
        game->figures().status = 100;
        game->figures().discHalves = 60;   // 30 GB
    }
    void cleanup() { tearDown(); }

    // From the main menu: the disc dialog, a disc in the drive, a program's requirements
    // under the pointer, and its install through the progress window.
    void insertAndInstall()
    {
        // Only this disc is owned and it is taken off sale, so the dialog's combo shows it as the
        // current disc.
        game->state().computer.ownedDiscs = {QStringLiteral("OC'и для домашних ПК")};
        game->state().city.discsOnSale.removeOne(QStringLiteral("OC'и для домашних ПК"));
        game->shell().clock.hour = 10;
        ui::FrmPrograms *browser = windows->frmPrograms;
        ui::FrmDisc *dialog = windows->frmDisc;
        ui::FrmInstall *progress = windows->frmInstall;
        int discShown = 0;
        QString hoverTime, hoverState, barTitle, length, status;
        int widestBar = 0;
        bool clockRan = false;
        bool closeRefused = false;
        QImage shot;
        QPointer<QTimer> watch;

        // Steps nest: this one clicks cmdDisc to open the browser, the browser's step clicks a
        // program to open the progress window, and that step starts a watch timer. Locals captured
        // by reference stay alive because menu().open(2) does not return until every window has
        // closed.
        whenShown(dialog, [&] {
            ++discShown;
            QCOMPARE(find<QComboBox>(dialog, "CmbDisc")->currentText(), QStringLiteral("OC'и для домашних ПК"));
            QCOMPARE(find<QLabel>(dialog, "ImgIco")->property("picture").toString(), QStringLiteral("Disc2"));
            fake->draws({0.5});
            fake->expectBoxes(1);   // the install tip
            QTest::mouseClick(find<QPushButton>(dialog, "cmdDisc"), Qt::LeftButton);
            whenShown(browser, [&] {
                QVERIFY(!dialog->isVisible());
                QLabel *name = find(browser, "lblPr1");
                QVERIFY(name->isVisible());
                QCOMPARE(name->text(), QStringLiteral("MS Windows 98"));
                QVERIFY(find(browser, "lblPr2")->isVisible());
                QVERIFY(!find(browser, "lblPr3")->isVisible());
                hover(find(browser, "lblF2"));
                // Hovering the second file label moves the ShpVid highlight one 72-pixel row below
                // the first row at 32.
                QCOMPARE(find<QFrame>(browser, "ShpVid")->y(), 32 + 72);
                hover(name);
                hoverTime = find(browser, "lblTimeD")->text();
                hoverState = find(browser, "lblStD")->text();
                whenShown(progress, [&] {
                    barTitle = progress->windowHandle()->title();
                    length = find(progress, "LblT")->text();
                    status = find(progress, "LblInstall")->text();
                    // Both the close request and Escape must leave the window up. closeRefused
                    // ends true only if it was visible after each.
                    progress->close();
                    closeRefused = progress->isVisible();
                    QTest::keyClick(progress, Qt::Key_Escape);
                    closeRefused = closeRefused && progress->isVisible();
                    // Every millisecond the watch notes whether the clock ran during the install,
                    // grabs one screenshot once the bar is wider than 150 px, tracks the widest
                    // bar, and advances the game timer by one tick. It is parented to the test and
                    // deleted after the menu call, so it does not tick into later tests.
                    watch = new QTimer(this);
                    watch->setInterval(1);
                    connect(watch, &QTimer::timeout, this, [&] {
                        if (!progress->isVisible())
                            return;
                        clockRan = clockRan || game->shell().clock.enabled;
                        const int w = find<QFrame>(progress, "Shp2")->width();
                        if (w > 150 && shot.isNull())
                            shot = progress->grab().toImage();
                        widestBar = std::max(widestBar, w);
                        ui::GameTimer::advance(1);   // the install's next tick
                    });
                    watch->start();
                });
                // The name click starts the install whose window the step above watches. cmdBack
                // then leaves the browser so the menu call can return.
                QTest::mouseClick(name, Qt::LeftButton);
                QTest::mouseClick(find<QPushButton>(browser, "cmdBack"), Qt::LeftButton);
            });
        });
        // Blocks in the modal loops. All queued steps run inside this call.
        game->menu().open(2);
        // QPointer makes this a no-op if the watch was never created.
        delete watch;

        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(discShown, 1);
        QCOMPARE(hoverTime, QStringLiteral("1 час"));
        QCOMPARE(hoverState, QStringLiteral("Не установлена"));
        QCOMPARE(length, QStringLiteral("60 минут"));
        QCOMPARE(status, QStringLiteral("Идёт инсталлирование программы. Подождите..."));
        QCOMPARE(barTitle, QStringLiteral(" "));   // blank, not the application's name
        QVERIFY(closeRefused);
        QVERIFY(!clockRan);
        QVERIFY(widestBar > 300);
        QVERIFY(!shot.isNull());
        saveShot(QPixmap::fromImage(shot), QStringLiteral("install.png"));
        QVERIFY(!browser->isVisible());
        QCOMPARE(game->state().computer.osCode, 1);
        QCOMPARE(windows->frmGame->figure(QStringLiteral("lblWindowsD"))->text(), QStringLiteral("Win 98"));
        // Checks the disc figure against the 30 GB set up in init, after the install.
        QCOMPARE(windows->frmGame->figure(QStringLiteral("lblDiscD"))->text(), QStringLiteral("29"));
        // The hour moves from 10 to 11, matching the "60 минут" length the progress window showed.
        QCOMPARE(game->shell().clock.hour, 11);
        QVERIFY(game->state().computer.discTested[0]);
        QVERIFY(game->shell().clock.enabled);
        QVERIFY(!game->shell().taskbar[0].visible);
    }

    // The bar and its outline stand where they were drawn (twips / 15), the texts clear of them.
    void progressBarStandsInItsPlace()
    {
        ui::FrmInstall *progress = windows->frmInstall;
        // Twips at 15 per pixel: 120/15 = 8, 720/15 = 48, 5895/15 = 393, 375/15 = 25.
        const QRect outline(120 / 15, 720 / 15, 5895 / 15, 375 / 15);
        QCOMPARE(find<QFrame>(progress, "Shp1")->geometry(), outline);
        const QRect bar = find<QFrame>(progress, "Shp2")->geometry();
        // The bar shares the outline's top-left corner and height, so only its width may differ.
        QCOMPARE(bar.topLeft(), outline.topLeft());
        QCOMPARE(bar.height(), outline.height());
        for (const char *label : {"lblG", "LblInstall", "LblH", "LblT"})
            QVERIFY2(!find(progress, label)->geometry().intersects(outline), label);
        saveShot(progress, QStringLiteral("install-empty.png"));
    }

    // "Отмена" leaves the dialog and the browser; a refusal box never brings the dialog
    // back.
    void cancelAndRefusal()
    {
        ui::FrmPrograms *browser = windows->frmPrograms;
        ui::FrmDisc *dialog = windows->frmDisc;
        int discShown = 0;
        whenShown(dialog, [&] {
            ++discShown;
            // With no owned discs the combo shows the placeholder. cmdDisc then raises the "Нет
            // дисков!" box while the dialog stays open, and Escape cancels it.
            QCOMPARE(find<QComboBox>(dialog, "CmbDisc")->currentText(), QStringLiteral("У вас нет дисков"));
            fake->expectBoxes(1);
            QTest::mouseClick(find<QPushButton>(dialog, "cmdDisc"), Qt::LeftButton);
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Нет дисков!"));
            QVERIFY(dialog->isVisible());
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        game->menu().open(2);
        QCOMPARE(discShown, 1);
        QVERIFY(!browser->isVisible());
        QVERIFY(!dialog->isVisible());
        QVERIFY(!game->shell().taskbar[1].visible);
        VERIFY_NO_SURPRISES(*fake);
    }

    // Every disc in the drive: each program's name and file line shows whole on the sheet.
    void everyDiscShowsWhole()
    {
        core::Computer &pc = game->state().computer;
        // Every disc is marked tested and owned so that each one can be selected and inserted in
        // turn.
        pc.discTested.fill(true);
        pc.ownedDiscs.clear();
        for (const core::DiscRow &d : core::Programs::discs())
            pc.ownedDiscs << QString::fromUtf8(d.name);
        ui::FrmPrograms *browser = windows->frmPrograms;
        browser->ensurePolished();
        QStringList cut;
        for (int disc = 0; disc < pc.ownedDiscs.size(); ++disc) {
            game->programs().selectDisc(disc);
            game->programs().insertDisc();
            for (const char *kind : {"lblPr", "lblF"})
                for (int slot = 1; slot <= 4; ++slot) {
                    auto *l = find<QLabel>(browser, QString::fromLatin1(kind) + QString::number(slot));
                    l->ensurePolished();
                    // A label counts as cut when its text's pixel advance exceeds its content
                    // width. Cut texts are joined into the failure message.
                    if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                        cut << l->text();
                }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The progress window stands over the window its job comes from: the disc browser, the
    // console, or the browser.
    void progressStandsOverItsCaller_data()
    {
        QTest::addColumn<int>("caller");
        QTest::newRow("an install") << int(core::WindowId::Programs);
        QTest::newRow("a download from the console") << int(core::WindowId::Xacker);
        QTest::newRow("a download from the browser") << int(core::WindowId::Internet);
    }
    void progressStandsOverItsCaller()
    {
        QFETCH(int, caller);
        const auto id = core::WindowId(caller);
        // The Internet window is the fallback branch for any id other than Programs or Xacker.
        QWidget *owner = id == core::WindowId::Programs ? static_cast<QWidget *>(windows->frmPrograms)
                         : id == core::WindowId::Xacker ? static_cast<QWidget *>(windows->frmXacker)
                                                        : windows->frmInternet;
        // winId creates the native window so that windowHandle() is non-null for the comparison.
        owner->winId();
        game->session().install.owner = id;
        QWindow *over = nullptr;
        // The step reads the transient parent while the progress window is up, then hides the
        // window so the show ends.
        then([&] {
            over = windows->frmInstall->windowHandle()->transientParent();
            windows->frmInstall->hide();
        });
        game->showWindow(core::WindowId::Install);
        QVERIFY(over);
        QCOMPARE(over, owner->windowHandle());
    }

    // The first quick-launch icon moves the window buttons of the taskbar.
    void taskbarMoves()
    {
        // Completing job 2 adds the first quick-launch icon. The buttons, the separator line and
        // ImgVC are expected at the x positions below.
        game->programs().completeJob(2);
        QLabel *button = find(windows->frmGame, "cmdWin1");
        QCOMPARE(button->x(), 116);
        QCOMPARE(find(windows->frmGame, "lblW2")->x(), 316);
        QCOMPARE(find<QFrame>(windows->frmGame, "lne")->x(), 110);
        QCOMPARE(find(windows->frmGame, "ImgVC")->x(), 90);
    }
};

QTEST_MAIN(TestProgramsWindow)
#include "test_ui_programs.moc"
