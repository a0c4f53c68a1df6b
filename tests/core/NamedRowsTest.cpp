/*
 * Tests NamedRows lookups by name. first finds the first row equal to the name whatever the letter
 * case, or -1. chosenElseFirst prefers the chosen row when it bears the name and otherwise falls
 * back to first.
 */
#include "core/NamedRows.h"

#include <gtest/gtest.h>

using namespace brevicor;

TEST(NamedRows, ANameIsFoundByItsFirstRowWhateverTheLetterCase)
{
    const QStringList names = {"Ajax", "Heroes", "brute", "Brute"};
    // Only whole names match ("Aja" gives -1). An empty name finds only an empty row, so it gives
    // -1 here but 1 when the list holds one.
    EXPECT_EQ(NamedRows::first(names, QStringLiteral("AJAX")), 0);
    EXPECT_EQ(NamedRows::first(names, QStringLiteral("heroes")), 1);
    EXPECT_EQ(NamedRows::first(names, QStringLiteral("BRUTE")), 2);
    EXPECT_EQ(NamedRows::first(names, QStringLiteral("Aja")), -1);
    EXPECT_EQ(NamedRows::first(names, QString()), -1);
    EXPECT_EQ(NamedRows::first({"Ajax", ""}, QString()), 1);
}

// Of rows of one name, the one chosen is meant where it bears the name.
TEST(NamedRows, TheChosenRowOfTheNameIsMeantElseTheFirst)
{
    const QStringList names = {"Thug", "Ajax", "thug", "Thug"};
    const struct
    {
        const char *name;
        int chosen;
        int meant;
    } cases[] = {
        {"THUG", -1, 0}, {"THUG", 0, 0}, {"THUG", 1, 0}, {"THUG", 2, 2},  {"THUG", 3, 3},
        {"THUG", 9, 0},  {"Ajax", 3, 1}, {"Ajax", 1, 1}, {"Nova", 2, -1},
    };
    // For "THUG", chosen 1 is "Ajax" and chosen 9 is out of range, so both fall back to row 0.
    // Chosen 2 is "thug" and is kept. A name with no row gives -1 whatever is chosen.
    for (const auto &c : cases)
        EXPECT_EQ(NamedRows::chosenElseFirst(names, QString::fromLatin1(c.name), c.chosen), c.meant)
            << c.name << " " << c.chosen;
}
