/*
 * Tests the Qt prompts by showing their real dialogs and answering them as a user would. The save
 * dialog is first built directly and inspected for its prompt line. The open, save and folder
 * prompts run through test::RealFileDialog, whose callback reads the shown dialog into locals
 * captured by reference and returns the path to choose, an empty string standing for a cancel.
 * ProgramFiles supplies a temporary folder of named files for those dialogs to list. The last test
 * answers message boxes with Escape or the close box from a polling timer and checks which button
 * each reports.
 */
#include "widgets/QtPrompts.h"
#include "support/RealFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace brevicor;

TEST(QtPrompts, TheSaveDialogShowsItsPromptOnALineAboveTheFileName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The caller owns the returned dialog, so it is held by unique_ptr and deleted when the test
    // ends; folder.path() makes the dialog open in the temporary folder.
    std::unique_ptr<QFileDialog> dialog(
        QtPrompts::createSaveDialog(nullptr, QStringLiteral("Save File"), QStringLiteral("Save Your File"),
                                    folder.path(), QStringLiteral("Dice Rolls"), QStringLiteral("text/plain")));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Setting BREVICOR_SHOT_DIR saves a picture of the dialog there for a person to look at; the
    // checks run either way.
    const QString shots = qEnvironmentVariable("BREVICOR_SHOT_DIR");
    if (!shots.isEmpty())
        dialog->grab().save(QDir(shots).filePath(QStringLiteral("save-dialog.png")));

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save File"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(QDir(dialog->directory()), QDir(folder.path()));
    // These object names are only found on a dialog built from Qt's own widgets, so both must be
    // present before their text and places are compared.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *prompt = dialog->findChild<QLabel *>(QStringLiteral("promptLabel"));
    ASSERT_TRUE(name && prompt);
    EXPECT_EQ(name->text(), QStringLiteral("Dice Rolls"));
    EXPECT_EQ(prompt->text(), QStringLiteral("Save Your File"));
    EXPECT_TRUE(prompt->isVisible());
    // Both places are mapped into the dialog's coordinates because the two widgets may have
    // different parents; the last check means the prompt text is not cut short.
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
    // With an empty prompt no label is made at all, rather than one left hidden.
    EXPECT_FALSE(dialog->findChild<QLabel *>(QStringLiteral("promptLabel")));
}

// --- The dialogs as the prompts show them, answered by the test as a user would.

namespace {

// A folder holding what the program saves and ships, most of it without an
// extension, beside a text file and a picture.
class ProgramFiles
{
public:
    ProgramFiles()
    {
        // The three names without an extension stand for files the program saves, each with the
        // same small tab-separated content.
        for (const char *name : {"Sample Characters", "Combat Sequence", "Phase Tracker Control Panel", "notes.txt"})
            write(QString::fromLatin1(name), "true\tAjax\n");
        write(QStringLiteral("Map.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        QDir(folder.path()).mkdir(QStringLiteral("Older"));
    }
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    // Every name in the folder.
    static QStringList names()
    {
        // These must match what the constructor writes, since the open test requires each of them
        // to be listed.
        return {QStringLiteral("Sample Characters"),
                QStringLiteral("Combat Sequence"),
                QStringLiteral("Phase Tracker Control Panel"),
                QStringLiteral("notes.txt"),
                QStringLiteral("Map.png"),
                QStringLiteral("Older")};
    }

    // Public so tests can pass the folder to the prompts; the folder and its files go when the
    // object is destroyed.
    QTemporaryDir folder;

private:
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

TEST(QtPrompts, TheOpenDialogListsFilesWithoutAnExtensionAndShowsTheSuggestedName)
{
    ProgramFiles files;
    // The three cases take the suggested name as it stands, choose a different file with no
    // extension, and choose one with an extension; each expects exactly the file the callback
    // chose.
    const struct
    {
        const char *suggested;
        const char *chosen; // nullptr: the name the dialog shows is taken as it is
        const char *result;
    } cases[] = {
        {"Phase Tracker Control Panel", nullptr, "Phase Tracker Control Panel"},
        {"Combat Record", "Combat Sequence", "Combat Sequence"},
        {"Dice Roller Control Panel", "notes.txt", "notes.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.suggested);
        QStringList listed;
        QString shownName, title, nameFilter;
        QStringList nameFilters;
        QString directory;
        // The callback runs while the dialog is up, so the locals it fills are read only after
        // openFile returns.
        test::RealFileDialog answer([&](QFileDialog *dialog) {
            listed = test::RealFileDialog::listedNames(dialog, ProgramFiles::names());
            shownName = test::RealFileDialog::nameField(dialog);
            title = dialog->windowTitle();
            nameFilter = dialog->selectedNameFilter();
            nameFilters = dialog->nameFilters();
            directory = dialog->directory().absolutePath();
            return files.path(QString::fromLatin1(c.chosen ? c.chosen : c.suggested));
        });
        const QString chosen =
            QtPrompts().openFile(QStringLiteral("Open Phase Tracker Control Panel File"), files.folder.path(),
                                 QString::fromLatin1(c.suggested), QStringLiteral("text/plain"));
        ASSERT_TRUE(answer.answered());
        EXPECT_EQ(title, QStringLiteral("Open Phase Tracker Control Panel File"));
        EXPECT_EQ(QDir(directory), QDir(files.folder.path()));
        // Every name must appear, including those without an extension, the picture and the
        // subfolder, even though the type asked for is text/plain.
        for (const QString &name : ProgramFiles::names())
            EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " in " << listed.join(", ").toStdString();
        EXPECT_EQ(shownName, QString::fromLatin1(c.suggested));
        // All files is the selected filter while a text filter is still offered.
        EXPECT_EQ(nameFilter, QStringLiteral("All files (*)"));
        EXPECT_TRUE(nameFilters.contains(QStringLiteral("Text files (*.txt *.text)")));
        EXPECT_EQ(chosen, files.path(QString::fromLatin1(c.result)));
    }
}

TEST(QtPrompts, ACancelledOpenDialogChoosesNothing)
{
    ProgramFiles files;
    // An empty answer cancels the dialog, and openFile must then return an empty string.
    test::RealFileDialog answer([](QFileDialog *) { return QString(); });
    EXPECT_TRUE(QtPrompts()
                    .openFile(QStringLiteral("Select A Combat Record File"), files.folder.path(),
                              QStringLiteral("Combat Record"), QStringLiteral("text/plain"))
                    .isEmpty());
    EXPECT_TRUE(answer.answered());
}

TEST(QtPrompts, TheSaveDialogListsTheFilesItMayReplace)
{
    ProgramFiles files;
    QStringList listed;
    QString shownName, prompt;
    test::RealFileDialog answer([&](QFileDialog *dialog) {
        // Only the two extensionless saved files are required in the list, since those are the
        // ones a save may replace.
        listed = test::RealFileDialog::listedNames(
            dialog, {QStringLiteral("Combat Sequence"), QStringLiteral("Sample Characters")});
        shownName = test::RealFileDialog::nameField(dialog);
        prompt = test::RealFileDialog::prompt(dialog);
        return QString();
    });
    // The answer cancels, so the result is not checked; only what the dialog showed matters.
    QtPrompts().saveFile(QStringLiteral("Save File"), QStringLiteral("Save Your File"), files.folder.path(),
                         QStringLiteral("Combat Sequence"), QStringLiteral("text/plain"));
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(listed.contains(QStringLiteral("Combat Sequence"))) << listed.join(", ").toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Sample Characters")));
    EXPECT_EQ(shownName, QStringLiteral("Combat Sequence"));
    EXPECT_EQ(prompt, QStringLiteral("Save Your File"));
}

TEST(QtPrompts, TheFolderDialogShowsItsTitlePromptAndActionButton)
{
    ProgramFiles files;
    QString title, prompt;
    QStringList buttons;
    test::RealFileDialog answer([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        prompt = test::RealFileDialog::prompt(dialog);
        // Button captions are gathered from the dialog's button box, if it has one, to find the
        // custom action caption.
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *button : box->buttons())
                buttons.append(button->text());
        return files.path(QStringLiteral("Older"));
    });
    const QString chosen =
        QtPrompts().selectFolder(QStringLiteral("Select Import Folder"), QStringLiteral("Select an Import folder"),
                                 QStringLiteral("Select"), files.folder.path());
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(title, QStringLiteral("Select Import Folder"));
    EXPECT_EQ(prompt, QStringLiteral("Select an Import folder"));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Select"))) << buttons.join(", ").toStdString();
    EXPECT_EQ(QDir(chosen), QDir(files.path(QStringLiteral("Older"))));
}

// Escape and the close box answer the dialog's way out, never a button that
// destroys something.
TEST(QtPrompts, EscapeAndTheCloseBoxGiveTheWayOut)
{
    using Button = Prompts::Button;
    Prompts::MessageDialog reminder;
    reminder.message = QStringLiteral("Message Reminder For Al");
    reminder.actionCaption = QStringLiteral("Continue With Reminder");
    reminder.alternateCaption = QStringLiteral("Delete Reminder");
    // Setting the way out to the action makes Escape answer Continue With Reminder rather than the
    // alternate Delete Reminder.
    reminder.wayOut = Button::Action;
    Prompts::MessageDialog question;
    question.message = QStringLiteral("Do you want to save your changes?");
    question.actionCaption = QStringLiteral("Save");
    question.cancelCaption = QStringLiteral("Cancel");
    question.alternateCaption = QStringLiteral("Don't Save");
    Prompts::MessageDialog notice;
    notice.message = QStringLiteral("Reminder");
    struct Case
    {
        const Prompts::MessageDialog *dialog;
        Button answer;
    };
    // The question sets no way out but has a cancel caption and is expected to answer Cancel; the
    // notice has only a message and answers with its action.
    const Case cases[] = {{&reminder, Button::Action}, {&question, Button::Cancel}, {&notice, Button::Action}};
    for (const Case &c : cases) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(c.dialog->message.toStdString() + (byKey ? " Escape" : " close box"));
            bool sent = false;
            bool stayedUp = false;
            // messageDialog blocks in the box's own event loop, so a timer polling every 10 ms
            // finds the active modal box and answers it; sent keeps it to one answer per box.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || sent)
                    return;
                sent = true;
                if (byKey)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
                // The key and the close box take the box down themselves; one
                // that stays up fails, and is taken down so as not to hold the
                // test (its fallback answer would be the one expected).
                stayedUp = box->isVisible();
                if (stayedUp)
                    box->done(QDialog::Rejected);
            });
            poll.start(10);
            EXPECT_EQ(QtPrompts().messageDialog(*c.dialog), c.answer);
            EXPECT_TRUE(sent);
            EXPECT_FALSE(stayedUp) << "the box did not close by itself";
        }
    }
}
