// A control panel beside another writer of its list file: the importer, or a
// writer the panel hears nothing from. Whatever the panel then writes (Save,
// Delete, an arrow move) keeps the entry the other one saved.

#include "core/GlobalState.h"
#include "importer/Header.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "shell/CommandsFixture.h"
#include "shell/MainWindowFixture.h"
#include "support/FileBytes.h"
#include "widgets/ControlsTestSupport.h"
#include "widgets/EditField.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace brevicor;

namespace {

using Button = Prompts::Button;

// What differs between the two panels and their tabs in the importer.
struct PanelKind
{
    const char *folder; // under "Control Panel", as is the sample list
    const char *sample;
    const char *prefix; // of the panel's object names: "PTControl", "DiceControl"
    const char *arrows;
    const char *field;  // a value field of the editor, and the column it fills
    int column;
    const char *unseenLine; // "Zephyr" as another program appends it
    ControlPanelWindow *(*existing)();
    void (*open)(SideWindowHost &);
};

const PanelKind PhaseTracker{"Phase Tracker", "Sample Characters", "PTControl", "PTScroll", "PTControlEdit1", 2,
                             "true\tZephyr\t20\t5\t50\t50\t10\t8\t\n",
                             [] { return static_cast<ControlPanelWindow *>(PTControlPanel::existing()); },
                             &PTControlPanel::OpenPTControl};
const PanelKind DiceRoller{"Dice Roller", "Sample Attacks", "DiceControl", "DiceScrolling", "DiceControlEdit2", 3,
                           "true\tZephyr\tHeader\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n",
                           [] { return static_cast<ControlPanelWindow *>(DiceControlPanel::existing()); },
                           &DiceControlPanel::OpenDiceControl};

enum class Writer {
    ImporterAfterPanel,  // the panel open first, then the importer opens the list and saves
    ImporterBeforePanel, // the importer opens the list, then the panel, then the importer saves
    Unseen,              // another program appends to the file
};
enum class Change { Save, Delete, MoveUp };

struct Case
{
    const PanelKind *kind;
    Writer writer;
    Change change;
};

// The main window and the sample list of a panel's kind, the Phase
// Tracker's unless a case says otherwise.
class ListSavedElsewhereTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = Main::instance();
        main->RefreshMain_Action();
        main->show();
        globalModule().prefWarnIfChangesMade = true;
        path = QDir(folder->dataDir())
                   .filePath(QStringLiteral("Control Panel/%1/%2").arg(QLatin1String(kind->folder),
                                                                        QLatin1String(kind->sample)));
    }

    void TearDown() override
    {
        delete Header::existing();
        delete ImportWindow::existing();
        delete PTControlPanel::existing();
        delete DiceControlPanel::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }

    bool phaseTracker() const { return kind == &PhaseTracker; }

    void openPanel()
    {
        scripted().choosePath(path);
        kind->open(*main);
        panel = kind->existing();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test::bringToFront(panel));
    }

    // Add, Open List, Save, Delete of the importer's tab of the panel's kind.
    QPushButton *importerButton(int index) const
    {
        return phaseTracker() ? static_cast<QPushButton *>(importer->PTButton[index]) : importer->DRButton[index];
    }
    // The importer's tab of the panel's kind, on the panel's file.
    void importerOpensTheList()
    {
        ImportWindow::showWindow();
        importer = ImportWindow::existing();
        ASSERT_NE(importer, nullptr);
        scripted().choosePath(path);
        importerButton(1)->click();
    }
    // "Zephyr" added at the end of the importer's list: a character, or a
    // group title made with Make A Header.
    void importerAddsZephyr()
    {
        if (phaseTracker()) {
            importer->PTEdit[6]->setText(QStringLiteral("Zephyr"));
            importerButton(0)->click();
        } else {
            importer->DRHeaderButton->click();
            Header *dialog = Header::existing();
            ASSERT_NE(dialog, nullptr);
            dialog->EditField1->setText(QStringLiteral("Zephyr"));
            dialog->PushButton1->click();
        }
    }
    // The same, and the list saved over the file.
    void importerAddsZephyrAndSaves()
    {
        importerAddsZephyr();
        ASSERT_FALSE(HasFatalFailure());
        scripted().choosePath(path);
        importerButton(2)->click();
        ASSERT_TRUE(fileNames().endsWith(QStringLiteral("Zephyr")));
    }

    PanelList *list() const { return panel->findChild<PanelList *>(QLatin1String(kind->prefix) + "List"); }
    QPushButton *button(int index) const
    {
        return panel->findChild<QPushButton *>(QLatin1String(kind->prefix) + "Button" + QString::number(index));
    }
    void press(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }
    void clickRow(int row)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(row, 1).center());
    }
    void setValueField(const QString &text)
    {
        const QString name = QLatin1String(kind->field);
        if (auto *field = panel->findChild<SelectAllField *>(name))
            field->setText(text);
        else if (auto *edit = panel->findChild<EditField *>(name))
            edit->setText(text);
        else
            ADD_FAILURE() << "no field " << kind->field;
    }
    QStringList shownNames() const
    {
        QStringList out;
        for (int row = 0; row < list()->rowCount(); ++row)
            out.append(list()->cell(row, 1));
        return out;
    }

    QList<QStringList> fileLines() const
    {
        QList<QStringList> out;
        for (const QByteArray &line : test::contents(path).split('\n'))
            if (!line.isEmpty())
                out.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
        return out;
    }
    QStringList fileNames() const
    {
        QStringList out;
        for (const QStringList &fields : fileLines())
            out.append(fields.value(1));
        return out;
    }

    Main *main = nullptr;
    const PanelKind *kind = &PhaseTracker;
    QString path;
    ControlPanelWindow *panel = nullptr;
    ImportWindow *importer = nullptr;
};

// A table of cases, each naming its panel's kind.
template <class Param>
class CasesOfKind : public ListSavedElsewhereTest, public testing::WithParamInterface<Param>
{
protected:
    void SetUp() override
    {
        kind = this->GetParam().kind;
        ListSavedElsewhereTest::SetUp();
    }
};

using EveryWriterAndChange = CasesOfKind<Case>;

TEST_P(EveryWriterAndChange, ThePanelsRewriteKeepsTheEntrySavedElsewhere)
{
    const Case c = GetParam();
    if (c.writer == Writer::ImporterBeforePanel)
        importerOpensTheList();
    openPanel();
    const QStringList before = shownNames();
    if (c.writer == Writer::ImporterAfterPanel)
        importerOpensTheList();
    if (c.writer == Writer::Unseen) {
        test::writeRaw(path, test::contents(path) + kind->unseenLine);
    } else {
        importerAddsZephyrAndSaves();
        // The panel shows at once what was saved into its file.
        EXPECT_EQ(shownNames(), before + QStringList{QStringLiteral("Zephyr")});
    }
    ASSERT_TRUE(test::bringToFront(panel));

    const int row = 2;
    clickRow(row);
    if (c.change == Change::Delete)
        scripted().clickButton(Button::Action);
    // Only the writer the panel did not hear from is told of.
    if (c.writer == Writer::Unseen)
        scripted().clickButton(Button::Action);
    QStringList expected = before;
    switch (c.change) {
    case Change::Save:
        setValueField(QStringLiteral("7"));
        press(PTControlPanel::SaveButton);
        break;
    case Change::Delete:
        press(PTControlPanel::DeleteButton);
        expected.removeAt(row);
        break;
    case Change::MoveUp: {
        PictureButton *up = panel->findChild<PictureButton *>(QLatin1String(kind->arrows) + "0");
        QTest::mouseClick(up, Qt::LeftButton, Qt::NoModifier, up->rect().center());
        expected.swapItemsAt(row, row - 1);
        break;
    }
    }
    expected.append(QStringLiteral("Zephyr"));

    EXPECT_EQ(fileNames(), expected);
    EXPECT_EQ(shownNames(), expected);
    if (c.change == Change::Save) {
        EXPECT_EQ(fileLines().at(row).value(kind->column), QStringLiteral("7"));
    }
    if (c.writer == Writer::Unseen) {
        const Prompts::Request told = scripted().requests().last();
        EXPECT_EQ(told.message, ListFileGuard::savedElsewhereNotice(path).message);
        EXPECT_EQ(told.icon, Prompts::Icon::Caution);
    }
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
}

// The importer's save comes while the panel holds work of its own: a
// new entry in the editor and an include tick not yet written.
TEST_F(ListSavedElsewhereTest, TheUnsavedEntryAndTicksOfThePanelStayWhenTheImporterSaves)
{
    openPanel();
    const qsizetype rowsRead = list()->rowCount();
    auto *pt = PTControlPanel::existing();
    // A click on Brightwing's box unticks it and loads the row.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(1, 0).center());
    pt->PTControlName->setFocus(Qt::MouseFocusReason);
    pt->PTControlName->selectAll();
    QTest::keyClicks(pt->PTControlName, QStringLiteral("Nova"));
    ASSERT_TRUE(pt->entryUnsaved());

    importerOpensTheList();
    importerAddsZephyrAndSaves();
    EXPECT_TRUE(pt->entryUnsaved());
    EXPECT_EQ(pt->PTControlName->text(), QStringLiteral("Nova"));
    EXPECT_FALSE(list()->cellCheck(1, 0));
    EXPECT_EQ(shownNames().last(), QStringLiteral("Zephyr"));

    ASSERT_TRUE(test::bringToFront(panel));
    press(PTControlPanel::SaveButton);
    const QList<QStringList> lines = fileLines();
    ASSERT_EQ(lines.size(), rowsRead + 2);
    EXPECT_EQ(lines.at(1).mid(0, 2), (QStringList{"false", "Brightwing"}));
    EXPECT_EQ(lines.at(2).mid(0, 2), (QStringList{"true", "Nova"}));
    EXPECT_EQ(lines.last().value(1), QStringLiteral("Zephyr"));
}

// The switch question's Save reads the list again: the row clicked is then
// found by its name.
TEST_F(ListSavedElsewhereTest, ARowClickAfterSavingIntoAListReadAgainLoadsTheRowClicked)
{
    openPanel();
    auto *pt = PTControlPanel::existing();
    const QStringList before = shownNames();
    pt->PTControlName->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(pt->PTControlName, QStringLiteral("Nova"));
    ASSERT_TRUE(pt->entryUnsaved());
    // Above the row to be clicked.
    test::writeRaw(path, kind->unseenLine + test::contents(path));

    scripted().clickButton(Button::Action).clickButton(Button::Action);
    clickRow(3);
    EXPECT_EQ(scripted().messages().mid(1),
              (QStringList{PTControlPanel::SwitchQuestion, ListFileGuard::savedElsewhereNotice(path).message}));
    EXPECT_EQ(fileNames(), (QStringList{"Zephyr"} + before + QStringList{"Nova"}));
    EXPECT_EQ(pt->PTControlName->text(), before.at(3));
    EXPECT_EQ(list()->selectedRow(), 4);
}

// The other way round: the panel saves an entry into the file after the
// importer read it, then the importer saves its list there.
enum class Order { PanelFirst, ImporterFirst };
enum class ImporterSave {
    SameFile,  // Save into the file it opened
    OtherFile, // a save-as: that file gets the importer's list as it stands
    Quit,      // both saves are the quit's: the panel's "Save", then the importer's
};

struct ImporterCase
{
    const PanelKind *kind;
    Order order;
    ImporterSave save;
};

using ImporterAfterThePanel = CasesOfKind<ImporterCase>;

TEST_P(ImporterAfterThePanel, TheImportersSaveKeepsTheEntryThePanelSaved)
{
    const ImporterCase c = GetParam();
    if (c.order == Order::ImporterFirst)
        importerOpensTheList();
    openPanel();
    if (c.order == Order::PanelFirst)
        importerOpensTheList();
    ASSERT_TRUE(test::bringToFront(panel));
    const QStringList sample = shownNames();

    // "Nova", a new entry below the row clicked, with that row's values.
    const int row = 2;
    clickRow(row);
    auto *name = panel->findChild<SelectAllField *>(QLatin1String(kind->prefix) + "Name");
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Nova"));
    if (c.save != ImporterSave::Quit)
        press(PTControlPanel::SaveButton);

    ASSERT_TRUE(test::bringToFront(importer));
    importerAddsZephyr();
    ASSERT_FALSE(HasFatalFailure());
    const QString other = QDir(folder->dataDir()).filePath(QStringLiteral("Other List"));
    const bool sameFile = c.save != ImporterSave::OtherFile;
    if (c.save == ImporterSave::Quit)
        scripted().clickButton(Button::Action).clickButton(Button::Action);
    scripted().choosePath(sameFile ? path : other);
    if (sameFile)
        scripted().clickButton(Button::Action);
    if (c.save == ImporterSave::Quit) {
        ASSERT_TRUE(test::bringToFront(main));
        ASSERT_TRUE(CommandsTest::choose("FileQuit"));
    } else {
        importerButton(2)->click();
    }

    QStringList withNova = sample;
    withNova.insert(row + 1, QStringLiteral("Nova"));
    const QStringList withZephyr = sample + QStringList{QStringLiteral("Zephyr")};
    EXPECT_EQ(fileNames(), sameFile ? withNova + QStringList{QStringLiteral("Zephyr")} : withNova);
    QStringList noticesShown;
    for (const QString &message : scripted().messages())
        if (message == ListFileGuard::savedElsewhereNotice(path).message)
            noticesShown.append(message);
    EXPECT_EQ(noticesShown.size(), sameFile ? 1 : 0);
    EXPECT_EQ(scripted().messageBoxes(), QStringList());
    if (c.save == ImporterSave::OtherFile) {
        const QString before = path;
        path = other;
        EXPECT_EQ(fileNames(), withZephyr);
        path = before;
    }
    if (c.save != ImporterSave::Quit) {
        EXPECT_FALSE(importer->isUnsaved(phaseTracker() ? ImportRules::List::PhaseTracker
                                                        : ImportRules::List::DiceRoller));
        EXPECT_EQ(shownNames(), fileNames()) << "the panel shows its file";
    }
}

std::vector<ImporterCase> everyImporterCase()
{
    std::vector<ImporterCase> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Order order : {Order::PanelFirst, Order::ImporterFirst})
            for (ImporterSave save : {ImporterSave::SameFile, ImporterSave::OtherFile, ImporterSave::Quit})
                cases.push_back({kind, order, save});
    return cases;
}

std::string importerCaseName(const testing::TestParamInfo<ImporterCase> &info)
{
    static const char *const saves[] = {"SameFile", "OtherFile", "Quit"};
    const ImporterCase &c = info.param;
    return std::string(c.kind == &PhaseTracker ? "PhaseTracker" : "DiceRoller") + "_" +
           (c.order == Order::PanelFirst ? "PanelFirst" : "ImporterFirst") + "_" + saves[int(c.save)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, ImporterAfterThePanel, testing::ValuesIn(everyImporterCase()),
                         importerCaseName);

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const PanelKind *kind : {&PhaseTracker, &DiceRoller})
        for (Writer writer : {Writer::ImporterAfterPanel, Writer::ImporterBeforePanel, Writer::Unseen})
            for (Change change : {Change::Save, Change::Delete, Change::MoveUp})
                cases.push_back({kind, writer, change});
    return cases;
}

std::string caseName(const testing::TestParamInfo<Case> &info)
{
    static const char *const writers[] = {"ImporterAfterPanel", "ImporterBeforePanel", "Unseen"};
    static const char *const changes[] = {"Save", "Delete", "MoveUp"};
    const Case &c = info.param;
    return std::string(c.kind == &PhaseTracker ? "PhaseTracker" : "DiceRoller") + "_" +
           writers[int(c.writer)] + "_" + changes[int(c.change)];
}

INSTANTIATE_TEST_SUITE_P(ControlPanels, EveryWriterAndChange, testing::ValuesIn(everyCase()), caseName);

} // namespace
