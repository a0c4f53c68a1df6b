#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <optional>

namespace brevicor::TextFile {

// No file the program reads is honestly larger than this; a larger one is
// refused by its size alone, before any of it is read into memory. Each
// reader bounds its own kind of file more closely (Bound).
inline constexpr qint64 MaxReadSize = 20 * 1024 * 1024;

// How much of one kind of file its reader takes in: what its window can
// usefully show and more than any honest file of the kind holds. A larger
// file would freeze the window for minutes and take gigabytes.
struct Bound
{
    QString kind; // what the messages call the kind: "Dice Roller list"
    qint64 bytes = 0;
    qsizetype lines = 0;
};

// Whether path names a plain file, or a link to one. Nothing else is ever
// opened: a named pipe blocks its reader until someone writes into it, a
// device may never end, and a folder holds no text.
bool isPlainFile(const QString &path);

// "a <kind>" or "an <kind>", for the messages that name a kind of file.
QString withArticle(const QString &kind);

// "5,000 lines and 2 MB": the bound as the messages give it.
QString boundText(const Bound &bound);

// "<file name> is too large to be a <kind> file: Brevicor reads one of at
// most <lines> lines and <size>."; path may be a bare name.
QString tooLargeMessage(const QString &path, const Bound &bound);

// "<file name> is not a file: a folder, a named pipe or a device cannot be
// read as a <kind> file."; path may be a bare name.
QString notAFileMessage(const QString &path, const Bound &bound);

// The file's bytes as they are; nothing when it is not a plain file, cannot
// be read or holds more than maxBytes.
std::optional<QByteArray> readBytes(const QString &path, qint64 maxBytes = MaxReadSize);

// How a file's bytes stand for its text: a Unicode form, with or without a
// byte-order mark, or the one-byte Windows-1252.
enum class Encoding { Utf8, Utf8WithBom, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Windows1252 };

// The line end a file's lines are ended with.
enum class LineEnd { Lf, CrLf, Cr };

struct Decoded
{
    QString text;
    Encoding encoding = Encoding::Utf8;
    // Set by readDecoded: the file's first line end (Lf for a file of one
    // line), which the text no longer shows.
    LineEnd lineEnd = LineEnd::Lf;
};

// The one rule every reader of the program follows: a byte-order mark names
// the Unicode form; without one the bytes are UTF-8 when they are valid
// UTF-8, else Windows-1252. The mark is not part of the text; line ends stay
// as they are.
Decoded decode(const QByteArray &bytes);

// The file decoded by that rule, every line end ("\r\n", "\r", "\n")
// turned into "\n"; nothing when the file cannot be read or is too large.
std::optional<Decoded> readDecoded(const QString &path);

// Why a reader did not take a file in.
enum class Refusal {
    NotRefused, // read
    NotAFile,   // a folder, a named pipe or a device: never opened
    TooLarge,   // past the bound, by its size before it is opened or by its lines after
    Unreadable, // missing, or the system would not read it
};

struct Read
{
    Refusal refusal = Refusal::NotRefused;
    Decoded decoded; // as readDecoded gives it; empty unless read
    // The bytes the text was decoded from; empty unless read.
    QByteArray bytes;
};

// The file read as readDecoded reads it, when it is a plain file within the
// bound.
Read readDecoded(const QString &path, const Bound &bound);
// What that read makes of a plain file's bytes already read: the text, or
// the refusal of bytes past the bound.
Read decodeWithin(QByteArray bytes, const Bound &bound);

// Whether the bytes, written as a file, are taken in by the reader of the
// bound: every save of text a user can make larger than any bound checks
// this first, so nothing the program writes is refused when opened again.
bool withinBound(const QByteArray &bytes, const Bound &bound);

// "<file name> was not saved: it would be too large to open again as a
// <kind> file, which Brevicor reads of at most <lines> lines and <size>.
// Nothing was written: ..."; path may be a bare name.
QString tooLargeToSaveMessage(const QString &path, const Bound &bound);

// The message a refusal shows, naming the file by shownName (a path or a
// bare name); empty for a file read or one that could not be read, which
// the readers pass over in silence as before.
QString refusalMessage(Refusal refusal, const QString &shownName, const Bound &bound);

// The lines of a file within the bound, as readLines gives them; nothing
// when it is refused, after showing why, or cannot be read.
std::optional<QStringList> openLines(const QString &path, const Bound &bound);

// Whether bytes read from the start of a file are text: decoded as decode()
// decodes them, they hold no NUL character.
bool looksLikeText(const QByteArray &bytes);

// At most the first size bytes of a file; nothing when it is not a plain
// file or cannot be read.
std::optional<QByteArray> readHead(const QString &path, qint64 size);

// The text of readDecoded alone.
std::optional<QString> read(const QString &path);

// The file's lines, whatever line ends it uses. A final line end does not
// make an empty last line.
std::optional<QStringList> readLines(const QString &path);

// The lines of a text as readLines gives those of a file.
QStringList linesOf(const QString &text);

// Any line-end convention folded to "\n".
QString normalizeLineEnds(const QString &text);

// A text's line ends all written as lineEnd; for Lf the text as it is.
QString withLineEnds(const QString &text, LineEnd lineEnd);

// A text as a save writes it: its bytes, and the encoding the program's
// own reader finds in them.
struct Encoded
{
    QByteArray bytes;
    Encoding encoding = Encoding::Utf8;
};

// The one rule every save of text follows: the text in the encoding it was
// read in (readIn) when decode() makes those bytes into the same text in
// that same encoding; else UTF-8, or UTF-8 with its mark for a text that
// itself begins with the mark's character. Windows-1252 bytes that happen
// to be valid UTF-8 (the "É…" of "CAFÉ…" is C9 85, one UTF-8 letter) or
// to begin with a byte-order mark ("ÿþ") would reopen as another text.
Encoded encodeForWriting(const QString &text, Encoding readIn);

// The bytes encodeForWriting gives for a text read in that encoding.
QByteArray encode(const QString &text, Encoding encoding);

// Writes the whole text, as encode() gives it, through a temporary file
// that replaces the old one only once everything is on disk. False when
// anything failed; the old file is then as it was.
bool write(const QString &path, const QString &text, Encoding encoding = Encoding::Utf8);
// The same for bytes already encoded: a save that checked them against its
// reader's bound writes exactly what it checked.
bool writeBytes(const QString &path, const QByteArray &bytes);

// How a save that checks its reader's bound ended.
enum class BoundedWrite { Written, TooLarge, Failed };

// Writes the bytes when the reader of the bound takes them in again. Past
// the bound it writes nothing. Either failure is left to the caller to tell
// the user (past the bound with tooLargeToSaveMessage).
BoundedWrite writeWithin(const QString &path, const QByteArray &bytes, const Bound &bound);

// Lines joined with "\n", each line ended.
bool writeLines(const QString &path, const QStringList &lines);

// The number at the start of a text: optional blanks, a sign, digits, one
// decimal point. Anything that does not start so reads 0.
double numericValue(const QString &text);

// A number as plain decimal text: "12", "-10.9", never an exponent.
QString decimalText(double value);

} // namespace brevicor::TextFile
