/*
 * Feeds hostile list files to ImportList::open for both the Phase Tracker and Dice Roller formats.
 * Each case compares a summary of the rows kept and any problem reported. cases(format) builds one
 * table per format from the size-bound cases plus hand-made ones, and reading() turns the optional
 * result into text. Each format has its own parameterised suite, and both share expectOpened.
 */
#include "importer/ImportList.h"
#include "panels/ControlListFile.h"
#include "panels/DiceListFile.h"
#include "panels/PTListFile.h"
#include "support/HostileFile.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

struct Format
{
    ImportList::List list;
    const char *name;
    // Cells per row, which is the format's value columns plus one.
    int fields;
};

// The importer checks every line: it keeps the rows before the first line
// of another field count and names the file for that line.
std::vector<HostileCase> cases(const Format &format)
{
    const int n = format.fields;
    const QString cells = QString::number(n);
    const QString problem = QStringLiteral(" problem=Hostile.txt is not a %1 formatted file").arg(format.name);
    const QByteArray usual = hostile::listLine("true", "Ajax", "23", n) + hostile::listLine("false", "Bo", "7", n);
    // Each row shows its first three cells and, in brackets, how many cells it holds.
    const QString usualReading = QStringLiteral("true Ajax 23 [%1] / false Bo 7 [%1]").arg(cells);
    const QString first = QStringLiteral("true Ajax 23 [%1]").arg(cells);
    // The lists the importer opens are those the panels open, bounded alike.
    const TextFile::Bound bound{QStringLiteral("%1 list").arg(format.name), PTListFile().bound().bytes,
                                PTListFile().bound().lines};
    const QString tooLarge = TextFile::tooLargeMessage(QStringLiteral("Hostile.txt"), bound);
    std::vector<HostileCase> cases = hostile::boundCases(
        bound,
        [n](int row, int padding) {
            // The line feed that listLine ends with is chopped, because the generated rows are
            // given without one.
            return hostile::listLine("true", "Hero", QByteArray::number(row), n, padding).chopped(1);
        },
        QStringLiteral("%1 rows, the last true Hero %2 [%3]")
            .arg(PTListFile().bound().lines)
            .arg(PTListFile().bound().lines - 1)
            .arg(cells),
        QStringLiteral("refused"), tooLarge, TextFile::notAFileMessage(QStringLiteral("Hostile.txt"), bound));
    const std::vector<HostileCase> others{
        {"Empty", "", false, QStringLiteral("no rows"), {}},
        {"Binary", hostile::binary(), false, QStringLiteral("no rows") + problem, {}},
        {"Huge", {}, true, QStringLiteral("refused"), {tooLarge}},
        {"InvalidUtf8", hostile::invalidUtf8(), false, QStringLiteral("no rows") + problem, {}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteField",
         hostile::listLine("true", hostile::megabyte(), "23", n),
         false,
         QStringLiteral("true <1048576 chars> 23 [%1]").arg(cells),
         {}},
        {"ShortLaterLine",
         hostile::listLine("true", "Ajax", "23", n) + "TRUE\tBo\t7\n" + hostile::listLine("true", "Cy", "1", n),
         false,
         first + problem,
         {}},
        {"LongLaterLine",
         hostile::listLine("true", "Ajax", "23", n) + hostile::listLine("true", "Bo", "7", n + 1),
         false,
         first + problem,
         {}},
        {"NumbersFarOutOfRange",
         hostile::listLine("true", "Ajax", "99999999999", n),
         false,
         QStringLiteral("true Ajax 99999999999 [%1]").arg(cells),
         {}},
        {"MarksInFields",
         hostile::listLine("true", "A||j##a::x", "2::3", n),
         false,
         QStringLiteral("true A||j##a::x 2::3 [%1]").arg(cells),
         {}},
        {"TabInLaterField",
         hostile::listLine("true", "Ajax", "23", n) + hostile::listLine("true", "B\to", "7", n),
         false,
         first + problem,
         {}},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

QString reading(const std::optional<ImportList::Opened> &opened)
{
    // An empty result means the file was refused outright, before any row was read.
    if (!opened)
        return QStringLiteral("refused");
    const auto shown = [](const ImportList::Row &row) {
        return QStringLiteral("%1 %2 %3 [%4]")
            .arg(hostile::shown(row.value(0)), hostile::shown(row.value(1)), hostile::shown(row.value(2)))
            .arg(row.size());
    };
    QStringList rows;
    for (const ImportList::Row &row : opened->rows)
        rows.append(shown(row));
    QString text = rows.isEmpty() ? QStringLiteral("no rows") : rows.join(QLatin1String(" / "));
    // More than two rows are shown as a count and the last row.
    if (rows.size() > 2)
        text = QStringLiteral("%1 rows, the last %2").arg(rows.size()).arg(shown(opened->rows.last()));
    if (!opened->problem.isEmpty())
        text += QLatin1String(" problem=") + opened->problem;
    return text;
}

const Format phaseTracker{ImportList::List::PhaseTracker, "Phase Tracker", PTListFile::ValueColumns + 1};
const Format diceRoller{ImportList::List::DiceRoller, "Dice Roller", DiceListFile::ValueColumns + 1};

class HostileImportList : public testing::TestWithParam<HostileCase>
{
protected:
    // Each run writes its file into a fresh temporary folder, which is removed when the folder
    // object goes out of scope.
    void expectOpened(ImportList::List list)
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Hostile.txt"));
        expectHostile(GetParam(), path, [&] { return reading(ImportList::open(list, path)); });
    }
};

class HostileImportPTList : public HostileImportList
{
};

TEST_P(HostileImportPTList, OpensOrRefusesAndLeavesTheFile)
{
    expectOpened(phaseTracker.list);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileImportPTList, testing::ValuesIn(cases(phaseTracker)), hostileCaseName);

class HostileImportDiceList : public HostileImportList
{
};

TEST_P(HostileImportDiceList, OpensOrRefusesAndLeavesTheFile)
{
    expectOpened(diceRoller.list);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileImportDiceList, testing::ValuesIn(cases(diceRoller)), hostileCaseName);

} // namespace
