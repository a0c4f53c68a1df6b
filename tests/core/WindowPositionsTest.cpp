/*
 * Tests the window-positions store, a BrevicorWindows file in the preferences folder with one
 * "x:y" line each for the main, mini and import windows. At start it is read into GlobalState, or
 * created with defaults worked out from the screen width and the main window's top. A move
 * rewrites one line of the existing file. When that fails, the old file stays whole while the
 * in-memory position still changes, and one message is shown for each unbroken run of failures.
 * Static helpers turn stored text into points, give the defaults, and fall back to a default when
 * a stored place leaves the title bar out of reach.
 */
#include "core/WindowPositions.h"
#include "core/GlobalState.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace brevicor;
using test::contents;
using test::ScriptedPrompts;
using test::writeRaw;

namespace {

class WindowPositionsTest : public testing::Test
{
protected:
    // The default-position tests rely on this folder starting without a BrevicorWindows file, so
    // that readOrCreate creates it.
    test::TempAppFolder folder{test::TempAppFolder::Data::Missing};
    // The file's fixed name and folder, which positions.path() must match.
    QString windowsPath() const { return QDir(folder.prefsDir()).filePath(QStringLiteral("BrevicorWindows")); }
};

// A screen width and main-window top, the file readOrCreate must write for them, and where the
// importer's line places that window.
struct ScreenCase
{
    const char *label;
    int screenWidth;
    int mainTop;
    QByteArray file;
    QPoint importerPlacement;
};

class DefaultPositionsTest : public WindowPositionsTest, public testing::WithParamInterface<ScreenCase>
{
};

} // namespace

TEST_P(DefaultPositionsTest, CentreTheMainWindowAndPlaceTheOthersAroundIt)
{
    const ScreenCase c = GetParam();
    WindowPositions positions;
    EXPECT_EQ(positions.path(), windowsPath());
    // With no file present, readOrCreate writes the defaults and loads them into the globals.
    positions.readOrCreate(c.screenWidth, c.mainTop);

    EXPECT_EQ(contents(windowsPath()), c.file);
    // Line i of the file is the global for window i, in the order main, mini, import.
    const QStringList lines = QString::fromUtf8(c.file).split(QLatin1Char('\n'));
    const GlobalState &g = globalModule();
    EXPECT_EQ(g.prefMainLocation, lines[0]);
    EXPECT_EQ(g.prefMiniLocation, lines[1]);
    EXPECT_EQ(g.prefImportLocation, lines[2]);
    // placement drops the importer's half pixel, so 390.5 becomes 390 and 50.5 becomes 50.
    EXPECT_EQ(WindowPositions::placement(g.prefImportLocation), c.importerPlacement);
}

// In all three cases the mini window sits 645 to the right of the main one, and on a 601-wide
// screen the main window starts at -19, past the left edge.
INSTANTIATE_TEST_SUITE_P(
    Screens, DefaultPositionsTest,
    testing::Values(ScreenCase{"Width1280", 1280, 150, "320:150\n965:150\n390:150\n", QPoint(390, 150)},
                    ScreenCase{"Width1281", 1281, 150, "320:150\n965:150\n390.5:150\n", QPoint(390, 150)},
                    ScreenCase{"NarrowScreen", 601, 0, "-19:0\n626:0\n50.5:0\n", QPoint(50, 0)}),
    [](const testing::TestParamInfo<ScreenCase> &info) { return std::string(info.param.label); });

TEST_F(WindowPositionsTest, DefaultsThatCannotBeWrittenAreStillInForce)
{
    // Replacing the preferences folder with a plain file makes any write beneath it fail.
    ASSERT_TRUE(QDir(folder.prefsDir()).removeRecursively());
    writeRaw(folder.prefsDir(), "a file where the folder should be");
    // The write fails, yet the globals below still hold the defaults for this run.
    EXPECT_FALSE(WindowPositions().DefaultWindowLocations(1280, 150));
    EXPECT_EQ(globalModule().prefMainLocation, QStringLiteral("320:150"));
    EXPECT_EQ(globalModule().prefImportLocation, QStringLiteral("390:150"));
}

TEST_F(WindowPositionsTest, AnExistingFileIsReadWhateverItsLineEnds)
{
    writeRaw(windowsPath(), "10:20\r\n30:40\r\n50.5:60\r\n");
    // An existing file is taken as it is: its CRLF ends are read and it is not rewritten.
    WindowPositions().readOrCreate(1280, 150);
    EXPECT_EQ(globalModule().prefMainLocation, QStringLiteral("10:20"));
    EXPECT_EQ(globalModule().prefMiniLocation, QStringLiteral("30:40"));
    EXPECT_EQ(globalModule().prefImportLocation, QStringLiteral("50.5:60"));
    EXPECT_EQ(contents(windowsPath()), "10:20\r\n30:40\r\n50.5:60\r\n");
}

TEST_F(WindowPositionsTest, MissingLinesReadEmptyAndPlaceAtTheOrigin)
{
    writeRaw(windowsPath(), "10:20\n");
    // The two missing lines load as empty strings, not as defaults.
    WindowPositions().GetWindowLocation();
    EXPECT_EQ(globalModule().prefMainLocation, QStringLiteral("10:20"));
    EXPECT_TRUE(globalModule().prefMiniLocation.isEmpty());
    EXPECT_TRUE(globalModule().prefImportLocation.isEmpty());
    // An empty location places its window at the origin.
    EXPECT_EQ(WindowPositions::placement(globalModule().prefMiniLocation), QPoint(0, 0));
}

TEST_F(WindowPositionsTest, AFileThatCannotBeReadChangesNothing)
{
    globalModule().prefMainLocation = QStringLiteral("1:2");
    ASSERT_TRUE(QDir().mkpath(windowsPath())); // a folder where the file should be
    // The refusal is reported in one message box, which must be queued, or the prompt itself would
    // fail the test.
    ScriptedPrompts::installed().acceptMessageBox();
    WindowPositions().GetWindowLocation();
    // The global set beforehand survives, since nothing was read.
    EXPECT_EQ(globalModule().prefMainLocation, QStringLiteral("1:2"));
    EXPECT_EQ(ScriptedPrompts::installed().messages(),
              QStringList{QStringLiteral("BrevicorWindows is not a file: a folder, a named pipe or a device cannot be "
                                         "read as a window-positions file.")});
}

struct MoveCase
{
    const char *label;
    const char *key;
    QByteArray file;
};

class MoveTest : public WindowPositionsTest, public testing::WithParamInterface<MoveCase>
{
};

TEST_P(MoveTest, AMoveRewritesTheExistingFileWithTheNewPosition)
{
    WindowPositions positions;
    positions.DefaultWindowLocations(1280, 150);
    // Keys match regardless of case, and an unknown key still reports success while changing
    // nothing.
    EXPECT_EQ(positions.WriteWindowLocations(QString::fromLatin1(GetParam().key), QPoint(77, -8)), true);
    // Only the matching line changes; the others keep their defaults.
    EXPECT_EQ(contents(windowsPath()), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveTest,
                         testing::Values(MoveCase{"Main", "Main", "77:-8\n965:150\n390:150\n"},
                                         MoveCase{"MainLowerCase", "main", "77:-8\n965:150\n390:150\n"},
                                         MoveCase{"MiniUpperCase", "MINI", "320:150\n77:-8\n390:150\n"},
                                         MoveCase{"Import", "Import", "320:150\n965:150\n77:-8\n"},
                                         MoveCase{"UnknownKey", "Splash", "320:150\n965:150\n390:150\n"}),
                         [](const testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.label); });

TEST_F(WindowPositionsTest, AMoveAfterTheFileWasDeletedIsKeptOnlyForTheRun)
{
    WindowPositions positions;
    positions.DefaultWindowLocations(1280, 150);
    ASSERT_TRUE(QFile::remove(windowsPath()));

    // A move does not recreate a deleted file. It reports failure, and since no answer is queued,
    // any prompt here would fail the test.
    EXPECT_FALSE(positions.WriteWindowLocations(QStringLiteral("Mini"), QPoint(5, 6)));
    EXPECT_FALSE(QFile::exists(windowsPath()));
    // The new place still holds for the rest of the run.
    EXPECT_EQ(globalModule().prefMiniLocation, QStringLiteral("5:6"));

    // The next start finds no file and writes fresh defaults.
    WindowPositions().readOrCreate(1280, 150);
    EXPECT_EQ(contents(windowsPath()), "320:150\n965:150\n390:150\n");
}

TEST_F(WindowPositionsTest, AFailedRewriteLeavesThePreviousFileWholeAndSaysSo)
{
    WindowPositions positions;
    positions.DefaultWindowLocations(1280, 150);
    bool written = true;
    ScriptedPrompts::installed().acceptMessageBox();
    {
        // Writes fail while the limit is in scope; the scope ends so that the checks below can
        // read the file.
        test::FileSizeLimit limit;
        written = positions.WriteWindowLocations(QStringLiteral("Main"), QPoint(1, 1));
    }
    EXPECT_FALSE(written);
    // The earlier file is whole, yet the in-memory position has moved.
    EXPECT_EQ(contents(windowsPath()), "320:150\n965:150\n390:150\n");
    EXPECT_EQ(globalModule().prefMainLocation, QStringLiteral("1:1"));
    EXPECT_EQ(ScriptedPrompts::installed().messages(),
              QStringList{WindowPositions::NotSavedMessage.arg(QDir::toNativeSeparators(windowsPath()))});
}

TEST_F(WindowPositionsTest, AWindowDraggedWhileTheFileCannotBeWrittenSaysSoOnce)
{
    WindowPositions positions;
    positions.DefaultWindowLocations(1280, 150);
    auto &prompts = ScriptedPrompts::installed();
    prompts.acceptMessageBox();
    {
        test::FileSizeLimit limit;
        // Five failed moves in one drag produce a single message from the one queued answer.
        for (int x = 1; x <= 5; ++x)
            positions.WriteWindowLocations(QStringLiteral("Mini"), QPoint(x, 1));
    }
    EXPECT_EQ(prompts.messages().size(), 1);

    // Once a rewrite succeeds again, a later failure is news.
    ASSERT_TRUE(positions.WriteWindowLocations(QStringLiteral("Mini"), QPoint(6, 1)));
    prompts.acceptMessageBox();
    {
        test::FileSizeLimit limit;
        positions.WriteWindowLocations(QStringLiteral("Mini"), QPoint(7, 1));
    }
    EXPECT_EQ(prompts.messages().size(), 2);
    // The file keeps 6:1 from the last write that succeeded; 7:1 was never stored.
    EXPECT_EQ(contents(windowsPath()), "320:150\n6:1\n390:150\n");
}

TEST(WindowPlacement, EachPartIsANumberTruncatedTowardZero)
{
    const struct
    {
        const char *text;
        QPoint expected;
    } cases[] = {
        {"320:150", QPoint(320, 150)},   {"390.5:150", QPoint(390, 150)},
        {"-12.9:-3.5", QPoint(-12, -3)}, {"", QPoint(0, 0)},
        {"abc:7", QPoint(0, 7)},         {"44", QPoint(44, 0)},
        {"1:2:3", QPoint(1, 2)},
    };
    // Parts are split at colons: a part that is not a number gives 0, a missing y gives 0, and a
    // third part is ignored.
    for (const auto &c : cases)
        EXPECT_EQ(WindowPositions::placement(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(WindowPlacement, DefaultsAreTheWindowsFirstPlaces)
{
    using W = WindowPositions::Window;
    // Widths 1280 and 1281 give the same main place, 320:150, while the importer keeps its half
    // pixel, 390.5.
    EXPECT_EQ(WindowPositions::defaultLocation(W::Main, 1280, 150), QStringLiteral("320:150"));
    EXPECT_EQ(WindowPositions::defaultLocation(W::Mini, 1280, 150), QStringLiteral("965:150"));
    EXPECT_EQ(WindowPositions::defaultLocation(W::Import, 1281, 150), QStringLiteral("390.5:150"));
    // The top passed in is used as given.
    EXPECT_EQ(WindowPositions::defaultLocation(W::Main, 1281, 7), QStringLiteral("320:7"));
}

TEST(WindowPlacement, APlaceWhoseTitleBarIsOffEveryScreenGivesTheFallback)
{
    // Screens are rectangles in desktop coordinates; the second monitor starts where the first
    // ends, at x 1280, and reaches to 3200.
    const QList<QRect> one{QRect(0, 0, 1280, 1024)};
    const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    const QList<QRect> panelAtTop{QRect(0, 30, 1280, 994)};
    // This is the place returned when the stored one is out of reach.
    const QString fallback = QStringLiteral("320:150");
    const struct
    {
        const char *stored;
        const QList<QRect> &screens;
        QPoint expected;
    } cases[] = {
        {"37:81", one, QPoint(37, 81)},
        {"-5000:-5000", one, QPoint(320, 150)},
        {"99999:99999", one, QPoint(320, 150)},
        // Partly off the screen, but the title bar can still be dragged.
        {"-5:-3", one, QPoint(-5, -3)},
        {"-600:100", one, QPoint(-600, 100)},
        {"1200:100", one, QPoint(1200, 100)},
        {"100:1000", one, QPoint(100, 1000)},
        // Too little of the title bar left to take hold of.
        {"-610:100", one, QPoint(320, 150)},
        {"1250:100", one, QPoint(320, 150)},
        {"100:-20", one, QPoint(320, 150)},
        {"100:1020", one, QPoint(320, 150)},
        // A second monitor, and one unplugged since.
        {"2000:500", two, QPoint(2000, 500)},
        {"2000:500", one, QPoint(320, 150)},
        {"3300:500", two, QPoint(320, 150)},
        // Under a panel along the top of the screen.
        {"100:5", panelAtTop, QPoint(320, 150)},
        {"100:30", panelAtTop, QPoint(100, 30)},
        // Far out of range: read as the largest whole numbers, whose title
        // bar would run past the end of an int.
        {"99999999999:-99999999999", one, QPoint(320, 150)},
        {"99999999999:100", one, QPoint(320, 150)},
        {"100:99999999999", one, QPoint(320, 150)},
        {"-99999999999:100", one, QPoint(320, 150)},
        {"2147483000:100", one, QPoint(320, 150)},
    };
    // With 640 passed as the width, x -600 keeps 40 pixels on the screen and stays, while -610
    // keeps 30 and falls back; against the right edge at 1280, 1200 stays and 1250 falls back. On
    // the panelled screen the usable area starts at y 30, so y 5 is refused. Huge stored values
    // must not overflow when the title bar's extent is added.
    for (const auto &c : cases)
        EXPECT_EQ(WindowPositions::reachablePlacement(QString::fromLatin1(c.stored), fallback, 640, c.screens),
                  c.expected)
            << c.stored << " on " << c.screens.size() << " screen(s), first at top " << c.screens.first().top();
}

TEST(WindowPlacement, WithNoScreensKnownTheStoredPlaceStands)
{
    // An empty screen list gives nothing to judge by, so the stored place is returned unchanged,
    // even far off.
    EXPECT_EQ(WindowPositions::reachablePlacement(QStringLiteral("-5000:-5000"), QStringLiteral("320:150"), 640, {}),
              QPoint(-5000, -5000));
}

TEST(WindowPlacement, TheMainWindowStartsCentredOnTheMainScreen)
{
    EXPECT_EQ(WindowPositions::designedMainTop(QRect(0, 0, 1280, 1025)), 250);
    // The screen here starts at y 100, which is also the result.
    EXPECT_EQ(WindowPositions::designedMainTop(QRect(0, 100, 800, 525)), 100);
}
