#include "shell/Main.h"

// The Game Manager page's own behaviour (browsing the data folder's "Game
// Manager" folder and keeping the memo) fills these; until then the controls
// reach them and they leave every event to the controls.

namespace brevicor {

bool Main::GMFileList_CellClick(const ListBox::Click &)
{
    return false;
}

void Main::GMFileList_CollapseRow(int) {}

void Main::GMFileList_ExpandRow(int) {}

void Main::GMFileList_DoubleClick() {}

void Main::GMFileList_Change() {}

bool Main::GMDisplay_KeyDown(QKeyEvent *)
{
    return false;
}

} // namespace brevicor
