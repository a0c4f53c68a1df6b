/*
 * Splits an export's text into lines and reads each one. A line containing "Character Name:" sets
 * the name from its field 2. Any other line whose field 2 names a characteristic sets that stat to
 * its first slash value. A later line for the same name or stat overwrites the earlier one.
 */
#include "importer/PTFilter.h"

#include "importer/ExportFile.h"
#include "importer/ExportLine.h"

namespace brevicor {

int PTFilter::statFor(const QString &name)
{
    // The entries stand in Stat order, so the index found is the Stat: "dex" or "Dex" gives 0
    // (Dex), and an unknown name gives -1.
    static const std::array<QString, StatCount> names = {
        QStringLiteral("DEX"),  QStringLiteral("SPD"), QStringLiteral("BODY"),
        QStringLiteral("STUN"), QStringLiteral("END"), QStringLiteral("REC"),
    };
    for (int i = 0; i < StatCount; ++i) {
        if (name.compare(names[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

PTFilter::Result PTFilter::filter(const QString &text)
{
    Result result;
    const QStringList lines = ExportFile::lines(text);
    for (const QString &line : lines) {
        if (ExportLine::contains(line, QStringLiteral("Character Name:"))) {
            result.name = ExportLine::field(line, 2);
            // Skipping the stat lookup keeps a name line from also being read as a characteristic.
            continue;
        }
        const int stat = statFor(ExportLine::field(line, 2));
        if (stat >= 0)
            result.stats[stat] = ExportLine::slashValue(line, 1);
    }
    return result;
}

} // namespace brevicor
