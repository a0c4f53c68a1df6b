/*
 * Drives the importer window the way a user would, through the fixture's helpers. It checks how
 * the window opens, where it is placed and how it closes; which files its export list shows and
 * how choosing one fills the Phase Tracker fields and the Dice Roller list; how exports that are
 * missing, unmarked, too large or too long are refused; and when the tabs may be entered. Answers
 * to prompts are queued on the scripted prompts before the step that raises them, and each answer
 * is used in the order it was queued.
 */
#include "ImportWindowFixture.h"

#include "panels/DiceListFile.h"

#include "core/WindowPositions.h"
#include "importer/ExportFile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <functional>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// The name field comes first, then the six characteristics in the filter's order, then the notes
// field, as the comment in the fill test spells out.
const QStringList PTFields = {"PTEdit6", "PTEdit0", "PTEdit1", "PTEdit2", "PTEdit3", "PTEdit4", "PTEdit5", "PTEdit7"};

} // namespace

// ---- the window ---------------------------------------------------------------

TEST_F(ImportWindowTest, TheImportCommandOpensOneModelessImporterAtItsStoredPlace)
{
    // The stored x of 412.5 is cut to a whole 412 when the window is placed, as the position check
    // below shows.
    globalModule().prefImportLocation = QStringLiteral("412.5:80");
    main->Import_Action();
    window = ImportWindow::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brevicor Importer"));
    EXPECT_EQ(window->size(), QSize(501, 510));
    EXPECT_EQ(window->pos(), QPoint(412, 80));
    EXPECT_EQ(tabs()->currentIndex(), ImportWindow::TabFileImport);
    QStringList captions;
    for (int i = 0; i < tabs()->count(); ++i)
        captions.append(tabs()->tabText(i));
    EXPECT_EQ(captions, (QStringList{"File Import", "Phase Tracker", "Dice Roller"}));

    // A second Import command must bring back the same window rather than build another.
    main->Import_Action();
    EXPECT_EQ(ImportWindow::existing(), window);
}

TEST_F(ImportWindowTest, AStoredPlaceOffEveryScreenGivesWayToTheDefaultPlace)
{
    // A place far off every screen, which the window must not keep.
    globalModule().prefImportLocation = QStringLiteral("-5000:-5000");
    openImporter();
    const QRect screen = WindowPositions::mainScreen();
    // The expected place comes from the same WindowPositions helpers for the main screen, so the
    // test holds for any screen size.
    const QString fallback = WindowPositions::defaultLocation(WindowPositions::Window::Import, screen.width(),
                                                              WindowPositions::designedMainTop(screen));
    EXPECT_EQ(window->pos(), WindowPositions::placement(fallback));
}

TEST_F(ImportWindowTest, MovingTheImporterStoresItsPlaceInTheWindowPositionsFile)
{
    openImporter();
    ASSERT_TRUE(WindowPositions().exists());
    // A move alone, with no save step, writes the new place as "x:y" both to the preference and to
    // the third line of the positions file.
    window->move(300, 120);
    EXPECT_EQ(globalModule().prefImportLocation, QStringLiteral("300:120"));
    const QStringList lines = QString::fromUtf8(contents(WindowPositions().path())).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(2), QStringLiteral("300:120"));
}

TEST_F(ImportWindowTest, ClosingAsksThenThrowsTheListsAwayAndTheNextImporterStartsAfresh)
{
    openOnAjax();
    // Queued before the add, so that any prompt the add raises is answered.
    scripted().clickButton(Prompts::Button::Action);
    window->PTButton_Action(0);
    ASSERT_EQ(window->PTList->rowCount(), 1);
    // Queued before the close, which asks the save question and takes this answer.
    scripted().clickButton(Prompts::Button::Alternate); // "Don't Save"
    window->close();
    EXPECT_EQ(scripted().requests().last().message, ImportRules::saveChangesQuestion().message);
    // The closed window is only destroyed once deferred deletes are delivered; before that,
    // existing() could still return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ImportWindow::existing(), nullptr);

    openImporter();
    EXPECT_EQ(list(QStringLiteral("PTList"))->rowCount(), 0);
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QString());
    EXPECT_EQ(find<QLabel>(QStringLiteral("DRTitle"))->text(), QStringLiteral("XXX's Power/Skill List"));
    EXPECT_FALSE(button(QStringLiteral("PTButton2"))->isEnabled());
}

// ---- the export list -----------------------------------------------------------

TEST_F(ImportWindowTest, TheExportListShowsTheExportsOfTheImportFolderOnly)
{
    // Two exports, one with an upper-case extension, one other file, a subfolder and a folder
    // whose name ends in ".bvf": only the two exports may be listed.
    plant(QStringLiteral("Ajax.bvf"), {});
    plant(QStringLiteral("Brute.BVF"), {});
    plant(QStringLiteral("notes.txt"), {});
    QDir(importFolder).mkdir(QStringLiteral("Old"));
    QDir(importFolder).mkdir(QStringLiteral("Older.bvf"));
    openImporter();
    ListBox *exports = list(QStringLiteral("ExportList"));
    QStringList shown;
    for (int row = 0; row < exports->rowCount(); ++row)
        shown.append(exports->cell(row, 0));
    // Rows show the file names without their extension, and nothing is selected until the user
    // chooses.
    EXPECT_EQ(shown, (QStringList{"Ajax", "Brute"}));
    EXPECT_EQ(exports->selectedRow(), -1);
}

TEST_F(ImportWindowTest, AMissingImportFolderGivesAnEmptyListWithoutAMessage)
{
    QDir(importFolder).removeRecursively();
    openImporter();
    EXPECT_EQ(list(QStringLiteral("ExportList"))->rowCount(), 0);
    // No folder was found, so none is remembered.
    EXPECT_FALSE(window->ExportFolder.has_value());
    EXPECT_TRUE(scripted().requests().isEmpty());
}

// An import folder without exports, or no folder at all, is an empty list
// and nothing more: no text on the tab names the folder or says what goes in
// it.
TEST_F(ImportWindowTest, AnEmptyOrMissingImportFolderShowsTheEmptyListAlone)
{
    // Collects the texts a user can see on the File Import tab: every label with text, and every
    // button, visible to the window.
    const auto shownTexts = [&] {
        const QWidget *fileImport = tabs()->widget(ImportWindow::TabFileImport);
        QStringList texts;
        for (const QLabel *label : fileImport->findChildren<QLabel *>())
            if (label->isVisibleTo(window) && !label->text().isEmpty())
                texts.append(label->text());
        for (const QAbstractButton *button : fileImport->findChildren<QAbstractButton *>())
            if (button->isVisibleTo(window))
                texts.append(button->text());
        return texts;
    };
    // The only texts the tab is designed to show, whatever the folder holds.
    const QStringList designed{QStringLiteral("Import Character Files"), QStringLiteral("Choose Import Folder")};

    plant(QStringLiteral("notes.txt"), {});
    openImporter();
    // The cases run in order and each builds on the folder the previous one left: first it holds
    // only notes.txt, then it is removed, then it is made again empty. Each make returns false
    // when it could not set up its case.
    const struct
    {
        const char *name;
        std::function<bool()> make;
    } cases[] = {
        {"only other files", [] { return true; }},
        {"missing", [&] { return QDir(importFolder).removeRecursively(); }},
        {"empty", [&] { return QDir().mkpath(importFolder); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        // A cancelled folder choice rescans the current folder, which is how each case gets its
        // list rebuilt.
        scripted().cancelFileDialog();
        clickButton(QStringLiteral("PushButton1"));
        EXPECT_EQ(list(QStringLiteral("ExportList"))->rowCount(), 0);
        EXPECT_EQ(shownTexts(), designed);
    }
    // None of the three cases raised a message box.
    EXPECT_EQ(scripted().messageBoxes(), QStringList());

    // Once the folder holds an export, the list shows it.
    plant(QStringLiteral("Ajax.bvf"), {});
    scripted().cancelFileDialog();
    clickButton(QStringLiteral("PushButton1"));
    EXPECT_EQ(list(QStringLiteral("ExportList"))->rowCount(), 1);
    EXPECT_EQ(shownTexts(), designed);
}

TEST_F(ImportWindowTest, AFileWhoseNameWasCutShortIsReadFromItsRealName)
{
    // Only the last suffix is dropped from the row, so "Ajax.bvf.bak" shows as "Ajax.bvf". The
    // file must still be opened under its full name, or choosing it would report it missing.
    plant(QStringLiteral("Ajax.bvf.bak"), {"Character Name:\tAjax", "23\tDEX"});
    openImporter();
    ListBox *exports = list(QStringLiteral("ExportList"));
    ASSERT_EQ(exports->rowCount(), 1);
    EXPECT_EQ(exports->cell(0, 0), QStringLiteral("Ajax.bvf"));
    chooseExport(0);
    // On failure, prints whatever messages were raised.
    EXPECT_TRUE(scripted().requests().isEmpty()) << scripted().messages().join(' ').toStdString();
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QStringLiteral("Ajax"));
    // The title is built from the row's text, not from the name the file holds.
    EXPECT_EQ(find<QLabel>(QStringLiteral("DRTitle"))->text(), QStringLiteral("Ajax.bvf's Power/Skill List"));
}

TEST_F(ImportWindowTest, ChoosingAnExportFillsThePhaseTrackerFieldsAndThePowerList)
{
    openOnAjax();
    QStringList shown;
    for (const QString &name : PTFields)
        shown.append(field(name)->text());
    // Name, DEX (the part after "/"), SPD, BODY, STUN, END, REC, notes.
    EXPECT_EQ(shown, (QStringList{"Ajax", "23", "5", "12", "30", "40", "8", ""}));
    EXPECT_EQ(find<QLabel>(QStringLiteral("DRTitle"))->text(), QStringLiteral("Ajax's Power/Skill List"));
    EXPECT_EQ(names(list(QStringLiteral("DRList"))),
              (QStringList{"Energy Blast", "Mind Scan", "Ego Attack", "Hand-To-Hand Attack", "Acrobatics ",
                           "Combat Sense ", "Perception Roll"}));
    EXPECT_EQ(list(QStringLiteral("ExportList"))->selectedRow(), 0);
    // SelectedCell is 1 once an export has been read; the tab and rescan tests below show the
    // values it takes later.
    EXPECT_EQ(window->SelectedCell, 1);
}

TEST_F(ImportWindowTest, TheNextCharacterLeavesNothingOfThePreviousOneInTheFields)
{
    openOnAjax();
    field(QStringLiteral("PTEdit7"))->setText(QStringLiteral("notes for Ajax"));
    // Row 1 is Brute, whose lines replace every field, including the notes typed for Ajax.
    chooseExport(1);
    QStringList shown;
    for (const QString &name : PTFields)
        shown.append(field(name)->text());
    // Brute's DEX line holds a "/" outside field 1, so DEX reads empty; the
    // second SPD line wins; Brute has no REC line.
    EXPECT_EQ(shown, (QStringList{"Brute", "", "4", "15", "40", "30", "", ""}));
    // Brute's power list ends in a row with an empty name.
    EXPECT_EQ(names(list(QStringLiteral("DRList"))), (QStringList{"Killing Attack", ""}));
}

TEST_F(ImportWindowTest, AnExportMovedAwayIsReportedAndTheFolderRescanned)
{
    const QString ajax = plantFixture(QStringLiteral("Ajax.bvf"));
    plantFixture(QStringLiteral("Brute.bvf"));
    openImporter();
    ASSERT_TRUE(QFile::remove(ajax));
    // Accepts the message that choosing the removed file raises.
    scripted().acceptMessageBox();
    chooseExport(0);
    // The message names the export by its row text and the folder by its last path part.
    EXPECT_EQ(scripted().messages(),
              QStringList{"Ajax seems to have been moved or no longer exists in the designated folder.\n\n"
                          "Rescanning the folder: Import"});
    ListBox *exports = list(QStringLiteral("ExportList"));
    EXPECT_EQ(exports->rowCount(), 1);
    EXPECT_EQ(exports->cell(0, 0), QStringLiteral("Brute"));
    // The row now at the clicked place is chosen, though nothing was read.
    EXPECT_EQ(exports->selectedRow(), 0);
    EXPECT_EQ(window->SelectedCell, 1);
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QString());
}

TEST_F(ImportWindowTest, AfterARescanNoRowIsPaintedAsTheExportChosenBefore)
{
    openOnAjax();
    const QString cinder = plant(QStringLiteral("Cinder.bvf"), {"Export File For Brevicor", "Character Name:\tCinder"});
    // A rescan lists Cinder third, after Ajax and Brute, before Ajax is chosen again.
    window->GetExportList();
    chooseExport(0);
    ListBox *exports = list(QStringLiteral("ExportList"));
    ASSERT_EQ(exports->cell(2, 0), QStringLiteral("Cinder"));
    ASSERT_TRUE(QFile::remove(cinder));

    // Cinder's row is gone from the rebuilt list; Ajax's row, chosen before,
    // is no longer the chosen export.
    scripted().acceptMessageBox();
    chooseExport(2);
    ASSERT_EQ(exports->rowCount(), 2);
    EXPECT_EQ(exports->selectedRow(), -1);
    EXPECT_LE(window->SelectedCell, 0);
    // The cell's pixel is sampled near the right edge of the first row, then scaled by the device
    // pixel ratio so that it matches the grabbed image.
    const QRect cell = exports->cellRect(0, 0);
    const QImage shown = exports->viewport()->grab().toImage();
    EXPECT_NE(shown.pixelColor(QPoint(cell.right() - 3, cell.center().y()) * shown.devicePixelRatio()),
              exports->highlightColor());
}

TEST_F(ImportWindowTest, AFileWithoutTheMarkerIsRefusedAndChangesNothing)
{
    openOnAjax();
    // With the rescan, NoMarker is listed third, after Ajax and Brute.
    plantFixture(QStringLiteral("NoMarker.bvf"));
    window->GetExportList();
    chooseExport(0);
    ASSERT_EQ(field(QStringLiteral("PTEdit6"))->text(), QStringLiteral("Ajax"));
    ListBox *exports = list(QStringLiteral("ExportList"));
    ASSERT_EQ(exports->cell(2, 0), QStringLiteral("NoMarker"));

    scripted().acceptMessageBox();
    chooseExport(2);
    EXPECT_EQ(scripted().messages(),
              QStringList{"NoMarker does not seem to be in the correct format for importing to Brevicor.\n\n"
                          "Please try exporting from Hero Designer again."});
    // A refused export leaves the row chosen before selected and its fields and list unchanged.
    EXPECT_EQ(exports->selectedRow(), 0);
    EXPECT_EQ(window->SelectedCell, 1);
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QStringLiteral("Ajax"));
    EXPECT_EQ(list(QStringLiteral("DRList"))->rowCount(), 7);
}

TEST_F(ImportWindowTest, AnExportTooLargeToBeOneIsRefusedUnreadAndChangesNothing)
{
    openOnAjax();
    QFile huge(plant(QStringLiteral("Huge.bvf"), {}));
    // A plain 50 MB file made by resizing; its size is checked again after the refusal.
    ASSERT_TRUE(huge.resize(50 * 1024 * 1024));
    window->GetExportList();
    chooseExport(0);
    ListBox *exports = list(QStringLiteral("ExportList"));
    ASSERT_EQ(exports->cell(2, 0), QStringLiteral("Huge"));

    scripted().acceptMessageBox();
    chooseExport(2);
    EXPECT_EQ(scripted().messages(), QStringList{"Huge is too large to be a character export file: Brevicor reads one "
                                                 "of at most 20,000 lines and 2 MB."});
    EXPECT_EQ(exports->selectedRow(), 0);
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QStringLiteral("Ajax"));
    // The file is left as it was.
    EXPECT_EQ(huge.size(), 50 * 1024 * 1024);
}

TEST_F(ImportWindowTest, AnExportOfMorePowersThanAListHoldsIsRefusedBeforeAnythingShows)
{
    openOnAjax();
    // The largest number of lines a Dice Roller list file may hold.
    const int most = int(DiceListFile().bound().lines);
    // One export with exactly that many powers and one with a single power more.
    for (const int powers : {most, most + 1}) {
        QStringList lines{QStringLiteral("Character Name:\tHorde")};
        for (int i = 0; i < powers; ++i)
            lines.append(QStringLiteral("Blast 1d6"));
        plant(QStringLiteral("Horde%1.bvf").arg(powers), lines);
    }
    window->GetExportList();
    chooseExport(0);
    ListBox *exports = list(QStringLiteral("ExportList"));
    ASSERT_EQ(exports->cell(2, 0), QStringLiteral("Horde%1").arg(most));
    ASSERT_EQ(exports->cell(3, 0), QStringLiteral("Horde%1").arg(most + 1));
    const QString title = find<QLabel>(QStringLiteral("DRTitle"))->text();

    scripted().acceptMessageBox();
    chooseExport(3);
    EXPECT_EQ(scripted().messages(),
              QStringList{QStringLiteral("Horde%1 holds more powers, skills and rolls than a Dice Roller list can: at "
                                         "most %2.")
                              .arg(most + 1)
                              .arg(QLocale(QLocale::English).toString(most))});
    EXPECT_EQ(exports->selectedRow(), 0);
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QStringLiteral("Ajax"));
    EXPECT_EQ(list(QStringLiteral("DRList"))->rowCount(), 7);
    EXPECT_EQ(find<QLabel>(QStringLiteral("DRTitle"))->text(), title);

    // An export at the bound is accepted, fills every row of the list and raises no further
    // message.
    chooseExport(2);
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QStringLiteral("Horde"));
    EXPECT_EQ(list(QStringLiteral("DRList"))->rowCount(), most);
    EXPECT_EQ(scripted().messages().size(), 1);
}

// ---- the tabs ------------------------------------------------------------------

TEST_F(ImportWindowTest, TheTabsStayShutUntilAnExportIsChosen)
{
    plantFixture(QStringLiteral("NoMarker.bvf"));
    plantFixture(QStringLiteral("Ajax.bvf"));
    openImporter();
    // Neither a click nor Ctrl+Tab may leave File Import before an export is chosen.
    clickTab(ImportWindow::TabPhaseTracker);
    clickTab(ImportWindow::TabDiceRoller);
    QTest::keyClick(tabs(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs()->currentIndex(), ImportWindow::TabFileImport);

    // A refused export chooses nothing.
    scripted().acceptMessageBox();
    chooseExport(1);
    clickTab(ImportWindow::TabDiceRoller);
    EXPECT_EQ(tabs()->currentIndex(), ImportWindow::TabFileImport);

    chooseExport(0);
    clickTab(ImportWindow::TabDiceRoller);
    EXPECT_EQ(tabs()->currentIndex(), ImportWindow::TabDiceRoller);
    clickTab(ImportWindow::TabFileImport);
    EXPECT_EQ(tabs()->currentIndex(), ImportWindow::TabFileImport);
    // The chosen row is no longer painted as chosen, but stays selected.
    EXPECT_EQ(window->SelectedCell, -1);
    EXPECT_EQ(list(QStringLiteral("ExportList"))->selectedRow(), 0);
    clickTab(ImportWindow::TabPhaseTracker);
    EXPECT_EQ(tabs()->currentIndex(), ImportWindow::TabPhaseTracker);
}

// The same name rule is in force when the tab comes to the front as while typing: an empty name
// keeps the group and PTButton0 disabled, even though DEX holds a value.
TEST_F(ImportWindowTest, ThePhaseTrackerTabComesToTheFrontWithTheNameRule)
{
    openOnAjax();
    field(QStringLiteral("PTEdit6"))->setText(QString());
    field(QStringLiteral("PTEdit0"))->setText(QStringLiteral("20"));
    clickTab(ImportWindow::TabPhaseTracker);
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("PTGroup"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("PTButton0"))->isEnabled());
    // Typed key by key, so that the name rule runs on each change.
    type(field(QStringLiteral("PTEdit6")), QStringLiteral("Zed"));
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("PTGroup"))->isEnabled());
    EXPECT_TRUE(button(QStringLiteral("PTButton0"))->isEnabled());
}

TEST_F(ImportWindowTest, ChooseImportFolderListsThePickedFolderUntilTheProgramQuits)
{
    openOnAjax();
    const QString other = folder->path(QStringLiteral("Other"));
    QDir().mkpath(other);
    writeRaw(QDir(other).filePath(QStringLiteral("Cinder.bvf")), "Export File For Brevicor\n");
    // The path is queued before the click that opens the folder dialog.
    scripted().choosePath(other);
    clickButton(QStringLiteral("PushButton1"));
    ASSERT_EQ(scripted().requests().size(), 1);
    const Prompts::Request &asked = scripted().requests().first();
    EXPECT_EQ(asked.kind, Prompts::Kind::SelectFolder);
    EXPECT_EQ(asked.title, QStringLiteral("Select Import Folder"));
    EXPECT_EQ(asked.message, QStringLiteral("Select an Import folder"));
    EXPECT_EQ(asked.buttons, QStringList{"Select"});
    // The dialog opens on the current import folder.
    EXPECT_EQ(asked.folder, importFolder);
    ListBox *exports = list(QStringLiteral("ExportList"));
    EXPECT_EQ(exports->rowCount(), 1);
    EXPECT_EQ(exports->cell(0, 0), QStringLiteral("Cinder"));
    // The fields keep the character read before.
    EXPECT_EQ(field(QStringLiteral("PTEdit6"))->text(), QStringLiteral("Ajax"));

    // The picked folder is kept while the program runs, so a newly opened importer lists it again.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openImporter();
    EXPECT_EQ(list(QStringLiteral("ExportList"))->cell(0, 0), QStringLiteral("Cinder"));
}

TEST_F(ImportWindowTest, ACancelledFolderChoiceRescansAndShutsTheTabsAgain)
{
    openOnAjax();
    // Cancelling the choice rescans the folder, clears the chosen export and shuts the tabs again.
    scripted().cancelFileDialog();
    clickButton(QStringLiteral("PushButton1"));
    ListBox *exports = list(QStringLiteral("ExportList"));
    EXPECT_EQ(exports->rowCount(), 2);
    EXPECT_EQ(exports->selectedRow(), -1);
    clickTab(ImportWindow::TabPhaseTracker);
    EXPECT_EQ(tabs()->currentIndex(), ImportWindow::TabFileImport);
}
