// Whatever a user types where a character's name, notes or reminder comes
// from comes back as typed after File > Save and Load Combat Record: the
// record's own markers typed into a field are read back as text, and the few
// texts that no line of the record can carry are refused where they are
// typed, with a message.

#include "UnsavedWorkFixture.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "phasepage/PTReminder.h"
#include "phasepage/PhaseTrackerPage.h"
#include "phasepage/PhaseTrackerPageControls.h"
#include "phasepage/TypedMarkers.h"

using namespace brevicor;
using test::writeRaw;

namespace {

using Marker = TypedMarkers::Field;

enum class Where {
    PanelName,  // the Phase Tracker control panel's name field
    PanelNotes, // its notes field
    PageNotes,  // the Phase Tracker page's notes field
    Reminder,   // the Timed Reminder dialog's reason
};

struct Typed
{
    const char *name;
    Where where;
    const char *typed;
    // What the field holds once typed: the typed text less the key that
    // would have made a refused marker. Empty when it takes every key.
    const char *kept = "";
    // The marker refused, when one is.
    const char *refused = "";
};

void PrintTo(const Typed &typed, std::ostream *out)
{
    *out << typed.name;
}

const Typed table[] = {
    {"NotesHashClock", Where::PanelNotes, "#PhaseTurn plan: hold"},
    {"NotesClockLine", Where::PanelNotes, "12#0#PhaseTurn"},
    {"NotesKeys", Where::PanelNotes, "***Keys***"},
    {"NotesReminders", Where::PanelNotes, "***Reminders***"},
    {"NotesReminderLineEnd", Where::PanelNotes, "a<<ENDOFLINE>>b"},
    {"NotesLineBreak", Where::PanelNotes, "a<<<EndOfLine>>>b", "a<<<EndOfLine>>b", "<<<EndOfLine>>>"},
    {"NotesSeparatorLine", Where::PanelNotes, "a<<<SeparatorLine>>>b", "a<<<SeparatorLine>>b",
     "<<<SeparatorLine>>>"},
    {"NameHashClock", Where::PanelName, "#PhaseTurn"},
    {"NameKeys", Where::PanelName, "***Keys***"},
    {"NameEndsInHash", Where::PanelName, "Agent#"},
    {"NameLineBreak", Where::PanelName, "a<<<EndOfLine>>>b"},
    {"NameReminderLineEnd", Where::PanelName, "a<<ENDOFLINE>>b", "a<<ENDOFLINE>b", "<<ENDOFLINE>>"},
    {"PageNotesHashClock", Where::PageNotes, "#PhaseTurn"},
    {"PageNotesReminders", Where::PageNotes, "***Reminders***"},
    {"PageNotesLineBreak", Where::PageNotes, "a<<<EndOfLine>>>b", "a<<<EndOfLine>>b", "<<<EndOfLine>>>"},
    {"PageNotesSeparatorLine", Where::PageNotes, "<<<SeparatorLine>>>", "<<<SeparatorLine>>", "<<<SeparatorLine>>>"},
    {"ReminderHashClock", Where::Reminder, "##PhaseTurn"},
    {"ReminderKeys", Where::Reminder, "***Keys***"},
    {"ReminderNotesMarkers", Where::Reminder, "<<<EndOfLine>>><<<SeparatorLine>>>"},
    {"ReminderLineEnd", Where::Reminder, "a<<ENDOFLINE>>b", "a<<ENDOFLINE>b", "<<ENDOFLINE>>"},
};

class TypedText : public test::UnsavedWorkTest, public testing::WithParamInterface<Typed>
{
protected:
    // Everything of the combat a record holds.
    struct Combat
    {
        QList<QStringList> rows;
        QStringList reminders;
        int segment = 0;
        int turn = 0;
        bool operator==(const Combat &) const = default;
    };
    Combat combat() const
    {
        Combat now;
        for (const TrackerRow &row : engine().Rows)
            now.rows.append(row.cells());
        for (const auto &entry : globalModule().TIMEDREMINDERS->entries())
            now.reminders.append(entry.key + QLatin1Char('=') + entry.value);
        now.segment = engine().CurrentPhase;
        now.turn = engine().CurrentTurn;
        return now;
    }
    static Phases &engine() { return *globalModule().PT; }

    // The text typed into the field, its refusal (if any) answered.
    void type(SelectAllField *field, const Typed &c)
    {
        if (*c.refused)
            scripted().acceptMessageBox();
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        const Marker kind = c.where == Where::PanelName ? Marker::Name
                            : c.where == Where::Reminder ? Marker::ReminderText
                                                         : Marker::Notes;
        const QStringList refusals = *c.refused ? QStringList{TypedMarkers::refusalMessage(
                                                      kind, QString::fromUtf8(c.refused))}
                                                : QStringList();
        EXPECT_EQ(messageBoxes(), refusals);
        EXPECT_EQ(field->text(), QString::fromUtf8(*c.kept ? c.kept : c.typed));
    }
};

TEST_P(TypedText, ComesBackFromASavedCombatAsTheFieldHeldIt)
{
    const Typed &c = GetParam();
    showPage(Main::PagePhaseTracker);
    const QString list = savesPath(QStringLiteral("Heroes"));
    writeRaw(list, test::heroesList);
    PTControlPanel::showWindow(*TextFile::readLines(list), list);
    PTControlPanel *panel = ptPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(test::bringToFront(panel));

    // A new character, named and noted in the panel, then Load List.
    if (c.where == Where::PanelName) {
        type(panel->PTControlName, c);
    } else {
        typeInto(panel->PTControlName, QStringLiteral("Dart"));
        if (c.where == Where::PanelNotes)
            type(panel->PTControlEdit[PTControlPanel::NotesField], c);
    }
    click(panel->PTControlButton[PTControlPanel::SaveButton]);
    click(panel->PTControlButton[PTControlPanel::LoadListButton]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ptPanel(), nullptr);
    ASSERT_TRUE(test::bringToFront(main));
    const QString name = c.where == Where::PanelName ? QString::fromUtf8(*c.kept ? c.kept : c.typed)
                                                     : QStringLiteral("Dart");
    ASSERT_EQ(engine().Rows.last().name(), name);
    const int row = int(engine().Rows.size()) - 1;

    PhaseTrackerPage *page = main->phaseTrackerPage();
    if (c.where == Where::PageNotes) {
        selectCharacter(row);
        type(page->controls().PTNotesField, c);
        page->controls().PTList->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(engine().Rows.last().currentNotes(), QString::fromUtf8(*c.kept ? c.kept : c.typed));
    } else if (c.where == Where::Reminder) {
        selectCharacter(row);
        ASSERT_TRUE(choose("ControlsTimedReminder"));
        PTReminder *dialog = PTReminder::existing();
        ASSERT_NE(dialog, nullptr);
        type(dialog->TimedNotes, c);
        click(dialog->PushButton2);
        ASSERT_EQ(globalModule().TIMEDREMINDERS->count(), 1);
    }

    const Combat saved = combat();
    const QString record = savesPath(QStringLiteral("Fight"));
    scripted().choosePath(record);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_FALSE(main->Files.Changed(Main::PagePhaseTracker));

    // Another combat in its place, then the record loaded over it.
    setCharacters({QStringLiteral("Other")});
    engine().setClock({3, 7});
    main->Files.Changed(Main::PagePhaseTracker) = false;
    scripted().choosePath(record);
    ASSERT_TRUE(choose("FileOpenCombat"));
    EXPECT_EQ(messageBoxes().size(), *c.refused ? 1 : 0) << messageBoxes().join(u'|').toStdString();
    EXPECT_TRUE(combat() == saved) << "rows, reminders or clock came back otherwise";
}

INSTANTIATE_TEST_SUITE_P(EveryField, TypedText, testing::ValuesIn(table),
                         [](const testing::TestParamInfo<Typed> &info) { return std::string(info.param.name); });

} // namespace
