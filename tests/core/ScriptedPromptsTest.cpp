/*
 * Tests the scripted answers for user prompts that core code reaches through prompts(). Answers
 * are queued on the object ScriptedPrompts::installed() returns, each dialog call takes the next
 * one, and every request is recorded for later checks. A mismatch is reported as a non-fatal gtest
 * failure, which EXPECT_NONFATAL_FAILURE catches so the failure itself can be asserted.
 */
#include "support/ScriptedPrompts.h"
#include "core/Prompts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace brevicor;
using brevicor::test::ScriptedPrompts;

TEST(ScriptedPrompts, AnswersInOrderAndRecordsRequests)
{
    // The calls chain, and the answers must be queued in the order the prompts below are raised:
    // button, save path, then message box.
    auto &scripted = ScriptedPrompts::installed();
    scripted.clickButton(Prompts::Button::Alternate).choosePath(QStringLiteral("/tmp/x.txt")).acceptMessageBox();

    Prompts::MessageDialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = QStringLiteral("Save changes?");
    dialog.actionCaption = QStringLiteral("Save");
    dialog.cancelCaption = QStringLiteral("Cancel");
    dialog.alternateCaption = QStringLiteral("Don't Save");
    EXPECT_EQ(prompts().messageDialog(dialog), Prompts::Button::Alternate);
    EXPECT_EQ(prompts().saveFile(QStringLiteral("Save File"), QStringLiteral("Save Your File"), QStringLiteral("/data"),
                                 QStringLiteral("x.txt"), QStringLiteral("text/plain")),
              QStringLiteral("/tmp/x.txt"));
    prompts().messageBox(QStringLiteral("Done"));

    // There is one request per prompt, the message box included, and the first request keeps its
    // captions in action, cancel, alternate order.
    ASSERT_EQ(scripted.requests().size(), 3);
    EXPECT_EQ(scripted.requests()[0].buttons,
              (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")}));
    EXPECT_EQ(scripted.requests()[1].name, QStringLiteral("x.txt"));
    EXPECT_EQ(scripted.requests()[1].message, QStringLiteral("Save Your File"));
    EXPECT_EQ(scripted.requests()[1].folder, QStringLiteral("/data"));
    EXPECT_EQ(scripted.messages().last(), QStringLiteral("Done"));
}

TEST(ScriptedPrompts, CancelledPickersGiveTheirNeutralAnswer)
{
    auto &scripted = ScriptedPrompts::installed();
    // A cancelled file dialog yields an empty path, and a cancelled colour picker yields the
    // colour passed in, here red.
    scripted.cancelFileDialog().cancelColor();
    EXPECT_TRUE(prompts().openFile(QString(), QString(), QString(), QStringLiteral("text/plain")).isEmpty());
    EXPECT_EQ(prompts().selectColor(QStringLiteral("Select A Color"), Qt::red), QColor(Qt::red));
}

TEST(ScriptedPrompts, AnUnexpectedPromptFailsWithItsText)
{
    // Nothing is queued, so the message box itself is the failure, and its text appears in the
    // report.
    EXPECT_NONFATAL_FAILURE(prompts().messageBox(QStringLiteral("Nobody expected this")), "Nobody expected this");
}

TEST(ScriptedPrompts, APromptOfTheWrongKindFails)
{
    auto &scripted = ScriptedPrompts::installed();
    scripted.acceptMessageBox();
    EXPECT_NONFATAL_FAILURE(prompts().openFile(QStringLiteral("Open"), QString(), QString(), QString()), "Unexpected open dialog");
    // The message-box answer is still waiting, which fails the test too.
    EXPECT_NONFATAL_FAILURE(scripted.checkAllAnswersUsed(), "never asked for");
    // The check that reported the leftover answer also discards it, so nothing is pending
    // afterwards.
    EXPECT_EQ(scripted.pendingAnswers(), 0);
}

TEST(ScriptedPrompts, AnAnswerNeverAskedForFails)
{
    auto &scripted = ScriptedPrompts::installed();
    scripted.acceptMessageBox();
    EXPECT_NONFATAL_FAILURE(scripted.checkAllAnswersUsed(), "never asked for");
}
