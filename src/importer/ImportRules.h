#pragma once

#include "core/Prompts.h"

#include <QString>

namespace brevicor {

// The rules of the importer's edit fields and the texts of its questions:
// what a key may type, which SPD passes, and what each question says. The
// window asks them through the prompts; nothing here shows anything.
class ImportRules
{
public:
    // Which of the two import lists a question or a file is about.
    enum class List { PhaseTracker, DiceRoller };

    // The six stat fields of the Phase Tracker tab take digits and the keys
    // that move, end or leave the entry; nothing else, not even a sign.
    static bool statKeyRefused(int code);
    // The value fields of the Dice Roller tab take what a stat field takes,
    // and "+" and "-" anywhere.
    static bool valueKeyRefused(int code);
    // What of a pasted text would have been typed through that filter.
    static QString statPasteFiltered(const QString &text);
    static QString valuePasteFiltered(const QString &text);

    // Why a cell of the Phase Tracker import list may not be edited in
    // place from `before` to `after`: the name and notes cells refuse what
    // the name and notes fields refuse (TypedMarkers), in the text the cell
    // would keep. Empty when the edit is let in.
    static QString ptCellRefusal(int column, const QString &before, const QString &after);

    // SPD 1 to 12, read as the text's leading number (empty reads 0).
    static bool speedAccepted(const QString &text);
    static const QString SpeedMessage;

    // "You are not importing to a file.": an Add or Make Header on an empty
    // import list. "Continue" goes on.
    static Prompts::MessageDialog notImportingQuestion(List list);
    // The name is already in the import list; "Overwrite" replaces that row.
    static Prompts::MessageDialog overwriteQuestion(List list, const QString &name);
    // Open List over unsaved changes: "Save", "Don't Save" (alternate) or Cancel.
    static Prompts::MessageDialog saveChangesQuestion();
    // Make A Header refuses a title that a row of the list already has.
    static QString duplicateTitleMessage(const QString &title);

    static QString openTitle(List list);
    static QString saveTitle(List list);
    static QString savePrompt(List list);
};

} // namespace brevicor
