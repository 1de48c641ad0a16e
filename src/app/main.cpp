#include "core/game.h"
#include "ui/qtplatform.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QApplication>
#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char *argv[])
{
    // The start window's first text waits on two things that can run while the application
    // connects to the display: fontconfig reading its configuration and font caches, and the
    // session bus that Qt's accessibility bridge connects to.
    std::thread fonts([] { FcInit(); });
    std::thread bus([] { QDBusConnection::sessionBus(); });
    QApplication app(argc, argv);
    fonts.join();
    bus.join();
    QApplication::setApplicationName(QStringLiteral("shpyndrik"));
    ui::QtPlatform platform;
    core::Game game(platform);
    // The start window comes on screen first; the others are made right after.
    ui::Windows windows(game, ui::Windows::Making::StartFirst);
    QObject::connect(&windows, &ui::Windows::made, [&] { platform.setMainWindow(windows.frmGame); });
    windows.start();
    return app.exec();
}
