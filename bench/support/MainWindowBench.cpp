/*
 * Shares one temporary program folder and one set of quiet prompts across the whole benchmark run,
 * and gives benchmarks the main window already shown. benchDataFolder sets both up on its first
 * call, so every helper here calls it before touching installedPrompts. The answer helpers then
 * forward to the installed QuietPrompts, and nothingAsked turns any prompt recorded so far into a
 * benchmark error. Repaint benchmarks are registered one per page, each switching the window to
 * its page before the timed loop.
 */
#include "support/MainWindowBench.h"

#include "core/GlobalState.h"
#include "shell/Main.h"
#include "support/QuietPrompts.h"
#include "support/TempAppFolder.h"

#include <QCoreApplication>

namespace brevicor::bench {

namespace {

// Null until benchDataFolder first installs the prompts; the object is owned by the shared state's
// prompts slot, not by this pointer.
QuietPrompts *installedPrompts = nullptr;

} // namespace

QString benchDataFolder()
{
    // Static, so the folder is made on the first call and lasts to the end of the run.
    static test::TempAppFolder folder;
    if (!installedPrompts)
        installedPrompts = &QuietPrompts::install();
    return folder.dataDir();
}

Main &shownMain()
{
    // Called first so the folder and the quiet prompts exist before the window is fetched.
    benchDataFolder();
    Main *main = Main::instance();
    if (!main->isVisible()) {
        main->show();
        // Lets the events queued by show run before any caller starts timing.
        QCoreApplication::processEvents();
    }
    return *main;
}

std::string pageName(int page)
{
    switch (page) {
    case Main::PageGameManager:
        return "GameManager";
    case Main::PageNameMaker:
        return "NameMaker";
    case Main::PagePhaseTracker:
        return "PhaseTracker";
    case Main::PageDiceRoller:
        return "DiceRoller";
    case Main::PageInspiration:
        return "Inspiration";
    default:
        // A page without a name falls back to its number: 7 gives "Page7".
        return "Page" + std::to_string(page);
    }
}

std::string repaintName(int page)
{
    return "BM_RepaintMain/" + pageName(page);
}

void registerMainRepaint(int page)
{
    // The lambda captures page by value, because the benchmark body runs long after this function
    // has returned.
    benchmark::RegisterBenchmark(repaintName(page).c_str(), [page](benchmark::State &state) {
        Main &main = shownMain();
        main.setPage(page);
        // The page change's events are handled outside the timed loop, so only the repaint is
        // measured.
        QCoreApplication::processEvents();
        for (auto _ : state)
            main.repaint();
        // Checked after the loop, so a prompt raised during setup or during a repaint marks the
        // run as failed.
        nothingAsked(state);
    })->Unit(benchmark::kMicrosecond);
}

void answerOpenFile(const QString &path)
{
    benchDataFolder();
    installedPrompts->answerOpenFile(path);
}

void answerSaveFile(const QString &path)
{
    benchDataFolder();
    installedPrompts->answerSaveFile(path);
}

void answerNotices(bool on)
{
    benchDataFolder();
    installedPrompts->answerNotices(on);
}

QStringList takeNotices()
{
    benchDataFolder();
    return installedPrompts->takeNotices();
}

void answerQuestion(const QString &message, Prompts::Button button, const std::function<void()> &whileAsked)
{
    benchDataFolder();
    installedPrompts->answerQuestion(message, button, whileAsked);
}

bool nothingAsked(benchmark::State &state)
{
    // Without installed prompts nothing could have asked. The asked list only grows, so once
    // anything asks, every later benchmark that calls this is stopped too.
    if (!installedPrompts || installedPrompts->asked().isEmpty())
        return true;
    const std::string what = installedPrompts->asked().first().toStdString();
    state.SkipWithError(("something asked the user: " + what).c_str());
    return false;
}

} // namespace brevicor::bench
