#pragma once

#include "widgets/ListBox.h"

#include <QWidget>

class QLabel;

namespace brevicor {

class DiceRollerPage;

// The Mini Dice window: the Dice Roller page's presets in a small window of
// their own, so that they can be rolled while another page is in front. It
// has no dice controls: a click on a preset loads the main window's Dice
// Roller controls, a double click makes a damage roll with them into this
// window's own output list. Its height follows the main window's (420 or
// 525), and its place is kept in the window-positions file.
//
// The page owns the one window while it is open; closing it destroys it, so
// the next opening copies the presets afresh.
class MiniDice : public QWidget
{
    Q_OBJECT

public:
    static const QString Title; // "Mini Dice"
    static constexpr int Width = 200;
    static constexpr int ShortHeight = 420;
    static constexpr int TallHeight = 525;
    // Above this height the lists take the tall layout.
    static constexpr int TallLayoutAbove = 500;

    // Opens at the stored place, as high as the main window is now.
    MiniDice(DiceRollerPage &page, int height, QWidget *parent);

    // Fills the preset list with a copy of every row of the page's list,
    // header and spacer rows too.
    void AddToMiniDice(const ListBox &presets);
    // A damage roll with the page's settings into this window's output list.
    void DiceRoller();
    // Toggles the height between a and b (any other height stays) and lays
    // the lists out for it.
    void Resize(int a, int b);

    QLabel *StaticText1 = nullptr; // "Dice Roll Output"
    QLabel *StaticText2 = nullptr; // "Character Presets"
    QLabel *StaticText3 = nullptr; // "Mini Dice Roller"
    ListBox *QuickRollList = nullptr;
    ListBox *DiceRollOutput = nullptr;

    bool QuickRollList_CellClick(const ListBox::Click &click);
    void QuickRollList_DoubleClick();

protected:
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layOutLists();

    DiceRollerPage &m_page;
};

} // namespace brevicor
