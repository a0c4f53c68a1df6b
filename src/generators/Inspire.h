#pragma once

namespace brevicor {

// The Inspiration page's idea generator.
class Inspire
{
public:
    Inspire() = default;
};

} // namespace brevicor
