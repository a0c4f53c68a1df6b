// The turn and segment captions and the fields that set the clock by hand.

#include "PhaseTrackerPageFixture.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Ace has SPD 4 and the clock is at turn 3, segment 6, one of his segments; index 0 of the caption
// and edit arrays is the turn and index 1 is the segment.
class ClockFieldsTest : public PhaseTrackerPageTest
{
protected:
    void SetUp() override
    {
        PhaseTrackerPageTest::SetUp();
        globalModule().prefShowOnlyActionPhases = false;
        // SPD 4 acts in segments 3, 6, 9 and 12.
        load({character(QStringLiteral("Ace"), 20, 4)});
        pt().CurrentPhase = 6;
        pt().CurrentTurn = 3;
        // Run after the clock is set, so the segment list already shows Ace before each test
        // starts.
        pt().WhoGoes();
    }
};

} // namespace

TEST_F(ClockFieldsTest, ACaptionOpensItsFieldWithTheTextSelected)
{
    // Pressing the caption hides it and shows the edit field in its place, with the whole value
    // selected, so typing replaces it.
    press(controls().PTPhaseStatic[1]);
    EXPECT_TRUE(controls().PTPhaseStatic[1]->isHidden());
    EXPECT_TRUE(controls().PTPhaseEdit[1]->isVisible());
    EXPECT_EQ(controls().PTPhaseEdit[1]->text(), QStringLiteral("6"));
    EXPECT_EQ(controls().PTPhaseEdit[1]->selectedText(), QStringLiteral("6"));
}

TEST_F(ClockFieldsTest, HoveringACaptionTurnsItRed)
{
    // Red while the pointer is over the caption, and blue again once it moves away onto the logo.
    movePointerTo(controls().PTPhaseStatic[0], {5, 5});
    EXPECT_EQ(controls().PTPhaseStatic[0]->textColor(), QColor(0xFF, 0x00, 0x00));
    movePointerTo(controls().PTLogo, {5, 5});
    EXPECT_EQ(controls().PTPhaseStatic[0]->textColor(), QColor(0x00, 0x00, 0xFF));
}

TEST_F(ClockFieldsTest, ATypedSegmentSetsTheClock)
{
    // Segment 9 is one of Ace's segments, so he is listed; segment 7 is not, so the list empties.
    // The turn is left alone, and no message is shown.
    editClock(1, QStringLiteral("9"));
    EXPECT_EQ(pt().CurrentPhase, 9);
    EXPECT_EQ(pt().CurrentTurn, 3);
    EXPECT_EQ(segmentCaption(), QStringLiteral("9"));
    EXPECT_TRUE(controls().PTPhaseEdit[1]->isHidden());
    EXPECT_EQ(segmentTexts(), (QStringList{QStringLiteral("DEX: 20"), QStringLiteral("Ace")}));

    editClock(1, QStringLiteral("7"));
    EXPECT_EQ(pt().CurrentPhase, 7);
    EXPECT_TRUE(segmentTexts().isEmpty());
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(ClockFieldsTest, ASegmentOutsideOneToTwelveIsRefused)
{
    // 13, 0, and a field emptied by typing 5 and then Backspace each give the same message, while
    // the segment, its caption and the segment list stay at 6.
    for (const QString &typed : {QStringLiteral("13"), QStringLiteral("0"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        // Queued before each attempt so that the error box is answered and the test goes on.
        scripted().acceptMessageBox();
        typeClock(1, typed.isEmpty() ? QStringLiteral("5") : typed);
        if (typed.isEmpty())
            QTest::keyClick(controls().PTPhaseEdit[1], Qt::Key_Backspace);
        QTest::keyClick(controls().PTPhaseEdit[1], Qt::Key_Return);
        EXPECT_EQ(scripted().requests().last().message, QStringLiteral("Phases must be a value between 1 to 12"));
        EXPECT_EQ(pt().CurrentPhase, 6);
        EXPECT_EQ(segmentCaption(), QStringLiteral("6"));
        EXPECT_EQ(segmentTexts(), (QStringList{QStringLiteral("DEX: 20"), QStringLiteral("Ace")}));
    }
}

TEST_F(ClockFieldsTest, AnEmptiedTurnKeepsTheTurn)
{
    // An emptied turn field just closes, keeping turn 3 without any message, unlike the segment
    // field.
    typeClock(0, QStringLiteral("4"));
    QTest::keyClick(controls().PTPhaseEdit[0], Qt::Key_Backspace);
    QTest::keyClick(controls().PTPhaseEdit[0], Qt::Key_Return);
    EXPECT_EQ(pt().CurrentTurn, 3);
    EXPECT_EQ(turnCaption(), QStringLiteral("3"));
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(ClockFieldsTest, ReturnInTheTurnFieldCommitsItAlone)
{
    pt().CurrentPhase = 12;
    pt().WhoGoes();
    // "005" is read as turn 5, and the caption shows the number, not the typed text; segment 12
    // stays.
    editClock(0, QStringLiteral("005"));
    EXPECT_EQ(pt().CurrentTurn, 5);
    EXPECT_EQ(pt().CurrentPhase, 12);
    // Shown as the engine writes it.
    EXPECT_EQ(turnCaption(), QStringLiteral("5"));
    EXPECT_TRUE(controls().PTPhaseEdit[0]->isHidden());
    EXPECT_FALSE(controls().PTPhaseEdit[0]->hasFocus());
}

TEST_F(ClockFieldsTest, OnlyDigitsAndMovingKeysReachTheFields)
{
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        press(controls().PTPhaseStatic[index]);
        EditField *edit = controls().PTPhaseEdit[index];
        QTest::keyClick(edit, Qt::Key_End);
        // Puts the cursor at the end whatever End did, so the next keys are appended to the value.
        edit->setCursorPosition(edit->text().size());
        for (const char key : {'-', '.', 'a', '+'})
            QTest::keyClick(edit, key);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(edit, Qt::Key_Delete);
        // The four characters, Tab and Delete at the end all leave the value as it was.
        EXPECT_EQ(edit->text(), index == 0 ? QStringLiteral("3") : QStringLiteral("6"));
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, '1');
        // Left then '1' inserts before the last digit, so 3 becomes 13 and 6 becomes 16.
        EXPECT_EQ(edit->text(), index == 0 ? QStringLiteral("13") : QStringLiteral("16"));
        // A paste keeps only the digits.
        edit->selectAll();
        edit->insert(QStringLiteral("1x-1"));
        EXPECT_EQ(edit->text(), QStringLiteral("11"));
        edit->setText(QStringLiteral("7"));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Each field committed 7 by Return, so both the turn and the segment end at 7.
    EXPECT_EQ(pt().CurrentTurn, 7);
    EXPECT_EQ(pt().CurrentPhase, 7);
}

TEST_F(ClockFieldsTest, AClickElsewhereCommitsAsReturnDoes)
{
    typeClock(1, QStringLiteral("3"));
    // A click on the page background commits the typed 3 and closes the field, as Return would.
    clickPageBackground();
    EXPECT_EQ(pt().CurrentPhase, 3);
    EXPECT_TRUE(controls().PTPhaseEdit[1]->isHidden());
    EXPECT_TRUE(controls().PTPhaseStatic[1]->isVisible());
}

TEST_F(ClockFieldsTest, OpeningTheOtherCaptionCommitsTheFirst)
{
    typeClock(1, QStringLiteral("9"));
    // Opening the turn caption while the segment field is open commits segment 9 at once; the
    // typed turn 8 takes effect only on its own Return.
    typeClock(0, QStringLiteral("8"));
    EXPECT_EQ(pt().CurrentPhase, 9);
    EXPECT_TRUE(controls().PTPhaseEdit[1]->isHidden());
    QTest::keyClick(controls().PTPhaseEdit[0], Qt::Key_Return);
    EXPECT_EQ(pt().CurrentTurn, 8);
    EXPECT_EQ(pt().CurrentPhase, 9);
}
