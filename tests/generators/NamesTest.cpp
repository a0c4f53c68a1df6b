/*
 * Tests for Names: GetName, MakeStandardName and its failure before the global dictionaries are
 * set up. GetName takes the category whose header begins with the given letter, in either case. It
 * draws an entry and redraws entries already in produced(), keeping the 51st draw as a repeat.
 * Weights change only the first use. "-OR-" entries give one part while the whole entry is
 * recorded. MakeStandardName chains a letter draw, a last name, a d100 and the first-name draws
 * into a name marked (m) or (f).
 */
#include "GeneratorFixture.h"

#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "generators/Names.h"

using namespace brevicor;
using namespace brevicor::test;

class GetNameTest : public GeneratorTest
{
protected:
    Names names;
};

// "O" and "o" reach the same category; the second call finds Solo used, draws 51 times and keeps
// it, so the count goes from 1 to 52.
TEST_F(GetNameTest, AOneEntryCategoryGivesItEveryTimeAfterFiftyOneDraws)
{
    loadNameCategories({QStringLiteral("--- Only ---"), QStringLiteral("Solo")});
    EXPECT_EQ(names.GetName(QStringLiteral("O")), QStringLiteral("Solo"));
    EXPECT_EQ(drawsTaken(), 1);
    EXPECT_EQ(names.GetName(QStringLiteral("o")), QStringLiteral("Solo"));
    EXPECT_EQ(drawsTaken(), 52);
    EXPECT_TRUE(produced().hasKey(QStringLiteral("Solo")));
}

TEST_F(GetNameTest, UsedEntriesAreRedrawnAndTheFiftyFirstDrawIsTakenAsARepeat)
{
    loadNameCategories(
        {QStringLiteral("--- 1 ---"), QStringLiteral("Ash"), QStringLiteral("Birch"), QStringLiteral("Cedar")});
    // Call one keeps die 2 (Birch). Call two sees Birch used and keeps die 1 (Ash). Call three
    // passes Ash and Birch and keeps die 3 (Cedar): six draws in all.
    script({die(2), die(2), die(1), die(1), die(2), die(3)});
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("Birch"));
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("Ash"));
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("Cedar"));
    EXPECT_EQ(drawsTaken(), 6);

    // Every entry is used now: the fourth call draws 51 times and keeps the
    // last draw.
    QList<double> draws;
    for (int i = 0; i < 50; ++i)
        draws << die(1);
    draws << die(3);
    script(draws);
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("Cedar"));
    EXPECT_EQ(drawsTaken(), 6 + 51);
}

TEST_F(GetNameTest, WeightRaisesOnlyTheChanceOfTheFirstUse)
{
    // Ash carries a weight of +3; the four draws over two calls show the second call redrawing
    // twice before it reaches Birch.
    loadNameCategories({QStringLiteral("--- 1 ---"), QStringLiteral("Ash\t+3"), QStringLiteral("Birch")});
    script({die(2), die(1), die(3), die(4)});
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("Ash"));
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("Birch"));
    EXPECT_EQ(drawsTaken(), 4);
}

TEST_F(GetNameTest, AlternativesGiveOnePartAndTheWholeEntryIsRecorded)
{
    loadNameCategories({QStringLiteral("--- 1 ---"), QStringLiteral("A -OR- B -OR- C"), QStringLiteral("Dee")});
    // die(1) picks the alternatives entry and die(2) its second part; in the second call die(1)
    // finds that entry used, and die(2) gives Dee.
    script({die(1), die(2), die(1), die(2)});
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("B"));
    EXPECT_TRUE(produced().hasKey(QStringLiteral("A -OR- B -OR- C")));
    EXPECT_FALSE(produced().hasKey(QStringLiteral("B")));
    // While another entry remains the alternatives are not drawn again.
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("Dee"));
}

TEST_F(GetNameTest, OnlyTheExactMarkerSeparatesAlternatives)
{
    // Lowercase "-or-" and a marker without spaces around it do not split, so each entry comes
    // back whole after a single draw.
    loadNameCategories({QStringLiteral("--- 1 ---"), QStringLiteral("A -or- B"), QStringLiteral("--- 2 ---"),
                        QStringLiteral("C-OR-D")});
    EXPECT_EQ(names.GetName(QStringLiteral("1")), QStringLiteral("A -or- B"));
    EXPECT_EQ(names.GetName(QStringLiteral("2")), QStringLiteral("C-OR-D"));
    EXPECT_EQ(drawsTaken(), 2);
}

TEST_F(GetNameTest, ACategoryNoFileHoldsGivesAnEmptyPartWithoutADie)
{
    // Z names no category and E's category holds no entries; both give a null string without
    // drawing or recording anything.
    loadNameCategories({QStringLiteral("--- Empty ---")});
    EXPECT_EQ(names.GetName(QStringLiteral("Z")), QString());
    EXPECT_EQ(names.GetName(QStringLiteral("E")), QString());
    EXPECT_EQ(drawsTaken(), 0);
    EXPECT_TRUE(produced().isEmpty());
}

// Male has four entries so the form tests can draw three distinct first names; Female and Last
// have one each.
class StandardNameTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        loadNameCategories({QStringLiteral("--- Male ---"), QStringLiteral("Adam"), QStringLiteral("Bert"),
                            QStringLiteral("Carl"), QStringLiteral("Dave"), QStringLiteral("--- Female ---"),
                            QStringLiteral("Erin"), QStringLiteral("--- Last ---"), QStringLiteral("Smith")});
    }
    Names names;
};

TEST_F(StandardNameTest, ThreeInFourNamesAreFirstAndLast)
{
    // Letter, last name, d100, first name: the order of draws.
    script({die(2), die(1), die(75), die(1)});
    // die(2) picks F from "MF", die(1) Smith, 75 on the d100 keeps the plain first-and-last form,
    // die(1) Erin.
    EXPECT_EQ(names.MakeStandardName(QStringLiteral("MF")), QStringLiteral("Erin Smith (f)"));
    // Clearing keeps Smith unused; otherwise the next last-name pick would redraw 51 times and use
    // up the script.
    produced().clear();
    script({die(1), die(1), die(12), die(3)});
    EXPECT_EQ(names.MakeStandardName(QStringLiteral("MF")), QStringLiteral("Carl Smith (m)"));
    // Each call takes four draws: letter, last name, d100, first name.
    EXPECT_EQ(drawsTaken(), 8);
}

// One middle form: the d6 value and the full name it should produce.
struct MiddleForm
{
    int d6;
    const char *name;
};

class StandardNameForms : public StandardNameTest, public testing::WithParamInterface<MiddleForm>
{
};

TEST_P(StandardNameForms, AboveSeventyFiveTheD6PicksTheForm)
{
    // After letter, last name, d100 and d6, the first-name draws go left to
    // right: Adam, Bert, Carl.
    script({die(1), die(1), die(76), die(GetParam().d6), die(1), die(2), die(3)});
    // With 76 on the d100, the d6 chooses among six forms: full names, initials, or a third first
    // name.
    EXPECT_EQ(names.MakeStandardName(QStringLiteral("M")), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Forms, StandardNameForms,
                         testing::Values(MiddleForm{1, "Adam Bert Smith (m)"}, MiddleForm{2, "Adam B. Smith (m)"},
                                         MiddleForm{3, "A. Smith (m)"}, MiddleForm{4, "A. Bert Smith (m)"},
                                         MiddleForm{5, "A. B. Smith (m)"}, MiddleForm{6, "Adam Bert Carl Smith (m)"}));

// With only M offered, no draw can produce a female name; 40 unscripted runs check this.
TEST_F(StandardNameTest, MaleOnlyMarksEveryNameM)
{
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(names.MakeStandardName(QStringLiteral("M")).endsWith(QLatin1String(" Smith (m)")));
}

// 200 unscripted runs with a fair pick between two letters should give about 100 female names; the
// 60 to 140 band allows for chance.
TEST_F(StandardNameTest, BothLettersGiveBothMarks)
{
    int female = 0;
    for (int i = 0; i < 200; ++i)
        female += names.MakeStandardName(QStringLiteral("MF")).endsWith(QLatin1String("(f)"));
    EXPECT_GT(female, 60);
    EXPECT_LT(female, 140);
}

TEST_F(StandardNameTest, AMissingLastNameCategoryLeavesAnEmptyPart)
{
    // Categories are held under "<letter> info" keys, so removing "L info" drops the last names:
    // the draws are letter, d100 and first name, and the blank stays between "Adam" and "(m)".
    textHolder().remove(QStringLiteral("L info"));
    script({die(1), die(10), die(1)});
    EXPECT_EQ(names.MakeStandardName(QStringLiteral("M")), QStringLiteral("Adam  (m)"));
}

TEST(NamesBeforeStartUp, ReachingForTheDictionariesBeforeTheyExistIsANilObjectError)
{
    Names names;
    // The first throw comes while the dictionaries are still absent; the second comes once
    // TEXTHOLDER and LIST exist.
    EXPECT_THROW(names.GetName(QStringLiteral("M")), NilObjectError);
    globalModule().TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    globalModule().TEXTHOLDER->insert(QStringLiteral("M info"), QStringLiteral("Adam"));
    globalModule().LIST = std::make_unique<CIDictionary<QVariant>>();
    // No Roll yet.
    EXPECT_THROW(names.GetName(QStringLiteral("M")), NilObjectError);
}
