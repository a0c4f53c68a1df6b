/*
 * Maps a Qt key press to the classic code the key filters use, and tells whether the press is a
 * standard edit command. Named keys map to fixed codes, with Tab and Backtab alike. Any other key
 * gives the first character it types, or KeyNone when it types none.
 */
#include "core/KeyCodes.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace brevicor {

int keyCode(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
        return KeyReturn;
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Backspace:
        return KeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyTab;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Delete:
        return KeyDelete;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_PageUp:
        return KeyPageUp;
    case Qt::Key_PageDown:
        return KeyPageDown;
    default:
        break;
    }
    const QString text = key->text();
    return text.isEmpty() ? int(KeyNone) : int(text.at(0).unicode());
}

bool isEditCommand(const QKeyEvent *key)
{
    // matches uses the platform's bindings, so each command is recognised by whatever keys the
    // platform assigns it.
    for (const auto command : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                               QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(command))
            return true;
    return false;
}

} // namespace brevicor
