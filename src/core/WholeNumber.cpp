/*
 * Turns the number at a text's start into an int by truncating it; non-finite values read as 0,
 * and others clamp to int's range.
 */
#include "core/WholeNumber.h"

#include "core/TextFile.h"

#include <cmath>
#include <limits>

namespace brevicor {

int wholeNumber(const QString &text)
{
    const double value = std::trunc(TextFile::numericValue(text));
    if (!std::isfinite(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace brevicor
