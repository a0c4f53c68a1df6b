#pragma once

#include <QString>
#include <QStringList>

namespace brevicor {

// The markers that stand for something else in the texts the Phase Tracker
// keeps, and that no escape can keep apart from the same text typed: a
// reminder's line ends are "<<ENDOFLINE>>" in a combat record, a note's
// line ends are "<<<EndOfLine>>>" in a tracker cell and a list file, and
// "<<<SeparatorLine>>>" parts a character's starting notes from its current
// ones. A field whose text would come back with such a marker turned into
// something else refuses it where it is typed. Letter case counts: only the
// exact marker is read as one.
//
// "##", the combat record's separator, is kept out by SeparatorFilter; the
// record's other markers ("##PhaseTurn", "***Keys***", "***Reminders***")
// cannot be mistaken in a cell, key or reminder, so no field refuses them.
class TypedMarkers
{
public:
    enum class Field {
        Name,         // a character's name: a timed reminder's text names it
        Notes,        // a character's notes, on the page or in a list
        StoredNotes,  // notes as a list file holds them, their line breaks
                      // already written as "<<<EndOfLine>>>"
        ReminderText, // the reason of a timed reminder
    };

    static const QStringList &refusedIn(Field field);
    // What the user is told when the field refuses the marker.
    static QString refusalMessage(Field field, const QString &marker);
    // The refusal of a change that leaves the field holding one more marker
    // it refuses than before; empty when there is none. A marker the text
    // already held (put in by a load) stays.
    static QString changeRefusal(Field field, const QString &before, const QString &after);
};

} // namespace brevicor
