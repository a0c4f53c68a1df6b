#include "GeneratorFixture.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "generators/CategoryFile.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brevicor::test {

void GeneratorTest::SetUp()
{
    GlobalState &state = globalModule();
    state.DieRoll = std::make_unique<RandomSource>(20050217);
    state.Roll = std::make_unique<Dice>();
    state.TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    state.LIST = std::make_unique<CIDictionary<QVariant>>();
    m_app = std::make_unique<TempAppFolder>(TempAppFolder::Data::Missing);
    ASSERT_TRUE(copyTree(fixture(QStringLiteral("generators/Data Files")), dataDir()));
}

void GeneratorTest::script(const QList<double> &draws)
{
    globalModule().DieRoll->script(draws);
}

int GeneratorTest::drawsTaken() const
{
    return globalModule().DieRoll->drawsTaken();
}

void GeneratorTest::loadNameCategories(const QStringList &lines)
{
    CategoryFile::readLines(lines, CategoryFile::KeyRule::FirstLetter, textHolder());
}

QString GeneratorTest::nameMakerDir() const
{
    return QDir(dataDir()).filePath(QStringLiteral("Name Maker"));
}

QString GeneratorTest::inspirationDir() const
{
    return QDir(dataDir()).filePath(QStringLiteral("Inspiration"));
}

void GeneratorTest::writeDataFile(const QString &relative, const QString &text)
{
    const QString path = QDir(dataDir()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    writeRaw(path, text.toUtf8());
}

void GeneratorTest::removeDataFile(const QString &relative)
{
    ASSERT_TRUE(QFile::remove(QDir(dataDir()).filePath(relative)));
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
    for (int i = 0; i < count; ++i)
        ScriptedPrompts::installed().acceptMessageBox();
}

QStringList GeneratorTest::messages()
{
    return ScriptedPrompts::installed().messages();
}

} // namespace brevicor::test
