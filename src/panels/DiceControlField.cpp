/*
 * Static rules for the Dice Roller panel's five number fields, keyed by field index: the text an
 * emptied field gets back, its length limit, the list column holding its value, the keys and
 * characters it takes, and how its text settles once the focus leaves. The functions share no
 * state, and an index outside Dice to QuickRollValue gets an empty default and column -1.
 */
#include "panels/DiceControlField.h"

#include "core/KeyCode.h"
#include "dice/DamageRollSettings.h"
#include "dice/DiceField.h"
#include "dice/QuickRoll.h"
#include "panels/DiceListFile.h"

namespace brevicor {

namespace {

constexpr int KeyLineFeed = 10;

bool isSign(int code)
{
    return code == '+' || code == '-';
}

} // namespace

QString DiceControlField::defaultText(int index)
{
    const DamageRollSettings roll;
    switch (index) {
    case Dice:
        return roll.dice;
    case Rolls:
        return roll.rolls;
    case PlusMinus:
        return roll.adds;
    case StunMultiplier:
        return roll.stunModifier;
    case QuickRollValue:
        return QuickRollSettings().value;
    default:
        return {};
    }
}

// Plus/minus and STUN multiplier take 3 characters and every other index 2, so a signed quick-roll
// value such as "-5" already fills its field.
int DiceControlField::maxLength(int index)
{
    return index == PlusMinus || index == StunMultiplier ? 3 : 2;
}

int DiceControlField::column(int index)
{
    switch (index) {
    case Dice:
        return DiceListFile::Dice;
    case Rolls:
        return DiceListFile::Rolls;
    case PlusMinus:
        return DiceListFile::PlusMinus;
    case StunMultiplier:
        return DiceListFile::StunMultiplier;
    case QuickRollValue:
        return DiceListFile::QuickRollValue;
    default:
        return -1;
    }
}

QString DiceControlField::acceptedCharacters(int index)
{
    // A count of dice or rolls has no sign.
    return index == Dice || index == Rolls ? QStringLiteral("0123456789") : QStringLiteral("+-0123456789");
}

// Backspace and Tab are answered before the printable check because their codes lie below 0x20 and
// would be refused there. For example, '-' in PlusMinus is AcceptUnsaved at insertion point 0 and
// refused at 2, while in Dice it is refused by acceptedCharacters before the sign check.
DiceControlField::Key DiceControlField::keyDown(int index, int code, int insertionPoint)
{
    if (code == KeyBackspace)
        return Key::AcceptUnsaved;
    if (code == KeyTab)
        return Key::Accept;
    if (code < 0x20 || code > 0x7E || !acceptedCharacters(index).contains(QChar(code)))
        return Key::Refuse;
    // A sign goes only at the start.
    if (isSign(code))
        return insertionPoint == 0 ? Key::AcceptUnsaved : Key::Refuse;
    return Key::AcceptUnsaved;
}

bool DiceControlField::leavesField(int code)
{
    return code == KeyReturn || code == KeyLineFeed;
}

QString DiceControlField::settledText(int index, const QString &text)
{
    return index == StunMultiplier ? DiceField::committedCaption(DiceField::StunModifier, text) : text;
}

} // namespace brevicor
