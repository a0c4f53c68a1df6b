#pragma once

// The two Phase Tracker dialogs driven on their own: an engine set up as
// start-up sets it (with the scripted host of the engine tests standing in
// for the page), a bare window for the sheets to open on, and the engine's
// own requests turned into open dialogs.

#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "phasepage/PTCharacterAction.h"
#include "phasepage/PTReminder.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace brevicor::test {

class DialogTest : public PhaseTest
{
protected:
    void SetUp() override
    {
        PhaseTest::SetUp();
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("Main"));
        window->resize(640, 420);
        window->show();
        globalModule().ticks.setManual(6000);
    }

    void TearDown() override
    {
        // The dialogs belong to the window and go with it.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The engine's Character Actions request for that row, opened.
    PTCharacterAction *openCharacterActions(int row)
    {
        pt().CharacterActions(pt().Rows.at(row).name(), row);
        EXPECT_FALSE(host.characterActions.isEmpty());
        return PTCharacterAction::openFor(host.characterActions.last(), window.get());
    }

    // The engine's Timed Reminder request for that row, opened.
    PTReminder *openReminder(int row)
    {
        pt().TimedNotes(pt().Rows.at(row).name(), row);
        EXPECT_FALSE(host.reminderWindows.isEmpty());
        return PTReminder::openFor(host.reminderWindows.last(), window.get());
    }

    template <class Control> static Control *find(QWidget *dialog, const char *name)
    {
        auto *found = dialog->findChild<Control *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void click(QWidget *control, QPoint at = {})
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
    }

    // The picture of a dialog; with BREVICOR_GRAB_DIR set it is also left
    // there under that name.
    static QImage grab(QWidget *dialog, const QString &name)
    {
        const QImage image = dialog->grab().toImage();
        const QString folder = qEnvironmentVariable("BREVICOR_GRAB_DIR");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
        return image;
    }

    std::unique_ptr<QWidget> window;
};

} // namespace brevicor::test
