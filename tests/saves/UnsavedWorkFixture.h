#pragma once

// What the tests of unsaved work share: the main window with a test's own
// saves folder, the helpers that put work into each editor, and the two
// control panels as a table.

#include "SaveFixture.h"

#include "importer/Header.h"
#include "panels/PanelList.h"
#include "phasepage/PhaseTrackerPage.h"
#include "widgets/EditField.h"

#include <functional>
#include <vector>

namespace brevicor::test {

inline const QString Marker = QStringLiteral("Typed-Marker");
inline const QStringList SaveButtons{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")};

class UnsavedWorkTest : public test::SaveFixture
{
public:
    template <class Control = QWidget> static Control *named(QWidget *in, const QString &name)
    {
        return in->findChild<Control *>(name);
    }
    template <class Control = QWidget> Control *onMain(const QString &name) const { return named<Control>(main, name); }
    static PTControlPanel *ptPanel() { return PTControlPanel::existing(); }
    static DiceControlPanel *dicePanel() { return DiceControlPanel::existing(); }
    static QPushButton *button(QWidget *in, const QString &name) { return named<QPushButton>(in, name); }

    // Whether a save question with the one routine's buttons was asked.
    bool saveQuestionAsked()
    {
        for (const Prompts::Request &request : scripted().requests())
            if (request.kind == Prompts::Kind::MessageDialog && request.buttons == SaveButtons)
                return true;
        return false;
    }
    QStringList dialogMessages()
    {
        QStringList messages;
        for (const Prompts::Request &request : scripted().requests())
            if (request.kind == Prompts::Kind::MessageDialog)
                messages << request.message;
        return messages;
    }

    // The tracker: two characters, the first selected, on the page.
    void trackerWithCharacters()
    {
        setCharacters({QStringLiteral("Bob"), QStringLiteral("Cy")}, 0);
        showPage(Main::PagePhaseTracker);
    }
    // The same, saved, so that only what is typed next can make it unsaved.
    void savedTrackerWithCharacters()
    {
        trackerWithCharacters();
        scripted().choosePath(savesPath(QStringLiteral("Combat Before Typing.txt")));
        ASSERT_TRUE(choose("FileSave"));
        ASSERT_FALSE(main->Files.Changed(FileKindCombatSave));
    }
    SelectAllField *trackerNotes() const { return onMain<SelectAllField>(QStringLiteral("PTNotesField")); }
    static QString trackerCell(int row, int cell) { return globalModule().PT->Rows.at(row).cell(cell); }

    // The importer on its Phase Tracker tab with nothing in its lists.
    void openEmptyImporter()
    {
        ImportWindow::showWindow();
        ImportWindow *window = importer();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(test::bringToFront(window));
        QTabBar *bar = named<QTabWidget>(window, QStringLiteral("TabPanel1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(ImportWindow::TabPhaseTracker).center());
    }
    // Make Header on the tracker tab's empty list, the title typed in.
    void addImportHeader(const QString &title)
    {
        scripted().clickButton(Prompts::Button::Action); // going on without a file
        click(button(importer(), QStringLiteral("PTHeaderButton")));
        Header *dialog = Header::existing();
        ASSERT_NE(dialog, nullptr);
        dialog->EditField1->setText(title);
        click(dialog->PushButton1);
    }
    // Whether the import list holds a row of that name (of any name when
    // the name is empty).
    static bool importListHas(const char *listName, const QString &name)
    {
        if (!importer())
            return false;
        const ListBox *list = named<ListBox>(importer(), QString::fromLatin1(listName));
        return name.isEmpty() ? list->rowCount() > 0 : ImportWindow::rowNames(list).contains(name);
    }
    // The row of the Game Manager tree showing that name.
    ListBox *gmTree() const { return onMain<ListBox>(QStringLiteral("GMFileList")); }
    int gmRow(const QString &name) const
    {
        for (int row = 0; row < gmTree()->rowCount(); ++row)
            if (gmTree()->cell(row, 0) == name)
                return row;
        return -1;
    }
    // A click on the welcome note in the tree, which loads it into the memo.
    void clickWelcomeNote() const
    {
        gmTree()->setExpanded(gmRow(QStringLiteral("Game Notes")), true);
        const int welcome = gmRow(QStringLiteral("Welcome.txt"));
        ASSERT_GE(welcome, 0);
        // The name column: the tree's other columns are hidden.
        QTest::mouseClick(gmTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          gmTree()->cellRect(welcome, 0).center());
    }
};

struct PanelCase
{
    const char *name;
    QByteArray list;
    void (test::SaveFixture::*open)(const QString &);
    std::function<ControlPanelWindow *()> panel;
    std::function<PanelList *()> rows;
    std::function<QString()> entryName;
    QString typed;       // what open() typed into the name field
    QString closeButton; // Cancel or Close
    QString arrowDown;
};

inline void PrintTo(const PanelCase &row, std::ostream *out)
{
    *out << row.name;
}

inline const QByteArray twoAttacks =
    attacksList + "true\tKick\t4\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8\n";

inline std::vector<PanelCase> panelCases()
{
    return {
        {"PhaseTrackerPanel", heroesList, &test::SaveFixture::openPTPanel,
         [] { return static_cast<ControlPanelWindow *>(PTControlPanel::existing()); },
         [] { return PTControlPanel::existing()->PTControlList; },
         [] { return PTControlPanel::existing()->PTControlName->text(); }, QStringLiteral("Dart"),
         QStringLiteral("PTControlButton1"), QStringLiteral("PTScroll1")},
        {"DiceRollerPanel", twoAttacks, &test::SaveFixture::openDicePanel,
         [] { return static_cast<ControlPanelWindow *>(DiceControlPanel::existing()); },
         [] { return DiceControlPanel::existing()->DiceControlList; },
         [] { return DiceControlPanel::existing()->DiceControlName->text(); }, QStringLiteral("Kick"),
         QStringLiteral("DiceControlButton1"), QStringLiteral("DiceScrolling1")},
    };
}

} // namespace brevicor::test
