/*
 * Opens a Phase Tracker character-list file into the control panel, keeps at most one panel
 * reachable through a function-local static pointer, and handles writing and closing. showWindow
 * asks the open panel its close questions, closes it and builds a new one in its place. Open reads
 * the lines into the list, takes over the engine's record of rows from the last Load List when it
 * came from the same file, and marks the entry clean. storeEntryInFile settles the field being
 * edited, stores the entry, rewrites the whole file and rebuilds the name index. closePanel hands
 * the followed rows back to the engine before the widget is deleted.
 */
#include "panels/PTControlPanel.h"

#include "core/FileKindTable.h"
#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "panels/ControlPanelQuestions.h"
#include "panels/PTListFile.h"
#include "panels/PTLoadList.h"
#include "panels/PanelList.h"
#include "phase/Phases.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"
#include "widgets/SideWindowHost.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace brevicor {

const QString PTControlPanel::DesignName = QStringLiteral("Enter Character Name Here");
const QString PTControlPanel::SpeedRangeMessage = QStringLiteral("SPEED needs to be between 1 to 12");
const QString PTControlPanel::SwitchQuestion =
    QStringLiteral("Do you want to save changes to your Character before switching?");
const QString PTControlPanel::CloseQuestion =
    QStringLiteral("Do you want to save changes to your Character List before closing?");

namespace {

// The QPointer becomes null by itself once the panel is destroyed, so a deleted panel is never
// returned.
QPointer<PTControlPanel> &slot()
{
    static QPointer<PTControlPanel> panel;
    return panel;
}

} // namespace

QString PTControlPanel::defaultStat(int index)
{
    // Indexed by Field: for example, defaultStat(SpdField) gives "5", while index 0, NotesField
    // (7) or anything outside 1 to 6 gives an empty string.
    static const std::array<const char *, 7> defaults = {"", "20", "5", "50", "50", "10", "8"};
    return index >= DexField && index <= RecField ? QString::fromLatin1(defaults[index]) : QString();
}

PTControlPanel *PTControlPanel::existing()
{
    PTControlPanel *panel = slot().data();
    // A panel that has started closing but is not yet deleted counts as none.
    return panel && !panel->m_closing ? panel : nullptr;
}

void PTControlPanel::OpenPTControl(SideWindowHost &main)
{
    const QString path =
        prompts().openFile(QStringLiteral("Open Phase Tracker Control Panel File"),
                           main.files().SaveFileLocation(FileKindPhaseTrackerControl),
                           main.files().SaveFileName(FileKindPhaseTrackerControl), FileTypes::textPlain);
    // An empty path opens nothing.
    if (path.isEmpty())
        return;
    // A file that cannot be read says nothing; one of another format says so.
    const auto opened = PTListFile().open(path);
    if (!opened)
        return;
    main.openPTControlFile(opened->lines, path, opened->encoding);
}

void PTControlPanel::showWindow(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding,
                                bool created)
{
    // Stays null when no panel was open, so the new panel keeps its own position instead of taking
    // the old one's.
    QPoint place;
    if (PTControlPanel *open = existing()) {
        // The list shown is always the list of the file the panel rewrites:
        // the panel on the old file goes, as its Cancel would take it.
        if (!open->confirmClose())
            return;
        place = open->pos();
        open->closePanel();
    }
    auto *panel = new PTControlPanel(SideWindowHost::existingWindow());
    // Set before Open, so anything Open reaches through existing() finds this panel.
    slot() = panel;
    panel->Open(lines, filePath, encoding, created);
    if (!place.isNull())
        panel->move(place);
    panel->show();
    panel->raise();
    panel->activateWindow();
}

PTControlPanel::PTControlPanel(QWidget *parent)
    : ControlPanelWindow(QStringLiteral("PTControlPanel"), QStringLiteral("Phase Tracker Control Panel"), parent)
{
    CreateControls();
    setEntryButtons(PTControlButton[SaveButton], PTControlButton[LoadListButton]);
    guardList(PTListFile(), QStringLiteral("the Phase Tracker control panel"),
              {PTControlList, &m_filePath, &m_encoding, &PTRowSelectedHolder});
}

void PTControlPanel::Open(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding, bool created)
{
    m_filePath = filePath;
    m_encoding = encoding;
    openPTList(lines);
    takeLoadedRows(created);
    if (created)
        listCreated();
    else
        listOpened();
    // An empty list gives Load List nothing to load.
    PTControlButton[LoadListButton]->setEnabled(PTControlList->rowCount() > 0);
    markClean();
}

void PTControlPanel::openPTList(const QStringList &lines)
{
    PTControlList->setEntries(PTListFile::rowsFrom(lines));
    // With no lines, the name index is left as it stood.
    if (!lines.isEmpty())
        rebuildNameIndex();
}

bool PTControlPanel::savePTList()
{
    // Only a file actually written counts as saved.
    return writeList() == ControlListFile::Saved::Written;
}

void PTControlPanel::rebuildNameIndex()
{
    PTNameHolder = PTListFile::nameIndex(PTControlList->rows());
}

void PTControlPanel::settleEditing()
{
    const QWidget *editing = focusWidget();
    // Qt sends focus events only within the active window; elsewhere the
    // field is settled here as its focus handler would.
    const bool focusEventsFlow = isActiveWindow();
    // Taking the focus makes an active window's edited field lose focus and run its own settling.
    setFocus(Qt::OtherFocusReason);
    if (focusEventsFlow)
        return;
    // The loop covers every stat field and the notes, but PTControlEdit_LostFocus itself acts only
    // on the stats.
    for (int index = DexField; index <= NotesField; ++index)
        if (editing == PTControlEdit[index])
            PTControlEdit_LostFocus(index);
}

bool PTControlPanel::storeEntryInFile()
{
    settleEditing();
    // When the entry is not stored, nothing is written and the entry stays marked unsaved.
    if (!storeEntryForSave([this] { return saveCharacterList(); })) {
        markUnsaved();
        return false;
    }
    const bool written = savePTList();
    markStored(written);
    rebuildNameIndex();
    return written;
}

void PTControlPanel::listReadAgain()
{
    rebuildNameIndex();
    PTControlButton[LoadListButton]->setEnabled(PTControlList->rowCount() > 0);
}

void PTControlPanel::writeListAfterChange()
{
    if (!savePTList())
        markUnsaved();
}

bool PTControlPanel::confirmClose()
{
    return !entryUnsaved() || offerEntry(ControlPanelQuestions::saveQuestion(CloseQuestion));
}

void PTControlPanel::takeLoadedRows(bool created)
{
    // The list holds these ints by address, so it must stop following them before the vector is
    // cleared or refilled.
    for (int &row : m_loadedRows)
        PTControlList->stopFollowingRow(&row);
    m_loadedRows.clear();
    // Until a take succeeds, loadedRows reports nothing.
    m_loadedGeneration = -1;
    Phases *pt = globalModule().PT.get();
    // Rows are taken only from a Load List made from this same file.
    if (!pt || !ListFileGuard::sameFile(pt->LastPanelLoad.filePath, m_filePath))
        return;
    // A new list in the loaded one's place holds none of its rows.
    if (created)
        pt->LastPanelLoad.panelRows.fill(-1);
    // The file may have been changed elsewhere since a panel last followed
    // the rows: they are found again by what they hold.
    const QList<int> rows = PTLoadList::loadedRowsNow(pt->LastPanelLoad.panelLines, pt->LastPanelLoad.panelRows,
                                                      PTControlList->rows());
    // Filled once, before any row is followed; a later resize would leave the list holding stale
    // addresses.
    m_loadedRows.assign(rows.cbegin(), rows.cend());
    for (int &row : m_loadedRows) {
        // A number past the list's end means no row: with 5 rows, a recorded row 7 becomes -1.
        if (row >= PTControlList->rowCount())
            row = -1;
        PTControlList->followRow(&row);
    }
    m_loadedGeneration = pt->LastPanelLoad.generation;
}

void PTControlPanel::giveBackLoadedRows()
{
    for (int &row : m_loadedRows)
        PTControlList->stopFollowingRow(&row);
    Phases *pt = globalModule().PT.get();
    // Rows go back only when there are some and the fight is still the one they were loaded into
    // (same generation). The lines go back with them so that the next take can find the rows by
    // their content.
    if (pt && !m_loadedRows.empty() && pt->LastPanelLoad.generation == m_loadedGeneration) {
        pt->LastPanelLoad.panelRows = QList<int>(m_loadedRows.cbegin(), m_loadedRows.cend());
        pt->LastPanelLoad.panelLines = PTListFile().linesFor(PTControlList->rows());
    }
    m_loadedRows.clear();
}

QList<int> PTControlPanel::loadedRows() const
{
    const Phases *pt = globalModule().PT.get();
    if (!pt || pt->LastPanelLoad.generation != m_loadedGeneration)
        return {};
    return QList<int>(m_loadedRows.cbegin(), m_loadedRows.cend());
}

void PTControlPanel::closePanel()
{
    // Handed back before m_closing is set and the dialog hides, while the list still holds the
    // final rows.
    giveBackLoadedRows();
    m_closing = true;
    // Calls the base class directly, because the override would ask Cancel's questions again.
    QDialog::reject();
    // Gone now, not at the next turn of the event loop: a panel opened next
    // must not meet this one.
    if (slot() == this)
        slot() = nullptr;
    deleteLater();
}

void PTControlPanel::reject()
{
    // After closePanel has run, a later close request does nothing.
    if (m_closing)
        return;
    cancel();
}

} // namespace brevicor
