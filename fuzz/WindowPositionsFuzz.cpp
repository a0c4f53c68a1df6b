// The window-positions file: the places read are written back as the same
// places, and a stored place never puts a window's title bar out of reach.
#include "FuzzSupport.h"

#include "core/TextFile.h"
#include "core/WindowPositions.h"

#include <QRect>

#include <algorithm>

using namespace brevicor;

namespace {

// Whether a grip of the title bar lies on the screen, in arithmetic that
// cannot overflow.
bool reachable(const QPoint &p, int width, const QRect &screen)
{
    const qint64 left = std::max<qint64>(p.x(), screen.left());
    const qint64 right = std::min<qint64>(qint64(p.x()) + width, qint64(screen.left()) + screen.width());
    const qint64 top = std::max<qint64>(p.y(), screen.top());
    const qint64 bottom =
        std::min<qint64>(qint64(p.y()) + WindowPositions::TitleBarHeight, qint64(screen.top()) + screen.height());
    return right - left >= WindowPositions::GripWidth && bottom - top >= WindowPositions::GripHeight;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    fuzz::freshState();
    WindowPositions::applyLines(TextFile::linesOf(fuzz::textOf(data, size)));
    const QStringList first = WindowPositions::fileLines();
    WindowPositions::applyLines(TextFile::linesOf(first.join(QLatin1Char('\n')) + QLatin1Char('\n')));
    fuzz::check(WindowPositions::fileLines() == first, "the saved places read back as they were read");

    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, -200, 1920, 1080)};
    const QString fallback = WindowPositions::defaultLocation(WindowPositions::Window::Main, 1280, 249);
    for (const QString &location : first) {
        const QPoint place = WindowPositions::reachablePlacement(location, fallback, 640, screens);
        if (place == WindowPositions::placement(fallback))
            continue;
        fuzz::check(std::any_of(screens.begin(), screens.end(),
                                [&](const QRect &screen) { return reachable(place, 640, screen); }),
                    "a stored place is kept only when the title bar can be taken hold of");
    }
    return 0;
}
