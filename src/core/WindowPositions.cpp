/*
 * Keeps the three windows' places as "left:top" texts in the global state, and mirrors them in a
 * file of three lines in the order main, Mini, importer. At start, readOrCreate either loads the
 * file into the globals or sets default places and writes them. Each window move updates one
 * global and then rewrites the whole file from all three. When a window opens, startPlacement
 * turns its global back into a point, using its default place when the stored one would leave the
 * title bar off every screen.
 */
#include "core/WindowPositions.h"

#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "core/WholeNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace brevicor {

const QString WindowPositions::FileName = QStringLiteral("BrevicorWindows");
const QString WindowPositions::NotSavedMessage =
    QStringLiteral("Brevicor could not save the window positions file \"%1\".\n\nThe windows will open in their "
                   "old places at the next start.");

namespace {

// The left part is text so that it can keep a fraction, as the importer's default does; the top is
// always whole.
QString locationText(const QString &left, int top)
{
    return left + QLatin1Char(':') + QString::number(top);
}

} // namespace

// The path is built once, from the global preferences folder as it stands when the object is made.
WindowPositions::WindowPositions() : m_path(QDir(globalModule().paths.preferencesDir()).filePath(FileName)) {}

WindowPositions::WindowPositions(const QString &path) : m_path(path) {}

bool WindowPositions::exists() const
{
    return QFileInfo::exists(m_path);
}

void WindowPositions::readOrCreate(int screenWidth, int mainTop)
{
    // An existing file that cannot be read leaves the globals as they were; defaults are written
    // only when there is no file at all.
    if (exists())
        GetWindowLocation();
    else
        DefaultWindowLocations(screenWidth, mainTop);
}

void WindowPositions::GetWindowLocation()
{
    const auto lines = TextFile::openLines(m_path, FileBound);
    if (lines)
        applyLines(*lines);
}

void WindowPositions::applyLines(const QStringList &lines)
{
    GlobalState &g = globalModule();
    // A missing line becomes an empty text, which placement reads as 0, 0.
    g.prefMainLocation = lines.value(0);
    g.prefMiniLocation = lines.value(1);
    g.prefImportLocation = lines.value(2);
}

QStringList WindowPositions::fileLines()
{
    const GlobalState &g = globalModule();
    // The order must match applyLines, since a line's position is all that says which window it
    // belongs to.
    return {g.prefMainLocation, g.prefMiniLocation, g.prefImportLocation};
}

bool WindowPositions::DefaultWindowLocations(int screenWidth, int mainTop, int mainWidth)
{
    GlobalState &g = globalModule();
    g.prefMainLocation = defaultLocation(Window::Main, screenWidth, mainTop, mainWidth);
    g.prefMiniLocation = defaultLocation(Window::Mini, screenWidth, mainTop, mainWidth);
    g.prefImportLocation = defaultLocation(Window::Import, screenWidth, mainTop, mainWidth);
    // The globals are set before the write, so they are used for this run even if the write fails.
    return writeFile();
}

bool WindowPositions::WriteWindowLocations(const QString &which, const QPoint &position)
{
    GlobalState &g = globalModule();
    // A name other than the three changes no global, but the file is still rewritten when it
    // exists.
    const QString location = locationText(QString::number(position.x()), position.y());
    if (which.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0)
        g.prefMainLocation = location;
    else if (which.compare(QLatin1String("Mini"), Qt::CaseInsensitive) == 0)
        g.prefMiniLocation = location;
    else if (which.compare(QLatin1String("Import"), Qt::CaseInsensitive) == 0)
        g.prefImportLocation = location;
    // A missing file is neither recreated nor reported.
    if (!exists())
        return false;
    const bool written = writeFile();
    if (written) {
        // A success re-arms the message, so a later failure is reported again.
        g.windowPositionsFailureTold = false;
    } else if (!g.windowPositionsFailureTold) {
        g.windowPositionsFailureTold = true;
        prompts().messageBox(NotSavedMessage.arg(QDir::toNativeSeparators(m_path)));
    }
    return written;
}

QPoint WindowPositions::placement(const QString &location)
{
    const QStringList parts = location.split(QLatin1Char(':'));
    // A missing part reads as 0: "120" gives 120, 0, and "12.7:-3.9" gives 12, -3.
    return QPoint(wholeNumber(parts.value(0)), wholeNumber(parts.value(1)));
}

QString WindowPositions::defaultLocation(Window which, int screenWidth, int mainTop, int mainWidth)
{
    // Example: a 1280-wide screen with the 640-wide main window gives 640 - 320 = 320, and the
    // Mini window then goes at 965. On a 1281-wide screen the value is 320.5, which is truncated
    // to 320.
    const int mainLeft = int(std::trunc(screenWidth / 2.0 - mainWidth / 2.0));
    switch (which) {
    case Window::Main:
        return locationText(QString::number(mainLeft), mainTop);
    case Window::Mini:
        return locationText(QString::number(mainLeft + 645), mainTop);
    case Window::Import:
        // The importer keeps its half pixel on an odd screen width; placement
        // truncates it when the window opens.
        return locationText(TextFile::decimalText(screenWidth / 2.0 - 250), mainTop);
    }
    return {};
}

bool WindowPositions::titleBarReachable(const QPoint &position, int windowWidth, const QList<QRect> &screens)
{
    // In 64-bit arithmetic: a stored place may be anywhere an int reaches,
    // and a QRect there would overflow its right or bottom edge.
    for (const QRect &screen : screens) {
        const qint64 left = std::max<qint64>(position.x(), screen.x());
        // Example: a window 300 wide at x 1900 on a screen that ends at 1920 overlaps by only 20
        // pixels, which is below GripWidth, so that screen does not count.
        const qint64 right = std::min<qint64>(qint64(position.x()) + windowWidth, qint64(screen.x()) + screen.width());
        const qint64 top = std::max<qint64>(position.y(), screen.y());
        const qint64 bottom =
            std::min<qint64>(qint64(position.y()) + TitleBarHeight, qint64(screen.y()) + screen.height());
        // Width and height must both be met within one screen; pieces lying on two screens are not
        // added together.
        if (right - left >= GripWidth && bottom - top >= GripHeight)
            return true;
    }
    return false;
}

QPoint WindowPositions::reachablePlacement(const QString &location, const QString &fallback, int windowWidth,
                                           const QList<QRect> &screens)
{
    const QPoint stored = placement(location);
    // The fallback itself is used without being checked.
    if (screens.isEmpty() || titleBarReachable(stored, windowWidth, screens))
        return stored;
    return placement(fallback);
}

QPoint WindowPositions::startPlacement(Window which, int windowWidth)
{
    const GlobalState &g = globalModule();
    const QString &stored = which == Window::Main   ? g.prefMainLocation
                            : which == Window::Mini ? g.prefMiniLocation
                                                    : g.prefImportLocation;
    // The fallback is worked out for the primary screen, even when the stored place was on another
    // screen.
    const QRect screen = mainScreen();
    QList<QRect> screens;
    for (const QScreen *each : QGuiApplication::screens())
        screens.append(each->availableGeometry());
    // The fallback uses the designed main top and MainWindowWidth, not the values that were given
    // to readOrCreate.
    return reachablePlacement(stored, defaultLocation(which, screen.width(), designedMainTop(screen)), windowWidth,
                              screens);
}

QRect WindowPositions::mainScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    // Without a primary screen, a 1280 by 1024 area at the origin is assumed.
    return QRect(0, 0, 1280, 1024);
}

int WindowPositions::designedMainTop(const QRect &screen)
{
    // Example: a screen with top 0 and height 1024 gives (1024 - 525) / 2 = 249 by integer
    // division.
    return screen.top() + (screen.height() - MainWindowHeight) / 2;
}

bool WindowPositions::writeFile() const
{
    // A first start may find no preferences folder yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The result of mkpath is not checked; a folder that could not be made shows up as a failed
    // write.
    return TextFile::writeLines(m_path, fileLines());
}

} // namespace brevicor
