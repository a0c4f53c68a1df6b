#pragma once

#include <QString>

namespace brevicor {

// A timed reminder record as TIMEDREMINDERS stores it: frequency word, due
// turn, due segment and text joined by ":". The text may hold ":" itself, so
// only the first three are separators. The helpers for cell 23 (the row's
// reminder ids, each preceded by ":") live here too.
class ReminderRecord
{
public:
    ReminderRecord() = default;
    ReminderRecord(const QString &frequency, int turn, int segment, const QString &text);

    // Everything after the third ":" is the text; a record with fewer fields
    // has an empty text.
    static ReminderRecord parse(const QString &record);
    QString toString() const;

    QString frequency;
    QString turnText;
    QString segmentText;
    QString text;

    // The "Other..." frequency comes once; every other one comes again.
    bool isOneOff() const;
    bool isBleeding() const;

    // Cell 23 without the ids that are exactly `id`; an id that merely
    // contains it, or starts like it, stays.
    static QString cellWithoutId(const QString &cell, const QString &id);
    // Cell 23 lists `id` as one of its fields.
    static bool cellListsId(const QString &cell, const QString &id);
};

} // namespace brevicor
