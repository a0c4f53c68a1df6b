/*
 * Builds the platform's general font at a pixel size rather than a point size.
 */
#include "widgets/SystemFont.h"

#include <QFontDatabase>

namespace brevicor {

QFont systemFont(int points, bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A size of 0 or below becomes 1 pixel.
    font.setPixelSize(points > 0 ? points : 1);
    font.setBold(bold);
    return font;
}

} // namespace brevicor
