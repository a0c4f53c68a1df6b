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

// Moves the file's modification time a minute on and leaves its bytes as they
// are, as a sync tool or an editor's save without an edit does; the test
// fails when the time cannot be set.
void touch(const QString &path);

} // namespace brevicor::test
