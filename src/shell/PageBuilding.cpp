/*
 * Fits label and button text into its control by narrowing the font's stretch, and sets the
 * caption colours, white field grounds and picture labels that pages are built from. fitCaptions
 * greys the disabled text of a whole page, then runs fitText on every label and button beneath it.
 * fitText reads the text with textOf, measures its widest line with widestLine, and compares that
 * with the room roomFor leaves. When the text is too wide, it steps the stretch down until the
 * text fits.
 */
#include "shell/PageBuilding.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace brevicor::pagebuild {

namespace {

// The narrowest stretch, in percent, that fitText will go to; text still too wide at this stretch
// is left at it anyway.
constexpr int NarrowestStretch = 70;

QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QString();
}

int widestLine(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width the text may take: a label's inside, a button's width less its
// indicator and spacing.
int roomFor(const QWidget *control, int textWidth)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect().width() - 2 * qMax(0, label->margin());
    // The size hint less the text width is what the button adds around its text; for example,
    // width 100, hint 130 and text 110 leave a room of 80.
    return control->width() - (control->sizeHint().width() - textWidth);
}

} // namespace

void fitText(QWidget *control)
{
    const QString text = textOf(control);
    if (text.isEmpty())
        return;
    QFont font = control->font();
    // The stretch is reset before measuring, so a control fitted earlier is measured from its
    // natural width, not from its earlier narrowed font.
    font.setStretch(QFont::AnyStretch);
    control->setFont(font);
    const int natural = widestLine(font, text);
    const int room = roomFor(control, natural);
    // A room of zero or less, as a control with no width yet gives, leaves the font unstretched.
    if (natural <= room || room <= 0)
        return;
    // Starts from the proportional guess: room 90 and natural width 120 give 75, and the loop then
    // tries 75, 74 and so on until the widest line fits or 70 is reached. A ratio below 70 starts
    // at 70 straight away.
    int stretch = qMax(NarrowestStretch, room * 100 / natural);
    for (;; --stretch) {
        font.setStretch(stretch);
        if (stretch <= NarrowestStretch || widestLine(font, text) <= room)
            break;
    }
    control->setFont(font);
}

void fitCaptions(QWidget *page)
{
    QPalette pal = page->palette();
    // Only the Disabled group is changed, so enabled text keeps the style's colours.
    const QColor grey(0x80, 0x80, 0x80);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, grey);
    page->setPalette(pal);

    // findChildren returns all descendants, so controls inside nested containers are fitted too.
    for (QWidget *control : page->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control))
            fitText(control);
    }
}

void setTextColor(QWidget *control, const QColor &color)
{
    QPalette pal = control->palette();
    // The Disabled group is left alone, so a disabled caption keeps the grey that fitCaptions or
    // the style gives it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, color);
        pal.setColor(group, QPalette::ButtonText, color);
    }
    control->setPalette(pal);
}

void setCaption(QLabel *label, const QString &text, const QFont &font, Qt::Alignment alignment, const QColor &color)
{
    label->setText(text);
    label->setFont(font);
    // Vertical centring is added to whatever horizontal alignment the caller passes.
    label->setAlignment(alignment | Qt::AlignVCenter);
    setTextColor(label, color);
}

void setWhiteBackground(QWidget *field)
{
    // A disabled field keeps the style's ground, so it looks disabled.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Active, QPalette::Base, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    field->setPalette(pal);
}

QLabel *pictureCanvas(QWidget *parent, const QString &name, const QPixmap &picture, const QRect &windowRect)
{
    auto *canvas = control<QLabel>(parent, name, windowRect);
    canvas->setPixmap(picture);
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return canvas;
}

} // namespace brevicor::pagebuild
