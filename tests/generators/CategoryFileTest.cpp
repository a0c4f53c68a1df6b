/*
 * Tests CategoryFile parsing of list files, reached directly and through Names::LoadNames. A
 * category line is one containing "---"; its second blank-separated field gives the key, either
 * its first letter (names) or the whole word (ideas). Entry lines are "text\t+weight" and are
 * repeated weight times. Entries collect in textHolder under the key's info key joined by "::",
 * and the bare key is kept as a flag. Each load appends to the lists already held in the shared
 * textHolder, so loads accumulate until emptyDictionaries clears it.
 */
#include "GeneratorFixture.h"

#include "generators/CategoryFile.h"
#include "generators/Names.h"

#include <QDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

using Rule = CategoryFile::KeyRule;

struct KeyCase
{
    const char *line;
    const char *nameKey;
    const char *ideaKey;
};

// Fields are split on single blanks: "By---way of a category" has "of" as its second field, so its
// keys are "o" and "of". A line with no blank, or with a double blank after the dashes, has an
// empty second field and so an empty key.
const KeyCase keyCases[] = {
    {"--- Male ---", "M", "Male"},
    {"--- Mythic ---", "M", "Mythic"},
    {"--- 1 ---", "1", "1"},
    {"--- Required ---", "R", "Required"},
    {"---Male---", "", ""},
    {"---  Male ---", "", ""}, // two blanks enclose an empty second field
    {"By---way of a category", "o", "of"},
    {"--- plot twist ---", "p", "plot"},
};

class CategoryKeys : public testing::TestWithParam<KeyCase>
{
};

TEST_P(CategoryKeys, SecondFieldNamesTheKey)
{
    const KeyCase &c = GetParam();
    const QString line = QString::fromUtf8(c.line);
    EXPECT_TRUE(CategoryFile::isCategoryLine(line));
    EXPECT_EQ(CategoryFile::categoryKey(line, Rule::FirstLetter), QString::fromUtf8(c.nameKey));
    EXPECT_EQ(CategoryFile::categoryKey(line, Rule::WholeWord), QString::fromUtf8(c.ideaKey));
}

INSTANTIATE_TEST_SUITE_P(Lines, CategoryKeys, testing::ValuesIn(keyCases));

struct EntryCase
{
    const char *line;
    const char *text;
    int weight;
};

// The weight follows the first "\t+" and later text is dropped. It is cut to a whole number (2.9 →
// 2), read from a leading number ("4 copies" → 4), becomes 1 when not positive or not a number,
// and is capped at MaxWeight when it overflows. A tab without "+" stays in the text.
const EntryCase entryCases[] = {
    {"Aldric\t+3", "Aldric", 3},
    {"Aldric", "Aldric", 1},
    {"Aldric\t+2.9", "Aldric", 2},
    {"Aldric\t+0", "Aldric", 1},
    {"Aldric\t+-4", "Aldric", 1},
    {"Aldric\t+abc", "Aldric", 1},
    {"Aldric\t3", "Aldric\t3", 1},
    {"Aldric\t+2\t+7", "Aldric", 2},
    {"Aldric\t+4 copies", "Aldric", 4},
    {"   ", "   ", 1},
    {"Aldric\t+99999999999", "Aldric", CategoryFile::MaxWeight},
};

class EntryLines : public testing::TestWithParam<EntryCase>
{
};

TEST_P(EntryLines, TextBeforeTabPlusAndWeightAfter)
{
    const EntryCase &c = GetParam();
    const auto entry = CategoryFile::parseEntry(QString::fromUtf8(c.line));
    EXPECT_EQ(entry.text, QString::fromUtf8(c.text));
    EXPECT_EQ(entry.weight, c.weight);
}

INSTANTIATE_TEST_SUITE_P(Lines, EntryLines, testing::ValuesIn(entryCases));

} // namespace

class CategoryFileTest : public GeneratorTest
{
protected:
    // A fresh Names object loads into the fixture's shared textHolder, so a second load adds to
    // the first.
    void load(const QString &folder, const QString &file)
    {
        Names names;
        names.LoadNames(nameMakerDir(), folder, file);
    }
    // Reads the "::"-joined entry list stored under the key's info key.
    QString info(const QString &key) const { return textHolder().value(CategoryFile::infoKey(key)).toString(); }
};

TEST_F(CategoryFileTest, WeightsRepeatEntriesAndATabWithoutPlusStaysInTheText)
{
    load(QStringLiteral("Standard Names"), QStringLiteral("Weights"));
    // Aldric has weight 2 and so appears twice; "Fenn\t3" keeps its tab because no "+" follows it.
    EXPECT_EQ(info(QStringLiteral("M")), QStringLiteral("Aldric::Aldric::Bryn::Cedric::Dorn::Edwin::Fenn\t3"));
    EXPECT_EQ(textHolder().keys(), (QStringList{QStringLiteral("M"), QStringLiteral("M info")}));
    EXPECT_EQ(textHolder().value(QStringLiteral("m")), QVariant(true));
}

TEST_F(CategoryFileTest, CategoriesSharingAFirstLetterMergeInFileOrder)
{
    load(QStringLiteral("Standard Names"), QStringLiteral("Mythic"));
    EXPECT_EQ(info(QStringLiteral("M")), QStringLiteral("Aldric::Zeus"));
    EXPECT_EQ(info(QStringLiteral("F")), QStringLiteral("Beth"));
    EXPECT_EQ(info(QStringLiteral("L")), QStringLiteral("Stone"));
}

TEST_F(CategoryFileTest, TwoFilesMergeTheFirstFilesEntriesFirst)
{
    load(QStringLiteral("Standard Names"), QStringLiteral("People A"));
    load(QStringLiteral("Standard Names"), QStringLiteral("People B"));
    // The entries of People A come before those of People B under each key, and the three keys
    // with their three info lists make six entries.
    EXPECT_EQ(info(QStringLiteral("M")), QStringLiteral("Adam::Bert"));
    EXPECT_EQ(info(QStringLiteral("F")), QStringLiteral("Anna::Bella"));
    EXPECT_EQ(info(QStringLiteral("L")), QStringLiteral("Abbot::Baker"));
    EXPECT_EQ(textHolder().count(), 6);
}

TEST_F(CategoryFileTest, CommentsBlankLinesStrayEntriesAndEmptyCategories)
{
    load(QStringLiteral("Standard Names"), QStringLiteral("Odd Lines"));
    // Entries before any category, a line of blanks and the entries after a
    // category line without blanks all belong to the empty key.
    EXPECT_EQ(info(QString()), QStringLiteral("Stray::   ::NoKey"));
    EXPECT_EQ(textHolder().value(QString()), QVariant(true));
    // "---" inside a word makes a category line.
    EXPECT_EQ(info(QStringLiteral("o")), QStringLiteral("Word"));
    // A category that no entry follows is known, with no entry list.
    EXPECT_TRUE(textHolder().hasKey(QStringLiteral("E")));
    EXPECT_FALSE(textHolder().hasKey(QStringLiteral("E info")));
    EXPECT_FALSE(CategoryFile::entryList(textHolder(), QStringLiteral("E")).has_value());
}

TEST_F(CategoryFileTest, TheInspirationRuleKeepsWholeCategoryNames)
{
    // With WholeWord, "--- male ---" adds to the same list as "--- Male ---", and Zeus with weight
    // 2 appears twice.
    CategoryFile::readLines({QStringLiteral("--- Male ---"), QStringLiteral("Aldric"), QStringLiteral("--- Mythic ---"),
                             QStringLiteral("Zeus\t+2"), QStringLiteral("--- male ---"), QStringLiteral("Bryn")},
                            Rule::WholeWord, textHolder());
    EXPECT_EQ(info(QStringLiteral("Male")), QStringLiteral("Aldric::Bryn"));
    EXPECT_EQ(info(QStringLiteral("Mythic")), QStringLiteral("Zeus::Zeus"));
}

TEST_F(CategoryFileTest, ALaterReadAppendsToTheListsAlreadyHeld)
{
    // A list already held is kept, and the new entries are appended after it.
    textHolder().insert(QStringLiteral("M info"), QStringLiteral("Old"));
    loadNameCategories({QStringLiteral("--- Male ---"), QStringLiteral("New\t+2")});
    EXPECT_EQ(info(QStringLiteral("M")), QStringLiteral("Old::New::New"));
}

TEST_F(CategoryFileTest, MissingFolderAndMissingFileAreReportedWordForWord)
{
    // Two message boxes are expected and answered; their texts are compared exactly, trailing
    // blanks and line breaks included.
    acceptMessages(2);
    load(QStringLiteral("Lost Names"), QStringLiteral("Weights"));
    load(QStringLiteral("Standard Names"), QStringLiteral("Nobody"));
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("The folder: Lost Names could not be found.\n\n"
                                                      "Make sure the folder is in the Name Maker folder.\n\n"),
                                       QStringLiteral("The file: 'Nobody' did not load. \n\n"
                                                      "Make sure the file is in the Standard Names folder\n\n")}));
    // Neither failed load stores anything.
    EXPECT_TRUE(textHolder().isEmpty());
}

TEST_F(CategoryFileTest, AFolderInPlaceOfAFileDoesNotLoad)
{
    acceptMessages(1);
    load(QStringLiteral("Custom Lists"), QStringLiteral("Sub folder"));
    EXPECT_EQ(messages(),
              QStringList{Names::fileMissingMessage(QStringLiteral("Custom Lists"), QStringLiteral("Sub folder"))});
}

TEST_F(CategoryFileTest, FileListsShowVisibleFilesOnly)
{
    // Hidden files are left out of the list; a folder that does not exist gives no value at all,
    // not an empty list.
    const auto files = CategoryFile::listFiles(QDir(nameMakerDir()).filePath(QStringLiteral("Custom Lists")));
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(*files, QStringList{QStringLiteral("Mine")});
    EXPECT_FALSE(CategoryFile::listFiles(QDir(nameMakerDir()).filePath(QStringLiteral("Nowhere"))).has_value());
}

TEST_F(CategoryFileTest, LineEndsOfEveryKindAreRead)
{
    // CRLF, a lone CR and a lone LF each end a line.
    writeScratch(QStringLiteral("Custom Lists/Mixed"), QStringLiteral("--- 1 ---\r\nOne\rTwo\nThree\r\n"));
    Names names;
    names.LoadNames(scratchDir(), QStringLiteral("Custom Lists"), QStringLiteral("Mixed"));
    EXPECT_EQ(info(QStringLiteral("1")), QStringLiteral("One::Two::Three"));
}

TEST_F(CategoryFileTest, EmptyingTheDictionariesClearsBoth)
{
    loadNameCategories({QStringLiteral("--- 1 ---"), QStringLiteral("One")});
    produced().insert(QStringLiteral("One"), true);
    // One call empties both the category dictionary and the record of produced entries.
    CategoryFile::emptyDictionaries();
    EXPECT_TRUE(textHolder().isEmpty());
    EXPECT_TRUE(produced().isEmpty());
}
