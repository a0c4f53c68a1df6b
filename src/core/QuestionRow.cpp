/*
 * Runs a chain of save questions and holds back the steps their answers lead to. ask passes each
 * question to SaveChangesQuestion::allowsLeaving. onceThrough queues steps, and goThrough runs
 * them in order once every question has been answered. askAndGoThrough builds a fresh row, so a
 * refused question throws its queued steps away.
 */
#include "core/QuestionRow.h"

namespace brevicor {

bool QuestionRow::ask(const Prompts::MessageDialog &question, const std::function<bool()> &save,
                      SaveChangesQuestion::Asking asking)
{
    return SaveChangesQuestion::allowsLeaving(prompts(), question, save, asking);
}

void QuestionRow::onceThrough(std::function<void()> step)
{
    m_steps.push_back(std::move(step));
}

void QuestionRow::goThrough()
{
    // Taken out first: a step may end in another row of its own.
    const std::vector<std::function<void()>> steps = std::move(m_steps);
    // A moved-from vector holds unspecified contents; clearing it makes sure that steps queued
    // while the loop runs stay for a later pass.
    m_steps.clear();
    for (const std::function<void()> &step : steps)
        step();
}

bool QuestionRow::askAndGoThrough(const std::function<bool(QuestionRow &)> &ask)
{
    QuestionRow row;
    // When a question stops the row, the row and its queued steps are dropped, and none of the
    // steps run.
    if (!ask(row))
        return false;
    row.goThrough();
    return true;
}

} // namespace brevicor
