#pragma once

#include "core/SaveChangesQuestion.h"

#include <functional>
#include <vector>

namespace brevicor {

// The questions one way out asks in a row (a window's close over each of its
// lists, the quit over every window and page). A "Save" writes at once, and
// what is written stays written; everything else an answer leads to (a
// window closing, work given up) waits until the last question has been
// answered. So a Cancel, or a save that fails, midway leaves everything as
// it was before the first question: nothing is marked saved that was not
// written, and no window is gone.
class QuestionRow
{
public:
    // One save question of the row, "Save" running save. False when the row
    // stops here: Cancel, or the save failed or its dialog was cancelled.
    bool ask(const Prompts::MessageDialog &question, const std::function<bool()> &save,
             SaveChangesQuestion::Asking asking = SaveChangesQuestion::Asking::WhenWarned);
    // A step taken only once every question of the row has been answered.
    void onceThrough(std::function<void()> step);
    // The row went through: its steps, in the order they were given.
    void goThrough();

    // A row of its own: asks what ask() puts into it and, when that goes
    // through, takes its steps. True when it went through.
    static bool askAndGoThrough(const std::function<bool(QuestionRow &)> &ask);

private:
    std::vector<std::function<void()>> m_steps;
};

} // namespace brevicor
