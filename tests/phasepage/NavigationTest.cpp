// The three buttons under the segment list, their hover feedback, and the
// segment step they and Controls > Next Phase make.

#include "PhaseTrackerPageFixture.h"

#include "widgets/Pictures.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

const QString ControlPanelTitle = QStringLiteral("Open Phase Tracker Control Panel File");

// Compares cache keys rather than images, so it holds only when the label was given that very
// pixmap or a shallow copy of it, not a separately drawn picture that merely looks the same.
bool shows(const QLabel *label, const QPixmap &picture)
{
    return label->pixmap().cacheKey() == picture.cacheKey();
}

// Pairs a trace name with a pointer to a member of PhaseTrackerPageControls, so one loop can press
// each button through controls().*control.
struct Button
{
    const char *name;
    PictureButton *PhaseTrackerPageControls::*control;
};

// The three buttons under the segment list, pressed in this order by the empty-list test.
const Button buttons[] = {
    {"forward", &PhaseTrackerPageControls::PhaseTrackerNext},
    {"back", &PhaseTrackerPageControls::PhaseTrackerLast},
    {"middle", &PhaseTrackerPageControls::PTMiddle},
};

} // namespace

// loadFour leaves four SPD 12 characters at segment 12 of turn 0. The first press crosses into
// segment 1 of turn 1 and shows the "Post 12 Recovery" message, whose one scripted answer TearDown
// checks was used.
TEST_F(PhaseTrackerPageTest, TheForwardButtonStepsThroughTheSegments)
{
    loadFour();
    EXPECT_EQ(segmentCaption(), QStringLiteral("12"));
    EXPECT_EQ(turnCaption(), QStringLiteral("0"));

    scripted().acceptMessageBox(); // "Post 12 Recovery"
    press(controls().PhaseTrackerNext);
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("Post 12 Recovery")});
    EXPECT_EQ(globalModule().PhaseMovement, 1);
    EXPECT_EQ(segmentCaption(), QStringLiteral("1"));
    EXPECT_EQ(turnCaption(), QStringLiteral("1"));
    press(controls().PhaseTrackerNext);
    EXPECT_EQ(segmentCaption(), QStringLiteral("2"));
    EXPECT_EQ(pt().CurrentPhase, 2);
    // With everyone acting in every segment, the list keeps its nine rows after the step: four
    // entries, their group titles and the spacers between groups.
    EXPECT_EQ(segmentTexts().size(), 9);
}

// Rows are grouped by DEX: a "DEX: 23" title, Ace, a blank spacer, "DEX: 18" with Bolt and Cog, a
// spacer, then "DEX: 10" and Dart. Cell tags tell a title ("Dex") from an entry (its name), and
// column 1 holds the status word.
TEST_F(PhaseTrackerPageTest, TheSegmentListShowsGroupsEntriesAndSpacers)
{
    loadFour();
    const QStringList texts = segmentTexts();
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts.mid(0, 4),
              (QStringList{QStringLiteral("DEX: 23"), QStringLiteral("Ace"), QString(), QStringLiteral("DEX: 18")}));
    // Bolt and Cog share DEX 18, so their order is not fixed and they are compared as a set.
    EXPECT_EQ((QSet<QString>{texts.at(4), texts.at(5)}),
              (QSet<QString>{QStringLiteral("Bolt"), QStringLiteral("Cog")}));
    EXPECT_EQ(texts.mid(6), (QStringList{QString(), QStringLiteral("DEX: 10"), QStringLiteral("Dart")}));
    EXPECT_EQ(segments()->cellTag(0, 0).toString(), QStringLiteral("Dex"));
    EXPECT_EQ(segments()->cellTag(1, 0).toString(), QStringLiteral("Ace"));
    EXPECT_EQ(segments()->cell(0, 1), QStringLiteral("DEX"));

    const GlobalState &g = globalModule();
    const ListBox::CellPaint group = segmentPaint(0);
    EXPECT_EQ(group.background, g.prefColors[DisplayDexHeader]);
    EXPECT_EQ(group.textColor, g.prefTextColor[DisplayDexHeader]);
    EXPECT_TRUE(group.bold);
    EXPECT_EQ(group.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const ListBox::CellPaint entry = segmentPaint(1);
    EXPECT_EQ(entry.background, g.prefColors[DisplayNormal]);
    EXPECT_FALSE(entry.bold);
    // The status word only chooses the colours; its narrow column shows none.
    ListBox::CellPaint status;
    EXPECT_TRUE(page->PTPhases_CellTextPaint(0, 1, status));
}

// Stepping back from segment 5 sets PhaseMovement to -1, and each further Back lowers the segment
// by one. A single forward press then sets the direction back to 1 and steps up from 3 to 4.
TEST_F(PhaseTrackerPageTest, BackKeepsStepsBackUntilForwardIsUsed)
{
    loadFour();
    pt().CurrentPhase = 5;
    pt().CurrentTurn = 2;
    pt().WhoGoes();
    press(controls().PhaseTrackerLast);
    EXPECT_EQ(globalModule().PhaseMovement, -1);
    EXPECT_EQ(pt().CurrentPhase, 4);
    press(controls().PhaseTrackerLast);
    EXPECT_EQ(pt().CurrentPhase, 3);
    EXPECT_EQ(globalModule().PhaseMovement, -1);
    press(controls().PhaseTrackerNext);
    EXPECT_EQ(pt().CurrentPhase, 4);
    EXPECT_EQ(globalModule().PhaseMovement, 1);
}

// The Controls > Next Phase command is triggered by its action name "ControlsRoll" and steps from
// 5 to 6, just as the forward button does.
TEST_F(PhaseTrackerPageTest, ControlsNextPhaseStepsForward)
{
    loadFour();
    pt().CurrentPhase = 5;
    pt().CurrentTurn = 2;
    pt().WhoGoes();
    ASSERT_TRUE(choose("ControlsRoll"));
    EXPECT_EQ(pt().CurrentPhase, 6);
    EXPECT_EQ(segmentCaption(), QStringLiteral("6"));
}

// With no list loaded, every button, the middle one included, opens a file request. Each dialog is
// cancelled, so PhaseMovement stays 0 and the segment stays 12.
TEST_F(PhaseTrackerPageTest, WithAnEmptyListEveryButtonAsksForAControlPanelFile)
{
    for (const Button &b : buttons) {
        SCOPED_TRACE(b.name);
        scripted().cancelFileDialog();
        press(controls().*b.control);
        ASSERT_FALSE(scripted().requests().isEmpty());
        const Prompts::Request &asked = scripted().requests().last();
        EXPECT_EQ(asked.kind, Prompts::Kind::OpenFile);
        EXPECT_EQ(asked.title, ControlPanelTitle);
        // The request opens in the save location kept for the control-panel file kind.
        EXPECT_EQ(asked.folder, main->Files.SaveFileLocation(FileKindPhaseTrackerControl));
        EXPECT_EQ(asked.filter, QStringLiteral("text/plain"));
    }
    EXPECT_EQ(globalModule().PhaseMovement, 0);
    EXPECT_EQ(pt().CurrentPhase, 12);
}

// With prefShowOnlyActionPhases off, segment 5 is not one of Ace's, so the segment list is empty.
// The arrows then act as with no list at all: they ask for a file and leave the segment at 5. The
// middle button still reaches its reset question, which is answered Cancel.
TEST_F(PhaseTrackerPageTest, WithNobodyActingTheArrowsAskForAFileAndTheMiddleStillResets)
{
    globalModule().prefShowOnlyActionPhases = false;
    // SPD 4 acts in segments 3, 6, 9 and 12.
    load({character(QStringLiteral("Ace"), 20, 4)});
    pt().CurrentPhase = 5;
    pt().CurrentTurn = 1;
    pt().WhoGoes();
    ASSERT_EQ(segments()->rowCount(), 0);

    scripted().cancelFileDialog();
    press(controls().PhaseTrackerNext);
    scripted().cancelFileDialog();
    press(controls().PhaseTrackerLast);
    EXPECT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(pt().CurrentPhase, 5);
    EXPECT_EQ(globalModule().PhaseMovement, 0);

    scripted().clickButton(Prompts::Button::Cancel);
    press(controls().PTMiddle);
    EXPECT_EQ(scripted().requests().last().message, QStringLiteral("Do you want to reset all of the characters?"));
}

// Hovering over a button shows its hover picture, shrinks the segment list from 210 to 180 pixels
// and fills the words label. The label shows the button's own words once a list is loaded, and the
// open-control-panel words before that. Moving to the logo puts every button back at rest and
// clears the label.
TEST_F(PhaseTrackerPageTest, HoveringShowsTheButtonsWordsAndMakesRoomForThem)
{
    struct Case
    {
        PictureButton *button;
        QPixmap rest, hover, words;
    } cases[] = {
        {controls().PhaseTrackerNext, Pictures::nextphasenormal(), Pictures::nextphaseover(), Pictures::nextwords()},
        {controls().PhaseTrackerLast, Pictures::lastphasenormal(), Pictures::lastphaseover(), Pictures::backwords()},
        {controls().PTMiddle, Pictures::middlephase(), Pictures::middlephaseover(), Pictures::resetwords()},
    };
    // The checks run twice, before any list is loaded and again after loadFour, because the words
    // shown depend on that.
    for (bool listed : {false, true}) {
        if (listed)
            loadFour();
        for (const Case &c : cases) {
            SCOPED_TRACE(listed);
            movePointerTo(c.button, {35, 25});
            EXPECT_EQ(c.button->shownPicture().cacheKey(), c.hover.cacheKey());
            EXPECT_EQ(segments()->height(), 180);
            EXPECT_TRUE(shows(controls().PhaseTrackerWords, listed ? c.words : Pictures::opencontrolwords()));
        }
        // Straight from one button to another and then away: each at rest.
        movePointerTo(controls().PTLogo, {5, 5});
        for (const Case &c : cases)
            EXPECT_EQ(c.button->shownPicture().cacheKey(), c.rest.cacheKey());
        EXPECT_TRUE(controls().PhaseTrackerWords->pixmap().isNull());
        EXPECT_EQ(segments()->height(), 210);
    }
}

// Typing 8 into the segment field without Return leaves the field open. Next Phase must take in
// that 8 before it steps, which is why the result is 9 rather than 4. The field is then closed and
// its caption shown again.
TEST_F(PhaseTrackerPageTest, NextPhaseCommitsAnOpenSegmentFieldFirst)
{
    loadFour();
    pt().CurrentTurn = 2;
    pt().CurrentPhase = 3;
    pt().WhoGoes();
    typeClock(1, QStringLiteral("8"));
    ASSERT_TRUE(choose("ControlsRoll"));
    EXPECT_EQ(pt().CurrentPhase, 9);
    EXPECT_EQ(segmentCaption(), QStringLiteral("9"));
    EXPECT_TRUE(controls().PTPhaseEdit[1]->isHidden());
    EXPECT_TRUE(controls().PTPhaseStatic[1]->isVisible());
}

// Ace is selected and a STUN edit of 12 is left open. Stepping forward must first write that edit
// into the row, then clear the selection, the stat captions (to "---"), the notes field and
// PTDoubleClick, and finally give the focus back to the main window.
TEST_F(PhaseTrackerPageTest, NextPhaseClearsTheChosenCharacter)
{
    load({character(QStringLiteral("Ace"), 20, 12, 30, QStringLiteral("Fast"))});
    pt().CurrentPhase = 5;
    pt().CurrentTurn = 2;
    pt().WhoGoes();
    clickCharacter(0);
    ASSERT_EQ(statCaptions().first(), QStringLiteral("20"));
    clickSegment(segmentRowOf(QStringLiteral("Ace")));
    ASSERT_EQ(page->PTDoubleClick, 1);
    typeStat(3, QStringLiteral("12"));

    press(controls().PhaseTrackerNext);
    EXPECT_EQ(pt().CurrentPhase, 6);
    EXPECT_EQ(characters()->selectedRow(), -1);
    EXPECT_EQ(statCaptions(), QStringList(8, QStringLiteral("---")));
    EXPECT_FALSE(anyStatCaptionEnabled());
    EXPECT_FALSE(controls().PTHeader[7]->isEnabled());
    EXPECT_TRUE(controls().PTNotesField->text().isEmpty());
    EXPECT_EQ(page->PTDoubleClick, -1);
    // The open STUN edit went into the row before the selection was cleared.
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:12"));
    EXPECT_TRUE(controls().PTEditField[3]->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), main);
}

// A refresh that does not move the clock ends no segment: a recovery marker
// of the segment shown is not applied again and again.
TEST_F(PhaseTrackerPageTest, ATypedSegmentWhereNobodyActsRunsNoEndOfSegmentEvent)
{
    // Both preconditions are defaults the test relies on: only acting segments are shown, and no
    // movement has happened yet, so a typed clock counts as no step.
    ASSERT_TRUE(globalModule().prefShowOnlyActionPhases);
    ASSERT_EQ(globalModule().PhaseMovement, 0);
    // SPD 4 acts in segments 3, 6, 9 and 12; STUN 10 of 30, REC 6.
    TrackerRow ace = character(QStringLiteral("Ace"), 20, 4);
    ace.setCell(TrackerRow::Stun, QStringLiteral("30:10"));
    load({ace});
    // A recovery marker for Ace at turn 1, segment 2. STUN staying at 30:10 in both the row and
    // the list shows that typing the clock did not apply it.
    modifiers().insert(QStringLiteral("AceTurn:1Phase:2"), QStringLiteral("RecNowOK - Phase"));

    editClock(0, QStringLiteral("1"));
    editClock(1, QStringLiteral("2"));
    EXPECT_EQ(pt().CurrentPhase, 2);
    EXPECT_EQ(pt().CurrentTurn, 1);
    // Segment 2 is not one of Ace's, and only acting segments are shown, so the list is empty.
    EXPECT_EQ(segments()->rowCount(), 0);
    EXPECT_EQ(segmentCaption(), QStringLiteral("2"));
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:10"));
    EXPECT_EQ(characters()->cell(0, TrackerRow::Stun), QStringLiteral("30:10"));
}
