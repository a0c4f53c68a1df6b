#include "PhaseTrackerPageFixture.h"

#include "phasepage/CombatRecord.h"
#include "support/RealFileDialog.h"
#include "widgets/QtPrompts.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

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
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(CombatRecordPage, SaveThenLoadBringsBackTheSameCombat)
{
    loadFour();
    main->Files.Changed[FileKindCombatSave] = true;
    const QString path = savedPath(QStringLiteral("Fight"));
    scripted().choosePath(path);
    ASSERT_TRUE(choose("FileSave"));
    const QByteArray saved = contents(path);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved, main->SavePTCombat().toUtf8());
    EXPECT_FALSE(main->Files.Changed[FileKindCombatSave]);

    pt().replaceRows({});
    pt().WhoGoes();
    ASSERT_EQ(characters()->rowCount(), 0);
    // Emptying the tracker changed the combat: the load offers it first.
    EXPECT_TRUE(main->Files.Changed[FileKindCombatSave]);

    scripted().clickButton(Prompts::Button::Alternate).choosePath(path);
    ASSERT_TRUE(choose("FileOpenCombat"));
    ASSERT_EQ(scripted().requests().size(), 3);
    EXPECT_EQ(scripted().requests().at(1).message,
              QStringLiteral("Do you want to save your Phase Tracker Combat Record?"));
    EXPECT_EQ(scripted().requests().at(2).title, QStringLiteral("Select A Combat Record File"));
    EXPECT_EQ(scripted().requests().at(2).folder, main->Files.SaveFileLocation[FileKindCombatLoad]);
    EXPECT_EQ(scripted().requests().at(2).name, QStringLiteral("Combat Record"));
    EXPECT_FALSE(main->Files.Changed[FileKindCombatSave]);
    EXPECT_EQ(characters()->rowCount(), 4);
    EXPECT_EQ(characters()->cell(3, 0), QStringLiteral("Dart"));
    EXPECT_EQ(main->SavePTCombat().toUtf8(), saved);
    EXPECT_EQ(main->Files.SaveFileName[FileKindCombatLoad], QStringLiteral("Fight"));

    // The next load proposes the record last loaded.
    scripted().cancelFileDialog();
    ASSERT_TRUE(choose("FileOpenCombat"));
    EXPECT_EQ(scripted().requests().last().name, QStringLiteral("Fight"));
}

TEST_F(CombatRecordPage, TheRealLoadDialogListsASavedCombatAndProposesTheRecordName)
{
    loadFour();
    main->Files.Changed[FileKindCombatSave] = true;
    // Saved under the name the save proposes, which has no extension.
    const QString folder = main->Files.SaveFileLocation[FileKindCombatSave];
    ASSERT_EQ(QDir(folder), QDir(main->Files.SaveFileLocation[FileKindCombatLoad]));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString saved = QDir(folder).filePath(main->Files.SaveFileName[FileKindCombatSave]);
    ASSERT_EQ(QFileInfo(saved).fileName(), QStringLiteral("Combat Sequence"));
    scripted().choosePath(saved);
    ASSERT_TRUE(choose("FileSave"));
    const QString record = main->SavePTCombat();
    pt().replaceRows({});
    pt().WhoGoes();
    // Nothing left to offer for saving: the real dialog comes at once.
    main->Files.Changed[FileKindCombatSave] = false;

    globalModule().prompts = std::make_unique<QtPrompts>();
    for (const QString &proposed : {QStringLiteral("Combat Record"), QStringLiteral("Combat Sequence")}) {
        SCOPED_TRACE(proposed.toStdString());
        QStringList listed;
        QString shownName, title;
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
    EXPECT_EQ(main->Files.SaveFileName[FileKindCombatLoad], QStringLiteral("Combat Record"));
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
    characters()->setSelectedRow(0);
    SelectAllField *notes = controls().PTNotesField;
    notes->setFocus();
    notes->setText(QString());
    QTest::keyClicks(notes, QStringLiteral("a#"));
    QTest::keyClick(notes, Qt::Key_NumberSign, Qt::ShiftModifier, 0);
    QTest::keyClicks(notes, QStringLiteral("#b"));
    EXPECT_FALSE(notes->text().contains(QStringLiteral("##")));
    QGuiApplication::clipboard()->setText(QStringLiteral("x##y"));
    notes->paste();
    EXPECT_TRUE(notes->text().contains(QStringLiteral("x#y"))) << notes->text().toStdString();
    EXPECT_FALSE(notes->text().contains(QStringLiteral("##"))) << notes->text().toStdString();
}

} // namespace
