/*
 * Tests of the Phase Tracker control panel editor, each driving the panel with real mouse clicks,
 * key presses and pastes, then checking widget state, the list rows and the bytes written to the
 * list file. Every test opens the panel through the fixture, either on heroesFile (a title row and
 * three character rows) or on a new, unwritten file. Typing a name opens the editor, Save writes
 * tab-separated rows, and Delete is enabled only for names already in the panel's tab-delimited
 * name index. Confirmation dialogs are answered by the scripted prompts host, which must be told
 * its answer before the press that asks.
 */
#include "PTControlPanelFixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace brevicor;

TEST_F(PTControlPanelTest, OpensWithTheFilesRowsAndAnEmptyEditor)
{
    open(heroesFile);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Phase Tracker Control Panel"));
    EXPECT_EQ(panel->findChild<QWidget *>(QStringLiteral("PTControlPanelContent"))->size(), QSize(600, 340));
    // Column 1 holds the names, and column 0's check boxes come from each row's leading
    // true/false, so Brute (false) is the only unchecked row.
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder"}));
    EXPECT_EQ((QList<bool>{list()->cellCheck(0, 0), list()->cellCheck(1, 0), list()->cellCheck(2, 0),
                           list()->cellCheck(3, 0)}),
              (QList<bool>{true, true, false, true}));
    // The name index puts a tab before and after every name, so a whole name can be matched
    // between tabs.
    EXPECT_EQ(panel->PTNameHolder, QStringLiteral("\tHeroes\tAjax\tBrute\tCinder\t"));
    EXPECT_EQ(name()->text(), Panel::DesignName);
    EXPECT_EQ(name()->palette().color(QPalette::Active, QPalette::Text), QColor(0xB3, 0xB3, 0xB3));
    // With no row chosen, each stat field shows its default.
    for (int i = Panel::DexField; i <= Panel::RecField; ++i)
        EXPECT_EQ(field(i)->text(), Panel::defaultStat(i)) << i;
    EXPECT_FALSE(panel->PTGroup->isEnabled());
    EXPECT_FALSE(field(Panel::NotesField)->isEnabled());
    EXPECT_FALSE(panel->PTControlStatic[6]->isEnabled());
    EXPECT_FALSE(panel->PTControlCheck->isEnabled());
    EXPECT_FALSE(button(Panel::SaveButton)->isEnabled());
    EXPECT_FALSE(button(Panel::DeleteButton)->isEnabled());
    EXPECT_TRUE(button(Panel::LoadListButton)->isEnabled());
    // Load List is the default button while nothing is being edited; typing a name hands this role
    // to Save (see the next test).
    EXPECT_TRUE(button(Panel::LoadListButton)->isDefault());
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_EQ(list()->selectedRow(), -1);
}

TEST_F(PTControlPanelTest, ANewFileOpensEmptyWithLoadListOff)
{
    openNew();
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_TRUE(panel->PTNameHolder.isEmpty());
    EXPECT_FALSE(button(Panel::LoadListButton)->isEnabled());
    // Opening a new panel does not create the file; it is written only on save.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PTControlPanelTest, TypingANameOpensTheEditorAndSaveAppendsACheckedRowToTheFile)
{
    open(heroesFile);
    typeName(QStringLiteral("Dart"));
    EXPECT_TRUE(panel->PTGroup->isEnabled());
    EXPECT_TRUE(field(Panel::NotesField)->isEnabled());
    EXPECT_TRUE(panel->PTControlCheck->isEnabled());
    EXPECT_TRUE(button(Panel::SaveButton)->isEnabled());
    EXPECT_FALSE(button(Panel::DeleteButton)->isEnabled());
    EXPECT_TRUE(panel->entryUnsaved());
    EXPECT_TRUE(button(Panel::SaveButton)->isDefault());
    EXPECT_FALSE(button(Panel::LoadListButton)->isDefault());

    typeInto(field(Panel::DexField), QStringLiteral("21"));
    typeInto(field(Panel::SpdField), QStringLiteral("6"));
    field(Panel::NotesField)->setFocus();
    QTest::keyClicks(field(Panel::NotesField), QStringLiteral("Quick"));
    // Return inside Notes is stored as the <<<EndOfLine>>> marker, as the saved row below shows.
    QTest::keyClick(field(Panel::NotesField), Qt::Key_Return);
    QTest::keyClicks(field(Panel::NotesField), QStringLiteral("Small"));
    press(Panel::SaveButton);

    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder", "Dart"}));
    EXPECT_TRUE(list()->cellCheck(4, 0));
    // Dex 21 and Spd 6 were typed, while the other stats kept the defaults 50, 50, 10 and 8 shown
    // when the panel opened.
    EXPECT_EQ(file(), heroesFile + "true\tDart\t21\t6\t50\t50\t10\t8\tQuick<<<EndOfLine>>>Small\n");
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_TRUE(button(Panel::LoadListButton)->isDefault());
    EXPECT_EQ(panel->PTNameHolder, QStringLiteral("\tHeroes\tAjax\tBrute\tCinder\tDart\t"));
    EXPECT_EQ(name()->text(), QStringLiteral("Dart"));
}

// Save Character leaves Delete as it was: a character it has just added
// can be deleted once the name field changes or its row is clicked (its name
// is in the name index by then); one loaded by a click keeps Delete.
TEST_F(PTControlPanelTest, DeleteComesForTheCharacterJustAddedWithTheNextNameChangeOrClick)
{
    enum class Then { RetypeName, ClickRow };
    // selected == -1 means no row is clicked before typing, so Dart is appended at the end; with
    // row 1 clicked it goes in at row 2.
    for (const int selected : {-1, 1}) {
        for (const Then then : {Then::RetypeName, Then::ClickRow}) {
            SCOPED_TRACE(testing::Message() << selected << " " << int(then));
            open(heroesFile);
            if (selected >= 0)
                clickRow(selected);
            typeName(QStringLiteral("Dart"));
            press(Panel::SaveButton);
            // The row is looked up by name because where Dart lands depends on the selection.
            const int row = int(names().indexOf(QStringLiteral("Dart")));
            ASSERT_GE(row, 0);
            EXPECT_FALSE(button(Panel::DeleteButton)->isEnabled());
            // A click on the disabled button asks nothing.
            const qsizetype asked = scripted().requests().size();
            press(Panel::DeleteButton);
            EXPECT_EQ(scripted().requests().size(), asked);
            ASSERT_TRUE(names().contains(QStringLiteral("Dart")));

            if (then == Then::RetypeName)
                typeName(QStringLiteral("Dart"));
            else
                clickRow(row);
            EXPECT_TRUE(button(Panel::DeleteButton)->isEnabled());
            // The confirmation must be scripted before the press, since Delete asks before
            // removing the row.
            scripted().clickButton(Button::Action);
            press(Panel::DeleteButton);
            EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder"}));
            EXPECT_EQ(file(), heroesFile);
            // Each pass ends by destroying the panel and running the deferred deletes, so the next
            // open() builds a fresh panel; TearDown does the same for the last pass.
            delete Panel::existing();
            flushDeletes();
        }
    }
}

TEST_F(PTControlPanelTest, SaveCharacterKeepsDeleteForTheRowItWasLoadedFrom)
{
    open(heroesFile);
    clickRow(2);
    typeInto(field(Panel::StunField), QStringLiteral("55"));
    press(Panel::SaveButton);
    EXPECT_TRUE(button(Panel::DeleteButton)->isEnabled());
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Cinder"}));
}

TEST_F(PTControlPanelTest, ANewCharacterGoesBelowTheSelectedRowAndBecomesTheSelection)
{
    open(heroesFile);
    clickRow(1);
    typeName(QStringLiteral("Dart"));
    press(Panel::SaveButton);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Dart", "Brute", "Cinder"}));
    EXPECT_EQ(list()->selectedRow(), 2);
    EXPECT_EQ(panel->PTRowSelectedHolder, 2);
    // The fields still hold Ajax's values from the click, so the new Dart row copies them under
    // the new name.
    EXPECT_EQ(file().split('\n').at(2), QByteArray("true\tDart\t23\t5\t30\t40\t12\t8\tStrong<<<EndOfLine>>>Brave"));
}

TEST_F(PTControlPanelTest, SavingANameInOtherLetterCaseReplacesThatRowInPlaceKeepingItsCheckBox)
{
    open(heroesFile);
    clickRow(2); // Brute, unchecked
    typeName(QStringLiteral("brute"));
    EXPECT_TRUE(button(Panel::DeleteButton)->isEnabled());
    typeInto(field(Panel::StunField), QStringLiteral("55"));
    press(Panel::SaveButton);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "brute", "Cinder"}));
    EXPECT_FALSE(list()->cellCheck(2, 0));
    // Brute's stats are kept except Stun, which goes from 50 to 55, and its false check box stays.
    EXPECT_EQ(file().split('\n').at(2), QByteArray("false\tbrute\t14\t3\t55\t50\t15\t10\t"));
}

namespace {

// One Speed entry: the text typed, the text expected after leaving the field, and whether the
// range message is shown.
struct SpeedCase
{
    const char *typed;
    const char *shown;
    bool message;
};

class SpeedField : public PTControlPanelTest, public testing::WithParamInterface<SpeedCase>
{
};

} // namespace

TEST_P(SpeedField, LeavingItOutOfRangeCorrectsItToFiveWithTheMessage)
{
    const SpeedCase c = GetParam();
    open(heroesFile);
    typeName(QStringLiteral("Dart"));
    // The message box answer is queued before the field is left, because leaving is what shows it.
    if (c.message)
        scripted().acceptMessageBox();
    typeInto(field(Panel::SpdField), QString::fromLatin1(c.typed));
    // typeInto with empty text leaves the old value selected, and Backspace clears it.
    if (QString::fromLatin1(c.typed).isEmpty())
        QTest::keyClick(field(Panel::SpdField), Qt::Key_Backspace);
    leaveField();
    EXPECT_EQ(field(Panel::SpdField)->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(scripted().messages(),
              c.message ? QStringList{QStringLiteral("SPEED needs to be between 1 to 12")} : QStringList());
}

// 1 and 12 are the bounds and stay as typed, while 0, 13 and an empty field all become 5 with the
// message.
INSTANTIATE_TEST_SUITE_P(PTControlPanel, SpeedField,
                         testing::Values(SpeedCase{"13", "5", true}, SpeedCase{"", "5", true},
                                         SpeedCase{"0", "5", true}, SpeedCase{"12", "12", false},
                                         SpeedCase{"1", "1", false}));

TEST_F(PTControlPanelTest, AnEmptyStatFieldTakesItsDefaultWhenAnyFieldIsLeft)
{
    // This row's Body column is empty, so the field loads blank.
    open("true\tAjax\t23\t5\t30\t40\t\t8\t\n");
    clickRow(0);
    EXPECT_EQ(field(Panel::BodyField)->text(), QString());
    typeInto(field(Panel::DexField), QStringLiteral("2"));
    leaveField();
    // Leaving Dex fills the untouched, empty Body field with its default of 10; filled fields keep
    // their values.
    EXPECT_EQ(field(Panel::BodyField)->text(), QStringLiteral("10"));
    EXPECT_EQ(field(Panel::DexField)->text(), QStringLiteral("2"));
    EXPECT_EQ(field(Panel::StunField)->text(), QStringLiteral("30"));
}

TEST_F(PTControlPanelTest, StatFieldsTakeDigitsAndBackspaceOnly)
{
    open(heroesFile);
    clickRow(1);
    EXPECT_FALSE(panel->entryUnsaved());
    SelectAllField *dex = field(Panel::DexField);
    dex->setFocus();
    dex->selectAll();
    // The letter, the minus and Delete are all refused, so the selected "23" stays and the entry
    // stays clean.
    QTest::keyClicks(dex, QStringLiteral("a-"));
    QTest::keyClick(dex, Qt::Key_Delete);
    EXPECT_EQ(dex->text(), QStringLiteral("23"));
    EXPECT_FALSE(panel->entryUnsaved());

    // A digit the length limit drops still counts as a change.
    dex->setText(QStringLiteral("123"));
    dex->moveCursor(QTextCursor::End);
    QTest::keyClick(dex, Qt::Key_4);
    EXPECT_EQ(dex->text(), QStringLiteral("123"));
    EXPECT_TRUE(panel->entryUnsaved());
}

TEST_F(PTControlPanelTest, ABackspaceOrAPasteThatChangesNothingLeavesTheEntryClean)
{
    open(heroesFile);
    clickRow(1);
    SelectAllField *dex = field(Panel::DexField);
    dex->setFocus();
    dex->setText(QString());
    ASSERT_FALSE(panel->entryUnsaved());
    // Backspace in an empty field changes nothing, so the entry stays clean.
    QTest::keyClick(dex, Qt::Key_Backspace);
    EXPECT_FALSE(panel->entryUnsaved()) << "Backspace in an empty field";

    dex->setText(QStringLiteral("123"));
    dex->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("45"));
    // The pasted "45" is dropped because the field already holds three digits.
    dex->paste();
    EXPECT_EQ(dex->text(), QStringLiteral("123"));
    EXPECT_FALSE(panel->entryUnsaved()) << "digits pasted into a full field";
}

TEST_F(PTControlPanelTest, PastedTextKeepsOnlyDigitsInStatsAndNoDoubleHashInNameOrNotes)
{
    open(heroesFile);
    clickRow(1);
    SelectAllField *dex = field(Panel::DexField);
    dex->setFocus();
    dex->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("x1y7"));
    // The paste keeps only the digits: "x1y7" becomes "17".
    dex->paste();
    EXPECT_EQ(dex->text(), QStringLiteral("17"));
    EXPECT_TRUE(panel->entryUnsaved());

    name()->setFocus();
    name()->setText(QStringLiteral("A#"));
    name()->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("#B##C\tD"));
    // "A#" plus "#B##C\tD": the leading # would sit next to the existing one and is dropped, "##"
    // becomes "#", and the tab becomes a space.
    name()->paste();
    EXPECT_EQ(name()->text(), QStringLiteral("A#B#C D"));

    SelectAllField *notes = field(Panel::NotesField);
    notes->setFocus();
    notes->setText(QStringLiteral("x"));
    notes->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("##y"));
    notes->paste();
    EXPECT_EQ(notes->text(), QStringLiteral("x#y"));
}

TEST_F(PTControlPanelTest, ASecondHashTypedNextToAHashIsRefused)
{
    open(heroesFile);
    typeName(QStringLiteral("A##B#"));
    EXPECT_EQ(name()->text(), QStringLiteral("A#B#"));
    // The cursor goes between "A" and "#", where another # would make a double hash.
    name()->moveCursor(QTextCursor::Start);
    name()->moveCursor(QTextCursor::Right);
    QTest::keyClicks(name(), QStringLiteral("#"));
    EXPECT_EQ(name()->text(), QStringLiteral("A#B#"));

    SelectAllField *notes = field(Panel::NotesField);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("1##2"));
    EXPECT_EQ(notes->text(), QStringLiteral("1#2"));
}

TEST_F(PTControlPanelTest, AHeaderIsMadeByTypingItsTitleThenTickingMakeHeader)
{
    open(heroesFile);
    typeName(QStringLiteral("Villains"));
    tickMakeHeader();
    EXPECT_TRUE(panel->PTControlCheck->isChecked());
    EXPECT_FALSE(panel->PTGroup->isEnabled());
    EXPECT_FALSE(field(Panel::NotesField)->isEnabled());
    EXPECT_TRUE(panel->entryUnsaved());
    press(Panel::SaveButton);
    // A title row stores Header in the third column, and its stat and notes columns are empty.
    EXPECT_EQ(file(), heroesFile + "true\tVillains\tHeader\t\t\t\t\t\t\n");

    // One more letter is a new name: no longer a title.
    typeName(QStringLiteral("Villainsx"));
    EXPECT_FALSE(panel->PTControlCheck->isChecked());
    EXPECT_TRUE(panel->PTGroup->isEnabled());
    // Typing a title of the list shows it as one.
    typeName(QStringLiteral("heroes"));
    EXPECT_TRUE(panel->PTControlCheck->isChecked());
    EXPECT_FALSE(panel->PTGroup->isEnabled());
    EXPECT_TRUE(button(Panel::DeleteButton)->isEnabled());
}

TEST_F(PTControlPanelTest, AHeaderSavedOverACharacterKeepsItsOtherValues)
{
    open(heroesFile);
    clickRow(3);
    tickMakeHeader();
    press(Panel::SaveButton);
    // Header takes the Dex column in place of 18; Cinder's other stats and notes are kept.
    EXPECT_EQ(file().split('\n').at(3), QByteArray("true\tCinder\tHeader\t4\t25\t35\t10\t6\tFire"));
}

TEST_F(PTControlPanelTest, EmptyingTheNameClosesTheEditorAndLeavesTheEntryClean)
{
    open(heroesFile);
    typeName(QStringLiteral("Dart"));
    ASSERT_TRUE(panel->entryUnsaved());
    name()->selectAll();
    // With the whole name selected, one Backspace empties it, which closes the editor and drops
    // the unsaved state.
    QTest::keyClick(name(), Qt::Key_Backspace);
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_FALSE(button(Panel::SaveButton)->isEnabled());
    EXPECT_FALSE(panel->PTControlCheck->isEnabled());
    EXPECT_FALSE(panel->PTGroup->isEnabled());
    EXPECT_FALSE(field(Panel::NotesField)->isEnabled());
}
