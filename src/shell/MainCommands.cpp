#include "shell/Main.h"

#include "generators/GameManagerPage.h"
#include "phasepage/PhaseTrackerPage.h"

#include "preferences/PreferenceWindow.h"

#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "phase/Phases.h"
#include "shell/GMOpenFolders.h"
#include "widgets/Menu.h"
#include "widgets/MenuItem.h"

#include <QDir>
#include <QFileInfo>

namespace brevicor {

const QString Main::ManualFileName = QStringLiteral("Brevicor v2.22 Manual.pdf");
const QString Main::ManualMissingMessage = QStringLiteral("Brevicor is unable to find your Help FIle.\n\n"
                                                          "Please make sure that they are in the Help Folder "
                                                          "located in the Data Files");
const QString Main::ManualNotOpenedMessage =
    QStringLiteral("Brevicor could not open its manual \"%1\".\n\nThe manual is in the folder \"%2\". Please open "
                   "it there with a program that reads PDF files.");

namespace {

const QString LineEnd = QStringLiteral("\n");

// The question before Remove; only the action button acts.
bool confirmRemoval(const QString &actionCaption, const QString &message)
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = message;
    dialog.explanation = QStringLiteral("This action cannot be undone.");
    dialog.actionCaption = actionCaption;
    dialog.cancelCaption = QStringLiteral("Cancel");
    return prompts().messageDialog(dialog) == Prompts::Button::Action;
}

QString linesEachEnded(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + LineEnd;
    return text;
}

} // namespace

// --- What a page saves.

QString Main::pageSaveText(int kind)
{
    switch (kind) {
    case FileKindGameNotes:
        return gmText();
    case FileKindMyNames:
        return linesEachEnded(myListRows().mid(1));
    case FileKindCombatSave:
        return SavePTCombat();
    case FileKindDiceRolls:
        return linesEachEnded(diceOutputRows());
    case FileKindIdeas:
        return ideaText();
    default:
        return {};
    }
}

bool Main::pageCanSave(int kind) const
{
    // A tracker that cannot write its combat record yet must not leave an
    // empty file where the user expects a saved combat.
    return kind != FileKindCombatSave || (m_phaseTrackerPage && m_phaseTrackerPage->canSaveCombat());
}

QString Main::saveFolderFor(int kind) const
{
    return Files.proposedFolder(kind);
}

QString Main::saveNameFor(int kind) const
{
    return Files.proposedName(kind);
}

// --- The page commands of the File and Controls menus.

bool Main::ControlsRoll_Action()
{
    switch (page()) {
    case PageNameMaker:
        MakeNames();
        return true;
    case PagePhaseTracker:
        // Forward, whichever way the page's buttons last moved the clock.
        globalModule().PhaseMovement = 1;
        NextPhase();
        return true;
    case PageDiceRoller:
        RegularRoll();
        return true;
    case PageInspiration:
        InspireMe();
        return true;
    default:
        return false;
    }
}

bool Main::FileSave_Action()
{
    const int kind = page();
    if (kind < FileKindGameNotes || kind > FileKindIdeas || !pageCanSave(kind))
        return false;
    const QString folder = saveFolderFor(kind);
    const QString name = saveNameFor(kind);
    FileSaved = SaveMyStuff(folder, name, pageSaveText(kind), kind);
    if (FileSaved && kind == FileKindGameNotes)
        rebuildGMBrowserAfterSave();
    menuStateChanged();
    return true;
}

void Main::rebuildGMBrowserAfterSave()
{
    // The new file has to show in the browser, which a reload does; the
    // folders the user had open are opened again so the place is not lost,
    // and no row is left selected.
    GMOpenFolders open;
    for (int row = 0; row < gmRowCount(); ++row)
        open.record(gmCell(row, 0), gmCell(row, 2));
    LoadGMFiles();
    open.reopen([this] { return gmRowCount(); }, [this](int row, int column) { return gmCell(row, column); },
                [this](int row) { expandGMFolderRow(row); });
    gameManagerPage()->selectNothing();
}

bool Main::ControlsDelete_Action()
{
    switch (page()) {
    case PageNameMaker:
        if (confirmRemoval(QStringLiteral("Delete"), QStringLiteral("Do you want to delete everything in 'My List'?")))
            emptyMyList();
        return true;
    case PagePhaseTracker: {
        const int row = ptSelectedRow();
        if (row < 0)
            return false;
        if (confirmRemoval(QStringLiteral("Remove"),
                           QStringLiteral("Do you want to remove ") + ptName(row) + QStringLiteral("?"))) {
            removePTRow(row);
            if (globalModule().PT)
                globalModule().PT->WhoGoes();
        }
        return true;
    }
    case PageDiceRoller: {
        const int row = quickRollSelectedRow();
        if (row < 0)
            return false;
        if (confirmRemoval(QStringLiteral("Remove"),
                           QStringLiteral("Do you want to remove ") + quickRollName(row) + QStringLiteral("?")))
            removeQuickRollRow(row);
        return true;
    }
    default:
        return false;
    }
}

bool Main::ControlsOverwrite_Action()
{
    MenuItem *item = Menu::instance().item(QStringLiteral("ControlsOverwrite"));
    if (!item)
        return false;
    // The enabling set the mark from the page's flag, so this reverses it.
    const bool checked = !item->isChecked();
    item->setChecked(checked);
    if (page() == PageDiceRoller)
        DiceOutputSettings = checked;
    else
        InspirationCheck = checked;
    return true;
}

bool Main::FileOpenControl_Action()
{
    switch (page()) {
    case PagePhaseTracker:
        OpenPTControl();
        return true;
    case PageDiceRoller:
        OpenDiceControl();
        return true;
    default:
        return false;
    }
}

bool Main::FileNew_Action()
{
    const int current = page();
    if (current != PagePhaseTracker && current != PageDiceRoller)
        return false;
    const bool tracker = current == PagePhaseTracker;
    const int kind = tracker ? FileKindPhaseTrackerControl : FileKindDiceRollerControl;
    // The panel opens on an empty list and writes the file when it first
    // saves, so nothing is written here.
    (tracker ? PTHolder : DiceHolder).clear();
    const QString path =
        prompts().saveFile(tracker ? QStringLiteral("Create Phase Tracker Control Panel File")
                                   : QStringLiteral("Create Dice Roller Control Panel File"),
                           tracker ? QStringLiteral("Create a new Phase Tracker Control Panel")
                                   : QStringLiteral("Create a new Dice Roller Control Panel"),
                           Files.proposedFolder(kind), Files.proposedName(kind), FileTypes::textPlain);
    if (path.isEmpty())
        return true;
    // A list the program creates is written as UTF-8. The user chose to
    // replace a file of that name: the panel's first write does, without
    // taking in its rows.
    if (tracker) {
        PTControlFilePath = path;
        PTControlEncoding = TextFile::Encoding::Utf8;
        showPTControlPanel(true);
    } else {
        DiceControlFilePath = path;
        DiceControlEncoding = TextFile::Encoding::Utf8;
        showDiceControlPanel(true);
    }
    return true;
}

bool Main::ControlReload_Action()
{
    switch (page()) {
    case PageGameManager:
        LoadGMFiles();
        return true;
    case PageNameMaker:
        LoadNames();
        return true;
    default:
        return false;
    }
}

// --- About, Help and Quit.

bool Main::AppleAbout_Action()
{
    setPage(PageAbout);
    return true;
}

bool Main::HelpBrevicor_Action()
{
    const QString path = globalModule().paths.besideApplication(ManualFileName);
    if (path.isEmpty())
        return true;
    const QFileInfo manual(path);
    if (!manual.isFile())
        prompts().messageBox(ManualMissingMessage);
    else if (!prompts().openWithDefaultApplication(path))
        // Often no PDF reader on the machine: tell the user where the file
        // is, so that they can open it some other way.
        prompts().messageBox(
            ManualNotOpenedMessage.arg(manual.fileName(), QDir::toNativeSeparators(manual.absolutePath())));
    return true;
}

bool Main::FileQuit_Action()
{
    // Handled whatever the answer: the program ends only through the quit
    // sequence, never by the toolkit's own quit.
    QuitBrevicor();
    return true;
}

// --- The commands that belong to one page.

bool Main::FileOpenCombat_Action()
{
    LoadPTCombat();
    return false;
}

bool Main::ControlsCharacterAction_Action()
{
    const int row = ptSelectedRow();
    if (row >= 0 && globalModule().PT)
        globalModule().PT->CharacterActions(ptName(row), row);
    return false;
}

bool Main::ControlsTimedReminder_Action()
{
    const int row = ptSelectedRow();
    if (row >= 0 && globalModule().PT)
        globalModule().PT->TimedNotes(ptName(row), row);
    return false;
}

bool Main::ControlsReset_Action()
{
    if (ptSelectedRow() >= 0)
        resetSelectedCharacter();
    return false;
}

bool Main::ControlsResetAll_Action()
{
    ResetAllCharacters();
    return false;
}

bool Main::ControlsQuickRoll_Action()
{
    QuickRoll();
    return false;
}

bool Main::ControlsHitLocation_Action()
{
    MenuItem *item = Menu::instance().item(QStringLiteral("ControlsHitLocation"));
    if (!item)
        return false;
    const bool checked = !item->isChecked();
    item->setChecked(checked);
    DiceHitLocation = checked;
    // A page built later takes the mark when it is built.
    if (pageBuilt(PageDiceRoller))
        applyToPage(PageDiceRoller);
    return false;
}

bool Main::ViewMiniDice_Action()
{
    toggleMiniDiceWindow();
    return false;
}

bool Main::Import_Action()
{
    showImportWindow();
    return false;
}

bool Main::Preferences_Action()
{
    PreferenceWindow::showWindow();
    return false;
}

} // namespace brevicor
