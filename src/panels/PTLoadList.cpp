#include "panels/PTLoadList.h"

#include "core/CaseFold.h"
#include "core/GlobalState.h"
#include "core/GroupTitle.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/ListMerge.h"
#include "panels/PTListFile.h"
#include "phase/Phases.h"
#include "phasepage/SeparatorFilter.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace brevicor {

namespace {

Prompts::MessageDialog modeQuestion()
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = QStringLiteral("Do you want to add/remove OR overwrite?");
    dialog.explanation = QStringLiteral("If you add/remove, your custom changes will stay in tact.\n"
                                        "If you overwrite, your custom changes will be lost.");
    dialog.actionCaption = QStringLiteral("Add/Remove");
    dialog.alternateCaption = QStringLiteral("Overwrite");
    dialog.cancelCaption = QStringLiteral("Cancel");
    return dialog;
}

// The panel's entries as tracker rows may hold them. A list file edited by
// hand, or written before its editor kept "##" out, may hold the combat
// record's separator in a name, a value or the notes, which would shift
// every cell after it when the record is read back.
QList<PanelListRow> trackerEntries(QList<PanelListRow> panel)
{
    for (PanelListRow &entry : panel)
        for (int column = PanelListRow::NameColumn; column <= std::min(entry.lastColumn(), int(PTListFile::Notes));
             ++column)
            entry.setColumn(column, SeparatorFilter::filtered(entry.column(column)));
    return panel;
}

// The row a character gets when nothing of it is kept: every value both
// start and current, the notes both starting and current notes.
TrackerRow freshRow(const PanelListRow &entry)
{
    TrackerRow row;
    for (int cell = TrackerRow::Dex; cell <= TrackerRow::Rec; ++cell) {
        const QString value = entry.column(cell + 1);
        row.setCell(cell, value + QLatin1Char(':') + value);
    }
    const QString notes = entry.column(PTListFile::Notes);
    row.setCell(TrackerRow::Notes, notes + QLatin1String("<<<SeparatorLine>>>") + notes);
    row.setState(TrackerRow::NormalState);
    return row;
}

// What Load List took from a panel row and a tracker row keeps unchanged:
// the starting values DEX to REC and the starting notes. A title's is
// empty, as titles hold nothing but their title.
QString loadedValues(const TrackerRow &row)
{
    if (row.isHeaderRow())
        return QString();
    QStringList values;
    for (int cell = TrackerRow::Dex; cell <= TrackerRow::Rec; ++cell)
        values.append(row.startText(cell));
    values.append(row.startNotes());
    return values.join(QChar(0));
}

// The rows of one name and kind, each with its loaded values: titles and
// characters never pair, so a character never takes a title's cells and
// turns into one.
struct Namesakes
{
    struct Row
    {
        int index;
        QString values;
    };
    QList<Row> panel;
    QList<Row> tracker;
};

QString namesakeKey(bool title, const QString &name)
{
    return (title ? QLatin1Char('T') : QLatin1Char('C')) + CaseFold::folded(name);
}

// Pairs the panel rows of one name with its tracker rows, into `paired`:
// where the values are the same, at the same place among the name's rows
// first, then the first such row; then what is left, in order.
void pairNamesakes(Namesakes rows, const QList<PanelListRow> &panel, QList<int> &paired)
{
    // Only checked rows were loaded: where the tracker holds fewer rows of
    // the name, they are the checked rows'.
    if (rows.tracker.size() < rows.panel.size())
        std::stable_partition(rows.panel.begin(), rows.panel.end(),
                              [&](const Namesakes::Row &row) { return panel.at(row.index).checked; });
    QList<bool> taken(rows.tracker.size(), false);
    QList<bool> done(rows.panel.size(), false);
    auto pair = [&](qsizetype k, qsizetype t) {
        paired[rows.panel.at(k).index] = rows.tracker.at(t).index;
        done[k] = true;
        taken[t] = true;
    };
    QHash<QString, QList<qsizetype>> byValues;
    for (qsizetype t = 0; t < rows.tracker.size(); ++t) {
        if (t < rows.panel.size() && rows.panel.at(t).values == rows.tracker.at(t).values)
            pair(t, t);
        else
            byValues[rows.tracker.at(t).values].append(t);
    }
    for (qsizetype k = 0; k < rows.panel.size(); ++k) {
        if (done.at(k))
            continue;
        auto same = byValues.find(rows.panel.at(k).values);
        if (same != byValues.end() && !same->isEmpty())
            pair(k, same->takeFirst());
    }
    qsizetype t = 0;
    for (qsizetype k = 0; k < rows.panel.size(); ++k) {
        if (done.at(k))
            continue;
        while (t < rows.tracker.size() && taken.at(t))
            ++t;
        if (t == rows.tracker.size())
            break;
        pair(k, t);
    }
}

} // namespace

QList<int> PTLoadList::fightRows(const QList<TrackerRow> &tracker, const QList<PanelListRow> &listed,
                                 const QList<int> &loadedInto)
{
    const QList<PanelListRow> panel = trackerEntries(listed);
    QList<int> paired(panel.size(), -1);
    // The rows loaded last keep the rows made from them, whatever was
    // edited, moved or ticked since; a tracker row renamed since is no
    // longer theirs.
    QList<bool> taken(tracker.size(), false);
    for (int j = 0; j < panel.size(); ++j) {
        const int i = loadedInto.value(j, -1);
        if (i < 0 || i >= tracker.size() || taken.at(i))
            continue;
        const PanelListRow &entry = panel.at(j);
        const TrackerRow &row = tracker.at(i);
        if (namesakeKey(entry.isHeader(), entry.name()) == namesakeKey(row.isHeaderRow(), row.name())) {
            paired[j] = i;
            taken[i] = true;
        }
    }
    QHash<QString, Namesakes> names;
    for (int j = 0; j < panel.size(); ++j) {
        const PanelListRow &entry = panel.at(j);
        if (paired.at(j) >= 0)
            continue;
        const QString values = entry.isHeader() ? QString() : loadedValues(freshRow(entry));
        names[namesakeKey(entry.isHeader(), entry.name())].panel.append({j, values});
    }
    for (int i = 0; i < tracker.size(); ++i) {
        const TrackerRow &row = tracker.at(i);
        if (!row.name().isEmpty() && !taken.at(i))
            names[namesakeKey(row.isHeaderRow(), row.name())].tracker.append({i, loadedValues(row)});
    }
    for (const Namesakes &rows : std::as_const(names))
        pairNamesakes(rows, panel, paired);
    return paired;
}

QList<int> PTLoadList::loadedRowsNow(const QStringList &linesThen, const QList<int> &numbers,
                                     const QList<PanelListRow> &listNow)
{
    // Both as the list file holds them.
    const QList<PanelListRow> before = ControlListFile::rowsFrom(linesThen);
    const QList<PanelListRow> now = ControlListFile::rowsFrom(PTListFile().linesFor(listNow));
    if (before == now)
        return numbers;
    // Where each row of the list then stands now, read from what the rows
    // hold as another writer's rows are read.
    QList<int> placeNow(before.size(), -1);
    const QList<int> origins = ListMerge::read(before, now);
    for (int row = 0; row < origins.size(); ++row)
        if (const int then = origins.at(row); then >= 0)
            placeNow[then] = row;
    QList<int> moved;
    moved.reserve(numbers.size());
    for (const int number : numbers)
        moved.append(placeNow.value(number, -1));
    return moved;
}

QList<int> PTLoadList::loadedInto(const Phases &pt, const QList<int> &panelRows, qsizetype panelCount)
{
    QList<int> into(panelCount, -1);
    const QList<int> &trackerRows = pt.LastPanelLoad.trackerRows;
    for (qsizetype at = 0; at < std::min(panelRows.size(), trackerRows.size()); ++at)
        if (const int row = panelRows.at(at); row >= 0 && row < panelCount)
            into[row] = trackerRows.at(at);
    return into;
}

const Prompts::MessageDialog PTLoadList::ModeQuestion = modeQuestion();
const Prompts::MessageDialog PTLoadList::SaveQuestion = ControlPanelQuestions::saveQuestion(
    QStringLiteral("Do you want to save changes to your Character List?"), SaveChangesQuestion::Buttons::WithoutCancel);

std::optional<PTLoadList::Mode> PTLoadList::askMode(const Phases &pt)
{
    if (pt.Rows.isEmpty())
        return Mode::Overwrite;
    switch (prompts().messageDialog(ModeQuestion)) {
    case Prompts::Button::Action:
        return Mode::AddRemove;
    case Prompts::Button::Alternate:
        return Mode::Overwrite;
    case Prompts::Button::Cancel:
        break;
    }
    return std::nullopt;
}

PTLoadList::Answer PTLoadList::askSaveEntry()
{
    return ControlPanelQuestions::askSave(SaveQuestion);
}

bool PTLoadList::run(Phases &pt, const Panel &panel)
{
    // Both questions before anything is written or loaded, so that a
    // Cancel at the first leaves the panel, its file and the combat as they
    // were.
    const auto mode = askMode(pt);
    if (!mode)
        return false;
    const Answer entry = panel.entryUnsaved ? askSaveEntry() : Answer::Save;
    if (panel.settleEditing)
        panel.settleEditing();
    // A list to be written is the list as saved elsewhere since, and the
    // user is told what the entry stands over. One the user chose not to
    // save is neither read nor written: a file another program made
    // unreadable does not stop it.
    if (entry == Answer::Save && panel.storeForWriting) {
        if (!panel.storeForWriting())
            return false;
    } else if (panel.entryUnsaved && panel.storeEntry) {
        panel.storeEntry();
    }
    // A file that cannot be written is reported and the list still loads;
    // one too large to open again keeps the panel open on it instead, so
    // the user can shorten it rather than lose it with the panel.
    if (entry == Answer::Save && PTListFile().saveFor(panel) == ControlListFile::Saved::TooLarge) {
        if (panel.keepUnsaved)
            panel.keepUnsaved();
        return false;
    }
    // The list as written: a save made elsewhere while a notice was up is
    // in it.
    const QList<PanelListRow> rows = panel.rows ? panel.rows() : QList<PanelListRow>();
    const QList<int> loaded = panel.loadedRows ? panel.loadedRows() : QList<int>();
    transfer(pt, rows, *mode, loadedInto(pt, loaded, rows.size()), panel.filePath);
    return true;
}

PTLoadList::Result PTLoadList::build(const QList<TrackerRow> &oldRows, const QList<PanelListRow> &listed, Mode mode,
                                     const QList<int> &loadedInto)
{
    const QList<PanelListRow> panel = trackerEntries(listed);
    const QList<int> own =
        mode == Mode::AddRemove ? fightRows(oldRows, listed, loadedInto) : QList<int>(panel.size(), -1);
    Result result;
    for (int j = 0; j < panel.size(); ++j) {
        const PanelListRow &entry = panel.at(j);
        if (!entry.checked) {
            result.resetNames.append(entry.name());
            continue;
        }
        const bool header = entry.isHeader();
        // A title after the first panel row gets a spacer in front of it,
        // whether or not anything before it was loaded.
        if (header && j > 0) {
            result.rows.append(TrackerRow());
            result.carriedFrom.append(-1);
            result.panelRows.append(-1);
        }

        TrackerRow source = freshRow(entry);
        const int old = header ? -1 : own.at(j);
        if (old >= 0)
            source = oldRows.at(old);
        else if (!header)
            result.resetNames.append(entry.name());

        TrackerRow row;
        row.setCell(TrackerRow::Name, entry.name());
        for (int cell = TrackerRow::Dex; cell <= TrackerRow::Rec; ++cell) {
            const QString text = entry.column(cell + 1);
            if (GroupTitle::isMarker(text)) {
                row.setCell(cell, text);
                break;
            }
            row.setCell(cell, source.cell(cell));
        }
        if (!header) {
            row.setCell(TrackerRow::Notes, source.cell(TrackerRow::Notes));
            row.setState(source.state());
            row.setSegmentFlagsForSpd(row.currentValue(TrackerRow::Spd));
            for (int cell = TrackerRow::Ocv; cell <= TrackerRow::Reminders; ++cell)
                row.setCell(cell, source.cell(cell));
        }
        result.rows.append(row);
        result.carriedFrom.append(old);
        result.panelRows.append(j);
    }
    // A character that leaves the tracker, or that Overwrite starts afresh,
    // loses its phase events with its old row, so that what the segment
    // list shows is the new row's alone. The events are the name's, shared
    // by every row of that name: they stay while one of them carries on.
    const QSet<int> carried(result.carriedFrom.cbegin(), result.carriedFrom.cend());
    QSet<QString> staying;
    for (int i : carried)
        if (i >= 0)
            staying.insert(CaseFold::folded(oldRows.at(i).name()));
    for (int i = 0; i < oldRows.size(); ++i)
        if (oldRows.at(i).isCharacterRow() && !carried.contains(i))
            result.resetNames.append(oldRows.at(i).name());
    QStringList reset;
    for (const QString &name : std::as_const(result.resetNames)) {
        const QString key = CaseFold::folded(name);
        if (!staying.contains(key)) {
            staying.insert(key); // once is enough
            reset.append(name);
        }
    }
    result.resetNames = reset;
    return result;
}

void PTLoadList::transfer(Phases &pt, const QList<PanelListRow> &panel, Mode mode, const QList<int> &loadedInto,
                          const QString &filePath)
{
    const Result result = build(pt.Rows, panel, mode, loadedInto);
    pt.ResetPhaseEvents(result.resetNames);
    pt.replaceRows(result.rows, result.carriedFrom);
    pt.LastPanelLoad.filePath = filePath;
    pt.LastPanelLoad.panelLines = PTListFile().linesFor(panel);
    for (int row = 0; row < result.panelRows.size(); ++row)
        if (result.panelRows.at(row) >= 0) {
            pt.LastPanelLoad.panelRows.append(result.panelRows.at(row));
            pt.LastPanelLoad.trackerRows.append(row);
        }
    if (pt.CurrentPhase == 0)
        pt.CurrentPhase = 12;
    pt.WhoGoes();
}

} // namespace brevicor
