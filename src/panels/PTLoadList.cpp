#include "panels/PTLoadList.h"

#include "core/GlobalState.h"
#include "core/GroupTitle.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/PTListFile.h"
#include "phase/Phases.h"
#include "phasepage/SeparatorFilter.h"

#include <QSet>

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

// The first old character of that name, letter case ignored. Group titles
// and spacers are not characters, so a character never takes a title's
// cells and turns into one.
int keptRow(const QList<TrackerRow> &oldRows, const QString &name)
{
    for (int i = 0; i < oldRows.size(); ++i)
        if (oldRows.at(i).isCharacterRow() && oldRows.at(i).name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool panelHasName(const QList<PanelListRow> &panel, const QString &name)
{
    for (const PanelListRow &entry : panel)
        if (entry.name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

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
    // The entry goes into the list as saved elsewhere since, whatever the
    // answer, and the user is told what it stands over.
    if (panel.readAgain && !panel.readAgain())
        return false;
    if (panel.entryUnsaved && panel.storeEntry)
        panel.storeEntry();
    const QList<PanelListRow> rows = panel.rows ? panel.rows() : QList<PanelListRow>();
    if (entry == Answer::Save) {
        // A file that cannot be written is reported and the list still
        // loads; one too large to open again keeps the panel open on it
        // instead, so the user can shorten it rather than lose it with the
        // panel.
        switch (PTListFile().saveRows(panel.filePath, rows, panel.encoding)) {
        case ControlListFile::Saved::TooLarge:
            if (panel.keepUnsaved)
                panel.keepUnsaved();
            return false;
        case ControlListFile::Saved::Written:
            if (panel.wrote)
                panel.wrote();
            break;
        case ControlListFile::Saved::NotWritten:
            break;
        }
    }
    transfer(pt, rows, *mode);
    return true;
}

PTLoadList::Result PTLoadList::build(const QList<TrackerRow> &oldRows, const QList<PanelListRow> &listed, Mode mode)
{
    const QList<PanelListRow> panel = trackerEntries(listed);
    const QList<TrackerRow> kept = mode == Mode::AddRemove ? oldRows : QList<TrackerRow>();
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
        }

        TrackerRow source = freshRow(entry);
        const int old = header ? -1 : keptRow(kept, entry.name());
        if (old >= 0)
            source = kept.at(old);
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
    }
    // A character that leaves the tracker, or that Overwrite starts afresh,
    // loses its phase events with its old row, so that what the segment
    // list shows is the new row's alone.
    const QSet<int> carried(result.carriedFrom.cbegin(), result.carriedFrom.cend());
    for (int i = 0; i < oldRows.size(); ++i) {
        const TrackerRow &row = oldRows.at(i);
        if (!row.isCharacterRow() || carried.contains(i))
            continue;
        if (mode == Mode::Overwrite || !panelHasName(panel, row.name()))
            result.resetNames.append(row.name());
    }
    return result;
}

void PTLoadList::transfer(Phases &pt, const QList<PanelListRow> &panel, Mode mode)
{
    const Result result = build(pt.Rows, panel, mode);
    pt.ResetPhaseEvents(result.resetNames);
    pt.replaceRows(result.rows, result.carriedFrom);
    if (pt.CurrentPhase == 0)
        pt.CurrentPhase = 12;
    pt.WhoGoes();
}

} // namespace brevicor
