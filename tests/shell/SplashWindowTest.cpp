#include "MainWindowFixture.h"

#include "shell/SplashWindow.h"

#include <QLabel>
#include <QTest>

using namespace brevicor;

TEST_F(MainWindowTest, APressOnTheSplashBringsUpTheMainWindowOnce)
{
    SplashWindow *splash = SplashWindow::instance();
    splash->show();
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("Splash Screen"));
    EXPECT_EQ(splash->size(), QSize(500, 547));
    EXPECT_FALSE(Main::existing());
    QTest::mouseClick(static_cast<QWidget *>(splash->Canvas1), Qt::LeftButton);
    ASSERT_TRUE(Main::existing());
    Main *main = Main::existing();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(splash->isVisible());
    // The timer cannot fire after the press.
    QTest::qWait(50);
    EXPECT_EQ(Main::existing(), main);
    QTRY_VERIFY(!SplashWindow::existing());
}

TEST_F(MainWindowTest, WithoutAPressTheTimerBringsUpTheMainWindow)
{
    globalModule().ticks.splashDelayMs = 20;
    SplashWindow *splash = SplashWindow::instance();
    splash->show();
    EXPECT_FALSE(Main::existing());
    QTRY_VERIFY_WITH_TIMEOUT(Main::existing() && Main::existing()->isVisible(), 2000);
}

class SplashNoData : public MainWindowTest
{
protected:
    SplashNoData() { data = test::TempAppFolder::Data::Missing; }
};

TEST_F(SplashNoData, TheSplashIsGoneWhenStartUpFails)
{
    scripted().acceptMessageBox();
    SplashWindow *splash = SplashWindow::instance();
    splash->show();
    QTest::mouseClick(splash, Qt::LeftButton);
    ASSERT_TRUE(Main::existing());
    EXPECT_FALSE(Main::existing()->isVisible());
    EXPECT_FALSE(splash->isVisible());
}
