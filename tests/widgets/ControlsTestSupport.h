#pragma once

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ostream>

// Readable failure messages for the Qt values the control tests compare.
inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace brevicor::test {

// Moves the pointer, as the window system would, to a point of the widget.
inline void movePointerTo(QWidget *widget, QPoint local)
{
    QWidget *window = widget->window();
    const QPoint target = widget->mapTo(window, local);
    // Qt drops a move to where the pointer already is (an earlier test may
    // have left it there in another window): step to the window's corner
    // first, which the tests keep free of controls.
    const QPoint corner(1, 1);
    QTest::mouseMove(window->windowHandle(), target == corner ? corner * 2 : corner);
    QTest::mouseMove(window->windowHandle(), target);
}

// Makes a shown window the active one. A dialog shares its parent's
// activation, so isActiveWindow() alone would not tell.
inline bool bringToFront(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Counts the pixels of a widget's grabbed image that the predicate accepts.
template <typename Predicate> int countPixels(QWidget *widget, Predicate accept)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += accept(QColor(image.pixel(x, y))) ? 1 : 0;
    return count;
}

inline bool isReddish(const QColor &c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

inline bool isDark(const QColor &c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

} // namespace brevicor::test
