// The selected character's stats edited in place of their captions, the
// knock-out that follows a STUN edit, and the notes field.

#include "PhaseTrackerPageFixture.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Loads three characters with Ace in row 0, sets phase 5 of turn 2, and selects Ace. Every test
// therefore edits Ace's captions with automatic knock-out on.
class StatEditingTest : public PhaseTrackerPageTest
{
protected:
    void SetUp() override
    {
        PhaseTrackerPageTest::SetUp();
        // These tests rely on the default knock-out preference and a first threshold of "0". A
        // changed default fails here, not later in a confusing way.
        ASSERT_TRUE(globalModule().prefAutomaticKnockout);
        ASSERT_EQ(globalModule().prefKnockoutSettings[0], QStringLiteral("0"));
        load({character(QStringLiteral("Ace"), 23, 12, 30, QStringLiteral("Fast")),
              character(QStringLiteral("Bolt"), 18, 4), character(QStringLiteral("Cog"), 10, 12)});
        // WhoGoes runs after the phase and turn are set, so the segment list that segmentRowOf
        // reads is built for phase 5.
        pt().CurrentPhase = 5;
        pt().CurrentTurn = 2;
        pt().WhoGoes();
        clickCharacter(0);
    }

    // Reads a tracker cell and also checks that the character list shows the same text. A cell
    // holds two values split by ':', and edits change the part after the colon (30:21 after typing
    // 21 over 30).
    QString cell(int row, int cell) const
    {
        EXPECT_EQ(characters()->cell(row, cell), pt().Rows[row].cell(cell));
        return pt().Rows[row].cell(cell);
    }
    // Select-all and then Backspace empties the field whatever it held, so the typed text replaces
    // it rather than adding to it.
    void empty(int index)
    {
        controls().PTEditField[index]->selectAll();
        QTest::keyClick(controls().PTEditField[index], Qt::Key_Backspace);
        ASSERT_TRUE(controls().PTEditField[index]->text().isEmpty());
    }
};

} // namespace

TEST_F(StatEditingTest, ACaptionOpensItsFieldInPlaceWithTheValueSelected)
{
    // Pressing a caption hides it and opens its field with the value selected, so the first key
    // typed replaces the value.
    press(controls().PTStaticField[3]);
    EXPECT_TRUE(controls().PTStaticField[3]->isHidden());
    EXPECT_TRUE(controls().PTEditField[3]->isVisible());
    EXPECT_EQ(controls().PTEditField[3]->text(), QStringLiteral("30"));
    EXPECT_EQ(controls().PTEditField[3]->selectedText(), QStringLiteral("30"));
    // A second caption commits the first.
    QTest::keyClicks(controls().PTEditField[3], QStringLiteral("21"));
    // Pressing caption 5 commits the "21" typed into field 3 and moves the focus to field 5.
    press(controls().PTStaticField[5]);
    EXPECT_EQ(cell(0, TrackerRow::Stun), QStringLiteral("30:21"));
    EXPECT_TRUE(controls().PTEditField[3]->isHidden());
    EXPECT_EQ(controls().PTStaticField[3]->text(), QStringLiteral("21"));
    EXPECT_TRUE(controls().PTEditField[5]->hasFocus());
}

TEST_F(StatEditingTest, SpdIsHeldToOneToTwelve)
{
    struct Case
    {
        const char *typed;
        bool byReturn;
        const char *stored;
    } cases[] = {
        {"13", true, "12"}, {"0", true, "1"}, {"", false, "1"}, {"7", false, "7"}, {"", true, "7"},
    };
    // The cases run in order on one character, so each one starts from the value the case before
    // it stored. "13" is held to 12 and "0" to 1. An empty field left with Return after "7" keeps
    // 7.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        press(controls().PTStaticField[2]);
        empty(2);
        QTest::keyClicks(controls().PTEditField[2], QString::fromLatin1(c.typed));
        if (c.byReturn)
            QTest::keyClick(controls().PTEditField[2], Qt::Key_Return);
        else
            clickPageBackground();
        // Only the part after the colon changes; Ace's first SPD value of 12 stays.
        EXPECT_EQ(cell(0, TrackerRow::Spd), QStringLiteral("12:") + QLatin1String(c.stored));
        EXPECT_EQ(controls().PTStaticField[2]->text(), QLatin1String(c.stored));
        EXPECT_TRUE(controls().PTEditField[2]->isHidden());
    }
}

TEST_F(StatEditingTest, ANewSpdTakesItsFlagsAndTheSegmentListFollowsAtOnce)
{
    ASSERT_GE(segmentRowOf(QStringLiteral("Ace")), 0);
    // Setting SPD to 4 rewrites the twelve segment flag cells at once. They are cells State+1 to
    // State+12, and joined with ':' they equal SpeedChart[4].
    editStat(2, QStringLiteral("4"));
    QStringList flags;
    for (int segment = 1; segment <= 12; ++segment)
        flags.append(cell(0, TrackerRow::State + segment));
    EXPECT_EQ(flags.join(QLatin1Char(':')), globalModule().SpeedChart[4]);
    // SPD 4 does not act in segment 5.
    EXPECT_EQ(segmentRowOf(QStringLiteral("Ace")), -1);
    // After the edit, the selection and the focus go back to Ace in the character list.
    EXPECT_EQ(characters()->selectedRow(), 0);
    EXPECT_TRUE(characters()->hasFocus());
}

TEST_F(StatEditingTest, KeysEachFieldRefuses)
{
    // SPD refuses the minus sign; the others take it anywhere.
    typeStat(2, QStringLiteral("-5-"));
    // The SPD field drops both minus signs, so "-5-" leaves "5".
    EXPECT_EQ(controls().PTEditField[2]->text(), QStringLiteral("5"));
    QTest::keyClick(controls().PTEditField[2], Qt::Key_Return);
    typeStat(4, QStringLiteral("5-"));
    QTest::keyClicks(controls().PTEditField[4], QStringLiteral("a.+"));
    // In END, letters, '.' and '+' are refused. Tab keeps the focus in the field. Delete at the
    // end of the text removes nothing.
    QTest::keyClick(controls().PTEditField[4], Qt::Key_Tab);
    QTest::keyClick(controls().PTEditField[4], Qt::Key_Delete);
    EXPECT_EQ(controls().PTEditField[4]->text(), QStringLiteral("5-"));
    EXPECT_TRUE(controls().PTEditField[4]->hasFocus());
    QTest::keyClick(controls().PTEditField[4], Qt::Key_Return);
    EXPECT_EQ(cell(0, TrackerRow::End), QStringLiteral("25:5-"));
    // The stored text keeps the trailing '-', but the value read back from it is 5.
    EXPECT_EQ(pt().Rows[0].currentValue(TrackerRow::End), 5);
}

TEST_F(StatEditingTest, PastedTextPassesTheSameFilterAsTypedKeys)
{
    press(controls().PTStaticField[2]);
    controls().PTEditField[2]->selectAll();
    // insert() goes through the same filter as typed keys. In SPD, "1-x1" loses the minus and the
    // letter and leaves "11".
    controls().PTEditField[2]->insert(QStringLiteral("1-x1"));
    EXPECT_EQ(controls().PTEditField[2]->text(), QStringLiteral("11"));
    QTest::keyClick(controls().PTEditField[2], Qt::Key_Return);
    press(controls().PTStaticField[6]);
    controls().PTEditField[6]->selectAll();
    // The REC field (index 6) keeps the leading minus and the digit. It drops the space and the
    // letters.
    controls().PTEditField[6]->insert(QStringLiteral("-4 ml"));
    EXPECT_EQ(controls().PTEditField[6]->text(), QStringLiteral("-4"));
    QTest::keyClick(controls().PTEditField[6], Qt::Key_Return);
    EXPECT_EQ(cell(0, TrackerRow::Spd), QStringLiteral("12:11"));
    EXPECT_EQ(cell(0, TrackerRow::Rec), QStringLiteral("6:-4"));
}

TEST_F(StatEditingTest, DexSetsOcvAndDcvWhole)
{
    ASSERT_EQ(cell(0, TrackerRow::Ocv), QStringLiteral("8:8"));
    // Setting DEX to 12 sets both halves of the OCV and DCV cells, from 8:8 to 4:4. Captions 9 and
    // 10 show the new value.
    editStat(1, QStringLiteral("12"));
    EXPECT_EQ(cell(0, TrackerRow::Dex), QStringLiteral("23:12"));
    EXPECT_EQ(cell(0, TrackerRow::Ocv), QStringLiteral("4:4"));
    EXPECT_EQ(cell(0, TrackerRow::Dcv), QStringLiteral("4:4"));
    EXPECT_EQ(controls().PTStaticField[9]->text(), QStringLiteral("4"));
    EXPECT_EQ(controls().PTStaticField[10]->text(), QStringLiteral("4"));
}

TEST_F(StatEditingTest, EmptiedFieldsLeftByAClickStoreAnEmptyValue)
{
    // Fields 4, 5, 6, 9 and 10 are the ones checked here. An emptied SPD is instead held to the
    // 1-to-12 range, as the test above shows.
    for (int index : {4, 5, 6, 9, 10}) {
        SCOPED_TRACE(index);
        press(controls().PTStaticField[index]);
        empty(index);
        clickPageBackground();
        // An empty value is stored as nothing after the colon.
        EXPECT_TRUE(cell(0, TrackerRow::cellOfCaption(index)).endsWith(QLatin1Char(':')));
        EXPECT_TRUE(controls().PTStaticField[index]->text().isEmpty());
    }
}

TEST_F(StatEditingTest, ALowStunKnocksOutAndEndFollows)
{
    // A STUN of -5 is below the first threshold of "0", so Ace is knocked out. END takes the same
    // -5, and caption 4 shows it.
    editStat(3, QStringLiteral("-5"));
    EXPECT_EQ(cell(0, TrackerRow::Stun), QStringLiteral("30:-5"));
    EXPECT_EQ(cell(0, TrackerRow::End), QStringLiteral("25:-5"));
    EXPECT_EQ(controls().PTStaticField[4]->text(), QStringLiteral("-5"));
    EXPECT_EQ(cell(0, TrackerRow::State), QStringLiteral("Knocked Out: Recover Every Phase::10"));
    // The segment list now shows Ace with the state appended and paints that row in the
    // knocked-out colour.
    const int row = segmentRowOf(QStringLiteral("Ace -- Knocked Out: Recover Every Phase"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(segmentPaint(row).background, globalModule().prefColors[DisplayKnockedOut]);
}

TEST_F(StatEditingTest, WithoutAutomaticKnockOutOnlyStunChanges)
{
    globalModule().prefAutomaticKnockout = false;
    editStat(3, QStringLiteral("-5"));
    EXPECT_EQ(cell(0, TrackerRow::Stun), QStringLiteral("30:-5"));
    EXPECT_EQ(cell(0, TrackerRow::End), QStringLiteral("25:25"));
    EXPECT_EQ(cell(0, TrackerRow::State), TrackerRow::NormalState);
    // No modifier is recorded when the knock-out check is off.
    EXPECT_TRUE(modifiers().keys().isEmpty());
}

TEST_F(StatEditingTest, AStunnedCharacterIsLeftAloneByTheCheck)
{
    const QString stunned = QStringLiteral("Stunned: Has Already Acted::7");
    // Cog's Knocked Out state is set so the test can show that the check on Ace leaves other rows
    // alone.
    setState(0, stunned);
    setState(2, QStringLiteral("Knocked Out: Recover Post 12::11"));
    editStat(3, QStringLiteral("5"));
    // A stunned Ace keeps that state and END after the STUN edit.
    EXPECT_EQ(cell(0, TrackerRow::State), stunned);
    EXPECT_EQ(cell(0, TrackerRow::End), QStringLiteral("25:25"));
    EXPECT_EQ(pt().Rows[2].state(), QStringLiteral("Knocked Out: Recover Post 12::11"));
}

TEST_F(StatEditingTest, KnockedOutAndBackLeavesNoKnockOutBehind)
{
    editStat(3, QStringLiteral("-5"));
    ASSERT_FALSE(modifiers().keys().isEmpty());
    // Raising STUN back to 20 clears both the state and the modifier.
    editStat(3, QStringLiteral("20"));
    EXPECT_EQ(cell(0, TrackerRow::State), TrackerRow::NormalState);
    EXPECT_TRUE(modifiers().keys().isEmpty());
    // Across four Next presses Ace stays in the segment list each time, so no knock-out is left to
    // hide Ace.
    for (int step = 0; step < 4; ++step) {
        press(controls().PhaseTrackerNext);
        EXPECT_EQ(segmentRowOf(QStringLiteral("Ace")) >= 0, true);
    }
}

TEST_F(StatEditingTest, NotesOverTwoLinesAreOneCell)
{
    QTest::mouseClick(controls().PTNotesField->viewport(), Qt::LeftButton);
    controls().PTNotesField->selectAll();
    QTest::keyClicks(controls().PTNotesField, QStringLiteral("Left"));
    QTest::keyClick(controls().PTNotesField, Qt::Key_Return);
    QTest::keyClicks(controls().PTNotesField, QStringLiteral("Right"));
    clickCharacter(1);
    // The notes are committed when another character is clicked. They are stored after the first
    // value and <<<SeparatorLine>>>, with each line break written as <<<EndOfLine>>>. Reselecting
    // Ace turns them back into a newline.
    EXPECT_EQ(cell(0, TrackerRow::Notes), QStringLiteral("Fast<<<SeparatorLine>>>Left<<<EndOfLine>>>Right"));
    clickCharacter(0);
    EXPECT_EQ(controls().PTNotesField->text(), QStringLiteral("Left\nRight"));
}

TEST_F(StatEditingTest, WithNothingChosenTheNotesTakeNoKeys)
{
    // With no row selected the notes field ignores keys, and Ace's notes stay "Fast".
    characters()->setSelectedRow(-1);
    QTest::mouseClick(controls().PTNotesField->viewport(), Qt::LeftButton);
    QTest::keyClicks(controls().PTNotesField, QStringLiteral("Lost"));
    EXPECT_TRUE(controls().PTNotesField->text().isEmpty());
    clickCharacter(1);
    EXPECT_EQ(cell(0, TrackerRow::Notes), QStringLiteral("Fast<<<SeparatorLine>>>Fast"));
}

// Remove, like every menu command, commits the open field first, into the
// row it was opened for; the rows after it are not touched.
TEST_F(StatEditingTest, RemoveCommitsTheOpenFieldBeforeTheRowGoes)
{
    // Rows are copied first so that the two remaining rows can be compared with their earlier
    // contents.
    const QList<TrackerRow> before = pt().Rows;
    // The "7" is typed but not committed. Remove must commit it into Ace's row before that row
    // goes.
    typeStat(3, QStringLiteral("7"));
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsDelete"));
    ASSERT_EQ(characterNames(), (QStringList{QStringLiteral("Bolt"), QStringLiteral("Cog")}));
    EXPECT_TRUE(controls().PTEditField[3]->isHidden());
    EXPECT_TRUE(controls().PTStaticField[3]->isVisible());
    // With Ace gone and nothing selected, the closed caption shows "---".
    EXPECT_EQ(controls().PTStaticField[3]->text(), QStringLiteral("---"));
    EXPECT_EQ(pt().Rows[0].cells(), before[1].cells());
    EXPECT_EQ(pt().Rows[1].cells(), before[2].cells());
}
