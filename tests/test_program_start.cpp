// Starts the built program as a player does, many times over, on an X display of the test's
// own (Xvfb) where no session bus runs. Every start must put its start window on screen and
// draw it within a bound, end when asked (half of them by the window's close box, half by
// SIGTERM), print nothing (no Qt warning, no sanitizer report) and leave no process behind.
// Where the machine has dbus-launch, the bus library launches one session bus for the
// display at the first start, which later starts share and which ends with the display:
// that bus is the display's, not a start's, but there must never be a second one.
//
// SHP_STARTS sets the number of starts (32 by default). The bounds and the waits are the
// wall's: they go past any clock library a slow-clock run preloads, so a hang is told from a
// slow start on a machine of any speed, and no wait turns into a busy loop there.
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

// poll() on the wall's clock, also asked of the kernel itself.
int waitFds(pollfd *fds, nfds_t count, int ms)
{
    timespec ts{ms / 1000, long(ms % 1000) * 1000000};
    return int(syscall(SYS_ppoll, fds, count, &ts, nullptr, 0));
}

// The part of this test's environment a player's session has too (the language, and what
// the sanitized and slow-clock runs preload), plus the pairs given.
QList<QByteArray> playerEnvironment(const QList<QByteArray> &add)
{
    static const QList<QByteArray> kept = {"PATH", "LANG", "LANGUAGE", "TZ", "USER", "LOGNAME",
                                           "LD_PRELOAD", "ASAN_OPTIONS", "UBSAN_OPTIONS"};
    QList<QByteArray> vars;
    for (char **e = environ; *e; ++e) {
        const QByteArray var(*e);
        const QByteArray name = var.left(var.indexOf('='));
        if (kept.contains(name) || name.startsWith("LC_") || name.startsWith("FAKETIME"))
            vars << var;
    }
    return vars + add;
}

// Starts a program in a process group of its own (a hung start is ended with whatever it
// started), with every signal at its default, nothing open but its output (and keepFd as
// fd 3), and killed should this test die first.
pid_t spawn(const QList<QByteArray> &args, const QList<QByteArray> &env, int outFd, int keepFd = -1)
{
    QList<QByteArray> argCopy = args, envCopy = env;
    QList<char *> argv, envp;
    for (QByteArray &a : argCopy)
        argv << a.data();
    argv << nullptr;
    for (QByteArray &v : envCopy)
        envp << v.data();
    envp << nullptr;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child: async-signal-safe calls only.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    for (int sig = 1; sig < NSIG; ++sig)
        signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(outFd, 1);
    dup2(outFd, 2);
    int first = 3;
    if (keepFd >= 0) {
        if (keepFd == 3)
            fcntl(3, F_SETFD, 0);
        else
            dup2(keepFd, 3);
        first = 4;
    }
    syscall(SYS_close_range, first, ~0U, 0);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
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
        waitFds(nullptr, 0, 2);
    }
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray statusField(pid_t pid, const char *field)
{
    for (const QByteArray &line : readAll(QStringLiteral("/proc/%1/status").arg(pid)).split('\n'))
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed();
    return {};
}

bool running(pid_t pid)
{
    const QByteArray state = statusField(pid, "State:");
    return !state.isEmpty() && !state.startsWith('Z');
}

// The running processes whose parent is this test (it is their subreaper), but for the
// ones named. Those that ended already are reaped: they are gone.
QList<pid_t> childrenBut(const QList<pid_t> &known)
{
    QList<pid_t> found;
    const QByteArray self = QByteArray::number(getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number || known.contains(pid) || statusField(pid, "PPid:") != self)
            continue;
        if (running(pid)) {
            found << pid;
        } else {
            int status = 0;
            waitpid(pid, &status, WNOHANG);
        }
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
        bool displayLost = false;
        QString title;
    };

    // Waits for the program's first top-level window to be mapped and then drawn. The
    // drawing is watched on the root, where it shows once the window is mapped, so none is
    // missed however late this test reads the window's creation.
    Shown waitForWindow(pid_t pid, qint64 boundMs)
    {
        Shown s;
        int wx = 0, wy = 0, ww = 0, wh = 0;
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        const qint64 until = wallMs() + boundMs;
        while (!s.drawn && wallMs() < until) {
            if (xcb_connection_has_error(x)) {
                s.displayLost = true;
                break;
            }
            waitFds(&fd, 1, 5);
            while (xcb_generic_event_t *e = xcb_poll_for_event(x)) {
                const uint8_t type = e->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY) {
                    auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                    if (m->event == root && !s.window) {
                        const QByteArray p = windowProperty(x, m->window, wmPid, XCB_ATOM_CARDINAL);
                        quint32 owner = 0;
                        if (p.size() == 4)
                            memcpy(&owner, p.constData(), 4);
                        xcb_get_geometry_reply_t *g =
                            xcb_get_geometry_reply(x, xcb_get_geometry(x, m->window), nullptr);
                        if (owner == quint32(pid) && g) {
                            s.window = m->window;
                            s.title = QString::fromUtf8(windowProperty(x, m->window, wmName, utf8));
                            wx = g->x;
                            wy = g->y;
                            ww = g->width;
                            wh = g->height;
                        }
                        free(g);
                    }
                } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
                    auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                    const xcb_rectangle_t &a = d->area;
                    if (s.window && a.x < wx + ww && wx < a.x + a.width && a.y < wy + wh && wy < a.y + a.height)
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

    // Ends what is left of a start that failed: its process group, and whatever it left,
    // until nothing is left (a process killed here may leave children of its own).
    void endGroup(pid_t pid)
    {
        kill(-pid, SIGKILL);
        int status = 0;
        waitEnd(pid, endBoundMs, &status);   // at once when it is already reaped
        for (int round = 0; round < 10; ++round) {
            const QList<pid_t> left = childrenBut(QList<pid_t>{xvfb} + displayBus);
            if (left.isEmpty())
                break;
            for (pid_t p : left) {
                kill(p, SIGKILL);
                waitEnd(p, endBoundMs, &status);
            }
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
        const QString xvfbLog = dir.filePath(QStringLiteral("xvfb.log"));
        const int log = ::open(qPrintable(xvfbLog), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        xvfb = spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                      "-noreset"},
                     {"PATH=/usr/bin:/bin"}, log, fds[1]);
        ::close(fds[1]);
        ::close(log);
        QVERIFY2(xvfb > 0, "Xvfb did not start (Debian's xvfb)");
        QByteArray number;
        pollfd fd{fds[0], POLLIN, 0};
        const qint64 until = wallMs() + endBoundMs;
        while (!number.endsWith('\n') && wallMs() < until) {
            if (waitFds(&fd, 1, 50) > 0) {
                char buf[16];
                const ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0)
                    break;
                number.append(buf, n);
            }
        }
        ::close(fds[0]);
        QVERIFY2(number.endsWith('\n'), readAll(xvfbLog).constData());
        display = ':' + number.trimmed();

        int screen = 0;
        x = xcb_connect(display.constData(), &screen);
        QVERIFY(x && !xcb_connection_has_error(x));
        root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
        QVERIFY2(damage && damage->present, "the display has no Damage extension");
        xcb_damage_query_version_reply_t *v =
            xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr);
        QVERIFY(v);
        free(v);
        damageEvent = damage->first_event;
        // Every drawing that shows on the screen, each with its rectangle.
        xcb_damage_create(x, xcb_generate_id(x), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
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
            if (!waitEnd(p, endBoundMs, &status) && running(p)) {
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
        // Qt writes its warnings to the output, where they are read.
        const QList<QByteArray> env =
            playerEnvironment({"DISPLAY=" + display, "HOME=" + dir.filePath(QStringLiteral("home")).toLocal8Bit(),
                               "XDG_RUNTIME_DIR=" + dir.filePath(QStringLiteral("run")).toLocal8Bit(),
                               "XDG_SESSION_TYPE=x11", "QT_FORCE_STDERR_LOGGING=1"});
        const QString outPath = dir.filePath(QStringLiteral("out.txt"));
        const auto printed = [&] { return QString::fromLocal8Bit(readAll(outPath)); };
        QStringList faults;
        for (int i = 1; i <= starts && faults.size() < 3; ++i) {
            const bool bySignal = i % 2 == 0;
            while (xcb_generic_event_t *e = xcb_poll_for_event(x))   // the last start's news
                free(e);
            const int out = ::open(qPrintable(outPath), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            QVERIFY(out >= 0);
            QVERIFY(chdir(qPrintable(dir.filePath(QStringLiteral("home")))) == 0);
            const pid_t pid = spawn({GAME_PROGRAM}, env, out);
            ::close(out);
            QVERIFY(pid > 0);

            const QString start = QStringLiteral("start %1 of %2: ").arg(i).arg(starts);
            const Shown shown = waitForWindow(pid, windowBoundMs);
            if (shown.displayLost) {
                endGroup(pid);
                QFAIL("the display went away");
            }
            if (!shown.drawn) {
                int status = 0;
                if (shown.ended)
                    waitpid(pid, &status, 0);
                faults << start
                              + (shown.ended    ? QStringLiteral("ended with status %1 before its start window").arg(status)
                                 : shown.window ? QStringLiteral("its window was never drawn")
                                                : QStringLiteral("no window in %1 s").arg(windowBoundMs / 1000))
                              + QStringLiteral("; printed:\n") + printed();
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
                faults << start
                              + QStringLiteral("did not end in %1 s after its %2; printed:\n")
                                    .arg(endBoundMs / 1000)
                                    .arg(bySignal ? QStringLiteral("SIGTERM") : QStringLiteral("close box"))
                              + printed();
                endGroup(pid);
                continue;
            }
            const bool clean = bySignal ? (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)
                                              || (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                                        : WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!clean)
                faults << start + QStringLiteral("ended with status %1").arg(status);
            if (!printed().isEmpty())
                faults << start + QStringLiteral("printed:\n") + printed();

            // Whatever it started and left running has had this test for its parent since it
            // ended. The first bus launched for the display is the display's.
            displayBus.removeIf([](pid_t p) { return !running(p); });
            QList<pid_t> left = childrenBut(QList<pid_t>{xvfb} + displayBus);
            for (const QString &name : {QStringLiteral("dbus-launch"), QStringLiteral("dbus-daemon")}) {
                const auto it = std::find_if(left.cbegin(), left.cend(), [&](pid_t p) { return program(p) == name; });
                if (i == 1 && it != left.cend()) {
                    displayBus << *it;
                    left.erase(it);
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
