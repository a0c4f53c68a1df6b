/*
 * Checks what ListBox actually paints by grabbing its viewport as an image and testing pixels: the
 * background sampled inside a cell, counts of dark or reddish pixels, and the horizontal span of
 * dark ink. Most tests install a paint hook that edits the CellPaint for each cell before it is
 * drawn. The results show which of the hook's fields the list honours: background, text colour,
 * selection, drawBackground, alignment and drawText. The last test shows a content painter drawing
 * inside a cell's rectangle.
 */
#include "ListBoxFixture.h"

#include "core/GlobalState.h"

#include <QImage>
#include <QPainter>

using namespace brevicor;
using brevicor::test::ListBoxFixture;

namespace {

bool dark(QRgb pixel)
{
    // qGray weighs red, green and blue; pure black gives 0 and white 255, so 110 separates text
    // ink from pale backgrounds.
    return qGray(pixel) < 110;
}

bool reddish(QRgb pixel)
{
    // Pure red (255,0,0) passes; grey fails the red test, and white fails the green and blue caps.
    return qRed(pixel) > 170 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

} // namespace

class ListBoxPaint : public ListBoxFixture
{
protected:
    QImage grab() const { return list->viewport()->grab().toImage(); }

    // A point of the cell well right of its text.
    QColor backgroundOf(const QImage &image, int row, int column = 0) const
    {
        const QRect rect = list->cellRect(row, column);
        // The sample is four pixels in from the right edge at mid height, so left-aligned text is
        // not sampled as long as the cell is wider than its text.
        return image.pixelColor(rect.right() - 4, rect.center().y());
    }

    int count(const QImage &image, const QRect &rect, bool (*test)(QRgb)) const
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    }

    // Left and right end of the ink in a cell, -1 when none.
    std::pair<int, int> inkSpan(const QImage &image, const QRect &rect) const
    {
        int left = -1;
        int right = -1;
        // Columns are scanned left to right and each stops at its first dark pixel, so left ends
        // up as the first inked column and right as the last.
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                if (dark(image.pixel(x, y))) {
                    if (left < 0)
                        left = x;
                    right = x;
                    break;
                }
        return {left, right};
    }

    // Plain black text on white, so ink is easy to find.
    void blackOnWhite()
    {
        // Every cell gets the same colours, so ink counts and spans depend only on the glyphs.
        list->setPaintHook([](int, int, ListBox::CellPaint &p) {
            p.background = QColor(Qt::white);
            p.textColor = QColor(Qt::black);
        });
    }
};

TEST_F(ListBoxPaint, RowsShowTheColoursOfTheirDisplayStateAtPaintTime)
{
    // The segment list's way: the status word in a hidden column picks the
    // display state, whose colours come from the preferences when painted.
    GlobalState &state = globalModule();
    state.prefColors[DisplayNormal] = QColor(250, 250, 250);
    state.prefColors[DisplayStunned] = QColor(200, 40, 40);
    state.prefColors[DisplayDexHeader] = QColor(30, 60, 200);
    state.prefTextColor[DisplayNormal] = QColor(Qt::black);
    state.prefTextColor[DisplayStunned] = QColor(Qt::white);
    state.prefTextColor[DisplayDexHeader] = QColor(Qt::white);
    list->setColumnCount(2);
    list->setColumnWidths("100%");
    list->addRow(QStringList{"DEX: 23", "DEX"});
    list->addRow(QStringList{"Ajax -- Stunned", "Stunned"});
    list->addRow(QStringList{"Brute", ""});
    // The hook reads globalModule() on each call instead of capturing colours, which is why a
    // refresh alone picks up the new preference below.
    list->setPaintHook([this](int row, int, ListBox::CellPaint &p) {
        const QString word = list->cell(row, 1);
        const int display = word == "DEX" ? DisplayDexHeader : word == "Stunned" ? DisplayStunned : DisplayNormal;
        p.background = globalModule().prefColors[display];
        p.textColor = globalModule().prefTextColor[display];
        // Only rows with a status word are bold.
        p.bold = !word.isEmpty();
    });

    QImage image = grab();
    EXPECT_EQ(backgroundOf(image, 0), QColor(30, 60, 200));
    EXPECT_EQ(backgroundOf(image, 1), QColor(200, 40, 40));
    EXPECT_EQ(backgroundOf(image, 2), QColor(250, 250, 250));

    // New preference colours: a repaint alone shows them.
    state.prefColors[DisplayStunned] = QColor(240, 200, 0);
    list->refresh();
    image = grab();
    EXPECT_EQ(backgroundOf(image, 1), QColor(240, 200, 0));
    EXPECT_EQ(backgroundOf(image, 0), QColor(30, 60, 200));

    // A row's own colour is not hidden by the selection highlight.
    list->setSelectedRow(1);
    image = grab();
    EXPECT_EQ(backgroundOf(image, 1), QColor(240, 200, 0));
}

TEST_F(ListBoxPaint, TheHookSetsTheTextColour)
{
    QFont font = list->font();
    // A 16 pixel font gives the six W's enough ink to clear the 10 pixel thresholds.
    font.setPixelSize(16);
    list->setFont(font);
    fill({"WWWWWW", "WWWWWW"});
    list->setPaintHook([](int row, int, ListBox::CellPaint &p) {
        p.background = QColor(Qt::white);
        if (row == 0)
            p.textColor = QColor(255, 0, 0);
    });
    const QImage image = grab();
    EXPECT_GT(count(image, list->cellRect(0, 0), reddish), 10);
    EXPECT_EQ(count(image, list->cellRect(1, 0), reddish), 0);
    // Row 1 keeps the list's default text colour, which must be dark and not red.
    EXPECT_GT(count(image, list->cellRect(1, 0), dark), 10);
}

TEST_F(ListBoxPaint, TheSelectedRowIsHighlightedUnlessTheHookSaysNoBackground)
{
    fill({"Ajax", "Brute", "Cyclone"});
    list->setSelectedRow(1);
    QList<int> selectedSeen;
    list->setPaintHook([&](int row, int, ListBox::CellPaint &p) {
        // The hook may run more than once for a row, so each row is recorded once.
        if (p.selected && !selectedSeen.contains(row))
            selectedSeen.append(row);
    });
    QImage image = grab();
    EXPECT_EQ(selectedSeen, QList<int>{1});
    // This hook leaves the background alone, so the list's own highlight shows on the selected
    // row.
    EXPECT_EQ(backgroundOf(image, 1), list->highlightColor());
    EXPECT_NE(backgroundOf(image, 0), list->highlightColor());

    // The Name Maker's file lists draw no row background, not even the
    // selection.
    list->setPaintHook([](int, int, ListBox::CellPaint &p) { p.drawBackground = false; });
    image = grab();
    EXPECT_NE(backgroundOf(image, 1), list->highlightColor());
    // With no background drawn, the selected row samples the same as an unselected one.
    EXPECT_EQ(backgroundOf(image, 1), backgroundOf(image, 0));
}

// One alignment case: the cell's stored alignment, an optional override from the hook, and the
// side where the ink must end up.
struct AlignCase
{
    const char *name;
    Qt::Alignment cell;                // the cell's own setting
    std::optional<Qt::Alignment> hook; // what the hook sets for the paint, if anything
    int expected;                      // -1 left, 0 centre, 1 right
};

class ListBoxAlignment : public ListBoxPaint, public testing::WithParamInterface<AlignCase>
{
};

TEST_P(ListBoxAlignment, TextSitsWhereTheAlignmentSays)
{
    const AlignCase &c = GetParam();
    fill({"Villains"});
    list->setCellAlignment(0, 0, c.cell);
    const std::optional<Qt::Alignment> hook = c.hook;
    list->setPaintHook([hook](int, int, ListBox::CellPaint &p) {
        p.background = QColor(Qt::white);
        p.textColor = QColor(Qt::black);
        // The override applies only when the case has one; otherwise the cell's own alignment
        // decides.
        if (hook)
            p.alignment = *hook;
    });
    const QRect rect = list->cellRect(0, 0);
    const auto [left, right] = inkSpan(grab(), rect);
    ASSERT_GE(left, 0);
    const int middle = (left + right) / 2;
    // Left or right text must have its ink within 12 pixels of that edge; centred text must have
    // its ink midpoint within 6 pixels of the cell centre.
    switch (c.expected) {
    case -1:
        EXPECT_LT(left - rect.left(), 12);
        break;
    case 0:
        EXPECT_NEAR(middle, rect.center().x(), 6);
        break;
    default:
        EXPECT_LT(rect.right() - right, 12);
    }
    EXPECT_EQ(list->cellAlignment(0, 0), c.cell); // the hook changes one paint only
}

// Default, an empty Qt::Alignment, paints as left; HookLeftOverCentred shows the hook's value
// winning over the cell's.
INSTANTIATE_TEST_SUITE_P(Table, ListBoxAlignment,
                         testing::Values(AlignCase{"Default", Qt::Alignment(), std::nullopt, -1},
                                         AlignCase{"Left", Qt::AlignLeft, std::nullopt, -1},
                                         AlignCase{"Centred", Qt::AlignHCenter, std::nullopt, 0},
                                         AlignCase{"Right", Qt::AlignRight, std::nullopt, 1},
                                         AlignCase{"HookCentres", Qt::Alignment(), Qt::AlignHCenter, 0},
                                         AlignCase{"HookLeftOverCentred", Qt::AlignHCenter, Qt::AlignLeft, -1}),
                         [](const testing::TestParamInfo<AlignCase> &info) { return std::string(info.param.name); });

TEST_F(ListBoxPaint, ColumnAlignmentAppliesToCellsWithoutTheirOwn)
{
    fill({"Villains", "Heroes"});
    // Row 0 has no alignment of its own and takes the column's right alignment; row 1's own left
    // alignment wins over the column's.
    list->setColumnAlignment(0, Qt::AlignRight);
    list->setCellAlignment(1, 0, Qt::AlignLeft);
    blackOnWhite();
    const QImage image = grab();
    EXPECT_LT(list->cellRect(0, 0).right() - inkSpan(image, list->cellRect(0, 0)).second, 12);
    EXPECT_LT(inkSpan(image, list->cellRect(1, 0)).first - list->cellRect(1, 0).left(), 12);
}

TEST_F(ListBoxPaint, BoldCellsCarryMoreInk)
{
    fill({"Haymaker Lands", "Haymaker Lands"});
    list->setCellBold(0, 0, true);
    blackOnWhite();
    const QImage image = grab();
    const int bold = count(image, list->cellRect(0, 0), dark);
    const int plain = count(image, list->cellRect(1, 0), dark);
    // Bold must add more than an eighth: with 400 plain pixels, bold needs over 450.
    EXPECT_GT(bold, plain + plain / 8);
}

TEST_F(ListBoxPaint, CheckBoxCellsShowTheirState)
{
    list->setColumnCount(2);
    // Column 0 gets 30 pixels and column 1 the rest, as the ColumnWidthsText case for "30" shows.
    list->setColumnWidths("30");
    list->setColumnType(0, ListBox::CellType::CheckBox);
    list->addRow(QStringList{"", "a"});
    list->addRow(QStringList{"", "a"});
    list->setCellCheck(0, 0, true);
    const QImage image = grab();
    const QRect checked = list->cellRect(0, 0);
    const QRect unchecked = list->cellRect(1, 0);
    // Both rows hold the same text, so any difference in the check cell comes from the check state
    // alone.
    EXPECT_NE(image.copy(checked), image.copy(unchecked));
    list->setCellCheck(1, 0, true);
    const QImage after = grab();
    // Once both are checked, the two crops match pixel for pixel.
    EXPECT_EQ(after.copy(list->cellRect(0, 0)), after.copy(list->cellRect(1, 0)));
}

TEST_F(ListBoxPaint, AContentPainterDrawsInsteadOfTheText)
{
    // The Preferences page list: a picture and a name painted in the row.
    fill({"General Settings", "Phase Tracker"});
    list->setDefaultRowHeight(40);
    list->setPaintHook([](int, int, ListBox::CellPaint &p) {
        p.background = QColor(Qt::white);
        // drawText false suppresses the label, so row 0, which the content painter leaves blank,
        // shows no dark pixel.
        p.drawText = false;
    });
    list->setContentPainter([](QPainter &painter, int row, int, const QRect &rect) {
        if (row == 1)
            painter.fillRect(QRect(rect.left() + 4, rect.top() + 4, 16, 16), QColor(0, 160, 0));
    });
    const QImage image = grab();
    EXPECT_EQ(count(image, list->cellRect(0, 0), dark), 0);
    const QRect second = list->cellRect(1, 0);
    // The green square spans 4 to 19 pixels in from the cell's top-left corner, so the point at
    // 10,10 lies inside it.
    EXPECT_EQ(image.pixelColor(second.left() + 10, second.top() + 10), QColor(0, 160, 0));
}
