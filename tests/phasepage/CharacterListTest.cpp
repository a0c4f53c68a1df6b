// The character list: the mirror of the engine's rows, choosing a character
// by click and keyboard, the clicks that ask for the two dialogs, and the
// detail fields.

#include "PhaseTrackerPageFixture.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Each test starts from six rows: the title Heroes at 0, Ace at 1, Bolt at 2, a spacer at 3, the
// title Villains at 4 and Cog at 5, so only rows 1, 2 and 5 hold characters that can be chosen.
class CharacterListTest : public PhaseTrackerPageTest
{
protected:
    void SetUp() override
    {
        PhaseTrackerPageTest::SetUp();
        // The double-click interval in ticks; the boundary cases in the double-click test (14
        // counts, 15 does not) are built on this exact value.
        globalModule().prefDoubleClickSpeed = 15;
        // A group title first, and one after a spacer.
        load({header(QStringLiteral("Heroes")), character(QStringLiteral("Ace"), 23, 12, 30, QStringLiteral("Fast")),
              character(QStringLiteral("Bolt"), 14, 4), spacer(), header(QStringLiteral("Villains")),
              character(QStringLiteral("Cog"), 10, 3)});
        // The spies are made after load(), so they record only the signals that the test itself
        // provokes, not any raised while the rows were filled.
        actions = std::make_unique<QSignalSpy>(page, &PhaseTrackerPage::characterActionsRequested);
        reminders = std::make_unique<QSignalSpy>(page, &PhaseTrackerPage::timedReminderRequested);
    }

    // A key in the list, and what follows from it once the list is done.
    void key(Qt::Key k)
    {
        // The key goes to the viewport's parent, which is the list widget itself, rather than to
        // the viewport.
        QTest::keyClick(characters()->viewport()->parentWidget(), k);
        // Lets queued work that the key set off run before the test reads the selection or the
        // detail fields.
        QCoreApplication::processEvents();
    }

    // Held by pointer because a spy needs the page, which exists only after the base SetUp has
    // run.
    std::unique_ptr<QSignalSpy> actions;
    std::unique_ptr<QSignalSpy> reminders;
};

} // namespace

TEST_F(CharacterListTest, TheListMirrorsTheEnginesRows)
{
    // The spacer shows as an empty name, and the titles show as names of their own.
    EXPECT_EQ(characterNames(), (QStringList{QStringLiteral("Heroes"), QStringLiteral("Ace"), QStringLiteral("Bolt"),
                                             QString(), QStringLiteral("Villains"), QStringLiteral("Cog")}));
    // Every cell of every engine row is compared, so any cell the list changed or lost on its own
    // would fail here with its row and cell printed.
    for (int row = 0; row < pt().Rows.size(); ++row)
        for (int cell = 0; cell < TrackerRow::CellCount; ++cell)
            EXPECT_EQ(characters()->cell(row, cell), pt().Rows[row].cell(cell)) << row << ":" << cell;
}

TEST_F(CharacterListTest, CellsTheEngineWritesOnItsOwnShowInTheList)
{
    // A recovery at the end of the segment writes STUN and END.
    globalModule().PhaseMovement = 1;
    // Turn 1, segment 4, with Ace's modifier keyed to exactly that turn and segment, so NewPhase
    // finds Ace recovering.
    pt().CurrentPhase = 4;
    pt().CurrentTurn = 1;
    setCell(1, TrackerRow::Stun, QStringLiteral("30:10"));
    modifiers().insert(QStringLiteral("AceTurn:1Phase:4"), QStringLiteral("Recovering:"));
    pt().NewPhase();
    // STUN went from "30:10" to "30:16" without any call on the list, so the list reads the
    // engine's rows rather than a copy of them.
    EXPECT_EQ(characters()->cell(1, TrackerRow::Stun), QStringLiteral("30:16"));
    EXPECT_EQ(characters()->cell(1, TrackerRow::Stun), pt().Rows[1].cell(TrackerRow::Stun));
}

TEST_F(CharacterListTest, RemoveTakesTheRowOutOfTheOneStore)
{
    // Choosing Bolt and pressing the Action button on the queued prompt confirms the removal that
    // ControlsDelete asks about.
    clickCharacter(2);
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsDelete"));
    EXPECT_EQ(scripted().requests().last().message, QStringLiteral("Do you want to remove Bolt?"));
    EXPECT_EQ(characterNames(), (QStringList{QStringLiteral("Heroes"), QStringLiteral("Ace"), QString(),
                                             QStringLiteral("Villains"), QStringLiteral("Cog")}));
    // Six rows less one: Cog moves from row 5 to row 4 in both the engine and the list.
    ASSERT_EQ(pt().Rows.size(), 5);
    EXPECT_EQ(pt().Rows[4].name(), QStringLiteral("Cog"));
    // The removed row was the chosen one, so nothing is chosen afterwards, and Bolt leaves the
    // segment list too.
    EXPECT_EQ(characters()->selectedRow(), -1);
    EXPECT_FALSE(segmentTexts().contains(QStringLiteral("Bolt")));
}

TEST_F(CharacterListTest, ClicksOnTitlesAndSpacersChangeNothing)
{
    clickCharacter(2);
    ASSERT_EQ(statCaptions().first(), QStringLiteral("14"));
    // Rows 0, 3 and 4 are the two titles and the spacer; each gets a plain and a contextual click.
    for (int row : {0, 3, 4}) {
        for (bool contextual : {false, true}) {
            SCOPED_TRACE(row);
            clickCharacter(row, contextual);
            EXPECT_EQ(characters()->selectedRow(), 2);
            EXPECT_EQ(statCaptions().first(), QStringLiteral("14"));
        }
    }
    EXPECT_EQ(actions->count(), 0);
}

TEST_F(CharacterListTest, ArrowKeysGoPastTitlesAndSpacers)
{
    clickCharacter(2);
    // Down from Bolt (row 2) skips the spacer and the Villains title and lands on Cog (row 5),
    // whose first stat is "10".
    key(Qt::Key_Down);
    EXPECT_EQ(characters()->selectedRow(), 5);
    EXPECT_EQ(statCaptions().first(), QStringLiteral("10"));
    key(Qt::Key_Up);
    EXPECT_EQ(characters()->selectedRow(), 2);
    key(Qt::Key_Up);
    EXPECT_EQ(characters()->selectedRow(), 1);
    // Nothing above but the title: the selection stays.
    key(Qt::Key_Up);
    EXPECT_EQ(characters()->selectedRow(), 1);
    // Home would go to row 0, which is a title, so the selection stays on Ace.
    key(Qt::Key_Home);
    EXPECT_EQ(characters()->selectedRow(), 1);
    // No title ever had cells written into it.
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Ocv), QString());
    // Choosing a character writes default OCV and DCV cells (see the detail test); passing over
    // titles and the spacer must not.
    EXPECT_EQ(pt().Rows[4].cell(TrackerRow::Dcv), QString());
    EXPECT_EQ(pt().Rows[3].cell(TrackerRow::Ocv), QString());
}

TEST_F(CharacterListTest, ContextualClicksSelectThenAskForCharacterActions)
{
    // The first contextual click only chooses the row; only a second one on the row that is
    // already chosen emits characterActionsRequested.
    clickCharacter(2, true);
    EXPECT_EQ(characters()->selectedRow(), 2);
    EXPECT_EQ(actions->count(), 0);
    clickCharacter(2, true);
    ASSERT_EQ(actions->count(), 1);
    // The signal's first argument carries a CharacterActionsView naming the row and the character
    // in it.
    const auto view = actions->at(0).at(0).value<CharacterActionsView>();
    EXPECT_EQ(view.name, QStringLiteral("Bolt"));
    EXPECT_EQ(view.row, 2);
}

// Plain clicks on one row, each so many ticks after the one before; the
// interval is 15 ticks.
TEST_F(CharacterListTest, ADoubleClickIsTwoClicksWithinTheIntervalInTicks)
{
    // Each gap is the number of ticks advanced before one click on Ace; asks is the number of
    // timedReminderRequested signals expected.
    struct Case
    {
        const char *what;
        QList<qint64> gaps;
        int asks;
    } cases[] = {
        {"a quick second click", {0, 1}, 1},
        {"just inside the interval", {0, 14}, 1},
        {"exactly the interval", {0, 15}, 0},
        {"far apart", {0, 40}, 0},
        {"a third click after a double click begins a new one", {0, 5, 5}, 1},
        {"and a fourth soon after it ends it", {0, 5, 5, 5}, 2},
        {"a slow second click begins a new one", {0, 30, 3}, 1},
    };
    // Traces with the 15-tick interval: {0,14} pairs; {0,15} does not, so the limit is strict; in
    // {0,5,5} the third click starts a new pair that never completes, giving 1; {0,5,5,5}
    // completes it, giving 2; in {0,30,3} the slow second click starts the pair that the third
    // click completes.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the selection and moving 100 ticks ahead keeps the last click of the previous
        // case from pairing with the first click here.
        characters()->setSelectedRow(-1);
        globalModule().ticks.advance(100);
        reminders->clear();
        for (qint64 gap : c.gaps) {
            globalModule().ticks.advance(gap);
            clickCharacter(1);
        }
        EXPECT_EQ(reminders->count(), c.asks);
    }
    ASSERT_FALSE(reminders->isEmpty());
    EXPECT_EQ(reminders->at(0).at(0).value<TimedReminderView>().name, QStringLiteral("Ace"));
    EXPECT_EQ(reminders->at(0).at(0).value<TimedReminderView>().row, 1);
}

TEST_F(CharacterListTest, AChosenCharacterFillsTheDetailFields)
{
    // Reset so the test can show that choosing a character by itself marks the combat record as
    // changed.
    main->Files.Changed(FileKindCombatSave) = false;
    clickCharacter(1);
    EXPECT_TRUE(main->Files.Changed(FileKindCombatSave));
    EXPECT_EQ(page->PTListIndex, 1);
    // DEX 23 gives OCV and DCV 8, written into the row the first time.
    EXPECT_EQ(statCaptions(),
              (QStringList{QStringLiteral("23"), QStringLiteral("12"), QStringLiteral("30"), QStringLiteral("25"),
                           QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("8")}));
    // Ace's OCV cell was empty, so choosing him writes the default "8:8" into the engine row, and
    // the list shows the same value.
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Ocv), QStringLiteral("8:8"));
    EXPECT_EQ(characters()->cell(1, TrackerRow::Dcv), QStringLiteral("8:8"));
    EXPECT_TRUE(controls().PTStaticField[1]->isEnabled());
    EXPECT_TRUE(controls().PTHeader[7]->isEnabled());
    EXPECT_EQ(controls().PTNotesField->text(), QStringLiteral("Fast"));

    // Chosen again with other values in place: they stay.
    setCell(1, TrackerRow::Ocv, QStringLiteral("8:5"));
    clickCharacter(2);
    // Choosing Ace again with "8:5" already in place leaves the cell alone; only empty or
    // incomplete values are replaced.
    clickCharacter(1);
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Ocv), QStringLiteral("8:5"));
    EXPECT_EQ(controls().PTStaticField[9]->text(), QStringLiteral("5"));
}

TEST_F(CharacterListTest, AnOcvWithoutADcvIsReplacedByTheDefault)
{
    // Bolt has an OCV but no DCV. Unlike Ace above, whose DCV was filled on the first choice, the
    // typed "2:7" is replaced and both cells get the default "5:5" for DEX 14.
    setCell(2, TrackerRow::Ocv, QStringLiteral("2:7"));
    clickCharacter(2);
    EXPECT_EQ(pt().Rows[2].cell(TrackerRow::Ocv), QStringLiteral("5:5"));
    EXPECT_EQ(pt().Rows[2].cell(TrackerRow::Dcv), QStringLiteral("5:5"));
}

TEST_F(CharacterListTest, ClearingTheSelectionEmptiesTheFields)
{
    clickCharacter(1);
    main->Files.Changed(FileKindCombatSave) = false;
    // Clearing the selection marks the record changed, shows "---" in all eight stats and disables
    // them, but PTListIndex keeps 1, the row last chosen.
    characters()->setSelectedRow(-1);
    EXPECT_TRUE(main->Files.Changed(FileKindCombatSave));
    EXPECT_EQ(statCaptions(), QStringList(8, QStringLiteral("---")));
    EXPECT_FALSE(anyStatCaptionEnabled());
    EXPECT_TRUE(controls().PTNotesField->text().isEmpty());
    EXPECT_EQ(page->PTListIndex, 1);
}

TEST_F(CharacterListTest, NotesWithALineBreakShowAsTwoLines)
{
    // The text before the separator marker is dropped, and the end-of-line marker becomes a
    // newline.
    setCell(5, TrackerRow::Notes, QStringLiteral("Old<<<SeparatorLine>>>Left<<<EndOfLine>>>Right"));
    clickCharacter(5);
    EXPECT_EQ(controls().PTNotesField->text(), QStringLiteral("Left\nRight"));
    // "Left\nRight" is 4 + 1 + 5 = 10 characters long, so the cursor is left at the end of the
    // text.
    EXPECT_EQ(controls().PTNotesField->textCursor().position(), 10);
}

TEST_F(CharacterListTest, GroupTitlesArePaintedInTheHeaderColours)
{
    const GlobalState &g = globalModule();
    ListBox::CellPaint title;
    // Row 0 is a title; the two paint callbacks fill the CellPaint in place, the first with the
    // background and the second with the text.
    page->PTList_CellBackgroundPaint(0, 0, title);
    page->PTList_CellTextPaint(0, 0, title);
    EXPECT_EQ(title.background, g.prefColors[DisplayHeader]);
    EXPECT_EQ(title.textColor, g.prefTextColor[DisplayHeader]);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    ListBox::CellPaint plain;
    page->PTList_CellBackgroundPaint(1, 0, plain);
    page->PTList_CellTextPaint(1, 0, plain);
    // An ordinary character row leaves the background unset, so the list's own colour applies, and
    // its text is not bold.
    EXPECT_FALSE(plain.background.has_value());
    EXPECT_FALSE(plain.bold);
}
