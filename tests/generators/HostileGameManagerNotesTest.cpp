/*
 * Checks how the Game Manager page shows a note file named Hostile.txt whose bytes differ from
 * case to case. It reads back the memo text, the display's block count and its wrap mode, or the
 * too-large message for a refused file. cases() joins the boundary cases built from the game notes
 * reader's bound with fixed cases. Each case goes to expectHostile with the file's path and a
 * lambda that loads the list, clicks the file and returns the reading. A plain fixture test then
 * checks that the wrap mode goes back to word wrapping after a note that needed wrapping anywhere.
 */
#include "GameManagerFixture.h"

#include "generators/GameManagerFolder.h"
#include "support/FileBytes.h"
#include "support/HostileFile.h"
#include "widgets/SelectAllField.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// The usual note is 33 characters: "Villain: Dr. Mayhem\n" is 20 and "Lair: pier 9\n" is 13.
const QByteArray usual = "Villain: Dr. Mayhem\nLair: pier 9\n";
// Two lines read as three blocks because the text ends in a line break; Crlf and CrOnly expect
// this same reading.
const QString usualReading = QStringLiteral("memo=<33 chars> lines=3 wrap=words");

// A note is free text: whatever it holds is shown as text, its line ends
// folded to one kind.
std::vector<HostileCase> cases()
{
    const QString tooLarge =
        QStringLiteral("\"Hostile.txt\" is too large to show in the Game Manager.\n\nNotes of up to 150,000 lines and "
                       "6 MB are shown here; open larger files with another application.");
    // At the bound a note is still shown, expected as bound.bytes characters in bound.lines + 1
    // blocks; past it the memo keeps "kept" and tooLarge is the message.
    const TextFile::Bound &bound = *FileKindTable::readerBound(FileKindGameNotes);
    // A folder is a folder of the tree, which a click opens or closes; a
    // pipe or a device is an item the page never reads.
    std::vector<HostileCase> cases = hostile::boundCases(
        bound, [](int row, int padding) { return "Line " + QByteArray::number(row) + QByteArray(padding, ' '); },
        QStringLiteral("memo=<%1 chars> lines=%2 wrap=words").arg(bound.bytes).arg(bound.lines + 1),
        QStringLiteral("memo=kept lines=1 wrap=words"), tooLarge, QString());
    const std::vector<HostileCase> others{
        {"Empty", "", false, QStringLiteral("memo= lines=1 wrap=words"), {}},
        {"Binary", hostile::binary(), false, QStringLiteral("memo=<256 chars> lines=3 wrap=words"), {}},
        {"Huge", {}, true, QStringLiteral("memo=kept lines=1 wrap=words"), {tooLarge}},
        {"InvalidUtf8", hostile::invalidUtf8(), false, QStringLiteral("memo=<14 chars> lines=3 wrap=words"), {}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteLine", hostile::megabyte(), false, QStringLiteral("memo=<1048576 chars> lines=1 wrap=anywhere"), {}},
        {"Marks",
         "a||b##c::d\te 99999999999 <b>bold</b>",
         false,
         QStringLiteral("memo=a||b##c::d\te 99999999999 <b>bold</b> lines=1 wrap=words"),
         {}},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

class HostileGameManagerNotes : public GameManagerTest, public testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostileGameManagerNotes, ShowsOrRefusesAndLeavesTheFile)
{
    expectHostile(GetParam(), root + QStringLiteral("/Hostile.txt"), [&] {
        main->LoadGMFiles();
        // Because it is set before the click, "kept" shows in the reading only when the file was
        // refused and the memo left alone.
        setMemo(QStringLiteral("kept"));
        click(rowOf(QStringLiteral("Hostile.txt")));
        EXPECT_FALSE(changed()) << "loading is not an edit";
        // Only an unbroken run, as in MegabyteLine, is expected to switch the display to wrapping
        // anywhere.
        const bool anywhere = display()->wordWrapMode() == QTextOption::WrapAnywhere;
        return QStringLiteral("memo=%1 lines=%2 wrap=%3")
            .arg(hostile::shown(memo()))
            .arg(display()->document()->blockCount())
            .arg(anywhere ? QStringLiteral("anywhere") : QStringLiteral("words"));
    });
}

INSTANTIATE_TEST_SUITE_P(Files, HostileGameManagerNotes, testing::ValuesIn(cases()), hostileCaseName);

} // namespace

TEST_F(GameManagerTest, ANoteAfterOneWithAnUnbrokenRunWrapsAtWordsAgain)
{
    test::writeRaw(root + QStringLiteral("/Long.txt"), QByteArray(2000, 'x'));
    test::writeRaw(root + QStringLiteral("/Short.txt"), "Villain: Dr. Mayhem\n");
    main->LoadGMFiles();
    click(rowOf(QStringLiteral("Long.txt")));
    EXPECT_EQ(display()->wordWrapMode(), QTextOption::WrapAnywhere);
    click(rowOf(QStringLiteral("Short.txt")));
    EXPECT_EQ(display()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(memo(), QStringLiteral("Villain: Dr. Mayhem\n"));
}
