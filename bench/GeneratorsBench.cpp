// Name Maker runs of eight names, from the shipped Standard Names files and
// from a 5,000-entry word list, and Inspiration runs, each next to a
// baseline in the same program: reading the same file's lines, the least any
// run that loads the file must do, and one repaint of the main window on the
// generator's page, which a run must cost less than. Compare the ratios
// rather than the absolute times, which depend on the machine.
#include "core/CIDictionary.h"
#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "core/TextFile.h"
#include "generators/CategoryFile.h"
#include "generators/Inspire.h"
#include "generators/NameMakerRun.h"
#include "generators/Names.h"
#include "shell/Main.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"

#include <QDir>

#include <benchmark/benchmark.h>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

// Names made of syllables, so every entry is distinct.
QString madeUpWord(int n)
{
    // Builds the word from the decimal digits of n, lowest first, one syllable per digit: n = 12
    // gives "mir" for 2 and then "lo" for 1, so "mirlo", capitalized to "Mirlo".
    static const char *syllables[] = {"ka", "lo", "mir", "tha", "ven", "dor", "el", "sa", "ru", "gan"};
    QString word;
    do {
        word += QLatin1String(syllables[n % 10]);
        n /= 10;
    } while (n > 0);
    // The do-while runs at least once, so even n = 0 gives "ka" and the word is never empty when
    // its first letter is raised.
    word[0] = word[0].toUpper();
    return word;
}

// The big name and idea files are written the first time instance() is called. Every benchmark
// here asks for a path through instance() before its timed loop, so the writing never falls inside
// a measurement.
class Workspace
{
public:
    static Workspace &instance()
    {
        // A function-local static, so the files are written once per program however many
        // benchmarks ask for them.
        static Workspace workspace;
        return workspace;
    }

    QString nameMakerFolder() const { return m_data.filePath(QStringLiteral("Name Maker")); }
    QString inspirationFolder() const { return m_data.filePath(QStringLiteral("Inspiration")); }
    QString bigNameFile() const { return QDir(nameMakerFolder()).filePath(QStringLiteral("Standard Names/Big")); }
    QString ideaFile() const { return QDir(inspirationFolder()).filePath(QStringLiteral("Plot Seeds/Big Ideas")); }

private:
    // The big files go into the run's copy of the shipped data folder.
    Workspace() : m_data(benchDataFolder())
    {
        // 2,000 male and 2,000 female first names and 1,000 last names, some
        // weighted.
        QString names;
        // Categories hold 2,000, 2,000 and 1,000 entries. n keeps counting across them, so the
        // 5,000 entries get words from n = 0 to 4,999 and no two categories share a number.
        const char *categories[] = {"--- Male ---", "--- Female ---", "--- Last ---"};
        const int counts[] = {2000, 2000, 1000};
        int n = 0;
        for (int c = 0; c < 3; ++c) {
            names += QLatin1String(categories[c]) + QLatin1Char('\n');
            // Every seventh entry (n = 0, 7, 14, ...) gets a tab and "+3" after its word; the rest
            // end the line bare.
            for (int i = 0; i < counts[c]; ++i, ++n)
                names += madeUpWord(n) + (n % 7 == 0 ? QStringLiteral("\t+3\n") : QStringLiteral("\n"));
        }
        write(bigNameFile(), names);

        // The required lines name Plot, Twist and Hook, three of the sections written by the loop
        // below.
        QString ideas = QStringLiteral("--- Required ---\nPlot\t*3\tThe Plot\nTwist\t4\tTwists\nHook\t*2\tHooks\n");
        const char *sections[] = {"Plot", "Twist", "Hook", "Villain", "Place"};
        for (int s = 0; s < 5; ++s) {
            ideas += QStringLiteral("--- ") + QLatin1String(sections[s]) + QStringLiteral(" ---\n");
            for (int i = 0; i < 500; ++i) {
                // Offsetting by s * 1000 gives each section its own range of numbers: Twist, s =
                // 1, uses 1000 to 1499, so its words differ from those of Plot and Hook.
                const QString word = madeUpWord(s * 1000 + i);
                // Only Plot, Twist and Hook lines mention the Villain and Place sections; those
                // two sections hold bare words.
                if (s < 3)
                    ideas += QStringLiteral("%1 meets *Villain+A* in *Place* -OR- *Place*: %1\n").arg(word);
                else
                    ideas += word + QLatin1Char('\n');
            }
        }
        write(ideaFile(), ideas);
    }

    static void write(const QString &path, const QString &text)
    {
        // The subfolders "Standard Names" and "Plot Seeds" may not exist in the data folder copy,
        // so the folder path is created before the text is written.
        QDir().mkpath(QFileInfo(path).path());
        TextFile::write(path, text);
    }

    QDir m_data;
};

// Replaces the global die source, roller and both dictionaries with fresh ones, so a run does not
// inherit state left by an earlier benchmark in the same program.
void prepareState()
{
    GlobalState &state = globalModule();
    state.DieRoll = std::make_unique<RandomSource>(1);
    state.Roll = std::make_unique<Dice>();
    state.TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    state.LIST = std::make_unique<CIDictionary<QVariant>>();
}

void BM_ReadNameFileBaseline(benchmark::State &state)
{
    const QString path = Workspace::instance().bigNameFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFile::readLines(path));
}
BENCHMARK(BM_ReadNameFileBaseline)->Unit(benchmark::kMicrosecond);

// The category reader alone: what a run spends before its first draw.
void BM_LoadNameFile(benchmark::State &state)
{
    prepareState();
    const QString path = Workspace::instance().bigNameFile();
    for (auto _ : state) {
        // Emptying the holder before each read makes every iteration load the whole file into an
        // empty holder, not on top of the entries from the iteration before.
        CategoryFile::textHolder().clear();
        benchmark::DoNotOptimize(
            CategoryFile::readFile(path, CategoryFile::KeyRule::FirstLetter, CategoryFile::textHolder()));
    }
}
BENCHMARK(BM_LoadNameFile)->Unit(benchmark::kMicrosecond);

void runEightNames(benchmark::State &state, const QStringList &files)
{
    prepareState();
    Names names;
    NameMakerRun::Request request;
    request.page = NameMakerRun::StandardNames;
    request.nameMakerFolder = Workspace::instance().nameMakerFolder();
    request.checkedFiles = files;
    for (auto _ : state) {
        // The same Names object is reused across iterations, so each timed run reads the checked
        // files and draws with the shared global state.
        const auto result = NameMakerRun::run(names, request);
        // A run that returns any other count than NameCount ends the benchmark with an error
        // instead of timing a failed run.
        if (result.names.size() != NameMakerRun::NameCount)
            state.SkipWithError("the run did not make eight names");
        benchmark::DoNotOptimize(result);
    }
    nothingAsked(state);
}

void BM_EightNamesFrom5000Entries(benchmark::State &state)
{
    runEightNames(state, {QStringLiteral("Big")});
}
BENCHMARK(BM_EightNamesFrom5000Entries)->Unit(benchmark::kMicrosecond);

// The three shipped Standard Names files checked, about 1,500 entries.
void BM_EightNamesFromShippedFiles(benchmark::State &state)
{
    runEightNames(state, {QStringLiteral("Common Names"), QStringLiteral("Old World"), QStringLiteral("World Names")});
}
BENCHMARK(BM_EightNamesFromShippedFiles)->Unit(benchmark::kMicrosecond);

void BM_ReadIdeaFileBaseline(benchmark::State &state)
{
    const QString path = Workspace::instance().ideaFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFile::readLines(path));
}
BENCHMARK(BM_ReadIdeaFileBaseline)->Unit(benchmark::kMicrosecond);

void runInspiration(benchmark::State &state, const QString &file)
{
    prepareState();
    Inspire generator;
    const QString folder = Workspace::instance().inspirationFolder();
    for (auto _ : state) {
        // The dictionaries are emptied each iteration so every run reloads the idea file rather
        // than reusing what the last one read.
        CategoryFile::emptyDictionaries();
        const auto idea = generator.IdeaPrintout(folder, QStringLiteral("Plot Seeds"), file);
        // An empty result from IdeaPrintout marks the benchmark as failed.
        if (!idea)
            state.SkipWithError("the run stopped");
        benchmark::DoNotOptimize(idea);
    }
    nothingAsked(state);
}

void BM_InspirationRun(benchmark::State &state)
{
    runInspiration(state, QStringLiteral("Big Ideas"));
}
BENCHMARK(BM_InspirationRun)->Unit(benchmark::kMicrosecond);

void BM_InspirationRunShipped(benchmark::State &state)
{
    runInspiration(state, QStringLiteral("Super Hero"));
}
BENCHMARK(BM_InspirationRunShipped)->Unit(benchmark::kMicrosecond);

// The initializer runs while the program starts, before any benchmark, registering the repaints of
// the two generator pages and the pairs whose time ratios are reported.
const bool registered = [] {
    registerMainRepaint(Main::PageNameMaker);
    registerMainRepaint(Main::PageInspiration);
    compare("BM_LoadNameFile", "BM_ReadNameFileBaseline");
    compare("BM_EightNamesFrom5000Entries", "BM_ReadNameFileBaseline");
    compare("BM_EightNamesFrom5000Entries", repaintName(Main::PageNameMaker), 1.0);
    compare("BM_EightNamesFromShippedFiles", repaintName(Main::PageNameMaker), 1.0);
    compare("BM_InspirationRun", "BM_ReadIdeaFileBaseline");
    compare("BM_InspirationRun", repaintName(Main::PageInspiration));
    compare("BM_InspirationRunShipped", repaintName(Main::PageInspiration));
    return true;
}();

} // namespace
