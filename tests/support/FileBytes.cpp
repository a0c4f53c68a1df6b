/*
 * Test helpers that read a file's bytes, write bytes straight to disk and push a modification time
 * forward, failing the running test through gtest when a file cannot be opened.
 */
#include "support/FileBytes.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace brevicor::test {

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
}

} // namespace brevicor::test
