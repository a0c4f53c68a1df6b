#include "RealWindowFixture.h"

#include "importer/ImportWindow.h"
#include "importer/ImportWindowControls.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "preferences/PreferenceWindow.h"
#include "preferences/PreferenceWindowControls.h"
#include "widgets/EditField.h"

#include <QStackedWidget>

#include <QSignalSpy>

using namespace brevicor;
namespace real = brevicor::test::real;

namespace {

// A focused field of one kind, on a page or in a side window, made ready by
// the case: the returned field is to have the focus.
struct FieldCase
{
    const char *name;
    std::function<QWidget *(CommandsTest &)> field;
};

// A caption of the page opened into its field by a real click.
QWidget *opened(QWidget *caption, QWidget *field)
{
    return real::click(caption) && QTest::qWaitFor([field] { return field->hasFocus(); }, 5000) ? field : nullptr;
}

// The field with every page panel around it turned to the page that holds it.
QWidget *revealed(QWidget *field)
{
    for (QWidget *child = field, *parent = field->parentWidget(); parent; child = parent, parent = parent->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(parent))
            stack->setCurrentWidget(child);
    return field;
}

PhaseTrackerPage *phaseTracker(CommandsTest &t)
{
    t.window()->setPage(Main::PagePhaseTracker);
    return t.window()->phaseTrackerPage();
}

const FieldCase fieldCases[] = {
    {"PhaseTrackerStat",
     [](CommandsTest &t) -> QWidget * {
         PhaseTrackerPage *page = phaseTracker(t);
         t.setCharacters({QStringLiteral("Ajax"), QStringLiteral("Brute")}, 0);
         return opened(page->controls().PTStaticField[1], page->controls().PTEditField[1]);
     }},
    {"PhaseTrackerSegment",
     [](CommandsTest &t) -> QWidget * {
         PhaseTrackerPage *page = phaseTracker(t);
         t.setCharacters({QStringLiteral("Ajax")}, 0);
         return opened(page->controls().PTPhaseStatic[1], page->controls().PTPhaseEdit[1]);
     }},
    {"PhaseTrackerTurn",
     [](CommandsTest &t) -> QWidget * {
         PhaseTrackerPage *page = phaseTracker(t);
         t.setCharacters({QStringLiteral("Ajax")}, 0);
         return opened(page->controls().PTPhaseStatic[0], page->controls().PTPhaseEdit[0]);
     }},
    {"PhaseTrackerNotes",
     [](CommandsTest &t) -> QWidget * {
         PhaseTrackerPage *page = phaseTracker(t);
         t.setCharacters({QStringLiteral("Ajax")}, 0);
         return page->controls().PTNotesField;
     }},
    {"DiceRollerField",
     [](CommandsTest &t) -> QWidget * {
         t.window()->setPage(Main::PageDiceRoller);
         DiceRollerPage *page = t.window()->diceRollerPage();
         return opened(page->controls().DiceStatic[4], page->controls().DiceEdit[4]);
     }},
    {"GameManagerText",
     [](CommandsTest &t) -> QWidget * {
         t.window()->setPage(Main::PageGameManager);
         t.setGMText(QStringLiteral("Notes"));
         return t.window()->gameManagerPage()->controls().GMDisplay;
     }},
    {"InspirationText",
     [](CommandsTest &t) -> QWidget * {
         t.window()->setPage(Main::PageInspiration);
         return t.window()->inspirationPage()->controls().IdeaOutput;
     }},
    {"PhaseTrackerPanelStat",
     [](CommandsTest &t) -> QWidget * {
         t.window()->setPage(Main::PagePhaseTracker);
         PTControlPanel::showWindow({QStringLiteral("true\tAjax\t23\t5\t30\t40\t12\t8\t")},
                                    QDir(t.window()->Files.SaveFileLocation(5)).filePath(QStringLiteral("Heroes")));
         PTControlPanel *panel = PTControlPanel::existing();
         // Ajax into the editor, whose fields open with him.
         QTest::mouseClick(panel->PTControlList->viewport(), Qt::LeftButton, Qt::NoModifier,
                           panel->PTControlList->cellRect(0, 1).center());
         return panel->PTControlEdit[PTControlPanel::SpdField];
     }},
    {"DiceRollerPanelName",
     [](CommandsTest &t) -> QWidget * {
         t.window()->setPage(Main::PageDiceRoller);
         DiceControlPanel::showWindow({}, QDir(t.window()->Files.SaveFileLocation(6)).filePath(QStringLiteral("Attacks")));
         return DiceControlPanel::existing()->DiceControlName;
     }},
    {"PreferencesThreshold",
     [](CommandsTest &) -> QWidget * {
         PreferenceWindow::showWindow();
         return revealed(PreferenceWindow::existing()->KnockoutSettings[0]);
     }},
    {"ImporterField",
     [](CommandsTest &) -> QWidget * {
         ImportWindow::showWindow();
         return revealed(ImportWindow::existing()->PTEdit[6]);
     }},
};

// The items whose command a text field carries out with its own keys.
bool fieldsOwnItem(const QString &name)
{
    static const QStringList own{"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditSelectAll"};
    return own.contains(name);
}

void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class ShortcutTable : public RealWindowTest, public testing::WithParamInterface<FieldCase>
{
protected:
    void TearDown() override
    {
        delete PTControlPanel::existing();
        delete DiceControlPanel::existing();
        delete PreferenceWindow::existing();
        delete ImportWindow::existing();
        RealWindowTest::TearDown();
    }
};

// Every enabled item's key, typed in a focused field, reaches the item, and
// the focus stays in the field. What each command then does is the offscreen
// suites' to test: here the items are cut off from their commands, so that
// one key's command cannot change what the next key meets.
TEST_P(ShortcutTable, EveryEnabledShortcutReachesItsItemFromTheField)
{
    QWidget *field = GetParam().field(*this);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(focusIn(field));
    refresh();
    QList<MenuItem *> offered;
    for (MenuItem *item : Menu::instance().items())
        if (item->isEnabled() && !item->shortcut().isEmpty() && !fieldsOwnItem(item->name()))
            offered.append(item);
    ASSERT_GE(offered.size(), 8);
    for (MenuItem *item : offered)
        QObject::disconnect(item, &QAction::triggered, &Menu::instance(), nullptr);

    QStringList missed;
    for (MenuItem *item : offered) {
        QSignalSpy reached(item, &QAction::triggered);
        ASSERT_TRUE(real::pressKeys(item->shortcut()));
        if (!QTest::qWaitFor([&reached] { return !reached.isEmpty(); }, 2000))
            missed.append(item->shortcut().toString() + QLatin1Char(' ') + item->name());
        ASSERT_EQ(QApplication::focusWidget(), field) << item->name().toStdString();
    }
    EXPECT_TRUE(missed.isEmpty()) << "taken by the field: " << missed.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fields, ShortcutTable, testing::ValuesIn(fieldCases),
                         [](const testing::TestParamInfo<FieldCase> &info) { return info.param.name; });

// The case found in use: Reset Character from the Phase Tracker's open stat
// field asks its question.
TEST_F(RealWindowTest, CtrlEInAnOpenStatFieldResetsTheCharacter)
{
    main->setPage(Main::PagePhaseTracker);
    PhaseTrackerPage *page = main->phaseTrackerPage();
    setCharacters({QStringLiteral("Ajax")}, 0);
    ASSERT_NE(opened(page->controls().PTStaticField[1], page->controls().PTEditField[1]), nullptr);
    scripted().clickButton(Prompts::Button::Cancel);
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+e")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !scripted().requests().isEmpty(); }, 3000));
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("Do you want to reset Ajax?")});
}
