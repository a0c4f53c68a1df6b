#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>

namespace brevicor {

class PanelList;
class PictureButton;

// The move-up and move-down arrows beside a control panel's list (index 0
// up, 1 down, 25 x 65 pixels each, one above the other). They move the row
// being edited one place and the list's selection with it. An arrow turns
// red under the pointer while the list has a selected row, and takes a press
// only when the edited row has a neighbour in its direction; the move is
// made on the release of a press it took.
class PanelMoveArrows : public QObject
{
    Q_OBJECT

public:
    static constexpr int Up = 0;
    static constexpr int Down = 1;
    static constexpr int Width = 25;
    static constexpr int Height = 65;

    // The arrows are named name + index ("PTScroll0"); topLeft is the up
    // arrow's place in window coordinates, the down arrow stands gap pixels
    // below it.
    PanelMoveArrows(PanelList *list, QWidget *parent, const QString &name, QPoint topLeft, int gap);

    PictureButton *arrow(int index) const { return m_arrows.at(index); }

    // The row the arrows move (the panel's edited row), and what the panel
    // does once two rows were exchanged and the selection followed (the
    // file rewritten). The move is made on the list as the user sees it:
    // a save made elsewhere is combined with it by the write.
    std::function<int()> editedRow;
    std::function<void(int to)> moved;

    // The arrows' handlers; the panel's own handlers forward to them.
    bool mouseDown(int index);
    void mouseUp(int index);
    void mouseEnter(int index);
    void mouseExit(int index);

    // Where the arrow of that index would take the edited row, -1 when it
    // cannot move that way now.
    int target(int index) const;

private:
    PanelList *m_list;
    std::array<PictureButton *, 2> m_arrows{};
    std::array<bool, 2> m_pressTaken{};
};

} // namespace brevicor
