#include "panels/ControlListFile.h"

#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QFileInfo>

namespace brevicor {

namespace {

const QChar Tab = QLatin1Char('\t');

} // namespace

ControlListFile::ControlListFile(int valueColumns, const QString &formatName)
    : m_valueColumns(valueColumns), m_formatName(formatName)
{
}

QString ControlListFile::fieldText(const QString &text)
{
    QString out = TextFile::normalizeLineEnds(text);
    out.replace(QLatin1Char('\n'), EndOfLineMarker);
    out.replace(Tab, QLatin1Char(' '));
    return out;
}

QString ControlListFile::lineFor(const PanelListRow &row) const
{
    return lineFor(row.checked ? TrueText : FalseText, row);
}

QString ControlListFile::lineFor(const QString &flag, const PanelListRow &row) const
{
    QStringList fields{fieldText(flag)};
    for (int column = 1; column <= m_valueColumns; ++column)
        fields.append(fieldText(row.column(column)));
    return fields.join(Tab);
}

PanelListRow ControlListFile::rowFrom(const QString &line)
{
    QStringList fields = line.split(Tab);
    const bool checked = fields.takeFirst().compare(TrueText, Qt::CaseInsensitive) == 0;
    return PanelListRow(checked, fields);
}

QList<PanelListRow> ControlListFile::rowsFrom(const QStringList &lines)
{
    QList<PanelListRow> rows;
    rows.reserve(lines.size());
    for (const QString &line : lines)
        rows.append(rowFrom(line));
    return rows;
}

QString ControlListFile::formatProblem(const QString &fileName, const QStringList &lines) const
{
    if (lines.isEmpty() || lines.first().count(Tab) + 1 == fieldCount())
        return {};
    return fileName + QLatin1String(" is not a ") + m_formatName + QLatin1String(" formatted file");
}

TextFile::Bound ControlListFile::bound() const
{
    return {m_formatName + QLatin1String(" list"), MaxBytes, MaxLines};
}

std::optional<QStringList> ControlListFile::openLines(const QString &path) const
{
    const auto lines = TextFile::openLines(path, bound());
    if (!lines)
        return std::nullopt;
    const QString problem = formatProblem(QFileInfo(path).fileName(), *lines);
    if (!problem.isEmpty()) {
        prompts().messageBox(problem);
        return std::nullopt;
    }
    return lines;
}

bool ControlListFile::save(const QString &path, const QList<PanelListRow> &rows) const
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const PanelListRow &row : rows)
        lines.append(lineFor(row));
    return saveLines(path, lines);
}

bool ControlListFile::saveLines(const QString &path, const QStringList &lines) const
{
    if (TextFile::writeLines(path, lines))
        return true;
    prompts().messageBox(SaveFailedMessage.arg(QFileInfo(path).fileName()));
    return false;
}

QString ControlListFile::nameIndex(const QList<PanelListRow> &rows)
{
    QString index(Tab);
    for (const PanelListRow &row : rows)
        index += row.name() + Tab;
    return index;
}

bool ControlListFile::nameIndexContains(const QString &index, const QString &name)
{
    return index.contains(Tab + name + Tab, Qt::CaseInsensitive);
}

} // namespace brevicor
