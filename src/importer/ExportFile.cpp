#include "importer/ExportFile.h"

#include "core/TextFile.h"

#include <QFileInfo>

namespace brevicor {

ExportFile::ExportFile(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        m_status = Status::Missing;
        return;
    }
    if (TextFile::isTooLarge(path)) {
        m_status = Status::TooLarge;
        return;
    }
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes) {
        m_status = Status::Unreadable;
        return;
    }
    const QString text = decode(*bytes);
    if (!hasMarker(text)) {
        m_status = Status::NoMarker;
        return;
    }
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
    QStringList out = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        out.removeLast();
    return out;
}

QString ExportFile::decode(const QByteArray &bytes)
{
    QString text = TextFile::normalizeLineEnds(TextFile::decode(bytes).text);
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
    return TextFile::tooLargeMessage(shownName, QStringLiteral("character export"));
}

QString ExportFile::wrongFormatMessage(const QString &shownName)
{
    return shownName + QStringLiteral(" does not seem to be in the correct format for importing to Brevicor.") +
           QStringLiteral("\n\nPlease try exporting from Hero Designer again.");
}

} // namespace brevicor
