// Nothing a user typed is lost: every way out of unsaved work asks first,
// a save that fails keeps the work, a save from the menu takes the field
// being typed in, and only a real change of the text counts as a change
// (but in the memo and the idea sheet, which every key pressed marks).
// The table of every editor and every way out is EveryWayOutTest.cpp.

#include "ReadOnlyFolder.h"
#include "UnsavedWorkFixture.h"

#include "core/FileKindTable.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/DiceLoadList.h"
#include "phase/TrackerRow.h"
#include "widgets/PictureButton.h"

#include <QApplication>
#include <QClipboard>

#include <functional>
#include <optional>

using namespace brevicor;
using test::attacksList;
using test::contents;
using test::heroesList;
using test::Marker;
using test::PanelCase;
using test::panelCases;
using test::SaveButtons;
using test::UnsavedWorkTest;
using test::writeRaw;

namespace {

// --- A save from the menu takes the field being typed in.

TEST_F(UnsavedWorkTest, ASaveFromTheMenuOrTheQuitTakesTheTrackerNotesBeingTyped)
{
    // Each way runs on a fresh tracker and writes its own file, so "FileSave" writes "Combat
    // FileSave.txt" and "FileQuit" writes "Combat FileQuit.txt", and the two results cannot mix.
    for (const char *way : {"FileSave", "FileQuit"}) {
        SCOPED_TRACE(way);
        const QString target = savesPath(QStringLiteral("Combat %1.txt").arg(QLatin1String(way)));
        trackerWithCharacters();
        SelectAllField *notes = trackerNotes();
        // The notes keep focus through the menu choice, so the save must read text the field still
        // holds rather than rely on the field losing focus first.
        notes->setFocus(Qt::MouseFocusReason);
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral(" Bleeding badly"));
        // Had focus moved away, leaving the field could have stored the text, and the test would
        // no longer show that the menu takes text still being typed.
        ASSERT_TRUE(notes->hasFocus());

        // Only the quit asks the save question before saving, so only it needs an answer queued
        // ahead of the path the save-file dialog then receives.
        if (QLatin1String(way) == QLatin1String("FileQuit"))
            scripted().clickButton(Prompts::Button::Action);
        scripted().choosePath(target);
        ASSERT_TRUE(choose(way));
        // contents() gives no value when the file was never written; the value is checked first so
        // the lines below read a real file.
        ASSERT_TRUE(contents(target).has_value());
        EXPECT_TRUE(contents(target)->contains("Bleeding badly")) << contents(target)->constData();
        // A save that took the typed notes also clears the combat's changed flag, so the quit is
        // not asked about again.
        EXPECT_FALSE(main->Files.Changed(FileKindCombatSave));
    }
}

// The first row's Stun is 20:20 before typing (see the next test); the 17 typed into the open
// editor becomes its part after the colon, giving 20:17.
TEST_F(UnsavedWorkTest, ASaveFromTheMenuTakesTheOpenStatField)
{
    const QString target = savesPath(QStringLiteral("Combat.txt"));
    trackerWithCharacters();
    // Clicking the static field opens its edit field over it, which is why the edit field is
    // checked for visibility before typing.
    QTest::mouseClick(onMain(QStringLiteral("PTStaticField3")), Qt::LeftButton);
    auto *stun = onMain<EditField>(QStringLiteral("PTEditField3"));
    ASSERT_TRUE(stun->isVisible());
    QTest::keyClicks(stun, QStringLiteral("17"));

    scripted().choosePath(target);
    ASSERT_TRUE(choose("FileSave"));
    // The save pushes the editor's text into the model and the file even though the editor was
    // never closed.
    EXPECT_EQ(trackerCell(0, TrackerRow::Stun), QStringLiteral("20:17"));
    EXPECT_TRUE(contents(target)->contains("20:17"));
}

TEST_F(UnsavedWorkTest, AStatOrNotesLeftAsTheyWereLeaveTheSavedCombatUnchanged)
{
    savedTrackerWithCharacters();
    // An ASSERT inside a helper only returns from the helper, so the test checks for a fatal
    // failure before going on.
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(onMain(QStringLiteral("PTStaticField3")), Qt::LeftButton);
    auto *stun = onMain<EditField>(QStringLiteral("PTEditField3"));
    ASSERT_TRUE(stun->isVisible());
    // Return closes the editor with the text it opened with, which is no change of the stat.
    QTest::keyClick(stun, Qt::Key_Return);
    trackerNotes()->setFocus(Qt::MouseFocusReason);
    // Moving focus to the notes and committing stores the notes as they stand; text equal to the
    // saved text must not count as a change.
    main->phaseTrackerPage()->commitEditing();
    EXPECT_EQ(trackerCell(0, TrackerRow::Stun), QStringLiteral("20:20"));
    EXPECT_FALSE(main->Files.Changed(FileKindCombatSave));
}

// Loading the combat that was just saved must ask no question, because nothing about it differs
// from the file.
TEST_F(UnsavedWorkTest, ACombatJustLoadedIsNotOfferedForSaving)
{
    savedTrackerWithCharacters();
    ASSERT_FALSE(HasFatalFailure());
    const QString record = savesPath(QStringLiteral("Combat Before Typing.txt"));
    // Two loads in a row show that the first load leaves the combat marked unchanged, so the
    // second load does not ask about it either.
    for (int load = 0; load < 2; ++load) {
        scripted().choosePath(record);
        ASSERT_TRUE(choose("FileOpenCombat"));
    }
    // Both queued paths were taken, so each load did reach its file dialog.
    EXPECT_EQ(scripted().pendingAnswers(), 0);
    EXPECT_EQ(dialogMessages(), QStringList()) << "a load asked about the combat just loaded";
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_EQ(dialogMessages(), QStringList());
    // With nothing unsaved, the quit goes through without any question.
    EXPECT_TRUE(main->quitRequested());
}

// --- Leaving an entry that differs from its stored row asks.

TEST_F(UnsavedWorkTest, ANewCharacterIsOfferedBeforeTheFirstRowIsClicked)
{
    const QString target = savesPath(QStringLiteral("Heroes.txt"));
    writeRaw(target, heroesList);
    // openPTPanel leaves "Dart" in the name field as an entry not yet stored.
    openPTPanel(target); // "Dart" typed as a new entry
    ASSERT_FALSE(HasFatalFailure());

    // The Action answer to the switch question stores Dart before row 0 is shown.
    scripted().clickButton(Prompts::Button::Action);
    clickRow(ptPanel()->PTControlList, 0);
    EXPECT_EQ(dialogMessages(), QStringList{PTControlPanel::SwitchQuestion});
    // The tab on each side shows that Dart was written as a whole field of a row, not as part of
    // another name.
    EXPECT_TRUE(contents(target)->contains("\tDart\t"));
}

TEST_F(UnsavedWorkTest, ARenamedPresetIsOfferedBeforeItsOwnRowIsClickedAgain)
{
    const QString target = savesPath(QStringLiteral("Attacks.txt"));
    writeRaw(target, attacksList);
    openDicePanel(target);
    ASSERT_FALSE(HasFatalFailure());
    // Dropping the typed Kick lets row 0, Punch, load without keeping anything.
    scripted().clickButton(Prompts::Button::Alternate); // "Kick" not kept
    clickRow(dicePanel()->DiceControlList, 0);
    ASSERT_EQ(dicePanel()->DiceControlName->text(), QStringLiteral("Punch"));
    // Renaming the stored Punch to Jab makes the loaded entry differ from its own row.
    typeInto(dicePanel()->DiceControlName, QStringLiteral("Jab"));

    scripted().clickButton(Prompts::Button::Action);
    clickRow(dicePanel()->DiceControlList, 0);
    // One question was asked for Kick and another for Jab; a click on the row already shown still
    // asks.
    EXPECT_EQ(dialogMessages().size(), 2);
    EXPECT_TRUE(contents(target)->contains("\tJab\t"));
}

// --- A save that could not be written leaves the entry unsaved.

class PanelWriteTest : public UnsavedWorkTest, public testing::WithParamInterface<PanelCase>
{
protected:
    // Each test writes the case's list into one shared file, then calls the case's open member
    // through its pointer on this fixture.
    void openOn(const QByteArray &list)
    {
        // The path stays in target so the tests can compare the file with the list afterwards.
        target = savesPath(QStringLiteral("Panel List.txt"));
        writeRaw(target, list);
        (this->*GetParam().open)(target);
    }
    // Closing asks, and Cancel keeps the panel with its entry.
    void expectCloseAsks()
    {
        ControlPanelWindow *panel = GetParam().panel();
        // The count taken before the click lets the check below see exactly one new request.
        const qsizetype before = scripted().requests().size();
        scripted().clickButton(Prompts::Button::Cancel);
        click(button(panel, GetParam().closeButton));
        ASSERT_EQ(scripted().requests().size(), before + 1) << "closing asked nothing";
        EXPECT_EQ(scripted().requests().constLast().buttons, SaveButtons);
        // After Cancel the same panel object must still exist; a closed and reopened panel would
        // be a different pointer.
        EXPECT_EQ(GetParam().panel(), panel);
    }
    QString target;
};

// The Action answer saves on the switch, and the queued message-box answer covers the error shown
// when the write fails.
TEST_P(PanelWriteTest, ASwitchSaveThatCannotBeWrittenKeepsTheEntry)
{
    openOn(GetParam().list);
    ASSERT_FALSE(HasFatalFailure());
    const QString dir = QFileInfo(target).absolutePath();
    scripted().clickButton(Prompts::Button::Action).acceptMessageBox();
    {
        // The folder is read-only only inside this block; leaving the block restores it, so the
        // reads below and later tests can use it.
        test::ReadOnlyFolder readOnly(dir);
        // Some setups cannot make a folder read-only, and how() says which way was tried, so the
        // test stops rather than pass without a failed write.
        ASSERT_TRUE(readOnly.effective()) << qPrintable(readOnly.how());
        clickRow(GetParam().rows(), 1);
    }
    // Exactly one error box: the failed write was reported once.
    EXPECT_EQ(messageBoxes().size(), 1);
    // The file still holds the list byte for byte, so a failed save wrote no part of it.
    EXPECT_EQ(contents(target), GetParam().list);
    EXPECT_TRUE(GetParam().panel()->entryUnsaved());
    // The entry stays on screen with its typed name instead of being replaced by row 1.
    EXPECT_EQ(GetParam().entryName(), GetParam().typed);
    expectCloseAsks();
}

TEST_P(PanelWriteTest, AMoveThatCannotBeWrittenLeavesThePanelAsking)
{
    openOn(GetParam().list);
    ASSERT_FALSE(HasFatalFailure());
    // Dropping the typed entry and loading row 0 gives a stored entry with nothing unsaved, so
    // only the move below can mark it.
    scripted().clickButton(Prompts::Button::Alternate); // the typed entry not kept
    clickRow(GetParam().rows(), 0);
    ASSERT_FALSE(GetParam().panel()->entryUnsaved());

    scripted().acceptMessageBox();
    {
        test::ReadOnlyFolder readOnly(QFileInfo(target).absolutePath());
        ASSERT_TRUE(readOnly.effective()) << qPrintable(readOnly.how());
        // The arrow-down control moves the entry one row down and writes the new order, which
        // fails in the read-only folder.
        click(named(GetParam().panel(), GetParam().arrowDown));
    }
    EXPECT_EQ(messageBoxes().size(), 1);
    EXPECT_EQ(contents(target), GetParam().list);
    // A move that could not be written must leave the panel unsaved, so the close below still
    // asks.
    EXPECT_TRUE(GetParam().panel()->entryUnsaved()) << "the new order is marked saved";
    expectCloseAsks();
}

// Each instance is named after its case, for example
// BothPanels/PanelWriteTest.ASwitchSaveThatCannotBeWrittenKeepsTheEntry/PhaseTrackerPanel.
INSTANTIATE_TEST_SUITE_P(BothPanels, PanelWriteTest, testing::ValuesIn(panelCases()),
                         [](const testing::TestParamInfo<PanelCase> &info) { return std::string(info.param.name); });

// --- A change made without a key is a change of the entry.

TEST_F(UnsavedWorkTest, AStatCutFromThePanelsEditorsMarksTheEntryChanged)
{
    const QString heroes = savesPath(QStringLiteral("Heroes.txt"));
    writeRaw(heroes, heroesList);
    openPTPanel(heroes);
    ASSERT_FALSE(HasFatalFailure());
    // Dropping the typed entry and loading row 1 starts the check from an entry with nothing
    // unsaved.
    scripted().clickButton(Prompts::Button::Alternate);
    clickRow(ptPanel()->PTControlList, 1);
    ASSERT_FALSE(ptPanel()->entryUnsaved());
    SelectAllField *dex = ptPanel()->PTControlEdit[PTControlPanel::DexField];
    dex->selectAll();
    // cut() is called directly, as the context menu would, so no key press reaches the field.
    dex->cut(); // the field's context menu
    EXPECT_TRUE(ptPanel()->entryUnsaved());
    // The PT panel is removed before the dice panel opens, so its state plays no part in the
    // second half.
    delete ptPanel();

    const QString attacks = savesPath(QStringLiteral("Attacks.txt"));
    writeRaw(attacks, attacksList);
    openDicePanel(attacks);
    ASSERT_FALSE(HasFatalFailure());
    scripted().clickButton(Prompts::Button::Alternate);
    clickRow(dicePanel()->DiceControlList, 0);
    ASSERT_FALSE(dicePanel()->entryUnsaved());
    EditField *dice = dicePanel()->DiceControlEdit[1];
    dice->selectAll();
    // del() removes the selection without a key, as the context menu would.
    dice->del(); // the field's context menu
    EXPECT_TRUE(dicePanel()->entryUnsaved());
}

// --- The quit asks the panels' and the importer's questions first.

TEST_F(UnsavedWorkTest, TheQuitAsksAboutAnUnsavedPanelEntryAndCancelStaysInTheProgram)
{
    // One pass per panel case; each writes its list to a file named after the case, such as
    // "PhaseTrackerPanel".
    for (const PanelCase &row : panelCases()) {
        SCOPED_TRACE(row.name);
        const QString target = savesPath(QString::fromLatin1(row.name));
        writeRaw(target, row.list);
        (this->*row.open)(target);
        ASSERT_FALSE(HasFatalFailure());
        const qsizetype before = scripted().requests().size();
        scripted().clickButton(Prompts::Button::Cancel);
        // The menu choice goes through the main window, so that window is brought to the front
        // first.
        ASSERT_TRUE(test::bringToFront(main));
        ASSERT_TRUE(choose("FileQuit"));
        // Exactly one question, the panel's, was asked before Cancel ended the quit.
        ASSERT_EQ(scripted().requests().size(), before + 1);
        EXPECT_EQ(scripted().requests().constLast().buttons, SaveButtons);
        EXPECT_FALSE(main->quitRequested());
        ASSERT_NE(row.panel(), nullptr);
        EXPECT_EQ(row.entryName(), row.typed);
        // Both panels are removed so the next case starts with neither open.
        delete PTControlPanel::existing();
        delete DiceControlPanel::existing();
    }
}

// --- The importer: a header is a change, and the close box asks.

TEST_F(UnsavedWorkTest, AHeaderMarksTheImportListChangedAndTheCloseBoxAsks)
{
    openEmptyImporter();
    ASSERT_FALSE(HasFatalFailure());
    // An empty list counts as saved, so only the header added below can mark it.
    ASSERT_FALSE(importer()->isUnsaved(ImportRules::List::PhaseTracker));
    // The Action answer queued inside the helper lets the header dialog open without a file.
    addImportHeader(QStringLiteral("Villains"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(importer()->isUnsaved(ImportRules::List::PhaseTracker));

    ImportWindow *window = importer();
    scripted().clickButton(Prompts::Button::Cancel);
    window->close();
    // The question asked is the importer's own save-changes question, answered here with Cancel.
    EXPECT_EQ(scripted().requests().constLast().message, ImportRules::saveChangesQuestion().message);
    // Cancel keeps the same window, and its list keeps the header.
    ASSERT_EQ(importer(), window);
    EXPECT_TRUE(importListHas("PTList", QStringLiteral("Villains")));

    scripted().clickButton(Prompts::Button::Alternate);
    window->close();
    // Pending deferred deletions are run, so importer() is read after any deletion the close
    // queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(importer(), nullptr);
}

// A row of questions cancelled midway leaves everything as before the first.
TEST_F(UnsavedWorkTest, ACloseCancelledAtTheSecondListLeavesTheFirstListUnsaved)
{
    using List = ImportRules::List;
    // The same answers are tried once through the close box and once through the quit.
    for (const bool byQuit : {false, true}) {
        SCOPED_TRACE(byQuit ? "the quit" : "the close box");
        openImporter(ImportWindow::TabPhaseTracker, "PTButton0");
        openImporter(ImportWindow::TabDiceRoller, "DRButton0");
        ASSERT_FALSE(HasFatalFailure());
        ImportWindow *window = importer();
        // Both lists hold a loaded entry and both count as unsaved.
        ASSERT_TRUE(window->isUnsaved(List::PhaseTracker) && window->isUnsaved(List::DiceRoller));

        // "Don't Save" for the Phase Tracker list, Cancel for the Dice Roller list.
        scripted().clickButton(Prompts::Button::Alternate).clickButton(Prompts::Button::Cancel);
        if (byQuit) {
            ASSERT_TRUE(test::bringToFront(main));
            ASSERT_TRUE(choose("FileQuit"));
        } else {
            window->close();
        }
        EXPECT_FALSE(main->quitRequested());
        // Cancel at the second question leaves the window, and the "Don't Save" already given to
        // the first list discards nothing.
        ASSERT_EQ(importer(), window);
        EXPECT_TRUE(window->isUnsaved(List::PhaseTracker));
        EXPECT_TRUE(window->isUnsaved(List::DiceRoller));
        // Ajax, loaded into the Phase Tracker list, is still there.
        EXPECT_TRUE(importListHas("PTList", QStringLiteral("Ajax")));

        // The next close asks about both lists again.
        const qsizetype asked = dialogMessages().size();
        scripted().clickButton(Prompts::Button::Alternate).clickButton(Prompts::Button::Alternate);
        window->close();
        // Both lists are asked about again, with the same question, since neither answer from
        // before was kept.
        EXPECT_EQ(dialogMessages().mid(asked),
                  QStringList(2, ImportRules::saveChangesQuestion().message));
        // The posted deletion is run so the window's disappearance can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(importer(), nullptr);
    }
}

TEST_F(UnsavedWorkTest, AQuitCancelledAtTheImporterKeepsThePanelAnsweredBefore)
{
    const QString heroes = savesPath(QStringLiteral("Heroes.txt"));
    writeRaw(heroes, heroesList);
    openPTPanel(heroes);
    openImporter(ImportWindow::TabPhaseTracker, "PTButton0");
    ASSERT_FALSE(HasFatalFailure());
    PTControlPanel *panel = ptPanel();
    // openPTPanel left Dart typed, so the panel has an unsaved entry before the quit.
    ASSERT_TRUE(panel->entryUnsaved());

    // "Don't Save" for the panel's entry, Cancel for the import list.
    scripted().clickButton(Prompts::Button::Alternate).clickButton(Prompts::Button::Cancel);
    ASSERT_TRUE(test::bringToFront(main));
    ASSERT_TRUE(choose("FileQuit"));
    // Deferred deletions are run before the checks, so a panel the quit had queued for deletion
    // would be gone by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(main->quitRequested());
    ASSERT_EQ(ptPanel(), panel);
    // The panel asked first and got "Don't Save", yet stays open and keeps its entry.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->PTControlName->text(), QStringLiteral("Dart"));
    EXPECT_TRUE(panel->entryUnsaved());
    // Nothing was written to the panel's file.
    EXPECT_EQ(contents(heroes), heroesList);
    ASSERT_NE(importer(), nullptr);
    EXPECT_TRUE(importer()->isUnsaved(ImportRules::List::PhaseTracker));
}

TEST_F(UnsavedWorkTest, ClosingTheImporterTakesTheCellBeingEditedFirst)
{
    const QString target = savesPath(QStringLiteral("Imported.txt"));
    openImporter(ImportWindow::TabPhaseTracker, "PTButton0");
    ASSERT_FALSE(HasFatalFailure());
    scripted().choosePath(target);
    // PTButton2 saves the list to the queued path, so the list counts as saved before the cell is
    // edited.
    click(button(importer(), QStringLiteral("PTButton2")));
    ASSERT_FALSE(importer()->isUnsaved(ImportRules::List::PhaseTracker));

    auto *list = named<ListBox>(importer(), QStringLiteral("PTList"));
    // Opening an editor on row 0, column 1 moves focus to it, which is how the editor is found
    // below.
    list->editCell(0, 1);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral(" the Bold"));

    // The close asks, the Action answer saves, and the path answers the file dialog.
    scripted().clickButton(Prompts::Button::Action).choosePath(target);
    importer()->close();
    // The cell held Ajax; the text typed after End makes "Ajax the Bold", which reaches the file
    // only if the close stored the open editor first.
    EXPECT_TRUE(contents(target)->contains("Ajax the Bold")) << contents(target)->constData();
}

// --- Every key pressed in the memo or the idea sheet marks it changed, and
// is handled as usual; a modifier key pressed alone is no key of its own.

struct KeyCase
{
    // The case name appears in the trace of any failure.
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // When set, the whole text is selected before the key, so Ctrl+C has something to copy.
    bool selectedFirst; // the whole text selected before the key
    // Whether the key must set the editor's changed flag; a modifier pressed alone must not.
    bool marks;
    // What the key did to the field, as the user sees it.
    std::function<bool(const SelectAllField *)> handled;
};

// The text is 25 characters: "Saved text" fills 0 to 9, the newline sits at 10, and the second
// line starts at 11.
TEST_F(UnsavedWorkTest, EveryKeyPressedInTheMemoOrTheIdeaSheetMarksItAndIsHandledAsUsual)
{
    const QString text = QStringLiteral("Saved text\nover two lines");
    // A field passes when the cursor sits at the given position with nothing selected.
    const auto cursorAt = [](int position) {
        return [position](const SelectAllField *field) {
            return field->selectionStart() == position && field->selectionLength() == 0;
        };
    };
    // A field passes when the selection runs from 0 over all 25 characters.
    const auto allSelected = [text](const SelectAllField *field) {
        return field->selectionStart() == 0 && field->selectionLength() == text.size();
    };
    // From the start, Right moves to 1, Down to 11 (start of line two), and Ctrl+End to 25. Tab
    // must move focus away rather than insert a tab, since the text is checked as unchanged.
    const KeyCase keys[] = {
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false, false, cursorAt(0)},
        {"Control alone", Qt::Key_Control, Qt::ControlModifier, false, false, cursorAt(0)},
        {"Right", Qt::Key_Right, Qt::NoModifier, false, true, cursorAt(1)},
        {"Down", Qt::Key_Down, Qt::NoModifier, false, true, cursorAt(11)},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, false, true, cursorAt(int(text.size()))},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false, true, allSelected},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, true, true,
         [text](const SelectAllField *) { return QApplication::clipboard()->text() == text; }},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, false, true, [](const SelectAllField *field) { return !field->hasFocus(); }},
    };
    // Each editor comes with the page that shows it and the file kind whose flag it sets.
    const struct
    {
        const char *field;
        int page;
        FileKind kind;
    } editors[] = {{"GMDisplay", Main::PageGameManager, FileKindGameNotes},
                   {"IdeaOutput", Main::PageInspiration, FileKindIdeas}};
    for (const auto &editor : editors) {
        showPage(editor.page);
        auto *field = onMain<SelectAllField>(QString::fromLatin1(editor.field));
        field->setText(text);
        // A reference to the flag, so it can be reset before each key and read after it.
        bool &changed = main->Files.Changed(editor.kind);
        for (const KeyCase &key : keys) {
            SCOPED_TRACE(std::string(editor.field) + " " + key.name);
            // Clearing the clipboard first means the Ctrl+C case can pass only if the copy really
            // happened.
            QApplication::clipboard()->clear();
            field->setFocus(Qt::MouseFocusReason);
            // Focus is set again for each key because Tab moved it away, and it is waited for, up
            // to 1000 ms, because it may take event processing to arrive.
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
            // Each key starts with the cursor at 0, the position the expected cursor numbers count
            // from.
            field->setSelectionStart(0);
            if (key.selectedFirst)
                field->setSelectionLength(int(text.size()));
            changed = false;
            QTest::keyClick(field, key.key, key.modifiers);
            EXPECT_EQ(changed, key.marks);
            EXPECT_TRUE(key.handled(field));
            // No key in the table changes the text itself.
            EXPECT_EQ(field->text(), text);
        }
        SCOPED_TRACE(editor.field);
        field->setFocus(Qt::MouseFocusReason);
        // The "!" goes after the last character, so undo has one typed change to take back.
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("!"));
        changed = false;
        field->undo();
        // undo() is called directly, with no key, and must still mark the editor changed.
        EXPECT_TRUE(changed) << "undo from the menu, without a key";
        EXPECT_EQ(field->text(), text);
    }
}

// --- With warnings off, nothing is asked and nothing is given up.

// The memo a note replaced unasked stays marked changed: once warnings are
// back on the quit offers it, proposing the note it now shows; while they
// are off the quit asks nothing.
TEST_F(UnsavedWorkTest, AMemoReplacedWhileWarningsWereOffIsOfferedOnceTheyAreOn)
{
    // With warnings off, the typed marker is dropped without a question when the note replaces the
    // memo.
    globalModule().prefWarnIfChangesMade = false;
    showPage(Main::PageGameManager);
    auto *memo = onMain<SelectAllField>(QStringLiteral("GMDisplay"));
    memo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(memo, Marker);
    clickWelcomeNote();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(memo->text().contains(Marker)) << "the note did not replace the memo";
    const QString note = memo->text();
    // The memo was replaced unasked, yet the flag from the typing stays set.
    EXPECT_TRUE(main->Files.Changed(FileKindGameNotes));

    globalModule().prefWarnIfChangesMade = true;
    // The quit asks, Action answers it, and the save-file dialog is then cancelled, which must
    // stop the quit.
    scripted().clickButton(Prompts::Button::Action).cancelFileDialog();
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_EQ(dialogMessages(), QStringList{QStringLiteral("Do you want to save changes in Game Manager?")});
    const Prompts::Request &dialog = scripted().requests().constLast();
    EXPECT_EQ(dialog.kind, Prompts::Kind::SaveFile);
    // The save-file dialog proposes the name of the note the memo now shows.
    EXPECT_EQ(dialog.name, QStringLiteral("Welcome.txt"));
    EXPECT_FALSE(main->quitRequested());
    // The cancelled save leaves the memo as it was.
    EXPECT_EQ(memo->text(), note);

    globalModule().prefWarnIfChangesMade = false;
    ASSERT_TRUE(choose("FileQuit"));
    // With warnings off again, the quit asks nothing more and goes through, although the flag is
    // still set.
    EXPECT_EQ(dialogMessages().size(), 1) << "asked with warnings off";
    EXPECT_TRUE(main->quitRequested());
}

// Notes an idea replaced unasked stay marked changed too: placing an idea
// clears no flag, so once warnings are back on the quit offers the sheet.
TEST_F(UnsavedWorkTest, IdeaNotesReplacedWhileWarningsWereOffAreOfferedOnceTheyAreOn)
{
    globalModule().prefWarnIfChangesMade = false;
    // The check is turned on before the idea is placed.
    main->InspirationCheck = true;
    showPage(Main::PageInspiration);
    auto *sheet = onMain<SelectAllField>(QStringLiteral("IdeaOutput"));
    sheet->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(sheet, Marker);
    // The roll puts an idea into the sheet over the typed marker.
    ASSERT_TRUE(choose("ControlsRoll"));
    ASSERT_FALSE(sheet->text().contains(Marker)) << "no idea replaced the notes";
    EXPECT_TRUE(main->Files.Changed(FileKindIdeas));
    // With warnings off, neither the typing nor the roll asked anything.
    EXPECT_TRUE(scripted().requests().isEmpty()) << "asked with warnings off";

    globalModule().prefWarnIfChangesMade = true;
    scripted().clickButton(Prompts::Button::Cancel);
    ASSERT_TRUE(choose("FileQuit"));
    // Once warnings are on again, the quit asks about the sheet; the queued Cancel keeps the
    // program running.
    EXPECT_EQ(dialogMessages(), QStringList{QStringLiteral("Do you want to save changes in Inspiration Text?")});
    EXPECT_FALSE(main->quitRequested());
}

} // namespace
