#pragma once

#include <stdexcept>
#include <string>

namespace brevicor {

// Raised where the program reaches for an object that does not exist yet (or
// any more): a shared object before start-up made it. Start-up and the
// last-chance handler treat it as the one error worth stopping for.
class NilObjectError : public std::runtime_error
{
public:
    explicit NilObjectError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace brevicor
