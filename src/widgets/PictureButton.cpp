/*
 * Shows one of two pixmaps and turns mouse events into signals: the pixmap at rest, or the hover
 * pixmap while the pointer is over the button and a hover pixmap is set. Each setter stores its
 * pixmap and repaints. Enter and leave events flip m_underPointer, repaint and signal. Presses and
 * releases go through m_press and are signalled only when it accepts them.
 */
#include "widgets/PictureButton.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

namespace brevicor {

// An index of -1 marks a button that belongs to no control array.
PictureButton::PictureButton(QWidget *parent) : PictureButton(-1, parent) {}

PictureButton::PictureButton(int index, QWidget *parent) : QWidget(parent), m_index(index) {}

void PictureButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureButton::setHoverPicture(const QPixmap &picture)
{
    m_hoverPicture = picture;
    update();
}

void PictureButton::setPictures(const QPixmap &rest, const QPixmap &hover)
{
    m_picture = rest;
    m_hoverPicture = hover;
    update();
}

void PictureButton::setIcon(const QIcon &icon)
{
    // A button with no size yet takes the icon's own size, capped at 256 by 256; otherwise the
    // button's size.
    const QSize size = this->size().isEmpty() ? icon.actualSize(QSize(256, 256)) : this->size();
    const QPixmap rest = icon.pixmap(size, devicePixelRatioF(), QIcon::Normal);
    const QPixmap hover = icon.pixmap(size, devicePixelRatioF(), QIcon::Active);
    // An icon without an Active form gives the Normal one back: no swap then.
    setPictures(rest, hover.toImage() == rest.toImage() ? QPixmap() : hover);
}

QPixmap PictureButton::shownPicture() const
{
    return m_underPointer && !m_hoverPicture.isNull() ? m_hoverPicture : m_picture;
}

QSize PictureButton::sizeHint() const
{
    // Device-independent, so a 142 by 110 pixmap drawn for a ratio of 2 hints 71 by 55.
    return m_picture.isNull() ? QWidget::sizeHint() : m_picture.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    const QPixmap picture = shownPicture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (m_press.press(event))
        emit mouseDown(event->position().toPoint());
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_press.release(event))
        emit mouseUp(event->position().toPoint());
}

void PictureButton::enterEvent(QEnterEvent *)
{
    m_underPointer = true;
    update();
    emit mouseEnter();
}

void PictureButton::leaveEvent(QEvent *)
{
    m_underPointer = false;
    update();
    emit mouseExit();
}

} // namespace brevicor
