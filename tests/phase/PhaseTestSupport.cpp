/*
 * Shared fixture and helpers for the phase tests. ScriptedHost records each dialog view it is
 * shown and answers from queues the test fills in. The builders make character and header rows
 * with fixed stats. PhaseTest::SetUp installs fresh global state for each test: a seeded random
 * source, dice, empty modifier and reminder dictionaries, and a RecordingPhases engine wired to
 * the fixture's host. The remaining accessors read or flatten that state into strings the tests
 * compare.
 */
#include "PhaseTestSupport.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"

namespace brevicor::test {

std::optional<TimedReminderEntry> ScriptedHost::openTimedReminder(const TimedReminderView &view)
{
    // The view is recorded before answering, so a test can inspect the window even when no entry
    // was queued; with an empty queue no entry is returned.
    reminderWindows.append(view);
    if (reminderEntries.isEmpty())
        return std::nullopt;
    return reminderEntries.takeFirst();
}

Prompts::Button ScriptedHost::askDueReminder(const DueReminderView &view)
{
    dueReminders.append(view);
    if (onDueReminder)
        onDueReminder(view);
    // A due reminder that nobody queued an answer for fails the test, but Cancel is still returned
    // so that the run can go on.
    if (dueAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected due reminder: " << view.dialog.message.toStdString();
        return Prompts::Button::Cancel;
    }
    return dueAnswers.takeFirst();
}

TrackerRow character(const QString &name, int dex, int spd, const QString &state)
{
    TrackerRow row;
    row.setCell(TrackerRow::Name, name);
    // Both halves get the same number, so a DEX of 18 becomes "18:18".
    row.setCell(TrackerRow::Dex, QStringLiteral("%1:%1").arg(dex));
    row.setCell(TrackerRow::Spd, QStringLiteral("%1:%1").arg(spd));
    row.setCell(TrackerRow::Stun, QStringLiteral("30:30"));
    row.setCell(TrackerRow::End, QStringLiteral("25:25"));
    row.setCell(TrackerRow::Body, QStringLiteral("10:10"));
    row.setCell(TrackerRow::Rec, QStringLiteral("8:8"));
    row.setCell(TrackerRow::Notes, QStringLiteral("<<<SeparatorLine>>>"));
    row.setState(state);
    row.setSegmentFlagsForSpd(spd);
    return row;
}

TrackerRow characterWithFlags(const QString &name, int dex, const QString &flags, const QString &state)
{
    TrackerRow row = character(name, dex, 12, state);
    // The cell for segment n takes the nth character of flags. A string shorter than 12 leaves the
    // later segments empty, because mid returns an empty string past the end.
    for (int segment = 1; segment <= 12; ++segment)
        row.setCell(TrackerRow::State + segment, flags.mid(segment - 1, 1));
    return row;
}

TrackerRow headerRow(const QString &title)
{
    TrackerRow row;
    row.setCell(TrackerRow::Name, title);
    row.setCell(TrackerRow::Dex, TrackerRow::HeaderMarker);
    return row;
}

QStringList trackerLines(const QList<TrackerRow> &rows, const QList<int> &cells)
{
    QStringList out;
    for (const TrackerRow &row : rows) {
        QStringList line{row.name()};
        for (int cell : cells)
            line.append(row.cell(cell));
        out.append(line.join(QLatin1Char(' ')));
    }
    return out;
}

void PhaseTest::SetUp()
{
    GlobalState &state = globalModule();
    state.fillSpeedChart();
    // The fixed seed makes unscripted draws repeat from run to run.
    state.DieRoll = std::make_unique<RandomSource>(20260);
    state.Roll = std::make_unique<Dice>();
    state.PHASEMODIFIERS = std::make_unique<CIDictionary<QString>>();
    state.TIMEDREMINDERS = std::make_unique<CIDictionary<QString>>();
    auto pt = std::make_unique<RecordingPhases>();
    // The raw pointer is kept before ownership moves into the global state. It stays valid only
    // while state.PT still holds the engine.
    m_pt = pt.get();
    m_pt->setHost(&host);
    state.PT = std::move(pt);
    // These defaults are what the tests assume unless they change them.
    state.prefShowPost12Message = true;
    state.prefAutomaticPost12 = true;
    state.prefShowOnlyActionPhases = false;
}

CIDictionary<QString> &PhaseTest::modifiers()
{
    return *globalModule().PHASEMODIFIERS;
}

CIDictionary<QString> &PhaseTest::reminders()
{
    return *globalModule().TIMEDREMINDERS;
}

void PhaseTest::scriptDraws(const QList<double> &values)
{
    globalModule().DieRoll->script(values);
}

int PhaseTest::drawsTaken() const
{
    return globalModule().DieRoll->drawsTaken();
}

void PhaseTest::setClock(int segment, int turn)
{
    // The clock is set directly, without running any segment logic.
    m_pt->CurrentPhase = segment;
    m_pt->CurrentTurn = turn;
}

QStringList PhaseTest::listed() const
{
    QStringList out;
    for (const SegmentListRow &row : m_pt->SegmentList)
        out.append(row.text + QLatin1Char('|') + row.status + QLatin1Char('|') + row.tag);
    return out;
}

QStringList PhaseTest::entryTexts() const
{
    QStringList out;
    // Only Entry rows are kept, which is why a five-row list can yield just two texts.
    for (const SegmentListRow &row : m_pt->SegmentList)
        if (row.kind() == SegmentListRow::Kind::Entry)
            out.append(row.text);
    return out;
}

QStringList PhaseTest::modifierLines()
{
    QStringList out;
    for (const auto &entry : modifiers().entries())
        out.append(entry.key + QLatin1Char('=') + entry.value);
    return out;
}

} // namespace brevicor::test
