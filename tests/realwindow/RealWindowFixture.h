#pragma once

#include "RealInput.h"
#include "shell/CommandsFixture.h"
#include "widgets/QtPrompts.h"

#include <QGuiApplication>

// The main window on the real X11 platform, started up, shown and active.
class RealWindowTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "the real-window tests run on an X display (QT_QPA_PLATFORM=xcb)";
        CommandsTest::SetUp();
        ASSERT_TRUE(brevicor::test::real::activate(main));
    }

    // Qt's real boxes in place of the scripted answers, and a step of the
    // clock that lists every character and shows no box of its own.
    static void useRealBoxesQuietClock()
    {
        globalModule().prompts = std::make_unique<brevicor::QtPrompts>();
        globalModule().prefShowPost12Message = false;
        globalModule().prefShowOnlyActionPhases = false;
    }

    // The page in front, the window active, and the focus in the field.
    static bool focusIn(QWidget *field)
    {
        if (!brevicor::test::real::activate(field->window()))
            return false;
        field->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 5000);
    }
};
