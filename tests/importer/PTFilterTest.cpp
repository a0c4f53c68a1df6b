/*
 * Checks what PTFilter::filter takes from an export's text: the character's name and the six
 * characteristics. It reads real fixture files through ExportFile as well as texts built with
 * exportText. The cases pin down which line names a value, how DEX is cut at a "/", that field 2
 * is matched in any letter case, that a later line overrides an earlier one, and that anything the
 * text does not name stays empty.
 */
#include "ImporterTestSupport.h"

#include "importer/ExportFile.h"
#include "importer/PTFilter.h"
#include "support/TempAppFolder.h"

#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Name, then DEX, SPD, BODY, STUN, END, REC.
QStringList fieldsOf(const PTFilter::Result &result)
{
    // Flattens a result into one list so that a whole result can be compared at once.
    QStringList out{result.name};
    for (const QString &stat : result.stats)
        out << stat;
    return out;
}

QStringList filtered(const QStringList &lines)
{
    // Adds the marker line so the filter sees the lines as an export.
    return fieldsOf(PTFilter::filter(exportText(lines)));
}

} // namespace

TEST(PTFilter, ReadsTheNameAndTheSixCharacteristics)
{
    // Loads a real fixture file, so the filter reads the text exactly as ExportFile hands it over.
    const ExportFile file(fixture(QStringLiteral("importer/Ajax.bvf")));
    ASSERT_EQ(file.status(), ExportFile::Status::Loaded);
    EXPECT_EQ(fieldsOf(PTFilter::filter(file.text())), QStringList({"Ajax", "23", "5", "12", "30", "40", "8"}));
}

TEST(PTFilter, ThePartAfterTheFirstSlashOfField1)
{
    const struct
    {
        const char *line;
        const char *dex;
    } cases[] = {
        {"20/23\tDEX", "23"},
        {"20/23/26\tDEX", "23"},
        {"20/\tDEX", ""},
        // A "/" anywhere else in the line leaves a field without one empty.
        {"18\tDEX\t1/2 from a drain", ""},
        {"18\tDEX", "18"},
        {"18 \tDEX", "18 "},
        {"\tDEX", ""},
        {"dex\tDEX", "dex"},
    };
    // Only the DEX stat is compared, because these lines name nothing else.
    for (const auto &c : cases)
        EXPECT_EQ(PTFilter::filter(exportText({QString::fromUtf8(c.line)})).stats[PTFilter::Dex],
                  QString::fromUtf8(c.dex))
            << c.line;
}

TEST(PTFilter, FieldsTheTextDoesNotNameStayEmpty)
{
    const struct
    {
        QStringList lines;
        QStringList fields;
    } cases[] = {
        {{"Character Name:\tAjax", "23\tDEX", "5\tSPD"}, {"Ajax", "23", "5", "", "", "", ""}},
        // Field 2 is compared whatever its letter case.
        {{"23\tdex", "4\tSpd", "10\tbody", "20\tStun", "30\tEND", "6\trec"}, {"", "23", "4", "10", "20", "30", "6"}},
        // A later line wins.
        {{"3\tSPD", "4\tSPD", "Character Name:\tA", "character name:\tB"}, {"B", "", "4", "", "", "", ""}},
        // A name line without a TAB names nobody.
        {{"Character Name:\tAjax", "Character Name:"}, {"", "", "", "", "", "", ""}},
        // Only field 2 names a characteristic.
        {{"DEX\t23", "23\tDEX Roll", "23\tDEX\t", "12\tSTR"}, {"", "23", "", "", "", "", ""}},
        {{}, {"", "", "", "", "", "", ""}},
    };
    // Each case prints its lines joined by "|" when it fails.
    for (const auto &c : cases)
        EXPECT_EQ(filtered(c.lines), c.fields) << c.lines.join(u'|').toStdString();
}

TEST(PTFilter, ReadsAFileWithCarriageReturnsAndNoRecLine)
{
    const ExportFile file(fixture(QStringLiteral("importer/Brute.bvf")));
    ASSERT_EQ(file.status(), ExportFile::Status::Loaded);
    // Brute's file ends its lines with carriage returns, yet the values read carry none; its DEX
    // line yields nothing, and it has no REC line.
    EXPECT_EQ(fieldsOf(PTFilter::filter(file.text())), QStringList({"Brute", "", "4", "15", "40", "30", ""}));
}
