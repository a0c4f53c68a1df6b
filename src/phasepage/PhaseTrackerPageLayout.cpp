/*
 * Builds every control of the Phase Tracker page at fixed coordinates and ties each one to its
 * PhaseTrackerPage handler, capturing the array index in a lambda so that one handler serves a
 * whole control array. build lays out the segment and turn captions with their hidden edits, then
 * the segment list, the hover-words strip, the three phase buttons, the character list and the
 * notes, and passes the stat column to buildStats before fitCaptions runs over the page. Slots of
 * the arrays that are never filled stay null.
 */
#include "phasepage/PhaseTrackerPageControls.h"

#include "phasepage/PhaseTrackerPage.h"
#include "phasepage/SeparatorGuard.h"

#include "widgets/EditField.h"
#include "widgets/ListBox.h"
#include "widgets/PageBuilding.h"
#include "widgets/PictureButton.h"
#include "widgets/Pictures.h"
#include "widgets/SelectAllField.h"
#include "widgets/SystemFont.h"

#include <functional>

namespace brevicor {

using namespace pagebuild;

namespace {

// One row of the stat column: the array index it fills, its label text and label position, the
// caption and edit rectangles, and the edit's maximum length.
struct Stat
{
    int index;
    const char *label;
    QPoint labelAt;
    QRect caption;
    QRect edit;
    // Three for DEX, STUN and END and two for the rest, as passed to setUpValueField.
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

void PhaseTrackerPageControls::build(QWidget *page, PhaseTrackerPage *pt)
{
    const QString header = QStringLiteral("PTHeader");
    // A click anywhere on the page takes the focus, so an open field commits
    // as it does on Return.
    page->setFocusPolicy(Qt::ClickFocus);

    PTLogo = pictureCanvas(page, QStringLiteral("PTLogo"), Pictures::PhaseTrackerHead(), QRect(20, 18, 335, 45));

    // Segment and turn, each a caption over its hidden edit field.
    PTHeader[12] = member<MainPTHeader>(12, page, header, QRect(139, 60, 100, 27));
    setCaption(PTHeader[12], QStringLiteral("Segment"), systemFont(18, true), Qt::AlignHCenter, Blue);
    // The segment edit sits one pixel up and to the left of its caption, so when openInPlace swaps
    // them it covers the same spot.
    PTPhaseStatic[1] = member<MainPTPhaseStatic>(1, page, QStringLiteral("PTPhaseStatic"), QRect(169, 89, 40, 25));
    PTPhaseEdit[1] = member<MainPTPhaseEdit>(1, page, QStringLiteral("PTPhaseEdit"), QRect(168, 88, 40, 25));
    // Both start at 12 with room for three characters; the range check in commitClockField still
    // holds a committed segment to 1..12.
    setUpValueField(PTPhaseStatic[1], QStringLiteral("12"), PTPhaseEdit[1], QStringLiteral("12"), systemFont(24, true),
                    Qt::AlignHCenter, 3);

    PTHeader[11] = member<MainPTHeader>(11, page, header, QRect(23, 96, 45, 15));
    setCaption(PTHeader[11], QStringLiteral("Turn"), systemFont(16, true), Qt::AlignRight, Blue);
    PTPhaseStatic[0] = member<MainPTPhaseStatic>(0, page, QStringLiteral("PTPhaseStatic"), QRect(75, 93, 25, 22));
    PTPhaseEdit[0] = member<MainPTPhaseEdit>(0, page, QStringLiteral("PTPhaseEdit"), QRect(74, 95, 30, 22));
    // The turn starts at 0, left-aligned beside its right-aligned Turn label.
    setUpValueField(PTPhaseStatic[0], QStringLiteral("0"), PTPhaseEdit[0], QStringLiteral("0"), systemFont(16, true),
                    Qt::AlignLeft, 3);

    for (int i = 0; i < 2; ++i) {
        MainPTPhaseStatic *caption = PTPhaseStatic[i];
        // Set to blue here so that the hover colours in PTPhaseStatic_MouseEnter and MouseExit
        // start from the same colour they return to.
        caption->setTextColor(Blue);
        connectMouse(caption, pt, i, &PhaseTrackerPage::PTPhaseStatic_MouseDown,
                     &PhaseTrackerPage::PTPhaseStatic_MouseUp, &PhaseTrackerPage::PTPhaseStatic_MouseEnter,
                     &PhaseTrackerPage::PTPhaseStatic_MouseExit);

        MainPTPhaseEdit *edit = PTPhaseEdit[i];
        // Digits only at the field itself, the same set that PTPhaseEdit_KeyDown checks each key
        // against.
        edit->setAcceptedCharacters(PhaseTrackerPage::acceptedClockCharacters());
        QObject::connect(edit, &EditField::lostFocus, pt, [pt, i] { pt->PTPhaseEdit_LostFocus(i); });
        QObject::connect(edit, &EditField::gotFocus, pt, [pt, i] { pt->PTPhaseEdit_GotFocus(i); });
        edit->setKeyDownHook([pt, i](QKeyEvent *event) { return pt->PTPhaseEdit_KeyDown(i, event); });
    }

    // Who acts in this segment.
    PTPhases = control<ListBox>(page, QStringLiteral("PTPhases"), QRect(29, 117, 320, 210));
    PTPhases->setFont(systemFont(12));
    // Column 1 holds the status word, which PTPhases_CellTextPaint shows only as colour; the
    // widths are given as text, and showTextColumn later resets them from the engine.
    PTPhases->setColumnCount(2);
    PTPhases->setColumnWidths(QStringLiteral("100%"));
    // A text too long for the list is shortened by the page, in the name
    // only (shownSegmentText); what still does not fit scrolls sideways.
    PTPhases->setTextElideMode(Qt::ElideNone);
    PTPhases->setScrollBarHorizontal(true);
    // Every click on the segment list goes to PTPhases_CellClick, which selects the character in
    // PTList rather than here.
    PTPhases->setCellClickHandler([pt](const ListBox::Click &click) { return pt->PTPhases_CellClick(click); });
    // bind_front fixes pt as the object and leaves the row, column and paint arguments to the
    // list.
    setCellPaintHandlers(PTPhases, std::bind_front(&PhaseTrackerPage::PTPhases_CellBackgroundPaint, pt),
                         std::bind_front(&PhaseTrackerPage::PTPhases_CellTextPaint, pt));

    // The words show only while a button is hovered and the list has made
    // room for them; at rest the list lies over the strip and takes its clicks.
    PhaseTrackerWords = control<QLabel>(page, QStringLiteral("PhaseTrackerWords"), QRect(25, 300, 305, 30));
    PhaseTrackerWords->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Transparent to the mouse and stacked under PTPhases, so where the two overlap the list gets
    // the clicks.
    PhaseTrackerWords->setAttribute(Qt::WA_TransparentForMouseEvents);
    PhaseTrackerWords->stackUnder(PTPhases);

    // One entry per phase button: where its pointer is stored, its object name, rectangle and
    // picture, and its four mouse handlers.
    const struct
    {
        PictureButton **button;
        const char *name;
        QRect rect;
        QPixmap picture;
        void (PhaseTrackerPage::*up)();
        bool (PhaseTrackerPage::*down)();
        void (PhaseTrackerPage::*enter)();
        void (PhaseTrackerPage::*exit)();
    } buttons[] = {
        {&PhaseTrackerLast, "PhaseTrackerLast", QRect(75, 339, 70, 50), Pictures::lastphasenormal(),
         &PhaseTrackerPage::PhaseTrackerLast_MouseUp, &PhaseTrackerPage::PhaseTrackerLast_MouseDown,
         &PhaseTrackerPage::PhaseTrackerLast_MouseEnter, &PhaseTrackerPage::PhaseTrackerLast_MouseExit},
        {&PTMiddle, "PTMiddle", QRect(145, 337, 70, 54), Pictures::middlephase(), &PhaseTrackerPage::PTMiddle_MouseUp,
         &PhaseTrackerPage::PTMiddle_MouseDown, &PhaseTrackerPage::PTMiddle_MouseEnter,
         &PhaseTrackerPage::PTMiddle_MouseExit},
        {&PhaseTrackerNext, "PhaseTrackerNext", QRect(215, 339, 70, 50), Pictures::nextphasenormal(),
         &PhaseTrackerPage::PhaseTrackerNext_MouseUp, &PhaseTrackerPage::PhaseTrackerNext_MouseDown,
         &PhaseTrackerPage::PhaseTrackerNext_MouseEnter, &PhaseTrackerPage::PhaseTrackerNext_MouseExit},
    };
    for (const auto &b : buttons) {
        auto *button = control<PictureButton>(page, QString::fromLatin1(b.name), b.rect);
        button->setPicture(b.picture);
        // The table lists the up handler before the down handler, but connectMouse takes down
        // first, as it does for the clock captions.
        connectMouse(button, pt, b.down, b.up, b.enter, b.exit);
        *b.button = button;
    }

    // The characters.
    PTHeader[8] = member<MainPTHeader>(8, page, header, QRect(370, 29, 195, 20));
    setCaption(PTHeader[8], QStringLiteral("Character List"), systemFont(24, true), Qt::AlignHCenter, Blue);
    PTList = control<ListBox>(page, QStringLiteral("PTList"), QRect(370, 57, 195, 180));
    PTList->setFont(systemFont(12));
    PTList->setColumnCount(24);
    PTList->setColumnWidths(QStringLiteral("100%"));
    setCellPaintHandlers(PTList, std::bind_front(&PhaseTrackerPage::PTList_CellBackgroundPaint, pt),
                         std::bind_front(&PhaseTrackerPage::PTList_CellTextPaint, pt));
    // Group titles and spacers take neither a click nor a key.
    PTList->setRowSelectable(&PhaseTrackerPage::isCharacterRow);
    PTList->setCellClickHandler([pt](const ListBox::Click &click) { return pt->PTList_CellClick(click); });
    QObject::connect(PTList, &ListBox::selectedRowChanged, pt, [pt] { pt->PTList_Change(); });

    PTHeader[7] = member<MainPTHeader>(7, page, header, QRect(368, 247, 195, 10));
    setCaption(PTHeader[7], QStringLiteral("Notes"), systemFont(12, true), Qt::AlignHCenter);
    PTNotesField = textArea(page, QStringLiteral("PTNotesField"), QRect(368, 264, 195, 135));
    // Leaving the notes saves them into the selected row through PTNotesField_LostFocus.
    QObject::connect(PTNotesField, &SelectAllField::lostFocus, pt, &PhaseTrackerPage::PTNotesField_LostFocus);
    PTNotesField->setKeyDownHook([pt](QKeyEvent *event) { return pt->PTNotesField_KeyDown(event); });
    // Typing and pasting are both guarded: the key hook refuses a key that would form a separator,
    // and this filter passes inserted text through SeparatorGuard::pasted.
    PTNotesField->setInsertFilter(std::bind_front(&SeparatorGuard::pasted, PTNotesField));
    // A line-break marker would come back as a line end.
    SeparatorGuard::refuseMarkers(PTNotesField, TypedMarkers::Field::Notes);

    // The stats come after everything else, and fitCaptions comes last, so it sees every caption
    // on the page.
    buildStats(page, pt);
    fitCaptions(page);
}

// Fills PTHeader, PTStaticField and PTEditField at the indexes from the stats table (1 to 6, 9 and
// 10); PTHeader 7, 8, 11 and 12 are set in build.
void PhaseTrackerPageControls::buildStats(QWidget *page, PhaseTrackerPage *pt)
{
    for (const Stat &s : stats) {
        const int i = s.index;
        PTHeader[i] = member<MainPTHeader>(i, page, QStringLiteral("PTHeader"), QRect(s.labelAt, QSize(35, 10)));
        setCaption(PTHeader[i], QString::fromLatin1(s.label), systemFont(12, true), Qt::AlignHCenter);

        // No character is chosen yet.
        auto *caption = member<MainPTStaticField>(i, page, QStringLiteral("PTStaticField"), s.caption);
        auto *edit = member<MainPTEditField>(i, page, QStringLiteral("PTEditField"), s.edit);
        // The caption starts as --- and is disabled here; the edit starts empty and is filled from
        // the caption when it opens.
        setUpValueField(caption, QStringLiteral("---"), edit, QString(), systemFont(18, true), Qt::AlignHCenter,
                        s.maxLength);
        caption->setEnabled(false);
        // SPD, index 2, takes digits only; every other stat also takes a minus sign.
        edit->setAcceptedCharacters(PhaseTrackerPage::acceptedStatCharacters(i));
        PTStaticField[i] = caption;
        PTEditField[i] = edit;

        QObject::connect(caption, &ClickableCaption::mouseUp, pt, [pt, i] { pt->PTStaticField_MouseUp(i); });
        // The MouseDown result is dropped here, unlike the clock captions, which are wired through
        // connectMouse.
        QObject::connect(caption, &ClickableCaption::mouseDown, pt, [pt, i] { pt->PTStaticField_MouseDown(i); });
        QObject::connect(edit, &EditField::lostFocus, pt, [pt, i] { pt->PTEditField_LostFocus(i); });
        edit->setKeyDownHook([pt, i](QKeyEvent *event) { return pt->PTEditField_KeyDown(i, event); });
        QObject::connect(edit, &EditField::gotFocus, pt, [pt, i] { pt->PTEditField_GotFocus(i); });
    }
}

} // namespace brevicor
