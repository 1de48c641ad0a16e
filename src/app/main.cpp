#include "core/game.h"
#include "ui/qtplatform.h"
#include "ui/shell/frmgame.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <QApplication>
#include <QDBusConnection>

#include <thread>

int main(int argc, char *argv[])
{
    // The start window's first text makes Qt's accessibility bridge connect to the session
    // bus: the connection is made while the application connects to the display.
    std::thread bus([] { QDBusConnection::sessionBus(); });
    QApplication app(argc, argv);
    bus.join();
    QApplication::setApplicationName(ui::programName());
    ui::QtPlatform platform;
    core::Game game(platform);
    // The start window comes on screen first; the others are made right after.
    ui::Windows windows(game, ui::Windows::Making::StartFirst);
    QObject::connect(&windows, &ui::Windows::made, [&] { platform.setMainWindow(windows.frmGame); });
    windows.start();
    return app.exec();
}
