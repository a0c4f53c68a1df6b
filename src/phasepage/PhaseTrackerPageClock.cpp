// The turn and segment captions and the fields that set the clock by hand.

#include "phasepage/PhaseTrackerPage.h"

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "phase/Phases.h"
#include "phasepage/PhaseTrackerPageControls.h"
#include "widgets/PageBuilding.h"

#include <QKeyEvent>

namespace brevicor {

namespace {

// Colour of a clock caption while the pointer is over it; leaving the caption restores
// pagebuild::Blue.
const QColor HoverRed{0xFF, 0x00, 0x00};

// Only 0 (the turn, under the Turn header) and 1 (the segment) name a clock field; the handlers
// ignore any other index.
bool validClockIndex(int index)
{
    return index == 0 || index == 1;
}

} // namespace

const QString PhaseTrackerPage::SegmentRangeMessage = QStringLiteral("Phases must be a value between 1 to 12");
const QString PhaseTrackerPage::SaveCombatQuestion =
    QStringLiteral("Do you want to save your Phase Tracker Combat Record?");

void PhaseTrackerPage::PTPhaseStatic_MouseEnter(int index)
{
    if (validClockIndex(index))
        m_controls.PTPhaseStatic[index]->setTextColor(HoverRed);
}

void PhaseTrackerPage::PTPhaseStatic_MouseExit(int index)
{
    if (validClockIndex(index))
        m_controls.PTPhaseStatic[index]->setTextColor(pagebuild::Blue);
}

bool PhaseTrackerPage::PTPhaseStatic_MouseDown(int)
{
    return true;
}

void PhaseTrackerPage::PTPhaseStatic_MouseUp(int index)
{
    // An open field is not reopened, so a second click does not reload the edit from the caption
    // over text already typed.
    if (!validClockIndex(index) || m_clockOpen[index])
        return;
    m_clockOpen[index] = true;
    openInPlace(m_controls.PTPhaseStatic[index], m_controls.PTPhaseEdit[index]);
}

void PhaseTrackerPage::PTPhaseEdit_GotFocus(int index)
{
    if (validClockIndex(index))
        selectAllOnFocus(m_controls.PTPhaseEdit[index]);
}

bool PhaseTrackerPage::PTPhaseEdit_KeyDown(int index, QKeyEvent *event)
{
    if (!validClockIndex(index))
        return true;
    // Return or Enter takes the focus away, and the focus loss then commits through
    // PTPhaseEdit_LostFocus; returning true keeps the key out of the field.
    if (endsEdit(event)) {
        takeFocus();
        return true;
    }
    return refusedKey(event, acceptedClockCharacters());
}

void PhaseTrackerPage::PTPhaseEdit_LostFocus(int index)
{
    if (validClockIndex(index))
        commitClockField(index);
}

void PhaseTrackerPage::commitClockField(int index)
{
    // The open flag makes a commit happen once per opening, even if the focus is lost again.
    if (!m_clockOpen[index])
        return;
    m_clockOpen[index] = false;
    Phases *pt = engine();
    MainPTPhaseStatic *caption = m_controls.PTPhaseStatic[index];
    MainPTPhaseEdit *edit = m_controls.PTPhaseEdit[index];

    // Only the segment is range-checked. Typing 13 while the engine is at segment 5 puts 5 back
    // into both the edit and the caption and shows SegmentRangeMessage; the turn takes any digits.
    if (index == 1 && pt) {
        const double segment = TextFile::numericValue(edit->text());
        if (segment < 1 || segment > 12) {
            const QString kept = QString::number(pt->CurrentPhase);
            edit->setText(kept);
            caption->setText(kept);
            prompts().messageBox(SegmentRangeMessage);
        }
    }
    // An emptied edit keeps the old caption value; otherwise the caption takes the typed text,
    // which after a refused segment is the restored value.
    if (edit->text().isEmpty())
        edit->setText(caption->text());
    else
        caption->setText(edit->text());
    caption->show();
    edit->hide();
    // Without an engine, only the display changes.
    if (!pt)
        return;
    // Both from the captions, whichever was edited.
    pt->setClock({int(TextFile::numericValue(m_controls.PTPhaseStatic[1]->text())),
                  int(TextFile::numericValue(m_controls.PTPhaseStatic[0]->text()))});
    // WhoGoes runs after setClock, so it runs with the clock just set.
    pt->WhoGoes();
}

} // namespace brevicor
