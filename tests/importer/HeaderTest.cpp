/*
 * Drives the Make A Header dialog from the Phase Tracker tab. The tests cover opening it with the
 * header button, the prompt shown first on an empty list, refusal of a title already listed, where
 * the new row goes, and saving and reopening a list that holds a header. Prompt answers and file
 * choices are scripted before the click that needs them.
 */
#include "ImportWindowFixture.h"

using namespace brevicor;
using namespace brevicor::test;
using Button = Prompts::Button;

namespace {

// The Phase Tracker tab in front, Ajax read.
class MakeAHeader : public ImportWindowTest
{
protected:
    void SetUp() override
    {
        ImportWindowTest::SetUp();
        openOnAjaxAt(ImportWindow::TabPhaseTracker);
        ptList = list(QStringLiteral("PTList"));
    }

    // Appends plain rows whose cells are a true check, the name and 20.
    void fill(const QStringList &rowNames)
    {
        for (const QString &name : rowNames)
            ImportWindow::insertListRow(ptList, ptList->rowCount(), {"true", name, "20"});
    }
    Header *makeHeader()
    {
        // Returns null when the click opens no dialog, as when the prompt is cancelled.
        click(button(QStringLiteral("PTHeaderButton")));
        return Header::existing();
    }
    void ok(Header *dialog, const QString &title)
    {
        dialog->EditField1->setText(title);
        click(dialog->PushButton1);
    }

    ListBox *ptList = nullptr;
};

} // namespace

TEST_F(MakeAHeader, OnAnEmptyListTheQuestionComesFirst)
{
    scripted().clickButton(Button::Cancel);
    EXPECT_EQ(makeHeader(), nullptr);
    EXPECT_EQ(scripted().requests().last().message, QStringLiteral("You are not importing to a file."));

    // The Action answer goes on to open the dialog, prefilled with the character's name and all
    // four of its letters selected.
    scripted().clickButton(Button::Action);
    Header *dialog = makeHeader();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Make A Header"));
    EXPECT_EQ(dialog->size(), QSize(300, 120));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->FromWhere, QStringLiteral("PT"));
    EXPECT_EQ(dialog->EditField1->text(), QStringLiteral("Ajax"));
    EXPECT_EQ(dialog->EditField1->selectionStart(), 0);
    EXPECT_EQ(dialog->EditField1->selectionLength(), 4);
    click(dialog->PushButton1);
    EXPECT_EQ(Header::existing(), nullptr);
    // A header row holds the title and the word Header in its third cell, with the other cells of
    // its nine left empty.
    EXPECT_EQ(rows(ptList, 9), QStringList{"true|Ajax|Header||||||"});
    // A header is a change of the list like any other row.
    EXPECT_TRUE(button(QStringLiteral("PTButton2"))->isEnabled());
}

TEST_F(MakeAHeader, ATitleAlreadyInTheListIsRefusedAndTheDialogStays)
{
    fill({"Ajax", "Villains"});
    Header *dialog = makeHeader();
    ASSERT_NE(dialog, nullptr);
    scripted().acceptMessageBox();
    click(dialog->PushButton1);
    // The refusal leaves the dialog open with the title untouched.
    EXPECT_EQ(messageBoxes(), QStringList{"Ajax is already in the Import List.\n\nPlease use a different name"});
    EXPECT_EQ(Header::existing(), dialog);
    EXPECT_EQ(dialog->EditField1->text(), QStringLiteral("Ajax"));

    scripted().acceptMessageBox();
    // The check ignores letter case: VILLAINS clashes with Villains, and nothing is added.
    ok(dialog, QStringLiteral("VILLAINS"));
    EXPECT_EQ(messageBoxes().last(), QStringLiteral("VILLAINS is already in the Import List.\n\n"
                                                    "Please use a different name"));
    EXPECT_EQ(names(ptList), (QStringList{"Ajax", "Villains"}));

    // An empty title is a title like any other.
    ok(dialog, QString());
    EXPECT_EQ(names(ptList), (QStringList{"Ajax", "Villains", ""}));
    // A second empty title now clashes with the first, so the row count stays at three, and the
    // second button closes the dialog.
    dialog = makeHeader();
    scripted().acceptMessageBox();
    ok(dialog, QString());
    EXPECT_EQ(ptList->rowCount(), 3);
    click(dialog->PushButton2);
}

TEST_F(MakeAHeader, TheHeaderGoesBelowTheSelectedRowOrToTheEnd)
{
    fill({"A", "B", "C", "D"});
    // With row 1 (B) selected, the header lands at index 2; with no selection it is appended.
    clickRow(ptList, 1);
    ok(makeHeader(), QStringLiteral("Heroes"));
    EXPECT_EQ(names(ptList), (QStringList{"A", "B", "Heroes", "C", "D"}));
    clickRow(ptList, 1); // deselects
    ASSERT_EQ(ptList->selectedRow(), -1);
    ok(makeHeader(), QStringLiteral("Villains"));
    EXPECT_EQ(names(ptList).last(), QStringLiteral("Villains"));

    Header *dialog = makeHeader();
    dialog->EditField1->setText(QStringLiteral("Nobody"));
    // The second button discards the typed title and adds no row.
    click(dialog->PushButton2);
    EXPECT_EQ(Header::existing(), nullptr);
    EXPECT_EQ(ptList->rowCount(), 6);
}

TEST_F(MakeAHeader, ASavedHeaderOpensAgainAsAHeader)
{
    fill({"Ajax"});
    ok(makeHeader(), QStringLiteral("Heroes"));
    const QString path = listPath(QStringLiteral("Heroes.txt"));
    scripted().choosePath(path);
    window->SavePTList();
    // The list saves as tab-separated lines of nine cells, and the header row keeps Header in its
    // third cell.
    EXPECT_EQ(contents(path), QByteArray("true\tAjax\t20\t\t\t\t\t\t\ntrue\tHeroes\tHeader\t\t\t\t\t\t\n"));
    scripted().choosePath(path);
    click(button(QStringLiteral("PTButton1")));
    ASSERT_EQ(ptList->rowCount(), 2);
    EXPECT_EQ(rows(ptList, 3).last(), QStringLiteral("true|Heroes|Header"));
    ListBox::CellPaint paint;
    window->PTList_CellBackgroundPaint(1, 1, paint);
    // A reopened header is recognised by that cell and painted with its own background, in bold.
    EXPECT_EQ(paint.background, QColor(0x66, 0xFF, 0xFF));
    EXPECT_TRUE(paint.bold);
}
