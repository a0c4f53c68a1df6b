#pragma once

#include "MainWindowFixture.h"
#include "dice/DiceRollerPage.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "phasepage/PhaseTrackerPage.h"
#include "preferences/PreferenceWindow.h"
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

// The names of the tracker's characters, in its order.
inline QStringList trackerNames()
{
    QStringList names;
    for (const brevicor::TrackerRow &row : brevicor::globalModule().PT->Rows)
        names.append(row.name());
    return names;
}

// Closes the side windows a test opened: the control panels, the
// preferences and the importer.
inline void closeSideWindows()
{
    delete brevicor::PTControlPanel::existing();
    delete brevicor::DiceControlPanel::existing();
    delete brevicor::PreferenceWindow::existing();
    delete brevicor::ImportWindow::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window started up, shown and in front, so that the menu refresh
// runs its enabling as it does for the user. The page-state helpers are the
// one place the tests put state into the five pages.
class CommandsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = startUp();
        ASSERT_FALSE(main->quitRequested());
        main->show();
        ASSERT_TRUE(brevicor::test::bringToFront(main));
        // The shared dictionaries the phase engine needs come with the first tick.
        ASSERT_TRUE(QTest::qWaitFor([this] { return main->RefreshNow; }, 2000));
        globalModule().DieRoll->seed(7);
    }

    // The start-up itself: a case that needs files in place first, or the
    // start-up made otherwise, puts them there and then starts.
    virtual brevicor::Main *startUp() { return brevicor::Main::instance(); }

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

    // --- Page state. Each page accessor builds its page first.
    void setGMText(const QString &text) { main->gameManagerPage()->controls().GMDisplay->setText(text); }
    // Rows of the Game Manager browser: name, absolute path, kind, depth.
    void setGMRows(const QList<QStringList> &rows, int selected = -1)
    {
        brevicor::ListBox *list = main->gameManagerPage()->controls().GMFileList;
        list->removeAllRows();
        for (const QStringList &cells : rows)
            list->addRow(cells);
        list->setSelectedRow(selected);
    }
    void setMyList(const QStringList &names)
    {
        brevicor::ListBox *list = main->nameMakerPage()->controls().NameMakerMyList;
        while (list->rowCount() > 1)
            list->removeRow(1);
        for (const QString &name : names)
            list->addRow(name);
    }
    // A character of SPD 3 with every stat at its start.
    static brevicor::TrackerRow characterRow(const QString &name)
    {
        brevicor::TrackerRow row(QStringList{name, QStringLiteral("13:13"), QStringLiteral("3:3"),
                                             QStringLiteral("20:20"), QStringLiteral("20:20"), QStringLiteral("10:10"),
                                             QStringLiteral("4:4"), QString(), brevicor::TrackerRow::NormalState});
        row.setSegmentFlagsForSpd(3);
        return row;
    }
    void setCharacters(const QStringList &names, int selected = -1)
    {
        brevicor::ListBox *list = main->phaseTrackerPage()->controls().PTList;
        QList<brevicor::TrackerRow> rows;
        list->removeAllRows();
        for (const QString &name : names) {
            rows.append(characterRow(name));
            list->addRow(rows.constLast().cells());
        }
        globalModule().PT->replaceRows(rows);
        list->setSelectedRow(selected);
    }
    void selectCharacter(int row) { main->phaseTrackerPage()->controls().PTList->setSelectedRow(row); }
    void setDiceOutput(const QStringList &rows)
    {
        brevicor::ListBox *list = main->diceRollerPage()->controls().DiceRollOutput;
        list->removeAllRows();
        for (const QString &row : rows)
            list->addRow(row);
    }
    void setQuickRolls(const QStringList &names, int selected = -1)
    {
        brevicor::ListBox *list = main->diceRollerPage()->controls().QuickRollList;
        list->removeAllRows();
        for (const QString &name : names)
            list->addRow(name);
        list->setSelectedRow(selected);
    }
    void setDiceCaption(int index, const QString &caption)
    {
        main->diceRollerPage()->controls().DiceStatic[index]->setText(caption);
    }
    // The number field of that index open for editing, holding text.
    void openDiceField(int index, const QString &text)
    {
        brevicor::DiceRollerPageControls &dice = main->diceRollerPage()->controls();
        dice.DiceStatic[index]->hide();
        dice.DiceEdit[index]->setText(text);
        dice.DiceEdit[index]->show();
    }
    void setIdeaText(const QString &text) { main->inspirationPage()->controls().IdeaOutput->setText(text); }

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
