#pragma once

#include <QString>

#include <optional>

namespace brevicor {

// The Inspiration page's idea generator. An Inspiration file is a category
// file whose "Required" category is the recipe: one line per section,
// "category<TAB>count<TAB>heading", the count "*k" for exactly k items or n
// for one to n. Items are entries of the section's category; "*Name*" in an
// item is filled from category Name (with the suffixes "-A", "+A", "+P"),
// "*^*" breaks the line, and the item "++" asks for one more item.
//
// The generator keeps nothing between runs; each run records what it drew,
// so it does not repeat itself across sections while unused entries remain.
// The page empties TEXTHOLDER and LIST before a run.
class Inspire
{
public:
    Inspire() = default;

    // Reads `file` of the subfolder `caption` (the chosen category tab) of
    // the Inspiration data folder into TEXTHOLDER, one key per whole category
    // name. A missing folder or unreadable file is reported; nothing is read.
    void GetFiles(const QString &inspirationFolder, const QString &caption, const QString &file);

    // Loads the file and runs its recipe: the idea text for the sheet, or
    // nothing when the run stopped at a message (no recipe, a missing
    // category, too many unfillable placeholders).
    std::optional<QString> IdeaPrintout(const QString &inspirationFolder, const QString &caption, const QString &file);
    // Runs the recipe of what TEXTHOLDER holds; `file` names it in messages.
    std::optional<QString> runRecipe(const QString &file);

    // A run gives up after this many items whose placeholders could not be
    // filled.
    static constexpr int MaxFailures = 50;
    // An item fills at most this many placeholders from categories; a
    // category whose entries name itself would otherwise never end. What is
    // left stands as written.
    static constexpr int MaxSubstitutions = 50;
    // "++" adds items to a section only up to this count; beyond it a "++"
    // uses up its slot, so a section of nothing but "++" still ends.
    static constexpr int MaxGrownCount = 100;
    // No section writes more items than this, whatever its count says.
    static constexpr int MaxSectionCount = 10000;

    static QString folderMissingMessage(const QString &caption);
    static QString fileMissingMessage(const QString &caption, const QString &file);
    static QString requiredMissingMessage(const QString &file);
    static QString categoryMissingMessage(const QString &category, const QString &file);
    static QString subCategoryMissingMessage(const QString &name, const QString &file);
};

} // namespace brevicor
