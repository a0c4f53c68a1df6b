#include "dice/DiceRollerPage.h"

#include "core/TextFile.h"
#include "shell/DiceRollerPageControls.h"
#include "shell/EditField.h"
#include "shell/ListBox.h"
#include "shell/PictureButton.h"
#include "shell/Pictures.h"
#include "shell/Placement.h"

#include <QGroupBox>

namespace brevicor {

namespace {

bool validNumberIndex(int index)
{
    return index >= 0 && index < 5;
}

QStringList firstColumn(const ListBox *list)
{
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows.append(list->cell(row, 0));
    return rows;
}

// Moves a control sideways, in window coordinates, keeping its top and height.
void placeAcross(QWidget *control, int left, int width)
{
    QRect rect = control->geometry().translated(windowOrigin(control->parentWidget()));
    rect.moveLeft(left);
    rect.setWidth(width);
    placeInWindow(control, rect);
}

void placeAcross(QWidget *control, int left)
{
    placeAcross(control, left, control->width());
}

// Where the output list, its header and the roll button under it stand
// across the page, beside the open settings box or over its place.
struct OutputPlace
{
    int listLeft;
    int listWidth;
    const char *columnWidth;
    int headerLeft;
    int buttonLeft;
};

const OutputPlace besideSettingsBox{205, 180, "165", 205, 255};
const OutputPlace withoutSettingsBox{165, 220, "205", 185, 235};

} // namespace

DiceRollerPage::DiceRollerPage(DiceRollerPageControls &controls, PageContext context, QObject *parent)
    : QObject(parent), m_controls(controls), m_context(std::move(context))
{
}

// Entry points ---------------------------------------------------------------

void DiceRollerPage::RegularRoll() {}

void DiceRollerPage::QuickRoll() {}

void DiceRollerPage::setHitLocationControlsEnabled(bool) {}

void DiceRollerPage::toggleMiniDiceWindow() {}

void DiceRollerPage::MiniDiceResize() {}

// The settings box trades places with the strip that opens it; the output
// list makes room for it while it is open.
void DiceRollerPage::showSettingsBox(bool open)
{
    DiceRollerPageControls &c = m_controls;
    c.DiceGroupBox[2]->setVisible(open);
    c.DiceRollerSetting->setVisible(!open);
    c.DiceRollerHide->setVisible(open);
    const OutputPlace &place = open ? besideSettingsBox : withoutSettingsBox;
    placeAcross(c.DiceRollOutput, place.listLeft, place.listWidth);
    c.DiceRollOutput->setColumnWidths(QString::fromLatin1(place.columnWidth));
    placeAcross(c.DiceControlHeader[6], place.headerLeft);
    placeAcross(c.DiceRollButton[0], place.buttonLeft);
}

QString DiceRollerPage::committedCaption(int index, const QString &text)
{
    constexpr int modifierField = 3;
    if (index == modifierField && TextFile::numericValue(text) > 0 && !text.startsWith(QLatin1Char('+')))
        return QStringLiteral("+") + text;
    return text;
}

void DiceRollerPage::commitNumberFields()
{
    for (int index = 0; index < 5; ++index) {
        if (numberFieldOpen(index))
            closeNumberField(index, committedCaption(index, numberEditText(index)));
    }
}

// What the menus read and change -------------------------------------------

QStringList DiceRollerPage::outputRows() const
{
    return firstColumn(m_controls.DiceRollOutput);
}

int DiceRollerPage::quickRollSelectedRow() const
{
    return m_controls.QuickRollList->selectedRow();
}

QString DiceRollerPage::quickRollName(int row) const
{
    return m_controls.QuickRollList->cell(row, 0);
}

void DiceRollerPage::removeQuickRollRow(int row)
{
    ListBox *list = m_controls.QuickRollList;
    if (row < 0 || row >= list->rowCount())
        return;
    list->removeRow(row);
    list->setSelectedRow(-1);
    m_context.refreshMenus();
}

bool DiceRollerPage::numberFieldOpen(int index) const
{
    return validNumberIndex(index) && m_controls.DiceEdit[index] && !m_controls.DiceEdit[index]->isHidden();
}

QString DiceRollerPage::numberEditText(int index) const
{
    return validNumberIndex(index) && m_controls.DiceEdit[index] ? m_controls.DiceEdit[index]->text() : QString();
}

QString DiceRollerPage::numberCaption(int index) const
{
    return validNumberIndex(index) && m_controls.DiceStatic[index] ? m_controls.DiceStatic[index]->text() : QString();
}

void DiceRollerPage::closeNumberField(int index, const QString &caption)
{
    if (!validNumberIndex(index) || !m_controls.DiceEdit[index] || !m_controls.DiceStatic[index])
        return;
    m_controls.DiceEdit[index]->hide();
    m_controls.DiceStatic[index]->setText(caption);
    m_controls.DiceStatic[index]->show();
}

// Control handlers -----------------------------------------------------------

bool DiceRollerPage::QuickRollList_CellTextPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool DiceRollerPage::QuickRollList_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool DiceRollerPage::QuickRollList_CellClick(const ListBox::Click &)
{
    return false;
}

void DiceRollerPage::QuickRollList_DoubleClick() {}

bool DiceRollerPage::DiceRollOutput_CellClick(const ListBox::Click &)
{
    return false;
}

bool DiceRollerPage::DiceRollOutput_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

void DiceRollerPage::DiceEdit_GotFocus(int) {}

void DiceRollerPage::DiceEdit_LostFocus(int) {}

bool DiceRollerPage::DiceEdit_KeyDown(int, QKeyEvent *)
{
    return false;
}

bool DiceRollerPage::DiceStatic_MouseDown(int)
{
    return true;
}

void DiceRollerPage::DiceStatic_MouseUp(int) {}

void DiceRollerPage::DiceQuickRollRadio_Action(int) {}

bool DiceRollerPage::DiceRollButton_MouseDown(int)
{
    return true;
}

void DiceRollerPage::DiceRollButton_MouseUp(int) {}

void DiceRollerPage::DiceRollButton_MouseEnter(int) {}

void DiceRollerPage::DiceRollButton_MouseExit(int) {}

void DiceRollerPage::KillingCheckBox_Action() {}

void DiceRollerPage::DiceOutput_Action(int) {}

void DiceRollerPage::DiceEachDirection_Action(int) {}

void DiceRollerPage::DiceHitPopup_Change() {}

bool DiceRollerPage::DiceRollerSetting_MouseDown()
{
    return true;
}

void DiceRollerPage::DiceRollerSetting_MouseUp()
{
    showSettingsBox(true);
}

void DiceRollerPage::DiceRollerSetting_MouseEnter()
{
    m_controls.DiceRollerSetting->setPicture(Pictures::DiceRollerSettingsOver());
}

void DiceRollerPage::DiceRollerSetting_MouseExit()
{
    m_controls.DiceRollerSetting->setPicture(Pictures::DiceRollerSettingsDown());
}

bool DiceRollerPage::DiceRollerHide_MouseDown()
{
    return true;
}

void DiceRollerPage::DiceRollerHide_MouseUp()
{
    showSettingsBox(false);
}

void DiceRollerPage::DiceRollerHide_MouseEnter()
{
    m_controls.DiceRollerHide->setPicture(Pictures::DiceRollerHideOver());
}

void DiceRollerPage::DiceRollerHide_MouseExit()
{
    m_controls.DiceRollerHide->setPicture(Pictures::DiceRollerHideDown());
}

} // namespace brevicor
