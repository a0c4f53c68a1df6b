/*
 * Opens, shows, saves and closes the one Dice Roller control panel. A file-local QPointer slot
 * holds the open panel, and showWindow closes it before a new panel takes its place and position.
 * The constructor builds the controls, gives the save and Load List buttons to ControlPanelWindow
 * as the unsaved-entry state, and guards the list's file. Open then fills the list and marks it
 * clean. Saving runs storeEntryInFile, storeEntryForSave, saveQuickRoll, writeList and then
 * markStored.
 */
#include "panels/DiceControlPanel.h"

#include "core/FileKindTable.h"
#include "core/FileTypes.h"
#include "core/Prompts.h"
#include "dice/DamageRoll.h"
#include "panels/DiceListFile.h"
#include "panels/DiceLoadList.h"
#include "panels/PanelList.h"
#include "widgets/EditField.h"
#include "widgets/Pictures.h"
#include "widgets/SideWindowHost.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace brevicor {

const QString DiceControlPanel::DesignName = QStringLiteral("Enter Character Name Here");

namespace {

// The QPointer goes null by itself once the panel is deleted (the window deletes on close), so
// existing() never hands back a freed panel.
QPointer<DiceControlPanel> &slot()
{
    static QPointer<DiceControlPanel> panel;
    return panel;
}

} // namespace

DiceControlPanel *DiceControlPanel::existing()
{
    DiceControlPanel *panel = slot().data();
    return panel && !panel->m_closing ? panel : nullptr;
}

void DiceControlPanel::OpenDiceControl(SideWindowHost &main)
{
    const QString path = prompts().openFile(QStringLiteral("Open Dice Roller Control Panel File"),
                                            main.files().SaveFileLocation(FileKindDiceRollerControl),
                                            main.files().SaveFileName(FileKindDiceRollerControl), FileTypes::textPlain);
    if (path.isEmpty())
        return;
    // A file that cannot be read says nothing; one of another format says so.
    const auto opened = DiceListFile().open(path);
    if (!opened)
        return;
    main.openDiceControlFile(opened->lines, path, opened->encoding);
}

void DiceControlPanel::showWindow(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding,
                                  bool created)
{
    QPoint place;
    if (DiceControlPanel *open = existing()) {
        // The list shown is always the list of the file the panel rewrites:
        // the panel on the old file goes, as its Close would take it.
        if (!open->confirmClose())
            return;
        place = open->pos();
        open->closePanel();
    }
    // The slot is set before Open, so existing() already finds the new panel while it fills.
    auto *panel = new DiceControlPanel(SideWindowHost::existingWindow());
    slot() = panel;
    panel->Open(lines, filePath, encoding, created);
    // A null place means no panel was open, so a first panel keeps its default position, while a
    // replacing one takes the old one's spot.
    if (!place.isNull())
        panel->move(place);
    panel->show();
    panel->raise();
    panel->activateWindow();
    panel->DiceControlList->setFocus();
}

DiceControlPanel::DiceControlPanel(QWidget *parent)
    : ControlPanelWindow(QStringLiteral("DiceControlPanel"), QStringLiteral("Character Dice Control Panel"), parent)
{
    CreateControls();
    setEntryButtons(DiceControlButton[SaveButton], DiceControlButton[LoadListButton]);
    // QuickRollSelectHolder is passed as the edited row, so the guard keeps it following its row
    // through every reading of the file.
    guardList(DiceListFile(), QStringLiteral("the Dice Roller control panel"),
              {DiceControlList, &m_filePath, &m_encoding, &QuickRollSelectHolder});
}

void DiceControlPanel::Open(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding,
                            bool created)
{
    m_filePath = filePath;
    m_encoding = encoding;
    openQuickRoll(lines);
    if (created)
        listCreated();
    else
        listOpened();
    // Load List has nothing to load from an empty list.
    DiceControlButton[LoadListButton]->setEnabled(DiceControlList->rowCount() > 0);
    markClean();
}

void DiceControlPanel::openQuickRoll(const QStringList &lines)
{
    DiceControlList->setEntries(DiceListFile::rowsFrom(lines));
    if (!lines.isEmpty())
        rebuildNameIndex();
}

bool DiceControlPanel::saveQuickRoll()
{
    return writeList() == ControlListFile::Saved::Written;
}

void DiceControlPanel::rebuildNameIndex()
{
    DiceNameHolder = DiceListFile::nameIndex(DiceControlList->rows());
}

void DiceControlPanel::ZeroDice()
{
    DamageRoll::showZeroDiceMessage();
}

void DiceControlPanel::settleEditing()
{
    const QWidget *editing = focusWidget();
    // Qt sends focus events only within the active window; elsewhere the
    // field is settled here as its focus handler would.
    const bool focusEventsFlow = isActiveWindow();
    // Taking the focus is what settles the field; when the window is active, Qt's focus-out
    // reaches the field's own handler, so nothing more is needed.
    setFocus(Qt::OtherFocusReason);
    if (focusEventsFlow)
        return;
    // DiceControlEdit index 0 is unused, so the scan starts at 1.
    for (int index = 1; index < int(DiceControlEdit.size()); ++index)
        if (editing == DiceControlEdit[index])
            DiceControlEdit_LostFocus(index);
}

bool DiceControlPanel::storeEntryInFile()
{
    settleEditing();
    // A refused entry stays unsaved in the editor, to be mended.
    if (!storeEntryForSave([this] { return saveCharacterInList(); }))
        return false;
    return writeStoredEntry();
}

void DiceControlPanel::listReadAgain()
{
    rebuildNameIndex();
    DiceControlButton[LoadListButton]->setEnabled(DiceControlList->rowCount() > 0);
}

bool DiceControlPanel::writeStoredEntry()
{
    // The name index is rebuilt even when the write failed, since the list keeps the stored row
    // either way.
    const bool written = saveQuickRoll();
    markStored(written);
    rebuildNameIndex();
    return written;
}

bool DiceControlPanel::confirmClose()
{
    return !entryUnsaved() || offerEntry(DiceLoadList::SaveQuestion);
}

void DiceControlPanel::closePanel()
{
    // Set before done() so that a reject() arriving during the close does nothing and existing()
    // no longer returns this panel.
    m_closing = true;
    done(QDialog::Rejected);
}

void DiceControlPanel::reject()
{
    if (m_closing)
        return;
    closeCommand();
}

} // namespace brevicor
