#pragma once

#include "core/TextFile.h"

#include <QList>
#include <QString>

class QFileInfo;

namespace brevicor {

// The game master's notes folder as the Game Manager page browses it: what a
// folder lists, and which paths the page may read or hand to another
// application. Rows of the browser keep plain paths, and the folder can
// change under them, so every use looks at the disk again.
class GameManagerFolder
{
public:
    struct Entry
    {
        QString name;
        QString path; // absolute
        bool folder = false;
    };

    // The visible items of a folder in the program's listing order (letter
    // case and accents aside), names beginning with "." left out. Empty when the
    // folder is missing or unreadable.
    static QList<Entry> entries(const QString &folder);

    // The regular file a row's path leads to once links are followed,
    // wherever the links lead; empty for anything else (a link loop, a link
    // or file that has gone, a folder, a pipe or a device).
    static QString fileAt(const QString &path);
    // The same for a folder.
    static QString folderAt(const QString &path);

    // A program or launcher: the execute bit, or a name that the desktop
    // starts rather than opens (".desktop", ".exe", ...). Both the row's own
    // name and the file a link leads to count.
    static bool isLaunchable(const QString &rowPath, const QString &resolved);

    // Whether the page shows a file as a note: a registered type by its
    // name, a text type; a name without an extension (the names the program
    // saves under), a file whose first bytes read as text and that is no
    // program or launcher; any other name, never. resolved is the file the
    // row's path leads to.
    static bool isNote(const QString &rowPath, const QString &resolved);

    // Where a save next to a browser item goes: the item itself when it is a
    // folder, else the nearest folder above it that exists.
    static QString folderOf(const QString &path);
};

} // namespace brevicor
