/*
 * Tests for Names::MakeSuperName, which builds a name from one word drawn from category 1 and one
 * from category 2. Without vary the two words are simply joined; with vary a d10 is rolled first
 * to choose a style. Some styles reshape the words, and styles 3, 4 and 6 redraw words that don't
 * suit them, with a limit on redraws. "Occupations" wraps the second word as an impression and
 * "Team Names" makes the result plural.
 */
#include "GeneratorFixture.h"

#include "generators/Names.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// The kind, whether to vary, the single entry of each category, the scripted draws and the
// expected name.
struct SuperCase
{
    const char *kind;
    bool vary;
    const char *first;
    const char *second;
    QList<double> draws; // d10 (when varied), the two picks, then any other die
    const char *name;
};

// A first word ending in "-" joins without a space ("Ultra-Man"). d10 values 7 and 10 leave "Iron
// Wolf" unchanged. Style 2 adds a suffix to the second word: 51 on the last d100 drops the first
// word and 50 keeps it ("Captain Stellic"), and "Team Names" adds a final "s". Style 6 respells
// the first word ("Krimson"); 76 or more on its d100 respells the second word as well.
const SuperCase superCases[] = {
    {"Super Names", false, "Ultra-", "Man", {die(1), die(1)}, "Ultra-Man"},
    {"Super Names", false, "Iron", "Wolf", {die(1), die(1)}, "Iron Wolf"},
    {"Occupations", false, "Plumber", "Tornado", {die(1), die(1)}, "Plumber -- (Impression: Tornado)"},
    {"Super Names", true, "Iron", "Wolf", {die(7), die(1), die(1)}, "Iron Wolf"},
    {"Super Names", true, "Iron", "Wolf", {die(10), die(1), die(1)}, "Iron Wolf"},
    {"Super Names", true, "Iron", "Night-Hawk", {die(1), die(1), die(1)}, "The NightHawk"},
    {"Super Names", true, "Captain", "Stella", {die(2), die(1), die(1), die(4), die(51)}, "Stellic"},
    {"Team Names", true, "Captain", "Stella", {die(2), die(1), die(1), die(4), die(51)}, "Stellics"},
    {"Super Names", true, "Captain", "Stella", {die(2), die(1), die(1), die(4), die(50)}, "Captain Stellic"},
    {"Super Names", true, "Star-", "Gazer.", {die(2), die(1), die(1), die(1), die(50)}, "Star Gazeroid"},
    {"Super Names", true, "Mega", "NOVA", {die(2), die(1), die(1), die(6), die(90)}, "NOVon"},
    {"Super Names", true, "Iron", "Wolf", {die(3), die(1), die(1)}, "Wolf Iron"},
    {"Super Names", true, "Nova", "any", {die(4), die(1), die(1)}, "N.O.V.A."},
    {"Super Names", true, "Iron-", "Wolf", {die(5), die(51), die(51)}, "The Iron"},
    {"Super Names", true, "Iron-", "Wolf", {die(5), die(1), die(1), die(50), die(50)}, "Wolf"},
    {"Super Names", true, "Crimson", "Phantom", {die(6), die(1), die(1), die(75)}, "Krimson Phantom"},
    {"Super Names", true, "Crimson", "Phantom", {die(6), die(1), die(1), die(76), die(1)}, "Krimson Fantom"},
    {"Super Names", true, "Blue", "Flash", {die(6), die(1), die(1)}, "Bleu Flash"},
};

class SuperNameStyles : public GeneratorTest, public testing::WithParamInterface<SuperCase>
{
};

TEST_P(SuperNameStyles, BuildsTheNameFromTheTwoWords)
{
    const SuperCase &c = GetParam();
    // Each case gets two one-entry categories, so every word pick lands on the given word.
    loadNameCategories({QStringLiteral("--- 1 ---"), QString::fromUtf8(c.first), QStringLiteral("--- 2 ---"),
                        QString::fromUtf8(c.second)});
    script(c.draws);
    Names names;
    // The whole script must be used up, so a style that rolls more or fewer dice than listed fails
    // the test.
    EXPECT_EQ(names.MakeSuperName(QString::fromUtf8(c.kind), c.vary), QString::fromUtf8(c.name));
    EXPECT_TRUE(scriptUsedUp());
}

INSTANTIATE_TEST_SUITE_P(Styles, SuperNameStyles, testing::ValuesIn(superCases));

} // namespace

class SuperNameTest : public GeneratorTest
{
protected:
    Names names;
};

TEST_F(SuperNameTest, WithoutVaryNoTenSidedDieIsRolled)
{
    loadNameCategories(
        {QStringLiteral("--- 1 ---"), QStringLiteral("Iron"), QStringLiteral("--- 2 ---"), QStringLiteral("Wolf")});
    // With vary false only the two word picks happen, so two draws and no d10.
    names.MakeSuperName(QStringLiteral("Super Names"), false);
    EXPECT_EQ(drawsTaken(), 2);
}

TEST_F(SuperNameTest, StyleThreeRedrawsShortAndMarkedWords)
{
    loadNameCategories({QStringLiteral("--- 1 ---"), QStringLiteral("Ox"), QStringLiteral("Iron"),
                        QStringLiteral("--- 2 ---"), QStringLiteral("Dr."), QStringLiteral("Wolf")});
    // die(3) picks the style. Ox is too short and Dr. is marked, so die(2) redraws them as Iron
    // and Wolf, and style 3 puts the second word first.
    script({die(3), die(1), die(1), die(2), die(2)});
    EXPECT_EQ(names.MakeSuperName(QStringLiteral("Super Names"), true), QStringLiteral("Wolf Iron"));
}

TEST_F(SuperNameTest, StyleFourRedrawsUntilFourToSixLetters)
{
    loadNameCategories({QStringLiteral("--- 1 ---"), QStringLiteral("Ox"), QStringLiteral("Thunderbolt"),
                        QStringLiteral("Zap"), QStringLiteral("Nova"), QStringLiteral("--- 2 ---"),
                        QStringLiteral("Man")});
    // The first word is redrawn from Ox (die 1) through Thunderbolt (too long) and Zap (too short)
    // to Nova, whose four letters become "N.O.V.A."; Man from die 1 is kept.
    script({die(4), die(1), die(1), die(2), die(3), die(4)});
    EXPECT_EQ(names.MakeSuperName(QStringLiteral("Super Names"), true), QStringLiteral("N.O.V.A."));
}

TEST_F(SuperNameTest, StyleSixRedrawsShortPairsAndMister)
{
    loadNameCategories({QStringLiteral("--- 1 ---"), QStringLiteral("Mr Ice"), QStringLiteral("Jo"),
                        QStringLiteral("Shadow"), QStringLiteral("--- 2 ---"), QStringLiteral("Man"),
                        QStringLiteral("Ape"), QStringLiteral("Tiger")});
    // "Mr Ice Man" is long enough but holds "Mr"; "Jo Ape" is too short.
    script({die(6), die(1), die(1), die(2), die(2), die(3), die(3)});
    // The pairs are (1,1), (2,2) and (3,3); only the third, Shadow Tiger, passes both checks.
    EXPECT_EQ(names.MakeSuperName(QStringLiteral("Super Names"), true), QStringLiteral("Shadow Tiger"));
    EXPECT_TRUE(scriptUsedUp());
}

struct BoundCase
{
    int style;
    const char *name;
};

class SuperNameRedrawBound : public GeneratorTest, public testing::WithParamInterface<BoundCase>
{
};

TEST_P(SuperNameRedrawBound, AFileWithoutASuitableWordStillEnds)
{
    // Ox and Mr are the only words, so no redraw can ever satisfy styles 3, 4 or 6 and the redraw
    // limit must end the loop.
    loadNameCategories(
        {QStringLiteral("--- 1 ---"), QStringLiteral("Ox"), QStringLiteral("--- 2 ---"), QStringLiteral("Mr")});
    script({die(GetParam().style)});
    Names names;
    EXPECT_EQ(names.MakeSuperName(QStringLiteral("Super Names"), true), QString::fromUtf8(GetParam().name));
    // The d10, the first two picks, at most 100 redraws of 51 draws a word,
    // and a d100 after each spelling swap.
    EXPECT_LE(drawsTaken(), 1 + 2 + 100 * 2 * 51 + 24);
}

// When redraws run out each style uses what it has: style 3 still swaps, style 4 still gives
// initials, style 6 respells Ox.
INSTANTIATE_TEST_SUITE_P(Styles, SuperNameRedrawBound,
                         testing::Values(BoundCase{3, "Mr Ox"}, BoundCase{4, "O.X."}, BoundCase{6, "Oks Mr"}));

TEST_F(SuperNameTest, MissingCategoriesGiveEmptyWordsAndEveryStyleEnds)
{
    // Only category 3 exists, so both word picks come back empty.
    loadNameCategories({QStringLiteral("--- 3 ---"), QStringLiteral("Unused")});
    for (int style = 1; style <= 10; ++style) {
        script({die(style)});
        EXPECT_NO_THROW(names.MakeSuperName(QStringLiteral("Team Names"), true)) << style;
    }
    script({die(4)});
    // Style 4 applied to an empty word gives an empty name.
    EXPECT_EQ(names.MakeSuperName(QStringLiteral("Super Names"), true), QString());
}
