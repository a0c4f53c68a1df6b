/*
 * Builds the same roster for the same count every time. Every 25th row, starting at row 0, is a
 * group title carrying GroupTitle::Marker; the rows between are fighters whose numbers come from
 * modular arithmetic on the index.
 */
#include "support/Roster.h"

#include "core/GroupTitle.h"

namespace brevicor::bench {

QList<PanelListRow> roster(int count)
{
    QList<PanelListRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (i % 25 == 0) {
            // Row 0 gives "Group 1" and row 25 gives "Group 2".
            rows.append(PanelListRow(true, {QStringLiteral("Group %1").arg(i / 25 + 1), GroupTitle::Marker}));
            continue;
        }
        // For row 3, DEX is 8 + 21 % 23 = 29 and SPD is 2 + 15 % 7 = 3. The cycle of 23 values
        // makes equal DEX common.
        const int dex = 8 + (i * 7) % 23;
        const int spd = 2 + (i * 5) % 7;
        const QString stun = QString::number(20 + i % 40);
        rows.append(PanelListRow(true, {QStringLiteral("Fighter %1").arg(i), QString::number(dex),
                                        QString::number(spd), stun, QString::number(30 + i % 30),
                                        QString::number(10 + i % 8), QString::number(5 + i % 9),
                                        QStringLiteral("Blast 8d6<<<EndOfLine>>>Armour %1 PD").arg(i % 20)}));
    }
    return rows;
}

} // namespace brevicor::bench
