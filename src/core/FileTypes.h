#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brevicor {

// The file types the program knows, in registration order. "text/plain" is
// the filter of every open and save dialog.
struct FileType
{
    QString name;
    QStringList extensions; // ".txt" style, or a whole file name ("readme")
    QString creator;
    QString type;
};

namespace FileTypes {

inline const QString textPlain = QStringLiteral("text/plain");

const QList<FileType> &registered();

// The name of the registered type a file matches (by its name), empty when
// none does.
QString typeNameFor(const QString &fileName);

// A file counts as text when its type name holds "text".
bool isText(const QString &fileName);

// Whether the name ends in an extension: a "." after the first character,
// followed by up to ten letters and digits, one letter at least. "Game
// Manager Memo", "Session 3.5" and "Dr. Kane" have none.
bool hasExtension(const QString &fileName);

} // namespace FileTypes
} // namespace brevicor
