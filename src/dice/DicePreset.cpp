#include "dice/DicePreset.h"

#include "core/WholeNumber.h"

namespace brevicor {

namespace {

QString cell(const QStringList &cells, int i)
{
    return cells.value(i);
}

bool isOn(const QStringList &cells, int i)
{
    return cell(cells, i).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

// A two-button radio group set by index: 0 or 1 selects, anything else
// names no button and leaves the group as it was.
template <typename Choice> void choose(const QStringList &cells, int i, Choice first, Choice second, Choice &target)
{
    const int index = wholeNumber(cell(cells, i));
    if (index == 0)
        target = first;
    else if (index == 1)
        target = second;
}

} // namespace

bool DicePreset::isHeaderRow(const QStringList &cells)
{
    return cell(cells, 1).contains(QStringLiteral("Header"), Qt::CaseInsensitive);
}

bool DicePreset::isPreset(const QStringList &cells)
{
    return !isHeaderRow(cells) && !cell(cells, 0).isEmpty();
}

bool DicePreset::load(const QStringList &cells, DamageRollSettings &damage, QuickRollSettings &quick)
{
    if (!isPreset(cells))
        return false;
    damage.dice = cell(cells, 1);
    damage.rolls = cell(cells, 2);
    damage.adds = cell(cells, 3);
    damage.stunModifier = cell(cells, 4);
    damage.halfDie = isOn(cells, 5);
    damage.killing = isOn(cells, 6);
    // The options come after Killing, so a preset's "Body" stands as saved.
    damage.stunTotal = isOn(cells, 7);
    damage.body = isOn(cells, 8);
    damage.each = isOn(cells, 9);
    damage.labels = isOn(cells, 10);
    damage.header = isOn(cells, 11);
    choose(cells, 12, EachDirection::Explosion, EachDirection::DiceOnly, damage.direction);
    choose(cells, 13, HeaderSize::Large, HeaderSize::Small, damage.headerSize);
    choose(cells, 14, QuickRollKind::Combat, QuickRollKind::Skill, quick.kind);
    quick.value = cell(cells, 15);
    return true;
}

} // namespace brevicor
