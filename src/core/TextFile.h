#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace brevicor::TextFile {

// The whole file as text with every line end ("\r\n", "\r", "\n") turned
// into "\n"; nothing when the file cannot be read.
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
