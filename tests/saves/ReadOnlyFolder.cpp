#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevicor::test {

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &folder) : m_folder(QFile::encodeName(QDir(folder).absolutePath()))
{
    struct stat info
    {
    };
    if (stat(m_folder.constData(), &info) == 0)
        m_oldMode = info.st_mode & 07777;
    chmod(m_folder.constData(), 0555);
    if (geteuid() != 0)
        return;
    passableForOthers();
    if (!becomeUnprivileged())
        limitDescriptors();
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_identityChanged) {
        // The user first: only root may change the group back.
        if (seteuid(0) != 0 || setegid(0) != 0)
            std::abort(); // the rest of the run would test as somebody else
    }
    if (m_descriptorsLimited)
        setrlimit(RLIMIT_NOFILE, &m_oldLimit);
    chmod(m_folder.constData(), m_oldMode);
    for (auto it = m_changedAbove.rbegin(); it != m_changedAbove.rend(); ++it)
        chmod(it->first.constData(), it->second);
}

void ReadOnlyFolder::passableForOthers()
{
    // Temporary folders are made for their owner alone; the stand-in user
    // must still reach the folder, as its owner would.
    QString above = QFileInfo(QFile::decodeName(m_folder)).absolutePath();
    while (true) {
        const QByteArray path = QFile::encodeName(above);
        struct stat info
        {
        };
        if (stat(path.constData(), &info) == 0 && (info.st_mode & S_IXOTH) == 0) {
            m_changedAbove.emplace_back(path, info.st_mode & 07777);
            chmod(path.constData(), (info.st_mode & 07777) | S_IXOTH);
        }
        const QString up = QFileInfo(above).absolutePath();
        if (up == above)
            break;
        above = up;
    }
}

bool ReadOnlyFolder::becomeUnprivileged()
{
    if (setegid(NoGroup) != 0)
        return false;
    if (seteuid(Nobody) != 0) {
        setegid(0);
        return false;
    }
    m_identityChanged = true;
    return true;
}

bool ReadOnlyFolder::limitDescriptors()
{
    if (getrlimit(RLIMIT_NOFILE, &m_oldLimit) != 0)
        return false;
    // The lowest free descriptor: every one below it is taken, so with the
    // limit there no further file can be opened.
    const int lowestFree = dup(STDERR_FILENO);
    if (lowestFree < 0)
        return false;
    close(lowestFree);
    struct rlimit tight = m_oldLimit;
    tight.rlim_cur = rlim_t(lowestFree);
    m_descriptorsLimited = setrlimit(RLIMIT_NOFILE, &tight) == 0;
    return m_descriptorsLimited;
}

bool ReadOnlyFolder::effective() const
{
    const QByteArray probe = m_folder + "/.write-probe";
    const int fd = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return true;
    close(fd);
    unlink(probe.constData());
    return false;
}

QString ReadOnlyFolder::how() const
{
    if (m_identityChanged)
        return QStringLiteral("mode 0555, files opened as user nobody");
    if (m_descriptorsLimited)
        return QStringLiteral("mode 0555, no free file descriptor");
    return QStringLiteral("mode 0555");
}

} // namespace brevicor::test
