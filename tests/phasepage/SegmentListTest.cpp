// Clicks on the segment list: selecting a character, the "Moved" mark and
// its clearing, and the second click that asks for Character Actions.

#include "PhaseTrackerPageFixture.h"

#include <QScrollBar>

using namespace brevicor;
using namespace brevicor::test;

namespace {

class SegmentListTest : public PhaseTrackerPageTest
{
protected:
    void SetUp() override
    {
        PhaseTrackerPageTest::SetUp();
        // The four characters include Ace at row 0, Bolt at row 1 and Dart at row 3. The segment
        // list is filled at segment 5, turn 2.
        loadFour();
        pt().CurrentPhase = 5;
        pt().CurrentTurn = 2;
        pt().WhoGoes();
        // Each emission's first argument is a CharacterActionsView holding the character's name
        // and its row in the characters list.
        actions = std::make_unique<QSignalSpy>(page, &PhaseTrackerPage::characterActionsRequested);
    }

    // The name carried by the request at the given index.
    QString actedOn(int request) const { return actions->at(request).at(0).value<CharacterActionsView>().name; }

    std::unique_ptr<QSignalSpy> actions;
};

} // namespace

TEST_F(SegmentListTest, GroupRowsAndSpacersTakeNoClicks)
{
    // At 5/2, segment-list rows 0, 2 and 3 are group or spacer rows. Neither plain nor contextual
    // clicks on them select a character, start a pair, mark a move or change the nine-row list.
    for (int row : {0, 2, 3}) {
        for (bool contextual : {false, true}) {
            SCOPED_TRACE(row);
            clickSegment(row, contextual);
            EXPECT_EQ(characters()->selectedRow(), -1);
            EXPECT_EQ(page->PTDoubleClick, -1);
            EXPECT_EQ(segmentTexts().size(), 9);
            EXPECT_EQ(segments()->selectedRow(), -1);
        }
    }
    EXPECT_TRUE(modifiers().keys().isEmpty());
    EXPECT_EQ(actions->count(), 0);
}

TEST_F(SegmentListTest, AClickChoosesTheCharacter)
{
    clickSegment(segmentRowOf(QStringLiteral("Dart")));
    EXPECT_EQ(characters()->selectedRow(), 3);
    // PTListIndex follows the chosen characters-list row.
    EXPECT_EQ(page->PTListIndex, 3);
    // Dart's DEX, 10, is the first caption.
    EXPECT_EQ(statCaptions().first(), QStringLiteral("10"));
    // The list never selects a row of its own.
    EXPECT_EQ(segments()->selectedRow(), -1);
}

TEST_F(SegmentListTest, TheSecondPlainClickOnARowAsksForCharacterActionsOnce)
{
    const int dart = segmentRowOf(QStringLiteral("Dart"));
    clickSegment(dart);
    // PTDoubleClick holds the segment row of the first click of a pair, and -1 between pairs.
    EXPECT_EQ(page->PTDoubleClick, dart);
    EXPECT_EQ(actions->count(), 0);
    clickSegment(dart);
    ASSERT_EQ(actions->count(), 1);
    EXPECT_EQ(actedOn(0), QStringLiteral("Dart"));
    // The request carries the characters-list row, 3, not the segment-list row that was clicked.
    EXPECT_EQ(actions->at(0).at(0).value<CharacterActionsView>().row, 3);
    EXPECT_EQ(page->PTDoubleClick, -1);
    // A third click begins a new pair.
    clickSegment(dart);
    EXPECT_EQ(actions->count(), 1);
    EXPECT_EQ(page->PTDoubleClick, dart);
}

TEST_F(SegmentListTest, AClickOnAnotherRowStartsThePairAgain)
{
    clickSegment(segmentRowOf(QStringLiteral("Dart")));
    clickSegment(segmentRowOf(QStringLiteral("Ace")));
    clickSegment(segmentRowOf(QStringLiteral("Dart")));
    // A click on Ace between the two clicks on Dart restarts the pair, so Dart's second click is
    // only a first click.
    EXPECT_EQ(actions->count(), 0);
}

TEST_F(SegmentListTest, AContextualClickBetweenThePairDoesNotBreakIt)
{
    const int dart = segmentRowOf(QStringLiteral("Dart"));
    clickSegment(dart);
    // Confirms that Dart still sits on the same segment row after Ace is marked, so the next click
    // hits the row where the pair began.
    clickSegment(segmentRowOf(QStringLiteral("Ace")), true);
    ASSERT_EQ(segmentRowOf(QStringLiteral("Dart")), dart);
    clickSegment(dart);
    ASSERT_EQ(actions->count(), 1);
    EXPECT_EQ(actedOn(0), QStringLiteral("Dart"));
}

TEST_F(SegmentListTest, AContextualClickMarksACharacterAsMoved)
{
    clickSegment(segmentRowOf(QStringLiteral("Ace")), true);
    // A contextual click sets the state to "Normal::0::Moved" and stores "Moved:" under the name
    // followed by the turn and segment, here turn 2, segment 5.
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Normal::0::Moved"));
    EXPECT_EQ(characters()->cell(0, TrackerRow::State), QStringLiteral("Normal::0::Moved"));
    EXPECT_EQ(modifiers().value(QStringLiteral("AceTurn:2Phase:5")), QStringLiteral("Moved:"));
    EXPECT_EQ(characters()->selectedRow(), 0);

    // The segment row's text gains " -- Already Moved", its column 1 reads "Moved", and it is
    // painted bold in the DisplayMoved colours.
    const int row = segmentRowOf(QStringLiteral("Ace -- Already Moved"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(segments()->cell(row, 1), QStringLiteral("Moved"));
    const ListBox::CellPaint paint = segmentPaint(row);
    EXPECT_TRUE(paint.bold);
    EXPECT_EQ(paint.background, globalModule().prefColors[DisplayMoved]);
    EXPECT_EQ(paint.textColor, globalModule().prefTextColor[DisplayMoved]);
    EXPECT_EQ(actions->count(), 0);
}

TEST_F(SegmentListTest, AContextualClickOnANotedRowClearsTheCharacter)
{
    setState(1, QStringLiteral("Stunned: Has Already Acted::7"));
    pt().Stunned(1, QStringLiteral("Has Already Acted"));
    pt().WhoGoes();
    const int stunned = segmentRowOf(QStringLiteral("Bolt -- Stunned (No Recovery)"));
    ASSERT_GE(stunned, 0);
    ASSERT_TRUE(segmentPaint(stunned).bold);

    // A contextual click on a row that already carries a note clears the state to normal instead
    // of marking a move.
    clickSegment(stunned, true);
    EXPECT_EQ(pt().Rows[1].state(), TrackerRow::NormalState);
    EXPECT_EQ(characters()->cell(1, TrackerRow::State), TrackerRow::NormalState);
    // Gone in every segment, not only this one.
    EXPECT_TRUE(modifiers().keys().isEmpty());
    const int plain = segmentRowOf(QStringLiteral("Bolt"));
    ASSERT_GE(plain, 0);
    EXPECT_TRUE(segments()->cell(plain, 1).isEmpty());
    EXPECT_FALSE(segmentPaint(plain).bold);
    EXPECT_EQ(segmentPaint(plain).background, globalModule().prefColors[DisplayNormal]);
}

TEST_F(SegmentListTest, ANameNoLongerListedLeavesEverythingAsItWas)
{
    // The list changed since the segment list was filled.
    QList<TrackerRow> rows = pt().Rows;
    // Row 3 becomes Echo through replaceRows with no WhoGoes, so the segment list still shows
    // Dart, a name the characters list no longer has.
    rows[3] = character(QStringLiteral("Echo"), 10, 12);
    pt().replaceRows(rows);
    ASSERT_EQ(characterNames().last(), QStringLiteral("Echo"));
    // Bolt is chosen first, so the test can see that the clicks below leave the selection alone.
    clickCharacter(1);

    const int dart = segmentRowOf(QStringLiteral("Dart"));
    clickSegment(dart, true);
    clickSegment(dart);
    clickSegment(dart);
    EXPECT_EQ(characters()->selectedRow(), 1);
    EXPECT_EQ(page->PTDoubleClick, -1);
    EXPECT_TRUE(modifiers().keys().isEmpty());
    EXPECT_EQ(pt().Rows[1].state(), TrackerRow::NormalState);
    EXPECT_EQ(actions->count(), 0);
}

TEST_F(SegmentListTest, OfTwoRowsOfOneNameTheLastIsChosen)
{
    QList<TrackerRow> rows = pt().Rows;
    // Adds a lowercase "ace" at row 4. Names match ignoring case, and the last match wins.
    rows.append(character(QStringLiteral("ace"), 5, 12));
    load(rows);
    clickSegment(segmentRowOf(QStringLiteral("Ace")));
    EXPECT_EQ(characters()->selectedRow(), 4);
}

// Beside a long state a name keeps at least its first word or its first ten
// letters, whichever is longer, so that two characters of one DEX are told
// apart; the list widens and scrolls sideways rather than cut more. Over any
// column of a row the whole text shows.
TEST_F(SegmentListTest, ANameKeepsItsFirstWordBesideALongStateAndTheRowShowsItWhole)
{
    const struct
    {
        const char *name;
        // The shown text starts with the first word or the first ten characters, whichever is
        // longer. "Dr. Destroyer" keeps "Dr. Destro"; the single word "Constantinopolitan" stays
        // whole.
        const char *least; // what the list shows at the least
    } cases[] = {
        {"Grond the Unbroken", "Grond the"},          {"Grond of the Hills", "Grond of t"}, {"Nightjar", "Nightjar"},
        {"Constantinopolitan", "Constantinopolitan"}, {"Dr. Destroyer", "Dr. Destro"},
    };
    QStringList names;
    for (const auto &c : cases)
        names.append(QLatin1String(c.name));
    // Every character gets the same long state, so every row ends with the same suffix.
    loadInStates(names, QList<std::pair<QString, int>>(names.size(),
                                                       {QStringLiteral("Knocked Out:  Recover Every Minute"), 12}));
    // The shown suffix has one space after the colon, where the stored state has two.
    const QString state = QStringLiteral(" -- Knocked Out: Recover Every Minute");
    for (int width : {320, 200}) {
        SCOPED_TRACE(width);
        segments()->resize(width, segments()->height());
        // Refills the list at the new width before measuring.
        pt().WhoGoes();
        const int column = segments()->columnWidth(0);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            const QString whole = QLatin1String(c.name) + state;
            const int row = segmentRowOf(whole);
            ASSERT_GE(row, 0) << segmentTexts().join(QLatin1Char('|')).toStdString();
            const QString drawn = segmentPaint(row).text.value_or(QString());
            EXPECT_TRUE(drawn.startsWith(QLatin1String(c.least))) << drawn.toStdString();
            EXPECT_TRUE(drawn.endsWith(state)) << drawn.toStdString();
            // The shortened text must fit in column 0.
            EXPECT_LE(segments()->textWidth(row, 0, drawn), column) << drawn.toStdString();
            for (int at = 0; at < segments()->columnCount(); ++at)
                EXPECT_EQ(segments()->cellToolTip(row, at), whole) << at;
        }
        // A column wider than the list scrolls sideways.
        if (column > segments()->viewport()->width()) {
            QScrollBar *sideways = nullptr;
            for (QScrollBar *bar : segments()->findChildren<QScrollBar *>())
                if (bar->orientation() == Qt::Horizontal)
                    sideways = bar;
            ASSERT_NE(sideways, nullptr);
            // qWaitFor polls for up to five seconds until the horizontal bar has a range and is
            // shown.
            EXPECT_TRUE(QTest::qWaitFor([&] { return sideways->maximum() > 0 && sideways->isVisible(); }, 5000));
        }
        // The group row over them shows its text whole too.
        const int group = segmentRowOf(QStringLiteral("DEX: 14"));
        ASSERT_GE(group, 0);
        // The group row's tooltip in column 1 is its whole text as well.
        EXPECT_EQ(segments()->cellToolTip(group, 1), QStringLiteral("DEX: 14"));
    }
}
