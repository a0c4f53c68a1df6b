#pragma once

#include "core/FileKindTable.h"

#include <QString>

namespace brevicor {

// The word the Name Maker page gives when the data folder lacks its "Name
// Maker" folder. Its four file lists cannot tell a data folder chosen by
// mistake in Preferences from lists that are simply empty; one message when
// the page is shown says which folder is missing, and where.
class PageFolderNotice
{
public:
    // %1 the page, %2 the folder's name, %3 the data folder.
    static const QString Message;

    // The message for the page (numbered as its file kind) when it is the
    // Name Maker, its folder is missing and that has not been reported yet;
    // empty otherwise. The missing folder is reported once, until it is
    // found again.
    QString noticeFor(int page, const FileKindTable &files);

private:
    QString m_reported;
};

} // namespace brevicor
