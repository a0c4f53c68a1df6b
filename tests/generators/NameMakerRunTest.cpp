/*
 * Calls NameMakerRun::run directly with a Request built for each test, against a Names instance
 * and the fixture's Name Maker folder or a scratch folder. Tests check the eight names, the Power
 * Namer base, the loaded and produced dictionaries and the messages raised. The run helper sets
 * the page, checked files and kind but keeps any other request field a test set beforehand. The
 * final test checks the static page helpers without the fixture.
 */
#include "GeneratorFixture.h"

#include "generators/CategoryFile.h"
#include "generators/NameMakerRun.h"
#include "generators/Names.h"

#include <QRegularExpression>
#include <QSet>

using namespace brevicor;
using namespace brevicor::test;

class NameMakerRunTest : public GeneratorTest
{
protected:
    // Fields set before the call, such as male, modifyNames or powerNamerBase, carry into the run;
    // the folder defaults to the fixture's unless a test already set a scratch one.
    NameMakerRun::Result run(int page, const QStringList &checkedFiles = {}, const QString &kind = {})
    {
        request.page = page;
        request.checkedFiles = checkedFiles;
        request.kind = kind;
        if (request.nameMakerFolder.isEmpty())
            request.nameMakerFolder = nameMakerDir();
        return NameMakerRun::run(names, request);
    }

    // Requires exactly NameCount rows and every row matching the whole pattern; anchoring makes
    // partial matches fail.
    static void expectEveryName(const QStringList &rows, const QString &pattern)
    {
        ASSERT_EQ(rows.size(), NameMakerRun::NameCount);
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        for (const QString &row : rows)
            EXPECT_TRUE(re.match(row).hasMatch()) << row.toStdString();
    }

    Names names;
    NameMakerRun::Request request;
};

TEST_F(NameMakerRunTest, NoGenderCheckedPutsTheMessageFifth)
{
    // With both genders off, the message takes row 5 of 8 and the other rows stay empty.
    request.male = false;
    request.female = false;
    const auto result = run(NameMakerRun::StandardNames, {QStringLiteral("People A")});
    EXPECT_EQ(
        result.names,
        (QStringList{{}, {}, {}, {}, QStringLiteral("You must check either Male or Female (or both)"), {}, {}, {}}));
}

TEST_F(NameMakerRunTest, MaleOnlyMarksEveryNameM)
{
    request.female = false;
    const auto result = run(NameMakerRun::StandardNames, {QStringLiteral("People A"), QStringLiteral("People B")});
    // Every name ends in a surname from one of the two files and the m mark.
    expectEveryName(result.names, QStringLiteral(".* (Abbot|Baker) \\(m\\)"));
}

TEST_F(NameMakerRunTest, TwoCheckedFilesAreLoadedOnceAndMerged)
{
    run(NameMakerRun::StandardNames, {QStringLiteral("People A"), QStringLiteral("People B")});
    // The L info entry holds both files' entries joined with ::, and LoadFiles is off after the
    // load.
    EXPECT_EQ(textHolder().value(QStringLiteral("L info")).toString(), QStringLiteral("Abbot::Baker"));
    EXPECT_FALSE(names.LoadFiles);
}

TEST_F(NameMakerRunTest, ARunStartsFromEmptyDictionaries)
{
    // Entries left in both dictionaries must be gone after the run.
    textHolder().insert(QStringLiteral("Z info"), QStringLiteral("Leftover"));
    produced().insert(QStringLiteral("Adam"), true);
    run(NameMakerRun::StandardNames, {QStringLiteral("People A")});
    EXPECT_FALSE(textHolder().hasKey(QStringLiteral("Z info")));
    EXPECT_FALSE(produced().hasKey(QStringLiteral("Leftover")));
}

TEST_F(NameMakerRunTest, NothingLoadedEndsTheRunWithNoNames)
{
    // No checked files gives no names and no message; a kind whose file is missing gives no names
    // and the file-missing message.
    EXPECT_TRUE(run(NameMakerRun::FantasyNames, {}).names.isEmpty());
    EXPECT_TRUE(messages().isEmpty());

    // One accepted message is queued for the missing-file report.
    acceptMessages(1);
    EXPECT_TRUE(run(NameMakerRun::FantasyItems, {}, QStringLiteral("Town Names")).names.isEmpty());
    EXPECT_EQ(messages(),
              QStringList{Names::fileMissingMessage(QStringLiteral("Fantasy Items"), QStringLiteral("Town Names"))});
}

TEST_F(NameMakerRunTest, NumberedPartsJoinWithoutBlanks)
{
    // Each part's entries join directly; the pattern allows one entry from each of three parts.
    expectEveryName(run(NameMakerRun::FantasyNames, {QStringLiteral("Three Parts")}).names,
                    QStringLiteral("(Ar|Bel)(an|or)(wen|ric)"));
    expectEveryName(run(NameMakerRun::SciFiNames, {QStringLiteral("Two Parts")}).names, QStringLiteral("Zorblax"));
    expectEveryName(run(NameMakerRun::CustomLists, {QStringLiteral("Mine")}).names, QStringLiteral("One"));
    expectEveryName(run(NameMakerRun::SciFiItems, {}, QStringLiteral("Planet Names")).names, QStringLiteral("Kepler"));
}

TEST_F(NameMakerRunTest, NumberedPartsStopAtTheNumberOfKeys)
{
    // Two keys per category: categories up to 4 count, 5 and above are lost.
    writeScratch(QStringLiteral("Custom Lists/Gaps"), QStringLiteral("--- 1 ---\nA\n--- 5 ---\nE\n"));
    // The scratch folder holds only this file.
    request.nameMakerFolder = scratchDir();
    expectEveryName(run(NameMakerRun::CustomLists, {QStringLiteral("Gaps")}).names, QStringLiteral("A"));
}

TEST_F(NameMakerRunTest, PowerNamerDrawsOneBaseForTheWholeRun)
{
    const auto drawn = run(NameMakerRun::SuperItems, {}, QStringLiteral("Power Namer"));
    // The base is reported as drawn from the file, and all eight names differ.
    EXPECT_TRUE(drawn.powerNamerBaseDrawn);
    EXPECT_EQ(drawn.powerNamerBase, QStringLiteral("Flame"));
    expectEveryName(drawn.names, QStringLiteral("Flame \\w+"));
    EXPECT_EQ(QSet<QString>(drawn.names.begin(), drawn.names.end()).size(), 8) << "no repeats while forms remain";

    // A base given in the request is used as it is and not reported as drawn.
    request.powerNamerBase = QStringLiteral("Ice");
    const auto typed = run(NameMakerRun::SuperItems, {}, QStringLiteral("Power Namer"));
    EXPECT_FALSE(typed.powerNamerBaseDrawn);
    EXPECT_EQ(typed.powerNamerBase, QStringLiteral("Ice"));
    expectEveryName(typed.names, QStringLiteral("Ice \\w+"));
}

TEST_F(NameMakerRunTest, OccupationsIgnoreModifyNames)
{
    request.modifyNames = true;
    // Occupations keep their name and impression form even with modifyNames on.
    const auto result = run(NameMakerRun::SuperNames, {}, QStringLiteral("Occupations"));
    expectEveryName(result.names, QStringLiteral("\\w+ -- \\(Impression: \\w+\\)"));
    // Two picks a name and no d10: eight names, the repeats 51 draws each.
    EXPECT_LE(drawsTaken(), 8 * 2 * 51);
}

TEST_F(NameMakerRunTest, ModifiedSuperNamesGiveEightRows)
{
    request.modifyNames = true;
    // Both kinds still give eight non-empty rows with modifyNames on.
    for (const char *kind : {"Super Names", "Team Names"}) {
        const auto result = run(NameMakerRun::SuperNames, {}, QString::fromUtf8(kind));
        EXPECT_EQ(result.names.size(), NameMakerRun::NameCount);
        for (const QString &name : result.names)
            EXPECT_FALSE(name.isEmpty());
    }
}

TEST_F(NameMakerRunTest, ItemKindsFillTheirTemplates)
{
    // Deathtrap names fill a template: an optional adjective, a room, and a trailing space.
    expectEveryName(run(NameMakerRun::SuperItems, {}, QStringLiteral("Deathtraps")).names,
                    QStringLiteral("The ((Fiery|Flooding) )?(Pit|Room) "));
    const auto taverns = run(NameMakerRun::FantasyItems, {}, QStringLiteral("Tavern Names"));
    ASSERT_EQ(taverns.names.size(), NameMakerRun::NameCount);
    for (const QString &name : taverns.names) {
        EXPECT_TRUE(name.startsWith(QLatin1String("The "))) << name.toStdString();
        // Tavern names start with The and keep no unfilled plural marker.
        EXPECT_FALSE(name.contains(QLatin1String("plural"))) << name.toStdString();
    }
}

TEST_F(NameMakerRunTest, TheEmptyPageGivesEmptyRowsAndLoadsNothing)
{
    // The empty page ignores the checked files and the kind: eight empty rows and no text loaded.
    const auto result = run(NameMakerRun::EmptyPage, {QStringLiteral("People A")}, QStringLiteral("Deathtraps"));
    EXPECT_EQ(result.names, QStringList(8));
    EXPECT_TRUE(textHolder().isEmpty());
}

TEST_F(NameMakerRunTest, MissingCategoriesGiveEmptyPartsAndTheRunStillEnds)
{
    // Scratch files lacking categories their kinds draw on: part 1 alone, part 3 alone, and female
    // names alone.
    writeScratch(QStringLiteral("Super Names/Super Names"), QStringLiteral("--- 1 ---\nIron\n"));
    writeScratch(QStringLiteral("Super Items/Power Namer"), QStringLiteral("--- 3 ---\nOdd\n"));
    writeScratch(QStringLiteral("Standard Names/First Only"), QStringLiteral("--- Female ---\nAnna\n"));
    request.nameMakerFolder = scratchDir();
    request.modifyNames = true;

    EXPECT_EQ(run(NameMakerRun::SuperNames, {}, QStringLiteral("Super Names")).names.size(), 8);
    const auto power = run(NameMakerRun::SuperItems, {}, QStringLiteral("Power Namer"));
    // A Power Namer file with only part 3 gives eight single spaces.
    EXPECT_EQ(power.names, QStringList(8, QStringLiteral(" ")));
    // Male only, with a file that holds only female names.
    request.female = false;
    // Empty first and last names; an initial of nothing is a lone full stop.
    expectEveryName(run(NameMakerRun::StandardNames, {QStringLiteral("First Only")}).names,
                    QStringLiteral("[. ]* \\(m\\)"));
}

TEST_F(NameMakerRunTest, AMissingFolderIsReportedAndTheRunShowsNothing)
{
    // The scratch folder has no Custom Lists folder, so the run reports that one folder.
    request.nameMakerFolder = scratchDir();
    acceptMessages(1);
    EXPECT_TRUE(run(NameMakerRun::CustomLists, {QStringLiteral("Mine")}).names.isEmpty());
    EXPECT_EQ(messages(), QStringList{Names::folderMissingMessage(QStringLiteral("Custom Lists"))});
}

TEST(NameMakerRunPages, FoldersAndFileListsOfThePages)
{
    // Page values map to folder names, and the empty page has none.
    EXPECT_EQ(NameMakerRun::folderOf(NameMakerRun::SciFiNames), QStringLiteral("Space Names"));
    EXPECT_EQ(NameMakerRun::folderOf(NameMakerRun::SciFiItems), QStringLiteral("Space Items"));
    EXPECT_EQ(NameMakerRun::folderOf(NameMakerRun::EmptyPage), QString());
    // File lists 0 and 3 belong to the standard and custom pages; fantasy names has a file list
    // and fantasy items does not.
    EXPECT_EQ(NameMakerRun::pageOfFileList(0), NameMakerRun::StandardNames);
    EXPECT_EQ(NameMakerRun::pageOfFileList(3), NameMakerRun::CustomLists);
    EXPECT_TRUE(NameMakerRun::hasFileList(NameMakerRun::FantasyNames));
    EXPECT_FALSE(NameMakerRun::hasFileList(NameMakerRun::FantasyItems));
    // Sixty characters give a column width of 390.
    EXPECT_DOUBLE_EQ(NameMakerRun::columnWidthFor(QString(60, QLatin1Char('x'))), 390.0);
    EXPECT_EQ(NameMakerRun::folderUnavailableMessage(QStringLiteral("Fantasy Names")),
              QStringLiteral("Unable to find the folder Fantasy Names.\n\nMake sure that it is in the Names folder"));
}
