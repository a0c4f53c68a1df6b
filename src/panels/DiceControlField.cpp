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

DiceControlField::Key DiceControlField::keyDown(int index, int code, int insertionPoint)
{
    // A count of dice or rolls has no sign.
    if ((index == Dice || index == Rolls) && isSign(code))
        return Key::Refuse;
    if (code == KeyBackspace)
        return Key::AcceptUnsaved;
    if (code == KeyTab)
        return Key::Accept;
    if (isSign(code))
        return insertionPoint == 0 ? Key::AcceptUnsaved : Key::Refuse;
    if (code >= '0' && code <= '9')
        return Key::AcceptUnsaved;
    return Key::Refuse;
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
