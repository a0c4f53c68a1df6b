#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <utility>
#include <vector>

namespace brevicor::test {

// While alive, files are opened as an unprivileged user (effective user and
// group "nobody", 65534) rather than as root, whom file modes do not stop;
// the saved root identity gives it back afterwards. The folders above the
// path it is made for are made passable for that user, so the path is
// reached as its owner reaches it.
//
// active() is false where the identity could not be changed (no
// CAP_SETUID, or a user namespace that maps no such user); run as another
// user than root, nothing is changed and active() is false too.
class StandInUser
{
public:
    explicit StandInUser(const QString &path);
    ~StandInUser();
    StandInUser(const StandInUser &) = delete;
    StandInUser &operator=(const StandInUser &) = delete;

    bool active() const { return m_identityChanged; }

private:
    void passableForOthers(const QString &path);

    std::vector<std::pair<QByteArray, mode_t>> m_changedAbove;
    bool m_identityChanged = false;
};

} // namespace brevicor::test
