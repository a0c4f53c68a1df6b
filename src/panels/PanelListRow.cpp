/*
 * Text columns are stored from index 0 for column 1; column 0 is the check box, held in `checked`.
 */
#include "panels/PanelListRow.h"

namespace brevicor {

PanelListRow::PanelListRow(bool isChecked, const QStringList &columns) : checked(isChecked), m_columns(columns) {}

QString PanelListRow::column(int index) const
{
    if (index < 1 || index > m_columns.size())
        return {};
    return m_columns.at(index - 1);
}

void PanelListRow::setColumn(int index, const QString &text)
{
    if (index < 1)
        return;
    // Setting column 5 on a two-column row fills columns 3 and 4 with empty texts.
    while (m_columns.size() < index)
        m_columns.append(QString());
    m_columns[index - 1] = text;
}

} // namespace brevicor
