/*
 * Checks that placeInWindow puts a control at window coordinates whatever container holds it, by
 * mapping the placed label back to the window after it is shown. A parameterised suite builds each
 * container kind at its own offset inside one window; other tests cover placement before showing,
 * a later move by code, the pixel-sized system font and a null control.
 */
#include "widgets/Placement.h"

#include "ControlsTestSupport.h"
#include "widgets/SystemFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace brevicor {
namespace {

// Builds a container inside the window and returns it.
using ContainerMaker = std::function<QWidget *(QWidget *window)>;

// One container kind: container names the case in failure messages, and make builds it inside the
// window and returns the widget the control goes into.
struct PlacementCase
{
    const char *container;
    ContainerMaker make;
};

QWidget *groupBox(QWidget *window)
{
    auto *box = new QGroupBox(QStringLiteral("Group"), window);
    box->setGeometry(100, 50, 300, 200);
    return box;
}

QWidget *groupInGroup(QWidget *window)
{
    // The outer box at 100,50 and the inner at 20,30 put the inner origin at window 120,80, so
    // window 150,120 is 30,40 inside it.
    auto *inner = new QGroupBox(QStringLiteral("Inner"), groupBox(window));
    inner->setGeometry(20, 30, 200, 150);
    return inner;
}

QWidget *stackedPage(QWidget *window)
{
    auto *panel = new QStackedWidget(window);
    panel->setGeometry(14, 14, 606, 390);
    auto *page = new QWidget;
    // A blank page goes first so the page under test is not the panel's default one and has to be
    // made current.
    panel->addWidget(new QWidget);
    panel->addWidget(page);
    panel->setCurrentWidget(page);
    return page;
}

QWidget *framedStackedPage(QWidget *window)
{
    // The cast holds because addWidget made the panel the page's parent; the three-pixel frame
    // moves the page inward from the panel's corner.
    auto *panel = static_cast<QStackedWidget *>(stackedPage(window)->parentWidget());
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(3);
    return panel->currentWidget();
}

QWidget *tabPage(QWidget *window)
{
    auto *tabs = new QTabWidget(window);
    tabs->setGeometry(30, 40, 500, 300);
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("Names"));
    return page;
}

class PlacementTest : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(PlacementTest, ControlLandsAtItsWindowCoordinates)
{
    QWidget window;
    window.resize(640, 525);
    QWidget *container = GetParam().make(&window);
    auto *control = new QLabel(QStringLiteral("x"), container);
    placeInWindow(control, 150, 120, 80, 22);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(control->mapTo(&window, QPoint(0, 0)), QPoint(150, 120)) << GetParam().container;
    EXPECT_EQ(control->size(), QSize(80, 22)) << GetParam().container;
}

TEST_P(PlacementTest, CodeThatMovesThePlacedControlTakesItOver)
{
    QWidget window;
    window.resize(640, 525);
    QWidget *container = GetParam().make(&window);
    auto *control = new QLabel(QStringLiteral("x"), container);
    placeInWindow(control, 150, 120, 80, 22);
    // The control is moved by code before the window is shown; the placement must not put it back
    // when the window first appears.
    control->setGeometry(5, 6, 40, 10);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(control->geometry(), QRect(5, 6, 40, 10)) << GetParam().container;
}

INSTANTIATE_TEST_SUITE_P(Containers, PlacementTest,
                         testing::Values(PlacementCase{"window", [](QWidget *w) { return w; }},
                                         PlacementCase{"group box", groupBox},
                                         PlacementCase{"group box in a group box", groupInGroup},
                                         PlacementCase{"page panel page", stackedPage},
                                         PlacementCase{"framed page panel page", framedStackedPage},
                                         PlacementCase{"tab panel page", tabPage}));

TEST(Placement, ControlInAGroupBoxIsPlacedBeforeTheWindowIsShown)
{
    QWidget window;
    QWidget *box = groupBox(&window);
    auto *control = new QLabel(box);
    placeInWindow(control, QRect(110, 70, 30, 20));
    // The box is at 100,50 in the window, so window 110,70 becomes 10,20 inside it, even with no
    // window shown yet.
    EXPECT_EQ(control->geometry(), QRect(10, 20, 30, 20));
}

TEST(Placement, SystemFontSizeIsInPixels)
{
    // The layouts were drawn at 72 dots per inch: "System 14" is 14 pixels.
    const QFont font = systemFont(14, true);
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(systemFont(9).bold());
}

TEST(Placement, NoControlIsNoCrash)
{
    EXPECT_NO_THROW(placeInWindow(nullptr, 1, 2, 3, 4));
    EXPECT_NO_THROW(placeInWindow(nullptr, QRect(1, 2, 3, 4)));
}

} // namespace
} // namespace brevicor
