// Nothing a user typed is lost: every way out of unsaved work asks first,
// a save that fails keeps the work, a save from the menu takes the field
// being typed in, and only a real change of the text counts as a change.

#include "ReadOnlyFolder.h"
#include "SaveFixture.h"

#include "core/FileKindTable.h"
#include "importer/Header.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/DiceLoadList.h"
#include "panels/PanelList.h"
#include "phase/TrackerRow.h"
#include "phasepage/PhaseTrackerPage.h"
#include "widgets/EditField.h"
#include "widgets/PictureButton.h"

#include <functional>
#include <optional>

using namespace brevicor;
using test::attacksList;
using test::contents;
using test::heroesList;
using test::writeRaw;

namespace {

const QString Marker = QStringLiteral("Typed-Marker");
const QStringList SaveButtons{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")};

class UnsavedWorkTest : public test::SaveFixture
{
public:
    template <class Control = QWidget> static Control *named(QWidget *in, const QString &name)
    {
        return in->findChild<Control *>(name);
    }
    template <class Control = QWidget> Control *onMain(const QString &name) const { return named<Control>(main, name); }
    static PTControlPanel *ptPanel() { return PTControlPanel::existing(); }
    static DiceControlPanel *dicePanel() { return DiceControlPanel::existing(); }
    static QPushButton *button(QWidget *in, const QString &name) { return named<QPushButton>(in, name); }

    // Whether a save question with the one routine's buttons was asked.
    bool saveQuestionAsked()
    {
        for (const Prompts::Request &request : scripted().requests())
            if (request.kind == Prompts::Kind::MessageDialog && request.buttons == SaveButtons)
                return true;
        return false;
    }
    QStringList dialogMessages()
    {
        QStringList messages;
        for (const Prompts::Request &request : scripted().requests())
            if (request.kind == Prompts::Kind::MessageDialog)
                messages << request.message;
        return messages;
    }

    // The tracker: two characters, the first selected, on the page.
    void trackerWithCharacters()
    {
        setCharacters({QStringLiteral("Bob"), QStringLiteral("Cy")}, 0);
        showPage(Main::PagePhaseTracker);
    }
    // The same, saved, so that only what is typed next can make it unsaved.
    void savedTrackerWithCharacters()
    {
        trackerWithCharacters();
        scripted().choosePath(savesPath(QStringLiteral("Combat Before Typing.txt")));
        ASSERT_TRUE(choose("FileSave"));
        ASSERT_FALSE(main->Files.Changed[FileKindCombatSave]);
    }
    SelectAllField *trackerNotes() const { return onMain<SelectAllField>(QStringLiteral("PTNotesField")); }
    static QString trackerCell(int row, int cell) { return globalModule().PT->Rows.at(row).cell(cell); }

    // The importer on its Phase Tracker tab with nothing in its lists.
    void openEmptyImporter()
    {
        ImportWindow::showWindow();
        ImportWindow *window = importer();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(test::bringToFront(window));
        QTabBar *bar = named<QTabWidget>(window, QStringLiteral("TabPanel1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(ImportWindow::TabPhaseTracker).center());
    }
    // Make Header on the tracker tab's empty list, the title typed in.
    void addImportHeader(const QString &title)
    {
        scripted().clickButton(Prompts::Button::Action); // going on without a file
        click(button(importer(), QStringLiteral("PTHeaderButton")));
        Header *dialog = Header::existing();
        ASSERT_NE(dialog, nullptr);
        dialog->EditField1->setText(title);
        click(dialog->PushButton1);
    }
    // Whether the import list holds a row of that name (of any name when
    // the name is empty).
    static bool importListHas(const char *listName, const QString &name)
    {
        if (!importer())
            return false;
        const ListBox *list = named<ListBox>(importer(), QString::fromLatin1(listName));
        return name.isEmpty() ? list->rowCount() > 0 : ImportWindow::rowNames(list).contains(name);
    }
    // The row of the Game Manager tree showing that name.
    ListBox *gmTree() const { return onMain<ListBox>(QStringLiteral("GMFileList")); }
    int gmRow(const QString &name) const
    {
        for (int row = 0; row < gmTree()->rowCount(); ++row)
            if (gmTree()->cell(row, 0) == name)
                return row;
        return -1;
    }
    // A click on the welcome note in the tree, which loads it into the memo.
    void clickWelcomeNote() const
    {
        gmTree()->setExpanded(gmRow(QStringLiteral("Game Notes")), true);
        const int welcome = gmRow(QStringLiteral("Welcome.txt"));
        ASSERT_GE(welcome, 0);
        // The name column: the tree's other columns are hidden.
        QTest::mouseClick(gmTree()->viewport(), Qt::LeftButton, Qt::NoModifier, gmTree()->cellRect(welcome, 0).center());
    }
};

// --- A save from the menu takes the field being typed in.

TEST_F(UnsavedWorkTest, ASaveFromTheMenuOrTheQuitTakesTheTrackerNotesBeingTyped)
{
    for (const char *way : {"FileSave", "FileQuit"}) {
        SCOPED_TRACE(way);
        const QString target = savesPath(QStringLiteral("Combat %1.txt").arg(QLatin1String(way)));
        trackerWithCharacters();
        SelectAllField *notes = trackerNotes();
        notes->setFocus(Qt::MouseFocusReason);
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral(" Bleeding badly"));
        ASSERT_TRUE(notes->hasFocus());

        if (QLatin1String(way) == QLatin1String("FileQuit"))
            scripted().clickButton(Prompts::Button::Action);
        scripted().choosePath(target);
        ASSERT_TRUE(choose(way));
        ASSERT_TRUE(contents(target).has_value());
        EXPECT_TRUE(contents(target)->contains("Bleeding badly")) << contents(target)->constData();
        EXPECT_FALSE(main->Files.Changed[FileKindCombatSave]);
    }
}

TEST_F(UnsavedWorkTest, ASaveFromTheMenuTakesTheOpenStatField)
{
    const QString target = savesPath(QStringLiteral("Combat.txt"));
    trackerWithCharacters();
    QTest::mouseClick(onMain(QStringLiteral("PTStaticField3")), Qt::LeftButton);
    auto *stun = onMain<EditField>(QStringLiteral("PTEditField3"));
    ASSERT_TRUE(stun->isVisible());
    QTest::keyClicks(stun, QStringLiteral("17"));

    scripted().choosePath(target);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(trackerCell(0, TrackerRow::Stun), QStringLiteral("20:17"));
    EXPECT_TRUE(contents(target)->contains("20:17"));
}

TEST_F(UnsavedWorkTest, AStatOrNotesLeftAsTheyWereLeaveTheSavedCombatUnchanged)
{
    savedTrackerWithCharacters();
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(onMain(QStringLiteral("PTStaticField3")), Qt::LeftButton);
    auto *stun = onMain<EditField>(QStringLiteral("PTEditField3"));
    ASSERT_TRUE(stun->isVisible());
    QTest::keyClick(stun, Qt::Key_Return);
    trackerNotes()->setFocus(Qt::MouseFocusReason);
    main->phaseTrackerPage()->commitEditing();
    EXPECT_EQ(trackerCell(0, TrackerRow::Stun), QStringLiteral("20:20"));
    EXPECT_FALSE(main->Files.Changed[FileKindCombatSave]);
}

TEST_F(UnsavedWorkTest, ACombatJustLoadedIsNotOfferedForSaving)
{
    savedTrackerWithCharacters();
    ASSERT_FALSE(HasFatalFailure());
    const QString record = savesPath(QStringLiteral("Combat Before Typing.txt"));
    for (int load = 0; load < 2; ++load) {
        scripted().choosePath(record);
        ASSERT_TRUE(choose("FileOpenCombat"));
    }
    EXPECT_EQ(scripted().pendingAnswers(), 0);
    EXPECT_EQ(dialogMessages(), QStringList()) << "a load asked about the combat just loaded";
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_EQ(dialogMessages(), QStringList());
    EXPECT_TRUE(main->quitRequested());
}

// --- Leaving an entry that differs from its stored row asks.

TEST_F(UnsavedWorkTest, ANewCharacterIsOfferedBeforeTheFirstRowIsClicked)
{
    const QString target = savesPath(QStringLiteral("Heroes.txt"));
    writeRaw(target, heroesList);
    openPTPanel(target); // "Dart" typed as a new entry
    ASSERT_FALSE(HasFatalFailure());

    scripted().clickButton(Prompts::Button::Action);
    clickRow(ptPanel()->PTControlList, 0);
    EXPECT_EQ(dialogMessages(), QStringList{PTControlPanel::SwitchQuestion});
    EXPECT_TRUE(contents(target)->contains("\tDart\t"));
}

TEST_F(UnsavedWorkTest, ARenamedPresetIsOfferedBeforeItsOwnRowIsClickedAgain)
{
    const QString target = savesPath(QStringLiteral("Attacks.txt"));
    writeRaw(target, attacksList);
    openDicePanel(target);
    ASSERT_FALSE(HasFatalFailure());
    scripted().clickButton(Prompts::Button::Alternate); // "Kick" not kept
    clickRow(dicePanel()->DiceControlList, 0);
    ASSERT_EQ(dicePanel()->DiceControlName->text(), QStringLiteral("Punch"));
    typeInto(dicePanel()->DiceControlName, QStringLiteral("Jab"));

    scripted().clickButton(Prompts::Button::Action);
    clickRow(dicePanel()->DiceControlList, 0);
    EXPECT_EQ(dialogMessages().size(), 2);
    EXPECT_TRUE(contents(target)->contains("\tJab\t"));
}

// --- A save that could not be written leaves the entry unsaved.

struct PanelCase
{
    const char *name;
    QByteArray list;
    void (test::SaveFixture::*open)(const QString &);
    std::function<ControlPanelWindow *()> panel;
    std::function<PanelList *()> rows;
    std::function<QString()> entryName;
    QString typed;       // what open() typed into the name field
    QString closeButton; // Cancel or Close
    QString arrowDown;
};

void PrintTo(const PanelCase &row, std::ostream *out)
{
    *out << row.name;
}

const QByteArray twoAttacks =
    attacksList + "true\tKick\t4\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8\n";

std::vector<PanelCase> panelCases()
{
    return {
        {"PhaseTrackerPanel", heroesList, &test::SaveFixture::openPTPanel,
         [] { return static_cast<ControlPanelWindow *>(PTControlPanel::existing()); },
         [] { return PTControlPanel::existing()->PTControlList; },
         [] { return PTControlPanel::existing()->PTControlName->text(); }, QStringLiteral("Dart"),
         QStringLiteral("PTControlButton1"), QStringLiteral("PTScroll1")},
        {"DiceRollerPanel", twoAttacks, &test::SaveFixture::openDicePanel,
         [] { return static_cast<ControlPanelWindow *>(DiceControlPanel::existing()); },
         [] { return DiceControlPanel::existing()->DiceControlList; },
         [] { return DiceControlPanel::existing()->DiceControlName->text(); }, QStringLiteral("Kick"),
         QStringLiteral("DiceControlButton1"), QStringLiteral("DiceScrolling1")},
    };
}

class PanelWriteTest : public UnsavedWorkTest, public testing::WithParamInterface<PanelCase>
{
protected:
    void openOn(const QByteArray &list)
    {
        target = savesPath(QStringLiteral("Panel List.txt"));
        writeRaw(target, list);
        (this->*GetParam().open)(target);
    }
    // Closing asks, and Cancel keeps the panel with its entry.
    void expectCloseAsks()
    {
        ControlPanelWindow *panel = GetParam().panel();
        const qsizetype before = scripted().requests().size();
        scripted().clickButton(Prompts::Button::Cancel);
        click(button(panel, GetParam().closeButton));
        ASSERT_EQ(scripted().requests().size(), before + 1) << "closing asked nothing";
        EXPECT_EQ(scripted().requests().constLast().buttons, SaveButtons);
        EXPECT_EQ(GetParam().panel(), panel);
    }
    QString target;
};

TEST_P(PanelWriteTest, ASwitchSaveThatCannotBeWrittenKeepsTheEntry)
{
    openOn(GetParam().list);
    ASSERT_FALSE(HasFatalFailure());
    const QString dir = QFileInfo(target).absolutePath();
    scripted().clickButton(Prompts::Button::Action).acceptMessageBox();
    {
        test::ReadOnlyFolder readOnly(dir);
        ASSERT_TRUE(readOnly.effective()) << qPrintable(readOnly.how());
        clickRow(GetParam().rows(), 1);
    }
    EXPECT_EQ(messageBoxes().size(), 1);
    EXPECT_EQ(contents(target), GetParam().list);
    EXPECT_TRUE(GetParam().panel()->entryUnsaved());
    EXPECT_EQ(GetParam().entryName(), GetParam().typed);
    expectCloseAsks();
}

TEST_P(PanelWriteTest, AMoveThatCannotBeWrittenLeavesThePanelAsking)
{
    openOn(GetParam().list);
    ASSERT_FALSE(HasFatalFailure());
    scripted().clickButton(Prompts::Button::Alternate); // the typed entry not kept
    clickRow(GetParam().rows(), 0);
    ASSERT_FALSE(GetParam().panel()->entryUnsaved());

    scripted().acceptMessageBox();
    {
        test::ReadOnlyFolder readOnly(QFileInfo(target).absolutePath());
        ASSERT_TRUE(readOnly.effective()) << qPrintable(readOnly.how());
        click(named(GetParam().panel(), GetParam().arrowDown));
    }
    EXPECT_EQ(messageBoxes().size(), 1);
    EXPECT_EQ(contents(target), GetParam().list);
    EXPECT_TRUE(GetParam().panel()->entryUnsaved()) << "the new order is marked saved";
    expectCloseAsks();
}

INSTANTIATE_TEST_SUITE_P(BothPanels, PanelWriteTest, testing::ValuesIn(panelCases()),
                         [](const testing::TestParamInfo<PanelCase> &info) { return std::string(info.param.name); });

// --- A change made without a key is a change of the entry.

TEST_F(UnsavedWorkTest, AStatCutFromThePanelsEditorsMarksTheEntryChanged)
{
    const QString heroes = savesPath(QStringLiteral("Heroes.txt"));
    writeRaw(heroes, heroesList);
    openPTPanel(heroes);
    ASSERT_FALSE(HasFatalFailure());
    scripted().clickButton(Prompts::Button::Alternate);
    clickRow(ptPanel()->PTControlList, 1);
    ASSERT_FALSE(ptPanel()->entryUnsaved());
    SelectAllField *dex = ptPanel()->PTControlEdit[PTControlPanel::DexField];
    dex->selectAll();
    dex->cut(); // the field's context menu
    EXPECT_TRUE(ptPanel()->entryUnsaved());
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
    dice->del(); // the field's context menu
    EXPECT_TRUE(dicePanel()->entryUnsaved());
}

// --- The quit asks the panels' and the importer's questions first.

TEST_F(UnsavedWorkTest, TheQuitAsksAboutAnUnsavedPanelEntryAndCancelStaysInTheProgram)
{
    for (const PanelCase &row : panelCases()) {
        SCOPED_TRACE(row.name);
        const QString target = savesPath(QString::fromLatin1(row.name));
        writeRaw(target, row.list);
        (this->*row.open)(target);
        ASSERT_FALSE(HasFatalFailure());
        const qsizetype before = scripted().requests().size();
        scripted().clickButton(Prompts::Button::Cancel);
        ASSERT_TRUE(test::bringToFront(main));
        ASSERT_TRUE(choose("FileQuit"));
        ASSERT_EQ(scripted().requests().size(), before + 1);
        EXPECT_EQ(scripted().requests().constLast().buttons, SaveButtons);
        EXPECT_FALSE(main->quitRequested());
        ASSERT_NE(row.panel(), nullptr);
        EXPECT_EQ(row.entryName(), row.typed);
        delete PTControlPanel::existing();
        delete DiceControlPanel::existing();
    }
}

// --- The importer: a header is a change, and the close box asks.

TEST_F(UnsavedWorkTest, AHeaderMarksTheImportListChangedAndTheCloseBoxAsks)
{
    openEmptyImporter();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(importer()->isUnsaved(ImportRules::List::PhaseTracker));
    addImportHeader(QStringLiteral("Villains"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(importer()->isUnsaved(ImportRules::List::PhaseTracker));

    ImportWindow *window = importer();
    scripted().clickButton(Prompts::Button::Cancel);
    window->close();
    EXPECT_EQ(scripted().requests().constLast().message, ImportRules::saveChangesQuestion().message);
    ASSERT_EQ(importer(), window);
    EXPECT_TRUE(importListHas("PTList", QStringLiteral("Villains")));

    scripted().clickButton(Prompts::Button::Alternate);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(importer(), nullptr);
}

TEST_F(UnsavedWorkTest, ClosingTheImporterTakesTheCellBeingEditedFirst)
{
    const QString target = savesPath(QStringLiteral("Imported.txt"));
    openImporter(ImportWindow::TabPhaseTracker, "PTButton0");
    ASSERT_FALSE(HasFatalFailure());
    scripted().choosePath(target);
    click(button(importer(), QStringLiteral("PTButton2")));
    ASSERT_FALSE(importer()->isUnsaved(ImportRules::List::PhaseTracker));

    auto *list = named<ListBox>(importer(), QStringLiteral("PTList"));
    list->editCell(0, 1);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral(" the Bold"));

    scripted().clickButton(Prompts::Button::Action).choosePath(target);
    importer()->close();
    EXPECT_TRUE(contents(target)->contains("Ajax the Bold")) << contents(target)->constData();
}

// --- Only a change of the text marks the memo or the idea sheet changed.

struct KeyCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(UnsavedWorkTest, KeysThatChangeNothingLeaveTheMemoAndTheIdeaSheetUnchanged)
{
    const KeyCase unchanging[] = {
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier},    {"Control", Qt::Key_Control, Qt::ControlModifier},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},     {"Right", Qt::Key_Right, Qt::NoModifier},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier}, {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    };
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
        field->setText(QStringLiteral("Saved text\nover two lines"));
        field->setFocus(Qt::MouseFocusReason);
        bool &changed = main->Files.Changed[editor.kind];
        changed = false;
        for (const KeyCase &key : unchanging) {
            SCOPED_TRACE(std::string(editor.field) + " " + key.name);
            QTest::keyClick(field, key.key, key.modifiers);
            EXPECT_FALSE(changed);
        }
        SCOPED_TRACE(editor.field);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral("!"));
        EXPECT_TRUE(changed) << "typing";
        changed = false;
        field->undo();
        EXPECT_TRUE(changed) << "undo";
        EXPECT_EQ(field->text(), QStringLiteral("Saved text\nover two lines"));
    }
}

// --- With warnings off, work left unasked is not asked about later.

TEST_F(UnsavedWorkTest, AMemoReplacedWhileWarningsWereOffIsNotOfferedOnceTheyAreOn)
{
    globalModule().prefWarnIfChangesMade = false;
    showPage(Main::PageGameManager);
    auto *memo = onMain<SelectAllField>(QStringLiteral("GMDisplay"));
    memo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(memo, Marker);
    clickWelcomeNote();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(memo->text().contains(Marker)) << "the note did not replace the memo";

    globalModule().prefWarnIfChangesMade = true;
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_EQ(dialogMessages(), QStringList()) << "asked about the memo the note replaced";
    EXPECT_TRUE(main->quitRequested());
}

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
