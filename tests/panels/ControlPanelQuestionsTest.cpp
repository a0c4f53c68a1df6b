#include "panels/ControlPanelQuestions.h"

#include "core/GlobalState.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace brevicor;
using test::ScriptedPrompts;
using Answer = ControlPanelQuestions::Answer;
using Button = Prompts::Button;

namespace {

Answer askSwitch()
{
    return ControlPanelQuestions::askSave(ControlPanelQuestions::SwitchQuestion);
}

} // namespace

TEST(ControlPanelQuestions, TheSwitchQuestionMapsItsThreeButtons)
{
    globalModule().prefWarnIfChangesMade = true;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    scripted.clickButton(Button::Action).clickButton(Button::Alternate).clickButton(Button::Cancel);
    EXPECT_EQ(askSwitch(), Answer::Save);
    EXPECT_EQ(askSwitch(), Answer::DontSave);
    EXPECT_EQ(askSwitch(), Answer::Cancel);
    const Prompts::Request &asked = scripted.requests().first();
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, "Do you want to save changes to your Character before switching?");
    EXPECT_EQ(asked.explanation, "If you don't save, your changes will be lost.");
    EXPECT_EQ(asked.buttons, (QStringList{"Save", "Cancel", "Don't Save"}));
}

TEST(ControlPanelQuestions, WithoutWarningsNothingIsAskedAndChangesAreDropped)
{
    globalModule().prefWarnIfChangesMade = false;
    EXPECT_EQ(askSwitch(), Answer::DontSave);
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
}

TEST(ControlPanelQuestions, DeleteIsAskedWhateverThePreferenceSays)
{
    globalModule().prefWarnIfChangesMade = false;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    scripted.clickButton(Button::Action).clickButton(Button::Cancel);
    EXPECT_TRUE(ControlPanelQuestions::askDelete("Claws"));
    EXPECT_FALSE(ControlPanelQuestions::askDelete("Claws"));
    const Prompts::Request &asked = scripted.requests().first();
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, "Do you want to delete 'Claws'?");
    EXPECT_EQ(asked.explanation, "You cannot undo this action.");
    EXPECT_EQ(asked.buttons, (QStringList{"Delete", "Cancel"}));
}
