/*
 * Turns a comma-separated width list into pixel widths for count columns that share a given number
 * of available pixels. Each entry is a fixed pixel count, a percentage of the available width, or
 * a star weight: "2*" means weight 2, while "*" or an empty entry means weight 1. Fixed widths are
 * rounded. Weighted columns split whatever is left in proportion to their weights.
 */
#include "widgets/ColumnWidths.h"

#include "core/TextFile.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace brevicor::ColumnWidths {

QList<int> compute(const QString &widths, int count, int available)
{
    QList<int> result;
    if (count <= 0)
        return result;
    available = std::max(0, available);
    const QStringList entries = widths.split(QLatin1Char(','));

    QList<double> fixed(count, -1.0);
    QList<double> weights(count, 0.0);
    double fixedSum = 0.0;
    double weightSum = 0.0;
    for (int i = 0; i < count; ++i) {
        // Entries past the end of the list count as empty, and so as weight 1.
        const QString entry = i < entries.size() ? entries.at(i).trimmed() : QString();
        if (entry.isEmpty() || entry.endsWith(QLatin1Char('*'))) {
            const QString number = entry.chopped(entry.isEmpty() ? 0 : 1).trimmed();
            const double weight = number.isEmpty() ? 1.0 : std::max(0.0, TextFile::numericValue(number));
            weights[i] = weight;
            weightSum += weight;
        } else if (entry.endsWith(QLatin1Char('%'))) {
            // A percentage is of the whole available width, not of what the fixed columns leave.
            fixed[i] = std::max(0.0, available * TextFile::numericValue(entry.chopped(1)) / 100.0);
            fixedSum += fixed[i];
        } else {
            fixed[i] = std::max(0.0, TextFile::numericValue(entry));
            fixedSum += fixed[i];
        }
    }

    // Weighted columns share what the fixed ones leave; the last of them takes
    // the pixels that rounding down left over, so together they fill it.
    const int rest = std::max(0, available - int(std::lround(fixedSum)));
    int lastWeighted = -1;
    int shared = 0;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (fixed.at(i) >= 0.0) {
            result.append(int(std::lround(fixed.at(i))));
            continue;
        }
        // For example, available 100 with "20,*,2*" leaves a rest of 80 over weight 3, giving
        // floor widths 26 and 53; the last weighted column then takes the leftover 1, for
        // 20,26,54.
        const int width = weightSum > 0.0 ? int(std::floor(rest * weights.at(i) / weightSum)) : 0;
        result.append(width);
        shared += width;
        if (weights.at(i) > 0.0)
            lastWeighted = i;
    }
    // When the fixed columns take everything, rest is 0 and every weighted column gets 0.
    // Zero-weight columns never receive the leftover.
    if (lastWeighted >= 0)
        result[lastWeighted] += rest - shared;
    return result;
}

} // namespace brevicor::ColumnWidths
