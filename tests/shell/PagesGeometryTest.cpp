/*
 * Checks each control on the five tool pages against a table of expected placements, with every
 * page built up front by test::withEveryPage. The `placed` table gives, for each control's object
 * name, its page index and its rectangle in the window's content widget. The first test brings
 * each page to the front and compares each control it finds by name with its row. The second
 * counts rows per page and the rows whose controls lie in the Dice Roller's hidden settings box.
 * The third checks which inner page of the Name Maker's stacked panel holds each option.
 */
#include "MainWindowFixture.h"
#include "dice/DiceRollerPage.h"
#include "generators/NameMakerPage.h"

#include <QStackedWidget>

using namespace brevicor;

namespace {

// One row of the placement table: the control's page, its object name and the rectangle it must
// occupy, compared as left, top, width and height all at once.
struct Placed
{
    // Page index 0 to 4, the number passed to setPage and pageWidget and the slot counted in
    // perPage, which has room for exactly five pages.
    int page;
    // Object name the control is looked up by; it must name exactly one widget in the whole
    // window, not just on its own page.
    const char *name;
    QRect rect; // window coordinates: left, top, width, height
};

// Every control of the five tool pages where the layouts put it.
const Placed placed[] = {
    // Game Manager.
    {0, "GMLogo", {145, 18, 350, 45}},
    {0, "GMGroup0", {22, 82, 215, 320}},
    {0, "GMHeader2", {31, 88, 200, 20}},
    {0, "GMFileList", {30, 110, 200, 285}},
    {0, "GMGroup1", {245, 82, 360, 320}},
    {0, "GMHeader1", {252, 88, 345, 20}},
    {0, "GMDisplay", {252, 110, 345, 285}},

    // Name Maker, outside the inner page panel.
    {1, "NMLogo", {170, 18, 300, 45}},
    {1, "NameMakerHeader0", {23, 69, 300, 15}},
    {1, "NameMakerHeader1", {337, 69, 280, 15}},
    {1, "NameMakerHeader2", {337, 249, 280, 15}},
    {1, "NameMakerHeader3", {16, 88, 120, 20}},
    {1, "NameMakerHeader4", {16, 239, 120, 20}},
    {1, "NameMakerButton0", {16, 108, 120, 30}},
    {1, "NameMakerButton1", {16, 140, 120, 30}},
    {1, "NameMakerButton2", {16, 172, 120, 30}},
    {1, "NameMakerButton3", {16, 204, 120, 30}},
    {1, "NameMakerButton4", {16, 260, 120, 30}},
    {1, "NameMakerButton5", {16, 292, 120, 30}},
    {1, "NameMakerButton6", {16, 324, 120, 30}},
    {1, "NameMakerButton7", {16, 372, 120, 30}},
    {1, "NMButtonText0", {16, 114, 120, 20}},
    {1, "NMButtonText1", {16, 146, 120, 20}},
    {1, "NMButtonText2", {16, 178, 120, 20}},
    {1, "NMButtonText3", {16, 210, 120, 20}},
    {1, "NMButtonText4", {16, 266, 120, 20}},
    {1, "NMButtonText5", {16, 298, 120, 20}},
    {1, "NMButtonText6", {16, 330, 120, 20}},
    {1, "NMButtonText7", {16, 378, 120, 20}},
    {1, "Separator1", {41, 361, 63, 4}},
    {1, "NMBorderLine0", {144, 94, 183, 1}},
    {1, "NMBorderLine1", {326, 94, 1, 307}},
    {1, "NMBorderLine2", {144, 400, 183, 1}},
    {1, "NMBorderLine3", {144, 94, 1, 307}},
    {1, "NameMakerPagePanel", {148, 98, 175, 236}},
    {1, "NMMakeButton", {199, 340, 71, 55}},
    {1, "NameMakerOutput", {337, 87, 275, 155}},
    {1, "NameMakerMyList", {337, 267, 275, 135}},
    // Name Maker, the inner pages.
    {1, "NameMakerHeader5", {151, 103, 165, 25}},
    {1, "NameMakerHeader6", {152, 103, 165, 25}},
    {1, "NameMakerHeader7", {151, 103, 165, 25}},
    {1, "NameMakerHeader8", {151, 103, 165, 25}},
    {1, "NameMakerHeader9", {151, 103, 165, 50}},
    {1, "NameMakerHeader10", {151, 103, 165, 50}},
    {1, "NameMakerHeader11", {151, 103, 165, 50}},
    {1, "NameMakerHeader12", {151, 103, 165, 25}},
    {1, "NMStandardCheck0", {165, 132, 60, 20}},
    {1, "NMStandardCheck1", {235, 132, 80, 20}},
    {1, "NMControlList0", {157, 156, 155, 161}},
    {1, "NMControlList1", {157, 132, 155, 185}},
    {1, "NMControlList2", {157, 132, 155, 185}},
    {1, "NMControlList3", {157, 132, 155, 185}},
    {1, "NMSuperCheck", {167, 135, 140, 20}},
    {1, "NMSuperGroup", {157, 162, 155, 100}},
    {1, "NMHeroRadio0", {164, 186, 145, 20}},
    {1, "NMHeroRadio1", {164, 210, 145, 20}},
    {1, "NMHeroRadio2", {164, 234, 145, 20}},
    {1, "GroupBox1", {157, 159, 155, 131}},
    {1, "NMSuperThingsRadio0", {162, 183, 145, 20}},
    {1, "NMSuperThingsRadio1", {162, 207, 145, 20}},
    {1, "NMSuperThingsRadio2", {162, 231, 145, 20}},
    {1, "NMPowerNamerEdit", {165, 256, 140, 22}},
    {1, "NMDeviceGroup", {157, 159, 155, 151}},
    {1, "NMFantasyThingsRadio0", {162, 183, 145, 20}},
    {1, "NMFantasyThingsRadio1", {162, 207, 145, 20}},
    {1, "NMFantasyThingsRadio2", {162, 231, 145, 20}},
    {1, "NMFantasyThingsRadio3", {162, 255, 145, 20}},
    {1, "NMFantasyThingsRadio4", {162, 279, 145, 20}},
    {1, "GroupBox2", {157, 159, 155, 151}},
    {1, "NMSpaceHeroRadio0", {162, 183, 145, 20}},
    {1, "NMSpaceHeroRadio1", {162, 207, 145, 20}},
    {1, "NMSpaceHeroRadio2", {162, 231, 145, 20}},
    {1, "NMSpaceHeroRadio3", {162, 255, 146, 20}},
    {1, "NMSpaceHeroRadio4", {162, 279, 145, 20}},

    // Phase Tracker.
    {2, "PTLogo", {20, 18, 335, 45}},
    {2, "PTHeader12", {139, 60, 100, 27}},
    {2, "PTPhaseStatic1", {169, 89, 40, 25}},
    {2, "PTPhaseEdit1", {168, 88, 40, 25}},
    {2, "PTHeader11", {23, 96, 45, 15}},
    {2, "PTPhaseStatic0", {75, 93, 25, 22}},
    {2, "PTPhaseEdit0", {74, 95, 30, 22}},
    {2, "PTPhases", {29, 117, 320, 210}},
    {2, "PhaseTrackerWords", {25, 300, 305, 30}},
    {2, "PhaseTrackerLast", {75, 339, 70, 50}},
    {2, "PTMiddle", {145, 337, 70, 54}},
    {2, "PhaseTrackerNext", {215, 339, 70, 50}},
    {2, "PTHeader8", {370, 29, 195, 20}},
    {2, "PTList", {370, 57, 195, 180}},
    {2, "PTHeader7", {368, 247, 195, 10}},
    {2, "PTNotesField", {368, 264, 195, 135}},
    {2, "PTHeader1", {575, 44, 35, 10}},
    {2, "PTStaticField1", {574, 59, 35, 22}},
    {2, "PTEditField1", {572, 60, 40, 22}},
    {2, "PTHeader2", {575, 87, 35, 10}},
    {2, "PTStaticField2", {577, 102, 30, 22}},
    {2, "PTEditField2", {575, 103, 35, 22}},
    {2, "PTHeader3", {575, 132, 35, 10}},
    {2, "PTStaticField3", {574, 147, 35, 22}},
    {2, "PTEditField3", {572, 148, 40, 22}},
    {2, "PTHeader4", {575, 177, 35, 10}},
    {2, "PTStaticField4", {574, 191, 35, 22}},
    {2, "PTEditField4", {572, 192, 40, 22}},
    {2, "PTHeader5", {575, 221, 35, 10}},
    {2, "PTStaticField5", {577, 236, 30, 22}},
    {2, "PTEditField5", {575, 237, 35, 22}},
    {2, "PTHeader6", {575, 266, 35, 10}},
    {2, "PTStaticField6", {577, 281, 30, 22}},
    {2, "PTEditField6", {575, 282, 35, 22}},
    {2, "PTHeader9", {575, 311, 35, 10}},
    {2, "PTStaticField9", {577, 325, 30, 22}},
    {2, "PTEditField9", {575, 326, 35, 22}},
    {2, "PTHeader10", {575, 356, 35, 10}},
    {2, "PTStaticField10", {577, 371, 30, 22}},
    {2, "PTEditField10", {575, 372, 35, 22}},

    // Dice Roller, directly on the page.
    {3, "DiceLogo", {249, 18, 270, 45}},
    {3, "DiceControlHeader6", {185, 76, 170, 15}},
    {3, "DiceRollOutput", {165, 96, 220, 240}},
    {3, "DiceControlHeader7", {394, 76, 210, 15}},
    {3, "QuickRollList", {394, 96, 210, 185}},
    {3, "DiceGroupBox0", {391, 291, 220, 105}},
    {3, "DiceRollButton0", {235, 347, 71, 55}},
    {3, "DiceRollerSetting", {66, 35, 69, 360}},
    {3, "DiceRollerHide", {18, 17, 180, 15}},
    {3, "DiceGroupBox2", {17, 40, 180, 360}},
    // The "Quick Rolls" box.
    {3, "DiceQuickRollRadio0", {398, 311, 75, 20}},
    {3, "DiceQuickRollRadio1", {480, 311, 125, 20}},
    {3, "DiceRollButton1", {404, 336, 71, 55}},
    {3, "DiceControlHeader8", {486, 345, 110, 10}},
    {3, "DiceStatic4", {534, 357, 25, 22}},
    {3, "DiceEdit4", {534, 358, 25, 22}},
    // The settings box.
    {3, "DiceControlHeader0", {52, 44, 40, 22}},
    {3, "DiceControlHeader1", {102, 44, 40, 22}},
    {3, "DiceStatic0", {57, 67, 26, 17}},
    {3, "DiceEdit0", {57, 67, 25, 17}},
    {3, "DiceStatic1", {108, 67, 26, 17}},
    {3, "DiceEdit1", {108, 67, 25, 17}},
    {3, "DiceSeparator0", {66, 90, 63, 4}},
    {3, "HalfDieCheckBox", {22, 101, 75, 20}},
    {3, "KillingCheckBox", {106, 101, 85, 20}},
    {3, "DiceControlHeader2", {21, 129, 70, 10}},
    {3, "DiceControlHeader3", {96, 129, 90, 10}},
    {3, "DiceStatic2", {40, 143, 26, 17}},
    {3, "DiceEdit2", {40, 143, 25, 17}},
    {3, "DiceControlHeader13", {111, 147, 30, 15}},
    {3, "DiceStatic3", {145, 146, 26, 17}},
    {3, "DiceEdit3", {145, 146, 25, 17}},
    {3, "DiceSeparator1", {66, 170, 63, 4}},
    {3, "DiceOutput0", {22, 183, 130, 20}},
    {3, "DiceOutput1", {22, 209, 50, 20}},
    {3, "DiceOutput3", {79, 209, 60, 20}},
    {3, "DiceOutput2", {22, 238, 50, 20}},
    {3, "EachGroupBox", {79, 238, 100, 45}},
    {3, "DiceEachDirection0", {85, 240, 85, 20}},
    {3, "DiceEachDirection1", {85, 262, 85, 20}},
    {3, "DiceOutput5", {22, 262, 50, 20}},
    {3, "DiceOutput4", {22, 292, 70, 30}},
    {3, "HeaderGroupBox", {99, 292, 80, 45}},
    {3, "DiceHeader0", {106, 293, 65, 20}},
    {3, "DiceHeader1", {106, 315, 65, 20}},
    {3, "DiceControlHeader4", {59, 353, 90, 10}},
    {3, "DiceHitPopup", {29, 372, 150, 20}},

    // Inspiration.
    {4, "Canvas1", {189, 18, 262, 45}},
    {4, "InspirationHeader2", {22, 78, 125, 20}},
    {4, "InspirationHeader0", {162, 78, 450, 20}},
    {4, "InspirationButton0", {22, 102, 120, 30}},
    {4, "InspirationButton1", {22, 134, 120, 30}},
    {4, "InspirationButton2", {22, 166, 120, 30}},
    {4, "InspirationButton3", {22, 198, 120, 30}},
    {4, "InspirationButton4", {22, 229, 120, 30}},
    {4, "InspirationButtonText0", {22, 107, 120, 20}},
    {4, "InspirationButtonText1", {22, 139, 120, 20}},
    {4, "InspirationButtonText2", {22, 171, 120, 20}},
    {4, "InspirationButtonText3", {22, 203, 120, 20}},
    {4, "InspirationButtonText4", {22, 235, 120, 20}},
    {4, "InspirationListBox", {20, 263, 135, 80}},
    {4, "InspirationStartButton", {45, 348, 71, 55}},
    {4, "IdeaOutput", {162, 102, 450, 300}},
};

// Takes the control's top-left corner in content-widget coordinates plus its own size. A control
// nested in group boxes or stacked inner pages is therefore compared by where it appears, not by
// its offset in its parent. For example, a radio at 5,24 inside a group box placed at 157,159
// would give 162,183.
QRect inWindow(const Main *main, const QWidget *control)
{
    return QRect(control->mapTo(main->content(), QPoint(0, 0)), control->size());
}

// No extra setup of its own; everything comes from MainWindowTest.
class PagesGeometry : public MainWindowTest
{
};

} // namespace

TEST_F(PagesGeometry, EveryControlSitsAtItsPlaceOnItsPage)
{
    // Without withEveryPage a page is built only when first shown (see the on-demand tests), so
    // some names in the table would not be found yet.
    Main *main = test::withEveryPage(Main::instance());
    // Showing the window lets each page be brought to the front as the user sees it.
    main->show();
    // Each page in turn in front, as the user sees it.
    for (int page : {0, 1, 2, 3, 4}) {
        main->setPage(page);
        for (const Placed &p : placed) {
            // Rows of other pages are skipped, so each row is checked exactly once, while its own
            // page is in front.
            if (p.page != page)
                continue;
            // The control's name is attached to any failure reported below it.
            SCOPED_TRACE(p.name);
            // findChildren searches the whole window recursively, so a second widget with the same
            // name elsewhere is found too.
            const auto found = main->findChildren<QWidget *>(QString::fromLatin1(p.name));
            // Zero matches means the control was never made or carries another name, and two means
            // a name is shared. Either makes the rectangle check meaningless, and ASSERT ends the
            // test at the first such row.
            ASSERT_EQ(found.size(), 1);
            QWidget *control = found.first();
            // A control with the right coordinates but hung under another page's widget still
            // fails here.
            EXPECT_TRUE(main->pageWidget(p.page)->isAncestorOf(control));
            EXPECT_EQ(inWindow(main, control), p.rect);
        }
    }
}

TEST_F(PagesGeometry, ThePagesCarryTheirDocumentedNumberOfControls)
{
    // Page 2 has 40 controls and page 3 47; the table lists each of them once.
    int perPage[5] = {};
    // Tallies table rows by page index; every row's page is 0 to 4, so perPage never overflows.
    for (const Placed &p : placed)
        ++perPage[p.page];
    // Forty Phase Tracker rows: sixteen single controls plus eight header, static and edit
    // triples.
    EXPECT_EQ(perPage[2], 40);
    // Forty-seven Dice Roller rows: sixteen on the page and in the Quick Rolls box, thirty-one in
    // the settings box.
    EXPECT_EQ(perPage[3], 47);

    // And the hidden settings box holds 31 of page 3's controls.
    Main *main = test::withEveryPage(Main::instance());
    // Counts table rows from every page whose widget lies inside DiceGroupBox[2], the settings
    // box. The pointer comparison keeps the box itself out of the count.
    int inside = 0;
    for (const Placed &p : placed)
        if (QWidget *w = main->findChild<QWidget *>(QString::fromLatin1(p.name));
            w != main->diceRollerPage()->controls().DiceGroupBox[2] &&
            main->diceRollerPage()->controls().DiceGroupBox[2]->isAncestorOf(w))
            ++inside;
    // Thirty-one matches the number of rows listed under the settings-box heading of the table.
    EXPECT_EQ(inside, 31);
}

TEST_F(PagesGeometry, NameMakerOptionsSitOnTheInnerPageOfTheirTab)
{
    // Pairs each option's object name with the index of the inner page it must sit on. Header
    // numbers do not follow page order: NameMakerHeader10 is on page 4 and NameMakerHeader9 on
    // page 5.
    const struct
    {
        const char *name;
        int inner;
    } cases[] = {
        {"NameMakerHeader5", 0},  {"NMStandardCheck0", 0}, {"NMStandardCheck1", 0},
        {"NMControlList0", 0},    {"NameMakerHeader6", 1}, {"NMSuperCheck", 1},
        {"NMSuperGroup", 1},      {"NMHeroRadio2", 1},     {"NameMakerHeader7", 2},
        {"NMControlList1", 2},    {"NameMakerHeader8", 3}, {"NMControlList2", 3},
        {"NameMakerHeader10", 4}, {"GroupBox1", 4},        {"NMPowerNamerEdit", 4},
        {"NameMakerHeader9", 5},  {"NMDeviceGroup", 5},    {"NMFantasyThingsRadio4", 5},
        {"NameMakerHeader11", 6}, {"GroupBox2", 6},        {"NMSpaceHeroRadio3", 6},
        {"NameMakerHeader12", 7}, {"NMControlList3", 7},
    };
    Main *main = test::withEveryPage(Main::instance());
    // The panel has nine inner pages, but only indexes 0 to 7 hold options; the last check covers
    // index 8.
    ASSERT_EQ(main->nameMakerPage()->controls().NameMakerPagePanel->count(), 9);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No page is brought to the front here; the lookup works because every page was built
        // above.
        QWidget *control = main->findChild<QWidget *>(QString::fromLatin1(c.name));
        // An unknown name ends the test before isAncestorOf is reached with a null pointer.
        ASSERT_TRUE(control);
        // widget(c.inner) is the inner page itself; isAncestorOf also accepts controls nested
        // deeper, such as a radio inside a group box.
        EXPECT_TRUE(main->nameMakerPage()->controls().NameMakerPagePanel->widget(c.inner)->isAncestorOf(control));
    }
    // children() counts every QObject child, layouts included, so zero means the ninth inner page
    // holds nothing at all.
    EXPECT_EQ(main->nameMakerPage()->controls().NameMakerPagePanel->widget(8)->children().size(), 0);
}
