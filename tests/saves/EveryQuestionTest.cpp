// Every question the program asks, answered by its way out (Escape or the
// close box): no file changes, the work stays on screen and stays unsaved.

#include "UnsavedWorkFixture.h"

#include "importer/ImportRules.h"
#include "phase/TrackerRow.h"

#include <QDirIterator>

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
        {"TrackerPanelClose", openPanel(0), [](UnsavedWorkTest &) { panelCases()[0].panel()->close(); },
         panelKept(0), panelUnsaved(0)},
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
        {"DicePanelClose", openPanel(1), [](UnsavedWorkTest &) { panelCases()[1].panel()->close(); },
         panelKept(1), panelUnsaved(1)},
        {"DicePanelSwitch", openPanel(1),
         [](UnsavedWorkTest &) { UnsavedWorkTest::clickRow(panelCases()[1].rows(), 0); }, panelKept(1),
         panelUnsaved(1)},
        {"DicePanelLoadList", openPanel(1),
         [](UnsavedWorkTest &) { clickIn(panelCases()[1].panel(), "DiceControlButton0"); }, panelKept(1),
         panelUnsaved(1)},
        {"ImporterClose", importAjax, [](UnsavedWorkTest &) { UnsavedWorkTest::importer()->close(); }, ajaxKept,
         importUnsaved},
        {"ImporterOpenList", importAjax,
         [](UnsavedWorkTest &) { clickIn(UnsavedWorkTest::importer(), "PTButton1"); }, ajaxKept, importUnsaved},
        {"ImporterOverwrite", importAjax,
         [](UnsavedWorkTest &) {
             UnsavedWorkTest::importer()->PTEdit[6]->setText(QStringLiteral("Ajax"));
             UnsavedWorkTest::importer()->PTEdit[0]->setText(QStringLiteral("99"));
             clickIn(UnsavedWorkTest::importer(), "PTButton0");
         },
         [](UnsavedWorkTest &t) {
             return ajaxKept(t) && !UnsavedWorkTest::importer()->importRow(ImportRules::List::PhaseTracker, 0)
                                        .contains(QStringLiteral("99"));
         },
         importUnsaved},
        {"ImporterNotImporting",
         [](UnsavedWorkTest &t) { t.openEmptyImporter(); },
         [](UnsavedWorkTest &) { clickIn(UnsavedWorkTest::importer(), "PTHeaderButton"); },
         [](UnsavedWorkTest &) { return UnsavedWorkTest::importer() && !Header::existing(); },
         [](UnsavedWorkTest &t) { return !importUnsaved(t); }},
    };
    return all;
}

void PrintTo(const Question &question, std::ostream *out)
{
    *out << question.name;
}

class EveryQuestion : public UnsavedWorkTest, public testing::WithParamInterface<Question>
{
};

TEST_P(EveryQuestion, ItsWayOutChangesNothing)
{
    const Question &question = GetParam();
    question.setUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(question.kept(*this)) << "the work is not on screen";
    ASSERT_TRUE(question.unsaved(*this)) << "the work does not start unsaved";
    const auto before = filesUnder(folder->path(QString()));
    const qsizetype asked = dialogMessages().size();

    scripted().pressEscape();
    question.ask(*this);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(dialogMessages().size(), asked + 1) << "no question, or more than one, was asked";
    EXPECT_EQ(scripted().pendingAnswers(), 0);
    EXPECT_TRUE(filesUnder(folder->path(QString())) == before) << "a file changed";
    EXPECT_TRUE(question.kept(*this)) << "the work is gone";
    EXPECT_TRUE(question.unsaved(*this)) << "the work is marked saved";
    EXPECT_FALSE(main->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryQuestion, testing::ValuesIn(questions()),
                         [](const testing::TestParamInfo<Question> &info) { return std::string(info.param.name); });

} // namespace
