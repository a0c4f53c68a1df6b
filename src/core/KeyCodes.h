#pragma once

class QKeyEvent;

namespace brevicor {

// Classic character codes of the keys the key filters care about; a key's
// code is the first character it types, or one of these for the keys that
// type none.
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

// The classic code of a key press.
int keyCode(const QKeyEvent *key);

// Copy, cut, paste, select all, undo and redo: the edit commands reach a
// field as keys where the menu would take them elsewhere, so a key filter
// lets them through and filters what they put in instead.
bool isEditCommand(const QKeyEvent *key);

} // namespace brevicor
