#include "generators/NameMakerPage.h"

#include "shell/ListBox.h"
#include "shell/NameMakerPageControls.h"

namespace brevicor {

NameMakerPage::NameMakerPage(NameMakerPageControls &controls, PageContext context, QObject *parent)
    : QObject(parent), m_controls(controls), m_context(std::move(context))
{
}

void NameMakerPage::LoadNames() {}

void NameMakerPage::MakeNames() {}

QStringList NameMakerPage::myListRows() const
{
    QStringList rows;
    const ListBox *list = m_controls.NameMakerMyList;
    for (int row = 0; row < list->rowCount(); ++row)
        rows.append(list->cell(row, 0));
    return rows;
}

void NameMakerPage::emptyMyList()
{
    while (m_controls.NameMakerMyList->rowCount() > 1)
        m_controls.NameMakerMyList->removeRow(1);
    m_context.refreshMenus();
}

bool NameMakerPage::NameMakerButton_MouseDown(int)
{
    return true;
}

void NameMakerPage::NameMakerButton_MouseUp(int) {}

void NameMakerPage::NameMakerButton_MouseEnter(int) {}

void NameMakerPage::NameMakerButton_MouseExit(int) {}

bool NameMakerPage::NMMakeButton_MouseDown()
{
    return true;
}

void NameMakerPage::NMMakeButton_MouseUp() {}

void NameMakerPage::NMMakeButton_MouseEnter() {}

void NameMakerPage::NMMakeButton_MouseExit() {}

bool NameMakerPage::NMControlList_CellClick(int, const ListBox::Click &)
{
    return false;
}

void NameMakerPage::NMControlList_CellAction(int, int, int) {}

bool NameMakerPage::NMControlList_CellBackgroundPaint(int, int, int, ListBox::CellPaint &)
{
    return false;
}

void NameMakerPage::NMHeroRadio_Action(int) {}

void NameMakerPage::NMSuperThingsRadio_Action(int) {}

void NameMakerPage::NMPowerNamerEdit_GotFocus() {}

bool NameMakerPage::NameMakerOutput_CellClick(const ListBox::Click &)
{
    return false;
}

bool NameMakerPage::NameMakerOutput_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

void NameMakerPage::NameMakerOutput_DoubleClick() {}

bool NameMakerPage::NameMakerMyList_CellClick(const ListBox::Click &)
{
    return false;
}

bool NameMakerPage::NameMakerMyList_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

void NameMakerPage::NameMakerMyList_DoubleClick() {}

void NameMakerPage::NameMakerMyList_Change() {}

} // namespace brevicor
