/*
 * Turns Qt key presses into the classic codes the field filters decide by, recognises edit
 * commands and lone modifier keys, and works out what a paste or drop would leave behind if it had
 * been typed through a filter. keyCode maps named keys first and falls back on the first character
 * a key types. typedInsertion compares the texts before and after, filters only the inserted run,
 * and caps that run by a length limit.
 */
#include "core/KeyCode.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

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
    // Shift+Tab arrives as Backtab and counts as Tab.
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
    // A key that types several characters gives only the first; a key that types none, such as a
    // function key, gives KeyNone.
    return text.isEmpty() ? int(KeyNone) : int(text.at(0).unicode());
}

bool isEditCommand(const QKeyEvent *key)
{
    // matches compares the press against the platform's own bindings for each command.
    for (const auto command : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                               QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(command))
            return true;
    return false;
}

bool isModifierKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

QString typedInsertion(const QString &before, const QString &after, const std::function<bool(QChar)> &accepted,
                       int *cursor, int limit)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    // head is the length of the longest common start.
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    // Capping tail at shorter - head keeps start and end from overlapping. For before "aa" and
    // after "aaa", head is 2, tail stays 0, and the inserted run is the final "a".
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    QString kept;
    for (const QChar c : after.mid(head, after.size() - head - tail))
        if (accepted(c))
            kept.append(c);
    if (limit >= 0)
        kept.truncate(std::max<qsizetype>(0, limit - head - tail));
    // cursor may be null when the caller does not need the position.
    if (cursor)
        *cursor = int(head + kept.size());
    return after.left(head) + kept + after.right(tail);
}

} // namespace brevicor
