// The yardstick for launch time and memory: an empty main window of the
// program's size, built with the same compiler, flags and Qt. Its launch
// figures are what any Qt Widgets program pays before drawing anything.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Blank Window"));
    window.setFixedSize(640, 525);
    window.show();
    return app.exec();
}
