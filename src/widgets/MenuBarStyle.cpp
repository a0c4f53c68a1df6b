/*
 * A proxy style that replaces the tool bar extension icons, horizontal and vertical, with a drawn
 * double chevron in the palette's button-text colour. Every other icon comes from the base style.
 * extensionArrow paints a 16×16 logical pixmap at ratios 1 and 2, so the icon holds both sizes.
 */
#include "widgets/MenuBarStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace brevicor {

MenuBarStyle::MenuBarStyle() = default;

QIcon MenuBarStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
        // Without a widget, the application palette supplies the colour.
        const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
        return extensionArrow(standardIcon == SP_ToolBarHorizontalExtensionButton ? Qt::Horizontal : Qt::Vertical,
                              palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

QIcon MenuBarStyle::extensionArrow(Qt::Orientation orientation, const QColor &color)
{
    QIcon icon;
    // Drawn for a standard and a double-density screen, as the file was.
    for (const qreal ratio : {1.0, 2.0}) {
        // At ratio 2 the pixmap is 32×32 device pixels, but the painter still draws in 0..16
        // coordinates.
        QPixmap pixmap(QSize(16, 16) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Two chevrons, ">>" across a horizontal bar.
        QPainterPath chevrons;
        // Each chevron runs from (x, 4.5) to its tip at (x + 3.5, 8) and back to (x, 11.5), so the
        // second spans 8.5 to 12.
        for (const qreal x : {4.0, 8.5}) {
            chevrons.moveTo(x, 4.5);
            chevrons.lineTo(x + 3.5, 8.0);
            chevrons.lineTo(x, 11.5);
        }
        if (orientation == Qt::Vertical) {
            // The same chevrons turned to point down.
            QTransform turn;
            // The pair maps (x, y) to (16 − y, x). For example, (4, 4.5) goes to (11.5, 4) and the
            // tip (7.5, 8) goes to (8, 7.5), so the tips point down.
            turn.translate(16, 0);
            turn.rotate(90);
            chevrons = turn.map(chevrons);
        }
        painter.drawPath(chevrons);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace brevicor
