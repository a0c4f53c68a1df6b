#pragma once

#include "core/CIDictionary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts in failure messages as text, not as arrays of code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace brevicor::test {

// A scripted die result: Roll.RollOneDie returns k.
inline double die(int k)
{
    return k - 1;
}

// A scripted uniform number, for the template filler's entry picks.
inline double uniform(double r)
{
    return r;
}

// The shared objects a generator needs (a seeded random source, Roll, the
// two dictionaries), with the program's folder at tests/data/generators so
// "Data Files" there is the data folder. The fixtures are only read; a test
// that needs files of its own writes them to a scratch folder.
class GeneratorTest : public testing::Test
{
protected:
    void SetUp() override;

    // Queues the next draws of the shared random source.
    void script(const QList<double> &draws);
    int drawsTaken() const;
    // Every scripted draw was taken.
    bool scriptUsedUp() const;

    // Loads category lines into TEXTHOLDER with the Name Maker's key rule.
    void loadNameCategories(const QStringList &lines);

    static QString dataDir();
    static QString nameMakerDir();
    static QString inspirationDir();

    // A throw-away folder, made on first use, and a file written in it.
    QString scratchDir();
    QString writeScratch(const QString &relative, const QString &text);
    // Puts the program's folder at the scratch folder, whose "Data Files"
    // starts out empty.
    void moveProgramToScratch();

    static CIDictionary<QVariant> &textHolder();
    static CIDictionary<QVariant> &produced();
    // Lets the next `count` message boxes through; the test then compares
    // their texts.
    static void acceptMessages(int count);
    // The messages shown so far.
    static QStringList messages();

private:
    std::unique_ptr<QTemporaryDir> m_scratch;
};

} // namespace brevicor::test
