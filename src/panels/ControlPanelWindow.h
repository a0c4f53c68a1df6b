#pragma once

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "panels/ListFileGuard.h"

#include <QDialog>

#include <memory>
#include <optional>

class QPushButton;

namespace brevicor {

class PanelList;
class QuestionRow;

// What the two control-panel windows share as windows: a modeless dialog on
// the hex backdrop that takes the focus itself (so a command settles the
// field being edited), that nothing hears from while it is taken apart, and
// whose unsaved-entry state is which of two push buttons is the default one:
// the save button while the editor holds changes not yet in the list, so
// that Return saves the entry, the "Load List" button while it does not.
// It also keeps the list's file guarded against writing over another's save
// (this file's .cpp), and which row the editor's entry came from
// (ControlPanelEditorRow.cpp).
class ControlPanelWindow : public QDialog
{
    Q_OBJECT

public:
    bool entryUnsaved() const;
    void markUnsaved();
    void markClean();
    // After a Save put the entry into the list and the list into the file:
    // clean only when the file could be written, so that Return tries again
    // and closing still asks before the change is lost.
    void markStored(bool fileWritten);
    // Closes as the close box does: the field being edited settles, and an
    // unsaved entry is offered for saving first. False, the window still
    // open, when the user stayed or the save failed.
    bool closeAsking();
    // The same question as one part of a longer row (the quit): the window
    // closes only once the whole row has gone through.
    bool askBeforeClosing(QuestionRow &row);

    // Another window saved a list file: when it is this panel's, the list
    // combines the rows saved there with its own (its include ticks not yet
    // written), and the editor follows its row.
    void listFileSaved(const QString &path);

protected:
    ControlPanelWindow(const QString &name, const QString &title, QWidget *parent);
    ~ControlPanelWindow() override;

    // Focus to the window, so the field being edited settles its value.
    virtual void settleEditing() = 0;
    // The close question for an unsaved entry; false when the window stays.
    virtual bool confirmClose() = 0;
    // Closes without a question; the window is then gone.
    virtual void closePanel() = 0;
    // Stores the editor's entry into the list and writes the file; false
    // when the entry was refused or the file not written (it stays unsaved).
    virtual bool storeEntryInFile() = 0;
    // The save question before the entry would be lost, "Save" storing and
    // writing it; true when leaving it may go on.
    bool offerEntry(const Prompts::MessageDialog &question);

    // The two buttons whose default state holds the unsaved-entry state.
    void setEntryButtons(QPushButton *save, QPushButton *loadList);
    void paintEvent(QPaintEvent *event) override;

    // The list the panel edits, the file it rewrites with the encoding that
    // file was read in, and the row of the entry being edited (which
    // follows its row through every change of the list).
    struct ListSide
    {
        PanelList *list = nullptr;
        const QString *path = nullptr;
        TextFile::Encoding *encoding = nullptr;
        int *editedRow = nullptr;
    };
    // window: the panel as a notice names it ("the Phase Tracker control
    // panel").
    void guardList(const ControlListFile &format, const QString &window, const ListSide &side);
    // The list was filled from the hand-over; it was written to the file.
    void listOpened();
    void listWritten();
    // The panel was opened on a new list (File > New Control Panel), which
    // its first write makes, replacing a file that stood there.
    void listCreated();
    // Before a change the panel writes to its file (a delete, a move, Load
    // List): when another window has saved the file since the panel read
    // or wrote it, the list combines the rows saved there with its own, the
    // editor follows its row and the user is told, so the change is made to
    // them. The file is looked at again after each such notice, until it is
    // as read. False when the file changed and can no longer be read:
    // nothing may be written over it (the user was told).
    bool readListAgainIfChanged();
    // Save's store of the editor's entry into the list (store), and the
    // look at the file that comes with it. An entry loaded from a row goes
    // back to that row: the list is read again first, so that the editor
    // follows its row as saved elsewhere (the fields typed kept, the others
    // as saved there, the user told what this Save does with it), and the
    // entry is then stored into that row as the list now holds it. Any
    // other entry (a new name, or the name of another row) is stored first,
    // into the rows as the user saw them, and the reading then combines it
    // as this panel's change: a row of its name saved there meanwhile
    // stays beside it, never written over. False when the entry was
    // refused or the file can no longer be read (the user told).
    bool storeEntryForSave(const std::function<bool()> &store);
    // The same for Load List's "Save".
    bool storeEntryForLoadList(const std::function<bool()> &store);
    // The list was read again: what the panel derives from its rows follows.
    virtual void listReadAgain() = 0;
    // Writes the list to its file, the panel's every write: right after a
    // look at the file that found it as the panel last read or wrote it.
    // A question or a notice may have been up since the list was last read
    // again, and another writer may have saved the file meanwhile: the list
    // then takes that save in first, as before any change (the user told),
    // and what the panel changed since (a row deleted, moved or stored)
    // stays its change. A file that changed and can no longer be read is
    // not written (the user told).
    ControlListFile::Saved writeList();

    // The name the editor's entry is stored under, as Save puts it into
    // the list.
    virtual QString entryName() const = 0;
    // The editor's controls whose values make the entry, the name field
    // first.
    virtual QList<QWidget *> editorControls() const = 0;
    // What a notice calls the value of an editor control: "STUN". Empty for
    // a choice of radio buttons, which its chosen button names. The caption
    // of a box or button unless a panel says otherwise.
    virtual QString captionOf(const QWidget *control) const;
    // Shows the entry of a row in the editor as a click on it does, clean,
    // without moving the focus or the selection; the editor then holds it
    // (editorHolds).
    virtual void showEntry(int row) = 0;
    // Empties the editor: it holds no row's entry (editorHoldsNothing).
    virtual void clearEntry() = 0;
    // The editor is being loaded from that row: from now on its name means
    // that row (entryRow), before the row's values are all in the editor.
    void editorLoads(int row);
    // The editor now holds the entry of that row as the list has it (loaded
    // from it, or just stored there); a list read again is followed from
    // there.
    void editorHolds(int row);
    void editorHoldsNothing();
    // The row an entry of that name goes into, or a command on it acts on:
    // the row loaded into the editor while the name is still that row's
    // (letter case ignored), so that of two rows of one name the one being
    // edited is meant; else the first row of that name; -1 for none. Where
    // the editor's row is gone (deleted or renamed elsewhere) while its
    // entry stays unsaved, that name has no row: the entry is no other row's.
    int entryRow(const QString &name) const;
    // Where an entry of that name that has no row goes back to: the place
    // its row stood, when the editor's row is gone and the name is still
    // its; -1 for an entry that is new, which goes where new rows go.
    int entryPlace(const QString &name) const;
    // Delete of that name up to its answer: reads the list again as before
    // any change (readListAgainIfChanged), so that a notice of the row comes
    // before the question, then asks "Do you want to delete ...?" and gives
    // the row to remove: the row loaded into the editor while the name is
    // still its, followed through the reading, else the first row of that
    // name; -1 for none. Where the editor's row is gone, nothing is asked or
    // deleted and the user is told so, in one message: the reading then
    // tells only what else of the list gave way, never that a Save puts the
    // row back. The answer is for the row as the user saw it: the panel
    // takes it out of its rows at once, and the look right before the
    // write combines that deletion with whatever another program saved
    // while the question was up, as any change of the panel's (a row
    // changed there stays as changed there, and the user is told). Unset
    // when nothing is to be deleted: the file can no longer be read, the
    // row chosen is gone (another window of the program deleted it while
    // the question was up, and the panel took that in; the user is told),
    // or the user cancelled.
    std::optional<int> rowToDelete(const QString &name);

    // True once the window is being taken apart.
    bool m_closing = false;

private:
    // Why the list is read again.
    enum class Reading {
        Told,                        // another window of this program saved the file and said so
        BeforeChange,                // a delete, a move or a stored entry is to rewrite it
        BeforeDeletingTheEditorsRow, // Delete is to take out the row loaded into the editor
        BeforeStoring,               // Save is to store the editor's entry and write it
        BeforeLoadList,              // Load List is to store the editor's entry
    };
    // Reads the list again until the file is as read (ListFileGuard::untilAsRead).
    bool readListAgain(Reading reading);
    // The editor's entry stored, and the list read again, in the order
    // storeEntryForSave gives.
    bool storeEntryForWriting(Reading reading, const std::function<bool()> &store);
    // One look at the file, and what the panel makes of a change.
    ListFileGuard::Check::Outcome readListOnce(Reading reading);
    // Delete of that name deleted nothing: the row chosen (the editor's,
    // when editorsRow) was deleted or renamed elsewhere.
    void tellDeletedNothing(const QString &name, bool editorsRow);
    // After the list was read again: a clean editor shows its row as it is
    // now (empties, without a word, when it is gone); an unsaved one keeps
    // the values the user changed and takes the rest from the row. Returns
    // what the user is to be told of a value or a deletion saved there that
    // the entry stands over (and so gives way to it); empty for none.
    QString followEditorRow(Reading reading, const ListMerge::Sides &sides);
    QStringList editorValues() const;
    void setEditorValues(const QStringList &values);
    // How a notice tells of the editor's value of that index, kept over
    // the one that gave way: "STUN '40' in place of '35'".
    QString valueChange(int index, const QString &kept, const QString &gaveWay) const;

    // The row the editor's entry came from: its values as the list held
    // them, and the editor's values right after it was shown.
    struct EditorSource
    {
        PanelListRow row;
        QStringList values;
        // The row was deleted or renamed elsewhere, and the user told, while
        // the editor kept its entry unsaved.
        bool gone = false;
    };
    std::optional<EditorSource> m_editorSource;
    // Its number in the list, followed through every change of the list;
    // -1 while the editor holds no row's entry.
    int m_editorRow = -1;
    // Where that row stands, or stood once it went.
    int m_editorPlace = -1;
    // Whether the row the editor's entry came from is gone while the entry
    // of that name stays.
    bool editorRowGone(const QString &name) const;
    // Whether an entry or a command of that name means the row loaded into
    // the editor, as it stands or where it stood when it went.
    bool meansEditorsRow(const QString &name) const;

    QPushButton *m_saveButton = nullptr;
    QPushButton *m_loadListButton = nullptr;
    std::unique_ptr<ListFileGuard> m_listGuard;
    ListSide m_list;
    // The panel as a notice names it.
    QString m_window;
};

} // namespace brevicor
