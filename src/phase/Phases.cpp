// The Phases engine's core: its host, the phase keys and the cell writes
// every operation goes through, and the changes to the list of rows. The
// rest of the engine is split by concern: PhasesClock.cpp (the segment step
// and recovery), PhasesWhoGoes.cpp (who acts in the current segment),
// PhasesStates.cpp (the character state events), PhasesReminders.cpp (timed
// reminders) and PhasesEdits.cpp (the page's edits).

#include "phase/Phases.h"

#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/Prompts.h"
#include "phase/PhasesHost.h"
#include "phase/PhasesInternal.h"

#include <algorithm>

namespace brevicor {

namespace phasesinternal {

CIDictionary<QString> &modifiers()
{
    auto &dictionary = globalModule().PHASEMODIFIERS;
    if (!dictionary)
        throw NilObjectError("PHASEMODIFIERS has not been created");
    return *dictionary;
}

CIDictionary<QString> &reminders()
{
    auto &dictionary = globalModule().TIMEDREMINDERS;
    if (!dictionary)
        throw NilObjectError("TIMEDREMINDERS has not been created");
    return *dictionary;
}

} // namespace phasesinternal

using namespace phasesinternal;

namespace {

// Without a page the engine still asks what it must ask.
class PromptsOnlyHost : public PhasesHost
{
public:
    void showMessage(const QString &message) override { prompts().messageBox(message); }
    void captionsChanged() override {}
    void segmentListChanged() override {}
    void openCharacterActions(const CharacterActionsView &) override {}
    // There is no dialog to enter a reminder in.
    std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &) override { return std::nullopt; }
    void closeTimedReminder() override {}
    Prompts::Button askDueReminder(const DueReminderView &view) override
    {
        return prompts().messageDialog(view.dialog);
    }
};

} // namespace

Phases::Phases() = default;
Phases::~Phases() = default;

PhasesHost &Phases::host() const
{
    static PromptsOnlyHost fallback;
    return m_host ? *m_host : fallback;
}

QString Phases::phaseModifier(const QString &key) const
{
    return modifiers().value(key);
}

QString Phases::orderKey() const
{
    return number(CurrentPhase) + number(CurrentTurn);
}

QString Phases::SetKey(const QString &name, int segment, int turn, int row)
{
    const QString key = name + QLatin1String("Turn:") + number(turn) + QLatin1String("Phase:") + number(segment);
    // A row that is not there has no state cell, and an empty state cell
    // records its keys.
    if (!(isRow(row) && Rows.at(row).hasNormalState()))
        KeyHolder.append(key);
    return key;
}

void Phases::writeModifier(int row, SegmentTime at, const QString &text)
{
    const QString key = SetKey(Rows.at(row).name(), at.segment, at.turn, row);
    // The segment list carries knock-outs on at every refresh; writing
    // again what is stored changes nothing.
    if (modifiers().hasKey(key) && modifiers().value(key) == text)
        return;
    modifiers().insert(key, text);
    announceCombatChanged();
}

void Phases::setClock(SegmentTime at)
{
    if (at == now())
        return;
    CurrentPhase = at.segment;
    CurrentTurn = at.turn;
    announceCombatChanged();
}

void Phases::announceCombatChanged()
{
    hostCall()->combatChanged();
}

void Phases::writeCells(int row, const QList<std::pair<int, QString>> &cells, CellWrite kind)
{
    if (!isRow(row))
        return;
    const TrackerRow before = Rows.at(row);
    for (const auto &[cell, text] : cells)
        Rows[row].setCell(cell, text);
    announceRow(row, before, kind);
}

void Phases::writeState(int row, const QString &state)
{
    writeCells(row, {{TrackerRow::State, state}});
}

void Phases::announceRow(int row, const TrackerRow &before, CellWrite kind)
{
    if (!isRow(row))
        return;
    RowsChange change;
    change.row = row;
    for (int cell = 0; cell < TrackerRow::CellCount; ++cell)
        if (Rows.at(row).cell(cell) != before.cell(cell))
            change.cells.append(cell);
    if (change.cells.isEmpty())
        return;
    hostCall()->rowsChanged(change);
    if (kind == CellWrite::Change)
        announceCombatChanged();
}

void Phases::announceWholeList()
{
    RowsChange change;
    change.wholeList = true;
    hostCall()->rowsChanged(change);
    announceCombatChanged();
}

// ------------------------------------------------------------ the rows

void Phases::replaceRows(const QList<TrackerRow> &rows, const QList<int> &carriedFrom)
{
    QList<int> recorded;
    for (int old : std::as_const(MinuteRecovery)) {
        const qsizetype now = carriedFrom.indexOf(old);
        if (old >= 0 && now >= 0 && now < rows.size())
            recorded.append(int(now));
    }
    MinuteRecovery = recorded;
    LastPanelLoad = {QString(), {}, {}, LastPanelLoad.generation + 1, {}};
    Rows = rows;
    announceWholeList();
}

void Phases::removeRow(int row)
{
    if (!isRow(row))
        return;
    Rows.removeAt(row);
    QList<int> recorded;
    for (int old : std::as_const(MinuteRecovery)) {
        if (old == row)
            continue;
        recorded.append(old > row ? old - 1 : old);
    }
    MinuteRecovery = recorded;
    for (int &loaded : LastPanelLoad.trackerRows)
        loaded = loaded == row ? -1 : loaded > row ? loaded - 1 : loaded;
    announceWholeList();
}

void Phases::insertRow(int row, const TrackerRow &tracker)
{
    row = std::clamp(row, 0, int(Rows.size()));
    Rows.insert(row, tracker);
    for (int &old : MinuteRecovery)
        if (old >= row)
            ++old;
    for (int &loaded : LastPanelLoad.trackerRows)
        if (loaded >= row)
            ++loaded;
    announceWholeList();
}

} // namespace brevicor
