/*
 * Makes a folder refuse new files while the object lives, then restores it. The constructor saves
 * the folder's permission bits and sets mode 0555; under root, where modes stop nothing, it also
 * opens files as a StandInUser, or else lowers the open-file limit. The destructor undoes these in
 * reverse order, and effective() checks with a real create.
 */
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevicor::test {

ReadOnlyFolder::ReadOnlyFolder(const QString &folder) : m_folder(QFile::encodeName(QDir(folder).absolutePath()))
{
    struct stat info
    {
    };
    // Only the permission bits are kept; if stat fails, m_oldMode stays 0 and the destructor sets
    // mode 0.
    if (stat(m_folder.constData(), &info) == 0)
        m_oldMode = info.st_mode & 07777;
    chmod(m_folder.constData(), 0555);
    if (geteuid() != 0)
        return;
    m_standIn.emplace(QFile::decodeName(m_folder));
    if (!m_standIn->active())
        limitDescriptors();
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Root again first: only root may change the folder's mode back.
    m_standIn.reset();
    if (m_descriptorsLimited)
        setrlimit(RLIMIT_NOFILE, &m_oldLimit);
    chmod(m_folder.constData(), m_oldMode);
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
    // With descriptors 0–4 open, dup returns 5; a soft limit of 5 then makes every further open
    // fail.
    tight.rlim_cur = rlim_t(lowestFree);
    m_descriptorsLimited = setrlimit(RLIMIT_NOFILE, &tight) == 0;
    return m_descriptorsLimited;
}

bool ReadOnlyFolder::effective() const
{
    const QByteArray probe = m_folder + "/.write-probe";
    const int fd = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // Any failed create, including a probe file that already exists, counts as read-only.
    if (fd < 0)
        return true;
    close(fd);
    unlink(probe.constData());
    return false;
}

QString ReadOnlyFolder::how() const
{
    if (m_standIn && m_standIn->active())
        return QStringLiteral("mode 0555, files opened as user nobody");
    if (m_descriptorsLimited)
        return QStringLiteral("mode 0555, no free file descriptor");
    return QStringLiteral("mode 0555");
}

} // namespace brevicor::test
