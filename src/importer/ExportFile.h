#pragma once

#include "core/TextFile.h"

#include <QString>
#include <QStringList>

namespace brevicor {

// One character-export file as the importer reads it: the whole text, checked
// for the marker the outside program writes into every export meant for us.
class ExportFile
{
public:
    static inline const QString Marker = QStringLiteral("Export File For Brevicor");

    enum class Status {
        Loaded,     // the file holds the marker; text() is ready for the filters
        Missing,    // no such file (moved or deleted since the list was made)
        Unreadable, // it exists but cannot be opened
        NoMarker,   // it was read but is not an export for this program
        TooLarge,   // larger than any export can be; not read
        NotAFile,   // a named pipe or a device in the file's place; not opened
    };

    // A character's export runs to a few hundred lines, a few thousand for
    // one with every power of a rule book.
    static inline const TextFile::Bound FileBound{QStringLiteral("character export"), 2 * 1024 * 1024, 20000};

    // Reads the file at once.
    explicit ExportFile(const QString &path);

    Status status() const { return m_status; }
    QString path() const { return m_path; }
    // Every line of the file, each ended by "\n"; empty unless Loaded.
    QString text() const { return m_text; }

    // True when the text holds the marker, letter case ignored.
    static bool hasMarker(const QString &text);
    // The lines the filters walk through; a text ending in a line end gives
    // no extra empty line.
    static QStringList lines(const QString &text);
    // Decodes the bytes as every text file is read (TextFile::decode): the
    // outside program may write any Unicode form or Windows-1252. Line ends
    // of any kind become "\n", and the last line is ended too.
    static QString decode(const QByteArray &bytes);
    // The text with its last line ended, as the filters expect it.
    static QString lastLineEnded(QString text);

    // The messages for a listed export, by its shown name.
    static QString movedMessage(const QString &shownName, const QString &folderName);
    static QString wrongFormatMessage(const QString &shownName);
    static QString tooLargeMessage(const QString &shownName);
    static QString notAFileMessage(const QString &shownName);
    // For an export whose powers, skills and rolls are more rows than a
    // Dice Roller list may hold.
    static QString tooManyRowsMessage(const QString &shownName, qsizetype maxRows);

private:
    QString m_path;
    Status m_status = Status::Missing;
    QString m_text;
};

} // namespace brevicor
