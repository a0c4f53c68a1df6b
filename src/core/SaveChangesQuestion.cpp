#include "core/SaveChangesQuestion.h"

#include "core/GlobalState.h"

namespace brevicor {

Prompts::MessageDialog SaveChangesQuestion::dialog(const QString &message, const QString &explanation)
{
    Prompts::MessageDialog question;
    question.icon = Prompts::Icon::Caution;
    question.message = message;
    question.explanation = explanation;
    question.actionCaption = QStringLiteral("Save");
    question.alternateCaption = QStringLiteral("Don't Save");
    question.cancelCaption = QStringLiteral("Cancel");
    return question;
}

SaveChangesQuestion::Answer SaveChangesQuestion::ask(Prompts &prompts, const Prompts::MessageDialog &question,
                                                     Asking asking)
{
    if (asking == Asking::WhenWarned && !globalModule().prefWarnIfChangesMade)
        return Answer::DontSave;
    switch (prompts.messageDialog(question)) {
    case Prompts::Button::Action:
        return Answer::Save;
    case Prompts::Button::Alternate:
        return Answer::DontSave;
    case Prompts::Button::Cancel:
        break;
    }
    return Answer::Cancel;
}

bool SaveChangesQuestion::allowsLeaving(Prompts &prompts, const Prompts::MessageDialog &question,
                                        const std::function<bool()> &save, Asking asking)
{
    switch (ask(prompts, question, asking)) {
    case Answer::Save:
        return save();
    case Answer::DontSave:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

} // namespace brevicor
