#pragma once

#include "core/FileKindTable.h"

#include <QString>

#include <array>

namespace brevicor {

// The word a page gives when the data folder lacks the folder it shows: the
// Game Manager's "Game Manager", the Name Maker's "Name Maker" and
// Inspiration's "Inspiration". Without it such a page is only empty, and a
// data folder chosen by mistake in Preferences looks like a broken program.
class PageFolderNotice
{
public:
    // %1 the page, %2 the folder's name, %3 the data folder.
    static const QString Message;

    // The message for the page (numbered as its file kind) when its folder is
    // missing and has not been reported yet; empty otherwise. Each missing
    // folder is reported once, until it is found again.
    QString noticeFor(int page, const FileKindTable &files);

private:
    std::array<QString, FileKindIdeas + 1> m_reported;
};

} // namespace brevicor
