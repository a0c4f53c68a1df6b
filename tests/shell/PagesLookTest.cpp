/*
 * Checks what the pages look like by grabbing the content widget. Each tool page's header picture
 * must change the pixels of its header rectangle compared with an empty page. Each Name Maker
 * inner page must show only its own title. keep writes each grab to a PNG when an environment
 * variable names a folder.
 */
#include "MainWindowFixture.h"
#include "generators/NameMakerPage.h"

#include "dice/DiceRollerPage.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStackedWidget>

using namespace brevicor;

namespace {

class PagesLook : public MainWindowTest
{
};

// Saves what the user sees of the page in front when BREVICOR_PAGE_GRABS
// names a folder, so the pages can be looked at after a run.
void keep(Main *main, const QString &name)
{
    // If the variable is unset or empty, nothing is written to disk.
    const QString folder = qEnvironmentVariable("BREVICOR_PAGE_GRABS");
    if (folder.isEmpty())
        return;
    // Creates the folder and any parents that do not exist yet, so the first save cannot fail for
    // want of them.
    QDir().mkpath(folder);
    main->content()->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST_F(PagesLook, EachPageShowsItsHeaderPicture)
{
    Main *main = test::withEveryPage(Main::instance());
    main->show();
    const struct
    {
        int page;
        const char *file;
        QRect header;
    } pages[] = {
        {0, "0-game-manager", {145, 18, 350, 45}}, {1, "1-name-maker", {170, 18, 300, 45}},
        {2, "2-phase-tracker", {20, 18, 335, 45}}, {3, "3-dice-roller", {249, 18, 270, 45}},
        {4, "4-inspiration", {189, 18, 262, 45}},
    };
    // Grabbed once before the loop with page 15, not one of the five tool pages, as the backdrop
    // each header rectangle is compared against.
    const QImage empty = [&] {
        main->setPage(15);
        return main->content()->grab().toImage();
    }();
    for (const auto &p : pages) {
        SCOPED_TRACE(p.file);
        main->setPage(p.page);
        const QImage shown = main->content()->grab().toImage();
        // grab works in device pixels, so the expected logical 640 by 525 is scaled by the image's
        // ratio.
        EXPECT_EQ(shown.size(), QSize(640, 525) * shown.devicePixelRatio());
        // The header differs from the bare backdrop of an empty page.
        EXPECT_NE(shown.copy(p.header), empty.copy(p.header));
        keep(main, QString::fromLatin1(p.file));
    }
    main->setPage(Main::PageDiceRoller);
    main->diceRollerPage()->DiceRollerSetting_MouseUp();
    keep(main, QStringLiteral("3-dice-roller-settings-open"));
}

TEST_F(PagesLook, EachInnerNameMakerPageShowsOnlyItsOwnOptions)
{
    Main *main = test::withEveryPage(Main::instance());
    main->show();
    main->setPage(Main::PageNameMaker);
    // titles[i] is the NameMakerHeader index that titles inner page i; note that 10 comes before
    // 9.
    const int titles[8] = {5, 6, 7, 8, 10, 9, 11, 12};
    for (int inner = 0; inner < 8; ++inner) {
        SCOPED_TRACE(inner);
        main->nameMakerPage()->controls().NameMakerPagePanel->setCurrentIndex(inner);
        for (int page = 0; page < 8; ++page)
            EXPECT_EQ(main->nameMakerPage()->controls().NameMakerHeader[titles[page]]->isVisible(), page == inner);
        keep(main, QStringLiteral("1-name-maker-inner-%1").arg(inner));
    }
}
