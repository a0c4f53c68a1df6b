/*
 * Drives the Game Manager page through the list on screen and checks what a click or double click
 * does with each kind of row: which files load into the memo, which go to their default
 * application, which are refused with a message, and when the unsaved-changes question comes
 * first. Each test queues its answers on scripted() before the action that raises a prompt, then
 * reads back the recorded requests and messages, so an empty request list means nothing was asked.
 * The memo's edit flag is read and reset through changed(), and tests that add files call
 * LoadGMFiles so the list gets rows for them.
 */
#include "GameManagerFixture.h"

#include "generators/GameManagerFolder.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace brevicor;

namespace {

// Text typed into the memo by several tests; it only has to differ from every note's contents.
const QString Typed = QStringLiteral("typed at the table");
// What a click on Adventure Log.txt must put in the memo: the file has Windows line ends, so this
// also shows they load as single newlines.
const QString AdventureLog = QStringLiteral("Villain: Dr. Mayhem\nLair: pier 9\n");

// Resolves links and relative parts so a path can be compared with the one an OpenWithDefault
// request carries; for a path that does not exist it gives an empty string.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// --- Loading on a click.

TEST_F(GameManagerTest, AClickLoadsATextFileAndNothingElse)
{
    // Cast.txt lies in Campaign, so its row only exists once that folder is open.
    open(QStringLiteral("Campaign"));
    const struct
    {
        const char *row;
        QString memo; // after the click
    } cases[] = {
        {"Adventure Log.txt", AdventureLog},
        {"readme", QStringLiteral("Read me first")},
        {"Cast.txt", QStringLiteral("Cast of the campaign")},
        {"Shortcut.txt", QStringLiteral("Cast of the campaign")}, // a link inside the folder
        {"Secret.txt", QStringLiteral("Not a note of the game")}, // a link leading out of it
        {"Map.png", QStringLiteral("unchanged")},
        {"Campaign", QStringLiteral("unchanged")},
        {"Party.desktop", QStringLiteral("unchanged")},
    };
    // Each case first resets the memo to "unchanged", so a row that loads nothing shows as the
    // memo keeping that text.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        setMemo(QStringLiteral("unchanged"));
        click(rowOf(QString::fromLatin1(c.row)));
        EXPECT_EQ(memo(), c.memo);
        // Every row, loaded or not, becomes the selection, and the page's GMRow follows it.
        EXPECT_EQ(list()->selectedRow(), rowOf(QString::fromLatin1(c.row)));
        EXPECT_EQ(page()->GMRow(), list()->selectedRow());
        EXPECT_FALSE(changed()) << "loading is not an edit";
    }
    // No case may raise a prompt or hand a file to another application.
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(GameManagerTest, LinkLoopsBrokenLinksAndVanishedFilesDoNothing)
{
    // Written before the reload so it gets a row, then removed below while the row stays.
    test::writeRaw(root + QStringLiteral("/Vanishing.txt"), "soon gone");
    // Ring A.txt points to Ring B.txt and Ring B.txt back to Ring A.txt, a cycle of links that
    // never reaches a file.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Ring B.txt"), root + QStringLiteral("/Ring A.txt")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Ring A.txt"), root + QStringLiteral("/Ring B.txt")));
    main->LoadGMFiles();
    // Gone after its row was made.
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/Vanishing.txt")));
    // Each of these rows has a name but no readable file behind it; neither a click nor a double
    // click may change the memo or raise a prompt.
    for (const char *name : {"Broken.txt", "Ring A.txt", "Vanishing.txt"}) {
        SCOPED_TRACE(name);
        setMemo(QStringLiteral("kept"));
        ASSERT_GE(rowOf(QString::fromLatin1(name)), 0);
        click(rowOf(QString::fromLatin1(name)));
        doubleClick(rowOf(QString::fromLatin1(name)));
        EXPECT_EQ(memo(), QStringLiteral("kept"));
    }
    // On failure the text of every message shown is printed, to tell which prompt appeared.
    EXPECT_TRUE(scripted().requests().isEmpty()) << scripted().messages().join(QLatin1Char('|')).toStdString();
}

// A link is followed wherever it leads: the note or document it reaches
// opens as one lying in the folder would.
TEST_F(GameManagerTest, ALinkLeadingOutOfTheFolderOpensLikeAnyOtherFile)
{
    setMemo(QStringLiteral("kept"));
    click(rowOf(QStringLiteral("Secret.txt")));
    EXPECT_EQ(memo(), QStringLiteral("Not a note of the game"));
    EXPECT_FALSE(changed()) << "loading is not an edit";

    // Queues a successful answer for the one OpenWithDefault request the double click must make.
    scripted().openWithDefault();
    doubleClick(rowOf(QStringLiteral("Secret.png")));
    ASSERT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(scripted().requests().first().kind, Prompts::Kind::OpenWithDefault);
    // The path handed on is the link's resolved target outside the folder, not the link's own path
    // in it.
    EXPECT_EQ(scripted().requests().first().folder, canonical(outside + QStringLiteral("/Secret.png")));
}

TEST_F(GameManagerTest, ANoteLargerThanItsBoundIsNotLoaded)
{
    QFile big(root + QStringLiteral("/Big.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte past the bound read from FileKindTable, so the test follows the bound wherever it
    // is set; resize sets the size directly without writing the contents.
    ASSERT_TRUE(big.resize(FileKindTable::readerBound(FileKindGameNotes)->bytes + 1));
    big.close();
    main->LoadGMFiles();
    setMemo(QStringLiteral("kept"));
    // The size report is a message box, so its answer is queued before the click.
    scripted().acceptMessageBox();
    click(rowOf(QStringLiteral("Big.txt")));
    EXPECT_EQ(memo(), QStringLiteral("kept"));
    EXPECT_EQ(scripted().messages(),
              QStringList{QStringLiteral("\"Big.txt\" is too large to show in the Game Manager.\n\nNotes of up to "
                                         "150,000 lines and 6 MB are shown here; open larger files with another "
                                         "application.")});
    // The refused note's row is still selected although the memo kept its text.
    EXPECT_EQ(list()->selectedRow(), rowOf(QStringLiteral("Big.txt")));
}

TEST_F(GameManagerTest, ANoteThatCannotBeReadLeavesTheMemo)
{
    const QString locked = root + QStringLiteral("/Locked.txt");
    test::writeRaw(locked, "private");
    // Clearing every permission makes opening the file for reading fail.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // An account that can open the file anyway cannot test this, so the test is skipped there.
    if (QFile(locked).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    main->LoadGMFiles();
    setMemo(QStringLiteral("kept"));
    click(rowOf(QStringLiteral("Locked.txt")));
    EXPECT_EQ(memo(), QStringLiteral("kept"));
    // A failed read shows no message and leaves the memo as it was.
    EXPECT_TRUE(scripted().requests().isEmpty());
}

// --- Opening with the default application.

TEST_F(GameManagerTest, ADoubleClickOpensAPictureWithItsDefaultApplication)
{
    scripted().openWithDefault();
    doubleClick(rowOf(QStringLiteral("Map.png")));
    ASSERT_EQ(scripted().requests().size(), 1);
    const Prompts::Request &request = scripted().requests().first();
    EXPECT_EQ(request.kind, Prompts::Kind::OpenWithDefault);
    // The request carries the file's resolved path in its folder field.
    EXPECT_EQ(request.folder, canonical(root + QStringLiteral("/Map.png")));

    // A text file was loaded by its click and is not handed on.
    doubleClick(rowOf(QStringLiteral("Adventure Log.txt")));
    // Still one request: a double click on a text file adds none.
    EXPECT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(memo(), AdventureLog);
}

TEST_F(GameManagerTest, AFileNoApplicationOpensIsReported)
{
    // openWithDefault(false) makes the open fail; the report that follows is a message box,
    // answered by the queued acceptance.
    scripted().openWithDefault(false).acceptMessageBox();
    doubleClick(rowOf(QStringLiteral("Map.png")));
    EXPECT_EQ(scripted().messages().last(),
              QStringLiteral("Brevicor could not open \"Map.png\".\n\nThere may be no application for this kind of "
                             "file."));
}

TEST_F(GameManagerTest, ProgramsAndLaunchersAreNotStarted)
{
    // A link to a program outside the folder, under a name that tells
    // nothing, is no way round.
    const QString program = outside + QStringLiteral("/deal-cards");
    // A shell script outside the folder is given execute rights and then linked in as Cards: a
    // name with no extension and a target that is a program.
    test::writeRaw(program, "#!/bin/sh\necho dealt\n");
    ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser));
    ASSERT_TRUE(QFile::link(program, root + QStringLiteral("/Cards")));
    main->LoadGMFiles();
    // roll-initiative is a program by its execute bit, Party.desktop a launcher and Cards a link
    // to a program; each must get the same refusal as a message box.
    for (const char *name : {"roll-initiative", "Party.desktop", "Cards"}) {
        SCOPED_TRACE(name);
        scripted().acceptMessageBox();
        doubleClick(rowOf(QString::fromLatin1(name)));
        EXPECT_EQ(scripted().requests().last().kind, Prompts::Kind::MessageBox);
        EXPECT_EQ(scripted().messages().last(),
                  QStringLiteral("\"%1\" is a program or a launcher, and Brevicor does not start programs from the "
                                 "Game Manager folder.\n\nIf you trust it, start it yourself outside Brevicor.")
                      .arg(QString::fromLatin1(name)));
    }
    // No request of the whole run may be an OpenWithDefault.
    for (const Prompts::Request &request : scripted().requests())
        EXPECT_NE(request.kind, Prompts::Kind::OpenWithDefault);
}

// --- The memo and its question.

TEST_F(GameManagerTest, EveryKeyMarksTheMemoChangedArrowsIncludedAndIsHandledAsUsual)
{
    // The field holds "ab" with the cursor at its start, so one Right arrow must leave it at
    // position 1 while the text stays as it was.
    setMemo(QStringLiteral("ab"));
    display()->setFocus();
    QTest::keyClick(display(), Qt::Key_Right);
    EXPECT_TRUE(changed()) << "an arrow key";
    EXPECT_EQ(display()->textCursor().position(), 1) << "the arrow still moves";
    EXPECT_EQ(memo(), QStringLiteral("ab"));

    // changed() returns a reference into main->Files, so the flag can be cleared here before
    // checking that typing sets it again.
    changed() = false;
    typeInMemo(QStringLiteral("cd"));
    EXPECT_TRUE(changed());
    EXPECT_EQ(memo(), QStringLiteral("abcd"));
}

TEST_F(GameManagerTest, AnEditWithoutAKeyMarksTheMemoChangedButTextSetByTheProgramDoesNot)
{
    setMemo(QStringLiteral("loaded"));
    EXPECT_FALSE(changed());
    display()->selectAll();
    display()->cut(); // Edit > Cut from the menu: no key reaches the field
    EXPECT_TRUE(changed());
    changed() = false;
    // The paste puts back the text just cut, so the memo reads "loaded" again and the flag is set
    // once more.
    display()->paste();
    EXPECT_TRUE(changed());
    EXPECT_EQ(memo(), QStringLiteral("loaded"));
}

namespace {

// One answer to the save question and what that answer must leave behind after the click.
struct QuestionCase
{
    const char *name;
    // The button clicked in the question: Action is Save, Alternate is Don't Save.
    Prompts::Button answer;
    // Only read when the answer is Action: whether the save dialog that follows is cancelled.
    bool saveDialogCancelled;
    // After the click.
    bool clickedRowSelected;
    bool changedAfter;
    bool memoSaved;
};

// Only a completed save or Don't Save lets the click through; a cancelled save dialog acts like
// Cancel and keeps the old row, the typed text and the flag.
const QuestionCase questionCases[] = {
    {"Save", Prompts::Button::Action, false, true, false, true},
    {"SaveDialogCancelled", Prompts::Button::Action, true, false, true, false},
    {"DontSave", Prompts::Button::Alternate, false, true, false, false},
    {"Cancel", Prompts::Button::Cancel, false, false, true, false},
};

// The fixture made parameterized over questionCases.
class SaveQuestion : public GameManagerTest, public testing::WithParamInterface<QuestionCase>
{
};

} // namespace

TEST_P(SaveQuestion, SwitchingNotesWithUnsavedChangesAsksFirst)
{
    const QuestionCase &c = GetParam();
    open(QStringLiteral("Campaign"));
    const int cast = rowOf(QStringLiteral("Cast.txt"));
    click(cast);
    typeInMemo(QStringLiteral(" and more"));
    ASSERT_TRUE(changed());
    // The memo as typed, compared later with what is on screen or written into Cast.txt.
    const QString typed = memo();
    const QString saved = root + QStringLiteral("/Campaign/Cast.txt");

    // Answers are queued in the order the prompts come: the question first, then, for Save, the
    // file dialog.
    scripted().clickButton(c.answer);
    if (c.answer == Prompts::Button::Action) {
        if (c.saveDialogCancelled)
            scripted().cancelFileDialog();
        else
            scripted().choosePath(saved);
    }
    const int log = rowOf(QStringLiteral("Adventure Log.txt"));
    click(log);

    // The question is the first request, since nothing was asked before this click.
    const Prompts::Request &question = scripted().requests().first();
    EXPECT_EQ(question.kind, Prompts::Kind::MessageDialog);
    EXPECT_EQ(question.icon, Prompts::Icon::Caution);
    EXPECT_EQ(question.message, QStringLiteral("Do you want to save your changes?"));
    EXPECT_EQ(question.explanation, QString());
    EXPECT_EQ(question.buttons,
              (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")}));
    if (c.answer == Prompts::Button::Action) {
        // Offered in the shown note's own folder, under its name.
        const Prompts::Request &dialog = scripted().requests().at(1);
        EXPECT_EQ(dialog.kind, Prompts::Kind::SaveFile);
        // cleanPath on both sides, so a trailing or doubled separator in the proposed folder does
        // not fail the match.
        EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(root + QStringLiteral("/Campaign")));
        EXPECT_EQ(dialog.name, QStringLiteral("Cast.txt"));
    }
    EXPECT_EQ(list()->selectedRow(), c.clickedRowSelected ? log : cast);
    EXPECT_EQ(memo(), c.clickedRowSelected ? AdventureLog : typed);
    EXPECT_EQ(changed(), c.changedAfter);
    // Cast.txt on disk only changes when the save went through.
    EXPECT_EQ(test::contents(saved), (c.memoSaved ? typed : QStringLiteral("Cast of the campaign")).toUtf8());
    // Every queued answer must have been taken, so an answer left over means a prompt was never
    // shown.
    scripted().checkAllAnswersUsed();
}

// Names each instance after its case, such as Save or DontSave.
INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestion, testing::ValuesIn(questionCases),
                         [](const testing::TestParamInfo<QuestionCase> &info) { return info.param.name; });

TEST_F(GameManagerTest, WithNothingSelectedSaveOffersTheMemoInGameNotes)
{
    // Typed with no row clicked, so the memo comes from no note.
    typeInMemo(QStringLiteral("first thoughts"));
    scripted().clickButton(Prompts::Button::Action).cancelFileDialog();
    click(rowOf(QStringLiteral("Adventure Log.txt")));
    // Two requests: the question, then the save dialog it led to.
    ASSERT_EQ(scripted().requests().size(), 2);
    const Prompts::Request &dialog = scripted().requests().at(1);
    // With no note shown and no row selected, the memo is proposed in Game Notes under the default
    // name.
    EXPECT_EQ(dialog.folder, root + QStringLiteral("/Game Notes"));
    EXPECT_EQ(dialog.name, QStringLiteral("Game Manager Memo"));
    EXPECT_EQ(memo(), QStringLiteral("first thoughts"));
    // The cancelled dialog stops the switch, so the selection stays where it was: none.
    EXPECT_EQ(list()->selectedRow(), -1);
}

// "Don't Save" gives the memo up at once; a folder loads nothing, so the
// memo stays on screen until a note takes its place.
TEST_F(GameManagerTest, ClickingAFolderWithUnsavedChangesAsksAndKeepsTheText)
{
    typeInMemo(Typed);
    scripted().clickButton(Prompts::Button::Alternate);
    // A folder row: the question is asked even though the click loads nothing.
    click(rowOf(QStringLiteral("Campaign")));
    // Only the question was shown, answered Don't Save.
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("Do you want to save your changes?")});
    EXPECT_EQ(memo(), Typed);
    // Don't Save clears the flag even though the typed text stays on screen.
    EXPECT_FALSE(changed());
    EXPECT_EQ(list()->selectedRow(), rowOf(QStringLiteral("Campaign")));
}

// Nothing is asked, so nothing gives the memo's changes up: the flag stays
// as it was, and the memo now stands for the note it shows.
TEST_F(GameManagerTest, WithoutTheWarningPreferenceAClickReplacesTheTextAndLeavesTheFlagAsItWas)
{
    // With the warning off, a click never asks, whether or not the memo was edited.
    globalModule().prefWarnIfChangesMade = false;
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed in" : "untouched");
        click(rowOf(QStringLiteral("readme")));
        // readme is now the shown note with a clear flag; in the typed case typing sets the flag
        // again.
        changed() = false;
        if (typed)
            typeInMemo(Typed);
        const qsizetype asked = scripted().requests().size();
        click(rowOf(QStringLiteral("Adventure Log.txt")));
        EXPECT_EQ(scripted().requests().size(), asked) << "no question";
        EXPECT_EQ(memo(), AdventureLog);
        EXPECT_EQ(changed(), typed);

        // The file dialog is cancelled, so the save only shows what it proposes.
        scripted().cancelFileDialog();
        ASSERT_TRUE(choose("FileSave"));
        ASSERT_EQ(scripted().requests().size(), asked + 1);
        const Prompts::Request &dialog = scripted().requests().last();
        // The save proposes Adventure Log.txt in the root: the loaded note replaced what the memo
        // stands for along with its text.
        EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(root));
        EXPECT_EQ(dialog.name, QStringLiteral("Adventure Log.txt"));
        EXPECT_EQ(changed(), typed) << "a cancelled save keeps the flag";
    }
}

TEST_F(GameManagerTest, AClickOnTheNoteShownKeepsWhatWasTypedSince)
{
    const int log = rowOf(QStringLiteral("Adventure Log.txt"));
    click(log);
    typeInMemo(Typed);
    const QString typed = memo();
    for (bool warn : {true, false}) {
        globalModule().prefWarnIfChangesMade = warn;
        // A click on the row already shown is not a switch: no question and no reload, under
        // either preference.
        click(log);
        EXPECT_EQ(memo(), typed);
        EXPECT_TRUE(changed());
    }
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(GameManagerTest, TheQuestionFollowsTheSelectionWhenFoldersOpenAboveIt)
{
    // Before any selection a click on the first row is still a switch.
    typeInMemo(Typed);
    scripted().clickButton(Prompts::Button::Cancel);
    // Row 0 with no selection made; the Cancel answer leaves the typed text.
    click(0);
    EXPECT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(memo(), Typed);

    // The selected row moves down as a folder above it opens; the row now at
    // its old number is another one.
    changed() = false;
    // The row just below Campaign, selected while Campaign is still closed.
    const int below = rowOf(QStringLiteral("Campaign")) + 1;
    ASSERT_LT(below, list()->rowCount());
    click(below);
    const QString selectedName = list()->cell(below, 0);
    // Opening Campaign puts its children between it and the selected row, so the number below now
    // names one of them.
    open(QStringLiteral("Campaign"));
    typeInMemo(Typed);
    scripted().clickButton(Prompts::Button::Cancel);
    // This click lands on a child of Campaign, not on the selection, so it is a switch and asks
    // again; Cancel keeps the old selection, checked by its name.
    click(below);
    EXPECT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(list()->cell(list()->selectedRow(), 0), selectedName);
}
