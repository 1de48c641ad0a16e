#include "core/game.h"
#include "ui/qtplatform.h"
#include "ui/shell/frmgame.h"
#include "ui/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("shpyndrik"));
    ui::QtPlatform platform;
    core::Game game(platform);
    ui::Windows windows(game);
    platform.setMainWindow(windows.frmGame);
    windows.start();
    return app.exec();
}
