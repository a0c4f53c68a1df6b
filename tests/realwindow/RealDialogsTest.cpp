/*
 * Drives Qt's real file dialogs and message boxes with real keys, clicks and the close box,
 * answering each through a test::RealFileDialog or test::RealMessageBox that is set up before the
 * action raising it. SetUp installs QtPrompts as the module's prompts, opens the Phase Tracker
 * page and fills the tracker with Ajax and Brute. The tests save and load a combat, quit with
 * unsaved work, dismiss a due reminder without choosing a button, and work the control panel's
 * list file, including saves another program makes while a question is up. TearDown deletes any
 * control panel still open before the base fixture tears down.
 */
#include "RealWindowFixture.h"

#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "phasepage/PTCharacterAction.h"
#include "support/FileBytes.h"
#include "support/RealFileDialog.h"
#include "widgets/QtPrompts.h"
#include "widgets/SelectAllField.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <optional>

using namespace brevicor;
namespace real = brevicor::test::real;

// Qt's real dialogs and boxes, brought up by real keys and answered by the test.
class RealDialogs : public RealWindowTest
{
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        // QtPrompts sends the program's file questions to Qt's real dialogs, which the
        // RealFileDialog handlers answer.
        globalModule().prompts = std::make_unique<QtPrompts>();
        ASSERT_TRUE(dir.isValid());
        main->setPage(Main::PagePhaseTracker);
        setCharacters({QStringLiteral("Ajax"), QStringLiteral("Brute")}, 0);
    }

    void TearDown() override
    {
        delete PTControlPanel::existing();
        RealWindowTest::TearDown();
    }

    QTemporaryDir dir;
};

TEST_F(RealDialogs, ACombatSavedThroughTheSaveDialogLoadsBackThroughTheOpenDialog)
{
    // The combat file goes into the temporary directory, so later tests can show nothing was
    // written by finding it empty.
    const QString file = dir.filePath(QStringLiteral("Skirmish"));
    QString saveTitle;
    {
        // The handler records the dialog's title and answers it with the path to save to.
        test::RealFileDialog answer([&](QFileDialog *dialog) {
            saveTitle = dialog->windowTitle();
            return file;
        });
        ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+s")));
        // Waiting on the file as well as the answer: the dialog closing does not yet mean the
        // combat is written.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered() && QFile::exists(file); }, 10000));
    }
    EXPECT_EQ(saveTitle, QStringLiteral("Save File"));
    // The save clears flag 2, the same flag the quit tests set to raise the combat question.
    EXPECT_FALSE(main->Files.Changed(2));

    setCharacters({QStringLiteral("Cinder")}, 0);
    // Cinder is marked unsaved, so loading first asks SaveCombatQuestion, answered with Don't
    // Save.
    main->Files.Changed(2) = true;
    // Nothing hands the focus back to the window when a dialog closes on a
    // display without a window manager.
    ASSERT_TRUE(real::activate(main));
    {
        test::RealMessageBox question(PhaseTrackerPage::SaveCombatQuestion, [](QMessageBox *box) {
            return test::RealMessageBox::button(box, QStringLiteral("Don't Save"));
        });
        test::RealFileDialog answer([&](QFileDialog *) { return file; });
        ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+l")));
        // Two names mean the loaded file's Ajax and Brute have replaced Cinder.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered() && trackerNames().size() == 2; }, 10000));
        EXPECT_TRUE(question.answered());
    }
    EXPECT_EQ(trackerNames(), (QStringList{QStringLiteral("Ajax"), QStringLiteral("Brute")}));
}

TEST_F(RealDialogs, QuitWithUnsavedWorkAsksAndCancelKeepsTheProgramRunning)
{
    // With the warning on and flag 2 set, ctrl+q raises the combat question before quitting.
    globalModule().prefWarnIfChangesMade = true;
    main->Files.Changed(2) = true;
    test::RealMessageBox question(
        [](QMessageBox *box) { return test::RealMessageBox::button(box, QStringLiteral("Cancel")); });
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+q")));
    // No modal widget left means the box has closed after Cancel, so the program state can be
    // checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.answered() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(question.text(), QStringLiteral("Do you want to save your Phase Tracker Combat Record?"));
    EXPECT_EQ(question.buttons(),
              (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")}));
    EXPECT_FALSE(main->quitRequested());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->Files.Changed(2));
}

TEST_F(RealDialogs, QuitWithUnsavedWorkAndDontSaveQuitsWritingNothing)
{
    globalModule().prefWarnIfChangesMade = true;
    main->Files.Changed(2) = true;
    test::RealMessageBox question(
        [](QMessageBox *box) { return test::RealMessageBox::button(box, QStringLiteral("Don't Save")); });
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+q")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return main->quitRequested() && !main->isVisible(); }, 10000));
    EXPECT_EQ(question.text(), QStringLiteral("Do you want to save your Phase Tracker Combat Record?"));
    // Don't Save quits with nothing written into the temporary directory.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The main window's close box asks the quit's questions in real boxes and
// ends the program, but writes no preferences.
TEST_F(RealDialogs, TheCloseBoxAsksTheQuitsQuestionsAndWritesNoPreferences)
{
    globalModule().prefWarnIfChangesMade = true;
    // Start-up wrote it; only File > Quit may write it again.
    ASSERT_TRUE(QFile::remove(prefsFile()));
    main->Files.Changed(2) = true;
    test::RealMessageBox question(
        [](QMessageBox *box) { return test::RealMessageBox::button(box, QStringLiteral("Don't Save")); });
    ASSERT_TRUE(real::closeBox(main));
    EXPECT_TRUE(QTest::qWaitFor([this] { return main->quitRequested() && !main->isVisible(); }, 10000));
    EXPECT_EQ(question.text(), QStringLiteral("Do you want to save your Phase Tracker Combat Record?"));
    EXPECT_FALSE(QFile::exists(prefsFile()));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(RealDialogs, EscapeAndTheCloseBoxOnADueReminderKeepIt)
{
    globalModule().prefShowPost12Message = false;
    globalModule().prefShowOnlyActionPhases = false;
    Phases &pt = *globalModule().PT;
    const QString text = QStringLiteral("Message Reminder For Ajax\nSet Turn 0 -- Segment 12\nThe poison");
    // The row's reminder cell points at key 5 in TIMEDREMINDERS, whose entry carries the
    // reminder's text after its prefix.
    pt.Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":5"));
    globalModule().TIMEDREMINDERS->insert(QStringLiteral("5"), QStringLiteral("Segment:1:1:") + text);

    // Each step of the clock goes on to the next segment of turn 1, where
    // the reminder kept by the way out before is due again.
    for (int segment = 1; segment <= 2; ++segment) {
        // The first pass dismisses the box with Escape, the second with its close box.
        const bool byKey = segment == 1;
        SCOPED_TRACE(byKey ? "Escape" : "the close box");
        // std::optional lets each branch build the box handler its own way while it lives through
        // the wait.
        std::optional<test::RealMessageBox> question;
        if (byKey)
            question.emplace(test::RealMessageBox::Keys{QStringLiteral("Escape")}, text);
        else
            question.emplace(test::RealMessageBox::CloseBox{}, text);
        // Each pass starts from the main window so that ctrl+r reaches it.
        ASSERT_TRUE(real::activate(main));
        ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+r")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return question->answered() && !QApplication::activeModalWidget(); }, 10000));
        EXPECT_EQ(question->buttons(),
                  (QStringList{QStringLiteral("Continue With Reminder"), QStringLiteral("Delete Reminder")}));
        // Kept as Continue keeps it: due again in the next segment.
        EXPECT_EQ(globalModule().TIMEDREMINDERS->value(QStringLiteral("5")),
                  QStringLiteral("Segment:1:%1:").arg(segment + 1) + text);
        // The row still points at the same reminder, so neither way out deleted it.
        EXPECT_EQ(pt.Rows[0].cell(TrackerRow::Reminders), QStringLiteral(":5"));
    }
}

// The Phase Tracker panel's Load List over an unsaved entry asks with "Save"
// and "Don't Save" alone; Escape and the close box answer "Don't Save": the
// entry goes into the tracker with the list, and the list file stays as it was.
TEST_F(RealDialogs, EscapeAndTheCloseBoxOnLoadListsSaveQuestionAnswerDontSave)
{
    const QString path = dir.filePath(QStringLiteral("Heroes"));
    const QByteArray ajax = "true\tAjax\t23\t6\t30\t40\t12\t8\t\n";
    const QString saveQuestion = QStringLiteral("Do you want to save changes to your Character List?");
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Escape" : "the close box");
        // Each pass restores the tracker and the list file, since the pass before loaded Dart into
        // the tracker.
        setCharacters({QStringLiteral("Ajax"), QStringLiteral("Brute")}, 0);
        test::writeRaw(path, ajax);
        PTControlPanel::showWindow(QString::fromLatin1(ajax).split(QLatin1Char('\n'), Qt::SkipEmptyParts), path);
        PTControlPanel *panel = PTControlPanel::existing();
        ASSERT_TRUE(panel && focusIn(panel->PTControlName));
        // Typing a name into the panel's name field leaves an unsaved entry, which makes Load List
        // ask about saving.
        ASSERT_TRUE(real::type(QStringLiteral("Dart")));
        ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->entryUnsaved(); }, 5000));

        // The add/remove question comes up too and is answered with Add/Remove.
        test::RealMessageBox mode(QStringLiteral("Do you want to add/remove OR overwrite?"), [](QMessageBox *box) {
            return test::RealMessageBox::button(box, QStringLiteral("Add/Remove"));
        });
        std::optional<test::RealMessageBox> question;
        if (byKey)
            question.emplace(test::RealMessageBox::Keys{QStringLiteral("Escape")}, saveQuestion);
        else
            question.emplace(test::RealMessageBox::CloseBox{}, saveQuestion);
        ASSERT_TRUE(real::click(panel->PTControlButton[PTControlPanel::LoadListButton]));
        ASSERT_TRUE(QTest::qWaitFor([] { return !PTControlPanel::existing(); }, 10000));
        EXPECT_TRUE(mode.answered());
        EXPECT_TRUE(question->answered());
        EXPECT_EQ(question->buttons(), (QStringList{QStringLiteral("Save"), QStringLiteral("Don't Save")}));
        // The tracker holds the list's Ajax together with the unsaved Dart, not Brute.
        EXPECT_EQ(trackerNames(), (QStringList{QStringLiteral("Ajax"), QStringLiteral("Dart")}));
        // Don't Save leaves the list file byte for byte as written.
        EXPECT_EQ(test::contents(path), ajax);
        // Focus goes back to the main window before the next pass.
        ASSERT_TRUE(real::activate(main));
    }
}

// Another program saves the list while the panel's Delete question is up:
// the answer goes to the list as saved there, the user is told of that
// save, and the other program's row stays in the file beside the deletion.
TEST_F(RealDialogs, ASaveMadeWhileDeleteAsksIsCombinedNotWrittenOver)
{
    const QString path = dir.filePath(QStringLiteral("Heroes"));
    const QByteArray ajax = "true\tAjax\t23\t6\t30\t40\t12\t8\t\n";
    const QByteArray brute = "true\tBrute\t18\t4\t40\t40\t8\t6\t\n";
    const QByteArray zephyr = "true\tZephyr\t20\t5\t50\t50\t10\t8\t\n";
    test::writeRaw(path, ajax + brute);
    PTControlPanel::showWindow(QString::fromLatin1(ajax + brute).split(QLatin1Char('\n'), Qt::SkipEmptyParts), path);
    PTControlPanel *panel = PTControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    auto *list = panel->findChild<PanelList *>(QStringLiteral("PTControlList"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(real::activate(panel));
    // Row 1 of the list is Brute, which the name field then shows.
    ASSERT_TRUE(real::click(list->viewport(), list->cellRect(1, 1).center()));
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->PTControlName->text() == QLatin1String("Brute"); }, 5000));

    // The handler plays the other program: it writes Zephyr into the file while the question is
    // open, then presses Delete.
    test::RealMessageBox question(QStringLiteral("Do you want to delete 'Brute'?"), [&](QMessageBox *box) {
        test::writeRaw(path, ajax + brute + zephyr);
        return test::RealMessageBox::button(box, QStringLiteral("Delete"));
    });
    // The notice is answered by its empty handler; the test only needs it shown.
    test::RealMessageBox notice(
        QStringLiteral("Another program saved 'Heroes' after the Phase Tracker control panel last read it."), {});
    ASSERT_TRUE(real::click(panel->PTControlButton[PTControlPanel::DeleteButton]));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return question.answered() && notice.answered() && !QApplication::activeModalWidget(); }, 10000));

    QStringList names;
    // The second tab-separated field of each nonempty line is the name: "true\tAjax\t..." gives
    // Ajax.
    for (const QByteArray &line : test::contents(path).split('\n'))
        if (!line.isEmpty())
            names.append(QString::fromUtf8(line).section(QLatin1Char('\t'), 1, 1));
    // Brute is deleted and Zephyr, added elsewhere, kept.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ajax"), QStringLiteral("Zephyr")}));
    ASSERT_TRUE(real::activate(main));
}

// Another program changes the row asked about while the panel's Delete
// question is up: the deletion is the panel's own change, combined with
// that save, so the row stays as saved there and the notice names it.
TEST_F(RealDialogs, ARowChangedWhileDeleteAsksStaysAsChangedThere)
{
    const QString path = dir.filePath(QStringLiteral("Heroes"));
    const QByteArray thug = "true\tThug\t15\t4\t30\t30\t10\t6\t\n";
    const QByteArray villain = "true\tVillain\t20\t5\t40\t40\t12\t8\tBoss\n";
    const QByteArray villainChanged = "true\tVillain\t20\t5\t44\t40\t12\t8\tBoss\n";
    // Two identical Thug rows come first, so Villain is row 2.
    test::writeRaw(path, thug + thug + villain);
    PTControlPanel::showWindow(QString::fromLatin1(thug + thug + villain).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                               path);
    PTControlPanel *panel = PTControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    auto *list = panel->findChild<PanelList *>(QStringLiteral("PTControlList"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(real::activate(panel));
    ASSERT_TRUE(real::click(list->viewport(), list->cellRect(2, 1).center()));
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->PTControlName->text() == QLatin1String("Villain"); }, 5000));

    test::RealMessageBox question(QStringLiteral("Do you want to delete 'Villain'?"), [&](QMessageBox *box) {
        // The other program's save changes only Villain's fifth field, 40 to 44.
        test::writeRaw(path, thug + thug + villainChanged);
        return test::RealMessageBox::button(box, QStringLiteral("Delete"));
    });
    QString explanation;
    test::RealMessageBox notice(
        QStringLiteral("Another program saved 'Heroes' after the Phase Tracker control panel last read it."),
        [&explanation](QMessageBox *box) {
            // The notice's informative text is kept for the check below, and its first button
            // pressed.
            explanation = box->informativeText();
            return box->buttons().value(0);
        });
    ASSERT_TRUE(real::click(panel->PTControlButton[PTControlPanel::DeleteButton]));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return question.answered() && notice.answered() && !QApplication::activeModalWidget(); }, 10000));

    // The file stays exactly as the other program saved it: the deletion of the changed row is
    // dropped.
    EXPECT_EQ(test::contents(path), thug + thug + villainChanged);
    EXPECT_TRUE(explanation.contains(QStringLiteral("Deleted in the Phase Tracker control panel but changed by "
                                                    "another program, so the list keeps them as another program "
                                                    "saved them: 'Villain'.")))
        << explanation.toStdString();
    // The panel's list still has all three rows.
    EXPECT_EQ(list->rowCount(), 3);
    ASSERT_TRUE(real::activate(main));
}

TEST_F(RealDialogs, ArrowKeysAndReturnInCharacterActionsApplyTheHighlightedState)
{
    // ctrl+t opens the character actions dialog, which here starts on tracker row 0.
    ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+t")));
    ASSERT_TRUE(QTest::qWaitFor([] { return PTCharacterAction::existing() != nullptr; }, 10000));
    PTCharacterAction *dialog = PTCharacterAction::existing();
    ASSERT_EQ(dialog->trackerRow(), 0);
    // Focus goes to the list's own widget, the viewport's parent, so the arrow keys reach it.
    QWidget *rows = dialog->ListBox1->viewport()->parentWidget();
    ASSERT_TRUE(focusIn(rows));
    ASSERT_EQ(dialog->ListBox1->selectedRow(), 0);

    // Down passes over the empty row to "Recovering", then "No Recovery".
    ASSERT_TRUE(real::pressKeys(QStringLiteral("Down")));
    ASSERT_TRUE(real::pressKeys(QStringLiteral("Down")));
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->ListBox1->selectedRow() == 3; }, 5000));
    EXPECT_EQ(dialog->Status->text(), QStringLiteral("No Recovery"));
    // Return applies the highlighted state to the tracker row and closes the dialog.
    ASSERT_TRUE(real::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([] { return PTCharacterAction::existing() == nullptr; }, 10000));
    EXPECT_EQ(globalModule().PT->Rows.at(0).state(), QStringLiteral("No Recovery::3"));
}

// A panel's notice of its list saved elsewhere stands over the panel that
// speaks, also while another window is the active one.
TEST_F(RealDialogs, TheNoticeOfAListSavedElsewhereStandsOverThePanelThatSpeaks)
{
    const QString path = dir.filePath(QStringLiteral("Heroes"));
    test::writeRaw(path, "true\tAjax\t23\t6\t30\t40\t12\t8\t\n");
    PTControlPanel::showWindow({QStringLiteral("true\tAjax\t23\t6\t30\t40\t12\t8\t")}, path);
    PTControlPanel *panel = PTControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    // In the corner of the screen away from the main window's middle.
    const QRect screen = panel->screen()->availableGeometry();
    const QPoint middle = main->frameGeometry().center();
    // If the main window's middle is left of the screen's centre, the panel's left edge goes to
    // screen.right() minus its width; otherwise to screen.left(). Vertically likewise.
    panel->move(middle.x() < screen.center().x() ? screen.right() - panel->frameGeometry().width() : screen.left(),
                middle.y() < screen.center().y() ? screen.bottom() - panel->frameGeometry().height() : screen.top());
    ASSERT_TRUE(real::activate(panel));
    // The panel must not cover the main window's middle, or a box centred over the main window
    // would also pass the check below.
    ASSERT_FALSE(panel->frameGeometry().contains(middle));
    // Ajax's STUN typed in the panel, and saved otherwise elsewhere.
    QTest::mouseClick(panel->PTControlList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      panel->PTControlList->cellRect(0, 1).center());
    SelectAllField *stun = panel->PTControlEdit[PTControlPanel::StunField];
    ASSERT_TRUE(focusIn(stun));
    stun->selectAll();
    ASSERT_TRUE(real::type(QStringLiteral("35")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stun->text() == QStringLiteral("35"); }, 5000));
    // The file now holds STUN 25 while the panel keeps the unsaved 35.
    test::writeRaw(path, "true\tAjax\t23\t6\t25\t40\t12\t8\t\n");

    QWidget *over = nullptr;
    QPoint boxMiddle;
    test::RealMessageBox notice([&](QMessageBox *box) {
        // The box's parent and centre are recorded to show which window it stands over.
        over = box->parentWidget();
        boxMiddle = box->frameGeometry().center();
        return test::RealMessageBox::button(box, QStringLiteral("OK"));
    });
    // As the importer's save tells the panel, the main window in front.
    ASSERT_TRUE(real::activate(main));
    // listFileSaved is called directly while the main window is the active one.
    main->listFileSaved(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice.answered() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(notice.text(), QStringLiteral("Another program saved 'Heroes' after the Phase Tracker control panel "
                                            "last read it."));
    EXPECT_EQ(over, panel);
    EXPECT_TRUE(panel->frameGeometry().contains(boxMiddle));
    // The typed 35 survives the notice; the other save does not overwrite the panel's field.
    EXPECT_EQ(stun->text(), QStringLiteral("35"));
}
