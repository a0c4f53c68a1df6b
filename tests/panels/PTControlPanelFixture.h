#pragma once

#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "phase/PhaseTestSupport.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "widgets/Menu.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The Phase Tracker control panel on a list file of its own, with the
// engine (and its scripted host) as start-up makes it, and no main window.
class PTControlPanelTest : public brevicor::test::PhaseTest
{
protected:
    using Panel = brevicor::PTControlPanel;
    using Button = brevicor::Prompts::Button;

    void SetUp() override
    {
        PhaseTest::SetUp();
        brevicor::Menu::resetForTesting();
        brevicor::GlobalState &g = brevicor::globalModule();
        g.prefWarnIfChangesMade = true;
        g.prefColors[brevicor::DisplayHeader] = QColor(0x33, 0x66, 0x99);
        g.prefTextColor[brevicor::DisplayHeader] = QColor(0xFF, 0xFF, 0x00);
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Heroes"));
    }

    void TearDown() override
    {
        delete Panel::existing();
        flushDeletes();
        brevicor::Menu::resetForTesting();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    brevicor::test::ScriptedPrompts &scripted() { return brevicor::test::ScriptedPrompts::installed(); }

    // The panel shown on the file written with these bytes, in front.
    Panel *open(const QByteArray &bytes)
    {
        brevicor::test::writeRaw(path, bytes);
        const auto lines = brevicor::TextFile::readLines(path);
        EXPECT_TRUE(lines.has_value());
        return show(lines.value_or(QStringList()));
    }

    // The panel on a file that does not exist yet (File > New Control Panel).
    Panel *openNew() { return show({}); }

    Panel *show(const QStringList &lines)
    {
        Panel::showWindow(lines, path);
        panel = Panel::existing();
        EXPECT_TRUE(panel);
        if (panel) {
            panel->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(panel));
        }
        return panel;
    }

    QByteArray file() const { return brevicor::test::contents(path); }

    brevicor::PanelList *list() const { return panel->PTControlList; }
    brevicor::SelectAllField *field(int index) const { return panel->PTControlEdit[index]; }
    brevicor::SelectAllField *name() const { return panel->PTControlName; }
    QPushButton *button(int index) const { return panel->PTControlButton[index]; }

    QStringList names() const
    {
        QStringList out;
        for (int row = 0; row < list()->rowCount(); ++row)
            out.append(list()->cell(row, 1));
        return out;
    }

    void clickRow(int row, int column = 1)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(row, column).center());
    }

    void clickBelowRows()
    {
        const int last = list()->rowCount() - 1;
        const int y = last >= 0 ? list()->cellRect(last, 1).bottom() + 10 : 10;
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, y));
    }

    // Into a field as the user types: the focus first, the old text
    // selected by the focus (or by hand), then the keys.
    void typeInto(brevicor::SelectAllField *target, const QString &text)
    {
        target->setFocus(Qt::MouseFocusReason);
        target->selectAll();
        QTest::keyClicks(target, text);
    }
    void typeName(const QString &text) { typeInto(name(), text); }

    // Focus to another control: the field being left settles.
    void leaveField() { button(Panel::CancelButton)->setFocus(Qt::TabFocusReason); }

    void press(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }

    // A click on the box of "Make Header".
    void tickMakeHeader()
    {
        QCheckBox *box = panel->PTControlCheck;
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    // An arrow pressed and let go over it.
    void arrow(int index)
    {
        brevicor::PictureButton *a = panel->PTScroll[index];
        QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->rect().center());
    }

    // The one question asked so far was a caution dialog with these texts
    // and buttons (action, cancel, alternate).
    void expectOneQuestion(const QString &message, const QString &explanation, const QStringList &buttons)
    {
        ASSERT_EQ(scripted().requests().size(), 1);
        const brevicor::Prompts::Request asked = scripted().requests().first();
        EXPECT_EQ(asked.kind, brevicor::Prompts::Kind::MessageDialog);
        EXPECT_EQ(asked.icon, brevicor::Prompts::Icon::Caution);
        EXPECT_EQ(asked.message, message);
        EXPECT_EQ(asked.explanation, explanation);
        EXPECT_EQ(asked.buttons, buttons);
    }
    // The question about an unsaved entry before it would be lost.
    void expectSaveQuestion(const QString &message)
    {
        expectOneQuestion(message, QStringLiteral("If you don't save, your changes will be lost."),
                          {QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")});
    }

    QTemporaryDir dir;
    QString path;
    Panel *panel = nullptr;
};

// Three characters and a title, as a file holds them.
inline const QByteArray heroesFile = "true\tHeroes\tHeader\t\t\t\t\t\t\n"
                                     "true\tAjax\t23\t5\t30\t40\t12\t8\tStrong<<<EndOfLine>>>Brave\n"
                                     "false\tBrute\t14\t3\t50\t50\t15\t10\t\n"
                                     "true\tCinder\t18\t4\t25\t35\t10\t6\tFire\n";
