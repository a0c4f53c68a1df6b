// Every save of the program against a folder it may not write to and a full
// disk: the user is told which file, the previous file keeps every byte, the
// work stays marked unsaved, and the window goes on working (a save that
// can be written afterwards succeeds).

#include "ReadOnlyFolder.h"
#include "SaveFixture.h"

#include "core/FileKindTable.h"
#include "core/FileSizeLimit.h"
#include "core/PreferencesFile.h"
#include "core/TextFile.h"
#include "core/WindowPositions.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "preferences/PreferenceWindow.h"
#include "shell/CommandsFixture.h"
#include "support/FileBytes.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <optional>

using namespace brevicor;
using test::attacksList;
using test::contents;
using test::heroesList;
using test::SaveFixture;
using test::writeRaw;

namespace {

// One save of the program, as the user makes it.
struct SaveRow
{
    const char *name;
    // The file the save writes; it holds `previous` before the save.
    std::function<QString(SaveFixture &)> target;
    QByteArray previous;
    // Opens the window or page on the file and makes the work the save keeps.
    std::function<void(SaveFixture &, const QString &target)> setUp;
    // Queues the answers of the dialogs before the write (the save dialog).
    std::function<void(SaveFixture &, const QString &target)> answer;
    // What the user does to save.
    std::function<void(SaveFixture &)> save;
    // The save's unsaved-work flag, where it has one.
    std::function<std::optional<bool>(SaveFixture &)> unsaved;
    // The message of a failed save, naming the file.
    std::function<QString(const QString &target)> message;
    // The save ends the program (the quit sequence); no second save follows.
    bool quits = false;
};

enum class Failure { ReadOnlyFolder, FullDisk };

// Failure messages name the row, not its bytes.
void PrintTo(const SaveRow &row, std::ostream *out)
{
    *out << row.name;
}
void PrintTo(Failure failure, std::ostream *out)
{
    *out << (failure == Failure::ReadOnlyFolder ? "read-only folder" : "full disk");
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

const QByteArray previousText = "The previous file, which no failed save may touch.\n";

// A row for File > Save on one of the five pages.
SaveRow pageRow(const char *name, int page, std::function<void(SaveFixture &)> work)
{
    SaveRow row;
    row.name = name;
    row.target = [](SaveFixture &t) { return t.savesPath(QStringLiteral("Saved Work.txt")); };
    row.previous = previousText;
    row.setUp = [page, work](SaveFixture &t, const QString &) { t.pageWithWork(page, [&] { work(t); }); };
    row.answer = [](SaveFixture &t, const QString &target) { t.scripted().choosePath(target); };
    row.save = [](SaveFixture &t) { ASSERT_TRUE(t.choose("FileSave")); };
    row.unsaved = [page](SaveFixture &t) { return std::optional<bool>(t.window()->Files.Changed(page)); };
    row.message = [](const QString &target) { return FileKindTable::SaveFailedMessage.arg(nativePath(target)); };
    return row;
}

// A row for a list saved from the importer's tab.
SaveRow importerRow(const char *name, int tab, ImportRules::List list, const char *addButton, const char *saveButton)
{
    SaveRow row;
    row.name = name;
    row.target = [](SaveFixture &t) { return t.savesPath(QStringLiteral("Imported.txt")); };
    row.previous = heroesList;
    row.setUp = [tab, addButton](SaveFixture &t, const QString &) { t.openImporter(tab, addButton); };
    row.answer = [](SaveFixture &t, const QString &target) { t.scripted().choosePath(target); };
    row.save = [saveButton](SaveFixture &) {
        SaveFixture::click(SaveFixture::importer()->findChild<QPushButton *>(QString::fromLatin1(saveButton)));
    };
    row.unsaved = [list](SaveFixture &) { return std::optional<bool>(SaveFixture::importer()->isUnsaved(list)); };
    row.message = [](const QString &target) {
        return QStringLiteral("Unable to save the file %1.").arg(fileName(target));
    };
    return row;
}

// A row for a control panel's Save, which rewrites the panel's own file.
SaveRow panelRow(const char *name, const QByteArray &list, void (SaveFixture::*open)(const QString &),
                 std::function<ControlPanelWindow *()> panel, const char *saveButton)
{
    SaveRow row;
    row.name = name;
    row.target = [](SaveFixture &t) { return t.savesPath(QStringLiteral("Panel List.txt")); };
    row.previous = list;
    row.setUp = [open](SaveFixture &t, const QString &target) { (t.*open)(target); };
    row.answer = [](SaveFixture &, const QString &) {};
    row.save = [panel, saveButton](SaveFixture &) {
        SaveFixture::click(panel()->findChild<QPushButton *>(QString::fromLatin1(saveButton)));
    };
    row.unsaved = [panel](SaveFixture &) { return std::optional<bool>(panel()->entryUnsaved()); };
    row.message = [](const QString &target) {
        return QStringLiteral("Unable to save the file %1.").arg(fileName(target));
    };
    return row;
}

std::vector<SaveRow> saveRows()
{
    std::vector<SaveRow> rows;

    SaveRow preferences;
    preferences.name = "PreferencesFromThePreferencesWindow";
    preferences.target = [](SaveFixture &t) { return t.prefsPath(PreferencesFile::FileName); };
    preferences.previous = previousText;
    preferences.setUp = [](SaveFixture &, const QString &) {};
    preferences.answer = [](SaveFixture &, const QString &) {};
    preferences.save = [](SaveFixture &) { SaveFixture::savePreferencesWindow(); };
    preferences.unsaved = [](SaveFixture &) { return std::optional<bool>(); };
    preferences.message = [](const QString &target) {
        return PreferencesFile::NotSavedMessage.arg(nativePath(target));
    };
    rows.push_back(preferences);

    SaveRow atQuit = preferences;
    atQuit.name = "PreferencesAtQuit";
    atQuit.save = [](SaveFixture &t) { ASSERT_TRUE(t.choose("FileQuit")); };
    atQuit.quits = true;
    rows.push_back(atQuit);

    SaveRow positions;
    positions.name = "WindowPositionsWhenTheMainWindowMoves";
    positions.target = [](SaveFixture &t) { return t.prefsPath(WindowPositions::FileName); };
    positions.previous = "1:2\n3:4\n5:6\n";
    positions.setUp = [](SaveFixture &, const QString &) {};
    positions.answer = [](SaveFixture &, const QString &) {};
    positions.save = [](SaveFixture &t) { t.moveMainWindow(); };
    positions.unsaved = [](SaveFixture &) { return std::optional<bool>(); };
    positions.message = [](const QString &target) { return WindowPositions::NotSavedMessage.arg(nativePath(target)); };
    rows.push_back(positions);

    rows.push_back(panelRow(
        "PhaseTrackerListFromItsControlPanel", heroesList, &SaveFixture::openPTPanel,
        [] { return static_cast<ControlPanelWindow *>(PTControlPanel::existing()); }, "PTControlButton2"));
    rows.push_back(panelRow(
        "DiceRollerListFromItsControlPanel", attacksList, &SaveFixture::openDicePanel,
        [] { return static_cast<ControlPanelWindow *>(DiceControlPanel::existing()); }, "DiceControlButton2"));
    rows.push_back(importerRow("PhaseTrackerListFromTheImporter", ImportWindow::TabPhaseTracker,
                               ImportRules::List::PhaseTracker, "PTButton0", "PTButton2"));
    rows.push_back(importerRow("DiceRollerListFromTheImporter", ImportWindow::TabDiceRoller,
                               ImportRules::List::DiceRoller, "DRButton0", "DRButton2"));

    rows.push_back(pageRow("CombatRecord", Main::PagePhaseTracker,
                           [](SaveFixture &t) { t.setCharacters({QStringLiteral("Bob")}); }));
    rows.push_back(pageRow("MyList", Main::PageNameMaker, [](SaveFixture &t) {
        t.setMyList({QStringLiteral("Aldric"), QStringLiteral("Brenna")});
    }));
    rows.push_back(pageRow("DiceRolls", Main::PageDiceRoller, [](SaveFixture &t) {
        t.setDiceOutput({QStringLiteral("Dice Roller Settings"), QStringLiteral("Roll 1: 14")});
    }));
    rows.push_back(pageRow("GameManagerMemo", Main::PageGameManager,
                           [](SaveFixture &t) { t.setGMText(QStringLiteral("Villain: Dr. Mayhem")); }));
    rows.push_back(pageRow("IdeaSheet", Main::PageInspiration,
                           [](SaveFixture &t) { t.setIdeaText(QStringLiteral("A thief steals the moon.")); }));

    // The same routine reached through the questions that offer unsaved
    // work before it would go: the quit sequence, and a new idea.
    const auto askedFirst = [](SaveFixture &t, const QString &target) {
        t.scripted().clickButton(Prompts::Button::Action).choosePath(target);
    };
    SaveRow memoAtQuit = pageRow("GameManagerMemoAtQuit", Main::PageGameManager,
                                 [](SaveFixture &t) { t.setGMText(QStringLiteral("Villain: Dr. Mayhem")); });
    memoAtQuit.answer = askedFirst;
    memoAtQuit.save = [](SaveFixture &t) { ASSERT_TRUE(t.choose("FileQuit")); };
    rows.push_back(memoAtQuit);
    SaveRow ideaFirst = pageRow("IdeaSheetBeforeANewIdea", Main::PageInspiration,
                                [](SaveFixture &t) { t.setIdeaText(QStringLiteral("A thief steals the moon.")); });
    ideaFirst.answer = askedFirst;
    ideaFirst.save = [](SaveFixture &t) { ASSERT_TRUE(t.choose("ControlsRoll")); };
    rows.push_back(ideaFirst);
    return rows;
}

class FailedSaveTest : public SaveFixture, public testing::WithParamInterface<std::tuple<SaveRow, Failure>>
{
};

TEST_P(FailedSaveTest, TellsWhichFileKeepsThePreviousOneAndTheWork)
{
    const SaveRow &row = std::get<0>(GetParam());
    const Failure failure = std::get<1>(GetParam());
    const QString target = row.target(*this);
    const QString dir = QFileInfo(target).absolutePath();
    writeRaw(target, row.previous);
    row.setUp(*this, target);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList filesBefore = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    if (const auto unsaved = row.unsaved(*this)) {
        ASSERT_TRUE(*unsaved) << "the row's set-up made no unsaved work";
    }

    row.answer(*this, target);
    scripted().acceptMessageBox();
    if (failure == Failure::ReadOnlyFolder) {
        test::ReadOnlyFolder readOnly(dir);
        ASSERT_TRUE(readOnly.effective()) << qPrintable(readOnly.how());
        row.save(*this);
    } else {
        test::FileSizeLimit full;
        row.save(*this);
    }

    EXPECT_EQ(messageBoxes(), QStringList{row.message(target)});
    EXPECT_EQ(scripted().pendingAnswers(), 0);
    EXPECT_EQ(contents(target), row.previous);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), filesBefore) << "a temporary file was left";
    if (const auto unsaved = row.unsaved(*this)) {
        EXPECT_TRUE(*unsaved) << "the work is marked saved";
    }

    if (row.quits) {
        EXPECT_TRUE(main->quitRequested());
        return;
    }
    // Still at work: the same save, where it can be written, goes through.
    ASSERT_FALSE(main->quitRequested());
    row.answer(*this, target);
    row.save(*this);
    EXPECT_NE(contents(target), row.previous);
    EXPECT_EQ(messageBoxes().size(), 1) << "the second save failed too";
    if (const auto unsaved = row.unsaved(*this)) {
        EXPECT_FALSE(*unsaved);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySave, FailedSaveTest,
                         testing::Combine(testing::ValuesIn(saveRows()),
                                          testing::Values(Failure::ReadOnlyFolder, Failure::FullDisk)),
                         [](const testing::TestParamInfo<FailedSaveTest::ParamType> &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Failure::ReadOnlyFolder ? "_ReadOnlyFolder"
                                                                                        : "_FullDisk");
                         });

// Closing a control panel whose entry is not saved asks first; a Save there
// that cannot be written keeps the panel open, its entry unsaved, instead
// of taking the change away with it.
struct ClosingRow
{
    const char *name;
    QByteArray list;
    void (SaveFixture::*open)(const QString &);
    std::function<ControlPanelWindow *()> panel;
    const char *closeButton;
};

const ClosingRow closingRows[] = {
    {"PhaseTrackerControlPanel", heroesList, &SaveFixture::openPTPanel,
     [] { return static_cast<ControlPanelWindow *>(PTControlPanel::existing()); }, "PTControlButton1"},
    {"DiceRollerControlPanel", attacksList, &SaveFixture::openDicePanel,
     [] { return static_cast<ControlPanelWindow *>(DiceControlPanel::existing()); }, "DiceControlButton1"},
};

class ClosingPanelTest : public SaveFixture
{
};

TEST_F(ClosingPanelTest, ASaveOnClosingThatCannotBeWrittenKeepsThePanelOpen)
{
    for (const ClosingRow &row : closingRows) {
        SCOPED_TRACE(row.name);
        const QString target = savesPath(QString::fromLatin1(row.name));
        writeRaw(target, row.list);
        (this->*row.open)(target);
        ASSERT_FALSE(HasFatalFailure());
        ControlPanelWindow *panel = row.panel();
        QPushButton *close = panel->findChild<QPushButton *>(QString::fromLatin1(row.closeButton));

        scripted().clickButton(Prompts::Button::Action).acceptMessageBox();
        {
            test::FileSizeLimit full;
            click(close);
        }
        EXPECT_EQ(messageBoxes().constLast(), QStringLiteral("Unable to save the file %1.").arg(row.name));
        EXPECT_EQ(contents(target), row.list);
        ASSERT_EQ(row.panel(), panel) << "the panel closed with its change unsaved";
        EXPECT_TRUE(panel->entryUnsaved());

        // Where the file can be written, the same answer saves and closes.
        scripted().clickButton(Prompts::Button::Action);
        click(close);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(row.panel(), nullptr);
        EXPECT_NE(contents(target), row.list);
    }
}

} // namespace
