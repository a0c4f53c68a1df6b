#pragma once

#include "core/Prompts.h"

#include <QString>

#include <functional>

namespace brevicor {

// The one question asked before the user's unsaved work would be replaced
// or thrown away (a row click, an open, a load, a close box, the quit):
// the caution icon, the message, "Save", "Don't Save" and "Cancel". Every
// page, panel, importer and the quit builds it here, so they all read and
// answer alike. While "Warn If Changes Made" is off nothing is asked and
// the answer is DontSave.
class SaveChangesQuestion
{
public:
    enum class Answer { Save, DontSave, Cancel };
    // Most questions follow "Warn If Changes Made"; a few are always asked.
    enum class Asking { WhenWarned, Always };
    // Most questions can be cancelled. One that cannot has two buttons,
    // "Save" and "Don't Save", and "Don't Save" stands in the Cancel
    // button's place: Escape and the close box answer it.
    enum class Buttons { WithCancel, WithoutCancel };

    static Prompts::MessageDialog dialog(const QString &message, const QString &explanation = QString(),
                                         Buttons buttons = Buttons::WithCancel);
    static Answer ask(Prompts &prompts, const Prompts::MessageDialog &question, Asking asking = Asking::WhenWarned);

    // The whole way out: asks, and on "Save" runs save. True when the way
    // out may go on (the work was saved, or the user chose not to save it);
    // false on Cancel and when the save failed or its dialog was cancelled,
    // so the work stays where it is.
    static bool allowsLeaving(Prompts &prompts, const Prompts::MessageDialog &question,
                              const std::function<bool()> &save, Asking asking = Asking::WhenWarned);

    // The same at a question that stands alone (a page's row click or run,
    // not a row of questions): "Don't Save" gives the work up at once, so
    // `changed` clears and nothing asks about that work again, whether or
    // not something takes its place. While "Warn If Changes Made" is off
    // nothing is asked and `changed` stays as it is.
    static bool allowsLeavingAlone(Prompts &prompts, const Prompts::MessageDialog &question,
                                   const std::function<bool()> &save, bool &changed);
    // The same where the flag is cleared by giveUp (the importer's Save
    // button), and for a question that may be asked always.
    static bool allowsLeavingAlone(Prompts &prompts, const Prompts::MessageDialog &question,
                                   const std::function<bool()> &save, const std::function<void()> &giveUp,
                                   Asking asking = Asking::WhenWarned);

private:
    static bool isAsked(Asking asking);
};

} // namespace brevicor
