/*
 * Runs the window's commands: choosing the data folder, Save, Cancel, Revert To Default, the Phase
 * Tracker check boxes whose descriptions follow their state, and the double-click calibration.
 * Save alone copies every control into the global preference values, tells the main window and
 * writes the preferences file. Revert only loads defaults into the controls. Calibration is a
 * two-click sequence kept in m_calibrating and StartTimer, and it writes its result straight into
 * the preference values.
 */
#include "preferences/PreferenceWindow.h"

#include "core/FileKindTable.h"
#include "core/PreferenceRules.h"
#include "core/PreferencesFile.h"
#include "core/PreferencesSeams.h"
#include "core/Prompts.h"
#include "preferences/PreferenceWindowControls.h"
#include "widgets/ListBox.h"
#include "widgets/SideWindowHost.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>

namespace brevicor {

namespace {

// The caption shows green while a calibration waits for its second click and red once the
// calibration has ended.
const QColor CalibrationRed(0xFF, 0x00, 0x00);
const QColor CalibrationGreen(0x00, 0x67, 0x00);

} // namespace

void PreferenceWindow::PushButton1_Action()
{
    // The chooser opens at the folder FileKindTable derives from the path now shown, which is not
    // yet saved.
    const QString start = FileKindTable::dataFolder(PathToDataText->text());
    const QString chosen = prompts().selectFolder(FolderTitle, FolderPrompt, FolderAction, start);
    // An empty choice leaves the path text as it was.
    if (chosen.isEmpty())
        return;
    // The preferences file keeps the path in a field between "||" on one
    // line: such a path would shift every field after it.
    if (!PreferenceRules::storableDataPath(chosen)) {
        prompts().messageBox(PreferenceRules::DataPathRefusedMessage.arg(QDir::toNativeSeparators(chosen)));
        return;
    }
    // The field always holds an absolute path, which is what Save stores.
    PathToDataText->setText(QFileInfo(chosen).absoluteFilePath());
}

void PreferenceWindow::PushButton2_Action()
{
    // A data folder that went away since it was chosen would leave every
    // page empty: say so while the user can still pick another.
    const QString path = PathToDataText->text();
    if (!PreferenceRules::dataFolderPresent(path)) {
        prompts().messageBox(
            PreferenceRules::DataFolderMissingMessage.arg(QDir::toNativeSeparators(FileKindTable::dataFolder(path))));
        return;
    }

    // From here every control is copied into the live values; the check above returns before any
    // of them changes.
    GlobalState &g = globalModule();
    g.prefDisplayMenuGraphics = DisplayMenuGraphicsCheck->isChecked();
    g.prefOpenToLastLocation = OpenToLastLocationCheck->isChecked();
    g.prefWarnIfChangesMade = WarnIfChangesMadeCheck->isChecked();
    g.prefPathToDataFiles = path;
    g.prefDoubleClickSpeed = DoubleClickSpeedSlider->value();
    g.prefShowOnlyActionPhases = ShowOnlyActionPhasesCheck->isChecked();
    g.prefAutomaticPost12 = AutomaticPost12Check->isChecked();
    g.prefAutomaticRecovery = AutomaticRecoveryCheck->isChecked();
    g.prefCalculateBleedingDamage = CalculateBleedingCheck->isChecked();
    g.prefAutomaticKnockout = AutomaticKnockoutCheck->isChecked();
    g.prefShowPost12Message = ShowPost12Check->isChecked();
    // The colour arrays are assigned whole, so later edits in the window do not reach the live
    // values.
    g.prefColors = ColorHolder;
    g.prefTextColor = TextColorHolder;
    for (int i = 0; i < KnockoutLevelCount; ++i)
        g.prefKnockoutSettings[i] = KnockoutSettings[i]->text();
    g.prefHitLocationDefault = HitLocationsDefaultCheck->isChecked();
    g.prefOverwriteDefault = OverwriteDefaultCheck->isChecked();

    // With no main window open, nothing is re-graded and the file records the welcome page.
    SideWindowHost *main = SideWindowHost::existing();
    if (main) {
        // Knock-outs are re-graded under the new thresholds before the main window hears of the
        // save.
        reGradeKnockOutsAfterPreferences();
        main->preferencesSaved();
    }

    // The user's own Save writes the file even where start-up could not read
    // the one that stood there.
    if (PreferencesFile().SavePreferences(main ? main->currentPage() : PreferencesFile::WelcomePage) && main)
        main->preferencesFileWritten();
    // Closes the window; Save, Cancel and the close box all end there.
    accept();
}

void PreferenceWindow::PushButton3_Action()
{
    // Nothing has been written since the window opened, apart from a finished calibration, so
    // rejecting drops every other edit.
    reject();
}

void PreferenceWindow::PushButton4_Action()
{
    // The defaults are shown, not yet in force: Cancel must still change nothing.
    GlobalState defaults;
    // A fresh GlobalState is filled with the defaults; the live one is not touched.
    PreferencesFile::applyDefaultValues(defaults);
    loadValues(defaults);
    update();
}

void PreferenceWindow::setDescription(QCheckBox *box, QLabel *label, const QString &checked, const QString &unchecked)
{
    label->setText(box->isChecked() ? checked : unchecked);
    // Refitted each time, because the two descriptions differ in length.
    fitCaption(label, 10);
}

void PreferenceWindow::showCheckDescriptions()
{
    // Reuses each box's handler, and each handler reads its own box, so the descriptions match
    // whatever state was just loaded.
    ShowOnlyActionPhasesCheck_Action();
    AutomaticPost12Check_Action();
    AutomaticRecoveryCheck_Action();
    CalculateBleedingCheck_Action();
    AutomaticKnockoutCheck_Action();
    ShowPost12Check_Action();
}

void PreferenceWindow::ShowOnlyActionPhasesCheck_Action()
{
    setDescription(ShowOnlyActionPhasesCheck, StaticText1, QStringLiteral("Skip phases characters don't act"),
                   QStringLiteral("Show all segments"));
}

void PreferenceWindow::AutomaticPost12Check_Action()
{
    setDescription(AutomaticPost12Check, StaticText12, QStringLiteral("Update Stun/END on Post 12"),
                   QStringLiteral("Don't update Stun/END on Post 12"));
}

void PreferenceWindow::AutomaticRecoveryCheck_Action()
{
    setDescription(AutomaticRecoveryCheck, StaticText13, QStringLiteral("Update Stun/END on Recovery"),
                   QStringLiteral("Don't update Stun/END on Recovery"));
}

void PreferenceWindow::CalculateBleedingCheck_Action()
{
    setDescription(CalculateBleedingCheck, StaticText14, QStringLiteral("Display bleeding results"),
                   QStringLiteral("Don't display bleeding results"));
}

void PreferenceWindow::AutomaticKnockoutCheck_Action()
{
    setDescription(AutomaticKnockoutCheck, StaticText15, QStringLiteral("Display knockout automatically"),
                   QStringLiteral("Don't display knockout automatically"));
}

void PreferenceWindow::ShowPost12Check_Action()
{
    setDescription(ShowPost12Check, StaticText16, QStringLiteral("Display 'Post 12' message box"),
                   QStringLiteral("Don't display 'Post 12' message box"));
}

bool PreferenceWindow::StaticText6_MouseDown()
{
    return true;
}

void PreferenceWindow::StaticText6_MouseUp()
{
    GlobalState &g = globalModule();
    // Both clicks are timed with the same tick source, so their difference is the interval being
    // calibrated.
    const qint64 now = g.ticks.now();
    // The first click only starts the timer and marks the wait.
    if (!m_calibrating) {
        m_calibrating = true;
        StartTimer = now;
        StaticText6->setTextColor(CalibrationGreen);
        return;
    }
    // The measured interval is in force at once, whatever becomes of the window.
    g.prefDoubleClickSpeed = PreferenceRules::calibratedDoubleClickSpeed(now - StartTimer);
    // The slider is moved to match, so a later Save stores the same value again.
    DoubleClickSpeedSlider->setValue(g.prefDoubleClickSpeed);
    // The sequence is cleared, so the next click starts a new calibration.
    StartTimer = 0;
    m_calibrating = false;
    StaticText6->setTextColor(CalibrationRed);
}

} // namespace brevicor
