#include "GeneratorPagesFixture.h"

#include "generators/NameMakerRun.h"

#include <QFontMetrics>
#include <QRadioButton>

using namespace brevicor;

// The pages as the user sees them after a run on the shipped files. Every
// name must fit the output column the run set; with BREVICOR_PAGE_GRABS set
// to a folder, the pictures are written there to be looked at.
namespace {

class PageGrabTest : public GeneratorPageTest
{
protected:
    void grab(const char *name)
    {
        const QString folder = qEnvironmentVariable("BREVICOR_PAGE_GRABS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        EXPECT_TRUE(main->content()->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
    }

    void expectNamesFitTheColumn()
    {
        ListBox *output = nameMaker().NameMakerOutput;
        const QFontMetrics metrics(output->font());
        const int column = output->columnWidth(0);
        for (int row = 1; row < output->rowCount(); ++row)
            EXPECT_LE(metrics.horizontalAdvance(output->cell(row, 0)), column) << output->cell(row, 0).toStdString();
    }
};

TEST_F(PageGrabTest, NameMakerAfterSuperNamesAndFantasyItems)
{
    showPage(Main::PageNameMaker);
    clickButton(nameMaker().NameMakerButton[NameMakerRun::SuperNames]);
    nameMaker().NMSuperCheck->setChecked(true);
    clickButton(nameMaker().NMMakeButton);
    ASSERT_EQ(nameMaker().NameMakerOutput->rowCount(), 9);
    expectNamesFitTheColumn();
    grab("name-maker-super-names");

    clickButton(nameMaker().NameMakerButton[NameMakerRun::FantasyItems]);
    nameMaker().NMFantasyThingsRadio[1]->click();
    clickButton(nameMaker().NMMakeButton);
    ASSERT_EQ(nameMaker().NameMakerOutput->rowCount(), 9);
    expectNamesFitTheColumn();
    grab("name-maker-fantasy-items");
}

// The file lists show whole names: a name cut short by the narrow lists
// would be a guess for the user.
TEST_F(PageGrabTest, EveryShippedFileNameFitsItsList)
{
    auto expectNamesFit = [](ListBox *list) {
        const QFontMetrics metrics(list->font());
        // The item view keeps a few pixels of margin on each side of a text.
        const int room = list->columnWidth(1) - 8;
        for (int row = 0; row < list->rowCount(); ++row)
            EXPECT_LE(metrics.horizontalAdvance(list->cell(row, 1)), room) << list->cell(row, 1).toStdString();
    };
    showPage(Main::PageNameMaker);
    for (int tab : {0, 2, 3, 7}) {
        clickButton(nameMaker().NameMakerButton[tab]);
        for (ListBox *list : nameMaker().NMControlList)
            if (list->isVisible())
                expectNamesFit(list);
    }
    showPage(Main::PageInspiration);
    for (int tab = 0; tab < 5; ++tab) {
        clickButton(inspiration().InspirationButton[tab]);
        expectNamesFit(inspiration().InspirationListBox);
    }
}

TEST_F(PageGrabTest, InspirationAfterARun)
{
    showPage(Main::PageInspiration);
    main->InspirationCheck = true;
    clickButton(inspiration().InspirationStartButton);
    EXPECT_FALSE(inspiration().IdeaOutput->text().isEmpty());
    grab("inspiration");
}

} // namespace
