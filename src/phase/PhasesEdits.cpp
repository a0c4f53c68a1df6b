// The engine operations behind the Phase Tracker page's edits: the "Moved"
// mark of the segment list, the knock-out check, the character resets and
// the commits of the stat captions and the notes. The page only passes the
// user's action on; every cell these write is announced to the host.

#include "phase/Phases.h"

#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "core/WholeNumber.h"
#include "phase/KnockoutBand.h"
#include "phase/PhasesInternal.h"

namespace brevicor {

using namespace phasesinternal;

namespace {

// "start:current" with the current part replaced.
QString withCurrent(const TrackerRow &row, int cell, const QString &current)
{
    return row.startText(cell) + QLatin1Char(':') + current;
}

QString bothParts(const QString &value)
{
    return value + QLatin1Char(':') + value;
}

QString heldSpd(const QString &text)
{
    if (text == QLatin1String("---"))
        return text;
    const double value = TextFile::numericValue(text);
    if (value > 12)
        return QStringLiteral("12");
    if (value < 1)
        return QStringLiteral("1");
    return text;
}

} // namespace

// ------------------------------------------------- the segment list's marks

void Phases::markMoved(int row)
{
    if (!isRow(row))
        return;
    // The state cell first: SetKey records the key only for a row that is
    // not "Normal::0", and a later clearPhaseEvents must find it.
    writeState(row, TrackerRow::MovedState);
    writeModifier(row, now(), QStringLiteral("Moved:"));
    WhoGoes();
}

void Phases::clearPhaseEvents(int row)
{
    if (!isRow(row))
        return;
    ResetPhaseEvents(Rows.at(row).name());
    writeState(row, TrackerRow::NormalState);
    WhoGoes();
}

void Phases::applyCharacterAction(int row, const QString &status, int listRow)
{
    if (!isRow(row))
        return;
    const bool keepsMovedMark =
        Rows.at(row).state().contains(QLatin1String("Moved"), CI) && status.contains(QLatin1String("Normal"), CI);
    if (!keepsMovedMark) {
        // The state cell first: SetKey records the keys of the modifiers
        // scheduled below only for a row that is not "Normal::0", and a later
        // reset must find them.
        writeState(row, status + QLatin1String("::") + QString::number(listRow));
        ResetPhaseEvents(Rows.at(row).name());
        auto is = [&status](const char *start) { return status.startsWith(QLatin1String(start), CI); };
        if (is("Rec"))
            Recovery(row);
        else if (is("No "))
            NoRecovery(row, 0, 0);
        else if (is("Stu"))
            Stunned(row, status);
        else if (is("Kno"))
            KnockedOut(row, status, 0, 0);
        else if (is("Abo"))
            Abort(row);
        else if (is("Hol"))
            Hold(row, status.contains(QLatin1String("Full"), CI) ? QStringLiteral("Full") : QStringLiteral("Half"));
        else if (is("Hay"))
            Haymaker(row);
    }
    WhoGoes();
}

// ------------------------------------------------------- the knock-out check

void Phases::CheckKnockOut(int row)
{
    if (!isRow(row) || !Rows.at(row).isCharacterRow())
        return;
    const TrackerRow &tracker = Rows.at(row);
    const QString name = tracker.name();
    const qint64 stun = wholeNumber(tracker.currentText(TrackerRow::Stun));
    const KnockoutBand band = KnockoutBand::forStun(stun, globalModule().prefKnockoutSettings);
    if (band.knockedOut()) {
        ResetPhaseEvents(name);
        // Written before KnockedOut, so the keys it builds are recorded for
        // the character and a later reset takes them away again.
        writeState(row, band.checkState());
        KnockedOut(row, band.kindWord, 0, 0);
        return;
    }
    if (tracker.state().contains(QLatin1String("Knocked Out"), CI)) {
        ResetPhaseEvents(name);
        writeState(row, TrackerRow::NormalState);
    }
}

void Phases::checkKnockOuts()
{
    for (int row = 0; row < Rows.size(); ++row)
        CheckKnockOut(row);
}

// ------------------------------------------------------------------ resets

void Phases::resetRow(int row)
{
    const TrackerRow before = Rows.at(row);
    TrackerRow &tracker = Rows[row];
    for (int cell = TrackerRow::Dex; cell <= TrackerRow::Rec; ++cell)
        tracker.setCell(cell, bothParts(tracker.startText(cell)));
    const QString startNotes = tracker.startNotes();
    tracker.setCell(TrackerRow::Notes, startNotes + TrackerRow::NotesSeparator + startNotes);
    tracker.setState(QString());
    tracker.setSegmentFlagsForSpd(tracker.startValue(TrackerRow::Spd));
    tracker.setCell(TrackerRow::Ocv, QString());
    tracker.setCell(TrackerRow::Dcv, QString());
    tracker.setCell(TrackerRow::Reminders, QString());
    announceRow(row, before);
}

void Phases::resetCharacter(int row)
{
    if (!isRow(row) || !Rows.at(row).isCharacterRow())
        return;
    resetRow(row);
    ResetPhaseEvents(Rows.at(row).name());
    WhoGoes();
}

void Phases::resetAllCharacters()
{
    QStringList names;
    for (int row = 0; row < Rows.size(); ++row) {
        const TrackerRow &tracker = Rows.at(row);
        if (!tracker.markerEqualsHeader() && !tracker.name().isEmpty()) {
            resetRow(row);
            names.append(tracker.name());
        }
    }
    // All at once: a reset a character at a time would go over every key
    // of the combat once per character.
    ResetPhaseEvents(names);
    setClock({12, 0});
    SortPattern.clear();
    SortPatternMaster.clear();
    WhoGoes();
}

// ----------------------------------------------------------- stat commits

QString Phases::commitStatEdit(int row, int caption, const QString &text)
{
    const int cell = TrackerRow::cellOfCaption(caption);
    if (!isRow(row) || cell < 0)
        return text;
    const GlobalState &state = globalModule();
    const TrackerRow &tracker = Rows.at(row);
    const QString shown = cell == TrackerRow::Spd ? heldSpd(text) : text;

    QList<std::pair<int, QString>> cells{{cell, withCurrent(tracker, cell, shown)}};
    if (cell == TrackerRow::Spd) {
        TrackerRow flags;
        flags.setSegmentFlagsForSpd(TextFile::numericValue(shown));
        for (int segment = 1; segment <= 12; ++segment)
            cells.append({TrackerRow::State + segment, flags.segmentFlag(segment)});
    } else if (cell == TrackerRow::Dex) {
        const QString value = QString::number(TrackerRow::combatValueForDex(TextFile::numericValue(shown)));
        cells.append({TrackerRow::Ocv, bothParts(value)});
        cells.append({TrackerRow::Dcv, bothParts(value)});
    }
    const bool knockOut = cell == TrackerRow::Stun && state.prefAutomaticKnockout;
    if (knockOut &&
        TextFile::numericValue(shown) <= TextFile::numericValue(state.prefKnockoutSettings[KnockoutEveryPhase]))
        cells.append({TrackerRow::End, withCurrent(tracker, TrackerRow::End, shown)});
    writeCells(row, cells);
    if (knockOut)
        CheckKnockOut(row);
    WhoGoes();
    return shown;
}

void Phases::setCurrentNotes(int row, const QString &notes)
{
    if (!isRow(row))
        return;
    TrackerRow edited = Rows.at(row);
    edited.setCurrentNotes(notes);
    writeCells(row, {{TrackerRow::Notes, edited.cell(TrackerRow::Notes)}});
}

bool Phases::fillCombatValues(int row)
{
    if (!isRow(row))
        return false;
    const TrackerRow &tracker = Rows.at(row);
    if (!tracker.cell(TrackerRow::Ocv).isEmpty() && !tracker.cell(TrackerRow::Dcv).isEmpty())
        return false;
    const QString value = QString::number(TrackerRow::combatValueForDex(tracker.currentValue(TrackerRow::Dex)));
    writeCells(row, {{TrackerRow::Ocv, bothParts(value)}, {TrackerRow::Dcv, bothParts(value)}}, CellWrite::Derived);
    return true;
}

} // namespace brevicor
