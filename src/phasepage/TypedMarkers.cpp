/*
 * Decides which markers each field kind refuses and words the refusal the user sees;
 * changeRefusal, which SeparatorGuard::refuseMarkers installs as a field's change guard with the
 * kind bound in, compares the text before and after a change and names the first refused marker
 * whose count went up.
 */
#include "phasepage/TypedMarkers.h"

#include "phase/TrackerRow.h"
#include "phasepage/CombatRecord.h"

namespace brevicor {

namespace {

QString fieldName(TypedMarkers::Field field)
{
    // Notes and StoredNotes read the same to the user; a value outside the four kinds gives an
    // empty name.
    switch (field) {
    case TypedMarkers::Field::Name:
        return QStringLiteral("A character's name");
    case TypedMarkers::Field::Notes:
    case TypedMarkers::Field::StoredNotes:
        return QStringLiteral("Notes");
    case TypedMarkers::Field::ReminderText:
        return QStringLiteral("A reminder");
    }
    return {};
}

QString meaning(const QString &marker)
{
    if (marker == CombatRecord::ReminderLineEnd)
        return QStringLiteral("a saved combat keeps the line breaks of its reminders as that text");
    if (marker == TrackerRow::LineBreakMarker)
        return QStringLiteral("lists and saved combats keep the line breaks of notes as that text");
    // Any other marker is taken as the notes separator, the only other marker refusedIn hands out.
    return QStringLiteral("the Phase Tracker keeps a character's starting and current notes apart with that text");
}

} // namespace

const QStringList &TypedMarkers::refusedIn(Field field)
{
    // A character's name goes into the text of each reminder set for them.
    static const QStringList reminder{CombatRecord::ReminderLineEnd};
    static const QStringList notes{TrackerRow::LineBreakMarker, TrackerRow::NotesSeparator};
    static const QStringList storedNotes{TrackerRow::NotesSeparator};
    switch (field) {
    case Field::Notes:
        return notes;
    case Field::StoredNotes:
        return storedNotes;
    case Field::Name:
    case Field::ReminderText:
        break;
    }
    // Name, ReminderText and any value outside the enum get the reminder list; the three lists are
    // built once, on the first call.
    return reminder;
}

QString TypedMarkers::refusalMessage(Field field, const QString &marker)
{
    return fieldName(field) + QLatin1String(" cannot hold \"") + marker + QLatin1String("\": ") + meaning(marker) +
           QLatin1Char('.');
}

// For Notes, an after text holding a refused marker as often as before passes, even when a load
// put it there; one more copy is refused with that marker's message.
QString TypedMarkers::changeRefusal(Field field, const QString &before, const QString &after)
{
    for (const QString &marker : refusedIn(field))
        if (after.count(marker) > before.count(marker))
            return refusalMessage(field, marker);
    return {};
}

} // namespace brevicor
