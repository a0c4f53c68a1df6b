/*
 * Runs the Name Maker page. It fills the file lists from their folders in the Name Maker data
 * folder and ticks the first file of each. It keeps the ticks according to each list's rule and
 * turns the page's tabs, radios, checks and base field into a NameMakerRun::Request. MakeNames
 * sends that request with the global name data to NameMakerRun::run, then writes the names into
 * the output list. When the run drew a new power-namer base, MakeNames puts it back into the base
 * field.
 */
#include "generators/NameMakerPage.h"

#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "generators/CategoryFile.h"
#include "generators/NameMakerPageControls.h"
#include "generators/Names.h"
#include "widgets/EditField.h"
#include "widgets/ListBox.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"

#include <QDir>
#include <QStackedWidget>

namespace brevicor {

namespace {

// Returns the text of the first checked radio, or an empty string when none is checked. Every
// pointer in the array is dereferenced, so every radio must exist.
template <class Radio, std::size_t N> QString checkedCaption(const std::array<Radio *, N> &radios)
{
    for (const Radio *radio : radios)
        if (radio->isChecked())
            return radio->text();
    return QString();
}

// Lists 1 to 3 name the one file their run loads; in list 0 any number of
// Standard Names files may be checked, and are merged.
bool onlyOneChecked(int list)
{
    return list != 0;
}

} // namespace

NameMakerPage::NameMakerPage(QWidget *pageWidget, PageContext context, QObject *parent)
    : QObject(parent), m_context(std::move(context))
{
    m_controls.build(pageWidget, this);
    m_context.refreshMenusOnSelection(m_controls.NameMakerMyList);
}

// Entry points -----------------------------------------------------------------

void NameMakerPage::LoadNames()
{
    for (int list = 0; list < NameMakerRun::FileListCount; ++list)
        fillFileList(list);
}

void NameMakerPage::fillFileList(int list)
{
    ListBox *files = m_controls.NMControlList[list];
    // The list is cleared first, so a refill replaces the old rows and a missing folder leaves the
    // list empty.
    files->removeAllRows();
    const QString folderName = NameMakerRun::folderOf(NameMakerRun::pageOfFileList(list));
    // A list whose folder is not there says which folder it lacks and stays
    // empty; the other lists are still filled.
    const QString nameMakerFolder = m_context.files->SaveFileLocation(FileKindNameMakerData);
    // An empty data-folder location is treated like a missing folder, so no listing is tried on a
    // relative path.
    const auto names = nameMakerFolder.isEmpty()
                           ? std::nullopt
                           : CategoryFile::listFiles(QDir(nameMakerFolder).filePath(folderName));
    if (!names) {
        prompts().messageBox(NameMakerRun::folderUnavailableMessage(folderName));
        return;
    }
    for (const QString &name : *names)
        files->addRow(QStringList{QString(), name});
    // Only the first row is ticked, in list 0 as well, so each filled list starts with one checked
    // file.
    if (files->rowCount() > 0)
        files->setCellCheck(0, 0, true);
}

NameMakerRun::Request NameMakerPage::request() const
{
    NameMakerRun::Request request;
    // The request follows the panel page on show. Only a file list mapped to that page supplies
    // checkedFiles; otherwise checkedFiles stays empty.
    request.page = m_controls.NameMakerPagePanel->currentIndex();
    request.nameMakerFolder = m_context.files->SaveFileLocation(FileKindNameMakerData);
    for (int list = 0; list < NameMakerRun::FileListCount; ++list)
        if (NameMakerRun::pageOfFileList(list) == request.page)
            request.checkedFiles = checkedFiles(list);
    // Pages that have no radio group give an empty kind.
    request.kind = checkedKind(request.page);
    request.male = m_controls.NMStandardCheck[0]->isChecked();
    request.female = m_controls.NMStandardCheck[1]->isChecked();
    request.modifyNames = m_controls.NMSuperCheck->isChecked();
    request.powerNamerBase = m_controls.NMPowerNamerEdit->text();
    return request;
}

QStringList NameMakerPage::checkedFiles(int list) const
{
    const ListBox *files = m_controls.NMControlList[list];
    QStringList checked;
    for (int row = 0; row < files->rowCount(); ++row)
        if (files->cellCheck(row, 0))
            checked.append(files->cell(row, 1));
    return checked;
}

QString NameMakerPage::checkedKind(int page) const
{
    switch (page) {
    case NameMakerRun::SuperNames:
        return checkedCaption(m_controls.NMHeroRadio);
    case NameMakerRun::SuperItems:
        return checkedCaption(m_controls.NMSuperThingsRadio);
    case NameMakerRun::FantasyItems:
        return checkedCaption(m_controls.NMFantasyThingsRadio);
    case NameMakerRun::SciFiItems:
        return checkedCaption(m_controls.NMSpaceHeroRadio);
    default:
        return QString();
    }
}

void NameMakerPage::MakeNames()
{
    GlobalState &g = globalModule();
    // Without name data nothing happens, and the previous output stays.
    if (!g.Name)
        return;
    EditField *base = m_controls.NMPowerNamerEdit;
    if (!base->text().isEmpty())
        base->selectAll();

    ListBox *output = m_controls.NameMakerOutput;
    // The output is emptied before the run, so it shows only this run's names.
    output->removeAllRows();
    NameMakerOutput_Open();

    const NameMakerRun::Result result = NameMakerRun::run(*g.Name, request());
    for (const QString &name : result.names)
        widenFor(output, output->addRow(name));
    // The base field changes only when the run drew a new base. Its text is selected so the next
    // keystroke replaces it.
    if (result.powerNamerBaseDrawn) {
        base->setText(result.powerNamerBase);
        base->selectAll();
    }
}

// Tabs -------------------------------------------------------------------------

bool NameMakerPage::NameMakerButton_MouseDown(int)
{
    return true;
}

void NameMakerPage::NameMakerButton_MouseUp(int index)
{
    if (index < 0 || index >= int(m_controls.NameMakerButton.size()))
        return;
    pagebuild::chooseTab(m_controls.NameMakerButton, m_controls.NMButtonText, index);
    // Tab index and panel index are the same: tab 2 shows panel page 2.
    m_controls.NameMakerPagePanel->setCurrentIndex(index);
}

void NameMakerPage::NameMakerButton_MouseEnter(int index)
{
    pagebuild::hoverTab(m_controls.NameMakerButton[index], true);
}

void NameMakerPage::NameMakerButton_MouseExit(int index)
{
    pagebuild::hoverTab(m_controls.NameMakerButton[index], false);
}

// The make button --------------------------------------------------------------

bool NameMakerPage::NMMakeButton_MouseDown()
{
    return true;
}

void NameMakerPage::NMMakeButton_MouseUp()
{
    MakeNames();
}

void NameMakerPage::NMMakeButton_MouseEnter()
{
    m_controls.NMMakeButton->setPicture(Pictures::namemakerbuttonover());
}

void NameMakerPage::NMMakeButton_MouseExit()
{
    m_controls.NMMakeButton->setPicture(Pictures::namemakerbutton());
}

// File lists -------------------------------------------------------------------

bool NameMakerPage::NMControlList_CellClick(int index, const ListBox::Click &click)
{
    ListBox *files = m_controls.NMControlList[index];
    // Clicks outside the rows change nothing but are still reported as handled.
    if (click.row >= 0 && click.row < files->rowCount()) {
        // In lists 1 and up the clicked file becomes the only tick; in list 0 the click flips that
        // row's box and leaves the others.
        if (onlyOneChecked(index))
            pagebuild::checkOnly(files, click.row);
        else
            files->setCellCheck(click.row, 0, !files->cellCheck(click.row, 0));
    }
    return true;
}

void NameMakerPage::NMControlList_CellAction(int index, int row, int)
{
    ListBox *files = m_controls.NMControlList[index];
    // The list has already turned the box over; in list 0 that is the
    // whole change, and only the selection it brought is taken back.
    if (onlyOneChecked(index))
        pagebuild::checkOnly(files, row);
    else
        files->setSelected(row, false);
}

bool NameMakerPage::NMControlList_CellBackgroundPaint(int, int, int, ListBox::CellPaint &)
{
    return true;
}

// Options ----------------------------------------------------------------------

void NameMakerPage::NMHeroRadio_Action(int index)
{
    // Occupations are never reshaped.
    m_controls.NMSuperCheck->setEnabled(index != 2);
}

void NameMakerPage::NMSuperThingsRadio_Action(int index)
{
    EditField *base = m_controls.NMPowerNamerEdit;
    // Only radio 2 enables the base field and gives it focus; any other choice disables it and
    // keeps its text.
    const bool powerNamer = index == 2;
    base->setEnabled(powerNamer);
    if (powerNamer)
        base->setFocus(Qt::OtherFocusReason);
}

void NameMakerPage::NMPowerNamerEdit_GotFocus()
{
    EditField *base = m_controls.NMPowerNamerEdit;
    // Selecting existing text on focus lets typing replace the base rather than add to it.
    if (!base->text().isEmpty())
        base->selectAll();
}

} // namespace brevicor
