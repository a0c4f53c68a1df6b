/*
 * Tests PictureButton's mouse, hover and sizing behaviour inside a real, shown window.
 * ButtonWindow places the button at (20, 20), sized 71 x 55, with a black picture and a red hover
 * picture, and puts a label beside it. Mouse events go to the window handle in window coordinates.
 * shownColor grabs the button and reads its centre pixel, so a test can tell which picture is
 * drawn.
 */
#include "widgets/PictureButton.h"

#include "ControlsTestSupport.h"

#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace brevicor {
namespace {

using test::movePointerTo;

// Solid-colour pixmap; the default size matches the button's geometry, so the fill covers the
// whole button.
QPixmap filled(QColor color, QSize size = QSize(71, 55))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

QColor shownColor(PictureButton *button)
{
    // Reads the centre pixel, (35, 27) for a 71 x 55 button, which the solid fill colours just
    // like every other pixel.
    return QColor(button->grab().toImage().pixel(button->width() / 2, button->height() / 2));
}

// A window with one button and, beside it, another control.
struct ButtonWindow
{
    QWidget window;
    // Members initialise in declaration order, so window exists before the button and label take
    // it as parent.
    PictureButton *button = new PictureButton(3, &window);
    QLabel *neighbour = new QLabel(QStringLiteral("beside"), &window);

    ButtonWindow()
    {
        window.resize(300, 200);
        button->setGeometry(20, 20, 71, 55);
        neighbour->setGeometry(150, 20, 100, 55);
        // The second picture is the hover picture, as the hover tests show.
        button->setPictures(filled(Qt::black), filled(Qt::red));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(PictureButton, ReleaseActsWhereverThePointerIsLetGo)
{
    struct Case
    {
        const char *where;
        QPoint releaseInWindow;
    };
    const Case cases[] = {
        {"on the button", QPoint(40, 40)},
        {"on the control beside it", QPoint(180, 40)},
        {"on the bare window", QPoint(150, 150)},
    };
    for (const Case &c : cases) {
        ButtonWindow w;
        QSignalSpy downs(w.button, &PictureButton::mouseDown);
        QSignalSpy ups(w.button, &PictureButton::mouseUp);
        // (40, 40) in the window is (20, 20) on the button.
        QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, c.releaseInWindow);
        EXPECT_EQ(downs.count(), 1) << c.where;
        ASSERT_EQ(ups.count(), 1) << c.where;
        // mouseUp carries the release point in button coordinates, even outside the button; a
        // release at (180, 40) gives (160, 20).
        EXPECT_EQ(ups.at(0).at(0).toPoint(), c.releaseInWindow - QPoint(20, 20)) << c.where;
    }
}

TEST(PictureButton, ReleaseWithoutAPressHereDoesNothing)
{
    ButtonWindow w;
    QSignalSpy ups(w.button, &PictureButton::mouseUp);
    // The press lands on the label, so a release over the button is not the button's.
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(180, 40));
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(ups.count(), 0);
}

TEST(PictureButton, OnlyTheLeftButtonPresses)
{
    ButtonWindow w;
    QSignalSpy downs(w.button, &PictureButton::mouseDown);
    QSignalSpy ups(w.button, &PictureButton::mouseUp);
    QTest::mouseClick(w.window.windowHandle(), Qt::RightButton, {}, QPoint(40, 40));
    QTest::mouseClick(w.window.windowHandle(), Qt::MiddleButton, {}, QPoint(40, 40));
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(ups.count(), 0);
}

TEST(PictureButton, DisabledButtonDoesNotAct)
{
    ButtonWindow w;
    w.button->setEnabled(false);
    QSignalSpy ups(w.button, &PictureButton::mouseUp);
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(ups.count(), 0);
}

TEST(PictureButton, HoverPictureShowsOnlyWhileThePointerIsOver)
{
    ButtonWindow w;
    QSignalSpy enters(w.button, &PictureButton::mouseEnter);
    QSignalSpy exits(w.button, &PictureButton::mouseExit);
    EXPECT_EQ(shownColor(w.button), QColor(Qt::black));

    movePointerTo(w.button, QPoint(30, 30));
    EXPECT_TRUE(w.button->isUnderPointer());
    // The hover picture is drawn while the pointer is over the button.
    EXPECT_EQ(shownColor(w.button), QColor(Qt::red));
    EXPECT_EQ(enters.count(), 1);

    movePointerTo(w.neighbour, QPoint(10, 10));
    // Moving onto the label brings back the rest picture and emits one exit.
    EXPECT_EQ(shownColor(w.button), QColor(Qt::black));
    EXPECT_EQ(exits.count(), 1);
}

TEST(PictureButton, WithoutAHoverPictureThePictureStays)
{
    ButtonWindow w;
    // A null hover picture leaves the rest picture showing under the pointer.
    w.button->setHoverPicture(QPixmap());
    movePointerTo(w.button, QPoint(30, 30));
    EXPECT_EQ(shownColor(w.button), QColor(Qt::black));
}

TEST(PictureButton, IconGivesRestAndHoverForms)
{
    ButtonWindow w;
    QIcon icon;
    icon.addPixmap(filled(Qt::blue), QIcon::Normal);
    icon.addPixmap(filled(Qt::green), QIcon::Active);
    // The Normal pixmap becomes the rest picture and the Active pixmap the hover picture.
    w.button->setIcon(icon);
    EXPECT_EQ(shownColor(w.button), QColor(Qt::blue));
    movePointerTo(w.button, QPoint(30, 30));
    EXPECT_TRUE(w.button->isUnderPointer());
    EXPECT_FALSE(w.button->hoverPicture().isNull());
    EXPECT_EQ(shownColor(w.button), QColor(Qt::green));
}

TEST(PictureButton, KeepsItsIndexAndSizesToItsPicture)
{
    // No parent and never shown; only the index and the size hint are checked.
    PictureButton button(4, nullptr);
    button.setPicture(filled(Qt::black, QSize(25, 65)));
    EXPECT_EQ(button.index(), 4);
    // The size hint follows the picture's size, 25 x 65 here.
    EXPECT_EQ(button.sizeHint(), QSize(25, 65));
    // A default-constructed button has index -1.
    EXPECT_EQ(PictureButton().index(), -1);
}

} // namespace
} // namespace brevicor
