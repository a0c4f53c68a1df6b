#include "StandInUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace brevicor::test {

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

} // namespace

StandInUser::StandInUser(const QString &path)
{
    if (geteuid() != 0)
        return;
    passableForOthers(QDir(path).absolutePath());
    if (setegid(NoGroup) != 0)
        return;
    if (seteuid(Nobody) != 0) {
        setegid(0);
        return;
    }
    m_identityChanged = true;
}

StandInUser::~StandInUser()
{
    if (m_identityChanged) {
        // The user first: only root may change the group back.
        if (seteuid(0) != 0 || setegid(0) != 0)
            std::abort(); // the rest of the run would test as somebody else
    }
    for (auto it = m_changedAbove.rbegin(); it != m_changedAbove.rend(); ++it)
        chmod(it->first.constData(), it->second);
}

void StandInUser::passableForOthers(const QString &path)
{
    // Temporary folders are made for their owner alone; the stand-in user
    // must still reach the path, as its owner would.
    QString above = QFileInfo(path).absolutePath();
    while (true) {
        const QByteArray name = QFile::encodeName(above);
        struct stat info
        {
        };
        if (stat(name.constData(), &info) == 0 && (info.st_mode & S_IXOTH) == 0) {
            m_changedAbove.emplace_back(name, info.st_mode & 07777);
            chmod(name.constData(), (info.st_mode & 07777) | S_IXOTH);
        }
        const QString up = QFileInfo(above).absolutePath();
        if (up == above)
            break;
        above = up;
    }
}

} // namespace brevicor::test
