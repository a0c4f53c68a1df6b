/*
 * Converts panel rows to and from TAB-joined lines and moves those lines through a text file held
 * to the file kind's bound. read() decodes within the bound and shows refusals, and open() adds
 * the first-line field-count check. Saving runs saveRows, linesFor and lineFor, then saveLines,
 * bytesFor and saveBytes, which writes within that same bound. Failures are shown through
 * prompts() and come back as nullopt or a Saved value.
 */
#include "panels/ControlListFile.h"

#include "core/FileKindTable.h"
#include "core/ListField.h"
#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QFileInfo>

namespace brevicor {

namespace {

const QChar Tab = QLatin1Char('\t');

} // namespace

ControlListFile::ControlListFile(int valueColumns, const QString &formatName, int kind)
    : m_valueColumns(valueColumns), m_formatName(formatName), m_kind(kind)
{
}

QString ControlListFile::fieldText(const QString &text)
{
    // The replace below only matches '\n', so line ends are normalized by
    // TextFile::normalizeLineEnds first.
    QString out = TextFile::normalizeLineEnds(text);
    out.replace(QLatin1Char('\n'), EndOfLineMarker);
    return ListField::tabsAsBlanks(out);
}

QString ControlListFile::lineFor(const PanelListRow &row) const
{
    return lineFor(row.checked ? TrueText : FalseText, row);
}

QString ControlListFile::lineFor(const QString &flag, const PanelListRow &row) const
{
    QStringList fields{fieldText(flag)};
    // Columns 1 to m_valueColumns are taken whatever the row holds, so with 3 value columns a
    // 5-column row is written without its columns 4 and 5.
    for (int column = 1; column <= m_valueColumns; ++column)
        fields.append(fieldText(row.column(column)));
    return fields.join(Tab);
}

PanelListRow ControlListFile::rowFrom(const QString &line)
{
    QStringList fields = line.split(Tab);
    // Only "true", in any letter case, checks the row, while "false", "yes" or an empty field
    // leave it unchecked. takeFirst() has a field to take even for an empty line, since split()
    // then gives one empty string.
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
    // With 2 value columns, "true\tA\tB" has 2 TABs, which makes 3 fields and equals fieldCount(),
    // so it passes. "true\tA" has 2 fields and is refused. Lines after the first are not checked.
    if (lines.isEmpty() || lines.first().count(Tab) + 1 == fieldCount())
        return {};
    return fileName + QLatin1String(" is not a ") + m_formatName + QLatin1String(" formatted file");
}

const TextFile::Bound &ControlListFile::bound() const
{
    // The pointer is dereferenced as it comes, so the kind given to the constructor must be one
    // FileKindTable has a reader bound for.
    return *FileKindTable::readerBound(m_kind);
}

std::optional<ControlListFile::Opened> ControlListFile::read(const QString &path) const
{
    return read(path, TextFile::readDecoded(path, bound()));
}

std::optional<ControlListFile::Opened> ControlListFile::read(const QString &path, TextFile::Read file) const
{
    // Every refusal returns nothing, but only a non-empty message is shown.
    if (file.refusal != TextFile::Refusal::NotRefused) {
        const QString message = TextFile::refusalMessage(file.refusal, path, bound());
        if (!message.isEmpty())
            prompts().messageBox(message);
        return std::nullopt;
    }
    // file was taken by value, so its bytes can be moved into Opened.
    return Opened{TextFile::linesOf(file.decoded.text), file.decoded.encoding, std::move(file.bytes)};
}

std::optional<ControlListFile::Opened> ControlListFile::open(const QString &path) const
{
    return open(path, TextFile::readDecoded(path, bound()));
}

std::optional<ControlListFile::Opened> ControlListFile::open(const QString &path, TextFile::Read file) const
{
    auto opened = read(path, std::move(file));
    if (!opened)
        return std::nullopt;
    // The message names the file by its file name alone, not its full path.
    const QString problem = formatProblem(QFileInfo(path).fileName(), opened->lines);
    if (!problem.isEmpty()) {
        prompts().messageBox(problem);
        return std::nullopt;
    }
    return opened;
}

std::optional<QStringList> ControlListFile::openLines(const QString &path) const
{
    auto opened = open(path);
    if (!opened)
        return std::nullopt;
    return std::move(opened->lines);
}

QStringList ControlListFile::linesFor(const QList<PanelListRow> &rows) const
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const PanelListRow &row : rows)
        lines.append(lineFor(row));
    return lines;
}

ControlListFile::Saved ControlListFile::saveRows(const QString &path, const QList<PanelListRow> &rows,
                                                 TextFile::Encoding readIn) const
{
    return saveLines(path, linesFor(rows), readIn);
}

bool ControlListFile::save(const QString &path, const QList<PanelListRow> &rows, TextFile::Encoding readIn) const
{
    return saveRows(path, rows, readIn) == Saved::Written;
}

ControlListFile::Saved ControlListFile::saveLines(const QString &path, const QStringList &lines,
                                                  TextFile::Encoding readIn) const
{
    return saveBytes(path, bytesFor(lines, readIn));
}

QByteArray ControlListFile::bytesFor(const QStringList &lines, TextFile::Encoding readIn)
{
    // Each line ended, as the reader takes them.
    const QString text = lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // An empty list gives an empty text, not a lone '\n'. Any other list ends each line with '\n',
    // so {"a","b"} gives "a\nb\n".
    return TextFile::encode(text, readIn);
}

ControlListFile::Saved ControlListFile::saveBytes(const QString &path, const QByteArray &bytes) const
{
    // Failed breaks out so that the save-failed message after the switch covers it.
    switch (TextFile::writeWithin(path, bytes, bound())) {
    case TextFile::BoundedWrite::Written:
        return Saved::Written;
    case TextFile::BoundedWrite::TooLarge:
        prompts().messageBox(TextFile::tooLargeToSaveMessage(path, bound()));
        return Saved::TooLarge;
    case TextFile::BoundedWrite::Failed:
        break;
    }
    prompts().messageBox(SaveFailedMessage.arg(QFileInfo(path).fileName()));
    return Saved::NotWritten;
}

QString ControlListFile::nameIndex(const QList<PanelListRow> &rows)
{
    // The leading TAB and the TAB after each name let nameIndexContains match whole names only.
    // Rows "Ann" and "Bo" give "\tAnn\tBo\t", where "\tAnn\t" is found and "\tAn\t" is not.
    QString index(Tab);
    for (const PanelListRow &row : rows)
        index += row.name() + Tab;
    return index;
}

bool ControlListFile::nameIndexContains(const QString &index, const QString &name)
{
    // An empty name matches only when some row's name is empty, because "\t\t" appears only then.
    return index.contains(Tab + name + Tab, Qt::CaseInsensitive);
}

} // namespace brevicor
