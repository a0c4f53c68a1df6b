/*
 * Resolves the program and preferences folders, preferring paths set by tests over the system's
 * own.
 */
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace brevicor {

QString Paths::applicationDir() const
{
    return m_appDir.isEmpty() ? QCoreApplication::applicationDirPath() : m_appDir;
}

QString Paths::preferencesDir() const
{
    if (!m_prefsDir.isEmpty())
        return m_prefsDir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString Paths::besideApplication(const QString &relativeOrAbsolute) const
{
    // absoluteFilePath leaves absolute paths unchanged; cleanPath removes "." and ".." parts.
    return QDir::cleanPath(QDir(applicationDir()).absoluteFilePath(relativeOrAbsolute));
}

} // namespace brevicor
