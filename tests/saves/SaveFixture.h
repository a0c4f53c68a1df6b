#pragma once

#include "core/TextFile.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "preferences/PreferenceWindow.h"
#include "shell/CommandsFixture.h"
#include "support/FileBytes.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace brevicor::test {

// A Phase Tracker list file: a group title and one character.
inline const QByteArray heroesList = "true\tHeroes\tHeader\t\t\t\t\t\t\n"
                                     "true\tAjax\t23\t5\t30\t40\t12\t8\tStrong\n";
// A Dice Roller list file of one preset.
inline const QByteArray attacksList =
    "true\tPunch\t3\t1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8\n";

// The main window started, and the helpers that set each save up.
class SaveFixture : public ::CommandsTest
{
public:
    using CommandsTest::scripted;

    void TearDown() override
    {
        closeSideWindows();
        CommandsTest::TearDown();
    }

    // A folder of the test's own for the saves that ask where to go, so a
    // read-only folder stops nothing else.
    QString savesPath(const QString &name) const
    {
        const QString dir = folder->path(QStringLiteral("saves"));
        QDir().mkpath(dir);
        return QDir(dir).filePath(name);
    }
    QString prefsPath(const QString &name) const { return QDir(globalModule().paths.preferencesDir()).filePath(name); }

    QStringList messageBoxes() { return scripted().messageBoxes(); }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    static void clickRow(ListBox *list, int row)
    {
        const int column = list->columnCount() > 1 ? 1 : 0;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->cellRect(row, column).center());
    }
    // Into a field as the user types, the old text selected first.
    static void typeInto(QWidget *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        QMetaObject::invokeMethod(field, "selectAll");
        QTest::keyClicks(field, text);
    }

    // --- The control panels, each on the list file it rewrites.
    void openPTPanel(const QString &path)
    {
        PTControlPanel::showWindow(*TextFile::readLines(path), path);
        PTControlPanel *panel = PTControlPanel::existing();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test::bringToFront(panel));
        typeInto(panel->PTControlName, QStringLiteral("Dart"));
    }
    void openDicePanel(const QString &path)
    {
        main->openDiceControlFile(*TextFile::readLines(path), path);
        DiceControlPanel *panel = DiceControlPanel::existing();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test::bringToFront(panel));
        typeInto(panel->findChild<QWidget *>(QStringLiteral("DiceControlName")), QStringLiteral("Kick"));
    }

    // --- The importer, Ajax read and one row added to the tab's list.
    void openImporter(int tab, const char *addButton)
    {
        const QString imports = QDir(folder->appDir()).filePath(QStringLiteral("Import"));
        QDir().mkpath(imports);
        QFile::copy(test::fixture(QStringLiteral("importer/Ajax.bvf")), QDir(imports).filePath("Ajax.bvf"));
        ImportWindow::showWindow();
        ImportWindow *window = ImportWindow::existing();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(test::bringToFront(window));
        clickRow(window->ExportList, 0);
        QTabBar *bar = window->findChild<QTabWidget *>(QStringLiteral("TabPanel1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        if (tab == ImportWindow::TabPhaseTracker)
            window->PTEdit[6]->setText(QStringLiteral("Ajax"));
        else
            clickRow(window->DRList, 0);
        // The first Add asks whether to go on without a file.
        scripted().clickButton(Prompts::Button::Action);
        click(window->findChild<QPushButton *>(QString::fromLatin1(addButton)));
    }
    static ImportWindow *importer() { return ImportWindow::existing(); }

    // --- The Preferences window: a box changed, then Save.
    static void savePreferencesWindow()
    {
        PreferenceWindow::showWindow();
        PreferenceWindow *window = PreferenceWindow::existing();
        ASSERT_NE(window, nullptr);
        click(window->WarnIfChangesMadeCheck);
        click(window->PushButton2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- The main window moved; the move event rewrites the positions file.
    void moveMainWindow()
    {
        main->move(main->pos() + QPoint(7, 5));
        QCoreApplication::processEvents();
    }

    // --- The five pages, each with work to save.
    void pageWithWork(int page, const std::function<void()> &work)
    {
        showPage(page);
        work();
        main->Files.Changed(page) = true;
    }
};

} // namespace brevicor::test
