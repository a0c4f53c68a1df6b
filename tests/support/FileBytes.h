#pragma once

#include <QByteArray>
#include <QString>

namespace brevicor::test {

// A file's bytes as they are on disk; "<unreadable>" when it cannot be opened,
// so that a comparison fails with a readable message.
QByteArray contents(const QString &path);

// Writes the bytes as they are, bypassing the program's own writer, to set up
// a file the program then reads; the test fails when the file cannot be made.
void writeRaw(const QString &path, const QByteArray &bytes);

} // namespace brevicor::test
