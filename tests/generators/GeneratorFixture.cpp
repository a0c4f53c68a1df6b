/*
 * Sets up the shared state generator tests run against and gives them helpers for it. SetUp
 * replaces the global random source, dice and both dictionaries with new objects and points the
 * program folder at the generator fixtures. Most helpers forward to that random source, to
 * CategoryFile's dictionaries or to the installed scripted prompts. The scratch folder is made on
 * first use and removed together with the fixture.
 */
#include "GeneratorFixture.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "generators/CategoryFile.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFileInfo>

namespace brevicor::test {

void GeneratorTest::SetUp()
{
    GlobalState &state = globalModule();
    // A fixed seed makes unscripted draws repeat from run to run.
    state.DieRoll = std::make_unique<RandomSource>(20050217);
    state.Roll = std::make_unique<Dice>();
    // Fresh dictionaries keep one test's entries from reaching the next.
    state.TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    state.LIST = std::make_unique<CIDictionary<QVariant>>();
    state.paths.setApplicationDir(fixture(QStringLiteral("generators")));
}

void GeneratorTest::script(const QList<double> &draws)
{
    globalModule().DieRoll->script(draws);
}

int GeneratorTest::drawsTaken() const
{
    return globalModule().DieRoll->drawsTaken();
}

bool GeneratorTest::scriptUsedUp() const
{
    // Once the random source holds no script, every queued draw was taken.
    return !globalModule().DieRoll->hasScript();
}

void GeneratorTest::loadNameCategories(const QStringList &lines)
{
    CategoryFile::readLines(lines, CategoryFile::KeyRule::FirstLetter, textHolder());
}

QString GeneratorTest::dataDir()
{
    return fixture(QStringLiteral("generators/Data Files"));
}

QString GeneratorTest::nameMakerDir()
{
    return QDir(dataDir()).filePath(QStringLiteral("Name Maker"));
}

QString GeneratorTest::inspirationDir()
{
    return QDir(dataDir()).filePath(QStringLiteral("Inspiration"));
}

QString GeneratorTest::scratchDir()
{
    // QTemporaryDir deletes the folder when the fixture is destroyed.
    if (!m_scratch)
        m_scratch = std::make_unique<QTemporaryDir>();
    return m_scratch->path();
}

QString GeneratorTest::writeScratch(const QString &relative, const QString &text)
{
    const QString path = QDir(scratchDir()).filePath(relative);
    // Makes any subfolders in the relative path first, so a nested path can be written.
    QDir().mkpath(QFileInfo(path).path());
    writeRaw(path, text.toUtf8());
    return path;
}

void GeneratorTest::moveProgramToScratch()
{
    // Made before the switch, so the program finds an empty data folder there.
    QDir().mkpath(QDir(scratchDir()).filePath(QStringLiteral("Data Files")));
    globalModule().paths.setApplicationDir(scratchDir());
}

CIDictionary<QVariant> &GeneratorTest::textHolder()
{
    return CategoryFile::textHolder();
}

CIDictionary<QVariant> &GeneratorTest::produced()
{
    return CategoryFile::list();
}

void GeneratorTest::acceptMessages(int count)
{
    // Each call lets one message box through.
    for (int i = 0; i < count; ++i)
        ScriptedPrompts::installed().acceptMessageBox();
}

QStringList GeneratorTest::messages()
{
    return ScriptedPrompts::installed().messages();
}

} // namespace brevicor::test
