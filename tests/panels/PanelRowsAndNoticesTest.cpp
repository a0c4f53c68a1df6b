// A control panel's editor goes back to the row it was loaded from, also
// among rows of one name, or to a row of its own where that row is gone;
// File > New owns the file it replaced; and a value
// the user typed over one saved elsewhere is named by the window that
// speaks, over that window.

#include "ListSavedElsewhereFixture.h"

#include "panels/ControlPanelQuestions.h"
#include "panels/DiceListFile.h"
#include "panels/PTListFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// The fixture as this file's tests use it alone.
class PanelRowsTest : public ListSavedElsewhereTest
{
};

// A list of two namesakes with a row between: each "Thug" its own values
// and, in the Phase Tracker's list, its own notes.
QList<QStringList> namesakeLines(const PanelKind *kind)
{
    if (kind == &PhaseTracker)
        return {{"true", "Thug", "20", "5", "50", "50", "10", "8", "the first"},
                {"true", "Ajax", "23", "6", "60", "50", "12", "9", ""},
                {"true", "Thug", "18", "4", "40", "40", "8", "6", "the second"}};
    const QStringList tail{"false", "false", "true", "true", "false", "true", "true", "0", "0", "0"};
    return {QStringList{"true", "Thug", "3", "1", "0", "-1"} + tail + QStringList{"8"},
            QStringList{"true", "Ajax", "12", "1", "0", "-1"} + tail + QStringList{"7"},
            QStringList{"true", "Thug", "4", "2", "+1", "-1"} + tail + QStringList{"9"}};
}

enum class Between {
    Nothing,
    AnotherProgramSaves,     // a row above, and the first Thug changed, saved by another program
    MovedUp,                 // the second Thug moved up with the arrow
    DeletedByAnotherProgram, // the second Thug gone from under the editor
    RenamedByAnotherProgram, // the same, renamed "Brute"
};
enum class Command { Save, Delete, DeleteUnsaved, LoadListSave };

struct NamesakeCase
{
    const PanelKind *kind;
    Between between;
    Command command;
};

using TheRowLoadedIntoTheEditor = CasesOfKind<NamesakeCase>;

// The second of two rows of one name is clicked: Save (directly or through
// Load List's question) stores into it and Delete (of the entry as loaded
// or changed) removes it, the first staying as it was, whatever moved the
// rows in between. Gone from under the editor, the row is put back where it
// stood as a row of its own, or Delete deletes nothing and says so: never
// the other Thug.
TEST_P(TheRowLoadedIntoTheEditor, IsTheRowItsEntryGoesBackTo)
{
    const NamesakeCase c = GetParam();
    const bool deleting = c.command == Command::Delete || c.command == Command::DeleteUnsaved;
    const bool gone = c.between == Between::DeletedByAnotherProgram || c.between == Between::RenamedByAnotherProgram;
    QList<QStringList> lines = namesakeLines(kind);
    writeLines(lines);
    openPanel();
    ASSERT_EQ(shownNames(), (QStringList{"Thug", "Ajax", "Thug"}));
    clickRow(2);
    if (c.command != Command::Delete)
        typeInto(kind->field, QStringLiteral("7"));
    const QStringList loaded = lines.at(2);

    switch (c.between) {
    case Between::Nothing:
        break;
    case Between::AnotherProgramSaves: {
        QStringList zephyr = lines.at(1);
        zephyr[1] = QStringLiteral("Zephyr");
        lines[0][4] = QStringLiteral("44");
        lines.prepend(zephyr);
        writeLines(lines);
        scripted().clickButton(Button::Action); // the notice
        break;
    }
    case Between::MovedUp: {
        pressUp();
        lines.swapItemsAt(1, 2);
        ASSERT_EQ(fileLines(), lines);
        break;
    }
    case Between::DeletedByAnotherProgram:
    case Between::RenamedByAnotherProgram:
        if (c.between == Between::DeletedByAnotherProgram)
            lines.removeLast();
        else
            lines.last()[1] = QStringLiteral("Brute");
        writeLines(lines);
        // Delete says itself that it deleted nothing: no notice of the
        // reading before it.
        if (!deleting)
            scripted().clickButton(Button::Action); // the notice
        break;
    }
    const int second = c.between == Between::MovedUp ? 1 : int(lines.size()) - 1;
    QStringList told;
    if (!deleting) {
        QStringList entry = loaded;
        entry[kind->column] = QStringLiteral("7");
        if (gone)
            lines.append(entry);
        else
            lines[second] = entry;
        if (c.command == Command::Save) {
            press(PTControlPanel::SaveButton);
        } else {
            // The save question ("Save"), the notice where there is one.
            scripted().clickButton(Button::Action);
            press(PTControlPanel::LoadListButton);
        }
    } else {
        // Gone, the row is not asked about: nothing is deleted.
        scripted().clickButton(Button::Action); // "Delete", or that nothing was deleted
        if (gone)
            told.append(QStringLiteral("'Thug' is no longer in the list: %1 deleted nothing.").arg(kind->window));
        else
            lines.removeAt(second);
        press(PTControlPanel::DeleteButton);
    }
    EXPECT_EQ(fileLines(), lines);
    if (c.command != Command::LoadListSave) {
        QStringList names;
        for (const QStringList &line : lines)
            names.append(line.value(1));
        EXPECT_EQ(shownNames(), names);
    }
    QStringList shown;
    for (const Prompts::Request &request : scripted().requests())
        if (request.message.startsWith(QLatin1String("'Thug'")))
            shown.append(request.message);
    EXPECT_EQ(shown, told);
    if (deleting) {
        // One message at most, before the question: the list as read
        // again, or that nothing was deleted (and then no question); never
        // a Save that puts it back.
        QStringList notices;
        for (const Prompts::Request &request : scripted().requests())
            if (request.buttons.size() == 1)
                notices.append(request.message);
        EXPECT_EQ(notices.size(), c.between == Between::AnotherProgramSaves || gone ? 1 : 0)
            << notices.join('\n').toStdString();
        const QString question = ControlPanelQuestions::deleteQuestion(QStringLiteral("Thug")).message;
        EXPECT_EQ(scripted().requests().last().message, gone ? told.value(0) : question);
        EXPECT_EQ(scripted().messages().count(question), gone ? 0 : 1);
    }
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

std::vector<NamesakeCase> everyNamesakeCase()
{
    std::vector<NamesakeCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Between between : {Between::Nothing, Between::AnotherProgramSaves, Between::MovedUp,
                                Between::DeletedByAnotherProgram, Between::RenamedByAnotherProgram})
            for (Command command : {Command::Save, Command::Delete, Command::DeleteUnsaved, Command::LoadListSave})
                cases.push_back({kind, between, command});
    return cases;
}

std::string namesakeCaseName(const testing::TestParamInfo<NamesakeCase> &info)
{
    static const char *const betweens[] = {"Nothing", "AnotherProgramSaves", "MovedUp", "DeletedByAnotherProgram",
                                           "RenamedByAnotherProgram"};
    static const char *const commands[] = {"Save", "Delete", "DeleteUnsaved", "LoadListSave"};
    const NamesakeCase &c = info.param;
    return std::string(c.kind->name) + "_" + betweens[int(c.between)] + "_" + commands[int(c.command)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, TheRowLoadedIntoTheEditor, testing::ValuesIn(everyNamesakeCase()),
                         namesakeCaseName);

struct KindCase
{
    const PanelKind *kind;
};

const auto bothPanels = testing::Values(KindCase{&PhaseTracker}, KindCase{&DiceRoller});

std::string kindCaseName(const testing::TestParamInfo<KindCase> &info)
{
    return info.param.kind->name;
}

using DeleteOfARowGoneElsewhere = CasesOfKind<KindCase>;

// The reading before Delete of an editor's row that another program
// deleted still tells what else of the list gave way, but not that a Save
// would put the row back; Delete then says it deleted nothing, and asks
// nothing. The panel's
// own deletion of Ajax could not be written (a folder stood in the file's
// place), so it meets the other program's change of Ajax.
TEST_P(DeleteOfARowGoneElsewhere, TellsWhatElseGaveWayAndDeletesNothing)
{
    QList<QStringList> lines = namesakeLines(kind);
    writeLines(lines);
    openPanel();
    clickRow(1);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    scripted().clickButton(Button::Action); // "Delete"
    scripted().acceptMessageBox();          // the failed write
    press(PTControlPanel::DeleteButton);
    ASSERT_EQ(shownNames(), (QStringList{"Thug", "Thug"}));
    ASSERT_TRUE(QDir().rmdir(path));
    lines[1][4] = QStringLiteral("44");
    lines.removeLast();
    writeLines(lines);
    const qsizetype before = scripted().requests().size();

    clickRow(1);
    typeInto(kind->field, QStringLiteral("7"));
    scripted().clickButton(Button::Action); // the notice
    scripted().clickButton(Button::Action); // nothing deleted
    press(PTControlPanel::DeleteButton);

    EXPECT_EQ(fileLines(), lines);
    EXPECT_EQ(shownNames(), (QStringList{"Thug", "Ajax"}));
    // The entry stays in the editor, unsaved: the user was asked nothing.
    EXPECT_TRUE(panel->entryUnsaved());
    EXPECT_EQ(valueField(kind->field), QStringLiteral("7"));
    const QList<Prompts::Request> requests = scripted().requests().mid(before);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).explanation,
              QStringLiteral("The list now holds the changes another program saved and those made in %1, except as "
                             "follows. Deleted in %1 but changed by another program, so the list keeps them as another "
                             "program saved them: 'Ajax'.")
                  .arg(kind->window));
    EXPECT_EQ(requests.at(1).message,
              QStringLiteral("'Thug' is no longer in the list: %1 deleted nothing.").arg(kind->window));
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, DeleteOfARowGoneElsewhere,
                         bothPanels, kindCaseName);

using DeleteOverAValueSavedElsewhere = CasesOfKind<KindCase>;

// Delete of the editor's row, a value typed over one another program saved
// there since: the notice before it tells of the other program's save, not
// of a Save that would put the typed value into the list, and the row goes.
TEST_P(DeleteOverAValueSavedElsewhere, TellsOfNoSaveAndDeletesTheRow)
{
    QList<QStringList> lines = namesakeLines(kind);
    writeLines(lines);
    openPanel();
    clickRow(2);
    typeInto(kind->field, QStringLiteral("7"));
    lines[2][kind->column] = QStringLiteral("44");
    writeLines(lines);
    const qsizetype before = scripted().requests().size();

    scripted().clickButton(Button::Action); // the notice
    scripted().clickButton(Button::Action); // "Delete"
    press(PTControlPanel::DeleteButton);

    lines.removeAt(2);
    EXPECT_EQ(fileLines(), lines);
    EXPECT_EQ(shownNames(), (QStringList{"Thug", "Ajax"}));
    const QList<Prompts::Request> requests = scripted().requests().mid(before);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).explanation,
              QStringLiteral("The list now holds every change another program saved and every change made in %1.")
                  .arg(kind->window));
    EXPECT_EQ(requests.at(1).message, ControlPanelQuestions::deleteQuestion(QStringLiteral("Thug")).message);
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, DeleteOverAValueSavedElsewhere,
                         bothPanels, kindCaseName);

using EachWindowDeletesOneOfTwins = CasesOfKind<KindCase>;

// Two rows alike in every field: the panel deletes the second, the importer,
// which read the list before, deletes its first, adds a row and saves. The
// one the importer finds deleted there is the one it deleted too, so the
// Thug both windows still hold stays, and every change stands.
TEST_P(EachWindowDeletesOneOfTwins, TheTwinBothStillHoldStays)
{
    QList<QStringList> lines = namesakeLines(kind);
    lines[1] = lines[0];
    lines[2][1] = QStringLiteral("Villain");
    writeLines(lines);
    openPanel();
    importerOpensTheList();
    ASSERT_EQ(importerNames(), (QStringList{"Thug", "Thug", "Villain"}));

    ASSERT_TRUE(test::bringToFront(panel));
    clickRow(1);
    scripted().clickButton(Button::Action); // "Delete"
    press(PTControlPanel::DeleteButton);
    ASSERT_EQ(fileNames(), (QStringList{"Thug", "Villain"}));

    ASSERT_TRUE(test::bringToFront(importer));
    (phaseTracker() ? importer->PTList : importer->DRExport)->setSelectedRow(0);
    importerButton(3)->click();
    importerAddsZephyr();
    ASSERT_FALSE(HasFatalFailure());
    scripted().choosePath(path).clickButton(Button::Action); // the save dialog, the importer's notice
    importerButton(2)->click();

    EXPECT_EQ(fileNames(), (QStringList{"Thug", "Villain", "Zephyr"}));
    EXPECT_EQ(fileLines().first(), lines.first());
    EXPECT_EQ(noticesShown(), QStringList{QStringLiteral("The list now holds every change %1 saved and every "
                                                         "change made in the importer.")
                                              .arg(kind->window)});
    EXPECT_EQ(shownNames(), fileNames());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, EachWindowDeletesOneOfTwins, bothPanels, kindCaseName);

// A clean editor on the second namesake follows that row as saved there,
// not the first, when an arrow reads the list again.
TEST_F(PanelRowsTest, ACleanEditorFollowsTheNamesakeItWasLoadedFrom)
{
    QList<QStringList> lines = namesakeLines(kind);
    writeLines(lines);
    openPanel();
    clickRow(2);
    ASSERT_EQ(valueField("PTControlEdit7"), QStringLiteral("the second"));

    lines[2][8] = QStringLiteral("the second, wounded");
    lines[2][4] = QStringLiteral("12");
    writeLines(lines);
    scripted().clickButton(Button::Action);
    pressUp();

    lines.swapItemsAt(1, 2);
    EXPECT_EQ(fileLines(), lines);
    EXPECT_EQ(valueField("PTControlEdit7"), QStringLiteral("the second, wounded"));
    EXPECT_EQ(valueField("PTControlEdit3"), QStringLiteral("12"));
    EXPECT_FALSE(panel->entryUnsaved());
    expectOneNotice("Another program", kind->window, panel,
                    QStringLiteral("The list now holds every change another program saved and every change made in "
                                   "the Phase Tracker control panel."));
}

// File > New Control Panel over a list that exists, Replace answered: the
// rows that file held are the panel's to drop. Only touched since, it is
// replaced at the first save without a word; changed since by another
// program, the row changed there stays and is named, the rest of the old
// list goes.
enum class Since { Nothing, Touched, NotAListTouched, PastTheBoundTouched, RowChanged };

struct NewCase
{
    const PanelKind *kind;
    Since since;
};

using NewOverAnExistingList = CasesOfKind<NewCase>;

TEST_P(NewOverAnExistingList, TheFirstSaveReplacesWhatItReplaced)
{
    const Since since = GetParam().since;
    if (since == Since::NotAListTouched)
        test::writeRaw(path, "a letter, not a list\n");
    if (since == Since::PastTheBoundTouched) {
        const QByteArray sample = test::contents(path);
        const qint64 bound = (phaseTracker() ? PTListFile().bound() : DiceListFile().bound()).bytes;
        test::writeRaw(path, sample.repeated(int(bound / sample.size()) + 1));
    }
    const QList<QStringList> old = fileLines();
    ASSERT_FALSE(old.isEmpty());
    main->setPage(phaseTracker() ? Main::PagePhaseTracker : Main::PageDiceRoller);
    scripted().choosePath(path);
    ASSERT_TRUE(main->FileNew_Action());
    panel = kind->existing();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(test::bringToFront(panel));
    ASSERT_EQ(list()->rowCount(), 0);

    const int row = 2;
    QStringList changed;
    if (since == Since::RowChanged) {
        QList<QStringList> lines = old;
        lines[row][kind->column] = QStringLiteral("33");
        changed = lines.at(row);
        writeLines(lines);
        scripted().clickButton(Button::Action);
    } else if (since != Since::Nothing) {
        test::touch(path);
    }

    nameField()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(nameField(), QStringLiteral("Nova"));
    press(PTControlPanel::SaveButton);

    if (since != Since::RowChanged) {
        EXPECT_EQ(fileNames(), QStringList{QStringLiteral("Nova")});
        EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Nova")});
        EXPECT_EQ(scripted().requests().size(), 1) << "the save dialog alone";
        return;
    }
    const QString name = changed.value(1);
    EXPECT_EQ(fileNames(), (QStringList{name, QStringLiteral("Nova")}));
    EXPECT_EQ(fileLines().first(), changed);
    EXPECT_EQ(shownNames(), fileNames());
    expectOneNotice("Another program", kind->window, panel,
                    QStringLiteral("The list now holds the changes another program saved and those made in %1, "
                                   "except as follows. Deleted in %1 but changed by another program, so the list "
                                   "keeps them as another program saved them: '%2'.")
                        .arg(kind->window, name));
}

std::vector<NewCase> everyNewCase()
{
    std::vector<NewCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Since since :
             {Since::Nothing, Since::Touched, Since::NotAListTouched, Since::PastTheBoundTouched, Since::RowChanged})
            cases.push_back({kind, since});
    return cases;
}

std::string newCaseName(const testing::TestParamInfo<NewCase> &info)
{
    static const char *const sinces[] = {"Nothing", "Touched", "NotAListTouched", "PastTheBoundTouched", "RowChanged"};
    return std::string(info.param.kind->name) + "_" +
           sinces[int(info.param.since)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, NewOverAnExistingList, testing::ValuesIn(everyNewCase()), newCaseName);

// One value of a row changed in the panel's editor, not yet saved, and
// saved with another value by the importer or by another program.
struct BothSidesKind
{
    const PanelKind *kind;
    QStringList line;  // the row as the file holds it first
    int column;        // the value both change
    const char *field; // its field in the panel's editor
    const char *typed; // in the panel
    const char *saved; // there
    const char *named; // how the notice names it
};

const BothSidesKind BothSidesPhaseTracker{&PhaseTracker,
                                          {"true", "Ajax", "20", "5", "25", "40", "12", "8", ""},
                                          4,
                                          "PTControlEdit3",
                                          "35",
                                          "30",
                                          "STUN '35' in place of '30'"};
// The importer's Energy Blast of Ajax.bvf but for its dice.
const BothSidesKind BothSidesDiceRoller{
    &DiceRoller,
    {"true", "Energy Blast", "10", "1", "0", "-1", "false", "false", "true", "true", "false", "true", "true", "0", "0",
     "0", "7"},
    2,
    "DiceControlEdit1",
    "9",
    "12",
    "Dice '9' in place of '12'"};

enum class SavedBy { Importer, AnotherProgram };

struct BothSidesCase
{
    const BothSidesKind *both;
    SavedBy by;
    const PanelKind *kind = both->kind;
};

using AValueChangedOnBothSides = CasesOfKind<BothSidesCase>;

// The editor keeps the user's value; the panel names the entry, the field
// and the value saved there: at once, over itself, after the importer's
// save (Save then stores the user's value without another word), and at
// its Save after another program's, which it then writes over.
TEST_P(AValueChangedOnBothSides, IsNamedByThePanelOverItself)
{
    const BothSidesCase c = GetParam();
    const BothSidesKind &both = *c.both;
    const QString window = QString::fromLatin1(kind->window);
    QList<QStringList> lines{both.line};
    writeLines(lines);
    openPanel();
    clickRow(0);
    typeInto(both.field, QString::fromLatin1(both.typed));
    ASSERT_TRUE(panel->entryUnsaved());

    lines[0][both.column] = QString::fromLatin1(both.saved);
    if (c.by == SavedBy::AnotherProgram) {
        writeLines(lines);
        scripted().clickButton(Button::Action);
        press(PTControlPanel::SaveButton);
    } else {
        const QString importFolder = QDir(folder->appDir()).filePath(QStringLiteral("Import"));
        ASSERT_TRUE(QDir().mkpath(importFolder));
        ASSERT_TRUE(QFile::copy(test::fixture(QStringLiteral("importer/Ajax.bvf")),
                                QDir(importFolder).filePath(QStringLiteral("Ajax.bvf"))));
        importerOpensTheList();
        ASSERT_EQ(importerNames(), QStringList{both.line.value(1)});
        // "Overwrite", then the save and the panel's notice.
        scripted().clickButton(Button::Action);
        if (phaseTracker()) {
            // Ajax's values as the user puts them into the importer's fields:
            // DEX, SPD, BODY, STUN, END, REC, the name.
            for (int field : {0, 1, 2, 3, 4, 5})
                importer->PTEdit[field]->setText(lines[0].value(QList<int>{2, 3, 6, 4, 5, 7}.at(field)));
            importer->PTEdit[6]->setText(QStringLiteral("Ajax"));
        } else {
            ListBox *exports = importer->ExportList;
            QTest::mouseClick(exports->viewport(), Qt::LeftButton, Qt::NoModifier, exports->cellRect(0, 0).center());
            importer->DRList->setSelectedRow(0);
        }
        importerButton(0)->click();
        ASSERT_EQ(importer->isUnsaved(importerList()), true);
        scripted().choosePath(path).clickButton(Button::Action);
        importerButton(2)->click();
        ASSERT_EQ(fileLines(), lines);
        // The user's value stays in the editor, not yet saved.
        EXPECT_EQ(valueField(both.field), QString::fromLatin1(both.typed));
        EXPECT_TRUE(panel->entryUnsaved());
        ASSERT_TRUE(test::bringToFront(panel));
        press(PTControlPanel::SaveButton);
    }

    lines[0][both.column] = QString::fromLatin1(both.typed);
    EXPECT_EQ(fileLines(), lines);
    const QString entry = both.line.value(1);
    if (c.by == SavedBy::Importer)
        expectOneNotice("The importer", window, panel,
                        QStringLiteral("The list now holds the changes the importer saved and those made in %1, "
                                       "except as follows. The editor of %1 keeps what was typed for '%2', not yet "
                                       "saved, where the importer saved other values: %3. Save puts what was typed "
                                       "into the list.")
                            .arg(window, entry, QString::fromLatin1(both.named)));
    else
        expectOneNotice("Another program", window, panel,
                        QStringLiteral("The list now holds the changes another program saved and those made in %1, "
                                       "except as follows. The list takes what was typed for '%2' in %1, where "
                                       "another program saved other values: %3.")
                            .arg(window, entry, QString::fromLatin1(both.named)));
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
}

std::vector<BothSidesCase> everyBothSidesCase()
{
    std::vector<BothSidesCase> cases;
    for (const BothSidesKind *both : {&BothSidesPhaseTracker, &BothSidesDiceRoller})
        for (SavedBy by : {SavedBy::Importer, SavedBy::AnotherProgram})
            cases.push_back({both, by});
    return cases;
}

std::string bothSidesCaseName(const testing::TestParamInfo<BothSidesCase> &info)
{
    return std::string(info.param.kind->name) + "_" +
           (info.param.by == SavedBy::Importer ? "Importer" : "AnotherProgram");
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, AValueChangedOnBothSides, testing::ValuesIn(everyBothSidesCase()),
                         bothSidesCaseName);

// The note of an entry deleted there fits its moment: at the panel's own
// Save it has been put back.
TEST_F(PanelRowsTest, AnEntryDeletedByAnotherProgramIsPutBackByTheSaveThatTellsOfIt)
{
    openPanel();
    const int row = 2;
    QList<QStringList> lines = fileLines();
    const QString name = editRowUnsaved(row);
    lines.removeAt(row);
    writeLines(lines);

    scripted().clickButton(Button::Action);
    press(PTControlPanel::SaveButton);
    EXPECT_TRUE(fileNames().contains(name));
    expectOneNotice("Another program", kind->window, panel,
                    QStringLiteral("The list now holds the changes another program saved and those made in the "
                                   "Phase Tracker control panel, except as follows. '%1', being edited in the Phase "
                                   "Tracker control panel, was deleted by another program: this Save puts it back "
                                   "into the list.")
                        .arg(name));
    EXPECT_FALSE(panel->entryUnsaved());
}

// The Phase Tracker panel's Load List, answered "Save", reads the list again
// before it stores an unsaved entry and writes the list, so after another
// program's save the notice says what Load List does with the entry: the
// value typed stands over the one saved there, and an entry deleted there
// is put back. The tracker gets the entry.
struct LoadListOverASave
{
    const char *name;
    bool deletedThere; // else the same value was saved there otherwise
    const char *note;
};

class LoadListAfterAnotherProgram : public ListSavedElsewhereTest,
                                    public testing::WithParamInterface<LoadListOverASave>
{
};

TEST_P(LoadListAfterAnotherProgram, SaysWhatLoadListDoesWithTheEntry)
{
    const LoadListOverASave &c = GetParam();
    openPanel();
    const int row = 2;
    QList<QStringList> lines = fileLines();
    QList<QStringList> written = lines;
    const QString name = editRowUnsaved(row);
    written[row][4] = QStringLiteral("44");
    ASSERT_TRUE(panel->entryUnsaved());
    if (c.deletedThere)
        lines.removeAt(row);
    else
        lines[row][4] = QStringLiteral("30");
    writeLines(lines);

    // "Save"; then the notice of the reading before the write.
    scripted().clickButton(Button::Action).clickButton(Button::Action);
    press(PTControlPanel::LoadListButton);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(fileLines(), written);
    const QStringList tracker = trackerNames();
    EXPECT_TRUE(tracker.contains(name)) << tracker.join(QLatin1Char('|')).toStdString();
    expectOneNotice("Another program", kind->window, panel,
                    QStringLiteral("The list now holds the changes another program saved and those made in the "
                                   "Phase Tracker control panel, except as follows. ") +
                        QString::fromLatin1(c.note).arg(name));
}

const LoadListOverASave loadListCases[] = {
    {"ValueSavedThere", false,
     "The list takes what was typed for '%1' in the Phase Tracker control panel, where another program saved other "
     "values: STUN '44' in place of '30'."},
    {"DeletedThere", true,
     "'%1', being edited in the Phase Tracker control panel, was deleted by another program: Load List puts it back "
     "into the list."},
};

INSTANTIATE_TEST_SUITE_P(PhaseTracker, LoadListAfterAnotherProgram, testing::ValuesIn(loadListCases),
                         [](const testing::TestParamInfo<LoadListOverASave> &info) {
                             return std::string(info.param.name);
                         });

// Rows alike in every field are told apart by where they stand.
QList<QStringList> identicalThugsAround(const QStringList &between)
{
    const QStringList thug{"true", "Thug", "20", "5", "50", "50", "10", "8", "a mook"};
    return between.isEmpty() ? QList<QStringList>{thug, thug} : QList<QStringList>{thug, between, thug};
}

// Two identical Thugs with Ajax between: the panel saves an edit of the
// first, the importer, open on the list since before, an edit of the second
// made in place. Each edit stays on its own Thug, and nothing is named as
// changed in both.
TEST_F(PanelRowsTest, EditsOfTwoIdenticalRowsInTwoWindowsStayEachOnItsRow)
{
    QList<QStringList> lines =
        identicalThugsAround({"true", "Ajax", "23", "6", "60", "50", "12", "9", ""});
    writeLines(lines);
    openPanel();
    importerOpensTheList();
    ASSERT_EQ(importerNames(), (QStringList{"Thug", "Ajax", "Thug"}));

    ASSERT_TRUE(test::bringToFront(panel));
    clickRow(0);
    typeInto(kind->otherField, QStringLiteral("44"));
    press(PTControlPanel::SaveButton);
    lines[0][4] = QStringLiteral("44");
    ASSERT_EQ(fileLines(), lines);

    ASSERT_TRUE(test::bringToFront(importer));
    // The BODY cell of the second Thug edited in place: the list is too
    // narrow to show that cell, so its text is set as the cell's editor
    // sets it, and the importer hears of it as it does of an edit.
    importer->PTList->setCell(2, 6, QStringLiteral("77"));
    importer->PTList_CellTextChange(2, 6);
    ASSERT_TRUE(importer->isUnsaved(importerList()));
    ASSERT_EQ(importer->PTList->cell(2, 6), QStringLiteral("77"));
    scripted().choosePath(path).clickButton(Button::Action);
    importerButton(2)->click();

    lines[2][6] = QStringLiteral("77");
    EXPECT_EQ(fileLines(), lines);
    EXPECT_EQ(shownNames(), (QStringList{"Thug", "Ajax", "Thug"}));
    EXPECT_EQ(importer->PTList->cell(0, 4), QStringLiteral("44"));
    expectOneNotice("The Phase Tracker control panel", "the importer", importer,
                    QStringLiteral("The list now holds every change the Phase Tracker control panel saved and every "
                                   "change made in the importer."));
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
}

// The editor holds the first of two identical Thugs with a value typed,
// unsaved, when another program changes another value of that Thug: Save
// Character stores both into the first Thug and leaves the second as it
// was.
TEST_F(PanelRowsTest, AnEntryOfTheFirstOfTwoIdenticalRowsGoesBackToIt)
{
    QList<QStringList> lines = identicalThugsAround({});
    writeLines(lines);
    openPanel();
    clickRow(0);
    typeInto(kind->otherField, QStringLiteral("44"));

    lines[0][6] = QStringLiteral("77");
    writeLines(lines);
    scripted().clickButton(Button::Action); // the notice
    press(PTControlPanel::SaveButton);

    lines[0][4] = QStringLiteral("44");
    EXPECT_EQ(fileLines(), lines);
    EXPECT_EQ(shownNames(), (QStringList{"Thug", "Thug"}));
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

// Three Thugs apart only by their DEX, as the Phase Tracker's list holds
// them.
QList<QStringList> thugsOfDex(const QList<int> &dexes)
{
    QList<QStringList> lines;
    for (const int dex : dexes)
        lines.append({"true", "Thug", QString::number(dex), "5", "50", "50", "10", "8", "a mook"});
    return lines;
}

const QString EveryChangeOfAnotherProgram =
    QStringLiteral("The list now holds every change another program saved and every change made in the Phase "
                   "Tracker control panel.");

// The editor holds the third Thug with DEX 23 typed, unsaved, when another
// program edits the other two, the first into a copy of the third as typed
// and the second into a copy of the first: read as rows edited in place,
// nothing shifts, and Save Character stores the entry into the third.
TEST_F(PanelRowsTest, AnEntryStaysOnItsRowWhenAnotherProgramEditsItsNeighboursIntoCopies)
{
    writeLines(thugsOfDex({20, 18, 18}));
    openPanel();
    clickRow(2);
    typeInto(kind->field, QStringLiteral("23"));
    writeLines(thugsOfDex({23, 20, 18}));
    scripted().clickButton(Button::Action); // the notice
    press(PTControlPanel::SaveButton);

    EXPECT_EQ(fileLines(), thugsOfDex({23, 20, 23}));
    expectOneNotice("Another program", kind->window, panel, EveryChangeOfAnotherProgram);
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

// The panel saves DEX 23 for the third Thug; the importer, open on the list
// since before, edits the first two in place, into copies of their
// neighbours, and saves: each window's edits stay on their rows.
TEST_F(PanelRowsTest, TheImportersEditsInPlaceStayOnTheirRowsBesideThePanelsSave)
{
    writeLines(thugsOfDex({20, 18, 18}));
    openPanel();
    importerOpensTheList();
    ASSERT_TRUE(test::bringToFront(panel));
    clickRow(2);
    typeInto(kind->field, QStringLiteral("23"));
    press(PTControlPanel::SaveButton);
    ASSERT_EQ(fileLines(), thugsOfDex({20, 18, 23}));

    ASSERT_TRUE(test::bringToFront(importer));
    for (const auto &[row, dex] : {std::pair(0, "23"), std::pair(1, "20")}) {
        importer->PTList->setCell(row, 2, QString::fromLatin1(dex));
        importer->PTList_CellTextChange(row, 2);
    }
    scripted().choosePath(path).clickButton(Button::Action);
    importerButton(2)->click();

    EXPECT_EQ(fileLines(), thugsOfDex({23, 20, 23}));
    expectOneNotice("The Phase Tracker control panel", "the importer", importer,
                    QStringLiteral("The list now holds every change the Phase Tracker control panel saved and every "
                                   "change made in the importer."));
}

// Two identical Thugs, the editor holding the second with DEX 7 typed,
// unsaved; another program deletes one of them. The entry is this panel's
// change of its row, so the Thug deleted there is the other: Save
// Character leaves one Thug, with DEX 7.
TEST_F(PanelRowsTest, OfIdenticalRowsTheOneDeletedElsewhereIsNotTheOneBeingEdited)
{
    writeLines(thugsOfDex({20, 20}));
    openPanel();
    clickRow(1);
    typeInto(kind->field, QStringLiteral("7"));
    writeLines(thugsOfDex({20}));
    scripted().clickButton(Button::Action); // the notice
    press(PTControlPanel::SaveButton);

    EXPECT_EQ(fileLines(), thugsOfDex({7}));
    EXPECT_EQ(shownNames(), QStringList{"Thug"});
    expectOneNotice("Another program", kind->window, panel, EveryChangeOfAnotherProgram);
    EXPECT_FALSE(panel->entryUnsaved());
}

// The panel moves the second of two namesakes up past Ajax with the arrow;
// the importer, open on the list since before, edits the first Thug in
// place and saves. The move is followed: the panel's order, the edit on
// the Thug it was made to.
TEST_F(PanelRowsTest, AMoveAmongNamesakesIsFollowedByTheOtherWindow)
{
    QList<QStringList> lines = namesakeLines(kind);
    writeLines(lines);
    openPanel();
    importerOpensTheList();
    ASSERT_TRUE(test::bringToFront(panel));
    clickRow(2);
    pressUp();
    lines.move(2, 1);
    ASSERT_EQ(fileLines(), lines);

    ASSERT_TRUE(test::bringToFront(importer));
    importer->PTList->setCell(0, 6, QStringLiteral("77"));
    importer->PTList_CellTextChange(0, 6);
    scripted().choosePath(path).clickButton(Button::Action);
    importerButton(2)->click();

    lines[0][6] = QStringLiteral("77");
    EXPECT_EQ(fileLines(), lines);
    expectOneNotice("The Phase Tracker control panel", "the importer", importer,
                    QStringLiteral("The list now holds every change the Phase Tracker control panel saved and every "
                                   "change made in the importer."));
}

} // namespace
