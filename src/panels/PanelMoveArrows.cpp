/*
 * Builds two stacked picture buttons and routes their mouse events to handlers that swap the
 * edited row of a PanelList with its neighbour. A press counts as taken only when target() finds a
 * neighbour in the arrow's direction. The release checks target() again before swapping, then
 * moves the selection and calls the moved callback.
 */
#include "panels/PanelMoveArrows.h"

#include "panels/PanelList.h"
#include "widgets/PageBuilding.h"
#include "widgets/PictureButton.h"
#include "widgets/Pictures.h"

namespace brevicor {

namespace {

QPixmap restPicture(int index)
{
    return index == PanelMoveArrows::Up ? Pictures::ScrollingArrowsUpBlack() : Pictures::ScrollingArrowsDownBlack();
}

QPixmap hoverPicture(int index)
{
    return index == PanelMoveArrows::Up ? Pictures::ScrollingArrowsUpRed() : Pictures::ScrollingArrowsDownRed();
}

} // namespace

PanelMoveArrows::PanelMoveArrows(PanelList *list, QWidget *parent, const QString &name, QPoint topLeft, int gap)
    : QObject(parent), m_list(list)
{
    for (int index = Up; index <= Down; ++index) {
        // The down arrow sits Height + gap below the up arrow; with a gap of 10, its top is 75
        // pixels lower.
        const QRect place(topLeft + QPoint(0, index * (Height + gap)), QSize(Width, Height));
        PictureButton *arrow = pagebuild::member<PictureButton>(index, parent, name, place);
        arrow->setPicture(restPicture(index));
        connect(arrow, &PictureButton::mouseDown, this, [this, index] { mouseDown(index); });
        connect(arrow, &PictureButton::mouseUp, this, [this, index] { mouseUp(index); });
        connect(arrow, &PictureButton::mouseEnter, this, [this, index] { mouseEnter(index); });
        connect(arrow, &PictureButton::mouseExit, this, [this, index] { mouseExit(index); });
        m_arrows[index] = arrow;
    }
}

int PanelMoveArrows::target(int index) const
{
    // With no selected row, or no editedRow callback set, neither arrow can move anything.
    if (m_list->selectedRow() < 0 || !editedRow)
        return -1;
    const int row = editedRow();
    if (row < 0 || row >= m_list->rowCount())
        return -1;
    const int to = index == Up ? row - 1 : row + 1;
    return to >= 0 && to < m_list->rowCount() ? to : -1;
}

bool PanelMoveArrows::mouseDown(int index)
{
    m_pressTaken[index] = target(index) >= 0;
    return m_pressTaken[index];
}

void PanelMoveArrows::mouseUp(int index)
{
    if (!m_pressTaken[index])
        return;
    m_pressTaken[index] = false;
    // The list may have changed while the button was held.
    const int to = target(index);
    if (to < 0)
        return;
    const int from = editedRow();
    m_list->swapEntries(from, to);
    // The old row's selection is cleared before the target is selected, so the selection follows
    // the moved row.
    m_list->setSelected(from, false);
    m_list->setSelectedRow(to);
    if (moved)
        moved(to);
}

void PanelMoveArrows::mouseEnter(int index)
{
    if (m_list->selectedRow() < 0)
        return;
    m_arrows[index]->setPicture(hoverPicture(index));
    // Hovering enables the arrow as well as turning it red.
    m_arrows[index]->setEnabled(true);
}

void PanelMoveArrows::mouseExit(int index)
{
    m_arrows[index]->setPicture(restPicture(index));
}

} // namespace brevicor
