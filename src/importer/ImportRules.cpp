/*
 * Holds the importer's input rules and the texts of its prompts. Key filters decide, one key code
 * at a time, what a stat field or a signed value field accepts, and keptBy applies the same filter
 * to pasted text. speedAccepted bounds a speed value, and ptCellRefusal hands edits of the name
 * and notes cells to TypedMarkers. The remaining functions build the message boxes, window titles
 * and prompts for each of the two lists.
 */
#include "importer/ImportRules.h"

#include "core/KeyCode.h"
#include "core/SaveChangesQuestion.h"
#include "core/TextFile.h"
#include "importer/ImportList.h"
#include "panels/PTListFile.h"
#include "phasepage/TypedMarkers.h"

namespace brevicor {

namespace {

bool isDigit(int code)
{
    // Only ASCII digits count; digits from other scripts are refused.
    return code >= '0' && code <= '9';
}

bool isSign(int code)
{
    return code == '+' || code == '-';
}

QString keptBy(const QString &text, bool (*refused)(int))
{
    QString kept;
    for (const QChar c : text) {
        // A pasted line end or TAB would not be typed into the field: those
        // keys move the focus or press the default button instead.
        const int code = c.unicode();
        // These codes are dropped whatever the filter says, because statKeyRefused lets them
        // through as editing keys.
        if (code == KeyReturn || code == KeyEnter || code == KeyTab || code == '\n' || code == KeyBackspace)
            continue;
        // Example: statPasteFiltered("1a2\t3") keeps "123", and valuePasteFiltered("-1a2") keeps
        // "-12".
        if (!refused(code))
            kept.append(c);
    }
    return kept;
}

QString listName(ImportRules::List list)
{
    // Any list other than PhaseTracker is named Dice Roller.
    return list == ImportRules::List::PhaseTracker ? QStringLiteral("Phase Tracker") : QStringLiteral("Dice Roller");
}

} // namespace

const QString ImportRules::SpeedMessage = QStringLiteral("Speed can only be between 1 and 12\n\n");

bool ImportRules::statKeyRefused(int code)
{
    switch (code) {
    // Editing and navigation keys pass so the field stays usable; every other code must be a
    // digit.
    case KeyReturn:
    case KeyEnter:
    case KeyTab:
    case KeyBackspace:
    case KeyLeft:
    case KeyRight:
        return false;
    default:
        return !isDigit(code);
    }
}

bool ImportRules::valueKeyRefused(int code)
{
    // A sign is accepted at any position, not only first, since each code is judged on its own.
    return !isSign(code) && statKeyRefused(code);
}

QString ImportRules::statPasteFiltered(const QString &text)
{
    return keptBy(text, &ImportRules::statKeyRefused);
}

QString ImportRules::valuePasteFiltered(const QString &text)
{
    return keptBy(text, &ImportRules::valueKeyRefused);
}

bool ImportRules::speedAccepted(const QString &text)
{
    const double speed = TextFile::numericValue(text);
    // Both bounds are inclusive: "1" and "12" pass, while "0" and "13" fail.
    return speed >= 1 && speed <= 12;
}

Prompts::MessageDialog ImportRules::notImportingQuestion(List list)
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = QStringLiteral("You are not importing to a file.");
    dialog.explanation =
        QStringLiteral("Click continue if you want to create a new file\nor click Cancel and Open A ") +
        listName(list) + QStringLiteral(" List");
    dialog.actionCaption = QStringLiteral("Continue");
    dialog.cancelCaption = QStringLiteral("Cancel");
    return dialog;
}

Prompts::MessageDialog ImportRules::overwriteQuestion(List list, const QString &name)
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = name + QStringLiteral(" already exists in the Import List.\n\n") +
                     QStringLiteral("Do you want to overwrite the item in the Import File with ") +
                     (list == List::PhaseTracker ? QStringLiteral("the new information?")
                                                 : QStringLiteral("the item from the Power List?"));
    dialog.explanation = QStringLiteral("This action cannot be undone.");
    dialog.actionCaption = QStringLiteral("Overwrite");
    dialog.cancelCaption = QStringLiteral("Don't Overwrite");
    return dialog;
}

Prompts::MessageDialog ImportRules::saveChangesQuestion()
{
    return SaveChangesQuestion::dialog(QStringLiteral("Do you want to save changes made to your Export List?"),
                                       QStringLiteral("Any changes you've made will be lost if you Don't Save"));
}

QString ImportRules::duplicateTitleMessage(const QString &title)
{
    return title + QStringLiteral(" is already in the Import List.\n\nPlease use a different name");
}

QString ImportRules::openTitle(List list)
{
    return QStringLiteral("Open ") + listName(list) + QStringLiteral(" Control Panel File");
}

QString ImportRules::saveTitle(List list)
{
    return list == List::PhaseTracker ? QStringLiteral("Save Phase Tracker Import File")
                                      : QStringLiteral("Save Dice Roller Import File");
}

QString ImportRules::savePrompt(List list)
{
    return list == List::PhaseTracker ? QStringLiteral("Save Your PhaseTracker Import File")
                                      : QStringLiteral("Save Your Dice Roller Import File");
}

QString ImportRules::ptCellRefusal(int column, const QString &before, const QString &after)
{
    // Only the name and notes cells have a rule; every other column gets an empty refusal.
    if (column != PTListFile::Name && column != PTListFile::Notes)
        return {};
    // The notes cell shows the notes as the list file holds them, line
    // breaks as their marker.
    const TypedMarkers::Field field =
        column == PTListFile::Name ? TypedMarkers::Field::Name : TypedMarkers::Field::StoredNotes;
    // The new text is reduced to its stored form first, so the check sees what the cell will
    // actually hold.
    return TypedMarkers::changeRefusal(field, before, ImportList::storable(after));
}

} // namespace brevicor
