/*
 * Tests for the NamePatterns template lists and for how Names fills them in. The GeneratorTest
 * fixture feeds scripted die and uniform draws and counts every draw taken. MakePattern draws one
 * template for a kind. SubstitutePattern then replaces each word that starts with a category
 * letter by an entry drawn from the loaded categories. produced() records every template and entry
 * used, so a repeated pick is drawn again until a 51st draw is kept as a repeat.
 */
#include "GeneratorFixture.h"

#include "generators/NamePatterns.h"
#include "generators/Names.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Pairs a kind with the number of templates its list is expected to hold.
struct KindCount
{
    const char *kind;
    int patterns;
};

class PatternLists : public testing::TestWithParam<KindCount>
{
};

TEST_P(PatternLists, EachKindHasItsTemplates)
{
    // patternList returns every template in one string joined by "::", so splitting gives one
    // piece per template; Deathtraps' "The I::The D I" splits into 2.
    const QString list = NamePatterns::patternList(QString::fromUtf8(GetParam().kind));
    EXPECT_EQ(list.split(QLatin1String("::")).size(), GetParam().patterns);
}

// Weapon Names and Gadget Names both expect 53, which agrees with the next test finding their
// lists equal.
INSTANTIATE_TEST_SUITE_P(Kinds, PatternLists,
                         testing::Values(KindCount{"Deathtraps", 2}, KindCount{"Gadget Names", 53},
                                         KindCount{"Magic Items", 78}, KindCount{"Tavern Names", 82},
                                         KindCount{"Dimensions", 25}, KindCount{"Quest Items", 54},
                                         KindCount{"Space Events", 25}, KindCount{"Ship Names", 31},
                                         KindCount{"Weapon Names", 53}));

} // namespace

class NamePatternsTest : public GeneratorTest
{
protected:
    Names names;
};

TEST_F(NamePatternsTest, WeaponsShareTheGadgetTemplatesAndOtherKindsHaveNone)
{
    // Weapons reuse the gadget templates, so the two lists compare equal as whole strings.
    EXPECT_EQ(NamePatterns::patternList(QStringLiteral("Weapon Names")),
              NamePatterns::patternList(QStringLiteral("Gadget Names")));
    EXPECT_EQ(NamePatterns::patternList(QStringLiteral("Deathtraps")), QStringLiteral("The I::The D I"));
    // A kind without templates gets an empty list rather than a failure.
    EXPECT_TRUE(NamePatterns::patternList(QStringLiteral("Town Names")).isEmpty());
    // MakePattern on a kind without templates returns a null string and, as the next check shows,
    // rolls nothing.
    EXPECT_EQ(names.MakePattern(QStringLiteral("Power Namer")), QString());
    EXPECT_EQ(drawsTaken(), 0);
}

TEST_F(NamePatternsTest, DeathtrapsFillTheirLettersAndTheThirdCallRepeats)
{
    // die(1) picks "The I", the first of Deathtraps' two templates, and uniform(0.0) takes the
    // first item entry; each filled word is followed by a space, hence the trailing blank.
    names.LoadNames(nameMakerDir(), QStringLiteral("Super Items"), QStringLiteral("Deathtraps"));
    script({die(1), uniform(0.0)});
    EXPECT_EQ(names.MakePattern(QStringLiteral("Deathtraps")), QStringLiteral("The Pit "));
    // The second item pick finds Pit used and draws again.
    script({die(2), uniform(0.5), uniform(0.2), uniform(0.7)});
    EXPECT_EQ(names.MakePattern(QStringLiteral("Deathtraps")), QStringLiteral("The Flooding Room "));
    EXPECT_TRUE(scriptUsedUp());
    // The template itself is recorded as used, not only the entries put into it.
    EXPECT_TRUE(produced().hasKey(QStringLiteral("The D I")));
    EXPECT_TRUE(produced().hasKey(QStringLiteral("Flooding")));

    // Counting from here keeps the earlier scripted draws out of the third call's total.
    const int before = drawsTaken();
    names.MakePattern(QStringLiteral("Deathtraps"));
    // 51 template draws, then the item's and perhaps the descriptor's.
    EXPECT_GE(drawsTaken() - before, 51 + 1);
}

// One fill case: a pattern, the draws to script, and the name the pattern should give.
struct FillCase
{
    const char *pattern;
    QList<double> draws; // the template pick is the one template; entries by uniform picks
    const char *name;
};

// Each "--- X ---" header opens a category whose letter is its first letter, and the lines up to
// the next header are its entries; Empty has none, so E yields an empty word.
const QStringList fillCategories = {
    QStringLiteral("--- Beast ---"), QStringLiteral("Ogre"),        QStringLiteral("--- Thing ---"),
    QStringLiteral("Gold"),          QStringLiteral("Silver"),      QStringLiteral("--- Object ---"),
    QStringLiteral("Wolf"),          QStringLiteral("Tankard"),     QStringLiteral("Mouse"),
    QStringLiteral("--- Dash ---"),  QStringLiteral("Star-"),       QStringLiteral("--- Item ---"),
    QStringLiteral("Blade"),         QStringLiteral("--- Alt ---"), QStringLiteral("Red -OR- Blue"),
    QStringLiteral("--- Empty ---"),
};

// Uniform picks index as value times count, so in "The Oplural" 0.4 × 3 entries gives 1.2, index
// 1, "Tankard", and 0.9 gives index 2, "Mouse". Plurals come from the irregular list ("wolves",
// "mice") or the rules ("Tankards"). A word ending in "-" gets no space after it ("Star-Blade ").
// An empty or undefined-category word keeps its place ("The  Blade ", "Q Blade "). The lowercase
// "a" of "a.k.a." is filled from the A category.
const FillCase fillCases[] = {
    {"B's I", {die(1), uniform(0), uniform(0)}, "Ogre's Blade "},
    {"T, T, and B", {die(1), uniform(0), uniform(0.5), uniform(0)}, "Gold, Silver, and Ogre "},
    {"The O of T and B", {die(1), uniform(0), uniform(0), uniform(0)}, "The Wolf of Gold and Ogre "},
    {"The Oplural", {die(1), uniform(0)}, "The wolves "},
    {"The Oplural", {die(1), uniform(0.4)}, "The Tankards "},
    {"Oplural's I", {die(1), uniform(0.9), uniform(0)}, "mice's Blade "},
    {"D I", {die(1), uniform(0), uniform(0)}, "Star-Blade "},
    {"I D", {die(1), uniform(0), uniform(0)}, "Blade Star-"},
    {"A I", {die(1), uniform(0), uniform(0)}, "Red -OR-Blue Blade "},
    {"( a.k.a. The I )", {die(1), uniform(0), uniform(0)}, "( Red -OR-Blue.k.a. The Blade ) "},
    {"Q I", {die(1), uniform(0)}, "Q Blade "},
    {"The E I", {die(1), uniform(0)}, "The  Blade "},
    {"I  I", {die(1), uniform(0), uniform(0)}, "Blade  Blade "},
};

class PatternFilling : public NamePatternsTest, public testing::WithParamInterface<FillCase>
{
};

TEST_P(PatternFilling, EachWordOfACategoryLetterTakesAnEntry)
{
    // Loads the shared categories before the draws are scripted, so every case fills from the same
    // entries.
    loadNameCategories(fillCategories);
    script(GetParam().draws);
    // The template draw still comes first even though SubstitutePattern is given the pattern
    // directly.
    EXPECT_EQ(names.SubstitutePattern(QString::fromUtf8(GetParam().pattern)), QString::fromUtf8(GetParam().name));
    EXPECT_TRUE(scriptUsedUp());
}

INSTANTIATE_TEST_SUITE_P(Words, PatternFilling, testing::ValuesIn(fillCases));

TEST_F(NamePatternsTest, ALetterOfAnUndefinedCategoryStaysAsWritten)
{
    loadNameCategories({QStringLiteral("--- Item ---"), QStringLiteral("Blade")});
    script({die(1), uniform(0)});
    EXPECT_EQ(names.SubstitutePattern(QStringLiteral("( a.k.a. The I )")), QStringLiteral("( a.k.a. The Blade ) "));
}

TEST_F(NamePatternsTest, EveryWordCountsItsOwnDraws)
{
    loadNameCategories({QStringLiteral("--- Item ---"), QStringLiteral("Blade")});
    // No script is set, so the fixture supplies the draws and only their count is checked.
    names.SubstitutePattern(QStringLiteral("I I"));
    // One template draw, one for the first word, 51 for the second (Blade is
    // used by then).
    EXPECT_EQ(drawsTaken(), 1 + 1 + 51);
}
