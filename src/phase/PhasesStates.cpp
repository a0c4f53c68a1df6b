// The character state events, each recorded as phase modifiers.

#include "phase/Phases.h"

#include "core/CaseFold.h"
#include "core/TextFile.h"
#include "phase/PhasesHost.h"
#include "phase/PhasesInternal.h"

#include <QSet>

#include <algorithm>

namespace brevicor {

using namespace phasesinternal;

void Phases::Stunned(int row, const QString &status)
{
    if (!isRow(row))
        return;
    const auto first = Rows.at(row).nextActingSegment(now());
    if (!first)
        return;
    if (status.contains(QLatin1String("Not"), CI)) {
        writeModifier(row, *first, QStringLiteral("Stunned: Not Moved"));
        return;
    }
    writeModifier(row, *first, QStringLiteral("Stunned: Moved"));
    if (const auto next = Rows.at(row).nextActingSegment(first->following()))
        writeModifier(row, *next, QStringLiteral("Stunned: Not Moved"));
}

void Phases::ResetPhaseEvents(const QString &name)
{
    ResetPhaseEvents(QStringList{name});
}

void Phases::ResetPhaseEvents(const QStringList &names)
{
    if (names.isEmpty() || KeyHolder.isEmpty())
        return;
    // A key is a name, "Turn:", the turn, "Phase:" and the segment; it
    // belongs to a name when it begins with that name and "Turn:". A name
    // may hold "Turn:" itself, so every "Turn:" of a key marks a possible
    // end of its name.
    QSet<QString> prefixes;
    for (const QString &name : names)
        prefixes.insert(CaseFold::folded(name + QLatin1String("Turn:")));
    const QLatin1String turn("Turn:");
    QString folded;
    const auto belongs = [&](const QString &key) {
        for (qsizetype at = key.indexOf(turn, 0, CI); at >= 0; at = key.indexOf(turn, at + 1, CI)) {
            CaseFold::foldInto(QStringView(key).left(at + turn.size()), folded);
            if (prefixes.contains(folded))
                return true;
        }
        return false;
    };
    // One pass over the keys and one over the dictionary, whatever their
    // number: a key at a time would take minutes on a record at its bound.
    QStringList gone;
    KeyHolder.removeIf([&](const QString &key) {
        if (!belongs(key))
            return false;
        gone.append(key);
        return true;
    });
    if (!gone.isEmpty() && modifiers().removeKeys(gone) > 0)
        announceCombatChanged();
}

void Phases::KnockedOut(int row, const QString &kind, int segment, int turn)
{
    if (!isRow(row))
        return;
    const SegmentTime from{segment == 0 ? CurrentPhase : segment, turn == 0 ? CurrentTurn : turn};
    const auto found = Rows.at(row).nextActingSegment(from);
    if (!found)
        return;
    const SegmentTime at = *found;
    if (kind.contains(QLatin1String("Phase"), CI)) {
        // Knocked out in its own current segment, the character recovers at
        // the end of the segment after it; elsewhere at the end of `at`.
        if (at == now()) {
            writeModifier(row, at, QStringLiteral("Knocked Out: Recover Every Phase"));
            writeModifier(row, at.following(), QStringLiteral("RecNowOK - Phase"));
        } else {
            writeModifier(row, at, QStringLiteral("Knocked Out: Recover Every Phase##RecNowOK - Phase"));
        }
    } else if (kind.contains(QLatin1String("Post"), CI)) {
        writeModifier(row, at, QStringLiteral("Knocked Out: Recover Every Post 12"));
    } else if (kind.contains(QLatin1String("Minute"), CI)) {
        // Built with SetKey like every key, so the look-up records it too.
        const QString key = SetKey(Rows.at(row).name(), at.segment, at.turn, row);
        if (!modifiers().hasKey(key)) {
            modifiers().insert(key, QStringLiteral("Knocked Out: Recover Every Minute"));
            announceCombatChanged();
        }
        writeModifier(row, {at.segment, at.turn + 5}, QStringLiteral("Knocked Out: Minute Recovery"));
    } else {
        writeModifier(row, at, QStringLiteral("Knocked Out: Never Recover"));
    }
}

void Phases::Abort(int row)
{
    if (!isRow(row))
        return;
    const auto at = Rows.at(row).nextActingSegment(now());
    if (!at)
        return;
    writeModifier(row, *at, QLatin1String("Abort: (On Phase ") + number(CurrentPhase) + QLatin1Char(')'));
    writeModifier(row, at->following(), QStringLiteral("Abort: Reset"));
}

void Phases::Hold(int row, const QString &kind)
{
    if (!isRow(row))
        return;
    const QString plain = QLatin1String("Hold: ") + kind + QLatin1String(" Phase");
    writeModifier(row, now(), plain);
    // The hold runs to the next acting segment after this one; a row that
    // never acts keeps only the plain hold of this segment.
    const auto end = Rows.at(row).nextActingSegment(now().following());
    if (!end)
        return;
    const QString since = plain + QLatin1String(" --- Since Phase ") + number(CurrentPhase);
    for (SegmentTime at = now().following(); !(at == *end); at = at.following())
        writeModifier(row, at, since);
    writeModifier(row, *end, plain + QLatin1String(" ---  Hold Ended"));
}

void Phases::Haymaker(int row)
{
    if (!isRow(row))
        return;
    writeModifier(row, now(), QStringLiteral("Haymaker: Started"));
    writeModifier(row, now().following(), QStringLiteral("Haymaker: Lands"));
}

void Phases::Recovery(int row)
{
    if (!isRow(row))
        return;
    if (const auto at = Rows.at(row).nextActingSegment(now()))
        writeModifier(row, *at, QStringLiteral("Recovering:"));
}

void Phases::NoRecovery(int row, int segment, int turn)
{
    if (!isRow(row))
        return;
    const SegmentTime from{segment == 0 ? CurrentPhase : segment, turn == 0 ? CurrentTurn : turn};
    if (const auto at = Rows.at(row).nextActingSegment(from))
        writeModifier(row, *at, QStringLiteral("No Recovery:"));
}

void Phases::CharacterActions(const QString &name, int row)
{
    TimedListNumber = row;
    const QString state = isRow(row) ? Rows.at(row).state() : QString();
    CharacterActionsView view;
    view.name = name;
    view.row = row;
    // Built whole rather than by replacing markers in a designed text, so a
    // name that holds such a marker is shown as it is.
    view.title = name + QLatin1Char('\n') + QLatin1String("Action For Phase ") + number(CurrentPhase);
    view.oldStatus = state.section(QLatin1String("::"), 0, 0);
    view.status = view.oldStatus;
    const double listRow = TextFile::numericValue(state.section(QLatin1String("::"), 1, 1));
    view.selectedRow = int(std::clamp(listRow, 0.0, 1000.0));
    hostCall()->openCharacterActions(view);
}

} // namespace brevicor
