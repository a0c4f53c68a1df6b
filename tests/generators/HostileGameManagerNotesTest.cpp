#include "GameManagerFixture.h"

#include "shell/SelectAllField.h"
#include "support/HostileFile.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

const QByteArray usual = "Villain: Dr. Mayhem\nLair: pier 9\n";
const QString usualReading = QStringLiteral("memo=<33 chars> lines=3");

// A note is free text: whatever it holds is shown as text, its line ends
// folded to one kind.
std::vector<HostileCase> cases()
{
    const QString tooLarge =
        QStringLiteral("\"Hostile.txt\" is too large to show in the Game Manager.\n\nNotes of up to 10 MB are "
                       "shown here; open larger files with another application.");
    return {
        {"Empty", "", false, QStringLiteral("memo= lines=1"), {}},
        {"Binary", hostile::binary(), false, QStringLiteral("memo=<256 chars> lines=3"), {}},
        {"Huge", {}, true, QStringLiteral("memo=kept lines=1"), {tooLarge}},
        {"InvalidUtf8", hostile::invalidUtf8(), false, QStringLiteral("memo=<14 chars> lines=3"), {}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteLine", hostile::megabyte(), false, QStringLiteral("memo=<1048576 chars> lines=1"), {}},
        {"Marks",
         "a||b##c::d\te 99999999999 <b>bold</b>",
         false,
         QStringLiteral("memo=a||b##c::d\te 99999999999 <b>bold</b> lines=1"),
         {}},
    };
}

class HostileGameManagerNotes : public GameManagerTest, public testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostileGameManagerNotes, ShowsOrRefusesAndLeavesTheFile)
{
    expectHostile(GetParam(), root + QStringLiteral("/Hostile.txt"), [&] {
        main->LoadGMFiles();
        setMemo(QStringLiteral("kept"));
        click(rowOf(QStringLiteral("Hostile.txt")));
        EXPECT_FALSE(changed()) << "loading is not an edit";
        return QStringLiteral("memo=%1 lines=%2")
            .arg(hostile::shown(memo()))
            .arg(main->GMDisplay->document()->blockCount());
    });
}

INSTANTIATE_TEST_SUITE_P(Files, HostileGameManagerNotes, testing::ValuesIn(cases()), hostileCaseName);

} // namespace
