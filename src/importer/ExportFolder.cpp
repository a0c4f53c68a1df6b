/*
 * Resolves the import folder from global state and lists the export files in it once, at
 * construction, as pairs of shown and real names. Rows are then addressed by index, and filePath
 * turns an index back into a full path.
 */
#include "importer/ExportFolder.h"

#include "core/GlobalState.h"

#include <QDir>
#include <QFileInfo>

namespace brevicor {

QString ExportFolder::importFolderPath()
{
    GlobalState &state = globalModule();
    // The default is written back into the global state, so later calls and other readers see
    // "Import" rather than an empty path.
    if (state.PathToImportFolder.isEmpty())
        state.PathToImportFolder = DefaultFolder;
    return state.paths.besideApplication(state.PathToImportFolder);
}

ExportFolder::ExportFolder(const QString &folderPath) : m_path(folderPath)
{
    const QDir dir(folderPath);
    // An empty path counts as absent rather than being opened by QDir as the current directory.
    m_exists = !folderPath.isEmpty() && dir.exists();
    if (!m_exists)
        return;
    // Name order, so the list reads the same on every system; folders are
    // never listed, whatever they are called.
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (isExportFileName(name))
            m_entries.append({shownName(name), name});
    }
}

QString ExportFolder::folderName() const
{
    return QFileInfo(QDir::cleanPath(m_path)).fileName();
}

QStringList ExportFolder::shownNames() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        out.append(entry.shownName);
    return out;
}

QString ExportFolder::filePath(int row) const
{
    if (row < 0 || row >= m_entries.size())
        return QString();
    return QDir(m_path).filePath(m_entries.at(row).fileName);
}

bool ExportFolder::isExportFileName(const QString &fileName)
{
    return fileName.contains(Extension, Qt::CaseInsensitive);
}

QString ExportFolder::shownName(const QString &fileName)
{
    // Drops the last four characters, the length of ".bvf"; the qMin keeps a name shorter than
    // four characters from overrunning and makes it empty instead.
    return fileName.chopped(qMin<qsizetype>(4, fileName.size()));
}

} // namespace brevicor
