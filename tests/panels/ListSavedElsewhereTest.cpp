// A control panel beside another writer of its list file: the importer, or a
// writer the panel hears nothing from. Whatever either then writes (Save,
// Delete, an arrow move) keeps what the other one saved, and a panel's
// editor follows its row.

#include "ListSavedElsewhereFixture.h"

#include "panels/ControlPanelQuestions.h"

#include <QPointer>

namespace {

enum class Writer {
    ImporterAfterPanel,  // the panel open first, then the importer opens the list and saves
    ImporterBeforePanel, // the importer opens the list, then the panel, then the importer saves
    Unseen,              // another program appends to the file
};
enum class Change { Save, Delete, MoveUp };

struct Case
{
    const PanelKind *kind;
    Writer writer;
    Change change;
};

using EveryWriterAndChange = CasesOfKind<Case>;

TEST_P(EveryWriterAndChange, ThePanelsRewriteKeepsTheEntrySavedElsewhere)
{
    const Case c = GetParam();
    if (c.writer == Writer::ImporterBeforePanel)
        importerOpensTheList();
    openPanel();
    const QStringList before = shownNames();
    if (c.writer == Writer::ImporterAfterPanel)
        importerOpensTheList();
    if (c.writer == Writer::Unseen) {
        test::writeRaw(path, test::contents(path) + kind->unseenLine);
    } else {
        importerAddsZephyrAndSaves();
        // The panel shows at once what was saved into its file.
        EXPECT_EQ(shownNames(), before + QStringList{QStringLiteral("Zephyr")});
    }
    ASSERT_TRUE(test::bringToFront(panel));

    const int row = 2;
    clickRow(row);
    // Only the writer the panel did not hear from is told of; Delete's
    // question comes after that notice.
    if (c.writer == Writer::Unseen)
        scripted().clickButton(Button::Action);
    if (c.change == Change::Delete)
        scripted().clickButton(Button::Action);
    QStringList expected = before;
    switch (c.change) {
    case Change::Save:
        setValueField(QStringLiteral("7"));
        press(PTControlPanel::SaveButton);
        break;
    case Change::Delete:
        press(PTControlPanel::DeleteButton);
        expected.removeAt(row);
        break;
    case Change::MoveUp: {
        pressUp();
        expected.swapItemsAt(row, row - 1);
        break;
    }
    }
    expected.append(QStringLiteral("Zephyr"));

    EXPECT_EQ(fileNames(), expected);
    EXPECT_EQ(shownNames(), expected);
    if (c.change == Change::Save) {
        EXPECT_EQ(fileLines().at(row).value(kind->column), QStringLiteral("7"));
    }
    if (c.change == Change::Delete) {
        EXPECT_EQ(scripted().requests().last().message, ControlPanelQuestions::deleteQuestion(before.at(row)).message);
    }
    if (c.writer == Writer::Unseen) {
        // The panel speaks, over itself.
        ASSERT_EQ(notices().size(), 1);
        const Prompts::Request told = notices().first();
        EXPECT_EQ(told.message, noticeMessage("Another program", kind->window));
        EXPECT_EQ(told.explanation,
                  QStringLiteral("The list now holds every change another program saved and every change made in %1.")
                      .arg(kind->window));
        EXPECT_EQ(told.icon, Prompts::Icon::Caution);
        EXPECT_EQ(told.owner, panel);
    }
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
}

// The importer's save comes while the panel holds work of its own: a
// new entry in the editor and an include tick not yet written.
TEST_F(ListSavedElsewhereTest, TheUnsavedEntryAndTicksOfThePanelStayWhenTheImporterSaves)
{
    openPanel();
    const qsizetype rowsRead = list()->rowCount();
    auto *pt = PTControlPanel::existing();
    // A click on Brightwing's box unticks it and loads the row.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(1, 0).center());
    pt->PTControlName->setFocus(Qt::MouseFocusReason);
    pt->PTControlName->selectAll();
    QTest::keyClicks(pt->PTControlName, QStringLiteral("Nova"));
    ASSERT_TRUE(pt->entryUnsaved());

    importerOpensTheList();
    importerAddsZephyrAndSaves();
    EXPECT_TRUE(pt->entryUnsaved());
    EXPECT_EQ(pt->PTControlName->text(), QStringLiteral("Nova"));
    EXPECT_FALSE(list()->cellCheck(1, 0));
    EXPECT_EQ(shownNames().last(), QStringLiteral("Zephyr"));

    ASSERT_TRUE(test::bringToFront(panel));
    press(PTControlPanel::SaveButton);
    const QList<QStringList> lines = fileLines();
    ASSERT_EQ(lines.size(), rowsRead + 2);
    EXPECT_EQ(lines.at(1).mid(0, 2), (QStringList{"false", "Brightwing"}));
    EXPECT_EQ(lines.at(2).mid(0, 2), (QStringList{"true", "Nova"}));
    EXPECT_EQ(lines.last().value(1), QStringLiteral("Zephyr"));
}

// The switch question's Save reads the list again: the row clicked is then
// found by its name.
TEST_F(ListSavedElsewhereTest, ARowClickAfterSavingIntoAListReadAgainLoadsTheRowClicked)
{
    openPanel();
    auto *pt = PTControlPanel::existing();
    const QStringList before = shownNames();
    pt->PTControlName->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(pt->PTControlName, QStringLiteral("Nova"));
    ASSERT_TRUE(pt->entryUnsaved());
    // Above the row to be clicked.
    test::writeRaw(path, kind->unseenLine + test::contents(path));

    scripted().clickButton(Button::Action).clickButton(Button::Action);
    clickRow(3);
    EXPECT_EQ(scripted().messages().mid(1),
              (QStringList{PTControlPanel::SwitchQuestion, noticeMessage("Another program", kind->window)}));
    EXPECT_EQ(fileNames(), (QStringList{"Zephyr"} + before + QStringList{"Nova"}));
    EXPECT_EQ(pt->PTControlName->text(), before.at(3));
    EXPECT_EQ(list()->selectedRow(), 4);
}

// The other way round: the panel saves an entry into the file after the
// importer read it, then the importer saves its list there.
enum class ImporterSave {
    SameFile,  // Save into the file it opened
    OtherFile, // a save-as: that file gets the importer's list as it stands
    Quit,      // both saves are the quit's: the panel's "Save", then the importer's
};

struct ImporterCase
{
    const PanelKind *kind;
    Order order;
    ImporterSave save;
};

using ImporterAfterThePanel = CasesOfKind<ImporterCase>;

TEST_P(ImporterAfterThePanel, TheImportersSaveKeepsTheEntryThePanelSaved)
{
    const ImporterCase c = GetParam();
    openInOrder(c.order);
    ASSERT_TRUE(test::bringToFront(panel));
    const QStringList sample = shownNames();

    // "Nova", a new entry below the row clicked, with that row's values.
    const int row = 2;
    clickRow(row);
    auto *name = panel->findChild<SelectAllField *>(QLatin1String(kind->prefix) + "Name");
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Nova"));
    if (c.save != ImporterSave::Quit)
        press(PTControlPanel::SaveButton);

    ASSERT_TRUE(test::bringToFront(importer));
    importerAddsZephyr();
    ASSERT_FALSE(HasFatalFailure());
    const QString other = QDir(folder->dataDir()).filePath(QStringLiteral("Other List"));
    const bool sameFile = c.save != ImporterSave::OtherFile;
    if (c.save == ImporterSave::Quit)
        scripted().clickButton(Button::Action).clickButton(Button::Action);
    scripted().choosePath(sameFile ? path : other);
    if (sameFile)
        scripted().clickButton(Button::Action);
    if (c.save == ImporterSave::Quit) {
        ASSERT_TRUE(test::bringToFront(main));
        ASSERT_TRUE(CommandsTest::choose("FileQuit"));
    } else {
        importerButton(2)->click();
    }

    QStringList withNova = sample;
    withNova.insert(row + 1, QStringLiteral("Nova"));
    const QStringList withZephyr = sample + QStringList{QStringLiteral("Zephyr")};
    EXPECT_EQ(fileNames(), sameFile ? withNova + QStringList{QStringLiteral("Zephyr")} : withNova);
    // The importer speaks, over itself, and names the panel that saved.
    const QList<Prompts::Request> told = notices();
    ASSERT_EQ(told.size(), sameFile ? 1 : 0);
    if (sameFile) {
        EXPECT_EQ(told.first().message,
                  noticeMessage(phaseTracker() ? "The Phase Tracker control panel" : "The Dice Roller control panel",
                                "the importer"));
        EXPECT_EQ(told.first().owner, importer);
    }
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    if (c.save == ImporterSave::OtherFile) {
        const QString before = path;
        path = other;
        EXPECT_EQ(fileNames(), withZephyr);
        path = before;
    }
    if (c.save != ImporterSave::Quit) {
        EXPECT_FALSE(importer->isUnsaved(phaseTracker() ? ImportRules::List::PhaseTracker
                                                        : ImportRules::List::DiceRoller));
        EXPECT_EQ(shownNames(), fileNames()) << "the panel shows its file";
    }
}

std::vector<ImporterCase> everyImporterCase()
{
    std::vector<ImporterCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Order order : {Order::PanelFirst, Order::ImporterFirst})
            for (ImporterSave save : {ImporterSave::SameFile, ImporterSave::OtherFile, ImporterSave::Quit})
                cases.push_back({kind, order, save});
    return cases;
}

std::string importerCaseName(const testing::TestParamInfo<ImporterCase> &info)
{
    static const char *const saves[] = {"SameFile", "OtherFile", "Quit"};
    const ImporterCase &c = info.param;
    return std::string(c.kind->name) + "_" +
           (c.order == Order::PanelFirst ? "PanelFirst" : "ImporterFirst") + "_" + saves[int(c.save)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, ImporterAfterThePanel, testing::ValuesIn(everyImporterCase()),
                         importerCaseName);

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Writer writer : {Writer::ImporterAfterPanel, Writer::ImporterBeforePanel, Writer::Unseen})
            for (Change change : {Change::Save, Change::Delete, Change::MoveUp})
                cases.push_back({kind, writer, change});
    return cases;
}

std::string caseName(const testing::TestParamInfo<Case> &info)
{
    static const char *const writers[] = {"ImporterAfterPanel", "ImporterBeforePanel", "Unseen"};
    static const char *const changes[] = {"Save", "Delete", "MoveUp"};
    const Case &c = info.param;
    return std::string(c.kind->name) + "_" +
           writers[int(c.writer)] + "_" + changes[int(c.change)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, EveryWriterAndChange, testing::ValuesIn(everyCase()), caseName);

// The importer saves into the file it opened after a panel or another
// program changed a row there: that change stays, beside the importer's. A
// row moved there keeps its place, since the importer moved none.
enum class RowChange { Edit, Delete, MoveUp };

struct ImporterOverCase
{
    const PanelKind *kind;
    Order order;
    RowChange change;
};

using ImporterSavesOverAChange = CasesOfKind<ImporterOverCase>;

TEST_P(ImporterSavesOverAChange, TheChangeMadeElsewhereStays)
{
    const ImporterOverCase c = GetParam();
    openInOrder(c.order);
    const QStringList sample = fileNames();
    ASSERT_EQ(importerNames(), sample);

    const int row = 2;
    if (panel) {
        ASSERT_TRUE(test::bringToFront(panel));
        clickRow(row);
        if (c.change == RowChange::Edit) {
            setValueField(QStringLiteral("7"));
            press(PTControlPanel::SaveButton);
        } else if (c.change == RowChange::Delete) {
            scripted().clickButton(Button::Action);
            press(PTControlPanel::DeleteButton);
        } else {
            pressUp();
        }
    } else {
        QList<QStringList> lines = fileLines();
        if (c.change == RowChange::Edit)
            lines[row][kind->column] = QStringLiteral("7");
        else if (c.change == RowChange::Delete)
            lines.removeAt(row);
        else
            lines.swapItemsAt(row, row - 1);
        writeLines(lines);
    }

    ASSERT_TRUE(test::bringToFront(importer));
    importerAddsZephyr();
    ASSERT_FALSE(HasFatalFailure());
    scripted().choosePath(path).clickButton(Button::Action);
    importerButton(2)->click();

    QStringList expected = sample;
    if (c.change == RowChange::Delete)
        expected.removeAt(row);
    if (c.change == RowChange::MoveUp)
        expected.swapItemsAt(row, row - 1);
    expected.append(QStringLiteral("Zephyr"));
    EXPECT_EQ(fileNames(), expected);
    if (c.change == RowChange::Edit) {
        EXPECT_EQ(fileLines().at(row).value(kind->column), QStringLiteral("7"));
    }
    EXPECT_EQ(importerNames(), expected);
    const QString writer = panel ? QString::fromLatin1(kind->window) : QStringLiteral("another program");
    EXPECT_EQ(noticesShown(),
              QStringList{QStringLiteral("The list now holds every change %1 saved and every change made in the "
                                         "importer.")
                              .arg(writer)});
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    if (panel) {
        EXPECT_EQ(shownNames(), expected);
    }
}

std::vector<ImporterOverCase> everyImporterOverCase()
{
    std::vector<ImporterOverCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Order order : {Order::PanelFirst, Order::ImporterFirst, Order::OtherProgram})
            for (RowChange change : {RowChange::Edit, RowChange::Delete, RowChange::MoveUp})
                cases.push_back({kind, order, change});
    return cases;
}

std::string importerOverCaseName(const testing::TestParamInfo<ImporterOverCase> &info)
{
    static const char *const orders[] = {"PanelFirst", "ImporterFirst", "OtherProgram"};
    const ImporterOverCase &c = info.param;
    static const char *const changes[] = {"Edit", "Delete", "MoveUp"};
    return std::string(c.kind->name) + "_" + orders[int(c.order)] +
           "_" + changes[int(c.change)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, ImporterSavesOverAChange, testing::ValuesIn(everyImporterOverCase()),
                         importerOverCaseName);

// A row the panel and the importer both changed: the importer's save keeps
// its own and names the row.
TEST_F(ListSavedElsewhereTest, ARowChangedInBothWindowsKeepsTheImportersAndIsNamed)
{
    openPanel();
    importerOpensTheList();
    ASSERT_TRUE(test::bringToFront(panel));
    const QString name = shownNames().at(1);
    clickRow(1);
    setValueField(QStringLiteral("7"));
    press(PTControlPanel::SaveButton);

    ASSERT_TRUE(test::bringToFront(importer));
    importer->PTEdit[6]->setText(name);
    // "Yes" to the question whether to overwrite the row of that name.
    scripted().clickButton(Button::Action);
    importerButton(0)->click();
    scripted().choosePath(path).clickButton(Button::Action);
    importerButton(2)->click();

    const QStringList line = fileLines().at(1);
    EXPECT_EQ(line.value(1), name);
    EXPECT_EQ(line.value(2), importer->PTList->cell(1, 2));
    EXPECT_NE(line.value(2), QStringLiteral("7"));
    EXPECT_EQ(noticesShown(),
              QStringList{QStringLiteral("The list now holds the changes the Phase Tracker control panel saved and "
                                         "those made in the importer, except as follows. Changed in both, so the list "
                                         "keeps the version made in the importer, not the one the Phase Tracker "
                                         "control panel saved: '%1'.")
                              .arg(name)});
    EXPECT_EQ(shownNames(), fileNames());
}

// The panel's editor after its list was read again. Clean, it shows the
// row as saved there; with an unsaved entry it keeps the field the user
// changed and takes the rest from there. Its row deleted there, a clean
// editor empties, an unsaved one keeps the entry and the user is told.
enum class Editor { Clean, Unsaved };
enum class There {
    EditedByAnotherProgram, // read again at the panel's Save
    DeletedByTheImporter,   // read again at the importer's save
};

struct EditorCase
{
    const PanelKind *kind;
    Editor editor;
    There there;
};

using EditorFollowsItsRow = CasesOfKind<EditorCase>;

TEST_P(EditorFollowsItsRow, AfterTheListWasReadAgain)
{
    const EditorCase c = GetParam();
    const bool deleted = c.there == There::DeletedByTheImporter;
    const bool unsaved = c.editor == Editor::Unsaved;
    openPanel();
    if (deleted)
        importerOpensTheList();
    ASSERT_TRUE(test::bringToFront(panel));
    const int row = 2;
    const QString name = shownNames().at(row);
    const QStringList sampleLine = fileLines().at(row);
    clickRow(row);
    if (unsaved)
        typeInto(kind->otherField, QStringLiteral("44"));
    ASSERT_EQ(panel->entryUnsaved(), unsaved);

    if (!deleted) {
        QList<QStringList> lines = fileLines();
        lines[row][kind->column] = QStringLiteral("33");
        writeLines(lines);
        scripted().clickButton(Button::Action);
        press(PTControlPanel::SaveButton);
        EXPECT_EQ(valueField(kind->field), QStringLiteral("33"));
        EXPECT_EQ(valueField(kind->otherField), unsaved ? QStringLiteral("44") : sampleLine.value(4));
        EXPECT_EQ(fileLines().at(row).value(kind->column), QStringLiteral("33"));
        EXPECT_EQ(fileLines().at(row).value(4), unsaved ? QStringLiteral("44") : sampleLine.value(4));
        EXPECT_FALSE(panel->entryUnsaved());
        EXPECT_EQ(noticesShown(),
                  QStringList{QStringLiteral("The list now holds every change another program saved and every change "
                                             "made in %1.")
                                  .arg(kind->window)});
        return;
    }

    importerDeletesAndSaves(row, unsaved);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(shownNames().contains(name));
    EXPECT_EQ(panel->entryUnsaved(), unsaved);
    if (!unsaved) {
        EXPECT_EQ(nameField()->text(), QString());
        EXPECT_EQ(noticesShown(), QStringList());
        return;
    }
    EXPECT_EQ(nameField()->text(), name);
    EXPECT_EQ(valueField(kind->otherField), QStringLiteral("44"));
    // The panel speaks at once, over itself: the entry stays unsaved.
    expectOneNotice("The importer", kind->window, panel,
                    QStringLiteral("The list now holds the changes the importer saved and those made in %1, except as "
                                   "follows. '%2', being edited in %1, was deleted by the importer: the editor keeps "
                                   "it, not yet saved, and Save puts it back into the list.")
                        .arg(kind->window, name));
    // Save puts it back, without another word.
    ASSERT_TRUE(test::bringToFront(panel));
    press(PTControlPanel::SaveButton);
    EXPECT_TRUE(fileNames().contains(name));
    EXPECT_EQ(notices().size(), 1);
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
}

std::vector<EditorCase> everyEditorCase()
{
    std::vector<EditorCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Editor editor : {Editor::Clean, Editor::Unsaved})
            for (There there : {There::EditedByAnotherProgram, There::DeletedByTheImporter})
                cases.push_back({kind, editor, there});
    return cases;
}

std::string editorCaseName(const testing::TestParamInfo<EditorCase> &info)
{
    const EditorCase &c = info.param;
    return std::string(c.kind->name) + "_" +
           (c.editor == Editor::Clean ? "Clean" : "Unsaved") + "_" +
           (c.there == There::EditedByAnotherProgram ? "EditedByAnotherProgram" : "DeletedByTheImporter");
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, EditorFollowsItsRow, testing::ValuesIn(everyEditorCase()), editorCaseName);

// Load List over a list file another program has made unreadable (a file
// of another kind now stands there). Only where it is to write the list
// does Load List read the file again first, and so stop there: "Save", and
// the Phase Tracker panel's Load List of a clean entry, are refused with the
// reader's message and "Unable to save the file ...", the panel staying
// with its entry. After "Don't Save", with "Warn If Changes Made" off, and
// for the Dice Roller panel's clean entry, nothing is read or written: the
// list as the panel holds it is loaded and the file stays as the other
// program left it.
enum class LoadAnswer { Save, DontSave, NotAsked, NoEntry };

struct UnreadableCase
{
    const PanelKind *kind;
    LoadAnswer answer;
};

using LoadListOverAnUnreadableFile = CasesOfKind<UnreadableCase>;

TEST_P(LoadListOverAnUnreadableFile, StopsOnlyWhereItWouldWrite)
{
    const UnreadableCase c = GetParam();
    globalModule().prefWarnIfChangesMade = c.answer != LoadAnswer::NotAsked;
    openPanel();
    QStringList ticked;
    for (int row = 0; row < list()->rowCount(); ++row)
        if (list()->cellCheck(row, 0))
            ticked.append(list()->cell(row, 1));
    ASSERT_FALSE(ticked.isEmpty());
    if (c.answer != LoadAnswer::NoEntry) {
        editRowUnsaved(2);
        ASSERT_TRUE(panel->entryUnsaved());
    }
    const bool writes = c.answer == LoadAnswer::Save || (c.answer == LoadAnswer::NoEntry && phaseTracker());
    const QByteArray other("Another program's notes\n");
    test::writeRaw(path, other);

    switch (c.answer) {
    case LoadAnswer::Save:
        scripted().clickButton(Button::Action);
        scripted().acceptMessageBox().acceptMessageBox(); // the reader's message, the save refused
        break;
    case LoadAnswer::DontSave:
        // The Phase Tracker panel's "Don't Save" stands in Cancel's place.
        scripted().clickButton(phaseTracker() ? Button::Cancel : Button::Alternate);
        break;
    case LoadAnswer::NotAsked:
    case LoadAnswer::NoEntry:
        break;
    }
    if (c.answer == LoadAnswer::NoEntry && writes)
        scripted().acceptMessageBox().acceptMessageBox();
    const QPointer<ControlPanelWindow> window(panel);
    press(PTControlPanel::LoadListButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(test::contents(path), other);
    QStringList loaded;
    if (phaseTracker()) {
        loaded = trackerNames();
    } else if (DiceRollerPage *page = main->diceRollerPage()) {
        for (int row = 0; row < page->controls().QuickRollList->rowCount(); ++row)
            loaded.append(page->controls().QuickRollList->cell(row, 0));
    }
    loaded.removeAll(QString());
    if (writes) {
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->entryUnsaved(), c.answer == LoadAnswer::Save);
        EXPECT_EQ(scripted().messageBoxes().size(), 2);
        EXPECT_EQ(scripted().messageBoxes().value(1),
                  QStringLiteral("Unable to save the file %1.").arg(QFileInfo(path).fileName()));
        EXPECT_EQ(loaded, QStringList());
    } else {
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_EQ(scripted().messageBoxes(), QStringList());
        EXPECT_EQ(loaded, ticked);
    }
    EXPECT_EQ(notices().size(), 0);
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

std::vector<UnreadableCase> everyUnreadableCase()
{
    std::vector<UnreadableCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (LoadAnswer answer : {LoadAnswer::Save, LoadAnswer::DontSave, LoadAnswer::NotAsked, LoadAnswer::NoEntry})
            cases.push_back({kind, answer});
    return cases;
}

std::string unreadableCaseName(const testing::TestParamInfo<UnreadableCase> &info)
{
    static const char *const answers[] = {"Save", "DontSave", "NotAsked", "NoEntry"};
    return std::string(info.param.kind->name) + "_" + answers[int(info.param.answer)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, LoadListOverAnUnreadableFile, testing::ValuesIn(everyUnreadableCase()),
                         unreadableCaseName);

// Delete of a row another program has changed since the panel read the
// list: the panel reads the file first, so the notice and the row as saved
// there (in the editor) come before "Do you want to delete ...?", and the
// user answers knowing them. "Delete" then removes the row as saved there;
// Cancel leaves the list as read again, with nothing written.
struct DeleteCase
{
    const PanelKind *kind;
    bool confirmed;
};

using DeleteOverAChangeElsewhere = CasesOfKind<DeleteCase>;

TEST_P(DeleteOverAChangeElsewhere, TellsOfTheChangeBeforeAsking)
{
    const DeleteCase c = GetParam();
    openPanel();
    const int row = 2;
    clickRow(row);
    ASSERT_FALSE(panel->entryUnsaved());
    QList<QStringList> lines = fileLines();
    const QString name = lines.at(row).value(1);
    lines[row][kind->column] = QStringLiteral("7");
    writeLines(lines);
    const QByteArray saved = test::contents(path);
    const qsizetype asked = scripted().requests().size();

    scripted().clickButton(Button::Action); // the notice
    scripted().clickButton(c.confirmed ? Button::Action : Button::Cancel);
    press(PTControlPanel::DeleteButton);

    const QList<Prompts::Request> requests = scripted().requests().mid(asked);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).message, noticeMessage("Another program", kind->window));
    EXPECT_EQ(requests.at(1).message, ControlPanelQuestions::deleteQuestion(name).message);
    if (c.confirmed) {
        lines.removeAt(row);
        EXPECT_EQ(fileLines(), lines);
    } else {
        EXPECT_EQ(test::contents(path), saved) << "Cancel wrote the list";
        // The editor shows the row as saved there, as it did at the question.
        EXPECT_EQ(valueField(kind->field), QStringLiteral("7"));
        EXPECT_FALSE(panel->entryUnsaved());
    }
    QStringList names;
    for (const QStringList &line : lines)
        names.append(line.value(1));
    EXPECT_EQ(shownNames(), names);
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, DeleteOverAChangeElsewhere,
                         testing::Values(DeleteCase{&PhaseTracker, true}, DeleteCase{&PhaseTracker, false},
                                         DeleteCase{&DiceRoller, true}, DeleteCase{&DiceRoller, false}),
                         [](const testing::TestParamInfo<DeleteCase> &info) {
                             return std::string(info.param.kind->name) + (info.param.confirmed ? "_Delete" : "_Cancel");
                         });

} // namespace
