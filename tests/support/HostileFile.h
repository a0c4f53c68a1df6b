#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brevicor::test {

// One hostile file a reader is tried with and what the reader must make of
// it. Every reader's table is built from the inputs below, so each meets the
// same kinds of damage.
// What stands at the file's path in place of a file.
enum class NotAFile { Nothing, Pipe, Folder, Device };

struct HostileCase
{
    std::string name; // the case's name in the test's name
    QByteArray bytes;
    bool huge = false;                              // the 50 MB file instead of bytes
    QString reading;                                // what the reader made of it, in its adapter's words
    QStringList messages;                           // the message boxes it showed, in order
    std::optional<QByteArray> after = std::nullopt; // the file's bytes afterwards; unset: as they were
    NotAFile notAFile = NotAFile::Nothing;          // put in the file's place instead of bytes
};

// The case's name only: the bytes may be a megabyte long.
void PrintTo(const HostileCase &hostile, std::ostream *os);
std::string hostileCaseName(const testing::TestParamInfo<HostileCase> &info);

namespace hostile {

inline constexpr qint64 HugeSize = 50 * 1024 * 1024;

// Every byte value once, NUL first.
QByteArray binary();
// Bytes no UTF-8 decoder accepts (a lone continuation byte, a cut sequence,
// an encoded surrogate, 0xFF), between plain letters.
QByteArray invalidUtf8();
// A megabyte of one letter.
QByteArray megabyte();
// The "\n" line ends of the text turned into "\r\n" or "\r".
QByteArray crlf(QByteArray text);
QByteArray crOnly(QByteArray text);
// A list-file line of `count` TAB-separated fields: the flag, the name, a
// third field, then "4", "5", ... up to the count, "4" followed by
// `padding` blanks.
QByteArray listLine(const QByteArray &flag, const QByteArray &name, const QByteArray &third, int count,
                    int padding = 0);
// A text as a reading shows it: as it stands when short and printable,
// else "<N chars>".
QString shown(const QString &text);
// A sparse file of HugeSize bytes, made in no time and never read whole.
void makeHuge(const QString &path);

// The line of a file of the reader's kind numbered `row` (from 0), without
// its line end, made `padding` bytes longer than the shortest it can be.
using RowMaker = std::function<QByteArray(int row, int padding)>;

// The cases of a reader's bound, every reader's the same: a file of exactly
// the bound's lines and bytes, read as atBound says; one line more, and one
// byte more, refused with tooLarge as refused says; a named pipe, a folder
// and a device in the file's place, refused unopened with notAFile as
// refused says. An empty message stands for none shown.
std::vector<HostileCase> boundCases(const TextFile::Bound &bound, const RowMaker &row, const QString &atBound,
                                    const QString &refused, const QString &tooLarge, const QString &notAFile);

} // namespace hostile

// Puts the case's file at path, lets through as many message boxes as the
// case expects, runs the reader and checks the file afterwards (by size and
// ends for the huge one). Returns what `read` said of the reading.
QString readHostile(const HostileCase &hostile, const QString &path, const std::function<QString()> &read);

// The whole check: the reading and the messages as the case expects.
void expectHostile(const HostileCase &hostile, const QString &path, const std::function<QString()> &read);

} // namespace brevicor::test
