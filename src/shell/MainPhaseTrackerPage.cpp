/*
 * Builds the Phase Tracker page's controls on the page widget and wires each one to the Main
 * handler that shares its name. The page has a logo, segment and turn fields, the list of who
 * acts, a hover label, three picture buttons, the character list, a notes field and a stat column.
 * The segment, turn and stat fields each pair a clickable caption with an edit field placed over
 * it. The connections capture the field's index, so a handler knows which field spoke.
 * buildPhaseTrackerStats runs from buildPhaseTrackerPage, and fitCaptions runs last so it sees
 * every caption.
 */
#include "shell/Main.h"

#include "shell/EditField.h"
#include "shell/ListBox.h"
#include "shell/PageBuilding.h"
#include "shell/PictureButton.h"
#include "shell/Pictures.h"
#include "shell/SelectAllField.h"
#include "shell/SystemFont.h"

#include <functional>

namespace brevicor {

using namespace pagebuild;

namespace {

// One row of the stat column.
struct Stat
{
    // Slot shared in PTHeader, PTStaticField and PTEditField. The values 1 to 6, 9 and 10 leave 7,
    // 8, 11 and 12 for the Notes, Character List, Turn and Segment headers.
    int index;
    const char *label;
    // Top-left of the label's 35 by 10 header.
    QPoint labelAt;
    QRect caption;
    // The edit area is a little wider than the caption and offset from it, e.g. 40 against 35 for
    // DEX.
    QRect edit;
    // 3 for DEX, STUN and END, 2 for the rest.
    int maxLength;
};

// The stat column, top to bottom.
const Stat stats[8] = {
    {1, "DEX", {575, 44}, QRect(574, 59, 35, 22), QRect(572, 60, 40, 22), 3},
    {2, "SPD", {575, 87}, QRect(577, 102, 30, 22), QRect(575, 103, 35, 22), 2},
    {3, "STUN", {575, 132}, QRect(574, 147, 35, 22), QRect(572, 148, 40, 22), 3},
    {4, "END", {575, 177}, QRect(574, 191, 35, 22), QRect(572, 192, 40, 22), 3},
    {5, "BODY", {575, 221}, QRect(577, 236, 30, 22), QRect(575, 237, 35, 22), 2},
    {6, "REC", {575, 266}, QRect(577, 281, 30, 22), QRect(575, 282, 35, 22), 2},
    {9, "OCV", {575, 311}, QRect(577, 325, 30, 22), QRect(575, 326, 35, 22), 2},
    {10, "DCV", {575, 356}, QRect(577, 371, 30, 22), QRect(575, 372, 35, 22), 2},
};

} // namespace

void Main::buildPhaseTrackerPage()
{
    QWidget *page = pageWidget(PagePhaseTracker);
    const QString header = QStringLiteral("PTHeader");

    PTLogo = pictureCanvas(page, QStringLiteral("PTLogo"), Pictures::PhaseTrackerHead(), QRect(20, 18, 335, 45));

    // Segment and turn, each a caption over its hidden edit field.
    PTHeader[12] = member<MainPTHeader>(12, page, header, QRect(139, 60, 100, 27));
    setCaption(PTHeader[12], QStringLiteral("Segment"), systemFont(18, true), Qt::AlignHCenter, Blue);
    PTPhaseStatic[1] = member<MainPTPhaseStatic>(1, page, QStringLiteral("PTPhaseStatic"), QRect(169, 89, 40, 25));
    PTPhaseEdit[1] = member<MainPTPhaseEdit>(1, page, QStringLiteral("PTPhaseEdit"), QRect(168, 88, 40, 25));
    // Segment starts at "12" and turn at "0". PTPhaseStatic[1] and PTPhaseEdit[1] are the segment,
    // while index 0 is the turn.
    setUpValueField(PTPhaseStatic[1], QStringLiteral("12"), PTPhaseEdit[1], QStringLiteral("12"), systemFont(24, true),
                    Qt::AlignHCenter, 3);

    PTHeader[11] = member<MainPTHeader>(11, page, header, QRect(23, 96, 45, 15));
    setCaption(PTHeader[11], QStringLiteral("Turn"), systemFont(16, true), Qt::AlignRight, Blue);
    PTPhaseStatic[0] = member<MainPTPhaseStatic>(0, page, QStringLiteral("PTPhaseStatic"), QRect(75, 93, 25, 22));
    PTPhaseEdit[0] = member<MainPTPhaseEdit>(0, page, QStringLiteral("PTPhaseEdit"), QRect(74, 95, 30, 22));
    setUpValueField(PTPhaseStatic[0], QStringLiteral("0"), PTPhaseEdit[0], QStringLiteral("0"), systemFont(16, true),
                    Qt::AlignLeft, 3);

    // Handlers get i = 0 for the turn and 1 for the segment.
    for (int i = 0; i < 2; ++i) {
        MainPTPhaseStatic *caption = PTPhaseStatic[i];
        caption->setTextColor(Blue);
        connectMouse(caption, this, i, &Main::PTPhaseStatic_MouseDown, &Main::PTPhaseStatic_MouseUp,
                     &Main::PTPhaseStatic_MouseEnter, &Main::PTPhaseStatic_MouseExit);

        MainPTPhaseEdit *edit = PTPhaseEdit[i];
        connect(edit, &EditField::lostFocus, this, [this, i] { PTPhaseEdit_LostFocus(i); });
        connect(edit, &EditField::gotFocus, this, [this, i] { PTPhaseEdit_GotFocus(i); });
        edit->setKeyDownHook([this, i](QKeyEvent *event) { return PTPhaseEdit_KeyDown(i, event); });
    }

    // Who acts in this segment.
    PTPhases = control<ListBox>(page, QStringLiteral("PTPhases"), QRect(29, 117, 320, 210));
    PTPhases->setFont(systemFont(12));
    PTPhases->setColumnCount(2);
    PTPhases->setColumnWidths(QStringLiteral("100%"));
    PTPhases->setCellClickHandler([this](const ListBox::Click &click) { return PTPhases_CellClick(click); });
    // bind_front fixes this, so each paint handler receives (row, column, paint) as the list
    // supplies them. The background handler is passed first, then the text handler.
    setCellPaintHandlers(PTPhases, std::bind_front(&Main::PTPhases_CellBackgroundPaint, this),
                         std::bind_front(&Main::PTPhases_CellTextPaint, this));

    // The words show only while a button is hovered and the list has made
    // room for them; at rest the list lies over the strip and takes its clicks.
    PhaseTrackerWords = control<QLabel>(page, QStringLiteral("PhaseTrackerWords"), QRect(25, 300, 305, 30));
    PhaseTrackerWords->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PhaseTrackerWords->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The list runs from y 117 to 327 and the label from y 300 to 330. In the 27-pixel overlap the
    // label lies beneath the list, and it lets mouse events through.
    PhaseTrackerWords->stackUnder(PTPhases);

    // The initializers follow the field order, with up before down. connectMouse still takes down,
    // up, enter and exit, as in the segment and turn call.
    const struct
    {
        PictureButton **button;
        const char *name;
        QRect rect;
        QPixmap picture;
        void (Main::*up)();
        bool (Main::*down)();
        void (Main::*enter)();
        void (Main::*exit)();
    } buttons[] = {
        {&PhaseTrackerLast, "PhaseTrackerLast", QRect(75, 339, 70, 50), Pictures::lastphasenormal(),
         &Main::PhaseTrackerLast_MouseUp, &Main::PhaseTrackerLast_MouseDown, &Main::PhaseTrackerLast_MouseEnter,
         &Main::PhaseTrackerLast_MouseExit},
        {&PTMiddle, "PTMiddle", QRect(145, 337, 70, 54), Pictures::middlephase(), &Main::PTMiddle_MouseUp,
         &Main::PTMiddle_MouseDown, &Main::PTMiddle_MouseEnter, &Main::PTMiddle_MouseExit},
        {&PhaseTrackerNext, "PhaseTrackerNext", QRect(215, 339, 70, 50), Pictures::nextphasenormal(),
         &Main::PhaseTrackerNext_MouseUp, &Main::PhaseTrackerNext_MouseDown, &Main::PhaseTrackerNext_MouseEnter,
         &Main::PhaseTrackerNext_MouseExit},
    };
    for (const auto &b : buttons) {
        auto *button = control<PictureButton>(page, QString::fromLatin1(b.name), b.rect);
        button->setPicture(b.picture);
        // The loop stores each button through b.button, which fills PhaseTrackerLast, PTMiddle and
        // PhaseTrackerNext.
        connectMouse(button, this, b.down, b.up, b.enter, b.exit);
        *b.button = button;
    }

    // The characters.
    PTHeader[8] = member<MainPTHeader>(8, page, header, QRect(370, 29, 195, 20));
    setCaption(PTHeader[8], QStringLiteral("Character List"), systemFont(24, true), Qt::AlignHCenter, Blue);
    PTList = control<ListBox>(page, QStringLiteral("PTList"), QRect(370, 57, 195, 180));
    PTList->setFont(systemFont(12));
    PTList->setColumnCount(24);
    PTList->setColumnWidths(QStringLiteral("100%"));
    setCellPaintHandlers(PTList, std::bind_front(&Main::PTList_CellBackgroundPaint, this),
                         std::bind_front(&Main::PTList_CellTextPaint, this));
    PTList->setCellClickHandler([this](const ListBox::Click &click) { return PTList_CellClick(click); });
    // Selection changes go to PTList_Change, separately from the cell click handler.
    connect(PTList, &ListBox::selectedRowChanged, this, [this] { PTList_Change(); });

    PTHeader[7] = member<MainPTHeader>(7, page, header, QRect(368, 247, 195, 10));
    setCaption(PTHeader[7], QStringLiteral("Notes"), systemFont(12, true), Qt::AlignHCenter);
    PTNotesField = textArea(page, QStringLiteral("PTNotesField"), QRect(368, 264, 195, 135));
    connect(PTNotesField, &SelectAllField::lostFocus, this, &Main::PTNotesField_LostFocus);
    PTNotesField->setKeyDownHook([this](QKeyEvent *event) { return PTNotesField_KeyDown(event); });

    // Stats come last so that fitCaptions also measures their headers.
    buildPhaseTrackerStats();
    fitCaptions(page);
}

void Main::buildPhaseTrackerStats()
{
    QWidget *page = pageWidget(PagePhaseTracker);
    // Each stat creates a header, a caption and an edit at slot s.index. With the four headers
    // above, every PTHeader slot from 1 to 12 is set once.
    for (const Stat &s : stats) {
        const int i = s.index;
        PTHeader[i] = member<MainPTHeader>(i, page, QStringLiteral("PTHeader"), QRect(s.labelAt, QSize(35, 10)));
        setCaption(PTHeader[i], QString::fromLatin1(s.label), systemFont(12, true), Qt::AlignHCenter);

        // No character is chosen yet.
        auto *caption = member<MainPTStaticField>(i, page, QStringLiteral("PTStaticField"), s.caption);
        auto *edit = member<MainPTEditField>(i, page, QStringLiteral("PTEditField"), s.edit);
        setUpValueField(caption, QStringLiteral("---"), edit, QString(), systemFont(18, true), Qt::AlignHCenter,
                        s.maxLength);
        // Disabled and showing "---", with an empty edit, until a character is chosen.
        caption->setEnabled(false);
        PTStaticField[i] = caption;
        PTEditField[i] = edit;

        connect(caption, &ClickableCaption::mouseUp, this, [this, i] { PTStaticField_MouseUp(i); });
        connect(caption, &ClickableCaption::mouseDown, this, [this, i] { PTStaticField_MouseDown(i); });
        connect(edit, &EditField::lostFocus, this, [this, i] { PTEditField_LostFocus(i); });
        edit->setKeyDownHook([this, i](QKeyEvent *event) { return PTEditField_KeyDown(i, event); });
        // Each connection captures i, so focus, key and mouse events name the stat's slot.
        connect(edit, &EditField::gotFocus, this, [this, i] { PTEditField_GotFocus(i); });
    }
}

} // namespace brevicor
