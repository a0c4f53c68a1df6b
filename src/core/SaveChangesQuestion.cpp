/*
 * Builds the save-changes dialog and turns the user's answer into whether leaving may go on.
 * dialog fills in the captions. ask maps the pressed button to an Answer, and shows no dialog when
 * the preference is off and the question is not Always. allowsLeaving runs the save callback on
 * Save. allowsLeavingAlone also calls giveUp once leaving is allowed, but only when the question
 * was asked.
 */
#include "core/SaveChangesQuestion.h"

#include "core/GlobalState.h"

namespace brevicor {

Prompts::MessageDialog SaveChangesQuestion::dialog(const QString &message, const QString &explanation, Buttons buttons)
{
    Prompts::MessageDialog question;
    question.icon = Prompts::Icon::Caution;
    question.message = message;
    question.explanation = explanation;
    question.actionCaption = QStringLiteral("Save");
    // With WithoutCancel, "Don't Save" takes the cancel caption and alternateCaption stays empty;
    // ask reads that emptiness to tell the two layouts apart.
    if (buttons == Buttons::WithoutCancel) {
        question.cancelCaption = QStringLiteral("Don't Save");
    } else {
        question.alternateCaption = QStringLiteral("Don't Save");
        question.cancelCaption = QStringLiteral("Cancel");
    }
    return question;
}

bool SaveChangesQuestion::isAsked(Asking asking)
{
    return asking == Asking::Always || globalModule().prefWarnIfChangesMade;
}

SaveChangesQuestion::Answer SaveChangesQuestion::ask(Prompts &prompts, const Prompts::MessageDialog &question,
                                                     Asking asking)
{
    if (!isAsked(asking))
        return Answer::DontSave;
    // Escape and the close box come back as Cancel, so Cancel is resolved after the switch by the
    // dialog's layout.
    switch (prompts.messageDialog(question)) {
    case Prompts::Button::Action:
        return Answer::Save;
    case Prompts::Button::Alternate:
        return Answer::DontSave;
    case Prompts::Button::Cancel:
        break;
    }
    // Without a third button "Don't Save" stands in the Cancel button's
    // place (Buttons::WithoutCancel).
    return question.alternateCaption.isEmpty() ? Answer::DontSave : Answer::Cancel;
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

bool SaveChangesQuestion::allowsLeavingAlone(Prompts &prompts, const Prompts::MessageDialog &question,
                                             const std::function<bool()> &save, bool &changed)
{
    // The lambda captures changed by reference, so giveUp clears the caller's own flag; the
    // question follows the default WhenWarned.
    return allowsLeavingAlone(prompts, question, save, [&changed] { changed = false; });
}

bool SaveChangesQuestion::allowsLeavingAlone(Prompts &prompts, const Prompts::MessageDialog &question,
                                             const std::function<bool()> &save, const std::function<void()> &giveUp,
                                             Asking asking)
{
    // Taken before asking, because giveUp must not run when no dialog was shown; with the
    // preference off, the work stays marked changed.
    const bool asked = isAsked(asking);
    if (!allowsLeaving(prompts, question, save, asking))
        return false;
    // Reached after a successful save as well as after "Don't Save"; a failed save has already
    // returned false.
    if (asked)
        giveUp();
    return true;
}

} // namespace brevicor
