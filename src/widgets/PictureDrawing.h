#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace brevicor {

// How a picture is drawn from its SVG drawing, at that size in pixels: a plain
// picture is opaque, so whatever its drawing leaves open shows white, never
// the window behind it. The build draws the program's PNGs so
// (tools/RenderPictures.cpp), and the pictures' test draws what it expects so.
// Only for what links the SVG library, which the program does not.
inline QImage drawPicture(QSvgRenderer &svg, QSize pixels, bool transparent)
{
    QImage image(pixels, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

} // namespace brevicor
