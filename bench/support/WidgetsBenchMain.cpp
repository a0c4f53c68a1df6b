#include "support/Ratios.h"

#include "shell/Application.h"

namespace {

// The offscreen platform's notes about what it cannot do (raise a window,
// size hints) would bury the report, and printing them would be timed.
void criticalOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(criticalOnly);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so that events meet the same
    // handler they meet for the user.
    brevicor::Application app(argc, argv);
    return brevicor::bench::runBenchmarks(argc, argv);
}
