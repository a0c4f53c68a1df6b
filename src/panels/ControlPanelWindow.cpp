#include "panels/ControlPanelWindow.h"

#include "core/QuestionRow.h"
#include "core/SaveChangesQuestion.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace brevicor {

ControlPanelWindow::ControlPanelWindow(const QString &name, const QString &title, QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(title);
    setModal(false);
    setSizeGripEnabled(false);
    setFocusPolicy(Qt::ClickFocus);
}

ControlPanelWindow::~ControlPanelWindow()
{
    m_closing = true;
    pagebuild::disconnectControls(this);
}

void ControlPanelWindow::setEntryButtons(QPushButton *save, QPushButton *loadList)
{
    m_saveButton = save;
    m_loadListButton = loadList;
}

void ControlPanelWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawTiledPixmap(rect(), Pictures::hexbackground());
}

bool ControlPanelWindow::entryUnsaved() const
{
    return m_saveButton && m_saveButton->isDefault();
}

void ControlPanelWindow::markUnsaved()
{
    if (!m_saveButton)
        return;
    m_loadListButton->setDefault(false);
    m_saveButton->setDefault(true);
}

void ControlPanelWindow::markClean()
{
    if (!m_saveButton)
        return;
    m_saveButton->setDefault(false);
    m_loadListButton->setDefault(true);
}

bool ControlPanelWindow::offerEntry(const Prompts::MessageDialog &question)
{
    // A file that cannot be written is reported and the entry stays, rather
    // than going with the window or the row.
    return SaveChangesQuestion::allowsLeaving(prompts(), question, [this] { return storeEntryInFile(); });
}

bool ControlPanelWindow::closeAsking()
{
    return QuestionRow::askAndGoThrough([this](QuestionRow &row) { return askBeforeClosing(row); });
}

bool ControlPanelWindow::askBeforeClosing(QuestionRow &row)
{
    settleEditing();
    if (!confirmClose())
        return false;
    row.onceThrough([panel = QPointer<ControlPanelWindow>(this)] {
        if (panel)
            panel->closePanel();
    });
    return true;
}

void ControlPanelWindow::markStored(bool fileWritten)
{
    if (fileWritten)
        markClean();
    else
        markUnsaved();
}

} // namespace brevicor
