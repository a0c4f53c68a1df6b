#include "panels/DiceLoadList.h"

#include "panels/DiceListFile.h"

namespace brevicor {

const Prompts::MessageDialog DiceLoadList::SaveQuestion = ControlPanelQuestions::saveQuestion(
    QStringLiteral("Do you want to save changes to your Character List before closing?"));

DiceLoadList::Answer DiceLoadList::askSaveEntry()
{
    return ControlPanelQuestions::askSave(SaveQuestion);
}

std::optional<QList<QuickRollPresetRow>> DiceLoadList::run(const Panel &panel)
{
    if (panel.entryUnsaved) {
        const Answer answer = askSaveEntry();
        if (answer == Answer::Cancel)
            return std::nullopt;
        if (answer == Answer::Save) {
            const auto &store = panel.storeForWriting ? panel.storeForWriting : panel.storeEntry;
            if (store && !store())
                return std::nullopt;
            // A file that cannot be written is reported and the list still
            // loads; one too large to open again is not written, and the
            // panel stays on it.
            if (DiceListFile().saveFor(panel) == ControlListFile::Saved::TooLarge)
                return std::nullopt;
        }
    }
    // The list as written: a save made elsewhere while a notice was up is
    // in it.
    return build(panel.rows ? panel.rows() : QList<PanelListRow>());
}

QList<QuickRollPresetRow> DiceLoadList::build(const QList<PanelListRow> &panel)
{
    QList<QuickRollPresetRow> rows;
    for (int j = 0; j < panel.size(); ++j) {
        const PanelListRow &entry = panel.at(j);
        if (!entry.checked)
            continue;
        if (entry.isHeader() && j > 0)
            rows.append(QuickRollPresetRow());
        QuickRollPresetRow row;
        for (int cell = 0; cell < QuickRollPresetRow::CellCount; ++cell)
            row.setCell(cell, entry.column(cell + 1));
        rows.append(row);
    }
    return rows;
}

} // namespace brevicor
