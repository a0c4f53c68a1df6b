// Every question the program asks, answered by its way out (Escape or the
// close box): no file changes, the work stays on screen and stays unsaved;
// where a question has no Cancel, its way out is the answer in Cancel's place.

#include "UnsavedWorkFixture.h"

#include "importer/ImportRules.h"
#include "phase/TrackerRow.h"

#include <QDirIterator>

#include <array>
#include <functional>
#include <map>

using namespace brevicor;
using test::Marker;
using test::panelCases;
using test::UnsavedWorkTest;
using test::writeRaw;

namespace {

using Step = std::function<void(UnsavedWorkTest &)>;
using Check = std::function<bool(UnsavedWorkTest &)>;

struct Question
{
    const char *name;
    Step setUp; // the work on screen, unsaved
    Step ask;   // what brings the question up
    Check kept; // the work still on screen
    Check unsaved;
    // Answers to what comes before the question (a file dialog, an earlier
    // question), and how many of those are questions.
    Step before = {};
    int earlier = 0;
};

// Every file under the test's folder, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString &root)
{
    std::map<QString, QByteArray> files;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files[path] = test::contents(path);
    }
    return files;
}

void typeInto(UnsavedWorkTest &t, int page, const char *field)
{
    t.showPage(page);
    auto *text = t.onMain<SelectAllField>(QString::fromLatin1(field));
    text->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(text, Marker);
}
Check shows(const char *field)
{
    return [field](UnsavedWorkTest &t) {
        return t.onMain<SelectAllField>(QString::fromLatin1(field))->text().contains(Marker);
    };
}
Check changed(int kind)
{
    return [kind](UnsavedWorkTest &t) { return t.window()->Files.Changed(kind); };
}
void choose(const char *command)
{
    ASSERT_TRUE(UnsavedWorkTest::choose(command));
}
void quit(UnsavedWorkTest &t)
{
    ASSERT_TRUE(test::bringToFront(t.window()));
    choose("FileQuit");
}
void clickIn(QWidget *in, const char *button)
{
    UnsavedWorkTest::click(UnsavedWorkTest::button(in, QString::fromLatin1(button)));
}

// The tracker's notes typed over a saved combat.
void typeTrackerNotes(UnsavedWorkTest &t)
{
    t.savedTrackerWithCharacters();
    ASSERT_FALSE(t.HasFatalFailure());
    QTest::keyClicks(t.trackerNotes(), Marker);
    t.window()->Files.Changed(FileKindCombatSave) = true;
}
bool trackerKept(UnsavedWorkTest &t)
{
    return t.trackerNotes()->text().contains(Marker) ||
           UnsavedWorkTest::trackerCell(0, TrackerRow::Notes).contains(Marker);
}
// Two characters on the tracker, not saved.
void unsavedTracker(UnsavedWorkTest &t)
{
    t.trackerWithCharacters();
    t.window()->Files.Changed(FileKindCombatSave) = true;
}
bool bothCharacters(UnsavedWorkTest &)
{
    return globalModule().PT->Rows.size() == 2;
}

// A control panel with its name field typed into.
Step openPanel(int which)
{
    return [which](UnsavedWorkTest &t) {
        const test::PanelCase panel = panelCases()[which];
        const QString file = t.savesPath(QStringLiteral("Panel List.txt"));
        writeRaw(file, panel.list);
        (t.*panel.open)(file);
    };
}
Check panelKept(int which)
{
    return [which](UnsavedWorkTest &) {
        const test::PanelCase panel = panelCases()[which];
        return panel.panel() && panel.entryName() == panel.typed;
    };
}
Check panelUnsaved(int which)
{
    return [which](UnsavedWorkTest &) {
        const test::PanelCase panel = panelCases()[which];
        return panel.panel() && panel.panel()->entryUnsaved();
    };
}

void importAjax(UnsavedWorkTest &t)
{
    t.openImporter(ImportWindow::TabPhaseTracker, "PTButton0");
}
bool ajaxKept(UnsavedWorkTest &)
{
    return UnsavedWorkTest::importListHas("PTList", QStringLiteral("Ajax"));
}
bool importUnsaved(UnsavedWorkTest &)
{
    return UnsavedWorkTest::importer() && UnsavedWorkTest::importer()->isUnsaved(ImportRules::List::PhaseTracker);
}

// A control panel with a name of its list typed over the one its set-up typed.
Step panelOnEntry(int which, const char *name)
{
    return [which, name](UnsavedWorkTest &t) {
        openPanel(which)(t);
        ASSERT_FALSE(t.HasFatalFailure());
        const char *field = which == 0 ? "PTControlName" : "DiceControlName";
        UnsavedWorkTest::typeInto(UnsavedWorkTest::named(panelCases()[which].panel(), QString::fromLatin1(field)),
                                  QString::fromLatin1(name));
    };
}
Check panelHolds(int which, const char *name)
{
    return [which, name](UnsavedWorkTest &) {
        const test::PanelCase panel = panelCases()[which];
        return panel.panel() && panel.entryName() == QLatin1String(name) &&
               panel.rows()->findName(QString::fromLatin1(name)) >= 0;
    };
}
// File > Open Control Panel on the page of that panel, the file chosen.
Step openAnotherPanel(int which)
{
    return [which](UnsavedWorkTest &t) {
        t.showPage(which == 0 ? Main::PagePhaseTracker : Main::PageDiceRoller);
        ASSERT_TRUE(test::bringToFront(t.window()));
        choose("FileOpenControl");
    };
}
void choosePanelList(UnsavedWorkTest &t)
{
    t.scripted().choosePath(t.savesPath(QStringLiteral("Panel List.txt")));
}

// My List with a name in it, not saved.
void unsavedMyList(UnsavedWorkTest &t)
{
    t.showPage(Main::PageNameMaker);
    t.setMyList({Marker});
    t.window()->Files.Changed(FileKindMyNames) = true;
}
bool myListKept(UnsavedWorkTest &t)
{
    return t.window()->myListRows().contains(Marker);
}
// A preset in the quick-roll list, selected, and a roll not saved.
void unsavedDiceRolls(UnsavedWorkTest &t)
{
    t.showPage(Main::PageDiceRoller);
    t.setQuickRolls({Marker}, 0);
    t.setDiceOutput({Marker});
    t.window()->Files.Changed(FileKindDiceRolls) = true;
}
bool presetKept(UnsavedWorkTest &t)
{
    const ListBox *presets = t.window()->diceRollerPage()->controls().QuickRollList;
    return presets->rowCount() == 1 && presets->cell(0, 0) == Marker;
}
bool rollsKept(UnsavedWorkTest &t)
{
    const ListBox *output = t.window()->diceRollerPage()->controls().DiceRollOutput;
    return output->rowCount() == 1 && output->cell(0, 0) == Marker;
}

// A reminder on the first character, due at the next segment.
void dueReminder(UnsavedWorkTest &t)
{
    unsavedTracker(t);
    globalModule().prefShowPost12Message = false;
    globalModule().prefShowOnlyActionPhases = false;
    globalModule().PT->Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":5"));
    globalModule().TIMEDREMINDERS->insert(QStringLiteral("5"), QStringLiteral("Segment:1:1:Message Reminder"));
}

const std::vector<Question> &questions()
{
    static const std::vector<Question> all = {
        {"QuitGameManager", [](UnsavedWorkTest &t) { typeInto(t, Main::PageGameManager, "GMDisplay"); }, quit,
         shows("GMDisplay"), changed(FileKindGameNotes)},
        {"QuitIdeas", [](UnsavedWorkTest &t) { typeInto(t, Main::PageInspiration, "IdeaOutput"); }, quit,
         shows("IdeaOutput"), changed(FileKindIdeas)},
        {"QuitCombat", typeTrackerNotes, quit, trackerKept, changed(FileKindCombatSave)},
        {"GameManagerRowClick", [](UnsavedWorkTest &t) { typeInto(t, Main::PageGameManager, "GMDisplay"); },
         [](UnsavedWorkTest &t) { t.clickWelcomeNote(); }, shows("GMDisplay"), changed(FileKindGameNotes)},
        {"InspirationRoll", [](UnsavedWorkTest &t) { typeInto(t, Main::PageInspiration, "IdeaOutput"); },
         [](UnsavedWorkTest &) { choose("ControlsRoll"); }, shows("IdeaOutput"), changed(FileKindIdeas)},
        {"LoadCombatRecord", typeTrackerNotes, [](UnsavedWorkTest &) { choose("FileOpenCombat"); }, trackerKept,
         changed(FileKindCombatSave)},
        {"RemoveCharacter", unsavedTracker, [](UnsavedWorkTest &) { choose("ControlsDelete"); }, bothCharacters,
         changed(FileKindCombatSave)},
        {"ResetCharacter", unsavedTracker, [](UnsavedWorkTest &) { choose("ControlsReset"); }, bothCharacters,
         changed(FileKindCombatSave)},
        {"ResetAllCharacters", unsavedTracker, [](UnsavedWorkTest &) { choose("ControlsResetAll"); }, bothCharacters,
         changed(FileKindCombatSave)},
        {"DueReminder", dueReminder, [](UnsavedWorkTest &) { choose("ControlsRoll"); },
         [](UnsavedWorkTest &) { return globalModule().TIMEDREMINDERS->hasKey(QStringLiteral("5")); },
         changed(FileKindCombatSave)},
        {"TrackerPanelClose", openPanel(0), [](UnsavedWorkTest &) { panelCases()[0].panel()->close(); }, panelKept(0),
         panelUnsaved(0)},
        {"TrackerPanelSwitch", openPanel(0),
         [](UnsavedWorkTest &) { UnsavedWorkTest::clickRow(panelCases()[0].rows(), 0); }, panelKept(0),
         panelUnsaved(0)},
        {"TrackerPanelLoadListMode",
         [](UnsavedWorkTest &t) {
             unsavedTracker(t);
             openPanel(0)(t);
         },
         [](UnsavedWorkTest &) { clickIn(panelCases()[0].panel(), "PTControlButton0"); },
         [](UnsavedWorkTest &t) { return panelKept(0)(t) && bothCharacters(t); }, panelUnsaved(0)},
        {"DicePanelClose", openPanel(1), [](UnsavedWorkTest &) { panelCases()[1].panel()->close(); }, panelKept(1),
         panelUnsaved(1)},
        {"DicePanelSwitch", openPanel(1),
         [](UnsavedWorkTest &) { UnsavedWorkTest::clickRow(panelCases()[1].rows(), 0); }, panelKept(1),
         panelUnsaved(1)},
        {"DicePanelLoadList", openPanel(1),
         [](UnsavedWorkTest &) { clickIn(panelCases()[1].panel(), "DiceControlButton0"); }, panelKept(1),
         panelUnsaved(1)},
        {"ImporterClose", importAjax, [](UnsavedWorkTest &) { UnsavedWorkTest::importer()->close(); }, ajaxKept,
         importUnsaved},
        {"ImporterOpenList", importAjax, [](UnsavedWorkTest &) { clickIn(UnsavedWorkTest::importer(), "PTButton1"); },
         ajaxKept, importUnsaved},
        {"ImporterOverwrite", importAjax,
         [](UnsavedWorkTest &) {
             UnsavedWorkTest::importer()->PTEdit[6]->setText(QStringLiteral("Ajax"));
             UnsavedWorkTest::importer()->PTEdit[0]->setText(QStringLiteral("99"));
             clickIn(UnsavedWorkTest::importer(), "PTButton0");
         },
         [](UnsavedWorkTest &t) {
             return ajaxKept(t) && !UnsavedWorkTest::importer()
                                        ->importRow(ImportRules::List::PhaseTracker, 0)
                                        .contains(QStringLiteral("99"));
         },
         importUnsaved},
        {"ImporterNotImporting", [](UnsavedWorkTest &t) { t.openEmptyImporter(); },
         [](UnsavedWorkTest &) { clickIn(UnsavedWorkTest::importer(), "PTHeaderButton"); },
         [](UnsavedWorkTest &) { return UnsavedWorkTest::importer() && !Header::existing(); },
         [](UnsavedWorkTest &t) { return !importUnsaved(t); }},
        {"TrackerPanelDelete", panelOnEntry(0, "Ajax"),
         [](UnsavedWorkTest &) { clickIn(UnsavedWorkTest::ptPanel(), "PTControlButton3"); }, panelHolds(0, "Ajax"),
         panelUnsaved(0)},
        {"TrackerPanelOpenAnother", openPanel(0), openAnotherPanel(0), panelKept(0), panelUnsaved(0), choosePanelList},
        {"DicePanelDelete", panelOnEntry(1, "Punch"),
         [](UnsavedWorkTest &) { clickIn(UnsavedWorkTest::dicePanel(), "DiceControlButton3"); }, panelHolds(1, "Punch"),
         panelUnsaved(1)},
        {"DicePanelOpenAnother", openPanel(1), openAnotherPanel(1), panelKept(1), panelUnsaved(1), choosePanelList},
        {"DeleteMyList", unsavedMyList, [](UnsavedWorkTest &) { choose("ControlsDelete"); }, myListKept,
         changed(FileKindMyNames)},
        {"QuitMyList", unsavedMyList, quit, myListKept, changed(FileKindMyNames)},
        {"RemovePreset", unsavedDiceRolls, [](UnsavedWorkTest &) { choose("ControlsDelete"); }, presetKept,
         changed(FileKindDiceRolls)},
        {"QuitDiceRolls", unsavedDiceRolls, quit, rollsKept, changed(FileKindDiceRolls)},
    };
    return all;
}

void PrintTo(const Question &question, std::ostream *out)
{
    *out << question.name;
}

// One row of a table: its work set up, its answers queued and its way out
// taken; then no file has changed and the work is on screen, unsaved.
class QuestionTable : public UnsavedWorkTest, public testing::WithParamInterface<Question>
{
protected:
    // questions: how many the way out asked.
    void takeTheWayOut(const std::function<void()> &answers, qsizetype *questions)
    {
        const Question &row = GetParam();
        row.setUp(*this);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(row.kept(*this)) << "the work is not on screen";
        ASSERT_TRUE(row.unsaved(*this)) << "the work does not start unsaved";
        const auto before = filesUnder(folder->path(QString()));
        const qsizetype asked = dialogMessages().size();

        answers();
        row.ask(*this);
        ASSERT_FALSE(HasFatalFailure());

        *questions = dialogMessages().size() - asked;
        EXPECT_EQ(scripted().pendingAnswers(), 0);
        EXPECT_TRUE(filesUnder(folder->path(QString())) == before) << "a file changed";
        EXPECT_TRUE(row.kept(*this)) << "the work is gone";
        EXPECT_TRUE(row.unsaved(*this)) << "the work is marked saved";
    }
};

class EveryQuestion : public QuestionTable
{
};

TEST_P(EveryQuestion, ItsWayOutChangesNothing)
{
    const Question &question = GetParam();
    qsizetype questions = 0;
    takeTheWayOut(
        [&] {
            if (question.before)
                question.before(*this);
            scripted().pressEscape();
        },
        &questions);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(questions, question.earlier + 1) << "no question, or more than one, was asked";
    EXPECT_FALSE(main->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryQuestion, testing::ValuesIn(questions()),
                         [](const testing::TestParamInfo<Question> &info) { return std::string(info.param.name); });

// The one question without Cancel: the Phase Tracker panel's Load List asks
// about its unsaved entry with "Save" and "Don't Save" alone, and its way out
// is "Don't Save". The list loads with the entry, and no file changes.
class LoadListWayOut : public UnsavedWorkTest
{
};

TEST_F(LoadListWayOut, IsDontSaveTheEntryReachesTheTrackerAndNoFileChanges)
{
    openPanel(0)(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(panelUnsaved(0)(*this));
    ASSERT_TRUE(globalModule().PT->Rows.isEmpty()) << "the tracker's mode question would come first";
    const auto before = filesUnder(folder->path(QString()));
    const qsizetype asked = dialogMessages().size();

    scripted().pressEscape();
    clickIn(UnsavedWorkTest::ptPanel(), "PTControlButton0");

    EXPECT_EQ(dialogMessages().mid(asked),
              QStringList{QStringLiteral("Do you want to save changes to your Character List?")});
    EXPECT_EQ(scripted().pendingAnswers(), 0);
    EXPECT_TRUE(filesUnder(folder->path(QString())) == before) << "a file changed";
    EXPECT_EQ(PTControlPanel::existing(), nullptr);
    const QStringList names = trackerNames();
    EXPECT_TRUE(names.contains(panelCases()[0].typed)) << names.join(QLatin1Char('|')).toStdString();
}

// Work given up where no question gives it up at once (any way out while
// warnings are off) is gone only once something takes its place: while
// nothing does, it stays on screen and stays unsaved, so the next way out
// offers it again.
void giveUp()
{
    test::ScriptedPrompts::installed().clickButton(Prompts::Button::Alternate);
}
void typeIdeaNotes(UnsavedWorkTest &t)
{
    typeInto(t, Main::PageInspiration, "IdeaOutput");
}
void typeMemo(UnsavedWorkTest &t)
{
    typeInto(t, Main::PageGameManager, "GMDisplay");
}
// A click on a folder row of the Game Manager, which loads nothing.
void clickFolder(UnsavedWorkTest &t, const char *name)
{
    const int row = t.gmRow(QString::fromLatin1(name));
    ASSERT_GE(row, 0) << name;
    // The name column: the tree's other columns are hidden.
    QTest::mouseClick(t.gmTree()->viewport(), Qt::LeftButton, Qt::NoModifier, t.gmTree()->cellRect(row, 0).center());
    ASSERT_EQ(t.gmTree()->selectedRow(), row) << name;
}
void unwarned()
{
    globalModule().prefWarnIfChangesMade = false;
}

const std::vector<Question> &givenUpWork()
{
    static const std::vector<Question> all = {
        // Inspiration run with no file checked: no idea follows.
        {"InspirationNoIdeaUnwarned", typeIdeaNotes,
         [](UnsavedWorkTest &t) {
             ListBox *files = t.window()->inspirationPage()->controls().InspirationListBox;
             for (int row = 0; row < files->rowCount(); ++row)
                 files->setCellCheck(row, 0, false);
             unwarned();
             choose("ControlsRoll");
         },
         shows("IdeaOutput"), changed(FileKindIdeas)},
        {"InspirationIdeaAboveTheNotesUnwarned",
         [](UnsavedWorkTest &t) {
             t.window()->InspirationCheck = false;
             typeIdeaNotes(t);
         },
         [](UnsavedWorkTest &t) {
             const QString before = t.window()->ideaText();
             unwarned();
             choose("ControlsRoll");
             EXPECT_NE(t.window()->ideaText(), before) << "no idea came";
         },
         shows("IdeaOutput"), changed(FileKindIdeas)},
        {"GameManagerFolderUnwarned", typeMemo,
         [](UnsavedWorkTest &t) {
             unwarned();
             clickFolder(t, "My Names");
         },
         shows("GMDisplay"), changed(FileKindGameNotes)},
    };
    return all;
}

class WorkGivenUp : public QuestionTable
{
};

TEST_P(WorkGivenUp, StaysUnsavedUntilSomethingTakesItsPlace)
{
    qsizetype questions = 0;
    takeTheWayOut([] {}, &questions); // each row answers as it asks
}

INSTANTIATE_TEST_SUITE_P(Table, WorkGivenUp, testing::ValuesIn(givenUpWork()),
                         [](const testing::TestParamInfo<Question> &info) { return std::string(info.param.name); });

// At a question that stands alone, "Don't Save" gives the work up at once:
// it stays on screen, and neither the next ways out nor the quit ask about
// it again.
struct GivenUpAtOnce
{
    const char *name;
    Step setUp;
    std::array<Step, 3> waysOut; // the first asks
    Check kept;
    Check unsaved;
    QString question = QStringLiteral("Do you want to save your changes?");
};

// Open List on the importer's Phase Tracker tab, its open dialog answered
// by `answer`: a refused file, or none chosen.
Step openListAnswered(const std::function<void(UnsavedWorkTest &)> &answer)
{
    return [answer](UnsavedWorkTest &t) {
        answer(t);
        clickIn(UnsavedWorkTest::importer(), "PTButton1");
    };
}
void noFileChosen(UnsavedWorkTest &t)
{
    t.scripted().cancelFileDialog();
}
void refusedFileChosen(UnsavedWorkTest &t)
{
    t.scripted().choosePath(QFileInfo(t.savesPath(QStringLiteral("a folder"))).path()).acceptMessageBox();
}

const GivenUpAtOnce givenUpAtOnce[] = {
    {"GameManagerFolderClicks",
     typeMemo,
     {[](UnsavedWorkTest &t) { clickFolder(t, "My Names"); }, [](UnsavedWorkTest &t) { clickFolder(t, "Game Notes"); },
      [](UnsavedWorkTest &t) { clickFolder(t, "My Dice Rolls"); }},
     shows("GMDisplay"),
     changed(FileKindGameNotes)},
    {"InspirationRollsAboveTheNotes",
     [](UnsavedWorkTest &t) {
         t.window()->InspirationCheck = false;
         typeIdeaNotes(t);
     },
     {[](UnsavedWorkTest &) { choose("ControlsRoll"); }, [](UnsavedWorkTest &) { choose("ControlsRoll"); },
      [](UnsavedWorkTest &) { choose("ControlsRoll"); }},
     shows("IdeaOutput"),
     changed(FileKindIdeas)},
    {"ImporterOpenListNoFile",
     importAjax,
     {openListAnswered(noFileChosen), openListAnswered(noFileChosen), openListAnswered(refusedFileChosen)},
     ajaxKept,
     importUnsaved,
     QStringLiteral("Do you want to save changes made to your Export List?")},
    {"ImporterOpenListRefusedFile",
     importAjax,
     {openListAnswered(refusedFileChosen), openListAnswered(noFileChosen), openListAnswered(noFileChosen)},
     ajaxKept,
     importUnsaved,
     QStringLiteral("Do you want to save changes made to your Export List?")},
};

void PrintTo(const GivenUpAtOnce &row, std::ostream *out)
{
    *out << row.name;
}

class DontSaveAlone : public UnsavedWorkTest, public testing::WithParamInterface<GivenUpAtOnce>
{
};

TEST_P(DontSaveAlone, GivesTheWorkUpAtOnceAndAsksNoMore)
{
    const GivenUpAtOnce &row = GetParam();
    row.setUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(row.unsaved(*this));
    const qsizetype setUpQuestions = dialogMessages().size();
    giveUp();
    for (const Step &wayOut : row.waysOut) {
        wayOut(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(dialogMessages().mid(setUpQuestions), QStringList{row.question});
    EXPECT_TRUE(row.kept(*this)) << "the work is gone from the screen";
    EXPECT_FALSE(row.unsaved(*this));
    EXPECT_EQ(scripted().pendingAnswers(), 0);

    quit(*this);
    EXPECT_EQ(dialogMessages().size(), setUpQuestions + 1) << "the quit asked about the work given up";
    EXPECT_TRUE(main->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Table, DontSaveAlone, testing::ValuesIn(givenUpAtOnce),
                         [](const testing::TestParamInfo<GivenUpAtOnce> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
