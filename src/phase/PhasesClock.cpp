// The segment step of the Phases engine and the recovery it brings.

#include "phase/Phases.h"

#include "core/GlobalState.h"
#include "core/WholeNumber.h"
#include "phase/KnockoutBand.h"
#include "phase/PhasesHost.h"
#include "phase/PhasesInternal.h"

#include <algorithm>

namespace brevicor {

using namespace phasesinternal;

namespace {

// Keeps the depth right even when a step throws.
class DepthGuard
{
public:
    explicit DepthGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

} // namespace

void Phases::NewPhase()
{
    DepthGuard guard(m_newPhaseDepth);
    GlobalState &state = globalModule();

    for (int row = 0; row < Rows.size(); ++row) {
        const QString key = SetKey(Rows.at(row).name(), CurrentPhase, CurrentTurn, row);
        const QString modifier = phaseModifier(key);
        if (modifier.contains(QLatin1String("RecNowOK"), CI)) {
            Recovering(QStringLiteral("Person"), row);
        } else if (modifier.contains(QLatin1String("Minute Recovery"), CI)) {
            MinuteRecovery.append(row);
        } else if (modifier.contains(QLatin1String("Recovering"), CI)) {
            Recovering(QStringLiteral("Person"), row);
            writeState(row, TrackerRow::NormalState);
        } else if (modifier.contains(QLatin1String("Abort"), CI)) {
            writeState(row, TrackerRow::NormalState);
        }
    }

    // Wide enough that no step, however odd, overflows.
    const qint64 s = qint64(CurrentPhase) + state.PhaseMovement;
    if (s > 12) {
        setClock({1, CurrentTurn + 1});
        post12Step();
    } else if (s < 1) {
        setClock({12, std::max(0, CurrentTurn - 1)});
    } else {
        setClock({CurrentTurn == 0 ? 12 : int(s), CurrentTurn});
    }
}

void Phases::post12Step()
{
    GlobalState &state = globalModule();
    if (state.prefShowPost12Message)
        hostCall()->showMessage(QStringLiteral("Post 12 Recovery"));
    if (!state.prefAutomaticPost12)
        return;
    // Row numbers were recorded when the marker was met; a list changed since
    // may no longer have a character there, and such numbers are passed over.
    for (int row : std::as_const(MinuteRecovery))
        if (isRow(row) && Rows.at(row).isCharacterRow())
            writeState(row, QStringLiteral("Knocked Out: Phase"));
    MinuteRecovery.clear();
    Recovering(QStringLiteral("NewPhase"), 0);
}

// -------------------------------------------------------------- recovery

void Phases::Recovering(const QString &mode, int row)
{
    if (mode.compare(QLatin1String("NewPhase"), CI) == 0) {
        // Counted once: a refresh after a re-grade runs inside the loop.
        const int count = int(Rows.size());
        for (int index = 0; index < count; ++index) {
            if (!isRow(index))
                break;
            const TrackerRow &current = Rows.at(index);
            const QString state = current.state();
            const bool mayRecover =
                current.isCharacterRow() && !state.contains(QLatin1String("No Rec"), CI) &&
                (!state.contains(QLatin1String("Knocked Out"), CI) || state.contains(QLatin1String("Phase"), CI) ||
                 state.contains(QLatin1String("Post"), CI));
            // The clock has already passed into the new turn; the step ends
            // segment 12 of the turn before.
            if (mayRecover)
                recoveryStep(index, {12, std::max(0, CurrentTurn - 1)});
        }
        return;
    }
    // A header titled like a character shares its phase keys; it has no
    // STUN or END to give back.
    if (globalModule().prefAutomaticRecovery && isRow(row) && Rows.at(row).isCharacterRow())
        recoveryStep(row, now());
}

void Phases::recoveryStep(int row, SegmentTime ended)
{
    const TrackerRow tracker = Rows.at(row);
    // Summed wide, so a huge REC cannot wrap round.
    const qint64 rec = wholeNumber(tracker.currentText(TrackerRow::Rec));
    const qint64 stunStart = wholeNumber(tracker.startText(TrackerRow::Stun));
    const qint64 endStart = wholeNumber(tracker.startText(TrackerRow::End));
    const qint64 stun = std::min(stunStart, wholeNumber(tracker.currentText(TrackerRow::Stun)) + rec);
    const qint64 end = std::min(endStart, wholeNumber(tracker.currentText(TrackerRow::End)) + rec);
    writeCells(row, {{TrackerRow::Stun, QString::number(stunStart) + QLatin1Char(':') + QString::number(stun)},
                     {TrackerRow::End, QString::number(endStart) + QLatin1Char(':') + QString::number(end)}});

    if (!tracker.state().contains(QLatin1String("Knocked Out"), CI))
        return;
    const KnockoutBand band = KnockoutBand::forStun(stun, globalModule().prefKnockoutSettings);
    ResetPhaseEvents(tracker.name());
    // The state cell is written after the knock-out, so the keys it builds
    // are still recorded for a later reset. Every level but every-phase
    // counts from the current segment, as any knock-out does.
    if (band.recoversEveryPhase()) {
        // The character ended its own segment knocked out, and still is:
        // the segment keeps its knock-out, without the recovery it has had,
        // so stepping back to it or a saved combat does not show the
        // character acting there.
        if (tracker.isActingSegment(ended.segment))
            writeModifier(row, ended, QStringLiteral("Knocked Out: Recover Every Phase"));
        // The next recovery is counted from the segment after the one that
        // ended, so the character never recovers twice in one phase. At the
        // Post 12 step that is the current segment 1: a character acting in
        // it is knocked out in its own segment, with its next recovery at
        // the end of segment 2.
        const SegmentTime from = ended.following();
        KnockedOut(row, band.kindWord, from.segment, from.turn);
    } else if (band.knockedOut()) {
        KnockedOut(row, band.kindWord, 0, 0);
    }
    writeState(row, band.recoveryState());
    WhoGoes();
}

} // namespace brevicor
