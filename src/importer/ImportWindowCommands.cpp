// The import lists' commands: Add of the Dice Roller tab, and Open List,
// Save, Delete and Make Header of both tabs, with their questions and the
// unsaved state each list keeps in its Save button.

#include "importer/ImportWindow.h"

#include "core/FileKindTable.h"
#include "core/FileTypes.h"
#include "core/NamedRows.h"
#include "core/Prompts.h"
#include "core/QuestionRow.h"
#include "core/SaveChangesQuestion.h"
#include "importer/Header.h"
#include "importer/ImportRules.h"
#include "panels/BaseRows.h"
#include "widgets/SideWindowHost.h"

#include <QFileInfo>
#include <QPointer>
#include <QTabWidget>

namespace brevicor {

namespace {

int fileKind(ImportList::List list)
{
    return list == ImportList::List::PhaseTracker ? FileKindPhaseTrackerControl : FileKindDiceRollerControl;
}

} // namespace

void ImportWindow::DRButton_Action(int index)
{
    switch (index) {
    case 0:
        DRAdd();
        break;
    case 1:
        openList(List::DiceRoller);
        break;
    case 2:
        SaveDRExport();
        break;
    case 3:
        deleteSelectedRow(List::DiceRoller);
        break;
    default:
        break;
    }
}

void ImportWindow::DRHeaderButton_Action()
{
    openHeaderDialog(List::DiceRoller, chosenExportName() + QStringLiteral(" Attacks"));
}

void ImportWindow::DRAdd()
{
    const int power = DRList->selectedRow();
    if (power < 0)
        return;
    // A value still being typed belongs to the row it was typed for.
    commitValueFields();
    if (DRExport->rowCount() == 0 && !confirmImportingToNewFile(List::DiceRoller))
        return;

    if (!placeRow(List::DiceRoller, rowCells(DRList, power, ImportList::cellCount(List::DiceRoller))))
        return;
    // The editors no longer belong to a row once it is gone.
    m_loadedPowerRow = -1;
    DRList->removeRow(power);
    setUnsaved(List::DiceRoller, true);
}

bool ImportWindow::SaveDRExport()
{
    return saveList(List::DiceRoller);
}

// ---- what both tabs do ------------------------------------------------------------

ListBox *ImportWindow::importList(List list) const
{
    return list == List::PhaseTracker ? PTList : DRExport;
}

QPushButton *ImportWindow::saveButton(List list) const
{
    return list == List::PhaseTracker ? static_cast<QPushButton *>(PTButton[2]) : DRButton[2];
}

QString &ImportWindow::lastListName(List list)
{
    return list == List::PhaseTracker ? LastPTName : LastDRName;
}

ImportWindow::ListFile &ImportWindow::listFile(List list)
{
    return m_listFiles[list == List::PhaseTracker ? 0 : 1];
}

bool ImportWindow::isUnsaved(List list) const
{
    return saveButton(list)->isEnabled();
}

void ImportWindow::setUnsaved(List list, bool unsaved)
{
    saveButton(list)->setEnabled(unsaved);
    updateDefaultButton();
}

void ImportWindow::updateDefaultButton()
{
    // A window has one default button: the Save of the tab in front, while
    // its list has changes to save.
    for (const List list : {List::PhaseTracker, List::DiceRoller}) {
        const int tab = list == List::PhaseTracker ? TabPhaseTracker : TabDiceRoller;
        saveButton(list)->setDefault(isUnsaved(list) && TabPanel1->currentIndex() == tab);
    }
}

QStringList ImportWindow::importRow(List list, int row) const
{
    return rowCells(importList(list), row, ImportList::cellCount(list));
}

QList<QStringList> ImportWindow::importRows(List list) const
{
    QList<QStringList> rows;
    for (int row = 0; row < importList(list)->rowCount(); ++row)
        rows.append(importRow(list, row));
    return rows;
}

void ImportWindow::showRows(List list, const QList<QStringList> &rows)
{
    ListBox *shown = importList(list);
    shown->removeAllRows();
    for (const QStringList &row : rows)
        shown->addRow(row);
}

QStringList ImportWindow::rowCells(const ListBox *list, int row, int count)
{
    QStringList cells;
    for (int column = 0; column < count; ++column)
        cells.append(list->cell(row, column));
    return cells;
}

void ImportWindow::insertListRow(ListBox *list, int row, const QStringList &cells)
{
    list->insertRow(row, cells);
}

bool ImportWindow::confirmImportingToNewFile(List list)
{
    return prompts().messageDialog(ImportRules::notImportingQuestion(list)) == Prompts::Button::Action;
}

bool ImportWindow::placeRow(List list, const QStringList &cells)
{
    ListBox *rows = importList(list);
    const QString name = cells.value(1);
    // Of rows of one name, the one the user selected is replaced.
    const int same = NamedRows::chosenElseFirst(rowNames(rows), name, rows->selectedRow());
    if (same < 0) {
        insertListRow(rows, ImportList::insertionRow(rows->selectedRow(), rows->rowCount()), cells);
        return true;
    }
    if (prompts().messageDialog(ImportRules::overwriteQuestion(list, name)) != Prompts::Button::Action)
        return false;
    for (int column = 0; column < cells.size(); ++column)
        rows->setCell(same, column, cells.at(column));
    return true;
}

void ImportWindow::openHeaderDialog(List list, const QString &title)
{
    if (importList(list)->rowCount() == 0 && !confirmImportingToNewFile(list))
        return;
    Header::showFor(this, list == List::PhaseTracker ? QStringLiteral("PT") : QStringLiteral("DR"), title);
}

void ImportWindow::openList(List list)
{
    if (!askBeforeOpening(list))
        return;
    const QString path = prompts().openFile(ImportRules::openTitle(list), files().SaveFileLocation(fileKind(list)),
                                            files().SaveFileName(fileKind(list)), FileTypes::textPlain);
    if (path.isEmpty())
        return;
    const auto opened = ImportList::open(list, path);
    if (!opened)
        return;
    lastListName(list) = QFileInfo(path).fileName();
    showRows(list, opened->rows);
    // The file as read now, rather than at the first save as a panel's
    // hand-over is: a file read only up to a bad line holds nothing saved
    // elsewhere that a save would lose.
    ListFile &file = listFile(list);
    file.path = path;
    file.encoding = opened->encoding;
    file.guard.read(path, ImportList::panelRows(opened->rows), opened->bytes);
    BaseRows::markAsBase(*importList(list));
    // Reading a list leaves the Save button alone: the question before it
    // has already saved the rows or given them up.
    if (!opened->problem.isEmpty())
        prompts().messageBox(opened->problem);
}

bool ImportWindow::askBeforeOpening(List list)
{
    // Rows the user chose to save are never read over unwritten: a save
    // dialog cancelled, or a write that failed, stops Open List here. Rows
    // given up stay on screen until a list is read in their place, with
    // nothing left to save.
    return !isUnsaved(list) ||
           SaveChangesQuestion::allowsLeavingAlone(
               prompts(), ImportRules::saveChangesQuestion(), [this, list] { return saveList(list); },
               [this, list] { setUnsaved(list, false); }, SaveChangesQuestion::Asking::Always);
}

bool ImportWindow::closeAsking()
{
    return QuestionRow::askAndGoThrough([this](QuestionRow &row) { return askBeforeClosing(row); });
}

bool ImportWindow::askBeforeClosing(QuestionRow &row)
{
    // A cell being edited in place ends its edit when the focus leaves it,
    // so its text is in the list before the lists are looked at.
    setFocus(Qt::OtherFocusReason);
    // "Don't Save" marks nothing saved: the lists go with the window, and
    // stay as they are when a later question is cancelled.
    for (const List list : {List::PhaseTracker, List::DiceRoller})
        if (isUnsaved(list) && !row.ask(
                                   ImportRules::saveChangesQuestion(), [this, list] { return saveList(list); },
                                   SaveChangesQuestion::Asking::Always))
            return false;
    row.onceThrough([window = QPointer<ImportWindow>(this)] {
        if (window)
            window->done(QDialog::Rejected);
    });
    return true;
}

void ImportWindow::markListChanged(List list)
{
    setUnsaved(list, true);
}

bool ImportWindow::saveList(List list)
{
    const QString path =
        prompts().saveFile(ImportRules::saveTitle(list), ImportRules::savePrompt(list),
                           files().SaveFileLocation(fileKind(list)), lastListName(list), FileTypes::textPlain);
    if (path.isEmpty())
        return false;
    // A save into another file is a save-as: nothing of that file is kept.
    // Into the same file, the write comes right after the look that found
    // the file as the list last read or wrote it, with nothing asked or
    // told between.
    ListFile &file = listFile(list);
    if (ListFileGuard::sameFile(path, file.path) && !takeRowsSavedElsewhere(list, path))
        return false;
    const QList<QStringList> rows = importRows(list);
    // A list too large to open again is not written, and stays unsaved.
    if (file.guard.write(path, ImportList::lines(list, rows), file.encoding) != ControlListFile::Saved::Written)
        return false;
    file.path = path;
    BaseRows::markAsBase(*importList(list));
    setUnsaved(list, false);
    // A control panel open on that file would write its older copy over it.
    if (SideWindowHost *main = SideWindowHost::existing())
        main->listFileSaved(path);
    return true;
}

bool ImportWindow::takeRowsSavedElsewhere(List list, const QString &path)
{
    return ListFileGuard::untilAsRead([this, list, &path] { return takeRowsSavedElsewhereOnce(list, path); });
}

ListFileGuard::Check::Outcome ImportWindow::takeRowsSavedElsewhereOnce(List list, const QString &path)
{
    const QList<QStringList> own = importRows(list);
    ListFile &file = listFile(list);
    const ListFileGuard::Check check =
        file.guard.check(path, ImportList::panelRows(own), BaseRows::of(*importList(list)));
    switch (check.outcome) {
    case ListFileGuard::Check::Outcome::AsRead:
        return check.outcome;
    case ListFileGuard::Check::Outcome::Unreadable:
        prompts().messageBox(ControlListFile::SaveFailedMessage.arg(QFileInfo(path).fileName()));
        return check.outcome;
    case ListFileGuard::Check::Outcome::ReadAgain:
        break;
    }
    file.encoding = check.encoding;
    showRows(list, ListMerge::rowsOf(check.combined, own, ImportList::listRows(list, check.fileRows)));
    BaseRows::set(*importList(list), check.combined.filePlaces);
    const ListMerge::Sides sides = file.guard.sides(check);
    prompts().messageDialog(
        ListFileGuard::savedElsewhereNotice(path, sides, ListMerge::explanation(check.combined, sides), this));
    return check.outcome;
}

void ImportWindow::deleteSelectedRow(List list)
{
    ListBox *rows = importList(list);
    const int row = rows->selectedRow();
    if (row < 0)
        return;
    rows->removeRow(row);
    setUnsaved(list, true);
}

} // namespace brevicor
