#pragma once

#include <QString>

namespace brevicor {

// The number at the start of a text (TextFile::numericValue) truncated
// toward zero: "15.9" is 15, "-3.5" is -3, "abc" is 0. Values beyond the
// range of int are held at its ends rather than overflowing.
int wholeNumber(const QString &text);

} // namespace brevicor
