#include "GeneratorFixture.h"

#include "generators/CategoryFile.h"
#include "support/HostileFile.h"

#include <QDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

using Rule = CategoryFile::KeyRule;

const QByteArray usual = "## made by hand\n--- Male ---\nAldric\t+2\nBran\n\n--- Female ---\nCara\n";

// The same damage for both key rules; `m` and `f` are the keys the rule
// makes of "Male" and "Female".
std::vector<HostileCase> cases(Rule rule)
{
    const bool letter = rule == Rule::FirstLetter;
    const QString m = letter ? QStringLiteral("M") : QStringLiteral("Male");
    const QString f = letter ? QStringLiteral("F") : QStringLiteral("Female");
    const QString usualReading = QStringLiteral("%1=true %1 info=Aldric::Aldric::Bran %2=true %2 info=Cara").arg(m, f);
    const QString kind = letter ? QStringLiteral("a Name Maker") : QStringLiteral("an Inspiration");
    // 10000 copies of "Aldric" joined by "::".
    const QString capped = QStringLiteral("%1=true %1 info=<79998 chars>").arg(m);
    const QStringList tooMany = {QStringLiteral("Hostile holds too many entries to be %1 file.").arg(kind)};
    const TextFile::Bound bound = CategoryFile::bound(rule);
    const QString tooLarge = TextFile::tooLargeMessage(QStringLiteral("Hostile"), bound);
    // One category of one name, padded with blanks after its weight, which
    // are not read.
    const qsizetype names = bound.lines - 1;
    std::vector<HostileCase> cases = hostile::boundCases(
        bound,
        [](int row, int padding) {
            return row == 0 ? QByteArray("--- Male ---") : "Aldric\t+1" + QByteArray(padding, ' ');
        },
        QStringLiteral("%1=true %1 info=<%2 chars>").arg(m).arg(names * 6 + (names - 1) * 2), QStringLiteral("nothing"),
        tooLarge, QStringLiteral("no file"));
    // A megabyte is more than a recipe file may hold.
    const bool megabyteFits = bound.bytes > 1024 * 1024 + 100;
    const std::vector<HostileCase> others{
        {"Empty", "", false, QStringLiteral("nothing"), {}},
        // Three lines of entries under the empty key.
        {"Binary", hostile::binary(), false, QStringLiteral(" info=<258 chars>"), {}},
        {"Huge", {}, true, QStringLiteral("nothing"), {tooLarge}},
        {"InvalidUtf8", hostile::invalidUtf8(), false, QStringLiteral(" info=<14 chars>"), {}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteEntry", "--- Male ---\n" + hostile::megabyte() + "\t+2\n", false,
         megabyteFits ? QStringLiteral("%1=true %1 info=<2097154 chars>").arg(m) : QStringLiteral("nothing"),
         megabyteFits ? QStringList() : QStringList{tooLarge}},
        // A category line without a second field names the empty key; later
        // fields and further weights are not read.
        {"ShortAndLongLines",
         "---\nAldric\n--- Male Female Extra ---\nBran\t+2\t+5\n",
         false,
         QStringLiteral("=true  info=Aldric %1=true %1 info=Bran::Bran").arg(m),
         {}},
        {"WeightOutOfRange", "--- Male ---\nAldric\t+70000\n", false, capped, {}},
        {"WeightFarOutOfRange",
         "--- Male ---\nAldric\t+99999999999\nBran\t+-99999999999\n",
         false,
         QStringLiteral("%1=true %1 info=<80004 chars>").arg(m),
         {}},
        // Each weight is within its cap; together they pass a million copies.
        {"ManyHeavyEntries", "--- Male ---\n" + QByteArray("Aldric\t+9999\n").repeated(101), false,
         QStringLiteral("nothing"), tooMany},
        // Few copies, but of an entry so long they pass the length bound.
        {"LongHeavyEntry", "--- Male ---\n" + hostile::megabyte() + "\t+100\n", false, QStringLiteral("nothing"),
         megabyteFits ? tooMany : QStringList{tooLarge}},
        // "::" joins the stored entries, so an entry holding it is two.
        {"MarksInEntries",
         "--- Male ---\nA||b\nC##d\nE::f\nG\th\n## gone\n",
         false,
         QStringLiteral("%1=true %1 info=A||b::C##d::E::f::G\th").arg(m),
         {}},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

QString reading()
{
    QStringList entries;
    for (const auto &entry : CategoryFile::textHolder().entries())
        entries.append(entry.key + QLatin1Char('=') + hostile::shown(entry.value.toString()));
    return entries.isEmpty() ? QStringLiteral("nothing") : entries.join(QLatin1Char(' '));
}

class HostileCategoryFile : public GeneratorTest, public testing::WithParamInterface<HostileCase>
{
protected:
    void expectLoaded(Rule rule)
    {
        const QString path = writeScratch(QStringLiteral("Data/Names/Hostile"), QString());
        expectHostile(GetParam(), path, [&] {
            CategoryFile::loadOrReport(QDir(scratchDir()).filePath(QStringLiteral("Data")), QStringLiteral("Names"),
                                       QStringLiteral("Hostile"), rule, QStringLiteral("no folder"),
                                       QStringLiteral("no file"));
            return reading();
        });
    }
};

class HostileNameMakerFile : public HostileCategoryFile
{
};

TEST_P(HostileNameMakerFile, ReadsOrRefusesAndLeavesTheFile)
{
    expectLoaded(Rule::FirstLetter);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileNameMakerFile, testing::ValuesIn(cases(Rule::FirstLetter)), hostileCaseName);

class HostileInspirationFile : public HostileCategoryFile
{
};

TEST_P(HostileInspirationFile, ReadsOrRefusesAndLeavesTheFile)
{
    expectLoaded(Rule::WholeWord);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileInspirationFile, testing::ValuesIn(cases(Rule::WholeWord)), hostileCaseName);

} // namespace
