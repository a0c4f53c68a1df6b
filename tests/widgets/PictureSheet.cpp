/*
 * Paints two reference images for checking the program's pictures by eye. pictureContactSheet
 * tiles the hex backdrop, draws sample text in the label styles, and lays out every picture from
 * Pictures::all in rows with a caption giving number, name, size and transparency.
 * pictureMockWindow redraws the Phase Tracker page with the button menu at fixed pixel positions,
 * with the forward button hovered. Both paint onto ARGB32 premultiplied images with a QPainter and
 * return them.
 */
#include "widgets/PictureSheet.h"

#include "widgets/Pictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace brevicor::test {

QImage pictureContactSheet()
{
    const int sheetWidth = 1400;
    const int margin = 16;
    const int captionHeight = 34;

    // Lay the pictures out in rows first, to know the sheet's height.
    struct Cell
    {
        const PictureInfo *picture;
        QPoint at;
    };
    QList<Cell> cells;
    // The first row starts 110 px below the margin, leaving room for the text samples drawn at y
    // 30 and 70.
    int x = margin, y = margin + 110, rowHeight = 0;
    for (const PictureInfo &picture : Pictures::all()) {
        // Every cell is at least 150 px wide so captions fit, plus a margin on each side; a
        // 71-wide picture takes 150 + 32 = 182 px.
        const int cellWidth = std::max(picture.size.width(), 150) + 2 * margin;
        // Wraps to a new row when the cell would pass the sheet's width, moving down by the
        // tallest picture in the finished row plus its caption and a margin. A cell placed first
        // in its row is kept there even if it is wider than the sheet.
        if (x + cellWidth > sheetWidth) {
            x = margin;
            y += rowHeight + captionHeight + margin;
            rowHeight = 0;
        }
        cells.append({&picture, QPoint(x, y)});
        x += cellWidth;
        rowHeight = std::max(rowHeight, picture.size.height());
    }
    // The height is known only after the last row, which is why cells are laid out before the
    // image is made.
    const int sheetHeight = y + rowHeight + captionHeight + margin;

    QImage sheet(sheetWidth, sheetHeight, QImage::Format_ARGB32_Premultiplied);
    // The grey shows wherever the tiled backdrop leaves pixels uncovered or transparent.
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&sheet);
    const QPixmap backdrop = Pictures::hexbackground();
    painter.drawTiledPixmap(sheet.rect(), backdrop);

    // The label styles the windows draw straight onto the backdrop.
    QFont bold = painter.font();
    bold.setBold(true);
    bold.setPointSize(14);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(margin, 30), QStringLiteral("Game Manager   Name Maker   Phase Tracker (14 bold)"));
    painter.setPen(Qt::red);
    painter.drawText(QPoint(margin + 620, 30), QStringLiteral("Dice Roller (hovered)"));
    bold.setPointSize(24);
    painter.setFont(bold);
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QPoint(margin, 70), QStringLiteral("Character List (24 bold blue)"));
    // Starts from the current 24-point bold font and turns the bold off.
    QFont plain = painter.font();
    plain.setBold(false);
    plain.setPointSize(12);
    painter.setFont(plain);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(margin + 620, 70), QStringLiteral("Plain 12: Combat  Skill/Activation  Attacker's OCV"));

    QFont caption = painter.font();
    caption.setPointSize(8);
    painter.setFont(caption);
    for (const Cell &cell : cells) {
        const PictureInfo &picture = *cell.picture;
        const QRect frame(cell.at, picture.size);
        painter.drawPixmap(cell.at, Pictures::byNumber(picture.number));
        // A translucent dotted magenta outline marks each picture's bounds, so transparent edges
        // can be seen.
        painter.setPen(QPen(QColor(255, 0, 255, 110), 1, Qt::DotLine));
        painter.drawRect(frame.adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::black);
        // The caption box sits 3 px below the picture and is as wide as the cell's content. Its
        // text reads "<number> <name>", then "<width> x <height>" on a second line, with ",
        // transparent" added for transparent pictures.
        painter.drawText(QRect(cell.at.x(), frame.bottom() + 3, std::max(picture.size.width(), 150), captionHeight),
                         Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("%1 %2\n%3 x %4%5")
                             .arg(picture.number)
                             .arg(QLatin1String(picture.name))
                             .arg(picture.size.width())
                             .arg(picture.size.height())
                             .arg(picture.transparent ? QStringLiteral(", transparent") : QString()));
    }
    return sheet;
}

// Produces a 640 x 525 image of the Phase Tracker page.
QImage pictureMockWindow()
{
    // The Phase Tracker page with the button menu, at the places its
    // controls take in the main window, hovering the forward button.
    QImage window(640, 525, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    QPainter painter(&window);
    painter.drawPixmap(0, 0, Pictures::hexbackground());
    painter.drawPixmap(20, 18, Pictures::PhaseTrackerHead());

    // Draws a grey-bordered white box with its rows 18 px apart, the first 16 px below the top.
    auto list = [&](QRect area, const QStringList &rows) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.setBrush(Qt::white);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        for (int i = 0; i < rows.size(); ++i)
            painter.drawText(area.left() + 6, area.top() + 16 + i * 18, rows[i]);
    };
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    list(QRect(29, 117, 320, 180), {QStringLiteral("DEX 23"), QStringLiteral("   Nightwing"), QStringLiteral("DEX 18"),
                                    QStringLiteral("   Ogre")});
    list(QRect(370, 57, 195, 180), {QStringLiteral("Nightwing"), QStringLiteral("Ogre")});
    // The phase pictures at fixed places: the words, then the last, middle and forward buttons,
    // the forward one in its hovered form.
    painter.drawPixmap(25, 300, Pictures::nextwords());
    painter.drawPixmap(75, 339, Pictures::lastphasenormal());
    painter.drawPixmap(145, 337, Pictures::middlephase());
    painter.drawPixmap(215, 339, Pictures::nextphaseover());

    font.setBold(true);
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QRect(370, 24, 195, 30), Qt::AlignCenter, QStringLiteral("Character List"));

    // The five arrays line up by index: a button picture's left edge, then its caption's left edge
    // and width.
    const int buttonLefts[] = {49, 177, 297, 415, 523};
    const int captionLefts[] = {23, 149, 274, 396, 502};
    const int captionWidths[] = {120, 120, 110, 110, 110};
    const QPixmap buttons[] = {Pictures::Quillory(), Pictures::namemakerbutton(), Pictures::phasetrackerbutton(),
                               Pictures::PairOfDice(), Pictures::lightbulbbutton()};
    const char *captions[] = {"Game Manager", "Name Maker", "Phase Tracker", "Dice Roller", "Inspiration"};
    font.setPixelSize(14);
    painter.setFont(font);
    for (int i = 0; i < 5; ++i) {
        painter.drawPixmap(buttonLefts[i], 426, buttons[i]);
        // Index 3, Dice Roller, gets a red caption as the hovered item, like the "(hovered)"
        // sample on the contact sheet.
        painter.setPen(i == 3 ? Qt::red : Qt::black);
        painter.drawText(QRect(captionLefts[i], 485, captionWidths[i], 20), Qt::AlignCenter,
                         QString::fromLatin1(captions[i]));
    }
    return window;
}

} // namespace brevicor::test
