#include "panels/DiceLoadList.h"

#include "core/GlobalState.h"
#include "panels/DiceListFile.h"

namespace brevicor {

namespace {

Prompts::MessageDialog saveQuestion()
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = QStringLiteral("Do you want to save changes to your Character List before closing?");
    dialog.explanation = QStringLiteral("If you don't save, your changes will be lost.");
    dialog.actionCaption = QStringLiteral("Save");
    dialog.alternateCaption = QStringLiteral("Don't Save");
    dialog.cancelCaption = QStringLiteral("Cancel");
    return dialog;
}

} // namespace

const Prompts::MessageDialog DiceLoadList::SaveQuestion = saveQuestion();

DiceLoadList::Answer DiceLoadList::askSaveEntry()
{
    if (!globalModule().prefWarnIfChangesMade)
        return Answer::DontSave;
    switch (prompts().messageDialog(SaveQuestion)) {
    case Prompts::Button::Action:
        return Answer::Save;
    case Prompts::Button::Alternate:
        return Answer::DontSave;
    case Prompts::Button::Cancel:
        break;
    }
    return Answer::Cancel;
}

std::optional<QList<QuickRollPresetRow>> DiceLoadList::run(const Panel &panel)
{
    if (panel.entryUnsaved) {
        const Answer answer = askSaveEntry();
        if (answer == Answer::Cancel)
            return std::nullopt;
        if (answer == Answer::Save) {
            if (panel.storeEntry)
                panel.storeEntry();
            // A file that cannot be written is reported and the list still
            // loads.
            DiceListFile::saveQuickRoll(panel.filePath, panel.rows ? panel.rows() : QList<PanelListRow>());
        }
    }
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
