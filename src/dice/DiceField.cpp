/*
 * Holds the rules for the Dice Roller page's five number fields, with no state of their own. They
 * decide which characters each field takes, how long its text may be, what a typed key does and
 * what caption a closing field leaves. The page's key handler asks keyAction first; on Close it
 * runs the edit text through returnedText and then committedCaption.
 */
#include "dice/DiceField.h"

#include "core/KeyCode.h"
#include "core/TextFile.h"

namespace brevicor {

namespace {

bool validIndex(int index)
{
    return index >= 0 && index < DiceField::Count;
}

} // namespace

QString DiceField::acceptedCharacters(int index)
{
    switch (index) {
    case Adds:
        return QStringLiteral("-0123456789");
    case StunModifier:
        return QStringLiteral("+-0123456789");
    default:
        // An index outside 0 to 4 gets an empty set, so every printable key is refused there.
        return validIndex(index) ? QStringLiteral("0123456789") : QString();
    }
}

int DiceField::maxLength(int index)
{
    // Any other index, invalid ones included, gets 2; the two signed fields get room for a sign
    // and two digits.
    return index == Adds || index == StunModifier ? 3 : 2;
}

DiceField::KeyAction DiceField::keyAction(int index, int code, int selectionStart)
{
    if (code == KeyReturn || code == KeyEnter)
        return KeyAction::Close;
    if ((code >= KeyLeft && code <= KeyDown) || code == KeyBackspace)
        return KeyAction::Pass;
    if (code < 0x20 || code == KeyDelete || !acceptedCharacters(index).contains(QChar(code)))
        return KeyAction::Refuse;
    const bool sign = code == '-' || code == '+';
    // A "-" in the plus/minus field passes at insertion point 0 and is refused at point 2.
    return sign && selectionStart != 0 ? KeyAction::Refuse : KeyAction::Pass;
}

QString DiceField::returnedText(const QString &editText, const QString &caption)
{
    return editText.isEmpty() ? caption : editText;
}

QString DiceField::committedCaption(int index, const QString &text)
{
    // A text "3" becomes "+3"; "0", "-2" and "+3" stay as they are.
    if (index == StunModifier && TextFile::numericValue(text) > 0 && !text.startsWith(QLatin1Char('+')))
        return QStringLiteral("+") + text;
    return text;
}

} // namespace brevicor
