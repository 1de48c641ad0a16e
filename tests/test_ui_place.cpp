// Where the windows stand: the main window in the middle of the screen's available area
// when a new game shows it, every other window centred over the window it is opened from,
// kept off the main window's taskbar when there is room above it, and at the same place on
// every opening. ctest runs it offscreen on several screens and, with --openbox WxH, on an
// X display of its own under openbox, where a window manager's frame comes into play.
#include "uitest.h"

#include "core/session.h"

#include <QDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <ctime>
#include <csignal>
#include <memory>

#include <xcb/xcb.h>

namespace {

// The wall's monotonic clock, and a pause on it, asked of the kernel itself: the slow-clock
// run speeds up every clock a library can read, so a bound read there would be 32 times
// shorter than meant.
qint64 wallMs()
{
    timespec ts{};
    syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
void wallPause(int ms)
{
    timespec ts{ms / 1000, long(ms % 1000) * 1000000};
    syscall(SYS_nanosleep, &ts, nullptr);
}

bool underX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Where a shown window's client area stands. On X it is asked of the display, once the
// window manager has framed the window and mapped it.
QRect shownAt(QWidget *w)
{
    if (!underX())
        return w->geometry();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto window = xcb_window_t(w->winId());
    const auto framed = [&] {
        bool viewable = false;
        if (auto *a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr)) {
            viewable = a->map_state == XCB_MAP_STATE_VIEWABLE;
            free(a);
        }
        bool inFrame = false;
        if (auto *t = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr)) {
            inFrame = t->parent != root;
            free(t);
        }
        return viewable && inFrame;
    };
    // Bounded only in case the window manager never maps the window.
    for (const qint64 end = wallMs() + 5000; !framed() && wallMs() < end;) {
        QCoreApplication::processEvents();
        wallPause(10);
    }
    if (!framed())
        return QRect();
    QTest::qWait(0);
    xcb_translate_coordinates_reply_t *r =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (!r)
        return QRect();
    const qreal ratio = w->devicePixelRatioF();
    const QRect at(QPoint(qRound(r->dst_x / ratio), qRound(r->dst_y / ratio)), w->size());
    free(r);
    return at;
}

// The distance between two centres along one axis, in whole pixels either way.
int off(int a, int b) { return std::abs(a - b); }

} // namespace

class TestPlace : public WindowTest {
    Q_OBJECT

    // A new game of level 2 from the start window, as the program starts one.
    void newGame()
    {
        windows->start();
        core::NewGameChoice c;
        c.name = QStringLiteral("n");
        c.level = 2;
        fake->expectBoxes(1);
        QVERIFY(game->newGame(c));
        game->shell().eventCooldown = 1000;   // no random events here
        QVERIFY(windows->frmGame->isVisible());
    }

private slots:
    void init()
    {
        setUp(Hidden, ui::Windows::Making::StartFirst);
        newGame();
    }
    void cleanup() { tearDown(); }

    void theMainWindowStandsInTheMiddleOfTheScreen()
    {
        const QRect room = windows->frmGame->screen()->availableGeometry();
        const QRect at = shownAt(windows->frmGame);
        QVERIFY(!at.isNull());
        // Centred along each way it fits; else from the area's left or top edge.
        const auto placed = [](int lo, int hi, int roomLo, int roomHi) {
            return hi - lo <= roomHi - roomLo ? off(lo - roomLo, roomHi - hi) <= 1 : lo == roomLo;
        };
        QVERIFY2(placed(at.left(), at.right(), room.left(), room.right())
                     && placed(at.top(), at.bottom(), room.top(), room.bottom()),
                 qPrintable(QStringLiteral("main window at %1,%2 %3x%4 on %5x%6")
                                .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                                .arg(room.width()).arg(room.height())));
    }

    void aWindowStandsOverTheMainWindowAtOnePlace_data()
    {
        QTest::addColumn<core::WindowId>("id");
        QTest::addColumn<QString>("name");
        const struct {
            core::WindowId id;
            const char *name;
        } rows[] = {
            // The disc browser is left out: it asks for the disc window as it opens.
            {core::WindowId::Computers, "frmComputers"}, {core::WindowId::Shopes, "frmShopes"},
            {core::WindowId::Job, "frmJob"},             {core::WindowId::Teech, "frmTeech"},
            {core::WindowId::Bank, "frmBank"},
            {core::WindowId::Xacker, "frmXacker"},       {core::WindowId::House, "frmHouse"},
            {core::WindowId::Things, "frmThings"},       {core::WindowId::Hobby, "frmHobby"},
            {core::WindowId::Exit, "FrmExit"},           {core::WindowId::Cheats, "FrmCheats"},
            {core::WindowId::Doc, "frmDoc"},             {core::WindowId::Icq, "frmICQ"},
            {core::WindowId::Sud, "frmSud"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.id << QString::fromLatin1(r.name);
    }

    void aWindowStandsOverTheMainWindowAtOnePlace()
    {
        QFETCH(core::WindowId, id);
        QFETCH(QString, name);
        QDialog *w = windows->frmGame->findChild<QDialog *>(name);
        QVERIFY(w);
        // The messenger stays open as its own opening has it, and past its welcome box.
        game->session().icq.open = true;
        game->state().online.icqTag = QStringLiteral("1");
        const QRect main = shownAt(windows->frmGame);
        QVERIFY(!main.isNull());
        QList<QRect> places;
        for (int opening = 0; opening < 3; ++opening) {
            QRect at;
            then([&] {
                at = shownAt(w);
                w->hide();
            });
            game->showWindow(id);
            QVERIFY(!w->isVisible());
            places << at;
        }
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(places[0] == places[1] && places[1] == places[2],
                 qPrintable(QStringLiteral("openings at %1, %2, %3")
                                .arg(text(places[0]), text(places[1]), text(places[2]))));
        const QRect at = places[0];
        const QString where = QStringLiteral("at %1 over the main window at %2").arg(text(at), text(main));
        QVERIFY2(off(at.center().x(), main.center().x()) <= 1, qPrintable(where));

        // Inside the available area with room for a frame, off the taskbar when the room
        // above it holds the window, else centred on the main window.
        const QMargins frame = ui::frameGuess(w);
        const QRect room = w->screen()->availableGeometry();
        if (room.height() < at.marginsAdded(frame).height()) {
            QCOMPARE(at.top(), room.top() + frame.top());
            return;
        }
        QVERIFY2(room.contains(at.marginsAdded(frame)), qPrintable(where));
        const QRect taskbar = windows->frmGame->taskbar();
        QVERIFY(main.contains(taskbar));
        const bool roomAbove = taskbar.top() - room.top() >= at.height() + frame.top() + frame.bottom();
        QRect centred = at;
        centred.moveCenter(QPoint(at.center().x(), main.center().y()));
        if (!centred.marginsAdded(frame).intersects(taskbar))
            QVERIFY2(off(at.center().y(), main.center().y()) <= 1, qPrintable(where));
        else if (roomAbove)
            QVERIFY2(!at.marginsAdded(frame).intersects(taskbar), qPrintable(where));
    }
};

int main(int argc, char **argv)
{
    // --openbox WxH: an X display of that size with openbox on it, both the test's own.
    QList<char *> args(argv, argv + argc);
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QProcess> xvfb, openbox;
    if (argc > 2 && qstrcmp(argv[1], "--openbox") == 0) {
        const QByteArray size = argv[2];
        args.remove(1, 2);
        const auto dieWithTheTest = [] { prctl(PR_SET_PDEATHSIG, SIGKILL); };
        const auto skip = [](const char *why) {
            std::printf("SKIP: %s\n", why);
            return 77;
        };
        if (!QFile::exists(QStringLiteral("/usr/bin/Xvfb")) || !QFile::exists(QStringLiteral("/usr/bin/openbox")))
            return skip("no Xvfb or no openbox (Debian's xvfb, openbox)");
        home = std::make_unique<QTemporaryDir>();
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), home->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->path());
        xvfb = std::make_unique<QProcess>();
        xvfb->setProcessEnvironment(env);
        xvfb->setChildProcessModifier(dieWithTheTest);
        xvfb->setProcessChannelMode(QProcess::SeparateChannels);
        // Xvfb picks a free number and writes it when the display is ready.
        xvfb->start(QStringLiteral("/usr/bin/Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QString::fromLatin1(size + "x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     QStringLiteral("-noreset")});
        // Each wait is bounded on the kernel's clock, not Qt's.
        const auto readUntil = [](QProcess &p, QByteArray &got, auto done) {
            for (const qint64 end = wallMs() + 20000; !done(got) && wallMs() < end;) {
                if (p.waitForReadyRead(100))
                    got += p.readAllStandardOutput();
                else if (p.state() == QProcess::NotRunning)
                    break;
                else
                    wallPause(10);
            }
        };
        QByteArray number;
        readUntil(*xvfb, number, [](const QByteArray &b) { return b.endsWith('\n'); });
        if (!number.endsWith('\n'))
            return skip("Xvfb gave no display");
        const QByteArray display = ':' + number.trimmed();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        openbox = std::make_unique<QProcess>();
        openbox->setProcessEnvironment(env);
        openbox->setChildProcessModifier(dieWithTheTest);
        openbox->setProcessChannelMode(QProcess::MergedChannels);
        // The command given to --startup runs once openbox manages the display.
        openbox->start(QStringLiteral("/usr/bin/openbox"),
                       {QStringLiteral("--startup"), QStringLiteral("/bin/echo openbox-ready")});
        QByteArray said;
        readUntil(*openbox, said, [](const QByteArray &b) { return b.contains("openbox-ready"); });
        if (!said.contains("openbox-ready"))
            return skip("openbox did not start");
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int n = int(args.size());
    int result = 0;
    {
        QApplication app(n, args.data());
        TestPlace test;
        result = QTest::qExec(&test, n, args.data());
    }
    for (QProcess *p : {openbox.get(), xvfb.get()}) {
        if (p) {
            p->kill();
            p->waitForFinished();
        }
    }
    return result;
}

#include "test_ui_place.moc"
