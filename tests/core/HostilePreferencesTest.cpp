/*
 * Feeds the preferences file damaged or odd contents and reads it the way start-up does. Each case
 * names the bytes, the one-line summary of the resulting preferences, the messages expected and,
 * for some, the file expected afterwards. hostile::boundCases supplies the cases around the size
 * bound, and the list below adds the rest. expectHostile runs each case against a file in a fresh
 * temporary folder.
 */
#include "DefaultPreferencesText.h"

#include "core/GlobalState.h"
#include "core/PreferencesFile.h"
#include "support/HostileFile.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

const QByteArray &defaultLine2 = test::defaultPreferencesLine2;
const QByteArray &defaultFile = test::defaultPreferencesFile;

// The default file with fields 3, 5 and 6 (numbered from 1) replaced.
QByteArray fileWith(const QByteArray &page, const QByteArray &path, const QByteArray &speed)
{
    // Splitting on a single '|' leaves an empty item between each "||" pair, and removeAll drops
    // them. "a||b" becomes ["a", "", "b"] and then ["a", "b"]. This keeps indices 2, 4 and 5 as
    // fields 3, 5 and 6 only while the default line has no empty field of its own.
    QList<QByteArray> fields = defaultLine2.split('|');
    fields.removeAll(QByteArray());
    fields[2] = page;
    fields[4] = path;
    fields[5] = speed;
    // The version line comes first, then the fields joined back with the "||" separator.
    return "2.22\n" + fields.join("||");
}

// The usual file differs from the defaults in page (3 instead of 9), path and speed (22 instead of
// 15). This lets a reading show whether the file or the defaults won.
const QByteArray usual = fileWith("3", "My Data", "22");

const QString olderVersion =
    QStringLiteral("Your preferences are for an earlier version of Brevicor.\n\nReverting to default settings.");
const QString tooLarge =
    TextFile::tooLargeMessage(QStringLiteral("Brevicor Preferences 2.22"), PreferencesFile::FileBound);

// Each reading is the text that reading() builds from the global state after the file is read.
const QString usualReading =
    QStringLiteral("menu=true last=true page=3 warn=true path=My Data speed=22 bg0=#ffffff knock0=0 overwrite=true");
const QString defaultReading =
    QStringLiteral("menu=true last=true page=9 warn=true path=Data Files speed=15 bg0=#ffffff knock0=0 overwrite=true");
// A damaged version line makes the defaults replace the file.
HostileCase reverted(const char *name, const QByteArray &bytes)
{
    // For these cases the reading is the defaults, the older-version message is shown, and the
    // file afterwards must equal the default file.
    return {name, bytes, false, defaultReading, {olderVersion}, defaultFile};
}

// In the bound cases, rows 0 and 1 are the usual version and field lines, and every later row is a
// line of blanks of the given padding. Within the bound the usual reading is expected. Past it,
// the defaults and the too-large message are expected, and a path that is not a file gets its own
// message.
std::vector<HostileCase> cases()
{
    // The usual file, then blank lines.
    std::vector<HostileCase> cases = hostile::boundCases(
        PreferencesFile::FileBound,
        [](int row, int padding) { return row < 2 ? usual.split('\n').at(row) : QByteArray(padding, ' '); },
        usualReading, defaultReading, tooLarge,
        TextFile::notAFileMessage(PreferencesFile::FileName, PreferencesFile::FileBound));
    // Extra fields past the last known one are ignored ("LongLine"), and numbers outside their
    // sensible range are read as written. Only a bad version line or an over-long field brings
    // back the defaults.
    const std::vector<HostileCase> others{
        reverted("Empty", ""),
        reverted("Binary", hostile::binary()),
        // The defaults stay in force, not blanks a quit would write back.
        {"Huge", {}, true, defaultReading, {tooLarge}},
        reverted("InvalidUtf8", hostile::invalidUtf8()),
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteField", fileWith("3", hostile::megabyte(), "22"), false, defaultReading, {tooLarge}},
        // Missing fields read empty: Booleans false, colours their defaults.
        {"ShortLine",
         "2.22\ntrue||true||3",
         false,
         QStringLiteral("menu=true last=true page=3 warn=false path= speed=0 bg0=#ffffff knock0= overwrite=false"),
         {}},
        {"LongLine", usual + "||true||extra", false, usualReading, {}},
        {"NumbersOutOfRange",
         fileWith("12", "My Data", "-40000"),
         false,
         QStringLiteral("menu=true last=true page=12 warn=true path=My Data speed=-40000 bg0=#ffffff knock0=0 "
                        "overwrite=true"),
         {}},
        // Held at the ends of int; the start page is checked where it is used.
        {"NumbersFarOutOfRange",
         fileWith("99999999999", "My Data", "-99999999999"),
         false,
         QStringLiteral("menu=true last=true page=2147483647 warn=true path=My Data speed=-2147483648 bg0=#ffffff "
                        "knock0=0 overwrite=true"),
         {}},
        // "||" is the separator: every later field moves up by one.
        {"SeparatorInField",
         fileWith("3", "My||Data", "22"),
         false,
         QStringLiteral("menu=true last=true page=3 warn=true path=My speed=0 bg0=#ffffff knock0=#f2f2f2 "
                        "overwrite=false"),
         {}},
        {"OtherMarksInField",
         fileWith("3", "a##b\tc::d", "22"),
         false,
         QStringLiteral("menu=true last=true page=3 warn=true path=a##b\tc::d speed=22 bg0=#ffffff knock0=0 "
                        "overwrite=true"),
         {}},
    };
    // The bound cases come first, then these, all in one parameter list.
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

// Builds a one-line summary of what readOrCreate left in the global state. The start page shows
// "none" when the file yields none, and the path goes through hostile::shown as in the window
// positions test.
QString reading(const PreferencesFile &file)
{
    const GlobalState &g = globalModule();
    // Booleans are shown in the file's own true/false spelling, so a summary can be compared with
    // the field text directly.
    const auto b = [](bool value) { return PreferencesFile::BtoS(value); };
    return QStringLiteral("menu=%1 last=%2 page=%3 warn=%4 path=%5 speed=%6 bg0=%7 knock0=%8 overwrite=%9")
        .arg(b(g.prefDisplayMenuGraphics), b(g.prefOpenToLastLocation),
             file.startPage() ? QString::number(*file.startPage()) : QStringLiteral("none"), b(g.prefWarnIfChangesMade),
             hostile::shown(g.prefPathToDataFiles), QString::number(g.prefDoubleClickSpeed), g.prefColors[0].name(),
             g.prefKnockoutSettings[0], b(g.prefOverwriteDefault));
}

class HostilePreferences : public testing::TestWithParam<HostileCase>
{
};

// Each case gets its own temporary folder, so the file under test starts from nothing.
// expectHostile is handed the path and a reader that returns the summary.
TEST_P(HostilePreferences, ReadsOrRefusesAndLeavesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(PreferencesFile::FileName);
    PreferencesFile file(path);
    expectHostile(GetParam(), path, [&] {
        file.readOrCreate(); // as at start-up
        return reading(file);
    });
}

// Test names come from hostileCaseName applied to each case.
INSTANTIATE_TEST_SUITE_P(Files, HostilePreferences, testing::ValuesIn(cases()), hostileCaseName);

} // namespace
