// Pictures of the page in the states worth looking at. Each case checks what
// it shows; with BREVICOR_GRAB_DIR set it also leaves the picture there.

#include "PhaseTrackerPageFixture.h"
#include "phasepage/PhaseTrackerPage.h"

#include <QDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

class PageGrabTest : public PhaseTrackerPageTest
{
protected:
    void grab(const QString &name)
    {
        const QImage image = main->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString folder = qEnvironmentVariable("BREVICOR_GRAB_DIR");
        if (!folder.isEmpty()) {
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
    movePointerTo(main->phaseTrackerPage()->controls().PhaseTrackerNext, {35, 25});
    grab(QStringLiteral("pt-stunned-knocked-out"));
}

TEST_F(PageGrabTest, GroupTitlesAndAFieldOpen)
{
    load({header(QStringLiteral("Heroes")), character(QStringLiteral("Ace"), 23, 12, 30, QStringLiteral("Fast")),
          character(QStringLiteral("Bolt"), 18, 4), spacer(), header(QStringLiteral("Villains")),
          character(QStringLiteral("Cog"), 18, 12, 30, QStringLiteral("Slow\nand steady"))});
    clickCharacter(5);
    typeStat(3, QStringLiteral("-12"));
    grab(QStringLiteral("pt-headers-field-open"));
    EXPECT_TRUE(main->phaseTrackerPage()->controls().PTEditField[3]->isVisible());
}

TEST_F(PageGrabTest, TheClockBeingSet)
{
    loadFour();
    typeClock(1, QStringLiteral("7"));
    grab(QStringLiteral("pt-segment-field-open"));
    EXPECT_TRUE(main->phaseTrackerPage()->controls().PTPhaseEdit[1]->isVisible());
}
