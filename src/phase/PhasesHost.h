#pragma once

#include <QString>

namespace brevicor {

// What the Character Actions dialog shows when it opens for a character.
struct CharacterActionsView
{
    QString name;
    int row = 0;         // the tracker row the dialog works on
    QString title;       // name + line end + "Action For Phase " + segment
    QString oldStatus;   // the state cell before its first "::"
    QString status;      // the same text, the label the dialog then changes
    int selectedRow = 0; // the Character Actions list row to preselect
};

// The engine's way to the page while it works. The Phase Tracker page
// implements it; tests script it. Everything that waits for the user goes
// through here, so an engine step can be run without windows.
class PhasesHost
{
public:
    virtual ~PhasesHost() = default;

    // A plain message box shown in the middle of an engine step ("Post 12
    // Recovery"); returns once the user has dismissed it.
    virtual void showMessage(const QString &message) = 0;

    // The turn and segment captions were set; the segment list still holds
    // its previous rows (due reminders show before it is refilled).
    virtual void captionsChanged() = 0;
    // The segment list rows and column widths were rebuilt.
    virtual void segmentListChanged() = 0;

    // Opens the Character Actions dialog and returns at once; the dialog
    // applies the chosen state itself.
    virtual void openCharacterActions(const CharacterActionsView &view) = 0;
};

} // namespace brevicor
