#pragma once

#include "widgets/TextField.h"

namespace brevicor {

// The text field that gives Edit > Select All its meaning: while it has the
// keyboard focus, the menu refresh enables Select All exactly when the field
// holds text, and choosing Select All selects all of it. In every other
// field Select All stays disabled.
class SelectAllField : public TextField
{
    Q_OBJECT

public:
    using TextField::TextField;

    // The menu refresh runs this while the field has the focus.
    Q_INVOKABLE void EnableMenuItems();
    // Select All's handler; false leaves the command free for others.
    Q_INVOKABLE bool EditSelectAll_Action();
};

} // namespace brevicor
