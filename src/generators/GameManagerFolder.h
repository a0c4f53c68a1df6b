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

    explicit GameManagerFolder(const QString &root);

    // The visible items of a folder in the program's listing order (letter
    // case and accents aside), names beginning with "." left out. Empty when the
    // folder is missing or unreadable.
    static QList<Entry> entries(const QString &folder);

    // The regular file a row's path leads to once links are followed, when
    // that file lies inside the root; empty for anything else (outside the
    // root, a link loop, a file that has gone, a folder, a device).
    QString insideFile(const QString &path) const;
    // The same for a folder; the root itself counts as inside.
    QString insideFolder(const QString &path) const;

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

private:
    bool contains(const QString &canonical, bool rootCounts) const;

    QString m_root; // canonical; empty when the root does not exist
};

} // namespace brevicor
