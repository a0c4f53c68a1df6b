#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace brevicor {

// One row of the Dice Roller's quick-roll list (and of the Mini Dice
// window's copy): 16 text cells, cell c being column c + 1 of the Dice
// Roller control panel's list. A group title ("Header" in cell 1) or an
// empty spacer uses the same shape.
class QuickRollPresetRow
{
public:
    static constexpr int CellCount = 16;
    enum Cell {
        Name = 0,
        Dice = 1, // "Header" on a group title
        Rolls = 2,
        PlusMinus = 3,
        StunMultiplier = 4,
        HalfDie = 5, // this and the six below: "true" / "false"
        Killing = 6,
        ShowStunTotal = 7,
        ShowBody = 8,
        ShowEach = 9,
        ShowLabel = 10,
        ShowHeader = 11,
        ExplosionDirection = 12, // "0" Explosion, "1" Dice Only
        HeaderSize = 13,         // "0" Large, "1" Small
        QuickRollKind = 14,      // "0" Attack Power, "1" Skill Roll
        QuickRollValue = 15,     // base OCV or the skill roll's value
    };

    QuickRollPresetRow() = default;
    // The first 16 texts; missing cells stay empty.
    explicit QuickRollPresetRow(const QStringList &cells);

    // Empty outside 0..15.
    QString cell(int index) const;
    // Ignored outside 0..15.
    void setCell(int index, const QString &text);
    QStringList cells() const;

    // A group title: cell 1 holds "Header", letter case ignored.
    bool isHeaderRow() const;
    bool isSpacerRow() const;

    bool operator==(const QuickRollPresetRow &other) const = default;

private:
    std::array<QString, CellCount> m_cells;
};

} // namespace brevicor
