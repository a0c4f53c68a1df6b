/*
 * Tests the recipe generator Inspire and the placeholder parser IdeaPlaceholder. Suffixes parses
 * placeholders as written, then checks the name left after the suffixes come off and how apply
 * shapes a value. InspireTest writes a recipe to the scratch folder and runs IdeaPrintout with
 * draws scripted as die(n), so each pick is known; drawsTaken and scriptUsedUp check how many
 * draws were made. acceptMessages answers the message boxes a faulty recipe raises, and such a run
 * returns nullopt. In these recipes the Required section holds tab-separated lines of category,
 * count, heading and an optional weight; other sections list one entry per line.
 */
#include "GeneratorFixture.h"

#include "generators/IdeaPlaceholder.h"
#include "generators/Inspire.h"

#include <QDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

struct SuffixCase
{
    const char *written;
    const char *value;
    const char *name;
    const char *shaped;
};

// Suffixes come off the end in the order -A, then +A, then +P, so "Weapon-A+A" loses only +A and
// keeps the name "Weapon-A". +A puts "a" or "an" by the first letter unless an article is already
// there. -A drops a leading "a " or "an ", but not the "an" of "anvil", and +A-A corrects a wrong
// article. With +P no article is added, so "box" becomes "boxes".
const SuffixCase suffixCases[] = {
    {"Orc+A", "orc chief", "Orc", "an orc chief"},
    {"Orc+A", "goblin", "Orc", "a goblin"},
    {"Orc+a", "Elf", "Orc", "an Elf"},
    {"Orc+A", "An orc", "Orc", "An orc"},
    {"Gem-A", "an emerald", "Gem", "emerald"},
    {"Gem-a", "A ruby", "Gem", "ruby"},
    {"Gem-A", "anvil", "Gem", "anvil"},
    {"Weapon+A-A", "a axe", "Weapon", "an axe"},
    {"Weapon+A-A", "an sword", "Weapon", "a sword"},
    {"Wolf+P", "a wolf", "Wolf", "wolves"},
    {"Box+P", "box", "Box", "boxes"},
    {"Box+P+A", "box", "Box", "boxes"},
    {"Weapon-A+A", "axe", "Weapon-A", "an axe"},
    {"Plain", "an axe", "Plain", "an axe"},
};

class Suffixes : public GeneratorTest, public testing::WithParamInterface<SuffixCase>
{
};

TEST_P(Suffixes, ComeOffTheNameInOrderAndShapeTheValue)
{
    const SuffixCase &c = GetParam();
    const auto placeholder = IdeaPlaceholder::parse(QString::fromUtf8(c.written));
    EXPECT_EQ(placeholder.name, QString::fromUtf8(c.name));
    EXPECT_EQ(placeholder.apply(QString::fromUtf8(c.value)), QString::fromUtf8(c.shaped));
}

INSTANTIATE_TEST_SUITE_P(Placeholders, Suffixes, testing::ValuesIn(suffixCases));

} // namespace

class InspireTest : public GeneratorTest
{
protected:
    // Runs a recipe file written to the scratch folder's "Plot Seeds".
    std::optional<QString> idea(const QString &fileText)
    {
        // Recipes written here are named "Test Ideas", the name the error messages below quote.
        writeScratch(QStringLiteral("Inspiration/Plot Seeds/Test Ideas"), fileText);
        return generator.IdeaPrintout(QDir(scratchDir()).filePath(QStringLiteral("Inspiration")),
                                      QStringLiteral("Plot Seeds"), QStringLiteral("Test Ideas"));
    }

    Inspire generator;
};

TEST_F(InspireTest, TheFixtureRecipeWritesItsSections)
{
    // The shipped Heist recipe takes four draws for its two sections, and all of them are used.
    script({die(1), die(1), die(1), die(2)});
    EXPECT_EQ(generator.IdeaPrintout(inspirationDir(), QStringLiteral("Plot Seeds"), QStringLiteral("Heist")),
              QStringLiteral("The Target\n* a bank\n\nTwists\n* The guard is an ogre\n* The vault is empty\n"));
    EXPECT_TRUE(scriptUsedUp());
}

TEST_F(InspireTest, AnExactCountWritesExactlyThatManyItems)
{
    script({die(1), die(2), die(3)});
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*3\tThings:\n--- Things ---\nA\nB\nC\nD\n")),
              QStringLiteral("Things:\n* A\n* B\n* C\n"));
}

TEST_F(InspireTest, StarZeroWritesTheHeadingAlone)
{
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*0\tHeading\n--- Things ---\nA\n")),
              QStringLiteral("Heading\n"));
    EXPECT_EQ(drawsTaken(), 0);
}

TEST_F(InspireTest, APlainCountDrawsOneToN)
{
    // The first draw, die(2), sets the count between one and four at two; the next two draws pick
    // A and B.
    script({die(2), die(1), die(2)});
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t4\tH\n--- Things ---\nA\nB\nC\n")),
              QStringLiteral("H\n* A\n* B\n"));
}

TEST_F(InspireTest, APlainCountOfZeroOrLessWritesNothingAndRollsNothing)
{
    // Zero, a negative count and "many" each write the heading alone, with an empty line between
    // sections, and draw nothing.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t0\tA\nThings\t-3\tB\nThings\tmany\tC\n"
                                  "--- Things ---\nX\n")),
              QStringLiteral("A\n\nB\n\nC\n"));
    EXPECT_EQ(drawsTaken(), 0);
}

TEST_F(InspireTest, SectionsFollowInRecipeOrderWithAnEmptyLineBetween)
{
    script({die(1), die(1)});
    // The second recipe line has no heading, so its section starts with an empty line: "One\n*
    // a\n", the empty line between sections, then "\n* b\n".
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nFirst\t*1\tOne\nSecond\t*1\n--- First ---\na\n"
                                  "--- Second ---\nb\n")),
              QStringLiteral("One\n* a\n\n\n* b\n"));
}

TEST_F(InspireTest, AWeightedRecipeLineMakesItsSectionThatOftenAndNothingRepeats)
{
    // "+2" makes the section twice; its second pass draws A again with die(1), which is drawn over
    // with die(2) to give B.
    script({die(1), die(1), die(2)});
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\t+2\n--- Things ---\nA\nB\n")),
              QStringLiteral("H\n* A\n\nH\n* B\n"));
}

TEST_F(InspireTest, ALineBreakPlaceholderStartsANewStarLine)
{
    // The space before "*^*" stays at the end of the first item.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\nFlee *^* Fight back\n")),
              QStringLiteral("H\n* Flee \n* Fight back\n"));
}

TEST_F(InspireTest, AnItemThatTrimsToNothingFillsItsSlotSilently)
{
    script({die(1), die(2)});
    // The first draw gives an item that trims to nothing, which uses one of the two slots without
    // writing a line; the second gives B.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*2\tH\n--- Things ---\n *^* \nB\n")),
              QStringLiteral("H\n* B\n"));
}

TEST_F(InspireTest, SuffixesShapeTheValueInTheText)
{
    // One draw is taken for the item and one for each of its four placeholders.
    script({die(1), die(1), die(1), die(1), die(1)});
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\n"
                                  "*Weapon+A-A*, *Gem-A*, *Orc+A* and *Wolf+P*\n"
                                  "--- Weapon ---\na axe\n--- Gem ---\nan emerald\n--- Orc ---\norc chief\n"
                                  "--- Wolf ---\na wolf\n")),
              QStringLiteral("H\n* an axe, emerald, an orc chief and wolves\n"));
}

TEST_F(InspireTest, ValuesWithAlternativesGiveOne)
{
    script({die(1), die(1), die(2)});
    // The draws are the item, then the W entry, then die(2) to take the second of its "-OR-"
    // alternatives.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\nDraw *W*\n"
                                  "--- W ---\nSword -OR- Axe\n")),
              QStringLiteral("H\n* Draw Axe\n"));
}

TEST_F(InspireTest, PlaceholdersNestAndEachSearchStartsAtTheBeginning)
{
    script({die(1), die(1), die(1), die(1)});
    // "*villain*" is filled from the section "Villain", and Hero's value brings in *Title*, which
    // is filled in turn.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\n*Hero* fights *villain*\n"
                                  "--- Hero ---\n*Title* Bob\n--- Title ---\nSir\n--- Villain ---\nan ogre\n")),
              QStringLiteral("H\n* Sir Bob fights an ogre\n"));
}

TEST_F(InspireTest, TheSamePlaceholderTwiceTakesTwoEntries)
{
    script({die(1), die(1), die(1), die(2)});
    // Each occurrence draws on its own, the second with die(2).
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\n*Gem* and *Gem*\n"
                                  "--- Gem ---\nruby\nopal\n")),
              QStringLiteral("H\n* ruby and opal\n"));
}

TEST_F(InspireTest, DoublePlusAddsAnItemAndIsUsedOnlyOnce)
{
    script({die(1), die(2), die(1), die(3)});
    // The first draw lands on "++" and adds a slot, and die(2) gives A. The third draw lands on
    // "++" again, which does not count a second time, so die(3) gives B.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\n++\nA\nB\n")),
              QStringLiteral("H\n* A\n* B\n"));
    EXPECT_TRUE(scriptUsedUp());
}

TEST_F(InspireTest, AnUnfillablePlaceholderDropsTheItemAndDrawsAgain)
{
    // The item with the unknown *Ghost* is dropped without a message, and die(2) draws Fine in its
    // place.
    script({die(1), die(2)});
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\nA *Ghost*\nFine\n")),
              QStringLiteral("H\n* Fine\n"));
}

TEST_F(InspireTest, ARecipeCategoryWithoutEntriesWritesNothing)
{
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nEmpty\t*3\tH\n--- Empty ---\n")), QStringLiteral("H\n"));
}

TEST_F(InspireTest, ASelfReferencingCategoryEnds)
{
    const auto text = idea(QStringLiteral("--- Required ---\nLoop\t*1\tH\n--- Loop ---\nx *Loop*\n"));
    ASSERT_TRUE(text.has_value());
    // The item and fifty nested values, the last placeholder left as written.
    EXPECT_EQ(*text, QStringLiteral("H\n* ") + QStringLiteral("x ").repeated(51) + QStringLiteral("*Loop*\n"));
}

TEST_F(InspireTest, ASectionOfNothingButDoublePlusEnds)
{
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nGrow\t*1\tH\nThings\t*1\tNext\n--- Grow ---\n++\n"
                                  "--- Things ---\nA\n")),
              QStringLiteral("H\n\nNext\n* A\n"));
    // Up to 100 slots, then 100 more used up, 51 draws a slot after the first.
    EXPECT_LE(drawsTaken(), 200 * 51 + 1);
}

TEST_F(InspireTest, MissingRequiredCategoryIsReportedWithTheFileName)
{
    acceptMessages(1);
    // Without a Required line nothing is written, and the run returns nullopt after one message.
    EXPECT_EQ(idea(QStringLiteral("--- Things ---\nA\n")), std::nullopt);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The --- Required --- line could not be found.\n\n"
                                                     "Please check the spelling and puncutation in the Test Ideas "
                                                     "file.")});
}

TEST_F(InspireTest, MissingFolderAndFileAreReportedBeforeTheRequiredMessage)
{
    // Each failing run gives two messages: the missing folder or file first, then the Required
    // message for the file name.
    acceptMessages(4);
    EXPECT_EQ(generator.IdeaPrintout(inspirationDir(), QStringLiteral("NPC Aid"), QStringLiteral("Heist")),
              std::nullopt);
    EXPECT_EQ(generator.IdeaPrintout(inspirationDir(), QStringLiteral("Plot Seeds"), QStringLiteral("Caper")),
              std::nullopt);
    EXPECT_EQ(messages(),
              (QStringList{QStringLiteral("The folder: 'NPC Aid' could not be found.\n\n"
                                          "Make sure the folder is in the Inspiration folder.\n\n"
                                          "See \"Trouble Shooting\" in the Help Menu for more information."),
                           Inspire::requiredMissingMessage(QStringLiteral("Heist")),
                           QStringLiteral("The file: 'Caper' did not load. \n\n"
                                          "Make sure the file is in the 'Plot Seeds' folder.\n\n"
                                          "See \"Trouble Shooting\" in the Help Menu for more information."),
                           Inspire::requiredMissingMessage(QStringLiteral("Caper"))}));
}

TEST_F(InspireTest, AMissingCategoryStopsTheRunWithItsMessage)
{
    acceptMessages(1);
    // A Required line naming a section that does not exist ends the run with no output.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\nNobody\t*1\tLost\n--- Things ---\nA\n")),
              std::nullopt);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The Category 'Nobody' could not be found.\n\n"
                                                     "Please check the spelling and puncutation in the Test Ideas "
                                                     "file.")});
}

TEST_F(InspireTest, TheFiftiethFailedPlaceholderStopsTheRunWithItsMessage)
{
    acceptMessages(1);
    // Both entries use the unknown Ghost, so every draw fails; the fiftieth failure ends the run,
    // and the message names Ghost without its +A.
    EXPECT_EQ(idea(QStringLiteral("--- Required ---\nThings\t*1\tH\n--- Things ---\nMeet *Ghost+A*\nSee *Ghost*\n")),
              std::nullopt);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The SubCategory 'Ghost' could not be found.\n\n"
                                                     "Please check the spelling and puncutation in the Test Ideas "
                                                     "file.")});
}
