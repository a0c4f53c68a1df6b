#include "generators/GameManagerFolder.h"

#include "core/CaseFold.h"
#include "core/FileTypes.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace brevicor {

namespace {

// Names the desktop runs rather than opens in a viewer, whatever the file's
// permission bits say.
const QStringList LauncherSuffixes = {
    QStringLiteral("desktop"), QStringLiteral("exe"),      QStringLiteral("com"), QStringLiteral("bat"),
    QStringLiteral("cmd"),     QStringLiteral("msi"),      QStringLiteral("lnk"), QStringLiteral("scr"),
    QStringLiteral("ps1"),     QStringLiteral("vbs"),      QStringLiteral("jar"), QStringLiteral("command"),
    QStringLiteral("app"),     QStringLiteral("appimage"), QStringLiteral("sh"),
};

bool hasLauncherName(const QString &path)
{
    return LauncherSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

} // namespace

QList<GameManagerFolder::Entry> GameManagerFolder::entries(const QString &folder)
{
    QList<Entry> out;
    if (folder.isEmpty())
        return out;
    // System: a link whose target has gone is still an item of the folder.
    const QDir dir(folder, QString(), QDir::Unsorted, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    QFileInfoList items = dir.entryInfoList();
    items.removeIf([](const QFileInfo &item) { return item.fileName().startsWith(QLatin1Char('.')); });
    QStringList names;
    for (const QFileInfo &item : std::as_const(items))
        names.append(item.fileName());
    for (const qsizetype at : CaseFold::listingOrder(names))
        out.append({names.at(at), items.at(at).absoluteFilePath(), items.at(at).isDir()});
    return out;
}

QString GameManagerFolder::fileAt(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Empty for a link loop or a dangling link as well as for a missing file.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Regular files only: a pipe or a device would block the read.
    return !canonical.isEmpty() && TextFile::isPlainFile(canonical) ? canonical : QString();
}

QString GameManagerFolder::folderAt(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(canonical).isDir() ? canonical : QString();
}

bool GameManagerFolder::isLaunchable(const QString &rowPath, const QString &resolved)
{
    return QFileInfo(resolved).isExecutable() || hasLauncherName(rowPath) || hasLauncherName(resolved);
}

bool GameManagerFolder::isNote(const QString &rowPath, const QString &resolved)
{
    const QString name = QFileInfo(rowPath).fileName();
    // A registered type decides by the name alone: a picture stays a
    // picture whatever its first bytes look like.
    if (!FileTypes::typeNameFor(name).isEmpty())
        return FileTypes::isText(name);
    // Any other extension names a document of its own kind (a web page, a
    // spreadsheet), which its own application shows. A name without one,
    // as every name the program proposes for a save, is read by its bytes.
    if (FileTypes::hasExtension(name) || resolved.isEmpty() || isLaunchable(rowPath, resolved))
        return false;
    // Enough to tell a note from a picture or a document, and quick to read
    // on every click.
    constexpr qint64 Looked = 64 * 1024;
    const std::optional<QByteArray> head = TextFile::readHead(resolved, Looked);
    return head && TextFile::looksLikeText(*head);
}

QString GameManagerFolder::folderOf(const QString &path)
{
    QFileInfo item(path);
    while (!item.isDir()) {
        const QString parent = item.absolutePath();
        if (parent == item.absoluteFilePath())
            break;
        item = QFileInfo(parent);
    }
    return item.absoluteFilePath();
}

} // namespace brevicor
