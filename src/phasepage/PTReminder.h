#pragma once

#include "phasepage/ReminderPick.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace brevicor {

class SelectAllField;
class UpDownArrows;
struct TimedReminderView;

// The Timed Reminder dialog: a reason and when it is to come up, either a
// step of game time chosen from the frequency pop-up or, with "Other...", a
// segment and turn picked with the arrows (the dialog then grows to show the
// pickers, and shrinks back for any other frequency). Save has the engine
// store the reminder for the character and refresh the segment list; Cancel
// stores nothing.
//
// A sheet of the main window: window-modal, opened without waiting. At most
// one exists; closing it destroys it, and the next opening starts afresh.
// Like Character Actions it holds the side windows too, so Save finds its
// character on the row it was opened for.
class PTReminder : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 340;
    static constexpr int Height = 225;
    static constexpr int OtherHeight = 320;
    // The height animation moves this far each second, however often its
    // timer gets to run.
    static constexpr double PixelsPerSecond = 350.0;
    static constexpr int OtherItem = 9;
    static constexpr int SeparatorItem = 5;

    // The frequency pop-up's items in order; the chosen text is the
    // frequency word Save hands to the engine.
    static const QStringList &frequencies();

    // Shows the sheet on `window` for the character the engine named and
    // returns at once; one already open takes the new character and clock
    // and keeps what was typed.
    static PTReminder *openFor(const TimedReminderView &view, QWidget *window);
    // The open dialog, or null.
    static PTReminder *existing();
    // Closes the open dialog, if any, as Cancel does.
    static void closeOpen();

    ~PTReminder() override;

    int trackerRow() const { return m_row; }
    const ReminderPick &pick() const { return m_pick; }

    // The height animation's state.
    QString ResizeMode;    // "start", "resize", "end"; empty before the first
    int NewHeight = 0;     // goal height
    QString MoveDirection; // "down" while growing, "up" while shrinking
    double WinHeight = 0;  // the height reached, fraction kept between steps
    double startTime = 0;  // seconds, at the last step

    QLabel *StaticText1 = nullptr; // "Timed Reminder For", line end, name
    QLabel *StaticText2 = nullptr; // "Reason"
    SelectAllField *TimedNotes = nullptr;
    QLabel *StaticText3 = nullptr; // names the chosen frequency
    QComboBox *PopupMenu1 = nullptr;
    QPushButton *PushButton2 = nullptr; // Save
    QPushButton *PushButton1 = nullptr; // Cancel
    QLabel *StaticText5 = nullptr;      // "Current: Phase AA Turn BB"
    QLabel *StaticText4 = nullptr;      // "Phase:"
    QLabel *PhaseStatic = nullptr;
    UpDownArrows *PhaseArrows = nullptr;
    QLabel *StaticText6 = nullptr; // "Turn:"
    QLabel *TurnStatic = nullptr;
    UpDownArrows *TurnArrows = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *StaticText7 = nullptr;
    QTimer *ResizeTimer = nullptr;

    // Handlers.
    void Open();
    void PopupMenu1_Change();
    void PhaseArrows_Up();
    void PhaseArrows_Down();
    void TurnArrows_Up();
    void TurnArrows_Down();
    void PushButton2_Action();
    void PushButton1_Action();
    void ResizeTimer_Action();
    void ResizeWindow(int goal);

    void done(int result) override;

signals:
    // Save stored the reminder under that id for that tracker row.
    void saved(int row, const QString &id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit PTReminder(QWidget *parent);
    void createControls();
    void createPickers();
    void fill(const TimedReminderView &view);
    void showFrequency(const QString &text);
    void showPick();
    void setHeight(int height);

    int m_row = 0;
    // The clock when the dialog opened: the earliest pick follows it.
    int m_segment = 12;
    int m_turn = 0;
    ReminderPick m_pick;
    bool m_closed = false;
};

} // namespace brevicor
