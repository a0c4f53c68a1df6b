/*
 * Feeds hostile export files to ExportFile and reads each one through PTFilter and DiceFilter.
 * Each case expects either a one-line summary of what was read or the refusal its status names.
 * cases() builds the table from size-bound cases plus hand-made ones. reading() turns a loaded or
 * refused file into the text compared, and the parameterised test gives each case a fresh
 * temporary path.
 */
#include "importer/DiceFilter.h"
#include "importer/ExportFile.h"
#include "importer/PTFilter.h"
#include "support/HostileFile.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

const QByteArray marker = "Export File For Brevicor\n";
// A plain export that uses each field the summary shows. In usualReading, dex is taken from the
// second number of 20/23, and the Energy Blast row is shown with its dice count 12 alone.
const QByteArray usual = marker + "Character Name:\tAjax\n20/23\tDEX\n5\tSPD\n12\tBODY\n13\tSTR\nOCV:\t7\nECV:\t6\n"
                                  "Energy Blast 12d6 (60 Active Points)\n";
const QString usualReading =
    QStringLiteral("loaded name=Ajax dex=23 spd=5 body=12 ocv=7 ecv=6 str=2.5 rows=Energy Blast 12");

std::vector<HostileCase> cases()
{
    const QString noMarker = QStringLiteral("not an export");
    // A power every fourth line, the rest the character's background.
    const qsizetype powers = ExportFile::FileBound.lines / 4 - 1;
    std::vector<HostileCase> cases = hostile::boundCases(
        ExportFile::FileBound,
        [](int row, int padding) -> QByteArray {
            // Row 0 is the marker without its line feed, matching the other generated rows, which
            // carry none.
            if (row == 0)
                return marker.trimmed();
            if (row % 4 == 0)
                return "Energy Blast 1d6" + QByteArray(padding, ' ');
            return "Grew up on a farm, line " + QByteArray::number(row) + QByteArray(padding, ' ');
        },
        QStringLiteral("loaded name= dex= spd= body= ocv= ecv= str= rows=%1 rows").arg(powers),
        QStringLiteral("too large"), QString(), QString());
    // The window tells, naming the export as its list shows it. A folder
    // is never listed; one in the place of a listed export is taken for
    // the export moved away.
    for (HostileCase &hostile : cases) {
        if (hostile.notAFile != NotAFile::Nothing)
            hostile.reading =
                hostile.notAFile == NotAFile::Folder ? QStringLiteral("missing") : QStringLiteral("not a file");
    }
    const std::vector<HostileCase> others{
        {"Empty", "", false, noMarker, {}},
        {"Binary", hostile::binary(), false, noMarker, {}},
        {"Huge", {}, true, QStringLiteral("too large"), {}},
        // Not UTF-8, so read as Windows-1252.
        {"InvalidUtf8",
         marker + "Character Name:\tA\xFF\xFEjax\n" + hostile::invalidUtf8(),
         false,
         QStringLiteral("loaded name=<6 chars> dex= spd= body= ocv= ecv= str= rows="),
         {}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteName",
         marker + "Character Name:\t" + hostile::megabyte() + "\n",
         false,
         QStringLiteral("loaded name=<1048576 chars> dex= spd= body= ocv= ecv= str= rows="),
         {}},
        // Digits all the way to the dice: the pattern must not take forever.
        {"MegabyteDice",
         marker + "Energy Blast " + QByteArray(1024 * 1024, '7') + "d6\n",
         false,
         QStringLiteral("loaded name= dex= spd= body= ocv= ecv= str= rows=<1048589 chars>"),
         {}},
        {"ShortAndLongLines",
         marker + "Character Name:\n\tDEX\n5\tSPD\textra\tmore\n",
         false,
         QStringLiteral("loaded name= dex= spd=5 body= ocv= ecv= str= rows="),
         {}},
        {"NumbersFarOutOfRange",
         marker + "99999999999/99999999999\tDEX\n99999999999\tSTR\nEnergy Blast 99999999999d6\n",
         false,
         QStringLiteral("loaded name= dex=99999999999 spd= body= ocv= ecv= str=20000000000 rows=Energy Blast "
                        "99999999999"),
         {}},
        {"MarksInFields",
         marker + "Character Name:\tA||j##a::x\tmore\n",
         false,
         QStringLiteral("loaded name=A||j##a::x dex= spd= body= ocv= ecv= str= rows="),
         {}},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

QString reading(const ExportFile &file)
{
    switch (file.status()) {
    case ExportFile::Status::Missing:
        return QStringLiteral("missing");
    case ExportFile::Status::Unreadable:
        return QStringLiteral("unreadable");
    case ExportFile::Status::NoMarker:
        return QStringLiteral("not an export");
    case ExportFile::Status::TooLarge:
        return QStringLiteral("too large");
    case ExportFile::Status::NotAFile:
        return QStringLiteral("not a file");
    case ExportFile::Status::Loaded:
        break;
    }
    const PTFilter::Result character = PTFilter::filter(file.text());
    const DiceFilter::Result dice = DiceFilter::filter(file.text());
    QStringList rows;
    for (const QStringList &row : dice.rows)
        rows.append(hostile::shown(row.value(DiceFilter::Name) + QLatin1Char(' ') + row.value(DiceFilter::Dice)));
    // More than two dice rows are shown as a count, which keeps the readings of the bound cases
    // short.
    if (rows.size() > 2)
        rows = QStringList{QStringLiteral("%1 rows").arg(rows.size())};
    return QStringLiteral("loaded name=%1 dex=%2 spd=%3 body=%4 ocv=%5 ecv=%6 str=%7 rows=%8")
        .arg(hostile::shown(character.name), character.stats[PTFilter::Dex], character.stats[PTFilter::Spd],
             character.stats[PTFilter::Body], dice.ocv, dice.ecv, dice.strDice, rows.join(QLatin1Char('|')));
}

class HostileExportFile : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileExportFile, ReadsOrRefusesAndLeavesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Hostile.bvf"));
    // Each case gets its own temporary folder, so one case's file never meets another's.
    expectHostile(GetParam(), path, [&] { return reading(ExportFile(path)); });
}

INSTANTIATE_TEST_SUITE_P(Files, HostileExportFile, testing::ValuesIn(cases()), hostileCaseName);

TEST(HostileExportMessages, ARefusedExportIsNamedInItsMessage)
{
    EXPECT_EQ(ExportFile::tooLargeMessage(QStringLiteral("Ajax.bvf")),
              QStringLiteral("Ajax.bvf is too large to be a character export file: Brevicor reads one of at most "
                             "20,000 lines and 2 MB."));
    EXPECT_EQ(ExportFile::notAFileMessage(QStringLiteral("Ajax.bvf")),
              QStringLiteral("Ajax.bvf is not a file: a folder, a named pipe or a device cannot be read as a "
                             "character export file."));
}

} // namespace
