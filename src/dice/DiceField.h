#pragma once

#include <QString>

namespace brevicor {

// The five number fields of the Dice Roller page, each a caption that opens
// an edit field in its place: 0 dice, 1 rolls, 2 plus/minus, 3 STUN
// multiplier modifier, 4 quick-roll value. The caption's text is the value
// the rolls read.
class DiceField
{
public:
    static constexpr int Count = 5;
    static constexpr int Dice = 0;
    static constexpr int Rolls = 1;
    static constexpr int Adds = 2;
    static constexpr int StunModifier = 3;
    static constexpr int QuickRollValue = 4;

    // The characters a field takes: digits, a "-" for the plus/minus and
    // "+" or "-" for the modifier.
    static QString acceptedCharacters(int index);
    static int maxLength(int index);

    // What a key does in an open field, by its classic character code.
    enum class KeyAction {
        Close, // Return or Enter: close the field (an emptied text first gets the caption back)
        Pass,  // the field takes the key
        Refuse // swallowed without effect
    };
    // A sign is taken only at insertion point 0 (the text already there is
    // not looked at, so "--5" can be typed); arrows and Backspace always;
    // Tab, Escape, forward delete and everything else never.
    static KeyAction keyAction(int index, int code, int selectionStart);

    // The text Return or Enter closes a field with: an emptied field brings
    // back the caption it opened with.
    static QString returnedText(const QString &editText, const QString &caption);

    // The caption a closed field shows: the modifier puts a "+" before a
    // value above 0 unless the text begins with one.
    static QString committedCaption(int index, const QString &text);
};

} // namespace brevicor
