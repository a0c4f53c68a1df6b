/*
 * Builds every control of the Dice Roller page at fixed rectangles and wires their signals to the
 * page's handlers. build lays out the logo, the output and preset lists, the Quick Rolls box and
 * the two roll buttons. It then creates the hidden settings box and calls buildSettingsBox to fill
 * it, and only afterwards connects the five edit/caption pairs, whose slots 0 to 3 come from
 * buildSettingsBox and slot 4 from build. The starting enabled and checked states match the page's
 * option rules: killing-only, hit-location, "Each" and "Sort" controls start disabled. Captions
 * are fitted last, once all of them exist.
 */
#include "dice/DiceRollerPageControls.h"

#include "dice/DiceRollerPage.h"
#include "dice/HitLocation.h"

#include "widgets/EditField.h"
#include "widgets/ListBox.h"
#include "widgets/PageBuilding.h"
#include "widgets/Pictures.h"
#include "widgets/SystemFont.h"

#include <QComboBox>

#include <functional>

namespace brevicor {

using namespace pagebuild;

namespace {

// Works for any button type with setText, setFont and setChecked, so the radios and the check
// boxes share it; the text is taken as Latin-1.
template <class Button> void setOption(Button *button, const char *text, const QFont &font, bool on)
{
    button->setText(QString::fromLatin1(text));
    button->setFont(font);
    button->setChecked(on);
}

} // namespace

void DiceRollerPageControls::build(QWidget *page, DiceRollerPage *dr)
{
    const QString header = QStringLiteral("DiceControlHeader");
    const QString group = QStringLiteral("DiceGroupBox");

    DiceLogo = pictureCanvas(page, QStringLiteral("DiceLogo"), Pictures::MainDice(), QRect(249, 18, 270, 45));

    // The index given to member is the same slot the pointer is stored in; slots 6 to 8 of
    // DiceControlHeader are filled here, and 0 to 4 and 13 in buildSettingsBox.
    DiceControlHeader[6] = member<MainDiceControlHeader>(6, page, header, QRect(185, 76, 170, 15));
    setCaption(DiceControlHeader[6], QStringLiteral("Dice Roll Output"), systemFont(14, true), Qt::AlignHCenter);
    DiceRollOutput = control<ListBox>(page, QStringLiteral("DiceRollOutput"), QRect(165, 96, 220, 240));
    DiceRollOutput->setFont(systemFont(12));
    DiceRollOutput->setColumnCount(1);
    DiceRollOutput->setColumnWidths(QStringLiteral("100%"));
    // DiceRollOutput_CellClick returns true for every click, and no row is selectable, so the
    // output list never holds a selection.
    DiceRollOutput->setCellClickHandler(
        [dr](const ListBox::Click &click) { return dr->DiceRollOutput_CellClick(click); });
    DiceRollOutput->setRowSelectable([](int) { return false; });
    // Only a background handler is bound here; it colours a row from its text through
    // DiceResultColour.
    setCellPaintHandlers(DiceRollOutput, std::bind_front(&DiceRollerPage::DiceRollOutput_CellBackgroundPaint, dr));

    DiceControlHeader[7] = member<MainDiceControlHeader>(7, page, header, QRect(394, 76, 210, 15));
    setCaption(DiceControlHeader[7], QStringLiteral("Dice Presets"), systemFont(14, true), Qt::AlignHCenter);
    QuickRollList = control<ListBox>(page, QStringLiteral("QuickRollList"), QRect(394, 96, 210, 185));
    QuickRollList->setFont(systemFont(12));
    // Preset rows are added as 16 cells each, and the Mini Dice copy reads the same number of
    // columns per row.
    QuickRollList->setColumnCount(16);
    QuickRollList->setColumnWidths(QStringLiteral("100%"));
    setCellPaintHandlers(QuickRollList, std::bind_front(&DiceRollerPage::QuickRollList_CellBackgroundPaint, dr),
                         std::bind_front(&DiceRollerPage::QuickRollList_CellTextPaint, dr));
    QuickRollList->setCellClickHandler(
        [dr](const ListBox::Click &click) { return dr->QuickRollList_CellClick(click); });
    // Only rows that DicePreset::isPreset accepts can be highlighted, so header and spacer rows
    // never reach the selection handler below.
    DiceRollerPage::selectPresetsOnly(QuickRollList);
    // A changed selection, whether from a click or the keys, loads that row's preset into the
    // controls; a double click rolls what the controls hold.
    QObject::connect(QuickRollList, &ListBox::selectedRowChanged, dr, [dr] { dr->QuickRollList_Change(); });
    QObject::connect(QuickRollList, &ListBox::doubleClick, dr, [dr] { dr->QuickRollList_DoubleClick(); });

    // The "Quick Rolls" box.
    DiceGroupBox[0] = member<MainDiceGroupBox>(0, page, group, QRect(391, 291, 220, 105));
    DiceGroupBox[0]->setTitle(QStringLiteral("Quick Rolls"));
    DiceGroupBox[0]->setFont(systemFont(14, true));
    const char *kinds[2] = {"Combat", "Skill/Activation"};
    const QRect kindRects[2] = {QRect(398, 311, 75, 20), QRect(480, 311, 125, 20)};
    for (int i = 0; i < 2; ++i) {
        DiceQuickRollRadio[i] =
            member<MainDiceQuickRollRadio>(i, DiceGroupBox[0], QStringLiteral("DiceQuickRollRadio"), kindRects[i]);
        // "Combat" starts checked, which agrees with the "Attacker's OCV" caption set below; the
        // page reads the quick-roll kind back from that caption, and showQuickRollKind rewrites
        // the caption when the radios change.
        setOption(DiceQuickRollRadio[i], kinds[i], systemFont(12, true), i == 0);
    }

    const QRect rollRects[2] = {QRect(235, 347, 71, 55), QRect(404, 336, 71, 55)};
    for (int i = 0; i < 2; ++i) {
        // Button 0 sits on the page under the output list and button 1 inside the Quick Rolls box;
        // the cast gives both arms of the conditional one type.
        QWidget *parent = i == 0 ? page : static_cast<QWidget *>(DiceGroupBox[0]);
        DiceRollButton[i] = member<MainDiceRollButton>(i, parent, QStringLiteral("DiceRollButton"), rollRects[i]);
        DiceRollButton[i]->setPicture(Pictures::PairOfDice());
    }

    DiceControlHeader[8] = member<MainDiceControlHeader>(8, DiceGroupBox[0], header, QRect(486, 345, 110, 10));
    setCaption(DiceControlHeader[8], QStringLiteral("Attacker's OCV"), systemFont(12, true), Qt::AlignHCenter, Blue);
    DiceStatic[4] = member<MainDiceStatic>(4, DiceGroupBox[0], QStringLiteral("DiceStatic"), QRect(534, 357, 25, 22));
    DiceEdit[4] = member<MainDiceEdit>(4, DiceGroupBox[0], QStringLiteral("DiceEdit"), QRect(534, 358, 25, 22));
    // The caption and the edit share almost the same rectangle and are paired by setUpValueField:
    // the caption starts at "8", the edit starts empty and takes at most 2 characters.
    setUpValueField(DiceStatic[4], QStringLiteral("8"), DiceEdit[4], QString(), systemFont(18, true), Qt::AlignHCenter,
                    2);

    // The settings box starts closed: the strip that opens it stands in its place.
    DiceRollerSetting = control<PictureButton>(page, QStringLiteral("DiceRollerSetting"), QRect(66, 35, 69, 360));
    DiceRollerSetting->setPicture(Pictures::DiceRollerSettingsDown());
    DiceRollerHide = control<PictureButton>(page, QStringLiteral("DiceRollerHide"), QRect(18, 17, 180, 15));
    DiceRollerHide->setPicture(Pictures::DiceRollerHideDown());
    // The hide strip belongs to the open state, so it starts hidden along with the box.
    DiceRollerHide->hide();
    DiceGroupBox[2] = member<MainDiceGroupBox>(2, page, group, QRect(17, 40, 180, 360));
    DiceGroupBox[2]->setFont(systemFont(14, true));
    DiceGroupBox[2]->hide();
    // The settings box must exist before this call, because buildSettingsBox parents all its
    // controls to DiceGroupBox[2].
    buildSettingsBox(dr);

    // This loop needs all five DiceEdit and DiceStatic slots filled, so it has to come after
    // buildSettingsBox. Each edit also gets dr as an event filter.
    for (int i = 0; i < 5; ++i) {
        QObject::connect(DiceEdit[i], &EditField::gotFocus, dr, [dr, i] { dr->DiceEdit_GotFocus(i); });
        QObject::connect(DiceEdit[i], &EditField::lostFocus, dr, [dr, i] { dr->DiceEdit_LostFocus(i); });
        DiceEdit[i]->setKeyDownHook([dr, i](QKeyEvent *event) { return dr->DiceEdit_KeyDown(i, event); });
        DiceEdit[i]->installEventFilter(dr);
        QObject::connect(DiceStatic[i], &ClickableCaption::mouseUp, dr, [dr, i] { dr->DiceStatic_MouseUp(i); });
        QObject::connect(DiceStatic[i], &ClickableCaption::mouseDown, dr, [dr, i] { dr->DiceStatic_MouseDown(i); });
    }
    connectChoice(DiceQuickRollRadio, dr, &DiceRollerPage::DiceQuickRollRadio_Action);
    // The roll buttons pass their index to the handlers; the two settings strips below are single
    // buttons and pass none.
    for (int i = 0; i < 2; ++i)
        connectMouse(DiceRollButton[i], dr, i, &DiceRollerPage::DiceRollButton_MouseDown,
                     &DiceRollerPage::DiceRollButton_MouseUp, &DiceRollerPage::DiceRollButton_MouseEnter,
                     &DiceRollerPage::DiceRollButton_MouseExit);
    connectMouse(DiceRollerSetting, dr, &DiceRollerPage::DiceRollerSetting_MouseDown,
                 &DiceRollerPage::DiceRollerSetting_MouseUp, &DiceRollerPage::DiceRollerSetting_MouseEnter,
                 &DiceRollerPage::DiceRollerSetting_MouseExit);
    connectMouse(DiceRollerHide, dr, &DiceRollerPage::DiceRollerHide_MouseDown, &DiceRollerPage::DiceRollerHide_MouseUp,
                 &DiceRollerPage::DiceRollerHide_MouseEnter, &DiceRollerPage::DiceRollerHide_MouseExit);

    // Runs last so that the settings box captions are fitted too.
    fitCaptions(page);
}

void DiceRollerPageControls::buildSettingsBox(DiceRollerPage *dr)
{
    QWidget *box = DiceGroupBox[2];
    const QString header = QStringLiteral("DiceControlHeader");
    const QString diceStatic = QStringLiteral("DiceStatic");
    const QString diceEdit = QStringLiteral("DiceEdit");
    const QFont value = systemFont(16, true);
    const QFont option = systemFont(12, true);

    // Each index is the DiceControlHeader slot. Headers 3 and 13 are switched together by the
    // killing rule, and header 4 together with the hit-location pop-up.
    const struct
    {
        int index;
        QRect rect;
        const char *text;
        int size;
        Qt::Alignment alignment;
        bool enabled;
    } headers[] = {
        {0, QRect(52, 44, 40, 22), "Dice", 16, Qt::AlignHCenter, true},
        {1, QRect(102, 44, 40, 22), "Rolls", 16, Qt::AlignHCenter, true},
        {2, QRect(21, 129, 70, 10), "Plus/Minus", 12, Qt::AlignHCenter, true},
        // The STUN multiplier counts only for killing attacks, which start off.
        {3, QRect(96, 129, 90, 10), "Stun Multiplier", 12, Qt::AlignHCenter, false},
        {13, QRect(111, 147, 30, 15), "1d6", 16, Qt::AlignRight, false},
        // Hit locations start off.
        {4, QRect(59, 353, 90, 10), "Hit Locations", 12, Qt::AlignHCenter, false},
    };
    for (const auto &h : headers) {
        auto *label = member<MainDiceControlHeader>(h.index, box, header, h.rect);
        setCaption(label, QString::fromLatin1(h.text), systemFont(h.size, true), h.alignment);
        label->setEnabled(h.enabled);
        DiceControlHeader[h.index] = label;
    }

    // Slots 0 to 3 start at dice "3", rolls "1", adds "0" and stun modifier "-1". The limit of 3
    // on the last two leaves room for a sign and two digits, such as "-12".
    const struct
    {
        int index;
        QRect caption;
        QRect edit;
        const char *text;
        const char *editText;
        Qt::Alignment alignment;
        int maxLength;
    } values[] = {
        {0, QRect(57, 67, 26, 17), QRect(57, 67, 25, 17), "3", "", Qt::AlignHCenter, 2},
        {1, QRect(108, 67, 26, 17), QRect(108, 67, 25, 17), "1", "", Qt::AlignHCenter, 2},
        {2, QRect(40, 143, 26, 17), QRect(40, 143, 25, 17), "0", "", Qt::AlignHCenter, 3},
        {3, QRect(145, 146, 26, 17), QRect(145, 146, 25, 17), "-1", "-1", Qt::AlignLeft, 3},
    };
    for (const auto &v : values) {
        DiceStatic[v.index] = member<MainDiceStatic>(v.index, box, diceStatic, v.caption);
        DiceEdit[v.index] = member<MainDiceEdit>(v.index, box, diceEdit, v.edit);
        setUpValueField(DiceStatic[v.index], QString::fromLatin1(v.text), DiceEdit[v.index],
                        QString::fromLatin1(v.editText), value, v.alignment, v.maxLength);
    }
    // The stun-modifier value starts disabled with headers 3 and 13, since killing starts
    // unchecked.
    DiceStatic[3]->setEnabled(false);

    const QRect separators[2] = {QRect(66, 90, 63, 4), QRect(66, 170, 63, 4)};
    for (int i = 0; i < 2; ++i) {
        DiceSeparator[i] = member<MainDiceSeparator>(i, box, QStringLiteral("DiceSeparator"), separators[i]);
        DiceSeparator[i]->setFrameShape(QFrame::HLine);
        DiceSeparator[i]->setFrameShadow(QFrame::Sunken);
    }

    HalfDieCheckBox = control<QCheckBox>(box, QStringLiteral("HalfDieCheckBox"), QRect(22, 101, 75, 20));
    setOption(HalfDieCheckBox, "Half Die", option, false);
    KillingCheckBox = control<QCheckBox>(box, QStringLiteral("KillingCheckBox"), QRect(106, 101, 85, 20));
    setOption(KillingCheckBox, "Killing", option, false);

    // Entries are listed in screen order; each index is the DiceOutput slot that the options code
    // names StunTotal 0, Body 1, Each 2, Labels 3, Header 4 and Sort 5.
    const struct
    {
        int index;
        QRect rect;
        const char *text;
        bool on;
    } outputs[] = {
        {0, QRect(22, 183, 130, 20), "Stun/Dice Total", true},
        {1, QRect(22, 209, 50, 20), "Body", true},
        {3, QRect(79, 209, 60, 20), "Labels", true},
        {2, QRect(22, 238, 50, 20), "Each", false},
        {5, QRect(22, 262, 50, 20), "Sort", true},
        {4, QRect(22, 292, 70, 30), "Header", true},
    };
    for (const auto &o : outputs) {
        DiceOutput[o.index] = member<MainDiceOutput>(o.index, box, QStringLiteral("DiceOutput"), o.rect);
        setOption(DiceOutput[o.index], o.text, option, o.on);
    }

    // The "Each" options count only while "Each" is on, which it is not yet.
    EachGroupBox = control<QGroupBox>(box, QStringLiteral("EachGroupBox"), QRect(79, 238, 100, 45));
    EachGroupBox->setFont(systemFont(12));
    EachGroupBox->setEnabled(false);
    const char *directions[2] = {"Explosion", "Dice Only"};
    for (int i = 0; i < 2; ++i) {
        DiceEachDirection[i] = member<MainDiceEachDirection>(i, EachGroupBox, QStringLiteral("DiceEachDirection"),
                                                             QRect(85, 240 + 22 * i, 85, 20));
        // "Explosion" starts checked.
        setOption(DiceEachDirection[i], directions[i], systemFont(12), i == 0);
        DiceEachDirection[i]->setEnabled(false);
    }
    // The sort rule enables "Sort" only while the "Each" group is enabled and "Dice Only" is
    // checked; neither holds at start.
    DiceOutput[5]->setEnabled(false);

    // "Header" starts checked, so this group and its sizes stay enabled, with "Large" chosen.
    HeaderGroupBox = control<QGroupBox>(box, QStringLiteral("HeaderGroupBox"), QRect(99, 292, 80, 45));
    HeaderGroupBox->setFont(systemFont(12));
    const char *sizes[2] = {"Large", "Small"};
    for (int i = 0; i < 2; ++i) {
        DiceHeader[i] =
            member<MainDiceHeader>(i, HeaderGroupBox, QStringLiteral("DiceHeader"), QRect(106, 293 + 22 * i, 65, 20));
        setOption(DiceHeader[i], sizes[i], systemFont(12), i == 0);
    }

    DiceHitPopup = control<QComboBox>(box, QStringLiteral("DiceHitPopup"), QRect(29, 372, 150, 20));
    DiceHitPopup->setFont(systemFont(12));
    // The pop-up gets the 18 rows of HitLocation::popupRows, and the row index is what the roll
    // settings pass on.
    DiceHitPopup->addItems(HitLocation::popupRows());
    // Row 0, "Random", asks the roll to pick the location.
    DiceHitPopup->setCurrentIndex(HitLocation::RandomRow);
    // The pop-up starts disabled, matching header 4.
    DiceHitPopup->setEnabled(false);

    // Connections are made after the starting states are set, so building fires no handlers. "Half
    // Die" has no handler of its own and is only read at roll time.
    QObject::connect(KillingCheckBox, &QCheckBox::toggled, dr, [dr] { dr->KillingCheckBox_Action(); });
    for (int i = 0; i < 6; ++i)
        QObject::connect(DiceOutput[i], &QCheckBox::toggled, dr, [dr, i] { dr->DiceOutput_Action(i); });
    connectChoice(DiceEachDirection, dr, &DiceRollerPage::DiceEachDirection_Action);
    // Picking a group title sends the pop-up back to "Random".
    QObject::connect(DiceHitPopup, &QComboBox::currentIndexChanged, dr, [dr] { dr->DiceHitPopup_Change(); });
}

} // namespace brevicor
