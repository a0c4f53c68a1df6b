/*
 * Tests SaveChangesQuestion, which builds a caution dialog asking whether to save. A Prompts
 * implementation answers it, here ScriptedPrompts fed with scripted clicks, and the answer is
 * Save, Don't Save or Cancel. allowsLeaving runs the save callback only for Save. It lets the
 * caller go on when that save returns true or the answer is Don't Save. allowsLeavingAlone does
 * the same and clears the caller's changed flag only when an asked question lets the work go. With
 * prefWarnIfChangesMade off, ask returns Don't Save without asking unless Asking::Always is given.
 */
#include "core/SaveChangesQuestion.h"

#include "core/GlobalState.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace brevicor;
using test::ScriptedPrompts;
using Button = Prompts::Button;

namespace {

// Built once with the default buttons and no explanation. It is shared by the parameterised rows
// and the warnings-off test.
const Prompts::MessageDialog question =
    SaveChangesQuestion::dialog(QStringLiteral("Do you want to save your changes?"));

// One answer to the question: the button clicked, what the save callback returns, whether it must
// run, and whether leaving is allowed.
struct LeavingCase
{
    const char *name;
    Button answer;
    bool saveSucceeds;
    bool saveRuns;
    bool leaves;
};

// A Save whose callback returns false stands for a failed or cancelled save and keeps the user
// where they are. Don't Save leaves without running the callback.
const LeavingCase leavingCases[] = {
    {"SaveWritten", Button::Action, true, true, true},
    {"SaveFailedOrCancelled", Button::Action, false, true, false},
    {"DontSave", Button::Alternate, true, false, true},
    {"Cancel", Button::Cancel, true, false, false},
};

class SaveChangesLeaving : public testing::TestWithParam<LeavingCase>
{
};

} // namespace

// prefWarnIfChangesMade is set first because otherwise ask returns without showing anything. The
// default buttons come in the order Save, Cancel, Don't Save.
TEST(SaveChangesQuestion, IsACautionWithSaveDontSaveAndCancel)
{
    const Prompts::MessageDialog dialog =
        SaveChangesQuestion::dialog(QStringLiteral("Keep it?"), QStringLiteral("It goes otherwise."));
    globalModule().prefWarnIfChangesMade = true;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    scripted.clickButton(Button::Cancel);
    EXPECT_EQ(SaveChangesQuestion::ask(scripted, dialog), SaveChangesQuestion::Answer::Cancel);
    const Prompts::Request &asked = scripted.requests().first();
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, QStringLiteral("Keep it?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("It goes otherwise."));
    EXPECT_EQ(asked.buttons, (QStringList{"Save", "Cancel", "Don't Save"}));
}

// Without Cancel the question has two buttons and "Don't Save" stands in the
// Cancel button's place: that button, Escape and the close box all answer
// "Don't Save", so the way out goes on without saving.
TEST(SaveChangesQuestion, WithoutCancelDontSaveIsTheCancelButtonAndTheWayOut)
{
    const Prompts::MessageDialog dialog = SaveChangesQuestion::dialog(
        QStringLiteral("Keep it?"), QStringLiteral("It goes otherwise."), SaveChangesQuestion::Buttons::WithoutCancel);
    EXPECT_EQ(Prompts::wayOutOf(dialog), Button::Cancel);
    globalModule().prefWarnIfChangesMade = true;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    // Answers are used in order: Action gives Save, the Cancel-place button gives Don't Save, and
    // Escape answers allowsLeaving with Don't Save, so the save never runs.
    scripted.clickButton(Button::Action).clickButton(Button::Cancel).pressEscape();
    EXPECT_EQ(SaveChangesQuestion::ask(scripted, dialog), SaveChangesQuestion::Answer::Save);
    EXPECT_EQ(SaveChangesQuestion::ask(scripted, dialog), SaveChangesQuestion::Answer::DontSave);
    bool saved = false;
    EXPECT_TRUE(SaveChangesQuestion::allowsLeaving(scripted, dialog, [&] { return saved = true; }));
    EXPECT_FALSE(saved);
    const Prompts::Request &asked = scripted.requests().first();
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_EQ(asked.message, QStringLiteral("Keep it?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("It goes otherwise."));
    EXPECT_EQ(asked.buttons, (QStringList{"Save", "Don't Save"}));
    // Fails if a scripted answer was left unused, which would mean fewer questions were asked than
    // expected.
    scripted.checkAllAnswersUsed();
}

TEST_P(SaveChangesLeaving, OnlyAWrittenSaveOrDontSaveLetTheWorkGo)
{
    const LeavingCase &c = GetParam();
    globalModule().prefWarnIfChangesMade = true;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    scripted.clickButton(c.answer);
    bool ran = false;
    const bool leaves = SaveChangesQuestion::allowsLeaving(scripted, question, [&] {
        ran = true;
        return c.saveSucceeds;
    });
    EXPECT_EQ(ran, c.saveRuns);
    EXPECT_EQ(leaves, c.leaves);

    // Asked alone, the work is given up exactly when the way out goes on.
    scripted.clickButton(c.answer);
    bool changed = true;
    // changed comes back false exactly when leaving is allowed, and stays true when the user
    // stays.
    EXPECT_EQ(SaveChangesQuestion::allowsLeavingAlone(
                  scripted, question, [&] { return c.saveSucceeds; }, changed),
              c.leaves);
    EXPECT_EQ(changed, !c.leaves);
    scripted.checkAllAnswersUsed();
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveChangesLeaving, testing::ValuesIn(leavingCases),
                         [](const testing::TestParamInfo<LeavingCase> &info) { return std::string(info.param.name); });

TEST(SaveChangesQuestion, WithoutWarningsOnlyTheAlwaysAskedQuestionIsAsked)
{
    globalModule().prefWarnIfChangesMade = false;
    ScriptedPrompts &scripted = ScriptedPrompts::installed();
    // With warnings off, the answer is Don't Save and no request is recorded.
    EXPECT_EQ(SaveChangesQuestion::ask(scripted, question), SaveChangesQuestion::Answer::DontSave);
    EXPECT_TRUE(scripted.requests().isEmpty());

    scripted.clickButton(Button::Cancel);
    EXPECT_EQ(SaveChangesQuestion::ask(scripted, question, SaveChangesQuestion::Asking::Always),
              SaveChangesQuestion::Answer::Cancel);
    EXPECT_EQ(scripted.requests().size(), 1);

    // Nothing asked gives nothing up: the work goes only once something
    // takes its place.
    bool changed = true;
    // Leaving is allowed but changed stays true, and the request count shows nothing new was
    // asked.
    EXPECT_TRUE(SaveChangesQuestion::allowsLeavingAlone(
        scripted, question, [] { return true; }, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(scripted.requests().size(), 1);
}
