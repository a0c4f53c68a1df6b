/*
 * Builds the table of damaged and misplaced files that every reader is run against, and carries
 * out one case. The hostile namespace makes the raw inputs, and boundCases turns a reader's line
 * and byte bound into six cases. For a not-a-file case, readHostile deletes whatever stands at the
 * path; it then puts the case's bytes, sparse huge file, pipe, folder or /dev/zero link there. It
 * queues one accepted message box per expected message, runs the reader and checks what it left
 * behind. expectHostile adds the checks of the reading and the shown messages.
 */
#include "support/HostileFile.h"

#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevicor::test {

// Printing only the name keeps gtest from dumping a case's bytes when a parameterized test fails.
void PrintTo(const HostileCase &hostile, std::ostream *os)
{
    *os << hostile.name;
}

std::string hostileCaseName(const testing::TestParamInfo<HostileCase> &info)
{
    // The name becomes part of each test's name, so names within one table must differ and use
    // only characters gtest accepts.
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

QByteArray listLine(const QByteArray &flag, const QByteArray &name, const QByteArray &third, int count, int padding)
{
    QList<QByteArray> fields{flag, name, third};
    // Extra fields start at 4 because the first three are given: listLine("F", "n", "t", 5, 2)
    // gives "F\tn\tt\t4  \t5\n", and a count of 2 keeps only "F\tn\n" through mid.
    for (int i = 4; i <= count; ++i)
        fields.append(QByteArray::number(i) + (i == 4 ? QByteArray(padding, ' ') : QByteArray()));
    return fields.mid(0, count).join('\t') + '\n';
}

QString shown(const QString &text)
{
    // Example: 200 letters and tabs are shown as they are, but 201 characters, or any newline or
    // non-ASCII character, give "<N chars>".
    bool plain = text.size() <= 200;
    for (const QChar c : text)
        plain = plain && (c == QLatin1Char('\t') || (c.unicode() >= 0x20 && c.unicode() < 0x7F));
    return plain ? text : QStringLiteral("<%1 chars>").arg(text.size());
}

void makeHuge(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // resize() extends the empty file without writing data, so making 50 MB costs no write time.
    ASSERT_TRUE(file.resize(HugeSize));
}

std::vector<HostileCase> boundCases(const TextFile::Bound &bound, const RowMaker &row, const QString &atBound,
                                    const QString &refused, const QString &tooLarge, const QString &notAFile)
{
    const int lines = int(bound.lines);
    const auto file = [&row](int count, int padding) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += row(i, i == count - 1 ? padding : 0) + '\n';
        return bytes;
    };
    const qint64 shortest = file(lines, 0).size();
    EXPECT_LE(shortest, bound.bytes) << "the rows are too long for the bound";
    // Padding fills the gap from the shortest file to the bound: three rows of 8 bytes plus line
    // ends make 27, so a 30-byte bound gives padding 3 and an AtBound file of exactly 30 bytes.
    const int padding = int(bound.bytes - shortest);
    // Shadows hostile::shown; an empty message yields no expected message box, so readHostile
    // queues no answer for one.
    const auto shown = [](const QString &message) { return message.isEmpty() ? QStringList() : QStringList{message}; };
    std::vector<HostileCase> cases{
        {"AtBound", file(lines, padding), false, atBound, {}},
        {"LinePastBound", file(lines + 1, 0), false, refused, shown(tooLarge)},
        {"BytePastBound", file(lines, padding + 1), false, refused, shown(tooLarge)},
    };
    for (const auto &[name, which] : {std::pair{"Pipe", NotAFile::Pipe}, std::pair{"Folder", NotAFile::Folder},
                                      std::pair{"Device", NotAFile::Device}})
        cases.push_back({name, {}, false, refused, shown(notAFile), std::nullopt, which});
    return cases;
}

} // namespace hostile

namespace {

// What stands at path, for a case that put no file there.
QString standing(const QString &path)
{
    struct stat info
    {
    };
    // lstat does not follow links, so the Device case's symlink reports as a link rather than as
    // the device it points to.
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("pipe");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    return QStringLiteral("file");
}

// While alive, watches for a reader that opens the pipe at path: a writer
// opening the pipe without waiting succeeds only while a reader has it
// open. The writer closes at once, so a reader caught waiting for one goes
// on with an empty pipe instead of hanging the test.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                // Opening a FIFO for writing with O_NONBLOCK fails while no reader has it open, so
                // a successful open means the reader opened the pipe.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_opened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~PipeWatch()
    {
        // Set before join because the thread loops until m_stop is true; the atomics let the test
        // thread read m_opened while the thread runs.
        m_stop = true;
        m_thread.join();
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    bool opened() const { return m_opened; }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};

// Puts what the case names at path; says what stands there.
QString putInPlace(NotAFile which, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Each returned text matches what standing() reports for that object, since readHostile
    // compares the two to see that the reader replaced nothing.
    switch (which) {
    case NotAFile::Pipe:
        EXPECT_EQ(mkfifo(name.constData(), 0600), 0);
        return QStringLiteral("pipe");
    case NotAFile::Folder:
        EXPECT_EQ(mkdir(name.constData(), 0700), 0);
        return QStringLiteral("folder");
    case NotAFile::Device:
        EXPECT_EQ(symlink("/dev/zero", name.constData()), 0);
        return QStringLiteral("link to /dev/zero");
    case NotAFile::Nothing:
        break;
    }
    return QString();
}

// The huge file's first and last kilobyte and its size: enough to see a
// rewrite without reading 50 MB back.
QByteArray hugeFingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    // Example: the 50 MB file gives "52428800:" and then its first and last 1024 bytes; for a file
    // under a kilobyte, the seek goes to 0.
    QByteArray print = QByteArray::number(file.size()) + ':' + file.read(1024);
    file.seek(qMax<qint64>(0, file.size() - 1024));
    return print + file.read(1024);
}

} // namespace

QString readHostile(const HostileCase &hostile, const QString &path, const std::function<QString()> &read)
{
    if (hostile.notAFile != NotAFile::Nothing) {
        // Removed first because mkfifo, mkdir and symlink fail when the path already exists.
        QFile::remove(path);
        const QString put = putInPlace(hostile.notAFile, path);
        // Answers are queued before read() runs, one per expected message, since the prompts
        // answer only from a queue filled beforehand.
        for (qsizetype i = 0; i < hostile.messages.size(); ++i)
            ScriptedPrompts::installed().acceptMessageBox();
        std::optional<PipeWatch> watch;
        if (hostile.notAFile == NotAFile::Pipe)
            watch.emplace(path);
        const QString reading = read();
        if (watch) {
            EXPECT_FALSE(watch->opened()) << "the reader opened the pipe";
        }
        EXPECT_EQ(standing(path).toStdString(), put.toStdString()) << "the reader replaced what stood there";
        return reading;
    }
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
