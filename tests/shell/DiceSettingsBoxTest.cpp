/*
 * Tests the dice roller's settings box: it starts closed, the opening strip opens it, the hide bar
 * closes it, and the layout can be switched back and forth any number of times. The fixture shows
 * the main window on the dice roller page. inWindow gives each control's rectangle in the window
 * content's coordinates, so the layouts can be compared as fixed rectangles. expectClosed checks
 * the closed layout and takes the output list's column widths as a parameter, because they read
 * "100%" at start but "205" after a close.
 */
#include "MainWindowFixture.h"

#include "dice/DiceRollerPage.h"
#include "widgets/ListBox.h"
#include "widgets/Pictures.h"

#include <QComboBox>
#include <QTest>

using namespace brevicor;

namespace {

class DiceSettingsBox : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = Main::instance();
        main->show();
        main->setPage(Main::PageDiceRoller);
    }

    DiceRollerPageControls &dice() const { return main->diceRollerPage()->controls(); }

    QRect inWindow(const QWidget *control) const
    {
        // The control's own origin is mapped into the content widget and its size is kept, so the
        // closed output list reads (165, 96) with size 220x240.
        return QRect(control->mapTo(main->content(), QPoint(0, 0)), control->size());
    }

    // A click whose release lands outside the control still acts.
    static void clickAndLeave(QWidget *control)
    {
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(400, 5));
    }

    // What the closed layout shows: the output list at its full width.
    void expectClosed(const char *widths)
    {
        EXPECT_TRUE(dice().DiceGroupBox[2]->isHidden());
        EXPECT_TRUE(dice().DiceRollerSetting->isVisible());
        EXPECT_TRUE(dice().DiceRollerHide->isHidden());
        // Closed, the list spans x 165 to 385. Opened it spans 205 to 385, so only its left edge
        // moves, by 40. The header and the roll buttons shift right by 20 instead.
        EXPECT_EQ(inWindow(dice().DiceRollOutput), QRect(165, 96, 220, 240));
        EXPECT_EQ(dice().DiceRollOutput->columnWidths(), QString::fromLatin1(widths));
        EXPECT_EQ(inWindow(dice().DiceControlHeader[6]), QRect(185, 76, 170, 15));
        EXPECT_EQ(inWindow(dice().DiceRollButton[0]), QRect(235, 347, 71, 55));
    }

    Main *main = nullptr;
};

} // namespace

TEST_F(DiceSettingsBox, StartsClosedWithTheOpeningStripInItsPlace)
{
    // Before any toggle the widths are the starting "100%". After a close they are "205", so the
    // closed layout is not restored to its starting widths.
    expectClosed("100%");
    for (QWidget *inside : dice().DiceGroupBox[2]->findChildren<QWidget *>())
        EXPECT_FALSE(inside->isVisible()) << inside->objectName().toStdString();
}

TEST_F(DiceSettingsBox, TheStripOpensItAndTheBarClosesIt)
{
    clickAndLeave(dice().DiceRollerSetting);
    EXPECT_TRUE(dice().DiceGroupBox[2]->isVisible());
    EXPECT_TRUE(dice().DiceRollerSetting->isHidden());
    EXPECT_TRUE(dice().DiceRollerHide->isVisible());
    EXPECT_EQ(inWindow(dice().DiceRollOutput), QRect(205, 96, 180, 240));
    // Opened, the single column is 165 wide inside a list that is 180 wide.
    EXPECT_EQ(dice().DiceRollOutput->columnWidths(), QStringLiteral("165"));
    EXPECT_EQ(inWindow(dice().DiceControlHeader[6]), QRect(205, 76, 170, 15));
    EXPECT_EQ(inWindow(dice().DiceRollButton[0]), QRect(255, 347, 71, 55));

    clickAndLeave(dice().DiceRollerHide);
    expectClosed("205");

    // And again: the layouts alternate as often as the user likes.
    clickAndLeave(dice().DiceRollerSetting);
    EXPECT_EQ(inWindow(dice().DiceRollOutput), QRect(205, 96, 180, 240));
    clickAndLeave(dice().DiceRollerHide);
    expectClosed("205");
}

TEST_F(DiceSettingsBox, OpeningShowsAllThirtyOneControlsWithTheEnabledStatesTheyHad)
{
    const auto inside = dice().DiceGroupBox[2]->findChildren<QWidget *>();
    // Only named widgets are counted. Names starting with "qt_" belong to Qt's internal children
    // and are skipped.
    int named = 0;
    for (QWidget *w : inside)
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            ++named;
    EXPECT_EQ(named, 31);

    // These states are changed while the box is still hidden, so the checks below show that
    // opening keeps them.
    dice().KillingCheckBox->setChecked(true);
    dice().DiceControlHeader[3]->setEnabled(true);
    clickAndLeave(dice().DiceRollerSetting);
    for (QWidget *w : inside) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The in-place edit fields wait for a click on their caption.
        const bool editField = w->objectName().startsWith(QLatin1String("DiceEdit"));
        EXPECT_EQ(w->isVisible(), !editField) << w->objectName().toStdString();
    }
    EXPECT_TRUE(dice().DiceControlHeader[3]->isEnabled());
    EXPECT_TRUE(dice().KillingCheckBox->isChecked());
    // These two were disabled before opening and stay disabled, so opening does not enable
    // everything it shows.
    EXPECT_FALSE(dice().DiceOutput[5]->isEnabled());
    EXPECT_FALSE(dice().DiceHitPopup->isEnabled());
}

TEST_F(DiceSettingsBox, HoveringTheStripAndTheBarLightsThemUp)
{
    main->diceRollerPage()->DiceRollerSetting_MouseEnter();
    // Comparing cache keys checks that the control holds that very picture. Leaving the control
    // puts back the "Down" picture rather than some other state.
    EXPECT_EQ(dice().DiceRollerSetting->picture().cacheKey(), Pictures::DiceRollerSettingsOver().cacheKey());
    main->diceRollerPage()->DiceRollerSetting_MouseExit();
    EXPECT_EQ(dice().DiceRollerSetting->picture().cacheKey(), Pictures::DiceRollerSettingsDown().cacheKey());
    main->diceRollerPage()->DiceRollerHide_MouseEnter();
    EXPECT_EQ(dice().DiceRollerHide->picture().cacheKey(), Pictures::DiceRollerHideOver().cacheKey());
    main->diceRollerPage()->DiceRollerHide_MouseExit();
    EXPECT_EQ(dice().DiceRollerHide->picture().cacheKey(), Pictures::DiceRollerHideDown().cacheKey());
}
