/*
 * Drives the Name Maker page through the shared generator page fixture. It clicks tabs, cells and
 * menu commands, then reads back list cells, check marks, pictures, column widths and the scripted
 * prompts. The four file lists are filled from their folders at start and again on ControlReload.
 * A run fills the output list with a title row and eight names. Double clicks move names between
 * the output and My List, and each move marks My Names changed. Missing folders are tested by a
 * parameterised suite that deletes folders and queues one accepted box per missing list before the
 * reload.
 */
#include "GeneratorPagesFixture.h"

#include "generators/NameMakerPage.h"
#include "generators/NameMakerRun.h"
#include "widgets/EditField.h"
#include "widgets/Pictures.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>

using namespace brevicor;

namespace {

// The list's horizontal scroll bar once the list has laid itself out: shown,
// with room to scroll, or hidden. The view lays itself out for a new column
// width from a timer and then shows or hides its bar from a queued call: the
// layout is done here and the call delivered, so nothing is left owed.
bool scrollsSideways(ListBox *list)
{
    // The last horizontal bar found among the list's children is the one used; a list with none
    // counts as not scrolling.
    QScrollBar *bar = nullptr;
    for (QScrollBar *found : list->findChildren<QScrollBar *>())
        if (found->orientation() == Qt::Horizontal)
            bar = found;
    if (!bar)
        return false;
    // If the viewport's parent is not an item view, the check gives false rather than forcing a
    // layout.
    auto *view = qobject_cast<QAbstractItemView *>(list->viewport()->parentWidget());
    if (!view)
        return false;
    view->doItemsLayout();
    QCoreApplication::sendPostedEvents();
    // A visible bar whose maximum is 0 has nothing to scroll to, so both conditions are needed.
    return bar->isVisible() && bar->maximum() > 0;
}

// Title rows kept at row 0 of the output and of My List; tests compare whole cell lists against
// them.
const QString OutputTitle = QStringLiteral("Double Click To Move To 'My List'");
const QString MyListTitle = QStringLiteral("Double Click To Remove");
// Folder names of the four file lists, in the order of the NMControlList indexes 0 to 3; the
// missing-folder messages below are built from these.
const QString ListFolders[4] = {QStringLiteral("Standard Names"), QStringLiteral("Fantasy Names"),
                                QStringLiteral("Space Names"), QStringLiteral("Custom Lists")};

// Every test starts on the Name Maker page, with the file lists already filled from the fixture's
// folders.
class NameMakerPageTest : public GeneratorPageTest
{
protected:
    void SetUp() override
    {
        GeneratorPageTest::SetUp();
        showPage(Main::PageNameMaker);
    }

    // Tab buttons are indexed by NameMakerRun page values, so a page constant picks its own tab.
    void chooseTab(int index) { clickButton(nameMaker().NameMakerButton[index]); }
    void make() { clickButton(nameMaker().NMMakeButton); }
    // Both readers return every row of the list, title row first.
    QStringList output() const { return cells(nameMaker().NameMakerOutput); }
    QStringList myList() const { return cells(nameMaker().NameMakerMyList); }
    // The eight names of the last run, without the title row.
    QStringList names() const { return output().mid(1); }

    // A Custom Lists file of its own, listed and checked alone.
    void useCustomFile(const QString &name, const QString &text)
    {
        // The file goes in the Custom Lists folder, and only the reload puts it into list 3.
        writeFile(QDir(nameMakerFolder(QStringLiteral("Custom Lists"))).filePath(name), text);
        ASSERT_TRUE(choose("ControlReload"));
        chooseTab(NameMakerRun::CustomLists);
        ListBox *files = nameMaker().NMControlList[3];
        // Column 1 holds the file name; the row is looked up because the new file is sorted among
        // the shipped ones.
        const int row = int(cells(files, 1).indexOf(name));
        ASSERT_GE(row, 0);
        // A click on a file name in list 3 checks that row and clears the others, so the next run
        // uses this file alone.
        clickCell(files, row, 1);
    }

    // True while My Names has unsaved changes; moving a name sets it and a save clears it.
    bool changed() const { return main->Files.Changed(FileKindMyNames); }
};

// --- The file lists.

TEST_F(NameMakerPageTest, StartUpListsTheFourFoldersWithTheFirstFileChecked)
{
    // Shipped files of each folder in listed order; only row 0 of each starts checked.
    const QStringList expected[4] = {
        {QStringLiteral("Common Names"), QStringLiteral("Old World"), QStringLiteral("World Names")},
        {QStringLiteral("Dwarvish Names"), QStringLiteral("Elvish Names"), QStringLiteral("Orcish Names")},
        {QStringLiteral("Alien Names"), QStringLiteral("Robot Names"), QStringLiteral("Spacer Callsigns")},
        {QStringLiteral("Street Names"), QStringLiteral("Tavern Rumors")},
    };
    for (int list = 0; list < 4; ++list) {
        SCOPED_TRACE(list);
        EXPECT_EQ(cells(nameMaker().NMControlList[list], 1), expected[list]);
        // Index 0 is written, so each expected folder must hold at least one file.
        QList<bool> firstOnly(expected[list].size(), false);
        firstOnly[0] = true;
        EXPECT_EQ(checks(nameMaker().NMControlList[list]), firstOnly);
    }
}

TEST_F(NameMakerPageTest, ReloadListsAgainAndChecksOnlyTheFirstRowAgain)
{
    // A second file is checked first, to show that the reload drops that check instead of keeping
    // it.
    clickCell(nameMaker().NMControlList[0], 2, 1);
    // The new file's name sorts first, so after the reload it becomes row 0 and the only checked
    // row.
    writeFile(QDir(nameMakerFolder(ListFolders[0])).filePath(QStringLiteral("Baltic Names")), "--- Male ---\nJanis\n");
    ASSERT_TRUE(choose("ControlReload"));
    EXPECT_EQ(cells(nameMaker().NMControlList[0], 1),
              (QStringList{QStringLiteral("Baltic Names"), QStringLiteral("Common Names"), QStringLiteral("Old World"),
                           QStringLiteral("World Names")}));
    EXPECT_EQ(checks(nameMaker().NMControlList[0]), (QList<bool>{true, false, false, false}));
}

TEST_F(NameMakerPageTest, FilesAreListedAsTheGameManagerListsThemLetterCaseAndAccentsAside)
{
    const QString custom = nameMakerFolder(ListFolders[3]);
    // Names that differ only in letter case or accents, written in no particular order; the listed
    // order must ignore both.
    for (const char *name : {"\xC3\x89lfico", "alpha", "Zed", "elfico", "Bandits"})
        writeFile(QDir(custom).filePath(QString::fromUtf8(name)), "--- 1 ---\nA\n");
    ASSERT_TRUE(choose("ControlReload"));
    const QStringList expected = {QStringLiteral("alpha"),        QStringLiteral("Bandits"),
                                  QStringLiteral("elfico"),       QStringLiteral("\u00C9lfico"),
                                  QStringLiteral("Street Names"), QStringLiteral("Tavern Rumors"),
                                  QStringLiteral("Zed")};
    EXPECT_EQ(cells(nameMaker().NMControlList[3], 1), expected);

    // The Game Manager shows the same folder in the same order.
    showPage(Main::PageGameManager);
    // The Game Manager root is pointed at the same folder, so both views list the same files.
    main->Files.SaveFileLocation(FileKindGameManagerRoot) = custom;
    main->LoadGMFiles();
    QStringList tree;
    for (int row = 0; row < main->gmRowCount(); ++row)
        tree.append(main->gmCell(row, 0));
    // The tree must match the file list entry for entry, order included.
    EXPECT_EQ(tree, expected);
}

TEST_F(NameMakerPageTest, FoldersAndHiddenFilesAreNotListed)
{
    const QString custom = nameMakerFolder(ListFolders[3]);
    // Emptying the folder first leaves only the hidden file and the subfolder in it.
    ASSERT_TRUE(QDir(custom).removeRecursively());
    writeFile(QDir(custom).filePath(QStringLiteral(".placeholder")), QString());
    // Writing to Inner/List creates a subfolder; neither the subfolder nor the file inside it may
    // be listed.
    writeFile(QDir(custom).filePath(QStringLiteral("Inner/List")), "--- 1 ---\nA\n");

    ASSERT_TRUE(choose("ControlReload"));

    // With nothing listable, list 3 is empty, while the other lists still load their three files.
    EXPECT_EQ(nameMaker().NMControlList[3]->rowCount(), 0);
    EXPECT_EQ(nameMaker().NMControlList[0]->rowCount(), 3);
    // An empty folder is not a missing one, so no prompt is raised.
    EXPECT_TRUE(scripted().requests().isEmpty());
}

// Each list whose folder cannot be had says which folder it lacks, in a box
// of its own, and stays empty; the other lists are filled as ever. Nothing
// else is said, neither by the load nor when the page comes in front again.
struct MissingListFolders
{
    // Becomes the test's name through the name generator at instantiation.
    const char *name;
    QList<int> missing; // the lists whose folder is gone
    // When set, the whole Name Maker data folder is removed instead of single list folders.
    bool nameMakerFolderGone = false;
    bool fileInPlace = false; // a file where the folder was
};

class NameMakerMissingFolder : public NameMakerPageTest, public testing::WithParamInterface<MissingListFolders>
{
};

TEST_P(NameMakerMissingFolder, EachListWhoseFolderIsMissingSaysSoAndStaysEmpty)
{
    const MissingListFolders &c = GetParam();
    // The lists as first loaded, kept to show that lists whose folders remain reload unchanged.
    QList<QStringList> listed;
    for (int list = 0; list < 4; ++list)
        listed.append(cells(nameMaker().NMControlList[list], 1));
    if (c.nameMakerFolderGone) {
        ASSERT_TRUE(QDir(main->Files.SaveFileLocation(FileKindNameMakerData)).removeRecursively());
    } else {
        for (const int list : c.missing) {
            // Each removal must succeed, or the test stops before reloading.
            ASSERT_TRUE(QDir(nameMakerFolder(ListFolders[list])).removeRecursively());
            // A plain file under the folder's name checks that a file is not taken for the folder.
            if (c.fileInPlace)
                writeFile(nameMakerFolder(ListFolders[list]), "--- 1 ---\nA\n");
        }
    }
    QStringList expected;
    // One expected text per missing list, in list order, each with an accepted box queued ahead of
    // the reload that shows it.
    for (const int list : c.missing) {
        expected.append(QStringLiteral("Unable to find the folder ") + ListFolders[list] +
                        QStringLiteral(".\n\nMake sure that it is in the Names folder"));
        scripted().acceptMessageBox();
    }

    ASSERT_TRUE(choose("ControlReload"));

    // The texts of the boxes shown must equal the expected ones, in the same order.
    EXPECT_EQ(scripted().messageBoxes(), expected);
    // No other prompt is raised: the request count equals the box count.
    EXPECT_EQ(scripted().requests().size(), expected.size());
    for (int list = 0; list < 4; ++list) {
        SCOPED_TRACE(list);
        if (c.missing.contains(list)) {
            EXPECT_EQ(nameMaker().NMControlList[list]->rowCount(), 0);
        } else {
            // An empty starting list would make the comparison below pass without checking
            // anything.
            ASSERT_FALSE(listed[list].isEmpty());
            EXPECT_EQ(cells(nameMaker().NMControlList[list], 1), listed[list]);
            QList<bool> firstTicked(listed[list].size(), false);
            firstTicked.first() = true;
            // A reloaded list checks its first row alone, as at start-up.
            EXPECT_EQ(checks(nameMaker().NMControlList[list]), firstTicked);
        }
    }

    // The page has no word of its own on the missing folder.
    main->setPage(Main::PageAbout);
    main->setPage(Main::PageNameMaker);
    // Lets any queued work from the page switch run before the prompt count is checked again.
    QCoreApplication::processEvents();
    EXPECT_EQ(scripted().requests().size(), expected.size());
}

// Four cases: one folder gone, two gone, a file in place of a folder, and the whole Name Maker
// folder gone; the lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Lists, NameMakerMissingFolder,
    testing::Values(MissingListFolders{"SpaceNames", {2}}, MissingListFolders{"StandardAndCustom", {0, 3}},
                    MissingListFolders{"AFileInPlaceOfFantasyNames", {1}, false, true},
                    MissingListFolders{"NameMakerFolder", {0, 1, 2, 3}, true}),
    [](const testing::TestParamInfo<MissingListFolders> &info) { return std::string(info.param.name); });

TEST_F(NameMakerPageTest, WithNoNameMakerFolderToLookInEachListSaysWhichFolderItCannotFind)
{
    // An empty Name Maker location leaves no folder to look in, and each of the four lists reports
    // its own folder.
    main->Files.SaveFileLocation(FileKindNameMakerData).clear();
    for (int i = 0; i < 4; ++i)
        scripted().acceptMessageBox();

    ASSERT_TRUE(choose("ControlReload"));

    QStringList expected;
    for (const QString &folder : ListFolders)
        expected.append(QStringLiteral("Unable to find the folder ") + folder +
                        QStringLiteral(".\n\nMake sure that it is in the Names folder"));
    // The four texts arrive in list order, one per accepted box.
    EXPECT_EQ(scripted().messages(), expected);
    for (int list = 0; list < 4; ++list)
        EXPECT_EQ(nameMaker().NMControlList[list]->rowCount(), 0);
}

TEST_F(NameMakerPageTest, StandardNamesFilesAreCheckedFreelyTheOtherListsOneAtATime)
{
    ListBox *standard = nameMaker().NMControlList[0];
    // In list 0 a click on a file name turns its box on without clearing the others.
    clickCell(standard, 1, 1); // the file name
    EXPECT_EQ(checks(standard), (QList<bool>{true, true, false}));
    // A click on a checked box turns it off; neither click leaves a selected row.
    clickCell(standard, 0, 0); // the box
    EXPECT_EQ(checks(standard), (QList<bool>{false, true, false}));
    EXPECT_EQ(standard->selectedRow(), -1);

    chooseTab(NameMakerRun::FantasyNames);
    ListBox *fantasy = nameMaker().NMControlList[1];
    // In the fantasy list, checking row 2 clears row 0.
    clickCell(fantasy, 2, 1);
    EXPECT_EQ(checks(fantasy), (QList<bool>{false, false, true}));
    // A click on the box already checked leaves it checked, so the list is not left with no file.
    clickCell(fantasy, 2, 0);
    EXPECT_EQ(checks(fantasy), (QList<bool>{false, false, true}));
    // Checking another row moves the single check there.
    clickCell(fantasy, 1, 0);
    EXPECT_EQ(checks(fantasy), (QList<bool>{false, true, false}));
    EXPECT_EQ(fantasy->selectedRow(), -1);
}

TEST_F(NameMakerPageTest, ABoxTurnedOverByTheListFollowsTheSameRule)
{
    NameMakerPage *page = main->nameMakerPage();
    ListBox *fantasy = nameMaker().NMControlList[1];
    // The check is set as the list would set it, then the page's handler is called directly for
    // list 1, row 2, column 0, so the handler alone must clear the other rows.
    fantasy->setCellCheck(2, 0, true);
    page->NMControlList_CellAction(1, 2, 0);
    EXPECT_EQ(checks(fantasy), (QList<bool>{false, false, true}));

    // In list 0 the list's own turn of the box stands; only the selection goes.
    ListBox *standard = nameMaker().NMControlList[0];
    standard->setSelectedRow(1);
    standard->setCellCheck(1, 0, true);
    page->NMControlList_CellAction(0, 1, 0);
    EXPECT_EQ(checks(standard), (QList<bool>{true, true, false}));
    EXPECT_EQ(standard->selectedRow(), -1);
}

// --- Tabs and options.

TEST_F(NameMakerPageTest, ATabShowsItsInnerPageAndAloneLooksChosen)
{
    // Tabs 5, 7 and 0 in turn, ending on 0, the tab the page starts on.
    for (const int tab : {5, 7, 0}) {
        SCOPED_TRACE(tab);
        chooseTab(tab);
        EXPECT_EQ(nameMaker().NameMakerPagePanel->currentIndex(), tab);
        // Across all eight buttons, only the chosen one shows the selected picture and a bold
        // 16-pixel label; the rest show the normal picture at 14 pixels.
        for (int i = 0; i < 8; ++i) {
            const bool chosen = i == tab;
            EXPECT_TRUE(shows(nameMaker().NameMakerButton[i],
                              chosen ? Pictures::NMButtonSelected() : Pictures::NMButtonNormal()))
                << i;
            EXPECT_EQ(nameMaker().NMButtonText[i]->font().bold(), chosen) << i;
            EXPECT_EQ(nameMaker().NMButtonText[i]->font().pixelSize(), chosen ? 16 : 14) << i;
        }
    }
}

TEST_F(NameMakerPageTest, TabsAndTheMakeButtonAnswerThePointer)
{
    // The points lie inside the widgets; moving onto another widget is what ends the hover.
    test::movePointerTo(nameMaker().NameMakerButton[3], QPoint(60, 15));
    EXPECT_TRUE(shows(nameMaker().NameMakerButton[3], Pictures::NMButtonOver()));
    test::movePointerTo(nameMaker().NameMakerButton[0], QPoint(60, 15));
    // Leaving button 3 restores its normal picture, while the chosen tab 0 keeps its selected
    // picture even under the pointer.
    EXPECT_TRUE(shows(nameMaker().NameMakerButton[3], Pictures::NMButtonNormal()));
    EXPECT_TRUE(shows(nameMaker().NameMakerButton[0], Pictures::NMButtonSelected()));

    test::movePointerTo(nameMaker().NMMakeButton, QPoint(35, 27));
    EXPECT_TRUE(shows(nameMaker().NMMakeButton, Pictures::namemakerbuttonover()));
    test::movePointerTo(nameMaker().NameMakerOutput, QPoint(20, 100));
    EXPECT_TRUE(shows(nameMaker().NMMakeButton, Pictures::namemakerbutton()));
}

TEST_F(NameMakerPageTest, OccupationsGreyOutModifyNamesWhichKeepsItsState)
{
    chooseTab(NameMakerRun::SuperNames);
    nameMaker().NMSuperCheck->setChecked(true);
    // Radio 2 greys the Modify Names box and radio 1 enables it again; the box keeps its checked
    // state through both.
    nameMaker().NMHeroRadio[2]->click();
    EXPECT_FALSE(nameMaker().NMSuperCheck->isEnabled());
    nameMaker().NMHeroRadio[1]->click();
    EXPECT_TRUE(nameMaker().NMSuperCheck->isEnabled());
    EXPECT_TRUE(nameMaker().NMSuperCheck->isChecked());
}

TEST_F(NameMakerPageTest, PowerNamerOpensItsFieldAndSelectsWhatIsInIt)
{
    chooseTab(NameMakerRun::SuperItems);
    EditField *base = nameMaker().NMPowerNamerEdit;
    base->setText(QStringLiteral("Frost"));
    // Radio 2 enables the field, focuses it and selects its text; qWaitFor allows for focus
    // arriving a little later.
    nameMaker().NMSuperThingsRadio[2]->click();
    EXPECT_TRUE(base->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([base] { return base->hasFocus(); }, 1000));
    EXPECT_EQ(base->selectedText(), QStringLiteral("Frost"));

    // Radio 0 greys the field again.
    nameMaker().NMSuperThingsRadio[0]->click();
    EXPECT_FALSE(base->isEnabled());
}

// --- Runs.

TEST_F(NameMakerPageTest, AStandardRunGivesEightNamesUnderTheTitleRow)
{
    make();
    // Nine rows: the title plus eight names.
    ASSERT_EQ(output().size(), 9);
    EXPECT_EQ(output().at(0), OutputTitle);
    EXPECT_TRUE(nameMaker().NameMakerOutput->cellBold(0, 0));
    for (const QString &name : names()) {
        // Each standard name has a space between its parts and ends in a gender mark.
        EXPECT_TRUE(name.contains(QLatin1Char(' '))) << name.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral(" (m)")) || name.endsWith(QStringLiteral(" (f)")))
            << name.toStdString();
    }
}

TEST_F(NameMakerPageTest, GenderBoxesDecideTheNames)
{
    // Unchecking box 1 leaves only male, so every name gets the m mark.
    nameMaker().NMStandardCheck[1]->setChecked(false);
    // This run starts from the ControlsRoll command; the next one starts from the Make button.
    ASSERT_TRUE(choose("ControlsRoll"));
    ASSERT_EQ(names().size(), 8);
    for (const QString &name : names())
        EXPECT_TRUE(name.endsWith(QStringLiteral(" (m)"))) << name.toStdString();

    nameMaker().NMStandardCheck[0]->setChecked(false);
    make();
    // With neither box checked the run still gives eight rows, the fifth holding the message and
    // the rest empty.
    EXPECT_EQ(names(), (QStringList{QString(), QString(), QString(), QString(),
                                    QStringLiteral("You must check either Male or Female (or both)"), QString(),
                                    QString(), QString()}));
}

TEST_F(NameMakerPageTest, EveryKindButtonGivesEightNamesFromTheShippedFiles)
{
    struct Kind
    {
        int tab;
        QRadioButton *radio;
    };
    // Pages with a kind chooser are paired with one of their radios; the three pages with a null
    // radio run on the first file, which starts checked.
    const Kind kinds[] = {
        {NameMakerRun::SuperNames, nameMaker().NMHeroRadio[1]},
        {NameMakerRun::SuperItems, nameMaker().NMSuperThingsRadio[1]},
        {NameMakerRun::FantasyItems, nameMaker().NMFantasyThingsRadio[3]},
        {NameMakerRun::SciFiItems, nameMaker().NMSpaceHeroRadio[4]},
        {NameMakerRun::FantasyNames, nullptr},
        {NameMakerRun::SciFiNames, nullptr},
        {NameMakerRun::CustomLists, nullptr},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.tab);
        chooseTab(kind.tab);
        if (kind.radio)
            kind.radio->click();
        make();
        ASSERT_EQ(names().size(), 8);
        for (const QString &name : names())
            EXPECT_FALSE(name.trimmed().isEmpty());
    }
    // No prompt at all, so every file these runs needed was found.
    EXPECT_TRUE(scripted().requests().isEmpty());
}

TEST_F(NameMakerPageTest, NoFileCheckedGivesTheTitleRowAlone)
{
    chooseTab(NameMakerRun::FantasyNames);
    // Unchecking the fantasy list's only checked file leaves nothing to load, so the output has
    // its title row and no names.
    nameMaker().NMControlList[1]->setCellCheck(0, 0, false);
    make();
    EXPECT_EQ(output(), QStringList{OutputTitle});
}

TEST_F(NameMakerPageTest, NumberedPartsJoinWithoutBlanks)
{
    // Three numbered parts with one entry each, so every name is the three entries joined without
    // spaces.
    useCustomFile(QStringLiteral("Parts"), "--- 1 ---\nAb\n--- 2 ---\ncd\n--- 3 ---\nef\n");
    make();
    EXPECT_EQ(names(), QStringList(8, QStringLiteral("Abcdef")));
}

// Names of narrow letters, so that the width given per character is more
// than their text needs.
TEST_F(NameMakerPageTest, ALongNameWidensTheOutputColumnAndTheNextRunStartsNarrowAgain)
{
    // Sixty narrow letters widen the output column to 390; the next run's short name sets it back
    // to 275 instead of keeping the wider width.
    useCustomFile(QStringLiteral("Long"), "--- 1 ---\n" + QString(60, QLatin1Char('i')) + "\n");
    make();
    EXPECT_EQ(nameMaker().NameMakerOutput->columnWidths(), QStringLiteral("390"));

    useCustomFile(QStringLiteral("Short"), "--- 1 ---\nAb\n");
    make();
    EXPECT_EQ(nameMaker().NameMakerOutput->columnWidths(), QStringLiteral("275"));
}

TEST_F(NameMakerPageTest, NamesWiderThanTheListsCanBeScrolledTo)
{
    // Sixty characters make the output column wide enough to need a side bar; My List, still
    // empty, does not.
    const QString sixty(60, QLatin1Char('x'));
    useCustomFile(QStringLiteral("Long"), "--- 1 ---\n" + sixty + "\n");
    make();
    EXPECT_TRUE(scrollsSideways(nameMaker().NameMakerOutput));
    EXPECT_FALSE(scrollsSideways(nameMaker().NameMakerMyList));

    // Moving the name across widens My List, and moving it back out narrows it again.
    doubleClickRow(nameMaker().NameMakerOutput, 1);
    ASSERT_EQ(myList(), (QStringList{MyListTitle, sixty}));
    EXPECT_TRUE(scrollsSideways(nameMaker().NameMakerMyList));
    doubleClickRow(nameMaker().NameMakerMyList, 1);
    EXPECT_FALSE(scrollsSideways(nameMaker().NameMakerMyList));

    // A short run narrows the output again.
    useCustomFile(QStringLiteral("Short"), "--- 1 ---\nAb\n");
    make();
    EXPECT_FALSE(scrollsSideways(nameMaker().NameMakerOutput));

    // Wide letters: fewer characters than the lists' widths allow for, yet
    // wider than either list.
    const QString wide(36, QLatin1Char('W'));
    useCustomFile(QStringLiteral("Wide"), "--- 1 ---\n" + wide + "\n");
    make();
    EXPECT_TRUE(scrollsSideways(nameMaker().NameMakerOutput));
    doubleClickRow(nameMaker().NameMakerOutput, 1);
    ASSERT_EQ(myList(), (QStringList{MyListTitle, wide}));
    EXPECT_TRUE(scrollsSideways(nameMaker().NameMakerMyList));
    // Removing one of two keeps the column as wide as the other needs.
    doubleClickRow(nameMaker().NameMakerOutput, 1);
    doubleClickRow(nameMaker().NameMakerMyList, 2);
    ASSERT_EQ(myList(), (QStringList{MyListTitle, wide}));
    EXPECT_TRUE(scrollsSideways(nameMaker().NameMakerMyList));
    doubleClickRow(nameMaker().NameMakerMyList, 1);
    EXPECT_FALSE(scrollsSideways(nameMaker().NameMakerMyList));
}

TEST_F(NameMakerPageTest, PowerNamerDrawsOneBaseForTheRunAndKeepsATypedOne)
{
    chooseTab(NameMakerRun::SuperItems);
    nameMaker().NMSuperThingsRadio[2]->click();
    EditField *base = nameMaker().NMPowerNamerEdit;
    make();
    // The run draws a base, writes it into the field and selects it, and every name starts with
    // it.
    const QString drawn = base->text();
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(base->selectedText(), drawn);
    for (const QString &name : names())
        EXPECT_TRUE(name.startsWith(drawn + QLatin1Char(' '))) << name.toStdString();

    // A base typed before the run is kept, and all eight names use it.
    base->setText(QStringLiteral("Frost"));
    make();
    EXPECT_EQ(base->text(), QStringLiteral("Frost"));
    for (const QString &name : names())
        EXPECT_TRUE(name.startsWith(QStringLiteral("Frost "))) << name.toStdString();

    // Another kind leaves the field out of its names.
    nameMaker().NMSuperThingsRadio[0]->click();
    make();
    for (const QString &name : names())
        EXPECT_FALSE(name.startsWith(QStringLiteral("Frost "))) << name.toStdString();
}

// --- The two name lists.

TEST_F(NameMakerPageTest, ADoubleClickMovesANameToMyListAndSaveWritesOnlyTheNames)
{
    make();
    // Row 3 is the third name; double clicking removes it from the output, leaving eight rows, and
    // appends it under My List's title.
    const QString picked = output().at(3);
    doubleClickRow(nameMaker().NameMakerOutput, 3);
    EXPECT_EQ(output().size(), 8);
    EXPECT_FALSE(output().contains(picked));
    EXPECT_EQ(myList(), (QStringList{MyListTitle, picked}));
    EXPECT_TRUE(changed());

    // The save prompt answers with this path; the file then holds the name and a newline, without
    // the title row.
    const QString target = savedPath(QStringLiteral("names.txt"));
    scripted().choosePath(target);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(contents(target), (picked + QLatin1Char('\n')).toUtf8());
    // The save request is titled My Name List, and saving clears the changed flag.
    EXPECT_EQ(scripted().requests().at(0).name, QStringLiteral("My Name List"));
    EXPECT_FALSE(changed());
}

TEST_F(NameMakerPageTest, ADoubleClickOnATitleRowDoesNothing)
{
    make();
    // Row 2 is selected first, so the title-row clicks can be seen to keep it.
    clickCell(nameMaker().NameMakerOutput, 2, 0);
    const QStringList before = output();
    doubleClickRow(nameMaker().NameMakerOutput, 0);
    EXPECT_EQ(output(), before);
    EXPECT_EQ(myList(), QStringList{MyListTitle});

    EXPECT_EQ(nameMaker().NameMakerOutput->selectedRow(), 2);
    // Clicking the title row leaves the earlier selection in place.
    clickCell(nameMaker().NameMakerOutput, 0, 0);
    EXPECT_EQ(nameMaker().NameMakerOutput->selectedRow(), 2);
}

TEST_F(NameMakerPageTest, MyListDoubleClickDiscardsANameAndFitsTheColumnAgain)
{
    // Narrow letters, as above.
    const QString fifty(50, QLatin1Char('l'));
    // The file's one part holds two names, of 60 and 50 narrow letters; the asserts stop the test
    // if either fails to appear among the eight.
    useCustomFile(QStringLiteral("Long"), "--- 1 ---\n" + QString(60, QLatin1Char('i')) + "\n" + fifty + "\n");
    make();
    const int longRow = int(output().indexOf(QString(60, QLatin1Char('i'))));
    ASSERT_GT(longRow, 0);
    doubleClickRow(nameMaker().NameMakerOutput, longRow);
    // Moving the sixty-letter name widens My List to 390.
    EXPECT_EQ(nameMaker().NameMakerMyList->columnWidths(), QStringLiteral("390"));
    const int fiftyRow = int(output().indexOf(fifty));
    ASSERT_GT(fiftyRow, 0);
    doubleClickRow(nameMaker().NameMakerOutput, fiftyRow);

    // Removing row 1, the sixty-letter name, fits the column to the fifty-letter one at 312.5;
    // removing that too gives 260 with the title row alone.
    doubleClickRow(nameMaker().NameMakerMyList, 1);
    EXPECT_EQ(myList(), (QStringList{MyListTitle, fifty}));
    EXPECT_EQ(nameMaker().NameMakerMyList->columnWidths(), QStringLiteral("312.5"));

    doubleClickRow(nameMaker().NameMakerMyList, 1);
    EXPECT_EQ(myList(), QStringList{MyListTitle});
    EXPECT_EQ(nameMaker().NameMakerMyList->columnWidths(), QStringLiteral("260"));
}

TEST_F(NameMakerPageTest, ChoosingAKeptNameMarksMyListChangedButTheTitleRowCannotBeChosen)
{
    // The two names sit under the title row, so row 0 is the title and row 2 the second name.
    setMyList({QStringLiteral("Aldric"), QStringLiteral("Brenna")});
    main->Files.Changed(FileKindMyNames) = false;
    // A click on the title selects nothing and leaves the flag off; a click on a name sets it.
    clickCell(nameMaker().NameMakerMyList, 0, 0);
    EXPECT_EQ(nameMaker().NameMakerMyList->selectedRow(), -1);
    EXPECT_FALSE(changed());
    clickCell(nameMaker().NameMakerMyList, 2, 0);
    EXPECT_TRUE(changed());
}

TEST_F(NameMakerPageTest, DeletingMyListLeavesTheTitleRowAndTheFlagAsItWas)
{
    setMyList({QStringLiteral("Aldric"), QStringLiteral("Brenna")});
    clickCell(nameMaker().NameMakerMyList, 1, 0);
    // The flag is cleared after the click, so only the delete's own effect on it is seen.
    main->Files.Changed(FileKindMyNames) = false;
    // The confirmation is answered with its action button before the delete command runs.
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsDelete"));
    EXPECT_EQ(myList(), QStringList{MyListTitle});
    EXPECT_FALSE(changed());
}

TEST_F(NameMakerPageTest, QuitOffersMyListOnceANameWasMoved)
{
    make();
    doubleClickRow(nameMaker().NameMakerOutput, 1);
    // The save question is cancelled; only its text is checked, and it is the only message.
    scripted().clickButton(Prompts::Button::Cancel);
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("Do you want to save the names in My List?")});
}

TEST_F(NameMakerPageTest, NameRowsAreStripedUnderAHeaderColouredTitleRow)
{
    NameMakerPage *page = main->nameMakerPage();
    // A header colour for the title row, then the names striped white and pale blue, the same in
    // both lists.
    const QColor expected[] = {QColor(102, 204, 255), QColor(255, 255, 255), QColor(232, 235, 255),
                               QColor(255, 255, 255)};
    for (int row = 0; row < 4; ++row) {
        ListBox::CellPaint output;
        // These handlers return false, leaving the colour they set in the paint record.
        EXPECT_FALSE(page->NameMakerOutput_CellBackgroundPaint(row, 0, output));
        EXPECT_EQ(output.background, expected[row]) << row;
        ListBox::CellPaint myList;
        EXPECT_FALSE(page->NameMakerMyList_CellBackgroundPaint(row, 0, myList));
        EXPECT_EQ(myList.background, expected[row]) << row;
    }
    ListBox::CellPaint selected;
    // A selected cell gets no background from the handler.
    selected.selected = true;
    page->NameMakerOutput_CellBackgroundPaint(2, 0, selected);
    EXPECT_FALSE(selected.background.has_value());

    ListBox::CellPaint file;
    // The file lists' handler returns true for a file-name cell.
    EXPECT_TRUE(page->NMControlList_CellBackgroundPaint(0, 1, 1, file));
}

} // namespace
