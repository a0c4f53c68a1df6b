/*
 * Table-driven checks of SeparatorFilter's three static calls, which keep a text from ever holding
 * two '#' side by side. refusesTyped says whether one typed character is refused at a cursor.
 * filtered collapses every run of '#' to a single one and can move a cursor to match.
 * filteredInsert trims an insertion so that it makes no "##" with the text on either side. Each
 * table row goes through the call, and its input is streamed into the failure message.
 */
#include "phasepage/SeparatorFilter.h"

#include <gtest/gtest.h>

using namespace brevicor;

TEST(SeparatorFilterTest, ASecondHashNextToAHashIsRefused)
{
    // One typed key: the text, the cursor position in it, the key, and whether the filter refuses
    // it.
    struct Case
    {
        const char *text;
        qsizetype cursor;
        char typed;
        bool refused;
    };
    // A '#' is refused when the character just before or just after the cursor is '#'. So "a#"
    // refuses it at cursor 2 (after the '#') and at cursor 1 (before it). In "a#b" at cursor 3 the
    // only neighbour is 'b', so it passes. Cursors 9 and -1 lie outside "a#" and read no
    // neighbour, so nothing is refused.
    const Case cases[] = {
        {"a#", 2, '#', true},                           // after a "#"
        {"a#", 1, '#', true},                           // before one
        {"#", 0, '#', true},    {"a#b", 3, '#', false}, // a single "#" is fine
        {"", 0, '#', false},    {"a#", 2, 'b', false},  // other keys pass
        {"a#", 9, '#', false},                          // a cursor outside the text reads nothing
        {"a#", -1, '#', false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeparatorFilter::refusesTyped(QLatin1String(c.text), c.cursor, QLatin1Char(c.typed)), c.refused)
            << c.text << " at " << c.cursor;
}

TEST(SeparatorFilterTest, PastedRunsOfHashesBecomeOne)
{
    struct Case
    {
        const char *text;
        qsizetype cursor;
        const char *filtered;
        qsizetype cursorAfter;
    };
    // The cursor counts only the kept characters before it. "a##b" with the cursor at 4 becomes
    // "a#b" with the cursor at 3. In "a###b##" a cursor at 4 sits after "a###", which becomes
    // "a#", so it moves to 2. A cursor at 2 sits after "a#", which is unchanged, so it stays at 2.
    const Case cases[] = {
        {"a##b", 4, "a#b", 3},     {"###", 3, "#", 1}, {"#a#", 3, "#a#", 3},  {"a###b##", 2, "a#b#", 2},
        {"a###b##", 4, "a#b#", 2}, {"", 0, "", 0},     {"x####", 1, "x#", 1},
    };
    for (const Case &c : cases) {
        qsizetype cursor = c.cursor;
        EXPECT_EQ(SeparatorFilter::filtered(QLatin1String(c.text), &cursor), QLatin1String(c.filtered)) << c.text;
        EXPECT_EQ(cursor, c.cursorAfter) << c.text;
        // The overload without a cursor must give the same text as the one that moves it.
        EXPECT_EQ(SeparatorFilter::filtered(QLatin1String(c.text)), QLatin1String(c.filtered));
    }
}

TEST(SeparatorFilterTest, PastedTextMeetsTheHashesAroundIt)
{
    struct Case
    {
        const char *before;
        const char *inserted;
        const char *after;
        const char *kept;
    };
    // The edges of the insertion are trimmed against the neighbouring text. For example, "#b"
    // after "a#" loses its leading '#' and leaves "b". "##x##" between "a#" and "#" loses both
    // ends and leaves "x". Inside "#b##c" the run becomes one '#', and the leading '#' is kept
    // because "a" does not end in '#'.
    const Case cases[] = {
        {"a#", "#b", "", "b"},       {"", "b#", "#c", "b"}, {"a#", "#", "#c", ""}, {"a#", "##x##", "#", "x"},
        {"a", "#b##c", "d", "#b#c"}, {"#", "x", "#", "x"},  {"", "", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            SeparatorFilter::filteredInsert(QLatin1String(c.inserted), QLatin1String(c.before), QLatin1String(c.after)),
            QLatin1String(c.kept))
            << c.before << "|" << c.inserted << "|" << c.after;
}
