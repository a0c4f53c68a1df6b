#include "importer/ImportList.h"

#include "core/GroupTitle.h"
#include "core/ListField.h"
#include "core/TextFile.h"
#include "importer/PTFilter.h"
#include "panels/DiceListFile.h"
#include "panels/PTListFile.h"
#include "panels/PanelListRow.h"
#include "phasepage/SeparatorFilter.h"

#include <QFileInfo>

namespace brevicor {

namespace {

const QString True = QStringLiteral("true");

} // namespace

ControlListFile ImportList::format(List list)
{
    return list == List::PhaseTracker ? ControlListFile(PTListFile()) : DiceListFile();
}

int ImportList::cellCount(List list)
{
    return list == List::PhaseTracker ? PTListFile::ValueColumns + 1 : DiceListFile::ValueColumns + 1;
}

QString ImportList::storable(const QString &text, qsizetype *cursor)
{
    return SeparatorFilter::filtered(ListField::tabsAsBlanks(text), cursor);
}

int ImportList::insertionRow(int selectedRow, int rowCount)
{
    return selectedRow >= 0 && selectedRow < rowCount ? selectedRow + 1 : rowCount;
}

ImportList::Row ImportList::headerRow(List list, const QString &title)
{
    Row row{True, storable(title), GroupTitle::Marker};
    while (row.size() < cellCount(list))
        row.append(QString());
    return row;
}

bool ImportList::isHeader(const QString &markerCell)
{
    return GroupTitle::isMarker(markerCell);
}

ImportList::Row ImportList::characterRow(const QString &name, const std::array<QString, 6> &stats, const QString &notes)
{
    const auto stat = [&stats](int which) { return storable(stats[which]); };
    return Row{
        True,
        storable(name),
        stat(PTFilter::Dex),
        stat(PTFilter::Spd),
        stat(PTFilter::Stun),
        stat(PTFilter::End),
        stat(PTFilter::Body),
        stat(PTFilter::Rec),
        ControlListFile::fieldText(storable(notes)),
    };
}

std::optional<ImportList::Opened> ImportList::open(List list, const QString &path)
{
    const ControlListFile listFormat = format(list);
    const auto file = listFormat.read(path);
    if (!file)
        return std::nullopt;
    const QString fileName = QFileInfo(path).fileName();
    Opened opened;
    opened.encoding = file->encoding;
    opened.bytes = file->bytes;
    for (const QString &line : file->lines) {
        // The panel checks only a file's first line; a list opened here is
        // checked line by line, and keeps what it read before a bad line.
        opened.problem = listFormat.formatProblem(fileName, {line});
        if (!opened.problem.isEmpty())
            break;
        opened.rows.append(line.split(QLatin1Char('\t')));
    }
    return opened;
}

QStringList ImportList::lines(List list, const QList<Row> &rows)
{
    const ControlListFile listFormat = format(list);
    QStringList out;
    out.reserve(rows.size());
    // The flag goes back as it was read: a list opened here may come from
    // another program that writes "TRUE" or "yes".
    for (const Row &row : rows)
        out.append(listFormat.lineFor(row.value(0), PanelListRow(false, row.mid(1))));
    return out;
}

QList<PanelListRow> ImportList::panelRows(const QList<Row> &rows)
{
    // Each row read back as the panel reads its line: the flag "true" in
    // any letter case ticks it.
    QStringList lines;
    lines.reserve(rows.size());
    for (const Row &row : rows)
        lines.append(row.join(QLatin1Char('\t')));
    return ControlListFile::rowsFrom(lines);
}

QList<ImportList::Row> ImportList::listRows(List list, const QList<PanelListRow> &rows)
{
    QList<Row> out;
    out.reserve(rows.size());
    for (const PanelListRow &row : rows) {
        Row cells{row.checked ? ControlListFile::TrueText : ControlListFile::FalseText};
        for (int column = 1; column < cellCount(list); ++column)
            cells.append(row.column(column));
        out.append(cells);
    }
    return out;
}

} // namespace brevicor
