/*
 * Tests for Plurals. rulePlural forms a plural from the word's ending alone. MakePlural first
 * looks the word up, case-insensitively, in the irregular list read from "Data Files/Misc
 * Files/Irregular Plurals", returning the list's spelling, and falls back to the rules.
 * readIrregular turns the list's lines into a case-insensitive dictionary. The list is read on
 * every call: a missing file shows a message each time, while an unreadable one fails silently.
 */
#include "GeneratorFixture.h"

#include "generators/Plurals.h"

#include <QDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// A word and the plural expected for it.
struct PluralCase
{
    const char *word;
    const char *plural;
};

// -x, -s, -ch and -sh add "es"; a consonant before y becomes "ies"; a vowel before y adds "s". The
// stem keeps its case and the suffix is lowercase ("FOXes", "DAYs"). One-letter words and "" just
// add "s", as does "Wolf", since no rule rewrites -f.
const PluralCase ruleCases[] = {
    {"box", "boxes"},   {"bus", "buses"},  {"dog", "dogs"},      {"party", "parties"},
    {"day", "days"},    {"key", "keys"},   {"toy", "toys"},      {"church", "churches"},
    {"bush", "bushes"}, {"myth", "myths"}, {"Party", "Parties"}, {"FOX", "FOXes"},
    {"DAY", "DAYs"},    {"y", "ys"},       {"h", "hs"},          {"", "s"},
    {"Wolf", "Wolfs"},
};

class RulePlurals : public testing::TestWithParam<PluralCase>
{
};

TEST_P(RulePlurals, TheWordsEndDecides)
{
    EXPECT_EQ(Plurals::rulePlural(QString::fromUtf8(GetParam().word)), QString::fromUtf8(GetParam().plural));
}

INSTANTIATE_TEST_SUITE_P(Words, RulePlurals, testing::ValuesIn(ruleCases));

} // namespace

class PluralsTest : public GeneratorTest
{
};

TEST_F(PluralsTest, TheIrregularListComesFirstAndKeepsItsSpelling)
{
    // The lookup ignores case but returns the list's own spelling, so "Mouse" gives lowercase
    // "mice".
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("Mouse")), QStringLiteral("mice"));
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("wolf")), QStringLiteral("wolves"));
    // A later line for the same word wins.
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("GOOSE")), QStringLiteral("geese"));
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("box")), QStringLiteral("boxes"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PluralsTest, IrregularLinesSplitAtTheFirstColon)
{
    // Four lines: a plain pair, a line with no colon, one with two colons and a second "mouse"
    // line in another case.
    const auto plurals = Plurals::readIrregular({QStringLiteral("mouse:mice"), QStringLiteral("fish"),
                                                 QStringLiteral("a:b:c"), QStringLiteral("Mouse:mousen")});
    // Keys compare without case, so the later "Mouse" line replaces "mouse:mice".
    EXPECT_EQ(plurals.value(QStringLiteral("MOUSE")), QStringLiteral("mousen"));
    EXPECT_TRUE(plurals.hasKey(QStringLiteral("fish")));
    // A line without a colon stores the word with an empty plural; the key exists, so the "?"
    // default is not used.
    EXPECT_EQ(plurals.value(QStringLiteral("fish"), QStringLiteral("?")), QString());
    EXPECT_EQ(plurals.value(QStringLiteral("a")), QStringLiteral("b"));
}

TEST_F(PluralsTest, AMissingListIsReportedOnEveryCallAndTheRulesApply)
{
    moveProgramToScratch();
    // Both calls below should raise the missing-file message, so two are expected.
    acceptMessages(2);
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("mouse")), QStringLiteral("mouses"));
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("party")), QStringLiteral("parties"));
    const QString message = QStringLiteral("The file 'Irregular Plurals' could not be located.\n\n"
                                           "Please make sure that it is in the Misc Files folder.");
    EXPECT_EQ(messages(), (QStringList{message, message}));
}

TEST_F(PluralsTest, AListThatCannotBeReadLeavesTheRulesWithoutAMessage)
{
    moveProgramToScratch();
    // A folder at the file's path exists but cannot be read as a file, which is reported
    // differently from a missing file.
    QDir().mkpath(QDir(scratchDir()).filePath(QStringLiteral("Data Files/Misc Files/Irregular Plurals")));
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("mouse")), QStringLiteral("mouses"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PluralsTest, TheListIsReadAnewOnEveryCall)
{
    moveProgramToScratch();
    // The list is rewritten between calls to show that nothing from the first read is cached.
    writeScratch(QStringLiteral("Data Files/Misc Files/Irregular Plurals"), QStringLiteral("ox:oxen\n"));
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("ox")), QStringLiteral("oxen"));
    writeScratch(QStringLiteral("Data Files/Misc Files/Irregular Plurals"), QStringLiteral("ox:oxes\n"));
    EXPECT_EQ(Plurals::MakePlural(QStringLiteral("ox")), QStringLiteral("oxes"));
}
