// Saves of a list at the reader's bound into a file another writer saved
// since the window read it, so that the save first combines the rows saved
// there with the window's own: a control panel's Save (Phase Tracker and
// Dice Roller) after another program rewrote the file with a few rows
// changed, a panel's Delete answered while another program saved, and the
// importer's Save after the Phase Tracker control panel saved. Half the
// rows are one name and alike in every field, the case where rows are told
// apart only by where they stand. Each save runs from a fresh start made
// outside the timed part; against writing the lines of a list at the bound
// (BM_ListLinesAtTheBound).
#include "core/FileKindTable.h"
#include "importer/ImportWindow.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/DiceControlField.h"
#include "panels/DiceControlPanel.h"
#include "panels/DiceListFile.h"
#include "panels/PTControlPanel.h"
#include "panels/PTListFile.h"
#include "panels/PanelList.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"
#include "support/Roster.h"
#include "widgets/EditField.h"
#include "widgets/ListBox.h"
#include "widgets/SelectAllField.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <functional>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

// The rows of a list file at the reader's bound, the list of the panel
// holding them and the button of a panel's Save.
struct PanelKind
{
    const char *folder; // under "Control Panel"
    ControlListFile format;
    // Every other row: one row repeated, each of the others its own.
    PanelListRow namesake;
    QList<PanelListRow> (*distinct)(int count);
    void (*show)(const QStringList &lines, const QString &path);
    ControlPanelWindow *(*existing)();
    // A click on the row's name: the row loaded into the editor.
    void (*clickRow)(int row);
    // The text of the editor's field that fills column 4.
    void (*setColumn4)(const QString &text);
    const char *prefix; // of the panel's object names
};

ListBox::Click nameClick(int row)
{
    ListBox::Click click;
    click.row = row;
    click.column = PanelListRow::NameColumn;
    return click;
}

QList<PanelListRow> diceRows(int count)
{
    QList<PanelListRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(PanelListRow(true, {QStringLiteral("Attack %1").arg(i), QString::number(1 + i % 12), "1", "0", "-1",
                                        "false", "false", "true", "true", "false", "true", "true", "0", "0", "0",
                                        QString::number(8 + i % 6)}));
    return rows;
}

const PanelKind phaseTracker{
    "Phase Tracker",
    PTListFile(),
    PanelListRow(true, {"Thug", "14", "4", "30", "40", "12", "6", "a mook"}),
    &roster,
    [](const QStringList &lines, const QString &path) { PTControlPanel::showWindow(lines, path); },
    [] { return static_cast<ControlPanelWindow *>(PTControlPanel::existing()); },
    [](int row) { PTControlPanel::existing()->PTControlList_CellClick(nameClick(row)); },
    [](const QString &text) { PTControlPanel::existing()->PTControlEdit[PTControlPanel::StunField]->setText(text); },
    "PTControl",
};

const PanelKind diceRoller{
    "Dice Roller",
    DiceListFile(),
    PanelListRow(true, {"Punch", "3", "1", "0", "-1", "false", "false", "true", "true", "false", "true", "true", "0",
                        "0", "0", "8"}),
    &diceRows,
    [](const QStringList &lines, const QString &path) { DiceControlPanel::showWindow(lines, path); },
    [] { return static_cast<ControlPanelWindow *>(DiceControlPanel::existing()); },
    [](int row) { DiceControlPanel::existing()->DiceControlList_CellClick(nameClick(row)); },
    [](const QString &text) {
        DiceControlPanel::existing()->DiceControlEdit[DiceControlField::PlusMinus]->setText(text);
    },
    "DiceControl",
};

int boundLines()
{
    return int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines);
}

// The list as the window reads it: at the bound, every odd row the namesake.
QList<PanelListRow> listAtTheBound(const PanelKind &kind)
{
    QList<PanelListRow> rows = kind.distinct(boundLines());
    for (int row = 1; row < rows.size(); row += 2)
        rows[row] = kind.namesake;
    return rows;
}

// The namesake the window edits, and the one the other writer edits.
int ownRow()
{
    return boundLines() / 2 + 1;
}
int theirRow()
{
    return 3 * boundLines() / 4 + 1;
}

// What the other writer saved: column 3 of a namesake and of a few other
// rows changed, the last but one row deleted and a new row at the end.
QList<PanelListRow> theirList(const PanelKind &kind)
{
    QList<PanelListRow> rows = listAtTheBound(kind);
    for (int row : {10, boundLines() / 4, theirRow(), boundLines() - 10})
        rows[row].setColumn(3, QStringLiteral("7"));
    rows.removeAt(rows.size() - 2);
    PanelListRow added = kind.namesake;
    added.setColumn(PanelListRow::NameColumn, QStringLiteral("Newcomer"));
    rows.append(added);
    return rows;
}

QString pathOf(const PanelKind &kind)
{
    return QDir(benchDataFolder())
        .filePath(QStringLiteral("Control Panel/%1/Namesakes At The Bound").arg(QLatin1String(kind.folder)));
}

// The panel's editor holds that row with column 4 changed, unsaved.
void editRow(const PanelKind &kind, int row)
{
    ControlPanelWindow *panel = kind.existing();
    kind.clickRow(row);
    kind.setColumn4(QStringLiteral("44"));
    panel->markUnsaved();
}

// A push button of the panel, by its index (the two panels number Save and
// Delete alike).
QPushButton *panelButton(const PanelKind &kind, int index)
{
    return kind.existing()->findChild<QPushButton *>(QLatin1String(kind.prefix) + "Button" + QString::number(index));
}

void closePanel(const PanelKind &kind)
{
    if (ControlPanelWindow *panel = kind.existing())
        panel->closeAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Stops the benchmark unless the file holds the rows expected and the save
// told of the other writer's save once, asking nothing.
bool savedAsExpected(benchmark::State &state, const PanelKind &kind, const QList<PanelListRow> &expected)
{
    const auto lines = kind.format.openLines(pathOf(kind));
    if (!lines || *lines != kind.format.linesFor(expected)) {
        state.SkipWithError("the file does not hold both saves");
        return false;
    }
    const QStringList notices = takeNotices();
    if (notices.size() != 1 || !notices.first().contains(QStringLiteral(" saved '"))) {
        state.SkipWithError("the save told nothing of the other writer's save");
        return false;
    }
    return nothingAsked(state);
}

// Each iteration makes its start (setUp) outside the timed part, times the
// save, and then, untimed again, checks what it wrote and closes the panel.
// The notices the saves give are answered.
void timeSaves(benchmark::State &state, const PanelKind &kind, const QList<PanelListRow> &expected,
               const std::function<void()> &setUp, const std::function<void()> &save)
{
    answerNotices(true);
    for (auto _ : state) {
        state.PauseTiming();
        setUp();
        state.ResumeTiming();

        save();

        state.PauseTiming();
        const bool saved = savedAsExpected(state, kind, expected);
        closePanel(kind);
        state.ResumeTiming();
        if (!saved)
            break;
    }
    answerNotices(false);
}

// The panel opens on the list and its editor holds a namesake changed;
// another program then rewrites the file with other rows changed, another
// namesake among them. Save combines the two and writes the list.
void panelSaveAfterAnotherProgram(benchmark::State &state, const PanelKind &kind)
{
    shownMain();
    const QString path = pathOf(kind);
    const QList<PanelListRow> read = listAtTheBound(kind);
    const QList<PanelListRow> theirs = theirList(kind);
    QList<PanelListRow> expected = theirs;
    expected[ownRow()].setColumn(4, QStringLiteral("44"));
    timeSaves(
        state, kind, expected,
        [&] {
            kind.format.save(path, read);
            kind.show(*kind.format.openLines(path), path);
            editRow(kind, ownRow());
            kind.format.save(path, theirs);
        },
        [&] { panelButton(kind, PTControlPanel::SaveButton)->click(); });
}

void BM_PTPanelSaveAfterAnotherProgramAtTheBound(benchmark::State &state)
{
    panelSaveAfterAnotherProgram(state, phaseTracker);
}
BENCHMARK(BM_PTPanelSaveAfterAnotherProgramAtTheBound)->Unit(benchmark::kMillisecond);

void BM_DicePanelSaveAfterAnotherProgramAtTheBound(benchmark::State &state)
{
    panelSaveAfterAnotherProgram(state, diceRoller);
}
BENCHMARK(BM_DicePanelSaveAfterAnotherProgramAtTheBound)->Unit(benchmark::kMillisecond);

// The panel opens on the list and the user deletes a namesake; another
// program rewrites the file while "Do you want to delete ...?" is up. Delete
// takes the row out of the panel's list and combines that with the rows
// saved there before it writes.
void panelDeleteAfterAnotherProgram(benchmark::State &state, const PanelKind &kind)
{
    shownMain();
    const QString path = pathOf(kind);
    const QList<PanelListRow> read = listAtTheBound(kind);
    const QList<PanelListRow> theirs = theirList(kind);
    QList<PanelListRow> expected = theirs;
    expected.removeAt(ownRow());
    answerQuestion(ControlPanelQuestions::deleteQuestion(kind.namesake.name()).message, Prompts::Button::Action,
                   [&] { kind.format.save(path, theirs); });
    timeSaves(
        state, kind, expected,
        [&] {
            kind.format.save(path, read);
            kind.show(*kind.format.openLines(path), path);
            kind.clickRow(ownRow());
        },
        [&] { panelButton(kind, PTControlPanel::DeleteButton)->click(); });
    answerQuestion(QString(), Prompts::Button::Cancel);
}

void BM_PTPanelDeleteWhileAnotherProgramSavesAtTheBound(benchmark::State &state)
{
    panelDeleteAfterAnotherProgram(state, phaseTracker);
}
BENCHMARK(BM_PTPanelDeleteWhileAnotherProgramSavesAtTheBound)->Unit(benchmark::kMillisecond);

void BM_DicePanelDeleteWhileAnotherProgramSavesAtTheBound(benchmark::State &state)
{
    panelDeleteAfterAnotherProgram(state, diceRoller);
}
BENCHMARK(BM_DicePanelDeleteWhileAnotherProgramSavesAtTheBound)->Unit(benchmark::kMillisecond);

// The importer opens the list and changes a namesake in place; the Phase
// Tracker control panel then opens on the list and saves another namesake
// changed. The importer's Save combines the two and writes the list, and
// the panel, open on the file, takes in what the importer saved.
void BM_ImporterSaveAfterPanelAtTheBound(benchmark::State &state)
{
    const PanelKind &kind = phaseTracker;
    shownMain();
    const QString path = pathOf(kind);
    answerOpenFile(path);
    answerSaveFile(path);
    ImportWindow::showWindow();
    ImportWindow *importer = ImportWindow::existing();
    const QList<PanelListRow> read = listAtTheBound(kind);
    QList<PanelListRow> expected = read;
    expected[ownRow()].setColumn(4, QStringLiteral("44"));
    expected[theirRow()].setColumn(6, QStringLiteral("77"));
    timeSaves(
        state, kind, expected,
        [&] {
            kind.format.save(path, read);
            importer->PTButton[1]->click();
            importer->PTList->setCell(theirRow(), 6, QStringLiteral("77"));
            importer->PTList_CellTextChange(theirRow(), 6);
            kind.show(*kind.format.openLines(path), path);
            editRow(kind, ownRow());
            panelButton(kind, PTControlPanel::SaveButton)->click();
            takeNotices();
        },
        [&] { importer->PTButton[2]->click(); });
    importer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    answerOpenFile(QString());
    answerSaveFile(QString());
}
BENCHMARK(BM_ImporterSaveAfterPanelAtTheBound)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    compare("BM_PTPanelSaveAfterAnotherProgramAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_DicePanelSaveAfterAnotherProgramAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_ImporterSaveAfterPanelAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_PTPanelDeleteWhileAnotherProgramSavesAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_DicePanelDeleteWhileAnotherProgramSavesAtTheBound", "BM_ListLinesAtTheBound");
    return true;
}();

} // namespace
