#pragma once

#include <QMouseEvent>

namespace brevicor {

// The rule every picture button and clickable caption follows: a left press
// is accepted, so Qt sends the release back to the same control wherever the
// pointer is let go, and that release is what acts.
class PressTracker
{
public:
    // True when the press is ours (the control then reports mouse-down).
    bool press(QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return false;
        }
        event->accept();
        m_pressed = true;
        return true;
    }

    // True when this release ends our press (the control then acts).
    bool release(QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton || !m_pressed) {
            event->ignore();
            return false;
        }
        event->accept();
        m_pressed = false;
        return true;
    }

private:
    bool m_pressed = false;
};

} // namespace brevicor
