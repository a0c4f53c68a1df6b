// Pictures of the two dialogs in the states worth looking at. Each case
// checks what it shows; with BREVICOR_GRAB_DIR set it also leaves the
// picture there.

#include "DialogFixture.h"

#include "phase/TrackerRow.h"
#include "widgets/ListBox.h"
#include "widgets/SelectAllField.h"

#include <QComboBox>
#include <QLabel>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Adds to the dialog fixture the checks that no label's text is cut off.
class DialogGrabTest : public DialogTest
{
protected:
    // The label's text laid out in its box takes no more room than the box.
    static void expectWhole(QLabel *label)
    {
        // Measures with the label's own font, as the text is drawn.
        const QFontMetrics metrics(label->font());
        const QRect box = label->contentsRect();
        // The 100000-high box leaves the height unbounded, so `needed` is the full wrapped size
        // under the label's alignment. That size must fit inside the contents rect both ways.
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                                  Qt::TextWordWrap | int(label->alignment()), label->text());
        EXPECT_LE(needed.width(), box.width()) << label->objectName().toStdString();
        EXPECT_LE(needed.height(), box.height()) << label->objectName().toStdString();
    }

    static void expectAllWhole(QWidget *dialog)
    {
        // Only labels visible within the dialog and whose bottom lies above its lower edge are
        // checked; labels placed below it are skipped.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->isVisibleTo(dialog) && label->geometry().bottom() < dialog->height())
                expectWhole(label);
    }
};

} // namespace

TEST_F(DialogGrabTest, CharacterActionsForAKnockedOutCharacter)
{
    pt().Rows = {character(QStringLiteral("Doctor Thunderbolt"), 14, 12,
                           QStringLiteral("Knocked Out:  Recover Every Post 12::11"))};
    setClock(7, 3);
    PTCharacterAction *dialog = openCharacterActions(0);
    auto *list = find<ListBox>(dialog, "ListBox1");
    // `cellRect` is taken in the viewport's coordinates, which is why the click goes to the
    // viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->cellRect(18, 0).center());
    // Every row shows without scrolling.
    EXPECT_LE(list->cellRect(21, 0).bottom(), list->viewport()->height());
    expectAllWhole(dialog);
    const QImage image = grab(dialog, QStringLiteral("pt-character-actions"));
    // Dividing by the device pixel ratio compares logical size, so the check holds on high-density
    // screens.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(360, 440));
}

// Only the wrapping of the long name is checked; the dialog's size is not.
TEST_F(DialogGrabTest, CharacterActionsWithAVeryLongName)
{
    pt().Rows = {character(QStringLiteral("The Extraordinarily Long-Named Captain Of The Night Watch"), 14, 12,
                           QStringLiteral("Stunned: Has Already Acted::7"))};
    PTCharacterAction *dialog = openCharacterActions(0);
    expectAllWhole(dialog);
    grab(dialog, QStringLiteral("pt-character-actions-long-name"));
}

TEST_F(DialogGrabTest, ReminderAsItOpens)
{
    pt().Rows = {character(QStringLiteral("Doctor Thunderbolt"), 14, 4)};
    PTReminder *dialog = openReminder(0);
    find<SelectAllField>(dialog, "TimedNotes")->setText(QStringLiteral("Roll for the poison."));
    find<QComboBox>(dialog, "PopupMenu1")->setCurrentIndex(4); // "5 Minutes"
    // The resize timer is stepped by hand under the manual tick clock set in SetUp: each pass
    // advances one tick and runs the action until the timer stops.
    while (dialog->ResizeTimer->isActive()) {
        globalModule().ticks.advance(1);
        dialog->ResizeTimer_Action();
    }
    expectAllWhole(dialog);
    const QImage image = grab(dialog, QStringLiteral("pt-reminder"));
    // Without the pickers the reminder settles at 340 by 225.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(340, 225));
}

TEST_F(DialogGrabTest, ReminderWithThePickers)
{
    pt().Rows = {character(QStringLiteral("Doctor Thunderbolt"), 14, 4)};
    setClock(12, 97);
    PTReminder *dialog = openReminder(0);
    find<QComboBox>(dialog, "PopupMenu1")->setCurrentIndex(PTReminder::OtherItem);
    // From turn 97, one turn step and twelve phase steps must leave TurnStatic showing 100.
    dialog->TurnArrows_Up();
    for (int i = 0; i < 12; ++i)
        dialog->PhaseArrows_Up();
    while (dialog->ResizeTimer->isActive()) {
        globalModule().ticks.advance(1);
        dialog->ResizeTimer_Action();
    }
    EXPECT_EQ(find<QLabel>(dialog, "TurnStatic")->text(), QStringLiteral("100"));
    expectAllWhole(dialog);
    const QImage image = grab(dialog, QStringLiteral("pt-reminder-other"));
    // Showing the pickers grows the sheet from 225 to 320 high at the same width.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(340, 320));
}
