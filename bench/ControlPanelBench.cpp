// Opening a Phase Tracker control-panel list of 1,000 rows: the file read and
// checked, the panel built and shown with every row in its list; against
// the same panel opened on a new, empty list.
#include "core/TextFile.h"
#include "panels/PTControlPanel.h"
#include "panels/PTListFile.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"
#include "support/Roster.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

constexpr int ListSize = 1000;

QString listPath()
{
    static const QString path = [] {
        const QString file = QDir(benchDataFolder()).filePath(QStringLiteral("Control Panel/Phase Tracker/Big List"));
        PTListFile::savePTList(file, roster(ListSize));
        return file;
    }();
    return path;
}

void showAndClose(const QStringList &lines, const QString &path)
{
    PTControlPanel::showWindow(lines, path);
    QCoreApplication::processEvents();
    delete PTControlPanel::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenEmptyControlPanel(benchmark::State &state)
{
    shownMain();
    const QString path = QDir(benchDataFolder()).filePath(QStringLiteral("Control Panel/Phase Tracker/New List"));
    for (auto _ : state)
        showAndClose({}, path);
    nothingAsked(state);
}
BENCHMARK(BM_OpenEmptyControlPanel)->Unit(benchmark::kMillisecond);

void BM_OpenControlPanel1000(benchmark::State &state)
{
    shownMain();
    const QString path = listPath();
    for (auto _ : state) {
        const auto lines = PTListFile().openLines(path);
        if (!lines || lines->size() != ListSize) {
            state.SkipWithError("the list did not read");
            break;
        }
        showAndClose(*lines, path);
    }
    nothingAsked(state);
}
BENCHMARK(BM_OpenControlPanel1000)->Unit(benchmark::kMillisecond);

const bool registered = compare("BM_OpenControlPanel1000", "BM_OpenEmptyControlPanel");

} // namespace
