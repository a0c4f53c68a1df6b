/*
 * Builds the caution dialogs the control panels show and asks them through prompts(). Save
 * questions share one explanation and leave their buttons and answer to SaveChangesQuestion. The
 * delete question carries its own Delete and Cancel captions.
 */
#include "panels/ControlPanelQuestions.h"

#include "core/SaveChangesQuestion.h"

namespace brevicor {

QString ControlPanelQuestions::loseChangesExplanation()
{
    return QStringLiteral("If you don't save, your changes will be lost.");
}

Prompts::MessageDialog ControlPanelQuestions::saveQuestion(const QString &message, SaveChangesQuestion::Buttons buttons)
{
    return SaveChangesQuestion::dialog(message, loseChangesExplanation(), buttons);
}

// Built once, while statics are initialized, with the default WithCancel buttons.
const Prompts::MessageDialog ControlPanelQuestions::SwitchQuestion =
    saveQuestion(QStringLiteral("Do you want to save changes to your Character before switching?"));

ControlPanelQuestions::Answer ControlPanelQuestions::askSave(const Prompts::MessageDialog &question)
{
    return SaveChangesQuestion::ask(prompts(), question);
}

Prompts::MessageDialog ControlPanelQuestions::deleteQuestion(const QString &name)
{
    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = QStringLiteral("Do you want to delete '") + name + QStringLiteral("'?");
    dialog.explanation = QStringLiteral("You cannot undo this action.");
    dialog.actionCaption = QStringLiteral("Delete");
    dialog.cancelCaption = QStringLiteral("Cancel");
    return dialog;
}

bool ControlPanelQuestions::askDelete(const QString &name)
{
    // Any answer other than the Action button, which is captioned Delete, counts as no.
    return prompts().messageDialog(deleteQuestion(name)) == Prompts::Button::Action;
}

} // namespace brevicor
