#include "shell/Main.h"

// The Inspiration page's own behaviour (the tabs, listing the recipe files,
// building ideas) fills these; until then the controls reach them and they
// leave every event to the controls.

namespace brevicor {

bool Main::InspirationButton_MouseDown(int)
{
    return true;
}

void Main::InspirationButton_MouseUp(int) {}

void Main::InspirationButton_MouseEnter(int) {}

void Main::InspirationButton_MouseExit(int) {}

bool Main::InspirationStartButton_MouseDown()
{
    return true;
}

void Main::InspirationStartButton_MouseUp() {}

void Main::InspirationStartButton_MouseEnter() {}

void Main::InspirationStartButton_MouseExit() {}

bool Main::InspirationListBox_CellClick(const ListBox::Click &)
{
    return false;
}

void Main::InspirationListBox_CellAction(int, int) {}

bool Main::InspirationListBox_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool Main::IdeaOutput_KeyDown(QKeyEvent *)
{
    return false;
}

} // namespace brevicor
