// Pictures and labels that act as buttons act on a click, as buttons do: a press and a
// release over the same entry (its icon or its caption). A press let go anywhere else, and
// a press alone, do nothing.
#include "uitest.h"
#include "core/computer/computers.h"
#include "core/computer/state.h"
#include "core/session.h"
#include "core/shell/desktop.h"
#include "ui/computer/frmcomputers.h"
#include "ui/shell/frmpusk.h"

#include <QMouseEvent>

namespace {

// The left button goes down on a control, or comes up over a point of the screen; a
// release goes to the control that got the press, as the mouse's grab sends it.
void press(QWidget *on)
{
    // The press lands on the centre of the control, with the left button both causing the event
    // and held.
    const QPointF at = QRectF(on->rect()).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, on->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(on, &e);
}
void release(QWidget *pressed, QPoint global)
{
    // The global point is mapped into the pressed control's coordinates, so a release elsewhere
    // lands outside its rect as a grabbed release would.
    const QPointF at = pressed->mapFromGlobal(QPointF(global));
    // No button is held any more after the release, hence Qt::NoButton.
    QMouseEvent e(QEvent::MouseButtonRelease, at, QPointF(global), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pressed, &e);
}
// Gives the global position of a widget's centre, the target of releases.
QPoint centre(QWidget *w) { return w->mapToGlobal(w->rect().center()); }

} // namespace

class TestClicks : public WindowTest {
    Q_OBJECT

    QWidget *control(QWidget *root, const char *name) { return find<QWidget>(root, QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // The bare setUp, unlike the Hidden form used by the other window tests.
        setUp();
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = 2;
        // The new game's single box is expected, then cleared.
        fake->expectBoxes(1);
        game->newGame(c);
        fake->boxes.clear();
    }
    void cleanup() { tearDown(); }

    void picturesAndLabelsActOnAClick()
    {
        ui::FrmGame *main = windows->frmGame;
        ui::FrmPusk *pusk = main->findChild<ui::FrmPusk *>();
        QVERIFY(pusk);
        const core::Session &s = game->session();
        const core::Shell &sh = game->shell();
        // Rows that need the start menu open run this step first.
        auto openStartMenu = [&] { game->desktop().clickStart(); };
        auto nothing = [] {};
        auto showComputers = [&] { windows->frmComputers->show(); };
        const struct {
            const char *what;
            std::function<void()> before;
            std::function<QWidget *()> pressed;     // the control the press goes to
            std::function<QWidget *()> sameEntry;   // a control of its entry the release may come over
            std::function<QWidget *()> elsewhere;   // where the release of a changed mind comes
            std::function<QString()> state;         // what the click changes
            const char *after;                      // and how, once
        } rows[] = {
            {"Start menu caption", openStartMenu, [&] { return control(pusk, "lbl(1)"); },
             [&] { return control(pusk, "img(1)"); }, [&] { return control(pusk, "lbl(2)"); },
             [&] { return QStringLiteral("help %1, menu %2").arg(fake->opened.size()).arg(pusk->isVisible()); },
             "help 1, menu 0"},
            {"Start menu icon", openStartMenu, [&] { return control(pusk, "img(1)"); },
             [&] { return control(pusk, "lbl(1)"); }, [&] { return static_cast<QWidget *>(main->lblG); },
             [&] { return QStringLiteral("help %1, menu %2").arg(fake->opened.size()).arg(pusk->isVisible()); },
             "help 1, menu 0"},
            {"Start button", nothing, [&] { return static_cast<QWidget *>(main->ptrStart); },
             [&] { return static_cast<QWidget *>(main->ptrStart); }, [&] { return control(main, "img(0)"); },
             [&] { return QString::number(sh.startMenuOpen); }, "1"},
            {"tray", nothing, [&] { return static_cast<QWidget *>(main->ImgTrey); },
             [&] { return static_cast<QWidget *>(main->ImgTrey); }, [&] { return static_cast<QWidget *>(main->lblG); },
             [&] { return QString::number(s.tray.date); }, "1"},
            {"sound icon", nothing, [&] { return static_cast<QWidget *>(main->ImgSnd); },
             [&] { return static_cast<QWidget *>(main->ImgSnd); }, [&] { return static_cast<QWidget *>(main->ImgTrey); },
             [&] { return QString::number(sh.soundOff); }, "1"},
            {"panel tab", nothing, [&] { return static_cast<QWidget *>(main->fme[1]); },
             [&] { return static_cast<QWidget *>(main->fme[1]->header()); },
             [&] { return static_cast<QWidget *>(main->fme[0]); }, [&] { return QString::number(sh.openPanel); }, "1"},
            {"main menu icon", nothing, [&] { return control(main, "img(5)"); }, [&] { return control(main, "lbl(5)"); },
             [&] { return control(main, "lbl(4)"); }, [&] { return QString::number(fake->boxes.size()); }, "1"},
            {"main menu caption", nothing, [&] { return control(main, "lbl(5)"); },
             [&] { return control(main, "img(5)"); }, [&] { return control(main, "img(6)"); },
             [&] { return QString::number(fake->boxes.size()); }, "1"},
            {"desktop", openStartMenu, [&] { return static_cast<QWidget *>(main); },
             [&] { return static_cast<QWidget *>(main); }, [&] { return static_cast<QWidget *>(main->lblG); },
             [&] { return QString::number(sh.startMenuOpen); }, "0"},
            {"computer window mode", showComputers, [&] { return control(windows->frmComputers, "lbl2"); },
             [&] { return control(windows->frmComputers, "lbl2"); },
             [&] { return control(windows->frmComputers, "lbl3"); },
             [&] { return QString::number(int(s.computerView.mode)); }, "1"},
            {"computer slot", [&] { game->computers().setMode(core::ComputerView::Assembly); },
             [&] { return control(windows->frmComputers, "lblP(3)"); },
             [&] { return control(windows->frmComputers, "lblP(3)"); },
             [&] { return control(windows->frmComputers, "lblP(4)"); },
             [&] { return QString::number(s.computerView.frameSlot); }, "3"},
        };
        QStringList faults;
        for (const auto &row : rows) {
            // The bank's question without a car is answered No.
            fake->answers.clear();
            fake->answer(core::mb::AnswerNo);
            fake->boxes.clear();
            fake->opened.clear();
            // before sets up the row; for "computer slot" it switches the view to Assembly so
            // lblP(3) is visible.
            row.before();
            // The state is snapshotted as a string, so each failed stage is a plain text
            // comparison.
            const QString before = row.state();
            QWidget *on = row.pressed();
            // A hidden or disabled control would make the click meaningless, so the row's name is
            // reported and the test stops.
            QVERIFY2(on->isVisible() && on->isEnabled(), row.what);
            press(on);
            // A press alone must change nothing.
            if (row.state() != before)
                faults << QStringLiteral("%1: acts on the press").arg(QLatin1String(row.what));
            // The release is sent to the pressed control but at the centre of another one; for
            // "Start menu caption", lbl(1) is pressed and released over lbl(2).
            release(on, centre(row.elsewhere()));
            if (row.state() != before)
                faults << QStringLiteral("%1: acts on a release elsewhere").arg(QLatin1String(row.what));
            // A release alone is no click either.
            release(on, centre(on));
            // Sending a release with no preceding press, since the last one was consumed, must
            // change nothing.
            if (row.state() != before)
                faults << QStringLiteral("%1: acts on a release with no press").arg(QLatin1String(row.what));
            press(on);
            // A real click, pressed on the control and released over its entry's other half, must
            // change the state once, to after: "Start menu caption" gives "help 1, menu 0", and
            // "desktop" closes the open start menu, giving "0".
            release(on, centre(row.sameEntry()));
            if (row.state() != QLatin1String(row.after))
                faults << QStringLiteral("%1: a click gives %2, not %3")
                              .arg(QLatin1String(row.what), row.state(), QLatin1String(row.after));
        }
        // Faults are gathered rather than asserted, so every row runs and all failures are shown
        // together.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestClicks)
#include "test_ui_clicks.moc"
