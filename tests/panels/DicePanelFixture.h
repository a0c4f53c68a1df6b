#pragma once

#include "../shell/MainWindowFixture.h"
#include "widgets/ControlsTestSupport.h"

#include "core/GlobalState.h"
#include "panels/DiceControlPanel.h"
#include "panels/PanelList.h"
#include "shell/Main.h"
#include "support/FileBytes.h"
#include "widgets/EditField.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// A Dice Roller control panel opened on a list file of the test's own, the
// main window behind it. Every control is found by its object name, as a
// user finds it by its caption.
class DicePanelTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = brevicor::Main::instance();
        ASSERT_FALSE(main->quitRequested());
        main->show();
        // The lists the panel fills belong to the Dice Roller page.
        main->ensurePage(brevicor::Main::PageDiceRoller);
        brevicor::globalModule().prefWarnIfChangesMade = true;
        file = folder->path(QStringLiteral("Attacks.txt"));
    }

    void TearDown() override
    {
        delete brevicor::DiceControlPanel::existing();
        flushDeletes();
        MainWindowTest::TearDown();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A preset's 17 fields; the columns after the name as given, the rest
    // those of a fresh entry.
    static QByteArray presetLine(const char *name, const char *dice = "3", bool checked = true,
                                 const char *rest = "1\t0\t-1\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8")
    {
        return QByteArray(checked ? "true" : "false") + '\t' + name + '\t' + dice + '\t' + rest;
    }
    static QByteArray headerLine(const char *title, bool checked = true)
    {
        return QByteArray(checked ? "true" : "false") + '\t' + title + "\tHeader" + QByteArray(14, '\t');
    }
    static QByteArray fileOf(const QList<QByteArray> &lines)
    {
        QByteArray bytes;
        for (const QByteArray &line : lines)
            bytes += line + '\n';
        return bytes;
    }

    // A header and three presets, the last one unchecked.
    QList<QByteArray> sampleLines() const
    {
        return {headerLine("Grond"), presetLine("Punch", "8"),
                presetLine("Claws", "2", true, "1\t1\t+1\tfalse\ttrue\ttrue\ttrue\ttrue\tfalse\ttrue\t1\t1\t0\t6"),
                presetLine("Stealth", "0", false, "1\t0\t-1\ttrue\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t1\t13")};
    }

    // Writes the file and opens the panel on it as the main window hands it
    // over.
    void openPanel(const QList<QByteArray> &lines)
    {
        brevicor::test::writeRaw(file, fileOf(lines));
        main->DiceHolder.clear();
        for (const QByteArray &line : lines)
            main->DiceHolder.append(QString::fromUtf8(line));
        main->DiceControlFilePath = file;
        main->showDiceControlPanel();
        panel = brevicor::DiceControlPanel::existing();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(brevicor::test::bringToFront(panel));
    }

    QByteArray fileBytes() const { return brevicor::test::contents(file); }

    template <class T> T *find(const QString &name) const
    {
        T *found = panel->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    brevicor::PanelList *list() const { return find<brevicor::PanelList>(QStringLiteral("DiceControlList")); }
    brevicor::EditField *edit(int index) const
    {
        return find<brevicor::EditField>(QStringLiteral("DiceControlEdit%1").arg(index));
    }
    QCheckBox *check(int index) const { return find<QCheckBox>(QStringLiteral("DiceControlCheck%1").arg(index)); }
    QRadioButton *radio(const char *array, int index) const
    {
        return find<QRadioButton>(QString::fromLatin1(array) + QString::number(index));
    }
    QGroupBox *group(int index) const { return find<QGroupBox>(QStringLiteral("DiceGroup%1").arg(index)); }
    QPushButton *button(int index) const { return find<QPushButton>(QStringLiteral("DiceControlButton%1").arg(index)); }
    brevicor::SelectAllField *nameField() const
    {
        return find<brevicor::SelectAllField>(QStringLiteral("DiceControlName"));
    }
    brevicor::PictureButton *arrow(int index) const
    {
        return find<brevicor::PictureButton>(QStringLiteral("DiceScrolling%1").arg(index));
    }

    bool unsaved() const { return button(brevicor::DiceControlPanel::SaveButton)->isDefault(); }
    bool clean() const
    {
        return button(brevicor::DiceControlPanel::LoadListButton)->isDefault() &&
               !button(brevicor::DiceControlPanel::SaveButton)->isDefault();
    }

    // A click on a cell of the list, as the user makes it.
    void clickRow(int row, int column = 1)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(row, column).center());
    }
    void clickBelowLastRow()
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(40, list()->viewport()->height() - 4));
    }
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // A click on a check box's or radio button's mark.
    static void clickBox(QWidget *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(7, box->height() / 2));
    }
    void pressButton(int index) { click(button(index)); }
    // A click on the window's background, away from every control.
    void clickBackground() { QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(296, 420)); }

    // Types into a field that has the focus, as the user does.
    static void focusAndType(QWidget *field, const QString &text)
    {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, text);
    }
    // Replaces a number field's text by typing, as the user does after the
    // field selected its text on gaining the focus.
    void retype(int index, const QString &text)
    {
        brevicor::EditField *field = edit(index);
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Types a new name: the name field's design text goes on focus.
    void typeName(const QString &name)
    {
        nameField()->setFocus(Qt::MouseFocusReason);
        nameField()->selectAll();
        QTest::keyClicks(nameField(), name);
    }
    void arrowMove(int index)
    {
        QTest::mousePress(arrow(index), Qt::LeftButton, Qt::NoModifier, QPoint(12, 30));
        QTest::mouseRelease(arrow(index), Qt::LeftButton, Qt::NoModifier, QPoint(12, 30));
    }

    QStringList listNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->rowCount(); ++row)
            names.append(list()->cell(row, 1));
        return names;
    }

    brevicor::Main *main = nullptr;
    brevicor::DiceControlPanel *panel = nullptr;
    QString file;
};
