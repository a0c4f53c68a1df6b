#include "support/HostileFile.h"

#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QFileInfo>

namespace brevicor::test {

void PrintTo(const HostileCase &hostile, std::ostream *os)
{
    *os << hostile.name;
}

std::string hostileCaseName(const testing::TestParamInfo<HostileCase> &info)
{
    return info.param.name;
}

namespace hostile {

QByteArray binary()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

QByteArray invalidUtf8()
{
    return QByteArray("ab\x80"
                      "cd\xC3"
                      "\n"
                      "\xED\xA0\x80"
                      "ef\xFF"
                      "\n");
}

QByteArray megabyte()
{
    return QByteArray(1024 * 1024, 'x');
}

QByteArray crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

QByteArray crOnly(QByteArray text)
{
    return text.replace('\n', '\r');
}

QByteArray listLine(const QByteArray &flag, const QByteArray &name, const QByteArray &third, int count)
{
    QList<QByteArray> fields{flag, name, third};
    for (int i = 4; i <= count; ++i)
        fields.append(QByteArray::number(i));
    return fields.mid(0, count).join('\t') + '\n';
}

QString shown(const QString &text)
{
    bool plain = text.size() <= 200;
    for (const QChar c : text)
        plain = plain && (c == QLatin1Char('\t') || (c.unicode() >= 0x20 && c.unicode() < 0x7F));
    return plain ? text : QStringLiteral("<%1 chars>").arg(text.size());
}

void makeHuge(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(HugeSize));
}

} // namespace hostile

namespace {

// The huge file's first and last kilobyte and its size: enough to see a
// rewrite without reading 50 MB back.
QByteArray hugeFingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    QByteArray print = QByteArray::number(file.size()) + ':' + file.read(1024);
    file.seek(qMax<qint64>(0, file.size() - 1024));
    return print + file.read(1024);
}

} // namespace

QString readHostile(const HostileCase &hostile, const QString &path, const std::function<QString()> &read)
{
    if (hostile.huge)
        hostile::makeHuge(path);
    else
        writeRaw(path, hostile.bytes);
    const QByteArray before = hostile.huge ? hugeFingerprint(path) : contents(path);
    for (qsizetype i = 0; i < hostile.messages.size(); ++i)
        ScriptedPrompts::installed().acceptMessageBox();
    const QString reading = read();
    if (hostile.huge)
        EXPECT_EQ(hugeFingerprint(path), before) << "the reader changed the file";
    else if (hostile.after)
        EXPECT_EQ(contents(path), *hostile.after);
    else
        EXPECT_TRUE(contents(path) == before) << "the reader changed the file";
    return reading;
}

void expectHostile(const HostileCase &hostile, const QString &path, const std::function<QString()> &read)
{
    EXPECT_EQ(readHostile(hostile, path, read).toStdString(), hostile.reading.toStdString());
    EXPECT_EQ(ScriptedPrompts::installed().messages().join(QLatin1String(" | ")).toStdString(),
              hostile.messages.join(QLatin1String(" | ")).toStdString());
}

} // namespace brevicor::test
