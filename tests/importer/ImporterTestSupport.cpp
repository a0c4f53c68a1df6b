/*
 * Helpers shared by the importer tests. One builds an export's text with the marker line first;
 * the others print Qt strings in GoogleTest failures so that their tabs and line feeds can be
 * seen.
 */
#include "ImporterTestSupport.h"

#include "importer/ExportFile.h"

namespace brevicor::test {

QString exportText(const QStringList &lines)
{
    QString text = ExportFile::Marker + QLatin1Char('\n');
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace brevicor::test

QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *os)
{
    QString shown = text;
    // Tabs and line feeds would otherwise be invisible or break the failure output.
    shown.replace(QLatin1Char('\t'), QLatin1String("<TAB>"));
    shown.replace(QLatin1Char('\n'), QLatin1String("<LF>"));
    *os << '"' << shown.toStdString() << '"';
}

void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        // A separator goes before every item but the first.
        if (i)
            *os << ", ";
        PrintTo(list.at(i), os);
    }
    *os << ']';
}
QT_END_NAMESPACE
