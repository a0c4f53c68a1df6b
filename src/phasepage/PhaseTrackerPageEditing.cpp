// The selected character's stats edited in place of their captions, and its
// notes.

#include "phasepage/PhaseTrackerPage.h"

#include "phasepage/SeparatorGuard.h"

#include "core/FileKindTable.h"
#include "core/KeyCode.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "phasepage/PhaseTrackerPageControls.h"
#include "widgets/EditField.h"
#include "widgets/SelectAllField.h"

#include <QKeyEvent>

#include <algorithm>

namespace brevicor {

namespace {

const QString Digits = QStringLiteral("0123456789");
const QString SignedDigits = QStringLiteral("-0123456789");
constexpr int SpdIndex = 2;

} // namespace

QString PhaseTrackerPage::acceptedStatCharacters(int index)
{
    // A speed cannot be negative; every other stat can, a minus sign typed
    // anywhere in it.
    return index == SpdIndex ? Digits : SignedDigits;
}

QString PhaseTrackerPage::acceptedClockCharacters()
{
    return Digits;
}

bool PhaseTrackerPage::validStatIndex(int index) const
{
    const auto &indexes = PhaseTrackerPageControls::StatIndexes;
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

// In-place value fields -----------------------------------------------------

bool PhaseTrackerPage::endsEdit(const QKeyEvent *event)
{
    const int code = keyCode(event);
    return code == KeyReturn || code == KeyEnter;
}

bool PhaseTrackerPage::refusedKey(const QKeyEvent *event, const QString &accepted)
{
    const int code = keyCode(event);
    if ((code >= KeyLeft && code <= KeyDown) || code == KeyBackspace)
        return false;
    return code == KeyNone || !accepted.contains(QChar(code));
}

void PhaseTrackerPage::openInPlace(QLabel *caption, EditField *edit)
{
    caption->hide();
    edit->setText(caption->text());
    edit->show();
    edit->setFocus(Qt::MouseFocusReason);
}

void PhaseTrackerPage::selectAllOnFocus(EditField *edit)
{
    // Typing then replaces the old value.
    if (!edit->text().isEmpty())
        edit->selectAll();
}

// Stats ------------------------------------------------------------------------

bool PhaseTrackerPage::PTStaticField_MouseDown(int)
{
    return true;
}

void PhaseTrackerPage::PTStaticField_MouseUp(int index)
{
    if (!validStatIndex(index) || m_statOpen[index] || selectedRow() < 0)
        return;
    // Another open edit commits into the row first.
    m_controls.PTList->setFocus(Qt::MouseFocusReason);
    commitOpenFields();
    m_statOpen[index] = true;
    openInPlace(m_controls.PTStaticField[index], m_controls.PTEditField[index]);
}

void PhaseTrackerPage::PTEditField_GotFocus(int index)
{
    if (validStatIndex(index))
        selectAllOnFocus(m_controls.PTEditField[index]);
}

bool PhaseTrackerPage::PTEditField_KeyDown(int index, QKeyEvent *event)
{
    if (!validStatIndex(index))
        return true;
    if (endsEdit(event)) {
        MainPTEditField *edit = m_controls.PTEditField[index];
        if (edit->text().isEmpty())
            edit->setText(m_controls.PTStaticField[index]->text());
        takeFocus();
        m_controls.PTList->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return refusedKey(event, acceptedStatCharacters(index));
}

void PhaseTrackerPage::PTEditField_LostFocus(int index)
{
    commitStat(index);
}

void PhaseTrackerPage::commitStat(int index)
{
    if (!validStatIndex(index) || !m_statOpen[index])
        return;
    m_statOpen[index] = false;
    MainPTStaticField *caption = m_controls.PTStaticField[index];
    MainPTEditField *edit = m_controls.PTEditField[index];
    const QString typed = edit->text();
    edit->hide();
    caption->show();

    // The row may have gone while the field was open (Controls > Remove):
    // then there is nothing to write into.
    const int row = selectedRow();
    Phases *pt = engine();
    const TrackerRow *tracker = trackerRow(row);
    if (!tracker || !pt)
        return;
    // A value the row already held is no change; any other counts through
    // the engine's notice.
    pt->commitStatEdit(row, index, typed);
    // The caption shows what was stored (an SPD held to 1..12), and a DEX
    // gives OCV and DCV, a STUN may carry END with it.
    showStatCaptions(row);
}

bool PhaseTrackerPage::PTNotesField_KeyDown(QKeyEvent *event)
{
    // "##" would split the notes cell when the combat record is read back.
    return selectedRow() < 0 || SeparatorGuard::typingMakesSeparator(m_controls.PTNotesField, event);
}

void PhaseTrackerPage::PTNotesField_LostFocus()
{
    const int row = selectedRow();
    Phases *pt = engine();
    const TrackerRow *tracker = trackerRow(row);
    const QString typed = m_controls.PTNotesField->text();
    // Notes left as they were shown are no change to save.
    if (!pt || !tracker || typed == tracker->currentNotes())
        return;
    pt->setCurrentNotes(row, typed);
}

void PhaseTrackerPage::commitEditing()
{
    commitOpenFields();
    // The window's focus child, kept while another window is active: the
    // field's own focus loss may never come.
    if (m_context.window && m_context.window->focusWidget() == m_controls.PTNotesField)
        PTNotesField_LostFocus();
}

} // namespace brevicor
