#pragma once

#include "core/CIDictionary.h"
#include "phase/SegmentListRow.h"
#include "phase/SegmentTime.h"
#include "phase/TrackerRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace brevicor {

class PhasesHost;
struct TimedReminderEntry;

// The phase tracker engine: the combat clock of turns of 12 segments, who
// acts in the current segment and in which order, and the character state
// events recorded as phase modifiers in PHASEMODIFIERS.
//
// The engine owns the combat model (the tracker rows, the clock and its
// records) and builds what the Phase Tracker page shows (the segment list
// rows, their column widths, the turn and segment captions). The page mirrors
// those and passes user actions back; where the engine must wait for the
// user it goes through the installed PhasesHost.
class Phases
{
public:
    Phases();
    virtual ~Phases();
    Phases(const Phases &) = delete;
    Phases &operator=(const Phases &) = delete;

    // --- The clock and the engine's records.
    int CurrentPhase = 12; // current segment, 1..12
    int CurrentTurn = 0;   // turn 0 is the turn before combat and has only segment 12
    QStringList KeyHolder; // phase keys recorded by SetKey, for ResetPhaseEvents
    QString TimeFreq;      // frequency word of the reminder being scheduled
    int NewSegment = 0;    // due time computed by TimedOff
    int NewTurn = 0;
    int TimedListNumber = 0;                 // tracker row a dialog works on
    QList<int> MinuteRecovery;               // rows whose minute recovery came due
    CIDictionary<QString> SortPattern;       // order key -> kept order
    CIDictionary<QString> SortPatternMaster; // order key -> group-size signature
    // Made by the main window's first refresh tick; the engine keeps it for
    // the page and does not use it itself.
    std::unique_ptr<CIDictionary<QString>> MovementHolder;

    // --- The combat model: one tracker row per character, group title or
    // spacer, in list order. Row numbers name characters in every operation.
    QList<TrackerRow> Rows;

    // What the last Load List of a control panel put into the fight: its
    // list file, and for each list row then loaded (titles too) the row's
    // number in the list and the tracker row it became, -1 once gone. The
    // panel keeps the list numbers current through its own changes; the
    // tracker numbers follow the rows here. Any other whole new list of rows
    // (a loaded combat record) forgets them, and `generation` then changes,
    // so a panel can tell its numbers are for a fight no longer here.
    struct PanelLoad
    {
        QString filePath;
        QList<int> panelRows;
        QList<int> trackerRows;
        int generation = 0;
        // The list those panel numbers count in, as the panel last held it,
        // in the lines of its list file, so that a panel opened on the file
        // as changed since finds the rows by what they hold.
        QStringList panelLines;
    };
    PanelLoad LastPanelLoad;

    // --- What the page shows, rebuilt by WhoGoes.
    QList<SegmentListRow> SegmentList;
    QString SegmentListWidths = QStringLiteral("100%"); // column-widths text of the segment list
    QString TurnCaption = QStringLiteral("0");          // PTPhaseStatic(0)
    QString SegmentCaption = QStringLiteral("12");      // PTPhaseStatic(1)

    // Not owned; null falls back to asking through prompts() and showing
    // nothing else.
    void setHost(PhasesHost *host) { m_host = host; }
    PhasesHost &host() const;

    SegmentTime now() const { return {CurrentPhase, CurrentTurn}; }
    // The way a step or an edit sets the clock, so that a move counts as a
    // change to the combat (a load sets it directly: a load is no change).
    void setClock(SegmentTime at);

    // Changes to the list of rows that keep the engine's row numbers
    // (MinuteRecovery) pointing at the characters they were recorded for.
    // replaceRows puts a whole new list in place (the control panel's Load
    // List, a loaded combat record); carriedFrom[i] is the old row that new
    // row i carries on, -1 (or missing) for a row that is new. Recorded rows
    // that are not carried on are dropped. Each tells the host that the
    // whole list changed.
    void replaceRows(const QList<TrackerRow> &rows, const QList<int> &carriedFrom = {});
    void removeRow(int row);
    void insertRow(int row, const TrackerRow &tracker);

    // Ends the current segment (its recoveries, minute markers and aborts)
    // and steps the clock by PhaseMovement, with the Post 12 step after
    // segment 12. Does not refresh the segment list.
    void NewPhase();
    // name + "Turn:" + turn + "Phase:" + segment; recorded in KeyHolder
    // unless the row's state cell is "Normal::0".
    QString SetKey(const QString &name, int segment, int turn, int row);
    // Rebuilds the captions and the segment list from the rows and phase
    // modifiers; carries knock-out and no-recovery chains on; shows due
    // reminders; skips empty segments when "Show Only Action Phases" is on.
    void WhoGoes();

    // The state events: each writes phase modifiers only; the caller writes
    // the state cell and runs WhoGoes. A row number naming no row does
    // nothing.
    void Stunned(int row, const QString &status);
    // Removes the recorded phase keys of the character, from KeyHolder and
    // PHASEMODIFIERS; the list form does so for many characters in one
    // pass over the keys.
    void ResetPhaseEvents(const QString &name);
    void ResetPhaseEvents(const QStringList &names);
    void KnockedOut(int row, const QString &kind, int segment, int turn);
    void Abort(int row);
    void Hold(int row, const QString &kind);
    void Haymaker(int row);
    void CharacterActions(const QString &name, int row);
    void Recovery(int row);
    void NoRecovery(int row, int segment, int turn);

    // Timed reminders. TimedNotes opens the Timed Reminder dialog through the
    // host and stores what it returns; saveTimedReminder is that dialog's
    // Save (for a page that does not wait for the dialog). It returns the new
    // reminder id, empty when the row does not exist.
    void TimedNotes(const QString &name, int row);
    QString saveTimedReminder(int row, const TimedReminderEntry &entry);
    // Sets NewSegment and NewTurn from TimeFreq and the clock; a word outside
    // the known frequencies leaves them as they were.
    void TimedOff(int row);
    // The segment and turn that "Other..." gives to TimedOff.
    void setOtherPick(int segment, int turn);
    // Shows a due reminder through the host and continues or deletes it.
    virtual void TimedMessageShow(const QString &record, const QString &id, int row);
    // "Bleeding Output" and one line per band of BODY lost, freshly rolled.
    QString TimedBleeding();

    // Gives back REC in STUN and END (never above the starting values) and
    // re-grades a knocked-out character: mode "NewPhase" for every character
    // who may recover at a Post 12, any other mode ("Person") for one row
    // when automatic recovery is on.
    virtual void Recovering(const QString &mode, int row);

    // --- What the Phase Tracker page asks of the engine. Unless said
    // otherwise each ends with WhoGoes, as every such change does on the
    // page, and a row number naming no row does nothing.

    // The contextual click on a character listed without a note: marks it
    // as having moved in this segment. The state cell becomes
    // "Normal::0::Moved" first, so that SetKey records the key, then "Moved:"
    // is stored under the character's key of the current segment.
    void markMoved(int row);
    // The contextual click on a character listed with a note: its recorded
    // phase modifiers go and its state cell becomes "Normal::0".
    void clearPhaseEvents(int row);
    // The Character Actions dialog's OK: the state cell becomes `status` +
    // "::" + `listRow` (the dialog's list row), the character's recorded
    // phase modifiers go, and the state's own modifiers are scheduled from
    // the current segment. A character marked as having moved who is
    // confirmed as "Normal" keeps the mark and its modifiers.
    void applyCharacterAction(int row, const QString &status, int listRow);

    // Grades a character row by its current STUN against the knock-out
    // thresholds of the preferences and schedules the knock-out; wakes a
    // knocked-out character above the first threshold; leaves every other
    // state alone. Header and spacer rows are passed over. No refresh: the
    // callers decide.
    void CheckKnockOut(int row);
    // CheckKnockOut for every row, first to last (the Preferences window's
    // Save). No refresh either.
    void checkKnockOuts();

    // A character row back to its starting values, without its events and
    // reminder ids; the clock and the kept orders stay.
    void resetCharacter(int row);
    // Every row except those whose cell 1 is "Header" and those without a
    // name, then the clock back to segment 12 of turn 0 and the kept orders
    // emptied, so that ties are drawn anew.
    void resetAllCharacters();

    // Commits an edit of the stat caption `caption` (1..6 DEX, SPD, STUN,
    // END, BODY, REC; 9 OCV, 10 DCV) with the text typed: only the current
    // part of the cell changes. SPD is held to 1..12 ("---" stays and clears
    // the flags) and rewrites the segment flags; DEX sets OCV and DCV whole;
    // STUN with automatic knock-out makes END follow at or below the first
    // threshold and runs CheckKnockOut. Returns the text the caption shows.
    QString commitStatEdit(int row, int caption, const QString &text);
    // The current notes as the notes field holds them; the starting notes
    // stay. No refresh: the segment list does not show notes.
    void setCurrentNotes(int row, const QString &notes);
    // OCV and DCV from the current DEX when either cell is still empty (the
    // first time a character is shown). True when they were written. No
    // refresh, and no change to the combat for the host: the values follow
    // from DEX, and a record that lacks them gets the same ones when shown.
    bool fillCombatValues(int row);

    // The modifier stored under a phase key, empty when there is none.
    QString phaseModifier(const QString &key) const;
    // The order key of the current segment: segment then turn, no separator.
    QString orderKey() const;

    // How many empty segments one WhoGoes may skip before it gives up.
    static constexpr int MaxSkippedSegments = 12;

private:
    // Every call into the host goes through one of these, so WhoGoes can
    // tell when a callback re-enters it.
    class HostCall
    {
    public:
        explicit HostCall(const Phases &engine) : m_engine(engine) { ++m_engine.m_hostCalls; }
        ~HostCall() { --m_engine.m_hostCalls; }
        HostCall(const HostCall &) = delete;
        HostCall &operator=(const HostCall &) = delete;
        PhasesHost *operator->() const { return &m_engine.host(); }

    private:
        const Phases &m_engine;
    };
    HostCall hostCall() const { return HostCall(*this); }

    bool isRow(int row) const { return row >= 0 && row < Rows.size(); }
    // What a cell write is to the combat: a change, or values that follow
    // from the row's other cells and that showing the row fills in.
    enum class CellWrite { Change, Derived };
    // Cell writes that tell the host which cells now hold other text and,
    // for a change, that the combat changed.
    void writeCells(int row, const QList<std::pair<int, QString>> &cells, CellWrite kind = CellWrite::Change);
    void writeState(int row, const QString &state);
    void announceRow(int row, const TrackerRow &before, CellWrite kind = CellWrite::Change);
    void announceWholeList();
    // Cells 1..23 of a row back to their starting values; the caller drops
    // its phase events.
    void resetRow(int row);
    // One pass of WhoGoes without skipping; true when somebody acts.
    bool refreshSegmentList();
    // Whether a segment list could list anybody by the segment flags: a
    // named row that is not a group title and acts in some segment.
    bool anyoneCanAct() const;
    void showDueReminders();
    void writeModifier(int row, SegmentTime at, const QString &text);
    void announceCombatChanged();
    void post12Step();
    // A recovery brought by the end of segment `ended` (the current segment,
    // or at the Post 12 step segment 12 of the turn before). A re-grade to
    // every-phase recovery is scheduled from the segment after it; the other
    // levels start at the current segment.
    void recoveryStep(int row, SegmentTime ended);
    // The tick-based id, moved on until no reminder holds it.
    QString freeReminderId() const;
    bool reminderIdTaken(const QString &id) const;

    PhasesHost *m_host = nullptr;
    mutable int m_hostCalls = 0;
    // Above 0 while NewPhase runs: a refresh from inside it must not move the
    // clock under the step that is under way.
    int m_newPhaseDepth = 0;
    // The "Other..." pickers' designed values.
    int m_otherSegment = 12;
    int m_otherTurn = 1;
};

} // namespace brevicor
