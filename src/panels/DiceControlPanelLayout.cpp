// The Dice Roller control panel's controls: where they stand, how they look,
// and which handler each event reaches.

#include "panels/DiceControlPanel.h"

#include "panels/DiceControlField.h"
#include "panels/DiceListFile.h"
#include "panels/PanelList.h"
#include "panels/PanelMoveArrows.h"
#include "widgets/EditField.h"
#include "widgets/Menu.h"
#include "widgets/PageBuilding.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace brevicor {

using pagebuild::control;

namespace {

// A member of a control array is named after the array and its index.
template <class Control> Control *member(int index, QWidget *parent, const char *array, const QRect &place)
{
    return control<Control>(parent, QString::fromLatin1(array) + QString::number(index), place);
}

const QColor DesignTextGrey(0xB3, 0xB3, 0xB3);

// Window coordinates of the left half: the four value groups one below the
// other, the list and its commands on the right.
struct FieldPlace
{
    int index;
    int labelIndex; // DiceControlStatic before the field, -1 for none
    const char *label;
    QRect labelRect;
    QRect fieldRect;
};

const std::array<FieldPlace, 5> fieldPlaces = {{
    {DiceControlField::Dice, 1, "Dice", QRect(18, 78, 42, 24), QRect(64, 78, 36, 24)},
    {DiceControlField::Rolls, 2, "Rolls", QRect(104, 78, 46, 24), QRect(154, 78, 36, 24)},
    {DiceControlField::PlusMinus, 3, "+/-", QRect(194, 78, 34, 24), QRect(232, 78, 48, 24)},
    {DiceControlField::StunMultiplier, 5, "1d6", QRect(158, 168, 42, 24), QRect(204, 168, 48, 24)},
    {DiceControlField::QuickRollValue, -1, "", QRect(), QRect(204, 384, 40, 24)},
}};

QLabel *label(QWidget *parent, int index, const QString &text, const QRect &place, const QFont &font,
              Qt::Alignment alignment)
{
    auto *created = member<QLabel>(index, parent, "DiceControlStatic", place);
    pagebuild::setCaption(created, text, font, alignment);
    return created;
}

QGroupBox *group(QWidget *parent, int index, const QString &title, const QRect &place)
{
    auto *box = member<QGroupBox>(index, parent, "DiceGroup", place);
    box->setTitle(title);
    box->setFont(systemFont(12, true));
    return box;
}

template <class Box> Box *box(QWidget *parent, const char *array, int index, const QString &caption, const QRect &place)
{
    auto *created = member<Box>(index, parent, array, place);
    created->setText(caption);
    created->setFont(systemFont(12));
    return created;
}

QPushButton *pushButton(QWidget *parent, int index, const QString &caption, const QRect &place)
{
    auto *button = member<QPushButton>(index, parent, "DiceControlButton", place);
    button->setText(caption);
    button->setFont(systemFont(12));
    // Only the unsaved-entry state decides which button Return presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void DiceControlPanel::CreateControls()
{
    setFixedSize(Width, Height);
    DiceControlStatic[8] = label(this, 8, QStringLiteral("Dice Control Panel"), QRect(0, 6, Width, 40),
                                 systemFont(30, true), Qt::AlignHCenter);
    createValueGroups();
    createListSide();
    pagebuild::fitCaptions(this);
    connectControls();
    // Edit > Select All and the other shortcuts work here too, although the
    // panel shows no menu bar of its own.
    Menu::instance().addShortcutsTo(this);
}

void DiceControlPanel::createValueGroups()
{
    DiceGroup[ValuesGroup] = group(this, ValuesGroup, QStringLiteral("Dice Values"), QRect(10, 52, 282, 62));
    DiceGroup[AddOnsGroup] = group(this, AddOnsGroup, QStringLiteral("Add-Ons"), QRect(10, 120, 282, 80));
    DiceGroup[OutputGroup] = group(this, OutputGroup, QStringLiteral("Output Settings"), QRect(10, 206, 282, 130));
    DiceGroup[QuickRollGroup] =
        group(this, QuickRollGroup, QStringLiteral("Quick Roll Settings"), QRect(10, 342, 282, 76));

    // The two boxes without a caption beside "Each" and "Header".
    DiceGroup[EachGroup] = group(DiceGroup[OutputGroup], EachGroup, QString(), QRect(114, 264, 172, 28));
    DiceGroup[HeaderSizeGroup] = group(DiceGroup[OutputGroup], HeaderSizeGroup, QString(), QRect(114, 304, 172, 28));

    const QFont fieldLabelFont = systemFont(12, true);
    for (const FieldPlace &place : fieldPlaces) {
        QWidget *parent = DiceGroup[place.index == DiceControlField::StunMultiplier   ? AddOnsGroup
                                    : place.index == DiceControlField::QuickRollValue ? QuickRollGroup
                                                                                      : ValuesGroup];
        if (place.labelIndex >= 0)
            DiceControlStatic[place.labelIndex] = label(parent, place.labelIndex, QString::fromLatin1(place.label),
                                                        place.labelRect, fieldLabelFont, Qt::AlignRight);
        auto *field = member<EditField>(place.index, parent, "DiceControlEdit", place.fieldRect);
        field->setFont(systemFont(14, true));
        field->setMaxLength(DiceControlField::maxLength(place.index));
        // Edit > Paste keeps only what makes a number (no TAB, which the
        // list file would turn into a blank).
        field->setAcceptedCharacters(DiceControlField::acceptedCharacters(place.index));
        field->setText(DiceControlField::defaultText(place.index));
        // No context menu or drop offers another way in.
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setAcceptDrops(false);
        pagebuild::setWhiteBackground(field);
        DiceControlEdit[place.index] = field;
    }

    QGroupBox *addOns = DiceGroup[AddOnsGroup];
    DiceControlCheck[HalfDieCheck] =
        box<QCheckBox>(addOns, "DiceControlCheck", HalfDieCheck, QStringLiteral("Half Die"), QRect(20, 142, 120, 20));
    DiceControlCheck[KillingCheck] =
        box<QCheckBox>(addOns, "DiceControlCheck", KillingCheck, QStringLiteral("Killing"), QRect(20, 170, 120, 20));
    DiceControlStatic[4] =
        label(addOns, 4, QStringLiteral("Stun Multiplier"), QRect(146, 142, 140, 22), fieldLabelFont, Qt::AlignHCenter);

    QGroupBox *output = DiceGroup[OutputGroup];
    static const std::array<const char *, 5> outputCaptions = {"Stun/Dice Total", "Body", "Each", "Label", "Header"};
    for (int i = 0; i < int(outputCaptions.size()); ++i) {
        const int index = StunTotalCheck + i;
        DiceControlCheck[index] =
            box<QCheckBox>(output, "DiceControlCheck", index, QString::fromLatin1(outputCaptions[i]),
                           QRect(20, 226 + 20 * i, 130, 20));
    }
    DiceEachRadio[0] = box<QRadioButton>(DiceGroup[EachGroup], "DiceEachRadio", 0, QStringLiteral("Explosion"),
                                         QRect(120, 268, 82, 20));
    DiceEachRadio[1] = box<QRadioButton>(DiceGroup[EachGroup], "DiceEachRadio", 1, QStringLiteral("Dice Only"),
                                         QRect(202, 268, 82, 20));
    DiceHeadRadio[0] = box<QRadioButton>(DiceGroup[HeaderSizeGroup], "DiceHeadRadio", 0, QStringLiteral("Large"),
                                         QRect(120, 308, 82, 20));
    DiceHeadRadio[1] = box<QRadioButton>(DiceGroup[HeaderSizeGroup], "DiceHeadRadio", 1, QStringLiteral("Small"),
                                         QRect(202, 308, 82, 20));

    QGroupBox *quick = DiceGroup[QuickRollGroup];
    QuickRollRadio[0] =
        box<QRadioButton>(quick, "QuickRollRadio", 0, QStringLiteral("Attack Power"), QRect(20, 364, 130, 20));
    QuickRollRadio[1] =
        box<QRadioButton>(quick, "QuickRollRadio", 1, QStringLiteral("Skill Roll"), QRect(20, 390, 130, 20));
    DiceControlStatic[6] =
        label(quick, 6, valueLabel(QuickRollKind::Combat), QRect(152, 362, 136, 20), fieldLabelFont, Qt::AlignHCenter);

    // What a new entry starts with: the values of a roll not yet changed.
    showSettings(DamageRollSettings(), QuickRollSettings());
}

void DiceControlPanel::createListSide()
{
    DiceControlStatic[0] = label(this, 0, QStringLiteral("Dice Name List"), QRect(300, 48, 260, 30),
                                 systemFont(24, true), Qt::AlignHCenter);

    DiceControlList = new PanelList(DiceListFile::ValueColumns + 1, 205, this);
    DiceControlList->setObjectName(QStringLiteral("DiceControlList"));
    placeInWindow(DiceControlList, QRect(304, 80, 256, 196));
    DiceControlList->setFont(systemFont(12));

    m_arrows = new PanelMoveArrows(DiceControlList, this, QStringLiteral("DiceScrolling"), QPoint(566, 92), 20);
    DiceScrolling = {m_arrows->arrow(PanelMoveArrows::Up), m_arrows->arrow(PanelMoveArrows::Down)};

    DiceControlStatic[9] =
        label(this, 9, QStringLiteral("Name:"), QRect(300, 284, 50, 24), systemFont(14, true), Qt::AlignRight);
    DiceControlName = control<SelectAllField>(this, QStringLiteral("DiceControlName"), QRect(354, 284, 206, 24));
    DiceControlName->setFont(systemFont(12));
    pagebuild::setWhiteBackground(DiceControlName);
    setNameColour(DesignTextGrey);
    DiceControlName->setText(DesignName);

    DiceControlCheck[MakeHeaderCheck] = box<QCheckBox>(this, "DiceControlCheck", MakeHeaderCheck,
                                                       QStringLiteral("Make Header"), QRect(354, 312, 180, 20));
    DiceControlCheck[MakeHeaderCheck]->setFont(systemFont(12, true));

    DiceControlButton[DeleteButton] =
        pushButton(this, DeleteButton, QStringLiteral("Delete"), QRect(304, 344, 120, 26));
    DiceControlButton[SaveButton] =
        pushButton(this, SaveButton, QStringLiteral("Save Configuration"), QRect(432, 344, 156, 26));
    DiceControlButton[CloseButton] = pushButton(this, CloseButton, QStringLiteral("Close"), QRect(304, 384, 120, 26));
    DiceControlButton[LoadListButton] =
        pushButton(this, LoadListButton, QStringLiteral("Load List"), QRect(432, 384, 156, 26));

    // The editor at opening: nothing to edit until a name is typed or a row
    // clicked.
    setValueGroupsEnabled(false);
    DiceGroup[EachGroup]->setEnabled(false);
    DiceControlCheck[MakeHeaderCheck]->setEnabled(false);
    DiceControlButton[SaveButton]->setEnabled(false);
    DiceControlButton[DeleteButton]->setEnabled(false);
    DiceControlButton[LoadListButton]->setEnabled(false);
}

void DiceControlPanel::connectControls()
{
    DiceControlList->setCellClickHandler(
        [this](const ListBox::Click &click) { return DiceControlList_CellClick(click); });
    connect(DiceControlList, &ListBox::selectedRowChanged, this, &DiceControlPanel::DiceControlList_Change);
    m_arrows->editedRow = [this] { return QuickRollSelectHolder; };
    m_arrows->moved = [this](int to) { rowMoved(to); };

    for (int index = DiceControlField::First; index <= DiceControlField::Last; ++index) {
        EditField *field = DiceControlEdit[index];
        connect(field, &EditField::gotFocus, this, [this, index] { DiceControlEdit_GotFocus(index); });
        connect(field, &EditField::lostFocus, this, [this, index] { DiceControlEdit_LostFocus(index); });
        field->setKeyDownHook([this, index](QKeyEvent *event) { return DiceControlEdit_KeyDown(index, event); });
        // A value changed without a key (the field's context menu, undo,
        // a drop) is a change of the entry too.
        connect(field, &QLineEdit::textEdited, this, [this] {
            if (!m_closing)
                markUnsaved();
        });
    }

    connect(DiceControlName, &SelectAllField::gotFocus, this, &DiceControlPanel::DiceControlName_GotFocus);
    connect(DiceControlName, &SelectAllField::textChanged, this, &DiceControlPanel::DiceControlName_TextChange);
    // A TAB is a blank at once, as the list file will store it: the list,
    // the name index and the Dice Roller see the name the file keeps.
    DiceControlName->setTabsAsBlanks(true);

    // A box's Action runs on every change of its value, also one the panel
    // makes itself while it loads a row.
    for (int index = HalfDieCheck; index <= MakeHeaderCheck; ++index)
        connect(DiceControlCheck[index], &QCheckBox::toggled, this, [this, index] { DiceControlCheck_Action(index); });
    pagebuild::connectChoice(DiceEachRadio, this, &DiceControlPanel::DiceEachRadio_Action);
    pagebuild::connectChoice(QuickRollRadio, this, &DiceControlPanel::QuickRollRadio_Action);

    for (int index = LoadListButton; index <= DeleteButton; ++index)
        connect(DiceControlButton[index], &QPushButton::clicked, this,
                [this, index] { DiceControlButton_Action(index); });
}

} // namespace brevicor
