/*
 * Checks the caution questions asked before unsaved changes are dropped or an item is deleted. It
 * checks how each button, Escape and the close box map to an answer. A parametrised suite runs the
 * same script against three save questions, which differ in their message, their buttons and what
 * the Cancel place answers. The test sets the global warning preference first, because it decides
 * whether a save question is asked at all; a delete is asked whatever that preference says.
 */
#include "panels/ControlPanelQuestions.h"

#include "core/GlobalState.h"
#include "panels/DiceLoadList.h"
#include "panels/PTLoadList.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace brevicor;
using test::ScriptedPrompts;
using Answer = ControlPanelQuestions::Answer;
using Button = Prompts::Button;

namespace {

// Asks the switch question, with whatever answer the scripted prompts hold next.
Answer askSwitch()
{
    return ControlPanelQuestions::askSave(ControlPanelQuestions::SwitchQuestion);
}

} // namespace

namespace {

// A save question, the text and buttons it must show, and the answer it gives when cancelled.
struct QuestionCase
{
    const char *what;
    Prompts::MessageDialog question;
    const char *message;
    QStringList buttons;
    // What the Cancel button's place and the way out (Escape, the close box)
    // answer.
    Answer inCancelsPlace;
};

class SaveQuestions : public testing::TestWithParam<QuestionCase>
{
};

} // namespace

TEST_P(SaveQuestions, MapTheirButtonsAndTheirWayOut)
{
    const QuestionCase &c = GetParam();
    globalModule().prefWarnIfChangesMade = true;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    // Three answers queued in order, one for each of the next three asks: the action button, the
    // Cancel place and then Escape.
    scripted.clickButton(Button::Action).clickButton(Button::Cancel).pressEscape();
    EXPECT_EQ(ControlPanelQuestions::askSave(c.question), Answer::Save);
    EXPECT_EQ(ControlPanelQuestions::askSave(c.question), c.inCancelsPlace);
    EXPECT_EQ(ControlPanelQuestions::askSave(c.question), c.inCancelsPlace);
    // Only a question with three buttons has an Alternate button to click.
    if (c.buttons.size() == 3) {
        scripted.clickButton(Button::Alternate);
        EXPECT_EQ(ControlPanelQuestions::askSave(c.question), Answer::DontSave);
    }
    // Every ask in this test poses the same question, so the first request stands for all of them.
    const Prompts::Request &asked = scripted.requests().first();
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, c.message);
    EXPECT_EQ(asked.explanation, "If you don't save, your changes will be lost.");
    EXPECT_EQ(asked.buttons, c.buttons);
    // Fails if any queued answer was left unused.
    scripted.checkAllAnswersUsed();
}

// Each case is named by its "what" field. The two-button PTLoadList question has no Cancel, so its
// Cancel place and its way out both answer Don't Save.
INSTANTIATE_TEST_SUITE_P(ControlPanelQuestions, SaveQuestions,
                         testing::Values(QuestionCase{"Switch", ControlPanelQuestions::SwitchQuestion,
                                                      "Do you want to save changes to your Character before switching?",
                                                      QStringList{"Save", "Cancel", "Don't Save"}, Answer::Cancel},
                                         QuestionCase{
                                             "DiceLoadList", DiceLoadList::SaveQuestion,
                                             "Do you want to save changes to your Character List before closing?",
                                             QStringList{"Save", "Cancel", "Don't Save"}, Answer::Cancel},
                                         QuestionCase{"PTLoadList", PTLoadList::SaveQuestion,
                                                      "Do you want to save changes to your Character List?",
                                                      QStringList{"Save", "Don't Save"}, Answer::DontSave}),
                         [](const testing::TestParamInfo<QuestionCase> &info) { return std::string(info.param.what); });

TEST(ControlPanelQuestions, WithoutWarningsNothingIsAskedAndChangesAreDropped)
{
    globalModule().prefWarnIfChangesMade = false;
    // With warnings off, nothing is shown and the answer is Don't Save.
    EXPECT_EQ(askSwitch(), Answer::DontSave);
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
}

TEST(ControlPanelQuestions, DeleteIsAskedWhateverThePreferenceSays)
{
    globalModule().prefWarnIfChangesMade = false;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    // The first ask takes Delete and the second takes Cancel.
    scripted.clickButton(Button::Action).clickButton(Button::Cancel);
    EXPECT_TRUE(ControlPanelQuestions::askDelete("Claws"));
    EXPECT_FALSE(ControlPanelQuestions::askDelete("Claws"));
    const Prompts::Request &asked = scripted.requests().first();
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, "Do you want to delete 'Claws'?");
    EXPECT_EQ(asked.explanation, "You cannot undo this action.");
    EXPECT_EQ(asked.buttons, (QStringList{"Delete", "Cancel"}));
}
