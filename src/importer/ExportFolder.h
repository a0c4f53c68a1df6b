#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brevicor {

// The character exports of the import folder as the export list shows them.
// Each row remembers the file it came from, so a file is found again by its
// real name whatever the shown name cut from it.
class ExportFolder
{
public:
    static inline const QString DefaultFolder = QStringLiteral("Import");
    static inline const QString Extension = QStringLiteral(".bvf");

    struct Entry
    {
        QString shownName; // the file's name without its last four characters
        QString fileName;  // the real name within the folder
    };

    // The folder the importer lists for the rest of the run: the global
    // PathToImportFolder, which becomes "Import" the first time it is asked
    // for while empty, resolved beside the application when relative.
    static QString importFolderPath();

    // Scans the folder at once. A folder that does not exist gives no rows.
    explicit ExportFolder(const QString &folderPath);

    bool exists() const { return m_exists; }
    QString path() const { return m_path; }
    // The folder's own name, as the moved-file message names it.
    QString folderName() const;

    const QList<Entry> &entries() const { return m_entries; }
    QStringList shownNames() const;
    // The full path of the file behind a row; empty outside the rows.
    QString filePath(int row) const;

    // A name the list takes: it contains ".bvf" anywhere, letter case ignored.
    static bool isExportFileName(const QString &fileName);
    static QString shownName(const QString &fileName);

private:
    QString m_path;
    bool m_exists = false;
    QList<Entry> m_entries;
};

} // namespace brevicor
