#pragma once

// The two control-panel list files: a list read and saved reads back as the
// list that was read.
#include "FuzzSupport.h"

#include "core/TextFile.h"
#include "panels/ControlListFile.h"

namespace brevicor::fuzz {

// The rows of a file's text, or nothing when the format refuses it.
inline std::optional<QList<PanelListRow>> listRows(const ControlListFile &format, const QString &text)
{
    const QStringList lines = TextFile::linesOf(text);
    if (!format.formatProblem(QStringLiteral("Fuzz"), lines).isEmpty())
        return std::nullopt;
    return ControlListFile::rowsFrom(lines);
}

// The text save() writes for the rows.
inline QString savedText(const ControlListFile &format, const QList<PanelListRow> &rows)
{
    QString text;
    for (const PanelListRow &row : rows)
        text += format.lineFor(row) + QLatin1Char('\n');
    return text;
}

// Reads, saves and reads again; returns the rows of the first reading.
inline std::optional<QList<PanelListRow>> checkListRoundTrip(const ControlListFile &format, const QString &text)
{
    const auto first = listRows(format, text);
    if (!first)
        return std::nullopt;
    const auto second = listRows(format, savedText(format, *first));
    check(second.has_value(), "a saved list opens again");
    check(second->size() == first->size(), "a saved list keeps its rows");
    for (qsizetype i = 0; i < first->size(); ++i) {
        const PanelListRow &a = first->at(i);
        const PanelListRow &b = second->at(i);
        check(a.checked == b.checked, "a saved row keeps its check box");
        check(b.lastColumn() == format.valueColumns(), "a saved row has the format's columns");
        for (int column = 1; column <= format.valueColumns(); ++column)
            check(a.column(column) == b.column(column), "a saved row keeps its columns");
    }
    return first;
}

// One run of a list-file target: the round trip, then the rows handed to
// what the panel's Load List does with them.
template <typename Load> void fuzzListFile(const ControlListFile &format, const uint8_t *data, size_t size, Load load)
{
    const ReleaseState release;
    freshState();
    if (const auto rows = checkListRoundTrip(format, textOf(data, size)))
        load(*rows);
}

} // namespace brevicor::fuzz
