/*
 * Drives the phase tracker's timed reminders through the PhaseTest fixture. TimedOff turns a
 * frequency word into the next due segment and turn. WhoGoes and TimedMessageShow show due
 * reminders through the test host, then continue or delete them; TimedNotes and saveTimedReminder
 * store new ones, and TimedBleeding rolls the bleeding table. Reminders live in the shared
 * reminders() dictionary as "frequency:turn:segment:text" records keyed by id, and each row's
 * Reminders cell lists its ids as ":id" tokens; the tests check that both stay in step. The clock,
 * dice draws, tick count and dialog answers are all scripted, so each expected value can be traced
 * by hand.
 */
#include "PhaseTestSupport.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "phase/ReminderRecord.h"
#include "support/ScriptedPrompts.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Twelve segment flags where "o" marks an acting segment, so a row with these flags acts in
// segments 3, 6, 9 and 12.
const char *spd4 = "xxoxxoxxoxxo";
// No "o" anywhere: a row that never acts, which makes Phase fall back to the next segment.
const char *never = "xxxxxxxxxxxx";

class TimedRemindersTest : public PhaseTest
{
protected:
    // Every test starts with real reminder handling and the bleeding-table preference on; tests
    // that need the table off clear the preference themselves.
    void SetUp() override
    {
        PhaseTest::SetUp();
        pt().realReminders = true;
        globalModule().prefCalculateBleedingDamage = true;
    }

    // Six bands of 1 to 6 dice: 21 faces.
    static QList<double> faces(std::initializer_list<int> values)
    {
        // Widens the scripted faces into the list of doubles that scriptDraws is fed, keeping
        // their order, which is the draw order.
        QList<double> out;
        for (int v : values)
            out.append(v);
        return out;
    }
};

// Expected table for facesA, where each Stun figure is the sum of its band: the second band rolls
// 3 and 2 for 5, the fourth rolls 4, 4, 3 and 2 for 13, and the last rolls 6, 6, 6, 1, 1 and 1 for
// 21.
const QString bleedingA = QStringLiteral("Bleeding Output\n"
                                         "Body Loss 1-5: 1 Stun 0 Body  ** Stopped **\n"
                                         "Body Loss 6-10: 5 Stun 0 Body  ** Stopped **\n"
                                         "Body Loss 11-15: 9 Stun 0 Body  ** Stopped **\n"
                                         "Body Loss 16-20: 13 Stun 0 Body  ** Stopped **\n"
                                         "Body Loss 21-25: 16 Stun 1 Body  ** Stopped **\n"
                                         "Body Loss 26+: 21 Stun 1 Body  ** Still Bleeding **\n");
// Faces in band order: 1 die, then 2, 3, 4, 5 and 6 dice.
const std::initializer_list<int> facesA = {1, 3, 2, 3, 3, 3, 4, 4, 3, 2, 6, 6, 1, 1, 2, 6, 6, 6, 1, 1, 1};

} // namespace

TEST_F(TimedRemindersTest, EachFrequencyGivesItsNextDueTime)
{
    struct Case
    {
        const char *frequency;
        const char *flags;
        int segment, turn;
        int dueSegment, dueTurn;
    };
    // Each case gives the flags, the clock's segment and turn, then the due segment and turn.
    // Traced for spd4: Phase from 6/2 passes the current segment and lands on 9/2, and from 12/2
    // it wraps to 3/3. Phase 12 at 12/3 moves to the next turn. Minute adds 5 turns (4/2 to 4/7)
    // and 5 Minutes adds 25. Bleeding and Segment 1 go to segment 1 of the next turn, and Other...
    // takes the pick set below.
    const Case cases[] = {
        {"Segment", spd4, 5, 3, 6, 3},     {"Segment", spd4, 12, 3, 1, 4},
        {"Phase", spd4, 6, 2, 9, 2},       {"Phase", spd4, 4, 2, 6, 2},
        {"Phase", spd4, 12, 2, 3, 3},      {"Phase", never, 5, 2, 6, 2}, // a row that never acts: the next segment
        {"Phase", never, 12, 2, 1, 3},     {"Phase 12", spd4, 5, 3, 12, 3},
        {"Phase 12", spd4, 12, 3, 12, 4},  {"Turn", spd4, 4, 2, 4, 3},
        {"Minute", spd4, 4, 2, 4, 7},      {"5 Minutes", spd4, 4, 2, 4, 27},
        {"Segment 1", spd4, 1, 2, 1, 3},   {"Segment 1", spd4, 9, 2, 1, 3},
        {"Bleeding", spd4, 1, 2, 1, 3},    {"Bleeding", spd4, 12, 0, 1, 1},
        {"Other...", spd4, 12, 3, 8, 5},                                   // the picked segment and turn
        {"segment", spd4, 12, 3, 1, 4},                                    // letter case ignored
        {"5 minutes", spd4, 4, 2, 4, 27},  {"------", spd4, 4, 2, 99, 98}, // unknown words leave the last result
        {"Fortnight", spd4, 4, 2, 99, 98}, {"", spd4, 4, 2, 99, 98},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " from " << c.segment << "/" << c.turn);
        pt().Rows = {characterWithFlags(QStringLiteral("Al"), 10, QLatin1String(c.flags))};
        setClock(c.segment, c.turn);
        // The 8/5 pick is what Other... returns. The 99/98 values show whether an unknown word
        // touched the result at all.
        pt().setOtherPick(8, 5);
        pt().NewSegment = 99;
        pt().NewTurn = 98;
        pt().TimeFreq = QLatin1String(c.frequency);
        // TimedOff writes its answer into NewSegment and NewTurn instead of returning it; its
        // argument is the row whose flags Phase searches.
        pt().TimedOff(0);
        EXPECT_EQ(pt().NewSegment, c.dueSegment);
        EXPECT_EQ(pt().NewTurn, c.dueTurn);
    }
}

TEST_F(TimedRemindersTest, PhaseForARowThatIsNotThereTakesTheNextSegment)
{
    // With no rows, index 3 has no flags to search, so Phase falls back to the segment after 7/2.
    setClock(7, 2);
    pt().TimeFreq = QStringLiteral("Phase");
    pt().TimedOff(3);
    EXPECT_EQ((SegmentTime{pt().NewSegment, pt().NewTurn}), (SegmentTime{8, 2}));
}

TEST_F(TimedRemindersTest, TheBleedingTableReadsEachBand)
{
    struct Case
    {
        std::initializer_list<int> faces;
        QString text;
    };
    // Each case scripts exactly 21 faces, and the Stun totals are band sums: in the second case 6,
    // 1, 6, 2 and 2 gives 17, and in the all-sixes case the sixth band gives 36.
    const Case cases[] = {
        {facesA, bleedingA},
        {{2, 3, 3, 4, 3, 3, 4, 4, 3, 3, 6, 1, 6, 2, 2, 3, 3, 3, 3, 3, 5},
         QStringLiteral("Bleeding Output\n"
                        "Body Loss 1-5: 2 Stun 0 Body  ** Still Bleeding **\n"
                        "Body Loss 6-10: 6 Stun 0 Body  ** Still Bleeding **\n"
                        "Body Loss 11-15: 10 Stun 0 Body  ** Still Bleeding **\n"
                        "Body Loss 16-20: 14 Stun 0 Body  ** Still Bleeding **\n"
                        "Body Loss 21-25: 17 Stun 1 Body  ** Still Bleeding **\n"
                        "Body Loss 26+: 20 Stun 0 Body  ** Stopped **\n")},
        {{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
         QStringLiteral("Bleeding Output\n"
                        "Body Loss 1-5: 6 Stun 1 Body  ** Still Bleeding **\n"
                        "Body Loss 6-10: 12 Stun 1 Body  ** Still Bleeding **\n"
                        "Body Loss 11-15: 18 Stun 1 Body  ** Still Bleeding **\n"
                        "Body Loss 16-20: 24 Stun 1 Body  ** Still Bleeding **\n"
                        "Body Loss 21-25: 30 Stun 1 Body  ** Still Bleeding **\n"
                        "Body Loss 26+: 36 Stun 1 Body  ** Still Bleeding **\n")},
    };
    for (const Case &c : cases) {
        // Counting draws across calls checks that each table rolls fresh dice and reuses none from
        // the previous call.
        const int before = drawsTaken();
        scriptDraws(faces(c.faces));
        EXPECT_EQ(pt().TimedBleeding(), c.text);
        EXPECT_EQ(drawsTaken() - before, 21); // one die at a time, every call anew
    }
}

TEST_F(TimedRemindersTest, ADueReminderContinuesAtItsFrequency)
{
    // The ":" in "Watch: the door" checks that only the record's first three separators split it.
    const QString text = QStringLiteral("Message Reminder For Al\nSet Turn 1 -- Segment 5\nWatch: the door");
    pt().Rows = {characterWithFlags(QStringLiteral("Al"), 10, QLatin1String(spd4))};
    // Row Al lists two ids. Record 100 is due at turn 2 segment 6, while 1000 waits for turn 3, so
    // at 6/2 only one dialog appears.
    pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":100:1000"));
    reminders().insert(QStringLiteral("100"), QStringLiteral("Phase:2:6:") + text);
    reminders().insert(QStringLiteral("1000"), QStringLiteral("Turn:3:6:Message Reminder For Al"));
    setClock(6, 2);
    // One scripted answer per expected dialog; Action is Continue With Reminder.
    host.dueAnswers = {Prompts::Button::Action};
    pt().WhoGoes();

    ASSERT_EQ(host.dueReminders.size(), 1);
    const DueReminderView &shown = host.dueReminders.first();
    EXPECT_EQ(shown.id, QStringLiteral("100"));
    EXPECT_EQ(shown.row, 0);
    EXPECT_EQ(shown.dialog.icon, Prompts::Icon::Note);
    EXPECT_EQ(shown.dialog.message, text); // the ":" inside the text kept
    EXPECT_EQ(shown.dialog.actionCaption, QStringLiteral("Continue With Reminder"));
    EXPECT_EQ(shown.dialog.alternateCaption, QStringLiteral("Delete Reminder"));
    EXPECT_TRUE(shown.dialog.cancelCaption.isEmpty());
    // Closing the dialog without a button counts as Action, so a way out keeps the reminder.
    EXPECT_EQ(Prompts::wayOutOf(shown.dialog), Prompts::Button::Action);
    // Due again at the character's next phase, text whole, id kept.
    EXPECT_EQ(reminders().value(QStringLiteral("100")), QStringLiteral("Phase:2:9:") + text);
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Reminders), QStringLiteral(":100:1000"));

    // It is not due again in this segment, and comes at segment 9.
    pt().WhoGoes();
    EXPECT_EQ(host.dueReminders.size(), 1);
    // Segment 9 is Al's next acting segment after 6, so the reminder comes up again and,
    // continued, moves on to 12.
    setClock(9, 2);
    host.dueAnswers = {Prompts::Button::Action};
    pt().WhoGoes();
    EXPECT_EQ(host.dueReminders.size(), 2);
    EXPECT_EQ(reminders().value(QStringLiteral("100")), QStringLiteral("Phase:2:12:") + text);
}

TEST_F(TimedRemindersTest, ADeletedReminderLeavesItsRowAndTheDictionary)
{
    struct Case
    {
        const char *cell;
        const char *id;
        const char *cellAfter;
    };
    // Removal matches whole ":id" tokens, not substrings: deleting 100 leaves :1000, and deleting
    // 12.5 leaves :12.53 and :112.5 alone.
    const Case cases[] = {
        {":100:1000", "100", ":1000"}, // a longer id holding it stays
        {":1000:100", "100", ":1000"},     {":100:200", "200", ":100"},           {":100", "100", ""},
        {":12.53:12.5", "12.5", ":12.53"}, {":112.5:12.5:7", "12.5", ":112.5:7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        reminders().clear();
        host.dueReminders.clear();
        pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
        pt().Rows[0].setCell(TrackerRow::Reminders, QLatin1String(c.cell));
        const QStringList ids = QString::fromLatin1(c.cell).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        // Every listed id gets a record that is not due at 4/2. The deleted id's record is then
        // overwritten with one that is due, so exactly one dialog comes up.
        for (const QString &id : ids)
            reminders().insert(id, QStringLiteral("Turn:9:9:Message Reminder For Al"));
        reminders().insert(QLatin1String(c.id), QStringLiteral("Segment:2:4:Message Reminder For Al"));
        setClock(4, 2);
        // Alternate is the Delete Reminder button.
        host.dueAnswers = {Prompts::Button::Alternate};
        pt().WhoGoes();
        ASSERT_EQ(host.dueReminders.size(), 1);
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Reminders), QLatin1String(c.cellAfter));
        EXPECT_FALSE(reminders().hasKey(QLatin1String(c.id)));
        // Only the deleted id's record leaves the dictionary; the other ids' records stay.
        EXPECT_EQ(reminders().count(), ids.size() - 1);
    }
}

// Only the Delete button deletes; a way out keeps the reminder as Continue
// does, whichever answer the prompt gives for it.
TEST_F(TimedRemindersTest, OnlyTheDeleteButtonDeletesADueReminder)
{
    struct Case
    {
        Prompts::Button answer;
        bool kept;
    };
    // Cancel is a way out, so like Action it continues the reminder.
    const Case cases[] = {
        {Prompts::Button::Action, true},
        {Prompts::Button::Cancel, true},
        {Prompts::Button::Alternate, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        reminders().clear();
        pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
        pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":5"));
        reminders().insert(QStringLiteral("5"), QStringLiteral("Turn:2:1:Message Reminder For Al"));
        setClock(1, 2);
        host.dueAnswers = {c.answer};
        pt().WhoGoes();
        EXPECT_EQ(reminders().hasKey(QStringLiteral("5")), c.kept);
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Reminders), c.kept ? QStringLiteral(":5") : QString());
        if (c.kept) {
            // A kept Turn reminder moves from turn 2 to turn 3 and stays at segment 1.
            EXPECT_EQ(reminders().value(QStringLiteral("5")), QStringLiteral("Turn:3:1:Message Reminder For Al"));
        }
    }
}

TEST_F(TimedRemindersTest, AnOtherReminderShowsOnlyOkAndGoesAfterIt)
{
    // Other... fires once: whatever the answer, the record and the row's token are removed after
    // the dialog.
    for (Prompts::Button answer : {Prompts::Button::Action, Prompts::Button::Cancel}) {
        host.dueReminders.clear();
        pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
        pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":7"));
        reminders().insert(QStringLiteral("7"), QStringLiteral("Other...:3:1:Message Reminder For Al"));
        setClock(1, 3);
        host.dueAnswers = {answer};
        pt().WhoGoes();
        ASSERT_EQ(host.dueReminders.size(), 1);
        EXPECT_EQ(host.dueReminders.first().dialog.actionCaption, QStringLiteral("OK"));
        EXPECT_TRUE(host.dueReminders.first().dialog.cancelCaption.isEmpty());
        EXPECT_TRUE(pt().Rows[0].cell(TrackerRow::Reminders).isEmpty());
        EXPECT_TRUE(reminders().isEmpty());
    }
}

TEST_F(TimedRemindersTest, ABleedingReminderShowsTheTableWhenThePreferenceAsks)
{
    // The text ends in a newline, and the dialog adds two more before the table, or before nothing
    // when the preference is off.
    const QString text = QStringLiteral("Message Reminder For Al\nSet Turn 1 -- Segment 1\n");
    for (bool table : {true, false}) {
        SCOPED_TRACE(table);
        globalModule().prefCalculateBleedingDamage = table;
        host.dueReminders.clear();
        pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
        pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":5"));
        reminders().insert(QStringLiteral("5"), QStringLiteral("Bleeding:2:1:") + text);
        setClock(1, 2);
        const int before = drawsTaken();
        if (table)
            scriptDraws(faces(facesA));
        int drawsBeforeDialog = 0;
        // Records the draw count at the moment the dialog is shown, which proves the table is
        // rolled before the question is asked.
        host.onDueReminder = [&](const DueReminderView &) { drawsBeforeDialog = drawsTaken(); };
        host.dueAnswers = {Prompts::Button::Action};
        pt().WhoGoes();
        ASSERT_EQ(host.dueReminders.size(), 1);
        EXPECT_EQ(host.dueReminders.first().dialog.message,
                  text + QStringLiteral("\n\n") + (table ? bleedingA : QString()));
        EXPECT_EQ(drawsBeforeDialog - before, table ? 21 : 0);
        // A continued Bleeding reminder moves to segment 1 of the next turn.
        EXPECT_EQ(reminders().value(QStringLiteral("5")), QStringLiteral("Bleeding:3:1:") + text);
    }
}

TEST_F(TimedRemindersTest, WithoutAPageTheDueReminderIsAskedThroughPrompts)
{
    // With no host page, the due reminder goes through the installed ScriptedPrompts as a plain
    // list of buttons.
    pt().setHost(nullptr);
    auto &prompts = ScriptedPrompts::installed();
    prompts.clickButton(Prompts::Button::Alternate);
    pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
    pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":5"));
    reminders().insert(QStringLiteral("5"), QStringLiteral("Turn:2:1:Message Reminder For Al"));
    setClock(1, 2);
    pt().WhoGoes();
    ASSERT_EQ(prompts.requests().size(), 1);
    EXPECT_EQ(prompts.requests().first().icon, Prompts::Icon::Note);
    EXPECT_EQ(prompts.requests().first().message, QStringLiteral("Message Reminder For Al"));
    EXPECT_EQ(prompts.requests().first().buttons,
              (QStringList{QStringLiteral("Continue With Reminder"), QStringLiteral("Delete Reminder")}));
    // Alternate, the second button, deletes the reminder here just as it does on a page.
    EXPECT_TRUE(reminders().isEmpty());
}

TEST_F(TimedRemindersTest, AMissingSharedObjectClosesTheReminderWindowAndReturns)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
    pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":5"));
    const QString record = QStringLiteral("Bleeding:2:1:Message Reminder For Al");
    reminders().insert(QStringLiteral("5"), record);
    setClock(1, 2);

    // With no dice roller, the call closes the reminder window and returns before any dialog,
    // leaving the record unchanged.
    globalModule().Roll.reset(); // the bleeding table cannot be rolled
    EXPECT_NO_THROW(pt().TimedMessageShow(record, QStringLiteral("5"), 0));
    EXPECT_EQ(host.reminderWindowCloses, 1);
    EXPECT_TRUE(host.dueReminders.isEmpty());
    EXPECT_EQ(reminders().value(QStringLiteral("5")), record);

    // With the table off no roller is needed. With the reminder dictionary gone, the dialog still
    // shows, the window still closes, and Continue leaves the row's token in place.
    globalModule().prefCalculateBleedingDamage = false;
    host.dueAnswers = {Prompts::Button::Action};
    globalModule().TIMEDREMINDERS.reset(); // nowhere to store the continued reminder
    EXPECT_NO_THROW(pt().TimedMessageShow(record, QStringLiteral("5"), 0));
    EXPECT_EQ(host.reminderWindowCloses, 2);
    EXPECT_EQ(host.dueReminders.size(), 1);
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Reminders), QStringLiteral(":5"));
}

TEST_F(TimedRemindersTest, ADueReminderForARowThatIsGoneIsStillAnswered)
{
    // There are no rows, so index 4 names none; Phase for it falls back to the next segment,
    // taking 1/2 to 2/2.
    reminders().insert(QStringLiteral("5"), QStringLiteral("Phase:2:1:Message Reminder For Al"));
    setClock(1, 2);
    // The first call continues the reminder and the second deletes it.
    host.dueAnswers = {Prompts::Button::Action, Prompts::Button::Alternate};
    pt().TimedMessageShow(reminders().value(QStringLiteral("5")), QStringLiteral("5"), 4);
    EXPECT_EQ(reminders().value(QStringLiteral("5")), QStringLiteral("Phase:2:2:Message Reminder For Al"));
    pt().TimedMessageShow(reminders().value(QStringLiteral("5")), QStringLiteral("5"), 4);
    EXPECT_TRUE(reminders().isEmpty());
}

TEST_F(TimedRemindersTest, TimedNotesOpensTheDialogAndSaveStoresTheReminder)
{
    pt().Rows = {character(QStringLiteral("Zed"), 10, 12), character(QStringLiteral("Al"), 12, 4)};
    // Al is row 1. Running WhoGoes at 12/3 sets the time that the stored header reports as "Set
    // Turn 3 -- Segment 12".
    setClock(12, 3);
    pt().WhoGoes();
    globalModule().ticks.setManual(3000); // the id is the tick count over 30
    const int listUpdates = host.listUpdates;

    // Cancel: nothing is stored.
    pt().TimedNotes(QStringLiteral("Al"), 1);
    // With no scripted entry the window counts as cancelled: it opens once, stores nothing and
    // leaves the list unrefreshed.
    ASSERT_EQ(host.reminderWindows.size(), 1);
    const TimedReminderView &view = host.reminderWindows.first();
    EXPECT_EQ(view.title, QStringLiteral("Timed Reminder For\nAl"));
    EXPECT_EQ(view.row, 1);
    EXPECT_EQ((SegmentTime{view.segment, view.turn}), (SegmentTime{12, 3}));
    EXPECT_EQ(pt().TimedListNumber, 1);
    EXPECT_TRUE(reminders().isEmpty());
    EXPECT_TRUE(pt().Rows[1].cell(TrackerRow::Reminders).isEmpty());
    EXPECT_EQ(host.listUpdates, listUpdates);

    // Save with "Other..." and the earliest pick.
    host.reminderEntries = {TimedReminderEntry{QStringLiteral("Other..."), QStringLiteral("Check: the fuse"), 1, 4}};
    pt().TimedNotes(QStringLiteral("Al"), 1);
    EXPECT_EQ(reminders().keys(), QStringList{QStringLiteral("100")});
    EXPECT_EQ(reminders().value(QStringLiteral("100")),
              QStringLiteral("Other...:4:1:Message Reminder For Al\nSet Turn 3 -- Segment 12\nCheck: the fuse"));
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Reminders), QStringLiteral(":100"));
    EXPECT_EQ(host.listUpdates, listUpdates + 1);

    // A second reminder in the same tick gets an id of its own.
    host.reminderEntries = {TimedReminderEntry{QStringLiteral("Phase"), QString(), 12, 1}};
    pt().TimedNotes(QStringLiteral("Al"), 1);
    EXPECT_EQ(reminders().count(), 2);
    EXPECT_EQ(reminders().value(QStringLiteral("100.0333333333")),
              QStringLiteral("Phase:4:3:Message Reminder For Al\nSet Turn 3 -- Segment 12\n"));
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Reminders), QStringLiteral(":100:100.0333333333"));
    EXPECT_TRUE(reminders().value(QStringLiteral("100")).startsWith(QLatin1String("Other...:4:1:")));
}

TEST_F(TimedRemindersTest, ANewIdPassesOverIdsThatRowsStillList)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 12), character(QStringLiteral("Bo"), 10, 12)};
    // Ids that a row lists count as taken even when their record is gone, and so do dictionary
    // keys. Here 6000 / 30 = 200 and 6001 / 30 = 200.0333333333 are both skipped, giving 6002 /
    // 30.
    pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":200")); // its record is gone
    reminders().insert(QStringLiteral("200.0333333333"), QStringLiteral("Turn:9:9:Message Reminder For Zed"));
    globalModule().ticks.setManual(6000);
    const QString id =
        pt().saveTimedReminder(1, TimedReminderEntry{QStringLiteral("Turn"), QStringLiteral("x"), 12, 1});
    EXPECT_EQ(id, QStringLiteral("200.0666666667"));
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Reminders), QLatin1Char(':') + id);
    EXPECT_EQ(reminders().value(QStringLiteral("200.0333333333")),
              QStringLiteral("Turn:9:9:Message Reminder For Zed")); // untouched
}

TEST_F(TimedRemindersTest, SavingForARowThatIsNotThereStoresNothing)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
    // Indices past the end and below zero both return an empty id and store nothing.
    EXPECT_TRUE(pt().saveTimedReminder(3, TimedReminderEntry{QStringLiteral("Turn"), QString(), 12, 1}).isEmpty());
    EXPECT_TRUE(pt().saveTimedReminder(-1, TimedReminderEntry{QStringLiteral("Turn"), QString(), 12, 1}).isEmpty());
    EXPECT_TRUE(reminders().isEmpty());
}

TEST_F(TimedRemindersTest, ASavedReminderComesUpAtItsSegmentAndAgainAfterContinue)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
    setClock(5, 2);
    pt().WhoGoes();
    // 90 ticks over 30 gives the id 3.
    globalModule().ticks.setManual(90);
    const QString id =
        pt().saveTimedReminder(0, TimedReminderEntry{QStringLiteral("Segment"), QStringLiteral("Bleeds? no"), 12, 1});
    EXPECT_EQ(id, QStringLiteral("3"));
    EXPECT_TRUE(host.dueReminders.isEmpty()); // not due in the segment it was set

    // Each NewPhase here moves the clock one segment. The reminder set at 5/2 comes up at 6/2 and,
    // continued, is due again at 7/2, where the second answer deletes it.
    globalModule().PhaseMovement = 1;
    host.dueAnswers = {Prompts::Button::Action, Prompts::Button::Alternate};
    pt().NewPhase();
    pt().WhoGoes();
    ASSERT_EQ(host.dueReminders.size(), 1);
    EXPECT_EQ(host.dueReminders.first().dialog.message,
              QStringLiteral("Message Reminder For Al\nSet Turn 2 -- Segment 5\nBleeds? no"));
    // Only frequency, turn and segment are compared, since the text follows after the third
    // separator.
    EXPECT_EQ(reminders().value(id).section(QLatin1Char(':'), 0, 2), QStringLiteral("Segment:2:7"));
    pt().NewPhase();
    pt().WhoGoes();
    EXPECT_EQ(host.dueReminders.size(), 2);
    EXPECT_TRUE(reminders().isEmpty());
    EXPECT_TRUE(pt().Rows[0].cell(TrackerRow::Reminders).isEmpty());
}

TEST(ReminderRecordTest, ARecordSplitsAtItsFirstThreeSeparatorsOnly)
{
    struct Case
    {
        const char *record;
        const char *frequency, *turn, *segment, *text;
    };
    const Case cases[] = {
        {"Turn:3:5:Message Reminder For Al: a: b", "Turn", "3", "5", "Message Reminder For Al: a: b"},
        {"Other...:4:1:", "Other...", "4", "1", ""},
        {"Turn:3:5", "Turn", "3", "5", ""},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        const ReminderRecord record = ReminderRecord::parse(QLatin1String(c.record));
        EXPECT_EQ(record.frequency, QLatin1String(c.frequency));
        EXPECT_EQ(record.turnText, QLatin1String(c.turn));
        EXPECT_EQ(record.segmentText, QLatin1String(c.segment));
        EXPECT_EQ(record.text, QLatin1String(c.text));
    }
    // toString writes the frequency, then the turn, then the segment, joined by ":", followed by
    // the text with its own colons kept.
    EXPECT_EQ(ReminderRecord(QStringLiteral("Minute"), 7, 4, QStringLiteral("a:b")).toString(),
              QStringLiteral("Minute:7:4:a:b"));
}
