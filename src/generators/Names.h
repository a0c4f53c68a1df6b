#pragma once

namespace brevicor {

// The Name Maker's generator.
class Names
{
public:
    Names() = default;
};

} // namespace brevicor
