/*
 * A label that acts as a button: PressTracker decides which presses and releases count, and for
 * those the caption emits mouseDown and mouseUp, plus mouseEnter and mouseExit as the pointer
 * crosses it. Every change to the rest colour, the hover colour or the under-pointer flag goes
 * through applyColor. applyColor writes shownTextColor into the Active and Inactive palette
 * groups.
 */
#include "widgets/ClickableCaption.h"

#include <QMouseEvent>

namespace brevicor {

// An index of -1 marks a caption that is not part of a control array.
ClickableCaption::ClickableCaption(QWidget *parent) : ClickableCaption(-1, parent) {}

ClickableCaption::ClickableCaption(int index, QWidget *parent) : QLabel(parent), m_index(index)
{
    // Applied at once, so the default black is already in the palette before the first paint.
    applyColor();
}

void ClickableCaption::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyColor();
}

void ClickableCaption::setHoverTextColor(const QColor &color)
{
    m_hoverTextColor = color;
    applyColor();
}

QColor ClickableCaption::shownTextColor() const
{
    // The hover colour is used only while the pointer is over the caption and a valid hover colour
    // is set; otherwise the rest colour is used.
    return m_underPointer && m_hoverTextColor.isValid() ? m_hoverTextColor : m_textColor;
}

void ClickableCaption::applyColor()
{
    // The disabled form keeps the style's grey, as a disabled caption should.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, shownTextColor());
    pal.setColor(QPalette::Inactive, QPalette::WindowText, shownTextColor());
    setPalette(pal);
}

void ClickableCaption::mousePressEvent(QMouseEvent *event)
{
    if (m_press.press(event))
        emit mouseDown(event->position().toPoint());
}

void ClickableCaption::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_press.release(event))
        emit mouseUp(event->position().toPoint());
}

void ClickableCaption::mouseMoveEvent(QMouseEvent *event)
{
    // QLabel would pass a drag on to its parent; the press belongs to us.
    event->accept();
}

void ClickableCaption::enterEvent(QEnterEvent *)
{
    m_underPointer = true;
    applyColor();
    emit mouseEnter();
}

void ClickableCaption::leaveEvent(QEvent *)
{
    m_underPointer = false;
    applyColor();
    emit mouseExit();
}

} // namespace brevicor
