#pragma once

#include "ImporterTestSupport.h"

#include "core/GlobalState.h"
#include "importer/Header.h"
#include "importer/ImportWindow.h"
#include "shell/Main.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"
#include "widgets/ListBox.h"
#include "widgets/Menu.h"
#include "widgets/MenuItem.h"
#include "widgets/TextField.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace brevicor::test {

// The importer as the user meets it: a program folder with its "Import"
// folder beside the program, the window shown and in front, and every
// control found by its object name.
class ImporterFixture
{
protected:
    void setUpImporter()
    {
        if (!folder)
            folder = std::make_unique<TempAppFolder>();
        importFolder = QDir(folder->appDir()).filePath(QStringLiteral("Import"));
        QDir().mkpath(importFolder);
    }

    void tearDownImporter()
    {
        delete Header::existing();
        delete ImportWindow::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedPrompts &scripted() { return ScriptedPrompts::installed(); }
    // The texts of the plain message boxes shown so far.
    QStringList messageBoxes() { return scripted().messageBoxes(); }

    // Puts an export file into the import folder: the marker line, then the
    // lines given.
    QString plant(const QString &fileName, const QStringList &lines)
    {
        const QString path = QDir(importFolder).filePath(fileName);
        writeRaw(path, exportText(lines).toUtf8());
        return path;
    }
    QString plantFixture(const QString &fileName)
    {
        const QString path = QDir(importFolder).filePath(fileName);
        QFile::copy(fixture(QStringLiteral("importer/") + fileName), path);
        return path;
    }

    // The Import command, and the window in front.
    ImportWindow *openImporter()
    {
        ImportWindow::showWindow();
        window = ImportWindow::existing();
        if (window) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }

    template <class Control> Control *find(const QString &name) const
    {
        auto *found = window->findChild<Control *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    ListBox *list(const QString &name) const { return find<ListBox>(name); }
    TextField *field(const QString &name) const { return find<TextField>(name); }
    QPushButton *button(const QString &name) const { return find<QPushButton>(name); }
    QTabWidget *tabs() const { return find<QTabWidget>(QStringLiteral("TabPanel1")); }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    void clickButton(const QString &name) { click(button(name)); }
    // A check box or radio button takes clicks on its mark and caption only.
    static void clickMark(QWidget *option)
    {
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
    }

    // A click on a row of a list, as the user makes it.
    static void clickRow(ListBox *list, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        const int column = list->columnCount() > 1 ? 1 : 0;
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->cellRect(row, column).center());
    }
    // Chooses an export on the File Import tab.
    void chooseExport(int row) { clickRow(list(QStringLiteral("ExportList")), row); }

    void clickTab(int tab)
    {
        QTabBar *bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    }

    // The text typed into a field, key by key, after it took the focus.
    static void type(TextField *target, const QString &text)
    {
        target->setFocus();
        QTest::keyClicks(target, text);
    }
    static void setText(TextField *target, const QString &text) { target->setText(text); }

    // Every row of a list, its cells joined by "|" (columns 0..count-1).
    static QStringList rows(const ListBox *list, int count)
    {
        QStringList out;
        for (int row = 0; row < list->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < count; ++column)
                cells.append(list->cell(row, column));
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }
    static QStringList names(const ListBox *list)
    {
        QStringList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.append(list->cell(row, 1));
        return out;
    }

    // Where the tests save and open list files.
    QString listPath(const QString &name) const { return folder->path(name); }

    std::unique_ptr<TempAppFolder> folder;
    QString importFolder;
    ImportWindow *window = nullptr;
};

// The importer beside a fresh main window, which gives the dialogs their
// folders.
class ImportWindowTest : public testing::Test, public ImporterFixture
{
protected:
    void SetUp() override
    {
        Menu::resetForTesting();
        setUpImporter();
        main = Main::instance();
    }
    void TearDown() override
    {
        tearDownImporter();
        Main::destroyInstance();
        Menu::resetForTesting();
    }

    QString controlPanelFolder(const QString &kind) const
    {
        return QDir(folder->dataDir()).filePath(QStringLiteral("Control Panel/") + kind);
    }

    // The kinds of the prompts asked since the first `from` requests.
    QList<Prompts::Kind> kindsAskedSince(qsizetype from)
    {
        QList<Prompts::Kind> kinds;
        for (const Prompts::Request &request : scripted().requests().mid(from))
            kinds.append(request.kind);
        return kinds;
    }

    // The importer open on Ajax.bvf (and Brute.bvf), Ajax chosen.
    void openOnAjax()
    {
        plantFixture(QStringLiteral("Ajax.bvf"));
        plantFixture(QStringLiteral("Brute.bvf"));
        openImporter();
        chooseExport(0);
    }
    // The same with a tab in front.
    void openOnAjaxAt(int tab)
    {
        openOnAjax();
        clickTab(tab);
        ASSERT_EQ(tabs()->currentIndex(), tab);
    }

    Main *main = nullptr;
};

} // namespace brevicor::test
