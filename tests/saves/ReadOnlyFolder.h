#pragma once

#include "StandInUser.h"

#include <QString>

#include <sys/resource.h>
#include <sys/types.h>

#include <optional>

namespace brevicor::test {

// While alive, no file can be created in the folder, so no file in it can be
// replaced either: the folder is made read-only (mode 0555).
//
// Root is not stopped by file modes. Run as root, the process therefore
// also opens files as a StandInUser, so the folder is reached as before and
// refused as a read-only folder is. Where the identity cannot be changed,
// the descriptor limit is lowered to the descriptors already open instead,
// so that no file can be opened at all, which a save meets the same way: its
// file cannot be created.
//
// effective() tries to create a file in the folder and is false when that
// still worked, so a test never passes on a folder that was writable.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool effective() const;
    // How the folder was made read-only, for a failure message.
    QString how() const;

private:
    bool limitDescriptors();

    QByteArray m_folder;
    mode_t m_oldMode = 0;
    std::optional<StandInUser> m_standIn;
    bool m_descriptorsLimited = false;
    struct rlimit m_oldLimit
    {
    };
};

} // namespace brevicor::test
