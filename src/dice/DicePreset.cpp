/*
 * Converts between a 16-cell preset row and the page's damage and quick-roll settings. load checks
 * isPreset and then hands the row to read, which copies the number texts, reads the options as
 * flags and sets each two-way choice only for 0 or 1. cells writes the reverse, lowercase "true"
 * or "false" and "0" or "1", so a row it writes reads back as the same settings. Because every
 * cell is read through QStringList::value, a short row does not fail: its missing cells read as
 * empty.
 */
#include "dice/DicePreset.h"

#include "core/GroupTitle.h"
#include "core/WholeNumber.h"

namespace brevicor {

namespace {

QString cell(const QStringList &cells, int i)
{
    // An index past the row's end gives an empty string, so a missing option reads as off and a
    // missing number text as empty.
    return cells.value(i);
}

bool isOn(const QStringList &cells, int i)
{
    // Only the word "True", in any letter case, counts as on; "1" or "yes" reads as off.
    return cell(cells, i).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

// A two-button radio group set by index: 0 or 1 selects, anything else
// names no button and leaves the group as it was.
template <typename Choice> void choose(const QStringList &cells, int i, Choice first, Choice second, Choice &target)
{
    // Any other number, such as 2 or -1, assigns nothing, so the target keeps its earlier choice.
    const int index = wholeNumber(cell(cells, i));
    if (index == 0)
        target = first;
    else if (index == 1)
        target = second;
}

} // namespace

bool DicePreset::isHeaderRow(const QStringList &cells)
{
    // Whether a row is a title depends only on its Dice cell, not on its name.
    return GroupTitle::paintsAsTitle(cell(cells, Dice));
}

bool DicePreset::isPreset(const QStringList &cells)
{
    // A row that is not a title and has an empty name is a spacer.
    return !isHeaderRow(cells) && !cell(cells, Name).isEmpty();
}

bool DicePreset::load(const QStringList &cells, DamageRollSettings &damage, QuickRollSettings &quick)
{
    if (!isPreset(cells))
        return false;
    // read does no checking of its own, so the row has to pass isPreset first.
    read(cells, damage, quick);
    return true;
}

void DicePreset::read(const QStringList &cells, DamageRollSettings &damage, QuickRollSettings &quick)
{
    damage.dice = cell(cells, Dice);
    damage.rolls = cell(cells, Rolls);
    damage.adds = cell(cells, PlusMinus);
    damage.stunModifier = cell(cells, StunMultiplier);
    damage.halfDie = isOn(cells, HalfDie);
    damage.killing = isOn(cells, Killing);
    // The options come after Killing, so a preset's "Body" stands as saved.
    damage.stunTotal = isOn(cells, ShowStunTotal);
    damage.body = isOn(cells, ShowBody);
    damage.each = isOn(cells, ShowEach);
    damage.labels = isOn(cells, ShowLabel);
    damage.header = isOn(cells, ShowHeader);
    choose(cells, ExplosionDirection, EachDirection::Explosion, EachDirection::DiceOnly, damage.direction);
    // Inside DicePreset the cell names hide the types of the same spelling.
    choose(cells, HeaderSize, brevicor::HeaderSize::Large, brevicor::HeaderSize::Small, damage.headerSize);
    choose(cells, QuickRollKind, brevicor::QuickRollKind::Combat, brevicor::QuickRollKind::Skill, quick.kind);
    quick.value = cell(cells, QuickRollValue);
}

QStringList DicePreset::cells(const QString &name, const DamageRollSettings &damage, const QuickRollSettings &quick)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto choice = [](bool second) { return second ? QStringLiteral("1") : QStringLiteral("0"); };
    // The list is sized to CellCount up front, so each indexed assignment below stays in range.
    QStringList out(CellCount);
    out[Name] = name;
    out[Dice] = damage.dice;
    out[Rolls] = damage.rolls;
    out[PlusMinus] = damage.adds;
    out[StunMultiplier] = damage.stunModifier;
    out[HalfDie] = flag(damage.halfDie);
    out[Killing] = flag(damage.killing);
    out[ShowStunTotal] = flag(damage.stunTotal);
    out[ShowBody] = flag(damage.body);
    out[ShowEach] = flag(damage.each);
    out[ShowLabel] = flag(damage.labels);
    out[ShowHeader] = flag(damage.header);
    // Each choice stores "1" when the second option is set and "0" otherwise, matching what choose
    // expects.
    out[ExplosionDirection] = choice(damage.direction == EachDirection::DiceOnly);
    out[HeaderSize] = choice(damage.headerSize == brevicor::HeaderSize::Small);
    out[QuickRollKind] = choice(quick.kind == brevicor::QuickRollKind::Skill);
    out[QuickRollValue] = quick.value;
    return out;
}

} // namespace brevicor
