/*
 * Checks that keyCode turns key events into their classic codes even with modifiers held, and that
 * isEditCommand recognises the paste and select-all shortcuts.
 */
#include "core/KeyCode.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace brevicor;

// Shift+Backtab reads as KeyTab, and Enter with the keypad modifier reads as KeyEnter. A digit key
// gives its own character.
TEST(KeyCodes, AKeyReadsAsItsClassicCode)
{
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
        int code;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", KeyReturn}, {Qt::Key_Enter, Qt::KeypadModifier, "\r", KeyEnter},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", KeyTab},  {Qt::Key_Left, Qt::NoModifier, "", KeyLeft},
        {Qt::Key_Delete, Qt::NoModifier, "", KeyDelete},   {Qt::Key_7, Qt::NoModifier, "7", '7'},
        {Qt::Key_Minus, Qt::NoModifier, "-", '-'},         {Qt::Key_Shift, Qt::ShiftModifier, "", KeyNone},
    };
    for (const auto &c : cases) {
        const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(keyCode(&key), c.code) << c.key;
    }
}

// Control with V or A counts as an edit command. A plain V that types "v" does not, so the
// modifier decides.
TEST(KeyCodes, TheEditCommandsAreKnownByTheirShortcuts)
{
    const QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    const QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    EXPECT_TRUE(isEditCommand(&paste));
    EXPECT_TRUE(isEditCommand(&selectAll));
    EXPECT_FALSE(isEditCommand(&letter));
}
