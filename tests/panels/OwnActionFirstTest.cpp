// Another program saves the list file while a window asks about the user's
// own action (Delete, the save of a new entry, the importer's Overwrite).
// The action goes into the window's own rows as the user saw them, and the
// look right before the write weighs it against that save as any change of
// the window's: a row changed there and deleted here stays as changed
// there, of identical rows each side deleting one the rest stays, and a
// row of the new entry's name added there stays beside it.

#include "ListSavedElsewhereFixture.h"

#include <string>

namespace {

QStringList diceLine(const char *name, const char *dice, const char *last)
{
    const QStringList tail{"false", "false", "true", "true", "false", "true", "true", "0", "0", "0"};
    return QStringList{"true", QString::fromLatin1(name), QString::fromLatin1(dice), "1", "0", "-1"} + tail +
           QStringList{QString::fromLatin1(last)};
}

// Two identical "Thug" rows and a "Villain".
QList<QStringList> twinsAndVillain(const PanelKind *kind)
{
    if (kind == &PhaseTracker) {
        const QStringList thug{"true", "Thug", "15", "4", "30", "30", "10", "6", ""};
        return {thug, thug, {"true", "Villain", "20", "5", "40", "40", "12", "8", "Boss"}};
    }
    const QStringList thug = diceLine("Thug", "3", "8");
    return {thug, thug, diceLine("Villain", "12", "7")};
}

// The column another program changes, the one the editor's second value
// field fills (the Phase Tracker's STUN).
constexpr int ChangedColumn = 4;

QString everyChange(const PanelKind *kind)
{
    return QStringLiteral("The list now holds every change another program saved and every change made in %1.")
        .arg(QLatin1String(kind->window));
}

// ------------------------------------------------------------ Delete

// What the user does to the row before Delete, and what another program
// saves while "Do you want to delete ...?" is up.
enum class Before { Nothing, TickCleared, ValueTyped };
enum class There { RowChanged, FirstLineDeleted, RowDeleted };

struct DeleteCase
{
    const PanelKind *kind;
    const char *what;
    int row; // the row deleted
    Before before;
    There there;
    // The rows of the file afterwards, by their index in the list first
    // written; -1 for the row as the other program changed it.
    std::vector<int> result;
    bool villainKept; // named as deleted here but changed there
};

using DeleteMeetsASaveMadeWhileAsked = CasesOfKind<DeleteCase>;

TEST_P(DeleteMeetsASaveMadeWhileAsked, TheDeletionIsCombinedAsThePanelsOwnChange)
{
    const DeleteCase c = GetParam();
    const QList<QStringList> lines = twinsAndVillain(kind);
    writeLines(lines);
    openPanel();
    switch (c.before) {
    case Before::Nothing:
        clickRow(c.row);
        break;
    case Before::TickCleared:
        // A click on the box clears the tick and loads the row.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(c.row, 0).center());
        ASSERT_FALSE(list()->cellCheck(c.row, 0));
        break;
    case Before::ValueTyped:
        clickRow(c.row);
        typeInto(kind->otherField, QStringLiteral("35"));
        ASSERT_TRUE(panel->entryUnsaved());
        break;
    }
    ASSERT_FALSE(HasFatalFailure());

    QList<QStringList> saved = lines;
    switch (c.there) {
    case There::RowChanged:
        saved[c.row][ChangedColumn] = QStringLiteral("44");
        break;
    case There::FirstLineDeleted:
        saved.removeFirst();
        break;
    case There::RowDeleted:
        saved.removeAt(c.row);
        break;
    }
    scripted().clickButton(Button::Action).whileUp([this, &saved] { writeLines(saved); }); // "Delete"
    scripted().clickButton(Button::Action);                                                // the notice
    press(PTControlPanel::DeleteButton);

    QList<QStringList> expected;
    for (const int row : c.result)
        expected.append(row < 0 ? saved.at(c.row) : lines.at(row));
    EXPECT_EQ(fileLines(), expected);
    EXPECT_EQ(shownNames(), fileNames());
    const QString told =
        c.villainKept ? QStringLiteral("The list now holds the changes another program saved and those made in %1, "
                                       "except as follows. Deleted in %1 but changed by another program, so the "
                                       "list keeps them as another program saved them: 'Villain'.")
                            .arg(QLatin1String(kind->window))
                      : everyChange(kind);
    EXPECT_EQ(noticesShown(), QStringList{told});
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

std::vector<DeleteCase> everyDeleteCase()
{
    std::vector<DeleteCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller}) {
        cases.push_back({kind, "VillainChangedThere", 2, Before::Nothing, There::RowChanged, {0, 1, -1}, true});
        cases.push_back({kind, "FirstTwinOtherDeletedOne", 0, Before::Nothing, There::FirstLineDeleted, {0, 2}, false});
        cases.push_back(
            {kind, "SecondTwinOtherDeletedOne", 1, Before::Nothing, There::FirstLineDeleted, {0, 2}, false});
        cases.push_back(
            {kind, "SecondTwinTickClearedOtherDeletedOne", 1, Before::TickCleared, There::FirstLineDeleted, {0, 2},
             false});
        cases.push_back(
            {kind, "SecondTwinValueTypedOtherDeletedOne", 1, Before::ValueTyped, There::FirstLineDeleted, {0, 2},
             false});
        cases.push_back({kind, "VillainDeletedThereToo", 2, Before::Nothing, There::RowDeleted, {0, 1}, false});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, DeleteMeetsASaveMadeWhileAsked, testing::ValuesIn(everyDeleteCase()),
                         [](const testing::TestParamInfo<DeleteCase> &info) {
                             return std::string(info.param.kind->name) + "_" + info.param.what;
                         });

// ------------------------------------------------------------ a new entry

// How the new entry "Bea" is saved, and when another program appends a row
// "Bea" of its own: while the question is up, or just before Save.
enum class Saving { SaveButton, CloseQuestion, LoadListQuestion };

struct NewEntryCase
{
    const PanelKind *kind;
    Saving saving;
};

using NewEntryMeetsARowOfItsNameAddedThere = CasesOfKind<NewEntryCase>;

TEST_P(NewEntryMeetsARowOfItsNameAddedThere, BothRowsStayAndTheUserIsTold)
{
    const NewEntryCase c = GetParam();
    const QList<QStringList> lines = twinsAndVillain(kind);
    writeLines(lines);
    openPanel();
    // The Villain's values under a new name: a new row below it.
    clickRow(2);
    typeInto((std::string(kind->prefix) + "Name").c_str(), QStringLiteral("Bea"));
    typeInto(kind->field, QStringLiteral("7"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(panel->entryUnsaved());

    QStringList theirs = lines.at(2);
    theirs[1] = QStringLiteral("Bea");
    theirs[ChangedColumn] = QStringLiteral("99");
    const auto appendTheirs = [this, &lines, &theirs] { writeLines(lines + QList<QStringList>{theirs}); };
    if (c.saving == Saving::SaveButton)
        appendTheirs();
    else
        scripted().clickButton(Button::Action).whileUp(appendTheirs); // the question: "Save"
    scripted().clickButton(Button::Action);                           // the notice
    switch (c.saving) {
    case Saving::SaveButton:
        press(PTControlPanel::SaveButton);
        break;
    case Saving::CloseQuestion:
        press(PTControlPanel::CancelButton);
        break;
    case Saving::LoadListQuestion:
        press(PTControlPanel::LoadListButton);
        break;
    }

    const QList<QStringList> file = fileLines();
    ASSERT_EQ(fileNames(), (QStringList{"Thug", "Thug", "Villain", "Bea", "Bea"}));
    EXPECT_EQ(file.mid(0, 3), lines);
    EXPECT_EQ(file.at(3).value(kind->column), QStringLiteral("7")) << "the panel's Bea, first";
    EXPECT_EQ(file.at(4), theirs);
    EXPECT_EQ(noticesShown(), QStringList{everyChange(kind) +
                                          QStringLiteral(" Added in both, so the list keeps both the row made in %1 "
                                                         "and the one another program saved: 'Bea'.")
                                              .arg(QLatin1String(kind->window))});
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

std::string newEntryCaseName(const testing::TestParamInfo<NewEntryCase> &info)
{
    static const char *const savings[] = {"SaveButton", "CloseQuestion", "LoadListQuestion"};
    return std::string(info.param.kind->name) + "_" + savings[int(info.param.saving)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, NewEntryMeetsARowOfItsNameAddedThere,
                         testing::Values(NewEntryCase{&PhaseTracker, Saving::SaveButton},
                                         NewEntryCase{&PhaseTracker, Saving::CloseQuestion},
                                         NewEntryCase{&PhaseTracker, Saving::LoadListQuestion},
                                         NewEntryCase{&DiceRoller, Saving::SaveButton},
                                         NewEntryCase{&DiceRoller, Saving::CloseQuestion},
                                         NewEntryCase{&DiceRoller, Saving::LoadListQuestion}),
                         newEntryCaseName);

// ------------------------------------------------------------ the importer

// The importer's Add of a name its list holds, answered "Overwrite", on the
// row selected; another program saves while "Overwrite" is asked. At the
// importer's Save both changes stand where they meet nothing, and the
// importer's version where both changed the row.
struct OverwriteCase
{
    const char *what;
    const char *name;
    int selected;
    There there;
    QStringList names; // of the file afterwards
    QString told;
};

class ImporterOverwriteMeetsASaveMadeWhileAsked : public ListSavedElsewhereTest,
                                                  public testing::WithParamInterface<OverwriteCase>
{
};

TEST_P(ImporterOverwriteMeetsASaveMadeWhileAsked, TheOverwriteIsCombinedAsTheImportersOwnChange)
{
    const OverwriteCase c = GetParam();
    const QList<QStringList> lines = twinsAndVillain(kind);
    writeLines(lines);
    importerOpensTheList();
    ASSERT_FALSE(HasFatalFailure());
    importer->PTList->setSelectedRow(c.selected);
    importer->PTEdit[6]->setText(QString::fromLatin1(c.name));
    importer->PTEdit[0]->setText(QStringLiteral("33")); // DEX

    QList<QStringList> saved = lines;
    if (c.there == There::RowChanged)
        saved[c.selected][ChangedColumn] = QStringLiteral("44");
    else
        saved.removeFirst();
    scripted().clickButton(Button::Action).whileUp([this, &saved] { writeLines(saved); }); // "Overwrite"
    importerButton(0)->click();
    ASSERT_EQ(importer->PTList->cell(c.selected, 2), QStringLiteral("33"));
    scripted().choosePath(path).clickButton(Button::Action); // the save dialog, the notice
    importerButton(2)->click();

    EXPECT_EQ(fileNames(), c.names);
    EXPECT_EQ(importerNames(), c.names);
    const QList<QStringList> file = fileLines();
    const int overwritten = c.there == There::RowChanged ? c.selected : c.selected - 1;
    EXPECT_EQ(file.value(overwritten).value(2), QStringLiteral("33")) << "the importer's row";
    EXPECT_EQ(noticesShown(), QStringList{c.told});
    EXPECT_FALSE(importer->isUnsaved(importerList()));
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Importer, ImporterOverwriteMeetsASaveMadeWhileAsked,
    testing::Values(
        // Each side changed one of the twins, the other deleting the first:
        // the one it deleted is the one the importer left alone.
        OverwriteCase{"SecondTwinOtherDeletedTheFirst", "Thug", 1, There::FirstLineDeleted, {"Thug", "Villain"},
                      "The list now holds every change another program saved and every change made in the importer."},
        OverwriteCase{"VillainChangedThere", "Villain", 2, There::RowChanged, {"Thug", "Thug", "Villain"},
                      "The list now holds the changes another program saved and those made in the importer, except "
                      "as follows. Changed in both, so the list keeps the version made in the importer, not the one "
                      "another program saved: 'Villain'."}),
    [](const testing::TestParamInfo<OverwriteCase> &info) { return std::string(info.param.what); });

} // namespace
