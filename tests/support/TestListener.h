#pragma once

namespace brevicor::test {

// Before every test: a fresh shared state with scripted prompts installed.
// After it: an answer queued but never asked for fails the test.
void installListener();

} // namespace brevicor::test
