/*
 * Feeds damaged and unusual list files to the Phase Tracker and Dice Roller list readers and
 * checks what each does with them. cases() builds the same set for both formats from a Format's
 * name and field count, joining the generated size-bound cases to hand-written ones. Each case is
 * written to a temporary file and opened through the format's openLines(). reading() turns the
 * result into text, either "refused" or the rows as rowReading() renders them, for expectHostile()
 * to compare. Both formats are held to the Phase Tracker's byte and line bounds.
 */
#include "panels/DiceListFile.h"
#include "panels/PTListFile.h"
#include "support/HostileFile.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// A row as "+name third [columns] last=<last column>".
QString rowReading(const PanelListRow &row)
{
    // For a usual line of n fields this gives, e.g., "+Ajax 23 [n-1] last=n": the check mark,
    // columns 1 and 2, the last column's index and its text.
    return QStringLiteral("%1%2 %3 [%4] last=%5")
        .arg(row.checked ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(hostile::shown(row.column(1)), hostile::shown(row.column(2)))
        .arg(row.lastColumn())
        .arg(hostile::shown(row.column(row.lastColumn())));
}

// A list format's display name, used in the refusal message, and the count of TAB-separated fields
// in each of its lines.
struct Format
{
    const char *name; // "Phase Tracker", "Dice Roller"
    int fields;
};

// The same damage for both panels' lists; only the field count differs.
std::vector<HostileCase> cases(const Format &format)
{
    const int n = format.fields;
    const QString last = QString::number(n);
    const QString columns = QString::number(n - 1);
    const QString notFormatted = QStringLiteral("Hostile.txt is not a %1 formatted file").arg(format.name);
    const QByteArray usual = hostile::listLine("true", "Ajax", "23", n) + hostile::listLine("false", "Bo", "7", n);
    const QString usualReading = QStringLiteral("+Ajax 23 [%1] last=%2 / -Bo 7 [%1] last=%2").arg(columns, last);
    const QString kind = QStringLiteral("%1 list").arg(format.name);
    // The bound takes this format's name but the Phase Tracker's byte and line limits, so the size
    // cases and the messages match for both readers.
    const TextFile::Bound bound{kind, PTListFile().bound().bytes, PTListFile().bound().lines};
    const QString tooLarge = TextFile::tooLargeMessage(QStringLiteral("Hostile.txt"), bound);
    // Each generated line has the row number as its third field. chopped(1) drops the line's
    // trailing newline so that the bound helper decides how lines are joined. A file at the line
    // bound reads as that many rows, the last one numbered one less.
    std::vector<HostileCase> cases = hostile::boundCases(
        bound,
        [n](int row, int padding) {
            return hostile::listLine("true", "Hero", QByteArray::number(row), n, padding).chopped(1);
        },
        QStringLiteral("%1 rows, the last +Hero %2 [%3] last=%4")
            .arg(PTListFile().bound().lines)
            .arg(PTListFile().bound().lines - 1)
            .arg(columns, last),
        QStringLiteral("refused"), tooLarge, TextFile::notAFileMessage(QStringLiteral("Hostile.txt"), bound));
    // Refused cases expect a message. Read cases expect their rows, where a TAB inside a field
    // shifts the later fields.
    const std::vector<HostileCase> others{
        // A list whose rows were all deleted.
        {"Empty", "", false, QStringLiteral("no rows"), {}},
        {"Binary", hostile::binary(), false, QStringLiteral("refused"), {notFormatted}},
        {"Huge", {}, true, QStringLiteral("refused"), {tooLarge}},
        {"InvalidUtf8", hostile::invalidUtf8(), false, QStringLiteral("refused"), {notFormatted}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteField",
         hostile::listLine("true", hostile::megabyte(), "23", n),
         false,
         QStringLiteral("+<1048576 chars> 23 [%1] last=%2").arg(columns, last),
         {}},
        // One field as large as the whole bound: the line's other fields
        // take it past.
        {"FieldOfTheWholeBound",
         hostile::listLine("true", hostile::megabyte().repeated(PTListFile().bound().bytes / (1024 * 1024)), "23", n),
         false,
         QStringLiteral("refused"),
         {tooLarge}},
        // Only the first line is checked; a later one reads as it stands.
        {"ShortLaterLine",
         hostile::listLine("true", "Ajax", "23", n) + "TRUE\tBo\t7\n",
         false,
         QStringLiteral("+Ajax 23 [%1] last=%2 / +Bo 7 [2] last=7").arg(columns, last),
         {}},
        {"LongLaterLine",
         hostile::listLine("true", "Ajax", "23", n) + hostile::listLine("yes", "Bo", "7", n).chopped(1) + "\textra\n",
         false,
         QStringLiteral("+Ajax 23 [%1] last=%2 / -Bo 7 [%3] last=extra").arg(columns, last).arg(n),
         {}},
        {"ShortFirstLine", "true\tAjax\t23\n", false, QStringLiteral("refused"), {notFormatted}},
        {"LongFirstLine",
         hostile::listLine("true", "Ajax", "23", n + 1),
         false,
         QStringLiteral("refused"),
         {notFormatted}},
        // Numbers are kept as text; the loaders read them.
        {"NumbersFarOutOfRange",
         hostile::listLine("true", "Ajax", "99999999999", n) + hostile::listLine("true", "Bo", "-99999999999", n),
         false,
         QStringLiteral("+Ajax 99999999999 [%1] last=%2 / +Bo -99999999999 [%1] last=%2").arg(columns, last),
         {}},
        {"MarksInFields",
         hostile::listLine("true", "A||j##a::x", "2::3", n),
         false,
         QStringLiteral("+A||j##a::x 2::3 [%1] last=%2").arg(columns, last),
         {}},
        // A TAB is the separator: a name holding one moves every later field.
        {"TabInLaterField",
         hostile::listLine("true", "Ajax", "23", n) + hostile::listLine("true", "B\to", "7", n),
         false,
         QStringLiteral("+Ajax 23 [%1] last=%2 / +B o [%3] last=%2").arg(columns, last).arg(n),
         {}},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

// A line carries one field more than the value columns.
const Format phaseTracker{"Phase Tracker", PTListFile::ValueColumns + 1};
const Format diceRoller{"Dice Roller", DiceListFile::ValueColumns + 1};

// An absent result reads as "refused". More than two rows shrink to their count and the last row,
// and zero rows read "no rows".
QString reading(const std::optional<QStringList> &lines)
{
    if (!lines)
        return QStringLiteral("refused");
    const QList<PanelListRow> rows = ControlListFile::rowsFrom(*lines);
    if (rows.size() > 2)
        return QStringLiteral("%1 rows, the last %2").arg(rows.size()).arg(rowReading(rows.last()));
    QStringList shown;
    for (const PanelListRow &row : rows)
        shown.append(rowReading(row));
    return shown.isEmpty() ? QStringLiteral("no rows") : shown.join(QLatin1String(" / "));
}

class HostileListFile : public testing::TestWithParam<HostileCase>
{
protected:
    // Each run gets a fresh temporary folder that is removed when the call returns. The lambda
    // opens the path through the given format every time it is called.
    void expectOpened(const ControlListFile &format)
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Hostile.txt"));
        expectHostile(GetParam(), path, [&] { return reading(format.openLines(path)); });
    }
};

class HostilePTList : public HostileListFile
{
};

TEST_P(HostilePTList, OpensOrRefusesAndLeavesTheFile)
{
    expectOpened(PTListFile());
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePTList, testing::ValuesIn(cases(phaseTracker)), hostileCaseName);

class HostileDiceList : public HostileListFile
{
};

TEST_P(HostileDiceList, OpensOrRefusesAndLeavesTheFile)
{
    expectOpened(DiceListFile());
}

INSTANTIATE_TEST_SUITE_P(Files, HostileDiceList, testing::ValuesIn(cases(diceRoller)), hostileCaseName);

} // namespace
