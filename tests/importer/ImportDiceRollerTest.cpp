/*
 * Exercises the Dice Roller tab of the import window through its widgets, each test starting from
 * a fixture that opens the window with Ajax read and this tab in front. Widgets are looked up by
 * object name built from an index, and the window's public widget arrays are read directly where a
 * whole editor state is compared at once. Every dialog the window raises is answered in advance
 * through the scripted prompts, so an answer must be queued before the click that asks for it.
 * Unsaved changes are read from whether the Save button is enabled, and most tests check that
 * state after each step.
 */
#include "ImportWindowFixture.h"

#include <QApplication>
#include <QLineEdit>

using namespace brevicor;
using namespace brevicor::test;
using Button = Prompts::Button;

namespace {

// The Dice Roller tab in front, Ajax read: the power list holds Energy
// Blast, Mind Scan, Ego Attack, Hand-To-Hand Attack, Acrobatics, Combat
// Sense and Perception Roll.
class ImportDiceRoller : public ImportWindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first so the scripted prompts and the window exist before the tab
        // is opened and the lists are looked up.
        ImportWindowTest::SetUp();
        openOnAjaxAt(ImportWindow::TabDiceRoller);
        // Both lists are found only after the window is open; DRList holds the export's powers and
        // DRExport the rows headed for the import file.
        powers = list(QStringLiteral("DRList"));
        imports = list(QStringLiteral("DRExport"));
    }

    // Each helper appends the index to a fixed object name, so drEdit(3) looks up "DREdit3" and
    // box(1) "DRMoreInfo1".
    TextField *drEdit(int index) const { return field(QStringLiteral("DREdit%1").arg(index)); }
    QCheckBox *box(int index) const { return find<QCheckBox>(QStringLiteral("DRMoreInfo%1").arg(index)); }
    QRadioButton *radio(const char *array, int index) const
    {
        // The array name and index are joined as they stand, so radio("DRHeader", 1) looks up
        // "DRHeader1".
        return find<QRadioButton>(QString::fromLatin1(array) + QString::number(index));
    }
    QPushButton *drButton(int index) const { return button(QStringLiteral("DRButton%1").arg(index)); }
    // The tests treat an enabled Save button (DRButton2) as the sign of unsaved rows: it goes
    // disabled after a save and enabled again after any change to the import list.
    bool unsaved() const { return drButton(2)->isEnabled(); }

    // Moves the selected power row into the import list; the first Add is
    // asked about.
    void addPower(int row)
    {
        clickRow(powers, row);
        // Only an Add onto an empty import list raises the "not importing to a file" question; an
        // answer queued for any later Add would stay pending and be taken by a later prompt.
        if (imports->rowCount() == 0)
            scripted().clickButton(Button::Action);
        click(drButton(0));
    }
    void save(const QString &path)
    {
        // The path is queued before the click so the save dialog that Save opens takes it.
        scripted().choosePath(path);
        click(drButton(2));
    }

    // Both stay null until SetUp has found them, so no helper may be used before SetUp runs.
    ListBox *powers = nullptr;
    ListBox *imports = nullptr;
};

// The editors as one line: the five fields, the seven boxes, the two radio
// pairs (index of the chosen one) and the value field's caption.
QString editorsOf(const ImportWindow *w)
{
    // The five value fields come first, then one character per option box in box order ('x'
    // checked, '-' not), then the two radio pairs and the caption, giving for Energy Blast
    // "12|1|0|-1|7|--xx-xx|Large|Attack|OCV".
    QStringList parts;
    for (int i = 0; i < 5; ++i)
        parts.append(w->DREdit[i]->text());
    QString boxes;
    for (int i = 0; i < 7; ++i)
        boxes += w->DRMoreInfo[i]->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    parts.append(boxes);
    // Only the first button of each pair is read: with it checked the pair shows Large or Attack,
    // and with it unchecked Small or Skill.
    parts.append(w->DRHeader[0]->isChecked() ? QStringLiteral("Large") : QStringLiteral("Small"));
    parts.append(w->DRQuick[0]->isChecked() ? QStringLiteral("Attack") : QStringLiteral("Skill"));
    parts.append(w->DRStatic[4]->text());
    return parts.join(QLatin1Char('|'));
}

} // namespace

// ---- the power list and the row editors --------------------------------------------

TEST_F(ImportDiceRoller, TheEditorsWaitForAPowerRow)
{
    // Before any power row is clicked, all three groups and Add, Save and Delete are disabled, and
    // only Open List (DRButton1) can be used.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(find<QGroupBox>(QStringLiteral("DRGroup%1").arg(i))->isEnabled());
    EXPECT_FALSE(drButton(0)->isEnabled());
    EXPECT_TRUE(drButton(1)->isEnabled());
    EXPECT_FALSE(drButton(2)->isEnabled());
    EXPECT_FALSE(drButton(3)->isEnabled());
    clickRow(powers, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(find<QGroupBox>(QStringLiteral("DRGroup%1").arg(i))->isEnabled());
    EXPECT_TRUE(drButton(0)->isEnabled());
}

TEST_F(ImportDiceRoller, ClickingAPowerRowShowsItInTheEditors)
{
    // Each case gives the editor line a click on that power row must produce, and whether the
    // fourth value field, which only a killing attack opens, is enabled.
    const struct
    {
        int row;
        const char *editors;
        bool stunMultiplierOpen;
    } cases[] = {
        {0, "12|1|0|-1|7|--xx-xx|Large|Attack|OCV", false},  // Energy Blast
        {3, "6|1|0|-1|7|x-xx-xx|Large|Attack|OCV", false},   // Hand-To-Hand with STR 13
        {4, "3|1|0|-1|12|--x--xx|Large|Skill|Skill", false}, // Acrobatics
        {1, "8|1|0|-1|8|--xx-xx|Large|Attack|OCV", false},   // Mind Scan, ECV 6 + 2
    };
    // The rows are clicked out of order, so each click must replace every editor whatever the
    // previous row left in them.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        clickRow(powers, c.row);
        EXPECT_EQ(editorsOf(window), QString::fromLatin1(c.editors));
        EXPECT_EQ(drEdit(3)->isEnabled(), c.stunMultiplierOpen);
    }
    // A killing attack opens the STUN multiplier; the next row shuts it.
    powers->setCell(0, 7, QStringLiteral("true"));
    powers->setCell(0, 15, QStringLiteral("1"));
    powers->setCell(0, 14, QStringLiteral("1"));
    clickRow(powers, 0);
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_TRUE(drEdit(3)->isEnabled());
    EXPECT_TRUE(radio("DRHeader", 1)->isChecked());
    EXPECT_EQ(find<QLabel>(QStringLiteral("DRStatic4"))->text(), QStringLiteral("Skill"));
    // Row 2 is not a killing attack, so moving to it must shut the STUN multiplier field and bring
    // the caption back from Skill to OCV.
    clickRow(powers, 2);
    EXPECT_FALSE(drEdit(3)->isEnabled());
    EXPECT_EQ(find<QLabel>(QStringLiteral("DRStatic4"))->text(), QStringLiteral("OCV"));
}

TEST_F(ImportDiceRoller, OptionBoxesAndRadiosWriteIntoTheSelectedPowerRow)
{
    clickRow(powers, 0);
    // Each box writes "true" or "false" into its own cell at once, with no need to leave the
    // control: box 0 writes column 6, box 4 column 10 and box 1 column 7.
    clickMark(box(0)); // Half Die on
    EXPECT_EQ(powers->cell(0, 6), QStringLiteral("true"));
    clickMark(box(0));
    EXPECT_EQ(powers->cell(0, 6), QStringLiteral("false"));
    clickMark(box(4)); // Explosion: the output option Each
    EXPECT_EQ(powers->cell(0, 10), QStringLiteral("true"));
    clickMark(box(1)); // Killing opens the 1d6 field and leaves its cell alone
    EXPECT_EQ(powers->cell(0, 7), QStringLiteral("true"));
    EXPECT_TRUE(drEdit(3)->isEnabled());
    // Opening the 1d6 field leaves column 5, the cell that field edits, at the row's "-1".
    EXPECT_EQ(powers->cell(0, 5), QStringLiteral("-1"));

    clickMark(radio("DRHeader", 1));
    EXPECT_EQ(powers->cell(0, 14), QStringLiteral("1"));
    // The second click on the already checked radio must change nothing, so column 14 stays "0"
    // after both clicks.
    clickMark(radio("DRHeader", 0));
    clickMark(radio("DRHeader", 0));
    EXPECT_EQ(powers->cell(0, 14), QStringLiteral("0"));
    // Choosing Skill writes "1" into column 15 and relabels the value field's caption at the same
    // time.
    clickMark(radio("DRQuick", 1));
    EXPECT_EQ(powers->cell(0, 15), QStringLiteral("1"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("DRStatic4"))->text(), QStringLiteral("Skill"));
    // Only the selected row changed.
    EXPECT_EQ(powers->cell(1, 6), QStringLiteral("false"));
    EXPECT_EQ(powers->cell(1, 15), QStringLiteral("0"));
}

// The value fields take digits and both signs at any position and drop everything else, so "1a. 2"
// shows "12" and "3-" is kept as typed.
TEST_F(ImportDiceRoller, ValueFieldsTakeDigitsAndSigns)
{
    clickRow(powers, 0);
    const struct
    {
        const char *typed;
        const char *shown;
    } cases[] = {{"-2", "-2"}, {"+1", "+1"}, {"1a. 2", "12"}, {"3-", "3-"}};
    for (const auto &c : cases) {
        // The field is cleared before each case because clicking row 0 filled it with "12".
        drEdit(0)->setText(QString());
        type(drEdit(0), QString::fromLatin1(c.typed));
        EXPECT_EQ(drEdit(0)->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

// In the five value fields Select All stays disabled and does nothing even when they hold text, so
// the menu neither enables the item nor selects anything when it is dispatched.
TEST_F(ImportDiceRoller, SelectAllStaysDisabledInTheValueFieldsOverText)
{
    clickRow(powers, 0);
    // The fourth value field is disabled until Killing is on, and a disabled field could not take
    // the focus the loop needs.
    clickMark(box(1)); // Killing opens the 1d6 field
    MenuItem *selectAll = Menu::instance().item(QStringLiteral("EditSelectAll"));
    for (int i = 0; i < 5; ++i) {
        drEdit(i)->setFocus();
        // Everything after this depends on the focus being in this field, so a miss stops the test
        // here.
        ASSERT_EQ(QApplication::focusWidget(), drEdit(i)) << i;
        type(drEdit(i), QStringLiteral("7"));
        // The menu's enabling is recomputed for the current focus widget only when refreshed, so
        // the check reads a stale state without this call.
        Menu::instance().refresh();
        EXPECT_FALSE(selectAll->isEnabled()) << i;
        EXPECT_FALSE(Menu::instance().dispatch(selectAll)) << i;
        EXPECT_EQ(drEdit(i)->selectionLength(), 0) << i;
    }
}

// Typing alone does not touch the row: "10" reaches column 2 only when the focus leaves the field,
// until then the cell keeps "12".
TEST_F(ImportDiceRoller, AValueReachesItsRowWhenTheFieldIsLeft)
{
    clickRow(powers, 0);
    drEdit(0)->setText(QString());
    type(drEdit(0), QStringLiteral("10"));
    EXPECT_EQ(powers->cell(0, 2), QStringLiteral("12"));
    drEdit(4)->setFocus();
    EXPECT_EQ(powers->cell(0, 2), QStringLiteral("10"));
    // Leaving the fifth value field empty writes an empty string into column 16, the cell that
    // field edits.
    drEdit(4)->setText(QString());
    drEdit(0)->setFocus();
    EXPECT_EQ(powers->cell(0, 16), QString());
}

// Whichever way the selection or the row moves next, the value typed is written into the row it
// was typed for and never into the next row.
TEST_F(ImportDiceRoller, AValueTypedForARowEndsUpInThatRowWhateverComesNext)
{
    // Typed, then another row clicked.
    clickRow(powers, 0);
    drEdit(1)->setText(QString());
    type(drEdit(1), QStringLiteral("2"));
    clickRow(powers, 2);
    // The click on row 2 first commits "2" into row 0's column 3, then loads row 2, whose own "1"
    // is left as it was and shown.
    EXPECT_EQ(powers->cell(0, 3), QStringLiteral("2"));
    EXPECT_EQ(powers->cell(2, 3), QStringLiteral("1"));
    EXPECT_EQ(drEdit(1)->text(), QStringLiteral("1"));

    // Typed, then Add pressed while the field still has the focus.
    drEdit(2)->setText(QString());
    // The value typed for Ego Attack (row 2) must be in its row before Add moves it, so the moved
    // row carries "+3" in column 4.
    type(drEdit(2), QStringLiteral("+3"));
    ASSERT_EQ(QApplication::focusWidget(), drEdit(2));
    // The import list is still empty, so this Add asks first and is answered with Continue.
    scripted().clickButton(Button::Action);
    click(drButton(0));
    ASSERT_EQ(imports->rowCount(), 1);
    EXPECT_EQ(imports->cell(0, 1), QStringLiteral("Ego Attack"));
    EXPECT_EQ(imports->cell(0, 4), QStringLiteral("+3"));

    // Typed, then the selection moved by the keyboard.
    clickRow(powers, 0);
    // The value is set without typing or a focus change and the selection is moved in code, yet it
    // is still written into row 0 before row 1 is shown.
    drEdit(0)->setText(QStringLiteral("9"));
    powers->setSelectedRow(1);
    EXPECT_EQ(powers->cell(0, 2), QStringLiteral("9"));
    EXPECT_EQ(drEdit(0)->text(), powers->cell(1, 2));
}

// Choosing another export on the File Import tab replaces the power list with that export's
// powers, while the import list and its unsaved state stay as they were.
TEST_F(ImportDiceRoller, ANewExportRefillsThePowerListAndKeepsTheImportList)
{
    addPower(0);
    ASSERT_TRUE(unsaved());
    clickTab(ImportWindow::TabFileImport);
    chooseExport(1);
    clickTab(ImportWindow::TabDiceRoller);
    EXPECT_EQ(names(powers), (QStringList{"Killing Attack", ""}));
    EXPECT_EQ(names(imports), QStringList{"Energy Blast"});
    EXPECT_TRUE(unsaved());
    // The new power list has no selected row, so Add is disabled again.
    EXPECT_FALSE(drButton(0)->isEnabled());
}

// ---- Add, Save, Open List, Delete, Make Header ----------------------------------------

TEST_F(ImportDiceRoller, AddMovesThePowerRowIntoTheImportList)
{
    // Cancel on the first Add's question moves nothing: the import list stays empty and all seven
    // powers remain.
    clickRow(powers, 0);
    scripted().clickButton(Button::Cancel);
    click(drButton(0));
    const Prompts::Request &asked = scripted().requests().first();
    EXPECT_EQ(asked.message, QStringLiteral("You are not importing to a file."));
    EXPECT_EQ(asked.explanation, QStringLiteral("Click continue if you want to create a new file\n"
                                                "or click Cancel and Open A Dice Roller List"));
    EXPECT_EQ(imports->rowCount(), 0);
    EXPECT_EQ(powers->rowCount(), 7);

    // With Continue the row moves with all 17 cells, leaves the power list, which then starts with
    // Mind Scan, and clears the selection so Add disables itself.
    scripted().clickButton(Button::Action);
    click(drButton(0));
    EXPECT_EQ(rows(imports, 17),
              QStringList{"true|Energy Blast|12|1|0|-1|false|false|true|true|false|true|true|0|0|0|7"});
    EXPECT_EQ(names(powers).first(), QStringLiteral("Mind Scan"));
    EXPECT_TRUE(unsaved());
    EXPECT_EQ(powers->selectedRow(), -1);
    EXPECT_FALSE(drButton(0)->isEnabled());
}

TEST_F(ImportDiceRoller, AddPutsTheRowBelowTheSelectedImportRowOrAtTheEnd)
{
    // Each Add moves the first power away, so adding row 0 again takes the next power in the
    // list's order.
    addPower(0); // Energy Blast
    addPower(0); // Mind Scan
    addPower(0); // Ego Attack
    EXPECT_EQ(names(imports), (QStringList{"Energy Blast", "Mind Scan", "Ego Attack"}));
    // With Mind Scan (row 1) selected, the new row goes to index 2 rather than to the end.
    clickRow(imports, 1);
    addPower(0); // Hand-To-Hand Attack
    EXPECT_EQ(names(imports), (QStringList{"Energy Blast", "Mind Scan", "Hand-To-Hand Attack", "Ego Attack"}));
}

TEST_F(ImportDiceRoller, AddingANameAlreadyImportedAsksToOverwriteIt)
{
    addPower(0);
    // A header row named "mind scan" is put straight into the list, and the save that follows
    // leaves nothing unsaved before the duplicate is added.
    ImportWindow::insertListRow(imports, 1, ImportList::headerRow(ImportList::List::DiceRoller, "mind scan"));
    save(listPath(QStringLiteral("Powers.txt")));
    ASSERT_FALSE(unsaved());

    // The power named like the header row offers to overwrite it.
    scripted().clickButton(Button::Cancel);
    addPower(0);
    EXPECT_EQ(scripted().requests().last().message,
              QStringLiteral("Mind Scan already exists in the Import List.\n\n"
                             "Do you want to overwrite the item in the Import File with the item from the Power "
                             "List?"));
    EXPECT_EQ(scripted().requests().last().buttons, (QStringList{"Overwrite", "Don't Overwrite"}));
    // Don't Overwrite changes nothing: the header row stays, Mind Scan stays first in the power
    // list and the list stays saved.
    EXPECT_EQ(names(imports), (QStringList{"Energy Blast", "mind scan"}));
    EXPECT_EQ(names(powers).first(), QStringLiteral("Mind Scan"));
    EXPECT_FALSE(unsaved());

    // Overwrite replaces the header row in place with Mind Scan's row, whose column 2 holds its
    // value 8, and takes the power out of the list.
    scripted().clickButton(Button::Action);
    addPower(0);
    EXPECT_EQ(names(imports), (QStringList{"Energy Blast", "Mind Scan"}));
    EXPECT_EQ(imports->cell(1, 2), QStringLiteral("8"));
    EXPECT_EQ(names(powers).first(), QStringLiteral("Ego Attack"));
    EXPECT_TRUE(unsaved());
}

TEST_F(ImportDiceRoller, SaveWritesSeventeenFieldsALine)
{
    addPower(0);
    // Once Energy Blast has moved, Acrobatics is row 3 of the power list; its name keeps the
    // trailing blank the power list holds.
    addPower(3); // Acrobatics
    ImportWindow::insertListRow(imports, 2, ImportList::headerRow(ImportList::List::DiceRoller, "Ajax Attacks"));
    const QString path = listPath(QStringLiteral("Ajax Dice.txt"));
    save(path);
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.title, QStringLiteral("Save Dice Roller Import File"));
    EXPECT_EQ(asked.message, QStringLiteral("Save Your Dice Roller Import File"));
    EXPECT_EQ(asked.folder, controlPanelFolder(QStringLiteral("Dice Roller")));
    // Each row is written as its 17 cells joined by tabs and ended by a newline; the header row
    // leaves every cell after its "Header" marker empty.
    EXPECT_EQ(contents(path), QByteArray("true\tEnergy Blast\t12\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\t"
                                         "true\t0\t0\t0\t7\n"
                                         "true\tAcrobatics \t3\t1\t0\t-1\tfalse\tfalse\ttrue\tfalse\tfalse\ttrue\t"
                                         "true\t0\t0\t1\t12\n"
                                         "true\tAjax Attacks\tHeader\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"));
    // Splitting on newlines leaves an empty piece after the last line, which is skipped; every
    // other line must hold exactly 16 tabs.
    for (const QByteArray &line : contents(path).split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.count('\t'), 16);
        }
    }
    EXPECT_FALSE(unsaved());

    // Every row deleted: an empty file, and nothing left to save.
    for (int i = 0; i < 3; ++i) {
        clickRow(imports, 0);
        click(drButton(3));
    }
    EXPECT_TRUE(unsaved());
    // Saving an empty list writes an empty file and clears the unsaved state.
    save(path);
    EXPECT_EQ(contents(path), QByteArray());
    EXPECT_FALSE(unsaved());
}

TEST_F(ImportDiceRoller, OpenListReadsADiceRollerFileUpToItsFirstBadLine)
{
    const QString good =
        QStringLiteral("true\tBlast\t8\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t7\n");
    const QString path = listPath(QStringLiteral("Three.txt"));
    // The fourth line has two fields, so reading stops there and the good line after it is never
    // read.
    writeRaw(path, (good + good + good + QStringLiteral("true\tshort\n") + good).toUtf8());
    // Both the open dialog's path and the answer to the format message are queued before the
    // click.
    scripted().choosePath(path).acceptMessageBox();
    click(drButton(1));
    EXPECT_EQ(scripted().requests().first().title, QStringLiteral("Open Dice Roller Control Panel File"));
    EXPECT_EQ(scripted().requests().first().folder, controlPanelFolder(QStringLiteral("Dice Roller")));
    EXPECT_EQ(scripted().requests().first().name, QStringLiteral("Dice Roller Control Panel"));
    EXPECT_EQ(imports->rowCount(), 3);
    EXPECT_EQ(messageBoxes(), QStringList{"Three.txt is not a Dice Roller formatted file"});

    // The first 16 tab-separated fields of a good line make a line one field short, so not even
    // the first row is read.
    const QString sixteen = listPath(QStringLiteral("Sixteen.txt"));
    writeRaw(sixteen, good.section(QLatin1Char('\t'), 0, 15).toUtf8() + "\n");
    scripted().choosePath(sixteen).acceptMessageBox();
    click(drButton(1));
    EXPECT_EQ(imports->rowCount(), 0);
    EXPECT_FALSE(unsaved());
    addPower(0);
    save(listPath(QStringLiteral("Out.txt")));
    // The next save suggests the file last opened, even though it gave no rows.
    EXPECT_EQ(scripted().requests().last().name, QStringLiteral("Sixteen.txt"));
}

TEST_F(ImportDiceRoller, OpenListOverUnsavedChangesSavesOrGivesThemUp)
{
    const QString path = listPath(QStringLiteral("One.txt"));
    writeRaw(path, "true\tBlast\t8\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t7\n");
    addPower(0);

    // Cancel: nothing happens.
    scripted().clickButton(Button::Cancel);
    click(drButton(1));
    EXPECT_EQ(scripted().requests().last().message,
              QStringLiteral("Do you want to save changes made to your Export List?"));
    EXPECT_EQ(names(imports), QStringList{"Energy Blast"});
    EXPECT_TRUE(unsaved());

    // Save with its dialog cancelled wrote nothing, so Open List stops
    // there, with no open dialog, and the rows stay unsaved.
    const qsizetype before = scripted().requests().size();
    scripted().clickButton(Button::Action).cancelFileDialog();
    click(drButton(1));
    EXPECT_EQ(kindsAskedSince(before), (QList<Prompts::Kind>{Prompts::Kind::MessageDialog, Prompts::Kind::SaveFile}));
    EXPECT_EQ(names(imports), QStringList{"Energy Blast"});
    EXPECT_TRUE(unsaved());
    // While rows stay unsaved, Save remains the window's default button.
    EXPECT_TRUE(drButton(2)->isDefault());

    // Don't Save with a file chosen: its rows replace the list, saved.
    scripted().clickButton(Button::Alternate).choosePath(path);
    click(drButton(1));
    EXPECT_EQ(names(imports), QStringList{"Blast"});
    EXPECT_FALSE(unsaved());

    // Don't Save gives the rows up at once: with the open dialog cancelled
    // they stay, but Save is disabled and the next Open List asks nothing.
    addPower(0);
    scripted().clickButton(Button::Alternate).cancelFileDialog();
    click(drButton(1));
    EXPECT_EQ(names(imports), (QStringList{"Blast", "Mind Scan"}));
    EXPECT_FALSE(unsaved());
    EXPECT_FALSE(drButton(2)->isDefault());
    // With nothing unsaved the next Open List goes straight to the open dialog without a question.
    scripted().cancelFileDialog();
    click(drButton(1));
    EXPECT_EQ(scripted().requests().last().kind, Prompts::Kind::OpenFile);
    EXPECT_EQ(names(imports), (QStringList{"Blast", "Mind Scan"}));
}

TEST_F(ImportDiceRoller, MakeHeaderProposesTheExportsAttacks)
{
    addPower(0);
    // Make Header proposes the export's name followed by "Attacks", with all twelve characters
    // selected so typing replaces them.
    click(button(QStringLiteral("DRHeaderButton")));
    Header *dialog = Header::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EditField1->text(), QStringLiteral("Ajax Attacks"));
    EXPECT_EQ(dialog->EditField1->selectionStart(), 0);
    EXPECT_EQ(dialog->EditField1->selectionLength(), 12);
    EXPECT_EQ(dialog->FromWhere, QStringLiteral("DR"));
    // PushButton1 accepts the dialog: the header row joins the end of the import list and the
    // dialog is gone afterwards.
    click(dialog->PushButton1);
    EXPECT_EQ(rows(imports, 17).last(), QStringLiteral("true|Ajax Attacks|Header||||||||||||||"));
    EXPECT_EQ(Header::existing(), nullptr);
}

// ---- clicks on the lists ------------------------------------------------------------

TEST_F(ImportDiceRoller, ImportListClicksAndInPlaceEdits)
{
    addPower(0);
    addPower(0);
    save(listPath(QStringLiteral("Two.txt")));
    // A plain click on an import row selects it and enables Delete; a second click on the same row
    // clears the selection and disables Delete again.
    clickRow(imports, 1);
    EXPECT_EQ(imports->selectedRow(), 1);
    EXPECT_TRUE(drButton(3)->isEnabled());
    clickRow(imports, 1);
    EXPECT_EQ(imports->selectedRow(), -1);
    EXPECT_FALSE(drButton(3)->isEnabled());

    // Renaming a power row leaves Save alone.
    clickRow(powers, 0, Qt::RightButton);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The tab typed into the name is stored as a space, as every cell of the lists stores it.
    editor->setText(QStringLiteral("Mind\tBolt"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor's Return commit is delivered through the event loop, so events are processed
    // before the cell is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(powers->cell(0, 1), QStringLiteral("Mind Bolt"));
    // The power list is not saved by this window, so renaming one of its rows leaves Save
    // disabled.
    EXPECT_FALSE(unsaved());

    // Renaming an import row marks the list unsaved.
    clickRow(imports, 0, Qt::RightButton);
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Blast"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(imports->cell(0, 1), QStringLiteral("Blast"));
    EXPECT_TRUE(unsaved());
}
