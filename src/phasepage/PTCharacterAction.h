#pragma once

#include "widgets/ListBox.h"

#include <QColor>
#include <QDialog>

class QLabel;
class QPushButton;

namespace brevicor {

struct CharacterActionsView;

// The Character Actions dialog: puts one character into a combat state
// (normal, recovering, no recovery, stunned, knocked out, abort, hold,
// haymaker). It shows the character's current state, lets the user pick the
// new one from the list of CharacterActionChoices, and on OK has the engine
// write the state cell and schedule the state's phase modifiers, then
// refresh the segment list. Cancel changes nothing.
//
// A sheet of the main window: window-modal, opened without waiting, so the
// engine's request returns at once and OK applies the choice later. At most
// one exists; closing it destroys it, and the next opening starts afresh.
// Window-modal holds every window of the program, not the main window alone:
// the side windows belong to the main window, and a sheet holds the whole
// family. So nothing changes the tracker's rows while it is up, and the row
// it was opened for is still its character's when OK applies.
class PTCharacterAction : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 360;
    static constexpr int Height = 440;
    static inline const QColor GroupRowColor{0xE8, 0xEB, 0xFF};
    static inline const QColor OldStatusColor{0x00, 0x67, 0x00};
    static inline const QColor StatusColor{0x00, 0x00, 0xFF};

    // Shows the sheet on `window` for the character the engine named and
    // returns at once; one already open is filled anew.
    static PTCharacterAction *openFor(const CharacterActionsView &view, QWidget *window);
    // The open dialog, or null.
    static PTCharacterAction *existing();

    ~PTCharacterAction() override;

    // The tracker row the dialog works on.
    int trackerRow() const { return m_row; }

    QLabel *StaticText1 = nullptr; // name, line end, "Action For Phase " + segment
    ListBox *ListBox1 = nullptr;
    QLabel *StaticText2 = nullptr; // "Current Status"
    QLabel *OldStatus = nullptr;
    QLabel *StaticText3 = nullptr;      // "Changing To"
    QLabel *Status = nullptr;           // the state OK writes
    QPushButton *PushButton2 = nullptr; // OK
    QPushButton *PushButton1 = nullptr; // Cancel

    // Handlers.
    bool ListBox1_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool ListBox1_CellClick(const ListBox::Click &click);
    void ListBox1_Change();
    void PushButton2_Action();
    void PushButton1_Action();

    void done(int result) override;

signals:
    // OK put the chosen state in force for that tracker row.
    void applied(int row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit PTCharacterAction(QWidget *parent);
    void createControls();
    void fill(const CharacterActionsView &view);
    void showStatus(QLabel *label, const QString &text);

    int m_row = 0;
    bool m_closed = false;
};

} // namespace brevicor
