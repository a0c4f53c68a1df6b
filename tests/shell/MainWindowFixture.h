#pragma once

#include "core/GlobalState.h"
#include "shell/Main.h"
#include "shell/SplashWindow.h"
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

// A program folder of its own for each case, and no main window, splash or
// menu state left over from the case before.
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
        // A splash closes itself on handing over but goes only once the event
        // loop comes round; a case may end before that, and the next case's
        // splash would be this one, handed over already.
        delete brevicor::SplashWindow::existing();
        brevicor::Main::destroyInstance();
        brevicor::Menu::resetForTesting();
    }

    brevicor::test::ScriptedPrompts &scripted() { return brevicor::test::ScriptedPrompts::installed(); }

    brevicor::test::TempAppFolder::Data data = brevicor::test::TempAppFolder::Data::DefaultCopy;
    std::unique_ptr<brevicor::test::TempAppFolder> folder;
};
