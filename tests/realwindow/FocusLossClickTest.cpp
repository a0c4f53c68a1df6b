/*
 * Checks, through real windows, that a click which takes the focus from a field holding an
 * out-of-range value first shows the field's message and then runs the clicked command on the
 * value the message put right. Each test types the bad value through the X server, sets up a
 * test::RealMessageBox before the click so the box is answered when it appears, clicks, then waits
 * for the command's effect on the file, the tracker or the segment label. The fixture writes a
 * one-row list into a temporary directory, and panelWithSpeedTyped opens the control panel on it
 * with 13 left in the focused SPD field. TearDown deletes any panel still open.
 */
#include "RealWindowFixture.h"

#include "panels/PTControlPanel.h"
#include "panels/PanelList.h"
#include "phase/Phases.h"
#include "support/FileBytes.h"
#include "widgets/PictureButton.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace brevicor;
namespace real = brevicor::test::real;

// A click that takes the focus from a field whose loss of focus shows a
// message: the message comes first, then the click's command, with the value
// the message put right. The messages are Qt's real boxes, answered through
// the X server as a user answers them.
class FocusLossClick : public RealWindowTest
{
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        useRealBoxesQuietClock();
        // An ASSERT here ends the test before path is built from a directory that could not be
        // made.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Heroes"));
    }

    void TearDown() override
    {
        // Load List closes the panel, so existing() can be null here, and deleting null does
        // nothing.
        delete PTControlPanel::existing();
        RealWindowTest::TearDown();
    }

    // The Phase Tracker control panel on a file of one character, Ajax of
    // SPD 6, with Ajax in the editor and 13 typed as his SPD.
    PTControlPanel *panelWithSpeedTyped()
    {
        main->setPage(Main::PagePhaseTracker);
        test::writeRaw(path, ajax);
        // The rows are the file's lines split on newlines with empty pieces dropped, so the
        // trailing newline yields one row, not an extra empty one.
        PTControlPanel::showWindow(QString::fromLatin1(ajax).split(QLatin1Char('\n'), Qt::SkipEmptyParts), path);
        PTControlPanel *panel = PTControlPanel::existing();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(panel && real::activate(panel));
        if (!panel)
            return nullptr;
        // Clicking row 0, column 1 loads Ajax into the editor fields, which is why the SPD field
        // reads 6 next.
        QTest::mouseClick(panel->PTControlList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          panel->PTControlList->cellRect(0, 1).center());
        SelectAllField *speed = panel->PTControlEdit[PTControlPanel::SpdField];
        EXPECT_EQ(speed->text(), QStringLiteral("6"));
        EXPECT_TRUE(focusIn(speed));
        // Selecting all first makes the typed 13 replace the 6 instead of joining it.
        speed->selectAll();
        EXPECT_TRUE(real::type(QStringLiteral("13")));
        // Keys typed through the X server arrive later, so the text is waited for rather than
        // checked at once.
        EXPECT_TRUE(QTest::qWaitFor([speed] { return speed->text() == QStringLiteral("13"); }, 5000));
        return panel;
    }

    // The file's bytes as a std::string, so a failed comparison prints them through gtest.
    std::string file() const { return test::contents(path).toStdString(); }

    // The two rows differ only in their fourth field, 6 against 5.
    static inline const QByteArray ajax = "true\tAjax\t23\t6\t30\t40\t12\t8\t\n";
    static inline const std::string ajaxWithSpeed5 = "true\tAjax\t23\t5\t30\t40\t12\t8\t\n";
    QTemporaryDir dir;
    QString path;
};

TEST_F(FocusLossClick, SaveCharacterStoresTheSpeedTheMessagePutRight)
{
    PTControlPanel *panel = panelWithSpeedTyped();
    ASSERT_TRUE(panel);
    QPushButton *save = panel->PTControlButton[PTControlPanel::SaveButton];
    test::RealMessageBox message;
    ASSERT_TRUE(real::click(save));
    // SPD 5, not the typed 13, reaches the file: the message ran before Save and changed the
    // field.
    EXPECT_TRUE(QTest::qWaitFor([this] { return file() == ajaxWithSpeed5; }, 5000)) << file();
    EXPECT_EQ(message.text(), PTControlPanel::SpeedRangeMessage);
    EXPECT_EQ(panel->PTControlEdit[PTControlPanel::SpdField]->text(), QStringLiteral("5"));
    EXPECT_FALSE(save->isDown());
}

TEST_F(FocusLossClick, LoadListLoadsTheSpeedTheMessagePutRight)
{
    PTControlPanel *panel = panelWithSpeedTyped();
    ASSERT_TRUE(panel);
    QPointer<QPushButton> load = panel->PTControlButton[PTControlPanel::LoadListButton];
    // The range message is answered by its empty handler, the save question by its Save button.
    test::RealMessageBox message(PTControlPanel::SpeedRangeMessage, {});
    test::RealMessageBox saveEntry(QStringLiteral("Do you want to save changes to your Character List?"),
                                   [](QMessageBox *box) { return test::RealMessageBox::button(box, QStringLiteral("Save")); });
    ASSERT_TRUE(real::click(load));
    // Load List closes the panel, so the panel's disappearing marks the command's end.
    EXPECT_TRUE(QTest::qWaitFor([] { return !PTControlPanel::existing(); }, 5000));
    EXPECT_TRUE(message.answered());
    EXPECT_EQ(file(), ajaxWithSpeed5);
    ASSERT_EQ(globalModule().PT->Rows.size(), 1);
    EXPECT_EQ(globalModule().PT->Rows.first().cells().at(2), QStringLiteral("5:5"));
    // load is a QPointer because closing the panel may destroy the button; only a surviving button
    // is checked.
    EXPECT_TRUE(!load || !load->isDown());
}

TEST_F(FocusLossClick, NextPhaseMovesOnFromTheSegmentTheMessageKept)
{
    main->setPage(Main::PagePhaseTracker);
    PhaseTrackerPage *page = main->phaseTrackerPage();
    setCharacters({QStringLiteral("Ajax"), QStringLiteral("Brute")}, 0);
    // The segment before the click, which the rejected 13 leaves in place.
    const int kept = globalModule().PT->CurrentPhase;
    QLabel *segment = page->controls().PTPhaseStatic[1];
    ASSERT_TRUE(real::click(segment));
    EditField *field = page->controls().PTPhaseEdit[1];
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 5000));
    ASSERT_TRUE(real::type(QStringLiteral("13")));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->text() == QStringLiteral("13"); }, 5000));

    test::RealMessageBox message;
    ASSERT_TRUE(real::click(page->controls().PhaseTrackerNext));
    // The next segment after kept, wrapping 12 back to 1: kept 5 gives 6, kept 12 gives 1.
    EXPECT_TRUE(QTest::qWaitFor([kept] { return globalModule().PT->CurrentPhase == kept % 12 + 1; }, 5000))
        << "segment " << globalModule().PT->CurrentPhase;
    EXPECT_EQ(message.text(), PhaseTrackerPage::SegmentRangeMessage);
    EXPECT_EQ(segment->text(), QString::number(kept % 12 + 1));
}
