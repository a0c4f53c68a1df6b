#include "widgets/QtPrompts.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace brevicor;

TEST(QtPrompts, TheSaveDialogShowsItsPromptOnALineAboveTheFileName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<QFileDialog> dialog(
        QtPrompts::createSaveDialog(nullptr, QStringLiteral("Save File"), QStringLiteral("Save Your File"),
                                    folder.path(), QStringLiteral("Dice Rolls"), QStringLiteral("text/plain")));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QString shots = qEnvironmentVariable("BREVICOR_SHOT_DIR");
    if (!shots.isEmpty())
        dialog->grab().save(QDir(shots).filePath(QStringLiteral("save-dialog.png")));

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save File"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(QDir(dialog->directory()), QDir(folder.path()));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *prompt = dialog->findChild<QLabel *>(QStringLiteral("promptLabel"));
    ASSERT_TRUE(name && prompt);
    EXPECT_EQ(name->text(), QStringLiteral("Dice Rolls"));
    EXPECT_EQ(prompt->text(), QStringLiteral("Save Your File"));
    EXPECT_TRUE(prompt->isVisible());
    const QRect promptPlace(prompt->mapTo(dialog.get(), QPoint(0, 0)), prompt->size());
    const QRect namePlace(name->mapTo(dialog.get(), QPoint(0, 0)), name->size());
    EXPECT_LE(promptPlace.bottom(), namePlace.top());
    EXPECT_EQ(promptPlace.left(), namePlace.left());
    EXPECT_GE(prompt->width(), prompt->fontMetrics().horizontalAdvance(prompt->text()));
}

TEST(QtPrompts, ASaveDialogWithoutAPromptHasNoPromptLine)
{
    std::unique_ptr<QFileDialog> dialog(QtPrompts::createSaveDialog(nullptr, QStringLiteral("Save File"), QString(),
                                                                    QDir::tempPath(), QStringLiteral("x"),
                                                                    QStringLiteral("text/plain")));
    EXPECT_FALSE(dialog->findChild<QLabel *>(QStringLiteral("promptLabel")));
}
