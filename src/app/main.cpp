#include "core/GlobalState.h"
#include "shell/Application.h"
#include "shell/SplashWindow.h"
#include "widgets/QtPrompts.h"

int main(int argc, char *argv[])
{
    brevicor::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevicor"));
    QApplication::setApplicationVersion(QStringLiteral("2.22"));
    // Closing the splash before the main window exists must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);

    brevicor::globalModule().prompts = std::make_unique<brevicor::QtPrompts>();
    // The menus and the main window are made while the splash is up
    // (SplashWindow::prepareMainWindow), so the splash shows sooner.
    brevicor::SplashWindow::instance()->show();
    return app.exec();
}
