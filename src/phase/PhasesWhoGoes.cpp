// Who acts in the current segment: the captions, the segment list and the
// reminders that fall due.

#include "phase/Phases.h"

#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "phase/ActingOrder.h"
#include "phase/PhasesHost.h"
#include "phase/PhasesInternal.h"

namespace brevicor {

using namespace phasesinternal;

namespace {

// A row the segment list may show: named, and not a group title.
bool listable(const TrackerRow &row)
{
    return !row.markerEqualsHeader() && !row.name().isEmpty();
}

} // namespace

void Phases::WhoGoes()
{
    Q_ASSERT_X(m_hostCalls == 0, "Phases::WhoGoes", "a PhasesHost callback must not refresh the segment list");
    bool anyoneActs = refreshSegmentList();
    // Inside NewPhase (a recovery re-grade) the refresh must not move the
    // clock: the step under way starts from the segment being left.
    if (m_newPhaseDepth > 0)
        return;
    // Before either arrow was used the step is 0: skipping would not move
    // the clock, only end the current segment again and apply its
    // recoveries once more at every refresh.
    const GlobalState &state = globalModule();
    if (state.PhaseMovement == 0)
        return;
    // Skipping would find nobody in any segment: it would only move the
    // clock a whole turn and run a Post 12 on every refresh.
    if (!anyoneActs && !anyoneCanAct())
        return;
    int skipped = 0;
    while (!anyoneActs && state.prefShowOnlyActionPhases && skipped < MaxSkippedSegments) {
        const SegmentTime before = now();
        NewPhase();
        ++skipped;
        // A step of 0, or back at segment 12 of turn 0: nothing to skip to.
        if (now() == before)
            break;
        anyoneActs = refreshSegmentList();
    }
}

bool Phases::anyoneCanAct() const
{
    for (const TrackerRow &row : Rows) {
        if (!listable(row))
            continue;
        for (int segment = 1; segment <= 12; ++segment)
            if (row.listedInSegment(segment))
                return true;
    }
    return false;
}

bool Phases::refreshSegmentList()
{
    TurnCaption = number(CurrentTurn);
    SegmentCaption = number(CurrentPhase);
    hostCall()->captionsChanged();

    const int s = CurrentPhase;
    QList<ActingOrder::Entry> entries;
    for (int row = 0; row < Rows.size(); ++row) {
        const TrackerRow current = Rows.at(row);
        const QString name = current.name();
        if (!listable(current))
            continue;
        const QString modifier = phaseModifier(SetKey(name, CurrentPhase, CurrentTurn, row));
        const bool acts = current.listedInSegment(s) || modifier.contains(QLatin1String("Hold"), CI) ||
                          modifier.contains(QLatin1String("Haymaker"), CI);
        if (!acts)
            continue;

        const QString dex = current.currentText(TrackerRow::Dex);
        const QString kind = modifier.section(QLatin1Char(':'), 0, 0);
        auto kindIs = [&kind](const char *word) { return kind.compare(QLatin1String(word), CI) == 0; };
        const QString noted = name + QLatin1String(" -- ");

        if (kindIs("Moved")) {
            entries.append({dex, noted + QLatin1String("Already Moved"), QStringLiteral("Moved")});
        } else if (kindIs("Stunned")) {
            const bool recovering = modifier.contains(QLatin1String("Not"), CI);
            entries.append({dex,
                            noted + (recovering ? QLatin1String("Recovering From Being Stunned")
                                                : QLatin1String("Stunned (No Recovery)")),
                            QStringLiteral("Stunned")});
        } else if (kindIs("Knocked Out")) {
            QString shown = modifier;
            if (shown.contains(QLatin1String("OK"), CI))
                shown = shown.section(QLatin1String("##"), 0, 0);
            entries.append({dex, noted + shown, QStringLiteral("KO")});
            KnockedOut(row, shown, CurrentPhase + 1, CurrentTurn);
        } else if (kindIs("Abort")) {
            entries.append({dex, noted + modifier, QStringLiteral("Abort")});
        } else if (kindIs("Recovering")) {
            entries.append({dex, noted + QLatin1String("Recovering"), QStringLiteral("Recovering")});
        } else if (kindIs("No Recovery")) {
            entries.append({dex, noted + QLatin1String("No Recovery Possible"), QStringLiteral("No Recovery")});
            NoRecovery(row, CurrentPhase + 1, 0);
        } else if (kindIs("Hold")) {
            entries.append({dex, noted + modifier, QStringLiteral("Hold")});
            if (modifier.contains(QLatin1String("Ended"), CI))
                writeState(row, TrackerRow::NormalState);
        } else if (kindIs("Haymaker")) {
            const bool lands = modifier.contains(QLatin1String("Lands"), CI);
            entries.append({lands ? ActingOrder::HaymakerLands : dex, noted + modifier, QStringLiteral("Haymaker")});
            if (lands)
                writeState(row, TrackerRow::NormalState);
        } else {
            entries.append({dex, name, QString()});
        }
    }

    showDueReminders();

    ActingOrder::sortByDex(entries);
    const QList<int> order =
        ActingOrder::keptOrder(entries, orderKey(), SortPattern, SortPatternMaster, globalModule().Roll.get());
    SegmentList = ActingOrder::rows(entries, order, &SegmentListWidths);
    hostCall()->segmentListChanged();
    return !entries.isEmpty();
}

void Phases::showDueReminders()
{
    for (int row = 0; row < Rows.size(); ++row) {
        // Read before the row's first reminder shows: its dialog may change
        // the cell.
        const QStringList ids = Rows.at(row).cell(TrackerRow::Reminders).split(QLatin1Char(':'));
        for (const QString &id : ids) {
            if (id.isEmpty())
                continue;
            const auto record = reminders().lookup(id);
            if (!record)
                continue;
            const double turn = TextFile::numericValue(record->section(QLatin1Char(':'), 1, 1));
            const double segment = TextFile::numericValue(record->section(QLatin1Char(':'), 2, 2));
            if (turn == CurrentTurn && segment == CurrentPhase)
                TimedMessageShow(*record, id, row);
        }
    }
}

} // namespace brevicor
