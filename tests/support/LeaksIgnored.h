#pragma once

// While one lives, LeakSanitizer ignores what is allocated (a no-op in a
// build without it). Only for a test that throws an error out of an event
// handler on purpose: the error passes through Qt's event dispatch, which is
// built without exceptions, so the destructors in Qt's own frames never run
// and what they held (the event's points, a guarded pointer) is lost inside
// Qt, whatever our code does.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVICOR_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BREVICOR_LEAK_CHECKS 1
#endif

#ifdef BREVICOR_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace brevicor::test {

class LeaksIgnored
{
public:
#ifdef BREVICOR_LEAK_CHECKS
    LeaksIgnored() { __lsan_disable(); }
    ~LeaksIgnored() { __lsan_enable(); }
#else
    LeaksIgnored() = default;
#endif
    LeaksIgnored(const LeaksIgnored &) = delete;
    LeaksIgnored &operator=(const LeaksIgnored &) = delete;
};

} // namespace brevicor::test
