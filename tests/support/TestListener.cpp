/*
 * Registers a googletest listener that gives every test a freshly reset shared state with scripted
 * prompts, then checks after the test that every queued answer was asked for, and resets the state
 * again.
 */
#include "support/TestListener.h"

#include "core/GlobalState.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace brevicor::test {

namespace {

class FreshState : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override
    {
        GlobalState &state = resetGlobalModule();
        state.prompts = std::make_unique<ScriptedPrompts>();
    }

    void OnTestEnd(const testing::TestInfo &) override
    {
        // A failure here is reported against the test that just ran.
        if (auto *scripted = dynamic_cast<ScriptedPrompts *>(globalModule().prompts.get()))
            scripted->checkAllAnswersUsed();
        // The reset comes after the check, because the check reads the prompts out of the state
        // that the reset replaces.
        resetGlobalModule();
    }
};

} // namespace

void installListener()
{
    // The listener list takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
}

} // namespace brevicor::test
