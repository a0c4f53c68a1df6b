#include "widgets/KeptClick.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace brevicor {

KeptClick::KeptClick(Qt::FocusReason reason)
{
    if (reason != Qt::MouseFocusReason)
        return;
    m_buttons = QGuiApplication::mouseButtons();
    if (m_buttons == Qt::NoButton)
        return;
    // The press goes to the control under the pointer once the focus has
    // moved.
    m_global = QCursor::pos();
    m_pressed = QApplication::widgetAt(m_global);
}

KeptClick::~KeptClick()
{
    if (!m_pressed)
        return;
    // Only a release that went by while the window was busy: with nothing
    // shown the button is still down and its release still to come.
    const Qt::MouseButtons released = m_buttons & ~QGuiApplication::mouseButtons();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (!(released & button))
            continue;
        // To the control itself: the window forgot which control was pressed
        // when the message blocked it. Posted, so that the press, delivered
        // when the focus change that made this has ended, comes first.
        QCoreApplication::postEvent(
            m_pressed, new QMouseEvent(QEvent::MouseButtonRelease, m_pressed->mapFromGlobal(m_global),
                                       m_pressed->window()->mapFromGlobal(m_global), m_global, button,
                                       QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers()));
    }
}

} // namespace brevicor
