#include "shell/Main.h"

// The Name Maker page's own behaviour (the tabs, making names, My List) fills
// these; until then the controls reach them and they leave every event to the
// controls. The two lists' Open handlers belong to the page's construction
// and live with it in MainNameMakerPage.cpp.

namespace brevicor {

bool Main::NameMakerButton_MouseDown(int)
{
    return true;
}

void Main::NameMakerButton_MouseUp(int) {}

void Main::NameMakerButton_MouseEnter(int) {}

void Main::NameMakerButton_MouseExit(int) {}

bool Main::NMMakeButton_MouseDown()
{
    return true;
}

void Main::NMMakeButton_MouseUp() {}

void Main::NMMakeButton_MouseEnter() {}

void Main::NMMakeButton_MouseExit() {}

bool Main::NMControlList_CellClick(int, const ListBox::Click &)
{
    return false;
}

void Main::NMControlList_CellAction(int, int, int) {}

bool Main::NMControlList_CellBackgroundPaint(int, int, int, ListBox::CellPaint &)
{
    return false;
}

void Main::NMHeroRadio_Action(int) {}

void Main::NMSuperThingsRadio_Action(int) {}

void Main::NMPowerNamerEdit_GotFocus() {}

bool Main::NameMakerOutput_CellClick(const ListBox::Click &)
{
    return false;
}

bool Main::NameMakerOutput_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

void Main::NameMakerOutput_DoubleClick() {}

bool Main::NameMakerMyList_CellClick(const ListBox::Click &)
{
    return false;
}

bool Main::NameMakerMyList_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

void Main::NameMakerMyList_DoubleClick() {}

void Main::NameMakerMyList_Change() {}

} // namespace brevicor
