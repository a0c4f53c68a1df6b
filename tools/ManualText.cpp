#include "ManualText.h"

#include <QRegularExpression>

namespace brevicor::manual {

namespace {

// Emphasis marks and backslash escapes taken off a stretch of text outside
// code spans.
QString withoutEmphasis(QString text)
{
    static const QRegularExpression strong(QStringLiteral("\\*\\*|__"));
    static const QRegularExpression star(QStringLiteral("(?<![\\w*])\\*(?=\\S)(.+?)(?<=\\S)\\*(?![\\w*])"));
    static const QRegularExpression underscore(QStringLiteral("(?<![\\w_])_(?=\\S)(.+?)(?<=\\S)_(?![\\w_])"));
    static const QRegularExpression escape(QStringLiteral("\\\\([!-/:-@\\[-`{-~])"));
    text.remove(strong);
    text.replace(star, QStringLiteral("\\1"));
    text.replace(underscore, QStringLiteral("\\1"));
    text.replace(escape, QStringLiteral("\\1"));
    return text;
}

// A line's text as the reader shows it: pictures by their caption, links by
// their text, code spans as written, emphasis marks gone.
QString plainInline(QString text)
{
    static const QRegularExpression link(QStringLiteral("!?\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression autolink(QStringLiteral("<((?:https?|mailto):[^>\\s]*)>"));
    static const QRegularExpression codeSpan(QStringLiteral("(`+)(.+?)\\1"));
    text.replace(link, QStringLiteral("\\1"));
    text.replace(autolink, QStringLiteral("\\1"));
    QString plain;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &code : codeSpan.globalMatch(text)) {
        plain += withoutEmphasis(text.mid(done, code.capturedStart() - done));
        plain += code.captured(2);
        done = code.capturedEnd();
    }
    plain += withoutEmphasis(text.mid(done));
    return plain.simplified();
}

// A table row's cells, split at the bars that are not escaped.
QStringList tableCells(const QString &row)
{
    static const QRegularExpression bar(QStringLiteral("(?<!\\\\)\\|"));
    QStringList cells = row.trimmed().split(bar);
    if (!cells.isEmpty() && cells.first().trimmed().isEmpty())
        cells.removeFirst();
    if (!cells.isEmpty() && cells.last().trimmed().isEmpty())
        cells.removeLast();
    QStringList shown;
    for (const QString &cell : cells)
        if (const QString text = plainInline(cell); !text.isEmpty())
            shown.append(text);
    return shown;
}

} // namespace

QStringList landmarks(const QString &markdown)
{
    static const QRegularExpression fence(QStringLiteral("^ {0,3}(`{3,}|~{3,})"));
    static const QRegularExpression heading(QStringLiteral("^ {0,3}#{1,6}[ \\t]+(.*?)(?:[ \\t]+#+)?[ \\t]*$"));
    static const QRegularExpression listMarker(QStringLiteral("^ *(?:>[ \\t]*)*(?:[-*+]|\\d+[.)])?[ \\t]*"));

    QStringList found;
    QString fenceMark;     // the fence of the code block the line is in, if any
    QString lastLine;      // the last line that shows text, as it shows
    QStringList lastCells; // or, for a table row, its cells
    bool lastIsHeading = false;
    for (QString line : markdown.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (const QRegularExpressionMatch mark = fence.match(line); mark.hasMatch()) {
            const QString opened = mark.captured(1);
            if (fenceMark.isEmpty())
                fenceMark = opened;
            else if (opened.front() == fenceMark.front() && opened.size() >= fenceMark.size() &&
                     line.trimmed() == opened)
                fenceMark.clear();
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        lastLine.clear();
        lastCells.clear();
        lastIsHeading = false;
        if (!fenceMark.isEmpty()) {
            lastLine = line.trimmed();
            continue;
        }
        if (const QRegularExpressionMatch title = heading.match(line); title.hasMatch()) {
            found.append(plainInline(title.captured(1)));
            lastIsHeading = true;
        } else if (line.trimmed().startsWith(QLatin1Char('|'))) {
            lastCells = tableCells(line);
        } else {
            lastLine = plainInline(QString(line).remove(listMarker));
        }
    }
    // A heading that ends the source is already there.
    if (!lastIsHeading)
        found.append(lastCells.isEmpty() ? QStringList{lastLine} : lastCells);
    found.removeAll(QString());
    return found;
}

QString comparable(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

QString firstMissing(const QString &text, const QStringList &landmarks)
{
    const QString held = comparable(text);
    qsizetype from = 0;
    for (const QString &landmark : landmarks) {
        const QString wanted = comparable(landmark);
        const qsizetype at = held.indexOf(wanted, from);
        if (at < 0)
            return landmark;
        from = at + wanted.size();
    }
    return {};
}

} // namespace brevicor::manual
