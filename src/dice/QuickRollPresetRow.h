#pragma once

#include "dice/DicePreset.h"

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
    static constexpr int CellCount = DicePreset::CellCount;
    // The cells by name, as DicePreset lays them out: Name, Dice, ...,
    // QuickRollValue.
    using enum DicePreset::Cell;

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
