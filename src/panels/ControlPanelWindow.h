#pragma once

#include "core/Prompts.h"

#include <QDialog>

class QPushButton;

namespace brevicor {

class QuestionRow;

// What the two control-panel windows share as windows: a modeless dialog on
// the hex backdrop that takes the focus itself (so a command settles the
// field being edited), that nothing hears from while it is taken apart, and
// whose unsaved-entry state is which of two push buttons is the default one:
// the save button while the editor holds changes not yet in the list, so
// that Return saves the entry, the "Load List" button while it does not.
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

    // True once the window is being taken apart.
    bool m_closing = false;

private:
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_loadListButton = nullptr;
};

} // namespace brevicor
