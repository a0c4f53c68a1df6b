// Pictures of the page in the states worth looking at. Each case checks what
// it shows; with BREVICOR_GRAB_DIR set it also leaves the picture there.

#include "PhaseTrackerPageFixture.h"

#include "phasepage/CharacterActionChoices.h"

#include <QDir>
#include <QFontMetrics>

#include <algorithm>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// grab takes a picture of the whole main window, which must not be null. It saves the picture as
// name.png only when BREVICOR_GRAB_DIR is set; otherwise the picture is dropped and only the
// test's own checks matter.
class PageGrabTest : public PhaseTrackerPageTest
{
protected:
    void grab(const QString &name)
    {
        const QImage image = main->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString folder = qEnvironmentVariable("BREVICOR_GRAB_DIR");
        if (!folder.isEmpty()) {
            // Because this ASSERT sits in a helper, a failed save returns only from grab and marks
            // the test failed; the rest of the calling test still runs.
            ASSERT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }
};

} // namespace

TEST_F(PageGrabTest, FourCharactersAtTheStart)
{
    loadFour();
    clickCharacter(1);
    grab(QStringLiteral("pt-four-characters"));
    EXPECT_EQ(segmentTexts().size(), 9);
}

// Bolt is set to a stunned state through Stunned, Dart is clicked and its field 3 edited to -15,
// and Ace gets a right click. The list then names each state after the character. The forward
// button is hovered so that its words appear in the picture.
TEST_F(PageGrabTest, AStunnedAndAKnockedOutCharacter)
{
    loadFour();
    pt().CurrentPhase = 5;
    pt().CurrentTurn = 2;
    setState(1, QStringLiteral("Stunned: Has Already Acted::7"));
    pt().Stunned(1, QStringLiteral("Has Already Acted"));
    clickCharacter(3);
    editStat(3, QStringLiteral("-15"));
    clickSegment(segmentRowOf(QStringLiteral("Ace")), true);
    EXPECT_GE(segmentRowOf(QStringLiteral("Bolt -- Stunned (No Recovery)")), 0);
    EXPECT_GE(segmentRowOf(QStringLiteral("Dart -- Knocked Out: Recover Every Post 12")), 0);
    EXPECT_GE(segmentRowOf(QStringLiteral("Ace -- Already Moved")), 0);
    movePointerTo(controls().PhaseTrackerNext, {35, 25});
    grab(QStringLiteral("pt-stunned-knocked-out"));
}

// Group titles and a spacer are mixed in with the characters. Row 5 is Cog, and typing -12 without
// Return leaves its field 3 open for the picture.
TEST_F(PageGrabTest, GroupTitlesAndAFieldOpen)
{
    load({header(QStringLiteral("Heroes")), character(QStringLiteral("Ace"), 23, 12, 30, QStringLiteral("Fast")),
          character(QStringLiteral("Bolt"), 18, 4), spacer(), header(QStringLiteral("Villains")),
          character(QStringLiteral("Cog"), 18, 12, 30, QStringLiteral("Slow\nand steady"))});
    clickCharacter(5);
    typeStat(3, QStringLiteral("-12"));
    grab(QStringLiteral("pt-headers-field-open"));
    EXPECT_TRUE(controls().PTEditField[3]->isVisible());
}

TEST_F(PageGrabTest, TheClockBeingSet)
{
    loadFour();
    typeClock(1, QStringLiteral("7"));
    grab(QStringLiteral("pt-segment-field-open"));
    EXPECT_TRUE(controls().PTPhaseEdit[1]->isVisible());
}

// Each name gets one knock-out choice together with the Character Actions row that writes it. The
// labels carry double and trailing spaces, which simplified() removes when the expected list text
// is built.
TEST_F(PageGrabTest, EveryKnockOutLevelReadsInTheSegmentList)
{
    const struct
    {
        const char *name;
        const char *state; // the Character Actions choice
        int listRow;
        const char *level; // how the entry ends
    } cases[] = {
        {"Bartholomew", "Knocked Out:  Recover Every Phase", 10, "Every Phase"},
        {"Maximiliana", "Knocked Out:  Recover Every Post 12", 11, "Every Post 12"},
        {"Wolfgang the Grey", "Knocked Out:  Recover Every Minute", 12, "Every Minute"},
        {"Evangelina", "Knocked Out:  Never Recover ", 13, "Never Recover"},
    };
    QStringList names;
    QList<std::pair<QString, int>> states;
    for (const auto &c : cases) {
        names.append(QLatin1String(c.name));
        states.append({QLatin1String(c.state), c.listRow});
    }
    // loadInStates gives each name DEX 14 and SPD 12 and applies its state at segment 5 of turn 2.
    loadInStates(names, states);
    grab(QStringLiteral("pt-knocked-out-levels"));

    // What the list draws: the level whole at the end of each entry, the
    // name shortened first but never below its first word or ten letters
    // (the column widens for that rather than cut more).
    const int column = segments()->columnWidth(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int row =
            segmentRowOf(QLatin1String(c.name) + QStringLiteral(" -- ") + QString::fromLatin1(c.state).simplified());
        ASSERT_GE(row, 0) << segmentTexts().join(QLatin1Char('|')).toStdString();
        const QString drawn = segmentPaint(row).text.value_or(QString());
        EXPECT_LE(segments()->textWidth(row, 0, drawn), column) << drawn.toStdString();
        EXPECT_TRUE(drawn.endsWith(QLatin1String(c.level))) << drawn.toStdString();
        const QString name = QLatin1String(c.name);
        // A one-word name must stay whole. A name with a space need only keep its first ten
        // characters, trimmed: "Wolfgang the Grey" must start with "Wolfgang t".
        EXPECT_TRUE(drawn.startsWith(name.contains(QLatin1Char(' ')) ? name.left(10).trimmed() : name))
            << drawn.toStdString();
    }
}

// The loop finds the Character Actions rows whose text holds "Full Phase" and "Half Phase". Each
// hold is applied at segment 3, then the clock moves to segment 4 so both holds show. If no row
// matches, -1 stays.
TEST_F(PageGrabTest, AHoldReadsWholeWhereTheNameGivesWay)
{
    int fullRow = -1;
    int halfRow = -1;
    for (int row = 0; row < CharacterActionChoices::rowCount(); ++row) {
        if (CharacterActionChoices::text(row).contains(QLatin1String("Full Phase")))
            fullRow = row;
        if (CharacterActionChoices::text(row).contains(QLatin1String("Half Phase")))
            halfRow = row;
    }
    // SPD 4 acts in 3, 6, 9 and 12: holds from segment 3 show in 4 and 5.
    load({character(QStringLiteral("Doctor Meridian"), 14, 4), character(QStringLiteral("Doctor Meridiana"), 14, 4)});
    pt().CurrentPhase = 3;
    pt().CurrentTurn = 1;
    pt().applyCharacterAction(0, QStringLiteral("Hold: Full Phase"), fullRow);
    pt().applyCharacterAction(1, QStringLiteral("Hold: Half Phase"), halfRow);
    pt().CurrentPhase = 4;
    pt().WhoGoes();
    grab(QStringLiteral("pt-holds"));

    const struct
    {
        const char *name;
        const char *state;
    } cases[] = {
        {"Doctor Meridian", " -- Hold: Full Phase --- Since Phase 3"},
        {"Doctor Meridiana", " -- Hold: Half Phase --- Since Phase 3"},
    };
    // At both 320 and 160 pixels the column must at least fill the viewport, and each drawn entry
    // must fit it while keeping the hold text whole. Only at 320 must the name still begin with
    // "Doc". The tooltip always gives the full text.
    for (int width : {320, 160}) {
        SCOPED_TRACE(width);
        segments()->resize(width, segments()->height());
        pt().WhoGoes();
        const int column = segments()->columnWidth(0);
        EXPECT_GE(column, segments()->viewport()->width());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            const QString whole = QLatin1String(c.name) + QLatin1String(c.state);
            const int row = segmentRowOf(whole);
            ASSERT_GE(row, 0) << segmentTexts().join(QLatin1Char('|')).toStdString();
            const QString drawn = segmentPaint(row).text.value_or(QString());
            EXPECT_TRUE(drawn.endsWith(QLatin1String(c.state))) << drawn.toStdString();
            EXPECT_TRUE(drawn.startsWith(QLatin1String("Doc")) || width < 320) << drawn.toStdString();
            EXPECT_LE(segments()->textWidth(row, 0, drawn), column) << drawn.toStdString();
            // Hovering shows the whole text.
            EXPECT_EQ(segments()->cellToolTip(row, 0), whole);
        }
    }
}
