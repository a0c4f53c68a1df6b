/*
 * Feeds the window positions file damaged or odd contents. The three lines hold main, mini and
 * import positions as "x:y" text and are read into the global state. The summary shows the raw
 * texts, where the main window would be placed, and where reachablePlacement puts it with "10:20"
 * as fallback on one 1280 by 1024 screen. The cases run through expectHostile as in the
 * preferences test.
 */
#include "core/GlobalState.h"
#include "core/WindowPositions.h"
#include "support/HostileFile.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// The import line keeps "390.5", showing the texts are stored as read and not parsed when loaded.
const QByteArray usual = "320:150\n965:150\n390.5:150\n";
const QString usualReading = QStringLiteral("main=320:150 mini=965:150 import=390.5:150 at=320,150 reach=320,150");
// Nothing read: a window placed from an empty text goes to 0, 0.
const QString nothingRead = QStringLiteral("main= mini= import= at=0,0 reach=0,0");

const QString tooLarge = TextFile::tooLargeMessage(QStringLiteral("BrevicorWindows"), WindowPositions::FileBound);

std::vector<HostileCase> cases()
{
    const QList<QByteArray> usualLines = usual.split('\n');
    // Row i of a bound case is line i of the usual file plus the padding in blanks. Rows past the
    // third come from value() as empty lines, so they hold blanks only.
    std::vector<HostileCase> cases = hostile::boundCases(
        WindowPositions::FileBound,
        [&](int row, int padding) { return usualLines.value(row) + QByteArray(padding, ' '); }, usualReading,
        nothingRead, tooLarge, TextFile::notAFileMessage(WindowPositions::FileName, WindowPositions::FileBound));
    const std::vector<HostileCase> others{
        {"Empty", "", false, nothingRead, {}},
        // NUL to TAB, then the two bytes between "\n" and "\r", then the rest.
        {"Binary",
         hostile::binary(),
         false,
         QStringLiteral("main=<10 chars> mini=<2 chars> import=<242 chars> at=0,0 reach=0,0"),
         {}},
        {"Huge", {}, true, nothingRead, {tooLarge}},
        {"InvalidUtf8",
         hostile::invalidUtf8(),
         false,
         QStringLiteral("main=<6 chars> mini=<6 chars> import= at=0,0 reach=0,0"),
         {}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteLine", hostile::megabyte() + "\n965:150\n", false, nothingRead, {tooLarge}},
        {"ShortLines", "320\n", false, QStringLiteral("main=320 mini= import= at=320,0 reach=320,0"), {}},
        {"LongLines",
         "320:150:7:7\n965:150\n390.5:150\n1:1\n",
         false,
         QStringLiteral("main=320:150:7:7 mini=965:150 import=390.5:150 at=320,150 reach=320,150"),
         {}},
        // Off every screen: the window goes to its default instead.
        {"NumbersOutOfRange",
         "70000:-70000\n",
         false,
         QStringLiteral("main=70000:-70000 mini= import= at=70000,-70000 reach=10,20"),
         {}},
        {"NumbersFarOutOfRange",
         "99999999999:-99999999999\n",
         false,
         QStringLiteral("main=99999999999:-99999999999 mini= import= at=2147483647,-2147483648 reach=10,20"),
         {}},
        {"DoubleSeparator",
         "320::150\n",
         false,
         QStringLiteral("main=320::150 mini= import= at=320,0 reach=320,0"),
         {}},
        {"OtherMarks",
         "3||20:1##50\n9\t65:150\n",
         false,
         QStringLiteral("main=3||20:1##50 mini=9\t65:150 import= at=3,1 reach=3,1"),
         {}},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

QString reading()
{
    const GlobalState &g = globalModule();
    const QPoint at = WindowPositions::placement(g.prefMainLocation);
    // Only the main location is placed here. Its result equals the read position when that lies on
    // the screen and becomes 10, 20 when it does not.
    const QPoint reach = WindowPositions::reachablePlacement(g.prefMainLocation, QStringLiteral("10:20"), 640,
                                                             {QRect(0, 0, 1280, 1024)});
    return QStringLiteral("main=%1 mini=%2 import=%3 at=%4,%5 reach=%6,%7")
        .arg(hostile::shown(g.prefMainLocation), hostile::shown(g.prefMiniLocation),
             hostile::shown(g.prefImportLocation))
        .arg(at.x())
        .arg(at.y())
        .arg(reach.x())
        .arg(reach.y());
}

class HostileWindowPositions : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileWindowPositions, ReadsOrRefusesAndLeavesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(WindowPositions::FileName);
    WindowPositions file(path);
    expectHostile(GetParam(), path, [&] {
        // GetWindowLocation reads the file into the global state, and reading() then summarises
        // that state.
        file.GetWindowLocation();
        return reading();
    });
}

INSTANTIATE_TEST_SUITE_P(Files, HostileWindowPositions, testing::ValuesIn(cases()), hostileCaseName);

} // namespace
