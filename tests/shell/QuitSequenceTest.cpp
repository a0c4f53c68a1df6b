/*
 * Tests Main's quit sequence. With the warning preference on, QuitBrevicor asks one save question
 * for each changed page, in page order. Answers come from scripted prompts that are used in the
 * order they were queued: Action saves, Alternate is Don't Save and Cancel stops. The fixture
 * turns the warning on and deletes the preferences file that start-up wrote, so finding that file
 * afterwards shows the sequence finished and wrote it. Parameterised tables check the save dialog
 * and the bytes written for each kind, and File > Quit against the close box. The last tests cover
 * Application's last-chance handling of errors thrown from event handlers.
 */
#include "CommandsFixture.h"

#include "core/NilObjectError.h"
#include "core/Prompts.h"
#include "shell/Application.h"
#include "support/LeaksIgnored.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>

#include <functional>

#include <stdexcept>

using namespace brevicor;

namespace {

// The tests compare scripted().messages() against these exact texts, so the wording and the order
// of the pages both matter.
const QString gmQuestion = QStringLiteral("Do you want to save changes in Game Manager?");
const QString namesQuestion = QStringLiteral("Do you want to save the names in My List?");
const QString combatQuestion = QStringLiteral("Do you want to save your Phase Tracker Combat Record?");
const QString diceQuestion = QStringLiteral("Do you want to save your Dice Rolls?");
const QString ideaQuestion = QStringLiteral("Do you want to save changes in Inspiration Text?");

// A control whose press handler fails with the error it is given, as a page
// handler that reaches for a missing object would.
class FailingControl : public QWidget
{
public:
    // The 40 by 20 size gives QTest::mouseClick, which presses at the widget's centre by default,
    // a point inside the control.
    explicit FailingControl(std::function<void()> fail) : m_fail(std::move(fail)) { resize(40, 20); }

protected:
    // Whatever fail throws leaves this handler uncaught, in the middle of a real mouse event.
    void mousePressEvent(QMouseEvent *) override { m_fail(); }

private:
    std::function<void()> m_fail;
};

} // namespace

class QuitTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        // With the preference off, QuitBrevicor drops unsaved work without asking, as
        // WithoutTheWarningPreferenceUnsavedWorkIsDropped checks.
        globalModule().prefWarnIfChangesMade = true;
        // Start-up wrote it; only the quit sequence may write it again.
        ASSERT_TRUE(QFile::remove(prefsFile()));
    }

    void changeEveryPage()
    {
        // Kinds 0 to 4 raise the five questions listed in
        // DontSaveOnEveryQuestionAsksInPageOrderAndSavesNothing, one for each page.
        for (int kind = 0; kind <= 4; ++kind)
            main->Files.Changed(kind) = true;
    }

    // Both checks need both conditions, so a half-finished quit, such as one that is requested but
    // leaves the window showing, counts as neither.
    bool quitCompleted() const { return main->quitRequested() && !main->isVisible(); }
    bool stillRunning() const { return !main->quitRequested() && main->isVisible(); }
};

TEST_F(QuitTest, NothingChangedQuitsWithoutAQuestionAndWritesThePreferences)
{
    main->QuitBrevicor();
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_TRUE(QFile::exists(prefsFile()));
    EXPECT_TRUE(quitCompleted());
}

TEST_F(QuitTest, DontSaveOnEveryQuestionAsksInPageOrderAndSavesNothing)
{
    changeEveryPage();
    // One Don't Save is queued for each of the five questions. A question with no queued answer
    // would not get the one the test means.
    for (int i = 0; i < 5; ++i)
        scripted().clickButton(Prompts::Button::Alternate);
    main->QuitBrevicor();

    EXPECT_EQ(scripted().messages(),
              (QStringList{gmQuestion, namesQuestion, combatQuestion, diceQuestion, ideaQuestion}));
    // Every question has the same shape: a caution icon, Save, Cancel and Don't Save buttons, and
    // no explanation text.
    for (const Prompts::Request &asked : scripted().requests()) {
        EXPECT_EQ(asked.kind, Prompts::Kind::MessageDialog);
        EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
        EXPECT_EQ(asked.buttons,
                  (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")}));
        EXPECT_TRUE(asked.explanation.isEmpty());
    }
    EXPECT_TRUE(QFile::exists(prefsFile()));
    EXPECT_TRUE(quitCompleted());
}

TEST_F(QuitTest, CancelOnTheSecondQuestionKeepsTheFirstSaveAndStops)
{
    main->Files.Changed(FileKindGameNotes) = true;
    main->Files.Changed(FileKindDiceRolls) = true;
    setGMText(QStringLiteral("Villain: Dr. Mayhem"));
    const QString memo = savedPath(QStringLiteral("memo.txt"));
    // Save on the Game Manager question opens the file dialog, which takes the memo path, and
    // Cancel then answers the Dice Rolls question.
    scripted().clickButton(Prompts::Button::Action).choosePath(memo).clickButton(Prompts::Button::Cancel);

    main->QuitBrevicor();

    // The file dialog is recorded among the messages between the two questions. Only two kinds
    // were flagged, so only two questions appear.
    EXPECT_EQ(scripted().messages(), (QStringList{gmQuestion, QStringLiteral("Save Your File"), diceQuestion}));
    EXPECT_EQ(contents(memo), QByteArray("Villain: Dr. Mayhem"));
    EXPECT_FALSE(main->Files.Changed(FileKindGameNotes));
    EXPECT_TRUE(main->Files.Changed(FileKindDiceRolls));
    // A cancelled quit writes no preferences, even though one page was already saved.
    EXPECT_FALSE(QFile::exists(prefsFile()));
    EXPECT_TRUE(stillRunning());
}

TEST_F(QuitTest, ACancelledSaveDialogStopsTheQuitBeforeLaterQuestions)
{
    changeEveryPage();
    // Don't Save on the Game Manager page and Save on the names page, after which the file dialog
    // is dismissed.
    scripted().clickButton(Prompts::Button::Alternate).clickButton(Prompts::Button::Action).cancelFileDialog();
    main->QuitBrevicor();
    EXPECT_EQ(scripted().messages(), (QStringList{gmQuestion, namesQuestion, QStringLiteral("Save Your File")}));
    EXPECT_TRUE(main->Files.Changed(FileKindMyNames));
    EXPECT_TRUE(main->Files.Changed(FileKindGameNotes)) << "Don't Save does not clear the flag";
    EXPECT_FALSE(QFile::exists(prefsFile()));
    EXPECT_TRUE(stillRunning());

    // The user can quit later, and is asked again.
    for (int i = 0; i < 5; ++i)
        scripted().clickButton(Prompts::Button::Alternate);
    main->QuitBrevicor();
    EXPECT_TRUE(quitCompleted());
}

// Inside the quit's row of questions "Don't Save" waits for the quit to go
// through: a Cancel later in the row leaves the memo on screen, unsaved.
TEST_F(QuitTest, ACancelAfterDontSaveLeavesTheMemoUnsaved)
{
    setGMText(QStringLiteral("Villain: Dr. Mayhem"));
    main->Files.Changed(FileKindGameNotes) = true;
    setIdeaText(QStringLiteral("idea"));
    main->Files.Changed(FileKindIdeas) = true;
    // Don't Save on the memo, then Cancel on the Inspiration question.
    scripted().clickButton(Prompts::Button::Alternate).clickButton(Prompts::Button::Cancel);
    main->QuitBrevicor();
    EXPECT_EQ(scripted().messages(), (QStringList{gmQuestion, ideaQuestion}));
    EXPECT_TRUE(main->Files.Changed(FileKindGameNotes));
    EXPECT_EQ(main->gameManagerPage()->controls().GMDisplay->text(), QStringLiteral("Villain: Dr. Mayhem"));
    EXPECT_TRUE(stillRunning());

    // So the next quit offers it again.
    scripted().clickButton(Prompts::Button::Cancel);
    main->QuitBrevicor();
    EXPECT_EQ(scripted().messages().last(), gmQuestion);
    EXPECT_TRUE(stillRunning());
}

// One row per page kind: setup fills the page, text is the exact bytes the save must write, and
// suggestedName is the file name the dialog should propose.
struct QuitSaveCase
{
    const char *name;
    int kind;
    std::function<void(CommandsTest &)> setup;
    QByteArray text;
    QString suggestedName;
};

const QuitSaveCase quitSaveCases[] = {
    {"GameManagerMemo", FileKindGameNotes, [](CommandsTest &t) { t.setGMText(QStringLiteral("Lair: pier 9")); },
     "Lair: pier 9", QStringLiteral("Game Manager Memo")},
    {"MyListWithOnlyItsTitleRow", FileKindMyNames, [](CommandsTest &) {}, QByteArray(), QStringLiteral("My Name List")},
    {"MyListNamesBelowTheTitle", FileKindMyNames,
     [](CommandsTest &t) {
         t.setMyList({QStringLiteral("Aldric"), QStringLiteral("Brenna")});
     },
     "Aldric\nBrenna\n", QStringLiteral("My Name List")},
    {"CombatRecord", FileKindCombatSave, [](CommandsTest &) {},
     QByteArray("12##0##PhaseTurn\n***Keys***\n***Reminders***\n"), QStringLiteral("Combat Sequence")},
    {"DiceRolls", FileKindDiceRolls,
     [](CommandsTest &t) {
         t.setDiceOutput({QStringLiteral("Roll 1: 14"), QString(), QStringLiteral("Roll 2: 9")});
     },
     "Roll 1: 14\n\nRoll 2: 9\n", QStringLiteral("Dice Rolls")},
    {"IdeaSheet", FileKindIdeas, [](CommandsTest &t) { t.setIdeaText(QStringLiteral("A thief steals the moon.")); },
     "A thief steals the moon.", QStringLiteral("Inspiration Ideas")},
};

class QuitSaveTable : public QuitTest, public testing::WithParamInterface<QuitSaveCase>
{
};

TEST_P(QuitSaveTable, SaveWritesThePageTextWhereItsKindSaves)
{
    const QuitSaveCase &c = GetParam();
    c.setup(*this);
    main->Files.Changed(c.kind) = true;
    const QString target = savedPath(QStringLiteral("quit.txt"));
    scripted().clickButton(Prompts::Button::Action).choosePath(target);
    main->QuitBrevicor();

    // Exactly two prompts are expected: the page's question, then the save dialog.
    ASSERT_EQ(scripted().requests().size(), 2);
    const Prompts::Request dialog = scripted().requests().at(1);
    EXPECT_EQ(dialog.kind, Prompts::Kind::SaveFile);
    EXPECT_EQ(dialog.message, QStringLiteral("Save Your File"));
    // The dialog opens in the save location that belongs to the kind being saved.
    EXPECT_EQ(dialog.folder, main->Files.SaveFileLocation(c.kind));
    EXPECT_EQ(dialog.name, c.suggestedName);
    EXPECT_EQ(contents(target), c.text);
    EXPECT_FALSE(main->Files.Changed(c.kind));
    EXPECT_TRUE(quitCompleted());
}

// Each instance is named after its row, so a failure shows which kind broke.
INSTANTIATE_TEST_SUITE_P(Kinds, QuitSaveTable, testing::ValuesIn(quitSaveCases),
                         [](const testing::TestParamInfo<QuitSaveCase> &info) { return info.param.name; });

TEST_F(QuitTest, TheGameManagerQuestionProposesANewMemoBesideTheBrowserSelection)
{
    const QString root = folder->path(QStringLiteral("GM/Villains"));
    ASSERT_TRUE(QDir().mkpath(root));
    setGMText(QStringLiteral("memo"));
    // The single browser row carries the full path of a file inside root, and the trailing 0
    // selects it. The dialog should then open beside that file, not in the Game Manager's save
    // location.
    setGMRows({{QStringLiteral("Mayhem.txt"), root + QStringLiteral("/Mayhem.txt"), QStringLiteral("File"),
                QStringLiteral("1")}},
              0);
    main->Files.Changed(FileKindGameNotes) = true;
    scripted().clickButton(Prompts::Button::Action).cancelFileDialog();
    main->QuitBrevicor();
    const Prompts::Request dialog = scripted().requests().last();
    // cleanPath lets the two folders match even when their separators or trailing slashes differ.
    EXPECT_EQ(QDir::cleanPath(dialog.folder), QDir::cleanPath(root));
    EXPECT_EQ(dialog.name, QStringLiteral("Game Manager Memo"));
}

TEST_F(QuitTest, WithoutTheWarningPreferenceUnsavedWorkIsDropped)
{
    globalModule().prefWarnIfChangesMade = false;
    changeEveryPage();
    main->QuitBrevicor();
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_TRUE(quitCompleted());
    // Dropping the work does not stop the quit from writing the preferences.
    EXPECT_TRUE(QFile::exists(prefsFile()));
}

// File > Quit writes the preferences, the page shown among them; the close
// box asks the same questions but leaves the preferences file as it was.
struct WayOutCase
{
    const char *name;
    std::function<void(Main *)> leave;
    bool writesPreferences;
};

const WayOutCase wayOutCases[] = {
    {"FileQuit", [](Main *) { ASSERT_TRUE(CommandsTest::choose("FileQuit")); }, true},
    {"CloseBox", [](Main *main) { EXPECT_TRUE(main->close()); }, false},
};

class QuitWayOut : public QuitTest, public testing::WithParamInterface<WayOutCase>
{
};

TEST_P(QuitWayOut, OnlyFileQuitWritesThePreferences)
{
    const WayOutCase &c = GetParam();
    globalModule().prefOpenToLastLocation = true;
    // This writes a baseline file that names the Game Manager page. Reading the start page back
    // afterwards shows whether the way out rewrote the file.
    PreferencesFile().SavePreferences(Main::PageGameManager);
    const std::optional<QByteArray> before = contents(prefsFile());
    ASSERT_TRUE(before.has_value());
    // The Dice Roller is shown, so a file written on the way out names it instead.
    showPage(Main::PageDiceRoller);
    main->Files.Changed(FileKindDiceRolls) = true;
    scripted().clickButton(Prompts::Button::Alternate);

    c.leave(main);

    EXPECT_EQ(scripted().messages(), QStringList{diceQuestion});
    EXPECT_TRUE(quitCompleted());
    PreferencesFile written;
    written.ReadInPreferences();
    EXPECT_EQ(written.startPage(),
              std::optional<int>(c.writesPreferences ? Main::PageDiceRoller : Main::PageGameManager));
    if (!c.writesPreferences) {
        // The close box must leave every byte of the baseline as it was.
        EXPECT_EQ(contents(prefsFile()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitWayOut, testing::ValuesIn(wayOutCases),
                         [](const testing::TestParamInfo<WayOutCase> &info) { return info.param.name; });

TEST_F(QuitTest, AnErrorInsideTheSequenceLeavesTheProgramAbleToQuit)
{
    main->Files.Changed(FileKindDiceRolls) = true;
    // The next prompt throws std::runtime_error in place of answering.
    scripted().throwError(QStringLiteral("the prompt failed"));
    EXPECT_THROW(main->QuitBrevicor(), std::runtime_error);
    // The exception leaves QuitBrevicor without marking a quit as requested, so a later quit can
    // still run.
    EXPECT_TRUE(stillRunning());

    scripted().clickButton(Prompts::Button::Alternate);
    main->QuitBrevicor();
    // The second quit asks the same question again.
    EXPECT_EQ(scripted().messages(), (QStringList{diceQuestion, diceQuestion}));
    EXPECT_TRUE(quitCompleted());
}

TEST_F(QuitTest, QuitFromTheMenuRunsTheSequence)
{
    main->Files.Changed(FileKindDiceRolls) = true;
    scripted().clickButton(Prompts::Button::Alternate);
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_EQ(scripted().messages(), QStringList{diceQuestion});
    EXPECT_TRUE(quitCompleted());
}

// --- The close box.

TEST_F(QuitTest, TheCloseBoxAsksLikeQuitAndCancelKeepsTheWindowOpen)
{
    main->Files.Changed(FileKindIdeas) = true;
    setIdeaText(QStringLiteral("idea"));
    scripted().clickButton(Prompts::Button::Cancel);
    // close() returns false when the sequence is cancelled, so the window stays open.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(scripted().messages(), QStringList{ideaQuestion});
    EXPECT_TRUE(stillRunning());
    EXPECT_FALSE(QFile::exists(prefsFile()));

    scripted().clickButton(Prompts::Button::Alternate);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(scripted().messages(), (QStringList{ideaQuestion, ideaQuestion}));
    EXPECT_TRUE(quitCompleted());
    EXPECT_FALSE(QFile::exists(prefsFile())) << "the close box writes no preferences";
}

TEST_F(QuitTest, TheCloseBoxSavesWhenAsked)
{
    main->Files.Changed(FileKindIdeas) = true;
    setIdeaText(QStringLiteral("A thief steals the moon."));
    const QString target = savedPath(QStringLiteral("idea.txt"));
    scripted().clickButton(Prompts::Button::Action).choosePath(target);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(contents(target), QByteArray("A thief steals the moon."));
    EXPECT_TRUE(quitCompleted());
}

// --- The last-chance handler.

TEST_F(QuitTest, ANilObjectErrorIsAnnouncedThenTheQuitSequenceRuns)
{
    // Scripted die rolls fix the error kind and number that the notice otherwise draws at random,
    // so the whole text can be compared.
    globalModule().DieRoll->script({11, 0, 9, 0, 5});
    main->Files.Changed(FileKindDiceRolls) = true;
    // The error notice is accepted, then Cancel answers the Dice Rolls question that follows it.
    scripted().acceptMessageBox().clickButton(Prompts::Button::Cancel);

    // The last-chance handling belongs to Application, so the running QCoreApplication must be
    // one.
    ASSERT_TRUE(qobject_cast<Application *>(QCoreApplication::instance()));
    FailingControl control([] { throw NilObjectError("no Roll"); });
    {
        // The guard lives only as long as the click whose exception passes through Qt's event
        // delivery.
        [[maybe_unused]] test::LeaksIgnored lostInsideQt;
        control.show();
        QTest::mouseClick(&control, Qt::LeftButton);
    }

    // The notice comes first, then the quit sequence's only question.
    EXPECT_EQ(scripted().messages(), (QStringList{QStringLiteral("Brevicor has encountered a Memory Overload Error.\n\n"
                                                                 "Error Encountered: -1905\n"
                                                                 "Brevicor will quit now.\n"
                                                                 "You will have a chance to save your work.\n"
                                                                 "Please report the Error with Number. Thank you."),
                                                  diceQuestion}));
    EXPECT_TRUE(stillRunning()) << "Cancel in the quit sequence keeps the program running";
}

TEST_F(QuitTest, OtherErrorsAreSwallowedSilently)
{
    main->Files.Changed(FileKindDiceRolls) = true;
    // Neither a standard exception other than NilObjectError nor a thrown value that is not an
    // exception at all may bring up a notice.
    FailingControl outOfRange([] { throw std::out_of_range("row 12"); });
    FailingControl notAnException([] { throw 42; });
    for (FailingControl *control : {&outOfRange, &notAnException}) {
        [[maybe_unused]] test::LeaksIgnored lostInsideQt;
        control->show();
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // Called directly with no exception, the handler still reports true.
    EXPECT_TRUE(Application::UnhandledException(nullptr));
    // No prompt at all, even though the Dice Rolls page has unsaved work.
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_TRUE(stillRunning());
}

TEST_F(QuitTest, TheErrorNumberHasFourDigitsAndTheKindIsAListedOne)
{
    const QRegularExpression notice(QStringLiteral("^Brevicor has encountered (.+) Error\\.\n\n"
                                                   "Error Encountered: -([0-9]+)\n"));
    QSet<QString> kinds;
    // Four hundred draws make it all but certain that each of the 12 kinds comes up at least once.
    for (int i = 0; i < 400; ++i) {
        const QRegularExpressionMatch match = notice.match(Application::errorNotice());
        ASSERT_TRUE(match.hasMatch());
        EXPECT_TRUE(Application::errorKinds().contains(match.captured(1))) << match.captured(1).toStdString();
        kinds.insert(match.captured(1));
        const QString number = match.captured(2);
        // Four digits with no leading zero puts the number between 1000 and 9999 after the minus
        // sign.
        EXPECT_EQ(number.size(), 4);
        EXPECT_NE(number.front(), QLatin1Char('0'));
    }
    EXPECT_EQ(Application::errorKinds().size(), 12);
    EXPECT_EQ(kinds.size(), 12) << "every kind can come up";
}

TEST(LastChance, ANoticeBeforeStartUpStillDrawsAKindAndANumber)
{
    // The reset leaves the state as it is before start-up, with neither Roll nor DieRoll set, so
    // errorNotice must still draw without them.
    GlobalState &g = resetGlobalModule();
    ASSERT_FALSE(g.Roll);
    ASSERT_FALSE(g.DieRoll);
    // The article is matched as either "a" or "an", and the kind as letters, slashes and spaces.
    const QRegularExpression notice(QStringLiteral("^Brevicor has encountered (a|an) [A-Za-z/ ]+ Error\\.\n\n"
                                                   "Error Encountered: -[1-9][0-9]{3}\nBrevicor will quit now\\."));
    EXPECT_TRUE(notice.match(Application::errorNotice()).hasMatch());
}
