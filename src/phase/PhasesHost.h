#pragma once

#include "core/Prompts.h"

#include <QList>
#include <QString>

#include <optional>

namespace brevicor {

// What the Character Actions dialog shows when it opens for a character.
struct CharacterActionsView
{
    QString name;
    int row = 0;         // the tracker row the dialog works on
    QString title;       // name + line end + "Action For Phase " + segment
    QString oldStatus;   // the state cell before its first "::"
    QString status;      // the same text, the label the dialog then changes
    int selectedRow = 0; // the Character Actions list row to preselect
};

// What the Timed Reminder dialog shows when it opens for a character.
struct TimedReminderView
{
    QString name;
    int row = 0;            // the tracker row the reminder is for
    QString title;          // "Timed Reminder For" + line end + name
    int segment = 12;       // the clock when the dialog opened: the "Other..."
    int turn = 0;           // pickers start at the segment after it
    QString turnCaption;    // the page's turn caption, written into the record
    QString segmentCaption; // the page's segment caption
};

// What the user entered in the Timed Reminder dialog before Save.
struct TimedReminderEntry
{
    QString frequency; // the chosen frequency word ("Phase", ..., "Other...")
    QString reason;    // the reminder's text, line breaks and ":" included
    // The segment and turn the "Other..." pickers show; read only for that
    // frequency. The pickers' designed values are segment 12 of turn 1.
    int pickedSegment = 12;
    int pickedTurn = 1;
};

// A timed reminder that has fallen due.
struct DueReminderView
{
    QString id;        // its reminder id
    int row = 0;       // the tracker row whose cell 23 lists it
    QString frequency; // the record's frequency word
    // The note-icon dialog: the reminder text (for "Bleeding" two line ends
    // and the bleeding table after it); "Continue With Reminder" as the
    // action and "Delete Reminder" as the cancel button, or "OK" alone for
    // "Other...".
    Prompts::MessageDialog dialog;
};

// Tracker row cells the engine wrote, so a page that shows the rows can
// keep its list in step.
struct RowsChange
{
    // Rows were replaced, inserted or removed, or many rows changed at once
    // (a loaded combat record, a reset of all characters): read them all.
    bool wholeList = false;
    // Otherwise one row and the cells of it that now hold other text.
    int row = -1;
    QList<int> cells;
};

// The engine's way to the page while it works. The Phase Tracker page
// implements it; tests script it. Everything that waits for the user goes
// through here, so an engine step can be run without windows.
//
// These calls arrive in the middle of engine operations (a refresh, a
// segment step, a recovery), with the engine's model half way through its
// change. A callback may read the engine and show what it reads, but it must
// not call Phases::WhoGoes, directly or through another engine operation:
// the refresh under way would go on from a model changed beneath it. Debug
// builds stop with an assertion when a callback does. What a dialog decides
// later (Character Actions, a Timed Reminder shown without waiting) is
// applied after the callback has returned.
class PhasesHost
{
public:
    virtual ~PhasesHost() = default;

    // The engine wrote cells of the tracker rows on its own: state cells at
    // the end of a segment or in a refresh, STUN, END and state cells in a
    // recovery, reminder ids when a reminder is saved or deleted; or, for
    // the operations the page asks for, whatever cells those changed.
    virtual void rowsChanged(const RowsChange &) {}

    // The combat no longer stands as it did: a cell, a phase modifier, a
    // reminder record or the clock changed, whoever asked for it. Comes
    // with rowsChanged for cell changes and on its own for the others. Not
    // for the OCV and DCV filled from DEX when a character is first shown:
    // those follow from the row, saved or not.
    virtual void combatChanged() {}

    // A plain message box shown in the middle of an engine step ("Post 12
    // Recovery"); returns once the user has dismissed it.
    virtual void showMessage(const QString &message) = 0;

    // The turn and segment captions were set; the segment list still holds
    // its previous rows (due reminders show before it is refilled).
    virtual void captionsChanged() = 0;
    // The segment list rows and column widths were rebuilt.
    virtual void segmentListChanged() = 0;

    // Opens the Character Actions dialog and returns at once; the dialog
    // applies the chosen state itself.
    virtual void openCharacterActions(const CharacterActionsView &view) = 0;

    // Opens the Timed Reminder dialog. A page that waits for it returns the
    // user's entries on Save (the engine then stores the reminder) or nothing
    // on Cancel. A page that shows it without waiting returns nothing at once
    // and calls Phases::saveTimedReminder from the dialog's Save.
    virtual std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &view) = 0;
    // Closes the Timed Reminder dialog when one is open.
    virtual void closeTimedReminder() = 0;

    // Shows a due reminder and waits: Action is "Continue With Reminder" (or
    // "OK" of an "Other..." reminder), Cancel is "Delete Reminder". An
    // "Other..." reminder is removed whatever the answer.
    virtual Prompts::Button askDueReminder(const DueReminderView &view) = 0;
};

} // namespace brevicor
