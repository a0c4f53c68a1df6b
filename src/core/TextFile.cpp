#include "core/TextFile.h"

#include "core/Prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace brevicor::TextFile {

QString normalizeLineEnds(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

bool isTooLarge(const QString &path)
{
    return QFileInfo(path).size() > MaxReadSize;
}

QString withArticle(const QString &kind)
{
    const bool vowel = !kind.isEmpty() && QStringLiteral("AEIOUaeiou").contains(kind.front());
    return (vowel ? QLatin1String("an ") : QLatin1String("a ")) + kind;
}

QString tooLargeMessage(const QString &path, const QString &kind)
{
    return QFileInfo(path).fileName() + QLatin1String(" is too large to be ") + withArticle(kind)
        + QLatin1String(" file.");
}

bool refuseTooLarge(const QString &path, const QString &kind)
{
    if (!isTooLarge(path))
        return false;
    prompts().messageBox(tooLargeMessage(path, kind));
    return true;
}

std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxReadSize)
        return std::nullopt;
    // Bounded even where the size says nothing (a pipe, a device, a file
    // still growing): one byte past the limit is enough to refuse it. Read in
    // pieces rather than in one buffer of the limit's size, which every small
    // file read at start-up would otherwise ask of the system and hand back.
    constexpr qint64 Piece = 64 * 1024;
    QByteArray bytes;
    if (!file.isSequential())
        bytes.reserve(file.size() + 1);
    while (bytes.size() <= MaxReadSize) {
        const QByteArray piece = file.read(qMin(Piece, MaxReadSize + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > MaxReadSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> read(const QString &path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return normalizeLineEnds(QString::fromUtf8(*bytes));
}

std::optional<QStringList> readLines(const QString &path)
{
    const auto text = read(path);
    if (!text)
        return std::nullopt;
    return linesOf(*text);
}

QStringList linesOf(const QString &text)
{
    QString whole = normalizeLineEnds(text);
    if (whole.isEmpty())
        return QStringList();
    if (whole.endsWith(QLatin1Char('\n')))
        whole.chop(1);
    return whole.split(QLatin1Char('\n'));
}

bool write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (disk full, size limit) shows here rather
    // than being lost in a buffer flush that commit() does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return write(path, text);
}

double numericValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    const bool negative = i < n && text.at(i) == QLatin1Char('-');
    if (i < n && (negative || text.at(i) == QLatin1Char('+')))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    // Whole numbers short enough to be exact in a double are added up here:
    // the engine reads every DEX and stat this way on each refresh.
    qint64 whole = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            if (++digits <= 15)
                whole = whole * 10 + (c - u'0');
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return 0;
    if (!point && digits <= 15)
        return negative ? -double(whole) : double(whole);
    return QStringView(text).sliced(start, i - start).toDouble();
}

QString decimalText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString out = QString::number(value, 'f', 10);
    while (out.endsWith(QLatin1Char('0')))
        out.chop(1);
    if (out.endsWith(QLatin1Char('.')))
        out.chop(1);
    return out;
}

} // namespace brevicor::TextFile
