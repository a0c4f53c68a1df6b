#include "phase/Phases.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "core/WholeNumber.h"
#include "phase/ActingOrder.h"
#include "phase/KnockoutBand.h"
#include "phase/PhasesHost.h"
#include "phase/ReminderRecord.h"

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
    // There is no dialog to enter a reminder in.
    std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &) override { return std::nullopt; }
    void closeTimedReminder() override {}
    Prompts::Button askDueReminder(const DueReminderView &view) override
    {
        return prompts().messageDialog(view.dialog);
    }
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

void Phases::writeCells(int row, const QList<std::pair<int, QString>> &cells)
{
    if (!isRow(row))
        return;
    const TrackerRow before = Rows.at(row);
    for (const auto &[cell, text] : cells)
        Rows[row].setCell(cell, text);
    announceRow(row, before);
}

void Phases::writeState(int row, const QString &state)
{
    writeCells(row, {{TrackerRow::State, state}});
}

void Phases::announceRow(int row, const TrackerRow &before)
{
    if (!isRow(row))
        return;
    RowsChange change;
    change.row = row;
    for (int cell = 0; cell < TrackerRow::CellCount; ++cell)
        if (Rows.at(row).cell(cell) != before.cell(cell))
            change.cells.append(cell);
    if (!change.cells.isEmpty())
        hostCall()->rowsChanged(change);
}

void Phases::announceWholeList()
{
    RowsChange change;
    change.wholeList = true;
    hostCall()->rowsChanged(change);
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
            writeState(row, TrackerRow::NormalState);
        } else if (modifier.contains(QLatin1String("Abort"), CI)) {
            writeState(row, TrackerRow::NormalState);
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

// ----------------------------------------------------------- who acts now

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
        if (current.markerEqualsHeader() || name.isEmpty())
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
    hostCall()->openCharacterActions(view);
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
    announceWholeList();
}

void Phases::insertRow(int row, const TrackerRow &tracker)
{
    row = std::clamp(row, 0, int(Rows.size()));
    Rows.insert(row, tracker);
    for (int &old : MinuteRecovery)
        if (old >= row)
            ++old;
    announceWholeList();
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
            if (mayRecover)
                recoveryStep(index);
        }
        return;
    }
    // A header titled like a character shares its phase keys; it has no
    // STUN or END to give back.
    if (globalModule().prefAutomaticRecovery && isRow(row) && Rows.at(row).isCharacterRow())
        recoveryStep(row);
}

void Phases::recoveryStep(int row)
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
    const KnockoutBand band = KnockoutBand::forStun(stun);
    ResetPhaseEvents(tracker.name());
    // The state cell is written after KnockedOut, so the keys it builds are
    // still recorded for a later reset.
    if (band.knockedOut())
        KnockedOut(row, band.kindWord, 0, 0);
    writeState(row, band.stateText);
    WhoGoes();
}

// ----------------------------------------------------- timed reminders

void Phases::TimedNotes(const QString &name, int row)
{
    TimedListNumber = row;
    TimedReminderView view;
    view.name = name;
    view.row = row;
    // Built whole rather than by replacing a marker in a designed text, so a
    // name that holds such a marker is shown as it is.
    view.title = QLatin1String("Timed Reminder For") + QLatin1Char('\n') + name;
    view.segment = CurrentPhase;
    view.turn = CurrentTurn;
    view.turnCaption = TurnCaption;
    view.segmentCaption = SegmentCaption;
    if (const auto entry = hostCall()->openTimedReminder(view))
        saveTimedReminder(row, *entry);
}

QString Phases::saveTimedReminder(int row, const TimedReminderEntry &entry)
{
    if (!isRow(row))
        return {};
    TimedListNumber = row;
    const QString id = freeReminderId();
    TimeFreq = entry.frequency;
    setOtherPick(entry.pickedSegment, entry.pickedTurn);
    TimedOff(row);
    const QString text = QLatin1String("Message Reminder For ") + Rows.at(row).name() + QLatin1Char('\n') +
                         QLatin1String("Set Turn ") + TurnCaption + QLatin1String(" -- Segment ") + SegmentCaption +
                         QLatin1Char('\n') + entry.reason;
    reminders().insert(id, ReminderRecord(TimeFreq, NewTurn, NewSegment, text).toString());
    writeCells(row, {{TrackerRow::Reminders, Rows.at(row).cell(TrackerRow::Reminders) + QLatin1Char(':') + id}});
    WhoGoes();
    return id;
}

bool Phases::reminderIdTaken(const QString &id) const
{
    if (reminders().hasKey(id))
        return true;
    // A row may still list an id whose record is gone; a new reminder under
    // it would be deleted along with that stale entry.
    for (const TrackerRow &tracker : Rows)
        if (ReminderRecord::cellListsId(tracker.cell(TrackerRow::Reminders), id))
            return true;
    return false;
}

QString Phases::freeReminderId() const
{
    // Two reminders saved within the same tick would share an id and the
    // second would overwrite the first: the tick is moved on until free.
    qint64 ticks = globalModule().ticks.now();
    QString id = TextFile::decimalText(double(ticks) / 30.0);
    while (reminderIdTaken(id))
        id = TextFile::decimalText(double(++ticks) / 30.0);
    return id;
}

void Phases::setOtherPick(int segment, int turn)
{
    m_otherSegment = segment;
    m_otherTurn = turn;
}

void Phases::TimedOff(int row)
{
    const int c = CurrentPhase;
    const int t = CurrentTurn;
    auto is = [this](const char *word) { return TimeFreq.compare(QLatin1String(word), CI) == 0; };
    SegmentTime due{NewSegment, NewTurn};
    if (is("Segment")) {
        due = now().following();
    } else if (is("Phase")) {
        // A row that never acts has no next phase; like the segment list,
        // which lists such a row in every segment, take the next segment.
        std::optional<SegmentTime> next;
        if (isRow(row))
            next = Rows.at(row).nextActingSegment(now().following());
        due = next.value_or(now().following());
    } else if (is("Phase 12")) {
        due = {12, c == 12 ? t + 1 : t};
    } else if (is("Turn")) {
        due = {c, t + 1};
    } else if (is("Minute")) {
        due = {c, t + 5};
    } else if (is("5 Minutes")) {
        due = {c, t + 25};
    } else if (is("Segment 1") || is("Bleeding")) {
        due = {1, t + 1};
    } else if (is("Other...")) {
        due = {m_otherSegment, m_otherTurn};
    }
    NewSegment = due.segment;
    NewTurn = due.turn;
}

void Phases::TimedMessageShow(const QString &record, const QString &id, int row)
{
    try {
        const ReminderRecord reminder = ReminderRecord::parse(record);
        DueReminderView view;
        view.id = id;
        view.row = row;
        view.frequency = reminder.frequency;
        view.dialog.icon = Prompts::Icon::Note;
        view.dialog.message = reminder.text;
        if (reminder.isOneOff()) {
            view.dialog.actionCaption = QStringLiteral("OK");
        } else {
            view.dialog.actionCaption = QStringLiteral("Continue With Reminder");
            view.dialog.cancelCaption = QStringLiteral("Delete Reminder");
        }
        if (reminder.isBleeding()) {
            view.dialog.message += QLatin1String("\n\n");
            if (globalModule().prefCalculateBleedingDamage)
                view.dialog.message += TimedBleeding();
        }

        const Prompts::Button answer = hostCall()->askDueReminder(view);
        if (!reminder.isOneOff() && answer == Prompts::Button::Action) {
            TimeFreq = reminder.frequency;
            TimedOff(row);
            reminders().insert(id, ReminderRecord(reminder.frequency, NewTurn, NewSegment, reminder.text).toString());
            return;
        }
        if (isRow(row))
            writeCells(row, {{TrackerRow::Reminders,
                              ReminderRecord::cellWithoutId(Rows.at(row).cell(TrackerRow::Reminders), id)}});
        reminders().remove(id);
    } catch (const NilObjectError &) {
        hostCall()->closeTimedReminder();
    }
}

QString Phases::TimedBleeding()
{
    struct Band
    {
        const char *label;
        int stillAbove;
    };
    static constexpr Band bands[] = {
        {"Body Loss 1-5: ", 1},    {"Body Loss 6-10: ", 5},   {"Body Loss 11-15: ", 9},
        {"Body Loss 16-20: ", 13}, {"Body Loss 21-25: ", 16}, {"Body Loss 26+: ", 20},
    };
    Dice *roll = globalModule().Roll.get();
    if (!roll)
        throw NilObjectError("Roll has not been created");

    QString out = QStringLiteral("Bleeding Output\n");
    int dice = 0;
    for (const Band &band : bands) {
        ++dice;
        int total = 0;
        bool six = false;
        for (int i = 0; i < dice; ++i) {
            const int face = roll->Rolld6(1);
            total += face;
            six = six || face == 6;
        }
        out += QLatin1String(band.label) + QString::number(total) + QLatin1String(" Stun ") +
               QLatin1String(six ? "1 Body " : "0 Body ") +
               QLatin1String(total > band.stillAbove ? " ** Still Bleeding **" : " ** Stopped **") + QLatin1Char('\n');
    }
    return out;
}

} // namespace brevicor
