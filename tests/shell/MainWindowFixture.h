#pragma once

#include "core/GlobalState.h"
#include "shell/Main.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"
#include "widgets/Menu.h"

#include <gtest/gtest.h>

#include <memory>

namespace brevicor::test {

// Every tool page built, as if each had been shown once.
inline Main *withEveryPage(Main *main)
{
    for (int page = Main::PageGameManager; page <= Main::PageInspiration; ++page)
        main->ensurePage(page);
    return main;
}

} // namespace brevicor::test

// A program folder of its own for each case, and no main window or menu
// state left over from the case before.
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        brevicor::Menu::resetForTesting();
        folder = std::make_unique<brevicor::test::TempAppFolder>(data);
    }

    void TearDown() override
    {
        brevicor::Main::destroyInstance();
        brevicor::Menu::resetForTesting();
    }

    brevicor::test::ScriptedPrompts &scripted() { return brevicor::test::ScriptedPrompts::installed(); }

    brevicor::test::TempAppFolder::Data data = brevicor::test::TempAppFolder::Data::DefaultCopy;
    std::unique_ptr<brevicor::test::TempAppFolder> folder;
};
