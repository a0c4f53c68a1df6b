// The Phase Tracker control panel's controls: where they stand, how they
// look, and which handler each event reaches.

#include "panels/PTControlPanel.h"

#include "panels/PTListFile.h"
#include "panels/PanelList.h"
#include "panels/PanelMoveArrows.h"
#include "phasepage/SeparatorGuard.h"
#include "widgets/Menu.h"
#include "widgets/PageBuilding.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevicor {

using pagebuild::control;

namespace {

// A member of a control array is named after the array and its index.
QString memberName(const char *array, int index)
{
    // Joins an array name and an index, so memberName("PTControlEdit", 3) gives "PTControlEdit3".
    return QString::fromLatin1(array) + QString::number(index);
}

const QColor DesignTextGrey(0xB3, 0xB3, 0xB3);

// Where one starting stat's label and field stand: index is the stat's slot in PTControlEdit, and
// its label goes one slot lower in PTControlStatic.
struct StatPlace
{
    int index;
    const char *label;
    QRect labelRect;
    QRect fieldRect;
    // Characters the stat's field accepts, so DEX takes up to three and SPD up to two.
    int maxLength;
};

// DEX, SPD and STUN down the left of "Starting Values", END, BODY and REC
// down the right; window coordinates.
const std::array<StatPlace, 6> statPlaces = {{
    {PTControlPanel::DexField, "DEX", QRect(16, 76, 52, 22), QRect(72, 76, 46, 22), 3},
    {PTControlPanel::SpdField, "SPD", QRect(16, 104, 52, 22), QRect(72, 104, 46, 22), 2},
    {PTControlPanel::StunField, "STUN", QRect(16, 132, 52, 22), QRect(72, 132, 46, 22), 3},
    {PTControlPanel::EndField, "END", QRect(132, 76, 60, 22), QRect(196, 76, 46, 22), 3},
    {PTControlPanel::BodyField, "BODY", QRect(132, 104, 60, 22), QRect(196, 104, 46, 22), 2},
    {PTControlPanel::RecField, "REC", QRect(132, 132, 60, 22), QRect(196, 132, 46, 22), 2},
}};

// Makes a caption named after its slot in PTControlStatic, in the system font at the given point
// size, aligned as asked.
QLabel *label(QWidget *parent, int index, const QString &text, const QRect &place, int points, Qt::Alignment alignment)
{
    auto *created = control<QLabel>(parent, memberName("PTControlStatic", index), place);
    pagebuild::setCaption(created, text, systemFont(points, true), alignment);
    return created;
}

// Makes a button named after its slot in PTControlButton, in the 12-point system font.
QPushButton *pushButton(QWidget *parent, int index, const QString &caption, const QRect &place)
{
    auto *button = control<QPushButton>(parent, memberName("PTControlButton", index), place, caption);
    button->setFont(systemFont(12));
    // Only the unsaved-entry state decides which button Return presses.
    button->setAutoDefault(false);
    return button;
}

// Only the Active and Inactive groups change, so a disabled field still shows the Disabled group's
// text colour.
void setTextColour(SelectAllField *field, const QColor &colour)
{
    QPalette pal = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Text, colour);
    field->setPalette(pal);
}

} // namespace

// The content widget has a fixed Width by Height under the menu bar, and every place given below
// is in window coordinates inside it.
void PTControlPanel::CreateControls()
{
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    // The layout puts the bar above the content widget rather than in among its controls.
    frame->setMenuBar(Menu::instance().createBarFor(this));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("PTControlPanelContent"));
    content->setFixedSize(Width, Height);
    markContentArea(content);
    frame->addWidget(content);
    // With SetFixedSize the window takes the layout's size and cannot be resized.
    frame->setSizeConstraint(QLayout::SetFixedSize);

    PTControlStatic[7] =
        label(content, 7, QStringLiteral("Phase Tracker Control Panel"), QRect(0, 6, Width, 38), 30, Qt::AlignHCenter);
    createEditor(content);
    createListSide(content);
    // Runs after every caption, title, editor and list side, has been created.
    pagebuild::fitCaptions(content);
    // Comes last because it connects to the list, the arrows, every field and every button made
    // above.
    connectControls();
}

void PTControlPanel::createEditor(QWidget *content)
{
    PTGroup = control<QGroupBox>(content, QStringLiteral("PTGroup"), QRect(8, 50, 254, 112),
                                 QStringLiteral("Starting Values"));
    PTGroup->setFont(systemFont(14, true));
    for (const StatPlace &stat : statPlaces) {
        // DEX's label lands at PTControlStatic[DexField - 1]; captionOf reads a stat's caption
        // back from that same slot.
        PTControlStatic[stat.index - 1] =
            label(PTGroup, stat.index - 1, QString::fromLatin1(stat.label), stat.labelRect, 14, Qt::AlignRight);
        auto *field = control<SelectAllField>(PTGroup, memberName("PTControlEdit", stat.index), stat.fieldRect);
        field->setFont(systemFont(14, true));
        field->setMaximumLength(stat.maxLength);
        // Each stat field opens with its default value rather than empty.
        field->setText(defaultStat(stat.index));
        pagebuild::setWhiteBackground(field);
        // Every slot from DexField to RecField is filled here and NotesField just below, since
        // connectControls walks that whole range.
        PTControlEdit[stat.index] = field;
    }

    PTControlStatic[6] = label(content, 6, QStringLiteral("NOTES"), QRect(8, 168, 254, 18), 14, Qt::AlignHCenter);
    auto *notes = control<SelectAllField>(content, memberName("PTControlEdit", NotesField), QRect(8, 188, 254, 144));
    notes->setMultiLine(true);
    notes->setFont(systemFont(12));
    pagebuild::setWhiteBackground(notes);
    PTControlEdit[NotesField] = notes;
}

void PTControlPanel::createListSide(QWidget *content)
{
    PTControlStatic[10] =
        label(content, 10, QStringLiteral("Character List"), QRect(270, 46, 296, 28), 24, Qt::AlignHCenter);

    // One column more than the value columns: Include at 0, then Name through Notes.
    PTControlList = new PanelList(PTListFile::ValueColumns + 1, 250, content);
    PTControlList->setObjectName(QStringLiteral("PTControlList"));
    placeInWindow(PTControlList, QRect(270, 76, 296, 142));
    PTControlList->setFont(systemFont(12));

    // The arrows stand just right of the list, which spans x 270 to 566.
    m_arrows = new PanelMoveArrows(PTControlList, content, QStringLiteral("PTScroll"), QPoint(571, 76), 12);
    // PTScroll keeps the up and down arrows the helper made.
    PTScroll = {m_arrows->arrow(PanelMoveArrows::Up), m_arrows->arrow(PanelMoveArrows::Down)};

    PTControlStatic[8] = label(content, 8, QStringLiteral("Name:"), QRect(262, 226, 64, 22), 14, Qt::AlignRight);
    PTControlName = control<SelectAllField>(content, QStringLiteral("PTControlName"), QRect(332, 226, 234, 22));
    PTControlName->setFont(systemFont(12));
    pagebuild::setWhiteBackground(PTControlName);
    // Grey text with DesignName marks the field as holding no typed name yet.
    setTextColour(PTControlName, DesignTextGrey);
    PTControlName->setText(DesignName);

    PTControlCheck = control<QCheckBox>(content, QStringLiteral("PTControlCheck"), QRect(332, 252, 180, 20),
                                        QStringLiteral("Make Header"));
    PTControlCheck->setFont(systemFont(14, true));

    PTControlButton[DeleteButton] =
        pushButton(content, DeleteButton, QStringLiteral("Delete"), QRect(332, 280, 112, 24));
    PTControlButton[SaveButton] =
        pushButton(content, SaveButton, QStringLiteral("Save Character"), QRect(454, 280, 112, 24));
    PTControlButton[CancelButton] =
        pushButton(content, CancelButton, QStringLiteral("Cancel"), QRect(332, 310, 112, 24));
    PTControlButton[LoadListButton] =
        pushButton(content, LoadListButton, QStringLiteral("Load List"), QRect(454, 310, 112, 24));

    // The editor at opening: nothing to edit until a name is typed or a row
    // clicked.
    setEditorEnabled(false);
    // loadEntry enables Save and Delete again once a row is loaded into the editor.
    PTControlCheck->setEnabled(false);
    PTControlButton[SaveButton]->setEnabled(false);
    PTControlButton[DeleteButton]->setEnabled(false);
    PTControlButton[LoadListButton]->setEnabled(false);
}

void PTControlPanel::connectControls()
{
    PTControlList->setCellClickHandler([this](const ListBox::Click &click) { return PTControlList_CellClick(click); });
    connect(PTControlList, &ListBox::selectedRowChanged, this, &PTControlPanel::PTControlList_Change);
    // The arrows move the row being edited, which PTRowSelectedHolder records.
    m_arrows->editedRow = [this] { return PTRowSelectedHolder; };
    // After a move the held row follows to its new place, the list shows no edited row, and the
    // list is written.
    m_arrows->moved = [this](int to) {
        PTRowSelectedHolder = to;
        PTControlList->setEditedRow(-1);
        writeListAfterChange();
    };

    // Relies on DexField through NotesField being consecutive slots, all filled by createEditor.
    for (int index = DexField; index <= NotesField; ++index) {
        SelectAllField *field = PTControlEdit[index];
        connect(field, &SelectAllField::gotFocus, this, [this, index] { PTControlEdit_GotFocus(index); });
        connect(field, &SelectAllField::lostFocus, this, [this, index] { PTControlEdit_LostFocus(index); });
        field->setKeyDownHook([this, index](QKeyEvent *event) { return PTControlEdit_KeyDown(index, event); });
        // Inserted text, pasted or typed, passes through pastedText with the field's slot.
        field->setInsertFilter([this, index](const QString &text) { return pastedText(index, text); });
        field->setTabsAsBlanks(true);
        // Whatever changes a stat or the notes (keys, Edit > Paste, the
        // field's context menu, undo) leaves an entry not in the list yet.
        connect(field, &SelectAllField::edited, this, [this] {
            // Edits made while the panel closes do not mark the entry unsaved.
            if (!m_closing)
                markUnsaved();
        });
    }

    connect(PTControlName, &SelectAllField::gotFocus, this, &PTControlPanel::PTControlName_GotFocus);
    connect(PTControlName, &SelectAllField::textChanged, this, &PTControlPanel::PTControlName_TextChange);
    PTControlName->setKeyDownHook([this](QKeyEvent *event) { return PTControlName_KeyDown(event); });
    // The Name field uses 0 in place of a field slot.
    PTControlName->setInsertFilter([this](const QString &text) { return pastedText(0, text); });
    PTControlName->setTabsAsBlanks(true);
    // Only the Name and Notes fields get the separator guard; the stat fields are left out.
    SeparatorGuard::refuseMarkers(PTControlName, TypedMarkers::Field::Name);
    SeparatorGuard::refuseMarkers(PTControlEdit[NotesField], TypedMarkers::Field::Notes);

    // clicked comes only from the user's click, while toggled also follows setChecked from code,
    // such as clearEntry's setChecked(false).
    connect(PTControlCheck, &QCheckBox::clicked, this, &PTControlPanel::PTControlCheck_MouseUp);
    connect(PTControlCheck, &QCheckBox::toggled, this, &PTControlPanel::PTControlCheck_Action);

    // Relies on the four button slots running from LoadListButton to DeleteButton with nothing
    // between them; each click passes its slot to PTControlButton_Action.
    for (int index = LoadListButton; index <= DeleteButton; ++index)
        connect(PTControlButton[index], &QPushButton::clicked, this, [this, index] { PTControlButton_Action(index); });
}

} // namespace brevicor
