#pragma once

#include "core/Prompts.h"
#include "panels/ControlListFile.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/PanelListRow.h"
#include "phase/TrackerRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brevicor {

class Phases;

// The Phase Tracker control panel's Load List: the checked characters of the
// panel become the tracker's rows, in panel order.
//
// The window calls run() with its side of the command and closes itself when
// it returns true; then it shows the engine's new rows (header rows bold and
// centred) and removes the character list's selection. The questions are
// asked through the prompts inside run(), so the window holds no rule.
class PTLoadList
{
public:
    enum class Mode {
        Overwrite, // every checked character starts afresh, without the events of the one it replaces
        AddRemove, // characters already in the tracker keep their combat state and events
    };
    using Answer = ControlPanelQuestions::Answer;

    // What run() needs of the panel window.
    struct Panel
    {
        QString filePath;          // the list file the panel rewrites
        bool entryUnsaved = false; // the editor holds an entry not yet stored
        // Moves the focus to the panel window, so a field being edited
        // settles its value.
        std::function<void()> settleEditing;
        // Stores the editor's entry into the panel list.
        std::function<void()> storeEntry;
        // The panel list as it stands (read after storeEntry).
        std::function<QList<PanelListRow>()> rows;
        // Marks the panel unsaved: its list did not reach the file.
        std::function<void()> keepUnsaved = {};
        // Writes the panel list to the list file as the panel writes it,
        // right after a look that finds the file as the panel last read or
        // wrote it (a save made there meanwhile taken into the list first,
        // the user told). Unset: the rows are written as they stand, in UTF-8.
        std::function<ControlListFile::Saved()> write = {};
        // Where set, what a list that is to be written takes in place of
        // storeEntry: an unsaved entry stored into it and the list file
        // read again where another window saved it since, in the order the
        // panel's Save takes (an entry loaded from a row after the reading,
        // any other before it, so that the reading combines it as the
        // panel's change); false when the file can no longer be read (the
        // user told), which stops Load List. Not called when nothing is to
        // be written.
        std::function<bool()> storeForWriting = {};
        // The list's numbers now of the rows the last Load List loaded, in
        // the order the engine keeps them (Phases::LastPanelLoad), followed
        // through the panel's changes since; empty when the panel knows
        // none (another list, or a fight put in place since).
        std::function<QList<int>()> loadedRows = {};
    };

    // The whole button: the add/remove question and the save question for
    // an unsaved entry, and no other (the mode question already warns that
    // Overwrite gives the combat's changes up); then, where the answers say
    // the list file is rewritten, the list read again where it was saved
    // elsewhere; the entry stored, the file rewritten where the answers say
    // and transfer() of the list as written. After "Don't Save" nothing is
    // read or written: the list loaded is the panel's with the entry. False when the user
    // cancelled the mode question, or the file to be rewritten can no longer
    // be read; nothing is written or loaded then, and the panel keeps its
    // entry. The save question cannot be cancelled: its way out is "Don't
    // Save". False too when the list would be too large to open again:
    // nothing is written or loaded, and the panel stays, unsaved, with its
    // list (the user is told why).
    static bool run(Phases &pt, const Panel &panel);

    // "Do you want to add/remove OR overwrite?", asked only when the tracker
    // has rows; an empty tracker loads as Overwrite. Nothing on Cancel.
    static std::optional<Mode> askMode(const Phases &pt);
    // "Do you want to save changes to your Character List?" for an unsaved
    // entry, with "Save" and "Don't Save" alone; Escape and the close box
    // answer "Don't Save". With "Warn If Changes Made" off nothing is asked
    // and the answer is DontSave. Either way the entry is stored into the
    // panel list; only Save rewrites the file.
    static Answer askSaveEntry();

    struct Result
    {
        QList<TrackerRow> rows;
        // For each new row, the old tracker row it carries on, -1 for none.
        QList<int> carriedFrom;
        // For each new row, the panel row it was made from, -1 for a spacer.
        QList<int> panelRows;
        // Names whose phase events are dropped, each once: those of the
        // unchecked panel rows, of the characters that start afresh and of
        // the tracker's characters that are not carried on; but no name
        // of a character that is carried on.
        QStringList resetNames;
    };
    // The new tracker rows from the old ones and the panel list; pure.
    // With Add/Remove each checked panel row keeps its own old row
    // (fightRows, given loadedInto), and an unchecked one's old row leaves.
    static Result build(const QList<TrackerRow> &oldRows, const QList<PanelListRow> &panel, Mode mode,
                        const QList<int> &loadedInto = {});

    // Which tracker row stands for each panel row in the fight, -1 for none:
    // the row Load List made from it. Where it is known (loadedInto, as
    // loadedInto() gives it) a panel row loaded at the last Load List has
    // the row made from it while that row is in the tracker under the
    // panel row's name; those pair first. For the rest, rows of one name (letter case
    // ignored; titles apart from characters) are paired first where a
    // tracker row holds the values Load List took from the panel row (DEX
    // to REC as starting values, and the starting notes), the same place
    // among the name's rows first, then the first such row; what is left
    // of the name is paired in order. Where the tracker holds fewer rows of
    // a name than the panel, the checked panel rows go first, since only
    // checked rows were loaded.
    static QList<int> fightRows(const QList<TrackerRow> &tracker, const QList<PanelListRow> &panel,
                                const QList<int> &loadedInto = {});
    // For each of the panel's panelCount rows, the tracker row the last
    // Load List made from it, -1 for none: panelRows are the panel's
    // numbers now of the rows it loaded (Panel::loadedRows).
    static QList<int> loadedInto(const Phases &pt, const QList<int> &panelRows, qsizetype panelCount);
    // The numbers of rows of the list as it was then (its list file's
    // lines), as numbers of the same rows in the list now (-1 for a row
    // gone), found by what the rows hold: a list changed elsewhere while no
    // panel followed its rows.
    static QList<int> loadedRowsNow(const QStringList &linesThen, const QList<int> &numbers,
                                    const QList<PanelListRow> &listNow);

    // Puts the panel's checked rows into the engine: drops the phase events
    // of the characters left out or started afresh, replaces the rows (so
    // the engine's records follow the characters), makes segment 0 segment
    // 12 and recomputes who acts. The timed reminders stay as they are: a
    // reminder shows only through the ids in a row's reminder cell, so one
    // whose row is gone, or was started afresh with an empty cell, waits
    // unseen and never comes up for another character. The engine then
    // remembers which panel rows of the list file became which tracker row
    // (Phases::LastPanelLoad).
    static void transfer(Phases &pt, const QList<PanelListRow> &panel, Mode mode, const QList<int> &loadedInto = {},
                         const QString &filePath = QString());

    static const Prompts::MessageDialog ModeQuestion;
    static const Prompts::MessageDialog SaveQuestion;
};

} // namespace brevicor
