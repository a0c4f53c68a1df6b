// The Dice Roller page's number fields and roll buttons: a caption opens an
// edit field in its place; Return, Enter, leaving the field or a roll close
// it into the caption again.

#include "dice/DiceRollerPage.h"

#include "core/KeyCode.h"
#include "dice/DiceField.h"
#include "dice/DiceRollerPageControls.h"
#include "widgets/Pictures.h"

#include <QKeyEvent>

namespace brevicor {

namespace {

bool validNumberIndex(int index)
{
    return index >= 0 && index < DiceField::Count;
}

// Where a typed character goes: the start of the selection, or the cursor.
int insertionPoint(const QLineEdit *edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

} // namespace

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
    // The caption comes back first: hiding the field takes its focus away,
    // and the focus handler then finds the field already closed.
    m_controls.DiceStatic[index]->setText(caption);
    m_controls.DiceStatic[index]->show();
    m_controls.DiceEdit[index]->hide();
}

void DiceRollerPage::commitNumberFields()
{
    for (int index = 0; index < DiceField::Count; ++index) {
        if (numberFieldOpen(index))
            closeNumberField(index, DiceField::committedCaption(index, numberEditText(index)));
    }
}

bool DiceRollerPage::DiceStatic_MouseDown(int)
{
    return true;
}

void DiceRollerPage::DiceStatic_MouseUp(int index)
{
    if (!validNumberIndex(index) || numberFieldOpen(index))
        return;
    MainDiceStatic *caption = m_controls.DiceStatic[index];
    MainDiceEdit *edit = m_controls.DiceEdit[index];
    // The modifier's caption is disabled while Killing is off.
    if (!caption->isEnabled())
        return;
    caption->hide();
    edit->setText(caption->text());
    edit->show();
    edit->setFocus();
}

void DiceRollerPage::DiceEdit_GotFocus(int index)
{
    if (validNumberIndex(index) && !numberEditText(index).isEmpty())
        m_controls.DiceEdit[index]->selectAll();
}

void DiceRollerPage::DiceEdit_LostFocus(int index)
{
    // Leaving the field keeps what it holds, even nothing.
    if (numberFieldOpen(index))
        closeNumberField(index, DiceField::committedCaption(index, numberEditText(index)));
}

bool DiceRollerPage::DiceEdit_KeyDown(int index, QKeyEvent *event)
{
    if (!numberFieldOpen(index))
        return true;
    MainDiceEdit *edit = m_controls.DiceEdit[index];
    switch (DiceField::keyAction(index, keyCode(event), insertionPoint(edit))) {
    case DiceField::KeyAction::Close: {
        const QString text = DiceField::returnedText(edit->text(), numberCaption(index));
        closeNumberField(index, DiceField::committedCaption(index, text));
        return true;
    }
    case DiceField::KeyAction::Pass:
        return false;
    case DiceField::KeyAction::Refuse:
        break;
    }
    return true;
}

bool DiceRollerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    for (int index = 0; index < DiceField::Count; ++index)
        if (watched == m_controls.DiceEdit[index])
            return DiceEdit_KeyDown(index, key);
    return false;
}

bool DiceRollerPage::DiceRollButton_MouseDown(int)
{
    return true;
}

void DiceRollerPage::DiceRollButton_MouseUp(int index)
{
    commitNumberFields();
    if (index == 0)
        RegularRoll();
    else
        QuickRoll();
}

void DiceRollerPage::DiceRollButton_MouseEnter(int index)
{
    if (index >= 0 && index < int(m_controls.DiceRollButton.size()))
        m_controls.DiceRollButton[index]->setPicture(Pictures::PairOfDiceOver());
}

void DiceRollerPage::DiceRollButton_MouseExit(int index)
{
    if (index >= 0 && index < int(m_controls.DiceRollButton.size()))
        m_controls.DiceRollButton[index]->setPicture(Pictures::PairOfDice());
}

} // namespace brevicor
