#include "core/GlobalState.h"
#include "core/QtPrompts.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevicor"));
    QApplication::setApplicationVersion(QStringLiteral("2.22"));

    brevicor::globalModule().prompts = std::make_unique<brevicor::QtPrompts>();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Brevicor"));
    window.resize(640, 525);
    window.show();
    return app.exec();
}
