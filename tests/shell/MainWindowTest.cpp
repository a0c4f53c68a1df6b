/*
 * Starts the main window through Main::instance() in a fresh program folder for each case and
 * checks how start-up behaves: the failure with no data files, the preferences and window-position
 * files it writes, the shared objects it makes, the page it restores and where it places the
 * window. Cases that need particular preferences write them first, either by saving a
 * PreferencesFile or by writing raw bytes, because start-up reads them during that first
 * instance() call. Scripted prompts answer the message boxes and record their text. Later cases
 * drive navigation through the strip buttons, the captions and the View menu, then check the fixed
 * window size, the strip's geometry, the About and Welcome pages, and that a move is stored.
 */
#include "MainWindowFixture.h"

#include "core/PreferencesFile.h"
#include "core/WindowPositions.h"
#include "phase/Phases.h"
#include "phasepage/PhaseTrackerPage.h"
#include "shell/MainMenuStrip.h"
#include "support/FileBytes.h"
#include "widgets/MenuItem.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

using namespace brevicor;

namespace {

// The exact text expected when start-up finds no data files.
const char *const failureMessage =
    "Brevicor has encountered File Import error\n\nBrevicor will quit now.\n"
    "Please make sure that the Data Files Folder is in the same folder as Brevicor or change the path in the "
    "Preferences.";

// The exact text expected when the preferences file carries a version other than the program's.
const char *const olderVersionMessage =
    "Your preferences are for an earlier version of Brevicor.\n\nReverting to default settings.";

// The preferences file start-up reads and writes, inside the preferences folder.
QString prefsFile()
{
    return QDir(globalModule().paths.preferencesDir()).filePath(QStringLiteral("Brevicor Preferences 2.22"));
}

// The window-positions file; its first line holds the main window's place as "x:y".
QString windowsFile()
{
    return QDir(globalModule().paths.preferencesDir()).filePath(QStringLiteral("BrevicorWindows"));
}

// A preferences file of another version: start-up shows its message.
void writeOlderPreferences()
{
    // The temporary program folder may not have a preferences folder yet, and writeRaw needs one
    // to write into.
    ASSERT_TRUE(QDir().mkpath(globalModule().paths.preferencesDir()));
    // The first line names a version other than the program's own, which is what makes start-up
    // show olderVersionMessage in the cases that call this.
    test::writeRaw(prefsFile(), "2.21\ntrue||true||9||true||Data Files||15");
}

// The main window's place on the main screen when nothing else is known.
QPoint defaultMainPosition()
{
    // Centres a 640 by 525 window. On a 1920 by 1080 screen with its top at 0 this gives (640,
    // 277). Only y is offset by the screen's top.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QPoint((screen.width() - 640) / 2, screen.top() + (screen.height() - 525) / 2);
}

} // namespace

class MainWindowNoData : public MainWindowTest
{
protected:
    // Set in the constructor, before SetUp runs, so the TempAppFolder is made without data files.
    MainWindowNoData() { data = test::TempAppFolder::Data::Missing; }
};

TEST_F(MainWindowNoData, StartUpWithoutDataFilesShowsTheMessageAndQuitsWritingNothing)
{
    // Queued before instance() because the failure message comes up during start-up itself.
    scripted().acceptMessageBox();
    Main *main = Main::instance();
    EXPECT_EQ(scripted().messages(), QStringList{QString::fromLatin1(failureMessage)});
    EXPECT_TRUE(main->quitRequested());
    EXPECT_TRUE(main->startupFailed());
    // No preferences or positions file and no phase engine: the quit comes before anything is
    // written or built.
    EXPECT_FALSE(QFile::exists(prefsFile()));
    EXPECT_FALSE(QFile::exists(windowsFile()));
    EXPECT_FALSE(globalModule().PT);
}

TEST_F(MainWindowTest, FirstStartWritesBothFilesCentredOnTheWelcomePage)
{
    Main *main = Main::instance();
    EXPECT_FALSE(main->quitRequested());
    EXPECT_TRUE(QFile::exists(prefsFile()));
    EXPECT_TRUE(QFile::exists(windowsFile()));
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Only x is checked against the centring formula here; the height is checked through
    // contentHeight.
    EXPECT_EQ(main->pos().x(), (screenWidth - 640) / 2);
    EXPECT_EQ(main->contentHeight(), 525);
    EXPECT_EQ(main->content()->width(), 640);
    EXPECT_EQ(main->page(), Main::PageWelcome);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Brevicor v2.22"));
}

TEST_F(MainWindowTest, StartUpMakesTheSharedObjectsAndPageFlags)
{
    // Both flags the other way round from their defaults, so that only
    // reading them can give these values.
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    globalModule().prefHitLocationDefault = true;
    globalModule().prefOverwriteDefault = false;
    ASSERT_TRUE(prefs.SavePreferences(Main::PageWelcome));
    globalModule().prefHitLocationDefault = false;
    globalModule().prefOverwriteDefault = true;
    Main *main = Main::instance();
    const GlobalState &g = globalModule();
    // An ASSERT, so a missing object stops the case before PT is dereferenced below.
    ASSERT_TRUE(g.DieRoll && g.Roll && g.Name && g.PT && g.Idea);
    EXPECT_EQ(g.PT->CurrentPhase, 12);
    EXPECT_EQ(g.PT->CurrentTurn, 0);
    EXPECT_EQ(g.SpeedChart[4], QStringLiteral("x:x:o:x:x:o:x:x:o:x:x:o"));
    EXPECT_TRUE(main->DiceOutputSettings);
    EXPECT_FALSE(main->InspirationCheck);
    EXPECT_TRUE(main->DiceHitLocation);
    EXPECT_EQ(main->Files.SaveFileLocation(FileKindDataFolder), QDir::cleanPath(folder->dataDir()));
    EXPECT_EQ(main->phaseTrackerPage()->PTListIndex, 0);
    EXPECT_EQ(main->GMRow, 0);
    EXPECT_EQ(main->phaseTrackerPage()->PTDoubleClick, -1);
}

TEST_F(MainWindowTest, TheAccessorBuildsOneWindowAndStartsUpOnce)
{
    Main *first = Main::instance();
    // The engine is kept so the second instance() call can be shown not to start up again and
    // replace it.
    Phases *engine = globalModule().PT.get();
    Main *second = Main::instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(globalModule().PT.get(), engine);
}

TEST_F(MainWindowTest, OpenToLastLocationRestoresTheStoredPage)
{
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    ASSERT_TRUE(globalModule().prefOpenToLastLocation);
    // The default preferences already open to the last location, as the ASSERT above checks, so
    // the saved page is the only thing that differs from the Welcome page.
    ASSERT_TRUE(prefs.SavePreferences(Main::PageDiceRoller));
    Main *main = Main::instance();
    EXPECT_EQ(main->page(), Main::PageDiceRoller);
}

TEST_F(MainWindowTest, WithoutOpenToLastLocationTheWelcomePageShows)
{
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    globalModule().prefOpenToLastLocation = false;
    ASSERT_TRUE(prefs.SavePreferences(Main::PageDiceRoller));
    EXPECT_EQ(Main::instance()->page(), Main::PageWelcome);
}

TEST_F(MainWindowTest, WithoutMenuGraphicsTheWindowStartsWithoutTheStrip)
{
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    globalModule().prefDisplayMenuGraphics = false;
    ASSERT_TRUE(prefs.SavePreferences(Main::PageWelcome));
    // 420 is 525 less the 105 pixels of the button strip.
    EXPECT_EQ(Main::instance()->contentHeight(), 420);
}

TEST_F(MainWindowTest, StoredWindowPositionPlacesTheWindow)
{
    ASSERT_TRUE(QDir().mkpath(globalModule().paths.preferencesDir()));
    // The y value has a fraction and is still placed at 81; the two lines after the first are left
    // as they are.
    test::writeRaw(windowsFile(), "37:81.9\n700:81\n300:81\n");
    EXPECT_EQ(Main::instance()->pos(), QPoint(37, 81));
}

class UnreachablePosition : public MainWindowTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(UnreachablePosition, PlacesTheWindowWhereItStartsFirstAndKeepsThatPlace)
{
    ASSERT_TRUE(QDir().mkpath(globalModule().paths.preferencesDir()));
    // Only the first line varies. Each parameter puts the window off every screen.
    test::writeRaw(windowsFile(), QByteArray(GetParam()) + "\n700:81\n300:81\n");
    Main *main = Main::instance();
    // Before the window is shown, an unreachable place already falls back to the centred default.
    EXPECT_EQ(main->pos(), defaultMainPosition());
    main->show();
    QCoreApplication::processEvents();
    const QPoint place = defaultMainPosition();
    const QByteArray firstLine = QStringLiteral("%1:%2").arg(place.x()).arg(place.y()).toLatin1();
    // Once the window is shown, the first line is rewritten with the default place and the other
    // lines are kept byte for byte.
    EXPECT_EQ(test::contents(windowsFile()), firstLine + "\n700:81\n300:81\n");
}

INSTANTIATE_TEST_SUITE_P(OffEveryScreen, UnreachablePosition,
                         testing::Values("-5000:-5000", "99999:99999", "20:-400", "-630:100"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             // The case index is used as the name because the parameter strings
                             // hold characters that gtest does not allow in test names.
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(MainWindowTest, DictionariesAppearAtTheFirstTickAndAreNotReplaced)
{
    Main *main = Main::instance();
    GlobalState &g = globalModule();
    // Right after instance() none of the dictionaries exist; the first refresh tick makes them.
    EXPECT_FALSE(g.LIST || g.TEXTHOLDER || g.PHASEMODIFIERS || g.TIMEDREMINDERS);
    EXPECT_FALSE(main->RefreshNow);
    // Waits up to two seconds for the first tick.
    QTRY_VERIFY_WITH_TIMEOUT(main->RefreshNow, 2000);
    ASSERT_TRUE(g.LIST && g.TEXTHOLDER && g.PHASEMODIFIERS && g.TIMEDREMINDERS);
    EXPECT_TRUE(g.LIST->isEmpty() && g.TEXTHOLDER->isEmpty() && g.PHASEMODIFIERS->isEmpty() &&
                g.TIMEDREMINDERS->isEmpty());
    EXPECT_TRUE(g.PT->MovementHolder);
    // One entry is inserted and the pointer kept, to show that a later refresh neither replaces
    // nor clears the dictionary.
    g.PHASEMODIFIERS->insert(QStringLiteral("k"), QStringLiteral("Moved:"));
    auto *held = g.PHASEMODIFIERS.get();
    main->RefreshMain_Action();
    EXPECT_EQ(g.PHASEMODIFIERS.get(), held);
    EXPECT_EQ(g.PHASEMODIFIERS->count(), 1);
}

TEST_F(MainWindowTest, AMissingDataPathInThePreferencesStillStartsUp)
{
    // A renamed folder or an unplugged drive: the pages show empty and the
    // user puts the path right in Preferences.
    const QString missing = folder->path(QStringLiteral("Unplugged Drive/Campaign"));
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    globalModule().prefPathToDataFiles = missing;
    ASSERT_TRUE(prefs.SavePreferences(Main::PageWelcome));
    Main *main = Main::instance();
    // No prompt is asked: a missing data path is not treated as a start-up error.
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_FALSE(main->quitRequested());
    EXPECT_FALSE(main->startupFailed());
    EXPECT_TRUE(globalModule().PT);
    EXPECT_EQ(main->Files.SaveFileLocation(FileKindDataFolder), missing);
    // Per-kind locations are built under the data path even when that path does not exist; for the
    // phase tracker control, "/Control Panel/Phase Tracker" is appended.
    EXPECT_EQ(main->Files.SaveFileLocation(FileKindPhaseTrackerControl), missing + "/Control Panel/Phase Tracker");
    EXPECT_EQ(main->Files.SaveFileName(FileKindDiceRolls), QStringLiteral("Dice Rolls"));
}

TEST_F(MainWindowTest, AMessageDuringStartUpLeavesTheFirstTickItsPhaseEngine)
{
    // The message box runs an event loop while it is up, as a modal box does.
    writeOlderPreferences();
    // With a 1 ms refresh period and a 30 ms modal loop, the refresh timer fires while the
    // older-version message is up, before start-up has gone on to finish.
    globalModule().ticks.refreshPeriodMs = 1;
    scripted().setModalEventLoopMs(30);
    scripted().acceptMessageBox();
    Main *main = Main::instance();
    EXPECT_EQ(scripted().messages(), QStringList{QString::fromLatin1(olderVersionMessage)});
    // The tick that fired during the message must still leave the phase engine with its
    // MovementHolder and leave the modifiers dictionary in place.
    QTRY_VERIFY_WITH_TIMEOUT(main->RefreshNow, 2000);
    ASSERT_TRUE(globalModule().PT);
    EXPECT_TRUE(globalModule().PT->MovementHolder);
    EXPECT_TRUE(globalModule().PHASEMODIFIERS);
}

TEST_F(MainWindowTest, AnErrorOtherThanANilObjectInStartUpShowsTheNoticeAndQuits)
{
    writeOlderPreferences();
    const QByteArray before = test::contents(prefsFile());
    // Two messages are expected: the one the older preferences bring and the failure notice the
    // scripted error causes.
    scripted().throwError(QStringLiteral("the dialog failed")).acceptMessageBox();
    Main *main = Main::instance();
    ASSERT_EQ(scripted().messages().size(), 2);
    // Only the start of the notice and its "Error Encountered: -" part are checked, not its full
    // wording.
    EXPECT_TRUE(scripted().messages().at(1).startsWith(QStringLiteral("Brevicor has encountered ")));
    EXPECT_TRUE(scripted().messages().at(1).contains(QStringLiteral("Error Encountered: -")));
    EXPECT_TRUE(main->quitRequested());
    EXPECT_TRUE(main->startupFailed());
    EXPECT_FALSE(main->isVisible());
    // The preferences were never read, so the quit leaves the user's file alone.
    EXPECT_EQ(test::contents(prefsFile()), before);
}

struct NavigationCase
{
    // "button" and "caption" pick those routes; any other value goes through the View menu.
    const char *route;
    int index;
    int page;
};

class Navigation : public MainWindowTest, public testing::WithParamInterface<NavigationCase>
{
};

TEST_P(Navigation, RouteSelectsItsPage)
{
    const NavigationCase c = GetParam();
    Main *main = Main::instance();
    // Starts on About so that every route's target page is a change.
    main->setPage(Main::PageAbout);
    const QString route = QString::fromLatin1(c.route);
    if (route == QLatin1String("button")) {
        // The release acts wherever it happens, even outside the button.
        QWidget *button = main->MenuButton[c.index];
        // Pressed inside the button and released far outside it, at (300, -200).
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, -200));
    } else if (route == QLatin1String("caption")) {
        QWidget *caption = main->MenuText[c.index];
        QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        // View menu items 0 to 4 stand for pages 0 to 4, as the instantiation pairs them.
        MenuItem *item = Menu::instance().item(QStringLiteral("ViewMenu"), c.index);
        ASSERT_TRUE(item);
        Menu::instance().dispatch(item);
    }
    EXPECT_EQ(main->page(), c.page);
    // Navigating leaves all five strip buttons and their captions enabled.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(main->MenuButton[i]->isEnabled() && main->MenuText[i]->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(StripAndViewMenu, Navigation,
                         testing::Values(NavigationCase{"button", 0, 0}, NavigationCase{"button", 1, 1},
                                         NavigationCase{"button", 2, 2}, NavigationCase{"button", 3, 3},
                                         NavigationCase{"button", 4, 4}, NavigationCase{"caption", 0, 0},
                                         NavigationCase{"caption", 2, 2}, NavigationCase{"caption", 4, 4},
                                         NavigationCase{"view", 0, 0}, NavigationCase{"view", 1, 1},
                                         NavigationCase{"view", 2, 2}, NavigationCase{"view", 3, 3},
                                         NavigationCase{"view", 4, 4}),
                         [](const testing::TestParamInfo<NavigationCase> &info) {
                             // Route and index make the name, for example "caption2".
                             return std::string(info.param.route) + std::to_string(info.param.index);
                         });

TEST_F(MainWindowTest, ButtonMenuTogglesTheHeight)
{
    Main *main = Main::instance();
    // Item 5 of the View menu is the button-strip toggle.
    MenuItem *toggle = Menu::instance().item(QStringLiteral("ViewMenu"), 5);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(main->contentHeight(), 525);
    Menu::instance().dispatch(toggle);
    EXPECT_EQ(main->contentHeight(), 420);
    EXPECT_EQ(main->page(), Main::PageWelcome);
    Menu::instance().dispatch(toggle);
    EXPECT_EQ(main->contentHeight(), 525);
    // Any height other than 525 goes back to 525.
    main->setContentHeight(470);
    Menu::instance().dispatch(toggle);
    EXPECT_EQ(main->contentHeight(), 525);
}

TEST_F(MainWindowTest, TheWindowKeepsItsDesignedSizeWhateverTheFrameIsAskedToDo)
{
    Main *main = Main::instance();
    main->show();
    QCoreApplication::processEvents();
    // A native menu bar takes no height from the window; otherwise its height is added to the 525.
    const int bar = main->menuBar()->isNativeMenuBar() ? 0 : main->menuBar()->height();
    EXPECT_EQ(main->size(), QSize(640, 525 + bar));
    // With no maximise hint and equal minimum and maximum sizes, the window frame cannot change
    // the size.
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(main->minimumSize(), main->maximumSize());

    // Neither a resize nor showMaximized changes the size.
    main->resize(1000, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->size(), QSize(640, 525 + bar));
    main->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->size(), QSize(640, 525 + bar));
    EXPECT_EQ(main->contentHeight(), 525);

    // The button menu still finds 525 and hides the strip.
    MenuItem *toggle = Menu::instance().item(QStringLiteral("ViewMenu"), 5);
    ASSERT_TRUE(toggle);
    Menu::instance().dispatch(toggle);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->contentHeight(), 420);
    // Hiding the strip shrinks the whole window by 105 pixels.
    EXPECT_EQ(main->size(), QSize(640, 420 + bar));
    Menu::instance().dispatch(toggle);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->size(), QSize(640, 525 + bar));
}

TEST_F(MainWindowTest, HoveringAButtonReddensItsCaption)
{
    Main *main = Main::instance();
    auto *caption = main->MenuText[3];
    // Local, window and screen points are all (5, 5).
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(main->MenuButton[3], &enter);
    EXPECT_EQ(caption->textColor(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(main->MenuButton[3], &leave);
    EXPECT_EQ(caption->textColor(), QColor(Qt::black));
}

TEST_F(MainWindowTest, StripSitsBelowThePagePanel)
{
    Main *main = Main::instance();
    // Buttons are 71 by 55 at y 426, below the panel's bottom at 404 (14 + 390). Captions sit at y
    // 485, four pixels under the buttons' bottom at 481.
    const int lefts[5] = {49, 177, 297, 415, 523};
    const int textLefts[5] = {23, 149, 274, 396, 502};
    const int textWidths[5] = {120, 120, 110, 110, 110};
    const char *captions[5] = {"Game Manager", "Name Maker", "Phase Tracker", "Dice Roller", "Inspiration"};
    EXPECT_EQ(main->MainPagePanel->geometry(), QRect(14, 14, 606, 390));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(main->MenuButton[i]->geometry(), QRect(lefts[i], 426, 71, 55));
        EXPECT_EQ(main->MenuText[i]->geometry(), QRect(textLefts[i], 485, textWidths[i], 20));
        EXPECT_EQ(main->MenuText[i]->text(), QString::fromLatin1(captions[i]));
    }
}

TEST_F(MainWindowTest, AboutAndWelcomePagesShowTheirTitles)
{
    Main *main = Main::instance();
    EXPECT_EQ(main->StaticText1->text(), QStringLiteral("About Brevicor 2.22"));
    EXPECT_TRUE(main->StaticText6->text().startsWith(
        QStringLiteral("Brevicor version 2.22 as of Thursday, February 17th, 2005\n\n")));
    EXPECT_EQ(main->StaticText9->text(), QStringLiteral("Welcome to Brevicor 2.22"));
    // The Welcome title belongs to the Welcome page's own widget.
    EXPECT_EQ(main->StaticText9->parentWidget(), main->pageWidget(Main::PageWelcome));
    main->show();
    QCoreApplication::processEvents();
    // Window coordinates, whatever container the control sits in.
    EXPECT_EQ(main->Canvas6->mapTo(main->content(), QPoint(0, 0)), QPoint(170, 64));
    EXPECT_EQ(main->StaticText6->mapTo(main->content(), QPoint(0, 0)), QPoint(337, 74));
}

TEST_F(MainWindowTest, TheAboutPageCreditsStandOnAPlainBackground)
{
    Main *main = Main::instance();
    main->setPage(Main::PageAbout);
    main->show();
    QCoreApplication::processEvents();
    // Converted to RGB32 so that each pixel compares as a plain QRgb.
    const QImage page = main->content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Around the text, inside the credits' area, nothing of the backdrop
    // shows through: the margin strips are one plain colour.
    const QRect credits(main->StaticText6->mapTo(main->content(), QPoint(0, 0)), main->StaticText6->size());
    ASSERT_GT(credits.height(), 20);
    // A 6-pixel strip down the left edge and a 6-pixel strip along the bottom edge, from bottom()
    // - 5 to bottom() inclusive, both inside the credits' rectangle.
    const QRect strips[] = {QRect(credits.left(), credits.top(), 6, credits.height()),
                            QRect(credits.left(), credits.bottom() - 5, credits.width(), 6)};
    // The reference colour is the credits' top-left pixel; every strip pixel must match it.
    const QRgb plain = page.pixel(credits.topLeft());
    int backdrop = 0;
    for (const QRect &strip : strips)
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            for (int x = strip.left(); x <= strip.right(); ++x)
                backdrop += page.pixel(x, y) != plain ? 1 : 0;
    EXPECT_EQ(backdrop, 0);
    // The text fits its card.
    EXPECT_LE(main->StaticText6->heightForWidth(credits.width()), credits.height());
}

TEST_F(MainWindowTest, AMoveRewritesThePositionsFile)
{
    Main *main = Main::instance();
    main->show();
    main->move(111, 99);
    QCoreApplication::processEvents();
    // The stored location is compared with the window's actual position rather than (111, 99),
    // since the window system may place it differently.
    EXPECT_EQ(globalModule().prefMainLocation, QStringLiteral("%1:%2").arg(main->pos().x()).arg(main->pos().y()));
}
