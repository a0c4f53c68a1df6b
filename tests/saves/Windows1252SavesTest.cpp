// A note, a list and a combat record read as Windows-1252, edited, saved
// through the program's own save and opened again by its own reader: each
// comes back as the text saved. Windows-1252 is kept where its bytes read
// back the same, and UTF-8 is written where they would read as other text.

#include "SaveFixture.h"

#include "core/FileKindTable.h"
#include "core/Windows1252.h"
#include "generators/GameManagerPage.h"
#include "panels/PTControlPanel.h"
#include "panels/PTListFile.h"
#include "panels/PanelList.h"
#include "phase/TrackerRow.h"
#include "phasepage/PhaseTrackerPage.h"
#include "support/FileBytes.h"
#include "support/Windows1252Texts.h"
#include "widgets/ListBox.h"
#include "widgets/SelectAllField.h"

#include <QDir>

using namespace brevicor;
using test::SaveFixture;
using test::Windows1252Text;

namespace {

QByteArray oneByte(const QString &text)
{
    return *Windows1252::encode(text);
}

// The bytes a save is expected to write: the file's own encoding where the
// reader takes those bytes back as the same text, else UTF-8.
QByteArray expectedBytes(const QString &text, bool readsAsOther)
{
    return readsAsOther ? text.toUtf8() : oneByte(text);
}

void clickCell(ListBox *list, int row, int column)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->cellRect(row, column).center());
}

// Backspace at the end of a field, as many times as given.
void eraseAtEnd(QWidget *field, int count)
{
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
}

// Delete at the start of a field, as many times as given.
void eraseAtStart(QWidget *field, int count)
{
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(field, Qt::Key_Delete);
}

class Windows1252Saves : public SaveFixture, public testing::WithParamInterface<Windows1252Text>
{
};

// The note begins with "café ", whose "é" alone keeps the file from being
// UTF-8; the edit erases it and leaves the text of the case as the whole
// note, a byte-order mark's characters at its start.
TEST_P(Windows1252Saves, ANoteReopensAsTheTextSaved)
{
    const Windows1252Text &c = GetParam();
    const QString root = folder->path(QStringLiteral("Notes/Game Manager"));
    ASSERT_TRUE(QDir().mkpath(root));
    const QString note = QDir(root).filePath(QStringLiteral("Villains"));
    test::writeRaw(note, oneByte(QStringLiteral("caf\u00E9 ") + c.text));
    main->Files.SaveFileLocation(FileKindGameManagerRoot) = root;
    showPage(Main::PageGameManager);
    main->LoadGMFiles();
    GameManagerPage *page = main->gameManagerPage();
    ListBox *list = page->controls().GMFileList;
    SelectAllField *display = page->controls().GMDisplay;
    ASSERT_EQ(list->rowCount(), 1);
    clickCell(list, 0, 0);
    ASSERT_EQ(display->text(), QStringLiteral("caf\u00E9 ") + c.text);

    eraseAtStart(display, 5);
    ASSERT_EQ(display->text(), c.text);
    scripted().choosePath(note);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_EQ(test::contents(note), expectedBytes(c.text, c.otherAsWhole));

    // Clicked again, the note is read from the file.
    display->setText(QString());
    clickCell(list, 0, 0);
    EXPECT_EQ(display->text(), c.text);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(QLatin1Char('\n')).toStdString();
}

// The second character's name keeps the list from being UTF-8; the edit
// deletes it, and the list holds the text of the case as its one name.
TEST_P(Windows1252Saves, AListReopensAsTheTextSaved)
{
    const Windows1252Text &c = GetParam();
    const QString path = savesPath(QStringLiteral("Heroes.txt"));
    const QString first = QStringLiteral("true\t") + c.text + QStringLiteral("\t23\t5\t30\t40\t12\t8\t");
    test::writeRaw(path, oneByte(first + QStringLiteral("\ntrue\tJos\u00E9\t20\t5\t50\t50\t10\t8\t\n")));
    scripted().choosePath(path);
    PTControlPanel::OpenPTControl(*window());
    PTControlPanel *panel = PTControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(test::bringToFront(panel));
    clickRow(panel->PTControlList, 1);
    scripted().clickButton(Prompts::Button::Action);
    click(panel->PTControlButton[PTControlPanel::DeleteButton]);
    ASSERT_EQ(scripted().messages().constLast(), QStringLiteral("Do you want to delete 'Jos\u00E9'?"));

    EXPECT_EQ(test::contents(path), expectedBytes(first + QLatin1Char('\n'), c.otherAnywhere));
    const auto opened = PTListFile().open(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->lines, QStringList{first});
}

// The second character's notes keep the record from being UTF-8; the edit
// erases their "é", and the record holds the text of the case as a name.
TEST_P(Windows1252Saves, ACombatRecordReopensAsTheTextSaved)
{
    const Windows1252Text &c = GetParam();
    showPage(Main::PagePhaseTracker);
    PhaseTrackerPage *page = main->phaseTrackerPage();
    ListBox *list = page->controls().PTList;
    QList<TrackerRow> rows{characterRow(c.text), characterRow(QStringLiteral("Ann"))};
    rows[1].setCurrentNotes(QStringLiteral("caf\u00E9"));
    list->removeAllRows();
    for (const TrackerRow &row : rows)
        list->addRow(row.cells());
    globalModule().PT->replaceRows(rows);
    const QString path = savesPath(QStringLiteral("Fight"));
    test::writeRaw(path, oneByte(page->SavePTCombat()));
    main->Files.Changed(FileKindCombatSave) = false;
    scripted().choosePath(path);
    page->LoadPTCombat();
    ASSERT_EQ(list->rowCount(), 2);
    ASSERT_EQ(list->cell(0, 0), c.text);

    clickCell(list, 1, 0);
    SelectAllField *notes = page->controls().PTNotesField;
    ASSERT_EQ(notes->text(), QStringLiteral("caf\u00E9"));
    eraseAtEnd(notes, 1);
    scripted().choosePath(path);
    ASSERT_TRUE(choose("FileSave"));
    const QString record = page->SavePTCombat();
    ASSERT_TRUE(record.contains(QStringLiteral("caf")) && !record.contains(QStringLiteral("caf\u00E9")));
    EXPECT_EQ(test::contents(path), expectedBytes(record, c.otherAnywhere));

    // Loaded again, the combat is the one saved.
    scripted().choosePath(path);
    page->LoadPTCombat();
    EXPECT_EQ(page->SavePTCombat(), record);
    EXPECT_EQ(list->cell(0, 0), c.text);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, Windows1252Saves, testing::ValuesIn(test::windows1252Texts),
                         [](const testing::TestParamInfo<Windows1252Text> &info) { return info.param.name; });

} // namespace
