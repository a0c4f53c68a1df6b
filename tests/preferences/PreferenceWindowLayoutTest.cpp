/*
 * Checks the Preferences window layout against a table of expected rectangles, relative to the
 * window, with font pixel sizes and bold flags for each page. Controls marked page -1 are checked
 * on every page, and each one-line caption must fit its width. The other tests cover the spacing
 * and stacking of the colour rows, the page list's row height and scrolling, the four knock-out
 * level labels, and how a long data path is shortened on screen while text() keeps the whole path.
 */
#include "PreferenceWindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace brevicor;

namespace {

// Where a control must sit. A fontSize of 0 skips the font checks, and page -1 means the control
// shows on every page.
struct Placed
{
    int page; // -1: on no page
    const char *name;
    QRect rect;
    int fontSize; // 0: not checked
    bool bold;
};

// Only the first and last rows of each colour page are listed. The next test checks every row's
// position.
const Placed controls[] = {
    {-1, "PagePanel1", {217, 14, 220, 330}, 0, false},
    {-1, "ListBox1", {25, 14, 180, 330}, 12, false},
    {-1, "Canvas1", {458, 14, 132, 175}, 0, false},
    {-1, "PushButton4", {460, 226, 130, 20}, 12, false},
    {-1, "PushButton3", {460, 258, 130, 20}, 12, false},
    {-1, "PushButton2", {460, 324, 130, 20}, 12, false},
    {0, "StaticText4", {219, 17, 215, 20}, 14, true},
    {0, "DisplayMenuGraphicsCheck", {228, 49, 200, 20}, 12, false},
    {0, "OpenToLastLocationCheck", {228, 73, 200, 20}, 12, false},
    {0, "WarnIfChangesMadeCheck", {228, 97, 200, 20}, 12, false},
    {0, "StaticText5", {223, 118, 210, 13}, 10, false},
    {0, "PushButton1", {233, 147, 185, 23}, 12, false},
    {0, "PathToDataText", {228, 182, 200, 50}, 10, false},
    {0, "DoubleClickSpeedSlider", {228, 244, 200, 16}, 0, false},
    {0, "StaticText6", {228, 268, 200, 20}, 12, true},
    {0, "StaticText2", {223, 296, 210, 35}, 10, false},
    {1, "StaticText7", {219, 17, 215, 20}, 14, true},
    {1, "ShowOnlyActionPhasesCheck", {228, 49, 193, 20}, 12, false},
    {1, "StaticText1", {228, 70, 200, 13}, 10, false},
    {1, "AutomaticPost12Check", {228, 97, 193, 20}, 12, false},
    {1, "StaticText12", {228, 118, 200, 13}, 10, false},
    {1, "AutomaticRecoveryCheck", {228, 137, 193, 20}, 12, false},
    {1, "StaticText13", {228, 158, 200, 13}, 10, false},
    {1, "CalculateBleedingCheck", {228, 178, 193, 20}, 12, false},
    {1, "StaticText14", {228, 198, 200, 13}, 10, false},
    {1, "AutomaticKnockoutCheck", {228, 218, 193, 20}, 12, false},
    {1, "StaticText15", {228, 238, 200, 13}, 10, false},
    {1, "ShowPost12Check", {228, 258, 193, 20}, 12, false},
    {1, "StaticText16", {228, 278, 200, 13}, 10, false},
    {2, "StaticText8", {219, 17, 215, 20}, 14, true},
    {2, "Colors0", {227, 49, 200, 20}, 0, false},
    {2, "ColorName0", {222, 49, 210, 20}, 12, true},
    {2, "Colors8", {227, 241, 200, 20}, 0, false},
    {2, "ColorName9", {222, 281, 210, 20}, 12, true},
    {2, "Colors10", {227, 305, 200, 20}, 0, false},
    {3, "StaticText3", {219, 17, 215, 20}, 14, true},
    {3, "TextBackground1", {227, 73, 200, 20}, 0, false},
    {3, "ColorName12", {222, 73, 210, 20}, 12, true},
    {3, "TextBackground9", {227, 281, 200, 20}, 0, false},
    {3, "ColorName21", {222, 305, 210, 20}, 12, true},
    {4, "StaticText9", {219, 17, 215, 20}, 14, true},
    {4, "StaticText18", {227, 40, 200, 35}, 10, false},
    {4, "KnockoutSettings0", {227, 79, 50, 22}, 12, false},
    {4, "StaticText17", {286, 79, 145, 22}, 12, true},
    {4, "KnockoutSettings1", {227, 106, 50, 22}, 12, false},
    {4, "StaticText19", {286, 106, 145, 22}, 12, true},
    {4, "KnockoutSettings2", {227, 133, 50, 22}, 12, false},
    {4, "StaticText20", {286, 133, 145, 22}, 12, true},
    {4, "KnockoutSettings3", {227, 160, 50, 22}, 12, false},
    {4, "StaticText21", {286, 160, 145, 22}, 12, true},
    {5, "StaticText10", {219, 17, 215, 20}, 14, true},
    {5, "HitLocationsDefaultCheck", {228, 49, 193, 20}, 12, false},
    {6, "StaticText11", {219, 17, 215, 20}, 14, true},
    {6, "OverwriteDefaultCheck", {228, 49, 193, 20}, 12, false},
};

// Room the caption needs, for the controls whose caption stays on one line.
int captionRoom(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->sizeHint().width();
    auto *label = qobject_cast<QLabel *>(control);
    if (!label || label->wordWrap() || label->objectName() == QLatin1String("PathToDataText") ||
        label->text().isEmpty())
        return 0;
    return label->fontMetrics().horizontalAdvance(label->text());
}

} // namespace

TEST_F(PreferenceWindowTest, EveryControlSitsAtItsPlaceOnItsPageWithRoomForItsCaption)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // When the environment variable is set, each page is also saved as an image into that folder.
    const QString shots = qEnvironmentVariable("BREVICOR_SHOT_DIR");
    for (int page = 0; page < PreferenceWindow::PageCount; ++page) {
        showPage(w, page);
        if (!shots.isEmpty())
            w->grab().save(QDir(shots).filePath(QStringLiteral("page%1.png").arg(page)));
        for (const Placed &c : controls) {
            if (c.page != -1 && c.page != page)
                continue;
            const QString name = QString::fromLatin1(c.name);
            auto *control = w->findChild<QWidget *>(name);
            ASSERT_TRUE(control) << c.name;
            EXPECT_TRUE(control->isVisible()) << c.name;
            // The position is mapped into window coordinates, so a control's place is checked
            // whatever its parent widget is.
            EXPECT_EQ(QRect(control->mapTo(w, QPoint(0, 0)), control->size()), c.rect) << c.name;
            if (c.fontSize) {
                // A caption too wide for its place in this system font is set
                // a little smaller, never more than two points.
                EXPECT_LE(control->font().pixelSize(), c.fontSize) << c.name;
                EXPECT_GE(control->font().pixelSize(), c.fontSize - 2) << c.name;
                EXPECT_EQ(control->font().bold(), c.bold) << c.name;
            }
            // The captions of the colour names are measured by the next check.
            if (!name.startsWith(QLatin1String("ColorName"))) {
                EXPECT_LE(captionRoom(control), c.rect.width()) << c.name;
            }
        }
    }
    // Each colour name, on both pages, must fit its full text within its own width.
    for (auto *label : w->ColorName) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    }
}

TEST_F(PreferenceWindowTest, TheColourRowsStandTwentyFourApartWithAGapBeforeTheHeaders)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    // Rows 0 to 8 stand 24 apart, from 49 to 241. Row 9 starts at 281, 40 below, which leaves the
    // gap for the header between them.
    const int tops[] = {49, 73, 97, 121, 145, 169, 193, 217, 241, 281, 305};
    for (int i = 0; i < DisplayStateCount; ++i) {
        EXPECT_EQ(w->Colors[i]->mapTo(w, QPoint()), QPoint(227, tops[i])) << i;
        EXPECT_EQ(w->TextBackground[i]->mapTo(w, QPoint()), QPoint(227, tops[i])) << i;
        EXPECT_EQ(w->ColorName[i]->text(), w->ColorName[i + 11]->text()) << i;
        EXPECT_EQ(w->ColorName[i]->text(), PreferenceWindow::stateNames().at(i)) << i;
        // Each name lies over its swatch.
        EXPECT_EQ(w->ColorName[i]->parentWidget(), w->Colors[i]->parentWidget());
        const auto siblings = w->Colors[i]->parentWidget()->children();
        // Later siblings are painted above earlier ones, so the name, coming after its swatch, is
        // drawn over it.
        EXPECT_LT(siblings.indexOf(w->Colors[i]), siblings.indexOf(w->ColorName[i])) << i;
    }
}

TEST_F(PreferenceWindowTest, ThePageListShowsFiveRowsAndScrollsForTheLastTwo)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    ListBox *list = w->ListBox1;
    // At 65 a row, five rows take 325 pixels and fit. Row 6 lies below the visible area until the
    // list scrolls.
    EXPECT_EQ(list->defaultRowHeight(), 65);
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(list->viewport()->rect().contains(list->cellRect(row, 0))) << row;
    EXPECT_FALSE(list->viewport()->rect().contains(list->cellRect(6, 0)));
    list->scrollToRow(6);
    EXPECT_TRUE(list->viewport()->rect().contains(list->cellRect(6, 0)));
    // After the list scrolls, clicking row 6 opens page 6.
    showPage(w, 6);
    EXPECT_EQ(w->currentPage(), 6);
}

TEST_F(PreferenceWindowTest, TheFourKnockoutLevelsShareOneSize)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    const QLabel *levels[] = {w->StaticText17, w->StaticText19, w->StaticText20, w->StaticText21};
    for (const QLabel *level : levels) {
        // All four levels must share the first one's pixel size, so that a shrunk caption shrinks
        // them all alike.
        EXPECT_EQ(level->font().pixelSize(), levels[0]->font().pixelSize()) << level->text().toStdString();
        EXPECT_TRUE(level->font().bold());
        EXPECT_LE(level->fontMetrics().horizontalAdvance(level->text()), level->width()) << level->text().toStdString();
    }
}

TEST_F(PreferenceWindowTest, ALongDataPathKeepsItsFolderNameInView)
{
    PreferenceWindow *w = openWindow();
    ASSERT_TRUE(w);
    auto *path = static_cast<PreferenceWindowPathText *>(w->PathToDataText);
    const QString longPath =
        QStringLiteral("/home/gamemaster/Documents/Role Playing/Champions Campaign 2005/Backup Copies/Season Two "
                       "Data/Older Sessions/Before The Move/Copied From The Old Machine/Campaign Data Files");
    path->setText(longPath);
    const QString shown = path->shownText();
    // The shortened path keeps its start and the final folder name. The middle is replaced by
    // U+2026, the ellipsis character.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/Campaign Data Files"))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/gamemaster/"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // The shortened text must wrap into no more height than the area has.
    EXPECT_LE(path->wrappedHeight(shown), path->contentsRect().height());
    // Save reads the path itself, not what is shown of it.
    EXPECT_EQ(path->text(), longPath);

    const QString shortPath = QStringLiteral("/home/gamemaster/Campaign Data Files");
    path->setText(shortPath);
    EXPECT_EQ(path->shownText(), shortPath);

    // A folder name too long for the area on its own still shows its end.
    const QString hugeName = QStringLiteral("/data/") + QString(400, QLatin1Char('x')) + QStringLiteral("END");
    path->setText(hugeName);
    EXPECT_TRUE(path->shownText().endsWith(QStringLiteral("xEND")));
    EXPECT_LE(path->wrappedHeight(path->shownText()), path->contentsRect().height());
}
