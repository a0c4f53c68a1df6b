#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace brevicor {

// Where a container's top-left corner lies in its window's content area, as
// far as Qt has laid the window out so far.
QPoint windowOrigin(const QWidget *container);

// Layouts give every control's place in window coordinates, also for controls
// inside a page panel, a tab panel or a group box; this puts the control there
// within its parent, which must already sit in the window.
//
// A tab widget places its pages only when it is first shown, and by its style;
// so the control is kept at its window coordinates whenever a container above
// it moves. Code that later moves the control itself (setGeometry) takes it
// over: from then on the control stays where that code put it.
void placeInWindow(QWidget *control, const QRect &windowRect);

// Marks the widget that is a window's content area (the central widget under
// a menu bar): window coordinates count from its top-left corner.
void markContentArea(QWidget *content);
void placeInWindow(QWidget *control, int left, int top, int width, int height);

} // namespace brevicor
