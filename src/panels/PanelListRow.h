#pragma once

#include "core/GroupTitle.h"

#include <QString>
#include <QStringList>

namespace brevicor {

// One row of a control panel's list: the include check box (column 0) and
// the text columns after it, as many as the row's line in the list file
// held. Columns past the file format's count ride along while the panel is
// open and are dropped by the next save.
class PanelListRow
{
public:
    // The columns every panel list has in the same place.
    static constexpr int NameColumn = 1;
    static constexpr int MarkerColumn = 2; // "Header" on a group title

    PanelListRow() = default;
    // columns[0] is column 1 (the name), columns[1] column 2, and so on.
    PanelListRow(bool checked, const QStringList &columns);

    bool checked = false;

    // Column 1 and up; empty past the row's last column.
    QString column(int index) const;
    // Grows the row when needed; column 0 and below are ignored.
    void setColumn(int index, const QString &text);
    // The highest column the row holds.
    int lastColumn() const { return int(m_columns.size()); }
    // Column 1 and up, as held.
    const QStringList &columns() const { return m_columns; }

    QString name() const { return column(NameColumn); }
    // A group title: column 2 holds "Header", letter case ignored.
    bool isHeader() const { return GroupTitle::isMarker(column(MarkerColumn)); }

    bool operator==(const PanelListRow &other) const = default;

private:
    QStringList m_columns;
};

} // namespace brevicor
