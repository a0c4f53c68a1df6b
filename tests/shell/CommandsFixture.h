#pragma once

#include "MainWindowFixture.h"
#include "dice/DiceRollerPage.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "phasepage/PhaseTrackerPage.h"
#include "widgets/ControlsTestSupport.h"

#include "core/PreferencesFile.h"
#include "core/RandomSource.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "widgets/ListBox.h"
#include "widgets/MenuItem.h"
#include "widgets/SelectAllField.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

// The main window started up, shown and in front, so that the menu refresh
// runs its enabling as it does for the user. The page-state helpers are the
// one place the tests put state into the five pages.
class CommandsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = brevicor::Main::instance();
        ASSERT_FALSE(main->quitRequested());
        main->show();
        ASSERT_TRUE(brevicor::test::bringToFront(main));
        // The shared dictionaries the phase engine needs come with the first tick.
        ASSERT_TRUE(QTest::qWaitFor([this] { return main->RefreshNow; }, 2000));
        globalModule().DieRoll->seed(7);
    }

public:
    brevicor::Main *window() const { return main; }

    static brevicor::GlobalState &globalModule() { return brevicor::globalModule(); }

    // --- Menu items.
    static brevicor::MenuItem *item(const char *name)
    {
        return brevicor::Menu::instance().item(QString::fromLatin1(name));
    }
    static bool enabled(const char *name) { return item(name)->isEnabled(); }
    static QString caption(const char *name) { return item(name)->text(); }
    static bool checked(const char *name) { return item(name)->isChecked(); }

    // What the user sees on opening a menu.
    static void refresh() { brevicor::Menu::instance().refresh(); }
    // Opening the menus and choosing the item; false when it was not offered.
    static bool choose(const char *name)
    {
        refresh();
        brevicor::MenuItem *chosen = item(name);
        if (!chosen->isEnabled())
            return false;
        brevicor::Menu::instance().dispatch(chosen);
        return true;
    }

    void showPage(int page)
    {
        main->setPage(page);
        ASSERT_EQ(main->page(), page);
    }

    // --- Page state.
    void setGMText(const QString &text)
    {
        main->ensurePage(brevicor::Main::PageGameManager);
        main->gameManagerPage()->controls().GMDisplay->setText(text);
    }
    // Rows of the Game Manager browser: name, absolute path, kind, depth.
    void setGMRows(const QList<QStringList> &rows, int selected = -1)
    {
        main->ensurePage(brevicor::Main::PageGameManager);
        main->gameManagerPage()->controls().GMFileList->removeAllRows();
        for (const QStringList &cells : rows)
            main->gameManagerPage()->controls().GMFileList->addRow(cells);
        main->gameManagerPage()->controls().GMFileList->setSelectedRow(selected);
    }
    void setMyList(const QStringList &names)
    {
        main->ensurePage(brevicor::Main::PageNameMaker);
        while (main->nameMakerPage()->controls().NameMakerMyList->rowCount() > 1)
            main->nameMakerPage()->controls().NameMakerMyList->removeRow(1);
        for (const QString &name : names)
            main->nameMakerPage()->controls().NameMakerMyList->addRow(name);
    }
    void setCharacters(const QStringList &names, int selected = -1)
    {
        main->ensurePage(brevicor::Main::PagePhaseTracker);
        QList<brevicor::TrackerRow> rows;
        main->phaseTrackerPage()->controls().PTList->removeAllRows();
        for (const QString &name : names) {
            brevicor::TrackerRow row(QStringList{
                name, QStringLiteral("13:13"), QStringLiteral("3:3"), QStringLiteral("20:20"), QStringLiteral("20:20"),
                QStringLiteral("10:10"), QStringLiteral("4:4"), QString(), brevicor::TrackerRow::NormalState});
            row.setSegmentFlagsForSpd(3);
            rows.append(row);
            main->phaseTrackerPage()->controls().PTList->addRow(row.cells());
        }
        globalModule().PT->replaceRows(rows);
        main->phaseTrackerPage()->controls().PTList->setSelectedRow(selected);
    }
    void selectCharacter(int row) { main->phaseTrackerPage()->controls().PTList->setSelectedRow(row); }
    void setDiceOutput(const QStringList &rows)
    {
        main->ensurePage(brevicor::Main::PageDiceRoller);
        main->diceRollerPage()->controls().DiceRollOutput->removeAllRows();
        for (const QString &row : rows)
            main->diceRollerPage()->controls().DiceRollOutput->addRow(row);
    }
    void setQuickRolls(const QStringList &names, int selected = -1)
    {
        main->ensurePage(brevicor::Main::PageDiceRoller);
        main->diceRollerPage()->controls().QuickRollList->removeAllRows();
        for (const QString &name : names)
            main->diceRollerPage()->controls().QuickRollList->addRow(name);
        main->diceRollerPage()->controls().QuickRollList->setSelectedRow(selected);
    }
    void setDiceCaption(int index, const QString &caption)
    {
        main->ensurePage(brevicor::Main::PageDiceRoller);
        main->diceRollerPage()->controls().DiceStatic[index]->setText(caption);
    }
    // The number field of that index open for editing, holding text.
    void openDiceField(int index, const QString &text)
    {
        main->ensurePage(brevicor::Main::PageDiceRoller);
        main->diceRollerPage()->controls().DiceStatic[index]->hide();
        main->diceRollerPage()->controls().DiceEdit[index]->setText(text);
        main->diceRollerPage()->controls().DiceEdit[index]->show();
    }
    void setIdeaText(const QString &text)
    {
        main->ensurePage(brevicor::Main::PageInspiration);
        main->inspirationPage()->controls().IdeaOutput->setText(text);
    }

    // --- Files.
    static QString prefsFile()
    {
        return QDir(globalModule().paths.preferencesDir()).filePath(brevicor::PreferencesFile::FileName);
    }
    static std::optional<QByteArray> contents(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    QString savedPath(const QString &name) const { return folder->path(name); }

protected:
    brevicor::Main *main = nullptr;
};
