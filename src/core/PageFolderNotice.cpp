#include "core/PageFolderNotice.h"

#include <QDir>
#include <QFileInfo>

namespace brevicor {

const QString PageFolderNotice::Message =
    QStringLiteral("The %1 page has nothing to show: the folder \"%2\" is not in the data folder \"%3\".\n\n"
                   "Choose a data folder that holds it in Edit > Preferences.");

namespace {

struct PageFolder
{
    int page;
    int kind;
    const char *caption;
};

constexpr PageFolder PageFolders[] = {
    {FileKindGameNotes, FileKindGameManagerRoot, "Game Manager"},
    {FileKindMyNames, FileKindNameMakerData, "Name Maker"},
    {FileKindIdeas, FileKindInspirationData, "Inspiration"},
};

} // namespace

QString PageFolderNotice::noticeFor(int page, const FileKindTable &files)
{
    for (const PageFolder &entry : PageFolders) {
        if (entry.page != page)
            continue;
        const QString folder = files.SaveFileLocation(entry.kind);
        QString &reported = m_reported[page];
        if (folder.isEmpty() || QFileInfo(folder).isDir()) {
            reported.clear();
            return {};
        }
        if (reported == folder)
            return {};
        reported = folder;
        return Message.arg(QString::fromLatin1(entry.caption), QFileInfo(folder).fileName(),
                           QDir::toNativeSeparators(files.SaveFileLocation(FileKindDataFolder)));
    }
    return {};
}

} // namespace brevicor
