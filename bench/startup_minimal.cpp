// The yardstick of the start-up benchmark: the least a Qt Widgets program does to put a
// window on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("minimal"));
    w.resize(560, 372);
    w.show();
    return app.exec();
}
