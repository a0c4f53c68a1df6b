// The largest file each reader accepts, opened as the user opens it: a
// file of exactly its bound's lines and bytes, read and shown. Each is timed
// against one repaint of the main window on the page that shows it, so the
// ratios compare across machines; the goal is that each opens in well under
// a second (the times in the usual report) and keeps the program under
// 200 MB (run a row alone under /usr/bin/time -v to see its peak).
#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "core/PreferencesFile.h"
#include "core/TextFile.h"
#include "core/WindowPositions.h"
#include "generators/CategoryFile.h"
#include "generators/GameManagerFolder.h"
#include "generators/GameManagerPage.h"
#include "generators/GameManagerPageControls.h"
#include "generators/Plurals.h"
#include "importer/ExportFile.h"
#include "importer/ImportWindow.h"
#include "panels/ControlListFile.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "panels/PTListFile.h"
#include "phasepage/CombatRecord.h"
#include "phasepage/PhaseTrackerPage.h"
#include "shell/Main.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"
#include "widgets/ListBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

// A file of exactly the bound's lines and bytes: row(i) for each line, the
// last one lengthened by blanks at its end, where every reader here lets
// them be.
QByteArray fileAtBound(const TextFile::Bound &bound, const std::function<QByteArray(int)> &row, int paddedRow = -1)
{
    QList<QByteArray> rows;
    qint64 size = 0;
    for (int i = 0; i < bound.lines; ++i) {
        rows.append(row(i) + '\n');
        size += rows.last().size();
    }
    if (size > bound.bytes)
        qFatal("the rows of a bound's file are too long");
    QByteArray &padded = rows[paddedRow < 0 ? rows.size() - 1 : paddedRow];
    padded.insert(padded.size() - 1, QByteArray(bound.bytes - size, ' '));
    return rows.join();
}

QString written(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("a benchmark file could not be written");
    return path;
}

QString inData(const QString &relative)
{
    return QDir(benchDataFolder()).filePath(relative);
}

QByteArray number(int i)
{
    return QByteArray::number(i);
}

// ---- control-panel lists and import lists --------------------------------------

QString ptList()
{
    static const QString path = written(
        inData(QStringLiteral("Control Panel/Phase Tracker/Largest List")),
        fileAtBound({QString(), PTListFile().bound().bytes, PTListFile().bound().lines}, [](int i) {
            return "true\tHero " + number(i) + "\t" + number(10 + i % 20) + "\t" + number(2 + i % 5) +
                   "\t40\t50\t11\t9\tFlight 20m<<<EndOfLine>>>Light Blast 10d6, 5 END<<<EndOfLine>>>Force Field "
                   "15/15, 4 END<<<EndOfLine>>>Notes on the hero's habits, friends and foes, kept short.";
        }));
    return path;
}

QString diceList()
{
    static const QString path =
        written(inData(QStringLiteral("Control Panel/Dice Roller/Largest List")),
                fileAtBound({QString(), PTListFile().bound().bytes, PTListFile().bound().lines}, [](int i) {
                    return "true\tLight Blast " + number(i) + "\t" + number(1 + i % 12) +
                           "\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t9";
                }));
    return path;
}

template <class Panel> void openPanel(benchmark::State &state, const QString &path, void (*open)(SideWindowHost &))
{
    Main &main = shownMain();
    answerOpenFile(path);
    for (auto _ : state) {
        open(main);
        QCoreApplication::processEvents();
        if (!Panel::existing()) {
            state.SkipWithError("the panel did not open");
            break;
        }
        delete Panel::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    answerOpenFile(QString());
    nothingAsked(state);
}

// File > Open Control Panel: the list read and checked, the panel shown
// with every row.
void BM_LargestList_PTControlPanel(benchmark::State &state)
{
    openPanel<PTControlPanel>(state, ptList(), &PTControlPanel::OpenPTControl);
}
BENCHMARK(BM_LargestList_PTControlPanel)->Unit(benchmark::kMillisecond);

void BM_LargestList_DiceControlPanel(benchmark::State &state)
{
    openPanel<DiceControlPanel>(state, diceList(), &DiceControlPanel::OpenDiceControl);
}
BENCHMARK(BM_LargestList_DiceControlPanel)->Unit(benchmark::kMillisecond);

// The importer's Open List: the list read line by line into its tab.
void openImportList(benchmark::State &state, const QString &path, bool phaseTracker)
{
    shownMain();
    ImportWindow::showWindow();
    ImportWindow *window = ImportWindow::existing();
    QCoreApplication::processEvents();
    QPushButton *openList = phaseTracker ? static_cast<QPushButton *>(window->PTButton[1])
                                         : static_cast<QPushButton *>(window->DRButton[1]);
    answerOpenFile(path);
    for (auto _ : state) {
        openList->click();
        QCoreApplication::processEvents();
    }
    answerOpenFile(QString());
    nothingAsked(state);
}

void BM_LargestImportList_PhaseTracker(benchmark::State &state)
{
    openImportList(state, ptList(), true);
}
BENCHMARK(BM_LargestImportList_PhaseTracker)->Unit(benchmark::kMillisecond);

void BM_LargestImportList_DiceRoller(benchmark::State &state)
{
    openImportList(state, diceList(), false);
}
BENCHMARK(BM_LargestImportList_DiceRoller)->Unit(benchmark::kMillisecond);

// A click on an export: read, both filters run, and the character and its
// powers shown. A power every fourth line, as many as a list may hold; the
// rest the character's background.
void BM_LargestExport(benchmark::State &state)
{
    static const QTemporaryDir folder;
    written(QDir(folder.path()).filePath(QStringLiteral("Largest.bvf")),
            fileAtBound(ExportFile::FileBound, [](int i) -> QByteArray {
                if (i == 0)
                    return "Export File For Brevicor";
                if (i == 1)
                    return "Character Name:\tHorde";
                if (i % 4 == 0)
                    return "Energy Blast " + number(1 + i % 12) + "d6 (" + number(5 * (1 + i % 12)) + " Active Points)";
                return "Grew up on a farm far from the city, line " + number(i) + " of the background";
            }));
    shownMain();
    globalModule().PathToImportFolder = folder.path();
    ImportWindow::showWindow();
    ImportWindow *window = ImportWindow::existing();
    window->GetExportList();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window->ExportList_CellClick({0, 0, {}, false, {}});
        QCoreApplication::processEvents();
    }
    nothingAsked(state);
}
BENCHMARK(BM_LargestExport)->Unit(benchmark::kMillisecond);

// File > Load Combat Record: the clock, a character a line, then phase keys
// to the bound, as a long fight records them, all of them past; the argument
// is the number of characters: a long fight, and the tracker the largest
// Phase Tracker list makes.
void BM_LargestCombatRecord(benchmark::State &state)
{
    const int characters = int(state.range(0));
    const TextFile::Bound &bound = *FileKindTable::readerBound(FileKindCombatLoad);
    const auto line = [characters, &bound](int i) -> QByteArray {
        if (i == 0)
            return "7##9999##PhaseTurn";
        if (i <= characters) {
            QList<QByteArray> cells{"Hero " + number(i),
                                    number(10 + i % 20) + ":" + number(10 + i % 20),
                                    "12:12",
                                    "30:30",
                                    "25:25",
                                    "10:10",
                                    "8:8",
                                    "<<<SeparatorLine>>>",
                                    "Knocked Out: Recover Every Phase::10"};
            cells += QByteArray("o:o:o:o:o:o:o:o:o:o:o:o").split(':');
            cells += {"", "", ""};
            return cells.join("##") + "##";
        }
        if (i == characters + 1)
            return CombatRecord::KeysMarker.toLatin1();
        if (i == bound.lines - 1)
            return CombatRecord::RemindersMarker.toLatin1();
        const int key = i - characters - 2;
        return "Hero " + number(1 + key % characters) + "Turn:" + number(key / characters / 12) +
               "Phase:" + number(1 + key / characters % 12) + "##Knocked Out: Recover Every Phase##RecNowOK - Phase";
    };
    const QString path =
        written(inData(QStringLiteral("Saved Combats/Largest Combat")), fileAtBound(bound, line, int(bound.lines - 2)));
    Main &main = shownMain();
    main.setPage(Main::PagePhaseTracker);
    QCoreApplication::processEvents();
    answerOpenFile(path);
    for (auto _ : state) {
        main.phaseTrackerPage()->LoadPTCombat();
        QCoreApplication::processEvents();
    }
    answerOpenFile(QString());
    nothingAsked(state);
}
BENCHMARK(BM_LargestCombatRecord)->Arg(50)->Arg(10003)->Unit(benchmark::kMillisecond);

// A generator run loads its files afresh: one category of short entries,
// some weighted.
void loadCategoryFile(benchmark::State &state, CategoryFile::KeyRule rule, const QString &relative)
{
    const QString path = written(inData(relative), fileAtBound(CategoryFile::bound(rule), [](int i) -> QByteArray {
                                     if (i == 0)
                                         return "--- Male ---";
                                     return "Aldric" + number(i) + (i % 7 == 0 ? "\t+3" : "");
                                 }));
    shownMain();
    for (auto _ : state) {
        CategoryFile::emptyDictionaries();
        if (!CategoryFile::readFile(path, rule, CategoryFile::textHolder())) {
            state.SkipWithError("the file was not read");
            break;
        }
    }
    CategoryFile::emptyDictionaries();
    nothingAsked(state);
}

void BM_LargestCategoryFile_NameMaker(benchmark::State &state)
{
    loadCategoryFile(state, CategoryFile::KeyRule::FirstLetter, QStringLiteral("Name Maker/Standard Names/Largest"));
}
BENCHMARK(BM_LargestCategoryFile_NameMaker)->Unit(benchmark::kMillisecond);

void BM_LargestCategoryFile_Inspiration(benchmark::State &state)
{
    loadCategoryFile(state, CategoryFile::KeyRule::WholeWord, QStringLiteral("Inspiration/Plot Seeds/Largest"));
}
BENCHMARK(BM_LargestCategoryFile_Inspiration)->Unit(benchmark::kMillisecond);

// Read anew for every plural a run forms.
void BM_LargestPlurals(benchmark::State &state)
{
    shownMain();
    const QString path = Plurals::irregularPluralsPath();
    QFile::rename(path, path + QStringLiteral(".shipped"));
    written(path, fileAtBound(Plurals::FileBound, [](int i) { return "ox" + number(i) + ":oxen" + number(i); }));
    for (auto _ : state)
        benchmark::DoNotOptimize(Plurals::MakePlural(QStringLiteral("ox9999")));
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".shipped"), path);
    nothingAsked(state);
}
BENCHMARK(BM_LargestPlurals)->Unit(benchmark::kMillisecond);

// A click on a note in the Game Manager's tree: read and shown.
void BM_LargestNote(benchmark::State &state)
{
    written(inData(QStringLiteral("Game Manager/Largest Note.txt")),
            fileAtBound(*FileKindTable::readerBound(FileKindGameNotes), [](int i) {
                // About as long on average as the bound allows,
                // as the rows of a saved roll are.
                return ("Session " + number(i) + ": at the pier.").leftJustified(30, '.');
            }));
    Main &main = shownMain();
    main.setPage(Main::PageGameManager);
    main.LoadGMFiles();
    QCoreApplication::processEvents();
    GameManagerPage *page = main.gameManagerPage();
    ListBox *tree = page->controls().GMFileList;
    int row = -1;
    for (int i = 0; i < tree->rowCount(); ++i)
        if (tree->cell(i, 0) == QStringLiteral("Largest Note.txt"))
            row = i;
    if (row < 0) {
        state.SkipWithError("the note is not in the tree");
        return;
    }
    for (auto _ : state) {
        page->GMFileList_CellClick({row, 0, {}, false, {}});
        QCoreApplication::processEvents();
    }
    nothingAsked(state);
}
BENCHMARK(BM_LargestNote)->Unit(benchmark::kMillisecond);

// Start-up's two small files, each the values in force and then blank lines.
void BM_LargestPreferences(benchmark::State &state)
{
    shownMain();
    static const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(PreferencesFile::FileName);
    PreferencesFile(path).SavePreferences(Main::PageGameManager);
    QFile saved(path);
    saved.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = saved.readAll().split('\n');
    written(path, fileAtBound(PreferencesFile::FileBound, [&lines](int i) { return lines.value(i); }));
    PreferencesFile file(path);
    for (auto _ : state)
        file.ReadInPreferences();
    nothingAsked(state);
}
BENCHMARK(BM_LargestPreferences)->Unit(benchmark::kMicrosecond);

void BM_LargestWindowPositions(benchmark::State &state)
{
    shownMain();
    static const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(WindowPositions::FileName);
    const QStringList lines = WindowPositions::fileLines();
    written(path, fileAtBound(WindowPositions::FileBound, [&lines](int i) { return lines.value(i).toUtf8(); }));
    WindowPositions file(path);
    for (auto _ : state)
        file.GetWindowLocation();
    nothingAsked(state);
}
BENCHMARK(BM_LargestWindowPositions)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
    for (const int page : {Main::PageGameManager, Main::PageNameMaker, Main::PagePhaseTracker, Main::PageDiceRoller,
                           Main::PageInspiration})
        registerMainRepaint(page);
    const auto against = [](const char *subject, int page) { compare(subject, repaintName(page)); };
    against("BM_LargestList_PTControlPanel", Main::PagePhaseTracker);
    against("BM_LargestList_DiceControlPanel", Main::PageDiceRoller);
    against("BM_LargestImportList_PhaseTracker", Main::PagePhaseTracker);
    against("BM_LargestImportList_DiceRoller", Main::PageDiceRoller);
    against("BM_LargestExport", Main::PageDiceRoller);
    for (const char *characters : {"50", "10003"})
        against((std::string("BM_LargestCombatRecord/") + characters).c_str(), Main::PagePhaseTracker);
    against("BM_LargestCategoryFile_NameMaker", Main::PageNameMaker);
    against("BM_LargestCategoryFile_Inspiration", Main::PageInspiration);
    against("BM_LargestPlurals", Main::PageNameMaker);
    against("BM_LargestNote", Main::PageGameManager);
    against("BM_LargestPreferences", Main::PageGameManager);
    against("BM_LargestWindowPositions", Main::PageGameManager);
    return true;
}();

} // namespace
