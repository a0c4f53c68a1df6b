#pragma once

#include <QList>
#include <QString>

namespace brevicor::ColumnWidths {

// The pixel width of each of count columns in a list whose inner width is
// available, from a widths text such as "30,250", "100%", "305,0,0" or
// "50%,*,2*". Entries are pixels, percentages of the inner width, or weights
// ("*", "2*") that share what the fixed entries leave; an empty or missing
// entry counts as "*", and an entry that reads as no number as 0. Negative
// sizes count as 0.
QList<int> compute(const QString &widths, int count, int available);

} // namespace brevicor::ColumnWidths
