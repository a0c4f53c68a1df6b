/*
 * Checks the text-file layer. Reading takes bytes only from plain files and under a size cap,
 * detects UTF-8, UTF-8 with a mark, UTF-16LE or Windows-1252, and turns every line end into \n.
 * Writing uses the encoding a text was read in, unless those bytes would read back as a different
 * text, in which case it writes UTF-8. A failed write leaves the old contents and no extra file.
 * The reader and withinBound measure bounds of lines and bytes the same way, and refusals give
 * messages that name the file and the bound.
 */
#include "core/TextFile.h"
#include "core/Windows1252.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/Windows1252Texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace brevicor;

using test::writeRaw;

TEST(TextFile, ReadsAnyOfTheThreeLineEnds)
{
    QTemporaryDir dir;
    // Each line end is tried in turn, including a doubled one, which must give an empty third line
    // rather than being merged.
    for (const QByteArray &end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        writeRaw(path, "one" + end + "two" + end + end + "four" + end);
        const auto lines = TextFile::readLines(path);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines,
                  (QStringList{QStringLiteral("one"), QStringLiteral("two"), QString(), QStringLiteral("four")}))
            << end.toHex().constData();
        // read() returns the whole text with every line end turned into \n, and it keeps the final
        // one.
        EXPECT_EQ(*TextFile::read(path), QStringLiteral("one\ntwo\n\nfour\n"));
    }
}

TEST(TextFile, MissingFileReadsAsNothing)
{
    // A missing file gives an empty optional, not an empty string, so callers can tell absence
    // from an empty file.
    EXPECT_FALSE(TextFile::read(QStringLiteral("/no/such/file.txt")));
    EXPECT_FALSE(TextFile::readLines(QStringLiteral("/no/such/file.txt")));
}

TEST(TextFile, WriteRoundTripsTextWithNewlines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    // The non-ASCII characters check that write and read agree on an encoding that keeps them.
    const QString text = QStringLiteral("Villain — Dr. Ärger\nSTUN 30:12\n");
    ASSERT_TRUE(TextFile::write(path, text));
    EXPECT_EQ(*TextFile::read(path), text);
    ASSERT_TRUE(TextFile::writeLines(path, {QStringLiteral("a"), QStringLiteral("b")}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // writeLines ends every line with \n alone, the last line included.
    EXPECT_EQ(f.readAll(), QByteArray("a\nb\n"));
}

TEST(TextFile, AFailedSaveLeavesTheOldFileUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("combat.txt"));
    writeRaw(path, "the old text\n");

    // A file-size limit makes the write fail part-way, as a full disk would,
    // and holds for root too.
    struct rlimit old
    {
    };
    // The old limit is saved so it can be restored; otherwise every later test in the process
    // could write no more than four bytes.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going past the limit normally raises SIGXFSZ, which ends the process by default; with the
    // signal ignored, the write call fails instead and TextFile sees an error.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = old;
    // Only the soft limit is lowered, so raising it back afterwards needs no privilege.
    tight.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool written = TextFile::write(path, QStringLiteral("a new text far longer than four bytes"));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(*TextFile::read(path), QStringLiteral("the old text\n"));
    // Only the target remains in the folder, so the failed save has left no partial or temporary
    // file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("combat.txt")});
}

TEST(TextFile, AFailedSaveIntoAMissingFolderReportsFailure)
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the save must report failure rather than create it.
    EXPECT_FALSE(TextFile::write(dir.filePath(QStringLiteral("gone/combat.txt")), QStringLiteral("x")));
}

TEST(TextFile, NumericValueReadsTheLeadingNumber)
{
    const struct
    {
        const char *text;
        double value;
    } cases[] = {
        {"15.9", 15.9}, {"-10.9", -10.9}, {"+2", 2},      {"abc", 0}, {"", 0},     {" 7", 7},
        {"12:30", 12},  {"3d6", 3},       {"1.2.3", 1.2}, {"-", 0},   {".5", 0.5}, {"-0", 0},
        {"42abc", 42},  {"--3", 0},       {"+-3", 0},     {"\t9", 9}, {"1e5", 1},
        // Around the longest whole number read exactly digit by digit.
        {"-007", -7}, {"999999999999999", 999999999999999.0}, {"1234567890123456", 1234567890123456.0},
        {"123456789012345678901234", 123456789012345678901234.0}, {"99999999999999.25x", 99999999999999.25},
    };
    // numericValue reads the longest leading number and ignores the rest: leading blanks and one
    // sign are allowed, while a second sign or a bare sign gives 0. An exponent is not read, so
    // "1e5" is 1, and "1.2.3" stops at the second point, giving 1.2. EXPECT_DOUBLE_EQ allows a few
    // units in the last place, so the 24-digit case checks magnitude, not exact rounding.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TextFile::numericValue(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

TEST(TextFile, DecimalTextWritesPlainNumbers)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {12, "12"}, {-10.9, "-10.9"}, {0, "0"}, {15.9, "15.9"}, {0.25, "0.25"}, {1e16, "10000000000000000"}, {-3, "-3"},
    };
    // 1e16 must come out in full digits, not in exponent form, and whole values carry no decimal
    // point.
    for (const auto &c : cases)
        EXPECT_EQ(TextFile::decimalText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(TextFile, AFileAtTheSizeLimitIsReadAndOneByteMoreIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Heroes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize pads the file with zero bytes to exactly the cap, and that size must still be
    // accepted.
    ASSERT_TRUE(file.resize(TextFile::MaxReadSize));
    ASSERT_TRUE(TextFile::readBytes(path));
    EXPECT_EQ(TextFile::readBytes(path)->size(), TextFile::MaxReadSize);

    // One byte past the cap makes every reader refuse, not only readBytes.
    ASSERT_TRUE(file.resize(TextFile::MaxReadSize + 1));
    file.close();
    EXPECT_FALSE(TextFile::readBytes(path));
    EXPECT_FALSE(TextFile::read(path));
    EXPECT_FALSE(TextFile::readLines(path));
}

TEST(TextFile, ABoundedReadingTakesItsBoundsLinesAndBytesAndRefusesMore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Heroes.txt"));
    // A Bound holds a name for messages, a byte cap and a line cap; here that is at most 12 bytes
    // and 3 lines.
    const TextFile::Bound bound{QStringLiteral("Phase Tracker list"), 12, 3};
    struct Case
    {
        QByteArray bytes;
        TextFile::Refusal refusal;
    };
    // The first case is 1+1+1+1+7+1 = 12 bytes, exactly the cap, in 3 lines, so a final line end
    // does not start a fourth line. "a\r\nb\r\nccccc" is 11 bytes and also 3 lines.
    const Case cases[] = {
        {"a\nb\nccccccc\n", TextFile::Refusal::NotRefused}, // 3 lines, 12 bytes
        {"a\r\nb\r\nccccc", TextFile::Refusal::NotRefused}, // line ends of any kind count once
        {"a\nb\ncccccccc\n", TextFile::Refusal::TooLarge},  // a byte more
        {"a\nb\nc\nd", TextFile::Refusal::TooLarge},        // a line more
        {"a\nb\nc\n\n", TextFile::Refusal::TooLarge},       // an empty line is a line
    };
    for (const Case &c : cases) {
        writeRaw(path, c.bytes);
        EXPECT_EQ(TextFile::readDecoded(path, bound).refusal, c.refusal) << c.bytes.constData();
    }
    // A missing path and a folder are told apart: the first is Unreadable, the second NotAFile.
    EXPECT_EQ(TextFile::readDecoded(dir.filePath(QStringLiteral("Gone.txt")), bound).refusal,
              TextFile::Refusal::Unreadable);
    EXPECT_EQ(TextFile::readDecoded(dir.path(), bound).refusal, TextFile::Refusal::NotAFile);
}

TEST(TextFile, ARefusalNamesTheFileAndTheBound)
{
    const TextFile::Bound list{QStringLiteral("Phase Tracker list"), 2 * 1024 * 1024, 5000};
    // Only the file's name appears, the line count gets a thousands separator, and 2*1024*1024
    // bytes is shown as 2 MB.
    EXPECT_EQ(TextFile::tooLargeMessage(QStringLiteral("/data/Heroes.txt"), list),
              QStringLiteral("Heroes.txt is too large to be a Phase Tracker list file: Brevicor reads one of at most "
                             "5,000 lines and 2 MB."));
    const TextFile::Bound export_{QStringLiteral("export"), 64 * 1024, 100};
    // The article follows the bound's name, so "export" takes "an", and 64*1024 bytes is shown as
    // 64 KB.
    EXPECT_EQ(TextFile::tooLargeMessage(QStringLiteral("Ajax.bvf"), export_),
              QStringLiteral(
                  "Ajax.bvf is too large to be an export file: Brevicor reads one of at most 100 lines and 64 KB."));
    EXPECT_EQ(TextFile::notAFileMessage(QStringLiteral("/data/Heroes.txt"), list),
              QStringLiteral("Heroes.txt is not a file: a folder, a named pipe or a device cannot be read as a Phase "
                             "Tracker list file."));
}

TEST(TextFile, OnlyAPlainFileIsOpened)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // The pipe is made inside the temporary folder, so it is removed along with it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opened, either would wait for a writer for ever.
    EXPECT_FALSE(TextFile::readBytes(pipe));
    // readHead reads only a leading part of a file, yet it refuses the pipe just as readBytes
    // does.
    EXPECT_FALSE(TextFile::readHead(pipe, 64));
    EXPECT_FALSE(TextFile::isPlainFile(pipe));
    EXPECT_FALSE(TextFile::isPlainFile(dir.path()));
    // A character device does not count as a plain file either.
    EXPECT_FALSE(TextFile::isPlainFile(QStringLiteral("/dev/zero")));
    writeRaw(dir.filePath(QStringLiteral("note.txt")), "text");
    EXPECT_TRUE(TextFile::isPlainFile(dir.filePath(QStringLiteral("note.txt"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("note.txt")), dir.filePath(QStringLiteral("link"))));
    // A symbolic link is judged by what it points to, here a plain file.
    EXPECT_TRUE(TextFile::isPlainFile(dir.filePath(QStringLiteral("link"))));
}

TEST(TextFile, ADeviceIsNotRead)
{
    // /dev/zero claims no size and never ends.
    if (!QFile::exists(QStringLiteral("/dev/zero")))
        GTEST_SKIP() << "no /dev/zero here";
    EXPECT_FALSE(TextFile::readBytes(QStringLiteral("/dev/zero")));
}

TEST(TextFile, AFileLongerThanOneReadPieceComesBackWhole)
{
    // Odd lengths around the 64 KiB pieces the reader takes at a time.
    for (const qint64 length : {qint64(0), qint64(65535), qint64(65536), qint64(65537), qint64(3 * 65536 + 17)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Names.txt"));
        // Uninitialized skips zero-filling a buffer that the loop then overwrites in full.
        QByteArray expected(length, Qt::Uninitialized);
        for (qint64 i = 0; i < length; ++i)
            expected[i] = char('a' + i % 23);
        writeRaw(path, expected);
        const auto bytes = TextFile::readBytes(path);
        // Length 0 must still give a present, empty array, not a refusal.
        ASSERT_TRUE(bytes) << length;
        EXPECT_EQ(*bytes, expected) << length;
    }
}

TEST(TextFile, ReadsUtf8WithOrWithoutAMarkAndAnythingElseAsWindows1252)
{
    const struct
    {
        QByteArray bytes;
        QString text;
        TextFile::Encoding encoding;
    } cases[] = {
        {"Caf\xC3\xA9 Ren\xC3\xA9\r\n", QStringLiteral("Caf\u00E9 Ren\u00E9\n"), TextFile::Encoding::Utf8},
        {"\xEF\xBB\xBF" "Caf\xC3\xA9\n", QStringLiteral("Caf\u00E9\n"), TextFile::Encoding::Utf8WithBom},
        {"Caf\xE9 Ren\xE9\r", QStringLiteral("Caf\u00E9 Ren\u00E9\n"), TextFile::Encoding::Windows1252},
        // The quote an export writes for an apostrophe, and the euro sign.
        {"O\x92" "Brien \x80" "5", QStringLiteral("O\u2019Brien \u20AC5"), TextFile::Encoding::Windows1252},
        {QByteArray("\xFF\xFE" "C\0\xE9\0", 6), QStringLiteral("C\u00E9"), TextFile::Encoding::Utf16LE},
        {"", QString(), TextFile::Encoding::Utf8},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note"));
    // CRLF and a lone CR both become \n. Valid UTF-8 without a mark is Utf8; with the mark it is
    // Utf8WithBom, and the mark is dropped from the text. A lone 0xE9 before a space is not valid
    // UTF-8, so those bytes fall back to Windows-1252. FF FE selects UTF-16LE, and the explicit
    // length 6 keeps the NUL bytes a literal would cut off. An empty file reads as an empty UTF-8
    // text.
    for (const auto &c : cases) {
        writeRaw(path, c.bytes);
        const auto decoded = TextFile::readDecoded(path);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->text, c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(decoded->encoding, c.encoding) << c.bytes.toHex().constData();
        EXPECT_EQ(*TextFile::read(path), c.text);
    }
}

TEST(TextFile, EveryWindows1252ByteReadsAsItsCharacterAndWritesBackAsItself)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The bytes run from 0 to 255 in order, so the character at index b is the decoding of byte b.
    const QString text = Windows1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    const struct
    {
        int byte;
        char16_t character;
    } marks[] = {{0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'},
                 {0x90, u'\u0090'}, {0x91, u'\u2018'}, {0x92, u'\u2019'}, {0x96, u'\u2013'}, {0x9D, u'\u009D'},
                 {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'}};
    // Bytes that Windows-1252 leaves undefined, such as 0x81 and 0x8D, decode to the code point of
    // the same number, so decode covers every byte and encode is its exact inverse.
    for (const auto &m : marks)
        EXPECT_EQ(text.at(m.byte).unicode(), m.character) << m.byte;
    EXPECT_EQ(Windows1252::encode(text), all);
    // Encoding gives nothing when any character lacks a byte, here Ω.
    EXPECT_FALSE(Windows1252::encode(QStringLiteral("Caf\u00E9 \u03A9")));
    // U+0092 has no byte because 0x92 stands for the right single quote, so it is refused as well.
    EXPECT_FALSE(Windows1252::encode(QStringLiteral("\u0092")));
}

TEST(TextFile, ATextIsWrittenInTheEncodingItWasReadInWhileThatCanHoldIt)
{
    const struct
    {
        QString text;
        TextFile::Encoding readIn;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Caf\u00E9 Ren\u00E9\n"), TextFile::Encoding::Windows1252, "Caf\xE9 Ren\xE9\n"},
        {QStringLiteral("O\u2019Brien \u20AC\n"), TextFile::Encoding::Windows1252, "O\x92" "Brien \x80\n"},
        // A character the one-byte encoding lacks: all of it as UTF-8.
        {QStringLiteral("Caf\u00E9 \u03A9\n"), TextFile::Encoding::Windows1252, "Caf\xC3\xA9 \xCE\xA9\n"},
        {QStringLiteral("Caf\u00E9\n"), TextFile::Encoding::Utf8, "Caf\xC3\xA9\n"},
        {QStringLiteral("Caf\u00E9\n"), TextFile::Encoding::Utf8WithBom, "\xEF\xBB\xBF" "Caf\xC3\xA9\n"},
    };
    // When one character lacks a Windows-1252 byte, the fallback covers the whole text: é also
    // becomes two bytes, not just Ω.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Game Manager Memo"));
    for (const auto &c : cases) {
        // The third argument is the encoding the text was read in; write keeps it only while every
        // character fits.
        ASSERT_TRUE(TextFile::write(path, c.text, c.readIn));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes) << c.text.toStdString();
        // Whichever encoding was chosen, reading the file back gives the same text.
        EXPECT_EQ(TextFile::readDecoded(path)->text, c.text);
    }
    EXPECT_EQ(TextFile::encodeForWriting(QStringLiteral("\u03A9"), TextFile::Encoding::Windows1252).encoding,
              TextFile::Encoding::Utf8);
    EXPECT_EQ(TextFile::encodeForWriting(QStringLiteral("\u00E9"), TextFile::Encoding::Windows1252).encoding,
              TextFile::Encoding::Windows1252);
}

// What a save writes of a text read as Windows-1252 is judged by what the
// reader makes of the bytes: Windows-1252 where they read back the same,
// UTF-8 where they would read as another text.
TEST(TextFile, AWindows1252TextIsKeptOnlyWhereItsBytesReadBackTheSame)
{
    using test::windows1252Texts;
    // For each text, otherAsWhole and otherAnywhere say whether UTF-8 is expected when it stands
    // alone and when it stands between other lines.
    for (const auto &c : windows1252Texts) {
        SCOPED_TRACE(c.name);
        const QByteArray oneByte = *Windows1252::encode(c.text);
        const struct
        {
            QString text;
            bool other;
        } placed[] = {{c.text, c.otherAsWhole}, {QStringLiteral("Ajax\n") + c.text + QLatin1Char('\n'), c.otherAnywhere}};
        // The same text is checked alone and between other lines, each with its own expected
        // outcome.
        for (const auto &p : placed) {
            const TextFile::Encoded written = TextFile::encodeForWriting(p.text, TextFile::Encoding::Windows1252);
            EXPECT_EQ(written.encoding, p.other ? TextFile::Encoding::Utf8 : TextFile::Encoding::Windows1252);
            EXPECT_EQ(written.bytes, p.other ? p.text.toUtf8() : *Windows1252::encode(p.text));
            // Decoding what was written must give back both the text and the encoding chosen.
            const TextFile::Decoded read = TextFile::decode(written.bytes);
            EXPECT_EQ(read.text, p.text);
            EXPECT_EQ(read.encoding, written.encoding);
            // encode with Windows-1252 makes the same choice as encodeForWriting and yields
            // identical bytes.
            EXPECT_EQ(TextFile::encode(p.text, TextFile::Encoding::Windows1252), written.bytes);
        }
        // Without the rule: the bytes as Windows-1252 read as another text.
        EXPECT_EQ(TextFile::decode(oneByte).text != c.text, c.otherAsWhole);
    }
}

// Every letter from \u00C0 up, followed by characters whose bytes UTF-8
// continues a letter with: whatever the reader makes of them, the save
// reads back as the text saved.
TEST(TextFile, EveryAccentedLetterFollowedByAnyTypographicCharacterReadsBack)
{
    // This counts the cases written as UTF-8, to show the loop reaches the case the rule exists
    // for.
    int asUtf8 = 0;
    const auto check = [&](const QByteArray &bytes) {
        // The bytes are taken as Windows-1252 characters, so each sequence stands for a text read
        // from a one-byte file.
        const QString text = Windows1252::decode(bytes);
        const TextFile::Encoded written = TextFile::encodeForWriting(text, TextFile::Encoding::Windows1252);
        const TextFile::Decoded read = TextFile::decode(written.bytes);
        if (written.encoding == TextFile::Encoding::Utf8)
            ++asUtf8;
        return read.text == text && read.encoding == written.encoding;
    };
    int failed = 0;
    // Lead bytes 0xC0 to 0xFF with continuation bytes 0x80 to 0xBF cover every shape that could
    // pass for a two-, three- or four-byte UTF-8 sequence: 64×64 = 4096 texts of two bytes,
    // 32×64×64 = 131072 with a third byte, and 16×64×64×3 = 196608 with a fourth.
    for (int lead = 0xC0; lead <= 0xFF; ++lead) {
        for (int second = 0x80; second <= 0xBF; ++second) {
            // The ASCII "x" in front keeps the candidate sequence away from the start of the file.
            const QByteArray two = QByteArray("x") + char(lead) + char(second);
            failed += check(two) ? 0 : 1;
            // The third byte is tried only for leads from 0xE0, because the condition ends the
            // loop at once for lower leads.
            for (int third = 0x80; lead >= 0xE0 && third <= 0xBF; ++third) {
                failed += check(two + char(third)) ? 0 : 1;
                // The fourth byte is sampled at three values, and && short-circuits, so check runs
                // only for leads from 0xF0.
                for (const char fourth : {'\x80', '\x9F', '\xBF'})
                    failed += lead >= 0xF0 && !check(two + char(third) + fourth) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(failed, 0);
    EXPECT_GT(asUtf8, 0) << "some of them are valid UTF-8";
}

// A text that begins with what a byte-order mark stands for.
TEST(TextFile, ATextBeginningLikeAByteOrderMarkReadsBack)
{
    const struct
    {
        QString text;
        TextFile::Encoding readIn;
        QByteArray bytes;
        TextFile::Encoding written;
    } cases[] = {
        // The mark's own character: as plain UTF-8 it would be taken for
        // the mark and dropped; behind a mark it stays.
        {QStringLiteral("\uFEFFnote"), TextFile::Encoding::Utf8, "\xEF\xBB\xBF\xEF\xBB\xBFnote",
         TextFile::Encoding::Utf8WithBom},
        {QStringLiteral("\uFEFFnote"), TextFile::Encoding::Windows1252, "\xEF\xBB\xBF\xEF\xBB\xBFnote",
         TextFile::Encoding::Utf8WithBom},
        // The UTF-8 mark as Windows-1252 shows it.
        {QStringLiteral("\u00EF\u00BB\u00BFnote"), TextFile::Encoding::Windows1252,
         "\xC3\xAF\xC2\xBB\xC2\xBFnote", TextFile::Encoding::Utf8},
        {QStringLiteral("\u00EF\u00BB\u00BFnote"), TextFile::Encoding::Utf8, "\xC3\xAF\xC2\xBB\xC2\xBFnote",
         TextFile::Encoding::Utf8},
        {QStringLiteral("\u00FF\u00FEnote"), TextFile::Encoding::Utf8, "\xC3\xBF\xC3\xBEnote",
         TextFile::Encoding::Utf8},
        // Read as UTF-16, written back so.
        {QStringLiteral("note"), TextFile::Encoding::Utf16LE, QByteArray("\xFF\xFEn\0o\0t\0e\0", 10),
         TextFile::Encoding::Utf16LE},
        // Nothing at all reads back as Windows-1252: it is UTF-8.
        {QString(), TextFile::Encoding::Windows1252, QByteArray(), TextFile::Encoding::Utf8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The text together with the encoding it was read in decides both the bytes and the
        // encoding reported.
        const TextFile::Encoded written = TextFile::encodeForWriting(c.text, c.readIn);
        EXPECT_EQ(written.bytes, c.bytes);
        EXPECT_EQ(written.encoding, c.written);
        EXPECT_EQ(TextFile::decode(written.bytes).text, c.text);
    }
}

TEST(TextFile, TextIsToldFromOtherBytesByANulCharacter)
{
    const struct
    {
        QByteArray bytes;
        bool text;
    } cases[] = {
        {"Ajax\tBrute\r\nCinder\n", true},
        {"Caf\xE9 \x92quoted\x92\f\x1A", true},   // Windows-1252 and old end marks
        {"pasted \x1B[1m bold \x07", true},         // other control characters a paste brings
        {"\xEF\xBB\xBFnote", true},
        {QByteArray("\xFF\xFEn\0o\0", 6), true},   // UTF-16 holds NUL bytes, not NUL characters
        {QByteArray("\xFF\xFEn\0\0\0", 6), false}, // but not a NUL character
        {"", true},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
        {QByteArray("text then \0 binary", 18), false},
        {QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), false},
    };
    // Only a NUL character marks bytes as non-text; ESC, BEL, form feed and 0x1A still count as
    // text, and an empty input is text too.
    for (const auto &c : cases)
        EXPECT_EQ(TextFile::looksLikeText(c.bytes), c.text) << c.bytes.toHex().constData();
}

// A save asks whether its reader would take what it is about to write: the
// lines counted as the reader counts them, whatever their line ends and
// encoding, and the bytes as they would stand on disk.
TEST(TextFile, WhatASaveWouldWriteIsMeasuredAsItsReaderMeasuresIt)
{
    // A note is allowed at most 40 bytes and 3 lines.
    const TextFile::Bound bound{QStringLiteral("note"), 40, 3};
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool within;
    } cases[] = {
        {"three ended lines", "a\nb\nc\n", true},
        {"the last line unended", "a\nb\nc", true},
        {"CRLF counts one line end", "a\r\nb\r\nc\r\n", true},
        {"CR alone ends a line", "a\rb\rc\r", true},
        {"an empty line is a line", "a\n\nc\n", true},
        {"four lines", "a\nb\nc\nd", false},
        {"a lone CR before the last line", "a\nb\nc\rd\n", false},
        {"nothing", "", true},
        {"exactly the bytes", QByteArray(39, 'x') + '\n', true},
        {"one byte more", QByteArray(40, 'x') + '\n', false},
        // The mark is not a line, and UTF-16 line ends are two bytes each.
        {"UTF-16 with its mark", TextFile::encode(QStringLiteral("a\nb\nc\n"), TextFile::Encoding::Utf16LE), true},
        {"four UTF-16 lines", TextFile::encode(QStringLiteral("a\nb\nc\nd\n"), TextFile::Encoding::Utf16LE), false},
    };
    // 39 x's and a line end make exactly 40 bytes, while 40 x's make 41. "a\nb\nc\rd\n" has four
    // lines because the lone CR ends one. In UTF-16LE, "a\nb\nc\n" is a 2-byte mark plus six
    // 2-byte units, 14 bytes.
    for (const auto &c : cases)
        EXPECT_EQ(TextFile::withinBound(c.bytes, bound), c.within) << c.name;

    // What withinBound takes, the reader takes.
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("case.txt"));
        // writeBytes stores the bytes as given, so the reader measures exactly what withinBound
        // measured.
        ASSERT_TRUE(TextFile::writeBytes(path, c.bytes));
        EXPECT_EQ(TextFile::readDecoded(path, bound).refusal == TextFile::Refusal::NotRefused, c.within) << c.name;
    }
}

TEST(TextFile, TheRefusedSaveNamesTheFileAndTheBound)
{
    const TextFile::Bound bound{QStringLiteral("combat record"), 16 * 1024 * 1024, 150000};
    // Only the file name is given, not its folders, and 150000 lines appear as 150,000.
    EXPECT_EQ(TextFile::tooLargeToSaveMessage(QStringLiteral("/games/Saved Combats/Round 9.txt"), bound),
              QStringLiteral("Round 9.txt was not saved: it would be too large to open again as a combat record "
                             "file, which Brevicor reads of at most 150,000 lines and 16 MB.\n\nNothing was written: "
                             "the file is as it was, and your work is still on screen."));
}
