#include "RealWindowFixture.h"

#include "panels/PTControlPanel.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "phasepage/CharacterActionChoices.h"
#include "phasepage/PTCharacterAction.h"
#include "phasepage/PTReminder.h"
#include "widgets/SelectAllField.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>

using namespace brevicor;
namespace real = brevicor::test::real;

namespace {

// Closes every message box that comes up other than the one a case waits
// for, by no button (its way out), and keeps its text: a click that should
// have been held back shows up here instead of waiting for an answer nobody
// gives.
class UnaskedBoxes
{
public:
    explicit UnaskedBoxes(QString expected = {}) : m_expected(std::move(expected))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible() && box->text() != m_expected) {
                m_texts.append(box->text());
                box->reject();
            }
        });
        m_timer.start();
    }

    QStringList texts() const { return m_texts; }

private:
    QString m_expected;
    QStringList m_texts;
    QTimer m_timer;
};

} // namespace

// While one of the Phase Tracker's dialogs, or a box the engine shows, is
// up, the control panel beside the main window takes no click: its Load List
// cannot replace the tracker's rows under the dialog, and the dialog's OK
// lands on the character it was opened for.
class TrackerDialogsHold : public RealWindowTest
{
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        useRealBoxesQuietClock();
        ASSERT_TRUE(dir.isValid());
        main->setPage(Main::PagePhaseTracker);
        setCharacters(names, 1);

        // A list that Load List would put in the tracker in another order.
        const QString path = dir.filePath(QStringLiteral("Heroes"));
        PTControlPanel::showWindow({QStringLiteral("true\tCinder\t18\t4\t25\t35\t10\t6\t"),
                                    QStringLiteral("true\tAjax\t23\t5\t30\t40\t12\t8\t")},
                                   path);
        panel = PTControlPanel::existing();
        ASSERT_TRUE(panel);
        // The main window in one corner, the panel in the other: no dialog
        // over the main window covers Load List.
        const QRect screen = main->screen()->availableGeometry();
        main->move(screen.topLeft());
        panel->move(screen.right() - panel->frameGeometry().width(), screen.bottom() - panel->frameGeometry().height());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !panel->frameGeometry().intersects(main->frameGeometry()); }));
        ASSERT_TRUE(real::activate(main));
    }

    void TearDown() override
    {
        delete PTControlPanel::existing();
        RealWindowTest::TearDown();
    }

    QPushButton *loadList() const { return panel->PTControlButton[PTControlPanel::LoadListButton]; }

    // The click on Load List, while `dialog` is up.
    void clickLoadListOver(QWidget *dialog)
    {
        const QRect button(loadList()->mapToGlobal(QPoint(0, 0)), loadList()->size());
        EXPECT_FALSE(dialog->frameGeometry().intersects(button)) << "the dialog covers Load List";
        EXPECT_TRUE(real::click(loadList()));
    }

    // The keys open a dialog on Brute; `filled` fills it in and gives its
    // OK (null while it is not up). Load List is clicked while it is up, then OK.
    void openClickLoadListAndApply(const QString &keys, const std::function<QPushButton *()> &filled)
    {
        UnaskedBoxes unasked;
        ASSERT_TRUE(real::pressKeys(keys));
        QPushButton *ok = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (ok = filled()) != nullptr; }, 10000));
        QWidget *dialog = ok->window();
        clickLoadListOver(dialog);
        // The server hands the clicks over in the order they were made: once
        // OK has closed the dialog, Load List's click has come and gone.
        QPointer<QWidget> open(dialog);
        ASSERT_TRUE(real::click(ok));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 10000));
        EXPECT_EQ(unasked.texts(), QStringList());
        EXPECT_EQ(PTControlPanel::existing(), panel);
        EXPECT_EQ(trackerNames(), names);
    }

    // The next segment, through a box with this text that comes up on the
    // way: Load List is clicked while it is up, then the box answered.
    void nextSegmentAnswering(const QString &text, const QString &answer)
    {
        UnaskedBoxes unasked(text);
        bool shown = false;
        test::RealMessageBox box(text, [&](QMessageBox *up) {
            shown = true;
            clickLoadListOver(up);
            return test::RealMessageBox::button(up, answer);
        });
        ASSERT_TRUE(real::pressKeys(QStringLiteral("ctrl+r")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.answered() && !QApplication::activeModalWidget(); }, 10000));
        EXPECT_TRUE(shown);
        EXPECT_EQ(unasked.texts(), QStringList());
        EXPECT_EQ(PTControlPanel::existing(), panel);
        EXPECT_EQ(trackerNames(), names);
    }

    const QStringList names{QStringLiteral("Ajax"), QStringLiteral("Brute"), QStringLiteral("Cinder")};
    QTemporaryDir dir;
    PTControlPanel *panel = nullptr;
};

TEST_F(TrackerDialogsHold, CharacterActionsOnBrute)
{
    const int abort = int(CharacterActionChoices::rows().indexOf(QStringLiteral("Abort")));
    openClickLoadListAndApply(QStringLiteral("ctrl+t"), [abort]() -> QPushButton * {
        PTCharacterAction *dialog = PTCharacterAction::existing();
        if (!dialog)
            return nullptr;
        dialog->ListBox1->setSelectedRow(abort);
        return dialog->PushButton2;
    });
    EXPECT_EQ(globalModule().PT->Rows.at(1).state(), QStringLiteral("Abort::%1").arg(abort));
}

TEST_F(TrackerDialogsHold, TimedReminderOnBrute)
{
    openClickLoadListAndApply(QStringLiteral("ctrl+shift+t"), []() -> QPushButton * {
        PTReminder *dialog = PTReminder::existing();
        if (!dialog)
            return nullptr;
        dialog->TimedNotes->setText(QStringLiteral("Bleeds"));
        return dialog->PushButton2;
    });
    ASSERT_EQ(globalModule().TIMEDREMINDERS->count(), 1);
    EXPECT_EQ(globalModule().PT->Rows.at(1).cell(TrackerRow::Reminders),
              QLatin1Char(':') + globalModule().TIMEDREMINDERS->entries().first().key);
}

// The engine shows its boxes in the middle of a step, the rows it walks
// still in its hands.
TEST_F(TrackerDialogsHold, ADueReminderBox)
{
    const QString text = QStringLiteral("Message Reminder For Brute\nSet Turn 0 -- Segment 12\nThe poison");
    Phases &pt = *globalModule().PT;
    pt.Rows[1].setCell(TrackerRow::Reminders, QStringLiteral(":5"));
    globalModule().TIMEDREMINDERS->insert(QStringLiteral("5"), QStringLiteral("Segment:1:1:") + text);

    nextSegmentAnswering(text, QStringLiteral("Delete Reminder"));
    EXPECT_EQ(globalModule().TIMEDREMINDERS->count(), 0);
    EXPECT_EQ(pt.Rows.at(1).cell(TrackerRow::Reminders), QString());
}

TEST_F(TrackerDialogsHold, ThePost12Message)
{
    globalModule().prefShowPost12Message = true;
    nextSegmentAnswering(QStringLiteral("Post 12 Recovery"), QStringLiteral("OK"));
    EXPECT_EQ(globalModule().PT->CurrentTurn, 1);
}
