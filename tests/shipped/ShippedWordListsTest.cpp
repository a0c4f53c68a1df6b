// The Name Maker's word lists and the irregular plurals, as shipped.

#include "ShippedData.h"

#include "generators/NamePatterns.h"
#include "generators/Plurals.h"

#include "core/TextFile.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <functional>

using namespace brevicor;
using namespace brevicor::test::shipped;

namespace {

// How a run uses a file: what keys it must define.
enum class Use {
    // Files of this use need entries under M, F and L, and their M and F names must start with a
    // letter.
    People,   // Standard Names: M, F, L
    TwoWords, // super names, teams, occupations: 1 and 2
    // Files of this use must have keys 1 to n, with n at most 9.
    Numbered, // parts 1..n joined
    Pattern,  // the kind's built-in templates
};

// A Name Maker subfolder: a list folder contributes every file it holds, any other folder one file
// per caption in kinds, named as the caption.
struct Folder
{
    const char *name;
    Use use;     // for every file of a list folder
    bool isList; // a page file list shows the folder's files
    // Five slots; unused ones are null pointers, which usedFiles skips, so list folders give {}.
    const char *kinds[5];
};

// What the page's kind buttons name, and how the run treats each kind.
Use useOfKind(const QString &kind)
{
    // Templates decide first, then the three two-word captions; any other kind is Numbered.
    if (!NamePatterns::patternList(kind).isEmpty())
        return Use::Pattern;
    for (const char *pair : {"Super Names", "Team Names", "Occupations"})
        if (kind == QLatin1String(pair))
            return Use::TwoWords;
    return Use::Numbered;
}

// For folders that are not lists, the use given here is not read; each caption's use comes from
// useOfKind.
const Folder folders[] = {
    {"Standard Names", Use::People, true, {}},
    {"Fantasy Names", Use::Numbered, true, {}},
    {"Space Names", Use::Numbered, true, {}},
    {"Custom Lists", Use::Numbered, true, {}},
    {"Super Names", Use::TwoWords, false, {"Super Names", "Team Names", "Occupations"}},
    {"Super Items", Use::Pattern, false, {"Deathtraps", "Gadget Names", "Power Namer"}},
    {"Fantasy Items", Use::Pattern, false, {"Magic Items", "Tavern Names", "Dimensions", "Quest Items", "Town Names"}},
    {"Space Items", Use::Pattern, false, {"Space Events", "Planet Names", "Ship Names", "Weapon Names", "Alien Races"}},
};

// One file a run reads, with the use its kind makes of it.
struct UsedFile
{
    QString path;
    QString kind;
    Use use;
};

// Full path, kind and use of each file a run reads, folder by folder.
QList<UsedFile> usedFiles()
{
    QList<UsedFile> files;
    const QDir nameMaker(dataPath(QStringLiteral("Name Maker")));
    for (const Folder &folder : folders) {
        const QString dir = nameMaker.filePath(QLatin1String(folder.name));
        if (folder.isList) {
            for (const QString &file : filesIn(dir))
                files.append({QDir(dir).filePath(file), file, folder.use});
            continue;
        }
        for (const char *kind : folder.kinds)
            if (kind)
                files.append(
                    {QDir(dir).filePath(QLatin1String(kind)), QLatin1String(kind), useOfKind(QLatin1String(kind))});
    }
    return files;
}

// "The", "of" and "and", in any case, are skipped in templates, counting neither as letter slots
// nor as literal words.
bool isPlainWord(const QString &word)
{
    for (const char *plain : {"the", "of", "and"})
        if (word.compare(QLatin1String(plain), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The letters a kind's templates fill, with the most uses of each in one
// template and whether a template asks for its plural; and the first
// characters of the template's literal words, which no key may name.
struct TemplateLetters
{
    QHash<QChar, int> mostUses;
    QSet<QChar> plural;
    QSet<QChar> literal;
};

TemplateLetters templateLetters(const QString &kind)
{
    TemplateLetters letters;
    // Patterns split on "::" and words on spaces; capitalised words count as letter slots, and
    // others give their capitalised first character as a literal. mostUses keeps each letter's
    // highest count within one pattern, so "A of A" and "A B" give A 2 and B 1.
    for (const QString &pattern : NamePatterns::patternList(kind).split(QLatin1String("::"))) {
        QHash<QChar, int> uses;
        for (const QString &word : pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (isPlainWord(word))
                continue;
            const QChar first = word.front();
            if (first.isUpper()) {
                ++uses[first];
                // A letter is marked plural when any of its words holds the text plural.
                if (word.contains(QLatin1String("plural")))
                    letters.plural.insert(first);
            } else {
                letters.literal.insert(first.toUpper());
            }
        }
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            letters.mostUses[it.key()] = qMax(letters.mostUses.value(it.key()), it.value());
    }
    return letters;
}

// The entry texts of a key, each once (letter case ignored), as written.
QStringList distinctEntries(const ParsedFile &file, const QString &key)
{
    // Entries from every category of the key, deduplicated case-folded, keeping the first spelling
    // and its order.
    QStringList out;
    QSet<QString> seen;
    for (const Category *category : file.withKey(key))
        for (const Line &line : category->entries) {
            const QString text = CategoryFile::parseEntry(line.text).text;
            if (!seen.contains(text.toCaseFolded())) {
                seen.insert(text.toCaseFolded());
                out.append(text);
            }
        }
    return out;
}

// Weighted entry texts of a key, as a run draws them.
QStringList weightedEntries(const ParsedFile &file, const QString &key)
{
    // Each entry is repeated as many times as its weight, so shares taken over this list are draw
    // odds; weight 3 gives three copies, 0 gives none.
    QStringList out;
    for (const Category *category : file.withKey(key))
        for (const Line &line : category->entries) {
            const CategoryFile::Entry entry = CategoryFile::parseEntry(line.text);
            for (int i = 0; i < entry.weight; ++i)
                out.append(entry.text);
        }
    return out;
}

// The fraction of entries that suit, 3 of 4 giving 0.75; an empty list gives 0 and so fails any
// positive threshold.
double shareOf(const QStringList &entries, const std::function<bool(const QString &)> &suits)
{
    if (entries.isEmpty())
        return 0;
    return double(std::count_if(entries.cbegin(), entries.cend(), suits)) / double(entries.size());
}

class ShippedWordLists : public ShippedDataTest
{
protected:
    // A key with a category line but no entries counts as missing, the same as one never written.
    void expectKeys(const ParsedFile &file, const QStringList &needed)
    {
        for (const QString &key : needed)
            if (distinctEntries(file, key).isEmpty())
                ADD_FAILURE() << file.path.toStdString() << ": no entries under the key \"" << key.toStdString()
                              << "\" that its kind uses";
    }
};

TEST_F(ShippedWordLists, EveryKindButtonFindsItsFile)
{
    for (const UsedFile &file : usedFiles())
        EXPECT_TRUE(QFileInfo::exists(file.path)) << file.path.toStdString();
}

TEST_F(ShippedWordLists, EveryFileParsesWithCleanEntries)
{
    for (const UsedFile &used : usedFiles()) {
        const auto file = parse(used.path, CategoryFile::KeyRule::FirstLetter);
        if (!file) {
            ADD_FAILURE() << used.path.toStdString() << ": cannot be read";
            continue;
        }
        for (const Line &line : file->orphans)
            ADD_FAILURE() << where(*file, line).toStdString() << "an entry before the first category line";
        for (const Category &category : file->categories) {
            // A looser form than the recipes demand: "--- " at the start, " ---" at the end and a
            // key that is not blank.
            if (!category.line.text.startsWith(QLatin1String("--- ")) ||
                !category.line.text.endsWith(QLatin1String(" ---")) || category.key.trimmed().isEmpty())
                ADD_FAILURE() << where(*file, category.line).toStdString()
                              << "a category line not of the form --- Word ---";
            if (category.entries.isEmpty())
                ADD_FAILURE() << where(*file, category.line).toStdString() << "a category without entries";
            for (const Line &line : category.entries)
                for (const QString &fault : entryFaults(line.text))
                    ADD_FAILURE() << where(*file, line).toStdString() << fault.toStdString();
        }
    }
}

TEST_F(ShippedWordLists, EveryFileDefinesTheKeysItsKindUses)
{
    for (const UsedFile &used : usedFiles()) {
        SCOPED_TRACE(used.path.toStdString());
        const auto file = parse(used.path, CategoryFile::KeyRule::FirstLetter);
        ASSERT_TRUE(file);
        switch (used.use) {
        case Use::People: {
            expectKeys(*file, {QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("L")});
            // An initial is the first character of a name and a full stop.
            for (const QString &key : {QStringLiteral("M"), QStringLiteral("F")})
                for (const QString &name : distinctEntries(*file, key))
                    EXPECT_TRUE(name.front().isLetter()) << name.toStdString();
            break;
        }
        case Use::TwoWords:
            expectKeys(*file, {QStringLiteral("1"), QStringLiteral("2")});
            break;
        case Use::Numbered: {
            // The run joins parts 1, 2, ... up to the number of keys; a key
            // that is no number in that run is never used.
            QStringList keys = file->keys();
            const int n = int(keys.size());
            EXPECT_LE(n, 9);
            for (int i = 1; i <= n; ++i)
                EXPECT_TRUE(keys.contains(QString::number(i)))
                    << "numbered keys must run 1.." << n << ", " << i << " is missing";
            // Power Namer must also hold entries, not just key lines, under 1 and 2.
            if (used.kind == QLatin1String("Power Namer"))
                expectKeys(*file, {QStringLiteral("1"), QStringLiteral("2")});
            break;
        }
        case Use::Pattern: {
            const TemplateLetters letters = templateLetters(used.kind);
            for (auto it = letters.mostUses.cbegin(); it != letters.mostUses.cend(); ++it) {
                const QString key(it.key());
                const qsizetype distinct = distinctEntries(*file, key).size();
                // Eight distinct entries per use of a letter in one template, so a letter used
                // twice in one template needs 16.
                EXPECT_GE(distinct, 8 * it.value())
                    << "key " << key.toStdString() << ": " << distinct << " distinct entries for up to " << it.value()
                    << " uses in one name";
            }
            for (const QString &key : file->keys()) {
                // An empty key maps to a null character, which no template letter equals, so it
                // fails the first check.
                const QChar letter = key.isEmpty() ? QChar() : key.front().toUpper();
                EXPECT_TRUE(letters.mostUses.contains(letter))
                    << "key \"" << key.toStdString() << "\" is used by no template of " << used.kind.toStdString();
                // A key whose initial is also the initial of a literal word would replace that
                // word.
                EXPECT_FALSE(letters.literal.contains(letter))
                    << "key \"" << key.toStdString() << "\" would replace a literal word of the templates";
            }
            for (const QChar letter : letters.plural)
                for (const QString &entry : distinctEntries(*file, QString(letter))) {
                    const QString fault = pluralFault(entry);
                    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
                }
            break;
        }
        }
    }
}

// With "Modify Names", three styles draw again until the words suit them,
// up to a bound; a list with few suitable words would reach it.
TEST_F(ShippedWordLists, SuperNameListsSuitEveryStyle)
{
    // Words under 4 characters or containing - or . suit none of the styles tested below.
    const auto shortOrMarked = [](const QString &w) {
        return w.size() < 4 || w.contains(QLatin1Char('-')) || w.contains(QLatin1Char('.'));
    };
    for (const char *kind : {"Super Names", "Team Names"}) {
        SCOPED_TRACE(kind);
        const auto file = parse(dataPath(QStringLiteral("Name Maker/Super Names/") + QLatin1String(kind)),
                                CategoryFile::KeyRule::FirstLetter);
        ASSERT_TRUE(file);
        // Weighted, so each share is the chance that a single draw suits the style.
        const QStringList first = weightedEntries(*file, QStringLiteral("1"));
        const QStringList second = weightedEntries(*file, QStringLiteral("2"));
        // A one-in-five chance per draw makes a hundred failed draws in a
        // row as good as impossible.
        const double enough = 0.2;
        // Style 3 needs both words to suit, so the two shares multiply: 0.5 and 0.5 give 0.25 and
        // pass, while 0.4 and 0.4 give 0.16 and fail.
        const double style3 = shareOf(first, [&](const QString &w) { return !shortOrMarked(w); }) *
                              shareOf(second, [&](const QString &w) { return !shortOrMarked(w); });
        EXPECT_GE(style3, enough) << "style 3: both words of 4 letters or more, without - or .";
        EXPECT_GE(shareOf(first, [&](const QString &w) { return !shortOrMarked(w) && w.size() <= 6; }), enough)
            << "style 4: a first word of 4 to 6 letters, without - or .";
        // "mr" is sought anywhere in the word, case ignored, not only as a prefix.
        EXPECT_GE(
            shareOf(first, [](const QString &w) { return !w.contains(QLatin1String("mr"), Qt::CaseInsensitive); }),
            enough)
            << "style 6: a first word without \"Mr\"";
    }
}

TEST_F(ShippedWordLists, IrregularPluralsAreOnePairALineAndEachNeeded)
{
    // Each non-empty line must be singular:plural with exactly one colon, no spaces around either
    // field, and a singular not seen before, case ignored.
    const auto lines = TextFile::readLines(Plurals::irregularPluralsPath());
    ASSERT_TRUE(lines);
    QSet<QString> seen;
    for (int i = 0; i < lines->size(); ++i) {
        const QString &line = lines->at(i);
        SCOPED_TRACE(QStringLiteral("line %1: %2").arg(i + 1).arg(line).toStdString());
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(':'));
        // This ASSERT ends the whole test at the first line with other than one colon.
        ASSERT_EQ(fields.size(), 2);
        EXPECT_FALSE(fields.at(0).trimmed().isEmpty() || fields.at(1).trimmed().isEmpty());
        // "ox: oxen" fails here, since its second field carries a leading space.
        EXPECT_EQ(fields.at(0), fields.at(0).trimmed());
        EXPECT_EQ(fields.at(1), fields.at(1).trimmed());
        EXPECT_FALSE(seen.contains(fields.at(0).toCaseFolded())) << "a singular given twice";
        seen.insert(fields.at(0).toCaseFolded());
        // A pair that the plural rules already produce is redundant and fails.
        EXPECT_NE(Plurals::rulePlural(fields.at(0)), fields.at(1)) << "the rules already give this plural";
    }
}

} // namespace
