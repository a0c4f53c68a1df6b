// Every list file the program writes, made as large as the program lets a
// user make it: saved, opened again by the program itself and found the
// same; and one entry past that, where the save refuses, the file keeps
// every byte and the rows stay in the window, still to be saved.

#include "SaveFixture.h"

#include "core/TextFile.h"
#include "importer/ImportList.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/DiceListFile.h"
#include "panels/PTControlPanel.h"
#include "panels/PTListFile.h"
#include "panels/PanelList.h"
#include "support/FileBytes.h"
#include "widgets/ListBox.h"
#include "widgets/SelectAllField.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <type_traits>

using namespace brevicor;
using test::SaveFixture;
using test::writeRaw;

namespace {

using Button = Prompts::Button;

// One kind of list file and the window that makes it.
struct ListKind
{
    const char *name;
    ControlListFile format;
    // The window ready for its first entry, before any file is opened.
    std::function<void(SaveFixture &)> prepare;
    // The line the next entry of that name will be written as.
    std::function<QByteArray(SaveFixture &, const QString &name)> nextLine;
    // Opens the list file as the user does.
    std::function<void(SaveFixture &, const QString &path)> open;
    // One more entry of that name, then the save the window offers; when
    // refused, the message that says so is expected.
    std::function<void(SaveFixture &, const QString &name, const QString &path, bool refused)> addAndSave;
    // The rows the window shows, as the lines they are written as.
    std::function<QStringList()> rows;
    // Whether the window still holds work to save.
    std::function<bool()> unsaved;
    // Answers the window's question before its work would be lost with
    // "Save" (and its save dialog with the path), and expects the refusal.
    std::function<void(SaveFixture &, const QString &path)> answerSaving;
    // The window's close box.
    std::function<void()> closeBox;
    std::function<bool()> stillOpen;
};

void PrintTo(const ListKind &kind, std::ostream *out)
{
    *out << kind.name;
}

ImportWindow *importer()
{
    return ImportWindow::existing();
}

QStringList importRows(ListBox *list, int cells)
{
    QStringList lines;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList line;
        for (int cell = 0; cell < cells; ++cell)
            line.append(list->cell(row, cell));
        lines.append(line.join(QLatin1Char('\t')));
    }
    return lines;
}

void answerPanelSaving(SaveFixture &t, const QString &)
{
    t.scripted().clickButton(Button::Action).acceptMessageBox();
}

void openPanel(SaveFixture &t, const QString &path, bool tracker)
{
    t.scripted().choosePath(path);
    if (tracker)
        PTControlPanel::OpenPTControl(*t.window());
    else
        DiceControlPanel::OpenDiceControl(*t.window());
    QWidget *panel = tracker ? static_cast<QWidget *>(PTControlPanel::existing()) : DiceControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(test::bringToFront(panel));
}

const ListKind ptPanel{
    "PhaseTrackerPanel",
    PTListFile(),
    [](SaveFixture &) {},
    // A new character keeps the editor's starting values.
    [](SaveFixture &, const QString &name) { return ("true\t" + name + "\t20\t5\t50\t50\t10\t8\t").toUtf8(); },
    [](SaveFixture &t, const QString &path) { openPanel(t, path, true); },
    [](SaveFixture &t, const QString &name, const QString &, bool refused) {
        if (refused)
            t.scripted().acceptMessageBox();
        PTControlPanel *panel = PTControlPanel::existing();
        SaveFixture::typeInto(panel->PTControlName, name);
        SaveFixture::click(panel->PTControlButton[PTControlPanel::SaveButton]);
    },
    [] { return PTListFile().linesFor(PTControlPanel::existing()->PTControlList->rows()); },
    [] { return PTControlPanel::existing()->entryUnsaved(); },
    answerPanelSaving,
    [] { PTControlPanel::existing()->reject(); },
    [] { return PTControlPanel::existing() != nullptr; },
};

const ListKind dicePanel{
    "DiceRollerPanel",
    DiceListFile(),
    [](SaveFixture &t) { t.showPage(Main::PageDiceRoller); },
    // A new preset keeps the editor's starting values.
    [](SaveFixture &, const QString &name) {
        return ("true\t" + name + "\t3\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8").toUtf8();
    },
    [](SaveFixture &t, const QString &path) { openPanel(t, path, false); },
    [](SaveFixture &t, const QString &name, const QString &, bool refused) {
        if (refused)
            t.scripted().acceptMessageBox();
        DiceControlPanel *panel = DiceControlPanel::existing();
        SaveFixture::typeInto(panel->DiceControlName, name);
        SaveFixture::click(panel->DiceControlButton[DiceControlPanel::SaveButton]);
    },
    [] { return DiceListFile().linesFor(DiceControlPanel::existing()->DiceControlList->rows()); },
    [] { return DiceControlPanel::existing()->entryUnsaved(); },
    answerPanelSaving,
    [] { DiceControlPanel::existing()->reject(); },
    [] { return DiceControlPanel::existing() != nullptr; },
};

// Open List, answering "Don't Save" for the row the set-up added.
void openImportList(SaveFixture &t, const QString &path, QPushButton *openList, QPushButton *save)
{
    if (save->isEnabled())
        t.scripted().clickButton(Button::Alternate);
    t.scripted().choosePath(path);
    SaveFixture::click(openList);
}

void saveImportList(SaveFixture &t, const QString &path, bool refused, QPushButton *save)
{
    t.scripted().choosePath(path);
    if (refused)
        t.scripted().acceptMessageBox();
    SaveFixture::click(save);
}

void answerImporterSaving(SaveFixture &t, const QString &path)
{
    // Each unsaved list is offered in turn; the first refusal keeps the
    // window.
    t.scripted().clickButton(Button::Action).choosePath(path).acceptMessageBox();
}

const ListKind importPT{
    "ImporterPhaseTracker",
    PTListFile(),
    [](SaveFixture &t) { t.openImporter(ImportWindow::TabPhaseTracker, "PTButton0"); },
    [](SaveFixture &, const QString &name) {
        std::array<QString, 6> stats;
        for (int i = 0; i < 6; ++i)
            stats[i] = importer()->PTEdit[i]->text();
        return ImportList::characterRow(name, stats, importer()->PTEdit[7]->text()).join(QLatin1Char('\t')).toUtf8();
    },
    [](SaveFixture &t, const QString &path) {
        openImportList(t, path, importer()->PTButton[1], importer()->PTButton[2]);
    },
    [](SaveFixture &t, const QString &name, const QString &path, bool refused) {
        importer()->PTEdit[6]->setText(name);
        SaveFixture::click(importer()->PTButton[0]);
        saveImportList(t, path, refused, importer()->PTButton[2]);
    },
    [] { return importRows(importer()->PTList, PTListFile().fieldCount()); },
    [] { return importer()->PTButton[2]->isEnabled(); },
    answerImporterSaving,
    [] { importer()->close(); },
    [] { return importer() != nullptr; },
};

const ListKind importDR{
    "ImporterDiceRoller",
    DiceListFile(),
    [](SaveFixture &t) { t.openImporter(ImportWindow::TabDiceRoller, "DRButton0"); },
    // The next power the list offers; its own name stands.
    [](SaveFixture &, const QString &) {
        return importRows(importer()->DRList, DiceListFile().fieldCount()).first().toUtf8();
    },
    [](SaveFixture &t, const QString &path) {
        openImportList(t, path, importer()->DRButton[1], importer()->DRButton[2]);
    },
    [](SaveFixture &t, const QString &, const QString &path, bool refused) {
        SaveFixture::clickRow(importer()->DRList, 0);
        SaveFixture::click(importer()->DRButton[0]);
        saveImportList(t, path, refused, importer()->DRButton[2]);
    },
    [] { return importRows(importer()->DRExport, DiceListFile().fieldCount()); },
    [] { return importer()->DRButton[2]->isEnabled(); },
    answerImporterSaving,
    [] { importer()->close(); },
    [] { return importer() != nullptr; },
};

// A list of lines rows of the format, of exactly bytes bytes: rows named
// "Hero <n>", their names lengthened by x's.
QByteArray listOf(const ControlListFile &format, int lines, qint64 bytes)
{
    const auto line = [&format](int i) {
        QByteArray fields = "true\tHero " + QByteArray::number(i);
        for (int field = 2; field < format.fieldCount(); ++field)
            fields += "\t7";
        return fields;
    };
    qint64 size = 0;
    for (int i = 0; i < lines; ++i)
        size += line(i).size() + 1;
    const qint64 padding = bytes - size;
    QByteArray out;
    out.reserve(bytes);
    for (int i = 0; i < lines; ++i) {
        const qint64 pad = padding / lines + (i == lines - 1 ? padding % lines : 0);
        QByteArray one = line(i);
        one.insert(one.indexOf('\t', 5), QByteArray(pad, 'x'));
        out += one + '\n';
    }
    return out;
}

class ListsAtTheBound : public SaveFixture, public testing::WithParamInterface<ListKind>
{
};

TEST_P(ListsAtTheBound, TheLargestListSavesAndOpensAgainAndOneMoreEntryIsRefused)
{
    const ListKind &kind = GetParam();
    const TextFile::Bound bound = kind.format.bound();
    const QString path = savesPath(QStringLiteral("Largest List"));
    globalModule().prefWarnIfChangesMade = true;
    kind.prepare(*this);

    // A list one entry short of the bound, whose next entry fills it to the
    // last byte.
    const QByteArray last = kind.nextLine(*this, QStringLiteral("Zed"));
    const QByteArray before = listOf(kind.format, int(bound.lines) - 1, bound.bytes - last.size() - 1);
    writeRaw(path, before);
    kind.open(*this, path);
    kind.addAndSave(*this, QStringLiteral("Zed"), path, false);

    const QByteArray saved = test::contents(path);
    EXPECT_EQ(saved.size(), bound.bytes);
    EXPECT_EQ(saved.count('\n'), bound.lines);
    EXPECT_TRUE(saved == before + last + '\n') << "the entry is not the file's last line";
    EXPECT_FALSE(kind.unsaved());
    const QStringList shown = kind.rows();
    EXPECT_EQ(shown.size(), bound.lines);

    // The program's own open takes it in whole.
    kind.open(*this, path);
    ASSERT_TRUE(kind.stillOpen());
    EXPECT_EQ(kind.rows(), shown);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(QLatin1Char('\n')).toStdString();

    // One entry more would be refused by that open: nothing is written.
    kind.addAndSave(*this, QStringLiteral("Past"), path, true);
    EXPECT_EQ(messageBoxes(), QStringList{TextFile::tooLargeToSaveMessage(path, bound)});
    EXPECT_TRUE(test::contents(path) == saved) << "the file changed";
    EXPECT_EQ(kind.rows().size(), bound.lines + 1);
    EXPECT_EQ(kind.rows().mid(0, int(bound.lines)), shown);
    EXPECT_TRUE(kind.unsaved());

    // Nor does the "Save" of the close box's question close the window as if
    // saved, nor that of the quit end the program.
    kind.answerSaving(*this, path);
    kind.closeBox();
    ASSERT_TRUE(kind.stillOpen());
    kind.answerSaving(*this, path);
    ASSERT_TRUE(test::bringToFront(window()));
    ASSERT_TRUE(choose("FileQuit"));
    EXPECT_FALSE(window()->quitRequested());
    ASSERT_TRUE(kind.stillOpen());
    EXPECT_TRUE(test::contents(path) == saved) << "the file changed";
    EXPECT_EQ(kind.rows().size(), bound.lines + 1);
    EXPECT_TRUE(kind.unsaved());
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListsAtTheBound, testing::Values(ptPanel, dicePanel, importPT, importDR),
                         [](const testing::TestParamInfo<ListKind> &info) { return info.param.name; });

// A list another program wrote in Windows-1252, saved by the program with
// nothing in it the encoding lacks: it stays Windows-1252, byte for byte.
struct KeptEncoding
{
    const char *name;
    QByteArray list;
    // Opens the list and saves it as the user does.
    std::function<void(SaveFixture &, const QString &path)> openAndSave;
    QByteArray saved;
};

void PrintTo(const KeptEncoding &kind, std::ostream *out)
{
    *out << kind.name;
}

const QByteArray heldenList = "true\tJos\xe9\t23\t5\t30\t40\t12\t8\tFa\xe7"
                              "ade<<<EndOfLine>>>\x80 10\n"
                              "true\tR\xe9ka\t18\t4\t25\t35\t10\t6\t\n";
const QByteArray angriffeList =
    "true\tSchl\xe4ge\t3\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8\n"
    "true\tTritt \xbd\t2\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8\n";

// A click on the first row loads it into the editor; the save stores it
// as it was and rewrites the file.
template <class Panel> void savePanelRowUnchanged(SaveFixture &t, const QString &path, bool tracker)
{
    openPanel(t, path, tracker);
    Panel *panel = Panel::existing();
    ASSERT_NE(panel, nullptr);
    if constexpr (std::is_same_v<Panel, PTControlPanel>) {
        SaveFixture::clickRow(panel->PTControlList, 0);
        SaveFixture::click(panel->PTControlButton[PTControlPanel::SaveButton]);
    } else {
        SaveFixture::clickRow(panel->DiceControlList, 0);
        SaveFixture::click(panel->DiceControlButton[DiceControlPanel::SaveButton]);
    }
}

// Open List, the last row deleted, and Save.
void saveImportListShorter(SaveFixture &t, const QString &path, int tab, const char *addButton, ListBox *(*list)(),
                           QPushButton *(*button)(int))
{
    t.openImporter(tab, addButton);
    openImportList(t, path, button(1), button(2));
    SaveFixture::clickRow(list(), 1);
    SaveFixture::click(button(3));
    t.scripted().choosePath(path);
    SaveFixture::click(button(2));
}

const KeptEncoding keptEncodings[] = {
    {"PhaseTrackerPanel", heldenList,
     [](SaveFixture &t, const QString &path) { savePanelRowUnchanged<PTControlPanel>(t, path, true); }, heldenList},
    {"DiceRollerPanel", angriffeList,
     [](SaveFixture &t, const QString &path) {
         t.showPage(Main::PageDiceRoller);
         savePanelRowUnchanged<DiceControlPanel>(t, path, false);
     },
     angriffeList},
    {"ImporterPhaseTracker", heldenList,
     [](SaveFixture &t, const QString &path) {
         saveImportListShorter(
             t, path, ImportWindow::TabPhaseTracker, "PTButton0", [] { return importer()->PTList; },
             [](int i) { return static_cast<QPushButton *>(importer()->PTButton[i]); });
     },
     heldenList.left(heldenList.indexOf('\n') + 1)},
    {"ImporterDiceRoller", angriffeList,
     [](SaveFixture &t, const QString &path) {
         saveImportListShorter(
             t, path, ImportWindow::TabDiceRoller, "DRButton0", [] { return importer()->DRExport; },
             [](int i) { return static_cast<QPushButton *>(importer()->DRButton[i]); });
     },
     angriffeList.left(angriffeList.indexOf('\n') + 1)},
};

class ListsKeepTheirEncoding : public SaveFixture, public testing::WithParamInterface<KeptEncoding>
{
};

TEST_P(ListsKeepTheirEncoding, AWindows1252ListIsSavedBackAsWindows1252)
{
    const KeptEncoding &kind = GetParam();
    const QString path = savesPath(QStringLiteral("Helden"));
    writeRaw(path, kind.list);
    kind.openAndSave(*this, path);
    EXPECT_EQ(test::contents(path), kind.saved);
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lists, ListsKeepTheirEncoding, testing::ValuesIn(keptEncodings),
                         [](const testing::TestParamInfo<KeptEncoding> &info) { return info.param.name; });

} // namespace
