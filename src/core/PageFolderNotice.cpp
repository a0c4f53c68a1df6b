/*
 * Builds the notice that the data folder lacks the Name Maker folder, at most once for each time
 * that folder goes missing. m_reported remembers the folder last reported, so repeated showings
 * stay quiet.
 */
#include "core/PageFolderNotice.h"

#include <QDir>
#include <QFileInfo>

namespace brevicor {

const QString PageFolderNotice::Message =
    QStringLiteral("The %1 page has nothing to show: the folder \"%2\" is not in the data folder \"%3\".\n\n"
                   "Choose a data folder that holds it in Edit > Preferences.");

QString PageFolderNotice::noticeFor(int page, const FileKindTable &files)
{
    // The other pages show a missing folder as an empty list, without a word.
    if (page != FileKindMyNames)
        return {};
    const QString folder = files.SaveFileLocation(FileKindNameMakerData);
    // Finding the folder, or having no path for it, clears the memory, so losing it again is
    // reported anew.
    if (folder.isEmpty() || QFileInfo(folder).isDir()) {
        m_reported.clear();
        return {};
    }
    if (m_reported == folder)
        return {};
    m_reported = folder;
    return Message.arg(QStringLiteral("Name Maker"), QFileInfo(folder).fileName(),
                       QDir::toNativeSeparators(files.SaveFileLocation(FileKindDataFolder)));
}

} // namespace brevicor
