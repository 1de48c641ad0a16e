// Starts the built program as a player does, many times over, on an X display of the test's
// own (Xvfb) where no session bus runs. Every start must put its start window on screen and
// draw it within a bound, end when asked (half of them by the window's close box, half by
// SIGTERM), print nothing (no Qt warning, no sanitizer report) and leave no process behind.
// Where the machine has dbus-launch, the bus library launches one session bus for the
// display at the first start, which later starts share and which ends with the display:
// that bus is the display's, not a start's, but there must never be a second one.
//
// SHP_STARTS sets the number of starts (32 by default). The bounds are the wall's: they are
// read past any clock library a slow-clock run preloads, so a hang is told from a slow start
// on a machine of any speed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr qint64 windowBoundMs = 60000;   // a start takes well under a second, sanitized too
constexpr qint64 endBoundMs = 30000;

// The wall's monotonic clock, asked of the kernel itself.
qint64 wallMs()
{
    timespec ts{};
    syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The environment of this test without the names given, plus the pairs added.
struct Environment {
    QList<QByteArray> vars;
    QList<char *> ptrs;

    Environment(const QList<QByteArray> &drop, const QList<QByteArray> &add)
    {
        for (char **e = environ; *e; ++e) {
            const QByteArray var(*e);
            const QByteArray name = var.left(var.indexOf('='));
            if (!drop.contains(name))
                vars << var;
        }
        vars << add;
        for (QByteArray &v : vars)
            ptrs << v.data();
        ptrs << nullptr;
    }
    char **data() { return ptrs.data(); }
};

pid_t spawn(const QList<QByteArray> &args, char **env, int outFd)
{
    QList<QByteArray> copy = args;
    QList<char *> argv;
    for (QByteArray &a : copy)
        argv << a.data();
    argv << nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    }
    // Its own process group, so that a hung start is ended with whatever it started.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

// Waits for pid to end; false when it is still running after the bound.
bool waitEnd(pid_t pid, qint64 boundMs, int *status)
{
    const qint64 until = wallMs() + boundMs;
    for (;;) {
        const pid_t r = waitpid(pid, status, WNOHANG);
        if (r == pid)
            return true;
        if (r < 0 && errno != EINTR)
            return false;
        if (wallMs() >= until)
            return false;
        poll(nullptr, 0, 2);
    }
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The processes whose parent is this test (it is their subreaper), but for the ones named.
QList<pid_t> childrenBut(const QList<pid_t> &known)
{
    QList<pid_t> found;
    const QString self = QString::number(getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number || known.contains(pid))
            continue;
        for (const QByteArray &line : readAll(QStringLiteral("/proc/%1/status").arg(entry)).split('\n'))
            if (line.startsWith("PPid:") && line.mid(5).trimmed() == self.toLatin1())
                found << pid;
    }
    return found;
}

QString program(pid_t pid)
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
}

QString commandLine(pid_t pid)
{
    QByteArray c = readAll(QStringLiteral("/proc/%1/cmdline").arg(pid));
    c.replace('\0', ' ');
    return QString::fromLocal8Bit(c.trimmed());
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

QByteArray windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), nullptr);
    QByteArray value;
    if (r)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    free(r);
    return value;
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    pid_t xvfb = -1;
    QList<pid_t> displayBus;   // dbus-launch and its dbus-daemon, launched for the display
    QByteArray display;
    xcb_connection_t *x = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;
    xcb_atom_t wmName = 0, utf8 = 0, wmPid = 0, wmProtocols = 0, wmDelete = 0;

    struct Shown {
        xcb_window_t window = 0;
        bool drawn = false;
        bool ended = false;
        QString title;
    };

    // Waits for the program's first top-level window to be mapped and drawn.
    Shown waitForWindow(pid_t pid, qint64 boundMs)
    {
        Shown s;
        QList<xcb_damage_damage_t> damages;
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        const qint64 until = wallMs() + boundMs;
        while (!s.drawn && wallMs() < until) {
            poll(&fd, 1, 5);
            while (xcb_generic_event_t *e = xcb_poll_for_event(x)) {
                const uint8_t type = e->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    auto *n = reinterpret_cast<xcb_create_notify_event_t *>(e);
                    if (n->parent == root && damageEvent) {
                        const xcb_damage_damage_t d = xcb_generate_id(x);
                        xcb_damage_create(x, d, n->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                        damages << d;
                        xcb_flush(x);
                    }
                } else if (type == XCB_MAP_NOTIFY) {
                    auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                    if (m->event == root && !s.window) {
                        const QByteArray p = windowProperty(x, m->window, wmPid, XCB_ATOM_CARDINAL);
                        if (p.size() == 4 && *reinterpret_cast<const quint32 *>(p.constData()) == quint32(pid)) {
                            s.window = m->window;
                            s.title = QString::fromUtf8(windowProperty(x, m->window, wmName, utf8));
                            s.drawn = !damageEvent;
                        }
                    }
                } else if (damageEvent && type == damageEvent + XCB_DAMAGE_NOTIFY) {
                    auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                    if (s.window && d->drawable == s.window)
                        s.drawn = true;
                }
                free(e);
            }
            siginfo_t info{};
            if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
                s.ended = true;   // it ended on its own; reaped by the caller
                break;
            }
        }
        for (xcb_damage_damage_t d : damages)
            xcb_damage_destroy(x, d);
        xcb_flush(x);
        return s;
    }

    void closeWindow(xcb_window_t w)
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = w;
        m.type = wmProtocols;
        m.data.data32[0] = wmDelete;
        m.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&m));
        xcb_flush(x);
    }

    // Ends what is left of a start that failed: its process group and whatever it left.
    void endGroup(pid_t pid)
    {
        kill(-pid, SIGKILL);
        int status = 0;
        waitEnd(pid, endBoundMs, &status);   // at once when it is already reaped
        for (pid_t left : childrenBut({xvfb})) {
            kill(left, SIGKILL);
            waitEnd(left, endBoundMs, &status);
            displayBus.removeOne(left);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);

        // The display: Xvfb picks a free number and writes it when it is ready.
        int fds[2];
        QVERIFY(pipe2(fds, O_CLOEXEC) == 0);
        const int writeEnd = fcntl(fds[1], F_DUPFD, 10);   // not close-on-exec
        ::close(fds[1]);
        Environment env({"LD_PRELOAD"}, {});
        const int log = ::open(qPrintable(dir.filePath(QStringLiteral("xvfb.log"))), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        xvfb = spawn({"/usr/bin/Xvfb", "-displayfd", QByteArray::number(writeEnd), "-screen", "0", "1024x768x24",
                      "-nolisten", "tcp", "-noreset"},
                     env.data(), log);
        ::close(writeEnd);
        ::close(log);
        QVERIFY2(xvfb > 0, "Xvfb did not start (Debian's xvfb)");
        QByteArray number;
        pollfd fd{fds[0], POLLIN, 0};
        const qint64 until = wallMs() + endBoundMs;
        while (!number.endsWith('\n') && wallMs() < until) {
            if (poll(&fd, 1, 50) > 0) {
                char buf[16];
                const ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0)
                    break;
                number.append(buf, n);
            }
        }
        ::close(fds[0]);
        QVERIFY2(number.endsWith('\n'), readAll(dir.filePath(QStringLiteral("xvfb.log"))).constData());
        display = ':' + number.trimmed();

        int screen = 0;
        x = xcb_connect(display.constData(), &screen);
        QVERIFY(x && !xcb_connection_has_error(x));
        root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
        if (damage && damage->present) {
            xcb_damage_query_version_reply_t *v =
                xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr);
            if (v)
                damageEvent = damage->first_event;
            free(v);
        }
        wmName = atom(x, "_NET_WM_NAME");
        utf8 = atom(x, "UTF8_STRING");
        wmPid = atom(x, "_NET_WM_PID");
        wmProtocols = atom(x, "WM_PROTOCOLS");
        wmDelete = atom(x, "WM_DELETE_WINDOW");
        xcb_flush(x);

        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("home")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("run")));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void cleanupTestCase()
    {
        if (x)
            xcb_disconnect(x);
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            int status = 0;
            if (!waitEnd(xvfb, endBoundMs, &status)) {
                kill(xvfb, SIGKILL);
                waitEnd(xvfb, endBoundMs, &status);
            }
        }
        // The display's bus ends with the display.
        QStringList stayed;
        for (pid_t p : std::as_const(displayBus)) {
            int status = 0;
            if (!waitEnd(p, endBoundMs, &status)) {
                stayed << commandLine(p);
                kill(p, SIGKILL);
                waitEnd(p, endBoundMs, &status);
            }
        }
        QVERIFY2(stayed.isEmpty(), qPrintable(QStringLiteral("outlived the display: ") + stayed.join(QStringLiteral(", "))));
    }

    void startsEveryTime()
    {
        const int starts = qMax(1, qEnvironmentVariableIntValue("SHP_STARTS") ?: 32);
        // A player's desktop session, less its bus: the display, a home, a runtime folder.
        Environment env({"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                         "QT_SCALE_FACTOR", "HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                         "XDG_CACHE_HOME", "XDG_SESSION_TYPE"},
                        {"DISPLAY=" + display, "HOME=" + dir.filePath(QStringLiteral("home")).toLocal8Bit(),
                         "XDG_RUNTIME_DIR=" + dir.filePath(QStringLiteral("run")).toLocal8Bit(),
                         "XDG_SESSION_TYPE=x11"});
        const QString outPath = dir.filePath(QStringLiteral("out.txt"));
        QStringList faults;
        for (int i = 1; i <= starts && faults.size() < 3; ++i) {
            const bool bySignal = i % 2 == 0;
            while (xcb_generic_event_t *e = xcb_poll_for_event(x))   // the last start's news
                free(e);
            const int out = ::open(qPrintable(outPath), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            QVERIFY(out >= 0);
            QVERIFY(chdir(qPrintable(dir.filePath(QStringLiteral("home")))) == 0);
            const pid_t pid = spawn({GAME_PROGRAM}, env.data(), out);
            ::close(out);
            QVERIFY(pid > 0);

            const QString start = QStringLiteral("start %1 of %2: ").arg(i).arg(starts);
            const Shown shown = waitForWindow(pid, windowBoundMs);
            if (!shown.drawn) {
                if (shown.ended) {
                    int status = 0;
                    waitpid(pid, &status, 0);
                    faults << start + QStringLiteral("ended with status %1 before its start window; printed:\n%2")
                                          .arg(status)
                                          .arg(QString::fromLocal8Bit(readAll(outPath)));
                } else {
                    faults << start
                                  + (shown.window ? QStringLiteral("its window was never drawn")
                                                  : QStringLiteral("no window in %1 s").arg(windowBoundMs / 1000));
                }
                endGroup(pid);
                continue;
            }
            if (shown.title != QStringLiteral("Шпындрик 2005"))
                faults << start + QStringLiteral("the first window is \"%1\"").arg(shown.title);

            if (bySignal)
                kill(pid, SIGTERM);
            else
                closeWindow(shown.window);
            int status = 0;
            if (!waitEnd(pid, endBoundMs, &status)) {
                faults << start + QStringLiteral("did not end in %1 s after its %2")
                                      .arg(endBoundMs / 1000)
                                      .arg(bySignal ? QStringLiteral("SIGTERM") : QStringLiteral("close box"));
                endGroup(pid);
                continue;
            }
            const bool clean = bySignal ? (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)
                                              || (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                                        : WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!clean)
                faults << start + QStringLiteral("ended with status %1").arg(status);
            const QByteArray printed = readAll(outPath);
            if (!printed.isEmpty())
                faults << start + QStringLiteral("printed:\n") + QString::fromLocal8Bit(printed);
            // Whatever it started and left running has had this test for its parent since it ended.
            QList<pid_t> left = childrenBut(QList<pid_t>{xvfb} + displayBus);
            for (const QString &name : {QStringLiteral("dbus-launch"), QStringLiteral("dbus-daemon")}) {
                const bool had = std::any_of(displayBus.cbegin(), displayBus.cend(),
                                             [&](pid_t p) { return program(p) == name; });
                for (pid_t p : std::as_const(left))
                    if (!had && program(p) == name) {
                        displayBus << p;
                        left.removeOne(p);
                        break;
                    }
            }
            for (pid_t p : std::as_const(left))
                faults << start + QStringLiteral("left process %1 behind: %2").arg(p).arg(commandLine(p));
            if (!left.isEmpty())
                endGroup(pid);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "test_program_start.moc"
