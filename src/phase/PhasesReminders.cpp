// Timed reminders: scheduling, saving and showing them when due.

#include "phase/Phases.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "phase/PhasesHost.h"
#include "phase/PhasesInternal.h"
#include "phase/ReminderRecord.h"

namespace brevicor {

using namespace phasesinternal;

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
    announceCombatChanged();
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
            // Only the button deletes: Escape and the close box keep the
            // reminder, as Continue does.
            view.dialog.alternateCaption = QStringLiteral("Delete Reminder");
            view.dialog.wayOut = Prompts::Button::Action;
        }
        if (reminder.isBleeding()) {
            view.dialog.message += QLatin1String("\n\n");
            if (globalModule().prefCalculateBleedingDamage)
                view.dialog.message += TimedBleeding();
        }

        const Prompts::Button answer = hostCall()->askDueReminder(view);
        if (!reminder.isOneOff() && answer != Prompts::Button::Alternate) {
            TimeFreq = reminder.frequency;
            TimedOff(row);
            reminders().insert(id, ReminderRecord(reminder.frequency, NewTurn, NewSegment, reminder.text).toString());
            announceCombatChanged();
            return;
        }
        if (isRow(row))
            writeCells(row, {{TrackerRow::Reminders,
                              ReminderRecord::cellWithoutId(Rows.at(row).cell(TrackerRow::Reminders), id)}});
        reminders().remove(id);
        announceCombatChanged();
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
