#pragma once

#include "core/Prompts.h"
#include "dice/QuickRollPresetRow.h"
#include "panels/ControlListFile.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/PanelListRow.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace brevicor {

// The Dice Roller control panel's Load List: the checked presets of the
// panel become the Dice Roller's quick-roll rows, in panel order.
//
// The window calls run(); when it returns rows, the window closes itself,
// puts the rows into the quick-roll list (header rows bold and centred) and
// refreshes the Mini Dice window when that one is open.
class DiceLoadList
{
public:
    using Answer = ControlPanelQuestions::Answer;

    // What run() needs of the panel window.
    struct Panel
    {
        QString filePath;          // the list file the panel rewrites
        bool entryUnsaved = false; // the editor holds an entry not yet stored
        // Stores the editor's entry into the panel list; false when it was
        // refused (and the user told why).
        std::function<bool()> storeEntry;
        // The panel list as it stands (read after storeEntry).
        std::function<QList<PanelListRow>()> rows;
        // Writes the panel list to the list file as the panel writes it,
        // right after a look that finds the file as the panel last read or
        // wrote it (a save made there meanwhile taken into the list first,
        // the user told). Unset: the rows are written as they stand, in UTF-8.
        std::function<ControlListFile::Saved()> write = {};
        // Where set, what "Save" takes in place of storeEntry: the entry
        // stored and the list file read again where another window saved
        // it since, in the order the panel's Save takes; false when the
        // entry was refused or the file can no longer be read (the user
        // told), which stops Load List.
        std::function<bool()> storeForWriting = {};
    };

    // The whole button: for an unsaved entry the save question; on "Save"
    // the list read again where it was saved elsewhere, the entry stored and
    // the list file rewritten; then the rows to load, of the list as
    // written. A clean panel, and one whose entry the user chose not to
    // save, loads its list as it stands without reading or writing its
    // file. Nothing on Cancel, nor when the file to be rewritten can no
    // longer be read, the entry to save was refused or the list would be
    // too large to open again: the panel stays open with it, unsaved, so
    // the user can mend it rather than lose it.
    static std::optional<QList<QuickRollPresetRow>> run(const Panel &panel);

    // "Do you want to save changes to your Character List before closing?";
    // with "Warn If Changes Made" off nothing is asked and the answer is
    // DontSave.
    static Answer askSaveEntry();

    // One row per checked panel row, a spacer before each group title that
    // is not the panel's first row; pure.
    static QList<QuickRollPresetRow> build(const QList<PanelListRow> &panel);

    static const Prompts::MessageDialog SaveQuestion;
};

} // namespace brevicor
