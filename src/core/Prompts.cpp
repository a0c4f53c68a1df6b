/*
 * Works out a message dialog's Escape answer and hands out the installed Prompts implementation,
 * throwing NilObjectError when none is installed.
 */
#include "core/Prompts.h"

#include "core/GlobalState.h"
#include "core/NilObjectError.h"

namespace brevicor {

std::optional<Prompts::Button> Prompts::wayOutOf(const MessageDialog &dialog)
{
    if (dialog.wayOut)
        return dialog.wayOut;
    if (!dialog.cancelCaption.isEmpty())
        return Button::Cancel;
    // With no Cancel button, Action is the way out only when it is the sole button; action plus
    // alternate gives no way out.
    if (dialog.alternateCaption.isEmpty())
        return Button::Action;
    return std::nullopt;
}

Prompts &prompts()
{
    auto &installed = globalModule().prompts;
    if (!installed)
        throw NilObjectError("no prompts implementation is installed");
    return *installed;
}

} // namespace brevicor
