#include "GeneratorFixture.h"

#include "generators/Plurals.h"
#include "support/HostileFile.h"

#include <QDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

const QByteArray usual = "mouse:mice\nbox:boxen\n";
const QString usualReading = QStringLiteral("mice boxen");
// Nothing in the file for either word: the rules decide.
const QString byRule = QStringLiteral("Mouses boxes");

std::vector<HostileCase> cases()
{
    const QString tooLarge = TextFile::tooLargeMessage(QStringLiteral("Irregular Plurals"), Plurals::FileBound);
    // The usual pairs, then more; the padding is a third field, not read.
    std::vector<HostileCase> cases = hostile::boundCases(
        Plurals::FileBound,
        [](int row, int padding) {
            const QByteArray pair = row < 2 ? usual.split('\n').at(row) : "ox" + QByteArray::number(row) + ":oxen";
            return pair + ':' + QByteArray(padding, ' ');
        },
        usualReading, byRule, tooLarge, QString());
    // Read anew for every word, so refused for every word.
    for (HostileCase &hostile : cases)
        hostile.messages += hostile.messages;
    const std::vector<HostileCase> others{
        {"Empty", "", false, byRule, {}},
        {"Binary", hostile::binary(), false, byRule, {}},
        // Read anew for every word, so refused for every word.
        {"Huge", {}, true, byRule, {tooLarge, tooLarge}},
        {"InvalidUtf8", hostile::invalidUtf8(), false, byRule, {}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabytePlural", "mouse:" + hostile::megabyte() + "\n", false, byRule, {tooLarge, tooLarge}},
        // A line without ":" gives its word an empty plural; a third field
        // is not read.
        {"ShortAndLongLines", "mouse\nbox:boxen:boxae\n", false, QStringLiteral(" boxen"), {}},
        {"NumbersFarOutOfRange", "mouse:99999999999\n", false, QStringLiteral("99999999999 boxes"), {}},
        {"MarksInFields", "mouse:mi||ce\nbox:bo##x\tn\n", false, QStringLiteral("mi||ce bo##x\tn"), {}},
        // ":" is the separator: "::" leaves the second field empty.
        {"DoubleSeparator", "mouse::mice\n", false, QStringLiteral(" boxes"), {}},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

class HostilePlurals : public GeneratorTest, public testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostilePlurals, ReadsOrRefusesAndLeavesTheFile)
{
    moveProgramToScratch();
    const QString path = Plurals::irregularPluralsPath();
    QDir().mkpath(QFileInfo(path).path());
    expectHostile(GetParam(), path, [] {
        return hostile::shown(Plurals::MakePlural(QStringLiteral("Mouse"))) + QLatin1Char(' ') +
               hostile::shown(Plurals::MakePlural(QStringLiteral("box")));
    });
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePlurals, testing::ValuesIn(cases()), hostileCaseName);

} // namespace
