#pragma once

#include "core/CIDictionary.h"
#include "support/TempAppFolder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>
#include <memory>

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
// two dictionaries) and a program folder whose "Data Files" holds the
// generator fixtures of tests/data/generators.
class GeneratorTest : public testing::Test
{
protected:
    void SetUp() override;

    // Queues the next draws of the shared random source.
    void script(const QList<double> &draws);
    int drawsTaken() const;

    // Loads category lines into TEXTHOLDER with the Name Maker's key rule.
    void loadNameCategories(const QStringList &lines);

    QString dataDir() const { return m_app->dataDir(); }
    QString nameMakerDir() const;
    QString inspirationDir() const;
    // Writes a file below the temporary "Data Files".
    void writeDataFile(const QString &relative, const QString &text);
    void removeDataFile(const QString &relative);

    static CIDictionary<QVariant> &textHolder();
    static CIDictionary<QVariant> &produced();
    // Lets the next `count` message boxes through; the test then compares
    // their texts.
    static void acceptMessages(int count);
    // The messages shown so far.
    static QStringList messages();

    std::unique_ptr<TempAppFolder> m_app;
};

} // namespace brevicor::test
