// Reset Character and Reset All Characters, each after its confirmation.

#include "PhaseTrackerPageFixture.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Appended to both reset explanations, after a blank line.
const QString Undoable = QStringLiteral("\n\nThis action cannot be undone.");

class ResetTest : public PhaseTrackerPageTest
{
protected:
    void SetUp() override
    {
        PhaseTrackerPageTest::SetUp();
        // The rows are 0 Heroes header, 1 Ace, 2 spacer, 3 Villains header, 4 Bolt. Ace's starting
        // values (DEX 23, SPD 12, STUN 30, notes "Fast") are what a reset must bring back.
        load({header(QStringLiteral("Heroes")), character(QStringLiteral("Ace"), 23, 12, 30, QStringLiteral("Fast")),
              spacer(), header(QStringLiteral("Villains")), character(QStringLiteral("Bolt"), 14, 4)});
        pt().CurrentPhase = 7;
        pt().CurrentTurn = 3;
        pt().WhoGoes();
        // Ace worn down and changed.
        clickCharacter(1);
        // Leaves Ace's STUN at 30:4, which ResetAllAsksFirst checks is untouched after Cancel.
        editStat(3, QStringLiteral("4"));
        editStat(2, QStringLiteral("6"));
        editStat(1, QStringLiteral("15"));
        setState(1, QStringLiteral("Stunned: Has Already Acted::7"));
        // The Stunned state and the modifiers it adds give the resets something to clear.
        pt().Stunned(1, QStringLiteral("Has Already Acted"));
        pt().WhoGoes();
        // A snapshot of the header and spacer rows (0, 2, 3); resetting all characters must leave
        // them exactly as they are.
        titles = {pt().Rows[0].cells(), pt().Rows[2].cells(), pt().Rows[3].cells()};
    }

    QList<QStringList> titles;
};

} // namespace

TEST_F(ResetTest, ResetCharacterAsksFirst)
{
    const QList<TrackerRow> before = pt().Rows;
    // The scripted prompts answer the next confirmation with Cancel, and requests() records what
    // was asked.
    scripted().clickButton(Prompts::Button::Cancel);
    ASSERT_TRUE(choose("ControlsReset"));
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.kind, Prompts::Kind::MessageDialog);
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, QStringLiteral("Do you want to reset Ace?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("This will reset all of the character's information to the default "
                                                "settings. All of your modifications will be lost") +
                                     Undoable);
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Reset Character"), QStringLiteral("Cancel")}));
    // After Cancel every row, Ace included, keeps its edited cells.
    for (int row = 0; row < before.size(); ++row)
        EXPECT_EQ(pt().Rows[row].cells(), before[row].cells());
}

TEST_F(ResetTest, ResetCharacterKeepsTheClockAndShowsTheStartingValues)
{
    // Action stands for the "Reset Character" button.
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsReset"));
    EXPECT_EQ(pt().CurrentPhase, 7);
    EXPECT_EQ(pt().CurrentTurn, 3);
    const TrackerRow &ace = pt().Rows[1];
    EXPECT_EQ(ace.cell(TrackerRow::Stun), QStringLiteral("30:30"));
    EXPECT_EQ(ace.cell(TrackerRow::Spd), QStringLiteral("12:12"));
    EXPECT_TRUE(ace.state().isEmpty());
    // The reset also drops the modifiers that Stunned added.
    EXPECT_TRUE(modifiers().keys().isEmpty());
    // Shown again at once, OCV and DCV from the starting DEX.
    EXPECT_EQ(characters()->selectedRow(), 1);
    EXPECT_EQ(statCaptions(),
              (QStringList{QStringLiteral("23"), QStringLiteral("12"), QStringLiteral("30"), QStringLiteral("25"),
                           QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("8")}));
    EXPECT_EQ(ace.cell(TrackerRow::Ocv), QStringLiteral("8:8"));
    EXPECT_EQ(listCells(1), ace.cells());
    // The notes field shows Ace's starting notes again.
    EXPECT_EQ(controls().PTNotesField->text(), QStringLiteral("Fast"));
    EXPECT_EQ(segmentRowOf(QStringLiteral("Ace")), 1);
}

TEST_F(ResetTest, ResetAllAsksFirst)
{
    scripted().clickButton(Prompts::Button::Cancel);
    // Pressing PTMiddle asks the reset-all question; its action button carries the same "Reset
    // Character" label.
    press(controls().PTMiddle);
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.message, QStringLiteral("Do you want to reset all of the characters?"));
    EXPECT_EQ(asked.explanation,
              QStringLiteral("This will reset all characters to the default settings. All of your modifications "
                             "will be lost") +
                  Undoable);
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Reset Character"), QStringLiteral("Cancel")}));
    EXPECT_EQ(pt().CurrentPhase, 7);
    // Cancel leaves Ace's worn-down STUN and the selection in place.
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Stun), QStringLiteral("30:4"));
    EXPECT_EQ(characters()->selectedRow(), 1);
}

TEST_F(ResetTest, ResetAllStartsTheCombatAgainAndLeavesTitlesAlone)
{
    // The WhoGoes calls in SetUp have filled sort orders, so there is something for the reset to
    // cut back.
    ASSERT_FALSE(pt().SortPattern.keys().isEmpty());
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsResetAll"));
    EXPECT_EQ(pt().CurrentPhase, 12);
    EXPECT_EQ(pt().CurrentTurn, 0);
    EXPECT_EQ(segmentCaption(), QStringLiteral("12"));
    EXPECT_EQ(turnCaption(), QStringLiteral("0"));
    // After resetting all, nothing is chosen, and all eight captions show "---".
    EXPECT_EQ(characters()->selectedRow(), -1);
    EXPECT_EQ(statCaptions(), QStringList(8, QStringLiteral("---")));
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Stun), QStringLiteral("30:30"));
    EXPECT_TRUE(pt().Rows[1].state().isEmpty());
    EXPECT_EQ((QList<QStringList>{pt().Rows[0].cells(), pt().Rows[2].cells(), pt().Rows[3].cells()}), titles);
    for (int row = 0; row < pt().Rows.size(); ++row)
        EXPECT_EQ(listCells(row), pt().Rows[row].cells());
    // Only the order of the segment now shown is kept.
    EXPECT_EQ(pt().SortPattern.keys(), QStringList{QStringLiteral("120")});
    // The segment list is rebuilt at 12/0: a DEX group row over each character, and an empty row
    // between the groups.
    EXPECT_EQ(segmentTexts(), (QStringList{QStringLiteral("DEX: 23"), QStringLiteral("Ace"), QString(),
                                           QStringLiteral("DEX: 14"), QStringLiteral("Bolt")}));
}

TEST_F(ResetTest, AnOpenEditIsCommittedBeforeTheResetTakesOver)
{
    // Leaves "3" typed in the open BODY field (index 5) without confirming it.
    typeStat(5, QStringLiteral("3"));
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsReset"));
    EXPECT_TRUE(controls().PTEditField[5]->isHidden());
    // The reset wins over the typed 3: BODY is back to 10:10 and the field is closed.
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Body), QStringLiteral("10:10"));
    EXPECT_EQ(controls().PTStaticField[5]->text(), QStringLiteral("10"));
}
