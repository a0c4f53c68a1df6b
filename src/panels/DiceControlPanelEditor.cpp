// The Dice Roller control panel's editor: the number fields, the name field,
// the option boxes and choices, and storing the entry into the list.

#include "panels/DiceControlPanel.h"

#include "core/GroupTitle.h"
#include "core/KeyCode.h"
#include "dice/DamageRoll.h"
#include "dice/DicePreset.h"
#include "panels/DiceControlField.h"
#include "panels/DiceListFile.h"
#include "panels/PanelList.h"
#include "widgets/EditField.h"
#include "widgets/SelectAllField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace brevicor {

namespace {

// Where a typed character goes: the start of the selection, or the cursor.
int insertionPoint(const QLineEdit *edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

} // namespace

// Only the Active and Inactive groups get the colour, so the Disabled group keeps its own text
// colour when the name field is disabled.
void DiceControlPanel::setNameColour(const QColor &colour)
{
    QPalette pal = DiceControlName->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Text, colour);
    DiceControlName->setPalette(pal);
}

QString DiceControlPanel::valueLabel(QuickRollKind kind)
{
    // Combat gets the OCV caption; any other kind, Skill included, gets "Skill Roll".
    return kind == QuickRollKind::Combat ? QStringLiteral("Base OCV") : QStringLiteral("Skill Roll");
}

void DiceControlPanel::setValueGroupsEnabled(bool enabled)
{
    // The Each and Header Size boxes sit inside the output group, so disabling that group disables
    // them too, whatever followOptionBoxes set.
    for (const int index : {ValuesGroup, AddOnsGroup, OutputGroup, QuickRollGroup})
        DiceGroup[index]->setEnabled(enabled);
}

void DiceControlPanel::followOptionBoxes()
{
    // "Body" keeps its value while Killing disables it: it is stored as it
    // stands.
    DiceControlCheck[BodyCheck]->setEnabled(!DiceControlCheck[KillingCheck]->isChecked());
    // The Each and Header Size choices can only be changed while their check box is ticked, but
    // they keep their value either way.
    DiceGroup[EachGroup]->setEnabled(DiceControlCheck[EachCheck]->isChecked());
    DiceGroup[HeaderSizeGroup]->setEnabled(DiceControlCheck[HeaderCheck]->isChecked());
}

DamageRollSettings DiceControlPanel::editorSettings() const
{
    // The texts are taken as they stand; whether they make a roll is judged later, by
    // DamageRoll::needsDice in saveCharacterInList.
    DamageRollSettings settings;
    settings.dice = DiceControlEdit[DiceControlField::Dice]->text();
    settings.rolls = DiceControlEdit[DiceControlField::Rolls]->text();
    settings.adds = DiceControlEdit[DiceControlField::PlusMinus]->text();
    settings.stunModifier = DiceControlEdit[DiceControlField::StunMultiplier]->text();
    settings.halfDie = DiceControlCheck[HalfDieCheck]->isChecked();
    settings.killing = DiceControlCheck[KillingCheck]->isChecked();
    settings.stunTotal = DiceControlCheck[StunTotalCheck]->isChecked();
    settings.body = DiceControlCheck[BodyCheck]->isChecked();
    settings.each = DiceControlCheck[EachCheck]->isChecked();
    settings.labels = DiceControlCheck[LabelCheck]->isChecked();
    settings.header = DiceControlCheck[HeaderCheck]->isChecked();
    // Radio index 1 means Dice Only and Small; any other state, even none checked, reads as
    // Explosion and Large.
    settings.direction = DiceEachRadio[1]->isChecked() ? EachDirection::DiceOnly : EachDirection::Explosion;
    settings.headerSize = DiceHeadRadio[1]->isChecked() ? HeaderSize::Small : HeaderSize::Large;
    return settings;
}

QuickRollSettings DiceControlPanel::editorQuickRoll() const
{
    QuickRollSettings settings;
    settings.kind = QuickRollRadio[1]->isChecked() ? QuickRollKind::Skill : QuickRollKind::Combat;
    settings.value = DiceControlEdit[DiceControlField::QuickRollValue]->text();
    return settings;
}

void DiceControlPanel::showSettings(const DamageRollSettings &damage, const QuickRollSettings &quick)
{
    // Each setChecked that changes a box emits toggled and so runs DiceControlCheck_Action, which
    // marks the entry unsaved unless ComingFromList or m_closing is set.
    DiceControlEdit[DiceControlField::Dice]->setText(damage.dice);
    DiceControlEdit[DiceControlField::Rolls]->setText(damage.rolls);
    DiceControlEdit[DiceControlField::PlusMinus]->setText(damage.adds);
    DiceControlEdit[DiceControlField::StunMultiplier]->setText(damage.stunModifier);
    DiceControlCheck[HalfDieCheck]->setChecked(damage.halfDie);
    DiceControlCheck[KillingCheck]->setChecked(damage.killing);
    DiceControlCheck[StunTotalCheck]->setChecked(damage.stunTotal);
    DiceControlCheck[BodyCheck]->setChecked(damage.body);
    DiceControlCheck[EachCheck]->setChecked(damage.each);
    DiceControlCheck[LabelCheck]->setChecked(damage.labels);
    DiceControlCheck[HeaderCheck]->setChecked(damage.header);
    DiceEachRadio[damage.direction == EachDirection::DiceOnly ? 1 : 0]->setChecked(true);
    DiceHeadRadio[damage.headerSize == HeaderSize::Small ? 1 : 0]->setChecked(true);
    QuickRollRadio[quick.kind == QuickRollKind::Skill ? 1 : 0]->setChecked(true);
    DiceControlEdit[DiceControlField::QuickRollValue]->setText(quick.value);
    // The value caption is set here from the kind itself rather than left to
    // QuickRollRadio_Action.
    DiceControlStatic[6]->setText(valueLabel(quick.kind));
    // Run after every box is set, so the enabling follows the final Killing, Each and Header
    // states.
    followOptionBoxes();
}

void DiceControlPanel::loadEditor(int row)
{
    const PanelListRow entry = DiceControlList->entry(row);
    if (DiceControlList->isHeaderRow(row)) {
        // A title has no values: the fields keep what they show.
        DiceControlCheck[MakeHeaderCheck]->setChecked(true);
    } else {
        DiceControlCheck[MakeHeaderCheck]->setChecked(false);
        // The editor's current values are the starting point handed to DicePreset::read, which
        // fills them from the row's cells.
        DamageRollSettings damage = editorSettings();
        QuickRollSettings quick = editorQuickRoll();
        QStringList cells;
        // The cells run from the Name column through the QuickRollValue column inclusive, in
        // column order.
        for (int column = DiceListFile::Name; column <= DiceListFile::QuickRollValue; ++column)
            cells.append(entry.column(column));
        DicePreset::read(cells, damage, quick);
        showSettings(damage, quick);
    }
    // The name is set after the fields and the Make Header box, so DiceControlName_TextChange,
    // which runs on a changed name, sees them already loaded.
    DiceControlName->setText(entry.name());
}

void DiceControlPanel::clearEditor()
{
    DiceControlCheck[MakeHeaderCheck]->setChecked(false);
    DiceControlName->setText(QString());
    DiceControlList->setEditedRow(-1);
    // -1 tells the move arrows, through their editedRow callback, that no row is being edited.
    QuickRollSelectHolder = -1;
    editorHoldsNothing();
}

QString DiceControlPanel::entryName() const
{
    return DiceControlName->text();
}

// Returns false without touching the list when the dice are missing or the name is empty;
// otherwise it writes the entry into a found or new row and returns true.
bool DiceControlPanel::saveCharacterInList()
{
    const DamageRollSettings damage = editorSettings();
    // Also asked of a title: its dice field counts as well.
    if (DamageRoll::needsDice(damage)) {
        // ZeroDice is called for an entry without dice, and the list is left unchanged.
        ZeroDice();
        return false;
    }
    const QString name = entryName();
    // The editor emptied when the list was read again (its row deleted
    // there, nothing changed here): nothing to store.
    if (name.isEmpty())
        return false;
    int row = entryRow(name);
    // A row is placed by name first, then by its remembered place, then after the selection, and
    // last at the end; for example, with row 3 selected, the new row goes in at 4, takes the
    // selection and becomes QuickRollSelectHolder.
    if (const int place = entryPlace(name); row < 0 && place >= 0) {
        // Its row gone from under the editor: back where it stood.
        row = DiceControlList->insertEntry(place, PanelListRow(true, {}));
    } else if (row < 0) {
        const int selected = DiceControlList->selectedRow();
        if (selected >= 0) {
            row = DiceControlList->insertEntry(selected + 1, PanelListRow(true, {}));
            QuickRollSelectHolder = row;
            DiceControlList->setSelected(selected, false);
            DiceControlList->setSelectedRow(row);
        } else {
            row = DiceControlList->insertEntry(DiceControlList->rowCount(), PanelListRow(true, {}));
        }
    }
    PanelListRow entry = DiceControlList->entry(row);
    entry.setColumn(DiceListFile::Name, name);
    if (DiceControlCheck[MakeHeaderCheck]->isChecked()) {
        // A preset turned into a title keeps its old values behind the
        // marker.
        entry.setColumn(DiceListFile::Dice, GroupTitle::Marker);
    } else {
        // DicePreset cell i lands in list column i + 1; the loop starts at DicePreset::Dice, so
        // cells before it are not copied.
        const QStringList cells = DicePreset::cells(name, damage, editorQuickRoll());
        for (int cell = DicePreset::Dice; cell < DicePreset::CellCount; ++cell)
            entry.setColumn(cell + 1, cells.at(cell));
    }
    DiceControlList->setEntry(row, entry);
    // Rebuilt after setEntry so that the name lookups in DiceControlName_TextChange find the name
    // just stored.
    rebuildNameIndex();
    DiceControlButton[DeleteButton]->setEnabled(true);
    editorHolds(row);
    return true;
}

// Number fields -------------------------------------------------------------

void DiceControlPanel::DiceControlEdit_GotFocus(int index)
{
    EditField *field = DiceControlEdit[index];
    // An empty field gets no selection and no deferred reselect.
    if (field->text().isEmpty())
        return;
    field->selectAll();
    // A click places the cursor after the focus arrived; the whole text is
    // selected again once it has.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus())
            field->selectAll();
    });
}

bool DiceControlPanel::DiceControlEdit_KeyDown(int index, QKeyEvent *event)
{
    // Returning false lets the field or window handle the key; returning true swallows it.
    const int code = keyCode(event);
    // The cancel key stays the window's: it presses Close.
    if (code == KeyEscape)
        return false;
    if (DiceControlField::leavesField(code)) {
        // A key that leaves the field settles the editing and is consumed here.
        settleEditing();
        return true;
    }
    // DiceControlField::keyDown judges the key from the field, the key code and where the
    // character would go.
    switch (DiceControlField::keyDown(index, code, insertionPoint(DiceControlEdit[index]))) {
    case DiceControlField::Key::AcceptUnsaved:
        markUnsaved();
        return false;
    case DiceControlField::Key::Accept:
        return false;
    case DiceControlField::Key::Refuse:
        // A refused key falls through to the final return and is swallowed.
        break;
    }
    return true;
}

void DiceControlPanel::DiceControlEdit_LostFocus(int index)
{
    // While the panel closes, the fields are neither settled nor refilled.
    if (m_closing)
        return;
    EditField *left = DiceControlEdit[index];
    // The field left gets its text settled; then every empty field, not only this one, is filled
    // again with its default.
    left->setText(DiceControlField::settledText(index, left->text()));
    for (int field = DiceControlField::First; field <= DiceControlField::Last; ++field)
        if (DiceControlEdit[field]->text().isEmpty())
            DiceControlEdit[field]->setText(DiceControlField::defaultText(field));
}

// Name field ----------------------------------------------------------------

void DiceControlPanel::DiceControlName_GotFocus()
{
    setNameColour(Qt::black);
    // Emptying the placeholder runs DiceControlName_TextChange with an empty name, which disables
    // Save and Make Header and marks the entry clean.
    if (DiceControlName->text() == DesignName)
        DiceControlName->setText(QString());
}

void DiceControlPanel::DiceControlName_TextChange()
{
    if (m_closing)
        return;
    const QString name = DiceControlName->text();
    QCheckBox *makeHeader = DiceControlCheck[MakeHeaderCheck];
    // While the placeholder name shows, nothing can be edited, saved or deleted.
    if (name == DesignName) {
        setValueGroupsEnabled(false);
        DiceControlButton[SaveButton]->setEnabled(false);
        DiceControlButton[DeleteButton]->setEnabled(false);
        return;
    }
    // Typing the name of a row finds it, but does not load its values:
    // saving then overwrites it with what the editor shows.
    if (DiceListFile::nameIndexContains(DiceNameHolder, name)) {
        DiceControlButton[DeleteButton]->setEnabled(true);
        // A name that matches a title row ticks Make Header; any other known name unticks it.
        makeHeader->setChecked(DiceControlList->isHeaderRow(entryRow(name)));
    } else {
        DiceControlButton[DeleteButton]->setEnabled(false);
        makeHeader->setChecked(false);
    }
    setValueGroupsEnabled(!makeHeader->isChecked());
    DiceControlButton[SaveButton]->setEnabled(true);
    makeHeader->setEnabled(true);
    // An empty name or a title leaves the value groups disabled; only an empty name also disables
    // Save and Make Header.
    if (name.isEmpty() || makeHeader->isChecked()) {
        setValueGroupsEnabled(false);
        if (name.isEmpty()) {
            DiceControlButton[SaveButton]->setEnabled(false);
            makeHeader->setEnabled(false);
            markClean();
        }
        return;
    }
    // A name set by a list click leaves the entry clean; a typed one marks it unsaved.
    if (ComingFromList) {
        markClean();
    } else {
        DiceControlButton[SaveButton]->setEnabled(true);
        markUnsaved();
    }
}

// Boxes and choices -----------------------------------------------------------

void DiceControlPanel::DiceControlCheck_Action(int)
{
    if (m_closing)
        return;
    // Ticking Make Header disables the value groups, and unticking it enables them again.
    setValueGroupsEnabled(!DiceControlCheck[MakeHeaderCheck]->isChecked());
    if (!ComingFromList)
        markUnsaved();
    followOptionBoxes();
}

void DiceControlPanel::DiceEachRadio_Action(int)
{
    // Skipped while a row is loaded from the list or the panel closes.
    if (!ComingFromList && !m_closing)
        markUnsaved();
}

void DiceControlPanel::QuickRollRadio_Action(int index)
{
    // Radio index 1 shows the Skill Roll caption and any other index the Combat one; the entry is
    // not marked unsaved here.
    DiceControlStatic[6]->setText(valueLabel(index == 1 ? QuickRollKind::Skill : QuickRollKind::Combat));
}

} // namespace brevicor
