/*
 * Pure string helpers the filters use to pick fields and words out of export lines. before, after
 * and afterSlash compose, so slashValue can take the middle part of a "20/23" style value.
 */
#include "importer/ExportLine.h"

namespace brevicor {

namespace {

const QChar Tab(u'\t');
const QChar Blank(u' ');
const QString Slash = QStringLiteral("/");

} // namespace

QString ExportLine::field(const QString &line, int n)
{
    if (n < 1)
        return QString();
    // Example: field("a\tb\tc", 2) takes section 1, which is "b"; a number past the last field
    // gives an empty string.
    return line.section(Tab, n - 1, n - 1);
}

bool ExportLine::contains(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

QString ExportLine::before(const QString &text, const QString &part)
{
    const qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive);
    return at < 0 ? text : text.left(at);
}

QString ExportLine::after(const QString &text, const QString &part)
{
    const qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.mid(at + part.size());
}

QString ExportLine::afterSlash(const QString &text)
{
    return before(after(text, Slash), Slash);
}

QString ExportLine::slashValue(const QString &line, int n)
{
    const QString value = field(line, n);
    // The "/" is looked for in the whole line, not in the field, so a field without one gives an
    // empty value when another field of the line has one.
    return line.contains(Slash) ? afterSlash(value) : value;
}

QString ExportLine::lastWord(const QString &text)
{
    return text.section(Blank, -1);
}

QString ExportLine::firstWord(const QString &text)
{
    return text.section(Blank, 0, 0);
}

} // namespace brevicor
