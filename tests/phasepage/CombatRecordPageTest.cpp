/*
 * Tests the saving and loading of the phase tracker's combat record through the main window's File
 * menu, with each dialog answered by the scripted prompts, whose replies are queued before
 * choose() runs the menu item. The fixture's write() puts bytes into a file under savedPath(), and
 * contents() reads a file back. The tests check that a record survives a round trip through
 * SavePTCombat, the questions asked before a load, the folder and name every save dialog proposes,
 * and that a file that is not a record is refused. A second fixture checks that the notes field
 * keeps "##" out of typed and pasted text.
 */
#include "PhaseTrackerPageFixture.h"

#include "phasepage/CombatRecord.h"
#include "support/RealFileDialog.h"
#include "widgets/QtPrompts.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <ostream>

using namespace brevicor;
using namespace brevicor::test;

namespace {

class CombatRecordPage : public PhaseTrackerPageTest
{
protected:
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = savedPath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because googletest's ASSERT macros can only be used in
        // functions that return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, which never equals a saved record.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(CombatRecordPage, SaveThenLoadBringsBackTheSameCombat)
{
    loadFour();
    main->Files.Changed(FileKindCombatSave) = true;
    const QString path = savedPath(QStringLiteral("Fight"));
    scripted().choosePath(path);
    ASSERT_TRUE(choose("FileSave"));
    const QByteArray saved = contents(path);
    ASSERT_FALSE(saved.isEmpty());
    // The file holds exactly the UTF-8 text of SavePTCombat.
    EXPECT_EQ(saved, main->SavePTCombat().toUtf8());
    EXPECT_FALSE(main->Files.Changed(FileKindCombatSave));

    pt().replaceRows({});
    pt().WhoGoes();
    ASSERT_EQ(characters()->rowCount(), 0);
    // Emptying the tracker changed the combat: the load offers it first.
    EXPECT_TRUE(main->Files.Changed(FileKindCombatSave));

    // Alternate answers the save question with Don't Save, and the path answers the open dialog.
    scripted().clickButton(Prompts::Button::Alternate).choosePath(path);
    ASSERT_TRUE(choose("FileOpenCombat"));
    // requests() keeps every prompt since the test began: the save dialog above, then the question
    // and the open dialog from this load.
    ASSERT_EQ(scripted().requests().size(), 3);
    EXPECT_EQ(scripted().requests().at(1).message,
              QStringLiteral("Do you want to save your Phase Tracker Combat Record?"));
    EXPECT_EQ(scripted().requests().at(2).title, QStringLiteral("Select A Combat Record File"));
    EXPECT_EQ(scripted().requests().at(2).folder, main->Files.SaveFileLocation(FileKindCombatLoad));
    EXPECT_EQ(scripted().requests().at(2).name, QStringLiteral("Combat Record"));
    EXPECT_FALSE(main->Files.Changed(FileKindCombatSave));
    EXPECT_EQ(characters()->rowCount(), 4);
    EXPECT_EQ(characters()->cell(3, 0), QStringLiteral("Dart"));
    EXPECT_EQ(main->SavePTCombat().toUtf8(), saved);
    // Loading makes the loaded file's name the one the next load proposes, as the cancelled load
    // below shows.
    EXPECT_EQ(main->Files.SaveFileName(FileKindCombatLoad), QStringLiteral("Fight"));

    // The next load proposes the record last loaded.
    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileOpenCombat"));
    EXPECT_EQ(scripted().requests().last().name, QStringLiteral("Fight"));
}

// The folder and name a save dialog proposed.
struct Proposal
{
    QString folder, name;
    bool operator==(const Proposal &) const = default;
    // googletest calls this to print a Proposal as folder|name when an EXPECT_EQ on two Proposals
    // fails.
    friend void PrintTo(const Proposal &p, std::ostream *out)
    {
        *out << (p.folder + QLatin1Char('|') + p.name).toStdString();
    }
};

// File > Save, the quit's question and the question before a load all
// propose the file the combat came from: the one last loaded or saved.
TEST_F(CombatRecordPage, EverySaveOfTheCombatProposesTheFileItCameFrom)
{
    // With this on, the quit below asks whether to save the changed combat.
    globalModule().prefWarnIfChangesMade = true;
    ASSERT_TRUE(QDir().mkpath(savedPath(QStringLiteral("Scratch"))));
    ASSERT_TRUE(QDir().mkpath(savedPath(QStringLiteral("Fights"))));
    loadFour();
    pt().setClock({6, 2});
    pt().WhoGoes();
    // Friday's fight as another session saved it, with CRLF line ends.
    const QByteArray friday = main->SavePTCombat().toUtf8().replace("\n", "\r\n");
    const QString fridayPath = write(QStringLiteral("Fights/Friday Fight"), friday);
    const QString fridayFolder = QFileInfo(fridayPath).absolutePath();

    // The fight saved last is another one.
    load({character(QStringLiteral("Wisp"), 20, 6)});
    const QString scratch = savedPath(QStringLiteral("Scratch/Scratch E"));
    scripted().choosePath(scratch);
    ASSERT_TRUE(choose("FileSave"));

    scripted().choosePath(fridayPath);
    ASSERT_TRUE(choose("FileOpenCombat"));
    ASSERT_EQ(characters()->rowCount(), 4);

    // Reads the last prompt, which must be a save dialog; cleanPath keeps differences in how the
    // folder is written out of the comparison.
    auto proposed = [this] {
        const Prompts::Request &dialog = scripted().requests().last();
        EXPECT_EQ(dialog.kind, Prompts::Kind::SaveFile);
        return Proposal{QDir::cleanPath(dialog.folder), dialog.name};
    };
    const Proposal fromFriday{QDir::cleanPath(fridayFolder), QStringLiteral("Friday Fight")};

    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(proposed(), fromFriday) << "File > Save";

    main->Files.Changed(FileKindCombatSave) = true;
    // Action chooses to save, and the cancelled dialog then stops the quit, so the test can go on.
    scripted().clickButton(Prompts::Button::Action).cancelFileDialog();
    main->QuitBrevicor();
    ASSERT_FALSE(main->quitRequested());
    EXPECT_EQ(proposed(), fromFriday) << "the quit's question";

    scripted().clickButton(Prompts::Button::Action).cancelFileDialog();
    ASSERT_TRUE(choose("FileOpenCombat"));
    EXPECT_EQ(proposed(), fromFriday) << "the question before a load";

    // Saved back where it came from, it is the file it was.
    scripted().choosePath(fridayPath);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(contents(fridayPath), friday);

    // Saved elsewhere, the combat now comes from there.
    const QString sunday = savedPath(QStringLiteral("Scratch/Sunday"));
    scripted().choosePath(sunday);
    ASSERT_TRUE(choose("FileSave"));
    const Proposal fromSunday{QDir::cleanPath(QFileInfo(sunday).absolutePath()), QStringLiteral("Sunday")};
    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(proposed(), fromSunday);

    // A refused file is not where the combat came from.
    scripted().choosePath(write(QStringLiteral("Fights/notes.txt"), "just some notes\n")).acceptMessageBox();
    ASSERT_TRUE(choose("FileOpenCombat"));
    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(proposed(), fromSunday);
}

TEST_F(CombatRecordPage, TheRealLoadDialogListsASavedCombatAndProposesTheRecordName)
{
    loadFour();
    main->Files.Changed(FileKindCombatSave) = true;
    // Saved under the name the save proposes, which has no extension.
    const QString folder = main->Files.SaveFileLocation(FileKindCombatSave);
    // Saving and loading share one folder, so the real load dialog lists the file saved here.
    ASSERT_EQ(QDir(folder), QDir(main->Files.SaveFileLocation(FileKindCombatLoad)));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString saved = QDir(folder).filePath(main->Files.SaveFileName(FileKindCombatSave));
    // The proposed save name has no extension, so the load dialog must list files without one.
    ASSERT_EQ(QFileInfo(saved).fileName(), QStringLiteral("Combat Sequence"));
    scripted().choosePath(saved);
    ASSERT_TRUE(choose("FileSave"));
    const QString record = main->SavePTCombat();
    pt().replaceRows({});
    pt().WhoGoes();
    // Nothing left to offer for saving: the real dialog comes at once.
    main->Files.Changed(FileKindCombatSave) = false;

    // From here the real Qt dialogs are shown in place of the scripted prompts.
    globalModule().prompts = std::make_unique<QtPrompts>();
    // The first load proposes "Combat Record", the initial load name; the second proposes "Combat
    // Sequence", the file the first load brought in.
    for (const QString &proposed : {QStringLiteral("Combat Record"), QStringLiteral("Combat Sequence")}) {
        SCOPED_TRACE(proposed.toStdString());
        QStringList listed;
        QString shownName, title;
        // The callback records what the open dialog lists and shows, then answers with the saved
        // file.
        test::RealFileDialog answer([&](QFileDialog *dialog) {
            listed = test::RealFileDialog::listedNames(dialog, {QStringLiteral("Combat Sequence")});
            shownName = test::RealFileDialog::nameField(dialog);
            title = dialog->windowTitle();
            return saved;
        });
        // The main window in front again, as it is once a dialog has gone.
        ASSERT_TRUE(bringToFront(main));
        ASSERT_TRUE(choose("FileOpenCombat"));
        ASSERT_TRUE(answer.answered());
        EXPECT_EQ(title, QStringLiteral("Select A Combat Record File"));
        EXPECT_TRUE(listed.contains(QStringLiteral("Combat Sequence"))) << listed.join(", ").toStdString();
        EXPECT_EQ(shownName, proposed);
        EXPECT_EQ(main->SavePTCombat(), record);
        EXPECT_EQ(characters()->rowCount(), 4);
    }
}

TEST_F(CombatRecordPage, AFileThatIsNotARecordIsRefusedAndChangesNothing)
{
    loadFour();
    const QString before = main->SavePTCombat();
    // The loaded list is unsaved work: Don't Save, then the file.
    scripted()
        .clickButton(Prompts::Button::Alternate)
        .choosePath(write(QStringLiteral("notes.txt"), "just some notes\n"))
        .acceptMessageBox();
    ASSERT_TRUE(choose("FileOpenCombat"));
    // Three prompts: the save question, the open dialog and the error box; the combat is left as
    // it was.
    ASSERT_EQ(scripted().requests().size(), 3);
    EXPECT_EQ(scripted().requests().at(2).message,
              QStringLiteral("notes.txt does not appear to be a Combat Record formatted file"));
    EXPECT_EQ(main->SavePTCombat(), before);
    EXPECT_EQ(characters()->rowCount(), 4);
}

TEST_F(CombatRecordPage, ACancelledDialogLoadsNothing)
{
    loadFour();
    const QString before = main->SavePTCombat();
    scripted().clickButton(Prompts::Button::Alternate).cancelFileDialog();
    ASSERT_TRUE(choose("FileOpenCombat"));
    EXPECT_EQ(main->SavePTCombat(), before);
    // A cancelled load keeps the load name at its initial "Combat Record".
    EXPECT_EQ(main->Files.SaveFileName(FileKindCombatLoad), QStringLiteral("Combat Record"));
}

} // namespace

namespace {

using namespace brevicor;
using namespace brevicor::test;

class NotesSeparator : public PhaseTrackerPageTest
{
};

TEST_F(NotesSeparator, TheRecordSeparatorCannotBeTypedOrPastedIntoTheNotes)
{
    loadFour();
    // A character must be chosen for the notes field to take text.
    characters()->setSelectedRow(0);
    SelectAllField *notes = controls().PTNotesField;
    notes->setFocus();
    notes->setText(QString());
    QTest::keyClicks(notes, QStringLiteral("a#"));
    // Sends '#' with Shift as well, so the check also covers a '#' typed with Shift held.
    QTest::keyClick(notes, Qt::Key_NumberSign, Qt::ShiftModifier, 0);
    QTest::keyClicks(notes, QStringLiteral("#b"));
    EXPECT_FALSE(notes->text().contains(QStringLiteral("##")));
    QGuiApplication::clipboard()->setText(QStringLiteral("x##y"));
    notes->paste();
    // A pasted "##" is cut to a single '#', and the text around it is kept.
    EXPECT_TRUE(notes->text().contains(QStringLiteral("x#y"))) << notes->text().toStdString();
    EXPECT_FALSE(notes->text().contains(QStringLiteral("##"))) << notes->text().toStdString();
}

} // namespace
