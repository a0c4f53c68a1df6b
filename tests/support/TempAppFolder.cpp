/*
 * Builds a throw-away application folder and preferences folder under one QTemporaryDir, can fill
 * the data folder with a copy of the built data tree, and points the shared state's Paths at both.
 * copyTree walks every entry below a source, hidden ones included, and recreates it under the
 * destination. It stops at the first folder or file it cannot make. fixture resolves a name
 * against the test data folder fixed at build time.
 */
#include "support/TempAppFolder.h"

#include "core/GlobalState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace brevicor::test {

bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The entry's path relative to the source is joined to the destination, so from/sub/a.txt
        // becomes to/sub/a.txt.
        const QString target = QDir(to).filePath(source.relativeFilePath(it.filePath()));
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(it.filePath(), target)) {
            return false;
        }
    }
    return true;
}

QString fixture(const QString &relative)
{
    return QDir(QStringLiteral(BREVICOR_TEST_DATA_DIR)).filePath(relative);
}

TempAppFolder::TempAppFolder(Data data)
{
    QDir().mkpath(appDir());
    QDir().mkpath(prefsDir());
    // With Data::Missing nothing is copied and dataDir() does not exist.
    if (data == Data::DefaultCopy)
        copyTree(QStringLiteral(BREVICOR_BUILT_DATA_DIR), dataDir());
    // The folders are made before they are handed to the shared state's Paths.
    globalModule().paths.setApplicationDir(appDir());
    globalModule().paths.setPreferencesDir(prefsDir());
}

QString TempAppFolder::appDir() const
{
    return m_root.filePath(QStringLiteral("app"));
}

QString TempAppFolder::prefsDir() const
{
    return m_root.filePath(QStringLiteral("prefs"));
}

QString TempAppFolder::dataDir() const
{
    return QDir(appDir()).filePath(QStringLiteral("Data Files"));
}

QString TempAppFolder::path(const QString &relative) const
{
    return m_root.filePath(relative);
}

} // namespace brevicor::test
