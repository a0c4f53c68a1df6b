// What a saved preferences change does to the pages already built: each
// takes the new data folder's lists as a page built afterwards would, and the
// tracker's lists are found through the tracker page, never by their name.

#include "PreferenceWindowFixture.h"

#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/InspirationPageControls.h"
#include "generators/NameMakerPage.h"
#include "importer/ImportWindow.h"
#include "phasepage/PhaseTrackerPage.h"
#include "support/FileBytes.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"

#include <QDirIterator>
#include <QFile>
#include <QTabWidget>

#include <functional>

using namespace brevicor;

namespace {

QStringList rows(const ListBox *list)
{
    QStringList shown;
    for (int row = 0; row < list->rowCount(); ++row)
        shown.append(list->rowCells(row).join(QLatin1Char('|')));
    return shown;
}

// Every folder below `root` that holds files gets one more, and `root` a new
// folder, so that any list read from there differs.
void addToEveryFolder(const QString &root)
{
    QStringList folders{root};
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    for (const QString &path : folders) {
        const QDir dir(path);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        if (!files.isEmpty()) {
            ASSERT_TRUE(QFile::copy(dir.filePath(files.constFirst()), dir.filePath(QStringLiteral("Zz Added"))));
        }
    }
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("Zz Added Folder")));
}

// Every file below `root` renamed, so that none of the names read before is
// there any more.
void renameEveryFile(const QString &root)
{
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    for (const QString &path : files) {
        const QFileInfo info(path);
        ASSERT_TRUE(QFile::rename(path, info.dir().filePath(QStringLiteral("New ") + info.fileName())));
    }
}

struct DataPage
{
    const char *name;
    int page;
    const char *folder;
    ListBox *(*list)(Main *);
    // Whether the page says so, list by list, while its folder is missing.
    bool saysMissing;
};

const DataPage dataPages[] = {
    {"GameManager", Main::PageGameManager, "Game Manager",
     [](Main *m) { return m->gameManagerPage()->controls().GMFileList; }, false},
    {"NameMaker", Main::PageNameMaker, "Name Maker",
     [](Main *m) { return static_cast<ListBox *>(m->nameMakerPage()->controls().NMControlList[0]); }, true},
    {"Inspiration", Main::PageInspiration, "Inspiration",
     [](Main *m) { return m->inspirationPage()->controls().InspirationListBox; }, false},
};

} // namespace

class DataFolderChange : public PreferenceWindowTest
{
protected:
    // The Inspiration page, built with the dictionaries an idea uses (made
    // by the first tick), its tab `tab` clicked.
    static InspirationPage *inspirationOnTab(int tab)
    {
        Main *main = Main::instance();
        main->RefreshMain_Action();
        main->setPage(Main::PageInspiration);
        InspirationPage *page = main->inspirationPage();
        EXPECT_TRUE(page->InspirationButton_MouseDown(tab));
        page->InspirationButton_MouseUp(tab);
        return page;
    }

    // Save in the Preferences window, the data folder left as it is; what
    // the save will ask is queued by `answers`.
    void saveUnchanged(const std::function<void()> &answers = {})
    {
        PreferenceWindow *w = openWindow();
        ASSERT_TRUE(w);
        if (answers)
            answers();
        click(w->PushButton2);
        flushDeletes();
    }
};

class PreferencesReachPages : public DataFolderChange, public testing::WithParamInterface<DataPage>
{
};

TEST_P(PreferencesReachPages, APageBuiltBeforeTheSaveShowsWhatAPageBuiltAfterShows)
{
    const DataPage &p = GetParam();
    const QString chosen = folder->path(QStringLiteral("Campaign Data"));
    ASSERT_TRUE(test::copyTree(folder->dataDir(), chosen));
    addToEveryFolder(QDir(chosen).filePath(QString::fromLatin1(p.folder)));

    Main *main = Main::instance();
    main->setPage(p.page);
    const QStringList before = rows(p.list(main));
    main->setPage(Main::PageAbout);
    saveDataFolder(chosen);
    const QStringList kept = rows(p.list(main));

    Main::destroyInstance();
    Menu::resetForTesting();
    Main *fresh = Main::instance();
    fresh->setPage(p.page);
    const QStringList after = rows(p.list(fresh));
    ASSERT_NE(after, before);
    EXPECT_EQ(kept, after);
}

INSTANTIATE_TEST_SUITE_P(DataFolderPages, PreferencesReachPages, testing::ValuesIn(dataPages),
                         [](const testing::TestParamInfo<DataPage> &info) { return std::string(info.param.name); });

// A data folder chosen by mistake is taken as it is. Each time the Name Maker
// page reads its lists (as it is built, and at every Save while it is), each
// list says in a box of its own which folder it cannot find; the Game Manager
// and Inspiration pages show their empty lists without a word (the scripted
// prompts fail a test on any message not answered). No page says more when
// it comes in front.
class MissingPageFolder : public DataFolderChange, public testing::WithParamInterface<DataPage>
{
};

TEST_P(MissingPageFolder, OnlyTheNameMakerSaysForEachListAtEachReadThatItsFolderIsMissing)
{
    const DataPage &p = GetParam();
    const QString chosen = folder->path(QStringLiteral("Campaign Data"));
    ASSERT_TRUE(test::copyTree(folder->dataDir(), chosen));
    ASSERT_TRUE(QDir(QDir(chosen).filePath(QString::fromLatin1(p.folder))).removeRecursively());
    QStringList oneRead;
    if (p.saysMissing)
        for (const char *list : {"Standard Names", "Fantasy Names", "Space Names", "Custom Lists"})
            oneRead.append(QStringLiteral("Unable to find the folder %1.\n\nMake sure that it is in the Names folder")
                               .arg(QString::fromLatin1(list)));
    // The boxes the page has shown by now, where it has read its lists
    // `reads` times, and the answers to the next read's boxes.
    const auto expectBoxes = [&](int reads) {
        QStringList all;
        for (int read = 0; read < reads; ++read)
            all += oneRead;
        EXPECT_EQ(scripted().messageBoxes(), all);
    };
    const auto answerARead = [&] {
        for (qsizetype box = 0; box < oneRead.size(); ++box)
            scripted().acceptMessageBox();
    };

    Main *main = Main::instance();
    main->setPage(Main::PageAbout);
    ASSERT_FALSE(main->pageBuilt(p.page));
    saveDataFolder(chosen);
    expectBoxes(0); // the page is not built: nothing read

    answerARead();
    main->setPage(p.page);
    expectBoxes(1);
    EXPECT_EQ(p.list(main)->rowCount(), 0);

    // Coming back to the page reads nothing; a Save reads again, whichever
    // page is in front.
    main->setPage(Main::PageAbout);
    main->setPage(p.page);
    QCoreApplication::processEvents();
    expectBoxes(1);
    saveUnchanged(answerARead);
    expectBoxes(2);
    main->setPage(Main::PageAbout);
    saveUnchanged(answerARead);
    expectBoxes(3);

    // A start on that page reads its lists as the window comes up.
    globalModule().prefOpenToLastLocation = true;
    ASSERT_TRUE(PreferencesFile().SavePreferences(p.page));
    Main::destroyInstance();
    Menu::resetForTesting();
    answerARead();
    Main *fresh = Main::instance();
    ASSERT_EQ(fresh->page(), p.page);
    QCoreApplication::processEvents();
    expectBoxes(4);
    EXPECT_EQ(p.list(fresh)->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(DataFolderPages, MissingPageFolder, testing::ValuesIn(dataPages),
                         [](const testing::TestParamInfo<DataPage> &info) { return std::string(info.param.name); });

// The idea lists of the old folder are gone from the new one: an Inspiration
// page built before the change must draw from the new folder's lists.
TEST_F(DataFolderChange, InspireMeAfterADataFolderChangeDrawsFromTheNewFolder)
{
    const QString chosen = folder->path(QStringLiteral("Campaign Data"));
    ASSERT_TRUE(test::copyTree(folder->dataDir(), chosen));
    renameEveryFile(QDir(chosen).filePath(QStringLiteral("Inspiration")));

    Main *main = Main::instance();
    main->RefreshMain_Action(); // the first tick makes the dictionaries an idea uses
    main->setPage(Main::PageInspiration);
    saveDataFolder(chosen);

    const qsizetype asked = scripted().messages().size();
    main->InspireMe();
    const QStringList said = scripted().messages().mid(asked);
    EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(main->ideaText().isEmpty());
}

// Saving the Preferences lists again the files of the Inspiration tab chosen,
// in the data folder saved: the tab stays chosen, and every file the list
// shows runs from that tab's folder.
struct ChosenTabCase
{
    const char *name;
    bool newDataFolder; // a copy of the data folder chosen, its Background files renamed
    QStringList listed;
};

class ChosenInspirationTab : public DataFolderChange, public testing::WithParamInterface<ChosenTabCase>
{
};

TEST_P(ChosenInspirationTab, TheListShowsTheChosenTabsFilesAndEachOfThemRuns)
{
    const ChosenTabCase &c = GetParam();
    const QString chosen = folder->path(QStringLiteral("Campaign Data"));
    if (c.newDataFolder) {
        ASSERT_TRUE(test::copyTree(folder->dataDir(), chosen));
        renameEveryFile(QDir(chosen).filePath(QStringLiteral("Inspiration/Background")));
    }

    Main *main = Main::instance();
    InspirationPage *page = inspirationOnTab(1); // "Background"
    InspirationPageControls &controls = page->controls();
    if (c.newDataFolder)
        saveDataFolder(chosen);
    else
        saveUnchanged();

    const ListBox *list = controls.InspirationListBox;
    QStringList listed;
    for (int row = 0; row < list->rowCount(); ++row)
        listed.append(list->cell(row, 1));
    EXPECT_EQ(listed.join(QLatin1Char('|')), c.listed.join(QLatin1Char('|')));
    ASSERT_GT(list->rowCount(), 0);
    EXPECT_TRUE(list->cellCheck(0, 0));
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(controls.InspirationStartButton->isEnabled());
    EXPECT_EQ(controls.InspirationChoice, 1);
    for (int tab = 0; tab < int(controls.InspirationButtonText.size()); ++tab)
        EXPECT_EQ(controls.InspirationButtonText[tab]->font().bold(), tab == 1) << tab;

    for (int row = 0; row < list->rowCount(); ++row) {
        page->InspirationListBox_CellAction(row, 0); // its box ticked
        controls.IdeaOutput->setText(QString());
        const qsizetype asked = scripted().messages().size();
        main->InspireMe();
        const QStringList said = scripted().messages().mid(asked);
        EXPECT_TRUE(said.isEmpty()) << list->cell(row, 1).toStdString() << ": " << said.join('|').toStdString();
        EXPECT_FALSE(main->ideaText().isEmpty()) << list->cell(row, 1).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ChosenInspirationTab,
    testing::Values(ChosenTabCase{"SameDataFolder", false, {QStringLiteral("Fantasy"), QStringLiteral("Super Hero")}},
                    ChosenTabCase{
                        "NewDataFolder", true, {QStringLiteral("New Fantasy"), QStringLiteral("New Super Hero")}}),
    [](const testing::TestParamInfo<ChosenTabCase> &info) { return std::string(info.param.name); });

// Saving the Preferences reads the Inspiration list again only when the
// chosen tab's folder is another; then the file ticked before stays ticked
// while it is still listed, else the first file is. The next idea comes from
// the ticked file of the folder the list was read from.
struct TickedFileCase
{
    const char *name;
    bool newDataFolder;  // a copy of the data folder chosen
    bool villainsInCopy; // the copy still holds "Villains"
    QStringList listed;
    QList<bool> ticks;
    const char *idea; // the sentence of the next idea
};

class TickedInspirationFile : public DataFolderChange, public testing::WithParamInterface<TickedFileCase>
{
};

TEST_P(TickedInspirationFile, TheTickedFileStaysTickedWhileItIsListed)
{
    const TickedFileCase &c = GetParam();
    // One known idea per recipe, telling which file of which folder ran.
    const auto writeRecipe = [](const QString &dataFolder, const QString &file, const QString &sentence) {
        test::writeRaw(QDir(dataFolder).filePath(QStringLiteral("Inspiration/NPC Aid/") + file),
                       QStringLiteral("--- Required ---\nSeeds\t*1\tThe Seed:\n--- Seeds ---\n%1\n")
                           .arg(sentence)
                           .toUtf8());
    };
    const QString data = folder->dataDir();
    writeRecipe(data, QStringLiteral("Quick NPC"), QStringLiteral("Old Quick NPC."));
    writeRecipe(data, QStringLiteral("Villains"), QStringLiteral("Old Villains."));
    const QString chosen = folder->path(QStringLiteral("Campaign Data"));
    ASSERT_TRUE(test::copyTree(data, chosen));
    writeRecipe(chosen, QStringLiteral("Quick NPC"), QStringLiteral("New Quick NPC."));
    if (c.villainsInCopy)
        writeRecipe(chosen, QStringLiteral("Villains"), QStringLiteral("New Villains."));
    else
        ASSERT_TRUE(QFile::remove(QDir(chosen).filePath(QStringLiteral("Inspiration/NPC Aid/Villains"))));

    Main *main = Main::instance();
    InspirationPage *page = inspirationOnTab(3); // "NPC Aid"
    InspirationPageControls &controls = page->controls();
    const ListBox *list = controls.InspirationListBox;
    ASSERT_EQ(list->rowCount(), 2);
    ASSERT_EQ(list->cell(1, 1), QStringLiteral("Villains"));
    page->InspirationListBox_CellAction(1, 0); // Villains ticked
    // A file added to both folders since the list was read.
    writeRecipe(data, QStringLiteral("Zz Added"), QStringLiteral("Added."));
    writeRecipe(chosen, QStringLiteral("Zz Added"), QStringLiteral("Added."));

    if (c.newDataFolder)
        saveDataFolder(chosen);
    else
        saveUnchanged();

    QStringList listed;
    QList<bool> ticks;
    for (int row = 0; row < list->rowCount(); ++row) {
        listed.append(list->cell(row, 1));
        ticks.append(list->cellCheck(row, 0));
    }
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(controls.InspirationChoice, 3);

    controls.IdeaOutput->setText(QString());
    main->InspireMe();
    EXPECT_EQ(main->ideaText().count(QStringLiteral(".\n")), 1) << main->ideaText().toStdString();
    EXPECT_TRUE(main->ideaText().contains(QStringLiteral("* %1\n").arg(QString::fromLatin1(c.idea))))
        << main->ideaText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, TickedInspirationFile,
    testing::Values(TickedFileCase{"SameDataFolder", false, true,
                                   {QStringLiteral("Quick NPC"), QStringLiteral("Villains")},
                                   {false, true},
                                   "Old Villains."},
                    TickedFileCase{"NewDataFolder", true, true,
                                   {QStringLiteral("Quick NPC"), QStringLiteral("Villains"), QStringLiteral("Zz Added")},
                                   {false, true, false},
                                   "New Villains."},
                    TickedFileCase{"NewDataFolderWithoutTheTickedFile", true, false,
                                   {QStringLiteral("Quick NPC"), QStringLiteral("Zz Added")},
                                   {true, false},
                                   "New Quick NPC."}),
    [](const testing::TestParamInfo<TickedFileCase> &info) { return std::string(info.param.name); });

// With the tracker page not built, the importer's own "PTList" is no list of
// the tracker's: Save leaves it alone and builds no page to find the real one.
TEST_F(PreferenceWindowTest, SaveRepaintsTheTrackersListsNeverTheImportersOfTheSameName)
{
    Main *main = Main::instance();
    main->show();
    ImportWindow::showWindow();
    ImportWindow *importer = ImportWindow::existing();
    ASSERT_TRUE(importer);
    auto *importerList = importer->findChild<ListBox *>(QStringLiteral("PTList"));
    ASSERT_TRUE(importerList);
    ASSERT_FALSE(main->pageBuilt(Main::PagePhaseTracker));
    // Its tab in front, so a repaint of it would show.
    auto *tabs = importer->findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
    ASSERT_TRUE(tabs);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(importerList))
            tabs->setCurrentIndex(i);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(importer));
    ASSERT_TRUE(importerList->isVisible());

    int paints = 0;
    struct PaintCounter : QObject
    {
        int *count;
        explicit PaintCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    const QList<QWidget *> parts = importerList->findChildren<QWidget *>();
    for (QWidget *part : parts)
        part->installEventFilter(&counter);

    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // Counting starts once the importer has painted all it owes: its first
    // showing, and the look of a window no longer in front it took as
    // Preferences came up. Its repaint requests wait among the posted
    // events; what they would paint is painted now.
    QCoreApplication::sendPostedEvents();
    importer->repaint();
    paints = 0;
    click(w->PushButton2);
    flushDeletes();
    // A repaint the save asks for is a posted request: delivered here.
    QCoreApplication::sendPostedEvents();
    for (QWidget *part : parts)
        part->removeEventFilter(&counter);

    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(main->pageBuilt(Main::PagePhaseTracker));
    delete ImportWindow::existing();
}
