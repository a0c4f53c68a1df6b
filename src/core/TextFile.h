#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <optional>

namespace brevicor::TextFile {

// No file the program reads is honestly larger than this; a larger one is
// refused by its size alone, before any of it is read into memory.
inline constexpr qint64 MaxReadSize = 20 * 1024 * 1024;

// Whether the file at path is larger than MaxReadSize.
bool isTooLarge(const QString &path);

// "a <kind>" or "an <kind>", for the messages that name a kind of file.
QString withArticle(const QString &kind);

// "<file name> is too large to be a <kind> file."; path may be a bare name.
QString tooLargeMessage(const QString &path, const QString &kind);

// Shows tooLargeMessage and says true when the file is too large; says
// false, showing nothing, otherwise.
bool refuseTooLarge(const QString &path, const QString &kind);

// The file's bytes as they are; nothing when it cannot be read or is too
// large.
std::optional<QByteArray> readBytes(const QString &path);

// The whole file as text with every line end ("\r\n", "\r", "\n") turned
// into "\n"; nothing when the file cannot be read or is too large.
std::optional<QString> read(const QString &path);

// The file's lines, whatever line ends it uses. A final line end does not
// make an empty last line.
std::optional<QStringList> readLines(const QString &path);

// The lines of a text as readLines gives those of a file.
QStringList linesOf(const QString &text);

// Any line-end convention folded to "\n".
QString normalizeLineEnds(const QString &text);

// Writes the whole text, UTF-8, through a temporary file that replaces the
// old one only once everything is on disk. False when anything failed; the
// old file is then as it was.
bool write(const QString &path, const QString &text);

// Lines joined with "\n", each line ended.
bool writeLines(const QString &path, const QStringList &lines);

// The number at the start of a text: optional blanks, a sign, digits, one
// decimal point. Anything that does not start so reads 0.
double numericValue(const QString &text);

// A number as plain decimal text: "12", "-10.9", never an exponent.
QString decimalText(double value);

} // namespace brevicor::TextFile
