/*
 * Walks the importer through its File Import, Phase Tracker and Dice Roller tabs with Ajax chosen,
 * doing on each what a user would. It saves a picture of every page and of the Header dialog when
 * an environment variable names a folder. The run ends by checking the window's size in device
 * pixels.
 */
#include "ImportWindowFixture.h"

#include <QImage>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Saves the window as the user sees it when BREVICOR_PAGE_GRABS names a
// folder, so the tabs can be looked at after a run.
void keep(QWidget *window, const QString &name)
{
    const QString grabs = qEnvironmentVariable("BREVICOR_PAGE_GRABS");
    // When the variable is unset or empty nothing is written, so ordinary runs leave no files.
    if (grabs.isEmpty())
        return;
    QDir().mkpath(grabs);
    window->grab().save(QDir(grabs).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST_F(ImportWindowTest, EachTabShowsItsControlsWithRows)
{
    openOnAjax();
    ImportWindow *w = window;
    keep(w, QStringLiteral("importer-0-file-import"));

    clickTab(ImportWindow::TabPhaseTracker);
    ASSERT_EQ(tabs()->currentIndex(), ImportWindow::TabPhaseTracker);
    field(QStringLiteral("PTEdit7"))->setText(QStringLiteral("Flies.\nHates Brute."));
    scripted().clickButton(Prompts::Button::Action);
    clickButton(QStringLiteral("PTButton0"));
    clickButton(QStringLiteral("PTHeaderButton"));
    Header *header = Header::existing();
    ASSERT_NE(header, nullptr);
    keep(header, QStringLiteral("importer-header"));
    header->EditField1->setText(QStringLiteral("Heroes"));
    click(header->PushButton1);
    keep(w, QStringLiteral("importer-1-phase-tracker"));

    clickTab(ImportWindow::TabDiceRoller);
    ASSERT_EQ(tabs()->currentIndex(), ImportWindow::TabDiceRoller);
    clickRow(list(QStringLiteral("DRList")), 0);
    scripted().clickButton(Prompts::Button::Action);
    clickButton(QStringLiteral("DRButton0"));
    clickRow(list(QStringLiteral("DRList")), 2);
    keep(w, QStringLiteral("importer-2-dice-roller"));
    // grab() measures device pixels, so the logical size is scaled: at a ratio of 2, an expected W
    // by H becomes 2W by 2H.
    EXPECT_EQ(w->grab().size(), QSize(ImportWindow::Width, ImportWindow::Height) * w->devicePixelRatio());
}
