#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace brevicor::test {

// One hostile file a reader is tried with and what the reader must make of
// it. Every reader's table is built from the inputs below, so each meets the
// same kinds of damage.
struct HostileCase
{
    std::string name; // the case's name in the test's name
    QByteArray bytes;
    bool huge = false;                              // the 50 MB file instead of bytes
    QString reading;                                // what the reader made of it, in its adapter's words
    QStringList messages;                           // the message boxes it showed, in order
    std::optional<QByteArray> after = std::nullopt; // the file's bytes afterwards; unset: as they were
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
// third field, then "4", "5", ... up to the count.
QByteArray listLine(const QByteArray &flag, const QByteArray &name, const QByteArray &third, int count);
// A text as a reading shows it: as it stands when short and printable,
// else "<N chars>".
QString shown(const QString &text);
// A sparse file of HugeSize bytes, made in no time and never read whole.
void makeHuge(const QString &path);

} // namespace hostile

// Puts the case's file at path, lets through as many message boxes as the
// case expects, runs the reader and checks the file afterwards (by size and
// ends for the huge one). Returns what `read` said of the reading.
QString readHostile(const HostileCase &hostile, const QString &path, const std::function<QString()> &read);

// The whole check: the reading and the messages as the case expects.
void expectHostile(const HostileCase &hostile, const QString &path, const std::function<QString()> &read);

} // namespace brevicor::test
