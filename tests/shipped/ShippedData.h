#pragma once

#include "generators/CategoryFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The check of the default data folder as it ships: every file read as the
// program reads it, and what the generators would trip over reported with
// the file and line.
namespace brevicor::test::shipped {

// The source tree's "resources", which holds "Data Files" as the program's
// folder holds it.
QString resourcesDir();
QString dataDir();
QString dataPath(const QString &relative);

// A category file as written: its category lines with their entry lines,
// and any entry lines before the first category.
struct Line
{
    int number = 0;
    QString text;
};
struct Category
{
    Line line;
    QString key;
    QList<Line> entries;
};
struct ParsedFile
{
    QString path;
    QList<Line> orphans;
    QList<Category> categories;

    // The categories of one key, letter case ignored, in file order.
    QList<const Category *> withKey(const QString &key) const;
    QStringList keys() const; // each key once, as first written
};
std::optional<ParsedFile> parse(const QString &path, CategoryFile::KeyRule rule);

// What is wrong with an entry line in a "::"-joined list: a separator
// inside it, an end that merges with one, a TAB that is no weight (beyond
// `fieldTabs` field separators), no text, blanks at its ends.
QStringList entryFaults(const QString &line, int fieldTabs = 0);

// The plural the rules and the irregular list give a word, against the
// plural English has for it when its last word is one the rules get wrong;
// empty when they agree or the word is not one we know to be irregular.
QString pluralFault(const QString &word);

// The files a generator page lists in a folder.
QStringList filesIn(const QString &folder);

// "file:line: what", for a failure message.
QString where(const ParsedFile &file, const Line &line);

// A fresh shared state for the generators, reading the shipped plurals.
class ShippedDataTest : public testing::Test
{
protected:
    void SetUp() override;
};

} // namespace brevicor::test::shipped
