#pragma once

// One field of each kind, on a page or in a side window, for the tests of
// what the menus offer while a field has the focus. The offscreen tests and
// the real-window tests share the table; each opens a page's value caption
// into its field its own way.

#include "CommandsFixture.h"

#include "importer/ImportWindow.h"
#include "importer/ImportWindowControls.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "preferences/PreferenceWindow.h"
#include "preferences/PreferenceWindowControls.h"
#include "widgets/EditField.h"

#include <QLineEdit>
#include <QStackedWidget>

#include <functional>
#include <vector>

namespace brevicor::test {

// Opens a page's value caption into its field; the field, or null when it
// did not open.
using CaptionOpener = std::function<QWidget *(QWidget *caption, QWidget *field)>;

struct FocusedField
{
    const char *name;
    // The field, its page or window made ready: it is to take the focus.
    std::function<QWidget *(CommandsTest &, const CaptionOpener &)> field;
    // Edit > Select All is offered in it, once it holds text: a select-all
    // field. Every other field is plain.
    bool selectAll;
};

inline void PrintTo(const FocusedField &c, std::ostream *os)
{
    *os << c.name;
}

// The field with every page panel around it turned to the page that holds it.
inline QWidget *revealed(QWidget *field)
{
    for (QWidget *child = field, *parent = field->parentWidget(); parent;
         child = parent, parent = parent->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(parent))
            stack->setCurrentWidget(child);
    return field;
}

// The importer with a name in its name field, which opens the STATS group.
inline ImportWindow *importerNamed(const QString &name)
{
    ImportWindow::showWindow();
    ImportWindow *importer = ImportWindow::existing();
    importer->PTEdit[6]->setText(name);
    return importer;
}

// The text of a field of either kind.
inline QString textOf(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    return qobject_cast<const TextField *>(field)->text();
}

inline const std::vector<FocusedField> &focusedFields()
{
    using Open = const CaptionOpener &;
    static const auto phaseTracker = [](CommandsTest &t) {
        t.window()->setPage(Main::PagePhaseTracker);
        return t.window()->phaseTrackerPage();
    };
    static const auto panelFile = [](CommandsTest &t, int kind, const char *name) {
        return QDir(t.window()->Files.SaveFileLocation(kind)).filePath(QString::fromLatin1(name));
    };
    static const std::vector<FocusedField> all = {
        {"PhaseTrackerStat",
         [](CommandsTest &t, Open open) {
             PhaseTrackerPage *page = phaseTracker(t);
             t.setCharacters({QStringLiteral("Ajax"), QStringLiteral("Brute")}, 0);
             return open(page->controls().PTStaticField[1], page->controls().PTEditField[1]);
         },
         false},
        {"PhaseTrackerSegment",
         [](CommandsTest &t, Open open) {
             PhaseTrackerPage *page = phaseTracker(t);
             t.setCharacters({QStringLiteral("Ajax")}, 0);
             return open(page->controls().PTPhaseStatic[1], page->controls().PTPhaseEdit[1]);
         },
         false},
        {"PhaseTrackerTurn",
         [](CommandsTest &t, Open open) {
             PhaseTrackerPage *page = phaseTracker(t);
             t.setCharacters({QStringLiteral("Ajax")}, 0);
             return open(page->controls().PTPhaseStatic[0], page->controls().PTPhaseEdit[0]);
         },
         false},
        {"PhaseTrackerNotes",
         [](CommandsTest &t, Open) -> QWidget * {
             PhaseTrackerPage *page = phaseTracker(t);
             t.setCharacters({QStringLiteral("Ajax")}, 0);
             return page->controls().PTNotesField;
         },
         true},
        {"DiceRollerField",
         [](CommandsTest &t, Open open) {
             t.window()->setPage(Main::PageDiceRoller);
             DiceRollerPage *page = t.window()->diceRollerPage();
             return open(page->controls().DiceStatic[4], page->controls().DiceEdit[4]);
         },
         false},
        {"GameManagerText",
         [](CommandsTest &t, Open) -> QWidget * {
             t.window()->setPage(Main::PageGameManager);
             t.setGMText(QStringLiteral("Notes"));
             return t.window()->gameManagerPage()->controls().GMDisplay;
         },
         true},
        {"InspirationText",
         [](CommandsTest &t, Open) -> QWidget * {
             t.window()->setPage(Main::PageInspiration);
             return t.window()->inspirationPage()->controls().IdeaOutput;
         },
         true},
        {"PhaseTrackerPanelStat",
         [](CommandsTest &t, Open) -> QWidget * {
             t.window()->setPage(Main::PagePhaseTracker);
             PTControlPanel::showWindow({QStringLiteral("true\tAjax\t23\t5\t30\t40\t12\t8\t")},
                                        panelFile(t, 5, "Heroes"));
             PTControlPanel *panel = PTControlPanel::existing();
             // Ajax into the editor, whose fields open with him.
             QTest::mouseClick(panel->PTControlList->viewport(), Qt::LeftButton, Qt::NoModifier,
                               panel->PTControlList->cellRect(0, 1).center());
             return panel->PTControlEdit[PTControlPanel::SpdField];
         },
         true},
        {"PhaseTrackerPanelName",
         [](CommandsTest &t, Open) -> QWidget * {
             t.window()->setPage(Main::PagePhaseTracker);
             PTControlPanel::showWindow({QStringLiteral("true\tAjax\t23\t5\t30\t40\t12\t8\t")},
                                        panelFile(t, 5, "Heroes"));
             return PTControlPanel::existing()->PTControlName;
         },
         true},
        {"DiceRollerPanelName",
         [](CommandsTest &t, Open) -> QWidget * {
             t.window()->setPage(Main::PageDiceRoller);
             DiceControlPanel::showWindow({}, panelFile(t, 6, "Attacks"));
             return DiceControlPanel::existing()->DiceControlName;
         },
         true},
        {"DiceRollerPanelNumber",
         [](CommandsTest &t, Open) -> QWidget * {
             t.window()->setPage(Main::PageDiceRoller);
             DiceControlPanel::showWindow(
                 {QStringLiteral("true\tPunch\t3\t1\t0\t0\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t7")},
                 panelFile(t, 6, "Attacks"));
             DiceControlPanel *panel = DiceControlPanel::existing();
             // Punch into the editor.
             QTest::mouseClick(panel->DiceControlList->viewport(), Qt::LeftButton, Qt::NoModifier,
                               panel->DiceControlList->cellRect(0, 1).center());
             return panel->DiceControlEdit[1];
         },
         false},
        {"PreferencesThreshold",
         [](CommandsTest &, Open) {
             PreferenceWindow::showWindow();
             return revealed(PreferenceWindow::existing()->KnockoutSettings[0]);
         },
         true},
        {"ImporterName",
         [](CommandsTest &, Open) { return revealed(importerNamed(QStringLiteral("Ajax"))->PTEdit[6]); }, false},
        {"ImporterStat",
         [](CommandsTest &, Open) { return revealed(importerNamed(QStringLiteral("Ajax"))->PTEdit[0]); }, false},
        {"ImporterNotes",
         [](CommandsTest &, Open) { return revealed(importerNamed(QStringLiteral("Ajax"))->PTEdit[7]); }, false},
    };
    return all;
}

} // namespace brevicor::test
