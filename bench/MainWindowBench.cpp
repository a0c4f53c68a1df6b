// The main window against a blank QMainWindow of the same size: building and
// showing it, and one repaint on each tool page. The repaints are also the
// baselines of the per-step benchmarks in the other programs.
#include "shell/Main.h"
#include "widgets/Menu.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

void showBlank(QMainWindow &window)
{
    window.setFixedSize(Main::Width, Main::HeightWithButtons);
    window.show();
    QCoreApplication::processEvents();
}

void BM_ShowBlankWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow window;
        showBlank(window);
    }
}
BENCHMARK(BM_ShowBlankWindow)->Unit(benchmark::kMillisecond);

// Start-up as the splash's click runs it: the window built, the preferences
// and data folder read, the window shown; then thrown away.
void BM_ShowMain(benchmark::State &state)
{
    benchDataFolder();
    for (auto _ : state) {
        Main *main = Main::instance();
        main->show();
        QCoreApplication::processEvents();
        Main::destroyInstance();
        Menu::resetForTesting();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    nothingAsked(state);
}
BENCHMARK(BM_ShowMain)->Unit(benchmark::kMillisecond);

void BM_RepaintBlankWindow(benchmark::State &state)
{
    QMainWindow window;
    showBlank(window);
    for (auto _ : state)
        window.repaint();
}
BENCHMARK(BM_RepaintBlankWindow)->Unit(benchmark::kMicrosecond);

constexpr int ToolPages[] = {Main::PageGameManager, Main::PageNameMaker, Main::PagePhaseTracker,
                             Main::PageDiceRoller, Main::PageInspiration};

const bool registered = [] {
    compare("BM_ShowMain", "BM_ShowBlankWindow");
    for (int page : ToolPages) {
        registerMainRepaint(page);
        compare(repaintName(page), "BM_RepaintBlankWindow");
    }
    return true;
}();

} // namespace
