/*
 * Paints two stacked rounded halves, each with a filled triangle, and turns a left-button press on
 * either half into up() or down(). A press steps once at once and starts m_repeat with a first
 * wait of FirstRepeatMs. Each timeout then sets the interval to RepeatMs and steps again, so a
 * held press repeats after 400 ms and then every 80 ms. Releasing the left button, or the widget
 * becoming disabled, stops the timer and clears m_pressed; paintEvent also reads m_pressed to
 * shade the held half.
 */
#include "widgets/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace brevicor {

namespace {

constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 80;

void drawArrow(QPainter &painter, const QRectF &box, bool pointsUp, const QColor &color)
{
    // The triangle is half as tall as it is wide, plus 0.5, and centred in its box. For a 12-wide
    // half starting at x 0.5, left is 3.5 and right is 9.5, giving a 6-wide base and a height of
    // 3.5.
    const double inset = 3.0;
    const double left = box.left() + inset;
    const double right = box.right() - inset;
    const double middle = (left + right) / 2.0;
    const double height = (right - left) / 2.0 + 0.5;
    const double top = box.center().y() - height / 2.0;
    const double bottom = top + height;
    QPainterPath arrow;
    if (pointsUp) {
        arrow.moveTo(middle, top);
        arrow.lineTo(right, bottom);
        arrow.lineTo(left, bottom);
    } else {
        arrow.moveTo(left, top);
        arrow.lineTo(right, top);
        arrow.lineTo(middle, bottom);
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, color);
}

} // namespace

UpDownArrows::UpDownArrows(QWidget *parent) : QWidget(parent)
{
    // Repeating rather than single-shot, so one start keeps stepping until stopRepeat stops it.
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(RepeatMs);
        step();
    });
}

void UpDownArrows::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shrinking by half a pixel puts the 1-pixel pen on pixel centres, so the outline stays inside
    // the widget.
    const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double middle = whole.top() + whole.height() / 2.0;
    const QRectF upper(whole.left(), whole.top(), whole.width(), middle - whole.top());
    const QRectF lower(whole.left(), middle, whole.width(), whole.bottom() - middle);

    const QColor face = isEnabled() ? QColor(0xF4, 0xF4, 0xF4) : QColor(0xFA, 0xFA, 0xFA);
    const QColor pressed(0xC8, 0xC8, 0xC8);
    const QColor edge = isEnabled() ? QColor(0x70, 0x70, 0x70) : QColor(0xB8, 0xB8, 0xB8);
    const QColor ink = isEnabled() ? Qt::black : QColor(0xB0, 0xB0, 0xB0);

    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(m_pressed == Half::Upper ? pressed : face);
    painter.drawRoundedRect(upper, 2.0, 2.0);
    painter.setBrush(m_pressed == Half::Lower ? pressed : face);
    painter.drawRoundedRect(lower, 2.0, 2.0);
    drawArrow(painter, upper, true, ink);
    drawArrow(painter, lower, false, ink);
}

void UpDownArrows::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored so they pass on to the parent; they neither step nor start the
    // timer.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // The halves split at height()/2. With the 23-pixel size hint the split is 11.5, so y 11 steps
    // up and y 12 steps down.
    m_pressed = event->position().y() < height() / 2.0 ? Half::Upper : Half::Lower;
    update();
    step();
    m_repeat.start(FirstRepeatMs);
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    stopRepeat();
}

void UpDownArrows::changeEvent(QEvent *event)
{
    // Without this, a press still held when the pair is disabled would keep the timer emitting.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeat();
    QWidget::changeEvent(event);
}

void UpDownArrows::step()
{
    // With m_pressed at None, as after stopRepeat, nothing is emitted.
    if (m_pressed == Half::Upper)
        emit up();
    else if (m_pressed == Half::Lower)
        emit down();
}

void UpDownArrows::stopRepeat()
{
    m_repeat.stop();
    m_pressed = Half::None;
    update();
}

} // namespace brevicor
