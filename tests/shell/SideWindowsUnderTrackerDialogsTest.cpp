// While Character Actions or Timed Reminder is up, no side window can change
// the tracker's rows under it: the windows beside the main window take no
// click, and OK or Save lands on the character the dialog was opened for.
// The clicks go through the window system, as a user's do, where a modal
// dialog holds back the input of the windows it blocks.

#include "CommandsFixture.h"

#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "phasepage/CharacterActionChoices.h"
#include "phasepage/PTCharacterAction.h"
#include "phasepage/PTReminder.h"
#include "preferences/PreferenceWindow.h"

#include <QPushButton>

#include <functional>

using namespace brevicor;

namespace {

// A click of the window system on the widget's window, at that point of the widget.
void windowClick(QWidget *widget, QPoint local)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, widget->mapTo(widget->window(), local));
}

void windowClick(QWidget *widget)
{
    windowClick(widget, widget->rect().center());
}

QList<QStringList> trackerCells()
{
    QList<QStringList> cells;
    for (const TrackerRow &row : CommandsTest::globalModule().PT->Rows)
        cells.append(row.cells());
    return cells;
}

// A list that puts Cinder where Brute stands, and a title in front.
const QStringList heroes{QStringLiteral("true\tHeroes\tHeader\t\t\t\t\t\t"),
                         QStringLiteral("true\tCinder\t18\t4\t25\t35\t10\t6\t"),
                         QStringLiteral("true\tAjax\t23\t5\t30\t40\t12\t8\t")};

struct SideWindow
{
    const char *name;
    // Opens the window beside the main window, ready for the command.
    std::function<QWidget *(const QString &listPath)> open;
    // The button whose click would change the tracker.
    std::function<QPushButton *(QWidget *window)> button;
    std::function<QWidget *()> existing;
};

PTControlPanel *panelOn(const QStringList &lines, const QString &path)
{
    PTControlPanel::showWindow(lines, path);
    return PTControlPanel::existing();
}

const SideWindow sideWindows[] = {
    {"LoadList", [](const QString &path) { return panelOn(heroes, path); },
     [](QWidget *w) { return static_cast<PTControlPanel *>(w)->PTControlButton[PTControlPanel::LoadListButton]; },
     [] { return PTControlPanel::existing(); }},
    {"PanelDelete",
     [](const QString &path) {
         PTControlPanel *panel = panelOn(heroes, path);
         // Ajax in the editor: Delete takes him from the tracker, and Brute
         // moves up to the first row.
         QTest::mouseClick(panel->PTControlList->viewport(), Qt::LeftButton, {},
                           panel->PTControlList->cellRect(2, 1).center());
         EXPECT_EQ(panel->PTControlName->text(), QStringLiteral("Ajax"));
         return panel;
     },
     [](QWidget *w) { return static_cast<PTControlPanel *>(w)->PTControlButton[PTControlPanel::DeleteButton]; },
     [] { return PTControlPanel::existing(); }},
    // Its Save grades the knock-outs again and lists the segment afresh.
    {"PreferencesSave",
     [](const QString &) {
         PreferenceWindow::showWindow();
         return PreferenceWindow::existing();
     },
     [](QWidget *w) { return static_cast<PreferenceWindow *>(w)->PushButton2; },
     [] { return PreferenceWindow::existing(); }},
};

enum class Dialog { CharacterActions, TimedReminder };

class SideWindowsUnderTrackerDialogs : public CommandsTest,
                                       public testing::WithParamInterface<std::tuple<Dialog, SideWindow>>
{
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        showPage(Main::PagePhaseTracker);
        setCharacters({QStringLiteral("Ajax"), QStringLiteral("Brute"), QStringLiteral("Cinder")}, 1);
    }

    void TearDown() override
    {
        closeSideWindows();
        scripted().checkAllAnswersUsed();
        CommandsTest::TearDown();
    }
};

} // namespace

TEST_P(SideWindowsUnderTrackerDialogs, TakeNoClickAndTheDialogLandsOnItsCharacter)
{
    const auto &[dialogKind, side] = GetParam();
    QWidget *window = side.open(folder->path(QStringLiteral("Heroes")));
    ASSERT_TRUE(window);

    const bool actions = dialogKind == Dialog::CharacterActions;
    ASSERT_TRUE(choose(actions ? "ControlsCharacterAction" : "ControlsTimedReminder"));
    QDialog *dialog = actions ? static_cast<QDialog *>(PTCharacterAction::existing()) : PTReminder::existing();
    ASSERT_TRUE(dialog);
    const QList<QStringList> before = trackerCells();

    // Held back: no question, the window still open, the tracker as it was.
    windowClick(side.button(window));
    EXPECT_EQ(scripted().requests().size(), 0);
    EXPECT_EQ(side.existing(), window);
    EXPECT_EQ(trackerCells(), before);

    const int abort = int(CharacterActionChoices::rows().indexOf(QStringLiteral("Abort")));
    if (actions) {
        auto *characterActions = static_cast<PTCharacterAction *>(dialog);
        ListBox *choices = characterActions->ListBox1;
        windowClick(choices->viewport(), choices->cellRect(abort, 0).center());
        windowClick(characterActions->PushButton2);
        EXPECT_EQ(PTCharacterAction::existing(), nullptr);
    } else {
        auto *reminder = static_cast<PTReminder *>(dialog);
        reminder->TimedNotes->setText(QStringLiteral("Bleeds"));
        windowClick(reminder->PushButton2);
        EXPECT_EQ(PTReminder::existing(), nullptr);
    }

    const Phases &pt = *globalModule().PT;
    ASSERT_EQ(pt.Rows.size(), 3);
    EXPECT_EQ(pt.Rows.at(1).name(), QStringLiteral("Brute"));
    if (actions) {
        EXPECT_EQ(pt.Rows.at(1).state(), QStringLiteral("Abort::%1").arg(abort));
    } else {
        ASSERT_EQ(globalModule().TIMEDREMINDERS->count(), 1);
        EXPECT_EQ(pt.Rows.at(1).cell(TrackerRow::Reminders),
                  QLatin1Char(':') + globalModule().TIMEDREMINDERS->entries().first().key);
    }
    for (const int other : {0, 2})
        EXPECT_EQ(pt.Rows.at(other).cells(), before.at(other)) << other;
}

INSTANTIATE_TEST_SUITE_P(TrackerDialogs, SideWindowsUnderTrackerDialogs,
                         testing::Combine(testing::Values(Dialog::CharacterActions, Dialog::TimedReminder),
                                          testing::ValuesIn(sideWindows)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param) == Dialog::CharacterActions ? "CharacterActions"
                                                                                                    : "TimedReminder") +
                                    std::get<1>(info.param).name;
                         });
