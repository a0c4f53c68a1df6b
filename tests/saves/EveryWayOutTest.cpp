// Every editor of the program, every way out of its unsaved work: the work
// reaches a file or stays where it was typed.

#include "ReadOnlyFolder.h"
#include "UnsavedWorkFixture.h"

#include "phase/TrackerRow.h"

#include <functional>
#include <optional>

using namespace brevicor;
using test::contents;
using test::Marker;
using test::PanelCase;
using test::panelCases;
using test::UnsavedWorkTest;
using test::writeRaw;

namespace {

// --- Every editor, every way out: the work reaches a file or stays.

enum class Way { MenuSave, RowClick, LoadOrOpen, CloseBox, Quit, FailedSaveThenCancel };

const char *wayName(Way way)
{
    switch (way) {
    case Way::MenuSave:
        return "MenuSave";
    case Way::RowClick:
        return "RowClick";
    case Way::LoadOrOpen:
        return "LoadOrOpen";
    case Way::CloseBox:
        return "CloseBox";
    case Way::Quit:
        return "Quit";
    case Way::FailedSaveThenCancel:
        return "FailedSaveThenCancel";
    }
    return "";
}

// One editor of the program (a row of the table).
struct Editor
{
    const char *name;
    // Puts typed work into the editor, the marker in it.
    std::function<void(UnsavedWorkTest &)> type;
    // Whether the typed work is still in the program: on screen, or where
    // the way out put it (the tracker's row, the tracker after Load List).
    std::function<bool(UnsavedWorkTest &)> kept;
    // The save the editor's own button or File > Save makes, the answer to
    // its save dialog queued first (none for a panel, which rewrites its own
    // file); and the way out the user takes after a failed save.
    std::function<void(UnsavedWorkTest &, const QString &target)> answerSave =
        [](UnsavedWorkTest &t, const QString &target) { t.scripted().choosePath(target); };
    std::function<void(UnsavedWorkTest &)> save;
    std::function<void(UnsavedWorkTest &)> leave;
    // What the saved file holds of the work.
    QByteArray inFile;
    // The file the save writes when it is the editor's own (a panel's
    // list file); otherwise the file the test answers the save dialog with.
    QString ownFile;
    // The ways out this editor has, each with the answers it queues for
    // its questions before the save question (answered Cancel by the test).
    std::vector<std::pair<Way, std::function<void(UnsavedWorkTest &)>>> ways;
    // A way out that takes the work somewhere else without a question.
    std::vector<Way> unasked;
};

struct Cell
{
    const Editor *editor;
    Way way;
    std::function<void(UnsavedWorkTest &)> act;
};

void menuSave(UnsavedWorkTest &)
{
    ASSERT_TRUE(UnsavedWorkTest::choose("FileSave"));
}
// Back in the main window, File > Quit.
void quitProgram(UnsavedWorkTest &t)
{
    ASSERT_TRUE(test::bringToFront(t.window()));
    ASSERT_TRUE(UnsavedWorkTest::choose("FileQuit"));
}
void closeMainWindow(UnsavedWorkTest &t)
{
    t.window()->close();
}

// The ways out of a page's work: the close box and the quit ask the page's
// question.
std::vector<std::pair<Way, std::function<void(UnsavedWorkTest &)>>>
pageWays(std::vector<std::pair<Way, std::function<void(UnsavedWorkTest &)>>> more)
{
    more.emplace_back(Way::CloseBox, closeMainWindow);
    more.emplace_back(Way::Quit, quitProgram);
    return more;
}

void clickButtonNamed(UnsavedWorkTest &, QWidget *in, const QString &name)
{
    UnsavedWorkTest::click(UnsavedWorkTest::button(in, name));
}

Editor panelEditor(const char *name, const PanelCase &panel, const char *saveButton, const char *loadButton,
                   std::function<void(UnsavedWorkTest &)> loadAnswers, std::function<bool()> loadedElsewhere)
{
    Editor e;
    e.name = name;
    e.type = [panel](UnsavedWorkTest &t) {
        const QString target = t.savesPath(QStringLiteral("Panel List.txt"));
        writeRaw(target, panel.list);
        (t.*panel.open)(target);
    };
    e.kept = [panel, loadedElsewhere](UnsavedWorkTest &) {
        return (panel.panel() && panel.entryName() == panel.typed) || loadedElsewhere();
    };
    e.answerSave = [](UnsavedWorkTest &, const QString &) {};
    e.save = [panel, saveButton](UnsavedWorkTest &t) {
        clickButtonNamed(t, panel.panel(), QString::fromLatin1(saveButton));
    };
    e.leave = [panel](UnsavedWorkTest &t) { clickButtonNamed(t, panel.panel(), panel.closeButton); };
    e.inFile = panel.typed.toLatin1();
    e.ownFile = QStringLiteral("Panel List.txt");
    e.ways = {
        {Way::RowClick, [panel](UnsavedWorkTest &) { UnsavedWorkTest::clickRow(panel.rows(), 0); }},
        {Way::LoadOrOpen,
         [panel, loadButton, loadAnswers](UnsavedWorkTest &t) {
             loadAnswers(t);
             clickButtonNamed(t, panel.panel(), QString::fromLatin1(loadButton));
         }},
        {Way::CloseBox, [panel](UnsavedWorkTest &) { panel.panel()->close(); }},
        {Way::Quit, quitProgram},
    };
    return e;
}

Editor importEditor(const char *name, const char *listName, const char *saveButton, const char *openButton,
                    std::function<void(UnsavedWorkTest &)> type, const QString &marker)
{
    Editor e;
    e.name = name;
    e.type = std::move(type);
    e.kept = [listName, marker](UnsavedWorkTest &) { return UnsavedWorkTest::importListHas(listName, marker); };
    e.save = [saveButton](UnsavedWorkTest &t) {
        clickButtonNamed(t, UnsavedWorkTest::importer(), QString::fromLatin1(saveButton));
    };
    e.leave = [](UnsavedWorkTest &) { UnsavedWorkTest::importer()->close(); };
    e.inFile = marker.toLatin1();
    // Clicking a row of an import list only chooses it: there is no row
    // click that would replace the list.
    e.ways = {
        {Way::LoadOrOpen,
         [openButton](UnsavedWorkTest &t) {
             clickButtonNamed(t, UnsavedWorkTest::importer(), QString::fromLatin1(openButton));
         }},
        {Way::CloseBox, [](UnsavedWorkTest &) { UnsavedWorkTest::importer()->close(); }},
        {Way::Quit, quitProgram},
    };
    return e;
}

// A page's text area the marker is typed into, saved with File > Save.
Editor pageTextEditor(const char *name, int page, const char *field,
                      std::vector<std::pair<Way, std::function<void(UnsavedWorkTest &)>>> ways)
{
    const QString fieldName = QString::fromLatin1(field);
    Editor e;
    e.name = name;
    e.type = [page, fieldName](UnsavedWorkTest &t) {
        t.showPage(page);
        auto *text = t.onMain<SelectAllField>(fieldName);
        text->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(text, Marker);
    };
    e.kept = [fieldName](UnsavedWorkTest &t) { return t.onMain<SelectAllField>(fieldName)->text().contains(Marker); };
    e.save = menuSave;
    e.leave = quitProgram;
    e.inFile = Marker.toLatin1();
    e.ways = pageWays(std::move(ways));
    return e;
}

std::vector<Editor> editors()
{
    const std::vector<PanelCase> panels = panelCases();
    std::vector<Editor> rows;

    Editor notes;
    notes.name = "TrackerNotes";
    notes.type = [](UnsavedWorkTest &t) {
        t.savedTrackerWithCharacters();
        ASSERT_FALSE(t.HasFatalFailure());
        SelectAllField *field = t.trackerNotes();
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, Marker);
    };
    notes.kept = [](UnsavedWorkTest &t) {
        return t.trackerNotes()->text().contains(Marker) ||
               UnsavedWorkTest::trackerCell(0, TrackerRow::Notes).contains(Marker);
    };
    notes.save = menuSave;
    notes.leave = quitProgram;
    notes.inFile = Marker.toLatin1();
    // Another row takes the notes into the row they were typed for.
    notes.unasked = {Way::RowClick};
    notes.ways = pageWays({
        {Way::RowClick,
         [](UnsavedWorkTest &t) { UnsavedWorkTest::clickRow(t.onMain<ListBox>(QStringLiteral("PTList")), 1); }},
        {Way::LoadOrOpen, [](UnsavedWorkTest &) { ASSERT_TRUE(UnsavedWorkTest::choose("FileOpenCombat")); }},
    });
    rows.push_back(notes);

    Editor stat = notes;
    stat.name = "TrackerStat";
    stat.type = [](UnsavedWorkTest &t) {
        t.savedTrackerWithCharacters();
        ASSERT_FALSE(t.HasFatalFailure());
        QTest::mouseClick(t.onMain(QStringLiteral("PTStaticField3")), Qt::LeftButton);
        QTest::keyClicks(t.onMain(QStringLiteral("PTEditField3")), QStringLiteral("17"));
    };
    stat.kept = [](UnsavedWorkTest &t) {
        return t.onMain<EditField>(QStringLiteral("PTEditField3"))->text() == QLatin1String("17") ||
               UnsavedWorkTest::trackerCell(0, TrackerRow::Stun) == QLatin1String("20:17");
    };
    stat.inFile = "20:17";
    rows.push_back(stat);

    // Load List asks the tracker's mode question first (none on an empty
    // tracker); the Phase Tracker panel's entry then goes into the tracker
    // whichever way the file question is answered.
    rows.push_back(panelEditor(
        "PhaseTrackerPanel", panels[0], "PTControlButton2", "PTControlButton0", [](UnsavedWorkTest &) {},
        [] {
            for (const TrackerRow &row : globalModule().PT->Rows)
                if (row.name() == QLatin1String("Dart"))
                    return true;
            return false;
        }));
    rows.push_back(panelEditor(
        "DiceRollerPanel", panels[1], "DiceControlButton2", "DiceControlButton0", [](UnsavedWorkTest &) {},
        [] { return false; }));

    rows.push_back(importEditor(
        "ImportPhaseTrackerList", "PTList", "PTButton2", "PTButton1",
        [](UnsavedWorkTest &t) { t.openImporter(ImportWindow::TabPhaseTracker, "PTButton0"); },
        QStringLiteral("Ajax")));
    rows.push_back(importEditor(
        "ImportDiceRollerList", "DRExport", "DRButton2", "DRButton1",
        [](UnsavedWorkTest &t) { t.openImporter(ImportWindow::TabDiceRoller, "DRButton0"); }, QString()));
    rows.push_back(importEditor(
        "ImportHeader", "PTList", "PTButton2", "PTButton1",
        [](UnsavedWorkTest &t) {
            t.openEmptyImporter();
            t.addImportHeader(Marker);
        },
        Marker));

    // The memo has no Open: a click on a note in the tree is what loads one.
    rows.push_back(pageTextEditor("GameManagerMemo", Main::PageGameManager, "GMDisplay",
                                  {{Way::RowClick, [](UnsavedWorkTest &t) { t.clickWelcomeNote(); }}}));
    // A click in the recipe list replaces nothing; a new idea (Controls >
    // Roll) is what replaces the sheet.
    rows.push_back(pageTextEditor(
        "IdeaSheet", Main::PageInspiration, "IdeaOutput",
        {{Way::LoadOrOpen, [](UnsavedWorkTest &) { ASSERT_TRUE(UnsavedWorkTest::choose("ControlsRoll")); }}}));

    Editor names;
    names.name = "MyList";
    // A made name double-clicked into My List.
    names.type = [](UnsavedWorkTest &t) {
        t.showPage(Main::PageNameMaker);
        ASSERT_FALSE(t.HasFatalFailure());
        auto *made = t.onMain<ListBox>(QStringLiteral("NameMakerOutput"));
        made->addRow(Marker);
        const int row = made->rowCount() - 1;
        UnsavedWorkTest::clickRow(made, row);
        QTest::mouseDClick(made->viewport(), Qt::LeftButton, Qt::NoModifier, made->cellRect(row, 0).center());
    };
    names.kept = [](UnsavedWorkTest &t) { return t.window()->myListRows().contains(Marker); };
    names.save = menuSave;
    names.leave = quitProgram;
    names.inFile = Marker.toLatin1();
    // My List has no row click that replaces it and no Open.
    names.ways = pageWays({});
    rows.push_back(names);

    Editor dice;
    dice.name = "DiceRollerField";
    // A roll of the three dice shown, then another number of dice typed.
    dice.type = [](UnsavedWorkTest &t) {
        t.showPage(Main::PageDiceRoller);
        ASSERT_FALSE(t.HasFatalFailure());
        UnsavedWorkTest::click(t.onMain(QStringLiteral("DiceRollButton0")));
        QTest::mouseClick(t.onMain(QStringLiteral("DiceStatic0")), Qt::LeftButton, {}, QPoint(4, 4));
        auto *number = t.onMain<EditField>(QStringLiteral("DiceEdit0"));
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("7"));
    };
    dice.kept = [](UnsavedWorkTest &t) {
        return t.window()->diceOutputRows().contains(QStringLiteral("3d6 Rolled")) &&
               (t.onMain<EditField>(QStringLiteral("DiceEdit0"))->text() == QLatin1String("7") ||
                t.onMain(QStringLiteral("DiceStatic0"))->property("text").toString() == QLatin1String("7"));
    };
    dice.save = menuSave;
    dice.leave = quitProgram;
    dice.inFile = "3d6 Rolled";
    // A click on a quick roll loads its preset into the fields by design,
    // and the roller has no Open.
    dice.ways = pageWays({});
    rows.push_back(dice);
    return rows;
}

std::vector<Cell> cells()
{
    static const std::vector<Editor> all = editors();
    std::vector<Cell> table;
    for (const Editor &editor : all) {
        table.push_back({&editor, Way::MenuSave, {}});
        for (const auto &[way, act] : editor.ways)
            table.push_back({&editor, way, act});
        table.push_back({&editor, Way::FailedSaveThenCancel, {}});
    }
    return table;
}

// Failure messages name the cell, not its bytes.
void PrintTo(const Cell &cell, std::ostream *out)
{
    *out << cell.editor->name << " / " << wayName(cell.way);
}

class EveryWayOut : public UnsavedWorkTest, public testing::WithParamInterface<Cell>
{
};

TEST_P(EveryWayOut, KeepsWhatWasTyped)
{
    const Editor &editor = *GetParam().editor;
    const Way way = GetParam().way;
    const QString target = savesPath(editor.ownFile.isEmpty() ? QStringLiteral("Saved Work.txt") : editor.ownFile);
    editor.type(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(editor.kept(*this)) << "the editor does not show what was typed";

    switch (way) {
    case Way::MenuSave:
        editor.answerSave(*this, target);
        editor.save(*this);
        ASSERT_TRUE(contents(target).has_value()) << "nothing was written";
        EXPECT_TRUE(contents(target)->contains(editor.inFile)) << contents(target)->constData();
        return;
    case Way::FailedSaveThenCancel: {
        const QByteArray before = contents(target).value_or("The previous file.\n");
        writeRaw(target, before);
        editor.answerSave(*this, target);
        scripted().acceptMessageBox();
        {
            test::ReadOnlyFolder readOnly(QFileInfo(target).absolutePath());
            ASSERT_TRUE(readOnly.effective()) << qPrintable(readOnly.how());
            editor.save(*this);
        }
        EXPECT_EQ(messageBoxes().size(), 1) << "the failure was not reported";
        EXPECT_EQ(contents(target), before);
        scripted().clickButton(Prompts::Button::Cancel);
        editor.leave(*this);
        EXPECT_TRUE(saveQuestionAsked()) << "leaving after the failed save asked nothing";
        break;
    }
    default: {
        const bool asks = std::find(editor.unasked.begin(), editor.unasked.end(), way) == editor.unasked.end();
        if (asks)
            scripted().clickButton(Prompts::Button::Cancel);
        GetParam().act(*this);
        ASSERT_FALSE(HasFatalFailure());
        if (asks) {
            EXPECT_FALSE(dialogMessages().isEmpty()) << "nothing was asked";
        }
        break;
    }
    }
    EXPECT_EQ(scripted().pendingAnswers(), 0);
    EXPECT_FALSE(main->quitRequested());
    EXPECT_TRUE(editor.kept(*this)) << "what was typed is gone";
}

INSTANTIATE_TEST_SUITE_P(Table, EveryWayOut, testing::ValuesIn(cells()), [](const testing::TestParamInfo<Cell> &info) {
    return std::string(info.param.editor->name) + "_" + wayName(info.param.way);
});
} // namespace
