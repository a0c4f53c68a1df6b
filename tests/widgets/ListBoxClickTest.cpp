/*
 * Tests how ListBox turns mouse presses, keys and code calls into a selected row, change
 * notifications, calls to the cell-click handler, and contextual, double-click, check-box, edit
 * and focus signals. Each test fills the fixture's list and installs a handler or a row test where
 * it needs one. It then drives the list through the fixture's click, key and doubleClick helpers,
 * or through raw QTest events on the viewport, and checks the selection and the QSignalSpy counts.
 * A handler that returns true consumes the click, so the selection and the built-in check-box
 * toggle stay as they were.
 */
#include "ListBoxFixture.h"

#include "support/TabEntry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>

#include <functional>

using namespace brevicor;
using brevicor::test::ListBoxFixture;
using brevicor::test::TabWay;

// ---- the selected row and its change notification ---------------------------

struct SelectionStep
{
    // One step of the table-driven selection test: a label for failure messages, the action, and
    // the state expected after it.
    const char *what;
    std::function<void()> act;
    int selected;      // selectedRow() afterwards
    int notifications; // selectedRowChanged so far
};

// The steps run in order on one list, and each starts from the state the previous one left.
// Reordering or adding a step therefore shifts every expected value after it.
TEST_F(ListBoxFixture, SelectionChangesAreNotifiedOnceEachByClickKeyboardAndCode)
{
    fill({"Ajax", "Brute", "Cyclone", "Dart", "Echo"});
    QSignalSpy changes(list, &ListBox::selectedRowChanged);

    // The notification counts are running totals. With row 3 selected, removing row 0 moves the
    // selection to 2 with no signal, and inserting at row 0 moves it back to 3. Only the removal
    // of the selected row itself notifies again.
    const QList<SelectionStep> steps = {
        {"nothing yet", [] {}, -1, 0},
        {"code selects row 2", [this] { list->setSelectedRow(2); }, 2, 1},
        {"code selects row 2 again", [this] { list->setSelectedRow(2); }, 2, 1},
        {"click on row 0", [this] { click(0); }, 0, 2},
        {"click on the selected row", [this] { click(0); }, 0, 2},
        {"arrow down", [this] { key(Qt::Key_Down); }, 1, 3},
        {"end key", [this] { key(Qt::Key_End); }, 4, 4},
        {"code selects none", [this] { list->setSelectedRow(-1); }, -1, 5},
        {"setSelected", [this] { list->setSelected(3, true); }, 3, 6},
        {"row above removed", [this] { list->removeRow(0); }, 2, 6},
        {"row above inserted", [this] { list->insertRow(0, "Zed"); }, 3, 6},
        {"row below added", [this] { list->addRow("Fury"); }, 3, 6},
        {"selected row removed", [this] { list->removeRow(3); }, -1, 7},
        {"right click selects", [this] { click(1, 0, Qt::RightButton); }, 1, 8},
        {"click below the last row",
         [this] { QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows()); }, -1, 9},
        {"setSelected false on another row",
         [this] {
             list->setSelectedRow(0);
             list->setSelected(2, false);
         },
         0, 10},
        {"all rows removed", [this] { list->removeAllRows(); }, -1, 11},
    };
    for (const SelectionStep &step : steps) {
        // The count before the step tells whether this step raised a signal.
        const qsizetype before = changes.count();
        step.act();
        EXPECT_EQ(list->selectedRow(), step.selected) << step.what;
        EXPECT_EQ(changes.count(), step.notifications) << step.what;
        if (changes.count() > before) {
            // When a step did notify, the signal's argument must equal the row now selected.
            EXPECT_EQ(changes.last().at(0).toInt(), list->selectedRow()) << step.what;
        }
    }
}

TEST_F(ListBoxFixture, DraggingOverRowsDoesNotSelectThem)
{
    fill({"Ajax", "Brute", "Cyclone"});
    // The press on row 0 selects it. Dragging to row 2 and releasing there changes nothing.
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre(0));
    QTest::mouseMove(list->viewport(), centre(2));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2));
    EXPECT_EQ(list->selectedRow(), 0);
}

// ---- the cell-click handler --------------------------------------------------

TEST_F(ListBoxFixture, AConsumedClickLeavesTheSelectionAsItWas)
{
    list->setColumnCount(2);
    list->setColumnWidths("100%");
    list->addRow(QStringList{"Ajax", ""});
    list->addRow(QStringList{"Villains", "Header"});
    list->addRow(QStringList{"Brute", ""});
    QList<ListBox::Click> clicks;
    // The handler consumes a click only on a row whose second cell reads header, in any case. That
    // means row 1, Villains/Header, whose left and right clicks are both kept from selecting it.
    list->setCellClickHandler([&](const ListBox::Click &c) {
        clicks.append(c);
        return list->cell(c.row, 1).contains("header", Qt::CaseInsensitive);
    });
    QSignalSpy changes(list, &ListBox::selectedRowChanged);

    click(2);
    ASSERT_EQ(list->selectedRow(), 2);
    click(1);
    click(1, 0, Qt::RightButton);
    EXPECT_EQ(list->selectedRow(), 2);
    // Only the first click, on row 2, changed the selection.
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks.at(1).row, 1);
    EXPECT_EQ(clicks.at(1).column, 0);
    EXPECT_FALSE(clicks.at(1).contextual);
    EXPECT_TRUE(clicks.at(2).contextual);
    // The point is given inside the cell.
    EXPECT_EQ(clicks.at(1).pos, centre(1) - list->cellRect(1, 0).topLeft());

    // The keyboard is not a click: it may still land on the header row.
    key(Qt::Key_Up);
    // Up from row 2 lands on row 1 because the handler is never asked about key presses.
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ListBoxFixture, AClickBelowTheRowsReachesTheHandlerWithNoRow)
{
    fill({"Ajax", "Brute"});
    list->setSelectedRow(1);
    QList<ListBox::Click> clicks;
    bool consume = true;
    list->setCellClickHandler([&](const ListBox::Click &c) {
        clicks.append(c);
        return consume;
    });
    // belowRows() is a point under the last row, and the handler sees it as row -1. Consumed, it
    // leaves row 1 selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).row, -1);
    EXPECT_EQ(list->selectedRow(), 1);

    consume = false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows());
    // Not consumed, the same click clears the selection.
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST_F(ListBoxFixture, AHandlerThatRemovesTheClickedRowStopsTheClickThere)
{
    fill({"Ajax", "Brute", "Cyclone"});
    list->setCellClickHandler([&](const ListBox::Click &c) {
        // The clicked row disappears before the list would select it.
        list->removeRow(c.row);
        return false;
    });
    // Clicking row 1 removes Brute. The list then selects nothing rather than Cyclone, which slid
    // into row 1.
    click(1);
    EXPECT_EQ(names(), (QStringList{"Ajax", "Cyclone"}));
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST_F(ListBoxFixture, AHandlerThatInsertsAboveSelectsTheClickedRowAtItsNewPlace)
{
    fill({"Ajax", "Brute", "Cyclone"});
    list->setCellClickHandler([&](const ListBox::Click &) {
        list->insertRow(0, "New");
        return false;
    });
    // The handler inserts at row 0, so Cyclone moves from row 2 to row 3 before the selection is
    // made, and the list follows it to 3.
    click(2);
    EXPECT_EQ(list->selectedRow(), 3);
    EXPECT_EQ(list->cell(3, 0), "Cyclone");
}

// ---- contextual clicks -------------------------------------------------------

struct ContextCase
{
    // One button-and-modifier combination, and whether the list must treat that click as
    // contextual.
    const char *name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool contextual;
};

class ListBoxContextual : public ListBoxFixture, public testing::WithParamInterface<ContextCase>
{
};

TEST_P(ListBoxContextual, RightButtonAndControlClickReachTheContextualHook)
{
    // The same checks run for each case of the table below.
    const ContextCase &c = GetParam();
    fill({"Ajax", "Brute", "Cyclone"});
    bool sawContextual = false;
    list->setCellClickHandler([&](const ListBox::Click &click) {
        sawContextual = click.contextual;
        return false;
    });
    QSignalSpy contextual(list, &ListBox::contextualClick);

    click(1, 0, c.button, c.modifiers);

    EXPECT_EQ(sawContextual, c.contextual);
    ASSERT_EQ(contextual.count(), c.contextual ? 1 : 0);
    if (c.contextual) {
        EXPECT_EQ(contextual.at(0).at(0).toInt(), 1);
        EXPECT_EQ(contextual.at(0).at(1).toInt(), 0);
        // The third argument is a global point: row 1's centre mapped from the viewport to the
        // screen.
        EXPECT_EQ(contextual.at(0).at(2).toPoint(), list->viewport()->mapToGlobal(centre(1)));
    }
    // Not consumed: the row is selected whatever the kind of click.
    EXPECT_EQ(list->selectedRow(), 1);
}

// Each case's name becomes the test's suffix, as in
// Table/ListBoxContextual.RightButtonAndControlClickReachTheContextualHook/ControlLeft.
INSTANTIATE_TEST_SUITE_P(Table, ListBoxContextual,
                         testing::Values(ContextCase{"PlainLeft", Qt::LeftButton, Qt::NoModifier, false},
                                         ContextCase{"ShiftLeft", Qt::LeftButton, Qt::ShiftModifier, false},
                                         ContextCase{"Right", Qt::RightButton, Qt::NoModifier, true},
                                         ContextCase{"ControlLeft", Qt::LeftButton, Qt::ControlModifier, true},
                                         ContextCase{"ControlRight", Qt::RightButton, Qt::ControlModifier, true}),
                         [](const testing::TestParamInfo<ContextCase> &info) { return std::string(info.param.name); });

TEST_F(ListBoxFixture, AConsumedContextualClickReachesNoContextualHook)
{
    fill({"Ajax", "Brute"});
    list->setCellClickHandler([](const ListBox::Click &) { return true; });
    QSignalSpy contextual(list, &ListBox::contextualClick);
    click(1, 0, Qt::RightButton);
    EXPECT_EQ(contextual.count(), 0);
    // Consumed, the right click also selects nothing, so the list keeps the -1 it started with.
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST_F(ListBoxFixture, TheMenuKeyIsAContextualClickOnTheSelectedRow)
{
    fill({"Ajax", "Brute"});
    list->setSelectedRow(1);
    QSignalSpy contextual(list, &ListBox::contextualClick);
    // A keyboard-reason event whose positions play no part. The row comes from the selection, 1,
    // not from the point (5, 5).
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(100, 100));
    QApplication::sendEvent(list->viewport(), &event);
    ASSERT_EQ(contextual.count(), 1);
    EXPECT_EQ(contextual.at(0).at(0).toInt(), 1);
}

// ---- double clicks -----------------------------------------------------------

class ListBoxDoubleClick : public ListBoxFixture, public testing::WithParamInterface<bool>
{
};

// Platforms deliver the second press of a double click either as a press
// followed by the double-click event, or as the double-click event alone.
TEST_P(ListBoxDoubleClick, IsReportedOnceAfterItsTwoClicks)
{
    // True sends a press followed by the double-click event. False lets the double-click event
    // stand in for the second press.
    const bool secondPressDelivered = GetParam();
    fill({"Ajax", "Brute", "Cyclone"});
    int clicks = 0;
    int clicksAtDoubleClick = -1;
    list->setCellClickHandler([&](const ListBox::Click &) {
        ++clicks;
        return false;
    });
    // Records the handler's count at the moment doubleClick fires. This proves the signal comes
    // after both clicks have reached the handler, not between them.
    QObject::connect(list, &ListBox::doubleClick, list, [&] { clicksAtDoubleClick = clicks; });
    QSignalSpy doubles(list, &ListBox::doubleClick);

    doubleClick(centre(1), secondPressDelivered);

    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 1);
    EXPECT_EQ(doubles.at(0).at(1).toInt(), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clicksAtDoubleClick, 2);
    EXPECT_EQ(list->selectedRow(), 1);
}

// testing::Bool runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(SecondPressDeliveredOrNot, ListBoxDoubleClick, testing::Bool());

TEST_F(ListBoxFixture, ADoubleClickOnAConsumedRowIsStillReported)
{
    fill({"Header", "Ajax"});
    // The handler consumes only row 0. Both clicks of the double click therefore leave the
    // selection at -1, yet doubleClick still fires.
    list->setCellClickHandler([](const ListBox::Click &c) { return c.row == 0; });
    QSignalSpy doubles(list, &ListBox::doubleClick);
    doubleClick(centre(0));
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(list->selectedRow(), -1);
}

// ---- check boxes -------------------------------------------------------------

TEST_F(ListBoxFixture, APlainClickTogglesACheckBoxCellUnlessConsumed)
{
    list->setColumnCount(2);
    list->setColumnWidths("30");
    list->setColumnType(0, ListBox::CellType::CheckBox);
    list->addRow(QStringList{"", "Standard.txt"});
    list->addRow(QStringList{"", "Elves.txt"});
    QSignalSpy actions(list, &ListBox::cellAction);

    click(0, 0);
    EXPECT_TRUE(list->cellCheck(0, 0));
    click(0, 0);
    EXPECT_FALSE(list->cellCheck(0, 0));
    click(0, 1); // the name cell is not a check box
    EXPECT_FALSE(list->cellCheck(0, 1));
    // A right click on a check-box cell does not toggle it. It selects row 1, which the end of the
    // test relies on.
    click(1, 0, Qt::RightButton);
    EXPECT_FALSE(list->cellCheck(1, 0));
    // Only the two left clicks on row 0, column 0 raised cellAction. The click on the name cell
    // and the right click raised none.
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(0).at(0).toInt(), 0);
    EXPECT_EQ(actions.at(0).at(1).toInt(), 0);

    // Code changes raise no action.
    list->setCellCheck(1, 0, true);
    EXPECT_EQ(actions.count(), 2);

    // A handler that consumes the click decides alone.
    list->setCellClickHandler([&](const ListBox::Click &c) {
        for (int row = 0; row < list->rowCount(); ++row)
            list->setCellCheck(row, 0, row == c.row);
        return true;
    });
    click(0, 0);
    EXPECT_TRUE(list->cellCheck(0, 0));
    EXPECT_FALSE(list->cellCheck(1, 0));
    EXPECT_EQ(actions.count(), 2);
    EXPECT_EQ(list->selectedRow(), 1); // where the right click put it
}

TEST_F(ListBoxFixture, ACheckBoxCellOfOneRowOverridesItsColumn)
{
    list->setColumnCount(2);
    list->setColumnWidths("30");
    list->addRow(QStringList{"", "a"});
    list->addRow(QStringList{"", "b"});
    // Only row 1's first cell is a check box. Row 0's cell in the same column stays plain, so
    // clicking it toggles nothing.
    list->setCellType(1, 0, ListBox::CellType::CheckBox);
    click(0, 0);
    click(1, 0);
    EXPECT_FALSE(list->cellCheck(0, 0));
    EXPECT_TRUE(list->cellCheck(1, 0));
}

// ---- editing in place --------------------------------------------------------

TEST_F(ListBoxFixture, AnEditedCellReportsItsNewText)
{
    fill({"Ajax", "Brute"});
    QSignalSpy edits(list, &ListBox::cellTextChanged);

    list->editCell(1, 0);
    // editCell opens a QLineEdit inside the list and gives it the focus, so the focused widget is
    // the editor.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(list->isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, "Bruiser");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // Qt commits a Return edit from its event loop

    EXPECT_EQ(list->cell(1, 0), "Bruiser");
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toInt(), 1);
    EXPECT_EQ(edits.at(0).at(1).toInt(), 0);

    // Escape keeps the text and reports nothing.
    list->editCell(0, 0);
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "zzz");
    // Escape throws away the typed zzz.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->cell(0, 0), "Ajax");
    EXPECT_EQ(edits.count(), 1);
}

// A list whose cells go into a tab-separated file: a TAB put into the cell
// being edited is a blank in the editor already, and so in the cell; in any
// other list it stays. (Qt's line edit never types a TAB.)
TEST_F(ListBoxFixture, ATabPutIntoACellOfAListFileIsABlankInTheEditorAtOnce)
{
    // Six runs on one list. Each run empties the list and the editor first, so an earlier run
    // leaves nothing behind.
    for (const bool listFile : {true, false}) {
        for (const TabWay way : {TabWay::Pasted, TabWay::Dropped, TabWay::Composed}) {
            SCOPED_TRACE(testing::Message() << listFile << " " << tabWayName(way));
            list->removeAllRows();
            fill({"Ajax"});
            list->setTabsAsBlanks(listFile);
            list->editCell(0, 0);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->clear();
            enterWithTab(editor, way, QStringLiteral("Aj"), QStringLiteral("ax"));
            // Aj, then a TAB, then ax shows Aj ax when tabs are blanks, and stays Aj, TAB, ax
            // otherwise. The cell keeps whatever the editor shows.
            const QString shown = listFile ? QStringLiteral("Aj ax") : QStringLiteral("Aj\tax");
            EXPECT_EQ(editor->text(), shown);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // Qt commits a Return edit from its event loop
            EXPECT_EQ(list->cell(0, 0), shown);
        }
    }
}

TEST_F(ListBoxFixture, AContextualClickCanMakeACellEditableAtOnce)
{
    list->setColumnCount(2);
    list->setColumnWidths("0,100%");
    list->addRow(QStringList{"true", "Ajax"});
    list->addRow(QStringList{"true", "Brute"});
    // The import lists' rule: a contextual click opens the name for editing,
    // a plain click on the selected row ends that and deselects it.
    list->setCellClickHandler([&](const ListBox::Click &c) {
        if (c.contextual) {
            // The click is not consumed, so the right click goes on to select the row, and the
            // cell just made editable opens its editor at once.
            list->setCellType(c.row, c.column, ListBox::CellType::Editable);
            return false;
        }
        // Any plain click makes the cell ordinary again, which ends an edit in it.
        list->setCellType(c.row, c.column, ListBox::CellType::Normal);
        if (list->isSelected(c.row))
            list->setSelected(c.row, false);
        else
            list->setSelectedRow(c.row);
        return true;
    });

    // The first plain click on an unselected row selects it, and no editor opens.
    click(0, 1);
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_EQ(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr);
    // A second plain click on the now-selected row deselects it.
    click(0, 1);
    EXPECT_EQ(list->selectedRow(), -1);

    click(1, 1, Qt::RightButton);
    EXPECT_EQ(list->selectedRow(), 1);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Brute");
}

TEST_F(ListBoxFixture, LosingTheFocusToAnotherControlIsReported)
{
    auto *other = new QLineEdit(window.get());
    other->setGeometry(270, 10, 100, 24);
    other->show();
    fill({"Ajax"});
    QSignalSpy lost(list, &ListBox::focusLost);
    list->setFocus();
    QCoreApplication::processEvents();
    // Focus moving into the list's own editor is not counted as lost.
    list->editCell(0, 0); // the editor is part of the list
    QCoreApplication::processEvents();
    EXPECT_EQ(lost.count(), 0);
    // Focus moving to a control outside the list is reported once, after the focus events have
    // been processed.
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(lost.count(), 1);
}

// ---- rows the keyboard may not select ------------------------------------------

struct KeyStep
{
    // One key or typing step and the row expected to be selected after it.
    const char *what;
    std::function<void()> act;
    int selected;
};

// Titles and blank spacers refuse the keyboard as a page's click handler
// refuses them; the keys go past them or, with nothing past them, stay.
TEST_F(ListBoxFixture, TheKeyboardPassesOverRowsTheRowTestRefuses)
{
    // Rows 0 to 6 are a title, two names, a blank spacer, a title, a name and a title. The row
    // test below accepts only rows 1, 2 and 5.
    fill({"Heroes", "Ajax", "Brute", "", "Villains", "Cyclone", "Others"});
    list->setRowSelectable([this](int row) {
        const QString text = list->cell(row, 0);
        return !text.isEmpty() && !QStringList({"Heroes", "Villains", "Others"}).contains(text);
    });
    QSignalSpy changes(list, &ListBox::selectedRowChanged);

    // Down from row 2 skips the spacer at 3 and the title at 4 and lands on 5. Down again finds
    // only the refused row 6, so the selection stays on 5.
    const QList<KeyStep> steps = {
        {"home from nothing", [this] { key(Qt::Key_Home); }, 1},
        {"up from the first selectable row", [this] { key(Qt::Key_Up); }, 1},
        {"down", [this] { key(Qt::Key_Down); }, 2},
        {"down past a spacer and a title", [this] { key(Qt::Key_Down); }, 5},
        {"down with only a title below", [this] { key(Qt::Key_Down); }, 5},
        {"end on a title", [this] { key(Qt::Key_End); }, 5},
        {"up past a title and a spacer", [this] { key(Qt::Key_Up); }, 2},
        {"typing a title's first letter", [this] { QTest::keyClicks(list->viewport()->parentWidget(), "V"); }, 2},
        {"typing a name",
         [this] {
             QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search, not "Vc"
             QTest::keyClicks(list->viewport()->parentWidget(), "c");
         },
         5},
        // The whole list shows: a page lands on a title with nothing past it.
        {"page up onto a title", [this] { key(Qt::Key_PageUp); }, 1},
        {"page down onto a title", [this] { key(Qt::Key_PageDown); }, 5},
    };
    for (const KeyStep &step : steps) {
        step.act();
        EXPECT_EQ(list->selectedRow(), step.selected) << step.what;
    }
    // Never a refused row on the way, not even for a moment.
    for (const QList<QVariant> &change : changes)
        EXPECT_TRUE(QList<int>({1, 2, 5}).contains(change.at(0).toInt())) << change.at(0).toInt();

    // A list that refuses every row keeps none selected.
    list->setRowSelectable([](int) { return false; });
    // The selection is cleared first, so the keys start from no row at all.
    list->setSelectedRow(-1);
    key(Qt::Key_Down);
    key(Qt::Key_End);
    EXPECT_EQ(list->selectedRow(), -1);
}

// The row test is the one rule for clicks too: a refused row's press is
// consumed before the handler, whatever the button or the cell.
TEST_F(ListBoxFixture, ARowTheRowTestRefusesTakesNoClick)
{
    list->setColumnCount(2);
    list->setColumnType(0, ListBox::CellType::CheckBox);
    list->addRow(QStringList{"", "Ajax"});
    list->addRow(QStringList{"", "Heroes"});
    list->addRow(QStringList{"", "Brute"});
    // Row 1, the Heroes title, is the only row refused.
    list->setRowSelectable([this](int row) { return list->cell(row, 1) != "Heroes"; });
    QList<int> handled;
    list->setCellClickHandler([&](const ListBox::Click &c) {
        handled.append(c.row);
        return false;
    });
    QSignalSpy contextual(list, &ListBox::contextualClick);
    QSignalSpy doubles(list, &ListBox::doubleClick);

    click(2, 1);
    ASSERT_EQ(list->selectedRow(), 2);
    // Three presses on refused row 1, on its name, on its check box and with the right button,
    // none of which reach the handler, toggle the box or emit contextualClick.
    click(1, 1);
    click(1, 0);
    click(1, 1, Qt::RightButton);
    EXPECT_EQ(list->selectedRow(), 2);
    EXPECT_FALSE(list->cellCheck(1, 0));
    EXPECT_EQ(contextual.count(), 0);
    EXPECT_EQ(handled, QList<int>{2});
    // A double click is still reported, as one on a consumed click is.
    doubleClick(centre(1, 1));
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(list->selectedRow(), 2);
    // Below the last row the handler is asked as before.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows());
    EXPECT_EQ(handled, (QList<int>{2, -1}));
}
