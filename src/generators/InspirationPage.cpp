#include "generators/InspirationPage.h"

#include "shell/InspirationPageControls.h"
#include "shell/SelectAllField.h"

namespace brevicor {

InspirationPage::InspirationPage(InspirationPageControls &controls, PageContext context, QObject *parent)
    : QObject(parent), m_controls(controls), m_context(std::move(context))
{
}

void InspirationPage::LoadInspiration() {}

void InspirationPage::InspireMe() {}

QString InspirationPage::ideaText() const
{
    return m_controls.IdeaOutput->text();
}

bool InspirationPage::InspirationButton_MouseDown(int)
{
    return true;
}

void InspirationPage::InspirationButton_MouseUp(int) {}

void InspirationPage::InspirationButton_MouseEnter(int) {}

void InspirationPage::InspirationButton_MouseExit(int) {}

bool InspirationPage::InspirationStartButton_MouseDown()
{
    return true;
}

void InspirationPage::InspirationStartButton_MouseUp() {}

void InspirationPage::InspirationStartButton_MouseEnter() {}

void InspirationPage::InspirationStartButton_MouseExit() {}

bool InspirationPage::InspirationListBox_CellClick(const ListBox::Click &)
{
    return false;
}

void InspirationPage::InspirationListBox_CellAction(int, int) {}

bool InspirationPage::InspirationListBox_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool InspirationPage::IdeaOutput_KeyDown(QKeyEvent *)
{
    return false;
}

} // namespace brevicor
