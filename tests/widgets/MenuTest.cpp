/*
 * Tests the shared Menu bar: its layout against a table of expected menus and items, how refresh
 * turns items on and off, and how a chosen item or shortcut runs a handler called "<item
 * name>_Action" on the command target or on the focused control. RecordingWindow serves as the
 * command target. It records each handler run in calls and, when EnableMenuItems is invoked, turns
 * on the items named in enable. HandlingField is a focused control with its own FileSave handler.
 * The fixture calls Menu::resetForTesting before and after every test, so enabled states, check
 * marks, captions and the command target never carry over.
 */
#include "widgets/Menu.h"

#include "ControlsTestSupport.h"
#include "widgets/MenuItem.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace brevicor {

// Stands in for the main window: records which handlers ran, and enables
// through its EnableMenuItems() what the test asks for.
class RecordingWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Handler names in the order they ran; tests compare the whole list, so an extra or repeated
    // run fails them.
    QStringList calls;
    QStringList enable; // items its enabling turns on
    // Counts EnableMenuItems calls, so a test can tell whether refresh consulted this window at
    // all.
    int enablings = 0;
    bool handled = false; // what every handler reports

    // Matches by name across every item, so asking for "ViewMenu" would turn on all six items of
    // that name; it never turns an item off.
    Q_INVOKABLE void EnableMenuItems()
    {
        ++enablings;
        for (const QString &name : enable)
            for (MenuItem *item : Menu::instance().items())
                if (item->name() == name)
                    item->setEnabled(true);
    }

    Q_INVOKABLE bool FileNew_Action() { return record("FileNew"); }
    Q_INVOKABLE bool FileOpenControl_Action() { return record("FileOpenControl"); }
    Q_INVOKABLE bool FileOpenCombat_Action() { return record("FileOpenCombat"); }
    Q_INVOKABLE bool FileSave_Action() { return record("FileSave"); }
    Q_INVOKABLE bool FileQuit_Action() { return record("FileQuit"); }
    Q_INVOKABLE bool EditUndo_Action() { return record("EditUndo"); }
    Q_INVOKABLE bool EditCut_Action() { return record("EditCut"); }
    Q_INVOKABLE bool Preferences_Action() { return record("Preferences"); }
    // The ViewMenu items share one name and differ by index, so the index goes into the record;
    // choosing "Phase Tracker" (index 2) records "ViewMenu(2)".
    Q_INVOKABLE bool ViewMenu_Action(int index) { return record(QStringLiteral("ViewMenu(%1)").arg(index)); }
    Q_INVOKABLE bool ViewMiniDice_Action() { return record("ViewMiniDice"); }
    Q_INVOKABLE bool ControlsRoll_Action() { return record("ControlsRoll"); }
    Q_INVOKABLE bool ControlsQuickRoll_Action() { return record("ControlsQuickRoll"); }
    Q_INVOKABLE bool ControlsDelete_Action() { return record("ControlsDelete"); }
    Q_INVOKABLE bool ControlsCharacterAction_Action() { return record("ControlsCharacterAction"); }
    Q_INVOKABLE bool ControlsTimedReminder_Action() { return record("ControlsTimedReminder"); }
    Q_INVOKABLE bool ControlsReset_Action() { return record("ControlsReset"); }
    Q_INVOKABLE bool ControlsResetAll_Action() { return record("ControlsResetAll"); }
    // Flips the mark itself and expects the item to exist in the menu;
    // CheckMarkChangesOnlyThroughItsHandler relies on this being the only place the mark changes.
    Q_INVOKABLE bool ControlsOverwrite_Action()
    {
        // As the real handler does: the handler owns the mark.
        MenuItem *item = Menu::instance().item(QStringLiteral("ControlsOverwrite"));
        item->setChecked(!item->isChecked());
        return record("ControlsOverwrite");
    }
    Q_INVOKABLE bool ControlsHitLocation_Action() { return record("ControlsHitLocation"); }
    Q_INVOKABLE bool ControlReload_Action() { return record("ControlReload"); }
    Q_INVOKABLE bool Import_Action() { return record("Import"); }
    Q_INVOKABLE bool HelpBrevicor_Action() { return record("HelpBrevicor"); }
    // A handler without a result still runs.
    Q_INVOKABLE void AppleAbout_Action() { record("AppleAbout"); }

private:
    // Every handler reports through here, so the single field handled decides what all of them
    // return.
    bool record(const QString &name)
    {
        calls << name;
        return handled;
    }
};

// A focused control with a handler of its own for one command.
class HandlingField : public QLineEdit
{
    Q_OBJECT

public:
    // What the field's handler reports; false leaves the command to the main window, as
    // FocusedControlHandlesACommandBeforeTheMainWindow checks.
    bool result = false;
    int runs = 0;
    Q_INVOKABLE bool FileSave_Action()
    {
        ++runs;
        return result;
    }
};

namespace {

// One row of the expected table; index is compared with MenuItem::index(), -1 for items told apart
// by name alone, and shortcut is in portable text, empty when there is none.
struct ExpectedItem
{
    const char *name; // nullptr: separator
    int index;
    const char *caption;
    const char *shortcut;
    bool autoEnabled;
    QAction::MenuRole role;
    bool checkMark;
};

// name is the QMenu's objectName, which Menu::menu looks up; caption is its title with the &
// mnemonic.
struct ExpectedMenu
{
    const char *name;
    const char *caption;
    std::vector<ExpectedItem> items;
};

// Only the null name marks a separator row; its other fields are never read.
constexpr ExpectedItem separator{nullptr, -1, "-", "", false, QAction::NoRole, false};
// A short alias that keeps each table row on one line.
constexpr auto No = QAction::NoRole;

// Built once on first call and kept for the run. Rows are compared position by position, so a new
// menu item needs a row at the same place here and may also shift the order list in
// RefreshEnablesTheAutoEnabledItemsAndDisablesTheRest.
const std::vector<ExpectedMenu> &expectedMenuBar()
{
    static const std::vector<ExpectedMenu> menus{
        {"File",
         "&File",
         {
             {"FileNew", -1, "&New Control Panel...", "Ctrl+N", false, No, false},
             {"FileOpenControl", -1, "&Open Control Panel...", "Ctrl+O", false, No, false},
             {"FileOpenCombat", -1, "&Load Combat Record...", "Ctrl+L", false, No, false},
             {"FileSave", -1, "&Save...", "Ctrl+S", false, No, false},
             separator,
             {"FileQuit", -1, "Quit", "Ctrl+Q", false, QAction::QuitRole, false},
         }},
        {"Edit",
         "&Edit",
         {
             {"EditUndo", -1, "Undo", "Ctrl+Z", false, No, false},
             separator,
             {"EditCut", -1, "Cut", "Ctrl+X", true, No, false},
             {"EditCopy", -1, "Copy", "Ctrl+C", true, No, false},
             {"EditPaste", -1, "Paste", "Ctrl+V", true, No, false},
             {"EditSelectAll", -1, "Select All", "Ctrl+A", false, No, false},
             separator,
             {"Preferences", -1, "Preferences...", "Ctrl+,", true, QAction::PreferencesRole, false},
         }},
        {"View",
         "&View",
         {
             {"ViewMenu", 0, "Game Manager", "Ctrl+1", true, No, false},
             {"ViewMenu", 1, "Name Maker", "Ctrl+2", true, No, false},
             {"ViewMenu", 2, "Phase Tracker", "Ctrl+3", true, No, false},
             {"ViewMenu", 3, "Dice Roller", "Ctrl+4", true, No, false},
             {"ViewMenu", 4, "Inspiration", "Ctrl+5", true, No, false},
             {"ViewMiniDice", -1, "Mini Dice Window", "Ctrl+6", true, No, false},
             separator,
             {"ViewMenu", 5, "Button Menu", "Ctrl+M", true, No, false},
         }},
        {"Controls",
         "&Controls",
         {
             {"ControlsRoll", -1, "&Roll", "Ctrl+R", false, No, false},
             {"ControlsQuickRoll", -1, "&Quick Roll", "Ctrl+Shift+R", false, No, false},
             separator,
             {"ControlsDelete", -1, "R&emove...", "Ctrl+Shift+D", false, No, false},
             separator,
             {"ControlsCharacterAction", -1, "&Character Actions", "Ctrl+T", false, No, false},
             {"ControlsTimedReminder", -1, "&Timed Reminder", "Ctrl+Shift+T", false, No, false},
             {"ControlsReset", -1, "Reset C&haracter...", "Ctrl+E", false, No, false},
             {"ControlsResetAll", -1, "Reset &All Characters...", "Ctrl+Shift+E", false, No, false},
             separator,
             {"ControlsOverwrite", -1, "&Overwrite Text", "Ctrl+Shift+O", false, No, true},
             {"ControlsHitLocation", -1, "Hit &Location", "Ctrl+Shift+H", false, No, true},
             separator,
             {"ControlReload", -1, "Reload List", "", false, No, false},
         }},
        {"ImportCharacter", "Import", {{"Import", -1, "Import Character", "Ctrl+I", true, No, false}}},
        {"Help",
         "&Help",
         {
             {"HelpBrevicor", -1, "Brevicor Help", "Ctrl+?", true, No, false},
             separator,
             {"AppleAbout", -1, "About Brevicor...", "", true, QAction::AboutRole, false},
         }},
    };
    return menus;
}

class MenuTest : public testing::Test
{
protected:
    // Resetting on both sides gives each test a fresh bar, whatever the previous one left set.
    void SetUp() override { Menu::resetForTesting(); }
    void TearDown() override { Menu::resetForTesting(); }

    // A missing item records a failure without stopping the test and comes back as nullptr.
    static MenuItem *item(const char *name, int index = -1)
    {
        MenuItem *found = Menu::instance().item(QString::fromLatin1(name), index);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The main window in front, showing the shared menus.
    static void showInFront(QMainWindow &window)
    {
        // The bar is made for this window from the shared Menu. Waiting until the window is active
        // matters because refresh consults the command target only while its window is in front.
        window.setMenuBar(Menu::instance().createBarFor(&window));
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// Walks the bar's top-level actions in order. Each must carry a QMenu whose objectName and title
// match the table and that Menu::menu returns. Each of its items must match its row and be found
// again by name and index.
TEST_F(MenuTest, MenuBarMatchesItsTables)
{
    Menu &bar = Menu::instance();
    const QList<QAction *> menuActions = bar.actions();
    const auto &expected = expectedMenuBar();
    ASSERT_EQ(menuActions.size(), qsizetype(expected.size()));
    int itemCount = 0;
    for (size_t m = 0; m < expected.size(); ++m) {
        QMenu *menu = menuActions[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QLatin1String(expected[m].name));
        EXPECT_EQ(menu->title(), QLatin1String(expected[m].caption));
        EXPECT_EQ(bar.menu(QLatin1String(expected[m].name)), menu);

        const QList<QAction *> actions = menu->actions();
        ASSERT_EQ(actions.size(), qsizetype(expected[m].items.size())) << expected[m].name;
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const ExpectedItem &want = expected[m].items[size_t(i)];
            // Failure label, counted from 1; EditCut reports as "Edit item 3".
            const std::string where = std::string(expected[m].name) + " item " + std::to_string(i + 1);
            if (!want.name) {
                EXPECT_TRUE(actions[i]->isSeparator()) << where;
                continue;
            }
            // A non-separator action that is not a MenuItem casts to nullptr, and the ASSERT stops
            // there.
            auto *got = qobject_cast<MenuItem *>(actions[i]);
            ASSERT_NE(got, nullptr) << where;
            ++itemCount;
            EXPECT_EQ(got->name(), QLatin1String(want.name)) << where;
            EXPECT_EQ(got->index(), want.index) << where;
            EXPECT_EQ(got->text(), QLatin1String(want.caption)) << where;
            // Portable text is the same on every platform, so "Ctrl+," and "Ctrl+?" compare alike
            // everywhere.
            EXPECT_EQ(got->shortcut().toString(QKeySequence::PortableText), QLatin1String(want.shortcut)) << where;
            EXPECT_EQ(got->isAutoEnabled(), want.autoEnabled) << where;
            EXPECT_EQ(got->menuRole(), want.role) << where;
            EXPECT_EQ(got->isCheckable(), want.checkMark) << where;
            // Every item starts unchecked, the two checkable ones included.
            EXPECT_FALSE(got->isChecked()) << where;
            EXPECT_EQ(bar.item(got->name(), got->index()), got) << where;
        }
    }
    // items() must hold exactly the non-separator entries: 5 + 6 + 7 + 10 + 1 + 2 = 31 for this
    // table.
    EXPECT_EQ(bar.items().size(), itemCount);
}

TEST_F(MenuTest, EveryReferenceReachesTheSameMenuBar)
{
    EXPECT_EQ(&Menu::instance(), &Menu::instance());
    // The default index finds the first ViewMenu, which is index 0.
    EXPECT_EQ(item("ViewMenu"), item("ViewMenu", 0));
    // The ViewMenu indexes run from 0 to 5, so 6 finds nothing.
    EXPECT_EQ(Menu::instance().item(QStringLiteral("ViewMenu"), 6), nullptr);
    EXPECT_EQ(Menu::instance().item(QStringLiteral("NoSuchItem")), nullptr);
}

// A caption set after both bars exist still shows in each, so the bars reflect the items' current
// state.
TEST_F(MenuTest, WindowsShowTheSameMenusAndTheCaptionsLastSet)
{
    QMainWindow main;
    QMainWindow panel;
    QMenuBar *mainBar = Menu::instance().createBarFor(&main);
    QMenuBar *panelBar = Menu::instance().createBarFor(&panel);
    item("FileSave")->setText(QStringLiteral("Save Combat..."));

    for (QMenuBar *bar : {mainBar, panelBar}) {
        ASSERT_EQ(bar->actions().size(), 6);
        QMenu *file = bar->actions().first()->menu();
        ASSERT_NE(file, nullptr);
        // Position 3 of File is Save: New, Open, Load, then Save.
        EXPECT_EQ(file->actions().at(3)->text(), QStringLiteral("Save Combat..."));
    }
}

TEST_F(MenuTest, RefreshEnablesTheAutoEnabledItemsAndDisablesTheRest)
{
    // Menu by menu, top to bottom; "Button Menu" comes after "Mini Dice Window".
    const QStringList autoEnabled{"EditCut",  "EditCopy", "EditPaste",    "Preferences", "ViewMenu",
                                  "ViewMenu", "ViewMenu", "ViewMenu",     "ViewMenu",    "ViewMiniDice",
                                  "ViewMenu", "Import",   "HelpBrevicor", "AppleAbout"};
    // Starts every item in the opposite state, so the result proves refresh set each item rather
    // than leaving it as it was.
    for (MenuItem *each : Menu::instance().items())
        each->setEnabled(!each->isAutoEnabled());
    // No command target is set here, so nothing beyond the auto-enabled items can be turned on.
    Menu::instance().refresh();
    QStringList enabled;
    for (MenuItem *each : Menu::instance().items())
        if (each->isEnabled())
            enabled << each->name();
    // The list follows items() order, which is why ViewMenu appears six times.
    EXPECT_EQ(enabled, autoEnabled);
}

TEST_F(MenuTest, UndoIsNeverEnabled)
{
    RecordingWindow main;
    auto *field = new QLineEdit(&main);
    main.setCentralWidget(field);
    // The window asks for EditUndo as well; refresh still keeps Undo off while FileSave goes on.
    main.enable = QStringList{"EditUndo", "FileSave"};
    Menu::instance().setCommandTarget(&main);
    showInFront(main);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("Goblin"));
    // The field must hold focus so that the typing and Ctrl+Z reach the line edit.
    ASSERT_EQ(QApplication::focusWidget(), field);

    Menu::instance().refresh();
    // One refresh with the window in front means exactly one call to EnableMenuItems.
    EXPECT_EQ(main.enablings, 1);
    EXPECT_TRUE(item("FileSave")->isEnabled());
    EXPECT_FALSE(item("EditUndo")->isEnabled());

    // Typed into a text field, the shortcut reaches no handler of the program.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    // EditUndo_Action did not run from the shortcut.
    EXPECT_TRUE(main.calls.isEmpty()) << main.calls.join(' ').toStdString();
    item("EditUndo")->setEnabled(true); // even when code insists
    // Enabled and triggered directly, the item still runs no handler.
    item("EditUndo")->trigger();
    EXPECT_TRUE(main.calls.isEmpty()) << main.calls.join(' ').toStdString();
    Menu::instance().refresh();
    // The next refresh turns Undo off again.
    EXPECT_FALSE(item("EditUndo")->isEnabled());
}

TEST_F(MenuTest, ChosenItemRunsTheHandlerNamedAfterIt)
{
    struct Case
    {
        const char *name;
        int index;
        const char *handlerRun;
    };
    // The Edit items are left out: Undo never runs a handler, and cut, copy and paste go to the
    // focused field, as their own tests show.
    const Case cases[] = {
        {"FileNew", -1, "FileNew"},
        {"FileOpenControl", -1, "FileOpenControl"},
        {"FileOpenCombat", -1, "FileOpenCombat"},
        {"FileSave", -1, "FileSave"},
        {"FileQuit", -1, "FileQuit"},
        {"Preferences", -1, "Preferences"},
        {"ViewMenu", 0, "ViewMenu(0)"},
        {"ViewMenu", 4, "ViewMenu(4)"},
        {"ViewMenu", 5, "ViewMenu(5)"},
        {"ViewMiniDice", -1, "ViewMiniDice"},
        {"ControlsRoll", -1, "ControlsRoll"},
        {"ControlsQuickRoll", -1, "ControlsQuickRoll"},
        {"ControlsDelete", -1, "ControlsDelete"},
        {"ControlsCharacterAction", -1, "ControlsCharacterAction"},
        {"ControlsTimedReminder", -1, "ControlsTimedReminder"},
        {"ControlsReset", -1, "ControlsReset"},
        {"ControlsResetAll", -1, "ControlsResetAll"},
        {"ControlsOverwrite", -1, "ControlsOverwrite"},
        {"ControlsHitLocation", -1, "ControlsHitLocation"},
        {"ControlReload", -1, "ControlReload"},
        {"Import", -1, "Import"},
        {"HelpBrevicor", -1, "HelpBrevicor"},
        {"AppleAbout", -1, "AppleAbout"},
    };
    RecordingWindow main;
    Menu::instance().setCommandTarget(&main);
    for (const Case &c : cases) {
        // Cleared for each case, so every comparison expects exactly one entry.
        main.calls.clear();
        MenuItem *chosen = item(c.name, c.index);
        // Enabled first because dispatch skips a disabled item.
        chosen->setEnabled(true);
        chosen->trigger();
        // The failure message names the item and its index, since the ViewMenu cases share one
        // name.
        EXPECT_EQ(main.calls, QStringList{QString::fromLatin1(c.handlerRun)}) << c.name << " " << c.index;
    }
}

TEST_F(MenuTest, HandlerReportsWhetherItHandledTheCommand)
{
    RecordingWindow main;
    Menu::instance().setCommandTarget(&main);
    item("FileQuit")->setEnabled(true);
    main.handled = true;
    // dispatch returns what the handler reported.
    EXPECT_TRUE(Menu::instance().dispatch(item("FileQuit")));
    main.handled = false;
    EXPECT_FALSE(Menu::instance().dispatch(item("FileQuit")));
    // A disabled item is not chosen at all.
    item("FileQuit")->setEnabled(false);
    main.calls.clear();
    // A disabled item returns false and its handler is not run.
    EXPECT_FALSE(Menu::instance().dispatch(item("FileQuit")));
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(MenuTest, UnhandledItemDoesNothing)
{
    QWidget plainWindow; // has no handlers at all
    item("ControlsRoll")->setEnabled(true);
    // After the reset there is no command target, so dispatch has nowhere to go.
    EXPECT_FALSE(Menu::instance().dispatch(item("ControlsRoll"))); // no target yet
    Menu::instance().setCommandTarget(&plainWindow);
    // A plain QWidget has no ControlsRoll_Action, so dispatch reports false.
    EXPECT_FALSE(Menu::instance().dispatch(item("ControlsRoll")));
    {
        RecordingWindow gone;
        Menu::instance().setCommandTarget(&gone);
    }
    // The target going out of scope leaves commandTarget null, not pointing at the destroyed
    // window.
    EXPECT_EQ(Menu::instance().commandTarget(), nullptr);
    // Triggering with no target must simply do nothing.
    item("ControlsRoll")->trigger();
    EXPECT_FALSE(Menu::instance().dispatch(item("ControlsRoll")));
    // With no window to ask, only the items that enable themselves are on.
    Menu::instance().refresh();
    EXPECT_FALSE(item("ControlsRoll")->isEnabled());
    EXPECT_TRUE(item("HelpBrevicor")->isEnabled());
}

TEST_F(MenuTest, CheckMarkChangesOnlyThroughItsHandler)
{
    RecordingWindow main;
    Menu::instance().setCommandTarget(&main);
    MenuItem *overwrite = item("ControlsOverwrite");
    MenuItem *hitLocation = item("ControlsHitLocation");
    overwrite->setEnabled(true);
    hitLocation->setEnabled(true);

    // Only the window's handler flips the mark, so two triggers turn it on, then off.
    overwrite->trigger();
    EXPECT_TRUE(overwrite->isChecked());
    overwrite->trigger();
    EXPECT_FALSE(overwrite->isChecked());
    // This handler leaves its mark alone, so choosing the item does too.
    hitLocation->setChecked(true);
    hitLocation->trigger();
    EXPECT_TRUE(hitLocation->isChecked());
    // Both handlers ran, in the order chosen.
    EXPECT_EQ(main.calls, (QStringList{"ControlsOverwrite", "ControlsOverwrite", "ControlsHitLocation"}));
}

TEST_F(MenuTest, MainWindowEnablingRunsOnlyWhileItIsInFront)
{
    RecordingWindow main;
    main.enable = QStringList{"FileSave"};
    Menu::instance().setCommandTarget(&main);
    showInFront(main);
    QMainWindow other;
    // Showing the other window makes it the active one, so main is no longer in front.
    showInFront(other);

    Menu::instance().refresh();
    // Main was not asked to enable anything, so FileSave stays off while auto-enabled Import is
    // on.
    EXPECT_EQ(main.enablings, 0);
    EXPECT_FALSE(item("FileSave")->isEnabled());
    EXPECT_TRUE(item("Import")->isEnabled());

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // With main active again, refresh asks it once and FileSave comes on.
    Menu::instance().refresh();
    EXPECT_EQ(main.enablings, 1);
    EXPECT_TRUE(item("FileSave")->isEnabled());

    // A sheet of the main window in front is not the main window in front.
    QDialog sheet(&main);
    // open() shows the dialog as window-modal over main.
    sheet.open();
    ASSERT_TRUE(test::bringToFront(&sheet));
    Menu::instance().refresh();
    // With the sheet active, main is not asked again and FileSave goes off.
    EXPECT_EQ(main.enablings, 1);
    EXPECT_FALSE(item("FileSave")->isEnabled());
    sheet.reject();
}

TEST_F(MenuTest, ShortcutsReachTheHandlersOfEnabledItems)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *enabledByWindow; // nullptr: the window enables nothing
        QStringList handlersRun;
    };
    const Case cases[] = {
        {Qt::Key_S, Qt::ControlModifier, "FileSave", {"FileSave"}},
        {Qt::Key_S, Qt::ControlModifier, nullptr, {}},
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, "ControlsQuickRoll", {"ControlsQuickRoll"}},
        {Qt::Key_R, Qt::ControlModifier, "ControlsQuickRoll", {}},
        {Qt::Key_M, Qt::ControlModifier, nullptr, {"ViewMenu(5)"}},
        {Qt::Key_3, Qt::ControlModifier, nullptr, {"ViewMenu(2)"}},
        {Qt::Key_I, Qt::ControlModifier, nullptr, {"Import"}},
    };
    for (const Case &c : cases) {
        // Reset for each case, since the fixture resets only once per test and one case's enabled
        // items would reach the next.
        Menu::resetForTesting();
        RecordingWindow main;
        if (c.enabledByWindow)
            main.enable = QStringList{QString::fromLatin1(c.enabledByWindow)};
        Menu::instance().setCommandTarget(&main);
        showInFront(main);
        QTest::keyClick(&main, c.key, c.modifiers);
        // The message names the key combination, such as "Ctrl+Shift+R".
        EXPECT_EQ(main.calls, c.handlersRun) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

TEST_F(MenuTest, OpeningAMenuRefreshesIt)
{
    RecordingWindow main;
    main.enable = QStringList{"FileSave"};
    Menu::instance().setCommandTarget(&main);
    showInFront(main);
    // Turned on by hand so the test can see opening the menu turn it off again.
    item("FileNew")->setEnabled(true);

    QMenu *file = Menu::instance().menu(QStringLiteral("File"));
    // Opening the menu refreshes it: FileSave comes on through the window and FileNew, which
    // nothing enables, goes off.
    file->popup(main.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(item("FileSave")->isEnabled());
    EXPECT_FALSE(item("FileNew")->isEnabled());
    // Closes the popup before the window it was placed over is destroyed.
    file->hide();
}

TEST_F(MenuTest, ShortcutsWorkInAModalWindowThatTakesThem)
{
    RecordingWindow main;
    Menu::instance().setCommandTarget(&main);
    showInFront(main);
    QDialog sheet(&main);
    // Added before the sheet opens. A sheet without them, as in
    // MainWindowEnablingRunsOnlyWhileItIsInFront, does not take the shortcuts.
    Menu::instance().addShortcutsTo(&sheet);
    sheet.open();
    ASSERT_TRUE(test::bringToFront(&sheet));
    QTest::keyClick(&sheet, Qt::Key_1, Qt::ControlModifier);
    // Ctrl+1 pressed in the sheet still runs the main window's handler for the first ViewMenu
    // item.
    EXPECT_EQ(main.calls, QStringList{"ViewMenu(0)"});
    sheet.reject();
}

TEST_F(MenuTest, FocusedControlHandlesACommandBeforeTheMainWindow)
{
    RecordingWindow main;
    main.enable = QStringList{"FileSave"};
    // Created without a parent; setCentralWidget hands it to main, which deletes it.
    auto *field = new HandlingField;
    main.setCentralWidget(field);
    Menu::instance().setCommandTarget(&main);
    showInFront(main);
    field->setFocus();
    // Main is in front, so this refresh turns on FileSave, which the window asks for.
    Menu::instance().refresh();

    field->result = true;
    // The field reports it handled the command, so the main window is not asked.
    item("FileSave")->trigger();
    EXPECT_EQ(field->runs, 1);
    EXPECT_TRUE(main.calls.isEmpty());

    field->result = false; // not handled: the main window's turn
    item("FileSave")->trigger();
    EXPECT_EQ(field->runs, 2);
    EXPECT_EQ(main.calls, QStringList{"FileSave"});
}

TEST_F(MenuTest, CutCopyAndPasteAreTheFocusedFieldsOwn)
{
    RecordingWindow main;
    auto *central = new QWidget;
    // Both fields are children of central, which main owns once it becomes the central widget.
    auto *from = new QLineEdit(QStringLiteral("Hit location"), central);
    auto *to = new QLineEdit(central);
    // Moved down so the two fields do not overlap.
    to->move(0, 40);
    main.setCentralWidget(central);
    Menu::instance().setCommandTarget(&main);
    showInFront(main);
    Menu::instance().refresh();

    from->setFocus();
    // Selects the first 3 characters, "Hit".
    from->setSelection(0, 3);
    item("EditCut")->trigger();
    // Cut removes the selection from the field and puts it on the system clipboard.
    EXPECT_EQ(from->text(), QStringLiteral(" location"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hit"));
    from->selectAll();
    item("EditCopy")->trigger();
    to->setFocus();
    // Pastes the copied " location" into the empty field that now has focus.
    item("EditPaste")->trigger();
    EXPECT_EQ(to->text(), QStringLiteral(" location"));
    // The window's EditCut_Action must not run, even though the window has one.
    EXPECT_TRUE(main.calls.isEmpty()) << "the window's EditCut_Action must not run";
}

} // namespace
} // namespace brevicor

#include "MenuTest.moc"
