#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

namespace brevicor::test {

// An export's text as the importer hands it to the filters: the marker line
// first, then the lines given, each ended by "\n".
QString exportText(const QStringList &lines);

} // namespace brevicor::test

// Readable failures for Qt texts.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *os);
void PrintTo(const QStringList &list, std::ostream *os);
QT_END_NAMESPACE
