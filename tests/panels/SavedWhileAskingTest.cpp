// Another writer saves the list file while a window asks or tells: a
// question, a notice of an earlier save, the save dialog is up. Whatever the
// window writes after the answer keeps what was saved meanwhile, and the
// user is told of it.

#include "ListSavedElsewhereFixture.h"

#include "panels/ControlPanelQuestions.h"

#include <QPointer>

namespace {

// A line of the panel's kind for a row that another program appends.
QByteArray lineOf(const PanelKind *kind, const char *name)
{
    return QByteArray(kind->unseenLine).replace("Zephyr", name);
}

// What the user does on the panel, and the moment another program saves.
enum class Command {
    Delete,    // Delete of the row loaded into the editor
    Save,      // Save of a value typed for that row
    MoveUp,    // the up arrow on that row
    LoadList,  // Load List of an unsaved entry, its question answered "Save"
    CloseSave, // the close button of an unsaved entry, its question answered "Save"
};
enum class Moment {
    WhileAsked,    // while the command's question is up
    WhileNoticeUp, // while the notice of an earlier save ("Yarrow" added) is up
};

struct PanelCase
{
    const PanelKind *kind;
    Command command;
    Moment moment;
};

using PanelWritesAfterAPrompt = CasesOfKind<PanelCase>;

// The row the command acts on.
constexpr int Row = 2;

TEST_P(PanelWritesAfterAPrompt, KeepsTheRowSavedMeanwhileAndTellsOfIt)
{
    const PanelCase c = GetParam();
    openPanel();
    const QStringList sample = shownNames();
    const auto appendZephyr = [this] { test::writeRaw(path, test::contents(path) + kind->unseenLine); };
    const bool unsavedEntry = c.command == Command::LoadList || c.command == Command::CloseSave;
    if (unsavedEntry) {
        editRowUnsaved(Row);
    } else {
        clickRow(Row);
        if (c.command == Command::Save)
            setValueField(QStringLiteral("7"));
    }
    ASSERT_FALSE(HasFatalFailure());
    if (c.moment == Moment::WhileNoticeUp) {
        test::writeRaw(path, test::contents(path) + lineOf(kind, "Yarrow"));
        // The notice of "Yarrow": "Zephyr" is saved while it is up, and
        // told of in a second one.
        if (unsavedEntry)
            scripted().clickButton(Button::Action); // the question: Save
        scripted().clickButton(Button::Action).whileUp(appendZephyr);
        scripted().clickButton(Button::Action);
        if (c.command == Command::Delete)
            scripted().clickButton(Button::Action); // Delete
    } else {
        scripted().clickButton(Button::Action).whileUp(appendZephyr);
        scripted().clickButton(Button::Action); // the notice of "Zephyr"
    }
    const QPointer<ControlPanelWindow> window(panel);
    const QObject *over = panel;
    switch (c.command) {
    case Command::Delete:
        press(PTControlPanel::DeleteButton);
        break;
    case Command::Save:
        press(PTControlPanel::SaveButton);
        break;
    case Command::MoveUp:
        pressUp();
        break;
    case Command::LoadList:
        press(PTControlPanel::LoadListButton);
        break;
    case Command::CloseSave:
        press(PTControlPanel::CancelButton);
        break;
    }

    QStringList expected = sample;
    if (c.command == Command::Delete)
        expected.removeAt(Row);
    if (c.command == Command::MoveUp)
        expected.swapItemsAt(Row, Row - 1);
    if (c.moment == Moment::WhileNoticeUp)
        expected.append(QStringLiteral("Yarrow"));
    expected.append(QStringLiteral("Zephyr"));
    EXPECT_EQ(fileNames(), expected);
    if (c.command == Command::Save) {
        EXPECT_EQ(fileLines().at(Row).value(kind->column), QStringLiteral("7"));
    }
    if (unsavedEntry) {
        EXPECT_EQ(fileLines().at(Row).value(4), QStringLiteral("44"));
    }
    if (!window.isNull() && window->isVisible()) {
        EXPECT_FALSE(unsavedEntry) << "the panel stayed open";
        EXPECT_EQ(shownNames(), expected);
        EXPECT_FALSE(window->entryUnsaved());
    }
    // Told of every save, by the panel, over itself.
    const QList<Prompts::Request> told = notices();
    ASSERT_EQ(told.size(), c.moment == Moment::WhileNoticeUp ? 2 : 1);
    for (const Prompts::Request &notice : told) {
        EXPECT_EQ(notice.message, noticeMessage("Another program", kind->window));
        EXPECT_EQ(notice.owner, over);
    }
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

std::vector<PanelCase> everyPanelCase()
{
    std::vector<PanelCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller}) {
        for (Command command : {Command::Delete, Command::LoadList, Command::CloseSave})
            cases.push_back({kind, command, Moment::WhileAsked});
        for (Command command : {Command::Delete, Command::Save, Command::MoveUp, Command::LoadList, Command::CloseSave})
            cases.push_back({kind, command, Moment::WhileNoticeUp});
    }
    return cases;
}

std::string panelCaseName(const testing::TestParamInfo<PanelCase> &info)
{
    static const char *const commands[] = {"Delete", "Save", "MoveUp", "LoadList", "CloseSave"};
    static const char *const moments[] = {"WhileAsked", "WhileNoticeUp"};
    const PanelCase &c = info.param;
    return std::string(c.kind->name) + "_" + commands[int(c.command)] + "_" + moments[int(c.moment)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, PanelWritesAfterAPrompt, testing::ValuesIn(everyPanelCase()), panelCaseName);

// While "Do you want to delete ...?" is up, another program appends a row,
// or deletes the row asked about. "Delete" takes the row out of the panel's
// list, and the write combines that with the save made there: the row
// added there stays, and a row deleted on both sides is simply gone.
// Cancel writes nothing.
enum class Meanwhile { RowAdded, AskedRowDeleted };

struct DeleteCase
{
    const PanelKind *kind;
    Meanwhile meanwhile;
    bool confirmed;
};

using DeleteWhileSavedElsewhere = CasesOfKind<DeleteCase>;

TEST_P(DeleteWhileSavedElsewhere, TheAnswerGoesToTheListAsSavedThere)
{
    const DeleteCase c = GetParam();
    openPanel();
    clickRow(Row);
    QList<QStringList> lines = fileLines();
    const QString name = lines.at(Row).value(1);
    if (c.meanwhile == Meanwhile::RowAdded)
        lines.append(QString::fromUtf8(kind->unseenLine).chopped(1).split(QLatin1Char('\t')));
    else
        lines.removeAt(Row);
    scripted().clickButton(c.confirmed ? Button::Action : Button::Cancel).whileUp([this, &lines] {
        writeLines(lines);
    });
    const bool told = c.confirmed;
    if (told)
        scripted().clickButton(Button::Action);
    press(PTControlPanel::DeleteButton);

    QByteArray saved;
    for (const QStringList &line : lines)
        saved += line.join(QLatin1Char('\t')).toUtf8() + '\n';
    if (c.confirmed && c.meanwhile == Meanwhile::RowAdded)
        lines.removeAt(Row);
    EXPECT_EQ(fileLines(), lines);
    if (!c.confirmed || c.meanwhile == Meanwhile::AskedRowDeleted) {
        EXPECT_EQ(test::contents(path), saved) << "the panel wrote the list";
    }
    const QStringList messages = scripted().messages();
    ASSERT_FALSE(messages.isEmpty());
    if (!c.confirmed) {
        EXPECT_EQ(messages.last(), ControlPanelQuestions::deleteQuestion(name).message);
    } else {
        EXPECT_EQ(messages.last(), noticeMessage("Another program", kind->window));
        EXPECT_EQ(noticesShown(), QStringList{QStringLiteral("The list now holds every change another program saved "
                                                             "and every change made in %1.")
                                                  .arg(kind->window)});
        QStringList names;
        for (const QStringList &line : lines)
            names.append(line.value(1));
        EXPECT_EQ(shownNames(), names);
    }
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

std::vector<DeleteCase> everyDeleteCase()
{
    std::vector<DeleteCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Meanwhile meanwhile : {Meanwhile::RowAdded, Meanwhile::AskedRowDeleted})
            for (bool confirmed : {true, false})
                cases.push_back({kind, meanwhile, confirmed});
    return cases;
}

std::string deleteCaseName(const testing::TestParamInfo<DeleteCase> &info)
{
    const DeleteCase &c = info.param;
    return std::string(c.kind->name) + (c.meanwhile == Meanwhile::RowAdded ? "_RowAdded" : "_AskedRowDeleted") +
           (c.confirmed ? "_Delete" : "_Cancel");
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, DeleteWhileSavedElsewhere, testing::ValuesIn(everyDeleteCase()),
                         deleteCaseName);

// The importer saves into the panel's file while the panel asks "Do you
// want to delete ...?": the panel takes the importer's rows in at once, as
// at any save of the importer, and "Delete" deletes the row asked about
// from them. A save the user made in another window needs no word.
struct KindCase
{
    const PanelKind *kind;
};

using DeleteWhileTheImporterSaves = CasesOfKind<KindCase>;

TEST_P(DeleteWhileTheImporterSaves, KeepsTheImportersRow)
{
    openInOrder(Order::PanelFirst);
    ASSERT_FALSE(HasFatalFailure());
    importerAddsZephyr();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(test::bringToFront(panel));
    QStringList expected = shownNames();
    clickRow(Row);
    scripted().clickButton(Button::Action).whileUp([this] {
        scripted().choosePath(path);
        importerButton(2)->click();
    });
    press(PTControlPanel::DeleteButton);

    expected.removeAt(Row);
    expected.append(QStringLiteral("Zephyr"));
    EXPECT_EQ(fileNames(), expected);
    EXPECT_EQ(shownNames(), expected);
    EXPECT_FALSE(importer->isUnsaved(importerList()));
    EXPECT_EQ(notices().size(), 0);
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, DeleteWhileTheImporterSaves,
                         testing::Values(KindCase{&PhaseTracker}, KindCase{&DiceRoller}),
                         [](const testing::TestParamInfo<KindCase> &info) {
                             return std::string(info.param.kind->name);
                         });

// The importer saves its list into the file it opened, "Zephyr" added.
// Another program saves there while the save dialog is up, or while the
// importer's notice of an earlier save ("Yarrow" added) is up: its row
// ("Xenon") is in the file after the save, and the user was told.
struct ImporterCase
{
    const PanelKind *kind;
    bool whileNoticeUp; // else while the save dialog is up
};

using ImporterWritesAfterAPrompt = CasesOfKind<ImporterCase>;

TEST_P(ImporterWritesAfterAPrompt, KeepsTheRowSavedMeanwhileAndTellsOfIt)
{
    const ImporterCase c = GetParam();
    openInOrder(Order::OtherProgram);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList sample = importerNames();
    importerAddsZephyr();
    ASSERT_FALSE(HasFatalFailure());
    const auto appendXenon = [this] { test::writeRaw(path, test::contents(path) + lineOf(kind, "Xenon")); };
    if (c.whileNoticeUp) {
        test::writeRaw(path, test::contents(path) + lineOf(kind, "Yarrow"));
        scripted().choosePath(path);
        scripted().clickButton(Button::Action).whileUp(appendXenon);
    } else {
        scripted().choosePath(path).whileUp(appendXenon);
    }
    scripted().clickButton(Button::Action);
    importerButton(2)->click();

    // The importer's row goes after the last row it shares with the file,
    // before those saved there.
    QStringList expected = sample + QStringList{QStringLiteral("Zephyr")};
    if (c.whileNoticeUp)
        expected.append(QStringLiteral("Yarrow"));
    expected.append(QStringLiteral("Xenon"));
    EXPECT_EQ(fileNames(), expected);
    EXPECT_EQ(importerNames(), expected);
    EXPECT_FALSE(importer->isUnsaved(importerList()));
    const QList<Prompts::Request> told = notices();
    ASSERT_EQ(told.size(), c.whileNoticeUp ? 2 : 1);
    for (const Prompts::Request &notice : told) {
        EXPECT_EQ(notice.message, noticeMessage("Another program", "the importer"));
        EXPECT_EQ(notice.owner, importer);
    }
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Importer, ImporterWritesAfterAPrompt,
                         testing::Values(ImporterCase{&PhaseTracker, false}, ImporterCase{&PhaseTracker, true},
                                         ImporterCase{&DiceRoller, false}, ImporterCase{&DiceRoller, true}),
                         [](const testing::TestParamInfo<ImporterCase> &info) {
                             return std::string(info.param.kind->name) +
                                    (info.param.whileNoticeUp ? "_WhileNoticeUp" : "_WhileSaveDialogUp");
                         });

} // namespace
