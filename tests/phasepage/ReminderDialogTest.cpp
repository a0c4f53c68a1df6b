/*
 * Drives the timed-reminder dialog through the DialogFixture. Each test sets Bob's row and the
 * clock, opens the dialog on row 0, then clicks arrows, chooses frequencies, steps the resize
 * animation and saves or cancels. One dialog is open at a time, reached through
 * PTReminder::existing(). It grows from 225 to 320 pixels only while "Other..." is chosen, which
 * is where the segment and turn pickers sit. Saving writes one record into reminders() and appends
 * its key, after a colon, to the row's Reminders cell; cancelling leaves both alone. The animation
 * runs on the fixture's tick clock, so tests advance ticks and call ResizeTimer_Action themselves.
 */
#include "DialogFixture.h"

#include "phase/TrackerRow.h"
#include "widgets/SelectAllField.h"
#include "widgets/UpDownArrows.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace brevicor;
using namespace brevicor::test;

namespace {

class ReminderTest : public DialogTest
{
protected:
    // Bob with SPD 4; the clock and the page's captions at that segment and
    // turn.
    PTReminder *openAt(int segment, int turn, const QString &reminderIds = QString())
    {
        // The second argument is DEX and the third SPD. SPD 4 is what makes "Phase" from segment 5
        // land on segment 6 in ReturnSavesAnEmptyReasonToo.
        TrackerRow bob = character(QStringLiteral("Bob"), 14, 4);
        // An empty reminderIds leaves the cell empty. Passing ":old" lets a test check that a save
        // appends its key rather than replacing the cell.
        bob.setCell(TrackerRow::Reminders, reminderIds);
        // Bob is the only row, so openReminder(0) targets him until a test appends another row.
        pt().Rows = {bob};
        setClock(segment, turn);
        // The captions are set to the same numbers as the clock, so the dialog's "Current:" line
        // and saved text agree with the clock whichever of the two it reads.
        pt().TurnCaption = QString::number(turn);
        pt().SegmentCaption = QString::number(segment);
        return openReminder(0);
    }

    QString text(PTReminder *dialog, const char *name) { return find<QLabel>(dialog, name)->text(); }
    QComboBox *frequency(PTReminder *dialog) { return find<QComboBox>(dialog, "PopupMenu1"); }
    UpDownArrows *arrows(PTReminder *dialog, const char *name) { return find<UpDownArrows>(dialog, name); }
    QString pick(PTReminder *dialog)
    {
        // The pick as "segment/turn", for example "12/1" for pickers that have not been touched.
        return text(dialog, "PhaseStatic") + QLatin1Char('/') + text(dialog, "TurnStatic");
    }

    // Each press a left click on the upper or lower arrow.
    void press(PTReminder *dialog, const char *name, bool up)
    {
        UpDownArrows *pair = arrows(dialog, name);
        // The click is centred across the widget and four pixels in from its top edge for the
        // upper arrow, or from its bottom edge for the lower one.
        click(pair, QPoint(pair->width() / 2, up ? 4 : pair->height() - 4));
    }

    // The animation's steps, one tick of the clock apart, until its timer
    // stops; the number of steps taken.
    int animate(PTReminder *dialog, int mostSteps = 1000)
    {
        int steps = 0;
        // Each pass moves the fixture clock one tick and runs the timer's slot by hand, so the
        // result never depends on real time. mostSteps caps the loop, so a timer that never stops
        // ends the test instead of hanging it.
        while (dialog->ResizeTimer->isActive() && steps < mostSteps) {
            globalModule().ticks.advance(1);
            dialog->ResizeTimer_Action();
            ++steps;
        }
        return steps;
    }

    void choose(PTReminder *dialog, const QString &item)
    {
        const int index = frequency(dialog)->findText(item);
        // If the item is missing, the ASSERT fails and returns from this helper, so
        // setCurrentIndex is never called with -1.
        ASSERT_GE(index, 0) << item.toStdString();
        frequency(dialog)->setCurrentIndex(index);
    }

    // PushButton2 saves and PushButton1 cancels, as the tests below bear out.
    void save(PTReminder *dialog) { click(find<QPushButton>(dialog, "PushButton2")); }
    void cancel(PTReminder *dialog) { click(find<QPushButton>(dialog, "PushButton1")); }
    // The only row's Reminders cell: each saved key, with a colon before it.
    QString idsCell() { return pt().Rows.at(0).cell(TrackerRow::Reminders); }
};

} // namespace

TEST_F(ReminderTest, AFreshDialogAsksForEveryPhase)
{
    PTReminder *dialog = openAt(5, 2);
    // existing() returns the one open dialog; later tests compare it with a second openReminder
    // call and with nullptr after closing.
    ASSERT_EQ(PTReminder::existing(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Timed Reminder"));
    // 225 is the collapsed height; the dialog reaches 320 only with "Other...".
    EXPECT_EQ(dialog->size(), QSize(340, 225));
    EXPECT_EQ(text(dialog, "StaticText1"), QStringLiteral("Timed Reminder For\nBob"));
    EXPECT_EQ(text(dialog, "StaticText3"), QStringLiteral("Frequency (Every Phase)"));
    EXPECT_EQ(frequency(dialog)->currentIndex(), 0);
    QStringList items;
    for (int i = 0; i < frequency(dialog)->count(); ++i)
        items.append(frequency(dialog)->itemText(i));
    EXPECT_EQ(items, (QStringList{"Phase", "Phase 12", "Turn", "Minute", "5 Minutes", "------", "Segment", "Segment 1",
                                  "Bleeding", "Other..."}));
    EXPECT_FALSE(arrows(dialog, "PhaseArrows")->isEnabled());
    EXPECT_FALSE(arrows(dialog, "TurnArrows")->isEnabled());
    // The pickers show 12/1 here while the clock stands at 5/2. Choosing "Other..." later moves
    // them to the earliest pick, 6/2.
    EXPECT_EQ(pick(dialog), QStringLiteral("12/1"));
    // The pickers lie below the dialog's height.
    EXPECT_GE(find<QWidget>(dialog, "PhaseArrows")->geometry().top(), 225);
    EXPECT_TRUE(find<SelectAllField>(dialog, "TimedNotes")->text().isEmpty());
    // Nothing animates until a frequency is chosen.
    EXPECT_FALSE(dialog->ResizeTimer->isActive());
}

TEST_F(ReminderTest, EachFrequencyNamesItself)
{
    struct Case
    {
        const char *item;
        const char *label;
        int index;
    };
    // The cases run in order on one dialog. "------" falls back to index 0 with the Phase label,
    // "Bleeding" shows no "Frequency" prefix, and the height is 320 only for index 9.
    const Case cases[] = {
        {"Phase 12", "Frequency (Every Phase 12)", 1},
        {"Turn", "Frequency (Every Turn)", 2},
        {"Minute", "Frequency (Every Minute)", 3},
        {"5 Minutes", "Frequency (Every 5 Minutes)", 4},
        {"Segment", "Frequency (Every Segment)", 6},
        {"Segment 1", "Frequency (Every Segment 1)", 7},
        {"Bleeding", "Bleeding", 8},
        {"Other...", "Frequency (Other...)", 9},
        {"------", "Frequency (Every Phase)", 0},
        {"Phase", "Frequency (Every Phase)", 0},
    };
    PTReminder *dialog = openAt(5, 2);
    choose(dialog, QStringLiteral("Turn"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        choose(dialog, QLatin1String(c.item));
        EXPECT_EQ(frequency(dialog)->currentIndex(), c.index);
        EXPECT_EQ(text(dialog, "StaticText3"), QLatin1String(c.label));
        animate(dialog);
        // Each case's resize runs to its end before the height is read, so a shrink after
        // "Other..." is checked too.
        EXPECT_EQ(dialog->height(), c.index == 9 ? 320 : 225);
    }
}

TEST_F(ReminderTest, OtherGrowsTheDialogAndShowsTheEarliestPick)
{
    struct Case
    {
        int segment, turn;
        const char *pick;
        const char *current;
    };
    // The earliest pick is the segment after the clock, wrapping from 12 to 1 with the turn one
    // higher: 12/3 gives 1/4, 12/0 gives 1/1, and 5/2 gives 6/2.
    const Case cases[] = {
        {12, 3, "1/4", "Current: Phase 12 Turn 3"},
        {12, 0, "1/1", "Current: Phase 12 Turn 0"},
        {5, 2, "6/2", "Current: Phase 5 Turn 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        PTReminder *dialog = openAt(c.segment, c.turn);
        choose(dialog, QStringLiteral("Other..."));
        EXPECT_TRUE(dialog->ResizeTimer->isActive());
        // More than two steps are needed because the first call only starts the resize and the
        // last only stops the timer, so at least one step in between moves the height.
        EXPECT_GT(animate(dialog), 2);
        EXPECT_EQ(dialog->height(), 320);
        EXPECT_EQ(pick(dialog), QLatin1String(c.pick));
        EXPECT_EQ(text(dialog, "StaticText5"), QLatin1String(c.current));
        EXPECT_TRUE(arrows(dialog, "PhaseArrows")->isEnabled());
        EXPECT_TRUE(arrows(dialog, "TurnArrows")->isEnabled());
        // Closes this case's dialog before the next case opens one.
        cancel(dialog);
    }
}

TEST_F(ReminderTest, TheArrowsKeepThePickInBounds)
{
    struct Press
    {
        const char *arrows;
        bool up;
    };
    const Press segUp{"PhaseArrows", true}, segDown{"PhaseArrows", false};
    const Press turnUp{"TurnArrows", true}, turnDown{"TurnArrows", false};
    struct Case
    {
        const char *what;
        int segment, turn; // the clock
        QList<Press> presses;
        const char *pick;
    };
    QList<Press> twelveUps;
    for (int i = 0; i < 12; ++i)
        twelveUps.append(segUp);
    // Each case starts from the earliest pick. For example, clock 5/3 starts at 6/3; turnUp gives
    // 6/4 and three segDowns give 3/4. turnDown would then reach 3/3, which is before the earliest
    // pick, so the pick becomes 6/3. The turn arrow stops at 99, but a segment wrap from 12 at
    // turn 99 still reaches 100, and from there the turn arrow can only go down.
    const Case cases[] = {
        {"segment down at the earliest pick", 12, 3, {segDown}, "1/4"},
        {"turn down at the earliest pick", 12, 3, {turnDown}, "1/4"},
        {"segment up", 5, 2, {segUp, segUp}, "8/2"},
        {"segment up from 12", 11, 3, {segUp}, "1/4"},
        {"segment down from 1 in a later turn", 12, 3, {turnUp, segDown}, "12/4"},
        {"segment down to the earliest pick", 5, 2, {segUp, segDown, segDown}, "6/2"},
        {"turn down into the earliest turn", 5, 3, {turnUp, segDown, segDown, segDown, turnDown}, "6/3"},
        {"turn down into the earliest turn, segment after it", 5, 3, {turnUp, segUp, turnDown}, "7/3"},
        {"turn up stops at 99", 12, 97, {turnUp, turnUp, turnUp}, "1/99"},
        {"segment up past 12 at turn 99", 12, 97, QList<Press>{turnUp} + twelveUps, "1/100"},
        {"turn up from 100 stays", 12, 97, QList<Press>{turnUp} + twelveUps + QList<Press>{turnUp}, "1/100"},
        {"turn down from 100", 12, 97, QList<Press>{turnUp} + twelveUps + QList<Press>{turnDown}, "1/99"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PTReminder *dialog = openAt(c.segment, c.turn);
        choose(dialog, QStringLiteral("Other..."));
        for (const Press &p : c.presses)
            press(dialog, p.arrows, p.up);
        EXPECT_EQ(pick(dialog), QLatin1String(c.pick));
        cancel(dialog);
    }
}

TEST_F(ReminderTest, DisabledArrowsDoNothing)
{
    PTReminder *dialog = openAt(5, 2);
    // Without "Other..." both arrow pairs are disabled, so these clicks leave the pick at 12/1.
    press(dialog, "PhaseArrows", true);
    press(dialog, "TurnArrows", true);
    EXPECT_EQ(pick(dialog), QStringLiteral("12/1"));
}

TEST_F(ReminderTest, AnotherFrequencyShrinksBackAndSavesItsOwnTime)
{
    PTReminder *dialog = openAt(12, 3);
    choose(dialog, QStringLiteral("Other..."));
    animate(dialog);
    // This moves the pick from 1/4 to 1/5. The pickers keep 1/5 after shrinking, but the saved
    // record begins Turn:4:12: one turn after the 12/3 clock at the same segment, not the pick.
    press(dialog, "TurnArrows", true);
    choose(dialog, QStringLiteral("Turn"));
    animate(dialog);
    EXPECT_EQ(dialog->height(), 225);
    EXPECT_FALSE(arrows(dialog, "PhaseArrows")->isEnabled());
    EXPECT_FALSE(arrows(dialog, "TurnArrows")->isEnabled());
    EXPECT_EQ(pick(dialog), QStringLiteral("1/5"));
    save(dialog);
    ASSERT_EQ(reminders().count(), 1);
    EXPECT_TRUE(reminders().entries().first().value.startsWith(QStringLiteral("Turn:4:12:")));
}

TEST_F(ReminderTest, SavingOtherStoresTheWholeRecord)
{
    PTReminder *dialog = openAt(12, 3);
    find<SelectAllField>(dialog, "TimedNotes")->setText(QStringLiteral("Check CON: roll 3d6\nthen stop"));
    choose(dialog, QStringLiteral("Other..."));
    animate(dialog);
    QString savedId;
    int savedRow = -1;
    // The lambda captures locals by reference; they outlive the save that emits saved.
    QObject::connect(dialog, &PTReminder::saved, [&](int row, const QString &id) {
        savedRow = row;
        savedId = id;
    });
    // listUpdates counts list refreshes on the fixture's host, and a save must raise it.
    const int refreshes = host.listUpdates;
    save(dialog);

    // A save closes the dialog and clears existing().
    EXPECT_EQ(PTReminder::existing(), nullptr);
    ASSERT_EQ(reminders().count(), 1);
    const QString id = reminders().entries().first().key;
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(savedId, id);
    EXPECT_EQ(savedRow, 0);
    // The record holds the frequency name, then the pick's turn and segment (4 and 1 here), then a
    // heading with the character's name, a line with the clock's turn and segment, and the notes
    // as typed, embedded newline included.
    EXPECT_EQ(reminders().entries().first().value, QStringLiteral("Other...:4:1:Message Reminder For Bob\n"
                                                                  "Set Turn 3 -- Segment 12\n"
                                                                  "Check CON: roll 3d6\nthen stop"));
    EXPECT_EQ(idsCell(), QLatin1Char(':') + id);
    EXPECT_GT(host.listUpdates, refreshes);
}

TEST_F(ReminderTest, ASecondReminderIsAddedToTheRow)
{
    PTReminder *dialog = openAt(5, 2);
    choose(dialog, QStringLiteral("Minute"));
    save(dialog);
    // The same tick: the second still gets an id of its own.
    dialog = openReminder(0);
    choose(dialog, QStringLiteral("Bleeding"));
    save(dialog);

    const auto entries = reminders().entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_NE(entries.at(0).key, entries.at(1).key);
    // Keys are appended in save order, each after its own colon.
    EXPECT_EQ(idsCell(), QLatin1Char(':') + entries.at(0).key + QLatin1Char(':') + entries.at(1).key);
    // Minute from clock 5/2 stores turn 7 at segment 5, five turns on. Bleeding stores turn 3,
    // segment 1.
    EXPECT_TRUE(entries.at(0).value.startsWith(QStringLiteral("Minute:7:5:Message Reminder For Bob\n")));
    EXPECT_TRUE(entries.at(1).value.startsWith(QStringLiteral("Bleeding:3:1:Message Reminder For Bob\n")));
}

TEST_F(ReminderTest, ReturnSavesAnEmptyReasonToo)
{
    PTReminder *dialog = openAt(5, 2, QStringLiteral(":old"));
    // Return saves without a click, using the default Phase frequency and empty notes, which leave
    // nothing after the clock line.
    QTest::keyClick(dialog, Qt::Key_Return);
    ASSERT_EQ(reminders().count(), 1);
    // "Phase" for SPD 4 from segment 5: segment 6.
    EXPECT_EQ(reminders().entries().first().value,
              QStringLiteral("Phase:2:6:Message Reminder For Bob\nSet Turn 2 -- Segment 5\n"));
    // The earlier ":old" stays in front of the new key.
    EXPECT_EQ(idsCell(), QStringLiteral(":old:") + reminders().entries().first().key);
}

TEST_F(ReminderTest, CancelStoresNothing)
{
    // The QPointer becomes null if cancelling deletes the dialog, so the timer check at the end
    // runs only while the object still exists.
    QPointer<PTReminder> dialog = openAt(5, 2, QStringLiteral(":old"));
    find<SelectAllField>(dialog, "TimedNotes")->setText(QStringLiteral("never mind"));
    // "Other..." starts the grow animation, so cancelling must also leave its timer stopped.
    choose(dialog, QStringLiteral("Other..."));
    bool saved = false;
    QObject::connect(dialog, &PTReminder::saved, [&saved] { saved = true; });
    const int refreshes = host.listUpdates;
    cancel(dialog);
    EXPECT_EQ(PTReminder::existing(), nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(reminders().count(), 0);
    EXPECT_EQ(idsCell(), QStringLiteral(":old"));
    EXPECT_EQ(host.listUpdates, refreshes);
    if (dialog) {
        EXPECT_FALSE(dialog->ResizeTimer->isActive());
    }
}

TEST_F(ReminderTest, ClosingFromTheEngineActsAsCancel)
{
    openAt(5, 2);
    PTReminder::closeOpen();
    EXPECT_EQ(PTReminder::existing(), nullptr);
    EXPECT_EQ(reminders().count(), 0);
    // A second call with no dialog open must simply return.
    PTReminder::closeOpen(); // none open
}

TEST_F(ReminderTest, TheAnimationMovesByTheTimePassed)
{
    PTReminder *dialog = openAt(5, 2);
    choose(dialog, QStringLiteral("Other..."));
    dialog->ResizeTimer_Action(); // start
    EXPECT_EQ(dialog->ResizeMode, QStringLiteral("resize"));
    EXPECT_EQ(dialog->MoveDirection, QStringLiteral("down"));
    globalModule().ticks.advance(5); // a twelfth of a second: 29.17 pixels
    dialog->ResizeTimer_Action();
    // Five ticks are a twelfth of a second, so the rate is 350 pixels a second. 225 + 29.17 is cut
    // to 254.
    EXPECT_EQ(dialog->height(), 254);
    globalModule().ticks.advance(60); // far past the goal: it stops on it
    dialog->ResizeTimer_Action();
    EXPECT_EQ(dialog->height(), 320);
    EXPECT_EQ(dialog->ResizeMode, QStringLiteral("end"));
    // Reaching 320 sets the mode to "end" but leaves the timer running; the next call stops it.
    // This is the final step that animate() counts.
    EXPECT_TRUE(dialog->ResizeTimer->isActive());
    dialog->ResizeTimer_Action();
    EXPECT_FALSE(dialog->ResizeTimer->isActive());

    choose(dialog, QStringLiteral("Segment"));
    dialog->ResizeTimer_Action();
    EXPECT_EQ(dialog->MoveDirection, QStringLiteral("up"));
    globalModule().ticks.advance(10); // 58.33 pixels
    dialog->ResizeTimer_Action();
    // Shrinking from 320: 320 - 58.33 = 261.67, cut to 261.
    EXPECT_EQ(dialog->height(), 261);
}

TEST_F(ReminderTest, TwoChoicesDuringAnAnimationEndAtTheLastOnesHeight)
{
    struct Case
    {
        QStringList choices;
        int height;
    };
    // Each choice comes while the previous resize is four steps under way. The dialog must end at
    // the last choice's height: 320 only when that choice is "Other...".
    const Case cases[] = {
        {{"Other...", "Turn"}, 225},
        {{"Other...", "Phase 12", "Other..."}, 320},
        {{"Other...", "------"}, 225},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choices.join(QLatin1Char(',')).toStdString());
        PTReminder *dialog = openAt(5, 2);
        for (const QString &choice : c.choices) {
            choose(dialog, choice);
            animate(dialog, 4); // under way, not there yet
            EXPECT_TRUE(dialog->ResizeTimer->isActive());
        }
        animate(dialog);
        EXPECT_EQ(dialog->height(), c.height);
        EXPECT_FALSE(dialog->ResizeTimer->isActive());
        cancel(dialog);
    }
}

TEST_F(ReminderTest, TheRealTimerRunsTheAnimationToItsEnd)
{
    // Real time drives the timer here; QTRY polls for up to five seconds for it to stop.
    globalModule().ticks.useRealClock();
    PTReminder *dialog = openAt(5, 2);
    choose(dialog, QStringLiteral("Other..."));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->ResizeTimer->isActive(), false, 5000);
    EXPECT_EQ(dialog->height(), 320);
}

TEST_F(ReminderTest, OpenedAgainWhileOpenTakesTheNewCharacter)
{
    PTReminder *first = openAt(5, 2);
    find<SelectAllField>(first, "TimedNotes")->setText(QStringLiteral("kept"));
    pt().Rows.append(character(QStringLiteral("Cy"), 10, 12));
    // openReminder on another row while a dialog is open returns the same dialog, now bound to row
    // 1, with its typed notes kept.
    PTReminder *again = openReminder(1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->trackerRow(), 1);
    EXPECT_EQ(text(again, "StaticText1"), QStringLiteral("Timed Reminder For\nCy"));
    save(again);
    // The key goes into row 1's cell, not Bob's.
    EXPECT_EQ(pt().Rows.at(1).cell(TrackerRow::Reminders), QLatin1Char(':') + reminders().entries().first().key);
    EXPECT_TRUE(reminders().entries().first().value.endsWith(QStringLiteral("\nkept")));
}
