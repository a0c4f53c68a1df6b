#pragma once

#include "core/Prompts.h"
#include "core/SaveChangesQuestion.h"

#include <QString>

namespace brevicor {

// The questions both control panels ask about the entry in their editor.
// Those about unsaved changes are asked only while "Warn If Changes Made" is
// on; without a question the answer is DontSave. The delete question is
// asked whatever the preference says.
class ControlPanelQuestions
{
public:
    using Answer = SaveChangesQuestion::Answer;

    // Asks a save question built by saveQuestion(); Cancel only where it
    // has that button.
    static Answer askSave(const Prompts::MessageDialog &question);
    // "Do you want to delete '<name>'?"; true for "Delete".
    static bool askDelete(const QString &name);

    // A question about unsaved changes: the caution icon, the message, "If
    // you don't save, your changes will be lost.", "Save", "Don't Save" and,
    // unless asked without it, Cancel.
    static Prompts::MessageDialog
    saveQuestion(const QString &message,
                 SaveChangesQuestion::Buttons buttons = SaveChangesQuestion::Buttons::WithCancel);
    static Prompts::MessageDialog deleteQuestion(const QString &name);
    // "Do you want to save changes to your Character before switching?"
    static const Prompts::MessageDialog SwitchQuestion;
    // "If you don't save, your changes will be lost." (a function, since
    // other files' questions are built from it while the program starts).
    static QString loseChangesExplanation();
};

} // namespace brevicor
