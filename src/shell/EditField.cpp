/*
 * A line edit that carries an index, lets an installed key-down hook swallow keys before the line
 * edit sees them, and reports gaining and losing focus as signals.
 */
#include "shell/EditField.h"

#include <QKeyEvent>

namespace brevicor {

// An index of -1 marks a field that belongs to no indexed set.
EditField::EditField(QWidget *parent) : EditField(-1, parent) {}

EditField::EditField(int index, QWidget *parent) : QLineEdit(parent), m_index(index) {}

void EditField::setInPlaceLook()
{
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0xFF, 0x00, 0x00));
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void EditField::keyPressEvent(QKeyEvent *event)
{
    // A hook that returns true consumes the key, and the line edit never sees it.
    if (m_keyDownHook && m_keyDownHook(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The signal comes after the base handling, so the field's focus state is already up to date.
    emit gotFocus();
}

void EditField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}

} // namespace brevicor
