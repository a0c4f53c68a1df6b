#pragma once

#include "phase/Phases.h"
#include "phase/PhasesHost.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

namespace brevicor::test {

// A page stand-in: remembers what the engine asked and announced.
class ScriptedHost : public PhasesHost
{
public:
    void showMessage(const QString &message) override
    {
        messages.append(message);
        if (onMessage)
            onMessage(message);
    }
    void rowsChanged(const RowsChange &change) override
    {
        rowChanges.append(change);
        if (onRowsChanged)
            onRowsChanged(change);
    }
    void combatChanged() override { ++combatChanges; }
    void captionsChanged() override { ++captionUpdates; }
    void segmentListChanged() override { ++listUpdates; }
    void openCharacterActions(const CharacterActionsView &view) override { characterActions.append(view); }
    std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &view) override;
    void closeTimedReminder() override { ++reminderWindowCloses; }
    // Answers from dueAnswers; a reminder nobody queued an answer for fails
    // the test with its text.
    Prompts::Button askDueReminder(const DueReminderView &view) override;

    QStringList messages;
    std::function<void(const QString &)> onMessage;
    QList<RowsChange> rowChanges;
    std::function<void(const RowsChange &)> onRowsChanged;
    int combatChanges = 0;
    int captionUpdates = 0;
    int listUpdates = 0;
    QList<CharacterActionsView> characterActions;
    // The Timed Reminder dialog: what it showed, and what the user does in
    // it (nothing queued: Cancel).
    QList<TimedReminderView> reminderWindows;
    QList<std::optional<TimedReminderEntry>> reminderEntries;
    int reminderWindowCloses = 0;
    // Due reminders: what they showed and the buttons the user presses.
    QList<DueReminderView> dueReminders;
    QList<Prompts::Button> dueAnswers;
    std::function<void(const DueReminderView &)> onDueReminder;
};

// The engine with its later-issue seams watched.
class RecordingPhases : public Phases
{
public:
    struct Call
    {
        QString what; // "mode:row" or "id:row"
        int segment;
        int turn;
    };

    void Recovering(const QString &mode, int row) override
    {
        recoveries.append({mode + QLatin1Char(':') + QString::number(row), CurrentPhase, CurrentTurn});
        if (onRecovering)
            onRecovering(mode, row);
        if (realRecovering)
            Phases::Recovering(mode, row);
    }
    void TimedMessageShow(const QString &record, const QString &id, int row) override
    {
        reminders.append({id + QLatin1Char(':') + QString::number(row), CurrentPhase, CurrentTurn});
        shownRecords.append(record);
        if (onReminder)
            onReminder(id, row);
        if (realReminders)
            Phases::TimedMessageShow(record, id, row);
    }
    // Also run the engine's own recovery and reminder dialog, not only watch.
    bool realRecovering = false;
    bool realReminders = false;

    QStringList recoveryCalls() const
    {
        QStringList out;
        for (const Call &c : recoveries)
            out.append(c.what);
        return out;
    }
    QStringList reminderCalls() const
    {
        QStringList out;
        for (const Call &c : reminders)
            out.append(c.what);
        return out;
    }

    QList<Call> recoveries;
    QList<Call> reminders;
    QStringList shownRecords;
    std::function<void(const QString &, int)> onRecovering;
    std::function<void(const QString &, int)> onReminder;
};

// A character row as the control panel's Load List writes it.
TrackerRow character(const QString &name, int dex, int spd, const QString &state = TrackerRow::NormalState);
// A row whose twelve flags are given as "o"/"x" letters, e.g. "xxoxxoxxoxxo".
TrackerRow characterWithFlags(const QString &name, int dex, const QString &flags,
                              const QString &state = TrackerRow::NormalState);
TrackerRow headerRow(const QString &title);
// Each row as its name and the cells given, one blank between: with the
// DEX cell alone "Thug 20:20".
QStringList trackerLines(const QList<TrackerRow> &rows, const QList<int> &cells = {TrackerRow::Dex});

// The running test's shared state made as start-up and the first refresh
// tick make it, with a RecordingPhases in PT and a scripted host installed.
class PhaseTest : public testing::Test
{
protected:
    void SetUp() override;

    RecordingPhases &pt() { return *m_pt; }
    CIDictionary<QString> &modifiers();
    CIDictionary<QString> &reminders();
    // Queue the raw values the next draws of the dice return.
    void scriptDraws(const QList<double> &values);
    int drawsTaken() const;
    void setClock(int segment, int turn);

    // The segment list as "text|status|tag" lines, for compact checks.
    QStringList listed() const;
    // Column 0 of the entry rows only.
    QStringList entryTexts() const;
    // The modifiers as "key=value", in insertion order.
    QStringList modifierLines();

    ScriptedHost host;

private:
    RecordingPhases *m_pt = nullptr;
};

} // namespace brevicor::test
