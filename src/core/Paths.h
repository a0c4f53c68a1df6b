#pragma once

#include <QString>

namespace brevicor {

// Where the program finds its folders. Tests point both at temporary folders.
class Paths
{
public:
    // The folder that holds the program ("beside the application").
    QString applicationDir() const;
    // The user's preferences folder.
    QString preferencesDir() const;

    void setApplicationDir(const QString &dir) { m_appDir = dir; }
    void setPreferencesDir(const QString &dir) { m_prefsDir = dir; }

    // A path relative to the program's folder made absolute; absolute paths
    // stay as they are.
    QString besideApplication(const QString &relativeOrAbsolute) const;

private:
    QString m_appDir;
    QString m_prefsDir;
};

} // namespace brevicor
