#include "widgets/PageBuilding.h"

#include "widgets/EditField.h"
#include "widgets/PictureButton.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace brevicor::pagebuild {

namespace {

constexpr int NarrowestStretch = 70;
constexpr int WidestStretch = 99;
// Pixels a caption may lose in height.
constexpr int SmallestShrink = 4;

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

bool fits(const QWidget *control, const QFont &font, const QString &text)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return widestLine(font, text) <= label->width() - 2 * qMax(0, label->margin());
    // A button's indicator and spacing come first.
    return control->sizeHint().width() <= control->width();
}

// The widest stretch from 99 down at which the caption fits, or the narrowest
// there is. Trying every stretch from 99 down made a font for each of them,
// at every start; the text's width follows the stretch closely, so the search
// starts where the width ratio points and takes a step or two from there.
int fittingStretch(QWidget *control, QFont font, const QString &text)
{
    const bool isLabel = qobject_cast<QLabel *>(control) != nullptr;
    const auto fitsAt = [&](int stretch) {
        font.setStretch(stretch);
        // A label is measured from the font alone; a button from its size hint.
        if (!isLabel)
            control->setFont(font);
        return fits(control, font, text);
    };

    const int textWidth = widestLine(font, text);
    const int room = isLabel ? control->width() - 2 * qMax(0, static_cast<QLabel *>(control)->margin())
                             : control->width() - (control->sizeHint().width() - textWidth);
    int stretch = textWidth > 0 ? 100 * room / textWidth : WidestStretch;
    stretch = qBound(NarrowestStretch, stretch, WidestStretch);
    if (fitsAt(stretch)) {
        while (stretch < WidestStretch && fitsAt(stretch + 1))
            ++stretch;
    } else {
        while (stretch > NarrowestStretch && !fitsAt(--stretch)) {
        }
    }
    return stretch;
}

// Where the ink of a one-line caption lies, top and bottom, when QLabel
// centres the line in the label's contents.
std::pair<double, double> inkSpan(const QLabel *label, const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect inside = label->contentsRect();
    const double baseline = inside.top() + (inside.height() - metrics.height()) / 2.0 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text);
    return {baseline + ink.top(), baseline + ink.top() + ink.height()};
}

bool inkInside(const QLabel *label, const QFont &font, const QString &text)
{
    const auto [top, bottom] = inkSpan(label, font, text);
    return top >= 0 && bottom <= label->height();
}

// Sets the font and moves the caption up or down so that its ink, descenders
// included, lies inside the label; false when it cannot.
bool placeInk(QLabel *label, const QFont &font, const QString &text)
{
    label->setFont(font);
    label->setContentsMargins(0, 0, 0, 0);
    if (inkInside(label, font, text))
        return true;
    const auto [top, bottom] = inkSpan(label, font, text);
    // A margin of 2 pixels at one edge moves the centred line 1 pixel away.
    const int shift = qRound((label->height() - (bottom - top)) / 2.0 - top);
    if (shift > 0)
        label->setContentsMargins(0, 2 * shift, 0, 0);
    else
        label->setContentsMargins(0, 0, 0, -2 * shift);
    if (inkInside(label, font, text))
        return true;
    label->setContentsMargins(0, 0, 0, 0);
    return false;
}

} // namespace

void fitText(QWidget *control)
{
    const QString text = textOf(control);
    if (text.isEmpty())
        return;
    QFont font = control->font();
    font.setStretch(QFont::AnyStretch);
    control->setFont(font);
    if (!fits(control, font, text)) {
        font.setStretch(fittingStretch(control, font, text));
        control->setFont(font);
    }

    // A one-line label lower than its font's line (a 12-pixel font in a box
    // 10 high) would lose the tops or the descenders of its letters: the line
    // moves so that they show, and only where that is not enough does the
    // caption take a smaller size.
    auto *label = qobject_cast<QLabel *>(control);
    if (label && !text.contains(QLatin1Char('\n'))) {
        const int smallest = qMax(1, font.pixelSize() - SmallestShrink);
        while (!placeInk(label, font, text) && font.pixelSize() > smallest)
            font.setPixelSize(font.pixelSize() - 1);
    }
}

void fitWrapped(QLabel *label, int points, int smallest)
{
    QFont font = label->font();
    const QRect box = label->contentsRect();
    for (int size = points;; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                                  Qt::TextWordWrap | int(label->alignment()), label->text());
        if (size <= smallest || (needed.width() <= box.width() && needed.height() <= box.height()))
            break;
    }
    label->setFont(font);
}

void fitCaptions(QWidget *page)
{
    QPalette pal = page->palette();
    const QColor grey(0x80, 0x80, 0x80);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, grey);
    page->setPalette(pal);

    for (QWidget *control : page->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control))
            fitText(control);
    }
}

void setTextColor(QWidget *control, const QColor &color)
{
    QPalette pal = control->palette();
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
    label->setAlignment(alignment | Qt::AlignVCenter);
    setTextColor(label, color);
}

void setUpTab(PictureButton *button, QLabel *caption, const QString &text, bool chosen)
{
    button->setPicture(chosen ? Pictures::NMButtonSelected() : Pictures::NMButtonNormal());
    setCaption(caption, text, chosen ? systemFont(16, true) : systemFont(14), Qt::AlignHCenter);
}

void restyleTab(PictureButton *button, QLabel *caption, bool chosen)
{
    setUpTab(button, caption, caption->text(), chosen);
    fitText(caption);
}

bool isChosenTab(const PictureButton *tab)
{
    return tab->picture().cacheKey() == Pictures::NMButtonSelected().cacheKey();
}

void hoverTab(PictureButton *tab, bool entering)
{
    if (!isChosenTab(tab))
        tab->setPicture(entering ? Pictures::NMButtonOver() : Pictures::NMButtonNormal());
}

void setCellPaintHandlers(ListBox *list, CellPaintHandler background, CellPaintHandler text)
{
    list->setPaintHook(
        [background = std::move(background), text = std::move(text)](int row, int column, ListBox::CellPaint &paint) {
            if (background && background(row, column, paint))
                paint.drawBackground = false;
            if (text && text(row, column, paint))
                paint.drawText = false;
        });
}

void setUpCheckList(ListBox *list)
{
    list->setColumnCount(2);
    list->setColumnWidths(QStringLiteral("30"));
    list->setColumnType(0, ListBox::CellType::CheckBox);
    list->setScrollBarVertical(true);
}

void checkOnly(ListBox *list, int row)
{
    for (int r = 0; r < list->rowCount(); ++r)
        list->setCellCheck(r, 0, r == row);
}

void setWhiteBackground(QWidget *field)
{
    // A disabled field keeps the style's ground, so it looks disabled.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Active, QPalette::Base, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    field->setPalette(pal);
}

void setUpValueField(QLabel *caption, const QString &captionText, EditField *edit, const QString &editText,
                     const QFont &font, Qt::Alignment alignment, int maxLength)
{
    caption->setText(captionText);
    caption->setFont(font);
    caption->setAlignment(alignment | Qt::AlignVCenter);
    edit->setInPlaceLook();
    edit->setText(editText);
    edit->setFont(font);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    edit->setMaxLength(maxLength);
    edit->hide();
}

SelectAllField *textArea(QWidget *parent, const QString &name, const QRect &windowRect)
{
    auto *area = control<SelectAllField>(parent, name, windowRect);
    area->setMultiLine(true);
    area->setFont(systemFont(12));
    setWhiteBackground(area);
    return area;
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, const QRect &windowRect)
{
    auto *button = control<QPushButton>(parent, name, windowRect, caption);
    button->setFont(systemFont(12));
    button->setAutoDefault(false);
    fitText(button);
    return button;
}

void paintBackdrop(QWidget *window)
{
    QPainter painter(window);
    painter.fillRect(window->rect(), Qt::white);
    painter.drawTiledPixmap(window->rect(), Pictures::hexbackground());
}

QLabel *pictureCanvas(QWidget *parent, const QString &name, const QPixmap &picture, const QRect &windowRect)
{
    auto *canvas = control<QLabel>(parent, name, windowRect);
    canvas->setPixmap(picture);
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return canvas;
}

void disconnectControls(QWidget *window)
{
    for (QObject *child : window->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, window, nullptr);
}

} // namespace brevicor::pagebuild
