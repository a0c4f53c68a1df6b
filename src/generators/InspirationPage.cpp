/*
 * Runs the Inspiration page. Each tab leads to a folder under the inspiration data location, and
 * the list shows that folder's category files with one of them ticked. The start button draws an
 * idea from the ticked file and places it on the idea sheet. The list remembers the folder it was
 * filled from, so reloadChosenTab lists again only when the chosen tab now leads somewhere else.
 * Before each run, unsaved notes on the sheet are offered for saving, and a refusal stops the run.
 */
#include "generators/InspirationPage.h"

#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "core/SaveChangesQuestion.h"
#include "generators/CategoryFile.h"
#include "generators/IdeaSheet.h"
#include "generators/InspirationPageControls.h"
#include "generators/Inspire.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

namespace brevicor {

const QString InspirationPage::SaveQuestion = QStringLiteral("Do you want to save your changes?");

InspirationPage::InspirationPage(QWidget *pageWidget, PageContext context, QObject *parent)
    : QObject(parent), m_context(std::move(context))
{
    m_controls.build(pageWidget, this);
}

// The file list ----------------------------------------------------------------

QString InspirationPage::tabFolder(const QString &caption) const
{
    const QString folder = QDir(m_context.files->SaveFileLocation(FileKindInspirationData)).filePath(caption);
    // The path is made absolute and cleaned, so the comparison with m_listedFrom in
    // reloadChosenTab matches the same folder however it was reached.
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

InspirationPage::Listing InspirationPage::fillList(const QString &caption)
{
    ListBox *list = m_controls.InspirationListBox;
    list->removeAllRows();
    const QString folder = tabFolder(caption);
    // This is recorded before the checks below, so even a missing folder counts as the one listed.
    m_listedFrom = folder;
    const auto names = CategoryFile::listFiles(folder);
    if (!names)
        return Listing::FolderMissing;
    // A folder holding anything at all, hidden and system items included, counts as listed even
    // when it has no category file. listTab then turns the start button off for the empty list.
    if (QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return Listing::NoEntries;
    for (const QString &name : *names)
        list->addRow(QStringList{QString(), name});
    return Listing::Listed;
}

void InspirationPage::LoadInspiration()
{
    // At start-up the first tab is listed and its first row ticked, and the start button is left
    // as it is.
    fillList(m_controls.InspirationButtonText[0]->text());
    ListBox *list = m_controls.InspirationListBox;
    if (list->rowCount() > 0) {
        list->setCellCheck(0, 0, true);
        list->setEnabled(true);
    }
}

bool InspirationPage::InspirationListBox_CellClick(const ListBox::Click &click)
{
    ListBox *list = m_controls.InspirationListBox;
    // A click outside the rows moves no tick, and every click is answered true.
    if (click.row >= 0 && click.row < list->rowCount())
        pagebuild::checkOnly(list, click.row);
    return true;
}

void InspirationPage::InspirationListBox_CellAction(int row, int)
{
    pagebuild::checkOnly(m_controls.InspirationListBox, row);
}

bool InspirationPage::InspirationListBox_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return true;
}

// Tabs -------------------------------------------------------------------------

bool InspirationPage::InspirationButton_MouseDown(int)
{
    return true;
}

void InspirationPage::InspirationButton_MouseUp(int index)
{
    if (index < 0 || index >= int(m_controls.InspirationButton.size()))
        return;
    pagebuild::chooseTab(m_controls.InspirationButton, m_controls.InspirationButtonText, index);
    listTab(index);
    m_controls.InspirationChoice = index;
}

void InspirationPage::listTab(int index)
{
    ListBox *list = m_controls.InspirationListBox;
    // A folder that is missing or empty leaves the controls as they were.
    if (fillList(m_controls.InspirationButtonText[index]->text()) == Listing::Listed) {
        const bool any = list->rowCount() > 0;
        m_controls.InspirationStartButton->setEnabled(any);
        if (any) {
            list->setCellCheck(0, 0, true);
            list->setEnabled(true);
        }
    }
}

int InspirationPage::chosenTab() const
{
    // The choice is clamped to the tab array: with four tabs, a stored 7 reads as 3 and -1 as 0.
    return qBound(0, m_controls.InspirationChoice, int(m_controls.InspirationButtonText.size()) - 1);
}

void InspirationPage::reloadChosenTab()
{
    const int tab = chosenTab();
    // Listing again would put the tick back on the first row, so the list is kept while the chosen
    // tab still leads to the folder shown.
    if (tabFolder(m_controls.InspirationButtonText[tab]->text()) == m_listedFrom)
        return;
    ListBox *list = m_controls.InspirationListBox;
    const int ticked = tickedRow();
    // The tick is carried across the new listing by file name, not by row number. A name that is
    // gone leaves listTab's tick on the first row.
    const QString tickedName = ticked >= 0 ? list->cell(ticked, 1) : QString();
    listTab(tab);
    for (int row = 0; row < list->rowCount() && ticked >= 0; ++row)
        if (list->cell(row, 1) == tickedName) {
            pagebuild::checkOnly(list, row);
            break;
        }
}

int InspirationPage::tickedRow() const
{
    const ListBox *list = m_controls.InspirationListBox;
    // Returns the first ticked row, or -1 when nothing is ticked or the list is empty.
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cellCheck(row, 0))
            return row;
    return -1;
}

void InspirationPage::InspirationButton_MouseEnter(int index)
{
    pagebuild::hoverTab(m_controls.InspirationButton[index], true);
}

void InspirationPage::InspirationButton_MouseExit(int index)
{
    pagebuild::hoverTab(m_controls.InspirationButton[index], false);
}

// The start button -------------------------------------------------------------

bool InspirationPage::InspirationStartButton_MouseDown()
{
    return true;
}

void InspirationPage::InspirationStartButton_MouseUp()
{
    InspireMe();
}

void InspirationPage::InspirationStartButton_MouseEnter()
{
    m_controls.InspirationStartButton->setPicture(Pictures::lightbulbbuttonover());
}

void InspirationPage::InspirationStartButton_MouseExit()
{
    m_controls.InspirationStartButton->setPicture(Pictures::lightbulbbutton());
}

// The run ----------------------------------------------------------------------

bool InspirationPage::offerToSave()
{
    FileKindTable &files = *m_context.files;
    // When nothing has changed there is nothing to ask, and the run goes on.
    if (!files.Changed(FileKindIdeas))
        return true;
    // A save that was cancelled or could not be written keeps the notes and
    // their flag, and no idea replaces them. "Don't Save" gives the notes up
    // at once, also where they stay on screen below the new idea; without
    // the warning nothing is asked and the flag stays as it is.
    return SaveChangesQuestion::allowsLeavingAlone(
        prompts(), SaveChangesQuestion::dialog(SaveQuestion),
        [&] { return m_context.saveKind(FileKindIdeas, ideaText()); }, files.Changed(FileKindIdeas));
}

void InspirationPage::InspireMe()
{
    if (!offerToSave())
        return;
    GlobalState &g = globalModule();
    // This happens on every run, before the check for an idea module.
    CategoryFile::emptyDictionaries();
    // Without an idea module the run ends here, and the menus are not refreshed.
    if (!g.Idea)
        return;
    // With no row ticked no idea is drawn, but the menus are still refreshed.
    if (const int row = tickedRow(); row >= 0) {
        const auto idea = g.Idea->IdeaPrintout(m_context.files->SaveFileLocation(FileKindInspirationData),
                                               m_controls.InspirationButtonText[chosenTab()]->text(),
                                               m_controls.InspirationListBox->cell(row, 1));
        // An idea that could not be made leaves the sheet as it was.
        if (idea)
            InspirationOutputSub(*idea);
    }
    m_context.refreshMenus();
}

// The idea sheet ---------------------------------------------------------------

void InspirationPage::InspirationOutputSub(const QString &text)
{
    SelectAllField *sheet = m_controls.IdeaOutput;
    // The idea replaces the whole sheet only when the overwrite setting is there and set.
    const bool replaces = m_overwrite && *m_overwrite;
    // Placing an idea is no edit of the user's and leaves the flag alone:
    // the run's question has already cleared it where the notes were saved
    // or given up, and without the warning nothing gave them up.
    sheet->setText(IdeaSheet::place(sheet->text(), text, replaces));
    sheet->setFocus(Qt::OtherFocusReason);
    // The cursor goes to the very end, after the separator and any notes kept below it.
    sheet->moveCursor(QTextCursor::End);
}

QString InspirationPage::ideaText() const
{
    return m_controls.IdeaOutput->text();
}

void InspirationPage::markChanged()
{
    m_context.files->Changed(FileKindIdeas) = true;
}

void InspirationPage::IdeaOutput_KeyDown()
{
    // Every key marks the notes changed, even a key that edits nothing.
    markChanged();
}

void InspirationPage::IdeaOutput_UserEdit()
{
    markChanged();
}

} // namespace brevicor
