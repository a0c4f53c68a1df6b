#pragma once

#include "core/CIDictionary.h"
#include "core/TextFile.h"

#include <QString>

namespace brevicor {

class Phases;

// The combat record: a running combat as plain text. One line for the
// clock ("12##0##PhaseTurn"), one line per tracker row (its 24 cells, each
// followed by "##"), then "***Keys***" with the phase modifiers and
// "***Reminders***" with the timed reminders, one "key##value" line each;
// the line ends of a reminder are written "<<ENDOFLINE>>". Every line ends
// with a line end.
//
// "##" has no escape: a cell, key or id holding it is read back shifted.
// The fields that feed the cells keep it out (SeparatorFilter).
//
// A cell or key that ends in "#" (blanks after it aside) is written with one
// blank more, and a cell that begins with "PhaseTurn" (blanks before it
// aside) with one blank in front; the reader takes that blank away again.
// A row line always ends in "##", the clock line never: a row holding
// "##PhaseTurn" is read as a row. No cell, key or reminder line can equal a
// section marker, as each holds a "##". The one text a line cannot carry is
// "<<ENDOFLINE>>" in a reminder (it comes back as a line end): the fields
// that feed reminders refuse it (TypedMarkers).
//
// The record does not hold the engine's recorded keys, kept orders, minute
// recoveries or step direction. A load replaces the whole combat: rows,
// clock, phase modifiers and reminders are the file's alone. It records the
// loaded phase keys, as if the engine had set them, so that resets and
// cleared events reach them; the kept orders and the minute recoveries
// belonged to the combat before and go.
class CombatRecord
{
public:
    static inline const QString KeysMarker = QStringLiteral("***Keys***");
    static inline const QString RemindersMarker = QStringLiteral("***Reminders***");
    static inline const QString Separator = QStringLiteral("##");
    static inline const QString ReminderLineEnd = QStringLiteral("<<ENDOFLINE>>");
    // Shown after the file's name.
    static inline const QString NotARecordMessage =
        QStringLiteral(" does not appear to be a Combat Record formatted file");

    // The record of the engine's clock and rows with the given dictionaries.
    static QString write(const Phases &engine, const CIDictionary<QString> &modifiers,
                         const CIDictionary<QString> &reminders);
    // The same with the shared PHASEMODIFIERS and TIMEDREMINDERS; a
    // dictionary not yet made writes no entries.
    static QString write(const Phases &engine);

    enum class Outcome {
        Loaded,
        Unreadable, // the file was not read: nothing changed; a message only when it was refused
        NotARecord, // nothing changed; message says so
    };
    struct LoadResult
    {
        Outcome outcome = Outcome::Loaded;
        QString message; // for the user; empty when there is nothing to show
        // The file's encoding and line ends (its text left out), which a
        // save of the loaded combat keeps.
        TextFile::Decoded form;
        bool loaded() const { return outcome == Outcome::Loaded; }
    };

    // Puts a record into the engine in place of the combat it held: its rows,
    // its clock (segment 12 of turn 0 when it has no line with "##PhaseTurn"
    // that does not end in "##"), its modifiers and its reminders replace the
    // engine's and those of the shared dictionaries; then the segment list is
    // refreshed. A text whose first line does not end in "PhaseTurn", or
    // whose clock is out of bounds (segment 1..12, turn a whole number
    // 0..9999), changes nothing. `fileName` names the file in the message.
    static LoadResult load(Phases &engine, const QString &text, const QString &fileName);
    // Reads the file first; one that cannot be read changes nothing.
    static LoadResult loadFile(Phases &engine, const QString &path);
};

} // namespace brevicor
