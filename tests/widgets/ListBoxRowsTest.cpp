/*
 * Exercises ListBox's data side: row insertion and removal with their tags, cell storage beyond
 * the shown columns, out-of-range calls, width text parsed by ColumnWidths::compute, headings, row
 * height, and folder rows that expand into children. The table-driven row suite runs one act
 * against the same three starting rows and compares column 0, tags and lastIndex. The tree tests
 * wire rowExpanded and rowCollapsed to handlers that add child rows. They check that children land
 * below their folder, nest by depth, and leave with it.
 */
#include "ListBoxFixture.h"

#include "widgets/ColumnWidths.h"

#include <functional>

using namespace brevicor;
using brevicor::test::ListBoxFixture;

// ---- rows, cells and tags ---------------------------------------------------

struct RowCase
{
    const char *name;
    std::function<void(ListBox &)> act;
    QStringList rows; // column 0, top to bottom, afterwards
    QStringList tags; // tag of column 0 of each row: each tag stays with its row
    // The table expects this to follow the most recent add or insert and to stay put through
    // removals, e.g. 2 after RemoveAll.
    int lastIndex;
};

class ListBoxRowOps : public ListBoxFixture, public testing::WithParamInterface<RowCase>
{
};

TEST_P(ListBoxRowOps, RowsAndTheirTagsEndUpWhereTheOperationPutsThem)
{
    const RowCase &c = GetParam();
    // The tests read only column 0, but the other two cells of each row must not disturb where
    // rows and tags end up.
    list->setColumnCount(3);
    for (const char *name : {"Ajax", "Brute", "Cyclone"}) {
        const int row = list->addRow(QStringList{name, QString(name) + " dex", "hidden"});
        // Only column 0 is tagged; rows added by an act have no tag and read back as an empty
        // string.
        list->setCellTag(row, 0, QString("tag ") + name);
    }
    c.act(*list);
    EXPECT_EQ(names(), c.rows);
    QStringList tags;
    for (int row = 0; row < list->rowCount(); ++row)
        tags.append(list->cellTag(row, 0).toString());
    EXPECT_EQ(tags, c.tags);
    EXPECT_EQ(list->lastIndex(), c.lastIndex);
}

// Insert positions are clamped: 99 appends and -4 inserts at the top. setInitialValue splits lines
// at \r\n, \r and \n and columns at tabs, a trailing newline adds no empty row, and the old tags
// are gone.
INSTANTIATE_TEST_SUITE_P(
    Table, ListBoxRowOps,
    testing::Values(
        RowCase{"Nothing", [](ListBox &) {}, {"Ajax", "Brute", "Cyclone"}, {"tag Ajax", "tag Brute", "tag Cyclone"}, 2},
        RowCase{"AddAppends",
                [](ListBox &l) { l.addRow("Dart"); },
                {"Ajax", "Brute", "Cyclone", "Dart"},
                {"tag Ajax", "tag Brute", "tag Cyclone", ""},
                3},
        RowCase{"InsertInTheMiddle",
                [](ListBox &l) { l.insertRow(1, "Xeno"); },
                {"Ajax", "Xeno", "Brute", "Cyclone"},
                {"tag Ajax", "", "tag Brute", "tag Cyclone"},
                1},
        RowCase{"InsertAtTheTop",
                [](ListBox &l) { l.insertRow(0, "Xeno"); },
                {"Xeno", "Ajax", "Brute", "Cyclone"},
                {"", "tag Ajax", "tag Brute", "tag Cyclone"},
                0},
        RowCase{"InsertPastTheEndAppends",
                [](ListBox &l) { l.insertRow(99, "Xeno"); },
                {"Ajax", "Brute", "Cyclone", "Xeno"},
                {"tag Ajax", "tag Brute", "tag Cyclone", ""},
                3},
        RowCase{"InsertBeforeTheTopInsertsAtTheTop",
                [](ListBox &l) { l.insertRow(-4, "Xeno"); },
                {"Xeno", "Ajax", "Brute", "Cyclone"},
                {"", "tag Ajax", "tag Brute", "tag Cyclone"},
                0},
        RowCase{"InsertThenAdd",
                [](ListBox &l) {
                    // The later addRow still appends at the end, and lastIndex moves to the new
                    // row, 4.
                    l.insertRow(1, "Xeno");
                    l.addRow("Dart");
                },
                {"Ajax", "Xeno", "Brute", "Cyclone", "Dart"},
                {"tag Ajax", "", "tag Brute", "tag Cyclone", ""},
                4},
        RowCase{
            "RemoveTheMiddle", [](ListBox &l) { l.removeRow(1); }, {"Ajax", "Cyclone"}, {"tag Ajax", "tag Cyclone"}, 2},
        RowCase{"RemoveOutOfRangeDoesNothing",
                [](ListBox &l) {
                    // Row 3 is one past the end and -1 is before the start; both removals are
                    // ignored.
                    l.removeRow(3);
                    l.removeRow(-1);
                },
                {"Ajax", "Brute", "Cyclone"},
                {"tag Ajax", "tag Brute", "tag Cyclone"},
                2},
        RowCase{"RemoveAll", [](ListBox &l) { l.removeAllRows(); }, {}, {}, 2},
        RowCase{"InitialValueReplacesTheRows",
                [](ListBox &l) { l.setInitialValue("Pike\tpike dex\r\nQuill\tquill dex\rRook\n"); },
                {"Pike", "Quill", "Rook"},
                {"", "", ""},
                2}),
    [](const testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

TEST_F(ListBoxFixture, CellsKeepTextInShownHiddenAndExtraColumns)
{
    list->setColumnCount(9);
    // 30 plus 250 already exceeds the 240 pixel list, so columns 2 to 8 are left 0 wide.
    list->setColumnWidths("30,250");
    list->setColumnType(0, ListBox::CellType::CheckBox);
    const int row = list->addRow(QStringList{"", "Ajax", "18", "5", "30", "40", "12", "8", "notes"});
    // A long file line fills columns beyond the list's own: kept, never shown.
    list->setCell(row, 12, "extra field");

    EXPECT_EQ(list->cell(row, 1), "Ajax");
    EXPECT_EQ(list->cell(row, 8), "notes");
    EXPECT_EQ(list->cell(row, 12), "extra field");
    // Writing column 12 grows that row's cells to 13 entries while columnCount stays 9.
    EXPECT_EQ(list->rowCells(row).size(), 13);
    EXPECT_EQ(list->columnCount(), 9);
    // Column 8 is a real column but has zero width, so like the extra column 12 it has no valid
    // rect.
    EXPECT_FALSE(list->cellRect(row, 8).isValid());
    EXPECT_FALSE(list->cellRect(row, 12).isValid());
    EXPECT_EQ(list->columnWidth(12), 0);
    EXPECT_TRUE(list->cellRect(row, 1).isValid());

    list->setRowTag(row, 42);
    list->setCellTag(row, 3, QStringList{"a", "b"});
    EXPECT_EQ(list->rowTag(row).toInt(), 42);
    EXPECT_EQ(list->cellTag(row, 3).toStringList(), (QStringList{"a", "b"}));

    list->setCellCheck(row, 0, true);
    EXPECT_TRUE(list->cellCheck(row, 0));
    // Column 0 takes its CheckBox type from setColumnType; column 1 was never given a type.
    EXPECT_EQ(list->effectiveCellType(row, 0), ListBox::CellType::CheckBox);
    EXPECT_EQ(list->effectiveCellType(row, 1), ListBox::CellType::Normal);

    list->setCellBold(row, 1, true);
    list->setCellAlignment(row, 1, Qt::AlignHCenter);
    EXPECT_TRUE(list->cellBold(row, 1));
    EXPECT_FALSE(list->cellBold(row, 2));
    EXPECT_EQ(list->cellAlignment(row, 1), Qt::AlignHCenter);
    // An empty alignment clears the cell's setting.
    list->setCellAlignment(row, 1, Qt::Alignment());
    EXPECT_EQ(list->cellAlignment(row, 1), Qt::Alignment());
}

TEST_F(ListBoxFixture, OutOfRangeCellsReadEmptyAndIgnoreWrites)
{
    fill({"Ajax"});
    // Each write lies outside the single row or the valid columns; the checks below show that none
    // of them took effect.
    list->setCell(5, 0, "x");
    list->setCell(-1, 0, "x");
    list->setCell(0, -3, "x");
    list->setCell(0, 100000, "x");
    list->setCellCheck(9, 0, true);
    list->setCellTag(0, -1, 1);
    list->setExpanded(0, true); // not a folder
    list->setExpanded(7, true);
    list->editCell(4, 0);
    // Selecting a missing row leaves the selection at -1.
    list->setSelectedRow(12);

    EXPECT_EQ(names(), QStringList{"Ajax"});
    EXPECT_EQ(list->cell(5, 0), "");
    EXPECT_EQ(list->cell(0, -3), "");
    EXPECT_EQ(list->cell(0, 100000), "");
    EXPECT_FALSE(list->cellCheck(9, 0));
    EXPECT_FALSE(list->cellTag(0, -1).isValid());
    EXPECT_FALSE(list->isExpanded(0));
    EXPECT_EQ(list->selectedRow(), -1);
    // The depth and parent of a missing row read 0 and -1.
    EXPECT_EQ(list->rowDepth(5), 0);
    EXPECT_EQ(list->parentRow(5), -1);
}

// ---- column widths ----------------------------------------------------------

struct WidthCase
{
    const char *text;
    int count;
    int available;
    QList<int> widths;
};

class ColumnWidthsText : public testing::TestWithParam<WidthCase>
{
};

TEST_P(ColumnWidthsText, GivesEachColumnItsPixels)
{
    const WidthCase &c = GetParam();
    EXPECT_EQ(ColumnWidths::compute(c.text, c.count, c.available), c.widths) << c.text;
}

// Worked entries: "*,*,*" over 100 gives 33, 33 and 34, with the last star taking the rounding
// leftover; "50%,*,3*" over 200 gives 100, then splits the other 100 one to three as 25 and 75; "
// 40 , 25% ," trims spaces and gives the empty third entry the 110 left. Columns with no entry
// share what is left, never below 0, so "305" over 300 leaves column 1 at 0, and an empty text
// splits evenly. Unparsable or negative entries count as 0, fractions round, and entries beyond
// count are dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnWidthsText,
    testing::Values(WidthCase{"100%", 3, 200, {200, 0, 0}}, WidthCase{"100%", 1, 177, {177}},
                    WidthCase{"30", 2, 200, {30, 170}}, WidthCase{"30,250", 4, 280, {30, 250, 0, 0}},
                    WidthCase{"305,0,0", 3, 320, {305, 0, 0}}, WidthCase{"305", 2, 300, {305, 0}},
                    WidthCase{"", 4, 100, {25, 25, 25, 25}}, WidthCase{"*,*,*", 3, 100, {33, 33, 34}},
                    WidthCase{"50%,*,3*", 3, 200, {100, 25, 75}}, WidthCase{" 40 , 25% ,", 3, 200, {40, 50, 110}},
                    WidthCase{"abc,*", 2, 100, {0, 100}}, WidthCase{"-5,*", 2, 100, {0, 100}},
                    WidthCase{"120.6", 2, 200, {121, 79}}, WidthCase{"10,20,30", 2, 100, {10, 20}},
                    WidthCase{"100%", 0, 100, {}}));

TEST_F(ListBoxFixture, HundredPercentShowsColumnZeroAloneAcrossTheList)
{
    list->setColumnCount(24);
    // With 100%, column 0 takes the whole viewport and columns 1 to 23 keep their text but are 0
    // wide.
    list->setColumnWidths("100%");
    const int row = list->addRow(QStringList{"Ajax", "18:18", "5:5"});
    list->setCell(row, 23, "reminders");

    EXPECT_EQ(list->columnWidth(0), list->viewport()->width());
    for (int column = 1; column < 24; ++column)
        EXPECT_EQ(list->columnWidth(column), 0) << column;
    EXPECT_EQ(list->cell(row, 23), "reminders");

    // The list follows its own width.
    list->resize(180, list->height());
    // Lets the resize reach the list before the widths are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->columnWidth(0), list->viewport()->width());
    // Column 0 matches the viewport, which the test expects to be narrower than the 180 pixel
    // list.
    EXPECT_LT(list->columnWidth(0), 180);
}

TEST_F(ListBoxFixture, ColumnsFollowTheScrollBarGoingOffAndOn)
{
    list->setColumnCount(2);
    list->setColumnWidths("100%");
    fill({"Automatic Miss"});
    const int withBar = list->columnWidth(0);
    // Hiding the vertical scroll bar gives its room back to the viewport, so the 100% column
    // widens; showing it again restores the earlier width exactly.
    list->setScrollBarVertical(false);
    QCoreApplication::processEvents();
    EXPECT_GT(list->columnWidth(0), withBar);
    EXPECT_EQ(list->columnWidth(0), list->viewport()->width());
    list->setScrollBarVertical(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->columnWidth(0), withBar);
}

TEST_F(ListBoxFixture, ColumnWidthEditsOneEntryOfTheText)
{
    list->setColumnCount(2);
    list->setColumnWidths("305");
    EXPECT_EQ(list->columnWidths(), "305");
    list->setColumnWidth(0, 400);
    EXPECT_EQ(list->columnWidths(), "400");
    // Setting a width rewrites that entry of the width text; column 1 had no entry, so setting it
    // appends one.
    list->setColumnWidth(1, 0);
    EXPECT_EQ(list->columnWidths(), "400,0");
    EXPECT_EQ(list->columnWidth(0), 400);
    EXPECT_EQ(list->columnWidth(1), 0);
}

TEST_F(ListBoxFixture, HeadingShowsItsTexts)
{
    list->setColumnCount(2);
    EXPECT_FALSE(list->hasHeading());
    list->setHasHeading(true);
    list->setHeading(1, "DEX");
    EXPECT_TRUE(list->hasHeading());
    EXPECT_EQ(list->heading(1), "DEX");
    // A heading beyond the column count reads empty.
    EXPECT_EQ(list->heading(7), "");
}

TEST_F(ListBoxFixture, RowHeightIsTheGivenPixels)
{
    fill({"General Settings", "Phase Tracker"});
    list->setDefaultRowHeight(65);
    EXPECT_EQ(list->cellRect(0, 0).height(), 65);
    // Rows stack with no gap: row 1 starts exactly 65 pixels below row 0.
    EXPECT_EQ(list->cellRect(1, 0).top(), list->cellRect(0, 0).top() + 65);
}

// ---- hierarchical rows ------------------------------------------------------

class ListBoxTree : public ListBoxFixture
{
protected:
    void SetUp() override
    {
        ListBoxFixture::SetUp();
        // The columns are name, path, state word and depth written as a number.
        list->setColumnCount(4);
        list->setColumnWidths("100%");
        // Two folders and one file, all at depth 0.
        list->addFolder(QStringList{"Campaign", "/gm/Campaign", "Folder Closed", "0"});
        list->addFolder(QStringList{"Villains", "/gm/Villains", "Folder Closed", "0"});
        list->addRow(QStringList{"readme.txt", "/gm/readme.txt", "File", "0"});
        // Opening a folder lists its entries as child rows, as the notes
        // browser does.
        QObject::connect(list, &ListBox::rowExpanded, list, [this](int row) {
            expandedRows.append(row);
            const QString name = list->cell(row, 0);
            const int depth = list->rowDepth(row) + 1;
            list->setCell(row, 2, "Folder Open");
            // Rows added inside this handler land directly below the opening folder, not at the
            // end of the list, as the first tree test checks.
            list->addRow(QStringList{name + " notes.txt", "", "File", QString::number(depth)});
            list->addFolder(QStringList{name + " maps", "", "Folder Closed", QString::number(depth)});
            list->addRow(QStringList{name + " npcs.txt", "", "File", QString::number(depth)});
        });
        QObject::connect(list, &ListBox::rowCollapsed, list, [this](int row) {
            // Recorded before anything is removed, to show that the handler runs while the
            // children are still present.
            rowsSeenAtCollapse = list->rowCount();
            list->setCell(row, 2, "Folder Closed");
            if (removeChildrenInHandler) {
                // One removal below the folder per listed entry.
                for (int i = 0; i < 3; ++i)
                    list->removeRow(row + 1);
            }
        });
    }

    // Rows passed to rowExpanded, in order.
    QList<int> expandedRows;
    int rowsSeenAtCollapse = -1;
    // Set by the collapse tests: whether the handler removes the three children itself or leaves
    // that to the list.
    bool removeChildrenInHandler = false;
};

TEST_F(ListBoxTree, OpeningAFolderPutsItsChildrenDirectlyBelowIt)
{
    list->setExpanded(0, true);
    EXPECT_EQ(expandedRows, QList<int>{0});
    EXPECT_EQ(names(), (QStringList{"Campaign", "Campaign notes.txt", "Campaign maps", "Campaign npcs.txt", "Villains",
                                    "readme.txt"}));
    EXPECT_TRUE(list->isExpanded(0));
    EXPECT_EQ(list->cell(0, 2), "Folder Open");
    EXPECT_EQ(list->rowDepth(2), 1);
    EXPECT_EQ(list->parentRow(2), 0);
    // The maps entry was added with addFolder and notes.txt with addRow.
    EXPECT_TRUE(list->isFolder(2));
    EXPECT_FALSE(list->isFolder(1));

    // A folder inside an open folder opens one level deeper.
    list->setExpanded(2, true);
    EXPECT_EQ(names(), (QStringList{"Campaign", "Campaign notes.txt", "Campaign maps", "Campaign maps notes.txt",
                                    "Campaign maps maps", "Campaign maps npcs.txt", "Campaign npcs.txt", "Villains",
                                    "readme.txt"}));
    // The nested notes row is at depth 2, its depth column says "2", and its parent is the maps
    // folder at row 2.
    EXPECT_EQ(list->rowDepth(3), 2);
    EXPECT_EQ(list->cell(3, 3), "2");
    EXPECT_EQ(list->parentRow(3), 2);
}

TEST_F(ListBoxTree, AddingOutsideAnOpeningAddsAtTheTopLevelEnd)
{
    list->setExpanded(0, true);
    const int row = list->addRow("later");
    // After Campaign is opened there are six rows, so an addRow outside the handler lands at index
    // 6, at the top level.
    EXPECT_EQ(row, 6);
    EXPECT_EQ(list->rowDepth(row), 0);
}

class ListBoxTreeCollapse : public ListBoxTree, public testing::WithParamInterface<bool>
{
};

TEST_P(ListBoxTreeCollapse, ClosingAFolderTakesAwayItsChildrenAndNothingElse)
{
    // The outcome must match for both parameters, so the list must not remove rows again that the
    // handler already removed.
    removeChildrenInHandler = GetParam();
    list->setExpanded(1, true);
    list->setExpanded(3, true); // "Villains maps", inside
    // 3 top-level rows, 3 children of Villains and 3 of Villains maps.
    ASSERT_EQ(list->rowCount(), 9);

    list->setExpanded(1, false);
    EXPECT_EQ(rowsSeenAtCollapse, 9); // the handler still sees the children
    // Both levels of children go; Campaign above and readme.txt below stay.
    EXPECT_EQ(names(), (QStringList{"Campaign", "Villains", "readme.txt"}));
    EXPECT_FALSE(list->isExpanded(1));
    EXPECT_EQ(list->cell(1, 2), "Folder Closed");

    // Opening it again lists the entries afresh, once.
    list->setExpanded(1, true);
    // Three fresh children and no leftovers: 3 plus 3.
    EXPECT_EQ(list->rowCount(), 6);
}

INSTANTIATE_TEST_SUITE_P(HandlerRemovesOrNot, ListBoxTreeCollapse, testing::Bool());

TEST_F(ListBoxTree, TheDisclosureArrowAndTheKeyboardOpenAndCloseAFolder)
{
    const QRect text = list->cellRect(0, 0);
    // The test expects the disclosure arrow left of the cell's text rect, so the click lands 6
    // pixels left of it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(text.left() - 6, text.center().y()));
    EXPECT_TRUE(list->isExpanded(0));
    EXPECT_EQ(list->rowCount(), 6);

    list->setSelectedRow(4); // Villains
    key(Qt::Key_Right);
    EXPECT_TRUE(list->isExpanded(4));
    EXPECT_EQ(list->rowCount(), 9);
    key(Qt::Key_Left);
    EXPECT_FALSE(list->isExpanded(4));
    EXPECT_EQ(list->rowCount(), 6);
    // Villains is at row 4 once Campaign's three children sit above it; collapsing emits no
    // rowExpanded, so the list stays {0, 4}.
    EXPECT_EQ(expandedRows, (QList<int>{0, 4}));
}

TEST_F(ListBoxTree, ClosingTheFolderOfTheSelectedRowLeavesNoSelection)
{
    QSignalSpy changes(list, &ListBox::selectedRowChanged);
    list->setExpanded(0, true);
    list->setSelectedRow(3);
    // Selecting row 3 is one change.
    ASSERT_EQ(changes.count(), 1);
    list->setExpanded(0, false);
    EXPECT_EQ(list->selectedRow(), -1);
    // Closing the folder removes the selected child and emits exactly one more change, carrying
    // -1.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.last().at(0).toInt(), -1);
}

TEST_F(ListBoxTree, RemovingAFolderRemovesItsChildren)
{
    list->setExpanded(0, true);
    // Campaign's three open children go with it.
    list->removeRow(0);
    EXPECT_EQ(names(), (QStringList{"Villains", "readme.txt"}));
}

TEST_F(ListBoxFixture, ADestroyedListTellsNobodyOfTheRowsItDrops)
{
    fill({"Ajax", "Brute"});
    list->setSelectedRow(1);
    list->setFocus();
    int heard = 0;
    // A handler that reads the list, as a window's handlers do.
    QObject::connect(list, &ListBox::selectedRowChanged, [&heard, this] { heard += list->rowCount() + 1; });
    QObject::connect(list, &ListBox::focusLost, [&heard, this] { heard += list->rowCount() + 1; });
    // Deleting the list must emit neither selectedRowChanged nor focusLost, even though it had a
    // selection and focus.
    delete list;
    // Deleting a child widget also detaches it from window, so the window's later destruction does
    // not free it again; nulling keeps the freed pointer from being used.
    list = nullptr;
    EXPECT_EQ(heard, 0);
}
