/*
 * Provides the caption-fitting helpers and the behaviour of the window's custom controls. Canvases
 * hand their painting back to a callback, and swatches turn the presses and releases that count
 * into signals. The path label shortens an overlong path to fit its area, and the knock-out field
 * leaves Escape to the window and filters pasted text.
 */
#include "preferences/PreferenceWindowControls.h"

#include "core/PreferenceRules.h"
#include "widgets/SystemFont.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace brevicor {

namespace {

// The most a caption may shrink below its requested size: with 10 points it can go to 9 or 8 and
// no further.
constexpr int MostShrink = 2;

// A button's size hint includes its box or frame; a label is measured by its text alone; any other
// widget reports 0, so it never shrinks.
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
    // Shrinks one pixel at a time; for example, at 10 points it tries 10, then 9, then 8, and
    // stops at 8 even if the caption is still too wide.
    while (captionWidth(control) > control->width() && font.pixelSize() > points - MostShrink) {
        font.setPixelSize(font.pixelSize() - 1);
        control->setFont(font);
    }
}

void fitCaptionsAlike(const QList<QWidget *> &controls, int points, bool bold)
{
    int smallest = points;
    for (QWidget *control : controls) {
        fitCaption(control, points, bold);
        smallest = qMin(smallest, control->font().pixelSize());
    }
    // A fresh font at the smallest size goes to every control, including those that fitted at full
    // size, so the whole set matches.
    QFont font = systemFont(points, bold);
    font.setPixelSize(smallest);
    for (QWidget *control : controls)
        control->setFont(font);
}

PreferenceWindowCanvas::PreferenceWindowCanvas(int index, QWidget *parent) : QWidget(parent), m_index(index) {}

void PreferenceWindowCanvas::paintEvent(QPaintEvent *)
{
    // With no painter set, nothing is drawn beyond the widget's own background.
    if (!m_painter)
        return;
    QPainter painter(this);
    m_painter(m_index, painter);
}

void PreferenceWindowColors::mousePressEvent(QMouseEvent *event)
{
    // m_press decides which presses and releases count; only those become signals.
    if (m_press.press(event))
        emit mouseDown(event->position().toPoint());
}

void PreferenceWindowColors::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_press.release(event))
        emit mouseUp(event->position().toPoint());
}

namespace {

// Paths have few spaces, so lines may break anywhere, not only between words.
QTextOption pathTextOption()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

int PreferenceWindowPathText::wrappedHeight(const QString &text) const
{
    // Lays the text out line by line at the area's inner width, adds up the line heights and
    // rounds the sum up.
    QTextLayout layout(text, font());
    layout.setTextOption(pathTextOption());
    const qreal width = contentsRect().width();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

QString PreferenceWindowPathText::shownText() const
{
    const QString path = text();
    const int room = contentsRect().height();
    if (wrappedHeight(path) <= room)
        return path;
    // The folder's own name, from the last separator on, is the last part
    // to give up characters; the start of the path gives up its end first.
    const int nameStart = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // With no separator the whole path counts as the name; for example, "/a/bcd" has nameStart 2
    // and nameLength 4.
    const int nameLength = nameStart < 0 ? int(path.size()) : int(path.size()) - nameStart;
    const QChar ellipsis(0x2026);
    auto keeping = [&](int kept) {
        const int tail = qMin(kept, nameLength);
        // The name's end is kept first, and the head gets characters only once the whole name
        // fits: for "/a/bcd", keeping 3 gives "…bcd" and keeping 5 gives "/…/bcd".
        return path.left(kept - tail) + ellipsis + path.right(tail);
    };
    // More characters kept never takes less room: the most that fit.
    int fits = 0;
    int tooMany = int(path.size());
    while (tooMany - fits > 1) {
        const int middle = (fits + tooMany) / 2;
        if (wrappedHeight(keeping(middle)) <= room)
            fits = middle;
        else
            tooMany = middle;
    }
    return keeping(fits);
}

void PreferenceWindowPathText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // Only the drawing is shortened; text() still holds the whole path.
    painter.drawText(QRectF(contentsRect()), shownText(), pathTextOption());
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
        event->ignore();
        return;
    }
    SelectAllField::keyPressEvent(event);
}

bool PreferenceWindowKnockoutSettings::canInsertFromMimeData(const QMimeData *source) const
{
    // Only sources that carry text can be pasted or dropped.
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
    // The filtered text goes to the base field in place of the original, so it replaces the
    // selection as usual.
    QMimeData filtered;
    filtered.setText(kept);
    SelectAllField::insertFromMimeData(&filtered);
}

} // namespace brevicor
