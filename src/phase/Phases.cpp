#include "phase/Phases.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "phase/ActingOrder.h"
#include "phase/PhasesHost.h"

#include <algorithm>

namespace brevicor {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;

// Without a page the engine still asks what it must ask.
class PromptsOnlyHost : public PhasesHost
{
public:
    void showMessage(const QString &message) override { prompts().messageBox(message); }
    void captionsChanged() override {}
    void segmentListChanged() override {}
    void openCharacterActions(const CharacterActionsView &) override {}
};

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

QString number(int value)
{
    return QString::number(value);
}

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
    modifiers().insert(key, text);
}

// ---------------------------------------------------------------- the clock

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
            if (isRow(row))
                Rows[row].setState(TrackerRow::NormalState);
        } else if (modifier.contains(QLatin1String("Abort"), CI)) {
            Rows[row].setState(TrackerRow::NormalState);
        }
    }

    // Wide enough that no step, however odd, overflows.
    const qint64 s = qint64(CurrentPhase) + state.PhaseMovement;
    if (s > 12) {
        CurrentPhase = 1;
        ++CurrentTurn;
        post12Step();
    } else if (s < 1) {
        CurrentPhase = 12;
        CurrentTurn = std::max(0, CurrentTurn - 1);
    } else {
        CurrentPhase = int(s);
        if (CurrentTurn == 0)
            CurrentPhase = 12;
    }
}

void Phases::post12Step()
{
    GlobalState &state = globalModule();
    if (state.prefShowPost12Message)
        host().showMessage(QStringLiteral("Post 12 Recovery"));
    if (!state.prefAutomaticPost12)
        return;
    // Row numbers were recorded when the marker was met; a list changed since
    // may no longer have a character there, and such numbers are passed over.
    for (int row : std::as_const(MinuteRecovery))
        if (isRow(row) && Rows.at(row).isCharacterRow())
            Rows[row].setState(QStringLiteral("Knocked Out: Phase"));
    MinuteRecovery.clear();
    Recovering(QStringLiteral("NewPhase"), 0);
}

// ----------------------------------------------------------- who acts now

void Phases::WhoGoes()
{
    bool anyoneActs = refreshSegmentList();
    // Inside NewPhase (a recovery re-grade) the refresh must not move the
    // clock: the step under way starts from the segment being left.
    if (m_newPhaseDepth > 0)
        return;
    int skipped = 0;
    while (!anyoneActs && globalModule().prefShowOnlyActionPhases && skipped < MaxSkippedSegments) {
        const SegmentTime before = now();
        NewPhase();
        ++skipped;
        // A step of 0, or back at segment 12 of turn 0: nothing to skip to.
        if (now() == before)
            break;
        anyoneActs = refreshSegmentList();
    }
}

bool Phases::refreshSegmentList()
{
    TurnCaption = number(CurrentTurn);
    SegmentCaption = number(CurrentPhase);
    host().captionsChanged();

    const int s = CurrentPhase;
    QList<ActingOrder::Entry> entries;
    for (int row = 0; row < Rows.size(); ++row) {
        const TrackerRow current = Rows.at(row);
        const QString name = current.name();
        if (current.isHeaderRow() || name.isEmpty())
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
                Rows[row].setState(TrackerRow::NormalState);
        } else if (kindIs("Haymaker")) {
            const bool lands = modifier.contains(QLatin1String("Lands"), CI);
            entries.append({lands ? ActingOrder::HaymakerLands : dex, noted + modifier, QStringLiteral("Haymaker")});
            if (lands)
                Rows[row].setState(TrackerRow::NormalState);
        } else {
            entries.append({dex, name, QString()});
        }
    }

    showDueReminders();

    ActingOrder::sortByDex(entries);
    const QList<int> order =
        ActingOrder::keptOrder(entries, orderKey(), SortPattern, SortPatternMaster, globalModule().Roll.get());
    SegmentList = ActingOrder::rows(entries, order, &SegmentListWidths);
    host().segmentListChanged();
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

// ------------------------------------------------------- the state events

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
    const QString prefix = name + QLatin1String("Turn:");
    for (qsizetype i = KeyHolder.size() - 1; i >= 0; --i) {
        const QString key = KeyHolder.at(i);
        if (!key.startsWith(prefix, CI))
            continue;
        modifiers().remove(key);
        KeyHolder.removeAt(i);
    }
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
        if (!modifiers().hasKey(key))
            modifiers().insert(key, QStringLiteral("Knocked Out: Recover Every Minute"));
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
    host().openCharacterActions(view);
}

// ------------------------------------------- reminders, bleeding, recovery

void Phases::TimedNotes(const QString &, int) {}

void Phases::TimedOff(int) {}

void Phases::TimedMessageShow(const QString &, const QString &, int) {}

QString Phases::TimedBleeding()
{
    return {};
}

void Phases::Recovering(const QString &, int) {}

} // namespace brevicor
