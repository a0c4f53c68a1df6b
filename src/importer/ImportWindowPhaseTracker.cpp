// The "Phase Tracker" tab: the character's fields, their key filters and the
// SPD check, and the import list's clicks and painting. The click rules and
// painting are shared with the Dice Roller tab's import list.

#include "importer/ImportWindow.h"

#include "core/KeyCode.h"
#include "core/Prompts.h"
#include "importer/ImportRules.h"
#include "phasepage/SeparatorGuard.h"
#include "widgets/PageBuilding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>

#include <functional>

namespace brevicor {

namespace {

constexpr int SpdField = 1;
constexpr int NameField = 6;
constexpr int NotesField = 7;
const QColor HeaderBackground(0x66, 0xFF, 0xFF);

} // namespace

void ImportWindow::connectPhaseTrackerTab()
{
    for (ImportPTEdit *field : PTEdit) {
        const int i = field->index();
        field->setKeyDownHook([this, i](QKeyEvent *key) { return PTEdit_KeyDown(i, key); });
        connect(field, &TextField::gotFocus, this, [this, i] { PTEdit_GotFocus(i); });
        connect(field, &TextField::lostFocus, this, [this, i] { PTEdit_LostFocus(i); });
        connect(field, &QPlainTextEdit::textChanged, this, [this, i] { PTEdit_TextChange(i); });
        if (i < NameField)
            field->setPasteFilter(&ImportRules::statPasteFiltered);
        else
            SeparatorGuard::refuseMarkers(field,
                                          i == NameField ? TypedMarkers::Field::Name : TypedMarkers::Field::Notes);
    }
    PTList->setCellClickHandler([this](const ListBox::Click &click) { return PTList_CellClick(click); });
    PTList->setCellChangeGuard([](int, int column, const QString &before, const QString &after) {
        return ImportRules::ptCellRefusal(column, before, after);
    });
    pagebuild::setCellPaintHandlers(PTList, std::bind_front(&ImportWindow::PTList_CellBackgroundPaint, this));
    connect(PTList, &ListBox::cellTextChanged, this, &ImportWindow::PTList_CellTextChange);
    connect(PTList, &ListBox::focusLost, this, &ImportWindow::PTList_LostFocus);
    for (ImportPTButton *button : PTButton) {
        const int i = button->index();
        connect(button, &QPushButton::clicked, this, [this, i] { PTButton_Action(i); });
    }
    connect(PTHeaderButton, &QPushButton::clicked, this, [this] { PTHeaderButton_Action(); });
    applyNameRule();
}

bool ImportWindow::PTEdit_KeyDown(int index, QKeyEvent *key)
{
    if (index >= NameField || isEditCommand(key))
        return false;
    return ImportRules::statKeyRefused(keyCode(key));
}

void ImportWindow::PTEdit_GotFocus(int index)
{
    if (index == SpdField)
        BeforeSpeed = PTEdit[SpdField]->text();
}

void ImportWindow::PTEdit_LostFocus(int index)
{
    if (index != SpdField || m_closed)
        return;
    // The window going to the back is no leaving of the field: it still has
    // the window's focus and is checked when the user really leaves it.
    if (PTEdit[SpdField]->window()->focusWidget() == PTEdit[SpdField])
        return;
    if (ImportRules::speedAccepted(PTEdit[SpdField]->text()))
        return;
    PTEdit[SpdField]->setText(BeforeSpeed);
    prompts().messageBox(ImportRules::SpeedMessage);
}

void ImportWindow::PTEdit_TextChange(int index)
{
    if (index == NameField || index == NotesField)
        keepStorable(PTEdit[index]);
    applyNameRule();
}

void ImportWindow::applyNameRule()
{
    const bool named = !PTEdit[NameField]->text().isEmpty();
    PTGroup->setEnabled(named);
    PTButton[0]->setEnabled(named);
}

void ImportWindow::keepStorable(ImportField *field)
{
    const QString text = field->text();
    qsizetype cursor = field->textCursor().position();
    const QString kept = ImportList::storable(text, &cursor);
    if (kept == text)
        return;
    field->setText(kept);
    QTextCursor moved = field->textCursor();
    moved.setPosition(int(cursor));
    field->setTextCursor(moved);
}

bool ImportWindow::PTList_CellClick(const ListBox::Click &click)
{
    return importListClick(PTList, click);
}

void ImportWindow::PTList_CellTextChange(int row, int column)
{
    // A marker the name or notes fields refuse never got this far: the
    // list's change guard refused the edit.
    keepStorableCell(PTList, row, column);
    setUnsaved(List::PhaseTracker, true);
}

void ImportWindow::PTList_LostFocus()
{
    // Only a move to another control of this window ends the selection: a
    // question or the Make A Header dialog in front of it must find the row
    // still selected.
    const QWidget *now = QApplication::focusWidget();
    if (now && now->window() != this)
        return;
    PTList->setSelectedRow(-1);
}

bool ImportWindow::PTList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint)
{
    return paintHeaderRow(PTList, row, column, paint);
}

void ImportWindow::PTButton_Action(int index)
{
    switch (index) {
    case 0:
        if (PTList->rowCount() == 0 && !confirmImportingToNewFile(List::PhaseTracker))
            return;
        PTAdd();
        break;
    case 1:
        openList(List::PhaseTracker);
        break;
    case 2:
        SavePTList();
        break;
    case 3:
        deleteSelectedRow(List::PhaseTracker);
        break;
    default:
        break;
    }
}

void ImportWindow::PTHeaderButton_Action()
{
    openHeaderDialog(List::PhaseTracker, PTEdit[NameField]->text());
}

void ImportWindow::PTAdd()
{
    const QString name = PTEdit[NameField]->text();
    std::array<QString, 6> stats;
    for (int i = 0; i < 6; ++i)
        stats[i] = PTEdit[i]->text();
    const QStringList cells = ImportList::characterRow(name, stats, PTEdit[NotesField]->text());

    if (placeRow(List::PhaseTracker, cells))
        setUnsaved(List::PhaseTracker, true);
}

bool ImportWindow::SavePTList()
{
    return saveList(List::PhaseTracker);
}

// ---- what the two import lists share ------------------------------------------

bool ImportWindow::importListClick(ListBox *list, const ListBox::Click &click)
{
    // Below the last row the list does what it always does: no row stays
    // selected.
    if (click.row < 0)
        return false;
    if (click.contextual) {
        list->setCellType(click.row, click.column, ListBox::CellType::Editable);
        list->viewport()->setCursor(Qt::ArrowCursor);
        return false;
    }
    if (click.row == list->selectedRow()) {
        list->setCellType(click.row, click.column, ListBox::CellType::Normal);
        list->setSelectedRow(-1);
        return true;
    }
    list->setSelectedRow(click.row);
    return true;
}

bool ImportWindow::paintHeaderRow(const ListBox *list, int row, int column, ListBox::CellPaint &paint)
{
    if (ImportList::isHeader(list->cell(row, 2))) {
        // The selected row keeps the highlight, so the selection shows.
        if (!paint.selected)
            paint.background = HeaderBackground;
        if (column == 1) {
            paint.bold = true;
            paint.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        }
    } else if (column == 1) {
        paint.bold = false;
        paint.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return false;
}

void ImportWindow::keepStorableCell(ListBox *list, int row, int column)
{
    const QString text = list->cell(row, column);
    const QString kept = ImportList::storable(text);
    if (kept != text)
        list->setCell(row, column, kept);
}

QStringList ImportWindow::rowNames(const ListBox *list)
{
    QStringList names;
    for (int row = 0; row < list->rowCount(); ++row)
        names.append(list->cell(row, 1));
    return names;
}

} // namespace brevicor
