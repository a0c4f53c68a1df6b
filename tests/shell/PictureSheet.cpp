/*
 * Builds one image that shows every picture from Pictures::all() over the tiled hex backdrop. Each
 * picture gets a dotted outline and a caption giving its number, name, size and whether it is
 * transparent. Sample label text in the windows' styles goes across the top. A first pass places
 * the cells in rows that wrap at the sheet width, and that pass fixes the sheet's height. A second
 * pass paints the cells.
 */
#include "shell/PictureSheet.h"

#include "shell/Pictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace brevicor::test {

QImage pictureContactSheet()
{
    // Cells wrap to a new row once their right edge would pass 1400 pixels.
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
    // The first row starts 110 pixels down, below the two lines of sample labels drawn at y 30 and
    // y 70.
    int x = margin, y = margin + 110, rowHeight = 0;
    for (const PictureInfo &picture : Pictures::all()) {
        // Narrow pictures still take 150 pixels so their caption fits: a 100-wide picture takes
        // max(100, 150) + 2 * 16 = 182 pixels, and a 300-wide one takes 332.
        const int cellWidth = std::max(picture.size.width(), 150) + 2 * margin;
        if (x + cellWidth > sheetWidth) {
            x = margin;
            // The next row starts below the tallest picture of the row just finished, plus its
            // caption strip and a margin.
            y += rowHeight + captionHeight + margin;
            rowHeight = 0;
        }
        cells.append({&picture, QPoint(x, y)});
        x += cellWidth;
        rowHeight = std::max(rowHeight, picture.size.height());
    }
    // With no pictures, y stays 126 and rowHeight 0, so the sheet is 126 + 34 + 16 = 176 pixels
    // tall.
    const int sheetHeight = y + rowHeight + captionHeight + margin;

    QImage sheet(sheetWidth, sheetHeight, QImage::Format_ARGB32_Premultiplied);
    // The grey fill stays visible wherever the tiled backdrop leaves pixels transparent.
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
    // The painter's font is the 24-point bold one at this point, so bold is turned off and the
    // size set back explicitly.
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
        // The outline and caption use the size listed for the picture, not the pixmap's own size,
        // so a pixmap that differs from its entry shows against the dotted outline.
        painter.drawPixmap(cell.at, Pictures::byNumber(picture.number));
        painter.setPen(QPen(QColor(255, 0, 255, 110), 1, Qt::DotLine));
        // Qt draws a rectangle with a one-pixel pen one pixel wider and taller, so moving only the
        // top-left corner out by one pixel puts the outline just outside the picture on every
        // side.
        painter.drawRect(frame.adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::black);
        // The caption box starts 3 pixels below the picture and is as wide as the cell without its
        // margins.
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

} // namespace brevicor::test
