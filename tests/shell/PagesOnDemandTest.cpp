/*
 * Checks that tool pages are built on demand. A page's widgets exist only once the page is first
 * brought to the front, named as the start page in the preferences file, or, for the Phase
 * Tracker, needed by its engine. Reading page state, reloading data, changing settings and
 * quitting must build nothing. markOf gives one control per page to look up by name, builtPages
 * lists which pages exist, and expectLoaded checks that start-up data reached a newly built page.
 * Tests that make a second window destroy the instance and reset the menu in between.
 */
#include "MainWindowFixture.h"
#include "dice/DiceRollerPage.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"

#include "core/PreferencesFile.h"
#include "phase/Phases.h"
#include "phasepage/PhaseTrackerPage.h"
#include "widgets/ListBox.h"
#include "widgets/Menu.h"
#include "widgets/MenuItem.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace brevicor;

namespace {

// The five tool pages, in the order builtPages reports them and the parameterised suite runs them.
constexpr int ToolPages[] = {Main::PageGameManager, Main::PageNameMaker, Main::PagePhaseTracker, Main::PageDiceRoller,
                             Main::PageInspiration};

// One control of each tool page, by its object name.
const char *markOf(int page)
{
    switch (page) {
    case Main::PageGameManager:
        return "GMFileList";
    case Main::PageNameMaker:
        return "NMControlList0";
    case Main::PagePhaseTracker:
        return "PTList";
    case Main::PageDiceRoller:
        return "QuickRollList";
    // Covers PageInspiration and any other value, so every page number yields some name.
    default:
        return "InspirationListBox";
    }
}

// Asks pageBuilt for each tool page in ToolPages order. The result equals a one-element list only
// when exactly that page exists.
QList<int> builtPages(const Main *main)
{
    QList<int> built;
    for (int page : ToolPages)
        if (main->pageBuilt(page))
            built.append(page);
    return built;
}

// What start-up reads into the page from the data folder (the Phase
// Tracker's part is its engine, checked apart).
void expectLoaded(Main *main, int page)
{
    switch (page) {
    case Main::PageGameManager:
        EXPECT_GT(main->gameManagerPage()->controls().GMFileList->rowCount(), 0);
        break;
    case Main::PageNameMaker:
        // ASSERT first, so cellCheck is never asked about a row that does not exist.
        ASSERT_GT(main->nameMakerPage()->controls().NMControlList[0]->rowCount(), 0);
        EXPECT_TRUE(main->nameMakerPage()->controls().NMControlList[0]->cellCheck(0, 0));
        break;
    case Main::PageDiceRoller:
        // The popup's enabled state must follow the window's DiceHitLocation flag, whichever way
        // that flag is set.
        EXPECT_EQ(main->diceRollerPage()->controls().DiceHitPopup->isEnabled(), main->DiceHitLocation);
        break;
    case Main::PageInspiration:
        ASSERT_GT(main->inspirationPage()->controls().InspirationListBox->rowCount(), 0);
        EXPECT_TRUE(main->inspirationPage()->controls().InspirationListBox->cellCheck(0, 0));
        break;
    // The Phase Tracker has nothing to check here; its engine state is tested on its own below.
    default:
        break;
    }
}

} // namespace

// The parameter is one of ToolPages.
class PagesOnDemand : public MainWindowTest, public testing::WithParamInterface<int>
{
};

TEST_P(PagesOnDemand, APageIsBuiltFilledAndShownTheFirstTimeItIsShownAndNoOtherWith)
{
    const int page = GetParam();
    Main *main = Main::instance();
    main->show();
    // A fresh instance starts on the Welcome page with no tool page built, so the page's control
    // cannot be found yet.
    ASSERT_EQ(main->page(), Main::PageWelcome);
    EXPECT_TRUE(builtPages(main).isEmpty());
    EXPECT_EQ(main->findChild<QWidget *>(QString::fromLatin1(markOf(page))), nullptr);

    main->setPage(page);
    // Only the page brought to the front is built, none of the others.
    EXPECT_EQ(builtPages(main), QList<int>{page});
    QWidget *mark = main->findChild<QWidget *>(QString::fromLatin1(markOf(page)));
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isVisible()) << "a control made after the window showed must show with its page";
    // The page's data is already in place the first time it shows.
    expectLoaded(main, page);

    // Away and back: the same controls, not a second page.
    main->setPage(Main::PageWelcome);
    main->setPage(page);
    // The same pointer after the round trip proves the page is kept rather than rebuilt.
    EXPECT_EQ(main->findChild<QWidget *>(QString::fromLatin1(markOf(page))), mark);
}

// Each instance is named after its page's control, for example GMFileList, rather than by its page
// number.
INSTANTIATE_TEST_SUITE_P(ToolPages, PagesOnDemand, testing::ValuesIn(ToolPages),
                         [](const testing::TestParamInfo<int> &info) { return QString::fromLatin1(markOf(info.param)).toStdString(); });

TEST_F(MainWindowTest, AStartPageShownBeforeTheDataFolderIsKnownIsFilledOnceItIs)
{
    // Each round saves preferences naming the page, then makes a new window. That window must open
    // on the page, build only it and have its data loaded.
    for (int page : {Main::PageNameMaker, Main::PageInspiration, Main::PageGameManager}) {
        SCOPED_TRACE(page);
        PreferencesFile prefs;
        prefs.DefaultPreferences();
        // Opening on the saved page depends on this default preference being on.
        ASSERT_TRUE(globalModule().prefOpenToLastLocation);
        ASSERT_TRUE(prefs.SavePreferences(page));
        Main *main = Main::instance();
        ASSERT_EQ(main->page(), page);
        EXPECT_EQ(builtPages(main), QList<int>{page});
        expectLoaded(main, page);
        // Tearing down the window and the menu state lets the next round's instance read the newly
        // saved preferences.
        Main::destroyInstance();
        Menu::resetForTesting();
    }
}

TEST_F(MainWindowTest, ATrackerStartPageShowsTheNewCombatNotTheEngineBeforeIt)
{
    // An engine with a combat in it, as a window before this one left it.
    Main::instance()->RefreshMain_Action();
    TrackerRow row(QStringList{QStringLiteral("Granite"), QStringLiteral("13:13"), QStringLiteral("3:3"),
                               QStringLiteral("20:20"), QStringLiteral("20:20"), QStringLiteral("10:10"),
                               QStringLiteral("4:4"), QString(), TrackerRow::NormalState});
    // The engine is reached through globalModule, not the window, so this row is still in it after
    // destroyInstance.
    globalModule().PT->replaceRows({row});
    Main::destroyInstance();
    Menu::resetForTesting();

    PreferencesFile prefs;
    prefs.DefaultPreferences();
    ASSERT_TRUE(prefs.SavePreferences(Main::PagePhaseTracker));
    Main *main = Main::instance();
    ASSERT_EQ(main->page(), Main::PagePhaseTracker);
    // The newly built page has become the engine's host.
    EXPECT_EQ(&globalModule().PT->host(), static_cast<PhasesHost *>(main->phaseTrackerPage()));
    // An empty list and segment caption 12 are the page's fresh-combat state, the same caption the
    // looks table expects for PTPhaseStatic1; the earlier row is not shown.
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTList->rowCount(), 0);
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhaseStatic[1]->text(), QStringLiteral("12"));
}

TEST_F(MainWindowTest, TheEnginesFirstCallBuildsTheTrackerPageWhichShowsWhatTheEngineHolds)
{
    Main *main = Main::instance();
    main->RefreshMain_Action();
    // RefreshMain_Action alone leaves the tracker page unbuilt.
    ASSERT_FALSE(main->pageBuilt(Main::PagePhaseTracker));
    Phases &pt = *globalModule().PT;

    // As a control panel's list does it: the engine first, the page told.
    QList<TrackerRow> rows;
    for (const char *name : {"Brightwing", "Granite"}) {
        TrackerRow row(QStringList{QString::fromLatin1(name), QStringLiteral("13:13"), QStringLiteral("3:3"),
                                   QStringLiteral("20:20"), QStringLiteral("20:20"), QStringLiteral("10:10"),
                                   QStringLiteral("4:4"), QString(), TrackerRow::NormalState});
        row.setSegmentFlagsForSpd(3);
        rows.append(row);
    }
    pt.replaceRows(rows);
    // WhoGoes is the engine's first call after taking the rows, and it is the call that builds the
    // page.
    pt.WhoGoes();

    ASSERT_TRUE(main->pageBuilt(Main::PagePhaseTracker));
    EXPECT_EQ(&pt.host(), static_cast<PhasesHost *>(main->phaseTrackerPage())) << "the page answers from now on";
    ASSERT_EQ(main->phaseTrackerPage()->controls().PTList->rowCount(), 2);
    // Rows keep the order they were given in, so row 1 holds the second name.
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTList->cell(1, 0), QStringLiteral("Granite"));
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhaseStatic[1]->text(), pt.SegmentCaption);
    // The segment list shows one row per entry of the engine's SegmentList, and there is at least
    // one.
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhases->rowCount(), int(pt.SegmentList.size()));
    EXPECT_GT(main->phaseTrackerPage()->controls().PTPhases->rowCount(), 0);
}

TEST_F(MainWindowTest, ATrackerPageBuiltAfterTheEngineWorkedShowsItsRowsCaptionsAndSegmentList)
{
    Main *main = Main::instance();
    main->RefreshMain_Action();
    Phases &pt = *globalModule().PT;
    // The engine moved on with no host to tell (as a window that went away
    // leaves it): the page must not show a fresh combat.
    pt.setHost(nullptr);
    TrackerRow row(QStringList{QStringLiteral("Vesper"), QStringLiteral("18:18"), QStringLiteral("4:4"),
                               QStringLiteral("20:20"), QStringLiteral("20:20"), QStringLiteral("10:10"),
                               QStringLiteral("4:4"), QString(), TrackerRow::NormalState});
    row.setSegmentFlagsForSpd(4);
    pt.replaceRows({row});
    // Setting turn and phase before WhoGoes gives the engine captions of its own to compare the
    // new page with.
    pt.CurrentTurn = 1;
    pt.CurrentPhase = 3;
    pt.WhoGoes();
    // With no host, the engine's work builds no page.
    ASSERT_FALSE(main->pageBuilt(Main::PagePhaseTracker));

    // Building the page on demand takes the rows, both captions and the segment list from the
    // engine.
    main->setPage(Main::PagePhaseTracker);
    ASSERT_EQ(main->phaseTrackerPage()->controls().PTList->rowCount(), 1);
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTList->cell(0, 0), QStringLiteral("Vesper"));
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhaseStatic[0]->text(), pt.TurnCaption);
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhaseStatic[1]->text(), pt.SegmentCaption);
    EXPECT_EQ(main->phaseTrackerPage()->controls().PTPhases->rowCount(), int(pt.SegmentList.size()));
}

TEST_F(MainWindowTest, ReloadsAndSettingsForPagesNotBuiltWaitForThePage)
{
    Main *main = Main::instance();
    // What saving the preferences and the Hit Location command do.
    main->LoadNames();
    main->LoadGMFiles();
    main->LoadInspiration();
    Menu::instance().item(QStringLiteral("ControlsHitLocation"))->setChecked(true);
    main->ControlsHitLocation_Action(); // the mark off
    ASSERT_FALSE(main->DiceHitLocation);
    main->MiniDiceResize();
    EXPECT_TRUE(builtPages(main).isEmpty());

    main->setPage(Main::PageDiceRoller);
    // The setting made before the page existed is applied when it is built: the flag is off, so
    // the popup starts disabled.
    EXPECT_FALSE(main->diceRollerPage()->controls().DiceHitPopup->isEnabled());
    main->setPage(Main::PageNameMaker);
    // The names loaded before the page existed are in its list once it is built.
    expectLoaded(main, Main::PageNameMaker);
}

TEST_F(MainWindowTest, QuittingWithNoWorkBuildsNoPage)
{
    Main *main = Main::instance();
    main->setPage(Main::PageDiceRoller);
    // Quitting reads the pages but builds none; only the page brought to the front beforehand
    // exists.
    main->QuitBrevicor();
    EXPECT_TRUE(main->quitRequested());
    EXPECT_EQ(builtPages(main), QList<int>{Main::PageDiceRoller});
}

// A preferences file may name no page at all: the page left in front, the
// Game Manager, is built before the window shows, so its controls show too.
class OddStartPage : public MainWindowTest, public testing::WithParamInterface<int>
{
};

TEST_P(OddStartPage, LeavesTheGameManagerInFrontBuiltAndShown)
{
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    // The saved number is not one of the tool pages.
    ASSERT_TRUE(prefs.SavePreferences(GetParam()));
    Main *main = Main::instance();
    ASSERT_EQ(main->page(), Main::PageGameManager);
    EXPECT_TRUE(main->pageBuilt(Main::PageGameManager));
    main->show();
    main->EnableMenuItems();
    auto *list = main->findChild<ListBox *>(QStringLiteral("GMFileList"));
    ASSERT_NE(list, nullptr);
    // The controls made before show must become visible along with the window.
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(list->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(PageFields, OddStartPage, testing::Values(16, 20, -1),
                         [](const testing::TestParamInfo<int> &info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // -1 is spelled Minus1.
                             return info.param < 0 ? std::string("Minus1") : std::to_string(info.param);
                         });

// What the menus and the quit sequence read of a page not built answers
// "nothing" and builds nothing (no loader runs behind an opened menu).
TEST_F(MainWindowTest, ReadingThePagesStateBuildsNoPage)
{
    Main *main = Main::instance();
    ASSERT_EQ(main->page(), Main::PageWelcome);
    // Reads through a const pointer, so only the const accessors run. With no page built they
    // return empty text, empty lists, zero counts, -1 for no selection and false for fields.
    const Main *reader = main;
    EXPECT_EQ(reader->gmText(), QString());
    EXPECT_EQ(reader->gmRowCount(), 0);
    EXPECT_EQ(reader->gmSelectedRow(), -1);
    EXPECT_EQ(reader->gmCell(0, 0), QString());
    EXPECT_EQ(reader->myListRows(), QStringList());
    EXPECT_EQ(reader->ptRowCount(), 0);
    EXPECT_EQ(reader->ptSelectedRow(), -1);
    EXPECT_EQ(reader->ptName(0), QString());
    EXPECT_EQ(reader->diceOutputRows(), QStringList());
    EXPECT_EQ(reader->quickRollSelectedRow(), -1);
    EXPECT_EQ(reader->quickRollName(0), QString());
    EXPECT_FALSE(reader->diceNumberFieldOpen(0));
    EXPECT_EQ(reader->diceNumberEditText(0), QString());
    EXPECT_EQ(reader->diceNumberCaption(0), QString());
    EXPECT_EQ(reader->ideaText(), QString());
    // With no Phase Tracker page there is no combat to save.
    EXPECT_FALSE(reader->pageCanSave(FileKindCombatSave));
    // Without the Game Manager page, the game-notes save name is the one the window's file
    // settings give.
    EXPECT_EQ(reader->saveNameFor(FileKindGameNotes), main->Files.SaveFileName(FileKindGameNotes));
    EXPECT_TRUE(builtPages(main).isEmpty());
}
