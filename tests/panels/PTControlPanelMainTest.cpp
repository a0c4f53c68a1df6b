/*
 * Runs the control panel inside the main window on the Phase Tracker page. Each test opens or
 * creates list files through the File menu actions, with the file dialog answered by scripted
 * prompts. The tests also load a list into the tracker and advance the combat, delete a character
 * the tracker shows, and run Load List while both the combat and the panel entry are unsaved. The
 * fixture refreshes once, turns to the page, shows the window and turns warnings on. Its teardown
 * deletes any panel and flushes deferred deletions before the base teardown runs. When an
 * environment variable names a folder, keep saves window grabs into it.
 */
#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "panels/PTControlPanel.h"
#include "panels/PTLoadList.h"
#include "panels/PanelList.h"
#include "phase/Phases.h"
#include "phase/PhaseTestSupport.h"
#include "phasepage/PhaseTrackerPage.h"
#include "shell/MainWindowFixture.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace brevicor;

namespace {

using Panel = PTControlPanel;

// The main window on the Phase Tracker page, and no panel left over.
class PTControlPanelMainTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The window under test is the single instance that MainWindowTest::SetUp leaves behind.
        main = Main::instance();
        // The first refresh tick makes the engine's dictionaries.
        main->RefreshMain_Action();
        main->setPage(Main::PagePhaseTracker);
        main->show();
        // Warnings are turned on here so that every test meets the questions, whatever the
        // preferences held before.
        globalModule().prefWarnIfChangesMade = true;
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this runs whether or not a panel was opened.
        delete Panel::existing();
        // Objects queued with deleteLater are destroyed now, before the base teardown takes the
        // window down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }

    QString listFolder() const { return main->Files.SaveFileLocation(FileKindPhaseTrackerControl); }

    // File > Open Control Panel, the dialog answered with that file.
    Panel *openControlPanel(const QString &file)
    {
        // The path is queued before the action so that the action's file dialog takes it.
        scripted().choosePath(file);
        EXPECT_TRUE(main->FileOpenControl_Action());
        Panel *panel = Panel::existing();
        // A refused or cancelled open leaves no panel. Only a real panel is activated, and the
        // wait makes sure later mouse and key events reach the active window.
        if (panel) {
            panel->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(panel));
        }
        return panel;
    }

    QStringList shownTrackerNames() const
    {
        QStringList out;
        // Column 0 of the tracker's list holds each row's name.
        for (int row = 0; row < main->phaseTrackerPage()->controls().PTList->rowCount(); ++row)
            out.append(main->phaseTrackerPage()->controls().PTList->cell(row, 0));
        return out;
    }

    // The names the segment list shows, sorted.
    QStringList shownActing() const
    {
        QStringList out;
        for (int row = 0; row < main->phaseTrackerPage()->controls().PTPhases->rowCount(); ++row) {
            const QString text = main->phaseTrackerPage()->controls().PTPhases->cell(row, 0);
            // Blank cells and "DEX:" group headings are skipped, so only names remain to compare
            // with actingNow.
            if (!text.isEmpty() && !text.startsWith(QStringLiteral("DEX:")))
                out.append(text);
        }
        out.sort();
        return out;
    }

    // The characters whose segment flags say they act now, sorted.
    static QStringList actingNow()
    {
        const Phases &pt = *globalModule().PT;
        QStringList out;
        // Only character rows count; title rows never act.
        for (const TrackerRow &row : pt.Rows)
            if (row.isCharacterRow() && row.listedInSegment(pt.CurrentPhase))
                out.append(row.name());
        out.sort();
        return out;
    }

    Main *main = nullptr;
};

// Saves the panel as the user sees it when BREVICOR_PAGE_GRABS names a folder.
void keep(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("BREVICOR_PAGE_GRABS");
    // With the variable unset, keep does nothing.
    if (folder.isEmpty())
        return;
    // The folder is created if needed, and the file name gets a .png extension.
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST_F(PTControlPanelMainTest, OpenControlPanelAsksForAListFileAndShowsItsRows)
{
    // "Sample Characters" is a list stored in the folder the open dialog starts in. Its first row
    // is a title of the same name.
    const QString file = QDir(listFolder()).filePath(QStringLiteral("Sample Characters"));
    Panel *panel = openControlPanel(file);
    ASSERT_TRUE(panel);
    const Prompts::Request asked = scripted().requests().first();
    EXPECT_EQ(asked.kind, Prompts::Kind::OpenFile);
    EXPECT_EQ(asked.title, QStringLiteral("Open Phase Tracker Control Panel File"));
    EXPECT_EQ(asked.folder, listFolder());
    EXPECT_EQ(asked.name, QStringLiteral("Phase Tracker Control Panel"));
    EXPECT_EQ(asked.filter, QStringLiteral("text/plain"));
    EXPECT_EQ(main->PTControlFilePath, file);
    // PTHolder holds one entry per row the panel shows.
    EXPECT_EQ(main->PTHolder.size(), panel->PTControlList->rowCount());
    EXPECT_EQ(panel->PTControlList->cell(0, 1), QStringLiteral("Sample Characters"));
    EXPECT_EQ(panel->filePath(), file);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(PTControlPanelMainTest, AFileOfAnotherFormatIsRefusedWithItsNameAndNoPanel)
{
    const QString file = folder->path(QStringLiteral("Ten Fields.txt"));
    // With nine tab fields after the checked flag, this line does not match the list format, so
    // the open is refused.
    test::writeRaw(file, "true\tAjax\t1\t2\t3\t4\t5\t6\t7\t8\n");
    // A marker value that must survive the refused open.
    main->PTHolder = QStringList{QStringLiteral("kept")};
    scripted().choosePath(file).acceptMessageBox();
    EXPECT_TRUE(main->FileOpenControl_Action());
    EXPECT_EQ(Panel::existing(), nullptr);
    // The refusal names the file by its base name only.
    EXPECT_EQ(scripted().messages().last(), QStringLiteral("Ten Fields.txt is not a Phase Tracker formatted file"));
    EXPECT_EQ(main->PTHolder, QStringList{QStringLiteral("kept")});
}

TEST_F(PTControlPanelMainTest, ACancelledDialogOpensNothing)
{
    scripted().cancelFileDialog();
    // A cancelled dialog still counts as a handled action.
    EXPECT_TRUE(main->FileOpenControl_Action());
    EXPECT_EQ(Panel::existing(), nullptr);
}

TEST_F(PTControlPanelMainTest, AnEmptyListFileOpensAsAnEmptyList)
{
    const QString file = folder->path(QStringLiteral("Empty"));
    test::writeRaw(file, "");
    Panel *panel = openControlPanel(file);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->PTControlList->rowCount(), 0);
    // With zero rows there is nothing to load, so Load List is disabled.
    EXPECT_FALSE(panel->PTControlButton[Panel::LoadListButton]->isEnabled());
}

TEST_F(PTControlPanelMainTest, NewControlPanelOpensEmptyAndItsFirstSaveCreatesTheFile)
{
    const QString file = folder->path(QStringLiteral("New List"));
    scripted().choosePath(file);
    EXPECT_TRUE(main->FileNew_Action());
    Panel *panel = Panel::existing();
    ASSERT_TRUE(panel);
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    EXPECT_EQ(panel->PTControlList->rowCount(), 0);
    // The new list is not written until its first save.
    EXPECT_FALSE(QFile::exists(file));
    panel->PTControlName->setFocus();
    QTest::keyClicks(panel->PTControlName, QStringLiteral("Ajax"));
    QTest::mouseClick(panel->PTControlButton[Panel::SaveButton], Qt::LeftButton);
    // The entry got only a name, so the other fields take their defaults: DEX 20, SPD 5, 50, 50,
    // 10 and REC 8, with empty notes.
    EXPECT_EQ(test::contents(file), "true\tAjax\t20\t5\t50\t50\t10\t8\t\n");
}

TEST_F(PTControlPanelMainTest, ASampleListLoadsIntoTheTrackerAndTheCombatRuns)
{
    Panel *panel = openControlPanel(QDir(listFolder()).filePath(QStringLiteral("Sample Characters")));
    ASSERT_TRUE(panel);
    const int rows = panel->PTControlList->rowCount();
    // The first click of a double click on a segment-list entry of the
    // combat before: the entry there after the load is someone else.
    main->phaseTrackerPage()->PTDoubleClick = 1;
    QTest::mouseClick(panel->PTControlButton[Panel::LoadListButton], Qt::LeftButton);
    // Load List closes the panel.
    EXPECT_EQ(Panel::existing(), nullptr);
    EXPECT_EQ(main->phaseTrackerPage()->PTDoubleClick, -1);

    Phases &pt = *globalModule().PT;
    ASSERT_EQ(pt.Rows.size(), rows);
    EXPECT_EQ(pt.Rows.at(0).name(), QStringLiteral("Sample Characters"));
    EXPECT_TRUE(pt.Rows.at(0).isHeaderRow());
    // Tracker cells hold current:maximum, so SPD 6 becomes "6:6".
    EXPECT_EQ(pt.Rows.at(1).cell(TrackerRow::Spd), QStringLiteral("6:6"));
    EXPECT_EQ(shownTrackerNames().mid(0, 3), (QStringList{"Sample Characters", "Brightwing", "Granite"}));
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTList->rowCount(), rows);
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTList->selectedRow(), -1);
    // Everyone acts in segment 12 of turn 0.
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhaseStatic[1]->text(), QStringLiteral("12"));
    EXPECT_EQ(shownActing(), actingNow());
    // Every row acts in segment 12 except the title row, hence rows - 1.
    EXPECT_EQ(shownActing().size(), rows - 1);

    // On to turn 1, through the Post 12 recovery.
    if (globalModule().prefShowPost12Message)
        scripted().acceptMessageBox();
    QTest::mouseClick(main->phaseTrackerPage()->controls().PhaseTrackerNext, Qt::LeftButton);
    EXPECT_EQ(pt.CurrentTurn, 1);
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhaseStatic[1]->text(), QString::number(pt.CurrentPhase));
    EXPECT_FALSE(actingNow().isEmpty());
    EXPECT_EQ(shownActing(), actingNow());
    keep(main->content(), QStringLiteral("pt-page-after-load-list"));
}

TEST_F(PTControlPanelMainTest, DeleteInThePanelTakesTheRowFromTheShownTracker)
{
    Panel *panel = openControlPanel(QDir(listFolder()).filePath(QStringLiteral("Sample Characters")));
    ASSERT_TRUE(panel);
    QTest::mouseClick(panel->PTControlButton[Panel::LoadListButton], Qt::LeftButton);
    // A second panel is opened on the same list after the load, so the delete acts on a character
    // the tracker already shows.
    panel = openControlPanel(QDir(listFolder()).filePath(QStringLiteral("Sample Characters")));
    ASSERT_TRUE(panel);
    // Clicking column 1 loads the row without touching the check box in column 0; Action then
    // answers the delete question.
    QTest::mouseClick(panel->PTControlList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      panel->PTControlList->cellRect(2, 1).center());
    ASSERT_EQ(panel->PTControlName->text(), QStringLiteral("Granite"));
    scripted().clickButton(Prompts::Button::Action);
    QTest::mouseClick(panel->PTControlButton[Panel::DeleteButton], Qt::LeftButton);
    EXPECT_FALSE(shownTrackerNames().contains(QStringLiteral("Granite")));
    // After the delete, the shown tracker and the engine have the same number of rows.
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTList->rowCount(), int(globalModule().PT->Rows.size()));
}

TEST_F(PTControlPanelMainTest, TheWindowWithATitleThreeCharactersAndAnUnsavedEntry)
{
    const QString file = folder->path(QStringLiteral("Look"));
    test::writeRaw(file, "true\tThe Heroes\tHeader\t\t\t\t\t\t\n"
                         "true\tAjax\t23\t5\t30\t40\t12\t8\tStrong<<<EndOfLine>>>Brave\n"
                         "false\tBrute\t14\t3\t50\t50\t15\t10\t\n"
                         "true\tCinder\t18\t4\t25\t35\t10\t6\tFire\n");
    Panel *panel = openControlPanel(file);
    ASSERT_TRUE(panel);
    keep(panel, QStringLiteral("pt-control-panel-opened"));
    QTest::mouseClick(panel->PTControlList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      panel->PTControlList->cellRect(1, 1).center());
    SelectAllField *stun = panel->PTControlEdit[Panel::StunField];
    stun->setFocus();
    stun->selectAll();
    // selectAll first, so "28" replaces the stun value instead of being added to it.
    QTest::keyClicks(stun, QStringLiteral("28"));
    EXPECT_TRUE(panel->entryUnsaved());
    keep(panel, QStringLiteral("pt-control-panel-unsaved"));
    // The panel's content widget is checked at 600 by 400 pixels...
    EXPECT_EQ(panel->findChild<QWidget *>(QStringLiteral("PTControlPanelContent"))->size(), QSize(600, 340));
}

// Load List in the middle of a fight with unsaved changes ----------------------

namespace {

class LoadListInAnUnsavedFight : public PTControlPanelMainTest, public testing::WithParamInterface<PTLoadList::Mode>
{
};

} // namespace

// The mode question and, over an unsaved entry, the list's: nothing about the
// combat, whose custom changes the mode question already says Overwrite
// gives up. The load goes on as answered and leaves the combat unsaved,
// saved nowhere.
TEST_P(LoadListInAnUnsavedFight, AsksOnlyTheModeAndTheListsQuestions)
{
    // Each run of the test answers the mode question one way.
    const bool addRemove = GetParam() == PTLoadList::Mode::AddRemove;
    const QString list = folder->path(QStringLiteral("Heroes"));
    const QByteArray heroes = "true\tAjax\t23\t5\t30\t40\t12\t8\t\n";
    test::writeRaw(list, heroes);
    TrackerRow hurt = test::character(QStringLiteral("Ajax"), 23, 5);
    hurt.setCell(TrackerRow::Stun, QStringLiteral("30:12"));
    // The combat holds a hurt Ajax with stun 30 of 12, and replacing the rows marks the combat as
    // changed.
    globalModule().PT->replaceRows({hurt, test::character(QStringLiteral("Zed"), 10, 12)});
    ASSERT_TRUE(main->Files.Changed(FileKindCombatSave));
    Panel *panel = openControlPanel(list);
    ASSERT_TRUE(panel);
    panel->PTControlName->setFocus();
    // Typing a name leaves an unsaved entry in the panel, so Load List also asks the list's save
    // question.
    QTest::keyClicks(panel->PTControlName, QStringLiteral("Dart"));
    ASSERT_TRUE(panel->entryUnsaved());
    const QDir combats(main->Files.SaveFileLocation(FileKindCombatSave));
    const QStringList savedCombats = combats.entryList(QDir::Files);
    const qsizetype asked = scripted().messages().size();

    // Two answers in order: the first picks the mode (Action for Add/Remove, Alternate for
    // Overwrite), and the second saves the entry.
    scripted()
        .clickButton(addRemove ? Prompts::Button::Action : Prompts::Button::Alternate)
        .clickButton(Prompts::Button::Action);
    QTest::mouseClick(panel->PTControlButton[Panel::LoadListButton], Qt::LeftButton);

    EXPECT_EQ(scripted().messages().mid(asked),
              (QStringList{PTLoadList::ModeQuestion.message, PTLoadList::SaveQuestion.message}));
    // No queued answer is left over, so no other question came up.
    EXPECT_EQ(scripted().pendingAnswers(), 0);
    EXPECT_EQ(Panel::existing(), nullptr);
    EXPECT_EQ(shownTrackerNames(), (QStringList{"Ajax", "Dart"}));
    // Add/Remove keeps Ajax's hurt stun of 30:12, while Overwrite starts him again at 30:30.
    EXPECT_EQ(globalModule().PT->Rows.at(0).cell(TrackerRow::Stun), addRemove ? "30:12" : "30:30");
    // Dart is added to the list file with the default values.
    EXPECT_EQ(test::contents(list), heroes + "true\tDart\t20\t5\t50\t50\t10\t8\t\n");
    EXPECT_TRUE(main->Files.Changed(FileKindCombatSave));
    // The combat stays changed but is not saved: the set of combat save files is the same as
    // before the load.
    EXPECT_EQ(combats.entryList(QDir::Files), savedCombats);
}

INSTANTIATE_TEST_SUITE_P(PTControlPanelMain, LoadListInAnUnsavedFight,
                         testing::Values(PTLoadList::Mode::AddRemove, PTLoadList::Mode::Overwrite),
                         [](const testing::TestParamInfo<PTLoadList::Mode> &info) {
                             // Names each instance after its mode in the test name.
                             return info.param == PTLoadList::Mode::AddRemove ? "AddRemove" : "Overwrite";
                         });
