// Start-up benchmark: starts the game and a minimal Qt Widgets window several times, side
// by side, on the X display of $DISPLAY (a virtual one: Xvfb :NN), and prints the game's
// median time to its first mapped window and its peak memory as ratios to the minimal
// window's.
//
//   bench_startup [runs] [game] [minimal]
//
// Time runs from starting the process to the X server reporting its first top-level window
// mapped. The first picture, printed beside it, runs to the first drawing into a mapped
// top-level window (the Damage extension): a program that reads its fonts only when it
// first paints maps sooner, but shows its window no sooner. Peak memory is the process's largest resident set (VmHWM) a second after that,
// when the game has also made its hidden windows.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <poll.h>

namespace {

struct Sample {
    double ms = -1;
    double pictureMs = -1;
    double peakMb = -1;
};

uint8_t damageEvent = 0;   // the Damage extension's first event code

double peakMb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

Sample startOnce(xcb_connection_t *c, xcb_window_t root, const QString &program)
{
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))   // old news
        free(e);
    Sample s;
    QProcess p;
    p.setProgram(program);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start();
    if (!p.waitForStarted(5000))
        return s;
    // Every new top-level window is watched for drawing from its creation, before it can
    // be mapped and drawn (windows that cannot be drawn into only earn an error).
    QList<xcb_window_t> mapped;
    QList<xcb_damage_damage_t> damages;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (s.pictureMs < 0 && t.elapsed() < 10000) {
        poll(&fd, 1, 5);
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const uint8_t type = e->response_type & 0x7f;
            const double now = double(t.nsecsElapsed()) / 1e6;
            if (type == XCB_CREATE_NOTIFY) {
                auto *n = reinterpret_cast<xcb_create_notify_event_t *>(e);
                if (n->parent == root && damageEvent) {
                    const xcb_damage_damage_t d = xcb_generate_id(c);
                    xcb_damage_create(c, d, n->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages << d;
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (m->event == root) {
                    mapped << m->window;
                    if (s.ms < 0)
                        s.ms = now;
                    if (!damageEvent)
                        s.pictureMs = now;
                }
            } else if (damageEvent && type == damageEvent + XCB_DAMAGE_NOTIFY) {
                auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                if (mapped.contains(d->drawable) && s.pictureMs < 0)
                    s.pictureMs = now;
            }
            free(e);
        }
    }
    for (xcb_damage_damage_t d : damages)
        xcb_damage_destroy(c, d);
    xcb_flush(c);
    QThread::msleep(1000);
    s.peakMb = peakMb(p.processId());
    p.kill();
    p.waitForFinished(5000);
    return s;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString game = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir + QStringLiteral("/../shpyndrik");
    const QString minimal = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir + QStringLiteral("/startup_minimal");
    for (const QString &f : {game, minimal})
        if (!QFileInfo(f).isExecutable()) {
            std::fprintf(stderr, "no program %s\n", qPrintable(f));
            return 2;
        }
    qputenv("QT_QPA_PLATFORM", "xcb");

    int screen = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screen);
    if (!c || xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display (start Xvfb and set DISPLAY)\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage && damage->present) {
        xcb_damage_query_version_reply_t *v =
            xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr);
        if (v)
            damageEvent = damage->first_event;
        free(v);
    }
    if (!damageEvent)
        std::fprintf(stderr, "no Damage extension: the first picture is taken as the map\n");

    QList<double> gameMs, minMs, gameMb, minMb, gamePic, minPic;
    startOnce(c, root, minimal);   // warms the caches for both
    startOnce(c, root, game);
    for (int i = 0; i < runs; ++i) {
        const Sample m = startOnce(c, root, minimal);
        const Sample g = startOnce(c, root, game);
        if (m.ms < 0 || g.ms < 0) {
            std::fprintf(stderr, "a window never appeared\n");
            return 1;
        }
        minMs << m.ms;
        gameMs << g.ms;
        minPic << m.pictureMs;
        gamePic << g.pictureMs;
        minMb << m.peakMb;
        gameMb << g.peakMb;
        std::printf("run %d: minimal %.1f ms (picture %.1f) %.1f MB, game %.1f ms (picture %.1f) %.1f MB\n", i + 1,
                    m.ms, m.pictureMs, m.peakMb, g.ms, g.pictureMs, g.peakMb);
    }
    xcb_disconnect(c);
    const double timeRatio = median(gameMs) / median(minMs);
    const double memRatio = median(gameMb) / median(minMb);
    std::printf("minimal window: %.1f ms (first picture %.1f ms), %.1f MB (medians of %d)\n", median(minMs),
                median(minPic), median(minMb), runs);
    std::printf("game:           %.1f ms (first picture %.1f ms), %.1f MB\n", median(gameMs), median(gamePic),
                median(gameMb));
    std::printf("time ratio   %.2f (target 1.30) %s\n", timeRatio, timeRatio <= 1.3 ? "ok" : "OVER");
    std::printf("first picture %.2f\n", median(gamePic) / median(minPic));
    std::printf("memory ratio %.2f (target 1.50) %s\n", memRatio, memRatio <= 1.5 ? "ok" : "OVER");
    return timeRatio <= 1.3 && memRatio <= 1.5 ? 0 : 1;
}
