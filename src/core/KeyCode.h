#pragma once

#include <QString>

#include <functional>

class QKeyEvent;

namespace brevicor {

// Classic character codes of keys: a key's code is the first character it
// types, or one of these for the keys that type none. The key filters of the
// edit fields decide by these codes.
enum KeyCode : int {
    KeyNone = 0,
    KeyHome = 1,
    KeyEnter = 3,
    KeyEnd = 4,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyPageUp = 11,
    KeyPageDown = 12,
    KeyReturn = 13,
    KeyEscape = 27,
    KeyLeft = 28,
    KeyRight = 29,
    KeyUp = 30,
    KeyDown = 31,
    KeyDelete = 127,
};

int keyCode(const QKeyEvent *key);

// Copy, Cut, Paste, Select All, Undo and Redo typed as keys.
bool isEditCommand(const QKeyEvent *key);

// A key that only changes what the next key does (Shift, Control, Alt, the
// lock keys) pressed by itself: no key of its own, as it gives no key to a
// field until another key comes with it.
bool isModifierKey(const QKeyEvent *key);

// The text after an insertion (a paste, a drop) as if the inserted
// characters had been typed one by one through a filter that accepts only
// those for which `accepted` holds: what was there before stays whole, and
// of the inserted run only the accepted characters are kept. The insertion
// is the part of `after` between the longest common start and end of the
// two texts; `cursor` is moved to the end of what was kept of it. With a
// `limit` of 0 or more, no more is kept than the text has room for within
// that many characters.
QString typedInsertion(const QString &before, const QString &after, const std::function<bool(QChar)> &accepted,
                       int *cursor = nullptr, int limit = -1);

} // namespace brevicor
