#pragma once

#include "widgets/ListBox.h"
#include "widgets/Placement.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <utility>

class QFont;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace brevicor {
class EditField;
class PictureButton;
class SelectAllField;
} // namespace brevicor

// What every page's construction does to each control: create it under its
// container, name it, and put it at its place given in window coordinates.
namespace brevicor::pagebuild {

// Arguments the control's constructor takes before the parent (a caption, an
// orientation) follow the place.
template <class Control, class... Args>
Control *control(QWidget *parent, const QString &name, const QRect &windowRect, Args &&...args)
{
    auto *created = new Control(std::forward<Args>(args)..., parent);
    created->setObjectName(name);
    placeInWindow(created, windowRect);
    return created;
}

// A member of a control array; its object name is the array's name followed
// by the index ("DiceEdit0").
template <class Control> Control *member(int index, QWidget *parent, const QString &name, const QRect &windowRect)
{
    auto *created = new Control(index, parent);
    created->setObjectName(name + QString::number(index));
    placeInWindow(created, windowRect);
    return created;
}

// Routes the press, release and hover of a picture button or clickable
// caption to the four handlers named after it.
template <class Control, class Target>
void connectMouse(Control *control, Target *target, bool (Target::*down)(), void (Target::*up)(),
                  void (Target::*enter)(), void (Target::*exit)())
{
    QObject::connect(control, &Control::mouseDown, target, [target, down] { (target->*down)(); });
    QObject::connect(control, &Control::mouseUp, target, [target, up] { (target->*up)(); });
    QObject::connect(control, &Control::mouseEnter, target, [target, enter] { (target->*enter)(); });
    QObject::connect(control, &Control::mouseExit, target, [target, exit] { (target->*exit)(); });
}

// The same for a member of a control array, whose handlers take its index.
template <class Control, class Target>
void connectMouse(Control *control, Target *target, int index, bool (Target::*down)(int), void (Target::*up)(int),
                  void (Target::*enter)(int), void (Target::*exit)(int))
{
    QObject::connect(control, &Control::mouseDown, target, [target, down, index] { (target->*down)(index); });
    QObject::connect(control, &Control::mouseUp, target, [target, up, index] { (target->*up)(index); });
    QObject::connect(control, &Control::mouseEnter, target, [target, enter, index] { (target->*enter)(index); });
    QObject::connect(control, &Control::mouseExit, target, [target, exit, index] { (target->*exit)(index); });
}

// Routes the choice of a radio button in a group to the group's Action
// handler with the button's index; the button that loses the choice reports
// nothing.
template <class Radio, std::size_t N, class Target>
void connectChoice(const std::array<Radio *, N> &radios, Target *target, void (Target::*action)(int))
{
    for (int i = 0; i < int(N); ++i)
        QObject::connect(radios[i], &Radio::toggled, target, [target, action, i](bool on) {
            if (on)
                (target->*action)(i);
        });
}

// Where one tab of a page's column of tabs stands, in window coordinates
// (its left is the column's), and what it says.
struct Tab
{
    int buttonTop;
    int textTop;
    const char *caption;
};

// One tab of a page's column of tabs, a picture button with its caption on
// it: the chosen tab shows the selected picture and a larger, bold caption.
void setUpTab(PictureButton *button, QLabel *caption, const QString &text, bool chosen);

// Restyles a tab as chosen or at rest, its caption keeping its text.
void restyleTab(PictureButton *button, QLabel *caption, bool chosen);

// A click on a tab of the column: that tab shows as chosen, every other one
// at rest.
template <class Button, class Caption, std::size_t N>
void chooseTab(const std::array<Button *, N> &buttons, const std::array<Caption *, N> &captions, int chosen)
{
    for (int i = 0; i < int(N); ++i)
        restyleTab(buttons[i], captions[i], i == chosen);
}

// The pointer entering or leaving a tab: a tab not chosen shows the hover
// picture while the pointer is over it; the chosen tab keeps its picture.
void hoverTab(PictureButton *tab, bool entering);
bool isChosenTab(const PictureButton *tab);

// A list's CellBackgroundPaint and CellTextPaint handlers: one that returns
// true has painted that part of the cell itself, and the list leaves it out.
using CellPaintHandler = std::function<bool(int row, int column, ListBox::CellPaint &paint)>;
void setCellPaintHandlers(ListBox *list, CellPaintHandler background, CellPaintHandler text = {});

// A list of files with a check box before each name.
void setUpCheckList(ListBox *list);
// Checks that row of a check list and clears every other row.
void checkOnly(ListBox *list, int row);

// Text colour of a label, check box or radio button while it is enabled; a
// disabled control keeps the style's grey.
void setTextColor(QWidget *control, const QColor &color);

// A one-line caption: text, font, horizontal alignment (centred vertically in
// its box), colour.
void setCaption(QLabel *label, const QString &text, const QFont &font, Qt::Alignment alignment,
                const QColor &color = Qt::black);

// The white ground of a text field.
void setWhiteBackground(QWidget *field);

// A value caption and the edit field that opens in its place to change it:
// one font and alignment (centred vertically) for both; the field is red on
// white and hidden until its caption is clicked.
void setUpValueField(QLabel *caption, const QString &captionText, EditField *edit, const QString &editText,
                     const QFont &font, Qt::Alignment alignment, int maxLength);

// A page's multi-line text area: System 12 on white.
SelectAllField *textArea(QWidget *parent, const QString &name, const QRect &windowRect);

// A dialog's push button: System 12, its caption fitted; Return presses the
// dialog's default button whichever button has the focus.
QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, const QRect &windowRect);

// A dialog's ground: white under the hex backdrop picture. For paintEvent.
void paintBackdrop(QWidget *window);

// A canvas that only shows a picture.
QLabel *pictureCanvas(QWidget *parent, const QString &name, const QPixmap &picture, const QRect &windowRect);

// The layouts were drawn for a narrower, shorter system font than many in
// use: every caption, check box and radio button on the page whose text would
// be cut off at its documented size gets its font squeezed across (down to
// 70 %) until the text fits, and a one-line label too low for its font's
// descenders a slightly smaller size (at most 4 pixels less). Disabled text
// is given a grey that still reads on the backdrop.
void fitCaptions(QWidget *page);
// The same for one control, after its text has changed.
void fitText(QWidget *control);
// A label of several lines (word wrap on) whose text may not fit its box (a
// long name in a title): its font is made smaller, a pixel at a time down to
// `smallest`, until the wrapped text fits the box. Starts from `points`, so
// it can be run again whenever the text changes.
void fitWrapped(QLabel *label, int points, int smallest = 9);

// For a window's destructor: its controls are deleted after it, and some
// still signal on their way out (a field or list losing the focus, a tab panel
// losing its pages); none of that may reach the handlers of a window that is
// already gone.
void disconnectControls(QWidget *window);

inline const QColor Blue{0x00, 0x00, 0xFF};

} // namespace brevicor::pagebuild
