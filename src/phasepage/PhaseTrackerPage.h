#pragma once

#include "shell/ListBox.h"
#include "shell/PageContext.h"

#include <QObject>
#include <QString>

class QKeyEvent;

namespace brevicor {

struct PhaseTrackerPageControls;

// The Phase Tracker page's behaviour: the segment list, the character list
// and its detail fields, the turn and segment fields and the three buttons.
// The combat itself (rows, dictionaries, clock) belongs to the engine,
// globalModule().PT; the page shows it and passes the user's actions on.
class PhaseTrackerPage : public QObject
{
    Q_OBJECT

public:
    PhaseTrackerPage(PhaseTrackerPageControls &controls, PageContext context, QObject *parent = nullptr);

    // Entry points the menus and other windows call through Main.
    // The combat record of the tracker as it stands, every line ended.
    QString SavePTCombat();
    // Ends the current segment and moves the clock by PhaseMovement.
    void NextPhase();
    // Asks for a combat record and loads it.
    void LoadPTCombat();
    // Asks, then puts every character back to its starting values.
    void ResetAllCharacters();
    // Asks, then puts the selected character back to its starting values.
    void resetSelectedCharacter();
    // False while the page cannot produce its combat record, so nothing
    // saves an empty file in its place.
    bool canSaveCombat() const;

    // What the menus read and change.
    int rowCount() const;
    int selectedRow() const; // -1 when none
    QString name(int row) const;
    void removeRow(int row);
    // The engine's rows put in the character list after a change made
    // elsewhere (the control panel's Load List), without a selection.
    void showEngineRows();

    // Control handlers.
    bool PTPhases_CellClick(const ListBox::Click &click);
    bool PTPhases_CellTextPaint(int row, int column, ListBox::CellPaint &paint);
    bool PTPhases_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool PTList_CellTextPaint(int row, int column, ListBox::CellPaint &paint);
    bool PTList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool PTList_CellClick(const ListBox::Click &click);
    void PTList_Change();
    void PTNotesField_LostFocus();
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

private:
    PhaseTrackerPageControls &m_controls;
    PageContext m_context;
};

} // namespace brevicor
