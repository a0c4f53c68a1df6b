#pragma once

#include <QString>
#include <QStringList>

namespace brevicor {

// The list of combat states the Character Actions dialog offers. A row is a
// spacer (empty), a group title ("Stunned", "Knocked Out", "Hold", which
// title the choices under them) or a choice. A character's state cell keeps
// the index of its choice after "::", which is how the dialog finds the
// current state again.
class CharacterActionChoices
{
public:
    static const QStringList &rows();
    static int rowCount() { return int(rows().size()); }
    // The row's text, empty outside the list.
    static QString text(int row);

    // A group title: its text holds "Knocked", "Stunned" or "Hold" (letter
    // case ignored).
    static bool isGroupText(const QString &text);
    // A row a click may choose: neither a spacer nor a group title.
    static bool isChoiceText(const QString &text);

    // What choosing a row with that text puts under "Changing To", which is
    // also the state label OK writes: "-- Recover Every Phase" becomes
    // "Knocked Out:  Recover Every Phase" (two blanks), "-- Full Phase"
    // "Hold: Full Phase", "-- Has Not Acted" "Stunned: Has Not Acted"; the
    // plain choices stand as they are.
    static QString changingTo(const QString &text);

    // The row to highlight for a state cell, whose number OK writes with the
    // state: the list index when that row's choice writes the state, else
    // the choice that writes it (an old cell may hold another row's index),
    // else the row the index names, or "Normal" (0) when that is no choice.
    // So an empty state (after a reset) or "Knocked Out: Phase", which no
    // choice writes and whose cell holds no index, highlights row 0.
    static int preselectedRow(int listIndex, const QString &state);
};

} // namespace brevicor
