#pragma once

#include "shell/ListBox.h"
#include "shell/PageContext.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QKeyEvent;

namespace brevicor {

struct DiceRollerPageControls;

// The Dice Roller page's behaviour: the value captions and their in-place
// edits, the options that depend on each other, the settings box, the preset
// and output lists and the rolls. The rules of a roll live apart from it.
class DiceRollerPage : public QObject
{
    Q_OBJECT

public:
    DiceRollerPage(DiceRollerPageControls &controls, PageContext context, QObject *parent = nullptr);

    // Entry points the menus and other windows call through Main.
    // A roll with the page's values (refuses zero dice).
    void RegularRoll();
    // One 3d6 quick roll against the quick-roll value.
    void QuickRoll();
    // The hit-location label and pop-up follow the Hit Location mark.
    void setHitLocationControlsEnabled(bool enabled);
    // Closes the Mini Dice window when it is in front, else shows it.
    void toggleMiniDiceWindow();
    // Keeps an open Mini Dice window's height in step with the button menu.
    void MiniDiceResize();

    // The settings box: the strip opens it, the bar above it closes it.
    void showSettingsBox(bool open);

    // Puts the text of every open number field into its caption (the roll
    // commands and buttons commit this way before they roll).
    void commitNumberFields();
    // The caption a committed number field shows: the modifier (index 3)
    // gains a "+" when its value is above 0.
    static QString committedCaption(int index, const QString &text);

    // What the menus read and change.
    QStringList outputRows() const;
    int quickRollSelectedRow() const; // -1 when none
    QString quickRollName(int row) const;
    void removeQuickRollRow(int row);
    bool numberFieldOpen(int index) const;
    QString numberEditText(int index) const;
    QString numberCaption(int index) const;
    void closeNumberField(int index, const QString &caption);

    // Control handlers.
    bool QuickRollList_CellTextPaint(int row, int column, ListBox::CellPaint &paint);
    bool QuickRollList_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    bool QuickRollList_CellClick(const ListBox::Click &click);
    void QuickRollList_DoubleClick();
    bool DiceRollOutput_CellClick(const ListBox::Click &click);
    bool DiceRollOutput_CellBackgroundPaint(int row, int column, ListBox::CellPaint &paint);
    void DiceEdit_GotFocus(int index);
    void DiceEdit_LostFocus(int index);
    bool DiceEdit_KeyDown(int index, QKeyEvent *event);
    bool DiceStatic_MouseDown(int index);
    void DiceStatic_MouseUp(int index);
    void DiceQuickRollRadio_Action(int index);
    bool DiceRollButton_MouseDown(int index);
    void DiceRollButton_MouseUp(int index);
    void DiceRollButton_MouseEnter(int index);
    void DiceRollButton_MouseExit(int index);
    void KillingCheckBox_Action();
    void DiceOutput_Action(int index);
    void DiceEachDirection_Action(int index);
    void DiceHitPopup_Change();
    bool DiceRollerSetting_MouseDown();
    void DiceRollerSetting_MouseUp();
    void DiceRollerSetting_MouseEnter();
    void DiceRollerSetting_MouseExit();
    bool DiceRollerHide_MouseDown();
    void DiceRollerHide_MouseUp();
    void DiceRollerHide_MouseEnter();
    void DiceRollerHide_MouseExit();

private:
    DiceRollerPageControls &m_controls;
    PageContext m_context;
};

} // namespace brevicor
