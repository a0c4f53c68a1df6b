#include "generators/GameManagerPage.h"

#include "shell/GameManagerPageControls.h"
#include "shell/SelectAllField.h"

namespace brevicor {

GameManagerPage::GameManagerPage(GameManagerPageControls &controls, PageContext context, QObject *parent)
    : QObject(parent), m_controls(controls), m_context(std::move(context))
{
}

void GameManagerPage::LoadGMFiles() {}

void GameManagerPage::expandGMFolderRow(int) {}

QString GameManagerPage::text() const
{
    return m_controls.GMDisplay->text();
}

int GameManagerPage::rowCount() const
{
    return m_controls.GMFileList->rowCount();
}

int GameManagerPage::selectedRow() const
{
    return m_controls.GMFileList->selectedRow();
}

QString GameManagerPage::cell(int row, int column) const
{
    return m_controls.GMFileList->cell(row, column);
}

void GameManagerPage::clearSelection()
{
    m_controls.GMFileList->setSelectedRow(-1);
    m_context.refreshMenus();
}

bool GameManagerPage::GMFileList_CellClick(const ListBox::Click &)
{
    return false;
}

void GameManagerPage::GMFileList_CollapseRow(int) {}

void GameManagerPage::GMFileList_ExpandRow(int) {}

void GameManagerPage::GMFileList_DoubleClick() {}

void GameManagerPage::GMFileList_Change() {}

bool GameManagerPage::GMDisplay_KeyDown(QKeyEvent *)
{
    return false;
}

} // namespace brevicor
