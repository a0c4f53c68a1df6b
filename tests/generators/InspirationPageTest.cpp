/*
 * Drives the Inspiration page through its five tabs, its file list, its start button and its idea
 * sheet. It checks what a run writes to the sheet, when the sheet counts as changed, and what is
 * asked before a run or a quit. SetUp shows the page; useCustomFile writes a recipe into the
 * Custom folder, chooses tab 4 and checks that file alone, so a run uses it. Answers to prompts
 * are queued on scripted() before the action that raises them, and its requests and messages are
 * read back afterwards. OneIdeaRecipe keeps a run's output known: one required category, drawn
 * once, from a section of one entry.
 */
#include "GeneratorPagesFixture.h"

#include "generators/IdeaSheet.h"
#include "generators/InspirationPage.h"
#include "generators/Inspire.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"

#include <QApplication>
#include <QClipboard>

using namespace brevicor;

namespace {

// A run keeps this separator below the placed ideas, with the user's notes after it.
const QString Sep = QStringLiteral("----- Write Your Idea -----");
// A recipe whose one idea is known in advance.
const char *const OneIdeaRecipe = "--- Required ---\n"
                                  "Seeds\t*1\tThe Seed:\n"
                                  "--- Seeds ---\n"
                                  "A thief steals the moon.\n";
// The recipe line "Seeds\t*1\tThe Seed:" gives the heading "The Seed:" and one item; the only seed
// becomes "* A thief steals the moon.".
const QString OneIdea = QStringLiteral("The Seed:\n* A thief steals the moon.\n");

class InspirationPageTest : public GeneratorPageTest
{
protected:
    void SetUp() override
    {
        GeneratorPageTest::SetUp();
        showPage(Main::PageInspiration);
    }

    void chooseTab(int index) { clickButton(inspiration().InspirationButton[index]); }
    void run() { clickButton(inspiration().InspirationStartButton); }
    QString sheet() const { return inspiration().IdeaOutput->text(); }
    // Files.Changed also returns the flag for writing, so tests set or clear it directly to set up
    // or separate their steps.
    bool changed() const { return main->Files.Changed(FileKindIdeas); }
    ListBox *files() const { return inspiration().InspirationListBox; }

    // A recipe file of the "Custom" tab, listed and checked alone.
    void useCustomFile(const QString &name, const char *text)
    {
        writeFile(QDir(inspirationFolder(QStringLiteral("Custom"))).filePath(name), QString::fromUtf8(text));
        chooseTab(4);
        // Column 1 holds the names and column 0 the check box. A name that is not listed gives -1,
        // and the failed assertion returns from this helper only, not from the calling test.
        const int row = int(cells(files(), 1).indexOf(name));
        ASSERT_GE(row, 0);
        clickCell(files(), row, 1);
    }
};

// --- Tabs and the file list.

TEST_F(InspirationPageTest, StartUpListsPlotSeedsWithTheFirstFileChecked)
{
    // The shipped Plot Seeds folder, tab 0, lists these three names in this order.
    EXPECT_EQ(cells(files(), 1),
              (QStringList{QStringLiteral("Fantasy"), QStringLiteral("Space"), QStringLiteral("Super Hero")}));
    EXPECT_EQ(checks(files()), (QList<bool>{true, false, false}));
    EXPECT_TRUE(files()->isEnabled());
    EXPECT_EQ(inspiration().InspirationChoice, 0);
}

TEST_F(InspirationPageTest, ATabListsItsFolderAndAloneLooksChosen)
{
    chooseTab(1);
    EXPECT_EQ(cells(files(), 1), (QStringList{QStringLiteral("Fantasy"), QStringLiteral("Super Hero")}));
    EXPECT_EQ(checks(files()), (QList<bool>{true, false}));
    EXPECT_EQ(inspiration().InspirationChoice, 1);
    // Only the chosen tab shows the selected picture and a bold 16-pixel label; the other four
    // show the normal picture at 14 pixels.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(shows(inspiration().InspirationButton[i],
                          i == 1 ? Pictures::NMButtonSelected() : Pictures::NMButtonNormal()))
            << i;
        EXPECT_EQ(inspiration().InspirationButtonText[i]->font().bold(), i == 1) << i;
        EXPECT_EQ(inspiration().InspirationButtonText[i]->font().pixelSize(), i == 1 ? 16 : 14) << i;
    }

    // The chosen tab again lists its files anew, the first one checked.
    clickCell(files(), 1, 0);
    // Row 1 was checked just before, so finding row 0 checked again shows the list was rebuilt.
    chooseTab(1);
    EXPECT_EQ(checks(files()), (QList<bool>{true, false}));
}

TEST_F(InspirationPageTest, AFolderOfOnlyHiddenFilesAndFoldersStopsTheStartButton)
{
    const QString custom = inspirationFolder(QStringLiteral("Custom"));
    ASSERT_TRUE(QDir(custom).removeRecursively());
    // Neither a hidden file nor a file inside a subfolder is listed, so the tab has no rows and
    // the start button is disabled; choosing tab 0 enables it again.
    writeFile(QDir(custom).filePath(QStringLiteral(".placeholder")), QString());
    writeFile(QDir(custom).filePath(QStringLiteral("Inner/Recipe")), QString::fromUtf8(OneIdeaRecipe));

    chooseTab(4);
    EXPECT_EQ(files()->rowCount(), 0);
    EXPECT_FALSE(inspiration().InspirationStartButton->isEnabled());

    chooseTab(0);
    EXPECT_TRUE(inspiration().InspirationStartButton->isEnabled());
    EXPECT_EQ(checks(files()), (QList<bool>{true, false, false}));
}

TEST_F(InspirationPageTest, AMissingOrEmptyFolderLeavesTheButtonAsItWas)
{
    ASSERT_TRUE(QDir(inspirationFolder(QStringLiteral("Concepts"))).removeRecursively());
    const QString custom = inspirationFolder(QStringLiteral("Custom"));
    ASSERT_TRUE(QDir(custom).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(custom));

    // Tab 2's folder is removed and tab 4's is emptied. Neither lists a row, yet the start button
    // and the list stay enabled, the tab is still taken as the choice, and no prompt is raised.
    for (const int tab : {2, 4}) {
        SCOPED_TRACE(tab);
        chooseTab(tab);
        EXPECT_EQ(files()->rowCount(), 0);
        EXPECT_TRUE(inspiration().InspirationStartButton->isEnabled());
        EXPECT_TRUE(files()->isEnabled());
        EXPECT_EQ(inspiration().InspirationChoice, tab);
    }
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(InspirationPageTest, OneFileIsCheckedAtATimeByItsBoxOrItsName)
{
    // A click on either the box (column 0) or the name (column 1) checks that row and unchecks the
    // rest; clicking a box that is already checked leaves it checked.
    clickCell(files(), 2, 0);
    EXPECT_EQ(checks(files()), (QList<bool>{false, false, true}));
    clickCell(files(), 1, 1);
    EXPECT_EQ(checks(files()), (QList<bool>{false, true, false}));
    clickCell(files(), 1, 0);
    EXPECT_EQ(checks(files()), (QList<bool>{false, true, false}));
    // Checking a file does not select its row.
    EXPECT_EQ(files()->selectedRow(), -1);
    ListBox::CellPaint paint;
    EXPECT_TRUE(main->inspirationPage()->InspirationListBox_CellBackgroundPaint(0, 1, paint));
}

TEST_F(InspirationPageTest, TabsAndTheStartButtonAnswerThePointer)
{
    // Hovering an unchosen tab shows the over picture until the pointer leaves; the chosen tab 0
    // keeps its selected picture while the pointer is on it.
    test::movePointerTo(inspiration().InspirationButton[2], QPoint(60, 15));
    EXPECT_TRUE(shows(inspiration().InspirationButton[2], Pictures::NMButtonOver()));
    test::movePointerTo(inspiration().InspirationButton[0], QPoint(60, 15));
    EXPECT_TRUE(shows(inspiration().InspirationButton[2], Pictures::NMButtonNormal()));
    EXPECT_TRUE(shows(inspiration().InspirationButton[0], Pictures::NMButtonSelected()));

    // The start button likewise shows its over picture only while the pointer is on it.
    test::movePointerTo(inspiration().InspirationStartButton, QPoint(35, 27));
    EXPECT_TRUE(shows(inspiration().InspirationStartButton, Pictures::lightbulbbuttonover()));
    test::movePointerTo(inspiration().IdeaOutput, QPoint(100, 100));
    EXPECT_TRUE(shows(inspiration().InspirationStartButton, Pictures::lightbulbbutton()));
}

// --- Runs and the idea sheet.

TEST_F(InspirationPageTest, WithOverwriteTheIdeaReplacesTheWholeSheet)
{
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    // InspirationCheck is the overwrite option that decides how a run places its idea.
    main->InspirationCheck = true;
    setIdeaText(QStringLiteral("Old idea\n\n") + Sep + QStringLiteral("\nmy notes"));
    run();
    EXPECT_EQ(sheet(), OneIdea + QStringLiteral("\n") + Sep + QStringLiteral("\n"));
    // After a run the sheet has focus with the cursor at its end, and the placed idea does not
    // mark it changed.
    EXPECT_TRUE(inspiration().IdeaOutput->hasFocus());
    EXPECT_EQ(inspiration().IdeaOutput->textCursor().position(), sheet().size());
    EXPECT_FALSE(changed());
}

TEST_F(InspirationPageTest, WithoutOverwriteTheIdeaGoesAboveTheSeparatorAndTheNotesStay)
{
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    main->InspirationCheck = false;
    run();
    EXPECT_EQ(sheet(), OneIdea + QStringLiteral("\n") + Sep + QStringLiteral("\n"));

    // The second idea lands directly below the first and above the separator, and the notes typed
    // after the separator stay.
    setIdeaText(sheet() + QStringLiteral("my notes"));
    run();
    EXPECT_EQ(sheet(),
              OneIdea + QStringLiteral("\n") + OneIdea + QStringLiteral("\n") + Sep + QStringLiteral("\nmy notes"));
}

TEST_F(InspirationPageTest, OverwriteTextOnTheMenuTurnsTheOptionOverAndRollRuns)
{
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    const bool before = main->InspirationCheck;
    // The Overwrite menu entry flips the option whichever way it was set; Roll runs the generator
    // as the start button does, so the sheet begins with the idea.
    ASSERT_TRUE(choose("ControlsOverwrite"));
    EXPECT_EQ(main->InspirationCheck, !before);

    ASSERT_TRUE(choose("ControlsRoll"));
    EXPECT_TRUE(sheet().startsWith(OneIdea));
}

TEST_F(InspirationPageTest, EveryKeyAndMenuEditMarksTheSheetChangedPlacedIdeasDoNot)
{
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    run();
    EXPECT_FALSE(changed());
    const QString placed = sheet();

    // A key that changes nothing marks the sheet too, and still does its work.
    SelectAllField *field = inspiration().IdeaOutput;
    // The flag is cleared before each key so that every key is shown to mark the sheet on its own;
    // Ctrl+Home, the arrow and Ctrl+End change no text.
    QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(changed()) << "Ctrl+Home";
    EXPECT_EQ(field->textCursor().position(), 0);
    main->Files.Changed(FileKindIdeas) = false;
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_TRUE(changed()) << "an arrow key";
    EXPECT_EQ(field->textCursor().position(), 1);
    EXPECT_EQ(sheet(), placed);

    main->Files.Changed(FileKindIdeas) = false;
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(changed()) << "Ctrl+End";
    EXPECT_EQ(sheet(), placed);
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_TRUE(sheet().endsWith(QLatin1Char('x')));

    main->Files.Changed(FileKindIdeas) = false;
    QApplication::clipboard()->setText(QStringLiteral("a note"));
    inspiration().IdeaOutput->setFocus();
    // The paste is chosen only once the sheet holds focus, after waiting up to 1000 ms for it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return inspiration().IdeaOutput->hasFocus(); }, 1000));
    ASSERT_TRUE(choose("EditPaste"));
    EXPECT_TRUE(sheet().endsWith(QStringLiteral("a note")));
    EXPECT_TRUE(changed());
}

// One answer to the save question asked before a run. answerSave means the answer goes on to the
// file dialog and button is the one clicked. runs tells whether the idea then replaces the notes,
// and changedAfter is the flag expected afterwards.
struct QuestionCase
{
    const char *name;
    bool answerSave;
    Prompts::Button button;
    bool chooseFile; // after "Save": a file, or a cancelled dialog
    bool runs;
    bool changedAfter;
};

// Cancel and a cancelled save dialog stop the run and leave the notes changed; Don't Save and a
// save to a file let the run replace them and clear the flag.
const QuestionCase questionCases[] = {
    {"Cancel", false, Prompts::Button::Cancel, false, false, true},
    {"DontSave", false, Prompts::Button::Alternate, false, true, false},
    {"SaveThenCancelTheDialog", true, Prompts::Button::Action, false, false, true},
    {"SaveToAFile", true, Prompts::Button::Action, true, true, false},
};

class InspirationQuestion : public InspirationPageTest, public testing::WithParamInterface<QuestionCase>
{
};

TEST_P(InspirationQuestion, UnsavedNotesAreOfferedBeforeARun)
{
    const QuestionCase &c = GetParam();
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    main->InspirationCheck = true;
    const QString notes = QStringLiteral("my own notes");
    setIdeaText(notes);
    main->Files.Changed(FileKindIdeas) = true;
    // FileSaved starts opposite to what the save answer should leave, so the check on it below
    // shows that the answer set it.
    main->FileSaved = !c.chooseFile;
    const QString target = savedPath(QStringLiteral("ideas.txt"));
    // The answers are queued before the run because the question is raised inside it.
    scripted().clickButton(c.button);
    if (c.answerSave) {
        if (c.chooseFile)
            scripted().choosePath(target);
        else
            scripted().cancelFileDialog();
    }

    run();

    // Request 0 is the question; in the two save cases request 1 is the file dialog.
    ASSERT_GE(scripted().requests().size(), 1);
    const Prompts::Request &question = scripted().requests().at(0);
    EXPECT_EQ(question.message, QStringLiteral("Do you want to save your changes?"));
    EXPECT_EQ(question.icon, Prompts::Icon::Caution);
    EXPECT_EQ(question.buttons,
              (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")}));
    EXPECT_EQ(sheet(), c.runs ? OneIdea + QStringLiteral("\n") + Sep + QStringLiteral("\n") : notes);
    EXPECT_EQ(changed(), c.changedAfter);
    if (c.answerSave) {
        const Prompts::Request &dialog = scripted().requests().at(1);
        EXPECT_EQ(dialog.folder, main->Files.SaveFileLocation(FileKindIdeas));
        EXPECT_EQ(dialog.name, QStringLiteral("Inspiration Ideas"));
        EXPECT_EQ(main->FileSaved, c.chooseFile);
    }
    if (c.chooseFile) {
        // The file holds the notes as they were before the run, in UTF-8.
        EXPECT_EQ(contents(target), notes.toUtf8());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, InspirationQuestion, testing::ValuesIn(questionCases),
                         [](const testing::TestParamInfo<QuestionCase> &info) { return info.param.name; });

TEST_F(InspirationPageTest, NoQuestionWhenTheSheetIsUnchangedOrWarningsAreOff)
{
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    main->InspirationCheck = true;
    // The first run finds the sheet unchanged; the second finds it changed but the warning
    // preference off, and neither run asks.
    run();
    main->Files.Changed(FileKindIdeas) = true;
    globalModule().prefWarnIfChangesMade = false;
    run();
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_EQ(sheet(), OneIdea + QStringLiteral("\n") + Sep + QStringLiteral("\n"));
}

// A placed idea is no change of the user's, but a key pressed in the sheet
// after it is: the quit asks about the sheet then, and only then.
TEST_F(InspirationPageTest, AQuitAfterAnIdeaAsksAboutTheSheetOnlyOnceAKeyWasPressedInIt)
{
    const QString quitQuestion = QStringLiteral("Do you want to save changes in Inspiration Text?");
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    main->InspirationCheck = true;
    run();
    // Ctrl+End changes no text but marks the sheet, so the quit asks; answering Cancel keeps the
    // program from quitting.
    QTest::keyClick(inspiration().IdeaOutput, Qt::Key_End, Qt::ControlModifier);
    scripted().clickButton(Prompts::Button::Cancel);
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_EQ(scripted().messages(), QStringList{quitQuestion});
    EXPECT_FALSE(main->quitRequested());

    // "Don't Save" at the run gives the sheet up; the new idea is no change.
    scripted().clickButton(Prompts::Button::Alternate);
    run();
    ASSERT_TRUE(choose("FileQuit"));
    // The run's question is added to the messages, and the quit after it asks nothing and goes
    // ahead.
    EXPECT_EQ(scripted().messages(), (QStringList{quitQuestion, QStringLiteral("Do you want to save your changes?")}));
    EXPECT_TRUE(main->quitRequested());
}

TEST_F(InspirationPageTest, AFaultyRecipeGivesItsMessageAndLeavesTheSheet)
{
    // This recipe has no Required line, so the run stops with the message naming the file as
    // listed, and the sheet keeps its text.
    useCustomFile(QStringLiteral("No Recipe"), "--- Seeds ---\nA thief steals the moon.\n");
    setIdeaText(QStringLiteral("kept"));
    main->Files.Changed(FileKindIdeas) = false;
    scripted().acceptMessageBox();
    run();
    EXPECT_EQ(scripted().messages(), QStringList{Inspire::requiredMissingMessage(QStringLiteral("No Recipe"))});
    EXPECT_EQ(sheet(), QStringLiteral("kept"));
}

TEST_F(InspirationPageTest, TheIdeaSheetIsSavedAsInspirationIdeas)
{
    useCustomFile(QStringLiteral("One Idea"), OneIdeaRecipe);
    main->InspirationCheck = true;
    run();
    const QString target = savedPath(QStringLiteral("ideas.txt"));
    scripted().choosePath(target);
    ASSERT_TRUE(choose("FileSave"));
    // The save dialog offers the name "Inspiration Ideas", and the file receives the sheet as
    // UTF-8.
    EXPECT_EQ(scripted().requests().at(0).name, QStringLiteral("Inspiration Ideas"));
    EXPECT_EQ(contents(target), (OneIdea + QStringLiteral("\n") + Sep + QStringLiteral("\n")).toUtf8());
}

TEST_F(InspirationPageTest, EveryShippedRecipeOfATabGivesAnIdea)
{
    // Every listed file of each tab is run with overwrite on. Each must end with an empty line and
    // the separator, hold at least one starred item, and raise no prompt.
    for (int tab = 0; tab < 5; ++tab) {
        chooseTab(tab);
        for (int row = 0; row < files()->rowCount(); ++row) {
            SCOPED_TRACE(files()->cell(row, 1).toStdString());
            clickCell(files(), row, 1);
            main->InspirationCheck = true;
            run();
            EXPECT_TRUE(sheet().endsWith(QStringLiteral("\n\n") + Sep + QStringLiteral("\n")));
            EXPECT_GT(sheet().count(QStringLiteral("\n* ")), 0);
        }
    }
    EXPECT_TRUE(scripted().requests().isEmpty());
}

} // namespace
