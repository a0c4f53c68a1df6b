#include "phasepage/PhaseTrackerPage.h"

#include "core/FileKindTable.h"
#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "core/SaveChangesQuestion.h"
#include "phase/Phases.h"
#include "phasepage/CombatRecord.h"
#include "phasepage/PTCharacterAction.h"
#include "phasepage/PTReminder.h"
#include "phasepage/PhaseTrackerPageControls.h"
#include "widgets/PictureButton.h"
#include "widgets/Pictures.h"

#include <QFileInfo>
#include <QLabel>

namespace brevicor {

namespace {

// The segment list gives up its lower part to the words strip while a button
// is hovered.
constexpr int SegmentListHeight = 210;
constexpr int SegmentListHoverHeight = 180;

void setListHeight(ListBox *list, int height)
{
    list->resize(list->width(), height);
}

} // namespace

PhaseTrackerPage::PhaseTrackerPage(QWidget *pageWidget, PageContext context, QObject *parent)
    : QObject(parent), m_context(std::move(context))
{
    m_controls.build(pageWidget, this);
    m_context.refreshMenusOnSelection(m_controls.PTList);
}

PhaseTrackerPage::~PhaseTrackerPage()
{
    // The engine outlives the page; it must not call back into a page that
    // is gone.
    if (Phases *pt = engine(); pt && &pt->host() == this)
        pt->setHost(nullptr);
}

Phases *PhaseTrackerPage::engine()
{
    return globalModule().PT.get();
}

const TrackerRow *PhaseTrackerPage::trackerRow(int row)
{
    const Phases *pt = engine();
    if (!pt || row < 0 || row >= pt->Rows.size())
        return nullptr;
    return &pt->Rows.at(row);
}

bool PhaseTrackerPage::isCharacterRow(int row)
{
    const TrackerRow *tracker = trackerRow(row);
    return tracker && tracker->isCharacterRow();
}

// The engine's door to the page -----------------------------------------------

void PhaseTrackerPage::rowsChanged(const RowsChange &change)
{
    if (change.wholeList)
        mirrorAllRows();
    else
        mirrorCells(change.row, change.cells);
    // The detail fields show the selected row as the engine now holds it,
    // whatever changed it (a recovery, a knock-out, a skipped segment), so
    // that a caption opened for editing never carries an old value back.
    const int row = selectedRow();
    if (row >= 0 && (change.wholeList || change.row == row))
        showDetails(row);
}

void PhaseTrackerPage::combatChanged()
{
    // Whatever is selected and whoever asked: a step, a recovery, a reminder
    // or a reset changes the combat as much as an edit does.
    if (m_context.files)
        m_context.files->Changed(FileKindCombatSave) = true;
}

void PhaseTrackerPage::showMessage(const QString &message)
{
    prompts().messageBox(message);
}

void PhaseTrackerPage::captionsChanged()
{
    const Phases *pt = engine();
    if (!pt)
        return;
    m_controls.PTPhaseStatic[0]->setText(pt->TurnCaption);
    m_controls.PTPhaseStatic[1]->setText(pt->SegmentCaption);
}

void PhaseTrackerPage::openCharacterActions(const CharacterActionsView &view)
{
    // A sheet that does not wait: its OK applies the state later, once this
    // request has returned to the engine.
    PTCharacterAction::openFor(view, m_context.window);
    emit characterActionsRequested(view);
}

std::optional<TimedReminderEntry> PhaseTrackerPage::openTimedReminder(const TimedReminderView &view)
{
    // A sheet that does not wait: its Save stores the reminder itself.
    PTReminder::openFor(view, m_context.window);
    emit timedReminderRequested(view);
    return std::nullopt;
}

void PhaseTrackerPage::closeTimedReminder()
{
    PTReminder::closeOpen();
}

Prompts::Button PhaseTrackerPage::askDueReminder(const DueReminderView &view)
{
    return prompts().messageDialog(view.dialog);
}

// Entry points ---------------------------------------------------------------

QString PhaseTrackerPage::SavePTCombat()
{
    const auto &engine = globalModule().PT;
    return engine ? CombatRecord::write(*engine) : QString();
}

bool PhaseTrackerPage::canSaveCombat() const
{
    return globalModule().PT != nullptr;
}

bool PhaseTrackerPage::saveCombat()
{
    return m_context.saveKind(FileKindCombatSave, SavePTCombat());
}

void PhaseTrackerPage::LoadPTCombat()
{
    auto &engine = globalModule().PT;
    if (!engine || !m_context.files)
        return;
    FileKindTable &files = *m_context.files;
    if (!offerUnsavedCombat())
        return;
    // The focus leaves the fields before the rows change under them.
    takeFocus();
    const QString path =
        prompts().openFile(QStringLiteral("Select A Combat Record File"), files.SaveFileLocation(FileKindCombatLoad),
                           files.SaveFileName(FileKindCombatLoad), FileTypes::textPlain);
    if (path.isEmpty())
        return;
    const CombatRecord::LoadResult result = CombatRecord::loadFile(*engine, path);
    if (!result.message.isEmpty())
        prompts().messageBox(result.message);
    if (!result.loaded())
        return;
    files.SaveFileName(FileKindCombatLoad) = QFileInfo(path).fileName();
    // The combat now stands for this file: its save proposes it.
    files.loadedFrom(FileKindCombatSave, path, result.form);
    showEngineRows();
    files.Changed(FileKindCombatSave) = false; // as it stands in its file
}

bool PhaseTrackerPage::offerUnsavedCombat()
{
    if (!m_context.files)
        return true;
    commitEditing();
    // A cancelled or failed save keeps the combat on screen.
    return !m_context.files->Changed(FileKindCombatSave) ||
           SaveChangesQuestion::allowsLeaving(prompts(), SaveChangesQuestion::dialog(SaveCombatQuestion),
                                              [this] { return saveCombat(); });
}

void PhaseTrackerPage::NextPhase()
{
    takeFocus();
    dropSelection();
    Phases *pt = engine();
    if (!pt)
        return;
    pt->NewPhase();
    pt->WhoGoes();
}

void PhaseTrackerPage::takeFocus()
{
    if (m_context.window)
        m_context.window->setFocus(Qt::OtherFocusReason);
    // Without an active window the focus moves without focus events; the
    // open fields commit all the same.
    commitOpenFields();
}

void PhaseTrackerPage::commitOpenFields()
{
    for (int i : PhaseTrackerPageControls::StatIndexes)
        commitStat(i);
    commitClockField(0);
    commitClockField(1);
}

bool PhaseTrackerPage::confirmReset(const QString &message, const QString &explanation)
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = message;
    dialog.explanation = explanation + QLatin1String("\n\nThis action cannot be undone.");
    dialog.actionCaption = QStringLiteral("Reset Character");
    dialog.cancelCaption = QStringLiteral("Cancel");
    return prompts().messageDialog(dialog) == Prompts::Button::Action;
}

void PhaseTrackerPage::ResetAllCharacters()
{
    // An open edit commits before the question, as it would when the
    // dialog took the focus.
    takeFocus();
    if (!confirmReset(QStringLiteral("Do you want to reset all of the characters?"),
                      QStringLiteral("This will reset all characters to the default settings. All of your "
                                     "modifications will be lost")))
        return;
    m_controls.PTList->setSelectedRow(-1);
    if (Phases *pt = engine())
        pt->resetAllCharacters();
}

void PhaseTrackerPage::resetSelectedCharacter()
{
    takeFocus();
    const int row = selectedRow();
    if (row < 0)
        return;
    if (!confirmReset(QStringLiteral("Do you want to reset ") + name(row) + QStringLiteral("?"),
                      QStringLiteral("This will reset all of the character's information to the default settings. "
                                     "All of your modifications will be lost")))
        return;
    engine()->resetCharacter(row);
    showCharacter(row);
}

// What the menus read and change --------------------------------------------

int PhaseTrackerPage::rowCount() const
{
    const Phases *pt = engine();
    return pt ? int(pt->Rows.size()) : 0;
}

int PhaseTrackerPage::selectedRow() const
{
    // A group title is never chosen: clicks and keys pass over it, and a
    // selection put on one directly counts as none.
    const int row = m_controls.PTList->selectedRow();
    return isCharacterRow(row) ? row : -1;
}

QString PhaseTrackerPage::name(int row) const
{
    const TrackerRow *tracker = trackerRow(row);
    return tracker ? tracker->name() : QString();
}

void PhaseTrackerPage::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // The list first: the engine's notice of the removal then finds the
    // mirror already in step.
    m_controls.PTList->removeRow(row);
    engine()->removeRow(row);
    m_controls.PTList->setSelectedRow(-1);
    m_context.refreshMenus();
}

// The three buttons -------------------------------------------------------------

void PhaseTrackerPage::stepSegment(int movement)
{
    // A DEX group row and at least one entry: somebody acts in this segment.
    if (m_controls.PTPhases->rowCount() > 1) {
        globalModule().PhaseMovement = movement;
        NextPhase();
    } else {
        openControlPanel();
    }
}

void PhaseTrackerPage::openControlPanel()
{
    if (m_context.openPTControl)
        m_context.openPTControl();
}

bool PhaseTrackerPage::PhaseTrackerNext_MouseDown()
{
    return true;
}

void PhaseTrackerPage::PhaseTrackerNext_MouseUp()
{
    stepSegment(+1);
}

bool PhaseTrackerPage::PhaseTrackerLast_MouseDown()
{
    return true;
}

void PhaseTrackerPage::PhaseTrackerLast_MouseUp()
{
    stepSegment(-1);
}

bool PhaseTrackerPage::PTMiddle_MouseDown()
{
    return true;
}

void PhaseTrackerPage::PTMiddle_MouseUp()
{
    if (rowCount() == 0)
        openControlPanel();
    else
        ResetAllCharacters();
}

void PhaseTrackerPage::hoverButton(PictureButton *button, const QPixmap &hover, const QPixmap &words)
{
    button->setPicture(hover);
    setListHeight(m_controls.PTPhases, SegmentListHoverHeight);
    m_controls.PhaseTrackerWords->setPixmap(rowCount() == 0 ? Pictures::opencontrolwords() : words);
}

void PhaseTrackerPage::leaveButton(PictureButton *button, const QPixmap &rest)
{
    button->setPicture(rest);
    m_controls.PhaseTrackerWords->clear();
    setListHeight(m_controls.PTPhases, SegmentListHeight);
}

void PhaseTrackerPage::PhaseTrackerNext_MouseEnter()
{
    hoverButton(m_controls.PhaseTrackerNext, Pictures::nextphaseover(), Pictures::nextwords());
}

void PhaseTrackerPage::PhaseTrackerNext_MouseExit()
{
    leaveButton(m_controls.PhaseTrackerNext, Pictures::nextphasenormal());
}

void PhaseTrackerPage::PhaseTrackerLast_MouseEnter()
{
    hoverButton(m_controls.PhaseTrackerLast, Pictures::lastphaseover(), Pictures::backwords());
}

void PhaseTrackerPage::PhaseTrackerLast_MouseExit()
{
    leaveButton(m_controls.PhaseTrackerLast, Pictures::lastphasenormal());
}

void PhaseTrackerPage::PTMiddle_MouseEnter()
{
    hoverButton(m_controls.PTMiddle, Pictures::middlephaseover(), Pictures::resetwords());
}

void PhaseTrackerPage::PTMiddle_MouseExit()
{
    leaveButton(m_controls.PTMiddle, Pictures::middlephase());
}

} // namespace brevicor
