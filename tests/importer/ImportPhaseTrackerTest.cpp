/*
 * Drives the Phase Tracker tab of the import window through its widgets, each test starting with
 * Ajax read and the tab in front, so the fields already hold a full character. Add builds a row
 * from the fields, Save writes the list through the importer's file guard and Open List reads a
 * file back, and the tests follow rows through these steps into the file and back again. Dialog
 * answers and chosen paths are queued in the scripted prompts before the click that needs them,
 * and a test often checks afterwards that every queued answer was used. Unsaved changes are read
 * from whether the Save button is enabled.
 */
#include "ImportWindowFixture.h"

#include "phasepage/TypedMarkers.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <utility>

using namespace brevicor;
using namespace brevicor::test;
using Button = Prompts::Button;

namespace {

// The Phase Tracker tab in front, Ajax read.
class ImportPhaseTracker : public ImportWindowTest
{
protected:
    void SetUp() override
    {
        ImportWindowTest::SetUp();
        // The window is opened before the list is looked up, since the list belongs to it.
        openOnAjaxAt(ImportWindow::TabPhaseTracker);
        ptList = list(QStringLiteral("PTList"));
    }

    // The index is appended to "PTEdit": 0 is DEX, 1 SPD and 2 BODY, while 6 holds the name and 7
    // the notes.
    TextField *ptEdit(int index) const { return field(QStringLiteral("PTEdit%1").arg(index)); }
    QPushButton *ptButton(int index) const { return button(QStringLiteral("PTButton%1").arg(index)); }
    // An enabled Save button (PTButton2) stands for unsaved rows in every check of these tests.
    bool unsaved() const { return ptButton(2)->isEnabled(); }

    // Adds the character in the fields; the first Add is asked about.
    void add(const QString &name)
    {
        // Only the name changes, so every row added this way carries Ajax's stats and notes unless
        // a test set them before.
        ptEdit(6)->setText(name);
        // Only an Add onto an empty list asks the Continue question; a later Add asking nothing
        // would leave a queued answer pending.
        if (ptList->rowCount() == 0)
            scripted().clickButton(Button::Action);
        click(ptButton(0));
    }
    void addHeader(const QString &title)
    {
        // The Make Header dialog is looked up as the one existing instance, and PushButton1
        // accepts the title typed into it.
        click(button(QStringLiteral("PTHeaderButton")));
        Header *dialog = Header::existing();
        ASSERT_NE(dialog, nullptr);
        dialog->EditField1->setText(title);
        click(dialog->PushButton1);
    }
    // Save, answering the save dialog with the path.
    void save(const QString &path)
    {
        scripted().choosePath(path);
        click(ptButton(2));
    }

    // Null until SetUp finds it by name.
    ListBox *ptList = nullptr;
};

// The message of the question the first Add on an empty list asks.
const QString Continue = QStringLiteral("You are not importing to a file.");

} // namespace

// ---- the fields ----------------------------------------------------------------

struct KeyCase
{
    // Index of the PTEdit field typed into.
    int field;
    const char *typed;
    const char *shown;
};

TEST_F(ImportPhaseTracker, StatFieldsTakeDigitsUpToTheirLengthAndNothingElse)
{
    const KeyCase cases[] = {
        {0, "2a-5", "25"},         // a letter and a minus sign are refused
        {0, "1234", "123"},        // DEX holds three digits
        {1, "123", "12"},          // SPD two
        {2, "+7 .8", "78"},        // no sign, blank or point either
        {6, "Dr. X-1", "Dr. X-1"}, // the name takes everything
    };
    // Each field is cleared first so only the typed keys decide its text.
    for (const KeyCase &c : cases) {
        TextField *target = ptEdit(c.field);
        target->setText(QString());
        type(target, QString::fromLatin1(c.typed));
        EXPECT_EQ(target->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Backspace and the arrows work.
    TextField *dex = ptEdit(0);
    dex->setText(QString());
    type(dex, QStringLiteral("12"));
    QTest::keyClick(dex, Qt::Key_Left);
    QTest::keyClick(dex, Qt::Key_Backspace);
    QTest::keyClick(dex, Qt::Key_Right);
    QTest::keyClick(dex, Qt::Key_9);
    EXPECT_EQ(dex->text(), QStringLiteral("29"));
}

TEST_F(ImportPhaseTracker, APasteIntoAStatFieldKeepsItsDigits)
{
    // A paste passes through the same digit filter as typing, so "1a\t2" keeps "12".
    TextField *body = ptEdit(2);
    body->setText(QString());
    QApplication::clipboard()->setText(QStringLiteral("1a\t2"));
    body->setFocus();
    body->paste();
    EXPECT_EQ(body->text(), QStringLiteral("12"));
}

struct SpeedCase
{
    const char *typed;
    bool refused;
};

TEST_F(ImportPhaseTracker, LeavingSPDOutsideOneToTwelveBringsTheOldTextBackWithAMessage)
{
    const SpeedCase cases[] = {{"0", true}, {"13", true}, {"", true}, {"1", false}, {"12", false}};
    for (const SpeedCase &c : cases) {
        SCOPED_TRACE(c.typed);
        // The field holds "5" when it takes the focus, so a refused value must bring "5" back.
        ptEdit(1)->setText(QStringLiteral("5"));
        ptEdit(1)->setFocus();
        ptEdit(1)->setText(QString::fromLatin1(c.typed));
        // Only the messages shown after this count, so earlier cases do not affect the check.
        const qsizetype before = scripted().messages().size();
        // The message box is answered only for refused values, so no answer is left pending when a
        // valid speed passes silently.
        if (c.refused)
            scripted().acceptMessageBox();
        // The check runs when the focus leaves the field, not while typing.
        ptEdit(0)->setFocus();
        EXPECT_EQ(ptEdit(1)->text(), c.refused ? QStringLiteral("5") : QString::fromLatin1(c.typed));
        EXPECT_EQ(scripted().messages().mid(before),
                  c.refused ? QStringList{"Speed can only be between 1 and 12\n\n"} : QStringList{});
    }
}

TEST_F(ImportPhaseTracker, TheNameRuleEnablesStatsAndAdd)
{
    // Ajax's name fills the name field after SetUp, so the stat group starts enabled.
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("PTGroup"))->isEnabled());
    ptEdit(6)->setText(QString());
    // An empty name disables the stat group, the stat fields and Add together, and one typed
    // letter enables them again.
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("PTGroup"))->isEnabled());
    EXPECT_FALSE(ptEdit(0)->isEnabled());
    EXPECT_FALSE(ptButton(0)->isEnabled());
    type(ptEdit(6), QStringLiteral("B"));
    EXPECT_TRUE(ptEdit(0)->isEnabled());
    EXPECT_TRUE(ptButton(0)->isEnabled());
}

TEST_F(ImportPhaseTracker, NamesAndNotesKeepNeitherTabsNorTheRecordSeparator)
{
    // The cleaning applies to text set in code as well as typed, so "A\tB##C" shows "A B#C".
    ptEdit(6)->setText(QStringLiteral("A\tB##C"));
    EXPECT_EQ(ptEdit(6)->text(), QStringLiteral("A B#C"));
    TextField *notes = ptEdit(7);
    notes->setText(QStringLiteral("x#"));
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    // A '#' typed after a '#' would form a run and is refused, while any other character after it
    // is kept.
    QTest::keyClicks(notes, QStringLiteral("#"));
    EXPECT_EQ(notes->text(), QStringLiteral("x#"));
    QTest::keyClicks(notes, QStringLiteral("y"));
    EXPECT_EQ(notes->text(), QStringLiteral("x#y"));
}

// ---- Add -----------------------------------------------------------------------

TEST_F(ImportPhaseTracker, AddOnAnEmptyListAsksFirst)
{
    // Cancel on the question adds nothing and leaves the list saved; exactly one prompt was asked.
    scripted().clickButton(Button::Cancel);
    click(ptButton(0));
    ASSERT_EQ(scripted().requests().size(), 1);
    const Prompts::Request &asked = scripted().requests().first();
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, Continue);
    EXPECT_EQ(asked.explanation, QStringLiteral("Click continue if you want to create a new file\n"
                                                "or click Cancel and Open A Phase Tracker List"));
    EXPECT_EQ(asked.buttons, (QStringList{"Continue", "Cancel"}));
    EXPECT_EQ(ptList->rowCount(), 0);
    EXPECT_FALSE(unsaved());

    // The notes' line break is stored as an end-of-line marker in the row's last cell.
    ptEdit(7)->setText(QStringLiteral("Flies.\nHates Brute."));
    scripted().clickButton(Button::Action);
    click(ptButton(0));
    // Cells in the file's order: DEX, SPD, STUN, END, BODY, REC.
    EXPECT_EQ(rows(ptList, 9), QStringList{"true|Ajax|23|5|30|40|12|8|Flies.<<<EndOfLine>>>Hates Brute."});
    EXPECT_TRUE(unsaved());
    // The first unsaved row makes Save the window's default button.
    EXPECT_TRUE(ptButton(2)->isDefault());
    // The fields keep what they hold.
    EXPECT_EQ(ptEdit(6)->text(), QStringLiteral("Ajax"));
}

TEST_F(ImportPhaseTracker, AddingANameAlreadyListedAsksToOverwriteIt)
{
    add(QStringLiteral("Ajax"));
    add(QStringLiteral("Brute"));
    save(listPath(QStringLiteral("Saved.txt")));
    ASSERT_FALSE(unsaved());
    // DEX is changed to 18 after the save, so an overwrite can be told apart from the row it
    // replaces.
    ptEdit(0)->setText(QStringLiteral("18"));

    scripted().clickButton(Button::Cancel);
    // "AJAX" matches "Ajax" without regard to case, so the overwrite question is asked; Cancel
    // stands for Don't Overwrite.
    add(QStringLiteral("AJAX"));
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.message, QStringLiteral("AJAX already exists in the Import List.\n\n"
                                            "Do you want to overwrite the item in the Import File with the new "
                                            "information?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("This action cannot be undone."));
    EXPECT_EQ(asked.buttons, (QStringList{"Overwrite", "Don't Overwrite"}));
    // Don't Overwrite changes no row and leaves the list saved.
    EXPECT_EQ(names(ptList), (QStringList{"Ajax", "Brute"}));
    EXPECT_FALSE(unsaved());

    scripted().clickButton(Button::Action);
    add(QStringLiteral("AJAX"));
    // Overwrite replaces Ajax's row in place with the name as typed and the new DEX, while Brute
    // keeps the values it was added with.
    EXPECT_EQ(rows(ptList, 9), (QStringList{"true|AJAX|18|5|30|40|12|8|", "true|Brute|23|5|30|40|12|8|"}));
    EXPECT_TRUE(unsaved());
}

// Two rows of one name: "Overwrite" replaces the selected one, else the
// first; the other stays as it was.
TEST_F(ImportPhaseTracker, AnOverwriteReplacesTheSelectedRowOfItsNameElseTheFirst)
{
    // Each case selects a row before adding THUG: with no selection, the first Thug, or Ajax
    // selected the first Thug is replaced, and with the second Thug selected that one is.
    const struct
    {
        int selected;
        int replaced;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}};
    for (const auto &c : cases) {
        // The list is rebuilt for each case, and rows inserted directly ask no question, so only
        // the overwrite answer is queued per case.
        ptList->removeAllRows();
        const QStringList before{"true|Thug|20|5|50|50|10|8|the first", "true|Ajax|23|6|60|50|12|9|",
                                 "true|Thug|18|4|40|40|8|6|the second"};
        for (int row = 0; row < before.size(); ++row)
            ImportWindow::insertListRow(ptList, row, before.at(row).split(QLatin1Char('|')));
        ptList->setSelectedRow(c.selected);
        ptEdit(0)->setText(QStringLiteral("18"));
        scripted().clickButton(Button::Action);
        add(QStringLiteral("THUG"));
        QStringList expected = before;
        expected[c.replaced] = QStringLiteral("true|THUG|18|5|30|40|12|8|");
        EXPECT_EQ(rows(ptList, 9), expected) << c.selected;
    }
    // Each queued Overwrite was used, so every case asked exactly once.
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

TEST_F(ImportPhaseTracker, AddPutsTheNewRowBelowTheSelectedOne)
{
    // Only the first of these Adds asks the Continue question, since the list is empty only then.
    for (const char *name : {"A", "B", "C", "D", "E"})
        add(QString::fromLatin1(name));
    clickRow(ptList, 1);
    ASSERT_EQ(ptList->selectedRow(), 1);
    add(QStringLiteral("New"));
    EXPECT_EQ(names(ptList), (QStringList{"A", "B", "New", "C", "D", "E"}));
    // The new row takes DEX 23 from the fields, not from the selected row.
    EXPECT_EQ(ptList->cell(2, 2), QStringLiteral("23"));
}

// ---- Save, Open List, Delete ----------------------------------------------------

TEST_F(ImportPhaseTracker, SaveWritesNineFieldsALineWithHeaderRows)
{
    add(QStringLiteral("Ajax"));
    addHeader(QStringLiteral("Heroes"));
    const QString path = listPath(QStringLiteral("Heroes.txt"));
    save(path);
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.kind, Prompts::Kind::SaveFile);
    EXPECT_EQ(asked.title, QStringLiteral("Save Phase Tracker Import File"));
    EXPECT_EQ(asked.message, QStringLiteral("Save Your PhaseTracker Import File"));
    EXPECT_EQ(asked.folder, controlPanelFolder(QStringLiteral("Phase Tracker")));
    // No file has been opened or saved yet, so the save dialog suggests no name.
    EXPECT_EQ(asked.name, QString());
    EXPECT_EQ(asked.filter, QStringLiteral("text/plain"));
    // A header row holds its nine fields too, with every cell after the marker empty.
    EXPECT_EQ(contents(path), QByteArray("true\tAjax\t23\t5\t30\t40\t12\t8\t\n"
                                         "true\tHeroes\tHeader\t\t\t\t\t\t\n"));
    EXPECT_FALSE(unsaved());
    // After the save, Save is neither enabled nor the default button.
    EXPECT_FALSE(ptButton(2)->isDefault());
}

TEST_F(ImportPhaseTracker, ASaveThatCannotBeWrittenIsReportedAndKeepsTheChanges)
{
    add(QStringLiteral("Ajax"));
    // A folder that does not exist makes the write fail; the message box's answer is queued with
    // the path.
    scripted().choosePath(listPath(QStringLiteral("No Such Folder/Heroes.txt"))).acceptMessageBox();
    click(ptButton(2));
    EXPECT_EQ(messageBoxes(), QStringList{"Unable to save the file Heroes.txt."});
    // A failed save leaves the rows counted as unsaved.
    EXPECT_TRUE(unsaved());
}

TEST_F(ImportPhaseTracker, NoTabTypedIntoACellOrFieldReachesTheFile)
{
    // A tab in the notes field is stored as a blank before the row is added.
    ptEdit(7)->setText(QStringLiteral("a\tb"));
    add(QStringLiteral("Ajax"));
    // A TAB pasted into the name while it is edited in place.
    clickRow(ptList, 0, Qt::RightButton);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The whole text is set into the in-place editor, as a paste would, and its tab is also stored
    // as a blank.
    editor->setText(QStringLiteral("Aj\tax"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // Qt commits a Return edit from its event loop
    const QString path = listPath(QStringLiteral("Tabs.txt"));
    save(path);
    EXPECT_EQ(contents(path), QByteArray("true\tAj ax\t23\t5\t30\t40\t12\t8\ta b\n"));
}

TEST_F(ImportPhaseTracker, OpenListOnASavedListReplacesTheRowsAndLeavesSaveAsItWas)
{
    const QString path = listPath(QStringLiteral("Team.txt"));
    writeRaw(path, "TRUE\tAjax\t23\t5\t30\t40\t12\t8\tnote<<<EndOfLine>>>two\n"
                   "false\tTeam\tHeader\t\t\t\t\t\t\n");
    // With nothing unsaved Open List goes straight to the open dialog.
    scripted().choosePath(path);
    click(ptButton(1));
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.kind, Prompts::Kind::OpenFile);
    EXPECT_EQ(asked.title, QStringLiteral("Open Phase Tracker Control Panel File"));
    EXPECT_EQ(asked.folder, controlPanelFolder(QStringLiteral("Phase Tracker")));
    EXPECT_EQ(asked.name, QStringLiteral("Phase Tracker Control Panel"));
    // The rows keep their flags as the file spelled them, "TRUE" and "false", and their notes
    // markers as stored.
    EXPECT_EQ(rows(ptList, 9),
              (QStringList{"TRUE|Ajax|23|5|30|40|12|8|note<<<EndOfLine>>>two", "false|Team|Header||||||"}));
    // Reading a file leaves nothing unsaved, and the file's name is kept for the next save dialog.
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(window->LastPTName, QStringLiteral("Team.txt"));

    // The next save suggests the file opened.
    add(QStringLiteral("Brute"));
    save(listPath(QStringLiteral("Copy.txt")));
    EXPECT_EQ(scripted().requests().last().name, QStringLiteral("Team.txt"));
    // The rows read keep their flags as the file spelled them.
    EXPECT_TRUE(contents(listPath(QStringLiteral("Copy.txt")))
                    .startsWith("TRUE\tAjax\t23\t5\t30\t40\t12\t8\tnote<<<EndOfLine>>>two\n"
                                "false\tTeam\tHeader\t\t\t\t\t\t\n"))
        << contents(listPath(QStringLiteral("Copy.txt"))).toStdString();
}

// Another program saves the list right after Open List read it, while the
// importer shows the rows it read. The importer knows the file by the bytes
// it read, so its next save into the file finds that save and keeps its row
// beside the importer's, and says so, rather than write over it.
TEST_F(ImportPhaseTracker, ASaveByAnotherProgramRightAfterOpenListIsKeptAtTheNextSave)
{
    const QString path = listPath(QStringLiteral("Team.txt"));
    const QByteArray ajax("true\tAjax\t23\t5\t30\t40\t12\t8\t\n");
    const QByteArray cider("true\tCider\t18\t4\t40\t30\t15\t6\t\n");
    writeRaw(path, ajax);
    bool savedThere = false;
    QAbstractItemView *view = ptList->findChild<QAbstractItemView *>();
    ASSERT_NE(view, nullptr);
    // The lambda writes the second version of the file while Open List is inserting the rows it
    // read, so the file changes after the read but before the user does anything.
    const QMetaObject::Connection shown =
        QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, view, [&] {
            // std::exchange returns the old false only the first time, so the file is written once
            // however many rows are inserted.
            if (!std::exchange(savedThere, true))
                writeRaw(path, ajax + cider);
        });
    scripted().choosePath(path);
    click(ptButton(1));
    // The connection is dropped before Add so the row it inserts does not rewrite the file.
    QObject::disconnect(shown);
    ASSERT_TRUE(savedThere);
    EXPECT_EQ(names(ptList), QStringList{"Ajax"});

    add(QStringLiteral("Brute"));
    // The path chosen is the same file, and Action answers the notice that another program saved
    // it meanwhile.
    scripted().choosePath(path).clickButton(Button::Action);
    click(ptButton(2));
    // The other program's row is kept after the importer's rows, in the list and in the file
    // alike, and the list then counts as saved.
    EXPECT_EQ(names(ptList), (QStringList{"Ajax", "Brute", "Cider"}));
    EXPECT_EQ(contents(path), ajax + "true\tBrute\t23\t5\t30\t40\t12\t8\t\n" + cider);
    const Prompts::Request &told = scripted().requests().last();
    EXPECT_EQ(told.kind, Prompts::Kind::MessageDialog);
    EXPECT_EQ(told.message, QStringLiteral("Another program saved 'Team.txt' after the importer last read it."));
    EXPECT_FALSE(unsaved());
    // Fails if any queued answer was left unused.
    scripted().checkAllAnswersUsed();
}

TEST_F(ImportPhaseTracker, OpenListStopsAtALineOfAnotherFieldCountAndNamesTheFile)
{
    const QString path = listPath(QStringLiteral("Bad.txt"));
    // The third line holds ten fields, so C and every line after it, D included, are not read.
    writeRaw(path, "true\tA\t1\t2\t3\t4\t5\t6\t\n"
                   "true\tB\t1\t2\t3\t4\t5\t6\t\n"
                   "true\tC\t1\t2\t3\t4\t5\t6\t\textra\n"
                   "true\tD\t1\t2\t3\t4\t5\t6\t\n");
    scripted().choosePath(path).acceptMessageBox();
    click(ptButton(1));
    EXPECT_EQ(names(ptList), (QStringList{"A", "B"}));
    EXPECT_EQ(messageBoxes(), QStringList{"Bad.txt is not a Phase Tracker formatted file"});
    // The file's name is kept even though it was reported as badly formatted.
    EXPECT_EQ(window->LastPTName, QStringLiteral("Bad.txt"));

    const QString empty = listPath(QStringLiteral("Empty.txt"));
    writeRaw(empty, "");
    // An empty file gives no rows and no message, so the message count stays at the one already
    // shown.
    scripted().choosePath(empty);
    click(ptButton(1));
    EXPECT_EQ(ptList->rowCount(), 0);
    EXPECT_EQ(messageBoxes().size(), 1);
}

TEST_F(ImportPhaseTracker, OpenListOverUnsavedChangesOffersToSaveThem)
{
    const QString other = listPath(QStringLiteral("Other.txt"));
    writeRaw(other, "true\tZed\t1\t2\t3\t4\t5\t6\t\n");
    add(QStringLiteral("Ajax"));
    // The list's rows are kept to show that the Cancel and the cancelled save leave them
    // unchanged.
    const QStringList ajax = rows(ptList, 9);

    // Cancel: nothing happens.
    scripted().clickButton(Button::Cancel);
    click(ptButton(1));
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.message, QStringLiteral("Do you want to save changes made to your Export List?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("Any changes you've made will be lost if you Don't Save"));
    EXPECT_EQ(asked.buttons, (QStringList{"Save", "Cancel", "Don't Save"}));
    EXPECT_EQ(rows(ptList, 9), ajax);
    EXPECT_TRUE(unsaved());
    EXPECT_TRUE(ptButton(2)->isDefault());

    // Save, the save dialog cancelled: the rows were not written, so Open
    // List stops there, with no open dialog, and the list keeps its changes.
    const qsizetype before = scripted().requests().size();
    scripted().clickButton(Button::Action).cancelFileDialog();
    click(ptButton(1));
    EXPECT_EQ(kindsAskedSince(before), (QList<Prompts::Kind>{Prompts::Kind::MessageDialog, Prompts::Kind::SaveFile}));
    EXPECT_EQ(rows(ptList, 9), ajax);
    EXPECT_TRUE(unsaved());
    EXPECT_TRUE(ptButton(2)->isDefault());

    // Save completed: then the file is opened.
    const QString saved = listPath(QStringLiteral("Ajax.txt"));
    // Three answers are queued in the order asked: Save for the question, the path for the save
    // dialog, then the file for the open dialog.
    scripted().clickButton(Button::Action).choosePath(saved).choosePath(other);
    click(ptButton(1));
    // Only the question's Save led to this write, and the open that follows then replaces the rows
    // with Zed's.
    EXPECT_EQ(contents(saved), QByteArray("true\tAjax\t23\t5\t30\t40\t12\t8\t\n"));
    EXPECT_EQ(names(ptList), QStringList{"Zed"});
    EXPECT_FALSE(unsaved());

    // Don't Save gives the changes up at once: with the open dialog
    // cancelled the rows stay, but Save is disabled and no longer the
    // default button, and nothing asks about them again.
    add(QStringLiteral("Brute"));
    scripted().clickButton(Button::Alternate).cancelFileDialog();
    click(ptButton(1));
    EXPECT_EQ(names(ptList), (QStringList{"Zed", "Brute"}));
    EXPECT_FALSE(unsaved());
    EXPECT_FALSE(ptButton(2)->isDefault());
    // With nothing unsaved this Open List asks no question and shows the open dialog at once.
    scripted().choosePath(other);
    click(ptButton(1));
    EXPECT_EQ(scripted().requests().last().kind, Prompts::Kind::OpenFile);
    EXPECT_EQ(names(ptList), QStringList{"Zed"});
    EXPECT_FALSE(unsaved());
}

TEST_F(ImportPhaseTracker, DeleteRemovesTheSelectedRowAtOnce)
{
    add(QStringLiteral("Ajax"));
    add(QStringLiteral("Brute"));
    save(listPath(QStringLiteral("Two.txt")));
    // Delete (PTButton3) is enabled only while a row is selected.
    EXPECT_FALSE(ptButton(3)->isEnabled());
    clickRow(ptList, 0);
    ASSERT_TRUE(ptButton(3)->isEnabled());
    // The row goes without a question and the list becomes unsaved.
    click(ptButton(3));
    EXPECT_EQ(names(ptList), QStringList{"Brute"});
    EXPECT_TRUE(unsaved());
    EXPECT_FALSE(ptButton(3)->isEnabled());
}

// ---- clicks and painting ----------------------------------------------------------

TEST_F(ImportPhaseTracker, APlainClickSelectsOneRowOrNone)
{
    add(QStringLiteral("Ajax"));
    add(QStringLiteral("Brute"));
    // A click on another row moves the selection, and a click on the selected row clears it.
    clickRow(ptList, 1);
    EXPECT_EQ(ptList->selectedRow(), 1);
    clickRow(ptList, 0);
    EXPECT_EQ(ptList->selectedRow(), 0);
    clickRow(ptList, 0);
    EXPECT_EQ(ptList->selectedRow(), -1);
    // A click never loads a row into the fields.
    EXPECT_EQ(ptEdit(6)->text(), QStringLiteral("Brute"));
    // Leaving the list for another field of the window ends the selection.
    clickRow(ptList, 1);
    // Moving the focus to a field of the window clears the list's selection.
    ptEdit(7)->setFocus();
    EXPECT_EQ(ptList->selectedRow(), -1);
}

TEST_F(ImportPhaseTracker, ANameEditedInPlaceMarksTheListUnsaved)
{
    add(QStringLiteral("Ajax"));
    save(listPath(QStringLiteral("One.txt")));
    ASSERT_FALSE(unsaved());
    clickRow(ptList, 0, Qt::RightButton);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Selecting all before typing makes the typed text replace the whole name.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Zed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(ptList->cell(0, 1), QStringLiteral("Zed"));
    EXPECT_TRUE(unsaved());
}

// A name edited in place that gains "<<ENDOFLINE>>" is refused as the name
// field refuses it, however the edit ends: the cell and Save stay as they were.
enum class Commit { Return, Tab, ClickElsewhere, CloseWindow };

struct InPlaceCase
{
    // The case's name, shown by PrintTo and used as the test's name.
    const char *name;
    // Whether the list holds unsaved rows when the edit starts.
    bool unsavedBefore;
    Commit commit;
};

// Lets googletest print a case by its name in failure messages rather than as raw bytes.
void PrintTo(const InPlaceCase &c, std::ostream *out)
{
    *out << c.name;
}

class RefusedInPlace : public ImportPhaseTracker, public testing::WithParamInterface<InPlaceCase>
{
};

TEST_P(RefusedInPlace, LeavesTheCellAndSaveAsTheyWere)
{
    const InPlaceCase &c = GetParam();
    add(QStringLiteral("Ajax"));
    // A save clears the unsaved state for the cases that start saved.
    if (!c.unsavedBefore)
        save(listPath(QStringLiteral("One.txt")));
    ASSERT_EQ(unsaved(), c.unsavedBefore);
    clickRow(ptList, 0, Qt::RightButton);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // End then the typed text appends the marker to the name.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral(" <<ENDOFLINE>>"));
    // The refusal is shown in a message box whose answer must be queued before the edit ends.
    scripted().acceptMessageBox();
    // Closing the window may destroy it, so a guarded pointer tells afterwards whether it still
    // exists.
    const QPointer<ImportWindow> open(window);
    // Closing over unsaved rows asks whether to save them; Cancel keeps the window open so the
    // cell can be checked afterwards.
    if (c.commit == Commit::CloseWindow && c.unsavedBefore)
        scripted().clickButton(Button::Cancel);

    switch (c.commit) {
    case Commit::Return:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
    case Commit::Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
    case Commit::ClickElsewhere:
        click(ptEdit(7));
        break;
    case Commit::CloseWindow:
        window->close();
        break;
    }
    QCoreApplication::processEvents(); // Qt commits a Return edit from its event loop

    EXPECT_EQ(messageBoxes(),
              QStringList{TypedMarkers::refusalMessage(TypedMarkers::Field::Name, QStringLiteral("<<ENDOFLINE>>"))});
    if (c.commit == Commit::CloseWindow) {
        // The close asks about unsaved rows only: a refused edit made none.
        const auto asked =
            std::count_if(scripted().requests().begin(), scripted().requests().end(),
                          [](const Prompts::Request &r) { return r.kind == Prompts::Kind::MessageDialog; });
        EXPECT_EQ(asked, c.unsavedBefore ? 2 : 1); // the first Add's question, and the close's
        // Without unsaved rows the window closes without asking, so the list may be gone and the
        // test ends here.
        if (!c.unsavedBefore) {
            EXPECT_TRUE(!open || !open->isVisible());
            return;
        }
    }
    EXPECT_EQ(ptList->cell(0, 1), QStringLiteral("Ajax"));
    EXPECT_EQ(unsaved(), c.unsavedBefore);
}

const InPlaceCase InPlaceCases[] = {
    {"Return", false, Commit::Return},
    {"Tab", false, Commit::Tab},
    {"ClickElsewhere", false, Commit::ClickElsewhere},
    {"CloseWindow", false, Commit::CloseWindow},
    {"ReturnOverUnsavedRows", true, Commit::Return},
    {"CloseWindowOverUnsavedRows", true, Commit::CloseWindow},
};

// Each instance is named after its case, so the test names read like
// RefusedInPlace.LeavesTheCellAndSaveAsTheyWere/Return.
INSTANTIATE_TEST_SUITE_P(EveryCommit, RefusedInPlace, testing::ValuesIn(InPlaceCases),
                         [](const testing::TestParamInfo<InPlaceCase> &info) { return std::string(info.param.name); });

TEST_F(ImportPhaseTracker, HeaderRowsArePaintedLightCyanWithTheirTitleBoldAndCentred)
{
    // "header" in column 2 marks a header row regardless of case, while "Headers" does not.
    ImportWindow::insertListRow(ptList, 0, {"true", "Heroes", "header"});
    ImportWindow::insertListRow(ptList, 1, {"true", "Ajax", "Headers"});
    ListBox::CellPaint header;
    window->PTList_CellBackgroundPaint(0, 1, header);
    EXPECT_EQ(header.background, QColor(0x66, 0xFF, 0xFF));
    EXPECT_TRUE(header.bold);
    EXPECT_EQ(header.alignment & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
    ListBox::CellPaint plain;
    // The plain row's paint starts bold, so the check shows that the paint for a row that is not a
    // header clears it.
    plain.bold = true;
    window->PTList_CellBackgroundPaint(1, 1, plain);
    EXPECT_FALSE(plain.background.has_value());
    EXPECT_FALSE(plain.bold);
    EXPECT_EQ(plain.alignment & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
}
