#include "MainWindowFixture.h"

#include "core/PreferencesFile.h"
#include "shell/SplashWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace brevicor;

TEST_F(MainWindowTest, APressOnTheSplashBringsUpTheMainWindowOnce)
{
    // A short delay the test can outlast: the timer, were it still running,
    // would have brought up the window a second time by the end.
    globalModule().ticks.splashDelayMs = 20;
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
    // The logo is let go as the splash hands over.
    EXPECT_TRUE(splash->Canvas1->pixmap().isNull());
    // The timer cannot fire after the press: were it to, it would bring the
    // hidden window up again.
    main->hide();
    QTest::qWait(5 * globalModule().ticks.splashDelayMs);
    EXPECT_EQ(Main::existing(), main);
    EXPECT_FALSE(main->isVisible());
    QTRY_VERIFY(!SplashWindow::existing());
}

TEST_F(MainWindowTest, TheSplashCloseBoxBringsUpTheMainWindowAsAPressDoes)
{
    globalModule().ticks.splashDelayMs = 20;
    SplashWindow *splash = SplashWindow::instance();
    splash->show();
    EXPECT_TRUE(splash->close());
    ASSERT_TRUE(Main::existing());
    Main *main = Main::existing();
    EXPECT_TRUE(main->isVisible());
    main->hide();
    QTest::qWait(5 * globalModule().ticks.splashDelayMs);
    EXPECT_FALSE(main->isVisible());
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

namespace {

// The main window once made, started up or not.
QWidget *madeMainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("Main"))
            return window;
    return nullptr;
}

} // namespace

TEST_F(MainWindowTest, TheMainWindowIsMadeBehindTheSplashAndStartsUpOnlyAtThePress)
{
    globalModule().ticks.splashDelayMs = 60000;
    const QString preferences =
        QDir(globalModule().paths.preferencesDir()).filePath(PreferencesFile::FileName);
    SplashWindow *splash = SplashWindow::instance();
    splash->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    QTRY_VERIFY(madeMainWindow());
    QWidget *made = madeMainWindow();
    // Made, but nothing read, written or shown: messages wait for the press.
    EXPECT_FALSE(Main::existing());
    EXPECT_FALSE(made->isVisible());
    EXPECT_FALSE(QFile::exists(preferences));

    QTest::mouseClick(static_cast<QWidget *>(splash->Canvas1), Qt::LeftButton);
    EXPECT_EQ(Main::existing(), made);
    EXPECT_TRUE(made->isVisible());
    EXPECT_TRUE(QFile::exists(preferences));
    QTRY_VERIFY(!SplashWindow::existing());
}
