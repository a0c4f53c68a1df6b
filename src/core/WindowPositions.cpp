#include "core/WindowPositions.h"

#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "core/WholeNumber.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace brevicor {

const QString WindowPositions::FileName = QStringLiteral("BrevicorWindows");

namespace {

QString locationText(const QString &left, int top)
{
    return left + QLatin1Char(':') + QString::number(top);
}

} // namespace

WindowPositions::WindowPositions() : m_path(QDir(globalModule().paths.preferencesDir()).filePath(FileName)) {}

WindowPositions::WindowPositions(const QString &path) : m_path(path) {}

bool WindowPositions::exists() const
{
    return QFileInfo::exists(m_path);
}

void WindowPositions::readOrCreate(int screenWidth, int mainTop)
{
    if (exists())
        GetWindowLocation();
    else
        DefaultWindowLocations(screenWidth, mainTop);
}

void WindowPositions::GetWindowLocation()
{
    const auto lines = TextFile::readLines(m_path);
    if (!lines)
        return;
    GlobalState &g = globalModule();
    g.prefMainLocation = lines->value(0);
    g.prefMiniLocation = lines->value(1);
    g.prefImportLocation = lines->value(2);
}

bool WindowPositions::DefaultWindowLocations(int screenWidth, int mainTop, int mainWidth)
{
    const int mainLeft = int(std::trunc(screenWidth / 2.0 - mainWidth / 2.0));
    // The importer keeps its half pixel on an odd screen width; placement
    // truncates it when the window opens.
    const double importLeft = screenWidth / 2.0 - 250;

    GlobalState &g = globalModule();
    g.prefMainLocation = locationText(QString::number(mainLeft), mainTop);
    g.prefMiniLocation = locationText(QString::number(mainLeft + 645), mainTop);
    g.prefImportLocation = locationText(TextFile::decimalText(importLeft), mainTop);
    return writeFile();
}

bool WindowPositions::WriteWindowLocations(const QString &which, const QPoint &position)
{
    GlobalState &g = globalModule();
    const QString location = locationText(QString::number(position.x()), position.y());
    if (which.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0)
        g.prefMainLocation = location;
    else if (which.compare(QLatin1String("Mini"), Qt::CaseInsensitive) == 0)
        g.prefMiniLocation = location;
    else if (which.compare(QLatin1String("Import"), Qt::CaseInsensitive) == 0)
        g.prefImportLocation = location;
    if (!exists())
        return false;
    return writeFile();
}

QPoint WindowPositions::placement(const QString &location)
{
    const QStringList parts = location.split(QLatin1Char(':'));
    return QPoint(wholeNumber(parts.value(0)), wholeNumber(parts.value(1)));
}

bool WindowPositions::writeFile() const
{
    // A first start may find no preferences folder yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const GlobalState &g = globalModule();
    return TextFile::writeLines(m_path, {g.prefMainLocation, g.prefMiniLocation, g.prefImportLocation});
}

} // namespace brevicor
