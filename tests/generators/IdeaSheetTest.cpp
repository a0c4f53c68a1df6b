#include "generators/IdeaSheet.h"

#include <gtest/gtest.h>

using namespace brevicor;

namespace {

struct SheetCase
{
    const char *sheet;
    bool overwrite;
    const char *after;
};

const QString idea = QStringLiteral("Plot\n* new\n");

const SheetCase sheetCases[] = {
    // Overwrite: whatever the sheet held, notes included, gives way.
    {"Old\n* idea\n\n----- Write Your Idea -----\nmy notes\n", true, "Plot\n* new\n\n----- Write Your Idea -----\n"},
    {"", true, "Plot\n* new\n\n----- Write Your Idea -----\n"},
    // Without: an empty sheet gets the idea and the separator.
    {"", false, "Plot\n* new\n\n----- Write Your Idea -----\n"},
    // The new idea goes directly below the earlier one; the notes stay.
    {"Old\n* idea\n\n----- Write Your Idea -----\nmy notes\n", false,
     "Old\n* idea\n\nPlot\n* new\n\n----- Write Your Idea -----\nmy notes\n"},
    // Everything after the first separator is kept, a second one included.
    {"A\n----- Write Your Idea -----\nx\n----- Write Your Idea -----\ny", false,
     "A\nPlot\n* new\n\n----- Write Your Idea -----\nx\n----- Write Your Idea -----\ny"},
    // A sheet without the separator is all ideas.
    {"notes only\n", false, "notes only\nPlot\n* new\n\n----- Write Your Idea -----\n"},
    // Typed over the whole sheet, the last line of notes is not joined by
    // the idea: it starts a line of its own.
    {"Meet at the docks", false, "Meet at the docks\nPlot\n* new\n\n----- Write Your Idea -----\n"},
    {"Meet at\nthe docks\n\n", false, "Meet at\nthe docks\n\nPlot\n* new\n\n----- Write Your Idea -----\n"},
    {"Old idea----- Write Your Idea -----\nmy notes", false,
     "Old idea\nPlot\n* new\n\n----- Write Your Idea -----\nmy notes"},
    {"----- Write Your Idea -----\nmy notes", false, "Plot\n* new\n\n----- Write Your Idea -----\nmy notes"},
};

class IdeaSheetPlacing : public testing::TestWithParam<SheetCase>
{
};

TEST_P(IdeaSheetPlacing, PutsTheIdeaAboveTheSeparator)
{
    const SheetCase &c = GetParam();
    EXPECT_EQ(IdeaSheet::place(QString::fromUtf8(c.sheet), idea, c.overwrite).toStdString(), std::string(c.after));
}

INSTANTIATE_TEST_SUITE_P(Sheets, IdeaSheetPlacing, testing::ValuesIn(sheetCases));

} // namespace
