#pragma once

#include <QString>

namespace brevicor {

// The Name Maker's generator: draws entries from the categories loaded into
// TEXTHOLDER and builds people's names, super names and item names from
// them. What a run has already produced is recorded in LIST, so a run avoids
// repeating itself while unused entries remain. Every die goes through the
// shared Roll, so tests script the whole sequence.
//
// A category that no loaded file holds gives an empty part, without a die.
class Names
{
public:
    Names() = default;

    // True while the run's files are still to be loaded; the run sets it at
    // its start and clears it once the first name has loaded them.
    bool LoadFiles = false;

    // Reads the category file `file` of the subfolder `folder` of the Name
    // Maker data folder into TEXTHOLDER. A missing folder or unreadable file
    // is reported and nothing is read; nothing is emptied.
    void LoadNames(const QString &nameMakerFolder, const QString &folder, const QString &file);

    // One entry of the category, not yet produced in this run when one can
    // be had within 51 draws, with one " -OR- " alternative chosen. The whole
    // stored entry is recorded in LIST.
    QString GetName(const QString &key);

    // A person's name for a gender letter drawn from `letters` (made of "M"
    // and "F"): "First Last (m)", or with middle names or initials one time
    // in four.
    QString MakeStandardName(const QString &letters);

    // A name of the kind ("Super Names", "Team Names", "Occupations") from
    // an entry of category "1" and one of "2"; with vary, a ten-sided die
    // picks one of the reshaping styles.
    QString MakeSuperName(const QString &kind, bool vary);

    // The filled template of an item kind (NamePatterns); empty for a kind
    // without templates.
    QString MakePattern(const QString &kind);
    // One template of the "::"-joined list, filled; the result ends in a
    // blank unless its last word ends in "-".
    QString SubstitutePattern(const QString &patterns);

    QString MakePlural(const QString &word);

    // The redraws that look for a word of the right shape (super-name styles
    // 3, 4 and 6) give up after this many tries and use the last draw.
    static constexpr int MaxRedraws = 100;

    static QString folderMissingMessage(const QString &folder);
    static QString fileMissingMessage(const QString &folder, const QString &file);

    static const QString SpellingSwaps;
    static const QString Suffixes;
};

} // namespace brevicor
