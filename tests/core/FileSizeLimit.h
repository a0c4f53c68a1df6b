#pragma once

#include <csignal>
#include <sys/resource.h>

namespace brevicor::test {

// While alive, no file may grow beyond a few bytes: writes fail part-way as
// on a full disk, for root as for anyone, while reading still works.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes = 4)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = m_old;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit m_old
    {
    };
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace brevicor::test
