#include "widgets/MenuBarStyle.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace brevicor {
namespace {

// Where the arrow has ink: the bounding box of its opaque pixels.
QRect inkOf(const QIcon &icon)
{
    const QImage image = icon.pixmap(QSize(16, 16), 1.0).toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(MenuBarStyle, IsTheProgramsStyle)
{
    EXPECT_NE(qobject_cast<MenuBarStyle *>(QApplication::style()), nullptr);
}

// The drawn arrow stands where Qt's file would: ">>" across a horizontal bar,
// pointing down for a vertical one, in both densities.
TEST(MenuBarStyle, DrawsTheOverflowArrowInEachDirection)
{
    const QIcon across = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon down = QApplication::style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
    ASSERT_FALSE(across.isNull());
    ASSERT_FALSE(down.isNull());
    EXPECT_EQ(across.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));

    const QRect wide = inkOf(across);
    const QRect tall = inkOf(down);
    ASSERT_FALSE(wide.isEmpty());
    ASSERT_FALSE(tall.isEmpty());
    EXPECT_GT(wide.width(), 6);
    // Turned a quarter: the one's width is the other's height.
    EXPECT_EQ(tall.width(), wide.height());
    EXPECT_EQ(tall.height(), wide.width());
}

TEST(MenuBarStyle, LeavesEveryOtherIconToThePlatform)
{
    for (QStyle::StandardPixmap icon : {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        const QIcon ours = QApplication::style()->standardIcon(icon);
        const auto *style = qobject_cast<MenuBarStyle *>(QApplication::style());
        ASSERT_NE(style, nullptr);
        const QIcon platforms = style->baseStyle()->standardIcon(icon);
        EXPECT_EQ(ours.isNull(), platforms.isNull());
        if (!ours.isNull()) {
            EXPECT_EQ(ours.pixmap(32).toImage(), platforms.pixmap(32).toImage());
        }
    }
}

// A menu bar too narrow for its menus shows the drawn arrow on its overflow
// button.
TEST(MenuBarStyle, ANarrowMenuBarShowsTheDrawnArrow)
{
    QMenuBar bar;
    for (const char *title : {"File", "Edit", "Controls", "Windows", "Help"})
        bar.addMenu(QString::fromLatin1(title));
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    QApplication::processEvents();
    QToolButton *overflow = bar.findChild<QToolButton *>();
    ASSERT_NE(overflow, nullptr);
    EXPECT_TRUE(overflow->isVisible());
    EXPECT_EQ(overflow->icon().pixmap(16).toImage(),
              QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
}

} // namespace
} // namespace brevicor
