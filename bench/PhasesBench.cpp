// One step of the Phase Tracker on a 200-character combat (NewPhase then
// WhoGoes), by the engine alone and through the page with its lists, each
// against one repaint of the main window on the Phase Tracker page; and the
// combat record of that combat loaded and saved, against reading and writing
// the same bytes; and Reset All Characters on a combat record at its bound.
#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "panels/PTLoadList.h"
#include "phase/Phases.h"
#include "phase/PhasesHost.h"
#include "phasepage/CombatRecord.h"
#include "shell/Main.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"
#include "support/Roster.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

constexpr int CombatSize = 200;
// Steps before the combat starts over, so the engine's kept orders stay the
// size of a long fight's.
constexpr int StepsPerCombat = 120;

// A page that shows nothing and is never asked anything in these runs.
class QuietHost : public PhasesHost
{
public:
    void showMessage(const QString &) override {}
    void captionsChanged() override {}
    void segmentListChanged() override {}
    void openCharacterActions(const CharacterActionsView &) override {}
    std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &) override { return {}; }
    void closeTimedReminder() override {}
    Prompts::Button askDueReminder(const DueReminderView &) override { return Prompts::Button::Action; }
};

// The shared state as start-up and its first tick leave it, with the
// Post 12 step and its message on.
void prepareState()
{
    benchDataFolder();
    GlobalState &g = globalModule();
    g.fillSpeedChart();
    g.createRandomSource();
    g.PHASEMODIFIERS = std::make_unique<CIDictionary<QString>>();
    g.TIMEDREMINDERS = std::make_unique<CIDictionary<QString>>();
    g.prefAutomaticPost12 = true;
    g.prefShowPost12Message = true;
}

// The control panel's Load List of the roster into a fresh engine.
std::unique_ptr<Phases> combat(PhasesHost &host)
{
    auto engine = std::make_unique<Phases>();
    engine->setHost(&host);
    globalModule().PHASEMODIFIERS->clear();
    PTLoadList::transfer(*engine, roster(CombatSize), PTLoadList::Mode::Overwrite);
    return engine;
}

void BM_NewPhaseWhoGoes200(benchmark::State &state)
{
    prepareState();
    QuietHost host;
    std::unique_ptr<Phases> engine = combat(host);
    int steps = 0;
    for (auto _ : state) {
        engine->NewPhase();
        engine->WhoGoes();
        if (++steps % StepsPerCombat == 0) {
            state.PauseTiming();
            engine = combat(host);
            state.ResumeTiming();
        }
    }
    state.counters["listed"] = double(engine->SegmentList.size());
    nothingAsked(state);
}
BENCHMARK(BM_NewPhaseWhoGoes200)->Unit(benchmark::kMicrosecond);

// The page's Next button: the same step with the character list, the
// segment list and the captions kept in step on the shown window.
void BM_NextPhaseOnPage200(benchmark::State &state)
{
    Main &main = shownMain();
    main.setPage(Main::PagePhaseTracker);
    prepareState();
    Phases &engine = *globalModule().PT;
    const auto reload = [&engine] {
        globalModule().PHASEMODIFIERS->clear();
        engine.CurrentPhase = 12;
        engine.CurrentTurn = 0;
        engine.SortPattern.clear();
        engine.SortPatternMaster.clear();
        PTLoadList::transfer(engine, roster(CombatSize), PTLoadList::Mode::Overwrite);
    };
    reload();
    int steps = 0;
    for (auto _ : state) {
        main.NextPhase();
        if (++steps % StepsPerCombat == 0) {
            state.PauseTiming();
            reload();
            state.ResumeTiming();
        }
    }
    nothingAsked(state);
}
BENCHMARK(BM_NextPhaseOnPage200)->Unit(benchmark::kMicrosecond);

// A combat record of the 200 characters some segments into the fight, so
// the record holds phase modifiers too.
class RecordFile
{
public:
    static RecordFile &instance()
    {
        static RecordFile file;
        return file;
    }
    QString path() const { return m_dir.filePath(QStringLiteral("Big Fight")); }
    QString copyPath() const { return m_dir.filePath(QStringLiteral("Big Fight Copy")); }
    const QString &text() const { return m_text; }

private:
    RecordFile()
    {
        prepareState();
        QuietHost host;
        std::unique_ptr<Phases> engine = combat(host);
        for (int i = 0; i < 30; ++i) {
            engine->NewPhase();
            engine->WhoGoes();
        }
        for (int row = 1; row < engine->Rows.size(); row += 9)
            engine->Stunned(row, QStringLiteral("Stunned"));
        m_text = CombatRecord::write(*engine);
        TextFile::write(path(), m_text);
    }

    QTemporaryDir m_dir;
    QString m_text;
};

void BM_ReadRecordBytes(benchmark::State &state)
{
    const QString path = RecordFile::instance().path();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFile::read(path));
}
BENCHMARK(BM_ReadRecordBytes)->Unit(benchmark::kMicrosecond);

// File > Load Combat Record: the rows, clock and dictionaries replaced and
// the segment list refreshed.
void BM_LoadCombatRecord200(benchmark::State &state)
{
    const QString path = RecordFile::instance().path();
    prepareState();
    QuietHost host;
    Phases engine;
    engine.setHost(&host);
    for (auto _ : state) {
        if (!CombatRecord::loadFile(engine, path).loaded())
            state.SkipWithError("the record did not load");
    }
    nothingAsked(state);
}
BENCHMARK(BM_LoadCombatRecord200)->Unit(benchmark::kMicrosecond);

void BM_WriteRecordBytes(benchmark::State &state)
{
    const RecordFile &file = RecordFile::instance();
    for (auto _ : state) {
        if (!TextFile::write(file.copyPath(), file.text()))
            state.SkipWithError("the file was not written");
    }
}
BENCHMARK(BM_WriteRecordBytes)->Unit(benchmark::kMicrosecond);

// File > Save Combat: the record made from the engine and written safely.
void BM_SaveCombatRecord200(benchmark::State &state)
{
    const RecordFile &file = RecordFile::instance();
    prepareState();
    QuietHost host;
    Phases engine;
    engine.setHost(&host);
    CombatRecord::loadFile(engine, file.path());
    for (auto _ : state) {
        if (!TextFile::write(file.copyPath(), CombatRecord::write(engine)))
            state.SkipWithError("the file was not written");
    }
}
BENCHMARK(BM_SaveCombatRecord200)->Unit(benchmark::kMicrosecond);

// Reset All Characters on a combat record at its bound: 50 characters and
// phase keys to the record's line bound, nearly all of them one character's,
// as a long fight of one hard-hit character leaves them.
void BM_ResetAllAtTheRecordBound(benchmark::State &state)
{
    constexpr int Characters = 50;
    const int keys = int(FileKindTable::readerBound(FileKindCombatSave)->lines) - Characters - 3;
    QStringList lines{QStringLiteral("7##900##PhaseTurn")};
    for (int i = 0; i < Characters; ++i)
        lines.append(QStringLiteral("Hero %1##20:20##12:12##30:10##25:25##10:10##8:8##<<<SeparatorLine>>>##"
                                    "Knocked Out: Recover Every Phase::10##o##o##o##o##o##o##o##o##o##o##o##o########")
                         .arg(i));
    lines.append(CombatRecord::KeysMarker);
    for (int key = 0; key < keys; ++key) {
        const int hero = key % 20 == 0 ? 1 + key / 20 % (Characters - 1) : 0;
        lines.append(QStringLiteral("Hero %1Turn:%2Phase:%3##Knocked Out: Recover Every Phase")
                         .arg(hero)
                         .arg(key / 12)
                         .arg(1 + key % 12));
    }
    lines.append(CombatRecord::RemindersMarker);
    const QString record = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');

    prepareState();
    QuietHost host;
    Phases engine;
    engine.setHost(&host);
    for (auto _ : state) {
        state.PauseTiming();
        if (!CombatRecord::load(engine, record, QStringLiteral("Largest Fight")).loaded())
            state.SkipWithError("the record did not load");
        state.ResumeTiming();
        engine.resetAllCharacters();
    }
    state.counters["keys left"] = double(globalModule().PHASEMODIFIERS->count());
    nothingAsked(state);
}
BENCHMARK(BM_ResetAllAtTheRecordBound)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    registerMainRepaint(Main::PagePhaseTracker);
    const std::string repaint = repaintName(Main::PagePhaseTracker);
    compare("BM_NewPhaseWhoGoes200", repaint, 1.0);
    compare("BM_NextPhaseOnPage200", repaint);
    compare("BM_LoadCombatRecord200", "BM_ReadRecordBytes");
    compare("BM_SaveCombatRecord200", "BM_WriteRecordBytes");
    compare("BM_ResetAllAtTheRecordBound", repaint);
    return true;
}();

} // namespace
