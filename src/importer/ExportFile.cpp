/*
 * Reads a character export into memory when it is constructed and gives it exactly one status. The
 * path is checked for existence first, then TextFile::readDecoded reads it within FileBound, and a
 * text that gets through is given a final line end and must hold the marker before it is kept. The
 * static helpers split, decode and end texts in the same way for the filters, and they build the
 * messages the importer shows for each status that fails.
 */
#include "importer/ExportFile.h"

#include "core/TextFile.h"

#include <QFileInfo>
#include <QLocale>

namespace brevicor {

ExportFile::ExportFile(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    // An absent path or a directory stops here, before any read is tried, and is reported as
    // Missing, the same as a moved file.
    if (!info.exists() || info.isDir()) {
        m_status = Status::Missing;
        return;
    }
    // Each refusal of the bounded read maps one to one onto a status; only NotRefused goes on to
    // look at the text.
    const TextFile::Read read = TextFile::readDecoded(path, FileBound);
    switch (read.refusal) {
    case TextFile::Refusal::NotAFile:
        m_status = Status::NotAFile;
        return;
    case TextFile::Refusal::TooLarge:
        m_status = Status::TooLarge;
        return;
    case TextFile::Refusal::Unreadable:
        m_status = Status::Unreadable;
        return;
    case TextFile::Refusal::NotRefused:
        break;
    }
    // The kept text always ends in "\n" when it is not empty, which lines() relies on to give no
    // trailing empty line.
    const QString text = lastLineEnded(read.decoded.text);
    if (!hasMarker(text)) {
        m_status = Status::NoMarker;
        return;
    }
    // m_text stays empty for every status but Loaded.
    m_status = Status::Loaded;
    m_text = text;
}

bool ExportFile::hasMarker(const QString &text)
{
    return text.contains(Marker, Qt::CaseInsensitive);
}

QStringList ExportFile::lines(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Example: "a\nb\n" splits into "a", "b" and "", and the trailing empty piece is dropped,
    // giving two lines; "a\nb" gives the same two.
    QStringList out = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        out.removeLast();
    return out;
}

QString ExportFile::decode(const QByteArray &bytes)
{
    return lastLineEnded(TextFile::normalizeLineEnds(TextFile::decode(bytes).text));
}

QString ExportFile::lastLineEnded(QString text)
{
    // An empty text stays empty rather than becoming a single empty line.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

QString ExportFile::movedMessage(const QString &shownName, const QString &folderName)
{
    return shownName + QStringLiteral(" seems to have been moved or no longer exists in the designated folder.") +
           QStringLiteral("\n\nRescanning the folder: ") + folderName;
}

QString ExportFile::tooLargeMessage(const QString &shownName)
{
    return TextFile::tooLargeMessage(shownName, FileBound);
}

QString ExportFile::notAFileMessage(const QString &shownName)
{
    return TextFile::notAFileMessage(shownName, FileBound);
}

QString ExportFile::tooManyRowsMessage(const QString &shownName, qsizetype maxRows)
{
    // The count is formatted in English, so a limit of 1000 reads "1,000" whatever the system
    // locale is.
    return shownName + QStringLiteral(" holds more powers, skills and rolls than a Dice Roller list can: at most ") +
           QLocale(QLocale::English).toString(maxRows) + QStringLiteral(".");
}

QString ExportFile::wrongFormatMessage(const QString &shownName)
{
    return shownName + QStringLiteral(" does not seem to be in the correct format for importing to Brevicor.") +
           QStringLiteral("\n\nPlease try exporting from Hero Designer again.");
}

} // namespace brevicor
