/*
 * Checks the export-file reader. It covers the marker test, loading a fixture, and the status
 * reported for missing, folder, unreadable and unmarked paths. It also covers decoding bytes with
 * line ends made uniform, splitting into lines, and the user messages. Each test either calls a
 * static helper or builds an ExportFile on a path and reads status() and then text().
 */
#include "ImporterTestSupport.h"

#include "importer/ExportFile.h"
#include "support/FileBytes.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace brevicor;
using namespace brevicor::test;

TEST(ExportFile, TheMarkerIsFoundAnywhereWhateverItsCase)
{
    // The marker must match word for word with single spaces, in any letter case and at any place
    // in the text, even inside a longer phrase. A line break or a doubled space between the words
    // hides it, and empty text has none.
    const struct
    {
        const char *text;
        bool marked;
    } cases[] = {
        {"Export File For Brevicor\n", true},
        {"Character Name:\tAjax\nEXPORT FILE FOR BREVICOR", true},
        {"-- export file for brevicor 2.22 --", true},
        {"Export File For\nBrevicor", false},
        {"Export File For Brevicor's cousin", true},
        {"Export  File For Brevicor", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExportFile::hasMarker(QString::fromUtf8(c.text)), c.marked) << c.text;
}

TEST(ExportFile, AMarkedFileIsLoadedWithEveryLineEnded)
{
    const ExportFile file(fixture(QStringLiteral("importer/Ajax.bvf")));
    EXPECT_EQ(file.status(), ExportFile::Status::Loaded);
    const QStringList lines = ExportFile::lines(file.text());
    // The fixture holds twenty lines, and the first is the marker itself, which is kept in the
    // text rather than stripped.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.first(), QStringLiteral("Export File For Brevicor"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Character Name:\tAjax"));
    EXPECT_EQ(lines.last(), QStringLiteral("Skill: Stealth (DEX) 12-"));
    EXPECT_TRUE(file.text().endsWith(QLatin1Char('\n')));
}

TEST(ExportFile, AFileWithoutTheMarkerIsRefused)
{
    const ExportFile file(fixture(QStringLiteral("importer/NoMarker.bvf")));
    EXPECT_EQ(file.status(), ExportFile::Status::NoMarker);
    // A refused file keeps no text, so status() has to be checked before text() means anything.
    EXPECT_EQ(file.text(), QString());
}

TEST(ExportFile, AMissingFileOrAFolderIsMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ExportFile(dir.filePath(QStringLiteral("Gone.bvf"))).status(), ExportFile::Status::Missing);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Old.bvf")));
    // A folder named like an export reports Missing, the same as a path with nothing at it.
    EXPECT_EQ(ExportFile(dir.filePath(QStringLiteral("Old.bvf"))).status(), ExportFile::Status::Missing);
}

TEST(ExportFile, AFileThatCannotBeOpenedIsUnreadable)
{
    // File permissions do not stop the superuser, so the unreadable case cannot be made under it.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Locked.bvf"));
    writeRaw(path, "Export File For Brevicor\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    EXPECT_EQ(ExportFile(path).status(), ExportFile::Status::Unreadable);
    // Restores owner access so the temporary folder can delete the file when it goes.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(ExportFile, BytesAreDecodedAndEveryLineEndBecomesALineFeed)
{
    // Every line end (CRLF, lone CR or LF) becomes one line feed, and a last line without one
    // gains it, so "a\r\nb\rc\nd" gives four ended lines. Empty bytes stay empty, and a leading
    // byte order mark, UTF-8 or UTF-16, is dropped before decoding.
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"a\r\nb\rc\nd", "a\nb\nc\nd\n"},
        {"a\r\n\r\nb\r\n", "a\n\nb\n"},
        {"", ""},
        {"\xEF\xBB\xBFName:\tJos\xC3\xA9", QStringLiteral("Name:\tJos\u00E9\n")},
        {"Name:\tJos\xC3\xA9", QStringLiteral("Name:\tJos\u00E9\n")},
        // Bytes that are not UTF-8 are read as Windows-1252, whose quotes
        // and dashes lie where Latin-1 has invisible control characters.
        {"Name:\tJos\xE9\r\n", QStringLiteral("Name:\tJos\u00E9\n")},
        {"Character Name:\tO\x92" "Brien \x96 \x80\x81", QStringLiteral("Character Name:\tO\u2019Brien \u2013 \u20AC\u0081\n")},
        {QByteArray("\xFF\xFEJ\0o\0\r\0\n\0", 10), QStringLiteral("Jo\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExportFile::decode(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(ExportFile, LinesOfATextEndingInALineEndHaveNoEmptyLast)
{
    // Splitting drops only the empty piece after a final line feed, so an inner blank line
    // survives, and a null text gives no lines at all.
    EXPECT_EQ(ExportFile::lines(QStringLiteral("a\n\nb\n")), QStringList({"a", "", "b"}));
    EXPECT_EQ(ExportFile::lines(QStringLiteral("a\nb")), QStringList({"a", "b"}));
    EXPECT_EQ(ExportFile::lines(QString()), QStringList());
}

TEST(ExportFile, MessagesNameTheExportAndTheFolder)
{
    EXPECT_EQ(ExportFile::movedMessage(QStringLiteral("Ajax"), QStringLiteral("Import")),
              QStringLiteral("Ajax seems to have been moved or no longer exists in the designated folder.\n\n"
                             "Rescanning the folder: Import"));
    EXPECT_EQ(ExportFile::wrongFormatMessage(QStringLiteral("Ajax")),
              QStringLiteral("Ajax does not seem to be in the correct format for importing to Brevicor.\n\n"
                             "Please try exporting from Hero Designer again."));
}
