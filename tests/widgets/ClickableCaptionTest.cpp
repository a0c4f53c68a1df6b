/*
 * Tests ClickableCaption's hover colour, enter and exit signals and press and release signals in a
 * shown window. The window holds the caption and a spare widget that the pointer can move to.
 * Colour is judged by counting dark or reddish pixels in a grab of the caption.
 */
#include "widgets/ClickableCaption.h"

#include "ControlsTestSupport.h"
#include "widgets/SystemFont.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace brevicor {
namespace {

using test::countPixels;
using test::isDark;
using test::isReddish;
using test::movePointerTo;

// The window owns both children, and the spare widget lies clear of the caption, so moving the
// pointer onto it makes the pointer leave the caption.
struct CaptionWindow
{
    QWidget window;
    ClickableCaption *caption = new ClickableCaption(2, &window);
    QWidget *elsewhere = new QWidget(&window);

    CaptionWindow()
    {
        window.resize(400, 200);
        caption->setGeometry(20, 20, 160, 40);
        caption->setText(QStringLiteral("Phase Tracker"));
        caption->setFont(systemFont(24, true));
        caption->setAlignment(Qt::AlignCenter);
        elsewhere->setGeometry(250, 20, 100, 100);
        window.show();
        // Grabs and pointer moves need the window exposed first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(ClickableCaption, HoverColourShowsOnlyWhileThePointerIsOver)
{
    CaptionWindow w;
    w.caption->setHoverTextColor(Qt::red);
    EXPECT_GT(countPixels(w.caption, isDark), 20);
    EXPECT_EQ(countPixels(w.caption, isReddish), 0);

    // (80, 20) is the centre of the 160 x 40 caption, so the pointer is over the caption.
    movePointerTo(w.caption, QPoint(80, 20));
    EXPECT_GT(countPixels(w.caption, isReddish), 20);
    EXPECT_EQ(countPixels(w.caption, isDark), 0);

    movePointerTo(w.elsewhere, QPoint(10, 10));
    EXPECT_EQ(countPixels(w.caption, isReddish), 0);
    EXPECT_GT(countPixels(w.caption, isDark), 20);
}

TEST(ClickableCaption, WithoutAHoverColourTheTextKeepsItsColour)
{
    CaptionWindow w;
    QSignalSpy enters(w.caption, &ClickableCaption::mouseEnter);
    QSignalSpy exits(w.caption, &ClickableCaption::mouseExit);
    // With no hover colour set, entering still emits mouseEnter once, but the text stays dark.
    movePointerTo(w.caption, QPoint(80, 20));
    EXPECT_EQ(enters.count(), 1);
    EXPECT_EQ(countPixels(w.caption, isReddish), 0);
    // A handler may still colour the caption, as the button strip does.
    w.caption->setTextColor(Qt::red);
    EXPECT_GT(countPixels(w.caption, isReddish), 20);
    movePointerTo(w.elsewhere, QPoint(10, 10));
    EXPECT_EQ(exits.count(), 1);
}

TEST(ClickableCaption, ReleaseActsWhereverThePointerIsLetGo)
{
    CaptionWindow w;
    QSignalSpy downs(w.caption, &ClickableCaption::mouseDown);
    QSignalSpy ups(w.caption, &ClickableCaption::mouseUp);
    // Window point (60, 30) lies inside the caption, which spans 20 to 180 across and 20 to 60
    // down.
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(60, 30));
    QTest::mouseMove(w.window.windowHandle(), QPoint(300, 60));
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(300, 60));
    EXPECT_EQ(downs.count(), 1);
    ASSERT_EQ(ups.count(), 1);
    // The release point is reported in the caption's coordinates even though it lies outside the
    // caption: (300, 60) less the caption's origin (20, 20) is (280, 40).
    EXPECT_EQ(ups.at(0).at(0).toPoint(), QPoint(280, 40));
    // The index stays the 2 given at construction.
    EXPECT_EQ(w.caption->index(), 2);
}

TEST(ClickableCaption, RightButtonDoesNotAct)
{
    CaptionWindow w;
    QSignalSpy ups(w.caption, &ClickableCaption::mouseUp);
    // A whole right click, press and release together, emits no mouseUp.
    QTest::mouseClick(w.window.windowHandle(), Qt::RightButton, {}, QPoint(60, 30));
    EXPECT_EQ(ups.count(), 0);
}

} // namespace
} // namespace brevicor
