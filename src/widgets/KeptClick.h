#pragma once

#include <QPoint>
#include <QPointer>

class QWidget;

namespace brevicor {

// Made while a field loses the focus, around what the field's window does
// about it. A message that shows then (a value put right) runs an event loop
// of its own, in which the release of the click that moved the focus goes
// by unseen; the press reaches its button only after the message, which
// then stays drawn pressed and never acts. At the end of its scope this
// gives the lost release back, so the click's command runs after the
// message, on the value the message put right.
class KeptClick
{
public:
    explicit KeptClick(Qt::FocusReason reason);
    ~KeptClick();

    KeptClick(const KeptClick &) = delete;
    KeptClick &operator=(const KeptClick &) = delete;

private:
    Qt::MouseButtons m_buttons;
    QPointer<QWidget> m_pressed;
    QPoint m_global;
};

} // namespace brevicor
