/*
 * Helper widgets of the Preferences window: caption fitting, a canvas that hands its painting to a
 * callback, a colour swatch that reports mouse presses and releases as signals, a path label that
 * wraps, and the knock-out threshold field. fitCaption sets the system font and then narrows it
 * until the caption fits its control. The threshold field lets any text through the paste check
 * and then sends what is pasted or dropped through PreferenceRules::thresholdPasteFiltered, so a
 * paste obeys the same rules as typed keys.
 */
#include "core/PreferenceWindowControls.h"

#include "core/PreferenceRules.h"
#include "shell/SystemFont.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

namespace brevicor {

namespace {

// How many pixels fitCaption may take off a caption's font size; past this the caption is left
// wider than its control.
constexpr int MostShrink = 2;

// Buttons are measured by their size hint, which includes the button's own frame and margins.
// Labels are measured by the advance of their text alone. Any other widget measures 0, so
// fitCaption never shrinks it.
int captionWidth(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->sizeHint().width();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->fontMetrics().horizontalAdvance(label->text());
    return 0;
}

} // namespace

void fitCaption(QWidget *control, int points, bool bold)
{
    QFont font = systemFont(points, bold);
    control->setFont(font);
    // Shrinks one pixel at a time and stops as soon as the caption fits or the floor is reached.
    // For example, with points 12 and a font at pixel size 12, it tries 11, then 10, and stops at
    // 10 because 10 is not greater than 12 − 2.
    while (captionWidth(control) > control->width() && font.pixelSize() > points - MostShrink) {
        font.setPixelSize(font.pixelSize() - 1);
        control->setFont(font);
    }
}

PreferenceWindowCanvas::PreferenceWindowCanvas(int index, QWidget *parent) : QWidget(parent), m_index(index) {}

void PreferenceWindowCanvas::paintEvent(QPaintEvent *)
{
    // Until a painter callback is set, the canvas draws nothing over its background.
    if (!m_painter)
        return;
    QPainter painter(this);
    // The callback gets the canvas's index, so one function can draw several canvases.
    m_painter(m_index, painter);
}

void PreferenceWindowColors::mousePressEvent(QMouseEvent *event)
{
    // mouseDown is emitted only when m_press accepts the press; the position is rounded to whole
    // widget pixels.
    if (m_press.press(event))
        emit mouseDown(event->position().toPoint());
}

void PreferenceWindowColors::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_press.release(event))
        emit mouseUp(event->position().toPoint());
}

void PreferenceWindowPathText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // Text breaks at spaces where it can and inside a word where it must, so a long folder name
    // with no spaces wraps instead of running past the right edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(contentsRect()), text(), option);
}

PreferenceWindowKnockoutSettings::PreferenceWindowKnockoutSettings(int index, QWidget *parent)
    : SelectAllField(parent), m_index(index)
{
}

void PreferenceWindowKnockoutSettings::keyPressEvent(QKeyEvent *event)
{
    // The filter keeps Escape out of the field; it still belongs to the
    // window, whose cancel button it presses.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // An ignored key event travels on to the parent widget.
        event->ignore();
        return;
    }
    SelectAllField::keyPressEvent(event);
}

bool PreferenceWindowKnockoutSettings::canInsertFromMimeData(const QMimeData *source) const
{
    // Any text is accepted here; filtering happens in insertFromMimeData, so drops and pastes are
    // both checked there.
    return source && source->hasText();
}

void PreferenceWindowKnockoutSettings::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // A paste replaces the selection, so it types from the selection's start.
    const QString kept = PreferenceRules::thresholdPasteFiltered(source->text(), selectionStart());
    // Refused keys leave the field as it was, selection and all; so does a
    // paste of which nothing passes.
    if (kept.isEmpty())
        return;
    // A new mime object carrying only the kept text, so the base class inserts nothing that the
    // filter refused.
    QMimeData filtered;
    filtered.setText(kept);
    SelectAllField::insertFromMimeData(&filtered);
}

} // namespace brevicor
