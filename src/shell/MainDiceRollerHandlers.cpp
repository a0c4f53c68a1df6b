#include "shell/Main.h"

// The Dice Roller's own behaviour (the rolls, the presets, the in-place number
// edits and the options that depend on each other) fills these; until then
// the controls reach them and they leave every event to the controls. The
// settings box opens and closes with the page's layout, in
// MainDiceRollerPage.cpp.

namespace brevicor {

bool Main::QuickRollList_CellTextPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool Main::QuickRollList_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool Main::QuickRollList_CellClick(const ListBox::Click &)
{
    return false;
}

void Main::QuickRollList_DoubleClick() {}

bool Main::DiceRollOutput_CellClick(const ListBox::Click &)
{
    return false;
}

bool Main::DiceRollOutput_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

void Main::DiceEdit_GotFocus(int) {}

void Main::DiceEdit_LostFocus(int) {}

bool Main::DiceEdit_KeyDown(int, QKeyEvent *)
{
    return false;
}

bool Main::DiceStatic_MouseDown(int)
{
    return true;
}

void Main::DiceStatic_MouseUp(int) {}

void Main::DiceQuickRollRadio_Action(int) {}

bool Main::DiceRollButton_MouseDown(int)
{
    return true;
}

void Main::DiceRollButton_MouseUp(int) {}

void Main::DiceRollButton_MouseEnter(int) {}

void Main::DiceRollButton_MouseExit(int) {}

void Main::KillingCheckBox_Action() {}

void Main::DiceOutput_Action(int) {}

void Main::DiceEachDirection_Action(int) {}

void Main::DiceHitPopup_Change() {}

} // namespace brevicor
