#pragma once

#include "widgets/ClickableCaption.h"
#include "widgets/EditField.h"
#include "widgets/IndexedControl.h"
#include "widgets/PictureButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <array>

class QComboBox;

namespace brevicor {

class DiceRollerPage;
class ListBox;

// Control arrays of the Dice Roller page.
class MainDiceControlHeader : public IndexedControl<QLabel>
{
public:
    using IndexedControl::IndexedControl;
};

// The value captions the rolls read: 0 dice, 1 rolls, 2 plus/minus, 3 STUN
// multiplier modifier, 4 quick-roll value.
class MainDiceStatic : public ClickableCaption
{
    Q_OBJECT
public:
    MainDiceStatic(int index, QWidget *parent) : ClickableCaption(index, parent) {}
};

class MainDiceEdit : public EditField
{
    Q_OBJECT
public:
    MainDiceEdit(int index, QWidget *parent) : EditField(index, parent) {}
};

class MainDiceGroupBox : public IndexedControl<QGroupBox>
{
public:
    using IndexedControl::IndexedControl;
};

class MainDiceQuickRollRadio : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

// 0 the roll button, 1 the quick-roll button.
class MainDiceRollButton : public PictureButton
{
    Q_OBJECT
public:
    MainDiceRollButton(int index, QWidget *parent) : PictureButton(index, parent) {}
};

// 0 "Stun/Dice Total", 1 "Body", 2 "Each", 3 "Labels", 4 "Header", 5 "Sort".
class MainDiceOutput : public IndexedControl<QCheckBox>
{
public:
    using IndexedControl::IndexedControl;
};

class MainDiceEachDirection : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

class MainDiceHeader : public IndexedControl<QRadioButton>
{
public:
    using IndexedControl::IndexedControl;
};

class MainDiceSeparator : public IndexedControl<QFrame>
{
public:
    using IndexedControl::IndexedControl;
};

// The controls of the Dice Roller page (page 3), owned by the page object.
// Arrays are indexed as the page numbers their members; missing members
// (DiceControlHeader 5 and 9 to 12, DiceGroupBox 1) are null.
struct DiceRollerPageControls
{
    QLabel *DiceLogo = nullptr;
    std::array<MainDiceControlHeader *, 14> DiceControlHeader{};
    ListBox *DiceRollOutput = nullptr;
    // One quick-roll preset row of 16 cells per preset; only column 0 shows.
    ListBox *QuickRollList = nullptr;
    // 0 the "Quick Rolls" box, 2 the dice settings box.
    std::array<MainDiceGroupBox *, 3> DiceGroupBox{};
    std::array<MainDiceRollButton *, 2> DiceRollButton{};
    // The strip that opens the settings box and the bar that closes it.
    PictureButton *DiceRollerSetting = nullptr;
    PictureButton *DiceRollerHide = nullptr;

    // In the "Quick Rolls" box.
    std::array<MainDiceQuickRollRadio *, 2> DiceQuickRollRadio{};
    std::array<MainDiceStatic *, 5> DiceStatic{};
    std::array<MainDiceEdit *, 5> DiceEdit{};

    // In the settings box.
    std::array<MainDiceSeparator *, 2> DiceSeparator{};
    QCheckBox *HalfDieCheckBox = nullptr;
    QCheckBox *KillingCheckBox = nullptr;
    std::array<MainDiceOutput *, 6> DiceOutput{};
    QGroupBox *EachGroupBox = nullptr;
    std::array<MainDiceEachDirection *, 2> DiceEachDirection{};
    QGroupBox *HeaderGroupBox = nullptr;
    std::array<MainDiceHeader *, 2> DiceHeader{};
    QComboBox *DiceHitPopup = nullptr;

    // Makes the controls on `page` (the main window's page panel holds it),
    // each connected to its handler in `owner`.
    void build(QWidget *page, DiceRollerPage *owner);

private:
    void buildSettingsBox(DiceRollerPage *owner);
};

} // namespace brevicor
