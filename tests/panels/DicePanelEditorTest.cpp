// The Dice Roller control panel's editor: opening, the number fields and
// their keys, the name field, the option boxes and choices.

#include "DicePanelFixture.h"

#include "panels/DiceControlField.h"
#include "widgets/Menu.h"
#include "widgets/MenuItem.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

using brevicor::DiceControlPanel;
using Button = brevicor::Prompts::Button;

// Opens on the sample list of a header and three presets. The holder string brackets every name
// with TABs, a leading and a trailing one included. The name field shows its design text, and the
// groups, Make Header, Save and Delete stay off until a name is typed. Load List is on, and its
// being the default is what clean() reads.
TEST_F(DicePanelTest, OpensOnItsFileWithTheEditorEmptyAndLoadListTheDefault)
{
    openPanel(sampleLines());
    EXPECT_EQ(panel->windowTitle(), "Character Dice Control Panel");
    EXPECT_EQ(panel->size(), QSize(600, 424));
    EXPECT_EQ(listNames(), (QStringList{"Grond", "Punch", "Claws", "Stealth"}));
    EXPECT_TRUE(list()->cellCheck(2, 0));
    EXPECT_FALSE(list()->cellCheck(3, 0));
    EXPECT_EQ(panel->DiceNameHolder, "\tGrond\tPunch\tClaws\tStealth\t");
    EXPECT_EQ(nameField()->text(), "Enter Character Name Here");
    for (int g : {0, 1, 2, 5})
        EXPECT_FALSE(group(g)->isEnabled()) << g;
    EXPECT_FALSE(check(DiceControlPanel::MakeHeaderCheck)->isEnabled());
    EXPECT_FALSE(button(DiceControlPanel::SaveButton)->isEnabled());
    EXPECT_FALSE(button(DiceControlPanel::DeleteButton)->isEnabled());
    EXPECT_TRUE(button(DiceControlPanel::LoadListButton)->isEnabled());
    EXPECT_TRUE(clean());
    // Index 0 is a blank so that each index matches the edit field's number; fields 1 to 5 hold a
    // fresh entry's values.
    const QStringList defaults{"", "3", "1", "0", "-1", "8"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(edit(i)->text(), defaults[i]) << i;
}

// With no rows, Load List is off and the holder is empty. A typed name matches no row, so Delete
// stays off while Save becomes the default. Saving writes one fresh-entry line, turns Load List on
// and makes it the default again.
TEST_F(DicePanelTest, AnEmptyFileOpensWithLoadListOffAndEveryNameNew)
{
    openPanel({});
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(panel->DiceNameHolder, "");
    EXPECT_FALSE(button(DiceControlPanel::LoadListButton)->isEnabled());
    nameField()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(nameField()->text(), "") << "the design text goes when the field gains the focus";
    EXPECT_TRUE(clean());
    typeName("Punch");
    EXPECT_FALSE(button(DiceControlPanel::DeleteButton)->isEnabled());
    EXPECT_TRUE(unsaved());
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_TRUE(button(DiceControlPanel::LoadListButton)->isEnabled());
    EXPECT_TRUE(button(DiceControlPanel::LoadListButton)->isDefault());
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch")}));
}

namespace {

// One keystroke case: which edit field (1 to 5), its starting text and insertion point, the keys
// typed, the text expected and whether the entry should then be unsaved.
struct TypedCase
{
    int field;
    const char *start; // the field's text, the insertion point at its end
    int cursor;        // -1: at the end
    const char *keys;
    const char *shown;
    bool marks; // the entry is unsaved afterwards
};

class DicePanelKeys : public DicePanelTest, public testing::WithParamInterface<TypedCase>
{
};

} // namespace

// A one-preset list is opened and its row clicked, so every case starts from a clean, loaded
// entry. Cases expecting marks to be false also show that setText by itself leaves the entry
// clean.
TEST_P(DicePanelKeys, EachFieldTakesOnlyItsKeys)
{
    const TypedCase c = GetParam();
    openPanel({presetLine("Punch")});
    clickRow(0);
    ASSERT_TRUE(clean());
    brevicor::EditField *field = edit(c.field);
    field->setFocus(Qt::TabFocusReason);
    field->setText(QString::fromLatin1(c.start));
    // A cursor of -1 becomes the text's length. For start "5" the point sits after the digit, so a
    // typed "-" is no longer at the start and is refused.
    field->setCursorPosition(c.cursor < 0 ? field->text().length() : c.cursor);
    QTest::keyClicks(field, QString::fromLatin1(c.keys));
    EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(unsaved(), c.marks);
}

// Two examples traced: field 3 holding "-5" with the point at 0 takes "+" and shows "+-5"; field 3
// caps at three characters, so "-123" stops at "-12".
INSTANTIATE_TEST_SUITE_P(DiceControlPanel, DicePanelKeys,
                         testing::Values(
                             // "+" and "-" never in the dice and rolls fields.
                             TypedCase{1, "", 0, "+-", "", false}, TypedCase{1, "3", 0, "+", "3", false},
                             TypedCase{2, "", 0, "-+", "", false},
                             // A sign at the start only in the three others; a second one before
                             // an existing sign is taken.
                             TypedCase{3, "", 0, "-5", "-5", true}, TypedCase{3, "5", -1, "-", "5", false},
                             TypedCase{3, "-5", 0, "+", "+-5", true}, TypedCase{4, "", 0, "+2", "+2", true},
                             TypedCase{5, "1", -1, "+", "1", false}, TypedCase{5, "", 0, "-3", "-3", true},
                             // Letters, the decimal point and blanks are dropped.
                             TypedCase{1, "", 0, "a. x", "", false}, TypedCase{4, "", 0, "2.5", "25", true},
                             // The lengths: dice, rolls and value two characters, the others three.
                             TypedCase{1, "", 0, "123", "12", true}, TypedCase{2, "", 0, "456", "45", true},
                             TypedCase{3, "", 0, "-123", "-12", true}, TypedCase{5, "", 0, "123", "12", true}));

// After selectAll, Left and Right only move the point and Delete at the end removes nothing. Enter
// and a letter are refused, so "3" stays and the entry stays clean, as it does after Tab. Retyping
// the same digit over the selection still marks the entry.
TEST_F(DicePanelTest, ADigitMarksTheEntryEvenWhenItReplacesItselfButTabAndRefusedKeysDoNot)
{
    openPanel({presetLine("Punch")});
    clickRow(0);
    brevicor::EditField *dice = edit(1);
    dice->setFocus(Qt::TabFocusReason);
    dice->selectAll();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete, Qt::Key_Enter, Qt::Key_A})
        QTest::keyClick(dice, key);
    EXPECT_EQ(dice->text(), "3");
    EXPECT_TRUE(clean());
    QTest::keyClick(dice, Qt::Key_Tab);
    EXPECT_TRUE(clean());
    retype(1, "3");
    EXPECT_EQ(dice->text(), "3");
    EXPECT_TRUE(unsaved());

    // Alternate is queued as the answer to the prompt that the next row click raises while the
    // entry is unsaved. With it the row loads again unchanged, which leaves the entry clean.
    scripted().clickButton(brevicor::Prompts::Button::Alternate); // the row loaded again, unchanged
    clickRow(0);
    ASSERT_TRUE(clean());
    edit(2)->setFocus(Qt::TabFocusReason);
    // A deleting key marks the entry just as a digit does.
    QTest::keyClick(edit(2), Qt::Key_Backspace);
    EXPECT_TRUE(unsaved());
}

// Return takes the focus away and settles the field: "2" becomes "+2". The entry stays unsaved and
// the file keeps its earlier bytes.
TEST_F(DicePanelTest, ReturnSettlesTheFieldWithoutTypingOrSaving)
{
    openPanel({presetLine("Punch")});
    clickRow(0);
    brevicor::EditField *stun = edit(4);
    focusAndType(stun, "");
    stun->clear();
    QTest::keyClicks(stun, "2");
    QTest::keyClick(stun, Qt::Key_Return);
    EXPECT_FALSE(stun->hasFocus());
    EXPECT_EQ(stun->text(), "+2");
    EXPECT_TRUE(unsaved());
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch")})) << "Return in a field saves nothing";
}

// Field 4 takes a plus when it is settled. Settling it again without typing leaves "+2" as it is,
// and the plus is written to the file.
TEST_F(DicePanelTest, TheStunMultiplierModifierIsCommittedWithItsPlus)
{
    openPanel({presetLine("Punch")});
    clickRow(0);
    brevicor::EditField *stun = edit(4);
    retype(4, "2");
    clickBackground();
    EXPECT_FALSE(stun->hasFocus());
    EXPECT_EQ(stun->text(), "+2");
    // In and out again without typing keeps it.
    stun->setFocus(Qt::TabFocusReason);
    clickBackground();
    EXPECT_EQ(stun->text(), "+2");
    pressButton(DiceControlPanel::SaveButton);
    // The fourth value after the name reads "+2" where a fresh entry has "-1".
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch", "3", true,
                                              "1\t0\t+2\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8")}));

    // Only a value above zero gains the plus: "-2" and "0" are settled unchanged.
    for (const char *kept : {"-2", "0"}) {
        stun->setFocus(Qt::TabFocusReason);
        stun->setText(QString::fromLatin1(kept));
        clickBackground();
        EXPECT_EQ(stun->text(), QString::fromLatin1(kept));
    }
}

// Values from the file may be longer than the field accepts when typed. Dice holds "100" against a
// two-character limit and field 3 holds "-1000" against three; both are shown and saved as they
// are.
TEST_F(DicePanelTest, ValuesLongerThanTheFieldsTakeAreShownAndSavedWhole)
{
    const char *rest = "250\t-1000\t999\tfalse\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t1\t100";
    openPanel({presetLine("Swarm", "100", true, rest)});
    clickRow(0);
    const QStringList fields{"", "100", "250", "-1000", "999", "100"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(edit(i)->text(), fields[i]) << i;
    // Settled, the modifier gains its plus and keeps every digit.
    edit(4)->setFocus(Qt::TabFocusReason);
    clickBackground();
    EXPECT_EQ(edit(4)->text(), "+999");
    // A key at the end of a value already past the limit adds nothing.
    edit(1)->setFocus(Qt::TabFocusReason);
    // The point goes to the end of "100", which is already past the limit, so the typed "5" is
    // refused.
    edit(1)->end(false);
    QTest::keyClicks(edit(1), "5");
    EXPECT_EQ(edit(1)->text(), "100");
    clickBackground();
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_EQ(fileBytes(),
              fileOf({presetLine("Swarm", "100", true,
                                 "250\t-1000\t+999\tfalse\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t1\t100")}));
}

// Fields 1 and 5 are cleared without the focus and field 3 with it. Leaving field 3 fills every
// empty field with its default: 3, 0 and 8. Fields 2 and 4 keep 2 and +1.
TEST_F(DicePanelTest, LeavingAFieldGivesEveryEmptyFieldItsDefault)
{
    openPanel({presetLine("Punch", "12", true, "2\t5\t+1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t9")});
    clickRow(0);
    edit(1)->clear();
    edit(5)->clear();
    edit(3)->setFocus(Qt::TabFocusReason);
    edit(3)->clear();
    clickBackground();
    EXPECT_EQ(edit(1)->text(), "3");
    EXPECT_EQ(edit(2)->text(), "2");
    EXPECT_EQ(edit(3)->text(), "0");
    EXPECT_EQ(edit(4)->text(), "+1");
    EXPECT_EQ(edit(5)->text(), "8");
}

// "claws" matches the row "Claws" regardless of case, so Delete turns on. The row's values are not
// loaded.
TEST_F(DicePanelTest, TheNameFieldEnablesTheEditorAndFindsNamesInAnyLetterCase)
{
    openPanel(sampleLines());
    typeName("claws");
    EXPECT_TRUE(button(DiceControlPanel::DeleteButton)->isEnabled());
    EXPECT_FALSE(check(DiceControlPanel::MakeHeaderCheck)->isChecked());
    EXPECT_TRUE(group(0)->isEnabled());
    EXPECT_TRUE(unsaved());
    // The row's values are not loaded: the editor keeps what it showed.
    EXPECT_EQ(edit(1)->text(), "3");

    nameField()->selectAll();
    // "GROND" matches the header row. Make Header is then checked and the preset groups turn off.
    QTest::keyClicks(nameField(), "GROND");
    EXPECT_TRUE(check(DiceControlPanel::MakeHeaderCheck)->isChecked());
    for (int g : {0, 1, 2, 5})
        EXPECT_FALSE(group(g)->isEnabled()) << g;

    nameField()->selectAll();
    // "Bite" matches no row, so Delete turns off while the editor stays on.
    QTest::keyClicks(nameField(), "Bite");
    EXPECT_FALSE(check(DiceControlPanel::MakeHeaderCheck)->isChecked());
    EXPECT_FALSE(button(DiceControlPanel::DeleteButton)->isEnabled());
    EXPECT_TRUE(group(0)->isEnabled());

    // An empty name returns the panel to its opening state: the groups, Save and Make Header are
    // off and the entry is clean.
    nameField()->clear();
    EXPECT_FALSE(group(0)->isEnabled());
    EXPECT_FALSE(button(DiceControlPanel::SaveButton)->isEnabled());
    EXPECT_FALSE(check(DiceControlPanel::MakeHeaderCheck)->isEnabled());
    EXPECT_TRUE(clean());
}

// A pasted TAB becomes a blank in the field at once, so the saved line still splits into 17 fields
// with the whole name at index 1.
TEST_F(DicePanelTest, APastedTabInTheNameIsABlankAtOnceAsTheFileKeepsIt)
{
    openPanel(sampleLines());
    typeName("");
    QGuiApplication::clipboard()->setText(QStringLiteral("Fire\tBolt"));
    nameField()->paste();
    EXPECT_EQ(nameField()->text(), QStringLiteral("Fire Bolt"));

    pressButton(DiceControlPanel::SaveButton);
    EXPECT_EQ(listNames(), (QStringList{"Grond", "Punch", "Claws", "Stealth", "Fire Bolt"}));
    EXPECT_EQ(panel->DiceNameHolder, "\tGrond\tPunch\tClaws\tStealth\tFire Bolt\t");
    // trimmed() drops the final newline so that the split yields exactly one element per line.
    const QList<QByteArray> lines = fileBytes().trimmed().split('\n');
    const QList<QByteArray> fields = lines.last().split('\t');
    ASSERT_EQ(fields.size(), 17) << lines.last().constData();
    EXPECT_EQ(fields.at(1), "Fire Bolt");
    // Half of the name is no name of the list.
    typeName("Bolt");
    EXPECT_FALSE(button(DiceControlPanel::DeleteButton)->isEnabled());
}

namespace {

// How text reaches a number field other than by keys. The fields take no
// drops, so a drop changes nothing; were they to take one, it would go in as
// a paste does.
enum class Insertion { EditMenuPaste, FieldPaste, Drop, DropWhereTaken };

// One way of putting text holding a TAB into a number field, and the field text expected
// afterwards.
struct PastedTabCase
{
    int field;
    Insertion by;
    const char *text;
    const char *shown; // what the field then holds, the file too
};

// Lets gtest print a case in failure messages; the way in is printed as its enum ordinal.
std::ostream &operator<<(std::ostream &os, const PastedTabCase &c)
{
    return os << "field " << c.field << ", way " << int(c.by) << ", " << c.text;
}

class DicePanelPastedTab : public DicePanelTest, public testing::WithParamInterface<PastedTabCase>
{
};

} // namespace

// A TAB pasted or dropped into a number field never goes in: the field keeps
// what makes its number, the file its seventeen fields.
TEST_P(DicePanelPastedTab, NeverReachesTheFieldOrTheFile)
{
    const PastedTabCase c = GetParam();
    openPanel({presetLine("Punch")});
    clickRow(0);
    brevicor::EditField *field = edit(c.field);
    field->setFocus(Qt::TabFocusReason);
    // Waits up to 1000 ms for the focus and fails the case if the focus never arrives.
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
    // Emptied, so a drop goes in wherever it lands.
    field->setText(QString());
    const QString before = field->text();
    const QString text = QString::fromLatin1(c.text);
    switch (c.by) {
    case Insertion::EditMenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        // The menu is refreshed before the Paste item's enabled state is asserted, after the
        // clipboard has changed.
        brevicor::Menu::instance().refresh();
        brevicor::MenuItem *paste = brevicor::Menu::instance().item(QStringLiteral("EditPaste"));
        ASSERT_NE(paste, nullptr);
        ASSERT_TRUE(paste->isEnabled());
        brevicor::Menu::instance().dispatch(paste);
        break;
    }
    case Insertion::FieldPaste:
        // What the context menu's Paste runs.
        QGuiApplication::clipboard()->setText(text);
        field->paste();
        break;
    case Insertion::Drop:
    case Insertion::DropWhereTaken: {
        // DropWhereTaken switches drops on to check what a drop would insert. A plain Drop keeps
        // the field's default and must change nothing.
        if (c.by == Insertion::DropWhereTaken)
            field->setAcceptDrops(true);
        QMimeData data;
        data.setText(text);
        // Enter, move and drop are sent in that order to the field's centre, as a drag delivers
        // them.
        const QPointF at = field->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        break;
    }
    }
    EXPECT_FALSE(field->text().contains(QLatin1Char('\t'))) << field->text().toStdString();
    // A plain Drop expects the emptied text as it was; every other way expects c.shown, e.g. "+27"
    // for "+2\t7" in field 4.
    const QString shown = c.by == Insertion::Drop ? before : QString::fromLatin1(c.shown);
    EXPECT_EQ(field->text(), shown);
    // Settled (an empty field takes its default), the entry goes into the file.
    clickBackground();
    const QString stored = field->text();
    // When the expected text is empty (the plain Drop), settling gives the field its default, so
    // the stored value is read back rather than compared.
    if (!shown.isEmpty()) {
        EXPECT_EQ(stored, shown);
    }

    pressButton(DiceControlPanel::SaveButton);
    const QList<QByteArray> lines = fileBytes().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1);
    const QList<QByteArray> fields = lines.first().split('\t');
    ASSERT_EQ(fields.size(), 17) << lines.first().constData();
    // column() maps the edit field's number to its column in the line, and the saved column must
    // equal the settled text byte for byte.
    EXPECT_EQ(fields.at(brevicor::DiceControlField::column(c.field)), stored.toLatin1());
}

// Crosses five field cases with four ways in, giving 20 cases. The way is left default and set in
// the loop. Examples: field 2 given "\t4" shows "4"; field 5 given "1\t\t1" shows "11".
std::vector<PastedTabCase> pastedTabCases()
{
    // Each field, each way in, a text with a TAB in it; a sign goes only
    // where the field takes one.
    const std::array<PastedTabCase, 5> fields{{{1, {}, "1\t2", "12"},
                                              {2, {}, "\t4", "4"},
                                              {3, {}, "-1\t", "-1"},
                                              {4, {}, "+2\t7", "+27"},
                                              {5, {}, "1\t\t1", "11"}}};
    std::vector<PastedTabCase> cases;
    for (const Insertion by :
         {Insertion::EditMenuPaste, Insertion::FieldPaste, Insertion::Drop, Insertion::DropWhereTaken})
        for (PastedTabCase c : fields) {
            c.by = by;
            cases.push_back(c);
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DiceControlPanel, DicePanelPastedTab, testing::ValuesIn(pastedTabCases()));

// Killing turns Body off but keeps it checked. Each turns the explosion-direction radio on and off
// while it keeps its choice. Header turns the head-size radio off. The quick-roll kind renames the
// value label between "Base OCV" and "Skill Roll".
TEST_F(DicePanelTest, TheOptionBoxesFollowKillingEachAndHeader)
{
    openPanel({presetLine("Punch")});
    clickRow(0);
    QCheckBox *body = check(DiceControlPanel::BodyCheck);
    EXPECT_TRUE(body->isEnabled());
    clickBox(check(DiceControlPanel::KillingCheck));
    EXPECT_FALSE(body->isEnabled());
    EXPECT_TRUE(body->isChecked()) << "Body keeps its value";
    EXPECT_TRUE(unsaved());

    EXPECT_FALSE(radio("DiceEachRadio", 1)->isEnabled());
    clickBox(check(DiceControlPanel::EachCheck));
    EXPECT_TRUE(radio("DiceEachRadio", 1)->isEnabled());
    clickBox(radio("DiceEachRadio", 1));
    clickBox(check(DiceControlPanel::EachCheck));
    EXPECT_FALSE(radio("DiceEachRadio", 1)->isEnabled());
    EXPECT_TRUE(radio("DiceEachRadio", 1)->isChecked());

    EXPECT_TRUE(radio("DiceHeadRadio", 1)->isEnabled());
    clickBox(check(DiceControlPanel::HeaderCheck));
    EXPECT_FALSE(radio("DiceHeadRadio", 1)->isEnabled());

    QLabel *valueLabel = find<QLabel>(QStringLiteral("DiceControlStatic6"));
    EXPECT_EQ(valueLabel->text(), "Base OCV");
    clickBox(radio("QuickRollRadio", 1));
    EXPECT_EQ(valueLabel->text(), "Skill Roll");
    clickBox(radio("QuickRollRadio", 0));
    EXPECT_EQ(valueLabel->text(), "Base OCV");
}

// The head-size and quick-roll radios leave the entry clean, while the explosion direction marks
// it. On saving, the three columns before the last read 1 where they read 0.
TEST_F(DicePanelTest, HeaderSizeAndQuickRollKindLeaveTheEntryCleanButAreSavedWithIt)
{
    const char *withEach = "1\t0\t-1\tfalse\tfalse\ttrue\ttrue\ttrue\ttrue\ttrue\t0\t0\t0\t8";
    openPanel({presetLine("Punch", "3", true, withEach)});
    clickRow(0);
    clickBox(radio("DiceHeadRadio", 1));
    clickBox(radio("QuickRollRadio", 1));
    EXPECT_TRUE(clean());
    clickBox(radio("DiceEachRadio", 1));
    EXPECT_TRUE(unsaved()) << "the explosion direction marks the entry";
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch", "3", true,
                                              "1\t0\t-1\tfalse\tfalse\ttrue\ttrue\ttrue\ttrue\ttrue\t1\t1\t1\t8")}));
}

// Clicking Claws loads every value and its boxes, so Body is off because Killing is checked. The
// focus goes to the name with the whole name selected, and the row becomes both selected and
// edited.
TEST_F(DicePanelTest, ClickingARowLoadsItsValuesAndLeavesTheEntryClean)
{
    openPanel(sampleLines());
    clickRow(2);
    EXPECT_TRUE(clean());
    EXPECT_EQ(nameField()->text(), "Claws");
    EXPECT_TRUE(nameField()->hasFocus());
    EXPECT_EQ(nameField()->textCursor().selectedText(), "Claws");
    const QStringList fields{"", "2", "1", "1", "+1", "6"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(edit(i)->text(), fields[i]) << i;
    EXPECT_FALSE(check(DiceControlPanel::HalfDieCheck)->isChecked());
    EXPECT_TRUE(check(DiceControlPanel::KillingCheck)->isChecked());
    EXPECT_FALSE(check(DiceControlPanel::BodyCheck)->isEnabled());
    EXPECT_TRUE(check(DiceControlPanel::EachCheck)->isChecked());
    EXPECT_FALSE(check(DiceControlPanel::LabelCheck)->isChecked());
    EXPECT_TRUE(radio("DiceEachRadio", 1)->isChecked());
    EXPECT_TRUE(radio("DiceHeadRadio", 1)->isChecked());
    EXPECT_TRUE(radio("QuickRollRadio", 0)->isChecked());
    EXPECT_TRUE(button(DiceControlPanel::SaveButton)->isEnabled());
    EXPECT_TRUE(button(DiceControlPanel::DeleteButton)->isEnabled());
    EXPECT_EQ(list()->selectedRow(), 2);
    EXPECT_EQ(list()->editedRow(), 2);

    // Stealth's values show the half die, the second quick-roll kind with its "Skill Roll" label,
    // and 13 in field 5.
    clickRow(3);
    EXPECT_TRUE(check(DiceControlPanel::HalfDieCheck)->isChecked());
    EXPECT_TRUE(radio("QuickRollRadio", 1)->isChecked());
    EXPECT_EQ(find<QLabel>(QStringLiteral("DiceControlStatic6"))->text(), "Skill Roll");
    EXPECT_EQ(edit(5)->text(), "13");
}

// A header row loads only its name into the name field. The dice value "2" from the Claws row
// stays, and the preset groups turn off.
TEST_F(DicePanelTest, AHeaderRowLoadsOnlyItsTitle)
{
    openPanel(sampleLines());
    clickRow(2);
    clickRow(0);
    EXPECT_EQ(nameField()->text(), "Grond");
    EXPECT_TRUE(check(DiceControlPanel::MakeHeaderCheck)->isChecked());
    EXPECT_EQ(edit(1)->text(), "2") << "the preset shown before stays";
    for (int g : {0, 1, 2, 5})
        EXPECT_FALSE(group(g)->isEnabled()) << g;
    EXPECT_TRUE(clean());
}

// After a new name the default button is Save, so Return saves and appends "Kick" to the list and
// the file.
TEST_F(DicePanelTest, ReturnInTheNameFieldPressesTheDefaultButton)
{
    openPanel({presetLine("Punch")});
    typeName("Kick");
    QTest::keyClick(nameField(), Qt::Key_Return);
    EXPECT_EQ(listNames(), (QStringList{"Punch", "Kick"}));
    EXPECT_TRUE(clean());
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch"), presetLine("Kick")}));
}

TEST_F(DicePanelTest, TheWindowShowsAHeaderAndThreePresets)
{
    openPanel(sampleLines());
    clickRow(2);
    // Renders the window into an image and checks its 600 by 424 size. The image is saved only
    // when the variable names a folder.
    const QImage image = panel->grab().toImage();
    EXPECT_EQ(image.size(), QSize(600, 424));
    // Set BREVICOR_GRAB_DIR to look at the window.
    const QString folder = qEnvironmentVariable("BREVICOR_GRAB_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(folder + QStringLiteral("/DiceControlPanel.png")));
    }
}
