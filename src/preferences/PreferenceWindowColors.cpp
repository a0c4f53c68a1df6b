/*
 * Handles the colour and threshold controls of pages 2 to 4. Clicks on a swatch or a name label
 * open a colour picker, and the result goes only into the working copies ColorHolder and
 * TextColorHolder; the canvases paint from those copies. The knock-out fields pass typed keys
 * through PreferenceRules and refill an emptied field when it loses focus.
 */
#include "preferences/PreferenceWindow.h"

#include "core/KeyCode.h"
#include "core/PreferenceRules.h"
#include "core/Prompts.h"
#include "preferences/PreferenceWindowControls.h"

#include <QKeyEvent>
#include <QPainter>

namespace brevicor {

namespace {

// Fills the whole control, then draws the frame over its edges, so the frame covers two pixels of
// the fill on each side.
void paintSample(QPainter &painter, const QWidget *control, const QColor &fill)
{
    const int w = control->width();
    const int h = control->height();
    painter.fillRect(0, 0, w, h, fill);
    // A black frame two pixels wide, inside the bounds.
    painter.fillRect(0, 0, w, 2, Qt::black);
    painter.fillRect(0, h - 2, w, 2, Qt::black);
    painter.fillRect(0, 0, 2, h, Qt::black);
    painter.fillRect(w - 2, 0, 2, h, Qt::black);
}

} // namespace

// Every press is accepted whatever the index; the index is checked only on release.
bool PreferenceWindow::Colors_MouseDown(int)
{
    return true;
}

void PreferenceWindow::Colors_MouseUp(int index)
{
    if (index < 0 || index >= DisplayStateCount)
        return;
    // A cancelled picker gives back its start colour: nothing changes.
    ColorHolder[index] = prompts().selectColor(ColorPrompt, ColorHolder[index]);
    // Both canvases of the state paint ColorHolder[index], so both are repainted along with the
    // window.
    update();
    Colors[index]->update();
    TextBackground[index]->update();
}

void PreferenceWindow::Colors_Paint(int index, QPainter &painter)
{
    if (index >= 0 && index < DisplayStateCount)
        paintSample(painter, Colors[index], ColorHolder[index]);
}

void PreferenceWindow::TextBackground_Paint(int index, QPainter &painter)
{
    if (index >= 0 && index < DisplayStateCount)
        paintSample(painter, TextBackground[index], ColorHolder[index]);
}

bool PreferenceWindow::ColorName_MouseDown(int index)
{
    // Only the labels from DisplayStateCount up to ColorNameCount take clicks, the ones over the
    // sample boxes; for example, if DisplayStateCount is 11, label 13 edits state 2.
    return index >= DisplayStateCount && index < ColorNameCount;
}

void PreferenceWindow::ColorName_MouseUp(int index)
{
    if (!ColorName_MouseDown(index))
        return;
    const int state = index - DisplayStateCount;
    // The picker starts from the label's own text colour, and showTextColor then recolours both
    // labels of the state.
    const QColor picked = prompts().selectColor(ColorPrompt, ColorName[index]->textColor());
    TextColorHolder[state] = picked;
    showTextColor(state, picked);
}

bool PreferenceWindow::KnockoutSettings_KeyDown(int index, QKeyEvent *key)
{
    // A true result swallows the key, so a field with an index out of range takes no typing at
    // all.
    if (index < 0 || index >= KnockoutLevelCount)
        return true;
    if (isEditCommand(key))
        return false;
    // Whether a key is refused depends on the key code and on where it would be inserted, which is
    // the selection's start.
    return PreferenceRules::thresholdKeyRefused(keyCode(key), KnockoutSettings[index]->selectionStart());
}

void PreferenceWindow::KnockoutSettings_LostFocus(int index)
{
    // Once the window is closed, an emptied field is left as it is.
    if (index < 0 || index >= KnockoutLevelCount || m_closed)
        return;
    // An emptied field gets back the threshold PreferenceRules gives for its level, so Save does
    // not read an empty text from a field that has lost focus.
    if (KnockoutSettings[index]->text().isEmpty())
        KnockoutSettings[index]->setText(PreferenceRules::restoredThreshold(index));
}

} // namespace brevicor
