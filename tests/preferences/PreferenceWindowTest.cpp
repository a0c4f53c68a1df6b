/*
 * Drives the Preferences window through the shared fixture: each test opens it with openWindow,
 * works its controls by click, showPage or key presses, then checks the controls, the global
 * preference values and the preferences file written in the fixture folder. Save (PushButton2)
 * copies the controls into the global state and writes the file. Revert (PushButton4) puts
 * defaults into the controls only. Cancel (PushButton3), close and Escape drop the edits. Prompts
 * are scripted, so a chooser answer or message-box answer is queued before the click that asks for
 * it, and flushDeletes runs before existing() is asked whether the window went.
 */
#include "PreferenceWindowFixture.h"

#include "core/FileKindTable.h"
#include "core/PreferencesFile.h"
#include "support/FileBytes.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

using namespace brevicor;

namespace {

// Expected text of the box shown when the chosen data folder is gone at Save; %1 takes the folder
// path with native separators, as the vanished-folder test fills it.
const char *const missingFolderMessage = "The Data Files folder \"%1\" cannot be found.\n\nPlease choose another "
                                         "folder with \"Path To Data Files Folder\", or press Cancel.";

// Each option box with the value it shows.
std::vector<std::pair<QCheckBox *, bool>> optionBoxes(const PreferenceWindow *w)
{
    // Pairs are built from the live global values at call time, so they describe whatever
    // preferences are in force when a test checks the window; eleven boxes are covered.
    const GlobalState &g = globalModule();
    return {
        {w->DisplayMenuGraphicsCheck, g.prefDisplayMenuGraphics},
        {w->OpenToLastLocationCheck, g.prefOpenToLastLocation},
        {w->WarnIfChangesMadeCheck, g.prefWarnIfChangesMade},
        {w->ShowOnlyActionPhasesCheck, g.prefShowOnlyActionPhases},
        {w->AutomaticPost12Check, g.prefAutomaticPost12},
        {w->AutomaticRecoveryCheck, g.prefAutomaticRecovery},
        {w->CalculateBleedingCheck, g.prefCalculateBleedingDamage},
        {w->AutomaticKnockoutCheck, g.prefAutomaticKnockout},
        {w->ShowPost12Check, g.prefShowPost12Message},
        {w->HitLocationsDefaultCheck, g.prefHitLocationDefault},
        {w->OverwriteDefaultCheck, g.prefOverwriteDefault},
    };
}

} // namespace

TEST_F(PreferenceWindowTest, OpensOnTheFirstPageShowingEveryCurrentValue)
{
    // The checks below expect the path otherData and a speed of 7 from this setup, both different
    // from the Revert defaults of "Data Files" and 15 checked in the Revert tests.
    setUnusualPreferences();
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Preferences"));
    // The window opens at a fixed 610 by 380 size.
    EXPECT_EQ(w->size(), QSize(610, 380));
    EXPECT_TRUE(w->isVisible());
    for (const auto &[box, value] : optionBoxes(w))
        EXPECT_EQ(box->isChecked(), value) << box->objectName().toStdString();
    EXPECT_EQ(w->PathToDataText->text(), otherData);
    EXPECT_EQ(w->DoubleClickSpeedSlider->value(), 7);
    const GlobalState &g = globalModule();
    EXPECT_EQ(w->ColorHolder, g.prefColors);
    EXPECT_EQ(w->TextColorHolder, g.prefTextColor);
    // Each display state's text color is checked on two labels, entry i and the entry 11 further
    // on, so both label sets must follow prefTextColor.
    for (int i = 0; i < DisplayStateCount; ++i) {
        EXPECT_EQ(w->ColorName[i]->textColor(), g.prefTextColor[i]) << i;
        EXPECT_EQ(w->ColorName[i + 11]->textColor(), g.prefTextColor[i]) << i;
    }
    for (int i = 0; i < KnockoutLevelCount; ++i)
        EXPECT_EQ(w->KnockoutSettings[i]->text(), g.prefKnockoutSettings[i]) << i;
    // The description labels follow the loaded, unchecked values.
    EXPECT_EQ(w->StaticText1->text(), QStringLiteral("Show all segments"));
    EXPECT_EQ(w->StaticText16->text(), QStringLiteral("Don't display 'Post 12' message box"));

    EXPECT_EQ(w->currentPage(), PreferenceWindow::PageGeneral);
    EXPECT_EQ(w->ListBox1->selectedRow(), 0);
    // On opening, SelectedCell is 0 even though row 0 is selected; after any page-list choice it
    // becomes row + 1, as the page-list tests check.
    EXPECT_EQ(w->SelectedCell, 0);
    EXPECT_EQ(w->ListBox1->rowCount(), 7);
    EXPECT_EQ(w->PictureName, PreferenceWindow::pageNames());
    // The calibration label starts pure red; the calibration tests show it taking 0x006700 during
    // a measurement and going back to red after.
    EXPECT_EQ(w->StaticText6->textColor(), QColor(0xFF, 0, 0));
}

TEST_F(PreferenceWindowTest, RevertThenSaveStoresEveryDefault)
{
    setUnusualPreferences();
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // Revert then Save: the defaults must reach both the globals and the file, and the window must
    // close.
    click(w->PushButton4);
    click(w->PushButton2);
    // Flushing first lets existing() report the closed window as gone.
    flushDeletes();
    EXPECT_FALSE(PreferenceWindow::existing());
    const QByteArray saved = prefsBytes();

    const GlobalState &g = globalModule();
    EXPECT_EQ(g.prefPathToDataFiles, QStringLiteral("Data Files"));
    EXPECT_EQ(g.prefDoubleClickSpeed, 15);
    EXPECT_FALSE(g.prefHitLocationDefault);
    EXPECT_TRUE(g.prefOverwriteDefault);
    EXPECT_EQ(g.prefColors, PreferencesFile::defaultColors());
    EXPECT_EQ(g.prefTextColor, PreferencesFile::defaultTextColors());
    EXPECT_EQ(g.prefKnockoutSettings, PreferencesFile::defaultKnockoutSettings());

    // What a first start writes, byte for byte.
    const QString reference = folder->path(QStringLiteral("reference"));
    // A reference file written by DefaultPreferences at a separate path holds the bytes a first
    // start writes; the saved file must match it exactly, so Revert plus Save must reproduce every
    // default and its order.
    PreferencesFile(reference).DefaultPreferences();
    QFile file(reference);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved, file.readAll());
}

TEST_F(PreferenceWindowTest, RevertThenCancelChangesNothing)
{
    setUnusualPreferences();
    // Both the welcome-page field line and the raw file bytes are captured to prove that Cancel
    // after Revert writes neither.
    const QString before = PreferencesFile::fieldLine(PreferencesFile::WelcomePage);
    const QByteArray fileBefore = prefsBytes();
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    click(w->PushButton4);
    // The controls show the defaults until the window goes.
    EXPECT_EQ(w->PathToDataText->text(), QStringLiteral("Data Files"));
    EXPECT_EQ(w->ColorHolder, PreferencesFile::defaultColors());
    EXPECT_EQ(w->ColorName[10]->textColor(), QColor(0xF2, 0xF2, 0xF2));
    // The setup left this box unchecked ("Show all segments" on opening); Revert checks it again,
    // so the label switches to its checked wording.
    EXPECT_EQ(w->StaticText1->text(), QStringLiteral("Skip phases characters don't act"));
    click(w->PushButton3);
    flushDeletes();
    EXPECT_FALSE(PreferenceWindow::existing());
    EXPECT_EQ(PreferencesFile::fieldLine(PreferencesFile::WelcomePage), before);
    EXPECT_EQ(prefsBytes(), fileBefore);

    // A new window shows the values in force, not the abandoned edits.
    w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->PathToDataText->text(), otherData);
    EXPECT_FALSE(w->DisplayMenuGraphicsCheck->isChecked());
}

TEST_F(PreferenceWindowTest, ClosingByOtherMeansStoresNothing)
{
    const QString before = PreferencesFile::fieldLine(PreferencesFile::WelcomePage);
    // Way 0 closes the window directly and way 1 presses Escape; each must drop the edits to a box
    // and a knockout field.
    for (int way = 0; way < 2; ++way) {
        PreferenceWindow *w = openWindow();
        ASSERT_TRUE(w);
        w->WarnIfChangesMadeCheck->setChecked(false);
        w->KnockoutSettings[0]->setText(QStringLiteral("9"));
        if (way == 0)
            w->close();
        else
            QTest::keyClick(w, Qt::Key_Escape);
        flushDeletes();
        EXPECT_FALSE(PreferenceWindow::existing()) << way;
        EXPECT_EQ(PreferencesFile::fieldLine(PreferencesFile::WelcomePage), before) << way;
    }
}

TEST_F(PreferenceWindowTest, SaveStoresEditedValuesAndWritesTheFile)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // Edits on several pages in one session: leaving a page must not drop the edits made on it.
    click(w->WarnIfChangesMadeCheck);
    w->DoubleClickSpeedSlider->setValue(22);
    showPage(w, PreferenceWindow::PagePhaseTracker);
    click(w->AutomaticRecoveryCheck);
    showPage(w, PreferenceWindow::PageDiceRoller);
    click(w->HitLocationsDefaultCheck);
    showPage(w, PreferenceWindow::PageKnockout);
    w->KnockoutSettings[2]->setText(QStringLiteral("-25"));
    // Return alone saves: the window closes and every edit reaches the globals.
    QTest::keyClick(w, Qt::Key_Return);
    flushDeletes();
    EXPECT_FALSE(PreferenceWindow::existing());

    const GlobalState &g = globalModule();
    EXPECT_FALSE(g.prefWarnIfChangesMade);
    EXPECT_EQ(g.prefDoubleClickSpeed, 22);
    EXPECT_FALSE(g.prefAutomaticRecovery);
    EXPECT_TRUE(g.prefHitLocationDefault);
    EXPECT_EQ(g.prefKnockoutSettings[2], QStringLiteral("-25"));
    // The written file splits into 40 fields; by these assertions, field 3 holds the
    // warn-if-changes flag, 5 the double-click speed, 8 automatic recovery, 36 the third knockout
    // setting and 38 the hit-location default.
    const QStringList fields = prefsFields();
    ASSERT_EQ(fields.size(), 40);
    EXPECT_EQ(fields[3], QStringLiteral("false"));
    EXPECT_EQ(fields[5], QStringLiteral("22"));
    EXPECT_EQ(fields[8], QStringLiteral("false"));
    EXPECT_EQ(fields[36], QStringLiteral("-25"));
    EXPECT_EQ(fields[38], QStringLiteral("true"));
}

TEST_F(PreferenceWindowTest, DescriptionLabelsFollowTheirBoxes)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // Every box here starts checked, which the checked-text expectations below rely on.
    showPage(w, PreferenceWindow::PagePhaseTracker);
    struct Case
    {
        QCheckBox *box;
        QLabel *label;
        const char *checked;
        const char *unchecked;
    };
    const Case cases[] = {
        {w->ShowOnlyActionPhasesCheck, w->StaticText1, "Skip phases characters don't act", "Show all segments"},
        {w->AutomaticPost12Check, w->StaticText12, "Update Stun/END on Post 12", "Don't update Stun/END on Post 12"},
        {w->AutomaticRecoveryCheck, w->StaticText13, "Update Stun/END on Recovery",
         "Don't update Stun/END on Recovery"},
        {w->CalculateBleedingCheck, w->StaticText14, "Display bleeding results", "Don't display bleeding results"},
        {w->AutomaticKnockoutCheck, w->StaticText15, "Display knockout automatically",
         "Don't display knockout automatically"},
        {w->ShowPost12Check, w->StaticText16, "Display 'Post 12' message box", "Don't display 'Post 12' message box"},
    };
    for (const Case &c : cases) {
        const QString name = c.box->objectName();
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.checked)) << name.toStdString();
        click(c.box);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.unchecked)) << name.toStdString();
        // The unchecked wording must fit inside the label's width.
        EXPECT_LE(c.label->fontMetrics().horizontalAdvance(c.label->text()), c.label->width()) << "not cut off";
        // Only its own label changes.
        for (const Case &other : cases) {
            if (other.box != c.box) {
                EXPECT_TRUE(other.box->isChecked()) << other.box->objectName().toStdString();
                EXPECT_EQ(other.label->text(), QString::fromUtf8(other.checked));
            }
        }
        // Clicking again restores the box, so the next case still finds every other box checked.
        click(c.box);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.checked)) << name.toStdString();
    }
}

TEST_F(PreferenceWindowTest, CalibrationMeasuresTicksBetweenTwoClicksCappedAtThirty)
{
    // Pairs of ticks between the two clicks and the speed stored: 12 stays 12, 45 is capped to 30,
    // 30 sits at the cap, 0 gives 0.
    const std::pair<qint64, int> cases[] = {{12, 12}, {45, 30}, {30, 30}, {0, 0}};
    for (const auto &[elapsed, speed] : cases) {
        PreferenceWindow *w = openWindow();
        ASSERT_TRUE(w);
        // Ticks are set by hand: the first click starts a measurement, and the second, after
        // advance(elapsed), stores the elapsed ticks capped at 30.
        globalModule().ticks.setManual(1000);
        click(w->StaticText6);
        EXPECT_EQ(w->StaticText6->textColor(), QColor(0x00, 0x67, 0x00)) << elapsed;
        EXPECT_EQ(globalModule().prefDoubleClickSpeed, 15) << "the first click sets nothing";
        globalModule().ticks.advance(elapsed);
        click(w->StaticText6);
        EXPECT_EQ(globalModule().prefDoubleClickSpeed, speed) << elapsed;
        EXPECT_EQ(w->DoubleClickSpeedSlider->value(), speed) << elapsed;
        EXPECT_EQ(w->StaticText6->textColor(), QColor(0xFF, 0x00, 0x00)) << elapsed;

        // The measured value stays after Cancel, shows in the next window
        // and reaches the file at its next write.
        click(w->PushButton3);
        flushDeletes();
        EXPECT_EQ(globalModule().prefDoubleClickSpeed, speed) << elapsed;
        w = openWindow();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->DoubleClickSpeedSlider->value(), speed) << elapsed;
        click(w->PushButton3);
        flushDeletes();
        // SavePreferences is called directly with the welcome page, without the window's Save;
        // field 5 then holds the measured speed.
        ASSERT_TRUE(PreferencesFile().SavePreferences(PreferencesFile::WelcomePage));
        EXPECT_EQ(prefsFields().value(5), QString::number(speed)) << elapsed;
        // Reset to 15 so the next case's check that the first click sets nothing compares against
        // 15.
        globalModule().prefDoubleClickSpeed = 15;
    }
}

TEST_F(PreferenceWindowTest, AHalfDoneCalibrationEndsWithTheWindow)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // One click starts a calibration, which Cancel then leaves unfinished.
    globalModule().ticks.setManual(0);
    click(w->StaticText6);
    EXPECT_TRUE(w->calibrating());
    click(w->PushButton3);
    flushDeletes();
    w = openWindow();
    ASSERT_TRUE(w);
    // The new window starts with no calibration under way and with the red label.
    EXPECT_FALSE(w->calibrating());
    EXPECT_EQ(w->StaticText6->textColor(), QColor(0xFF, 0x00, 0x00));
    // A fresh first click, not the second of the old calibration.
    globalModule().ticks.setManual(500);
    click(w->StaticText6);
    // With 9 ticks between this window's two clicks the speed becomes 9, proving the first click
    // began a new measurement.
    EXPECT_EQ(globalModule().prefDoubleClickSpeed, 15);
    globalModule().ticks.advance(9);
    click(w->StaticText6);
    EXPECT_EQ(globalModule().prefDoubleClickSpeed, 9);
}

TEST_F(PreferenceWindowTest, RevertKeepsTheCalibratedSpeedAndACalibrationUnderWay)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    globalModule().ticks.setManual(100);
    click(w->StaticText6);
    // Revert during a measurement: the slider shows the default 15, yet calibrating() stays true,
    // and the second click 4 ticks later stores 4.
    click(w->PushButton4);
    EXPECT_TRUE(w->calibrating());
    EXPECT_EQ(w->DoubleClickSpeedSlider->value(), 15);
    globalModule().ticks.advance(4);
    click(w->StaticText6);
    EXPECT_EQ(globalModule().prefDoubleClickSpeed, 4);
}

TEST_F(PreferenceWindowTest, TheCommandAgainShowsTheSameWindowWithItsEdits)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    showPage(w, PreferenceWindow::PageKnockout);
    w->KnockoutSettings[1]->setText(QStringLiteral("-4"));
    // Asking for the window again returns the existing one, keeping its page and its unsaved edit
    // instead of reloading.
    PreferenceWindow::showWindow();
    EXPECT_EQ(PreferenceWindow::existing(), w);
    EXPECT_EQ(w->currentPage(), PreferenceWindow::PageKnockout);
    EXPECT_EQ(w->KnockoutSettings[1]->text(), QStringLiteral("-4"));
}

TEST_F(PreferenceWindowTest, APageListClickShowsThatPageAndMarksItsRow)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // Rows are visited in any order; each choice makes SelectedCell one more than the row.
    for (int row : {4, 1, 6, 0}) {
        showPage(w, row);
        EXPECT_EQ(w->currentPage(), row);
        EXPECT_EQ(w->SelectedCell, row + 1);
        EXPECT_EQ(w->ListBox1->selectedRow(), row);
    }
}

// The page list's highlight and the page shown are one: the arrow keys,
// Home and End move both.
TEST_F(PreferenceWindowTest, ThePageFollowsTheKeyboardAsItFollowsAClick)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    w->ListBox1->setFocus();
    // Key presses go to the viewport's parent, the list view itself, which moves the selection.
    QWidget *keys = w->ListBox1->viewport()->parentWidget();
    const struct
    {
        Qt::Key key;
        int page;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_End, 6}, {Qt::Key_Up, 5}, {Qt::Key_Home, 0}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.page);
        QTest::keyClick(keys, step.key);
        EXPECT_EQ(w->ListBox1->selectedRow(), step.page);
        EXPECT_EQ(w->currentPage(), step.page);
        EXPECT_EQ(w->SelectedCell, step.page + 1);
    }
}

TEST_F(PreferenceWindowTest, TheChosenDataFolderIsShownAndStoredOnlyBySave)
{
    const QString chosen = folder->path(QStringLiteral("Second Data"));
    ASSERT_TRUE(test::copyTree(folder->dataDir(), chosen));
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // The chooser's answer is queued before the click that opens it.
    scripted().choosePath(chosen);
    click(w->PushButton1);
    ASSERT_EQ(scripted().requests().size(), 1);
    const Prompts::Request &asked = scripted().requests().constFirst();
    EXPECT_EQ(asked.kind, Prompts::Kind::SelectFolder);
    EXPECT_EQ(asked.title, QStringLiteral("Select Data Files Folder"));
    EXPECT_EQ(asked.message, QStringLiteral("Select a Data Files folder"));
    EXPECT_EQ(asked.buttons, QStringList{QStringLiteral("Select")});
    // Compared as QDir so that path spelling differences do not matter; the chooser starts at the
    // current data folder.
    EXPECT_EQ(QDir(asked.folder), QDir(folder->dataDir()));
    EXPECT_EQ(w->PathToDataText->text(), chosen);
    // Choosing changes only the shown field; the global path stays the same until Save.
    EXPECT_EQ(globalModule().prefPathToDataFiles, QStringLiteral("Data Files"));

    // A cancelled chooser leaves the shown path.
    scripted().cancelFileDialog();
    click(w->PushButton1);
    EXPECT_EQ(w->PathToDataText->text(), chosen);

    click(w->PushButton2);
    EXPECT_EQ(globalModule().prefPathToDataFiles, chosen);
    // Save stores the chosen path and writes it as field 4.
    EXPECT_EQ(prefsFields().value(4), chosen);
}

TEST_F(PreferenceWindowTest, AChosenFolderThenCancelLeavesThePathAndTheTable)
{
    Main *main = Main::instance();
    ASSERT_FALSE(main->startupFailed());
    // The folder table is copied so it can be compared after Cancel.
    const auto table = main->Files.SaveFileLocation();
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    scripted().choosePath(folder->path(QStringLiteral("Elsewhere")));
    click(w->PushButton1);
    click(w->PushButton3);
    flushDeletes();
    EXPECT_EQ(globalModule().prefPathToDataFiles, QStringLiteral("Data Files"));
    // Cancel leaves the folder table as it was.
    EXPECT_EQ(main->Files.SaveFileLocation(), table);
}

TEST_F(PreferenceWindowTest, AVanishedDataFolderIsReportedAndTheWindowStaysOpen)
{
    const QString chosen = folder->path(QStringLiteral("Short Lived"));
    ASSERT_TRUE(test::copyTree(folder->dataDir(), chosen));
    Main *main = Main::instance();
    ASSERT_FALSE(main->startupFailed());
    const auto table = main->Files.SaveFileLocation();
    const QByteArray fileBefore = prefsBytes();
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    scripted().choosePath(chosen);
    click(w->PushButton1);
    click(w->WarnIfChangesMadeCheck);
    // The chosen folder is removed after choosing and before Save, so Save finds it gone.
    ASSERT_TRUE(QDir(chosen).removeRecursively());

    // The answer to the message box is queued before Save shows it.
    scripted().acceptMessageBox();
    click(w->PushButton2);
    flushDeletes();
    EXPECT_EQ(scripted().messages().constLast(),
              QString::fromUtf8(missingFolderMessage).arg(QDir::toNativeSeparators(chosen)));
    // The window stays open and no quit is requested; nothing is stored, not even the unrelated
    // box edit, and neither the table nor the file changes.
    EXPECT_EQ(PreferenceWindow::existing(), w);
    EXPECT_FALSE(main->quitRequested());
    EXPECT_EQ(globalModule().prefPathToDataFiles, QStringLiteral("Data Files"));
    EXPECT_TRUE(globalModule().prefWarnIfChangesMade);
    EXPECT_EQ(main->Files.SaveFileLocation(), table);
    EXPECT_EQ(prefsBytes(), fileBefore);

    // The user picks a folder that is there, and Save goes through.
    scripted().choosePath(folder->dataDir());
    click(w->PushButton1);
    click(w->PushButton2);
    flushDeletes();
    EXPECT_FALSE(PreferenceWindow::existing());
    // The box edit made before the failed Save was still in the window and is stored now.
    EXPECT_FALSE(globalModule().prefWarnIfChangesMade);
}

TEST_F(PreferenceWindowTest, SaveRebuildsTheFolderTableAndWritesMainsPage)
{
    const QString chosen = folder->path(QStringLiteral("Campaign Data"));
    ASSERT_TRUE(test::copyTree(folder->dataDir(), chosen));
    Main *main = Main::instance();
    ASSERT_FALSE(main->startupFailed());
    // A current page and a suggested save name are set before Save, to show that Save writes the
    // page as field 2 and leaves names alone.
    main->setPage(Main::PageDiceRoller);
    main->Files.SaveFileName(FileKindGameNotes) = QStringLiteral("Tuesday Notes");
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    scripted().choosePath(chosen);
    click(w->PushButton1);
    click(w->PushButton2);
    flushDeletes();
    EXPECT_FALSE(PreferenceWindow::existing());

    const auto &at = main->Files.SaveFileLocation();
    // Each folder entry below is a subfolder path joined under the new data folder.
    EXPECT_EQ(QDir(at[FileKindDataFolder]), QDir(chosen));
    EXPECT_EQ(at[FileKindGameManagerRoot], QDir(at[FileKindDataFolder]).filePath(QStringLiteral("Game Manager")));
    EXPECT_EQ(at[FileKindNameMakerData], QDir(at[FileKindDataFolder]).filePath(QStringLiteral("Name Maker")));
    EXPECT_EQ(at[FileKindDiceRollerControl],
              QDir(at[FileKindDataFolder]).filePath(QStringLiteral("Control Panel/Dice Roller")));
    // The suggested names are not the table's business.
    EXPECT_EQ(main->Files.SaveFileName(FileKindGameNotes), QStringLiteral("Tuesday Notes"));
    EXPECT_EQ(prefsFields().value(2), QString::number(Main::PageDiceRoller));
    EXPECT_EQ(prefsFields().value(4), chosen);
}

TEST_F(PreferenceWindowTest, APreferencesFileThatCannotBeWrittenIsReported)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // A plain file where the preferences folder should be.
    const QString blocked = folder->path(QStringLiteral("blocked"));
    test::writeRaw(blocked, QByteArray());
    // The preferences folder points at a plain file, so writing the preferences file fails.
    globalModule().paths.setPreferencesDir(blocked);
    click(w->WarnIfChangesMadeCheck);
    scripted().acceptMessageBox();
    click(w->PushButton2);
    flushDeletes();
    // The reported path is the preferences file name joined to the blocked path, with native
    // separators.
    EXPECT_EQ(scripted().messages().constLast(),
              QStringLiteral("Brevicor could not save the preferences file \"%1\".\n\nThe new settings are in use "
                             "until Brevicor quits.")
                  .arg(QDir::toNativeSeparators(QDir(blocked).filePath(PreferencesFile::FileName))));
    // Even though the write failed, the new value is in use and the window closes.
    EXPECT_FALSE(globalModule().prefWarnIfChangesMade);
    EXPECT_FALSE(PreferenceWindow::existing());
}
