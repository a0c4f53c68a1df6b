/*
 * Exercises the menu commands — Save, Roll, Remove, Overwrite Text, Hit Location, About, Help, New
 * Control Panel and Quit — as the page in front decides them. Each test queues answers on the
 * scripted prompts before calling choose or an _Action method. It then checks the dialog requests
 * recorded, the file bytes written, and the flags on main. A false return from choose or an
 * _Action method means the command had no case on that page, and tests then check that nothing was
 * asked or changed. Parameter tables drive Save across pages and the unsaved-work checks in many
 * cases.
 */
#include "CommandsFixture.h"

#include "core/Prompts.h"
#include "support/FileBytes.h"

#include <QFileInfo>

#include <functional>

using namespace brevicor;

namespace {

using Setup = std::function<void(CommandsTest &)>;

struct SaveCase
{
    const char *name;
    // Used both as the page to show and as the file kind index in Files, so for these four cases
    // the page number and the kind number are the same.
    int page;
    Setup setup;
    QString expectedText;
    QString suggestedName; // the kind's default name
};

// The expected bytes show each page's own format. The memo and the inspiration text are written as
// is, with no newline added. The list leaves out its title row and ends every name with a newline.
// The dice output keeps its blank row and ends every row with a newline.
const SaveCase saveCases[] = {
    {"GameManagerMemo", 0, [](CommandsTest &t) { t.setGMText(QStringLiteral("Villain: Dr. Mayhem\nLair: pier 9")); },
     QStringLiteral("Villain: Dr. Mayhem\nLair: pier 9"), QStringLiteral("Game Manager Memo")},
    {"MyListWithoutItsTitleRow", 1,
     [](CommandsTest &t) {
         t.setMyList({QStringLiteral("Aldric"), QStringLiteral("Brenna")});
     },
     QStringLiteral("Aldric\nBrenna\n"), QStringLiteral("My Name List")},
    {"DiceRollsEveryRowBlankOnesToo", 3,
     [](CommandsTest &t) {
         t.setDiceOutput({QStringLiteral("Dice Roller Settings"), QString(), QStringLiteral("Roll 1: 14")});
     },
     QStringLiteral("Dice Roller Settings\n\nRoll 1: 14\n"), QStringLiteral("Dice Rolls")},
    {"InspirationSheet", 4, [](CommandsTest &t) { t.setIdeaText(QStringLiteral("A thief steals the moon.")); },
     QStringLiteral("A thief steals the moon."), QStringLiteral("Inspiration Ideas")},
};

class SaveTable : public CommandsTest, public testing::WithParamInterface<SaveCase>
{
};

// Save asks once, in the kind's folder, with the kind's default name. It writes the expected text
// as UTF-8, sets FileSaved, clears the kind's flag and keeps only the chosen file name, without
// its folder.
TEST_P(SaveTable, WritesThePageTextAsItsFileKind)
{
    const SaveCase &c = GetParam();
    showPage(c.page);
    c.setup(*this);
    // Marked changed so that a save has something to clear, which lets the later check on the flag
    // mean something.
    main->Files.Changed(c.page) = true;
    const QString target = savedPath(QStringLiteral("saved.txt"));
    scripted().choosePath(target);

    ASSERT_TRUE(choose("FileSave"));

    ASSERT_EQ(scripted().requests().size(), 1);
    const Prompts::Request &dialog = scripted().requests().at(0);
    EXPECT_EQ(dialog.kind, Prompts::Kind::SaveFile);
    EXPECT_EQ(dialog.message, QStringLiteral("Save Your File"));
    EXPECT_EQ(dialog.folder, main->Files.SaveFileLocation(c.page));
    EXPECT_EQ(dialog.name, c.suggestedName);
    EXPECT_EQ(contents(target), c.expectedText.toUtf8());
    EXPECT_TRUE(main->FileSaved);
    EXPECT_FALSE(main->Files.Changed(c.page));
    EXPECT_EQ(main->Files.SaveFileName(c.page), QStringLiteral("saved.txt"));
}

INSTANTIATE_TEST_SUITE_P(Pages, SaveTable, testing::ValuesIn(saveCases),
                         [](const testing::TestParamInfo<SaveCase> &info) { return info.param.name; });

} // namespace

// The Phase Tracker saves under FileKindCombatSave and suggests "Combat Sequence" in that kind's
// folder. A successful save clears that kind's flag.
TEST_F(CommandsTest, SaveOnThePhaseTrackerSavesTheCombatRecordAsKindTwo)
{
    showPage(Main::PagePhaseTracker);
    setCharacters({QStringLiteral("Bob")});
    main->Files.Changed(FileKindCombatSave) = true;
    scripted().choosePath(savedPath(QStringLiteral("combat.txt")));
    ASSERT_TRUE(choose("FileSave"));
    ASSERT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(scripted().requests().at(0).folder, main->Files.SaveFileLocation(FileKindCombatSave));
    EXPECT_EQ(scripted().requests().at(0).name, QStringLiteral("Combat Sequence"));
    EXPECT_TRUE(QFile::exists(savedPath(QStringLiteral("combat.txt"))));
    EXPECT_FALSE(main->Files.Changed(FileKindCombatSave));
}

// A cancelled dialog turns FileSaved off even though it was on before. The changed flag, the
// browser selection and the default save name are all left as they were.
TEST_F(CommandsTest, CancelledSaveChangesNothing)
{
    showPage(Main::PageGameManager);
    setGMText(QStringLiteral("notes"));
    const QString notes = folder->path(QStringLiteral("notes.txt"));
    setGMRows({{QStringLiteral("notes.txt"), notes, QStringLiteral("File"), QStringLiteral("0")}}, 0);
    main->Files.Changed(FileKindGameNotes) = true;
    main->FileSaved = true;
    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_FALSE(main->FileSaved);
    EXPECT_TRUE(main->Files.Changed(FileKindGameNotes));
    EXPECT_EQ(main->gmSelectedRow(), 0) << "the browser stays as it was";
    EXPECT_EQ(main->Files.SaveFileName(FileKindGameNotes), QStringLiteral("Game Manager Memo"));
}

// The folder offered follows the selected row. With nothing selected, it is the kind's save
// folder. For a folder row, it is that folder. For a file row, even one whose file is gone, it is
// the file's folder. The name is always the default, and each dialog is cancelled, so nothing is
// written.
TEST_F(CommandsTest, GameManagerSaveOfANewMemoProposesItInTheSelectedRowsFolder)
{
    const QString root = folder->path(QStringLiteral("GM"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Villains")));
    test::writeRaw(root + QStringLiteral("/Villains/Mayhem.txt"), QByteArray());
    const QList<QStringList> rows{
        {QStringLiteral("Villains"), root + QStringLiteral("/Villains"), QStringLiteral("Folder Open"),
         QStringLiteral("0")},
        {QStringLiteral("Mayhem.txt"), root + QStringLiteral("/Villains/Mayhem.txt"), QStringLiteral("File"),
         QStringLiteral("1")},
        // A row whose file has gone since the browser listed it.
        {QStringLiteral("Gone.txt"), root + QStringLiteral("/Villains/Gone.txt"), QStringLiteral("File"),
         QStringLiteral("1")},
    };
    struct Case
    {
        int selected;
        QString folder;
        QString name;
    };
    const Case cases[] = {
        {-1, main->Files.SaveFileLocation(FileKindGameNotes), QStringLiteral("Game Manager Memo")},
        {0, root + QStringLiteral("/Villains"), QStringLiteral("Game Manager Memo")},
        // A note merely selected gives its folder, never its name: the memo
        // is not that note.
        {1, root + QStringLiteral("/Villains"), QStringLiteral("Game Manager Memo")},
        {2, root + QStringLiteral("/Villains"), QStringLiteral("Game Manager Memo")},
    };
    showPage(Main::PageGameManager);
    setGMText(QStringLiteral("memo"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected);
        setGMRows(rows, c.selected);
        scripted().cancelFileDialog();
        // Counted before each command, so the check below sees exactly one new request.
        const int before = int(scripted().requests().size());
        ASSERT_TRUE(choose("FileSave"));
        ASSERT_EQ(scripted().requests().size(), before + 1);
        const Prompts::Request &dialog = scripted().requests().last();
        EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(c.folder));
        EXPECT_EQ(dialog.name, c.name);
    }
}

// The memo is written without a trailing newline. After a successful save the browser has no row
// selected.
TEST_F(CommandsTest, SuccessfulGameManagerSaveClearsTheBrowserSelection)
{
    showPage(Main::PageGameManager);
    setGMText(QStringLiteral("memo"));
    const QString root = folder->path(QStringLiteral("GM"));
    ASSERT_TRUE(QDir().mkpath(root));
    setGMRows({{QStringLiteral("GM"), root, QStringLiteral("Folder Closed"), QStringLiteral("0")}}, 0);
    scripted().choosePath(root + QStringLiteral("/Memo.txt"));
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(contents(root + QStringLiteral("/Memo.txt")), QByteArray("memo"));
    EXPECT_EQ(main->gmSelectedRow(), -1);
}

// About and Welcome neither offer Save nor act on it, whether it is reached through the menu or
// through the handler.
TEST_F(CommandsTest, SaveIsNotOfferedAndDoesNothingOnTheFixedPages)
{
    for (int page : {int(Main::PageAbout), int(Main::PageWelcome)}) {
        showPage(page);
        setGMText(QStringLiteral("memo"));
        EXPECT_FALSE(choose("FileSave"));
        // Reached some other way, the handler still knows no case here.
        EXPECT_FALSE(main->FileSave_Action());
    }
    EXPECT_TRUE(scripted().requests().isEmpty());
}

// --- Roll.

TEST_F(CommandsTest, RollOnThePhaseTrackerAlwaysMovesForward)
{
    showPage(Main::PagePhaseTracker);
    // The step now runs; passing segment 12 would ask for the Post 12 message.
    globalModule().prefShowPost12Message = false;
    // Starting from -1 shows that Roll sets forward movement rather than keeping the last
    // direction.
    globalModule().PhaseMovement = -1; // the previous-phase button was used last
    ASSERT_TRUE(choose("ControlsRoll"));
    EXPECT_EQ(globalModule().PhaseMovement, 1);
}

TEST_F(CommandsTest, RollOnTheDiceRollerCommitsTheOpenNumberFields)
{
    // Field 3 shows a sign: "2" becomes "+2" and "1.5" becomes "+1.5", while "0" and an empty
    // field stay as typed. The other fields keep a leading minus but never add a plus.
    struct Case
    {
        int index;
        QString typed;
        QString caption;
    };
    const Case cases[] = {
        {3, QStringLiteral("2"), QStringLiteral("+2")},
        {3, QStringLiteral("+2"), QStringLiteral("+2")},
        {3, QStringLiteral("-1"), QStringLiteral("-1")},
        {3, QStringLiteral("0"), QStringLiteral("0")},
        {3, QString(), QString()},
        {3, QStringLiteral("1.5"), QStringLiteral("+1.5")},
        {0, QStringLiteral("12"), QStringLiteral("12")},
        {1, QStringLiteral("3"), QStringLiteral("3")},
        {2, QStringLiteral("5"), QStringLiteral("5")},
        {2, QStringLiteral("-2"), QStringLiteral("-2")},
        {4, QStringLiteral("11"), QStringLiteral("11")},
    };
    showPage(Main::PageDiceRoller);
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("field %1 \"%2\"").arg(c.index).arg(c.typed).toStdString());
        // Each case starts with every caption reading "untouched", so a caption the commit should
        // not reach can be told apart.
        for (int i = 0; i < 5; ++i)
            setDiceCaption(i, QStringLiteral("untouched"));
        openDiceField(c.index, c.typed);
        // A dice caption that reads no number is a roll of no dice, which
        // the Roll command refuses after the commit.
        if (c.index != 0)
            scripted().clickButton(brevicor::Prompts::Button::Action);
        ASSERT_TRUE(choose("ControlsRoll"));
        // The field is closed after the commit, and only its own caption changes.
        EXPECT_FALSE(main->diceNumberFieldOpen(c.index));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(main->diceNumberCaption(i), i == c.index ? c.caption : QStringLiteral("untouched"));
    }
}

// Quick Roll commits both open fields, 4 into caption 0 and 1 into caption 3 as "+1". The caption
// set directly stays "+0", and no field is left open.
TEST_F(CommandsTest, QuickRollCommitsEveryOpenField)
{
    showPage(Main::PageDiceRoller);
    openDiceField(0, QStringLiteral("4"));
    openDiceField(3, QStringLiteral("1"));
    setDiceCaption(2, QStringLiteral("+0"));
    ASSERT_TRUE(choose("ControlsQuickRoll"));
    EXPECT_EQ(main->diceNumberCaption(0), QStringLiteral("4"));
    EXPECT_EQ(main->diceNumberCaption(3), QStringLiteral("+1"));
    EXPECT_EQ(main->diceNumberCaption(2), QStringLiteral("+0"));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(main->diceNumberFieldOpen(i));
}

// On these pages Roll returns false, leaves PhaseMovement at -1 and does not commit the open dice
// field.
TEST_F(CommandsTest, RollDoesNothingOnPagesWithoutACase)
{
    for (int page : {int(Main::PageGameManager), int(Main::PageAbout), int(Main::PageWelcome)}) {
        showPage(page);
        globalModule().PhaseMovement = -1;
        openDiceField(3, QStringLiteral("2"));
        EXPECT_FALSE(main->ControlsRoll_Action());
        EXPECT_EQ(globalModule().PhaseMovement, -1);
        EXPECT_TRUE(main->diceNumberFieldOpen(3));
    }
}

// --- Remove.

TEST_F(CommandsTest, RemoveAsksFirstAndActsOnlyOnTheActionButton)
{
    struct Case
    {
        int page;
        QString action;
        QString message;
    };
    const Case cases[] = {
        {Main::PageNameMaker, QStringLiteral("Delete"),
         QStringLiteral("Do you want to delete everything in 'My List'?")},
        {Main::PagePhaseTracker, QStringLiteral("Remove"), QStringLiteral("Do you want to remove Bob?")},
        {Main::PageDiceRoller, QStringLiteral("Remove"), QStringLiteral("Do you want to remove Fireball?")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        setMyList({QStringLiteral("Aldric"), QStringLiteral("Brenna")});
        setCharacters({QStringLiteral("Alice"), QStringLiteral("Bob")}, 1);
        setQuickRolls({QStringLiteral("Punch"), QStringLiteral("Fireball")}, 1);
        showPage(c.page);

        scripted().clickButton(Prompts::Button::Cancel);
        ASSERT_TRUE(choose("ControlsDelete"));
        const Prompts::Request asked = scripted().requests().last();
        EXPECT_EQ(asked.kind, Prompts::Kind::MessageDialog);
        EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
        EXPECT_EQ(asked.message, c.message);
        EXPECT_EQ(asked.explanation, QStringLiteral("This action cannot be undone."));
        // The first button is the page's own action word, and the second is always Cancel.
        EXPECT_EQ(asked.buttons, (QStringList{c.action, QStringLiteral("Cancel")}));
        // Three rows: the two names set plus the one other row that remains after a delete.
        EXPECT_EQ(main->myListRows().size(), 3);
        EXPECT_EQ(main->ptRowCount(), 2);
        EXPECT_EQ(main->quickRollName(1), QStringLiteral("Fireball"));

        scripted().clickButton(Prompts::Button::Action);
        ASSERT_TRUE(choose("ControlsDelete"));
        switch (c.page) {
        case Main::PageNameMaker:
            EXPECT_EQ(main->myListRows(), QStringList{QStringLiteral("Double Click To Remove")});
            EXPECT_EQ(main->ptRowCount(), 2);
            break;
        case Main::PagePhaseTracker:
            ASSERT_EQ(main->ptRowCount(), 1);
            EXPECT_EQ(main->ptName(0), QStringLiteral("Alice"));
            EXPECT_EQ(main->myListRows().size(), 3);
            break;
        // The Dice Roller clears quick roll 1 to an empty name and drops the selection, leaving
        // row 0 in place.
        default:
            EXPECT_EQ(main->quickRollSelectedRow(), -1);
            EXPECT_EQ(main->quickRollName(0), QStringLiteral("Punch"));
            EXPECT_EQ(main->quickRollName(1), QString());
            EXPECT_EQ(main->ptRowCount(), 2);
        }
    }
}

TEST_F(CommandsTest, RemovingACharacterTakesItOutOfTheSegmentList)
{
    // Bob is selected as row 1. WhoGoes at segment 4 of turn 1 builds the segment list that the
    // lambda searches.
    setCharacters({QStringLiteral("Alice"), QStringLiteral("Bob")}, 1);
    globalModule().PT->CurrentPhase = 4;
    globalModule().PT->CurrentTurn = 1;
    globalModule().PT->WhoGoes();
    auto listed = [](const QString &name) {
        for (const SegmentListRow &row : globalModule().PT->SegmentList)
            if (row.text.contains(name))
                return true;
        return false;
    };
    ASSERT_TRUE(listed(QStringLiteral("Bob")));
    // The names flag is set beforehand, to show that a Phase Tracker removal neither sets nor
    // clears it.
    main->Files.Changed(FileKindMyNames) = true;
    showPage(Main::PagePhaseTracker);
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsDelete"));
    EXPECT_FALSE(listed(QStringLiteral("Bob")));
    EXPECT_TRUE(listed(QStringLiteral("Alice")));
    EXPECT_TRUE(main->Files.Changed(FileKindMyNames)) << "no flag is touched";
    // After the removal nothing is selected, so a refresh disables Remove.
    refresh();
    EXPECT_FALSE(enabled("ControlsDelete")) << "nothing is selected after the removal";
}

// On the Game Manager, Remove returns false, asks nothing and leaves the character in place.
TEST_F(CommandsTest, RemoveOnAnotherPageAsksNothing)
{
    setCharacters({QStringLiteral("Bob")}, 0);
    showPage(Main::PageGameManager);
    EXPECT_FALSE(main->ControlsDelete_Action());
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_EQ(main->ptRowCount(), 1);
}

// --- Overwrite Text and Hit Location.

TEST_F(CommandsTest, OverwriteReversesOnlyTheFlagOfThePageInFront)
{
    main->DiceOutputSettings = true;
    main->InspirationCheck = false;
    showPage(Main::PageDiceRoller);
    ASSERT_TRUE(choose("ControlsOverwrite"));
    EXPECT_FALSE(main->DiceOutputSettings);
    EXPECT_FALSE(main->InspirationCheck);
    refresh();
    EXPECT_FALSE(checked("ControlsOverwrite"));

    showPage(Main::PageInspiration);
    ASSERT_TRUE(choose("ControlsOverwrite"));
    EXPECT_TRUE(main->InspirationCheck);
    EXPECT_FALSE(main->DiceOutputSettings);
    ASSERT_TRUE(choose("ControlsOverwrite"));
    EXPECT_FALSE(main->InspirationCheck);
}

// Each choice flips DiceHitLocation and the menu check mark together.
TEST_F(CommandsTest, HitLocationReversesItsMarkAndTheFlag)
{
    main->DiceHitLocation = false;
    showPage(Main::PageDiceRoller);
    ASSERT_TRUE(choose("ControlsHitLocation"));
    EXPECT_TRUE(main->DiceHitLocation);
    EXPECT_TRUE(checked("ControlsHitLocation"));
    ASSERT_TRUE(choose("ControlsHitLocation"));
    EXPECT_FALSE(main->DiceHitLocation);
    EXPECT_FALSE(checked("ControlsHitLocation"));
}

// --- About, Help, New Control Panel.

TEST_F(CommandsTest, AboutShowsTheAboutPageFromAnyPage)
{
    // Pages 0 to 4 and 9. After About is shown, a refresh disables Roll and New.
    for (int page : {0, 1, 2, 3, 4, 9}) {
        showPage(page);
        ASSERT_TRUE(choose("AppleAbout"));
        EXPECT_EQ(main->page(), Main::PageAbout);
        refresh();
        EXPECT_FALSE(enabled("ControlsRoll"));
        EXPECT_FALSE(enabled("FileNew"));
    }
}

TEST_F(CommandsTest, HelpOpensTheManualBesideTheProgram)
{
    // The manual is placed in the program's folder so that Help finds it.
    const QString manual = QDir(folder->appDir()).filePath(QStringLiteral("Brevicor v2.22 Manual.pdf"));
    test::writeRaw(manual, "%PDF-1.4\n");
    scripted().openWithDefault(true);
    ASSERT_TRUE(choose("HelpBrevicor"));
    ASSERT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(scripted().requests().at(0).kind, Prompts::Kind::OpenWithDefault);
    // The path is carried in the request's folder field. QFileInfo compares the paths in whatever
    // form they come.
    EXPECT_EQ(QFileInfo(scripted().requests().at(0).folder), QFileInfo(manual));
}

TEST_F(CommandsTest, HelpWithAManualNothingCanOpenSaysWhereItIs)
{
    // No PDF viewer on the machine: the file is there, but opening it fails.
    const QString manual = QDir(folder->appDir()).filePath(QStringLiteral("Brevicor v2.22 Manual.pdf"));
    test::writeRaw(manual, "%PDF-1.4\n");
    // The open is scripted to fail, and the message box that follows is accepted. So there are two
    // requests: the open, and then the message.
    scripted().openWithDefault(false).acceptMessageBox();
    ASSERT_TRUE(choose("HelpBrevicor"));
    ASSERT_EQ(scripted().requests().size(), 2);
    // The folder is given with native separators, built from the manual's absolute folder.
    EXPECT_EQ(scripted().requests().at(1).message,
              QStringLiteral("Brevicor could not open its manual \"Brevicor v2.22 Manual.pdf\".\n\n"
                             "The manual is in the folder \"%1\". Please open it there with a program that "
                             "reads PDF files.")
                  .arg(QDir::toNativeSeparators(QFileInfo(manual).absolutePath())));
    EXPECT_FALSE(main->quitRequested());
}

TEST_F(CommandsTest, HelpWithoutTheManualSaysSo)
{
    scripted().acceptMessageBox();
    ASSERT_TRUE(choose("HelpBrevicor"));
    // The exact text, spelling included, is what the program shows when the manual is not in its
    // folder.
    EXPECT_EQ(scripted().messages(),
              QStringList{QStringLiteral("Brevicor is unable to find your Help FIle.\n\nPlease make sure that they "
                                         "are in the Help Folder located in the Data Files")});
    EXPECT_FALSE(main->quitRequested());
}

// Member pointers let one loop check both pages against their own buffer and path fields.
TEST_F(CommandsTest, NewControlPanelEmptiesTheBufferAndTakesTheChosenFile)
{
    struct Case
    {
        int page;
        int kind;
        QString title;
        QString prompt;
        QStringList Main::*holder;
        QString Main::*path;
    };
    const Case cases[] = {
        {Main::PagePhaseTracker, FileKindPhaseTrackerControl, QStringLiteral("Create Phase Tracker Control Panel File"),
         QStringLiteral("Create a new Phase Tracker Control Panel"), &Main::PTHolder, &Main::PTControlFilePath},
        {Main::PageDiceRoller, FileKindDiceRollerControl, QStringLiteral("Create Dice Roller Control Panel File"),
         QStringLiteral("Create a new Dice Roller Control Panel"), &Main::DiceHolder, &Main::DiceControlFilePath},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        main->*c.holder = QStringList{QStringLiteral("old line")};
        main->*c.path = QStringLiteral("/old/file.txt");

        // Even a cancelled dialog empties the buffer, but the old path is kept.
        scripted().cancelFileDialog();
        ASSERT_TRUE(choose("FileNew"));
        const Prompts::Request dialog = scripted().requests().last();
        EXPECT_EQ(dialog.kind, Prompts::Kind::SaveFile);
        EXPECT_EQ(dialog.title, c.title);
        EXPECT_EQ(dialog.message, c.prompt);
        EXPECT_EQ(dialog.folder, main->Files.SaveFileLocation(c.kind));
        EXPECT_EQ(dialog.name, main->Files.SaveFileName(c.kind));
        EXPECT_EQ(dialog.filter, QStringLiteral("text/plain"));
        EXPECT_TRUE((main->*c.holder).isEmpty());
        EXPECT_EQ(main->*c.path, QStringLiteral("/old/file.txt"));

        const QString chosen = savedPath(QStringLiteral("panel%1.txt").arg(c.page));
        scripted().choosePath(chosen);
        // A chosen path becomes the panel's path. No file is created yet, and the kind's default
        // name stays as it was.
        ASSERT_TRUE(choose("FileNew"));
        EXPECT_EQ(main->*c.path, chosen);
        EXPECT_FALSE(QFile::exists(chosen)) << "the panel writes the file, not the command";
        EXPECT_EQ(main->Files.SaveFileName(c.kind), dialog.name);
    }
}

// Each handler returns false where it has no case. The buffer is kept and no dialog is asked for.
TEST_F(CommandsTest, PageCommandsWithoutACaseDoNothing)
{
    main->PTHolder = QStringList{QStringLiteral("kept")};
    for (int page : {int(Main::PageGameManager), int(Main::PageInspiration), int(Main::PageAbout)}) {
        showPage(page);
        EXPECT_FALSE(main->FileNew_Action());
        EXPECT_FALSE(main->FileOpenControl_Action());
    }
    for (int page : {int(Main::PagePhaseTracker), int(Main::PageDiceRoller), int(Main::PageWelcome)}) {
        showPage(page);
        EXPECT_FALSE(main->ControlReload_Action());
    }
    EXPECT_EQ(main->PTHolder, QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(scripted().requests().isEmpty());
}

// Cancel keeps the program open with the window still shown, yet the quit handler still returns
// true.
TEST_F(CommandsTest, QuitIsReportedHandledEvenWhenTheUserStays)
{
    main->Files.Changed(FileKindIdeas) = true;
    globalModule().prefWarnIfChangesMade = true;
    scripted().clickButton(Prompts::Button::Cancel);
    EXPECT_TRUE(main->FileQuit_Action());
    EXPECT_FALSE(main->quitRequested());
    EXPECT_TRUE(main->isVisible());
}
