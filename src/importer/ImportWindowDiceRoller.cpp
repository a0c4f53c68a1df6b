// The "Dice Roller" tab: the power list, the row editors that write straight
// into its selected row, and the import list's clicks and painting.

#include "importer/ImportWindow.h"

#include "core/KeyCode.h"
#include "importer/DiceFilter.h"
#include "importer/ImportRules.h"
#include "widgets/PageBuilding.h"

#include <functional>

namespace brevicor {

namespace {

// Read by isTrue without regard to case, so a cell of "TRUE" or "True" checks its box, and any
// other text, empty included, leaves it unchecked.
const QString True = QStringLiteral("true");

// The power-row column each value field edits.
constexpr std::array<int, 5> ValueColumns = {DiceFilter::Dice, DiceFilter::Rolls, DiceFilter::PlusMinus,
                                             DiceFilter::StunMultiplier, DiceFilter::QuickRollValue};
// Index of the "Killing" box in DRMoreInfo, in the order createRowEditors makes the options.
constexpr int KillingBox = 1;
// The field for the StunMultiplier column, the fourth of ValueColumns; createRowEditors makes it
// disabled.
constexpr int StunMultiplierField = 3;
// The field and caption for the QuickRollValue column, in the Quick Roll group.
constexpr int ValueField = 4;

bool isTrue(const QString &cell)
{
    return cell.compare(True, Qt::CaseInsensitive) == 0;
}

} // namespace

// Each handler gets the index the control carries rather than its place in the array. Value fields
// refuse keys through valueKeyRefused and filter pastes through valuePasteFiltered. Each edited
// power-list cell goes back through keepStorableCell.
void ImportWindow::connectDiceRollerTab()
{
    DRList->setCellClickHandler([this](const ListBox::Click &click) { return DRList_CellClick(click); });
    connect(DRList, &ListBox::selectedRowChanged, this, [this] { DRList_Change(); });
    connect(DRList, &ListBox::cellTextChanged, this,
            [this](int row, int column) { keepStorableCell(DRList, row, column); });
    for (ImportDREdit *field : DREdit) {
        const int i = field->index();
        field->setKeyDownHook([this, i](QKeyEvent *key) { return DREdit_KeyDown(i, key); });
        field->setPasteFilter(&ImportRules::valuePasteFiltered);
        connect(field, &TextField::lostFocus, this, [this, i] { DREdit_LostFocus(i); });
    }
    for (ImportDRMoreInfo *box : DRMoreInfo) {
        const int i = box->index();
        // clicked fires only on a user's click, not on setChecked, so loadPowerRow never writes
        // back into the row; toggled fires for both, so the stun field's enabled state follows the
        // loaded row too.
        connect(box, &QCheckBox::clicked, this, [this, i] { DRMoreInfo_Click(i); });
        connect(box, &QCheckBox::toggled, this, [this, i] { DRMoreInfo_Action(i); });
    }
    for (ImportDRHeader *radio : DRHeader) {
        const int i = radio->index();
        // As with the boxes, only a user's click writes the cell; loadPowerRow's setChecked does
        // not.
        connect(radio, &QRadioButton::clicked, this, [this, i] { DRHeader_Click(i); });
    }
    for (ImportDRQuick *radio : DRQuick) {
        const int i = radio->index();
        connect(radio, &QRadioButton::clicked, this, [this, i] { DRQuick_Click(i); });
    }
    pagebuild::connectChoice(DRQuick, this, &ImportWindow::DRQuick_Action);

    DRExport->setCellClickHandler([this](const ListBox::Click &click) { return DRExport_CellClick(click); });
    connect(DRExport, &ListBox::cellTextChanged, this, &ImportWindow::DRExport_CellTextChange);
    pagebuild::setCellPaintHandlers(DRExport, std::bind_front(&ImportWindow::DRExport_CellBackgroundPaint, this));
    for (ImportDRButton *button : DRButton) {
        const int i = button->index();
        connect(button, &QPushButton::clicked, this, [this, i] { DRButton_Action(i); });
    }
    connect(DRHeaderButton, &QPushButton::clicked, this, [this] { DRHeaderButton_Action(); });
}

// ---- the power list and its row editors ----------------------------------------

bool ImportWindow::DRList_CellClick(const ListBox::Click &click)
{
    // A negative row is a click below the last row: nothing is loaded, and the editors keep
    // writing into the row loaded before.
    if (click.row >= 0) {
        // A contextual click makes the clicked cell editable in place; a plain click turns it back
        // to Normal.
        DRList->setCellType(click.row, click.column,
                            click.contextual ? ListBox::CellType::Editable : ListBox::CellType::Normal);
        DRList->viewport()->setCursor(Qt::ArrowCursor);
        // What was typed for the row shown so far goes to that row first.
        commitValueFields();
        loadPowerRow(click.row);
    }
    return false;
}

void ImportWindow::DRList_Change()
{
    // The keyboard, too, moves the selection: the editors follow it, so
    // they never show one row while writing into another.
    commitValueFields();
    const int row = DRList->selectedRow();
    // With no row selected, m_loadedPowerRow = -1 makes writePowerCell drop later edits, while the
    // fields keep showing the last row's text.
    if (row >= 0)
        loadPowerRow(row);
    else
        m_loadedPowerRow = -1;
}

void ImportWindow::loadPowerRow(int row)
{
    // The boxes read consecutive cells from HalfDie on, so box 1, "Killing", reads HalfDie + 1.
    m_loadedPowerRow = row;
    for (int i = 0; i < int(ValueColumns.size()); ++i)
        DREdit[i]->setText(DRList->cell(row, ValueColumns[i]));
    for (int i = 0; i < int(DRMoreInfo.size()); ++i)
        DRMoreInfo[i]->setChecked(isTrue(DRList->cell(row, DiceFilter::HalfDie + i)));
    // Any HeaderSize other than exactly "0", empty included, selects Small (index 1); the two
    // radios share a parent, so checking one unchecks the other.
    DRHeader[DRList->cell(row, DiceFilter::HeaderSize) == QLatin1String("0") ? 0 : 1]->setChecked(true);
    // QuickRollKind "0" selects Attack; anything else selects Skill.
    DRQuick[DRList->cell(row, DiceFilter::QuickRollKind) == QLatin1String("0") ? 0 : 1]->setChecked(true);
}

void ImportWindow::commitValueFields()
{
    for (int i = 0; i < int(ValueColumns.size()); ++i)
        writePowerCell(ValueColumns[i], DREdit[i]->text());
}

void ImportWindow::writePowerCell(int column, const QString &text)
{
    // The upper bound also catches a row that was loaded before rows were removed, so a stale
    // index is dropped instead of written.
    if (m_loadedPowerRow < 0 || m_loadedPowerRow >= DRList->rowCount())
        return;
    // Text passes through ImportList::storable, the same step keepStorableCell applies to edited
    // cells.
    DRList->setCell(m_loadedPowerRow, column, ImportList::storable(text));
}

bool ImportWindow::DREdit_KeyDown(int, QKeyEvent *key)
{
    // Edit commands always pass; any other key is refused when valueKeyRefused says so for its
    // code. The field index is unused.
    if (isEditCommand(key))
        return false;
    return ImportRules::valueKeyRefused(keyCode(key));
}

void ImportWindow::DREdit_LostFocus(int index)
{
    // Only this field's column is written; the other fields are written when they lose focus or
    // through commitValueFields.
    writePowerCell(ValueColumns[index], DREdit[index]->text());
}

void ImportWindow::DRMoreInfo_Click(int index)
{
    // Stored in lowercase; isTrue reads any case back.
    writePowerCell(DiceFilter::HalfDie + index,
                   DRMoreInfo[index]->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
}

void ImportWindow::DRMoreInfo_Action(int index)
{
    // The STUN multiplier only counts for a killing attack; its text and the
    // row's cell stay as they are.
    if (index == KillingBox)
        DREdit[StunMultiplierField]->setEnabled(DRMoreInfo[KillingBox]->isChecked());
}

void ImportWindow::DRHeader_Click(int index)
{
    // The radio index becomes the cell: 0 for Large, 1 for Small, matching the "0" test in
    // loadPowerRow.
    writePowerCell(DiceFilter::HeaderSize, QString::number(index));
}

void ImportWindow::DRQuick_Click(int index)
{
    writePowerCell(DiceFilter::QuickRollKind, QString::number(index));
}

void ImportWindow::DRQuick_Action(int index)
{
    // Index 1 (Skill) captions the value field "Skill"; any other index gives "OCV", the caption
    // createRowEditors starts it with.
    DRStatic[ValueField]->setText(index == 1 ? QStringLiteral("Skill") : QStringLiteral("OCV"));
}

// ---- the import list -----------------------------------------------------------

bool ImportWindow::DRExport_CellClick(const ListBox::Click &click)
{
    return importListClick(DRExport, click);
}

void ImportWindow::DRExport_CellTextChange(int row, int column)
{
    keepStorableCell(DRExport, row, column);
    // Every cell edit marks the Dice Roller list unsaved, even when keepStorableCell changed
    // nothing.
    setUnsaved(List::DiceRoller, true);
}

bool ImportWindow::DRExport_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint)
{
    return paintHeaderRow(DRExport, row, column, paint);
}

} // namespace brevicor
