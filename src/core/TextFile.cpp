#include "core/TextFile.h"

#include "core/Prompts.h"
#include "core/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

namespace brevicor::TextFile {

QString normalizeLineEnds(const QString &text)
{
    // Text already read in has "\n" alone; it is handed back shared.
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

namespace {

// The first line end of a text; Lf when it has none.
LineEnd lineEndOf(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('\n'))
            return LineEnd::Lf;
        if (text.at(at) == QLatin1Char('\r'))
            return at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n') ? LineEnd::CrLf : LineEnd::Cr;
    }
    return LineEnd::Lf;
}

} // namespace

QString withLineEnds(const QString &text, LineEnd lineEnd)
{
    if (lineEnd == LineEnd::Lf)
        return text;
    QString out = normalizeLineEnds(text);
    out.replace(QLatin1Char('\n'), lineEnd == LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\r"));
    return out;
}

bool isPlainFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

QString withArticle(const QString &kind)
{
    const bool vowel = !kind.isEmpty() && QStringLiteral("AEIOUaeiou").contains(kind.front());
    return (vowel ? QLatin1String("an ") : QLatin1String("a ")) + kind;
}

namespace {

// "2 MB", "64 KB" or "100 bytes", as the bounds are chosen.
QString sizeText(qint64 bytes)
{
    const QLocale english(QLocale::English);
    constexpr qint64 KB = 1024;
    if (bytes >= KB * KB && bytes % (KB * KB) == 0)
        return english.toString(bytes / (KB * KB)) + QLatin1String(" MB");
    if (bytes >= KB && bytes % KB == 0)
        return english.toString(bytes / KB) + QLatin1String(" KB");
    return english.toString(bytes) + QLatin1String(" bytes");
}

} // namespace

QString boundText(const Bound &bound)
{
    return QLocale(QLocale::English).toString(bound.lines) + QLatin1String(" lines and ") + sizeText(bound.bytes);
}

QString tooLargeMessage(const QString &path, const Bound &bound)
{
    return QFileInfo(path).fileName() + QLatin1String(" is too large to be ") + withArticle(bound.kind) +
           QLatin1String(" file: Brevicor reads one of at most ") + boundText(bound) + QLatin1Char('.');
}

QString notAFileMessage(const QString &path, const Bound &bound)
{
    return QFileInfo(path).fileName() +
           QLatin1String(" is not a file: a folder, a named pipe or a device cannot be read as ") +
           withArticle(bound.kind) + QLatin1String(" file.");
}

namespace {

// The bytes of a file already known to be a plain file.
std::optional<QByteArray> readPlain(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    // Bounded even where the size says nothing (a file still growing): one
    // byte past the limit is enough to refuse it. Read in pieces rather than
    // in one buffer of the limit's size, which every small file read at
    // start-up would otherwise ask of the system and hand back.
    constexpr qint64 Piece = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(file.size() + 1);
    while (bytes.size() <= maxBytes) {
        const QByteArray piece = file.read(qMin(Piece, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> readBytes(const QString &path, qint64 maxBytes)
{
    // Looked at before the file is opened, which for a pipe would wait for
    // a writer that never comes.
    if (!isPlainFile(path))
        return std::nullopt;
    return readPlain(path, maxBytes);
}

namespace {

struct UnicodeForm
{
    Encoding encoding;
    QStringConverter::Encoding qt;
};

// The Unicode forms a byte-order mark can name. Utf8 stands for UTF-8 with
// the mark here; UTF-8 without one is told apart by the absence of a mark.
constexpr UnicodeForm MarkedForms[] = {
    {Encoding::Utf8WithBom, QStringConverter::Utf8}, {Encoding::Utf16LE, QStringConverter::Utf16LE},
    {Encoding::Utf16BE, QStringConverter::Utf16BE},  {Encoding::Utf32LE, QStringConverter::Utf32LE},
    {Encoding::Utf32BE, QStringConverter::Utf32BE},
};

} // namespace

Decoded decode(const QByteArray &bytes)
{
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        for (const UnicodeForm &form : MarkedForms) {
            if (form.qt == *marked) {
                // The decoder drops the mark.
                QStringDecoder decoder(form.qt);
                return {decoder.decode(bytes), form.encoding};
            }
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {text, Encoding::Utf8};
    return {Windows1252::decode(bytes), Encoding::Windows1252};
}

namespace {

// The text with its line ends made "\n", remembering which the file had so a
// save can put them back.
Decoded decodeWhole(const QByteArray &bytes)
{
    Decoded decoded = decode(bytes);
    decoded.lineEnd = lineEndOf(decoded.text);
    decoded.text = normalizeLineEnds(decoded.text);
    return decoded;
}

} // namespace

std::optional<Decoded> readDecoded(const QString &path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decodeWhole(*bytes);
}

namespace {

// The number of lines readLines would give.
qsizetype lineCount(const QString &normalized)
{
    if (normalized.isEmpty())
        return 0;
    return normalized.count(QLatin1Char('\n')) + (normalized.endsWith(QLatin1Char('\n')) ? 0 : 1);
}

} // namespace

Read readDecoded(const QString &path, const Bound &bound)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {Refusal::Unreadable, {}, {}};
    if (!info.isFile())
        return {Refusal::NotAFile, {}, {}};
    if (info.size() > bound.bytes)
        return {Refusal::TooLarge, {}, {}};
    std::optional<QByteArray> bytes = readPlain(path, bound.bytes);
    if (!bytes)
        return {Refusal::Unreadable, {}, {}};
    return decodeWithin(std::move(*bytes), bound);
}

Read decodeWithin(QByteArray bytes, const Bound &bound)
{
    if (bytes.size() > bound.bytes)
        return {Refusal::TooLarge, {}, {}};
    Decoded decoded = decodeWhole(bytes);
    if (lineCount(decoded.text) > bound.lines)
        return {Refusal::TooLarge, {}, {}};
    return {Refusal::NotRefused, std::move(decoded), std::move(bytes)};
}

namespace {

// The number of lines readLines would give of a file of these bytes. Without
// a byte-order mark the text is UTF-8 or Windows-1252, in which a line end is
// a byte of its own and never part of another character, so the bytes are
// counted as they stand rather than decoded a second time.
qsizetype lineCountOf(const QByteArray &bytes)
{
    if (QStringConverter::encodingForData(bytes))
        return lineCount(decodeWhole(bytes).text);
    qsizetype lines = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char b = bytes.at(at);
        if (b == '\n' || (b == '\r' && (at + 1 == bytes.size() || bytes.at(at + 1) != '\n')))
            ++lines;
    }
    const bool ended = !bytes.isEmpty() && (bytes.back() == '\n' || bytes.back() == '\r');
    return bytes.isEmpty() || ended ? lines : lines + 1;
}

} // namespace

bool withinBound(const QByteArray &bytes, const Bound &bound)
{
    // Counted as the reader counts: a byte-order mark and the line-end
    // convention do not change the number of lines.
    return bytes.size() <= bound.bytes && lineCountOf(bytes) <= bound.lines;
}

QString tooLargeToSaveMessage(const QString &path, const Bound &bound)
{
    const QString name = QFileInfo(path).fileName();
    return name + QLatin1String(" was not saved: it would be too large to open again as ") + withArticle(bound.kind) +
           QLatin1String(" file, which Brevicor reads of at most ") + boundText(bound) +
           QLatin1String(".\n\nNothing was written: the file is as it was, and your work is still on screen.");
}

QString refusalMessage(Refusal refusal, const QString &shownName, const Bound &bound)
{
    switch (refusal) {
    case Refusal::NotAFile:
        return notAFileMessage(shownName, bound);
    case Refusal::TooLarge:
        return tooLargeMessage(shownName, bound);
    case Refusal::NotRefused:
    case Refusal::Unreadable:
        break;
    }
    return QString();
}

std::optional<QStringList> openLines(const QString &path, const Bound &bound)
{
    const Read read = readDecoded(path, bound);
    if (read.refusal == Refusal::NotRefused)
        return linesOf(read.decoded.text);
    const QString message = refusalMessage(read.refusal, path, bound);
    if (!message.isEmpty())
        prompts().messageBox(message);
    return std::nullopt;
}

bool looksLikeText(const QByteArray &bytes)
{
    // Pictures, archives and programs hold NULs; text typed or pasted does
    // not, even where it holds other control characters. Decoded first, so
    // that UTF-16, whose bytes are half NULs, counts as text.
    return !decode(bytes).text.contains(QChar(u'\0'));
}

std::optional<QByteArray> readHead(const QString &path, qint64 size)
{
    if (!isPlainFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(size);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> read(const QString &path)
{
    std::optional<Decoded> decoded = readDecoded(path);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded->text);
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
    const QString whole = normalizeLineEnds(text);
    if (whole.isEmpty())
        return QStringList();
    // Dropping the empty piece after a final line end, rather than chopping
    // the text, spares a copy of the whole text.
    QStringList lines = whole.split(QLatin1Char('\n'));
    if (whole.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

namespace {

// The bytes of a text in exactly that encoding, with the mark a Unicode
// form names; nothing when Windows-1252 lacks one of its characters.
std::optional<QByteArray> bytesIn(const QString &text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    if (encoding == Encoding::Windows1252)
        return Windows1252::encode(text);
    for (const UnicodeForm &form : MarkedForms) {
        if (form.encoding == encoding) {
            QStringEncoder encoder(form.qt, QStringConverter::Flag::WriteBom);
            return QByteArray(encoder.encode(text));
        }
    }
    return std::nullopt;
}

} // namespace

Encoded encodeForWriting(const QString &text, Encoding readIn)
{
    // Judged by what the reader makes of the bytes, not by whether the
    // encoding has a byte for every character: a save that reopens as
    // another text has lost the user's work as surely as a failed one.
    for (const Encoding encoding : {readIn, Encoding::Utf8, Encoding::Utf8WithBom}) {
        const std::optional<QByteArray> bytes = bytesIn(text, encoding);
        if (!bytes)
            continue;
        const Decoded read = decode(*bytes);
        if (read.encoding == encoding && read.text == text)
            return {*bytes, encoding};
    }
    // Only half of a surrogate pair, which no encoding holds, comes here.
    return {text.toUtf8(), Encoding::Utf8};
}

QByteArray encode(const QString &text, Encoding encoding)
{
    return encodeForWriting(text, encoding).bytes;
}

bool write(const QString &path, const QString &text, Encoding encoding)
{
    return writeBytes(path, encode(text, encoding));
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (disk full, size limit) shows here rather
    // than being lost in a buffer flush that commit() does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

BoundedWrite writeWithin(const QString &path, const QByteArray &bytes, const Bound &bound)
{
    // Written, it would be a file its own reader refuses: the work would
    // look saved and be lost. The old file stays as it was.
    if (!withinBound(bytes, bound))
        return BoundedWrite::TooLarge;
    return writeBytes(path, bytes) ? BoundedWrite::Written : BoundedWrite::Failed;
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
