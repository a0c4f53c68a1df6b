#pragma once

#include "phase/PhasesHost.h"
#include "phasepage/PhaseTrackerPageControls.h"
#include "widgets/ListBox.h"
#include "widgets/PageContext.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <array>

class QKeyEvent;
class QLabel;

namespace brevicor {

class EditField;
class Phases;
class PictureButton;
class TrackerRow;

// The Phase Tracker page's behaviour: the segment list, the character list
// and its detail fields, the turn and segment fields and the three buttons.
//
// The combat itself (rows, dictionaries, clock) belongs to the engine,
// globalModule().PT, whose host this page is. The character list PTList is a
// mirror of the engine's tracker rows: every cell the page changes goes
// through an engine operation, and every cell the engine changes comes back
// through rowsChanged, so the two never disagree. The list holds the
// selection.
//
// The behaviour is split by concern over several sources: this class's own
// file (the host, navigation, the buttons and the resets),
// PhaseTrackerPageSegmentList.cpp, PhaseTrackerPageCharacters.cpp (the
// character list and its detail fields), PhaseTrackerPageClock.cpp (the turn
// and segment fields) and PhaseTrackerPageEditing.cpp (the stat and notes
// edits).
class PhaseTrackerPage : public QObject, public PhasesHost
{
    Q_OBJECT

public:
    // Builds the page's controls on `pageWidget`.
    PhaseTrackerPage(QWidget *pageWidget, PageContext context, QObject *parent = nullptr);
    ~PhaseTrackerPage() override;

    // The page's controls: code outside the page reaches them only here.
    PhaseTrackerPageControls &controls() { return m_controls; }
    const PhaseTrackerPageControls &controls() const { return m_controls; }

    // Entry points the menus and other windows call through Main.
    // The combat record of the tracker as it stands, every line ended.
    QString SavePTCombat();
    // Commits the open fields, clears the selection, ends the current
    // segment and moves the clock by PhaseMovement.
    void NextPhase();
    // Asks for a combat record and loads it, after offering an unsaved
    // combat for saving.
    void LoadPTCombat();
    // Asks, then puts every character back to its starting values and the
    // clock back to segment 12 of turn 0.
    void ResetAllCharacters();
    // Asks, then puts the selected character back to its starting values.
    void resetSelectedCharacter();
    // False while the page cannot produce its combat record, so nothing
    // saves an empty file in its place.
    bool canSaveCombat() const;

    // What the menus read and change.
    int rowCount() const;
    int selectedRow() const; // the chosen character's row, -1 when none
    QString name(int row) const;
    void removeRow(int row);
    // The engine's rows put in the character list after a change made
    // elsewhere (the control panel's Load List, a combat loaded), without a
    // selection.
    void showEngineRows();
    // A page built after the engine has worked: rows, captions and, when
    // there is one, the segment list, as the engine holds them.
    void showEngineState();
    // Rows are painted again in the display colours of the moment (the
    // segment list's states, the character list's group titles), not
    // recomputed.
    void repaintDisplayColours();

    // The page's memory of the user's clicks.
    // The tracker row chosen last; kept when the selection is cleared.
    int PTListIndex = 0;
    // Tick count of the click that may begin a double click on the selected
    // character, 0 for none.
    qint64 firsttick = 0;
    // The segment-list row of the last plain click on an entry, -1 for none.
    int PTDoubleClick = -1;

    // PhasesHost.
    void rowsChanged(const RowsChange &change) override;
    void combatChanged() override;
    void showMessage(const QString &message) override;
    void captionsChanged() override;
    void segmentListChanged() override;
    void openCharacterActions(const CharacterActionsView &view) override;
    std::optional<TimedReminderEntry> openTimedReminder(const TimedReminderView &view) override;
    void closeTimedReminder() override;
    Prompts::Button askDueReminder(const DueReminderView &view) override;

    // Control handlers.
    bool PTPhases_CellClick(const ListBox::Click &click);
    bool PTPhases_CellTextPaint(int row, int column, ListBox::CellPaint &paint);
    // What a segment-list row shows in its text column: its whole text when
    // it fits, else the name shortened from its end, the state after it
    // always whole.
    QString shownSegmentText(int row) const;
    bool PTPhases_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool PTList_CellTextPaint(int row, int column, ListBox::CellPaint &paint);
    bool PTList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool PTList_CellClick(const ListBox::Click &click);
    void PTList_Change();
    // A row of the character list that holds a character, neither a group
    // title nor a spacer: the only rows the user may select.
    static bool isCharacterRow(int row);
    void PTNotesField_LostFocus();
    // What is being typed goes into the row before a save or a question
    // about unsaved work: an open stat or clock field, and the notes field
    // when it has the focus.
    void commitEditing();
    bool PTNotesField_KeyDown(QKeyEvent *event);
    void PTEditField_GotFocus(int index);
    void PTEditField_LostFocus(int index);
    bool PTEditField_KeyDown(int index, QKeyEvent *event);
    bool PTStaticField_MouseDown(int index);
    void PTStaticField_MouseUp(int index);
    void PTPhaseEdit_GotFocus(int index);
    void PTPhaseEdit_LostFocus(int index);
    bool PTPhaseEdit_KeyDown(int index, QKeyEvent *event);
    bool PTPhaseStatic_MouseDown(int index);
    void PTPhaseStatic_MouseUp(int index);
    void PTPhaseStatic_MouseEnter(int index);
    void PTPhaseStatic_MouseExit(int index);
    bool PhaseTrackerLast_MouseDown();
    void PhaseTrackerLast_MouseUp();
    void PhaseTrackerLast_MouseEnter();
    void PhaseTrackerLast_MouseExit();
    bool PhaseTrackerNext_MouseDown();
    void PhaseTrackerNext_MouseUp();
    void PhaseTrackerNext_MouseEnter();
    void PhaseTrackerNext_MouseExit();
    bool PTMiddle_MouseDown();
    void PTMiddle_MouseUp();
    void PTMiddle_MouseEnter();
    void PTMiddle_MouseExit();

    static const QString SegmentRangeMessage;
    // The question before unsaved combat would go (a load, the quit).
    static const QString SaveCombatQuestion;
    // What the user may type or paste into a stat edit field of that index,
    // and into the turn and segment fields.
    static QString acceptedStatCharacters(int index);
    static QString acceptedClockCharacters();

signals:
    // The engine asked for the Character Actions or Timed Reminder dialog
    // for this character; the dialog is open when these are emitted.
    void characterActionsRequested(const brevicor::CharacterActionsView &view);
    void timedReminderRequested(const brevicor::TimedReminderView &view);

private:
    // The engine, absent before the main window's start-up.
    static Phases *engine();
    // The engine's row, or null when there is none of that number.
    static const TrackerRow *trackerRow(int row);
    // The combat saved through the save dialog, proposing the file it came
    // from; true when it was written.
    bool saveCombat();
    // What is being typed goes in; then, when the combat holds unsaved
    // changes, its save question. False on Cancel and when the save was
    // cancelled or failed: the load that asked stops.
    bool offerUnsavedCombat();

    // Navigation and hover (PhaseTrackerPage.cpp).
    void stepSegment(int movement);
    void openControlPanel();
    void hoverButton(PictureButton *button, const QPixmap &hover, const QPixmap &words);
    void leaveButton(PictureButton *button, const QPixmap &rest);
    bool confirmReset(const QString &message, const QString &explanation);
    // Focus to the window itself: an open field commits first.
    void takeFocus();
    void commitOpenFields();

    // The segment list's text column with the engine's widths, widened
    // where a state would not fit beside the shortest name
    // (PhaseTrackerPageSegmentList.cpp).
    void showTextColumn(const QString &widths);

    // The character list and its detail fields (PhaseTrackerPageCharacters.cpp).
    void mirrorAllRows();
    void mirrorCells(int row, const QList<int> &cells);
    // The detail fields with nothing chosen: captions "---", labels off.
    void showNoCharacter();
    // No character chosen, and no click of a double click pending in the
    // segment list: what the user chose belonged to rows that went.
    void dropSelection();
    // The detail fields filled from a character row.
    void showCharacter(int row);
    // The same for a row the engine changed while it was selected: captions
    // and notes, but no field the user is typing in.
    void showDetails(int row);
    void showStatCaptions(int row);
    void showNotes(int row);

    // The value fields that open in place of a caption, the stats' and the
    // clock's (PhaseTrackerPageEditing.cpp).
    // Return and Enter end the edit; of the other keys a field takes the
    // moving keys, Backspace and its accepted characters.
    static bool endsEdit(const QKeyEvent *event);
    static bool refusedKey(const QKeyEvent *event, const QString &accepted);
    // Hides the caption and shows the field in its place with the caption's
    // text, with the focus.
    static void openInPlace(QLabel *caption, EditField *edit);
    static void selectAllOnFocus(EditField *edit);

    // The stat and notes edits (PhaseTrackerPageEditing.cpp).
    void commitStat(int index);
    bool validStatIndex(int index) const;

    // The turn and segment fields (PhaseTrackerPageClock.cpp).
    void commitClockField(int index);

    PhaseTrackerPageControls m_controls;
    PageContext m_context;
    // Which stat and clock edit fields are open; a commit closes one, so the
    // focus loss that follows its hiding finds nothing left to commit.
    std::array<bool, 11> m_statOpen{};
    std::array<bool, 2> m_clockOpen{};
};

} // namespace brevicor
