#pragma once

// A control panel on a sample list beside the importer and the main window,
// the tables of cases that run it for both panels' kinds.

#include "core/GlobalState.h"
#include "importer/Header.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "shell/CommandsFixture.h"
#include "shell/MainWindowFixture.h"
#include "support/FileBytes.h"
#include "widgets/ControlsTestSupport.h"
#include "widgets/EditField.h"
#include "widgets/PictureButton.h"
#include "widgets/SelectAllField.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace brevicor;

namespace {

using Button = Prompts::Button;

// What differs between the two panels and their tabs in the importer.
struct PanelKind
{
    const char *name;   // in the names of the test cases
    const char *folder; // under "Control Panel", as is the sample list
    const char *sample;
    const char *prefix; // of the panel's object names: "PTControl", "DiceControl"
    const char *arrows;
    const char *field;  // a value field of the editor, and the column it fills
    int column;
    const char *otherField; // another one, filling column 4
    const char *unseenLine; // "Zephyr" as another program appends it
    const char *window;     // as a notice names the panel
    ControlPanelWindow *(*existing)();
    void (*open)(SideWindowHost &);
};

const PanelKind PhaseTracker{"PhaseTracker", "Phase Tracker", "Sample Characters", "PTControl", "PTScroll",
                             "PTControlEdit1", 2, "PTControlEdit3", "true\tZephyr\t20\t5\t50\t50\t10\t8\t\n",
                             "the Phase Tracker control panel",
                             [] { return static_cast<ControlPanelWindow *>(PTControlPanel::existing()); },
                             &PTControlPanel::OpenPTControl};
const PanelKind DiceRoller{"DiceRoller", "Dice Roller", "Sample Attacks", "DiceControl", "DiceScrolling",
                           "DiceControlEdit2", 3, "DiceControlEdit3",
                           "true\tZephyr\tHeader\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n",
                           "the Dice Roller control panel",
                           [] { return static_cast<ControlPanelWindow *>(DiceControlPanel::existing()); },
                           &DiceControlPanel::OpenDiceControl};

// Who opens the list first, of the panel and the importer; or only the
// importer, with another program writing the file.
enum class Order { PanelFirst, ImporterFirst, OtherProgram };

// The main window and the sample list of a panel's kind, the Phase
// Tracker's unless a case says otherwise.
class ListSavedElsewhereTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = Main::instance();
        main->RefreshMain_Action();
        main->show();
        globalModule().prefWarnIfChangesMade = true;
        path = QDir(folder->dataDir())
                   .filePath(QStringLiteral("Control Panel/%1/%2").arg(QLatin1String(kind->folder),
                                                                        QLatin1String(kind->sample)));
    }

    void TearDown() override
    {
        delete Header::existing();
        closeSideWindows();
        MainWindowTest::TearDown();
    }

    bool phaseTracker() const { return kind == &PhaseTracker; }

    void openPanel()
    {
        scripted().choosePath(path);
        kind->open(*main);
        panel = kind->existing();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test::bringToFront(panel));
    }

    // Add, Open List, Save, Delete of the importer's tab of the panel's kind.
    QPushButton *importerButton(int index) const
    {
        return phaseTracker() ? static_cast<QPushButton *>(importer->PTButton[index]) : importer->DRButton[index];
    }
    // The importer's tab of the panel's kind, on the panel's file.
    void importerOpensTheList()
    {
        ImportWindow::showWindow();
        importer = ImportWindow::existing();
        ASSERT_NE(importer, nullptr);
        scripted().choosePath(path);
        importerButton(1)->click();
    }
    // "Zephyr" added at the end of the importer's list: a character, or a
    // group title made with Make A Header.
    void importerAddsZephyr()
    {
        if (phaseTracker()) {
            importer->PTEdit[6]->setText(QStringLiteral("Zephyr"));
            importerButton(0)->click();
        } else {
            importer->DRHeaderButton->click();
            Header *dialog = Header::existing();
            ASSERT_NE(dialog, nullptr);
            dialog->EditField1->setText(QStringLiteral("Zephyr"));
            dialog->PushButton1->click();
        }
    }
    void openInOrder(Order order)
    {
        if (order != Order::PanelFirst)
            importerOpensTheList();
        if (order != Order::OtherProgram)
            openPanel();
        if (order == Order::PanelFirst)
            importerOpensTheList();
    }
    // The same, and the list saved over the file.
    void importerAddsZephyrAndSaves()
    {
        importerAddsZephyr();
        ASSERT_FALSE(HasFatalFailure());
        scripted().choosePath(path);
        importerButton(2)->click();
        ASSERT_TRUE(fileNames().endsWith(QStringLiteral("Zephyr")));
    }

    PanelList *list() const { return panel->findChild<PanelList *>(QLatin1String(kind->prefix) + "List"); }
    QPushButton *button(int index) const
    {
        return panel->findChild<QPushButton *>(QLatin1String(kind->prefix) + "Button" + QString::number(index));
    }
    void press(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }
    // The up arrow: moves the selected row one up.
    void pressUp()
    {
        PictureButton *up = panel->findChild<PictureButton *>(QLatin1String(kind->arrows) + "0");
        QTest::mouseClick(up, Qt::LeftButton, Qt::NoModifier, up->rect().center());
    }
    void clickRow(int row)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->cellRect(row, 1).center());
    }
    // Loads the row into the editor and types a value over its other
    // field, so the entry is unsaved; the row's name.
    QString editRowUnsaved(int row)
    {
        const QString name = fileLines().at(row).value(1);
        clickRow(row);
        typeInto(kind->otherField, QStringLiteral("44"));
        return name;
    }
    void setValueField(const QString &text, const char *which = nullptr)
    {
        const QString name = QLatin1String(which ? which : kind->field);
        if (auto *field = panel->findChild<SelectAllField *>(name))
            field->setText(text);
        else if (auto *edit = panel->findChild<EditField *>(name))
            edit->setText(text);
        else
            ADD_FAILURE() << "no field " << name.toStdString();
    }
    QString valueField(const char *which) const
    {
        const QString name = QLatin1String(which);
        if (auto *field = panel->findChild<SelectAllField *>(name))
            return field->text();
        if (auto *edit = panel->findChild<EditField *>(name))
            return edit->text();
        ADD_FAILURE() << "no field " << which;
        return {};
    }
    // The user types the text over a field's value.
    void typeInto(const char *which, const QString &text)
    {
        QWidget *field = panel->findChild<QWidget *>(QLatin1String(which));
        ASSERT_NE(field, nullptr);
        field->setFocus(Qt::MouseFocusReason);
        if (auto *plain = qobject_cast<SelectAllField *>(field))
            plain->selectAll();
        else if (auto *edit = qobject_cast<EditField *>(field))
            edit->selectAll();
        QTest::keyClicks(field, text);
    }
    SelectAllField *nameField() const
    {
        return panel->findChild<SelectAllField *>(QLatin1String(kind->prefix) + "Name");
    }
    QStringList shownNames() const
    {
        QStringList out;
        for (int row = 0; row < list()->rowCount(); ++row)
            out.append(list()->cell(row, 1));
        return out;
    }

    QList<QStringList> fileLines() const
    {
        QList<QStringList> out;
        for (const QByteArray &line : test::contents(path).split('\n'))
            if (!line.isEmpty())
                out.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
        return out;
    }
    QStringList fileNames() const
    {
        QStringList out;
        for (const QStringList &fields : fileLines())
            out.append(fields.value(1));
        return out;
    }
    // Another program writes the file.
    void writeLines(const QList<QStringList> &lines) const
    {
        QByteArray bytes;
        for (const QStringList &fields : lines)
            bytes += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
        test::writeRaw(path, bytes);
    }
    ImportRules::List importerList() const
    {
        return phaseTracker() ? ImportRules::List::PhaseTracker : ImportRules::List::DiceRoller;
    }
    QStringList importerNames() const
    {
        ListBox *rows = phaseTracker() ? importer->PTList : importer->DRExport;
        QStringList out;
        for (int row = 0; row < rows->rowCount(); ++row)
            out.append(rows->cell(row, 1));
        return out;
    }
    // The importer deletes a row and saves its list into the file; the
    // panel may tell of it (OK).
    void importerDeletesAndSaves(int row, bool panelTells)
    {
        ASSERT_TRUE(test::bringToFront(importer));
        (phaseTracker() ? importer->PTList : importer->DRExport)->setSelectedRow(row);
        importerButton(3)->click();
        scripted().choosePath(path);
        if (panelTells)
            scripted().clickButton(Button::Action);
        importerButton(2)->click();
        ASSERT_FALSE(importer->isUnsaved(importerList()));
    }
    // The notices of the list saved elsewhere, whichever window spoke.
    QList<Prompts::Request> notices() const
    {
        const QString saved = QStringLiteral(" saved '%1' after ").arg(QFileInfo(path).fileName());
        QList<Prompts::Request> out;
        for (const Prompts::Request &request : test::ScriptedPrompts::installed().requests())
            if (request.kind == Prompts::Kind::MessageDialog && request.message.contains(saved))
                out.append(request);
        return out;
    }
    // Their explanations.
    QStringList noticesShown() const
    {
        QStringList out;
        for (const Prompts::Request &request : notices())
            out.append(request.explanation);
        return out;
    }
    // What the notice says a writer did, another program or a window of
    // the program, and who speaks.
    QString noticeMessage(const QString &writer, const QString &speaker) const
    {
        return QStringLiteral("%1 saved '%2' after %3 last read it.").arg(writer, QFileInfo(path).fileName(), speaker);
    }
    // The one notice shown so far: the writer it names (another program or
    // a window of the program), the window that speaks and the one it is
    // shown over, and what it explains.
    void expectOneNotice(const QString &writer, const QString &speaker, const QObject *over,
                         const QString &explanation) const
    {
        const QList<Prompts::Request> told = notices();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.first().message, noticeMessage(writer, speaker));
        EXPECT_EQ(told.first().owner, over);
        EXPECT_EQ(told.first().explanation, explanation);
    }

    Main *main = nullptr;
    const PanelKind *kind = &PhaseTracker;
    QString path;
    ControlPanelWindow *panel = nullptr;
    ImportWindow *importer = nullptr;
};

// A table of cases, each naming its panel's kind.
template <class Param>
class CasesOfKind : public ListSavedElsewhereTest, public testing::WithParamInterface<Param>
{
protected:
    void SetUp() override
    {
        kind = this->GetParam().kind;
        ListSavedElsewhereTest::SetUp();
    }
};

} // namespace
