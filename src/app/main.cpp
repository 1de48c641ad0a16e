#include "core/game.h"
#include "ui/qtplatform.h"
#include "ui/shell/frmgame.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The application object comes first, on this thread, before any other Qt call.
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::programName());
    ui::QtPlatform platform;
    core::Game game(platform);
    // The start window comes on screen first; the others are made right after.
    ui::Windows windows(game, ui::Windows::Making::StartFirst);
    QObject::connect(&windows, &ui::Windows::made, [&] { platform.setMainWindow(windows.frmGame); });
    windows.start();
    return app.exec();
}
