#pragma once

#include <QProxyStyle>

namespace brevicor {

// The program's style: the platform's own, except for the arrow a menu bar
// shows when its menus do not fit. Qt reads that arrow from an image file and
// guesses the file's format by loading every image plugin on the system,
// which would cost each start of the program several libraries it never
// uses; here the arrow is drawn instead.
class MenuBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    MenuBarStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // The drawn arrow, pointing right for a horizontal bar, down otherwise.
    static QIcon extensionArrow(Qt::Orientation orientation, const QColor &color);
};

} // namespace brevicor
