#include "shell/Main.h"

// The Phase Tracker page's own behaviour (the segment list, the character
// list and its detail fields, the in-place edits, the three buttons and their
// words) fills these; until then the controls reach them and they leave every
// event to the controls.

namespace brevicor {

bool Main::PTPhases_CellClick(const ListBox::Click &)
{
    return false;
}

bool Main::PTPhases_CellTextPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool Main::PTPhases_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool Main::PTList_CellTextPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool Main::PTList_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool Main::PTList_CellClick(const ListBox::Click &)
{
    return false;
}

void Main::PTList_Change() {}

void Main::PTNotesField_LostFocus() {}

bool Main::PTNotesField_KeyDown(QKeyEvent *)
{
    return false;
}

void Main::PTEditField_GotFocus(int) {}

void Main::PTEditField_LostFocus(int) {}

bool Main::PTEditField_KeyDown(int, QKeyEvent *)
{
    return false;
}

bool Main::PTStaticField_MouseDown(int)
{
    return true;
}

void Main::PTStaticField_MouseUp(int) {}

void Main::PTPhaseEdit_GotFocus(int) {}

void Main::PTPhaseEdit_LostFocus(int) {}

bool Main::PTPhaseEdit_KeyDown(int, QKeyEvent *)
{
    return false;
}

bool Main::PTPhaseStatic_MouseDown(int)
{
    return true;
}

void Main::PTPhaseStatic_MouseUp(int) {}

void Main::PTPhaseStatic_MouseEnter(int) {}

void Main::PTPhaseStatic_MouseExit(int) {}

bool Main::PhaseTrackerLast_MouseDown()
{
    return true;
}

void Main::PhaseTrackerLast_MouseUp() {}

void Main::PhaseTrackerLast_MouseEnter() {}

void Main::PhaseTrackerLast_MouseExit() {}

bool Main::PhaseTrackerNext_MouseDown()
{
    return true;
}

void Main::PhaseTrackerNext_MouseUp() {}

void Main::PhaseTrackerNext_MouseEnter() {}

void Main::PhaseTrackerNext_MouseExit() {}

bool Main::PTMiddle_MouseDown()
{
    return true;
}

void Main::PTMiddle_MouseUp() {}

void Main::PTMiddle_MouseEnter() {}

void Main::PTMiddle_MouseExit() {}

} // namespace brevicor
