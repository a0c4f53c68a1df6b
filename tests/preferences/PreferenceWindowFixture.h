/*
 * Test fixture for the Preferences window, built on MainWindowTest. SetUp writes the default
 * preferences. TearDown deletes any window still open and flushes deferred deletes before the base
 * fixture tears down. Its helpers open the window and wait until it is active, click widgets and
 * pages, read the preferences file back as bytes or as fields, and save a data folder through the
 * window. setUnusualPreferences moves every global preference off its default and saves them, so a
 * test can tell saved values from defaults.
 */
#pragma once

#include "core/GlobalState.h"
#include "core/PreferencesFile.h"
#include "preferences/PreferenceWindow.h"
#include "preferences/PreferenceWindowControls.h"
#include "shell/Main.h"
#include "shell/MainWindowFixture.h"
#include "support/FileBytes.h"
#include "widgets/ListBox.h"
#include "widgets/Menu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A program folder with the default preferences written, no main window
// unless the case starts one, and no Preferences window left over.
class PreferenceWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        brevicor::PreferencesFile().DefaultPreferences();
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing in C++, so this also holds when no window was
        // opened.
        delete brevicor::PreferenceWindow::existing();
        flushDeletes();
        MainWindowTest::TearDown();
    }

    // Objects passed to deleteLater are destroyed only when their DeferredDelete events are
    // handled. With a null receiver, every pending one is handled, so existing() afterwards shows
    // whether a window is really gone.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The Preferences command: the window shown and in front.
    brevicor::PreferenceWindow *openWindow()
    {
        brevicor::PreferenceWindow::showWindow();
        // showWindow may leave no window, so this returns null in that case and each caller
        // asserts on it.
        brevicor::PreferenceWindow *window = brevicor::PreferenceWindow::existing();
        if (window) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    static void showPage(brevicor::PreferenceWindow *window, int page)
    {
        // A page is chosen as a user would choose it, by clicking the centre of row `page` in the
        // list.
        QTest::mouseClick(window->ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          window->ListBox1->cellRect(page, 0).center());
    }

    // Chooses `chosen` as the data folder in the Preferences window and saves.
    void saveDataFolder(const QString &chosen)
    {
        brevicor::PreferenceWindow *w = openWindow();
        ASSERT_TRUE(w);
        // The path is queued before PushButton1 opens the folder chooser. PushButton2 then saves
        // and closes the window.
        scripted().choosePath(chosen);
        click(w->PushButton1);
        click(w->PushButton2);
        flushDeletes();
        ASSERT_FALSE(brevicor::PreferenceWindow::existing());
    }

    QString prefsPath() const { return brevicor::PreferencesFile().path(); }

    QByteArray prefsBytes() const { return brevicor::test::contents(prefsPath()); }

    // Line 2 of the preferences file split into its forty fields.
    QStringList prefsFields() const
    {
        // section drops the first line. The rest is split on "||", and tests index the result by
        // field number.
        return QString::fromUtf8(prefsBytes()).section(QLatin1Char('\n'), 1).split(QStringLiteral("||"));
    }

    // Every preference away from its default, the data folder a second one.
    void setUnusualPreferences()
    {
        brevicor::GlobalState &g = brevicor::globalModule();
        otherData = folder->path(QStringLiteral("Other Data"));
        QDir().mkpath(otherData);
        g.prefDisplayMenuGraphics = false;
        g.prefOpenToLastLocation = false;
        g.prefWarnIfChangesMade = false;
        g.prefPathToDataFiles = otherData;
        g.prefDoubleClickSpeed = 7;
        g.prefShowOnlyActionPhases = false;
        g.prefAutomaticPost12 = false;
        g.prefAutomaticRecovery = false;
        g.prefCalculateBleedingDamage = false;
        g.prefAutomaticKnockout = false;
        g.prefShowPost12Message = false;
        // Each state gets its own colour, scaled by its index, so no two states match each other
        // or the defaults.
        for (int i = 0; i < brevicor::DisplayStateCount; ++i) {
            g.prefColors[i] = QColor(10 * i, 20, 30);
            g.prefTextColor[i] = QColor(200, 5 * i, 1);
        }
        g.prefKnockoutSettings = {QStringLiteral("5"), QStringLiteral("-6"), QStringLiteral("-7"),
                                  QStringLiteral("-8")};
        g.prefHitLocationDefault = true;
        g.prefOverwriteDefault = false;
        ASSERT_TRUE(brevicor::PreferencesFile().SavePreferences(brevicor::PreferencesFile::WelcomePage));
    }

    QString otherData;
};
