/*
 * For each page and page state, refreshes the menus and checks every menu item's enabled flag,
 * plus the captions and the overwrite mark of four items that change with the page. Each table row
 * gives a page number, a setup made through the fixture helpers, the items enabled besides the
 * always-offered and auto-enabled ones, and the expected captions; the defaults hold the plain
 * captions. The separate cases check that the hit-location mark stays as it was left, that the
 * remove caption follows the character selection, that a page change alone updates the menu bar,
 * and that shortcuts act on the state of the moment and only when their item is offered.
 */
#include "CommandsFixture.h"
#include "phasepage/PhaseTrackerPage.h"

#include "core/Prompts.h"

#include <functional>

using namespace brevicor;

namespace {

// Enabled on every page while the main window is in front.
const QStringList alwaysOffered{QStringLiteral("AppleAbout"), QStringLiteral("Preferences"), QStringLiteral("FileQuit"),
                                QStringLiteral("HelpBrevicor")};

// One table row: the page, the state to put in, and what the menus must then show.
struct EnablingCase
{
    const char *name;
    int page;
    std::function<void(CommandsTest &)> setup;
    // Besides the always-offered and auto-enabled items, exactly these.
    QStringList enabled;
    // These defaults are the captions when nothing on the page changes them. Aggregate
    // initialisation fills them in order (save, roll, remove, overwrite, mark), so a row that sets
    // a later one must also spell out the earlier ones.
    QString save = QStringLiteral("Save...");
    QString roll = QStringLiteral("Roll");
    QString remove = QStringLiteral("Remove...");
    QString overwrite = QStringLiteral("Overwrite Text");
    bool overwriteMark = false;
};

// The setup for rows that need no page state.
void nothing(CommandsTest &) {}

// A case's page state, put in through the fixture's page-state helpers.
using Setup = std::function<void(CommandsTest &)>;
// Returns its argument unchanged; it turns each lambda in the table into a Setup.
Setup with(Setup setup)
{
    return setup;
}

// Turns Latin-1 item names into a QStringList.
QStringList items(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *name : names)
        out << QString::fromLatin1(name);
    return out;
}

// Items every phase tracker row or dice roller row enables; rows with more state add to them.
const QStringList phaseTracker = items({"FileNew", "FileOpenCombat", "FileOpenControl", "ControlsRoll"});
const QStringList diceRoller = items(
    {"FileNew", "FileOpenControl", "ControlsRoll", "ControlsQuickRoll", "ControlsOverwrite", "ControlsHitLocation"});

const EnablingCase cases[] = {
    {"GameManagerEmpty", 0, nothing, items({"ControlReload"})},
    {"GameManagerWithText", 0, with([](CommandsTest &t) { t.setGMText(QStringLiteral("Session 4 notes")); }),
     items({"ControlReload", "FileSave"})},
    {"NameMakerTitleRowOnly", 1, nothing, items({"ControlReload", "ControlsRoll"}), QStringLiteral("Save..."),
     QStringLiteral("Make Names")},
    {"NameMakerWithNames", 1, with([](CommandsTest &t) { t.setMyList({QStringLiteral("Aldric")}); }),
     items({"ControlReload", "ControlsRoll", "FileSave", "ControlsDelete"}), QStringLiteral("Save My List..."),
     QStringLiteral("Make Names"), QStringLiteral("Delete 'My List'...")},
    {"PhaseTrackerEmpty", 2, nothing, phaseTracker, QStringLiteral("Save..."), QStringLiteral("Next P&hase")},
    {"PhaseTrackerRowsNoSelection", 2, with([](CommandsTest &t) {
         t.setCharacters({QStringLiteral("Bob"), QStringLiteral("Alice")});
     }),
     phaseTracker + items({"FileSave", "ControlsResetAll"}), QStringLiteral("Save Combat..."),
     QStringLiteral("Next P&hase")},
    {"PhaseTrackerBobSelected", 2, with([](CommandsTest &t) {
         // The second argument selects row 1, so the remove caption names that character.
         t.setCharacters({QStringLiteral("Alice"), QStringLiteral("Bob")}, 1);
     }),
     phaseTracker + items({"FileSave", "ControlsResetAll", "ControlsDelete", "ControlsCharacterAction",
                           "ControlsTimedReminder", "ControlsReset"}),
     QStringLiteral("Save Combat..."), QStringLiteral("Next P&hase"), QStringLiteral("Remove Bob...")},
    {"PhaseTrackerNameTakenAsItStands", 2,
     with([](CommandsTest &t) { t.setCharacters({QStringLiteral(" Dr. Mayhem ")}, 0); }),
     phaseTracker + items({"FileSave", "ControlsResetAll", "ControlsDelete", "ControlsCharacterAction",
                           "ControlsTimedReminder", "ControlsReset"}),
     QStringLiteral("Save Combat..."), QStringLiteral("Next P&hase"), QStringLiteral("Remove  Dr. Mayhem ...")},
    {"DiceRollerEmptyOutput", 3, nothing, diceRoller, QStringLiteral("Save..."), QStringLiteral("Roll"),
     QStringLiteral("Remove..."), QStringLiteral("Dice Roller Output"), true},
    {"DiceRollerAfterOrdinaryRoll", 3, with([](CommandsTest &t) {
         t.setDiceOutput({QStringLiteral("Dice Roller Settings"), QString(), QStringLiteral("Roll 1: 14")});
     }),
     diceRoller + items({"FileSave"}), QStringLiteral("Save Dice Roll..."), QStringLiteral("Roll"),
     QStringLiteral("Remove..."), QStringLiteral("Dice Roller Output"), true},
    {"DiceRollerAfterQuickRoll", 3, with([](CommandsTest &t) {
         // Output that starts with quick roll results does not enable FileSave, and the save
         // caption stays plain.
         t.setDiceOutput({QStringLiteral("Quick Roll Results"), QStringLiteral("Rolled 9: Success")});
     }),
     diceRoller, QStringLiteral("Save..."), QStringLiteral("Roll"), QStringLiteral("Remove..."),
     QStringLiteral("Dice Roller Output"), true},
    {"DiceRollerQuickInAnyLetterCase", 3,
     with([](CommandsTest &t) { t.setDiceOutput({QStringLiteral("a QUICK look")}); }), diceRoller,
     QStringLiteral("Save..."), QStringLiteral("Roll"), QStringLiteral("Remove..."),
     QStringLiteral("Dice Roller Output"), true},
    {"DiceRollerPresetSelected", 3, with([](CommandsTest &t) {
         t.setQuickRolls({QStringLiteral("Punch"), QStringLiteral("Fireball 12d6")}, 1);
     }),
     diceRoller + items({"ControlsDelete"}), QStringLiteral("Save..."), QStringLiteral("Roll"),
     QStringLiteral("Remove Fireball 12d6..."), QStringLiteral("Dice Roller Output"), true},
    {"DiceRollerSettingsBlockOff", 3, with([](CommandsTest &t) { t.window()->DiceOutputSettings = false; }), diceRoller,
     QStringLiteral("Save..."), QStringLiteral("Roll"), QStringLiteral("Remove..."),
     QStringLiteral("Dice Roller Output"), false},
    {"InspirationEmpty", 4, with([](CommandsTest &t) { t.window()->InspirationCheck = true; }),
     items({"ControlsRoll", "ControlsOverwrite"}), QStringLiteral("Save..."), QStringLiteral("Inspi&re Me"),
     QStringLiteral("Remove..."), QStringLiteral("Overwrite Text"), true},
    {"InspirationWithIdea", 4, with([](CommandsTest &t) {
         t.window()->InspirationCheck = false;
         t.setIdeaText(QStringLiteral("A thief steals the moon."));
     }),
     items({"ControlsRoll", "ControlsOverwrite", "FileSave"}), QStringLiteral("Save Inspiration..."),
     QStringLiteral("Inspi&re Me"), QStringLiteral("Remove..."), QStringLiteral("Overwrite Text"), false},
    // Page state elsewhere must not leak onto the fixed pages.
    {"AboutPage",
     6,
     with([](CommandsTest &t) {
         t.setGMText(QStringLiteral("notes"));
         t.setCharacters({QStringLiteral("Bob")}, 0);
         t.setDiceOutput({QStringLiteral("Roll 1: 9")});
     }),
     {}},
    {"WelcomePage", 9, with([](CommandsTest &t) { t.setIdeaText(QStringLiteral("idea")); }), {}},
    {"UnusedPage", 7, nothing, {}},
};

class MenuEnablingTable : public CommandsTest, public testing::WithParamInterface<EnablingCase>
{
};

TEST_P(MenuEnablingTable, OffersThePageItemsWithTheirCaptions)
{
    const EnablingCase &c = GetParam();
    // Setup runs after the page is shown and before the refresh, so the refresh sees both.
    showPage(c.page);
    c.setup(*this);
    refresh();

    for (MenuItem *menuItem : Menu::instance().items()) {
        const QString name = menuItem->name();
        // EditUndo must be disabled in every case, even if it is auto-enabled.
        const bool expected = (menuItem->isAutoEnabled() || alwaysOffered.contains(name) || c.enabled.contains(name)) &&
                              name != QLatin1String("EditUndo");
        // The item's index goes into the failure text with its name.
        EXPECT_EQ(menuItem->isEnabled(), expected) << name.toStdString() << " index " << menuItem->index();
    }
    EXPECT_EQ(caption("FileSave"), c.save);
    EXPECT_EQ(caption("ControlsRoll"), c.roll);
    EXPECT_EQ(caption("ControlsDelete"), c.remove);
    EXPECT_EQ(caption("ControlsOverwrite"), c.overwrite);
    EXPECT_EQ(checked("ControlsOverwrite"), c.overwriteMark);
}

INSTANTIATE_TEST_SUITE_P(PagesAndStates, MenuEnablingTable, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<EnablingCase> &info) { return info.param.name; });

} // namespace

TEST_F(CommandsTest, HitLocationIsMarkedOnTheDiceRollerAndKeepsItsMarkElsewhere)
{
    main->DiceHitLocation = true;
    showPage(Main::PageDiceRoller);
    refresh();
    EXPECT_TRUE(enabled("ControlsHitLocation"));
    EXPECT_TRUE(checked("ControlsHitLocation"));
    EXPECT_TRUE(checked("ControlsOverwrite"));

    main->DiceHitLocation = false;
    showPage(Main::PageGameManager);
    refresh();
    EXPECT_FALSE(enabled("ControlsHitLocation"));
    // Leaving the Dice Roller disables the item but keeps its mark; only the Dice Roller's refresh
    // sets it again, and there it is cleared because DiceHitLocation is now false.
    EXPECT_TRUE(checked("ControlsHitLocation")) << "the mark stays as the Dice Roller page left it";
    EXPECT_FALSE(enabled("ControlsOverwrite"));
    EXPECT_FALSE(checked("ControlsOverwrite"));
    EXPECT_EQ(caption("ControlsOverwrite"), QStringLiteral("Overwrite Text"));

    showPage(Main::PageDiceRoller);
    refresh();
    EXPECT_FALSE(checked("ControlsHitLocation"));
}

TEST_F(CommandsTest, ChoosingAnotherCharacterRenamesRemoveAtTheNextRefresh)
{
    showPage(Main::PagePhaseTracker);
    setCharacters({QStringLiteral("Bob"), QStringLiteral("Alice")}, 0);
    refresh();
    EXPECT_EQ(caption("ControlsDelete"), QStringLiteral("Remove Bob..."));
    selectCharacter(1);
    refresh();
    EXPECT_EQ(caption("ControlsDelete"), QStringLiteral("Remove Alice..."));
    // A selection of -1 leaves no character chosen: the caption goes back to plain and both remove
    // and reset are disabled.
    selectCharacter(-1);
    refresh();
    EXPECT_EQ(caption("ControlsDelete"), QStringLiteral("Remove..."));
    EXPECT_FALSE(enabled("ControlsDelete"));
    EXPECT_FALSE(enabled("ControlsReset"));
}

TEST_F(CommandsTest, APageChangeUpdatesTheMenuBarWithoutOpeningAMenu)
{
    showPage(Main::PageDiceRoller);
    // No refresh is called here; showPage alone brings the menus up to date.
    EXPECT_TRUE(enabled("ControlsQuickRoll"));
    EXPECT_EQ(caption("ControlsOverwrite"), QStringLiteral("Dice Roller Output"));
    showPage(Main::PageNameMaker);
    EXPECT_FALSE(enabled("ControlsQuickRoll"));
    EXPECT_EQ(caption("ControlsRoll"), QStringLiteral("Make Names"));
    EXPECT_EQ(caption("ControlsOverwrite"), QStringLiteral("Overwrite Text"));
}

TEST_F(CommandsTest, ShortcutsFindTheStateOfTheMoment)
{
    showPage(Main::PageDiceRoller);
    // A quick roll is not offered for saving, so Ctrl+S does nothing.
    setDiceOutput({QStringLiteral("Quick Roll Results")});
    // Ctrl+S. The save item is not offered for quick-roll output, so no prompt is asked.
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(scripted().requests().isEmpty());

    // After an ordinary roll, with no menu opened in between, it saves.
    setDiceOutput({QStringLiteral("Roll 1: 11")});
    // The save dialog is cancelled so the case stops at the recorded request.
    scripted().cancelFileDialog();
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(scripted().requests().at(0).kind, Prompts::Kind::SaveFile);
    EXPECT_EQ(scripted().requests().at(0).name, QStringLiteral("Dice Rolls"));
}

TEST_F(CommandsTest, ShortcutsOfAnotherPageDoNothingHere)
{
    showPage(Main::PageGameManager);
    const int before = globalModule().PhaseMovement;
    QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier); // Roll: not offered here
    QTest::keyClick(main, Qt::Key_N, Qt::ControlModifier); // New Control Panel: not offered here
    // An unchanged PhaseMovement shows that Roll did not act on the Game Manager page.
    EXPECT_EQ(globalModule().PhaseMovement, before);
    EXPECT_TRUE(scripted().requests().isEmpty());

    showPage(Main::PagePhaseTracker);
    // The post-12 message is turned off so that no prompt comes up; Roll then moves PhaseMovement
    // from -1 to 1.
    globalModule().prefShowPost12Message = false;
    globalModule().PhaseMovement = -1;
    QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(globalModule().PhaseMovement, 1);
}

TEST_F(CommandsTest, SelectingACharacterRecaptionsRemoveAtOnce)
{
    showPage(Main::PagePhaseTracker);
    setCharacters({QStringLiteral("Bob"), QStringLiteral("Alice")}, 0);
    refresh();
    // The selection is changed on the list itself, with no refresh asked for.
    main->phaseTrackerPage()->controls().PTList->setSelectedRow(1);
    // No refresh asked for: the selection change itself brings the menu up to date.
    EXPECT_EQ(caption("ControlsDelete"), QStringLiteral("Remove Alice..."));
    EXPECT_TRUE(item("ControlsDelete")->isEnabled());
}
