#pragma once

#include <QDialog>

class QPushButton;

namespace brevicor {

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

protected:
    ControlPanelWindow(const QString &name, const QString &title, QWidget *parent);
    ~ControlPanelWindow() override;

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
