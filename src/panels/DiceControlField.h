#pragma once

#include <QString>

namespace brevicor {

// The five number fields of the Dice Roller control panel's editor, by their
// index in the control array DiceControlEdit: dice, rolls, plus/minus, STUN
// multiplier modifier and the quick-roll value. They take only the keys such
// a number needs; a value is stored as typed, unchecked.
class DiceControlField
{
public:
    enum Index { Dice = 1, Rolls = 2, PlusMinus = 3, StunMultiplier = 4, QuickRollValue = 5 };
    static constexpr int First = Dice;
    static constexpr int Last = QuickRollValue;

    static bool isField(int index) { return index >= First && index <= Last; }
    // What an empty field gets back when the focus leaves a field: the value
    // a roll starts with.
    static QString defaultText(int index);
    static int maxLength(int index);
    // The panel list's column that holds the field's value.
    static int column(int index);
    // The characters a field's number is made of: digits, and the signs
    // where the field takes one. What the user pastes or drops into it keeps
    // only these (a TAB never goes in).
    static QString acceptedCharacters(int index);

    enum class Key {
        Refuse,
        Accept,        // Tab: the focus moves on, nothing changes
        AcceptUnsaved, // the entry now differs from the list
    };
    // A key typed into a field, by its classic code, with the insertion
    // point (0 at the start): digits and Backspace, "+" and "-" at the start
    // only and never in the dice and rolls fields, Tab; nothing else.
    static Key keyDown(int index, int code, int insertionPoint);
    // Return and line feed take the focus out of the field (which settles
    // it) and are not typed.
    static bool leavesField(int code);

    // What a field shows once the focus left it: the STUN multiplier
    // modifier puts a "+" before a value above 0.
    static QString settledText(int index, const QString &text);
};

} // namespace brevicor
